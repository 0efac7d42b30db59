/*
 * Maps a row of the factor grids to its condition group through one range table, which the name,
 * short name and number getters all search, so a changed range moves the three texts together.
 */
#include "factors/FactorGridRows.h"

namespace doza {

namespace {

struct GroupRows {
    int first;
    int last;
    const char *name;
    const char *number;
    const char *shortName;
};
// Both ends of a range are included and the ranges do not overlap. Rows 19, 36, 55 and 73 lie
// between them and belong to no group.
constexpr GroupRows kGroups[] = {
    {4, 18, "街路条件", "1", "街路"},   {20, 35, "交通条件", "2", "交通接近"}, {37, 54, "環境条件", "3", "環境"},
    {56, 72, "行政条件", "4", "行政"}, {74, 83, "その他条件", "0", "他"},
};

const GroupRows *GroupOf(int row) {
    for (const GroupRows &g : kGroups)
        if (row >= g.first && row <= g.last)
            return &g;
    return nullptr;
}

} // namespace

QString Get_JokenName(int row) {
    const GroupRows *g = GroupOf(row);
    return g ? QString::fromUtf8(g->name) : QString();
}

QString Get_JokenShortName(int row) {
    const GroupRows *g = GroupOf(row);
    return g ? QString::fromUtf8(g->shortName) : QString();
}

QString Get_JokenNo(int row) {
    const GroupRows *g = GroupOf(row);
    return g ? QString::fromUtf8(g->number) : QString();
}

} // namespace doza
