#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "cases/datalist/BatchFixture.h"
#include "controls/PagePrinter.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "publicfmt/check/CaseCheckFixture.h"
#include "publicfmt/ui/CaseCheckPage.h"
#include "publicfmt/ui/KAN_WizPub01.h"
#include "publicfmt/ui/KAN_WizPub03.h"
#include "support/LayoutCheck.h"

namespace doza::test {
namespace {

class PubCaseCheckPageTest : public CaseCheckFixture {
protected:
    void TearDown() override {
        SetPrinterOutputFile(QString());
        CaseCheckFixture::TearDown();
    }
    // An error (a half-width digit in the location), a note (no monthly rate) and a clean case.
    void threeCases() {
        writeArchive(
            {with(cleanCase(), {{U("[所在及び地番][所在地]"), U("東町1")}}),
             with(cleanCase(),
                  {{U("[取引事例番号][取引事例番号2]"), 8.0}, {U("[月率変動率]"), 0.0}, {U("[時点修正率]"), 100.0}}),
             cleanCase()});
    }
    static QStringList column(const GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
};

} // namespace

// The history wizard's last step: the check lists the findings, marks the error and filters and prints the list.
TEST_F(PubCaseCheckPageTest, HistoryWizardChecksTheCaseFile) {
    threeCases();
    KAN_WizPub03 w;
    w.Open();
    w.show();
    w.ShowWizardStep(3);
    EXPECT_EQ(w.windowTitle(), U("履歴管理情報作成ウィザード　 Step 4/4"));
    EXPECT_EQ(w.checkPage->spread->objectName(), U("vaSpread2"));
    EXPECT_TRUE(w.checkPage->isVisible());
    EXPECT_FALSE(w.checkPage->cmdPrintCheck->isEnabled());

    MsgBoxResponder boxes;
    w.checkPage->cmdCheck->click();
    const GridModel &g = w.checkPage->grid();
    EXPECT_EQ(column(g, 1), (QStringList{U("×【港 － 1（K － 7）】所在地の半角が混在しています。"),
                                         U("【港 － 1（K － 8）】月率変動率が0です。")}));
    EXPECT_EQ(column(g, 2), (QStringList{U("×"), QString()}));
    EXPECT_EQ(g.ForeColor(1, 1), 0x0000FF);
    EXPECT_NE(g.ForeColor(1, 2), 0x0000FF);
    EXPECT_EQ(w.ImText2_1->text(), U("終了しました。"));
    EXPECT_EQ(w.CSMeter1->value(), 3);
    EXPECT_TRUE(w.checkPage->cmdPrintCheck->isEnabled());
    EXPECT_TRUE(w.CmdOK->isVisible());
    EXPECT_FALSE(w.cmdBreak->isVisible());
    QApplication::processEvents();
    for (const LayoutIssue &issue : CheckLayout(&w))
        ADD_FAILURE() << issue.describe().toStdString();

    w.checkPage->cmdErrorsOnly->click();
    EXPECT_FALSE(g.RowHidden(1));
    EXPECT_TRUE(g.RowHidden(2));
    w.checkPage->cmdShowAll->click();
    EXPECT_FALSE(g.RowHidden(2));

    const QString pdf = path("check.pdf");
    SetPrinterOutputFile(pdf);
    boxes.answer(vbNo, U("チェックリストを印刷しても良いですか？"));
    w.checkPage->cmdPrintCheck->click();
    EXPECT_FALSE(QFile::exists(pdf));
    boxes.answer(vbYes, U("チェックリストを印刷しても良いですか？"));
    w.checkPage->cmdPrintCheck->click();
    EXPECT_TRUE(QFile::exists(pdf));
    w.checkPage->grid().SetMaxRows(0);
    boxes.answer(vbOK, U("印刷する内容はありません！"));
    w.checkPage->cmdPrintCheck->click();
    EXPECT_TRUE(boxes.allAnswered());
    w.close();
}

// 中止 during the check, confirmed: nothing more is examined and the closing row is not added.
TEST_F(PubCaseCheckPageTest, StopDuringTheCheck) {
    threeCases();
    KAN_WizPub03 w;
    w.Open();
    w.show();
    w.ShowWizardStep(3);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("処理を中止します。よろしいですか？"));
    QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
    w.checkPage->cmdCheck->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.checkPage->grid().MaxRows(), 0);
    EXPECT_EQ(w.ImText2_1->text(), U("終了しました。"));
    EXPECT_FALSE(w.cmdBreak->isVisible());

    // Answered No: the check runs to its end.
    boxes.answer(vbNo, U("処理を中止します。よろしいですか？"));
    QTimer::singleShot(0, w.cmdBreak, &QPushButton::click);
    w.checkPage->cmdCheck->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(w.checkPage->grid().MaxRows(), 2);
    w.close();
}

// The creation wizard's fifth step checks the file for the transaction kind only.
TEST_F(PubCaseCheckPageTest, CreationWizardChecksForTheTransactionKind) {
    threeCases();
    KAN_WizPub01 w;
    w.Open(4);
    w.show();
    w.ShowWizardStep(4);
    EXPECT_EQ(w.windowTitle(), U("公的評価フォマット作成ウィザード　 Step 5/5"));
    EXPECT_EQ(w.checkPage->spread->objectName(), U("vaSpread3"));
    MsgBoxResponder boxes;
    // The rental kind: nothing to check.
    w.checkPage->cmdCheck->click();
    EXPECT_EQ(w.checkPage->grid().MaxRows(), 0);
    EXPECT_EQ(w.ImText2_1->text(), U("終了しました。"));
    EXPECT_TRUE(w.checkPage->cmdPrintCheck->isEnabled());

    w.SSOption1[0]->click();
    w.checkPage->cmdCheck->click();
    EXPECT_EQ(w.checkPage->grid().MaxRows(), 2);
    EXPECT_EQ(w.checkPage->grid().GetText(2, 1), U("×"));
    QApplication::processEvents();
    for (const LayoutIssue &issue : CheckLayout(&w))
        ADD_FAILURE() << issue.describe().toStdString();

    // Storage mode 1 has no case file of its own: the list stays empty.
    folders().giJireiStoreMode = 1;
    w.checkPage->cmdCheck->click();
    EXPECT_EQ(w.checkPage->grid().MaxRows(), 0);
    folders().giJireiStoreMode = 3;
    EXPECT_TRUE(boxes.allAnswered());
    w.close();
}

// What the creation packs is what the check reads: a stored case whose location holds a half-width digit is
// listed as an error under its key once the wizard has made the archive.
class PubCreatedCaseCheckTest : public BatchFixture {};

TEST_F(PubCreatedCaseCheckTest, TheArchiveJustMadeIsChecked) {
    const CaseKey key{U("A"), 1};
    store(U("取引宅地"), key);
    WithOpenDatabase(JireiDB_Path(U("T01.MDB")), [&](Database &db) {
        db.Execute(U("UPDATE 取引宅地１ SET 所在地番 = ? WHERE 管理１ = ? AND 管理２ = ?"),
                   {U("東町1"), key.kanri1, key.kanri2});
    });
    QDir().mkpath(path("dest"));
    KAN_WizPub01 w;
    MsgBoxResponder r;
    w.Open(0);
    w.show();
    w.CmdNext->click();
    w.ListTickClick(1, Qt::NoModifier);
    w.ImTxtDrive->setText(path("dest"));
    w.CmdNext->click();
    w.CmdNext->click();
    r.answer(vbOK, U("を複写しても良いですか？")).answer(vbOK, U("を複写しました！"));
    w.CmdOK->click();
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 4);
    w.checkPage->cmdCheck->click();
    EXPECT_TRUE(r.allAnswered());
    const GridModel &g = w.checkPage->grid();
    ASSERT_GE(g.MaxRows(), 1);
    int errors = 0;
    for (int row = 1; row <= g.MaxRows(); ++row) {
        EXPECT_TRUE(g.GetText(1, row).contains(U("（A － 1）】"))) << g.GetText(1, row).toStdString();
        if (g.GetText(2, row) == u"×") {
            ++errors;
            EXPECT_EQ(g.GetText(1, row), U("×【 － （A － 1）】所在地の半角が混在しています。"));
        }
    }
    EXPECT_EQ(errors, 1);
    w.close();
}

} // namespace doza::test
