// The condition grids of the transaction cases: residential land (grid 0, 53 rows, kept in "Vovov.ini" with
// pick lists) and forest land (grid 1, value cells only: nothing kept, no lists). The searches read the rows
// at these numbers.
#include "cases/conditions/ConditionRows.h"

namespace doza {

namespace {

// Builds two constant condition sets with small constexpr row makers of its own, whose signatures
// differ from the shared ones the sibling grids use. The residential set combines a row table,
// pick lists and a save order; the forest set has rows alone. Neither has a hook, so how a row is
// kept follows from the IniForm its maker gives it. Row numbers link the tables, so a row that
// moves must be renumbered in each of them.
constexpr const char16_t *kInclusion = u"を含む\tを含まない";

// The flags are set on a local copy because the positional list stops before them; the function
// can still be evaluated at compile time.
constexpr CondRow Pref(int r) {
    CondRow row{r, u"県ｺｰﾄﾞ", nullptr, CondCell::Float, 0, 2, 0, IniForm::SingleNumber, nullptr, nullptr, nullptr};
    row.flags = kCondPrefDefault | kCondBlue;
    return row;
}
// A list of codes of up to three digits. The table uses it for rows 2 and 3, the second with an
// empty caption as a continuation of the first.
constexpr CondRow Muni(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Float, 0, 3, 0, IniForm::NumberList, nullptr, nullptr, nullptr};
}
// The length is given per row, since the fields differ: 20 for most rows, 10 for the party
// attribute, up to 60 for 方位 and 接面状況.
constexpr CondRow Texts(int r, const char16_t *caption, int len) {
    return {r, caption, nullptr, CondCell::Edit, len, 0, 0, IniForm::TextList, nullptr, nullptr, nullptr};
}
// A range whose two ends are labelled から and まで; both ends are kept as one IniForm::Range value.
constexpr CondRow Dates(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Date, 0, 0, 0, IniForm::Range, u"から", u"まで", nullptr};
}
// The digits come before the decimals: 9, 2 for 地積 and 3, 1 for a percentage. Swapping them still
// compiles, as both are int.
constexpr CondRow Nums(int r, const char16_t *caption, int digits, int decimals, const char16_t *from,
                       const char16_t *to) {
    return {r, caption, nullptr, CondCell::Float, 0, digits, decimals, IniForm::Range, from, to, nullptr};
}
// IniForm::None marks a row with nothing to keep, so headings do not belong in the save order.
constexpr CondRow Head(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Heading, 0, 0, 0, IniForm::None, nullptr, nullptr, nullptr};
}
// The items are one text separated by tabs, and the chosen one is kept as text, so rewording an
// item affects values already saved.
constexpr CondRow Choice(int r, const char16_t *caption, const char16_t *items) {
    return {r, caption, nullptr, CondCell::Combo, 0, 0, 0, IniForm::SingleText, nullptr, nullptr, items};
}
// The closing 2, 6 are the first and last column. Column 6, the inclusion choice, is thereby part
// of the positional value of this row, although another entry defines its cell.
constexpr CondRow Party(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Edit, 10, 0, 0, IniForm::Positional, nullptr, nullptr, nullptr, 2, 6};
}
// Column 6 of a party row: the inclusion choice, "を含む" until changed.
constexpr CondRow Inclusion(int r) {
    // Kept as IniForm::None because the Party entry of the same row already covers column 6. The
    // caption is null for the same reason: the Party entry supplies it.
    return {r, nullptr, nullptr, CondCell::Combo, 0, 0, 0, IniForm::None, u"を含む", nullptr, kInclusion, 6, 6};
}

// The unit texts of a price range, used by both the residential and the forest table.
constexpr const char16_t *kPerSqmFrom = u"円/㎡以上";
constexpr const char16_t *kPerSqmTo = u"円/㎡以下";

// Rows 15 and 16 take two entries each, Party and then Inclusion, so the table has 55 entries for
// 53 rows. Six rows are headings: 17, 24, 35, 39, 44 and 50.
constexpr CondRow kTransactionRows[] = {
    Pref(1),
    Muni(2, u"市区町村ｺｰﾄﾞ"),
    Muni(3, u""),
    Texts(4, u"評価員名", 20),
    Texts(5, u"所在地", 20),
    Dates(6, u"調査年月日"),
    Choice(7, u"事例区分", u"公開\t非公開"),
    Dates(8, u"取引時点"),
    Texts(9, u"土地の種別", 20),
    Texts(10, u"類型", 20),
    Texts(11, u"現況地目", 20),
    Nums(12, u"地積", 9, 2, u"㎡～", u"㎡まで"),
    Texts(13, u"配分法の適用", 20),
    Texts(14, u"取引当事者属性", 10),
    Party(15, u"取引当事者(売主のみ)"),
    Inclusion(15),
    Party(16, u"取引当事者(買主のみ)"),
    Inclusion(16),
    Head(17, u"価格等"),
    Nums(18, u"取引価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(19, u"補正後価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(20, u"宅地推定価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(21, u"見込地推定価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(22, u"土地総額", 12, 0, u"円以上", u"円以下"),
    Nums(23, u"取引総額", 12, 0, u"円以上", u"円以下"),
    Head(24, u"補正の内容"),
    Nums(25, u"事情補正", 3, 1, u"％以上", u"％以下"),
    Nums(26, u"建付減価率", 3, 1, u"以上", u"以下"),
    Nums(27, u"標準化補正率", 3, 1, u"％以上", u"％以下"),
    Nums(28, u"見込地標準化補正率", 3, 1, u"％以上", u"％以下"),
    Nums(29, u"相続税路線価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(30, u"比準価格水準", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(31, u"価格比", 3, 2, u"以上", u"以下"),
    Nums(32, u"見込地相続税路線価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(33, u"見込地比準価格水準", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(34, u"見込地価格比", 3, 2, u"以上", u"以下"),
    Head(35, u"街路条件"),
    Texts(36, u"方位", 60),
    Nums(37, u"幅員", 9, 1, u"ｍ～", u"ｍまで"),
    Texts(38, u"道路の種類", 20),
    Head(39, u"交通・接近条件"),
    Texts(40, u"最寄り駅名", 30),
    Nums(41, u"最寄駅直線距離", 9, 0, u"ｍ～", u"ｍまで"),
    Nums(42, u"最寄駅道路距離", 9, 0, u"ｍ～", u"ｍまで"),
    Texts(43, u"最寄バス停", 40),
    Head(44, u"行政的条件"),
    Texts(45, u"区域区分", 20),
    Texts(46, u"用途地域", 20),
    Nums(47, u"指定容積率", 4, 0, u"％以上", u"％以下"),
    Nums(48, u"基準容積率", 4, 0, u"％以上", u"％以下"),
    Texts(49, u"防火地域", 20),
    Head(50, u"画地条件"),
    Texts(51, u"接面状況", 60),
    Nums(52, u"間口", 3, 1, u"ｍ～", u"ｍまで"),
    Nums(53, u"奥行", 3, 1, u"ｍ～", u"ｍまで"),
};

// One entry serves rows 14 to 16, as the three party rows share a list. It ends at column 5
// because column 6 of rows 15 and 16 has its own choice. Row 7 has no entry, since its combo
// carries its items.
constexpr PickRow kTransactionPicks[] = {
    {1, 1, 2, 2, false, u"MST_002.MDB", 21, 8, kPickTeal},
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 22, 20, kPickTeal},
    {4, 4, 2, 5, false, u"MST_004_%02d.MDB", 23, 20, kPickTeal},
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
};

// The order departs widely from the screen: 8 and the prices come early, while 7 comes only after
// 14. Each row with a value appears once.
constexpr int kTransactionSaveOrder[] = {1,  2,  3,  4,  5,  6,  8,  18, 19, 20, 21, 22, 23, 25, 9,  10,
                                         11, 45, 46, 36, 37, 38, 12, 40, 43, 29, 30, 31, 32, 33, 34, 27,
                                         28, 26, 13, 42, 41, 14, 7,  51, 47, 48, 15, 16, 49, 52, 53};
// 53 rows less the 6 headings makes 47. Adding or dropping a row stops the build until this number
// is changed as well, but the check covers the count alone, not which rows are listed.
static_assert(std::size(kTransactionSaveOrder) == 47);

// The kind and the title differ here, 取引宅地 against 取引(宅地), so one cannot stand in for the other.
// Six columns are needed because the party rows use column 6.
constexpr ConditionKind kTransaction{.kind = u"取引宅地",
                                     .title = u"取引(宅地)",
                                     .spdIndex = 0,
                                     .cols = 6,
                                     .rows = 53,
                                     .header = u"取引宅地１",
                                     .value2 = u"取引宅地２",
                                     .value3 = u"取引宅地３",
                                     .correction = u"取引宅地補正",
                                     .rows_ = kTransactionRows,
                                     .picks = kTransactionPicks,
                                     .saveOrder = kTransactionSaveOrder,
                                     .hiddenRows = {},
                                     .headingColour = 0xFFDFFFFF};

// Forest land: the rows its search reads; the rest of the 39 rows stay empty.
constexpr CondRow kForestRows[] = {
    Pref(1),
    Muni(2, u"市区町村ｺｰﾄﾞ"),
    Muni(3, u""),
    Texts(4, u"評価員名", 20),
    Texts(5, u"所在地", 20),
    Dates(6, u"調査年月日"),
    Dates(7, u"取引時点"),
    Nums(8, u"取引価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(9, u"補正後価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(10, u"推定価格", 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(11, u"事情補正", 3, 1, u"％以上", u"％以下"),
    Texts(12, u"土地の種別", 20),
    Texts(13, u"類型", 20),
    Texts(14, u"林地の地域区分", 20),
    Texts(15, u"区域区分", 20),
    Texts(16, u"用途地域", 20),
    Nums(17, u"幅員", 9, 1, u"ｍ～", u"ｍまで"),
    Nums(18, u"地積", 9, 2, u"㎡～", u"㎡まで"),
    Texts(19, u"最寄り駅名", 30),
    Texts(20, u"最寄バス停", 40),
};

// The null names, the empty save order and keepsConditions false belong together: keeping these
// conditions would take names and an order as well as the flag. The grid has 39 rows, of which the
// table fills 20, and five columns, as no row has an inclusion choice.
constexpr ConditionKind kForest{.kind = u"取引林地",
                                .title = u"取引(林地)",
                                .spdIndex = 1,
                                .cols = 5,
                                .rows = 39,
                                .header = nullptr,
                                .value2 = nullptr,
                                .value3 = nullptr,
                                .correction = nullptr,
                                .rows_ = kForestRows,
                                .picks = {},
                                .saveOrder = {},
                                .hiddenRows = {},
                                .keepsConditions = false};

} // namespace

// The caller gets a shared constant with static storage, to be read and not deleted.
const ConditionKind *TransactionConditionKind() {
    return &kTransaction;
}

// Same lifetime as the residential one. The pick table and save order behind it are empty, so
// loops over them do nothing.
const ConditionKind *ForestConditionKind() {
    return &kForest;
}

} // namespace doza
