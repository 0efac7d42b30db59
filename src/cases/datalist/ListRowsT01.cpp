// The rows of the transaction cases' list (取引宅地): the header fields and value rows each column shows.
#include "cases/calc/TransactionCalc.h"
#include "cases/datalist/ListRows.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/KindSearches.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza::datalist {

namespace {

// FieldCount is the number of fields reached by index, key fields included; those read only by
// name follow after it in kFields.
enum Field {
    Secret = kFirstKindField,
    JireiNo,
    Appraiser,
    LogNo,
    CollectNo,
    Confirmed,
    Address,
    Location,
    Lot,
    LandType,
    Type,
    Ground,
    AreaClass,
    Zone,
    Direction,
    RoadKind,
    Scale,
    Station,
    BusStop,
    Kana,
    Allocation,
    SellerClass,
    Seller,
    BuyerClass,
    Buyer,
    Frontage,
    FireZone,
    FieldCount
};

constexpr const char16_t *kFields[] = {
    u"管理１", u"管理２", u"事例区分公開", u"事例番号", u"評価員", u"閲覧ログ番号", u"収集用事例番号1", u"確定フラグ",
    u"住居表示", u"所在地番", u"地番", u"土地の種別", u"類型", u"現況地目", u"区域区分", u"主たる用途地域", u"街路方位",
    u"街路種類", u"規模区分", u"最寄り駅", u"最寄りバス停", u"所在地番カナ", u"配分法の適用区分", u"属性売主",
    u"所有者前", u"属性買主", u"所有者後", u"接面状況", u"防火地域",
    // read by name for the trade date and the survey date
    u"契約日和暦", u"取引和暦", u"調査和暦"};
// 29 indexed fields and 3 read by name make 32. The check catches a forgotten entry, but not two
// entries in the wrong order.
static_assert(std::size(kFields) == FieldCount + 3);

// The price block: column, item of page 4 (宅地), item of page 5 (見込地; -1 empty).
struct PriceCol {
    int col, p4, p5;
};
// Page 5 has no counterpart to item 5 of page 4, so its later items move up by one: column 29
// reads item 6 or 5, column 13 item 7 or 6.
constexpr PriceCol kPrices[] = {{14, 0, 0}, {15, 1, 1}, {25, 2, 2},   {26, 3, 3},   {27, 4, 4},  {28, 5, -1},
                                {29, 6, 5}, {13, 7, 6}, {17, 17, 17}, {18, 21, 21}, {19, 22, 22}};

constexpr ListItemCol kItems[] = {{6, 1, 4},   {10, 1, 47}, {11, 1, 3},  {16, 1, 42}, {20, 1, 11},
                                  {21, 1, 17}, {22, 1, 15}, {36, 2, 0},  {40, 2, 2},  {41, 2, 3},
                                  {43, 2, 4},  {58, 3, 20}, {59, 3, 21}, {61, 3, 3},  {62, 3, 4}};
constexpr ListFieldCol kTexts[] = {
    {5, JireiNo},  {7, Appraiser},  {8, LogNo},       {9, CollectNo},    {30, LandType}, {31, Type},
    {32, Ground},  {33, AreaClass}, {34, Zone},       {35, Direction},   {37, RoadKind}, {39, Station},
    {42, BusStop}, {44, Kana},      {52, Allocation}, {53, SellerClass}, {54, Seller},   {55, BuyerClass},
    {56, Buyer},   {57, Frontage},  {60, FireZone}};

// Prices are listed from both page 4 and page 5, because the land type that chooses between them
// is known only once the case has been read.
constexpr ListItemRef kValues[] = {
    {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6},  {1, 7},  {1, 8},  {1, 9}, {1, 10}, {1, 11}, {1, 15}, {1, 17}, {1, 24},
    {1, 25}, {1, 26}, {1, 37}, {1, 38}, {1, 39}, {1, 42}, {1, 47}, {2, 0}, {2, 2},  {2, 3},  {2, 4},  {3, 3},  {3, 4},
    {3, 20}, {3, 21}, {3, 24}, {3, 25}, {4, 0},  {4, 1},  {4, 2},  {4, 3}, {4, 4},  {4, 5},  {4, 6},  {4, 7},  {4, 17},
    {4, 21}, {4, 22}, {5, 0},  {5, 1},  {5, 2},  {5, 3},  {5, 4},  {5, 5}, {5, 6},  {5, 17}, {5, 21}, {5, 22}};
constexpr ListItemRef kCodes[] = {{1, 3}, {1, 5}};

// Trailing blanks are dropped first, since the comparison with the two names is exact.
bool IsProspective(const QString &landType) {
    const QString t = RTrimBlanks(landType);
    return t == u"宅地見込地" || t == u"宅地見込地（森林）";
}

// The confirmation, the address, the trade date, the price block of the land type and the area of the scale.
void Jirei_Data_Disp_T01_Own(ListRowWriter &w, const ListCase &c) {
    w.check(45, c.number(Confirmed) == 1);
    w.text(50, RTrimBlanks(c.text(Address)));
    // The helper asks for its header fields by name, which is why the date fields need no index;
    // value rows of page 1 that are missing reach it as 0.
    w.text(24, KeiyakuBiText(
                   QStringLiteral("取引宅地"), [&](const QString &f) { return c.textByName(f); },
                   [&](int item) { return c.V0(1, item); }, 2));
    const bool prospective = IsProspective(c.text(LandType));
    // A missing price row leaves its cell alone, whereas the column without a page 5 item is
    // explicitly blanked for prospective land.
    for (const PriceCol &p : kPrices) {
        if (!prospective)
            w.number(p.col, c.V(4, p.p4));
        else if (p.p5 < 0)
            w.text(p.col, QString());
        else
            w.number(p.col, c.V(5, p.p5));
    }
    const double scale = c.number(Scale);
    // Scale 1 takes item 8 and scale 2 item 9, less item 10: with scale 1, 150 and 30 give 120.
    w.number(38, (scale == 1 ? c.V0(1, 8) : scale == 2 ? c.V0(1, 9) : 0) - c.V0(1, 10));
}

// Lot is given here too, so the location text includes 地番. The latitude is item 25 and the
// longitude item 24, against the item order; with the place names they fill columns 46 to 49.
constexpr ListRowTable kRows{
    {2, kFields, kValues, kCodes}, kTexts,  kItems, {Secret, false, JireiNo, Location, Lot}, {12, 23, 46, 63, 64, 67},
    Jirei_Data_Disp_T01_Own,       {3, 25}, {3, 24}};

} // namespace

void FillRows_T01(ListFill &fill) {
    FillListRows(fill, kRows);
}

const ListRowTable *ListRows_T01() {
    return &kRows;
}

// 取引林地: the forest cases' row of the case search, one case at a time.
void FillRows_T02(ListFill &fill) {
    // One reader serves the whole fill and is moved from case to case.
    CaseReader reader(fill.db, fill.header, fill.values, fill.codes);
    for (size_t i = 0; i < fill.keys.size(); ++i) {
        // The key must be set before the row is filled, as the row function gets its case only
        // through the reader. Key i goes to row firstRow + i.
        reader.setKey(ToCaseKey(fill.keys[i]));
        Jirei_FillRow_T02(fill.sheet, reader, fill.firstRow + int(i));
    }
}

} // namespace doza::datalist
