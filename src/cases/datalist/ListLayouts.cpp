// The column layouts of the case data list, one table per kind, laid by the case lists' common mechanism.
#include <array>

#include "cases/datalist/ListColumnGroups.h"
#include "cases/datalist/ListRows.h"
#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/KindSearches.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

namespace doza::datalist {

namespace {

constexpr ListColumn Text(const char16_t *title, double width, int maxLen) {
    return {title, ListCell::Text, width, maxLen};
}
constexpr ListColumn RightText(const char16_t *title, double width, int maxLen) {
    return {title, ListCell::Text, width, maxLen, nullptr, nullptr, 0, false, true};
}
constexpr ListColumn Number(const char16_t *title, double width, const char *max, const char *min, int decimals = 0,
                            bool separator = false) {
    return {title, ListCell::Number, width, 0, max, min, decimals, separator};
}
constexpr ListColumn Yen(const char16_t *title, double width) {
    return Number(title, width, "999999999", "-999999999", 0, true);
}
constexpr ListColumn BigYen(const char16_t *title, double width) {
    return Number(title, width, "999999999999", "-999999999999", 0, true);
}
constexpr ListColumn Check(const char16_t *title, double width) {
    return {title, ListCell::Check, width, 0, nullptr, nullptr, 0, false, false, true};
}
constexpr ListColumn Floor(const char16_t *title) {
    return Number(title, 10, "99999999.99", "-99999999.99", 2, true);
}
constexpr ListColumn Alpha(double width) {
    return Number(u"α", width, "9999.9999", "-9999.9999", 4, true);
}

constexpr ListColumn kSeal = Check(u"印", 3);
constexpr ListColumn kSecret = Text(u"事例区分", 4, 20);
constexpr ListColumn kLatitude = RightText(u"緯度", 15, 60);
constexpr ListColumn kLongitude = RightText(u"経度", 15, 60);
constexpr ListColumn kGeoAddress = Text(u"GEO住所", 30, 100);
constexpr ListColumn kMapConfirmed = Check(u"地図確定", 4);
constexpr ListColumn kKanriText = Text(u"管理番号", 20, 60);

// The key columns every case list begins with, and the coordinates with the names of their place.
constexpr std::array<ListColumn, 3> kDataKey{kSeal, kListKanri, kListNumber};
constexpr std::array<ListColumn, 4> kCoordinates{kLatitude, kLongitude, Text(u"県名", 10, 60),
                                                 Text(u"市区町村名", 10, 60)};

constexpr auto kT01 = ListColumns(
    kDataKey, kSecret, kListCaseAppraiser, Text(u"ログ番号", 14, 20), Text(u"収集用", 16, 20), kListNumber, kListCity,
    kListLocation, PriceColumn(u"推定価格"), PriceColumn(u"取引価格"), PriceColumn(u"補正後価格"),
    PriceColumn(u"相続税路線価格１"), PriceColumn(u"比準相続税路線価格"), PriceColumn(u"比準価格水準"),
    RateColumn(u"価格比"), BigYen(u"土地総額", 12), BigYen(u"取引総額", 12), PriceColumn(u"建物単価"), kListSurveyDate,
    DateColumn(u"取引時点"), kListTimeCorrections, PercentColumn(u"建付減価"), PercentColumn(u"標準化補正"),
    kListLandType, Text(u"類型", 8, 12), Text(u"現況地目", 8, 16), kListAreaClass, kListZone, Text(u"方位", 6, 6),
    kListRoadWidth, Text(u"道路の種類", 8, 16), Number(u"地積", 6, "99999999.99", "-99999999.99", 2, true),
    kListStation, kListDistance, Number(u"直線距離m", 5, "99999", "-99999", 0, true), kListBusStop, kListDistance,
    Text(u"所在地番カタカナ", 7, 60), kMapConfirmed, kCoordinates, Text(u"住居表示", 30, 60), kGeoAddress,
    Text(u"配分法の適用", 14, 20), Text(u"売主区分", 10, 10), Text(u"売主名", 20, 40), Text(u"買主区分", 10, 10),
    Text(u"買主名", 20, 40), Text(u"接面状況", 8, 16), Number(u"指定容積率", 8, "9999", "-9999", 0, true),
    Number(u"基準容積率", 8, "9999", "-9999", 0, true), Text(u"防火地域", 4, 6),
    Number(u"間口", 6, "999.9", "-999.9", 2), Number(u"奥行", 6, "999.9", "-999.9", 2), kKanriText, kListSortKeys,
    kListAppraiserCode);
static_assert(kT01.size() == 67);
constexpr int kT01Hidden[] = {64, 65, 66, 67, 49, 51};

constexpr auto kS01 = ListColumns(
    kDataKey, kSecret, Text(u"区分", 5, 6), Text(u"宅地", 10, 20), Number(u"番号1", 5, "9999", "-9999"),
    Number(u"番号2", 5, "99999", "-99999"), kListAppraiser, kListCity, Yen(u"収益価格(円/㎡)", 10),
    Yen(u"基準階実質賃料(円/㎡)", 10), Yen(u"基準階支払賃料(円/㎡)", 10), Text(u"用途(現実)", 10, 24),
    Text(u"用途(想定)", 10, 24), kListAreaClass, Text(u"用途地域", 6, 6), kListRoadWidth,
    Number(u"地積", 6, "99999999999", "-99999999999", 0, true), Yen(u"総収益", 8), Yen(u"総費用", 8),
    Yen(u"純収益", 10), Yen(u"建物等に帰属する純収益", 10), Yen(u"土地に帰属する純収益", 10), Yen(u"純収益単価", 8),
    Alpha(6), Yen(u"土地の収益価格", 10), kListSortKanri, kListSortJirei, Text(u"", 10, 128), kListAppraiserCode);
static_assert(kS01.size() == 31);
constexpr int kS01Hidden[] = {4, 14, 28, 29, 30, 31};

constexpr auto kS02 = ListColumns(
    kDataKey, kListCaseAppraiser, kListCity, kListLocation, kListSurveyDate, DateColumn(u"建築時期", 7),
    Yen(u"収益価格(円/㎡)", 10), Yen(u"土地に帰属する純収益", 10), Alpha(5), Yen(u"未収入期間修正後の純収益", 10),
    kListTimeCorrections, PercentColumn(u"標準化補正"), kListLandType, Text(u"構造", 8, 12), kListAreaClass, kListZone,
    kListRoadWidth, Floor(u"延床面積"), kListNearest, kListSortKeys, kListAppraiserCode);
static_assert(kS02.size() == 32);
constexpr int kS02Hidden[] = {29, 30, 31, 32};

constexpr auto kZ01 = ListColumns(
    kDataKey, kSecret, kListCaseAppraiser, kListCity, Text(u"所在及び地番", 16, 60), Text(u"団体名", 10, 60),
    kListSurveyDate, BigYen(u"素地の取得価格(円/㎡)", 10), BigYen(u"素地の補修正価格(円/㎡)", 10),
    BigYen(u"造成後の補修正価格(円/㎡)", 10), BigYen(u"付帯費用後の補修正価格(円/㎡)", 10),
    BigYen(u"有効宅地化率で除した価格(円/㎡)", 10), kListLandType, kListAreaClass, kListZone, kListRoadWidth,
    BigYen(u"造成全面積", 10), BigYen(u"分譲可能面積", 10), Number(u"区画数", 4, "99999999", "-99999999", 0, true),
    BigYen(u"１画地平均面積", 10), kListNearest, kListSortKeys, kListAppraiserCode);
static_assert(kZ01.size() == 32);
constexpr int kZ01Hidden[] = {29, 30, 31, 32};

constexpr auto kS05 = ListColumns(
    kDataKey, kSecret, kListCaseAppraiser, kListCity, kListLocation, Text(u"住居表示", 20, 60),
    Text(u"ﾋﾞﾙ・ｱﾊﾟｰﾄ名", 16, 60), kListSurveyDate, DateColumn(u"賃貸時点"), PriceColumn(u"実質賃料(円/㎡)"),
    PriceColumn(u"支払賃料(円/㎡)"), PriceColumn(u"補正後実質賃料"), PriceColumn(u"補正後(支払賃料)"),
    kListTimeCorrections, PercentColumn(u"標準化補正"), kListLandType, Text(u"構造", 8, 12), kListRoadWidth,
    Floor(u"延床面積"), Floor(u"契約面積"), Text(u"契約内容の階数", 14, 20), Text(u"方位", 6, 6),
    Text(u"間取り", 6, 16), Text(u"用途", 10, 10), Text(u"賃貸形式", 10, 10), kListNearest, DateColumn(u"建築時期"),
    Text(u"所在地番カタカナ", 20, 60), kCoordinates, kGeoAddress, kKanriText, kListSortKeys, kListAppraiserCode);
static_assert(kS05.size() == 47);
constexpr int kS05Hidden[] = {24, 42, 44, 45, 46, 47};

constexpr auto kK01 =
    ListColumns(kSeal, Text(u"標準地", 10, 40), Number(u"用途番号", 4, "999999", "-999999"),
                Number(u"連番", 5, "999999", "-999999"), kListCity, DateColumn(u"価格時点"), PriceColumn(u"価格"),
                PercentColumn(u"時点修正率"), RateColumn(u"月率変動率"), PercentColumn(u"標準化補正"), kListLocation,
                Text(u"所在地番(カタカナ)", 26, 60), Text(u"住居表示", 30, 60), kMapConfirmed, kLatitude, kLongitude,
                kGeoAddress, kListSortKeys);
static_assert(kK01.size() == 20);
constexpr int kK01Hidden[] = {12, 17, 18, 19, 20};

// Every column shown, then the kind's hidden ones hidden.
void Lay(GridModel &sheet, std::span<const ListColumn> columns, std::span<const int> hidden) {
    ApplyCaseListLayout(sheet, columns, 0);
    for (const int c : hidden)
        sheet.SetColHidden(c, true);
}

} // namespace

void ZpfSetupSpd_T01(GridModel &sheet) {
    Lay(sheet, kT01, kT01Hidden);
}

// 取引林地 has no list of its own here: the forest cases' list of the case search serves.
void ZpfSetupSpd_T02(GridModel &sheet) {
    Jirei_Layout_T02(sheet);
}

void ZpfSetupSpd_S01(GridModel &sheet) {
    Lay(sheet, kS01, kS01Hidden);
}

void ZpfSetupSpd_S02(GridModel &sheet) {
    Lay(sheet, kS02, kS02Hidden);
}

void ZpfSetupSpd_S05(GridModel &sheet) {
    Lay(sheet, kS05, kS05Hidden);
}

void ZpfSetupSpd_Z01(GridModel &sheet) {
    Lay(sheet, kZ01, kZ01Hidden);
}

void ZpfSetupSpd_K01(GridModel &sheet, const QString &pointKind) {
    const QString kind = pointKind.isEmpty() ? dataList().kindName : pointKind;
    const QString before = sheet.MaxCols() >= 2 ? sheet.GetText(2, 0) : QString();
    Lay(sheet, kK01, kK01Hidden);
    if (kind == u"公示地")
        sheet.SetText(2, 0, QStringLiteral("標準地"));
    else if (kind == u"基準地")
        sheet.SetText(2, 0, QStringLiteral("基準地"));
    else
        sheet.SetText(2, 0, before);
}

namespace {

void LayPoints(const DataListState &state, GridModel &sheet) {
    ZpfSetupSpd_K01(sheet, state.kindName);
}
template <void (*Layout)(GridModel &)> void LayKind(const DataListState &, GridModel &sheet) {
    Layout(sheet);
}

// One row per kind: its layout, its row filler and the table that filler writes by; the points share the last row.
constexpr ListSheetKind kSheetKinds[] = {{u"T01", LayKind<ZpfSetupSpd_T01>, FillRows_T01, ListRows_T01},
                                         {u"T02", LayKind<ZpfSetupSpd_T02>, FillRows_T02},
                                         {u"S01", LayKind<ZpfSetupSpd_S01>, FillRows_S01, ListRows_S01},
                                         {u"S02", LayKind<ZpfSetupSpd_S02>, FillRows_S02, ListRows_S02},
                                         {u"S05", LayKind<ZpfSetupSpd_S05>, FillRows_S05, ListRows_S05},
                                         {u"Z01", LayKind<ZpfSetupSpd_Z01>, FillRows_Z01, ListRows_Z01},
                                         {nullptr, LayPoints, FillRows_K01}};

} // namespace

const ListSheetKind *ListSheetKindOf(const ListKind *kind) {
    if (!kind)
        return nullptr;
    for (const ListSheetKind &k : kSheetKinds)
        if (k.code ? QStringView(k.code) == QString::fromUtf8(kind->code) : kind->point)
            return &k;
    return nullptr;
}

void ZpfSetupSpd(const DataListState &state, GridModel &sheet) {
    if (const ListSheetKind *k = ListSheetKindOf(state.kind))
        k->layout(state, sheet);
}

} // namespace doza::datalist
