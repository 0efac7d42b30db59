// The indirect-method card print dialog offscreen: the calling form decides what prints, the buttons set the
// mode, the duplex box follows the page choices and the options go to "Vovov.ini" when the dialog unloads.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/CardDialogFixture.h"
#include "reports/cards/s02/S02CardFixture.h"
#include "reports/cards/s02/ui/Qv_SI_S02_P01.h"

namespace doza::test {
namespace {

// Each test builds its calling form into `form` and hands it to the dialog, which picks its print
// source from that form: a case list prints its ticked rows, the SI_S02 screen prints the case it
// shows.
class S02PrintDialogTest : public S02CardFixture {
protected:
    void SetUp() override {
        S02CardFixture::SetUp();
        pdf.install();
    }
    // The card session outlives a single test, so cardState, which opening from the list sets to
    // 1, goes back to 0 for the next one.
    void TearDown() override {
        pdf.remove();
        form.reset();
        indirectCardSession().cardState = 0;
        S02CardFixture::TearDown();
    }
    // The case data list with the first `ticked` of `rows` rows ticked.
    QWidget *caseList(int rows, int ticked) {
        GridModel &model = MakeCaseListForm(form);
        std::vector<CaseKey> keys;
        std::vector<bool> ticks;
        for (int r = 1; r <= rows; ++r) {
            // Keys count from 1, so caseList(3, 2) ticks cases 1 and 2 and leaves 3 clear. Case 3
            // still gets full data, so its absence from the print can only come from its tick.
            keys.push_back({U("間接"), double(r)});
            ticks.push_back(r <= ticked);
            addCase(indirectCardSession(), keys.back(), completeCase(keys.back()));
        }
        fillList(model, keys, ticks);
        // Set here and nowhere else: a test that reads `grid` has to open its dialog through
        // caseList().
        grid = &model;
        return form.get();
    }
    QWidget *indirectScreen() {
        form = std::make_unique<QWidget>();
        form->setObjectName(U("SI_S02"));
        CardBuffer &c = indirectCardSession().card;
        c = completeCase(key);
        c.setNumber(U("ImN_S02_1"), 4, 0);
        return form.get();
    }
    static QString saved(const char *k) { return ReadIni(U("Qv_SI_S02_P01"), U(k)); }

    std::unique_ptr<QWidget> form;
    GridModel *grid = nullptr;
    PdfSaveAnswer pdf;
};

TEST_F(S02PrintDialogTest, ListCallerPrintsTheTickedCasesAndClearsDuplexWhenAPageIsLeftOut) {
    auto *dialog = new Qv_SI_S02_P01(caseList(3, 2));
    // The guard turns null if the dialog deletes itself on closing. The delete at the end then
    // does nothing, and otherwise it frees the dialog.
    QPointer<Qv_SI_S02_P01> guard(dialog);
    EXPECT_EQ(indirectCardSession().cardState, 1);
    EXPECT_TRUE(dialog->Label1->isHidden());
    // A first start: the designed options.
    for (int i : {1, 4, 5, 13})
        EXPECT_TRUE(dialog->SSCheck[i]->isChecked()) << i;
    for (int i : {2, 3, 8, 9, 10, 11, 12})
        EXPECT_FALSE(dialog->SSCheck[i]->isChecked()) << i;
    for (auto *group : {&dialog->SSOption1, &dialog->SSOption2, &dialog->SSOption3, &dialog->SSOption4})
        EXPECT_TRUE((*group)[0]->isChecked());
    EXPECT_EQ(dialog->SSCheck[13]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
    EXPECT_TRUE(dialog->SSCheck[2]->styleSheet().contains(U("#000080")));

    dialog->SSOption2[1]->setChecked(true);
    // SSCheck[2] is the duplex box. It is ticked after page 2 has been left out, yet the pages
    // come out one-sided and the ini file receives 0.
    dialog->SSCheck[2]->setChecked(true);
    dialog->CSCmdBtn1[0]->click(); // 印刷開始
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Page 2 left out: pages 1 ○, 3 and 4 of each ticked case, in grid order.
    const QStringList set{U("QvCRD_S2_5.crf"), U("QvCRD_S2_3.crf"), U("QvCRD_S2_4.crf")};
    // Two ticked cases with three forms each give six pages, and the order matters: the whole
    // first case comes before the second.
    EXPECT_EQ(pageForms(pages), set + set);
    for (const ReportPage &p : pages)
        EXPECT_EQ(p.output.duplex, 1) << "one-sided";
    EXPECT_EQ(CountPrintListTicks(*grid), 0); // printer mode unticks
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    // A ticked box is saved as -1 and a clear one as 0.
    EXPECT_EQ(saved("SSCheck2"), U("0"));
    EXPECT_EQ(saved("SSCheck13"), U("-1"));
    // The option group was changed above but leaves no value under this name.
    EXPECT_EQ(saved("SSOption2"), U(""));
    delete guard.data();
}

TEST_F(S02PrintDialogTest, ShownCaseGoesToPdfAfterTheFileIsChosen) {
    // Owned by the test, because its widgets and printer state are read after the window has
    // closed.
    auto dialog = std::make_unique<Qv_SI_S02_P01>(indirectScreen());
    EXPECT_FALSE(dialog->Label1->isHidden());
    EXPECT_EQ(dialog->Label1->text(), U("間接－12 　(Ａ　)")); // number part 0 prints nothing
    dialog->SSCheck[2]->setChecked(true);
    // A widget that was never shown reports itself as not visible, so without this call the later
    // isVisible() checks would prove nothing.
    dialog->show();
    dialog->CSCmdBtn1[3]->click(); // cancelled: nothing printed, the dialog stays
    EXPECT_EQ(pdf.asked, 1);
    EXPECT_TRUE(dialog->isVisible());
    // Choosing PDF clears the duplex tick even when the file dialog is cancelled.
    EXPECT_FALSE(dialog->SSCheck[2]->isChecked());
    EXPECT_TRUE(TakeRecordedPages().empty());

    pdf.path = homeFolder() + U("/s02.pdf");
    dialog->SSCheck[13]->setChecked(false);
    MsgBoxResponder boxes; // this dialog always asks whether to open the file
    // The answer is queued before the click, since the message comes up while click() is still
    // running.
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました"));
    dialog->CSCmdBtn1[3]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(QFileInfo::exists(pdf.path));
    EXPECT_EQ(saved("SSCheck13"), U("0"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dialog->printer().state.progress.status, U("印刷終了しました！"));
}

TEST_F(S02PrintDialogTest, SavedOptionsShowAgainAndTheMenuEndUnloads) {
    // Written before the dialog is built, because the options are read as it opens.
    WriteIni(U("Qv_SI_S02_P01"), U("SSCheck1"), QString(), U("-1"));
    WriteIni(U("Qv_SI_S02_P01"), U("SSCheck12"), QString(), U("-1"));
    auto *dialog = new Qv_SI_S02_P01(caseList(1, 1));
    QPointer<Qv_SI_S02_P01> guard(dialog);
    EXPECT_TRUE(dialog->SSCheck[12]->isChecked());
    EXPECT_FALSE(dialog->SSCheck[5]->isChecked()); // SSCheck1 saved, SSCheck5 missing: clear
    EXPECT_FALSE(dialog->SSCheck[13]->isChecked());
    dialog->SSCheck[9]->setChecked(true);
    // Ending from the menu saves the options as printing does, but records no page and leaves the
    // row ticked.
    dialog->menu01_01[3]->trigger(); // 終了
    EXPECT_EQ(saved("SSCheck9"), U("-1"));
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_EQ(CountPrintListTicks(*grid), 1);
    delete guard.data();
}

TEST_F(S02PrintDialogTest, OpensByName) {
    RegisterQv_SI_S02_P01();
    caseList(1, 1);
    {
        // This local `form` hides the fixture's member. The inner block destroys it before the
        // factories are reset.
        FormHold form(NewFormInstance(U("Qv_SI_S02_P01")));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->objectName(), U("Qv_SI_S02_P01"));
        EXPECT_EQ(form->windowTitle(), U("【印刷】"));
    }
    ResetFormFactories();
}

} // namespace
} // namespace doza::test
