#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

struct Mark {
    const char *code;
    const char *object;
};

constexpr Mark kLandKind[] = {
    {"住宅地（優良）", "土地の種別_優良"},
    {"住宅地（準優良）", "土地の種別_準優良"},
    {"住宅地（標準）", "土地の種別_標準"},
    {"住宅地（混在）", "土地の種別_混在"},
    {"住宅地（その他）", "土地の種別_住宅_その他"},
    {"住宅地（農家）", "土地の種別_住宅_その他"},
    {"商業地（一般高度）", "土地の種別_一般高度"},
    {"商業地（業務高度）", "土地の種別_業務高度"},
    {"商業地（複合高度）", "土地の種別_複合高度"},
    {"商業地（準高度）", "土地の種別_準高度"},
    {"商業地（普通）", "土地の種別_普通"},
    {"商業地（近隣）", "土地の種別_近隣"},
    {"商業地（路線）", "土地の種別_路線"},
    {"工業地（工業）", "土地の種別_工業"},
    {"工業地（大工業）", "土地の種別_工業"},
    {"工業地（中工業）", "土地の種別_工業"},
    {"工業地（小工業）", "土地の種別_工業"},
    {"工業地（流通業務）", "土地の種別_流通業務"},
    {"林地", "土地の種別_その他"},
    {"現況林地", "土地の種別_その他"},
    {"その他", "土地の種別_その他"},
    {"宅地見込地", "土地の種別_その他"},
    {"宅地見込地（森林）", "土地の種別_その他"},
};
constexpr Mark kBuildEra[] = {{"平成", "建築時期_平成"}, {"昭和", "建築時期_昭和"}};
constexpr Mark kStructure[] = {
    {"ＳＲＣ", "構造_ＳＲＣ"}, {"ＲＣ", "構造_ＲＣ"}, {"Ｓ", "構造_Ｓ"}, {"Ｗ", "構造_Ｗ"}, {"Ｂ", "構造_Ｂ"},
};
constexpr Mark kCircumstance[] = {{"無", "事情の有無_無"}, {"有", "事情の有無_有"}};
constexpr Mark kParty[] = {
    {"貸主", "契約当事者_貸主"},
    {"借主", "契約当事者_借主"},
    {"仲介者", "契約当事者_仲介者"},
    {"立会人", "契約当事者_立会人"},
};
constexpr Mark kOwnHandling[] = {{"自己物件", "自己取扱_自己物件"}, {"仲介物件", "自己取扱_仲介物件"}};
constexpr Mark kMaterials[] = {
    {"契約書", "資料の確認_契約者"},
    {"聴取", "資料の確認_聴取"},
    {"決算書", "資料の確認_決算書"},
    {"その他", "資料の確認_その他"},
};
constexpr Mark kLessor[] = {
    {"個人", "貸主_個人"},
    {"法人", "貸主_法人"},
    {"不動産業者", "貸主_不動産業者"},
    {"公共団体等", "貸主_公共団体等"},
};
constexpr Mark kLessee[] = {
    {"個人", "借主_個人"},
    {"法人", "借主_法人"},
    {"不動産業者", "借主_不動産業者"},
    {"公共団体等", "借主_公共団体等"},
};
constexpr Mark kStationSquare[] = {{"駅前広場", "前面道路_駅前広場"}};
constexpr Mark kSidewalk[] = {{"有", "歩道の状態_有"}, {"無", "歩道の状態_無"}};
constexpr Mark kPaving[] = {
    {"アスファルト", "舗装の状態_アスファルト"},
    {"コンクリート", "舗装の状態_コンクリート"},
    {"未舗装", "舗装の状態_未舗装"},
};
constexpr Mark kNetwork[] = {
    {"良", "系統連続性_良"},     {"否", "系統連続性_否"},
    {"普通", "系統連続性_普通"}, {"行き止まり", "系統連続性_行き止まり"},
    {"階段", "系統連続性_階段"},
};
constexpr Mark kProximity[] = {{"近接", "近接区分_近接"}, {"駅前広場接面", "近接区分_駅前広場接面"}};
constexpr Mark kSunshine[] = {{"良", "日照_良"}, {"否", "日照_否"}, {"普通", "日照_普通"}};
constexpr Mark kGeology[] = {{"良", "地質_良"}, {"否", "地質_否"}, {"普通", "地質_普通"}};
constexpr Mark kWater[] = {
    {"水道", "水道_水道"},
    {"専用水道", "水道_専用水道"},
    {"引込可", "水道_引込可"},
    {"無", "水道_無"},
};
constexpr Mark kGas[] = {
    {"都市ガス", "ガス_都市ガス"},
    {"簡易ガス", "ガス_簡易ガス"},
    {"引込可", "ガス_引込可"},
    {"無", "ガス_無"},
};
constexpr Mark kSewer[] = {
    {"処理区域内", "公共下水道_処理区域内"},
    {"処理区域外", "公共下水道_処理区域外"},
    {"無", "公共下水道_無"},
};
constexpr Mark kSlope[] = {{"有", "傾斜度_有"}, {"無", "傾斜度_無"}};
constexpr Mark kShape[] = {
    {"正方形", "形状_正方形"}, {"ほぼ正方形", "形状_ほぼ正方形"},
    {"長方形", "形状_長方形"}, {"ほぼ長方形", "形状_ほぼ長方形"},
    {"台形", "形状_台形"},     {"ほぼ台形", "形状_ほぼ台形"},
    {"不整形", "形状_不整形"}, {"ほぼ整形", "形状_ほぼ整形"},
};
constexpr Mark kFrontage[] = {
    {"角地", "接面状況_角地"},     {"準角地", "接面状況_準角地"}, {"二方路", "接面状況_二方路"},
    {"三方路", "接面状況_三方路"}, {"四方路", "接面状況_四方路"}, {"中間画地", "接面状況_中間画地"},
};
constexpr Mark kSidePaving1[] = {{"舗装", "接面状況_舗装1"}, {"未舗装", "接面状況_未舗装1"}};
constexpr Mark kSidePaving2[] = {{"舗装", "接面状況_舗装2"}, {"未舗装", "接面状況_未舗装2"}};
constexpr Mark kSidePaving3[] = {{"舗装", "接面状況_舗装3"}, {"未舗装", "接面状況_未舗装3"}};
constexpr Mark kSetBack[] = {{"有", "セットバック_有"}, {"無", "セットバック_無"}};
constexpr Mark kAreaDivision[] = {
    {"市街化区域", "区域区分_市街化区域"},         {"市街化調整区域", "区域区分_市街化調整区域"},
    {"非線引区域", "区域区分_非線引区域"},         {"非線引都市計画区域", "区域区分_非線引区域"},
    {"未線引都市計画区域", "区域区分_非線引区域"}, {"準都計", "区域区分_準都計"},
    {"準都市計画区域", "区域区分_準都計"},         {"都計外", "区域区分_都計外"},
    {"都市計画区域外", "区域区分_都計外"},
};
constexpr Mark kUseDistrict[] = {
    {"１低専", "用途地域_１低専"}, {"２低専", "用途地域_２低専"}, {"１中専", "用途地域_１中専"},
    {"２中専", "用途地域_２中専"}, {"１住居", "用途地域_１住居"}, {"２住居", "用途地域_２住居"},
    {"準住居", "用途地域_準住居"}, {"近商", "用途地域_近商"},     {"商業", "用途地域_商業"},
    {"工専", "用途地域_工専"},     {"工業", "用途地域_工業"},     {"準工", "用途地域_準工"},
};
constexpr Mark kFireDistrict[] = {
    {"防火", "防火地域_防火"}, {"準防火", "防火地域_準防火"}, {"準防", "防火地域_準防火"},
    {"無", "防火地域_無指定"}, {"無指定", "防火地域_無指定"},
};

// The objects a fresh page shows and the drawer hides first. Four ○ objects and the proximity label are left as
// the form delivers them (hidden, respectively shown).
constexpr const char *kClaObjects[] = {
    "土地の種別_優良",
    "土地の種別_準優良",
    "土地の種別_標準",
    "土地の種別_混在",
    "土地の種別_住宅_その他",
    "土地の種別_一般高度",
    "土地の種別_業務高度",
    "土地の種別_複合高度",
    "土地の種別_準高度",
    "土地の種別_普通",
    "土地の種別_近隣",
    "土地の種別_路線",
    "土地の種別_流通業務",
    "土地の種別_その他",
    "建築時期_平成",
    "建築時期_昭和",
    "構造_ＳＲＣ",
    "構造_ＲＣ",
    "構造_Ｓ",
    "構造_Ｗ",
    "構造_Ｂ",
    "事情の有無_無",
    "事情の有無_有",
    "契約当事者_貸主",
    "契約当事者_仲介者",
    "契約当事者_立会人",
    "自己取扱_自己物件",
    "自己取扱_仲介物件",
    "資料の確認_契約者",
    "資料の確認_聴取",
    "資料の確認_決算書",
    "資料の確認_その他",
    "貸主_個人",
    "貸主_法人",
    "貸主_不動産業者",
    "貸主_公共団体等",
    "借主_個人",
    "借主_法人",
    "借主_不動産業者",
    "借主_公共団体等",
    "前面道路_接面道路なし",
    "前面道路_駅前広場",
    "歩道の状態_有",
    "歩道の状態_無",
    "舗装の状態_アスファルト",
    "舗装の状態_コンクリート",
    "舗装の状態_未舗装",
    "系統連続性_良",
    "系統連続性_否",
    "系統連続性_普通",
    "系統連続性_行き止まり",
    "系統連続性_階段",
    "近接区分_近接",
    "近接区分_駅前広場接面",
    "日照_良",
    "日照_否",
    "日照_普通",
    "地質_良",
    "地質_否",
    "地質_普通",
    "水道_水道",
    "水道_専用水道",
    "水道_引込可",
    "水道_無",
    "公共下水道_処理区域内",
    "公共下水道_処理区域外",
    "公共下水道_無",
    "ガス_都市ガス",
    "ガス_簡易ガス",
    "ガス_引込可",
    "ガス_無",
    "高低差_等高",
    "高低差_高低差",
    "高低差_高",
    "傾斜度_有",
    "傾斜度_無",
    "形状_正方形",
    "形状_ほぼ正方形",
    "形状_長方形",
    "形状_ほぼ長方形",
    "形状_台形",
    "形状_ほぼ台形",
    "形状_不整形",
    "形状_ほぼ整形",
    "接面状況_角地",
    "接面状況_準角地",
    "接面状況_三方路",
    "接面状況_四方路",
    "接面状況_中間画地",
    "接面状況_舗装1",
    "接面状況_未舗装1",
    "接面状況_舗装2",
    "接面状況_未舗装2",
    "接面状況_舗装3",
    "接面状況_未舗装3",
    "セットバック_有",
    "セットバック_無",
    "区域区分_市街化区域",
    "区域区分_市街化調整区域",
    "区域区分_非線引区域",
    "区域区分_準都計",
    "区域区分_都計外",
    "用途地域_１低専",
    "用途地域_２低専",
    "用途地域_１中専",
    "用途地域_２中専",
    "用途地域_１住居",
    "用途地域_２住居",
    "用途地域_準住居",
    "用途地域_近商",
    "用途地域_商業",
    "用途地域_工専",
    "用途地域_工業",
    "用途地域_準工",
    "防火地域_防火",
    "防火地域_準防火",
    "防火地域_無指定",
};
static_assert(std::size(kClaObjects) == 117);

enum class Trimming { Right, Both };

struct Group {
    S02MaruItem item;
    const char *array;
    int index;
    std::span<const Mark> marks;
    Trimming trimming = Trimming::Right;
};

const Group kGroups[] = {
    {S02MaruItem::LandKind, "ImT_S02_1", 10, kLandKind, Trimming::Both},
    {S02MaruItem::BuildEra, "ImT_S02_1", 11, kBuildEra, Trimming::Both},
    {S02MaruItem::Structure, "ImT_S02_1", 12, kStructure},
    {S02MaruItem::Circumstance, "ImT_S02_1", 17, kCircumstance},
    {S02MaruItem::Party, "ImT_S02_1", 19, kParty},
    {S02MaruItem::OwnHandling, "ImT_S02_1", 20, kOwnHandling},
    {S02MaruItem::Materials, "ImT_S02_1", 24, kMaterials},
    {S02MaruItem::Lessor, "ImT_S02_1", 26, kLessor},
    {S02MaruItem::Lessee, "ImT_S02_1", 27, kLessee},
    {S02MaruItem::StationSquare, "ImT_S02_2", 2, kStationSquare},
    {S02MaruItem::Sidewalk, "ImT_S02_2", 3, kSidewalk},
    {S02MaruItem::Paving, "ImT_S02_2", 4, kPaving},
    {S02MaruItem::Network, "ImT_S02_2", 7, kNetwork},
    {S02MaruItem::Proximity, "ImT_S02_2", 11, kProximity},
    {S02MaruItem::Sunshine, "ImT_S02_2", 17, kSunshine},
    {S02MaruItem::Geology, "ImT_S02_2", 18, kGeology},
    {S02MaruItem::Water, "ImT_S02_2", 21, kWater},
    {S02MaruItem::Gas, "ImT_S02_2", 22, kGas},
    {S02MaruItem::Sewer, "ImT_S02_2", 23, kSewer},
    {S02MaruItem::Slope, "ImT_S02_3", 1, kSlope},
    {S02MaruItem::Shape, "ImT_S02_3", 3, kShape},
    {S02MaruItem::Frontage, "ImT_S02_3", 4, kFrontage},
    {S02MaruItem::SidePaving1, "ImT_S02_3", 6, kSidePaving1},
    {S02MaruItem::SidePaving2, "ImT_S02_3", 8, kSidePaving2},
    {S02MaruItem::SidePaving3, "ImT_S02_3", 10, kSidePaving3},
    {S02MaruItem::SetBack, "ImT_S02_3", 11, kSetBack},
    {S02MaruItem::AreaDivision, "ImT_S02_3", 13, kAreaDivision},
    {S02MaruItem::UseDistrict, "ImT_S02_3", 14, kUseDistrict},
    {S02MaruItem::FireDistrict, "ImT_S02_3", 24, kFireDistrict},
};

void Show(ReportPage &page, const char *object) {
    SetObjVisible(page, QString::fromUtf8(object), true);
}

// The difference in height marks its word and prints its range (also 0) beside it.
void DrawHeightDiff(ReportPage &page, const CardBuffer &card) {
    const QString word = RTrimBlanks(card.text(QStringLiteral("ImT_S02_3"), 0));
    if (word == u"高" || word == u"低") {
        Show(page, "高低差_高低差");
        Show(page, word == u"高" ? "高低差_高" : "高低差_低");
        const QString n = QStringLiteral("ImN_S02_3");
        S02Right(page, 11600, 22000, FormatPrintNum(card.number(n, 5), QStringLiteral("0.0"), 1));
        S02Right(page, 12400, 22000, FormatPrintNum(card.number(n, 6), QStringLiteral("0.0"), 1));
    } else if (word == u"等高") {
        Show(page, "高低差_等高");
    }
}

} // namespace

std::span<const char *const> S02Page1MaruObjects() {
    return kClaObjects;
}

void S02_PRN_01_5_Cla(ReportPage &page) {
    HideMarkObjects(page, kClaObjects);
}

void DrawS02MaruItem(ReportPage &page, const CardBuffer &card, S02MaruItem item) {
    if (item == S02MaruItem::FrontRoad) {
        Show(page, "前面道路_接面道路なし");
        return;
    }
    if (item == S02MaruItem::HeightDiff) {
        DrawHeightDiff(page, card);
        return;
    }
    for (const Group &g : kGroups) {
        if (g.item != item)
            continue;
        const QString raw = card.text(QString::fromLatin1(g.array), g.index);
        const QString text = g.trimming == Trimming::Both ? Trim(raw) : RTrimBlanks(raw);
        if (item == S02MaruItem::Proximity && text == u"接面") {
            // The form's preprinted words do not hold it: the label gives way to the word itself.
            SetObjVisible(page, QStringLiteral("Label_近接区分"), false);
            S02Left(page, 7700, 15150, text);
            return;
        }
        for (const Mark &m : g.marks)
            if (text == QString::fromUtf8(m.code)) {
                Show(page, m.object);
                return;
            }
        return;
    }
}

// Page 1 in the ○-mark style: the choice words are preprinted and the case's word is ringed.
void S02_PRN_01_5(const S02PageCall &call) {
    StepScope scope(QStringLiteral("PRN_01_5"));
    std::unique_ptr<ReportPage> page = OpenS02Page(call, kS02Page1MaruForm, 500);
    if (!page)
        return;
    ignoringErrors(QStringLiteral("PRN_01_5_Cla"), [&] { S02_PRN_01_5_Cla(*page); });
    DrawS02SecretMark(*page, *call.options);
    SetDefaultFont(*page);
    if (call.options->SSCheck8)
        DrawS02Key(*page, *call.card, 100);
    DrawS02Page1Items(*page, call, true);
    CloseCardPage(page, call.mode);
}

} // namespace doza
