/*
 * Drives the SI_DOZA dialog on a card record and follows its values into the case database. The
 * dialog writes into the CardBuffer it was given, so the tests read that buffer after it closes.
 * Showing the dialog blocks until it is closed, which is why the user's actions are queued with a
 * zero timer beforehand and run inside its event loop. The fixture creates an empty transaction
 * database; SaveCaseCard fills it and storedClass reads the saved class back.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include "support/WidgetKeys.h"
#include "cases/RentalCard.h"

#include "shell/ScreenSwitcher.h"
#include "cases/CaseCardStore.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/ui/SI_DOZA.h"
#include "cases/transaction/ui/SI_T01.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "controls/FormHelpers.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class SI_DOZATest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // JireiDB_Path is given a bare file name, so the settings that place the file are made
        // before it is called.
        folders().gszDataPath = path("Data");
        folders().giJireiStoreMode = 1;
        workFile().glFileNo = 1;
        dbPath = JireiDB_Path("T01.MDB");
        QDir().mkpath(QFileInfo(dbPath).path());
        Database db;
        Create_TorihikiDB("SI_T01", dbPath, db);
        // Closing the card without a caller goes to the main menu; a stand-in takes its place.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    void TearDown() override {
        // Forms that delete themselves on closing do so through the event loop; it runs once here,
        // before the factories and keys they may still use are reset.
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetFormFactories();
        ResetScreenKeys();
        TestEnv::TearDown();
    }
    // Reads 事例区分 of one case straight from the table, past the card code. It starts at -1, which
    // is neither class, so a database that could not be opened does not look like a stored value.
    double storedClass(const CaseKey &key) {
        double v = -1;
        WithOpenDatabase(dbPath, [&](Database &db) {
            v = Nz_Num(db.OpenRecordset(U("SELECT 事例区分 FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"),
                                        RecordsetType::Snapshot, {key.kanri1, key.kanri2})
                           .Value(0));
        });
        return v;
    }
    QString dbPath;
};

// The rental card keeps the kana in 所在地番カナ (100 characters): the dialog takes no more.
TEST_F(SI_DOZATest, TheKanaTakesNoMoreThanItsFieldHolds) {
    CardBuffer card;
    RentalCardKind().clear(card);
    SI_DOZA dialog(card, RentalCardKind());
    dialog.ImText1_0->setText(QString());
    // One character too many refuses the whole entry: the input stays empty and is not cut to 100.
    test::CommitInto(dialog.ImText1_0, QString(101, u'ア'));
    EXPECT_EQ(dialog.ImText1_0->text(), QString());
    test::CommitInto(dialog.ImText1_0, QString(100, u'ア'));
    EXPECT_EQ(card.text("ImText1", 0), QString(100, u'ア'));
}

// The dialog edits the card's record in place: closing it either way keeps the values, and the case is saved
// with the class chosen on it.
TEST_F(SI_DOZATest, EditsTheCardAndKeepsValuesAcrossDisplays) {
    CardBuffer card;
    ClearTransactionCard(card);
    // The place is set under the card's own input and under the dialog's name for it; the dialog
    // is expected to show it in ImText1_6.
    card.setText("ImT_T01_1", 6, U("浦和区１－２"));
    card.setText("ImText1", 6, U("浦和区１－２"));
    SI_DOZA dialog(card, TransactionCardKind());
    // Must be queued before Disp, which does not return until the dialog is closed.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.focusWidget(), dialog.ImText1_0);
        EXPECT_TRUE(dialog.SSOption1[0]->isChecked()); // storage mode 1: 公示
        EXPECT_EQ(dialog.ImText1_6->text(), U("浦和区１－２"));
        dialog.ImText1_0->setText(U("ウラワク"));
        dialog.ImNumber1_21->setText("35.861");
        dialog.ImNumber1_0->setText("139.645");
        dialog.SSOption1[1]->click();
        dialog.SSCheck1->click();
        // Enter leads from input 21 to input 0 and from there to the check box.
        Q_EMIT dialog.ImNumber1_21->returnPressed();
        EXPECT_EQ(dialog.focusWidget(), dialog.ImNumber1_0);
        Q_EMIT dialog.ImNumber1_0->returnPressed();
        EXPECT_EQ(dialog.focusWidget(), dialog.SSCheck1);
        dialog.close(); // the close box hides it
    });
    // False for the close box, true for cmdOK further down; the values are in the card either way.
    EXPECT_FALSE(dialog.Disp());
    EXPECT_EQ(card.text("ImText1", 0), U("ウラワク"));
    EXPECT_EQ(card.number("ImNumber1", 21), 35.861);
    EXPECT_EQ(card.number("ImNumber1", 0), 139.645);
    // Each option has its own 0 or 1 in the card, so choosing the second must also clear the
    // first.
    EXPECT_EQ(card.number("SSOption1", 0), 0);
    EXPECT_EQ(card.number("SSOption1", 1), 1);
    EXPECT_EQ(card.number("SSCheck1", 0), 1);

    // The same dialog is shown a second time and has to come up with what the first display left
    // in the card.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.ImText1_0->text(), U("ウラワク"));
        EXPECT_EQ(dialog.ImNumber1_0->text(), "139.645");
        EXPECT_TRUE(dialog.SSOption1[1]->isChecked());
        EXPECT_FALSE(dialog.SSOption1[0]->isChecked());
        EXPECT_TRUE(dialog.SSCheck1->isChecked());
        dialog.cmdOK->click();
    });
    EXPECT_TRUE(dialog.Disp());

    const CaseKey key{U("A"), 1};
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    // The stored class is the index of the chosen option plus one: SSOption1[1] gives 2,
    // SSOption1[0] gives 1 below.
    EXPECT_EQ(storedClass(key), 2);

    // A card cleared to another storage mode's state shows neither class; 公示 stores 1.
    card.setNumber("SSOption1", 0, 0);
    card.setNumber("SSOption1", 1, 0);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(dialog.SSOption1[0]->isChecked());
        EXPECT_FALSE(dialog.SSOption1[1]->isChecked());
        dialog.SSOption1[0]->click();
        dialog.cmdOK->click();
    });
    EXPECT_TRUE(dialog.Disp());
    ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    EXPECT_EQ(storedClass(key), 1);
}

// The card's toolbar command opens the dialog on the card's record.
TEST_F(SI_DOZATest, CardToolOpensTheDialog) {
    auto *form = new SI_T01;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Disp({QString()});
    QAction *tool = form->tool(U("ID_埼玉DOZA"));
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->isEnabled());
    bool opened = false;
    QTimer::singleShot(0, form, [&] {
        auto *dialog = qobject_cast<SI_DOZA *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test; the opened flag, set after it,
        // tells the outer code that the dialog was really reached.
        ASSERT_NE(dialog, nullptr);
        opened = true;
        dialog->ImText1_0->setText(U("カナ"));
        dialog->cmdOK->click();
    });
    tool->trigger();
    EXPECT_TRUE(opened);
    // The form works on the session's card, so the text typed in the dialog is found there without
    // any save.
    EXPECT_EQ(transactionCardSession().card.text("ImText1", 0), U("カナ"));
}

} // namespace
} // namespace doza
