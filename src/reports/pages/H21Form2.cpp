/*
 * Draws one page of the 2009 form set: two settings pick the form file, then shared blocks fill it
 * section by section through one page object. Caption changes frame the blocks. The plain form's r
 * and g labels are hidden first, because hiding them later would undo what the income block shows,
 * and the heading is replaced at the end.
 */
#include "reports/pages/H21Form2.h"

#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "reports/pages/H21CaseBlock.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21IncomeCostBlocks.h"

namespace doza {

QString H21_Form2File(int summaryStyle, int printStyle) {
    // The order decides when both settings name a special form: Yokohama print with the Tokyo
    // summary gives F-2-6.crf, not F-2-1.crf.
    if (printStyle == kH21PrintYokohama)
        return U(u"F-2-6.crf");
    if (printStyle == kH21PrintRur)
        return U(u"F-2_kuma.crf");
    if (summaryStyle == kH21SumTokyo)
        return U(u"F-2-1.crf");
    return U(u"F-2.crf");
}

void H21_Form2(const PageDrawCall &call) {
    const SettingsRecord &s = gtSettings();
    const QString file = H21_Form2File(s.SummaryStyleNo, s.PrintStyleNo);
    H21_DrawPage(call, kH21Form2, file, [&](H21Page &p) {
        // The plain form shows r and g only when the income section prints them.
        if (file == U(u"F-2.crf"))
            for (const char16_t *label : {u"Label収益29-1", u"Label収益29-2", u"Label収益29-3", u"Label収益29-4"})
                p.setVisible(U(label), false);
        H21_LotHeaderBlock(p);
        H21_TransactionCaseBlock(p);
        H21_IncomeBlock(p);
        H21_CostBlock(p);
        H21_PriceSummaryBlock(p);
        if (s.SummaryStyleNo == kH21SumStandard && s.OpinionTitle == 1)
            p.set(U(u"Label173"), U(u"標準宅地価格査定の内訳（その１）"));
    });
}

void InstallH21Form2() {
    const QString name = QStringLiteral("H21_Form2");
    if (!PageDrawerOf(name))
        SetPageDrawer(name, H21_Form2);
}

} // namespace doza
