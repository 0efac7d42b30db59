// The Tokyo key check: which register keys fit, the list of those that do not, its messages, and the way to the
// bulk renumbering and back.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <gtest/gtest.h>

#include "../pricelist/TokyoWorkFile.h"
#include "app/ui/Screens.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/tokyo/ui/SI_OPT_13_Key.h"
#include "lots/LotKey.h"
#include "lots/rename/ui/SI_ReName.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "storage/RegisterDb.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace {

// One lot as the register stores it. seiri is the 整理番号, which decides the order of the result
// list; tests that don't look at the order leave it at 0.
struct RegisterLot {
    double no;
    const char *city, *lot;
    double no1, no2;
    double seiri = 0;
};

class SI_OPT_13_KeyTest : public test::TokyoWorkFile {
protected:
    void SetUp() override {
        TokyoWorkFile::SetUp();
        // open() creates the form by its name, which works only once the screen is registered.
        RegisterTokyoKeyCheckScreen();
    }
    // shikuNo picks the register file only. Each lot brings its own number and city, so a file can
    // hold lots that the check must not select.
    void makeRegister(double shikuNo, const std::vector<RegisterLot> &lots) {
        const QString name = RegisterDbFileName(long(shikuNo));
        Database db;
        CreateDb_H(1, LotFilePath(name), db, name, true);
        for (const RegisterLot &l : lots)
            addRow(LotFilePath(name), {{U("市区町村№"), l.no},
                                       {U("市区町村"), U(l.city)},
                                       {U("標準宅地番号"), U(l.lot)},
                                       {U("標準宅地番号１"), l.no1},
                                       {U("標準宅地番号２"), l.no2},
                                       {U("整理番号"), l.seiri}});
    }
    SI_OPT_13_Key *open() {
        auto *s = qobject_cast<SI_OPT_13_Key *>(NewFormInstance(SI_OPT_13_Key::kFormName));
        EXPECT_NE(s, nullptr);
        // No answer is prepared, so any box that Disp() raises is recorded and fails the check
        // below. It goes out of scope here, and each test sets up its own for the click that
        // follows.
        MsgBoxResponder none;
        s->Disp();
        EXPECT_TRUE(none.calls().empty());
        return s;
    }
    // Starts at column 1, so the row heading in column 0 is left out.
    static QStringList row(GridModel &g, int r) {
        QStringList out;
        for (int c = 1; c <= g.MaxCols(); ++c)
            out << g.GetText(c, r);
        return out;
    }
};

// A key fits when the ward number is 101 to 123, the city belongs to the scheme, the lot goes by a
// name and not a figure like "1", and both numbers are above 0. The ending 区 may be missing, as
// with 渋谷. The numbers have no upper limit among these cases: 100 and 1234 both fit.
TEST_F(SI_OPT_13_KeyTest, KeysFitOnlyTheWardScheme) {
    const struct {
        double no;
        const char *city, *lot;
        double no1, no2;
        bool fits;
    } cases[] = {
        {101, "千代田区", "千代田", 1, 1, true},   {123, "江戸川区", "江戸川区", 12, 1234, true},
        {113, "渋谷", "渋谷", 99, 999, true},      {124, "千代田区", "千代田", 1, 1, false},
        {100, "千代田区", "千代田", 1, 1, false},  {101, "横浜市", "千代田", 1, 1, false},
        {101, "千代田区", "1", 1, 5, false},       {101, "千代田区", "千代田", 0, 1, false},
        {101, "千代田区", "千代田", 1, 0, false},  {101, "千代田区", "千代田", -1, 1, false},
        {101, "千代田区", "千代田", 1, -5, false}, {101, "千代田区", "千代田", 100, 1, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TokyoStandardLotKeyFits(LotKey{c.no, U(c.city), U(c.lot), c.no1, c.no2}), c.fits)
            << c.no << c.city << c.lot << c.no1 << " " << c.no2;
}

TEST_F(SI_OPT_13_KeyTest, ListsTheMisfitsOfTheTitleWardInRegisterOrder) {
    makeTitle();
    // Four of the five lots carry the title's city name. The first and the one numbered 2-1234
    // fit, which leaves two for the list.
    makeRegister(101, {
                          {101, "千代田区", "千代田", 1, 1, 1},
                          {101, "千代田区", "1", 1, 5, 3},
                          {101, "千代田区", "千代田", 0, 7, 2},
                          {101, "千代田区", "千代田", 2, 1234, 4},
                          {101, "中央区", "中央", 1, 1, 5}, // another name: not selected
                      });
    SI_OPT_13_Key *s = open();
    EXPECT_FALSE(s->SSCommand1[1]->isVisible());
    EXPECT_EQ(s->example().GetText(1, 1), "101");
    EXPECT_EQ(s->example().GetText(2, 1), U("千代田区"));
    EXPECT_EQ(s->example().GetText(3, 1), U("千代田"));
    EXPECT_EQ(s->example().GetText(0, 1), U("入力例"));

    // The check shows its message within the click, so the answer has to be ready beforehand.
    MsgBoxResponder r;
    r.answer(vbOK);
    s->SSCommand1[0]->click();
    ASSERT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls()[0].prompt,
              U("2 件の標準宅地番号の\r\nキーが正しく合いませんでした。\r\n\r\n"
                "[標準宅地番号 一括変換へ] ボタンをクリックし、\r\n標準宅地番号の変換が必要です。\r\n\r\n"));
    EXPECT_EQ(r.calls()[0].buttons, vbExclamation);
    GridModel &g = s->result();
    ASSERT_EQ(g.MaxRows(), 2);
    // 整理番号 2 before 3.
    EXPECT_EQ(row(g, 1),
              (QStringList{"101", U("千代田区"), "", U("千代田"), "", "7", U("×"), U("千代田"), "01", "", "007"}));
    EXPECT_EQ(row(g, 2),
              (QStringList{"101", U("千代田区"), "", "1", "1", "5", U("×"), U("千代田"), "01", "01", "005"}));
    EXPECT_EQ(g.GetText(1, 0), U("市区町村№"));
    EXPECT_EQ(g.GetText(11, 0), U("標宅番号"));
    EXPECT_TRUE(g.ColHidden(3));
    EXPECT_EQ(g.ForeColor(6, 1), 0xFF0000);
    EXPECT_EQ(g.ForeColor(8, 1), 0);
    EXPECT_EQ(g.BackColor(7, 2), 0xC0FFFF);
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), 1);
    // isHidden() asks for the button's own state, while isVisible() also depends on whether its
    // parents are shown. The button appears only once misfits are found.
    EXPECT_FALSE(s->SSCommand1[1]->isHidden());
    s->close();
    // Closing the screen leads back to the main menu, exactly once.
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_OPT_13_KeyTest, AllFittingOrNoLotsEndWithAnEmptyListAndTheCount) {
    makeTitle();
    // Both lots fit, and the message then counts the lots checked. With misfits it counts the
    // misfits instead, as in the test above, where 2 of 4 lots were reported.
    makeRegister(101, {{101, "千代田区", "千代田", 1, 1}, {101, "千代田区", "千代田", 1, 2}});
    SI_OPT_13_Key *s = open();
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("2 件の標準宅地番号の\r\nキーチェックは正常に終了しました。\r\n\r\n\r\n"));
        s->SSCommand1[0]->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().at(0).buttons, vbInformation);
    }
    EXPECT_EQ(s->result().MaxRows(), 0);
    EXPECT_TRUE(s->SSCommand1[1]->isHidden());

    s->ImText1[3]->setText(U("港'区")); // a quote in the name selects nothing and breaks nothing
    MsgBoxResponder r;
    // Nothing selected is a normal end with a count of 0, not an error. The selection follows the
    // name in the text field, not the one on the title page.
    r.answer(vbOK, U("0 件の標準宅地番号の\r\nキーチェックは正常に終了しました。"));
    s->SSCommand1[0]->click();
    EXPECT_TRUE(r.allAnswered());
    s->close();
}

TEST_F(SI_OPT_13_KeyTest, WithoutTheRegisterSaysSoAndLeavesTheList) {
    // No title page: municipality 0, and no SI_000_H.MDB.
    SI_OPT_13_Key *s = open();
    EXPECT_EQ(s->ImNumber1[1]->text(), "");
    // A leftover row stands in for an earlier result; the check must stop at the missing file
    // before it empties the list.
    s->result().SetMaxRows(1);
    s->result().SetText(2, 1, U("前回"));
    MsgBoxResponder r;
    // The message opens with the city name. Without a title page that is empty, so the text begins
    // with the wide space that follows it.
    r.answer(vbCancel, U("　の標準宅地調書が存在しません！\r\n"));
    s->SSCommand1[0]->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().at(0).buttons, vbOKCancel | vbExclamation);
    EXPECT_EQ(s->result().GetText(2, 1), U("前回"));

    // Ward 113 has no register file in this test either, so the same message returns, now with the
    // city's name.
    makeTitle(113, U("渋谷区"));
    s->Disp(); // the title is read anew, the list emptied
    EXPECT_EQ(s->result().MaxRows(), 0);
    r.answer(vbOK, U("渋谷区　の標準宅地調書が存在しません！\r\n"));
    s->SSCommand1[0]->click();
    EXPECT_TRUE(r.allAnswered());
    s->close();
}

// The renumbering screen opens on this screen's name and its 戻る shows this screen again, emptied.
TEST_F(SI_OPT_13_KeyTest, RenumberingComesBackToTheCheck) {
    makeTitle();
    titleInfo().gdShikuNo = 101;
    titleInfo().gszCityName = U("千代田区");
    makeRegister(101, {{101, "千代田区", "1", 1, 5}});
    // The check screen and the menu counter are registered again after RegisterScreens(), so the
    // test's own registrations are the last ones made.
    RegisterScreens();
    RegisterTokyoKeyCheckScreen();
    SetMainMenuShower([this] { ++menuShown; });
    SI_OPT_13_Key *s = open();
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("1 件の標準宅地番号の"));
        s->SSCommand1[0]->click();
    }
    // One misfit is needed to go on: it makes the renumbering button available and is the row that
    // the other screen should list.
    ASSERT_EQ(s->result().MaxRows(), 1);
    s->SSCommand1[1]->click();
    auto *rename = qobject_cast<SI_ReName *>(FindLoadedForm(U("SI_ReName")));
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->pr_strParent, U("SI_OPT_13_Key"));
    EXPECT_EQ(rename->oldGrid.MaxRows(), 1);
    // Cleared so that the number checked below can only have been set on the way back.
    menuContext().giMenuScreenNo = 0;
    rename->RunTool(U("ID_戻る"));
    // Lets pending events run, so that the change of screen is complete before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(menuContext().giMenuScreenNo, 5054);
    // The same form object is shown again, not a new one, with its list and button reset as after
    // a first display.
    EXPECT_EQ(FindLoadedForm(SI_OPT_13_Key::kFormName), s);
    EXPECT_EQ(s->result().MaxRows(), 0);
    EXPECT_TRUE(s->SSCommand1[1]->isHidden());
    // Going back from the renumbering doesn't pass through the main menu; only this screen's own
    // 戻る does.
    EXPECT_EQ(menuShown, 0);
    s->tool(U("ID_戻る"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(menuShown, 1);
}

// 印刷 and 印刷設定 have no command on this screen: shown, never live, their tip says so; 戻る stays live.
TEST_F(SI_OPT_13_KeyTest, PrintCommandsAreShownAsUnavailable) {
    makeTitle();
    SI_OPT_13_Key *s = open();
    for (const char *id : {"ID_印刷", "ID_印刷設定"}) {
        QAction *a = s->tool(U(id));
        ASSERT_NE(a, nullptr) << id;
        EXPECT_FALSE(a->isEnabled()) << id;
        EXPECT_EQ(a->toolTip(), U("この機能は使用できません。")) << id;
    }
    EXPECT_TRUE(s->tool(U("ID_戻る"))->isEnabled());
    s->close();
}

// The example is read by its columns: all of them are in sight, the row heading is whole, and the label of each
// key part stands under the column that holds it.
TEST_F(SI_OPT_13_KeyTest, TheExampleShowsEveryColumnAndEachPartStandsUnderItsColumn) {
    makeTitle();
    SI_OPT_13_Key *s = open();
    s->resize(test::kLayoutScreen);
    // Positions and widths are valid only after the resize has been processed.
    QCoreApplication::processEvents();
    SpreadWidget *grid = s->vaSpread1[1];
    const QHeaderView *head = grid->horizontalHeader();
    for (int c = 1; c <= 5; ++c) {
        // Grid columns count from 1 and header sections from 0, hence c - 1.
        EXPECT_GE(head->sectionViewportPosition(c - 1), 0) << c;
        EXPECT_LE(head->sectionViewportPosition(c - 1) + head->sectionSize(c - 1), grid->viewport()->width()) << c;
    }
    // Strictly wider than the text, so that some margin is left around it.
    EXPECT_GT(grid->verticalHeader()->width(), grid->fontMetrics().horizontalAdvance(U("入力例")));
    // The three labels belong to grid columns 3 to 5, which are sections 2 to 4. Label and column
    // sit in different widgets, so both positions are mapped to the form before they are compared;
    // the label's centre has to lie within the column's width.
    for (int i = 0; i < 3; ++i) {
        const QLabel *label = s->PartLabels[size_t(i)];
        const int centre = label->mapTo(s, label->rect().center()).x();
        const int left = grid->viewport()->mapTo(s, QPoint(head->sectionViewportPosition(i + 2), 0)).x();
        EXPECT_GE(centre, left) << i;
        EXPECT_LT(centre, left + head->sectionSize(i + 2)) << i;
    }
    s->close();
}

TEST_F(SI_OPT_13_KeyTest, NothingIsCutOrOverlappedAtTheScreenSize) {
    makeTitle();
    SI_OPT_13_Key *s = open();
    s->resize(test::kLayoutScreen);
    QCoreApplication::processEvents();
    // Each issue becomes a failure of its own, so one run reports all of them.
    for (const test::LayoutIssue &issue : test::CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();
    s->close();
}

} // namespace
} // namespace doza
