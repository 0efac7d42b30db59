// The condition grids of every kind as data: each kind's rows, pick lists and save order, and one table with a
// row per kind that the screen, the saving and the pick lists are driven by. The searches read the rows at
// these numbers, so row numbers never move.
#include "cases/conditions/CondRowMakers.h"
#include "cases/conditions/ConditionHooks.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

using namespace condrows;

// Columns 2 to 6 belong to the one entry so that the choice in column 6 is part of the positional
// value together with the names. A name in column 2 alone, with the choice left as it is, makes
// "name,,,,を含む": the empty parts hold the places of columns 3 to 5. Ending the range at column 5
// would leave the choice out of the stored value.
constexpr CondRow Party(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Edit, 10, 0, 0, IniForm::Positional, nullptr, nullptr, nullptr, 2, 6};
}
// Column 6 of a party row: the inclusion choice, "を含む" until changed.
constexpr CondRow Inclusion(int r) {
    // This entry must follow the Party entry of the same row, since layout runs in table order and
    // Party has already made column 6 an edit cell. Having neither caption nor key, it is passed
    // over by ConditionIniKey, so the row keeps the key of its Party entry. For a combo, unitFrom
    // is the text shown at first and has to match one of the TAB-separated items.
    return {r, nullptr, nullptr, CondCell::Combo, 0, 0, 0, IniForm::None, u"を含む", nullptr, u"を含む\tを含まない",
            6, 6};
}

// 取引宅地 (grid 0, 53 rows).
constexpr auto kTransactionRows =
    Join(AreaRows(CondCell::Float, CondCell::Float, kCondPrefDefault | kCondBlue),
         std::to_array<CondRow>({
             Texts(5, u"所在地"),
             Dates(6, u"調査年月日"),
             Choice(7, u"事例区分", u"公開\t非公開"),
             Dates(8, u"取引時点"),
             Texts(9, u"土地の種別"),
             Texts(10, u"類型"),
             Texts(11, u"現況地目"),
             Nums(12, u"地積", CondCell::Float, 9, 2, u"㎡～", u"㎡まで"),
             Texts(13, u"配分法の適用"),
             Texts(14, u"取引当事者属性", 10),
             Party(15, u"取引当事者(売主のみ)"),
             Inclusion(15),
             Party(16, u"取引当事者(買主のみ)"),
             Inclusion(16),
             Head(17, u"価格等"),
             Nums(18, u"取引価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(19, u"補正後価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(20, u"宅地推定価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(21, u"見込地推定価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(22, u"土地総額", CondCell::Float, 12, 0, u"円以上", u"円以下"),
             Nums(23, u"取引総額", CondCell::Float, 12, 0, u"円以上", u"円以下"),
             Head(24, u"補正の内容"),
             Nums(25, u"事情補正", CondCell::Float, 3, 1, u"％以上", u"％以下"),
             Nums(26, u"建付減価率", CondCell::Float, 3, 1, u"以上", u"以下"),
             Nums(27, u"標準化補正率", CondCell::Float, 3, 1, u"％以上", u"％以下"),
             Nums(28, u"見込地標準化補正率", CondCell::Float, 3, 1, u"％以上", u"％以下"),
             Nums(29, u"相続税路線価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(30, u"比準価格水準", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(31, u"価格比", CondCell::Float, 3, 2, u"以上", u"以下"),
             Nums(32, u"見込地相続税路線価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(33, u"見込地比準価格水準", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(34, u"見込地価格比", CondCell::Float, 3, 2, u"以上", u"以下"),
             Head(35, u"街路条件"),
             Texts(36, u"方位", 60),
             Nums(37, u"幅員", CondCell::Float, 9, 1, u"ｍ～", u"ｍまで"),
             Texts(38, u"道路の種類"),
             Head(39, u"交通・接近条件"),
             Texts(40, u"最寄り駅名", 30),
             Nums(41, u"最寄駅直線距離", CondCell::Float, 9, 0, u"ｍ～", u"ｍまで"),
             Nums(42, u"最寄駅道路距離", CondCell::Float, 9, 0, u"ｍ～", u"ｍまで"),
             Texts(43, u"最寄バス停", 40),
             Head(44, u"行政的条件"),
             Texts(45, u"区域区分"),
             Texts(46, u"用途地域"),
             Nums(47, u"指定容積率", CondCell::Float, 4, 0, u"％以上", u"％以下"),
             Nums(48, u"基準容積率", CondCell::Float, 4, 0, u"％以上", u"％以下"),
             Texts(49, u"防火地域"),
             Head(50, u"画地条件"),
             Texts(51, u"接面状況", 60),
             Nums(52, u"間口", CondCell::Float, 3, 1, u"ｍ～", u"ｍまで"),
             Nums(53, u"奥行", CondCell::Float, 3, 1, u"ｍ～", u"ｍまで"),
         }));

// The area block comes first, and the first matching entry wins. The last two numbers of an entry
// are mode and width, the width being a cut in Shift-JIS bytes: 20 on row 9 leaves room for ten
// double-byte characters. Rows 14 to 16 share one list, and its 10 bytes always fit the
// 10-character cells of the party rows. Modes 122 and 123 on rows 40 and 43 make ConditionPickList
// set fromCases, so those two lists draw on the case database. Column 6 is left out, as the party
// rows have their combo there.
constexpr auto kTransactionPicks = Join(kAreaPicks, std::to_array<PickRow>({
                                                        {5, 5, 2, 5, false, u"MST_014.MDB", 6, 60, kPickNavy},
                                                        {9, 9, 2, 5, true, u"CODE_106.MDB", 3, 20, kPickTeal},
                                                        {10, 10, 2, 5, true, u"CODE_052.MDB", 3, 10, kPickTeal},
                                                        {11, 11, 2, 5, false, u"MST_033.MDB", 6, 16, kPickNavy},
                                                        {13, 13, 2, 5, true, u"CODE_095.MDB", 3, 14, kPickTeal},
                                                        {14, 16, 2, 5, true, u"CODE_057.MDB", 3, 10, kPickTeal},
                                                        {36, 36, 2, 5, true, u"CODE_007.MDB", 4, 4, kPickTeal},
                                                        {38, 38, 2, 5, true, u"CODE_010.MDB", 4, 8, kPickTeal},
                                                        {40, 40, 2, 5, false, u"MST_219.MDB", 122, 30, kPickNavy},
                                                        {43, 43, 2, 5, false, u"MST_215.MDB", 123, 40, kPickNavy},
                                                        {45, 45, 2, 5, true, u"CODE_041.MDB", 3, 18, kPickTeal},
                                                        {46, 46, 2, 5, true, u"CODE_017.MDB", 4, 6, kPickTeal},
                                                        {49, 49, 2, 5, true, u"CODE_018.MDB", 4, 6, kPickTeal},
                                                        {51, 51, 2, 5, true, u"CODE_084.MDB", 3, 8, kPickTeal},
                                                    }));

// Holds each row once except the headings 17, 24, 35, 39, 44 and 50, which store nothing: 53 - 6 =
// 47. The sequence is not the order on screen; row 18, for instance, comes before row 9. A new
// value row needs an entry here as well as in the row table, or its value is neither saved nor
// restored.
constexpr int kTransactionOrder[] = {1,  2,  3,  4,  5,  6,  8,  18, 19, 20, 21, 22, 23, 25, 9,  10,
                                     11, 45, 46, 36, 37, 38, 12, 40, 43, 29, 30, 31, 32, 33, 34, 27,
                                     28, 26, 13, 42, 41, 14, 7,  51, 47, 48, 15, 16, 49, 52, 53};
// Stops the build when an entry is dropped or added without adjusting the count. It compares the
// number of entries only, not which rows they name.
static_assert(std::size(kTransactionOrder) == 47);

// 取引林地 (grid 1, 39 rows): the rows its search reads; the rest stay empty.
constexpr auto kForestRows = Join(AreaRows(CondCell::Float, CondCell::Float, kCondPrefDefault | kCondBlue),
                                  std::to_array<CondRow>({
                                      Texts(5, u"所在地"),
                                      Dates(6, u"調査年月日"),
                                      Dates(7, u"取引時点"),
                                      Nums(8, u"取引価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
                                      Nums(9, u"補正後価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
                                      Nums(10, u"推定価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
                                      Nums(11, u"事情補正", CondCell::Float, 3, 1, u"％以上", u"％以下"),
                                      Texts(12, u"土地の種別"),
                                      Texts(13, u"類型"),
                                      Texts(14, u"林地の地域区分"),
                                      Texts(15, u"区域区分"),
                                      Texts(16, u"用途地域"),
                                      Nums(17, u"幅員", CondCell::Float, 9, 1, u"ｍ～", u"ｍまで"),
                                      Nums(18, u"地積", CondCell::Float, 9, 2, u"㎡～", u"㎡まで"),
                                      Texts(19, u"最寄り駅名", 30),
                                      Texts(20, u"最寄バス停", 40),
                                  }));

// 直接法 (grid 2, 16 rows).
constexpr auto kDirectRows =
    Join(AreaRows(CondCell::Float, CondCell::Edit, kCondBlue, 20),
         std::to_array<CondRow>({
             Choice(5, u"宅地区分", u"標準地\t基準地\t一般"),
             // The site number: its name part, the two sub-numbers around a fixed dash.
             {6, u"宅地番号", nullptr, CondCell::Edit, 60, 0, 0, IniForm::Triple, nullptr, nullptr, nullptr, 2, 2},
             Cell(6, 3, CondCell::Float, 0, 3, 0),
             Fixed(6, 4, u"－"),
             Cell(6, 5, CondCell::Float, 0, 3, 0),
             Head(7, u"公法上の規制等"),
             Texts(8, u"用途(想定建物)"),
             Texts(9, u"区域区分"),
             Texts(10, u"用途地域"),
             Nums(11, u"幅員", CondCell::Float, 9, 1, u"ｍ～", u"ｍまで"),
             Nums(12, u"地積", CondCell::Float, 12, 0, u"㎡～", u"㎡まで"),
             Head(13, u"価格等"),
             Nums(14, u"収益価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(15, u"基準階の実質賃料", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
             Nums(16, u"基準階の支払賃料", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
         }));

// Mode belongs to the entry, not to the file: CODE_041.MDB is used with mode 4 here but with mode
// 3 in the transaction and development lists. Row 6, the site number, has no entry; this kind has
// a pickHook, which ConditionPickList asks before it looks at this table, so a list for that row
// can only come from there.
constexpr auto kDirectPicks = Join(kAreaPicks, std::to_array<PickRow>({
                                                   {8, 8, 2, 5, false, u"MST_008.MDB", 6, 24, kPickNavy},
                                                   {9, 9, 2, 5, true, u"CODE_041.MDB", 4, 18, kPickTeal},
                                                   {10, 10, 2, 5, true, u"CODE_017.MDB", 4, 6, kPickTeal},
                                               }));

// Rows 7 and 13 are headings and stay out, which leaves 14 of the 16 rows. Row 6 is named once
// although four entries lay out its cells, because the order counts rows and the row's first entry
// carries its key and form.
constexpr int kDirectOrder[] = {1, 2, 3, 4, 5, 6, 8, 14, 15, 16, 9, 10, 11, 12};

// 間接法 (grid 3, 39 rows): rows 18 to 39 stay empty fixed rows.
constexpr auto kIndirectRows = Join(AreaRows(CondCell::Float, CondCell::Float, 0),
                                    std::to_array<CondRow>({
                                        Texts(5, u"所在地"),
                                        Dates(6, u"調査年月日"),
                                        Dates(7, u"建築時期"),
                                        Nums(8, u"収益価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
                                        Nums(9, u"事情補正", CondCell::Float, 3, 1, u"％以上", u"％以下"),
                                        Texts(10, u"土地の種別"),
                                        Texts(11, u"構造"),
                                        Texts(12, u"区域区分"),
                                        Texts(13, u"用途地域"),
                                        Nums(14, u"幅員", CondCell::Float, 9, 1, u"ｍ～", u"ｍまで"),
                                        Nums(15, u"延床面積", CondCell::Float, 9, 2, u"㎡～", u"㎡まで"),
                                        Texts(16, u"最寄り駅名"),
                                        Texts(17, u"最寄バス停"),
                                    }));

// 賃貸 (grid 4, 28 rows). A floor row: a text and a floor number for the lower end, the same for the upper end,
// around "階～"; the search reads columns 2, 3, 5 and 6.
constexpr std::array<CondRow, 5> FloorRow(int r, const char16_t *caption) {
    // Only the first entry has a caption and a form; the other four just lay out cells. Its
    // columns are limited to 2..2 so that it does not spread text cells over the floor numbers.
    // The form therefore covers column 2 alone, and the full row of columns 2, 3, 5 and 6 depends
    // on the ownValue and ownPlace hooks that the rental kind names. A two-digit number cell takes
    // floors from -99 to 99.
    return {{
        {r, caption, nullptr, CondCell::Edit, 20, 0, 0, IniForm::Positional, nullptr, nullptr, nullptr, 2, 2},
        Cell(r, 3, CondCell::Number, 0, 2, 0),
        Fixed(r, 4, u"階～"),
        Cell(r, 5, CondCell::Edit, 20, 0, 0),
        Cell(r, 6, CondCell::Number, 0, 2, 0),
    }};
}

// Each FloorRow is an array of five entries, which is why the list is joined from several pieces
// instead of written as one. Rows 11 and 12 pass an empty caption, not a null one: it clears the
// caption cell and makes ConditionIniKey number them from row 10. Renaming "階層" would thus change
// three INI keys at once. The list of row 8 starts with an item that is a single blank, ahead of
// the three real choices.
constexpr auto kRentalRows = Join(AreaRows(CondCell::Number, CondCell::Number),
                                  std::to_array<CondRow>({
                                      Texts(5, u"所在地"),
                                      Texts(6, u"ﾋﾞﾙ\"・ｱﾊﾟｰﾄ名"),
                                      Dates(7, u"調査年月日"),
                                      Choice(8, u"事例区分", u" \t協会公開\tネット公開\t非公開"),
                                      Head(9, u"契約内容等"),
                                  }),
                                  FloorRow(10, u"階層"), FloorRow(11, u""), FloorRow(12, u""),
                                  std::to_array<CondRow>({
                                      Dates(13, u"賃貸時点"),
                                      Nums(14, u"実質賃料", CondCell::Number, 9, 0, kPerSqmFrom, kPerSqmTo),
                                      Nums(15, u"支払賃料", CondCell::Number, 9, 0, kPerSqmFrom, kPerSqmTo),
                                      Nums(16, u"事情補正", CondCell::Number, 3, 1, u"％以上", u"％以下"),
                                      Texts(17, u"土地の種別"),
                                      Nums(18, u"契約面積", CondCell::Number, 9, 2, u"㎡～", u"㎡まで"),
                                      Texts(19, u"方位"),
                                      Texts(20, u"間取り"),
                                      Texts(21, u"賃貸用途"),
                                      Texts(22, u"賃貸形式"),
                                      Head(23, u"全体建物・立地"),
                                      Texts(24, u"構造"),
                                      Texts(25, u"最寄り駅名"),
                                      Texts(26, u"最寄バス停"),
                                      Dates(27, u"建築時期"),
                                      Nums(28, u"幅員", CondCell::Number, 9, 1, u"ｍ～", u"ｍまで"),
                                  }));

// The floor rows need two entries, one for column 2 and one for column 5. A single block over
// columns 2 to 5 would also offer the text list on the floor number in column 3 and on the fixed
// "階～" in column 4. Rows 25 and 26 use other masters and a shorter cut than the station and bus
// stop rows of the transaction kind: 20 bytes instead of 30 and 40.
constexpr auto kRentalPicks = Join(kAreaPicks, std::to_array<PickRow>({
                                                   {5, 5, 2, 5, false, u"MST_014.MDB", 6, 60, kPickNavy},
                                                   {10, 12, 2, 2, true, u"CODE_101.MDB", 3, 10, kPickTeal},
                                                   {10, 12, 5, 5, true, u"CODE_101.MDB", 3, 10, kPickTeal},
                                                   {17, 17, 2, 5, true, u"CODE_106.MDB", 3, 20, kPickTeal},
                                                   {19, 19, 2, 5, true, u"CODE_007.MDB", 4, 4, kPickTeal},
                                                   {20, 20, 2, 5, false, u"MST_066.MDB", 6, 16, kPickNavy},
                                                   {21, 21, 2, 5, true, u"CODE_100.MDB", 3, 10, kPickTeal},
                                                   {22, 22, 2, 5, true, u"CODE_102.MDB", 3, 10, kPickTeal},
                                                   {24, 24, 2, 5, true, u"CODE_006.MDB", 4, 6, kPickTeal},
                                                   {25, 25, 2, 5, false, u"MST_022.MDB", 122, 20, kPickNavy},
                                                   {26, 26, 2, 5, false, u"MST_023.MDB", 123, 20, kPickNavy},
                                               }));

// The 28 rows less the headings 9 and 23 make 26 entries. Row 8 comes last, out of its place on
// screen.
constexpr int kRentalOrder[] = {1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                16, 17, 24, 28, 18, 19, 20, 21, 22, 25, 26, 27, 8};
// Hiding changes only what is shown. Row 28 keeps its cells and its number, stands in kRentalOrder
// and so is saved and restored, and ClearConditionCells empties it like a visible row. A value in
// it can therefore be present without the user seeing it.
constexpr int kRentalHidden[] = {28};

// 造成 (grid 5, 27 rows).
constexpr CondRow Amount(int r, const char16_t *caption, const char16_t *from, const char16_t *to) {
    // Serves areas as well as prices, all in whole units. Twelve digits without decimals make
    // valueCell set the limits to 1000000000000 - 1 = 999999999999 and its negative.
    return Nums(r, caption, CondCell::Number, 12, 0, from, to);
}

// The numeric rows use CondCell::Number where the transaction grid uses Float. valueCell computes
// the same limits for both but sets a different grid cell type, so one cannot stand in for the
// other where a search checks the type. Row 20 is the one range outside Amount, since a width
// needs a decimal: 9 digits and 1 decimal allow up to 999999999.9.
constexpr auto kDevelopmentRows = Join(AreaRows(CondCell::Number, CondCell::Number),
                                       std::to_array<CondRow>({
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
                                       }));

// Rows without an entry, such as the name in row 6 and all the amounts, get no list, and
// ConditionPickList returns nothing for them. Row 8 needs none because its combo cell brings its
// own items. As with the other kinds, modes 122 and 123 on rows 22 and 23 lead to the case
// database.
constexpr auto kDevelopmentPicks = Join(kAreaPicks, std::to_array<PickRow>({
                                                        {5, 5, 2, 5, false, u"MST_014.MDB", 6, 60, kPickNavy},
                                                        {9, 9, 2, 5, true, u"CODE_106.MDB", 3, 20, kPickTeal},
                                                        {22, 22, 2, 5, false, u"MST_022.MDB", 122, 20, kPickNavy},
                                                        {23, 23, 2, 5, false, u"MST_023.MDB", 123, 20, kPickNavy},
                                                        {25, 25, 2, 5, true, u"CODE_041.MDB", 3, 18, kPickTeal},
                                                        {26, 26, 2, 5, true, u"CODE_017.MDB", 4, 6, kPickTeal},
                                                        {27, 27, 2, 5, true, u"CODE_018.MDB", 4, 6, kPickTeal},
                                                    }));

// Leaves out the headings 13, 19, 21 and 24, so 27 rows give 23 entries. The prices of rows 14 to
// 18 come before the areas of rows 10 to 12.
constexpr int kDevelopmentOrder[] = {1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 9, 25, 26, 20, 10, 11, 12, 22, 23, 8, 27};

// 公示地 / 基準地 (grid 6, 7 rows), one grid for both, each kept in its own section.
constexpr CondRow kPointRows[] = {
    // The screen writes the work file's prefecture into the grey cell.
    Pref(CondCell::Static, 0),
    {2, u"市区町村ｺｰﾄﾞ", nullptr, CondCell::Float, 0, 3, 0, IniForm::NumberList, nullptr, nullptr, nullptr, 2, 2},
    {3, u"", nullptr, CondCell::Static, 0, 0, 0, IniForm::NumberList, nullptr, nullptr, nullptr},
    {4, u"標準(基準)地番号", nullptr, CondCell::Edit, 20, 0, 0, IniForm::Positional, nullptr, nullptr, nullptr, 2, 5},
    {5, u"用途番号", nullptr, CondCell::Float, 0, 3, 0, IniForm::TextList, nullptr, nullptr, nullptr},
    Dates(6, u"価格時点"),
    Nums(7, u"公示(基準)価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
};

// The prefecture enters through the file name alone: with 13 in row 1 the master is
// MST_003_13.MDB. Mode 24 is not one of the case-database modes, and the request's own prefecture
// filter stays 0. Rows 2 and 3 are code cells to PickedCellValue, which takes the last five
// characters of the item, so the width of 20 does not cut the value there. The pickHook of both
// point kinds is asked before this entry.
constexpr PickRow kPointPicks[] = {
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 24, 20, kPickTeal},
};

// This grid has no headings, so all seven rows are listed, including the locked grey cell of row
// 1. Row 3 has an empty caption and is kept under the key of row 2 with "2" added.
constexpr int kPointOrder[] = {1, 2, 3, 4, 5, 6, 7};

// Equal to the default of headingColour, but it has to be written out in the kind rows: they are
// initialised by position, and the hooks and the keepsConditions flag come after the shade.
constexpr QRgb kPaleCyan = 0xFFDFFFFF;
// For the two kinds that keep no conditions. ConditionPickList already turns them away by their
// flag, before it would walk this empty list.
constexpr std::span<const PickRow> kNoPicks;
// Stands in for a save order as well as for hidden rows, both being lists of row numbers; loops
// over it simply do nothing.
constexpr std::span<const int> kNoRows;

// One row per kind: its names (the kind is also the INI section), its grid, its case tables, its rows, pick
// lists, save order and hidden rows, the heading shade, and its own hooks. The first row of a grid index lays
// that grid out.
constexpr ConditionKind kConditionKinds[] = {
    {kCaseKindT01.name, u"取引(宅地)", 0, 6, 53, kCaseKindT01.header, kCaseKindT01.values, kCaseKindT01.codes,
     kCaseKindT01.correction, kTransactionRows, kTransactionPicks, kTransactionOrder, kNoRows, kPaleCyan},
    {kCaseKindT02.name, u"取引(林地)", 1, 5, 39, nullptr, nullptr, nullptr, nullptr, kForestRows, kNoPicks, kNoRows,
     kNoRows, kPaleCyan, nullptr, false},
    {kCaseKindS01.name, u"直接法", 2, 6, 16, kCaseKindS01.header, kCaseKindS01.values, kCaseKindS01.codes,
     kCaseKindS01.correction, kDirectRows, kDirectPicks, kDirectOrder, kNoRows, 0xFFD2FFFF, Mst_Disp_S01_SiteNumber},
    {kCaseKindS02.name, u"間接法", 3, 5, 39, nullptr, nullptr, nullptr, nullptr, kIndirectRows, kNoPicks, kNoRows,
     kNoRows, kPaleCyan, nullptr, false},
    {kCaseKindS05.name, u"賃貸", 4, 6, 28, kCaseKindS05.header, kCaseKindS05.values, kCaseKindS05.codes,
     kCaseKindS05.correction, kRentalRows, kRentalPicks, kRentalOrder, kRentalHidden, 0xFFD7FFFF, nullptr, true,
     Save_INI_S05_Floors, Disp_INI_S05_Floors},
    {kCaseKindZ01.name, u"造成", 5, 6, 27, kCaseKindZ01.header, kCaseKindZ01.values, kCaseKindZ01.codes,
     kCaseKindZ01.correction, kDevelopmentRows, kDevelopmentPicks, kDevelopmentOrder, kNoRows, 0xFFD7FFFF, nullptr,
     true, nullptr, Disp_INI_Z01_RawPrice},
    {"公示地", u"公示地", 6, 6, 7, "主テーブル", "サブテーブル１", nullptr, nullptr, kPointRows, kPointPicks,
     kPointOrder, kNoRows, kPaleCyan, Mst_Disp_K01_FromPoints, true, Save_INI_K01_Numbers, Disp_INI_K01_Numbers},
    {"基準地", u"基準地", 6, 6, 7, "主テーブル", "サブテーブル１", nullptr, nullptr, kPointRows, kPointPicks,
     kPointOrder, kNoRows, kPaleCyan, Mst_Disp_K01_FromPoints, true, Save_INI_K01_Numbers, Disp_INI_K01_Numbers},
};

} // namespace

// The comparison is exact, without trimming or case folding. The result points into the constant
// table, so it stays valid for the whole run, must not be deleted, and can be kept by callers. 公示地
// and 基準地 give two different entries that share their rows, picks and order but differ in name and
// thus in INI section.
const ConditionKind *ConditionKindByName(const QString &kind) {
    for (const ConditionKind &k : kConditionKinds)
        if (kind == QString::fromUtf8(k.kind))
            return &k;
    // Callers have to test for null, as an unknown or empty name ends here.
    return nullptr;
}

// An index names a grid, not a kind. Index 6 always yields 公示地 because it stands before 基準地 in the
// table, so code that saves or restores 基準地 must look the kind up by name or it would work with
// the other section.
const ConditionKind *ConditionKindByIndex(int spdIndex) {
    for (const ConditionKind &k : kConditionKinds)
        if (k.spdIndex == spdIndex)
            return &k;
    // Reached for a negative index or one above 6.
    return nullptr;
}

// Relies on the transaction kind being the first row of the table. Putting another kind in front
// would change the result without any build error. Unlike the two lookups above, it never returns
// null.
const ConditionKind *TransactionConditionKind() {
    return &kConditionKinds[0];
}

} // namespace doza
