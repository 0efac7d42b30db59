// The rows of the income, development and point lists (直接法, 間接法, 賃貸, 造成, 公示地 / 基準地).
#include "cases/datalist/ListRows.h"
#include "common/TimeCorrection.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza::datalist {

namespace {

// ---- 直接法

namespace s01 {
// These are indices into kFields below, counted on from the two key fields, so LotClass is 2 and
// reads 宅地区分. The two lists must change together: a field inserted in one alone shifts every later
// column to its neighbour's text.
enum Field { LotClass = kFirstKindField, LotNo, Appraiser, Use1, Use2, AreaClass, Zone };
constexpr const char16_t *kFields[] = {u"管理１", u"管理２", u"宅地区分", u"宅地番号", u"評価員",
                                       u"用途１", u"用途２", u"区域区分", u"用途地域"};
// The plan decides what is read of a case, so each (page, item) that kItems or the hook asks for
// has to be listed here.
constexpr ListItemRef kValues[] = {{1, 3}, {1, 4}, {1, 5}, {1, 17}, {1, 20}, {2, 42}, {2, 43}, {6, 0},
                                   {6, 1}, {6, 2}, {6, 3}, {6, 4},  {6, 5},  {6, 6},  {6, 7},  {6, 10}};
constexpr ListItemRef kCodes[] = {{1, 3}};
constexpr ListFieldCol kTexts[] = {{6, LotNo}, {9, Appraiser}, {14, Use1}, {15, Use2}, {16, AreaClass}, {17, Zone}};
constexpr ListItemCol kItems[] = {{7, 1, 4},   {8, 1, 5},   {10, 1, 3}, {11, 6, 10}, {12, 2, 42}, {13, 2, 43},
                                  {18, 1, 20}, {19, 1, 17}, {20, 6, 0}, {21, 6, 1},  {22, 6, 2},  {23, 6, 3},
                                  {24, 6, 4},  {25, 6, 5},  {26, 6, 6}, {27, 6, 7}};

// 宅地区分 as its name, and the sort keys of the lot number.
void Jirei_Data_Disp_S01_Own(ListRowWriter &w, const ListCase &c) {
    const double kanri2 = c.number(kKanri2Field);
    static const QString kClasses[] = {QStringLiteral("標準地"), QStringLiteral("基準地"), QStringLiteral("一般")};
    const double lotClass = c.number(LotClass);
    // The exact comparisons guard the array index: 2 gives kClasses[1], 基準地, while 0 or a fraction
    // such as 1.5 gives a blank cell.
    w.text(5, lotClass == 1 || lotClass == 2 || lotClass == 3 ? kClasses[int(lotClass) - 1] : QString());
    // Zero padding makes the text order agree with the number order: municipality 7 becomes "007"
    // and sorts before "012". A missing row counts as 0.
    const QString city = ListZeros(c.V0(1, 3), 3);
    const QString kanri = ListPad(c.text(kKanri1Field), 40) + ListZeros(kanri2, 6);
    w.text(28, kanri + city);
    // This key replaces the usual case-number key: a lot is ordered by municipality, lot number
    // text, then items 4 and 5 of page 1, six digits each.
    w.text(29, city + ListPad(c.text(LotNo), 20) + ListZeros(c.V0(1, 4), 6) + ListZeros(c.V0(1, 5), 6));
    w.text(30, city + kanri);
}

// The empty field set and the sort column left at 0 keep the shared code from writing keys; the
// hook fills columns 28 to 30 itself, and only the code goes to column 31.
constexpr ListRowTable kRows{{2, kFields, kValues, kCodes}, kTexts, kItems, {}, {.code = 31}, Jirei_Data_Disp_S01_Own};
} // namespace s01

// ---- 間接法

namespace s02 {
// Survey and Built are used by no column table, but they hold places 5 and 6 so that LandType and
// the rest line up with kFields.
enum Field {
    JireiNo = kFirstKindField,
    Appraiser,
    Location,
    Survey,
    Built,
    LandType,
    Build,
    AreaClass,
    Zone,
    Station,
    Bus
};
constexpr const char16_t *kFields[] = {u"管理１",         u"管理２",   u"事例番号",    u"評価員", u"所在地番",
                                       u"調査和暦",       u"建築和暦", u"土地の種別",  u"構造",   u"区域区分",
                                       u"主たる用途地域", u"最寄り駅", u"最寄りバス停"};
constexpr ListItemRef kValues[] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 11}, {7, 10},
                                   {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {2, 0}, {2, 2},  {2, 4}};
constexpr ListItemRef kCodes[] = {{1, 3}, {1, 5}, {1, 11}};
// Columns 2 and 3 are missing here because the shared code writes the two key fields there.
constexpr ListFieldCol kTexts[] = {{4, JireiNo},    {6, Appraiser}, {19, LandType}, {20, Build},
                                   {21, AreaClass}, {22, Zone},     {25, Station},  {27, Bus}};
// Numbers interleave with the texts above: column 25 is the station's name and 26 the number V(2,
// 2), column 27 the bus stop and 28 the number V(2, 4).
constexpr ListItemCol kItems[] = {{5, 1, 4},  {7, 1, 3},  {11, 7, 10}, {12, 8, 0}, {13, 8, 1},  {14, 8, 2}, {15, 8, 3},
                                  {16, 8, 4}, {17, 8, 5}, {18, 8, 6},  {23, 2, 0}, {24, 1, 11}, {26, 2, 2}, {28, 2, 4}};
constexpr CaseDateItems kBuilt{u"建築和暦", 11, 8, 9};

// The building date.
void Jirei_Data_Disp_S02_Own(ListRowWriter &w, const ListCase &c) {
    w.text(10, ListEraDate(c, kBuilt));
}

// The -1 means this kind has no secrecy field. The location goes to 8 and the survey date to 9,
// the zeros leave out coordinates and the joined management number, and the sort keys take 29 to
// 31, just before the code in 32.
constexpr ListRowTable kRows{
    {2, kFields, kValues, kCodes}, kTexts, kItems, {-1, false, JireiNo, Location}, {8, 9, 0, 0, 29, 32},
    Jirei_Data_Disp_S02_Own};
} // namespace s02

// ---- 造成

namespace z01 {
// Survey has no entry in kTexts; its date is written through the shared survey column, and its
// place here keeps LandType at index 8.
enum Field {
    Secret = kFirstKindField,
    JireiNo,
    Appraiser,
    Location,
    Body,
    Survey,
    LandType,
    AreaClass,
    Zone,
    Station,
    Bus
};
constexpr const char16_t *kFields[] = {u"管理１",         u"管理２",   u"事例区分公開", u"事例番号",   u"評価員",
                                       u"所在地番",       u"団体名",   u"調査和暦",     u"土地の種別", u"区域区分",
                                       u"主たる用途地域", u"最寄り駅", u"最寄りバス停"};
constexpr ListItemRef kValues[] = {{1, 2},  {1, 3}, {1, 4}, {1, 5}, {1, 6},  {1, 7},  {1, 8}, {1, 9}, {1, 10},
                                   {1, 12}, {5, 0}, {5, 4}, {5, 9}, {5, 14}, {5, 16}, {2, 0}, {2, 1}, {2, 3}};
constexpr ListItemRef kCodes[] = {{1, 3}, {1, 5}};
constexpr ListFieldCol kTexts[] = {{5, JireiNo},    {7, Appraiser}, {10, Body},    {17, LandType},
                                   {18, AreaClass}, {19, Zone},     {25, Station}, {27, Bus}};
constexpr ListItemCol kItems[] = {{6, 1, 4},   {8, 1, 3},   {12, 5, 0}, {13, 5, 4}, {14, 5, 9},
                                  {15, 5, 14}, {16, 5, 16}, {20, 2, 0}, {21, 1, 8}, {22, 1, 9},
                                  {23, 1, 10}, {24, 1, 12}, {26, 2, 1}, {28, 2, 3}};

// No hook is given, so the row consists of the two column tables and the shared columns alone.
constexpr ListRowTable kRows{
    {2, kFields, kValues, kCodes}, kTexts, kItems, {Secret, false, JireiNo, Location}, {9, 11, 0, 0, 29, 32}};
} // namespace z01

// ---- 賃貸

namespace s05 {
enum Field {
    Secret = kFirstKindField,
    JireiNo,
    Appraiser,
    Location,
    Address,
    Building,
    LandType,
    Build,
    Floor1,
    Floor2,
    Direction,
    Plan,
    Use,
    UseOther,
    Lease,
    Station,
    Bus,
    Kana,
    Survey,
    Rented,
    Built
};
constexpr const char16_t *kFields[] = {u"管理１",     u"管理２",   u"事例区分公開",   u"事例番号",     u"評価員",
                                       u"所在地番",   u"住居表示", u"ビルアパート名", u"土地の種別",   u"構造",
                                       u"階層１",     u"階層２",   u"方位",           u"間取り",       u"契約用途",
                                       u"契約用途他", u"契約賃貸", u"最寄り駅",       u"最寄りバス停", u"所在地番カナ",
                                       u"調査和暦",   u"賃貸和暦", u"建築和暦"};
// An item absent from kItems may still be in use: (1, 8) and (1, 9) feed the floor range, (1, 31)
// and (1, 32) the coordinates.
constexpr ListItemRef kValues[] = {{1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6},  {1, 7}, {1, 8}, {1, 9}, {1, 10},
                                   {1, 11}, {1, 12}, {1, 13}, {1, 31}, {1, 32}, {2, 2}, {2, 3}, {2, 4}, {2, 8},
                                   {2, 9},  {2, 10}, {3, 0},  {3, 1},  {3, 2},  {3, 3}, {3, 4}, {3, 5}};
constexpr ListItemRef kCodes[] = {{1, 3}, {1, 5}, {1, 17}, {2, 4}};
constexpr ListFieldCol kTexts[] = {{5, JireiNo},   {7, Appraiser}, {10, Address},   {11, Building},
                                   {22, LandType}, {23, Build},    {28, Direction}, {29, Plan},
                                   {31, Lease},    {32, Station},  {34, Bus},       {37, Kana}};
constexpr ListItemCol kItems[] = {{6, 1, 4},  {8, 1, 3},  {14, 3, 0}, {15, 3, 1},  {18, 3, 2}, {19, 3, 3}, {20, 3, 4},
                                  {21, 3, 5}, {24, 2, 8}, {25, 2, 2}, {26, 1, 10}, {33, 2, 9}, {35, 2, 10}};
constexpr CaseDateItems kRented{u"賃貸和暦", 17, 11, 12, 13};
constexpr CaseDateItems kBuilt{u"建築和暦", 4, 3, 4, -1, 2};

// One end of the floor range: the text and, when the row exists, its number and "階".
QString FloorPart(const QString &text, std::optional<double> number) {
    // Without a value row the text stands alone and no "階" is added.
    if (!number)
        return text;
    // A stored 0 beside a blank text counts as no floor, so it does not show as "0階".
    if (*number == 0 && Trim(text).isEmpty())
        return QString();
    // The text goes before the number: "B" with 1 gives "B1階".
    return text + CStr(*number) + QStringLiteral("階");
}

// Floors 1 and 3 give "1階～3階", a lower end alone gives "1階", and an upper end alone gives "0階～3階",
// so that the range still has a start.
QString FloorRange(const ListCase &c) {
    const QString lower = FloorPart(c.text(Floor1), c.V(1, 8));
    const QString upper = FloorPart(c.text(Floor2), c.V(1, 9));
    const bool lowerBlank = Trim(lower).isEmpty(), upperBlank = Trim(upper).isEmpty();
    if (lowerBlank && upperBlank)
        return QString();
    if (upperBlank)
        return lower;
    return (lowerBlank ? QStringLiteral("0階") : lower) + QStringLiteral("～") + upper;
}

// The rent date, the adjusted rents, the floor range, the use and the building date.
void Jirei_Data_Disp_S05_Own(ListRowWriter &w, const ListCase &c) {
    w.text(13, ListEraDate(c, kRented));
    // Both rents, V(3, 0) and V(3, 1), are adjusted by the same three corrections; a missing one
    // enters the calculation as 0.
    const double circumstance = c.V0(3, 2), time = c.V0(3, 4), standard = c.V0(3, 5);
    w.number(16, AdjustedPrice(c.V0(3, 0), circumstance, time, standard));
    w.number(17, AdjustedPrice(c.V0(3, 1), circumstance, time, standard));
    w.text(27, FloorRange(c));
    const QString use = c.text(Use);
    // The free-text use is only a fallback for an empty 契約用途; a text of blanks is kept as the use.
    w.text(30, use.isEmpty() ? c.text(UseOther) : use);
    w.text(36, ListEraDate(c, kBuilt));
}

// Here code 1 is marked as well as 9, because `quoted` is set. The coordinates and the two place
// names fill 38 to 41, the joined management number 43, the sort keys 44 to 46 and the code 47;
// the last two pairs are the latitude and longitude rows.
constexpr ListRowTable kRows{
    {2, kFields, kValues, kCodes}, kTexts,  kItems, {Secret, true, JireiNo, Location}, {9, 12, 38, 43, 44, 47},
    Jirei_Data_Disp_S05_Own,       {1, 31}, {1, 32}};
} // namespace s05

// ---- 公示地 / 基準地

namespace k01 {
// Counting starts at 0, not at kFirstKindField, because a point's plan opens with four key fields
// of its own instead of 管理１ and 管理２.
enum Field {
    CityNo,
    Number,
    Use,
    Serial,
    EraCode,
    Year,
    Month,
    Price,
    Time,
    Monthly,
    Standard,
    Location,
    Kana,
    Address,
    Confirmed,
    Latitude,
    Longitude
};
constexpr const char16_t *kFields[] = {
    u"番号№",      u"番号",   u"番号１",   u"番号２",       u"和暦№",    u"年",         u"月",   u"価格１", u"時点",
    u"月率変動率", u"標準化", u"所在地番", u"所在地番カナ", u"住居表示", u"確定フラグ", u"緯度", u"経度"};
constexpr ListFieldCol kTexts[] = {{2, Number}, {11, Location}, {12, Kana}};

// A point has no case key: its numbers, price time, corrections, place and sort keys are all its own.
void Jirei_Data_Disp_K01_Own(ListRowWriter &w, const ListCase &c) {
    const double cityNo = c.number(CityNo), use = c.number(Use), serial = c.number(Serial);
    // A 番号１ of 0 leaves the cell untouched instead of showing a zero.
    if (use != 0)
        w.number(3, use);
    w.number(4, serial);
    w.number(5, cityNo);
    const double era = c.number(EraCode);
    // The era field is added to the year as a number: 1988 with year 5 and month 7 gives
    // "1993/07/01". The day is fixed at 01, and an era of 0 leaves the cell blank.
    w.text(6, era != 0 ? ListZeros(era + c.number(Year), 4) + QLatin1Char('/') + ListZeros(c.number(Month), 2) +
                             QStringLiteral("/01")
                       : QString());
    // These numbers are header fields, which kItems cannot describe, so the hook writes them; a
    // point's plan has no value rows at all.
    w.number(7, c.number(Price));
    w.number(8, c.number(Time));
    w.number(9, c.number(Monthly));
    w.number(10, c.number(Standard));
    w.text(13, RTrimBlanks(c.text(Address)));
    w.check(14, c.number(Confirmed) == 1);
    w.text(15, RTrimBlanks(CStr(c.number(Latitude))));
    w.text(16, RTrimBlanks(CStr(c.number(Longitude))));
    // The blanks take the place of the location, which the case kinds pad to 60 characters in
    // their sort keys.
    const QString blanks(60, QLatin1Char(' '));
    const QString number = ListPad(c.text(Number), 40);
    // The point's number stands where 管理１ would, at the same width of 40. Municipality 13 leads as
    // "13" and returns near the end as "013".
    w.text(18,
           ListZeros(cityNo, 2) + number + ListZeros(use, 6) + ListZeros(serial, 6) + ListZeros(cityNo, 3) + blanks);
    // A point has no case number, so that part is 20 blanks and six zeros for each one, and this
    // key orders points by municipality alone.
    w.text(19, QString(20, QLatin1Char(' ')) + QStringLiteral("000000") + ListZeros(cityNo, 3) + blanks);
    w.text(20, ListZeros(cityNo, 3) + blanks + number + ListZeros(use, 6));
}

// Four key fields, no value rows and no shared columns: apart from the three texts, the hook
// writes the whole row.
constexpr ListRowTable kRows{{4, kFields, {}, {}}, kTexts, {}, {}, {}, Jirei_Data_Disp_K01_Own};
} // namespace k01

} // namespace

void FillRows_S01(ListFill &fill) {
    FillListRows(fill, s01::kRows);
}

// Hands out the same table that the block filler uses, so both ways of filling the list give the
// same columns. It has static storage, which matters because ListStreamRows keeps only a reference
// to it.
const ListRowTable *ListRows_S01() {
    return &s01::kRows;
}

void FillRows_S02(ListFill &fill) {
    FillListRows(fill, s02::kRows);
}

const ListRowTable *ListRows_S02() {
    return &s02::kRows;
}

void FillRows_S05(ListFill &fill) {
    FillListRows(fill, s05::kRows);
}

const ListRowTable *ListRows_S05() {
    return &s05::kRows;
}

void FillRows_Z01(ListFill &fill) {
    FillListRows(fill, z01::kRows);
}

const ListRowTable *ListRows_Z01() {
    return &z01::kRows;
}

// This is the only way to the points' table; no accessor hands it out as for the case kinds above.
void FillRows_K01(ListFill &fill) {
    FillListRows(fill, k01::kRows);
}

} // namespace doza::datalist
