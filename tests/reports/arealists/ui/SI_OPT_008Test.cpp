/*
 * The bulk area-factor screen SI_OPT_008 is run here against two transaction cases of different
 * appraisers. Settings are written to the ini file before the screen opens, because they decide
 * what is listed at the start; the tests then edit through the grids, buttons and tools and read
 * the result from the database with Stored. Leaving the screen stores the factor input and the
 * settings and calls the menu callback set in SetUp. The screens opened here delete themselves on
 * close, so a test must not use one after that.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "../BulkAreaFactorTestFixture.h"
#include "cases/calc/JitenPeriod.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/ui/SI_OPT_008.h"
#include "shell/ScreenSwitcher.h"
#include "support/LayoutCheck.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::U;

namespace si_opt_008_test {

using C = BulkAreaFactorInput;

class SI_OPT_008Test : public test::BulkAreaFactorEnv {
protected:
    void SetUp() override {
        BulkAreaFactorEnv::SetUp();
        ReturnToMenu(QStringLiteral("SI_OPT_008")) = [this] { ++menuShown; };
        AddCases({{"A", 1, "東町", "1", "1住", "鈴木", 13, 1}, {"B", 2, "西町", "2", "1住", "田中", 13, 1}});
    }
    // The callback and the screen hooks refer to the fixture or to locals of a test, so they are
    // cleared before the remaining forms are unloaded.
    void TearDown() override {
        ReturnToMenu(QStringLiteral("SI_OPT_008")) = {};
        SetScreenCheck({});
        SetScreenOpener({});
        UnloadAllForms();
        BulkAreaFactorEnv::TearDown();
    }
    // The form has no parent and is deleted by its own close. Disp lists at once by the stored
    // settings, and without an appraiser it raises a message that the caller must be ready to
    // answer.
    SI_OPT_008 *open() {
        auto *f = new SI_OPT_008;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp();
        return f;
    }
    int menuShown = 0;
};

TEST_F(SI_OPT_008Test, ExtractsEditsStoresAndClosesToTheMenu) {
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("ImText1_00"), C::IniFile(), U("鈴木"));
    SI_OPT_008 *f = open();
    BulkAreaFactorInput &in = f->record();
    EXPECT_EQ(f->Combo1[2]->currentText(), U("管理番号順"));
    EXPECT_EQ(f->Combo1[0]->currentText(), U("取引事例"));
    ASSERT_EQ(in.caseList.MaxRows(), 1); // the appraiser of the settings
    EXPECT_FALSE(f->tool(QStringLiteral("ID_ＦＤ複写"))->isEnabled());

    // This option lists without regard to the appraiser: 鈴木 alone gave case A, now B of 田中 is
    // there too.
    f->Option1[1]->setChecked(true);
    f->CSCmdBtn1[2]->click();
    ASSERT_EQ(in.caseList.MaxRows(), 2);

    // A cell typed by the user is stored at once.
    in.caseList.SetTextFromUser(C::kClass, 2, U("7"));
    EXPECT_EQ(Stored(U("B"), 2, "タイトル", "状類番号"), U("7"));
    f->CSCmdBtn1[0]->click();
    EXPECT_EQ(in.TickedCount(), 2);

    // The edit menu pops up over the title columns only.
    for (int col = 1; col <= C::kCaseListCols; ++col) {
        Q_EMIT f->vaSpread1[0]->RightClick(col, 1, QPoint(10, 10));
        const bool title = col == C::kUseDistrict || col == C::kTableName || col == C::kClass;
        EXPECT_EQ(f->EditMenu->isVisible(), title) << col;
        // Hidden after each column, so that a menu still open from a title column cannot count for
        // the next one.
        f->EditMenu->hide();
    }

    // Paste with an empty clipboard says so.
    QGuiApplication::clipboard()->clear();
    in.caseList.SetActiveCell(C::kUseDistrict, 1);
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("データの型が一致しません！"));
        f->RunTool(QStringLiteral("ID_貼り付け"));
        EXPECT_TRUE(r.allAnswered());
    }

    // The input tab shows the first case; its class list offers the class numbers.
    f->SSCommand1[1]->click();
    EXPECT_EQ(f->Label5[2]->text(), U("A"));
    EXPECT_TRUE(f->SSPanel1[1]->isVisible());
    EXPECT_EQ(f->Combo1[1]->count(), 2);
    f->Combo1[1]->setCurrentText(QString());
    EXPECT_FALSE(f->cmdCopy->isEnabled());
    f->Combo1[1]->setCurrentText(U("7"));
    EXPECT_TRUE(f->cmdCopy->isEnabled());
    // Set in the grid for case A, the one in the label. The check after 戻る finds it under 街路 and
    // 道路幅員, so leaving must save the input still standing in the factor grid.
    in.factor.SetText(C::kAreaCol, 4, U("5m"));

    f->RunTool(QStringLiteral("ID_戻る"));
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(Stored(U("A"), 1, "街路", "道路幅員"), U("5m"));
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Option1"), C::IniFile()), QStringLiteral("1"));
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Combo1_01"), C::IniFile()), U("7"));
}

// The appraiser code box takes only a whole code of five digits at most, typed key by key: a sixth digit, an
// exponent or a point never stands in it for the extraction to read.
TEST_F(SI_OPT_008Test, TheAppraiserCodeBoxHoldsOnlyAWholeCode) {
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("ImText1_00"), C::IniFile(), U("鈴木"));
    SI_OPT_008 *f = open();
    const std::pair<const char *, const char *> typed[] = {{"123456", "12345"}, {"1e3", "13"}, {"1.5", "15"}};
    for (const auto &[keys, kept] : typed) {
        f->ImNumber1->clear();
        // Typed key by key because setText would pass by the validator. A refused key is dropped
        // and the rest goes on: "1e3" loses the e and leaves 13, "1.5" leaves 15, and "123456"
        // stops at 12345.
        test::TypeInto(f->ImNumber1, QString::fromLatin1(keys));
        EXPECT_EQ(f->ImNumber1->text(), QString::fromLatin1(kept)) << keys;
        EXPECT_TRUE(f->ImNumber1->hasAcceptableInput()) << keys;
    }
    f->close();
}

TEST_F(SI_OPT_008Test, RestoreOpensItsDialogForThisCallerAndReloads) {
    QStringList opened;
    SetScreenCheck([](const QString &) { return true; });
    // Plays the restore dialog: it checks the caller name while the request is running, then adds
    // a third case as a restore would. The screen must read its list again after this returns.
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r.screen;
        EXPECT_EQ(gszCallerName(), QStringLiteral("SI_OPT_008"));
        EXPECT_TRUE(r.modal);
        AddCases({{"C", 3, "北町", "3", "1住", "鈴木", 13, 1}});
        return true;
    });
    SI_OPT_008 *f = nullptr;
    {
        MsgBoxResponder r; // no appraiser yet
        // No appraiser is in the settings here, so opening reports an empty name. The responder
        // has to exist before open().
        r.answer(vbOK, U("評価員名 『  』 のデータが存在しません！"));
        f = open();
    }
    f->Option1[1]->setChecked(true);
    f->CSCmdBtn1[2]->click();
    f->SSCommand1[1]->click();
    f->RunTool(QStringLiteral("ID_ＦＤ復元"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("SI_TXT_REST")});
    // The option chosen before the restore still holds, so all three cases are listed. The screen
    // is back on its first tab and the case shown on the input tab is cleared.
    EXPECT_EQ(f->record().caseList.MaxRows(), 3);
    EXPECT_TRUE(f->SSPanel1[0]->isVisible());
    EXPECT_EQ(f->Label5[2]->text(), QString());
    f->close();
}

} // namespace si_opt_008_test

namespace si_opt_008_test {

TEST_F(SI_OPT_008Test, NothingIsCutOrOverlappedOnEitherTab) {
    // With Option1 at 1 the screen lists without an appraiser, so opening raises no message that
    // would need an answer.
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Option1"), C::IniFile(), QStringLiteral("1"));
    SI_OPT_008 *f = open();
    for (int tab = 0; tab < 2; ++tab) {
        f->SSCommand1[size_t(tab)]->click();
        f->resize(test::kLayoutScreen);
        QCoreApplication::processEvents();
        for (const test::LayoutIssue &issue : test::CheckLayout(f))
            ADD_FAILURE() << tab << ": " << issue.describe().toStdString();
    }
    f->close();
}

// The edit menu's button reads as its caption alone, as a plain button of that caption does: no arrow after it.
TEST_F(SI_OPT_008Test, TheEditMenuButtonShowsItsCaptionAlone) {
    WriteIni(QStringLiteral("SI_OPT_008"), QStringLiteral("Option1"), C::IniFile(), QStringLiteral("1"));
    SI_OPT_008 *f = open();
    f->resize(test::kLayoutScreen);
    QCoreApplication::processEvents();
    // Found by the menu it carries and not by its caption, which is itself checked below.
    QToolButton *edit = nullptr;
    for (auto *b : f->findChildren<QToolButton *>())
        if (b->menu() == f->EditMenu)
            edit = b;
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), U("編集(&E)"));
    // The twin takes over parent, text, style, style sheet and size, so the one difference left is
    // the menu; an arrow or space kept for it would change the pixels. It lives on the stack under
    // a parent in the form, which is sound because WA_DeleteOnClose only queues the deletion: the
    // twin leaves its parent at the end of the test, before the form is destroyed.
    QToolButton plain(edit->parentWidget());
    plain.setText(edit->text());
    plain.setAutoRaise(edit->autoRaise());
    plain.setToolButtonStyle(edit->toolButtonStyle());
    plain.setStyleSheet(edit->styleSheet());
    plain.resize(edit->size());
    EXPECT_EQ(edit->grab().toImage(), plain.grab().toImage());
    f->close();
}

} // namespace si_opt_008_test
