/*
 * Prints page 2 of the card in the plain style and holds the part that the circle style reuses.
 * PRN_01_2 opens the form, draws the confidential ring if wanted, calls FillDevPage2Shared for the
 * costs and common conditions, then writes the conditions that the other style circles. Most
 * fields are plain copies driven by tables; the total and the cost price are calculated while
 * printing. Long descriptions go through PutDevLongText, which changes the font of the whole page,
 * so its place among the other steps matters.
 */
#include "reports/development/DevCardPage2.h"

#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "common/Rounding.h"
#include "common/TextBytes.h"
#include "reports/PrintTexts.h"
#include "reports/development/DevCardPage1.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kT2 = QStringLiteral("ImT_Z01_2");
const QString kT3 = QStringLiteral("ImT_Z01_3");
const QString kN3 = QStringLiteral("ImN_Z01_3");

// Slots that one style words and the other circles are left out, as are values that need a
// calculation or a second slot.
constexpr DevField kShared[] = {
    {"T_地域の特性", "ImT_Z01_2", 0, DevRule::Text},
    {"N_幅員", "ImN_Z01_2", 0, DevRule::Format, "0.0"},
    {"T_種類", "ImT_Z01_2", 4, DevRule::Text},
    {"T_道路名", "ImT_Z01_2", 5, DevRule::Text},
    {"T_最寄り駅", "ImT_Z01_2", 7, DevRule::Text},
    {"T_最寄り駅名", "ImT_Z01_2", 8, DevRule::Text},
    {"T_最寄り駅_方位", "ImT_Z01_2", 9, DevRule::Text},
    {"N_最寄り駅_道路距離", "ImN_Z01_2", 1, DevRule::Distance},
    {"N_最寄り駅_直線距離", "ImN_Z01_2", 2, DevRule::Distance},
    {"T_最寄りバス停", "ImT_Z01_2", 10, DevRule::Text},
    {"T_最寄りバス停_方位", "ImT_Z01_2", 11, DevRule::Text},
    {"N_最寄りバス停_道路距離", "ImN_Z01_2", 3, DevRule::Distance},
    {"N_最寄りバス停_直線距離", "ImN_Z01_2", 4, DevRule::Distance},
    {"T_最寄り公共施設", "ImT_Z01_2", 12, DevRule::Text},
    {"N_最寄公共施設_道路距離", "ImN_Z01_2", 5, DevRule::Distance},
    {"T_最寄り商業施設", "ImT_Z01_2", 13, DevRule::Text},
    {"N_最寄り商業施設_道路距離", "ImN_Z01_2", 6, DevRule::Distance},
    {"T_交通・接近条件_その他", "ImT_Z01_2", 14, DevRule::Text},
    {"N_交通･接近条件_その他道路距離", "ImN_Z01_2", 7, DevRule::Distance},
    {"T_隣接不動産", "ImT_Z01_2", 18, DevRule::Text},
    {"T_危険・嫌悪施設の状態", "ImT_Z01_2", 24, DevRule::Text},
    {"N_危険・嫌悪施設の状態_道路距離", "ImN_Z01_2", 8, DevRule::Distance},
    {"T_環境条件_その他", "ImT_Z01_2", 25, DevRule::Text},
    {"N_公簿", "ImN_Z01_3", 0, DevRule::Format, "#,##0.00"},
    {"N_実測", "ImN_Z01_3", 1, DevRule::Format, "#,##0.00"},
    {"N_私道", "ImN_Z01_3", 2, DevRule::Format, "#,##0.00"},
    {"N_間口", "ImN_Z01_3", 3, DevRule::Format, "#.#"},
    {"N_奥行", "ImN_Z01_3", 4, DevRule::Format, "#.#"},
    {"N_傾斜度", "ImN_Z01_3", 7, DevRule::Format, "#"},
    {"T_接面状況_方位1", "ImT_Z01_3", 5, DevRule::Text},
    {"N_接面状況_距離1", "ImN_Z01_3", 8, DevRule::Format, "0.0"},
    {"T_接面状況_方位2", "ImT_Z01_3", 7, DevRule::Text},
    {"N_接面状況_距離2", "ImN_Z01_3", 9, DevRule::Format, "0.0"},
    {"T_接面状況_方位3", "ImT_Z01_3", 9, DevRule::Text},
    {"N_接面状況_距離3", "ImN_Z01_3", 10, DevRule::Format, "0.0"},
    {"T_接面状況_その他", "ImT_Z01_3", 11, DevRule::Text},
    {"N_建蔽率_指定", "ImN_Z01_3", 11, DevRule::Format, "#"},
    {"N_建蔽率_基準", "ImN_Z01_3", 12, DevRule::Format, "#"},
    {"N_容積率_指定", "ImN_Z01_3", 13, DevRule::Format, "#"},
    {"N_容積率_基準", "ImN_Z01_3", 14, DevRule::Format, "#"},
    {"T_その他特記事項", "ImT_Z01_3", 23, DevRule::Text},
    {"N_標準化補正率", "ImN_Z01_4", 7, DevRule::Plus100, "##0.0"},
    {"N_素地価格", "ImN_Z01_5", 4, DevRule::Format, "#,###"},
    {"N_造成工事費", "ImN_Z01_5", 9, DevRule::Format, "#,###"},
    {"N_付帯費用", "ImN_Z01_5", 14, DevRule::Format, "#,###"},
    {"N_有効宅地化率", "ImN_Z01_5", 15, DevRule::Format, "0.0"},
    {"N_再調達原価", "ImN_Z01_5", 16, DevRule::Format, "#,###"},
    {"N_減価修正", "ImN_Z01_4", 14, DevRule::Format, "0.0"},
};

// T_傾斜度 takes text slot 1 here, but the circle style fills its object of that name from slot 2,
// because it circles slot 1. The field therefore cannot move into kShared.
constexpr DevField kPlainOnly[] = {
    {"T_歩道の状態", "ImT_Z01_2", 2, DevRule::Text},   {"T_舗装の状態", "ImT_Z01_2", 3, DevRule::Text},
    {"T_系統・連続性", "ImT_Z01_2", 6, DevRule::Text}, {"T_日照・通風等", "ImT_Z01_2", 15, DevRule::Text},
    {"T_地質", "ImT_Z01_2", 16, DevRule::Text},        {"T_眺望", "ImT_Z01_2", 17, DevRule::Text},
    {"T_水道", "ImT_Z01_2", 19, DevRule::Text},        {"T_ガス", "ImT_Z01_2", 20, DevRule::Text},
    {"T_下水道", "ImT_Z01_2", 21, DevRule::Text},      {"T_傾斜度", "ImT_Z01_3", 1, DevRule::Text},
    {"T_傾斜度方位", "ImT_Z01_3", 2, DevRule::Text},   {"T_形状", "ImT_Z01_3", 3, DevRule::Text},
    {"T_接面関係", "ImT_Z01_3", 4, DevRule::Text},     {"T_区域区分", "ImT_Z01_3", 12, DevRule::Text},
    {"T_用途地域", "ImT_Z01_3", 13, DevRule::Text},    {"T_防火地域", "ImT_Z01_3", 22, DevRule::Text},
};

// Of the 9 rows, 1 to 7 are items with a text in column 1; rows 8 and 9 are totals. Columns 2 and
// 3 are printed for all nine.
void FillIncidentalCosts(ReportPage &page, const CardBuffer &card) {
    for (int r = 1; r <= kIncidentalCostRows; ++r) {
        // From row 8 on the form carries the captions of the total rows.
        if (r < 8)
            SetObjText(page, QStringLiteral("T_項目%1").arg(r), card.cell(kIncidentalCostGrid, 1, r));
        SetObjText(page, QStringLiteral("N_実額%1").arg(r), DevCostText(card, kIncidentalCostGrid, 2, r));
        SetObjText(page, QStringLiteral("N_標準化補正後の額%1").arg(r), DevCostText(card, kIncidentalCostGrid, 3, r));
    }
}

// Uses the same limits as FillIncidentalCosts, including the cut at row 8; the two have to change
// together.
QStringList IncidentalNames() {
    QStringList names;
    for (int r = 1; r <= kIncidentalCostRows; ++r) {
        if (r < 8)
            names << QStringLiteral("T_項目%1").arg(r);
        names << QStringLiteral("N_実額%1").arg(r) << QStringLiteral("N_標準化補正後の額%1").arg(r);
    }
    return names;
}

} // namespace

// The limit counts bytes, not characters. 27 full-width characters make 54 bytes and keep the
// normal font; 28 make 56 and switch to the narrow one.
bool DevNeedsNarrowFont(const QString &text) {
    return AnsiByteLen(text) > 54;
}

void PutDevLongText(ReportPage &page, const QString &field, const QString &text, bool resetFont) {
    if (!DevNeedsNarrowFont(text)) {
        SetObjText(page, field, text);
        return;
    }
    QString face;
    // The font has to be set before the text, because SetObjTextInPageFont writes with the font
    // the page has at that moment. Without the reset below, later text in the page font would be
    // narrow too.
    SetPrintFont(page, 265, 300, face);
    SetObjTextInPageFont(page, field, text);
    if (resetFont)
        SetDefaultFont(page);
}

// Leaves the street direction, the surroundings and the degree of urbanization to the callers,
// since the two styles write these differently.
void FillDevPage2Shared(ReportPage &page, const DevCardPageCall &call) {
    const CardBuffer &card = *call.card;
    if (call.options->SSCheck9)
        DrawDevManagementNumber(page, card);
    FillIncidentalCosts(page, card);
    FillDevFields(page, card, kShared);
    const QString n5 = QStringLiteral("ImN_Z01_5");
    // Adds the raw land price, the development cost and the incidental costs, the same three slots
    // that the table prints singly. For example, 10,000 + 6,000 + 1,500 prints as 17,500.
    const double sum = card.number(n5, 4) + card.number(n5, 9) + card.number(n5, 14);
    SetObjText(page, QStringLiteral("N_合計④"), FormatPrintNum(sum, QStringLiteral("#,###")));
    // Slot 14 is a percentage applied to the replacement cost in slot 16: 95 and 20,000 give 95 /
    // 100 × 20,000 = 19,000, which then goes through RoundValue. The replacement cost is read from
    // the card and not taken from `sum`.
    const double price = RoundValue(card.number(QStringLiteral("ImN_Z01_4"), 14) / 100 * card.number(n5, 16), 3, 0);
    SetObjText(page, QStringLiteral("N_積算価格"), FormatPrintNum(price, QStringLiteral("#,###")));
    // Each line uses a pair of neighbouring slots: k = 0 reads 14 and 15, k = 3 reads 20 and 21.
    // Slot 22 already belongs to the fire district.
    for (int k = 0; k < 4; ++k)
        SetObjText(page, QStringLiteral("T_その他の地域・地区等%1").arg(k + 1),
                   OtherOrText(card.text(kT3, 14 + 2 * k), card.text(kT3, 15 + 2 * k)));
}

// Also names three objects that FillDevPage2Shared does not write, T_前面道路_方位, T_周辺地域の状態 and
// T_市街化進行の程度, because each style fills them itself.
QStringList DevPage2SharedNames() {
    QStringList names = DevFieldNames(kShared) + IncidentalNames();
    names << QStringLiteral("N_合計④") << QStringLiteral("N_積算価格") << QStringLiteral("T_前面道路_方位")
          << QStringLiteral("T_周辺地域の状態") << QStringLiteral("T_市街化進行の程度");
    for (int k = 1; k <= 4; ++k)
        names << QStringLiteral("T_その他の地域・地区等%1").arg(k);
    return names;
}

// Adds what PRN_01_2 writes by hand beyond the shared part: the height difference and the three
// paving texts.
QStringList DevCardPage2Names() {
    QStringList names = DevPage2SharedNames() + DevFieldNames(kPlainOnly);
    names << QStringLiteral("T_高低差");
    for (int k = 1; k <= 3; ++k)
        names << QStringLiteral("T_接面舗装%1").arg(k);
    return names;
}

void PRN_01_2(const DevCardPageCall &call) {
    std::unique_ptr<ReportPage> page = OpenDevCardPage(QString::fromLatin1(kDevPage2Form), call);
    if (!page)
        return;
    const CardBuffer &card = *call.card;
    SetDefaultFont(*page);
    // The ring needs both the card's confidential option and the user's SSCheck5; either one alone
    // draws nothing.
    if (card.number(QStringLiteral("SSOption_Z01_1"), 3) != 0 && call.options->SSCheck5)
        DrawSecretRing(*page, {400, 500, true, 1800, 400, 1725, 350, 2325, 950});
    FillDevPage2Shared(*page, call);
    // A set check box replaces the direction with a fixed remark, so a direction still stored in
    // slot 1 is not printed.
    SetObjText(*page, QStringLiteral("T_前面道路_方位"),
               card.number(QStringLiteral("SSCheck_Z01_2"), 0) != 0 ? QStringLiteral("接面道路なし")
                                                                    : card.text(kT2, 1));
    FillDevFields(*page, card, kPlainOnly);
    SetObjText(*page, QStringLiteral("T_高低差"),
               SlopeText(card.text(kT3, 0), card.number(kN3, 5), card.number(kN3, 6), 0));
    // Paving sits in the even slots 6, 8 and 10, between the directions that the shared table
    // reads from 5, 7 and 9.
    for (int k = 0; k < 3; ++k)
        SetObjText(*page, QStringLiteral("T_接面舗装%1").arg(k + 1), DropNoneText(card.text(kT3, 6 + 2 * k)));
    // Both calls reset the font, so a long first text does not make a short second one narrow.
    PutDevLongText(*page, QStringLiteral("T_周辺地域の状態"), card.text(kT2, 22), true);
    PutDevLongText(*page, QStringLiteral("T_市街化進行の程度"), card.text(kT2, 23), true);
    ShiftLayerPos(*page, kFirstLayer, 0, 0, 0);
    CloseDevCardPage(page, call);
}

} // namespace doza
