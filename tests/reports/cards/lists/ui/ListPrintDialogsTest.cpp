// The four list print dialogs offscreen: the case data list's ticks decide what prints, the buttons set the mode,
// the options go to "Vovov.ini" when the dialog unloads.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/CardDialogFixture.h"
#include "reports/cards/lists/ListPrintFixture.h"
#include "reports/cards/lists/ui/Qv_SI_S01_P02.h"
#include "reports/cards/lists/ui/Qv_SI_S02_P02.h"
#include "reports/cards/lists/ui/Qv_SI_S05_P02.h"
#include "reports/cards/lists/ui/Qv_SI_T01_P02.h"

namespace doza::test {
namespace {

// Opens the print dialogs over a case list that the fixture owns. The dialogs get a plain pointer
// to the list, so it has to outlive them: a test's dialogs go at the end of its body at the
// latest, the list only in TearDown.
class ListPrintDialogsTest : public ListPrintFixture {
protected:
    void SetUp() override {
        ListPrintFixture::SetUp();
        pdf.install();
    }
    // Opening a dialog sets its session's cardState to 1, and the sessions are shared between
    // tests, so the state goes back to 0 here.
    void TearDown() override {
        pdf.remove();
        list.reset();
        for (CaseCardSession *s : {&transactionCardSession(), &indirectCardSession()})
            s->cardState = 0;
        ListPrintFixture::TearDown();
    }
    // The case data list with `n` ticked cases of the kind.
    QWidget *caseList(CaseCardSession &session, int n) {
        // grid keeps a plain pointer to the model behind the list form, so that the tests can
        // count its ticks after a run.
        GridModel &model = MakeCaseListForm(list);
        grid = &model;
        tickAll(*grid, keys(n));
        for (const CaseKey &k : keys(n))
            addCase(session, k, card(session, k));
        return list.get();
    }
    static QString saved(const char *section, const char *key) { return ReadIni(U(section), U(key)); }

    std::unique_ptr<QWidget> list;
    GridModel *grid = nullptr;
    PdfSaveAnswer pdf;
};

TEST_F(ListPrintDialogsTest, TransactionListStyleIsNotKeptThePaperIs) {
    auto dialog = std::make_unique<Qv_SI_T01_P02>(caseList(transactionCardSession(), 9));
    EXPECT_EQ(transactionCardSession().cardState, 1);
    EXPECT_TRUE(dialog->SSOption1[0]->isChecked());
    EXPECT_TRUE(dialog->SSOptPaperSize[0]->isChecked());
    EXPECT_TRUE(dialog->SSCheck[1]->isChecked());
    EXPECT_FALSE(dialog->SSCheck[2]->isChecked());
    EXPECT_EQ(dialog->SSCheck[1]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
    dialog->SSOption1[1]->setChecked(true);
    dialog->SSOptPaperSize[1]->setChecked(true);
    EXPECT_TRUE(dialog->SSOptPaperSize[1]->styleSheet().contains(U("#c00000")));
    dialog->show();
    // Button 2 previews, button 0 prints and button 3, used further down, writes a PDF.
    dialog->CSCmdBtn1[2]->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Style 1 on B4 picks form 8B, and its 14 rows hold the nine cases on one page.
    EXPECT_EQ(pageForms(pages), QStringList{U("MST_T1_8B.crf")});
    EXPECT_FALSE(dialog->isVisible()); // closes after a preview
    // A preview leaves the ticks, which the second dialog relies on for its printer run.
    EXPECT_EQ(CountPrintListTicks(*grid), 9);
    EXPECT_EQ(saved("Qv_SI_T01_P02", "SSOptPaperSize"), U("1"));
    // A ticked box is stored as -1 and a cleared one as 0, while the paper choice is stored as the
    // index of its button.
    EXPECT_EQ(saved("Qv_SI_T01_P02", "SSCheck1"), U("-1"));
    // Nothing is stored for the style, so the next dialog starts again with style 0.
    EXPECT_EQ(saved("Qv_SI_T01_P02", "SSOption1"), QString());
    dialog.reset();

    auto again = std::make_unique<Qv_SI_T01_P02>(list.get());
    EXPECT_TRUE(again->SSOption1[0]->isChecked());
    EXPECT_TRUE(again->SSOptPaperSize[1]->isChecked());
    again->show();
    again->CSCmdBtn1[0]->click(); // to the printer: the printed rows are unticked
    EXPECT_EQ(pageForms(TakeRecordedPages()), QStringList{U("MST_T1_7B.crf")});
    EXPECT_EQ(CountPrintListTicks(*grid), 0);
}

// A4 takes 8 cases a page and draws the page number itself; B4 takes 14 and fills the form's field.
TEST_F(ListPrintDialogsTest, TransactionListPagesByPaper) {
    auto dialog = std::make_unique<Qv_SI_T01_P02>(caseList(transactionCardSession(), 9));
    dialog->SSOption1[1]->setChecked(true);
    dialog->show();
    dialog->CSCmdBtn1[2]->click();
    std::vector<ReportPage> pages = TakeRecordedPages();
    // Nine cases fill the eight A4 rows of the first page and one row of the second.
    EXPECT_EQ(pageForms(pages), QStringList({U("MST_T1_8.crf"), U("MST_T1_8.crf")}));
    ASSERT_EQ(pages.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        const PageDrawing *no = drawnAt(pages[size_t(p)], 27500, 1900);
        ASSERT_TRUE(no) << p;
        EXPECT_EQ(no->text, QString::number(p + 1));
        // drawnAt matches right-aligned text by its right edge and other text by its start, so the
        // alignment needs a check of its own.
        EXPECT_EQ(no->alignment, kAlignRight);
        EXPECT_EQ(no->font.zenWidth, 300);
        EXPECT_EQ(no->font.zenHeight, 300);
    }
    dialog.reset();

    auto b4 = std::make_unique<Qv_SI_T01_P02>(list.get());
    b4->SSOption1[1]->setChecked(true);
    b4->SSOptPaperSize[1]->setChecked(true);
    b4->show();
    b4->CSCmdBtn1[2]->click();
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].output.paperName, U("B4"));
    EXPECT_EQ(FieldText(pages[0], U("ページ番号")), U("1"));
    // On B4 the number goes into the form's field only; nothing may be drawn at the A4 place as
    // well, or it would print twice.
    EXPECT_EQ(drawnAt(pages[0], 27500, 1900), nullptr);
}

TEST_F(ListPrintDialogsTest, IndirectListStaysOpenAfterAPreviewWithItsMeterBack) {
    auto dialog = std::make_unique<Qv_SI_S02_P02>(caseList(indirectCardSession(), 3));
    EXPECT_EQ(indirectCardSession().cardState, 1);
    EXPECT_EQ(dialog->menu01_01.size(), 2u); // 印刷設定 and 終了 (index 3)
    EXPECT_EQ(dialog->menu01_01.at(3)->text(), U("終了"));
    EXPECT_EQ(dialog->SSCheck[1]->styleSheet(), QString()); // its options do not recolour
    dialog->show();
    dialog->CSCmdBtn1[2]->click();
    EXPECT_EQ(TakeRecordedPages().size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    // The dialog stays open, so its meter returns to 0 for the next run, while the closing message
    // stays in the text box.
    EXPECT_EQ(dialog->CSMeter1->value(), 0);
    EXPECT_EQ(dialog->Text1->text(), U("印刷終了しました！"));
    // Leaving by the menu also unloads the dialog, so its options are written then: the untouched
    // box 2 gives 0.
    dialog->menu01_01.at(3)->trigger();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saved("Qv_SI_S02_P02", "SSCheck2"), U("0"));
}

TEST_F(ListPrintDialogsTest, PdfUnticksDuplexAndACancelPrintsNothing) {
    auto dialog = std::make_unique<Qv_SI_S05_P02>(caseList(rentalCardSession(), 2));
    dialog->show();
    dialog->SSCheck[2]->setChecked(true);
    // No path is set yet, so the save question counts as cancelled: the dialog stays open and no
    // job starts, yet the duplex box is already cleared.
    dialog->CSCmdBtn1[3]->click();
    EXPECT_EQ(pdf.asked, 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->SSCheck[2]->isChecked());
    EXPECT_TRUE(recordedJobs().empty());

    pdf.path = homeFolder() + U("/list.pdf");
    // The box is ticked again so that the 0 stored at the end shows the PDF run clearing it.
    dialog->SSCheck[2]->setChecked(true);
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました"));
    dialog->CSCmdBtn1[3]->click();
    EXPECT_TRUE(QFile::exists(pdf.path));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saved("Qv_SI_S05_P02", "SSCheck2"), U("0"));
    EXPECT_EQ(CountPrintListTicks(*grid), 2); // a PDF run keeps the ticks
}

TEST_F(ListPrintDialogsTest, TheFourOpenByName) {
    // NewFormInstance finds a dialog by its registered name, so the four are registered before the
    // loop.
    RegisterQv_SI_T01_P02();
    RegisterQv_SI_S01_P02();
    RegisterQv_SI_S02_P02();
    RegisterQv_SI_S05_P02();
    const std::pair<const char *, const char *> forms[] = {
        {"Qv_SI_T01_P02", "取引事例カード（宅地・見込地）一覧印刷"},
        {"Qv_SI_S01_P02", "収益事例（直接法） 一覧印刷"},
        {"Qv_SI_S02_P02", "収益事例カード（間接法） 一覧印刷"},
        {"Qv_SI_S05_P02", "収益事例カード（賃貸事例） 一覧印刷"},
    };
    for (const auto &[name, title] : forms) {
        FormHold form(NewFormInstance(U(name)));
        ASSERT_TRUE(form) << name;
        EXPECT_EQ(form->objectName(), U(name));
        EXPECT_EQ(form->windowTitle(), U("【印刷】"));
        EXPECT_EQ(form->findChild<QLabel *>(U("Label2"))->text(), U(title));
    }
    // The registrations outlast the dialogs, and clearing them keeps them from later tests.
    ResetFormFactories();
    // The direct-method list has its duplex box as SSCheck1 and no city-name box.
    Qv_SI_S01_P02 direct(nullptr);
    EXPECT_EQ(direct.SSCheck.size(), 1u);
    EXPECT_EQ(direct.SSCheck.at(1)->text(), U("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"));
    EXPECT_TRUE(direct.SSOptPaperSize.empty());
}

} // namespace
} // namespace doza::test
