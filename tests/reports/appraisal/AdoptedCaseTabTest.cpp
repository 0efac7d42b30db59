// The adopted-case tab on the report print dialog: the list built at opening, the paper label, the row buttons,
// the card print dialog opened by name, and a preview started from the band.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include "AdoptedCaseFixture.h"
#include "approach/ui/ApproachScreenFixture.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/appraisal/ui/AdoptedCaseTab.h"
#include "reports/appraisal/ui/SI_prn_01.h"

namespace doza::test {
namespace {

class AdoptedCaseTabTest : public AdoptedCaseFixture<ApproachScreenFixture<>> {
protected:
    void addLots() override {} // the fixture's sites A to D
    SI_prn_01 *open() {
        auto *f = new SI_prn_01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({"SI_MENU1", "", 0.0, 0.0, 0});
        return f;
    }
    static void storeReportMode(const char *paper, const char *duplex) {
        WriteIni("Qv_SI_T01_P01", "HYOKA_SSOptPaperSize", QString(), paper);
        WriteIni("Qv_SI_T01_P01", "HYOKA_SSCheck4", QString(), duplex);
    }
};

TEST_F(AdoptedCaseTabTest, OpeningBuildsTheListAndTheBandPrintsTheTickedSites) {
    storeReportMode("1", "-1");
    SI_prn_01 *f = open();
    f->SelectTab(5);
    EXPECT_TRUE(f->JireiBar->isVisibleTo(f));
    const GridModel &list = *f->vaSpread5->grid();
    ASSERT_EQ(list.MaxRows(), 4);
    EXPECT_EQ(list.GetText(CaseSlotTextCol(1), 1), "T");
    EXPECT_FALSE(IsTickBox(list, kCaseColTick, 2));
    EXPECT_EQ(f->caseTab().paperLabel()->text(), "B4(ｶｰﾄﾞ・位置図を1頁) 【両面印刷】");
    // The card dialog is not part of the program: its tool stays disabled; the returns follow the other band.
    EXPECT_FALSE(f->tool("ID_採用事例印刷設定")->isEnabled());
    EXPECT_TRUE(f->tool("ID_プレビュー事例")->isEnabled());
    EXPECT_FALSE(f->tool("ID_評価書へ戻る事例")->isVisible());

    f->vaSpread5->Click(kCaseColRowOn, 3);
    EXPECT_EQ(CountTickedCaseRows(list), 1);
    f->findChild<QPushButton *>("事例全ON")->click();
    EXPECT_EQ(CountTickedCaseRows(list), 2);
    f->vaSpread5->Click(kCaseColRowOff, 1);
    EXPECT_FALSE(IsCaseRowTicked(list, 1));

    storeCardOptions(TransactionCardOptions{}); // the H28 card (○ style) and the map, on A4
    f->tool("ID_プレビュー事例")->trigger();
    EXPECT_EQ(calls(drawn), QStringList({"C X-0 PRN_01_5_M", "C X-0 PRN_01_2"}));
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    EXPECT_EQ(f->state().giPrntKbn, 1);
    EXPECT_EQ(f->statusLine->text(), "印刷終了しました！");
    f->close();
}

TEST_F(AdoptedCaseTabTest, TheCardPrintDialogIsOpenedByNameAndTheLabelFollowsIt) {
    m_available << "Qv_SI_T01_P01";
    std::vector<ScreenOpenRequest> requests;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        requests.push_back(r);
        storeReportMode("3", "0"); // what the user chose there
        return true;
    });
    SI_prn_01 *f = open();
    EXPECT_EQ(f->caseTab().paperLabel()->text(), "A4");
    ASSERT_TRUE(f->tool("ID_採用事例印刷設定")->isEnabled());
    f->tool("ID_採用事例印刷設定")->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].screen, "Qv_SI_T01_P01");
    EXPECT_TRUE(requests[0].modal);
    // Wizard mode 1, close mode 0, report mode.
    EXPECT_EQ(requests[0].args, QVariantList({1, 0, true}));
    EXPECT_EQ(f->caseTab().paperLabel()->text(), "A4(ｶｰﾄﾞ・位置図を1頁)");
    f->close();
}

} // namespace
} // namespace doza::test
