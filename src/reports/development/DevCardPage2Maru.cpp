#include "reports/development/DevCardPage2Maru.h"

#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "reports/development/DevCardPage2.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// Words of a condition and the objects each makes visible ("|" between two objects).
struct Choice {
    const char *word;
    const char *objects;
};
struct ChoiceItem {
    const char *array;
    int index;
    std::span<const Choice> choices;
};

constexpr Choice kSidewalk[] = {{"有", "歩道の状態_有"}, {"無", "歩道の状態_無"}};
constexpr Choice kPavement[] = {{"アスファルト", "舗装の状態_アスファルト"},
                                {"コンクリート", "舗装の状態_コンクリート"},
                                {"未舗装", "舗装の状態_未舗装"}};
constexpr Choice kContinuity[] = {{"良", "系統連続性_良"},
                                  {"否", "系統連続性_否"},
                                  {"普通", "系統連続性_普通"},
                                  {"行き止まり", "系統連続性_行き止まり"}};
constexpr Choice kSunlight[] = {{"良", "日照_良"}, {"否", "日照_否"}, {"普通", "日照_普通"}};
constexpr Choice kGround[] = {{"良", "地質_良"}, {"否", "地質_否"}, {"普通", "地質_普通"}};
constexpr Choice kView[] = {{"良", "眺望_良"}, {"否", "眺望_否"}, {"普通", "眺望_普通"}};
constexpr Choice kWater[] = {
    {"水道", "水道_水道"}, {"専用水道", "水道_専用水道"}, {"引込可", "水道_引込可"}, {"無", "水道_無"}};
constexpr Choice kGas[] = {
    {"都市ガス", "ガス_有"}, {"簡易ガス", "ガス_有"}, {"有", "ガス_有"}, {"引込可", "ガス_引込可"}, {"無", "ガス_無"}};
constexpr Choice kSewerage[] = {
    {"処理区域内", "公共下水道_処理区域内"}, {"処理区域外", "公共下水道_処理区域外"}, {"無", "公共下水道_無"}};
constexpr Choice kSlope[] = {{"有", "傾斜度_有"}, {"無", "傾斜度_無"}};
constexpr Choice kShape[] = {
    {"正方形", "形状_正方形"}, {"ほぼ正方形", "形状_ほぼ正方形"},
    {"長方形", "形状_長方形"}, {"ほぼ長方形", "形状_ほぼ長方形"},
    {"台形", "形状_台形"},     {"ほぼ台形", "形状_ほぼ台形"},
    {"不整形", "形状_不整形"}, {"ほぼ整形", "形状_ほぼ整形"},
};
constexpr Choice kFrontage[] = {
    {"角地", "接面状況_角地"},     {"準角地", "接面状況_準角地"}, {"二方路", "接面状況_二方路"},
    {"三方路", "接面状況_三方路"}, {"四方路", "接面状況_四方路"}, {"中間画地", "接面状況_中間画地"},
};
constexpr Choice kPaved1[] = {{"舗装", "接面状況_舗装1"}, {"未舗装", "接面状況_未舗装1"}};
constexpr Choice kPaved2[] = {{"舗装", "接面状況_舗装2"}, {"未舗装", "接面状況_未舗装2"}};
constexpr Choice kPaved3[] = {{"舗装", "接面状況_舗装3"}, {"未舗装", "接面状況_未舗装3"}};
constexpr Choice kAreaDivision[] = {
    {"市街化区域", "区域区分_市街化区域"},         {"市街化調整区域", "区域区分_市街化調整区域"},
    {"非線引区域", "区域区分_非線引区域"},         {"非線引都市計画区域", "区域区分_非線引区域"},
    {"未線引都市計画区域", "区域区分_非線引区域"}, {"準都計", "区域区分_準都計"},
    {"準都市計画区域", "区域区分_準都計"},         {"都計外", "区域区分_都計外"},
    {"都市計画区域外", "区域区分_都計外"},
};
constexpr Choice kUseDistrict[] = {
    {"１低専", "用途地域_１低専"}, {"２低専", "用途地域_２低専"},
    {"１中専", "用途地域_１中専"}, {"２中専", "用途地域_２中専"},
    {"１住居", "用途地域_１住居"}, {"２住居", "用途地域_２住居"},
    {"準住居", "用途地域_準住居"}, {"近商", "用途地域_近商"},
    {"商業", "用途地域_商業"},     {"工専", "用途地域_工専"},
    {"工業", "用途地域_工業"},     {"準工", "用途地域_準工"},
    {"田園住", "用途地域_田園住"}, {"無", "Lab記載無し|用途地域_記載無し"},
};
constexpr Choice kFireDistrict[] = {
    {"防火", "防火地域_防火"}, {"準防火", "防火地域_準防火"}, {"準防", "防火地域_準防火"},
    {"無", "防火地域_無指定"}, {"無指定", "防火地域_無指定"},
};

// Conditions in the order of the page; the height difference has numbers of its own and is filled apart.
constexpr ChoiceItem kChoices[] = {
    {"ImT_Z01_2", 2, kSidewalk},      {"ImT_Z01_2", 3, kPavement},     {"ImT_Z01_2", 6, kContinuity},
    {"ImT_Z01_2", 15, kSunlight},     {"ImT_Z01_2", 16, kGround},      {"ImT_Z01_2", 17, kView},
    {"ImT_Z01_2", 19, kWater},        {"ImT_Z01_2", 20, kGas},         {"ImT_Z01_2", 21, kSewerage},
    {"ImT_Z01_3", 1, kSlope},         {"ImT_Z01_3", 3, kShape},        {"ImT_Z01_3", 4, kFrontage},
    {"ImT_Z01_3", 6, kPaved1},        {"ImT_Z01_3", 8, kPaved2},       {"ImT_Z01_3", 10, kPaved3},
    {"ImT_Z01_3", 12, kAreaDivision}, {"ImT_Z01_3", 13, kUseDistrict}, {"ImT_Z01_3", 22, kFireDistrict},
};

// The hiding order of the form's choice objects.
const char *const kCircles[] = {
    "前面道路_接面道路なし",
    "歩道の状態_有",
    "歩道の状態_無",
    "舗装の状態_アスファルト",
    "舗装の状態_コンクリート",
    "舗装の状態_未舗装",
    "系統連続性_良",
    "系統連続性_否",
    "系統連続性_普通",
    "系統連続性_行き止まり",
    "日照_良",
    "日照_否",
    "日照_普通",
    "地質_良",
    "地質_否",
    "地質_普通",
    "眺望_良",
    "眺望_否",
    "眺望_普通",
    "水道_水道",
    "水道_専用水道",
    "水道_引込可",
    "水道_無",
    "公共下水道_処理区域内",
    "公共下水道_処理区域外",
    "公共下水道_無",
    "ガス_有",
    "ガス_引込可",
    "ガス_無",
    "高低差_等高",
    "高低差_高低差",
    "高低差_高",
    "高低差_低",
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
    "接面状況_二方路",
    "接面状況_三方路",
    "接面状況_四方路",
    "接面状況_中間画地",
    "接面状況_舗装1",
    "接面状況_未舗装1",
    "接面状況_舗装2",
    "接面状況_未舗装2",
    "接面状況_舗装3",
    "接面状況_未舗装3",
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
    "用途地域_田園住",
    "Lab記載無し",
    "用途地域_記載無し",
    "防火地域_防火",
    "防火地域_準防火",
    "防火地域_無指定",
};

void ShowChoice(ReportPage &page, const QString &text, std::span<const Choice> choices) {
    for (const Choice &c : choices)
        if (text == QString::fromUtf8(c.word)) {
            for (const QString &name : QString::fromUtf8(c.objects).split(u'|'))
                SetObjVisible(page, name, true);
            return;
        }
}

void FillHeightDifference(ReportPage &page, const CardBuffer &card) {
    const QString text = RTrimBlanks(card.text(QStringLiteral("ImT_Z01_3"), 0));
    if (text == u"等高") {
        SetObjVisible(page, QStringLiteral("高低差_等高"), true);
        return;
    }
    if (text != u"高" && text != u"低")
        return;
    SetObjVisible(page, QStringLiteral("高低差_高低差"), true);
    SetObjVisible(page, text == u"高" ? QStringLiteral("高低差_高") : QStringLiteral("高低差_低"), true);
    const QString n3 = QStringLiteral("ImN_Z01_3");
    SetObjText(page, QStringLiteral("N_高低差1"), FormatPrintNum(card.number(n3, 5), QStringLiteral("0.0"), 1));
    SetObjText(page, QStringLiteral("N_高低差2"), FormatPrintNum(card.number(n3, 6), QStringLiteral("0.0"), 1));
}

} // namespace

QStringList DevCardPage2MaruCircles() {
    QStringList names;
    for (const char *n : kCircles)
        names << QString::fromUtf8(n);
    return names;
}

void PRN_01_5_Cla(ReportPage &page) {
    for (const char *n : kCircles)
        SetObjVisible(page, QString::fromUtf8(n), false);
}

QStringList DevCardPage2MaruNames() {
    return DevPage2SharedNames() + DevCardPage2MaruCircles() +
           QStringList{QStringLiteral("T_傾斜度"), QStringLiteral("N_高低差1"), QStringLiteral("N_高低差2")};
}

void PRN_01_5(const DevCardPageCall &call) {
    std::unique_ptr<ReportPage> page = OpenDevCardPage(QString::fromLatin1(kDevPage2MaruForm), call);
    if (!page)
        return;
    const CardBuffer &card = *call.card;
    PRN_01_5_Cla(*page);
    SetDefaultFont(*page);
    FillDevPage2Shared(*page, call);
    if (card.number(QStringLiteral("SSCheck_Z01_2"), 0) != 0)
        SetObjVisible(*page, QStringLiteral("前面道路_接面道路なし"), true);
    else
        SetObjText(*page, QStringLiteral("T_前面道路_方位"), card.text(QStringLiteral("ImT_Z01_2"), 1));
    for (const ChoiceItem &item : kChoices)
        ShowChoice(*page, RTrimBlanks(card.text(QString::fromUtf8(item.array), item.index)), item.choices);
    FillHeightDifference(*page, card);
    SetObjText(*page, QStringLiteral("T_傾斜度"), card.text(QStringLiteral("ImT_Z01_3"), 2));
    SetObjText(*page, QStringLiteral("T_市街化進行の程度"), card.text(QStringLiteral("ImT_Z01_2"), 23));
    // This style narrows only the surroundings and keeps the narrow face afterwards.
    PutDevLongText(*page, QStringLiteral("T_周辺地域の状態"), card.text(QStringLiteral("ImT_Z01_2"), 22), false);
    ShiftLayerPos(*page, kFirstLayer, 0, 0, 0);
    CloseDevCardPage(page, call);
}

} // namespace doza
