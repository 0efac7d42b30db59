#pragma once
// What the record tests of the case kinds share: a card filled with a distinct value in every place a record
// carries, the places where two cards differ, numbered records and the one card text file of a test.
#include <QStringList>
#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"
#include "cases/cardtext/CardTextFrame.h"
#include "common/TextFile.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

// Inputs `array`(first .. last); for codes the array is unused and the page is the range's place in its list.
struct CardRange {
    const char *array;
    int first;
    int last;
};

struct CardPlaces {
    std::span<const CardRange> texts;
    std::span<const CardRange> numbers;
    std::span<const CardRange> codes; // page 1, 2 … in order
};

// Text "A-i" for input i of an array ending in A, number A × 1000 + i + 0.5, code page × 10000 + i.
inline void FillCardPlaces(CardBuffer &c, const CardPlaces &places) {
    for (const CardRange &r : places.texts)
        for (int i = r.first; i <= r.last; ++i)
            c.setText(r.array, i, QStringLiteral("%1-%2").arg(U(r.array).right(1)).arg(i));
    for (const CardRange &r : places.numbers)
        for (int i = r.first; i <= r.last; ++i)
            c.setNumber(r.array, i, U(r.array).right(1).toInt() * 1000 + i + 0.5);
    for (std::size_t p = 0; p < places.codes.size(); ++p)
        for (int i = places.codes[p].first; i <= places.codes[p].last; ++i)
            c.setCode(i, int(p + 1), (p + 1) * 10000 + i);
}

// The places of the lists where the two cards differ, as readable names.
inline QStringList CardPlaceDifferences(const CardBuffer &a, const CardBuffer &b, const CardPlaces &places) {
    QStringList out;
    for (const CardRange &r : places.texts)
        for (int i = r.first; i <= r.last; ++i)
            if (a.text(r.array, i) != b.text(r.array, i))
                out << QStringLiteral("%1(%2)").arg(U(r.array)).arg(i);
    for (const CardRange &r : places.numbers)
        for (int i = r.first; i <= r.last; ++i)
            if (a.number(r.array, i) != b.number(r.array, i))
                out << QStringLiteral("%1(%2)").arg(U(r.array)).arg(i);
    for (std::size_t p = 0; p < places.codes.size(); ++p)
        for (int i = places.codes[p].first; i <= places.codes[p].last; ++i)
            if (a.code(i, int(p + 1)) != b.code(i, int(p + 1)))
                out << QStringLiteral("code(%1,%2)").arg(i).arg(p + 1);
    return out;
}

// A record of positions: item k is the bare number k, so every place shows which item it got.
inline QStringList NumberedItems(int count) {
    QStringList items;
    for (int k = 1; k <= count; ++k)
        items << QString::number(k);
    return items;
}

// The test's card text file `name` in the program folder.
class CardTextFileTest : public TestEnv {
protected:
    explicit CardTextFileTest(QString name) : name_(std::move(name)) {}

    QString file() const { return path(name_); }
    // The lines of the file, decoded.
    QStringList lines() const { return FromCp932(readFile(name_)).split(QStringLiteral("\r\n")); }
    void writeRaw(const QString &text) { writeFile(name_, ToCp932(text)); }

    // The header of the current tag and one record per case, written by `write`.
    template <class Write> void writeCases(const std::vector<std::pair<CaseKey, CardBuffer>> &cases, Write write) {
        ClsTextFile out;
        ASSERT_TRUE(out.WriteOpenText(file(), true));
        CardTextWriter(out).header(CardTextCurrentTag(), long(cases.size()));
        for (const auto &[key, card] : cases)
            write(card, key, CardTextCurrentTag(), out);
        out.CloseText();
    }

    // Opens the file and reads its header; the file is left at the first record.
    CardTextHeader openAt(ClsTextFile &in) const {
        EXPECT_TRUE(in.ReadOpenText(file()));
        return ReadCardTextHeader(in);
    }

private:
    QString name_;
};

} // namespace doza::test
