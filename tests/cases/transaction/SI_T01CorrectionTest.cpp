#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include "app/ui/Screens.h"
#include "cases/TransactionCard.h"
#include "cases/calc/ui/SI_HYOJUN.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsRecord.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

class SI_T01CorrectionTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        gtSettings().SalesRules(2, 1) = U("和");
        form = new SI_T01;
        CardBuffer &c = form->card();
        ClearTransactionCard(c);
        c.setNumber("ImN_T01_1", 12, 100000);
        c.setNumber("ImN_T01_4", 5, 80);
        form->show();
    }
    void TearDown() override {
        delete form;
        UnloadAllForms();
        QCoreApplication::processEvents();
        TestEnv::TearDown();
    }
    SI_T01 *form = nullptr;
};

TEST_F(SI_T01CorrectionTest, TatetsukeBoxStaysAsTheUserLeftIt) {
    CardBuffer &c = form->card();
    form->SSCheck_T01_4->click();
    EXPECT_TRUE(form->SSCheck_T01_4->isChecked());
    EXPECT_EQ(c.number("ImN_T01_4", 5), 0);
    EXPECT_EQ(c.number("ImN_T01_4", 7), 100000);
    form->SSCheck_T01_4->click();
    EXPECT_FALSE(form->SSCheck_T01_4->isChecked());
    EXPECT_EQ(c.number("ImN_T01_4", 5), 100);
}

TEST_F(SI_T01CorrectionTest, GridCellsOfTheGroupColumnOfferTheGroups) {
    GridModel *grid = form->factorGrid(4);
    grid->SetActiveCell(1, 1);
    EXPECT_EQ(form->mnListTab, 4);
    EXPECT_EQ(form->mnListIndex, 101);
    ASSERT_TRUE(form->hoseiList()->isVisible());
    EXPECT_EQ(form->hoseiList()->ListCount(), 6);
    grid->SetActiveCell(2, 1); // no group in the row: the list goes
    EXPECT_EQ(form->mnListIndex, 102);
    EXPECT_FALSE(form->hoseiList()->isVisible());
    grid->SetActiveCell(1, 2);
    grid->SetActiveCell(4, 2);
    EXPECT_FALSE(form->hoseiList()->isVisible());
}

TEST_F(SI_T01CorrectionTest, DeleteHoseiRowAsksNothing) {
    CardBuffer &c = form->card();
    c.setCell("vaSpread_T01_4", 1, 1, U("街路"));
    c.setCell("vaSpread_T01_4", 5, 1, U("2"));
    c.setCell("vaSpread_T01_4", 1, 2, U("環境"));
    c.setCell("vaSpread_T01_4", 5, 2, U("-3"));
    MsgBoxResponder boxes;
    form->DeleteHoseiRow(3);
    form->DeleteHoseiRow(1);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(form->factorGrid(4)->GetText(1, 1), U("環境"));
    EXPECT_EQ(form->factorGrid(4)->GetText(1, 2), QString());
    EXPECT_FALSE(form->hoseiList()->isVisible());
    EXPECT_EQ(c.number("ImN_T01_4", 10), -3);
}

TEST_F(SI_T01CorrectionTest, ComparisonButtonOpensTheDialogAndTheCardFollows) {
    CardBuffer &c = form->card();
    c.setNumber("ImN_T01_4", 23, 6);
    bool shown = false;
    QTimer::singleShot(0, form, [&] {
        auto *dialog = qobject_cast<SI_HYOJUN *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        shown = true;
        dialog->Combo1->setEditText(U("住宅"));
        dialog->model().grid.SetTextFromUser(5, 4, "5.5");
        dialog->close();
    });
    form->SSCmdHjn_T01_4->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(c.text("Cmb_T01_4", 0), U("住宅"));
    EXPECT_EQ(c.number("ImN_T01_4", 23), 5.5);
    EXPECT_EQ(form->Cmb_T01_4->currentText(), U("住宅"));
}

} // namespace
} // namespace doza
