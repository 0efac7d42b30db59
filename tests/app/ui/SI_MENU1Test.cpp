#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../MenuFixture.h"
#include "app/ui/SI_MENU1.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;

namespace {

class SI_MENU1Test : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        RegisterSI_MENU1();
        Database catalogue;
        CreateDb_SI_FILE(QStringLiteral("si_file"), path("DATA/SI_FILE.MDB"), catalogue);
        // The screens of later subsystems are stood in for by recording their opening.
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return true;
        });
        SetScreenCheck([this](const QString &name) { return available.contains(name); });
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        MenuFixture::TearDown();
    }
    double storedRow() {
        Database db = Database::OpenDatabase(work("si_MENU1.MDB"));
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT 入力済み FROM 固定資産メニュー WHERE メニュー番号 = -1"));
        const double v = rs.IsEOF() ? -99 : rs.Value(0).toDouble();
        rs.Close();
        db.Close();
        return v;
    }
    std::vector<ScreenOpenRequest> opened;
    QStringList available;
};

TEST_F(SI_MENU1Test, NewWorkFileOpensOnTheFirstTabAndReturnsToTheList) {
    makeTitle(27, 201);
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentTab(), 0);
    EXPECT_TRUE(menu->activated());
    EXPECT_TRUE(menu->windowTitle().startsWith(QStringLiteral("メインメニュー [")));
    EXPECT_TRUE(menu->windowTitle().endsWith(QStringLiteral("0003]")));
    EXPECT_FALSE(menu->commandButton(13)->isEnabled()); // no screen registered
    EXPECT_TRUE(menu->SSPTitle[3]->text().startsWith(QStringLiteral("提 出 先： 都税")));
    EXPECT_TRUE(menu->ssCmdMenu[4]->isHidden());
    menu->RunTool(QStringLiteral("ID_戻る"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_FILE"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(storedRow(), 0);
}

TEST_F(SI_MENU1Test, CommandClosesTheMenuAndTheNextOpeningShowsItsTab) {
    makeTitle(27, 201);
    available << QStringLiteral("SI_OPT_007") << QStringLiteral("SI_OPT_009");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_TRUE(menu->commandButton(35)->isEnabled());
    menu->commandButton(35)->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_OPT_007"));
    EXPECT_EQ(menuContext().giMenuScreenNo, 4006);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(storedRow(), 4006);

    menuContext().giMenuScreenNo = 0;
    menu = SI_MENU1::Disp();
    EXPECT_EQ(menu->currentTab(), 1);
    menu->RunCommand(57);
    EXPECT_EQ(storedRow(), 5037);
    menu = SI_MENU1::Disp();
    EXPECT_EQ(menu->currentTab(), 4);
}

TEST_F(SI_MENU1Test, MissingPrefectureAsksForTheTitlePageOnce) {
    available << QStringLiteral("SI_01");
    MsgBoxResponder r;
    r.answer(vbOK, QStringLiteral("表題入力にて県コードが未登録です。"));
    SI_MENU1::Disp();
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_01"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
}

TEST_F(SI_MENU1Test, TokyoWardsShowTheBureauTab) {
    makeTitle(13, 123);
    SI_MENU1 *menu = SI_MENU1::Disp();
    EXPECT_FALSE(menu->ssCmdMenu[4]->isHidden());
    EXPECT_TRUE(menu->tool(QStringLiteral("ID_H30東京都ＣＳＶ取込"))->isVisible());
    menu->close();
    QFile::remove(work("SI_01.MDB"));
    makeTitle(13, 124);
    menu = SI_MENU1::Disp();
    EXPECT_TRUE(menu->ssCmdMenu[4]->isHidden());
    EXPECT_FALSE(menu->tool(QStringLiteral("ID_H30東京都ＣＳＶ取込"))->isVisible());
}

TEST_F(SI_MENU1Test, GuardedCommandKeepsTheMenu) {
    makeTitle(27, 201);
    makeLotDb(QStringLiteral("SI_04.mdb"), {});
    available << QStringLiteral("SI_05");
    SI_MENU1 *menu = SI_MENU1::Disp();
    menuContext().giMenuScreenNo = 3;
    MsgBoxResponder r;
    r.answer(vbOK, QStringLiteral("「評価宅地設定」を先に行って下さい！"));
    menu->RunCommand(13);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(menuContext().giMenuScreenNo, 3);
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_TRUE(menu->returnToList());
}

TEST_F(SI_MENU1Test, StayingCommandsAndTheCacheTool) {
    makeTitle(27, 201);
    available << QStringLiteral("CSVout");
    SI_MENU1 *menu = SI_MENU1::Disp();
    menu->RunCommand(25);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.at(1).toString(), work("")); // the work folder with its separator
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_FALSE(menu->returnToList());
    QAction *cache = menu->tool(QStringLiteral("ID_メニュー切替にキャッシュモードを使わない"));
    cache->trigger();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")), QStringLiteral("1"));
    cache->trigger();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")), QStringLiteral("0"));
    // Leaving without the return tool does not reopen the list.
    menu->close();
    EXPECT_TRUE(opened.size() == 1u);
}

} // namespace
