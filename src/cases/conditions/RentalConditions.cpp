// The condition grid of the rental cases (grid 4, 28 rows, kept in "Vovov.ini" with pick lists). The search
// reads the rows at these numbers, and columns 2, 3, 5 and 6 of the floor rows.
#include "cases/conditions/CondRowMakers.h"

#include <QStringList>

#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace condrows;

// A floor row: a text and a floor number for the lower end, the same for the upper end, around "階～".
constexpr CondRow Floor(int r, const char16_t *caption) {
    // The closing 2, 2 limits this entry to column 2. The remaining columns of the row need their
    // own Cell and Fixed entries, which is why each floor row takes five entries in the table.
    return {r, caption, nullptr, CondCell::Edit, 20, 0, 0, IniForm::Positional, nullptr, nullptr, nullptr, 2, 2};
}

// Rows 10 to 12 are three floor ranges under one caption, so 11 and 12 have an empty one. Their
// number cells are columns 3 and 6, their text cells 2 and 5, and column 4 is fixed text; the
// column arrays further down depend on this layout.
constexpr CondRow kRentalRows[] = {
    Pref(CondCell::Number),
    Muni(2, u"市区町村ｺｰﾄﾞ", CondCell::Number),
    Muni(3, u"", CondCell::Number),
    Texts(4, u"評価員名"),
    Texts(5, u"所在地"),
    Texts(6, u"ﾋﾞﾙ\"・ｱﾊﾟｰﾄ名"),
    Dates(7, u"調査年月日"),
    Choice(8, u"事例区分", u" \t協会公開\tネット公開\t非公開"),
    Head(9, u"契約内容等"),
    Floor(10, u"階層"),
    Cell(10, 3, CondCell::Number, 0, 2, 0),
    Fixed(10, 4, u"階～"),
    Cell(10, 5, CondCell::Edit, 20, 0, 0),
    Cell(10, 6, CondCell::Number, 0, 2, 0),
    Floor(11, u""),
    Cell(11, 3, CondCell::Number, 0, 2, 0),
    Fixed(11, 4, u"階～"),
    Cell(11, 5, CondCell::Edit, 20, 0, 0),
    Cell(11, 6, CondCell::Number, 0, 2, 0),
    Floor(12, u""),
    Cell(12, 3, CondCell::Number, 0, 2, 0),
    Fixed(12, 4, u"階～"),
    Cell(12, 5, CondCell::Edit, 20, 0, 0),
    Cell(12, 6, CondCell::Number, 0, 2, 0),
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
};

// The floor rows have two entries, one for column 2 and one for column 5, so that the list is
// offered on the text cells and not on the floor numbers in columns 3 and 6.
constexpr PickRow kRentalPicks[] = {
    {1, 1, 2, 2, false, u"MST_002.MDB", 21, 8, kPickTeal},
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 22, 20, kPickTeal},
    {4, 4, 2, 5, false, u"MST_004_%02d.MDB", 23, 20, kPickTeal},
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
};

// Twenty-six of the 28 rows, each once, without the headings 9 and 23. Row 28 is in the order
// although it is hidden.
constexpr int kRentalOrder[] = {1,  2,  3,  4,  5,  6,  7,  10, 11, 12, 13, 14, 15,
                                16, 17, 24, 28, 18, 19, 20, 21, 22, 25, 26, 27, 8};
// Hiding does not remove the row: it keeps its entry in the row table and its place in the save
// order.
constexpr int kRentalHidden[] = {28};

// Both floor hooks decide by this range. It has to agree with the Floor entries and with the 10 to
// 12 ranges of the pick table if a floor row is added or moved.
bool isFloorRow(const CondRow &e) {
    return e.row >= 10 && e.row <= 12;
}

// The columns of a floor row's four fields, and whether each goes back as a number.
constexpr int kFloorCols[] = {2, 3, 5, 6};
// Runs parallel to kFloorCols, so both arrays need the same length and order: columns 3 and 6 are
// the numbers.
constexpr bool kFloorNumber[] = {false, true, false, true};

// Four fields, three commas; one trailing comma dropped, so an empty row keeps two commas.
std::optional<QString> floorValue(const GridModel &g, const CondRow &e) {
    // No value means the row is not a floor row and is left to its IniForm, which differs from
    // returning a text that is empty.
    if (!isFloorRow(e))
        return std::nullopt;
    QStringList parts;
    // Empty cells are added too, so that each part keeps its position. A, 1, B, 3 joins to
    // "A,1,B,3", and a row with just a lower end A, 1 joins to "A,1,,".
    for (int c : kFloorCols)
        parts << Trim(g.GetText(c, e.row));
    QString v = parts.join(QLatin1Char(','));
    if (Trim(v).isEmpty() || v.size() <= 1)
        return QString();
    // A comma at the end means the last field is empty. "A,1,," becomes "A,1,", while "A,1,B,3" is
    // left as it is; the inner commas still tell which field is which.
    if (v.endsWith(QLatin1Char(',')))
        v.chop(1);
    return v;
}

// The counterpart of floorValue. It uses the same column array, so a part returns to the column it
// was read from. The value can have three parts instead of four, as in "A,1,B", when the upper
// floor number was empty.
bool placeFloor(GridModel &g, const CondRow &e, const QString &value) {
    if (!isFloorRow(e))
        return false;
    PlaceParts(g, e.row, value, kFloorCols, kFloorNumber);
    return true;
}

// The two hooks form a pair around one text format: a change to what floorValue writes has to be
// matched in placeFloor, and values already kept in the old form would still be read.
constexpr ConditionKind kRental{.kind = u"賃貸",
                                .title = u"賃貸",
                                .spdIndex = 4,
                                .cols = 6,
                                .rows = 28,
                                .header = u"賃貸事例１",
                                .value2 = u"賃貸事例２",
                                .value3 = u"賃貸事例３",
                                .correction = nullptr,
                                .rows_ = kRentalRows,
                                .picks = kRentalPicks,
                                .saveOrder = kRentalOrder,
                                .hiddenRows = kRentalHidden,
                                .headingColour = 0xFFD7FFFF,
                                .ownValue = floorValue,
                                .ownPlace = placeFloor};

} // namespace

// Hands out the one static constant, valid for the whole run and not owned by the caller.
const ConditionKind *RentalConditionKind() {
    return &kRental;
}

} // namespace doza
