// The condition grid of the land-development cases (grid 5, 27 rows, kept in "Vovov.ini" with pick lists).
// The search reads the rows at these numbers.
#include "cases/conditions/CondRowMakers.h"

#include <QStringList>

#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace condrows;

// Describes the grid as constant data: a row table, a table of pick lists, a save order and one
// placing hook, gathered in a single ConditionKind that the accessor at the end hands out.
// Everything is constexpr, so there is no state to set up and no order of calls to keep. The row
// number is what ties the tables together, so moving a row means changing it in the row table, the
// pick table, the save order and, for row 14, the constant the hook tests.
constexpr CondRow Amount(int r, const char16_t *caption, const char16_t *from, const char16_t *to) {
    return Nums(r, caption, CondCell::Number, 12, 0, from, to);
}

constexpr CondRow kDevelopmentRows[] = {
    Pref(CondCell::Number),
    Muni(2, u"市区町村ｺｰﾄﾞ", CondCell::Number),
    Muni(3, u"", CondCell::Number),
    Texts(4, u"評価員名"),
    Texts(5, u"所在地"),
    Texts(6, u"団地名"),
    Dates(7, u"調査年月日"),
    Choice(8, u"事例区分", u" \t公開\t非公開"),
    Texts(9, u"土地の種別"),
    Amount(10, u"造成全面積", u"㎡～", u"㎡まで"),
    Amount(11, u"分譲可能面積", u"㎡～", u"㎡まで"),
    Amount(12, u"１画地平均面積", u"㎡～", u"㎡まで"),
    Head(13, u"補正の内容"),
    Amount(14, u"素地の取得価格", kPerSqmFrom, kPerSqmTo),
    Amount(15, u"素地の補修正後価格", kPerSqmFrom, kPerSqmTo),
    Amount(16, u"造成後補修正後価格", kPerSqmFrom, kPerSqmTo),
    Amount(17, u"付帯費用後修正価格", kPerSqmFrom, kPerSqmTo),
    Amount(18, u"有効宅地化率後価格", kPerSqmFrom, kPerSqmTo),
    Head(19, u"街路条件"),
    Nums(20, u"幅員", CondCell::Number, 9, 1, u"ｍ～", u"ｍまで"),
    Head(21, u"交通・接近条件"),
    Texts(22, u"最寄り駅名"),
    Texts(23, u"最寄バス停"),
    Head(24, u"行政的条件"),
    Texts(25, u"区域区分"),
    Texts(26, u"用途地域"),
    Texts(27, u"防火地域"),
};

// The first four numbers are first row, last row, first column and last column: {2, 3, 2, 5}
// serves rows 2 and 3 in columns 2 to 5. A row without an entry, such as 6, gets no list from this
// table.
constexpr PickRow kDevelopmentPicks[] = {
    {1, 1, 2, 2, false, u"MST_002.MDB", 21, 8, kPickTeal},
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 22, 20, kPickTeal},
    {4, 4, 2, 5, false, u"MST_004_%02d.MDB", 23, 20, kPickTeal},
    {5, 5, 2, 5, false, u"MST_014.MDB", 6, 60, kPickNavy},
    {9, 9, 2, 5, true, u"CODE_106.MDB", 3, 20, kPickTeal},
    {22, 22, 2, 5, false, u"MST_022.MDB", 122, 20, kPickNavy},
    {23, 23, 2, 5, false, u"MST_023.MDB", 123, 20, kPickNavy},
    {25, 25, 2, 5, true, u"CODE_041.MDB", 3, 18, kPickTeal},
    {26, 26, 2, 5, true, u"CODE_017.MDB", 4, 6, kPickTeal},
    {27, 27, 2, 5, true, u"CODE_018.MDB", 4, 6, kPickTeal},
};

// Holds 23 of the 27 rows, each once; the four left out, 13, 19, 21 and 24, are the headings. The
// order is not that of the screen: 14 follows 7, and 8 comes next to last.
constexpr int kDevelopmentOrder[] = {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 9, 25, 26, 20, 10, 11, 12, 22, 23, 8, 27};

// 素地の取得価格 comes back as its texts, so a stored bound of 0 shows as 0.
constexpr int kRawPriceRow = 14;

// The lower bound sits in column 2 and the upper in column 4; the array order is the order of the
// parts.
constexpr int kBoundCols[] = {2, 4};

// Returning false leaves the row to the general placing, and true reports it as done, so just row
// 14 is treated apart.
bool placeRawPrice(GridModel &g, const CondRow &e, const QString &value) {
    if (e.row != kRawPriceRow)
        return false;
    PlaceParts(g, e.row, value, kBoundCols);
    return true;
}

// The row count matches the highest number in the row table. There is a hook for placing but none
// for building the kept value, so row 14 is saved the general way.
constexpr ConditionKind kDevelopment{.kind = u"造成",
                                     .title = u"造成",
                                     .spdIndex = 5,
                                     .cols = 6,
                                     .rows = 27,
                                     .header = u"造成１",
                                     .value2 = u"造成２",
                                     .value3 = u"造成３",
                                     .correction = u"造成補正",
                                     .rows_ = kDevelopmentRows,
                                     .picks = kDevelopmentPicks,
                                     .saveOrder = kDevelopmentOrder,
                                     .headingColour = 0xFFD7FFFF,
                                     .ownPlace = placeRawPrice};

} // namespace

// Points at a constant with static storage: it stays valid for the whole run and must not be
// deleted.
const ConditionKind *DevelopmentConditionKind() {
    return &kDevelopment;
}

} // namespace doza
