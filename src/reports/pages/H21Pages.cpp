/*
 * Draws the first form page of a lot, follows it on the printer with list pages for the lot's
 * children, and registers the page drawers by name. H21_Form1 counts the children, has
 * H21_DrawPage open the form and run the block functions on it, then uses the drawn result, the
 * mode and the settings to decide on the child pages. Registration leaves an existing drawer in
 * place, so the first one set under a name wins.
 */
#include "reports/pages/H21Pages.h"

#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/H21CaseCards.h"
#include "reports/pages/H21FactorPages.h"
#include "reports/pages/H21Form2.h"
#include "reports/pages/H21Form3.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21IssuerBlocks.h"
#include "reports/pages/H21RecordPage.h"
#include "reports/pages/H21Summary.h"
#include "reports/pages/PageFrame.h"

namespace doza {

namespace {

// The titles of the standard style under "標準様式でタイトルを意見価格査定書として印刷する".
const struct {
    const char16_t *label, *text;
} kOpinionLabels[] = {
    {u"Label2", u"意見価格査定書"},  {u"Label5", u"　(1)　基本的事項及び査定額等"},
    {u"Label7", u"査定の依頼目的"},  {u"Label9", u"査定の依頼目的"},
    {u"Label13", u"査定を行った日"}, {u"Label17", u"仮換地番号"},
    {u"Label20", u"査定額"},
};

void Install(const char *name, PageDrawer drawer) {
    if (!PageDrawerOf(QString::fromLatin1(name)))
        SetPageDrawer(QString::fromLatin1(name), std::move(drawer));
}

} // namespace

QString H21_Form1File(int summaryStyle, int printStyle) {
    switch (summaryStyle) {
    case kH21SumStandard:
    case kH21SumRur:
        return printStyle == kH21PrintYokohama ? U(u"F-1-6.crf") : U(u"F-1.crf");
    case kH21SumTokyo:
        return U(u"F-1-5.crf");
    case kH21SumTama:
        return U(u"F-1-7.crf");
    default:
        return QString();
    }
}

void H21_Form1(const PageDrawCall &call) {
    giPageKind() = kH21Form1;
    // The tree is read and closed before anything else is opened.
    const int children = H21_ChildLotCount(call.key);
    const SettingsRecord &s = gtSettings();
    const bool drawn = H21_DrawPage(call, kH21Form1, H21_Form1File(s.SummaryStyleNo, s.PrintStyleNo), [&](H21Page &p) {
        H21_IssuerBlock(p);
        H21_ConditionsBlock(p);
        H21_LotHeaderBlock(p);
        H21_PriceSummaryBlock(p);
        // Runs after the blocks, so these titles replace whatever a block put into the same
        // labels.
        if (s.SummaryStyleNo == kH21SumStandard && s.OpinionTitle == 1)
            for (const auto &l : kOpinionLabels)
                p.set(U(l.label), U(l.text));
    });
    if (!drawn || call.mode != kPrintPrinter || children == 0 || s.PrintChildSummary != 1)
        return;
    // Rounds up: kH21ListRows children fill one page, one more child starts a second. Zero
    // children returned above.
    const int pages = (children - 1) / kH21ListRows + 1;
    for (int k = 1; k <= pages; ++k) {
        PageDrawCall c = call;
        // Child pages count on from the parent: number 3 gives 4, then 5. An unset number stays
        // unset.
        if (call.pageNo)
            c.pageNo = QString::number(qint64(Val(*call.pageNo)) + k);
        H21_ChildSummaryPage(c, k);
    }
}

void InstallH21Pages() {
    Install("H21_Form1", H21_Form1);
    InstallH21CaseCards();
    InstallH21Form2();
    InstallH21Form3();
    InstallH21FactorPages();
    InstallH21RecordPage();
}

} // namespace doza
