#pragma once
// Lines of the APOffice lot files for the converter tests: the given columns filled, the others empty.
#include <QString>
#include <QStringList>

#include <map>

#include "platform/text/TextLiterals.h"

namespace doza::test {

using ApoFixtureFields = std::map<int, QString>;

inline QString ApoFixtureLine(int columns, const ApoFixtureFields &fields) {
    QStringList out;
    for (int c = 1; c <= columns; ++c) {
        const auto it = fields.find(c);
        out << (it == fields.end() ? QString() : it->second);
    }
    return out.join(u',');
}

// Items 1 to width, each item n the value of `base` + n (so a stored value names the item it came from), then
// the overrides as raw text.
inline QString ApoSetLine(int width, int base, const std::map<int, QString> &overrides = {}) {
    QStringList items;
    for (int i = 1; i <= width; ++i) {
        const auto it = overrides.find(i);
        items << (it == overrides.end() ? QString::number(base + i) : it->second);
    }
    return items.join(u',');
}

// Item n of A is n and item n of B is 1000 + n, but for the case key, the codes and the comparison blocks.
inline std::map<int, QString> ApoCaseItems() {
    return {
        {1, U("13県")},  {3, U("K-1")},   {4, U("7")},     {5, U("12345")}, {8, U("1")},      {14, U("99")},
        {18, U("2")},    {19, U("4")},    {20, U("5")},    {22, U("6")},    {29, U("7")},     {6, U("住宅")},
        {32, U("\"共同住宅, 店舗\"")},
        // Block 1: price 1000, no area flag, factors 100, 103, 100, 100, —, 95; unit price 0.
        {135, U("J1")},  {140, U("1000")}, {141, U("100")}, {142, U("103")}, {143, U("100")}, {144, U("100")},
        {145, U("0")},   {146, U("50")},  {147, U("95")},  {148, U("0")},
        // Block 2: no price; unit price 500. Block 3: unit price 700, price 2000 with every factor 0.
        {149, U("J2")},  {154, U("0")},   {159, U("1")},   {162, U("500")},
        {163, U("J3")},  {168, U("2000")}, {169, U("0")},  {170, U("0")},   {171, U("0")},    {172, U("0")},
        {173, U("1")},   {174, U("0")},   {175, U("0")},   {176, U("700")},
    };
}

} // namespace doza::test
