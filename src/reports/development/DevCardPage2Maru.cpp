/*
 * Prints page 2 of the card in the circle style. PRN_01_5 hides the choice objects, has
 * FillDevPage2Shared write the costs and common fields, then walks kChoices and shows the mark
 * that fits each stored word. The height difference is handled apart because it shows several
 * objects and two numbers. Whatever kChoices or FillHeightDifference can show should also stand in
 * kCircles, since that list alone decides what is hidden beforehand.
 */
#include "reports/development/DevCardPage2Maru.h"

#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardMarkCircles.h"
#include "reports/cards/CardPageTools.h"
#include "reports/development/DevCardPage2.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// Ties one text slot to the marks it can show. The span only refers to its table, so the table
// must outlive the item, as the constant arrays used here do.
struct ChoiceItem {
    const char *array;
    int index;
    std::span<const MarkChoice> choices;
};

constexpr MarkChoice kView[] = {{"良", "眺望_良"}, {"否", "眺望_否"}, {"普通", "眺望_普通"}};
// "無" rings the label and its circle.
constexpr MarkChoice kNoUseDistrict[] = {{"無", "Lab記載無し|用途地域_記載無し"}};

// Conditions in the order of the page; the height difference has numbers of its own and is filled apart.
const ChoiceItem kChoices[] = {
    {"ImT_Z01_2", 2, marks::kSidewalk},
    {"ImT_Z01_2", 3, std::span(marks::kPaving).first(3)},
    {"ImT_Z01_2", 6, std::span(marks::kContinuity).first(4)},
    {"ImT_Z01_2", 15, marks::kSunlight},
    {"ImT_Z01_2", 16, marks::kGround},
    {"ImT_Z01_2", 17, kView},
    {"ImT_Z01_2", 19, marks::kWater},
    {"ImT_Z01_2", 20, marks::kGas},
    {"ImT_Z01_2", 21, marks::kSewerage},
    {"ImT_Z01_3", 1, marks::kSlope},
    {"ImT_Z01_3", 3, std::span(marks::kShape).first(8)},
    {"ImT_Z01_3", 4, std::span(marks::kFrontage).first(6)},
    {"ImT_Z01_3", 6, marks::kPaving1},
    {"ImT_Z01_3", 8, marks::kPaving2},
    {"ImT_Z01_3", 10, marks::kPaving3},
    {"ImT_Z01_3", 12, marks::kAreaDivision},
    {"ImT_Z01_3", 13, marks::kUseDistrict},
    {"ImT_Z01_3", 13, kNoUseDistrict},
    {"ImT_Z01_3", 22, marks::kFireDistrict},
};

// The hiding order of the form's choice objects.
constexpr auto kCircles =
    JoinMarkNames({"前面道路_接面道路なし"}, circles::kRoad, circles::kSunlightGround,
                  {"眺望_良", "眺望_否", "眺望_普通"}, circles::kWaterSewerage,
                  {"ガス_有", "ガス_引込可", "ガス_無", "高低差_等高", "高低差_高低差", "高低差_高", "高低差_低"},
                  circles::kSlopeShape, {"接面状況_二方路"}, circles::kFrontageSides, circles::kZoning,
                  {"用途地域_準工", "用途地域_田園住", "Lab記載無し", "用途地域_記載無し"}, circles::kFireDistrict);

// For 等高 one circle is enough. For 高 or 低 the general circle, the one for the direction and both
// numbers appear, so 高 with 1.5 and 2 prints 1.5 and 2.0. Any other text, an empty one included,
// shows nothing.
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

// Must run before anything is shown, as it hides every object of kCircles without looking at the
// card.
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
    // Either the circle for no adjoining road or the direction appears, never both.
    if (card.number(QStringLiteral("SSCheck_Z01_2"), 0) != 0)
        SetObjVisible(*page, QStringLiteral("前面道路_接面道路なし"), true);
    else
        SetObjText(*page, QStringLiteral("T_前面道路_方位"), card.text(QStringLiteral("ImT_Z01_2"), 1));
    // Slot 13 of ImT_Z01_3 comes up twice in kChoices, once for the use districts and once for 無,
    // so the loop tests that text against both tables.
    for (const ChoiceItem &item : kChoices)
        ShowMarkChoice(*page, RTrimBlanks(card.text(QString::fromUtf8(item.array), item.index)), item.choices);
    FillHeightDifference(*page, card);
    // Slot 1 is circled through kChoices; this object takes slot 2, which the plain style prints
    // as T_傾斜度方位.
    SetObjText(*page, QStringLiteral("T_傾斜度"), card.text(QStringLiteral("ImT_Z01_3"), 2));
    // Written without a length test, and before the call below can change the page font.
    SetObjText(*page, QStringLiteral("T_市街化進行の程度"), card.text(QStringLiteral("ImT_Z01_2"), 23));
    // This style narrows only the surroundings and keeps the narrow face afterwards.
    PutDevLongText(*page, QStringLiteral("T_周辺地域の状態"), card.text(QStringLiteral("ImT_Z01_2"), 22), false);
    ShiftLayerPos(*page, kFirstLayer, 0, 0, 0);
    CloseDevCardPage(page, call);
}

} // namespace doza
