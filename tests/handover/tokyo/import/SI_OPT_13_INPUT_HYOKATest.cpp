/*
 * Tests the screen that imports a file of 790-field lines into the register, from its opening on
 * the title page to the finished run. The fixture writes a valid title row, replaces the main menu
 * with a counter and keeps the input in one file, in.txt, which each test rewrites as needed. A
 * test sets the path, shows the file and then looks at the rows, ticks and locks of the grid.
 * Message boxes are answered from lists prepared beforehand, so an expected message that does not
 * come is a failure.
 */
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/ColumnLayout.h"
#include "handover/tokyo/import/TokyoItemFixture.h"
#include "handover/tokyo/ui/SI_OPT_13_INPUT_HYOKA.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/ui/MainMenu.h"
#include "storage/CatalogueDbs.h"
#include "support/LayoutCheck.h"
#include "support/LotRows.h"

namespace doza::tokyoitemtest {
namespace {

// Shown in place of the screen when the title page lacks what the import needs, here a 氏名№ of 0.
const QString kNoTitle = QStringLiteral("表題の市区町村・氏名を入力してください！");
const QString kUnreadable = QStringLiteral("正常に読込めませんでした。");

class TokyoItemScreenTest : public TokyoItemEnv {
protected:
    // The title row is written after the base set-up and before any screen opens, since the screen
    // will not open without it. The name has trailing blanks on purpose: the first test expects
    // them gone.
    void SetUp() override {
        TokyoItemEnv::SetUp();
        previousMenu = SetMainMenuShower([this] { ++menuShown; });
        Database made;
        CreateDb_SI_01(1, LotFilePath(QStringLiteral("SI_01.MDB")), made);
        test::InsertRow("SI_01.MDB", "主テーブル",
                        {{"頁番号", 1.0},
                         {"価格時点", QStringLiteral("令和")},
                         {"価格年", 8.0},
                         {"市区町村コード№", 13101.0},
                         {"市区町村コード", QStringLiteral("千代田区")},
                         {"氏名", QStringLiteral("鑑定 太郎  ")},
                         {"氏名№", 31.0}});
    }
    // Forms are unloaded while the counter still stands in for the menu, because closing a screen
    // goes back to it. The real menu is put back only after that.
    void TearDown() override {
        UnloadAllForms();
        SetMainMenuShower(previousMenu);
        TokyoItemEnv::TearDown();
    }
    SI_OPT_13_INPUT_HYOKA *open() {
        auto *s = new SI_OPT_13_INPUT_HYOKA;
        s->Disp();
        return s;
    }
    // Joins the lines and overwrites in.txt, so a path already in the text box then points to the
    // new content. A width other than 790 makes a file the screen must refuse.
    void writeLines(const std::vector<Fields> &lines, int width = 790) {
        QByteArray bytes;
        for (const Fields &f : lines)
            bytes += LineOf(rec, f, width);
        writeFile(QStringLiteral("in.txt"), bytes);
    }
    // The path must be set beforehand; this presses 表示 and answers the expected messages. The
    // progress label has to be hidden again afterwards, whether the file was loaded or refused.
    void show(SI_OPT_13_INPUT_HYOKA &s, const QStringList &messages = {}) {
        MsgBoxResponder boxes;
        for (const QString &m : messages)
            boxes.answer(vbOK, m);
        s.Command1[1]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(s.LblMsg->isHidden());
    }
    // True for an empty grid as well, so the callers also check the number of rows.
    static bool allTicked(const SI_OPT_13_INPUT_HYOKA &s) {
        for (int r = 1; r <= s.grid.MaxRows(); ++r)
            if (s.grid.GetText(2, r) != u"1")
                return false;
        return true;
    }
    MainMenuShower previousMenu;
    int menuShown = 0;
};

TEST_F(TokyoItemScreenTest, OpensOnTheTitleWithTheGridLaidOut) {
    WriteIni(QStringLiteral("SI_OPT_13_INPUT_HYOKA"), QStringLiteral("取込パス"),
             LotFilePath(QStringLiteral("Vovov.ini")), path(QStringLiteral("last.txt")));
    SI_OPT_13_INPUT_HYOKA *s = open();
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->ImText1[0]->text(), QStringLiteral("鑑定 太郎"));
    EXPECT_EQ(s->ImText1[1]->text(), QStringLiteral("令和"));
    EXPECT_EQ(s->ImNumber1[0]->text(), "8");
    EXPECT_EQ(s->ImNumber1[1]->text(), "13101");
    EXPECT_EQ(s->ImNumber1[2]->text(), "31");
    EXPECT_EQ(s->ImText1[2]->text(), path(QStringLiteral("last.txt")));
    EXPECT_EQ(s->grid.MaxCols(), 792);
    EXPECT_EQ(s->grid.MaxRows(), 0);
    // Columns 1 and 2 stand before the 790 fields, which makes 792. Unlike the hidden first
    // column, the last field's column is visible from the start.
    EXPECT_EQ(s->grid.ColsFrozen(), 7);
    EXPECT_TRUE(s->grid.ColHidden(1));
    EXPECT_FALSE(s->grid.ColHidden(2));
    EXPECT_FALSE(s->grid.ColHidden(792));

    writeLines({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1")),
                Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"))});
    s->ImText1[2]->setText(path(QStringLiteral("in.txt")));
    show(*s);
    ASSERT_EQ(s->grid.MaxRows(), 2);
    EXPECT_TRUE(allTicked(*s));
    EXPECT_EQ(s->grid.GetText(3, 2), QStringLiteral("港"));
    // The tick is the one thing the user may change, so its column is open while the field columns
    // tested here are locked.
    EXPECT_FALSE(s->grid.Lock(2, 1));
    EXPECT_TRUE(s->grid.Lock(7, 1)); // 修正内容 is open in the format's layout, locked here
    EXPECT_TRUE(s->grid.Lock(792, 2));

    // Closing keeps the path in the work folder's settings and goes back to the menu.
    s->close();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_OPT_13_INPUT_HYOKA"), QStringLiteral("取込パス"),
                      LotFilePath(QStringLiteral("Vovov.ini"))),
              path(QStringLiteral("in.txt")));
    EXPECT_EQ(menuShown, 1);
}

TEST_F(TokyoItemScreenTest, FitsTheScreenWithAFileLoaded) {
    MainWindow main;
    main.show();
    main.setGeometry(0, 0, test::kLayoutScreen.width(), test::kLayoutScreen.height());
    QCoreApplication::processEvents();
    // The frame is not part of a window's size, so its share is taken off: with a frame of 16 ×
    // 39, the inside becomes 16 narrower and 39 lower than the screen. The whole window then fits
    // it exactly.
    main.resize(test::kLayoutScreen - (main.frameGeometry().size() - main.size()));
    main.move(0, 0);
    QCoreApplication::processEvents();
    SI_OPT_13_INPUT_HYOKA *s = open();
    // The screen must have been placed inside the main window, because the layout check below
    // starts from there.
    ASSERT_EQ(s->window(), &main);
    writeLines({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"))});
    s->ImText1[2]->setText(path(QStringLiteral("in.txt")));
    show(*s);
    QStringList faults;
    for (const test::LayoutIssue &i : test::CheckLayout(&main, test::LayoutRules::All))
        faults << i.screen + u' ' + i.widget + u' ' + i.kind;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    s->close();
}

TEST_F(TokyoItemScreenTest, ATitleWithoutItsNumbersKeepsTheScreenClosed) {
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")),
                     [](Database &db) { db.Execute(QStringLiteral("UPDATE 主テーブル SET 氏名№ = 0")); });
    // The screen is opened by name here, the way that depends on this registration. The refusal
    // must leave no form loaded and go back to the menu once.
    RegisterTokyoItemImportScreen();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, kNoTitle);
    DispFormByName(QStringLiteral("SI_OPT_13_INPUT_HYOKA"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(FindLoadedForm(QStringLiteral("SI_OPT_13_INPUT_HYOKA")), nullptr);
    EXPECT_EQ(menuShown, 1);
}

TEST_F(TokyoItemScreenTest, FilesThatCannotBeTaken) {
    SI_OPT_13_INPUT_HYOKA *s = open();
    writeLines({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"))});
    s->ImText1[2]->setText(path(QStringLiteral("in.txt")));
    show(*s);
    ASSERT_EQ(s->grid.MaxRows(), 1);
    // A missing file: the rows stay, ticked again.
    Grid_CheckColumn(s->grid, 2, 2);
    s->ImText1[2]->setText(path(QStringLiteral("none.txt")));
    show(*s, {kUnreadable});
    EXPECT_EQ(s->grid.MaxRows(), 1);
    EXPECT_TRUE(allTicked(*s));
    // A line of another width: nothing of the file is taken.
    writeLines({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1")),
                Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"))},
               789);
    // The lines now have 789 fields. In contrast to the missing file, which leaves the grid alone,
    // this refusal empties it.
    s->ImText1[2]->setText(path(QStringLiteral("in.txt")));
    show(*s, {QStringLiteral("1行目の項目数が790ではありません。")});
    EXPECT_EQ(s->grid.MaxRows(), 0);
    // A cancelled file choice leaves the path.
    const FileDialogHandler previous = SetFileDialogHandler([](const FileDialogRequest &) { return std::nullopt; });
    s->Command1[0]->click();
    SetFileDialogHandler(previous);
    EXPECT_EQ(s->ImText1[2]->text(), path(QStringLiteral("in.txt")));
}

TEST_F(TokyoItemScreenTest, ImportAsksFirstAndTakesTheTickedRows) {
    SI_OPT_13_INPUT_HYOKA *s = open();
    writeLines({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"))});
    s->ImText1[2]->setText(path(QStringLiteral("in.txt")));
    show(*s);
    {
        MsgBoxResponder boxes;
        // The same responder is used twice: first the message for a grid without ticks, then No to
        // the question once the rows are ticked again.
        s->tool(QStringLiteral("ID_全OFF"))->trigger();
        boxes.answer(vbOK, QStringLiteral("取込むデータに印をつけてください。"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
        s->tool(QStringLiteral("ID_全ON"))->trigger();
        boxes.answer(vbNo, QStringLiteral("処理を行っても良いですか？"));
        s->Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Neither attempt got past its message, so the register must not have been created.
    EXPECT_FALSE(FileExists(LotFilePath(QStringLiteral("SI_103_H.MDB"))));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("処理を行っても良いですか？"))
        .answer(vbOK, QStringLiteral("取込が完了しました。"));
    s->Command1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    // One ticked line gives one row in the register's main table.
    EXPECT_EQ(CountRows(LotFilePath(QStringLiteral("SI_103_H.MDB")), QStringLiteral("主テーブル")), 1);
    EXPECT_EQ(s->grid.MaxRows(), 1); // rows and ticks stay for another run
    EXPECT_TRUE(allTicked(*s));
}

} // namespace
} // namespace doza::tokyoitemtest
