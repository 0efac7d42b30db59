// The direct-method card print dialog offscreen: what its caller makes it print, the sheet choices, the options
// it leaves in "Vovov.ini" and its opening by name.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "cases/CaseCardSession.h"
#include "cases/DirectCard.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "reports/cards/CardDialogFixture.h"
#include "reports/cards/s01/S01CardFixture.h"
#include "reports/cards/s01/ui/Qv_SI_S01_P01.h"
#include "storage/IncomeCaseDbs.h"

namespace doza {
namespace qv_si_s01_p01_test {

using test::CreateS01;
using test::MakeCaseListForm;
using doza::U;

class Qv_SI_S01_P01Test : public test::S01CardFixture {
protected:
    void SetUp() override {
        S01CardFixture::SetUp();
        // D and E are both stored as number 1 with 用途2 set to their own key letter, so the T_用途
        // text on a recorded sheet tells which case it was printed from.
        for (const char *k1 : {"D", "E"})
            caseHead("SI_S01.MDB", CreateS01, "直接法１", U(k1), 1, {{"宅地番号", "A"}, {"用途2", U(k1)}});
    }
    void TearDown() override {
        // Without this the form would live on as a member until the fixture object is destroyed,
        // which is after the base TearDown has run.
        form.reset();
        S01CardFixture::TearDown();
    }
    QWidget *caseList() {
        grid = &MakeCaseListForm(form);
        grid->SetMaxCols(8);
        grid->SetMaxRows(2);
        int r = 0;
        for (const char *k1 : {"D", "E"}) {
            // Grid rows count from 1. Column 1 is the print tick, which the dialog sets back to
            // "0" after printing; columns 2 and 3 hold the key, such as D and 1.
            ++r;
            grid->SetText(1, r, "1");
            grid->SetText(2, r, U(k1));
            grid->SetText(3, r, "1");
            grid->SetText(6, r, "A");
            grid->SetText(7, r, "0");
        }
        return form.get();
    }
    QWidget *caseScreen() {
        form = std::make_unique<QWidget>();
        form->setObjectName(U("SI_S01"));
        // A reference, so the case is written into the shared session card. The widget itself
        // carries only its object name and no case data.
        CardBuffer &c = directCardSession().card;
        c = test::ShownS01Card(U("E"), 1);
        c.setText(U("ImT_S01_1"), 2, U("宅"));
        c.setNumber(U("ImN_S01_1"), 4, 12);
        return form.get();
    }
    // Gives one "file:用途" string per page, for example "QvSI_F-6.crf:D". A page without a T_用途
    // object ends at the colon.
    static QStringList uses(const std::vector<ReportPage> &pages) {
        QStringList out;
        for (const ReportPage &p : pages)
            out << QFileInfo(p.path()).fileName() + u':' +
                       (p.object(U("T_用途")) ? p.object(U("T_用途"))->text : QString());
        return out;
    }

    std::unique_ptr<QWidget> form;
    GridModel *grid = nullptr;
};

TEST_F(Qv_SI_S01_P01Test, ListCallerPrintsTheChosenSheetsAndKeepsTheChecks) {
    // Cleared first so that the 1 expected below can only come from opening the dialog.
    directCardSession().cardState = 0;
    auto *dialog = new Qv_SI_S01_P01(caseList());
    // The dialog may delete itself when the command ends, so the test looks through a guarded
    // pointer and accepts either a deleted or a hidden dialog.
    QPointer<Qv_SI_S01_P01> guard(dialog);
    EXPECT_EQ(directCardSession().cardState, 1);
    EXPECT_TRUE(dialog->Label1->isHidden());
    EXPECT_EQ(dialog->Label2->text(), U("収益事例カード（直接法）印刷"));
    EXPECT_TRUE(dialog->SSOption1[0]->isChecked());
    EXPECT_TRUE(dialog->SSOption1[0]->styleSheet().contains(U("#c00000")));
    EXPECT_TRUE(dialog->CSCmdBtn1[4]->isHidden());
    // This choice leaves only the QvSI_F-6.crf sheet, one for each ticked case.
    dialog->SSOption2[1]->click();
    dialog->SSCheck[5]->setChecked(true);
    dialog->Check1->setChecked(true);
    dialog->command(0); // 印刷開始
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(uses(test::TakeRecordedPages()), (QStringList{U("QvSI_F-6.crf:D"), U("QvSI_F-6.crf:E")}));
    EXPECT_EQ(grid->GetText(1, 1), "0"); // printed on paper: unticked
    // The two kinds of check box are stored differently: a ticked SSCheck as "-1", a ticked Check1
    // as "1".
    EXPECT_EQ(ReadIni(U("Qv_SI_S01_P01"), U("SSCheck5")), "-1");
    EXPECT_EQ(ReadIni(U("Qv_SI_S01_P01"), U("Check1")), "1");
    EXPECT_EQ(ReadIni(U("Qv_SI_S01_P01"), U("SSCheck2")), "0");

    // The next opening restores the checks, both sheets print again.
    auto *again = new Qv_SI_S01_P01(caseList());
    EXPECT_TRUE(again->SSCheck[5]->isChecked());
    EXPECT_TRUE(again->Check1->isChecked());
    // The sheet choice is not carried over: option 1 was clicked last time, yet option 0 is set
    // again.
    EXPECT_TRUE(again->SSOption2[0]->isChecked());
    again->command(1); // キャンセル
    EXPECT_TRUE(test::TakeRecordedPages().empty());
    test::ExpectNoSkippedSteps();
}

TEST_F(Qv_SI_S01_P01Test, CaseScreenCallerPrintsTheShownCase) {
    auto *dialog = new Qv_SI_S01_P01(caseScreen());
    EXPECT_FALSE(dialog->Label1->isHidden());
    EXPECT_EQ(dialog->Label1->text(), U("E－1 　(宅　12－)"));
    dialog->command(2); // プレビュー
    EXPECT_EQ(uses(test::TakeRecordedPages()), (QStringList{U("QvSI_F-6.crf:E"), U("QvSI_F-7.crf:")}));
}

TEST_F(Qv_SI_S01_P01Test, OpensByName) {
    RegisterQv_SI_S01_P01();
    // This local hides the fixture member of the same name.
    FormHold form(NewFormInstance(U("Qv_SI_S01_P01")));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->objectName(), U("Qv_SI_S01_P01"));
    EXPECT_EQ(form->windowTitle(), U("【印刷】"));
    ResetFormFactories();
}

} // namespace qv_si_s01_p01_test
} // namespace doza
