#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../MenuFixture.h"
#include "app/ui/SI_MENU1.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "platform/msgbox/MsgBox.h"
#include "common/TitleInfo.h"
#include "common/Context.h"
#include "shell/WorkFileCatalogue.h"
#include "shell/MenuState.h"
#include "settings/SettingsFormStore.h"
#include "shell/AppContext.h"

using namespace doza;

namespace {

class SI_MENU1Test : public test::MenuScreenFixture {
protected:
    // Reads the last screen number straight from the work folder's menu file, where the row with
    // メニュー番号 -1 holds it in 入力済み. A missing row gives -99, which cannot be confused with the 0
    // stored by a menu that was left without running a command.
    double storedRow() {
        Database db = Database::OpenDatabase(work("si_MENU1.MDB"));
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT 入力済み FROM 固定資産メニュー WHERE メニュー番号 = -1"));
        const double v = rs.IsEOF() ? -99 : rs.Value(0).toDouble();
        rs.Close();
        db.Close();
        return v;
    }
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
    // The return tool closes the menu and asks for SI_FILE within the same call, so both effects
    // can be checked right after it.
    menu->RunTool(QStringLiteral("ID_戻る"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_FILE"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(storedRow(), 0);
}

// Leaving the work file takes the exchange files out of its folder and empties the staging folders.
TEST_F(SI_MENU1Test, LeavingTheWorkFileClearsItsExchangeFilesAndTheStagingFolders) {
    makeTitle(27, 201);
    // Three names that must go and one that must stay: .003 counts as an exchange file and .011
    // does not, so a rule that took any numeric extension would fail here.
    for (const char *name : {"out.csv", "set.LZH", "set.003", "keep.011"})
        writeFile(QStringLiteral("DATA/0003/") + name, "x");
    writeFile(QStringLiteral("TMP/staged.txt"), "x");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    menu->RunTool(QStringLiteral("ID_戻る"));
    for (const char *name : {"out.csv", "set.LZH", "set.003"})
        EXPECT_FALSE(QFile::exists(work(name))) << name;
    EXPECT_TRUE(QFile::exists(work("keep.011")));
    EXPECT_TRUE(QFile::exists(work("si_MENU1.MDB")));
    // The folder itself is gone, not only the file in it.
    EXPECT_FALSE(QFile::exists(path("TMP")));
}

TEST_F(SI_MENU1Test, LeavingTheWorkFileClosesItsWizardButOpeningAScreenDoesNot) {
    makeTitle(27, 201);
    available << QStringLiteral("SI_01");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    // QPointer turns null by itself once the widget is deleted, so it can still be tested after
    // the wizard has closed.
    QPointer<QWidget> wizard = new QWidget;
    RegisterLoadedForm(wizard, QStringLiteral("SI_WizFile"));
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->show();
    menu->RunCommand(0); // the title page: the menu closes for it and comes back
    EXPECT_EQ(openedScreens(), QStringList{QStringLiteral("SI_01")});
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_WizFile")));
    // RunCommand(0) closed the menu, so the old pointer must not be used again; a new menu is
    // fetched before the return tool runs.
    menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    menu->RunTool(QStringLiteral("ID_戻る"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_WizFile")));
    QCoreApplication::processEvents();
    // Qt defers a deletion on close, so either a null pointer or a hidden widget shows that the
    // wizard was closed.
    EXPECT_TRUE(!wizard || !wizard->isVisible());
}

TEST_F(SI_MENU1Test, FirstActivationReadsTheTitleAgainOnlyWhenSomethingWasWrittenSinceTheMenuWasMade) {
    makeTitle(27, 201);
    CatalogueRow row;
    row.era = QStringLiteral("令和");
    row.year = 9;
    // One round without and one with a catalogue write between making the menu and showing it.
    // NewFormInstance makes the form without showing it, which leaves the gap that Disp() does not
    // offer.
    for (const bool writtenBetween : {false, true}) {
        SCOPED_TRACE(writtenBetween);
        row.title = QStringLiteral("前の題");
        ASSERT_TRUE(WriteCatalogueRow(workFile().glFileNo, row));
        auto *menu = qobject_cast<SI_MENU1 *>(NewFormInstance(QStringLiteral("SI_MENU1")));
        ASSERT_NE(menu, nullptr);
        if (writtenBetween) {
            row.title = QStringLiteral("後の題");
            ASSERT_TRUE(WriteCatalogueRow(workFile().glFileNo, row));
        }
        // Showing the form is what activates it. From here on the caption and the shared
        // gszWorkFileTitle must agree.
        menu->show();
        ASSERT_TRUE(menu->activated());
        EXPECT_TRUE(menu->SSPTitle[0]->text().contains(writtenBetween ? QStringLiteral("後の題")
                                                                       : QStringLiteral("前の題")));
        EXPECT_EQ(titleInfo().gszWorkFileTitle, menu->SSPTitle[0]->text());
        // Each round needs a menu that has not been activated yet, so the used one is unloaded.
        UnloadAllForms();
        QCoreApplication::processEvents();
    }
}

TEST_F(SI_MENU1Test, LeavingOnTheSameScreenLeavesTheMenuFileAsItIs) {
    makeTitle(27, 201);
    EnsureMenuDb(work(QString()));
    // The first save puts 4006 into the file, so the second one finds its number already stored.
    menuContext().giMenuScreenNo = 4006;
    SAVE_si_MENU1(work(QString()));
    ASSERT_EQ(storedRow(), 4006);
    QFile f(work("si_MENU1.MDB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // The write counter catches a rewrite of the same value, and the byte comparison catches any
    // change in the file's content.
    const quint64 writes = Database::WriteSerial();
    SAVE_si_MENU1(work(QString()));
    EXPECT_EQ(Database::WriteSerial(), writes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
    // A different number must still reach the file; otherwise a save that wrote only once would
    // pass the checks above.
    menuContext().giMenuScreenNo = 22;
    SAVE_si_MENU1(work(QString()));
    EXPECT_EQ(storedRow(), 22);
}

TEST_F(SI_MENU1Test, CommandClosesTheMenuAndTheNextOpeningShowsItsTab) {
    makeTitle(27, 201);
    available << QStringLiteral("SI_OPT_007") << QStringLiteral("SI_OPT_009");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_TRUE(menu->commandButton(35)->isEnabled());
    menu->commandButton(35)->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, QStringLiteral("SI_OPT_007"));
    // The command leaves 4006 behind, not its button index 35. The same number goes into the
    // shared context and into the file.
    EXPECT_EQ(menuContext().giMenuScreenNo, 4006);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(storedRow(), 4006);

    // With the shared number cleared, tab 1 can only come from the stored row.
    menuContext().giMenuScreenNo = 0;
    menu = SI_MENU1::Disp();
    EXPECT_EQ(menu->currentTab(), 1);
    EXPECT_EQ(menu->focusWidget(), nullptr); // 4006 names no button
    // Command 57 is stored as 5037, which leads to the fifth tab, index 4.
    menu->RunCommand(57);
    EXPECT_EQ(storedRow(), 5037);
    menu = SI_MENU1::Disp();
    EXPECT_EQ(menu->currentTab(), 4);
}

// The menu comes back on the page of the button last used; a number without a button picks its page by range.
TEST_F(SI_MENU1Test, TheNextOpeningShowsThePageOfTheLastCommandsButton) {
    makeTitle(27, 201);
    available << QStringLiteral("SI_14");
    SI_MENU1 *menu = SI_MENU1::Disp();
    menu->commandButton(29)->click(); // １４．親子格差補正一覧, on the first page
    ASSERT_EQ(storedRow(), 29);
    menuContext().giMenuScreenNo = 0;
    menu = SI_MENU1::Disp();
    EXPECT_EQ(menu->currentTab(), 0);
    EXPECT_EQ(menu->focusWidget(), menu->commandButton(29));

    // Pairs of screen number and expected tab. Button indexes do not follow the pages in order: 24
    // and 25 are on tab 3 while 28 is on tab 0. 4006 and 5037 name no button and go by range to
    // tabs 1 and 4, and 6000 ends on the first tab.
    const std::pair<int, int> cases[] = {{25, 3}, {28, 0}, {37, 0}, {45, 3}, {47, 2}, {59, 1},
                                         {22, 1}, {24, 3}, {4006, 1}, {5037, 4}, {6000, 0}};
    for (auto [n, tab] : cases) {
        menuContext().giMenuScreenNo = qint16(n);
        // Save, clear the shared number, load: the value has to travel through the file. Without
        // the clearing, the tab could come from memory.
        menu->SAVE_si_MENU1();
        menuContext().giMenuScreenNo = 0;
        menu->LOAD_si_MENU1();
        EXPECT_EQ(menu->currentTab(), tab) << n;
    }
}

// There is no makeTitle here, so the work file has no prefecture yet. One queued answer and one
// recorded opening show that the menu asks once, opens the title page and does not stay loaded.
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
    // Municipality 123 gets the fifth tab and the CSV tool and 124 gets neither, so the two codes
    // test both sides of the limit.
    makeTitle(13, 123);
    SI_MENU1 *menu = SI_MENU1::Disp();
    EXPECT_FALSE(menu->ssCmdMenu[4]->isHidden());
    EXPECT_TRUE(menu->tool(QStringLiteral("ID_H30東京都ＣＳＶ取込"))->isVisible());
    menu->close();
    // The first title file is removed so that the second makeTitle does not meet the codes 13 and
    // 123 again.
    QFile::remove(work("SI_01.MDB"));
    makeTitle(13, 124);
    menu = SI_MENU1::Disp();
    EXPECT_TRUE(menu->ssCmdMenu[4]->isHidden());
    EXPECT_FALSE(menu->tool(QStringLiteral("ID_H30東京都ＣＳＶ取込"))->isVisible());
}

// The menus and commands that only some installations, appraisers and prefectures are offered.
TEST_F(SI_MENU1Test, MenusFollowTheInstallationTheDefaultInformationAndTheTitlePage) {
    // Asks the menu's own action, because a popup QMenu reports itself as not visible for as long
    // as it is closed.
    const auto menuShown = [](SI_MENU1 *menu, const char *title) {
        return menu->menu(QString::fromUtf8(title))->menuAction()->isVisible();
    };
    makeTitle(27, 201);
    defaultInfo().gaSetteiPrefCode[0] = 27;
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menuShown(menu, "他社データ取込(&D)"));
    EXPECT_FALSE(menuShown(menu, "広島県授受"));
    EXPECT_FALSE(menuShown(menu, "他社データ出力"));
    EXPECT_FALSE(menu->tool(QStringLiteral("ID_トポロジー"))->isVisible());
    EXPECT_TRUE(menu->commandButton(45)->isHidden());
    EXPECT_TRUE(opened.empty()); // the standard edition makes no settings of its own
    menu->close();
    ASSERT_EQ(openedScreens(), QStringList{QStringLiteral("SI_FILE")});

    // The content is a bare x, so only the presence of the file can matter to the menu. The
    // default prefecture changes to 34 in the same step, and the two menus hidden above then
    // appear.
    writeFile("QvVovov_2027.vbp", "x");
    defaultInfo().gaSetteiPrefCode[0] = 34;
    menu = SI_MENU1::Disp();
    EXPECT_TRUE(menuShown(menu, "他社データ取込(&D)"));
    EXPECT_TRUE(menuShown(menu, "広島県授受"));
    menu->close();

    QFile::remove(work("SI_01.MDB"));
    makeTitle(11, 201);
    defaultInfo().gaSetteiPrefCode[0] = 38;
    defaultInfo().gdSetteiAppraiserCode = 3551;
    // The edition is shared by the whole process. The guard puts it back even when an ASSERT
    // leaves the test early, so later tests do not run as the Tokyo Bureau edition.
    const auto edition = qScopeGuard([was = appContext().gszEdition] { appContext().gszEdition = was; });
    appContext().gszEdition = TokyoBureauEditionName();
    SetScreenCheck([](const QString &) { return true; });
    menu = SI_MENU1::Disp();
    EXPECT_TRUE(menuShown(menu, "他社データ出力"));
    EXPECT_TRUE(menu->tool(QStringLiteral("ID_トポロジー"))->isVisible());
    EXPECT_FALSE(menu->commandButton(45)->isHidden());
    // A work file of the Tokyo Bureau edition without settings gets them at its first activation, unseen.
    ASSERT_EQ(opened.size(), 3u); // after the list twice
    // The settings command passes 0 to this same screen; the opening made by the menu itself
    // passes 2, the preset number.
    EXPECT_EQ(opened[2].screen, QStringLiteral("SI_SET_1"));
    EXPECT_EQ(opened[2].args, QVariantList{2});
    EXPECT_TRUE(opened[2].modal);
}

TEST_F(SI_MENU1Test, TheSettingsCommandKeepsTheMenuAndShowsTheNewStyleAtOnce) {
    makeTitle(27, 201);
    available << QStringLiteral("SI_SET_1");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    const QString before = menu->SSPTitle[1]->text();
    // The dialog stands in by storing the Tokyo preset, as its silent mode does.
    SetScreenOpener([this](const ScreenOpenRequest &r) {
        // This opener takes the place of the fixture's own, so it has to record the request
        // itself.
        opened.push_back(r);
        WriteSettingsPreset(2);
        return true;
    });
    menu->RunCommand(1);
    ASSERT_EQ(openedScreens(), QStringList{QStringLiteral("SI_SET_1")});
    // The same menu object stays loaded across the modal screen, so its captions can be compared
    // before and after through one pointer.
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(menu->SSPTitle[1]->text(), QStringLiteral("スタイル：2027rivuvi様式"));
    EXPECT_NE(menu->SSPTitle[1]->text(), before);
    EXPECT_EQ(menu->SSPTitle[2]->text(), QStringLiteral("採用比準表名： ") + gtSettings().AdoptedTableName);
}

// "Closes first" unloads the menu before the screen is built, "closes" after it; either way a closing case
// master is sent back to the menu.
TEST_F(SI_MENU1Test, CommandsCloseTheMenuBeforeOrAfterTheirScreenOpens) {
    makeTitle(27, 201);
    // One lot is present because SI_05 is refused while there is none, as
    // GuardedCommandKeepsTheMenu shows.
    makeLotDb(QStringLiteral("SI_04.mdb"), {0});
    available << QStringLiteral("SI_05") << QStringLiteral("SI_06") << QStringLiteral("SI_T01");
    std::vector<bool> menuLoaded;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back(r);
        // Sampled while the request is being handled: false means the menu was already unloaded,
        // true means it closes only afterwards.
        menuLoaded.push_back(IsFormLoaded(QStringLiteral("SI_MENU1")));
        return true;
    });
    // The menu left open at the end still opens the list, after this test's record is gone.
    const auto restore = qScopeGuard([this] {
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return true;
        });
    });
    for (const int button : {13, 14, 4}) {
        // Any nonzero start will do, as it makes the reset to 0 visible. The previous round
        // unloaded the menu, so each round also fetches a new one.
        menuContext().giReturnScreen = 7;
        SI_MENU1 *menu = SI_MENU1::Disp();
        ASSERT_NE(menu, nullptr);
        menu->RunCommand(button);
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1"))) << button;
        EXPECT_EQ(menuContext().giReturnScreen, 0) << button;
    }
    EXPECT_EQ(openedScreens(), (QStringList{QStringLiteral("SI_05"), QStringLiteral("SI_06"), QStringLiteral("SI_T01")}));
    // Command 13 closes the menu first and gives false; 14 and 4 close it after the opening and
    // give true.
    EXPECT_EQ(menuLoaded, (std::vector<bool>{false, true, true}));
    // The next opening puts the focus on the last command.
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->focusWidget(), menu->commandButton(4));
}

TEST_F(SI_MENU1Test, GuardedCommandKeepsTheMenu) {
    makeTitle(27, 201);
    // An empty lot database is what makes the command refuse.
    makeLotDb(QStringLiteral("SI_04.mdb"), {});
    available << QStringLiteral("SI_05");
    SI_MENU1 *menu = SI_MENU1::Disp();
    // A marker: a refused command must not leave its own number in the shared context.
    menuContext().giMenuScreenNo = 3;
    MsgBoxResponder r;
    r.answer(vbOK, QStringLiteral("「評価宅地設定」を先に行って下さい！"));
    menu->RunCommand(13);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(menuContext().giMenuScreenNo, 3);
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    // Nothing was opened, so closing the menu later still leads back to the list.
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
    // Each trigger flips the setting and writes it to the INI file at once: 1 after the first, 0
    // after the second.
    cache->trigger();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")), QStringLiteral("1"));
    cache->trigger();
    EXPECT_EQ(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")), QStringLiteral("0"));
    // Leaving without the return tool does not reopen the list.
    menu->close();
    EXPECT_TRUE(opened.size() == 1u);
}

// What opening one command must hand over: the screen, its entry operation, its arguments, and how it is
// shown. An empty screen: the command opens none.
struct ExpectedOpening {
    int button; // SSCommand1 index, -1 for a tool or the nearest-facility search
    const char *tool;
    const char *screen;
    QVariantList args;
    // The defaults describe the usual row: not modal, not merely shown, entered through Disp. A
    // row spells out only what differs.
    bool modal = false;
    bool plainShow = false;
    const char *operation = "Disp";
};

TEST_F(SI_MENU1Test, EveryCommandOpensItsScreenWithTheArgumentsItsEntryTakes) {
    makeTitle(27, 201);
    makeLotDb(QStringLiteral("SI_04.mdb"), {0});
    defaultInfo().gaSetteiPrefCode[0] = 27;
    // Every screen counts as present, so no row fails for lack of its screen.
    SetScreenCheck([](const QString &) { return true; });
    const QString M = QStringLiteral("SI_MENU1");
    const QString E;
    // The work folder without a trailing separator. Command 24 and ID_OPS take it in this form,
    // while command 25 needs the slash added.
    const QString W = path("DATA/0003");
    const QVariantList lot{E, 0.0, 0.0};
    const QVariantList lotRows{E, 0.0, 0.0, 0, 0};
    // Read in full, the row for button 1 expects a single modal request for SI_SET_1 with the one
    // argument 0, entered through Disp. In the row for ID_変動率マスタ, 27000 is prefecture 27 followed
    // by three zeros.
    const std::vector<ExpectedOpening> table = {
        {0, "", "SI_01", {E}},
        {1, "", "SI_SET_1", {0}, true},
        {2, "", "SI_02", {E, E, 0.0, 0.0, 0, 0}},
        {3, "", "SI_03", lot},
        {4, "", "SI_T01", {M}},
        {5, "", "", {}},
        {6, "", "SI_S01", {M, 0}},
        {7, "", "SI_S02", {M}},
        {8, "", "SI_S05", {M, E}},
        {9, "", "SI_Z01", {M}},
        {10, "", "SI_KJN", {M, QStringLiteral("公示地")}},
        {11, "", "SI_KJN", {M, QStringLiteral("基準地")}},
        {12, "", "SI_04", {}},
        {13, "", "SI_05", lotRows},
        {14, "", "SI_06", lotRows},
        {15, "", "SI_07", lotRows},
        {16, "", "SI_08", {E, 0.0, 0.0, 0, 0, E}},
        {17, "", "SI_09", lotRows},
        {18, "", "SI_11", {}, false, true},
        {19, "", "SI_10", lot},
        {20, "", "SI_13", lot},
        {21, "", "SI_prn_01", {M, E, 0.0, 0.0, 0}},
        {22, "", "SI_UT_001", {M}},
        {23, "", "SI_UT_002", {M}},
        {24, "", "SI_UT_003", {W}},
        {25, "", "CSVout", {M, W + QStringLiteral("/")}},
        {26, "", "KAN_MAP", {E, E, 0}},
        {27, "", "frmPicEntry", {3, M}},
        {28, "", "SI_YOU_4", {}},
        {29, "", "SI_14", {}, false, true},
        {30, "", "SI_OPT_002", {}},
        {31, "", "SI_OPT_003", {}},
        {32, "", "SI_OPT_005", {}},
        {33, "", "", {}},
        {34, "", "SI_OPT_006", {}},
        {35, "", "SI_OPT_007", lot},
        {36, "", "SI_OPT_008", {}},
        {37, "", "KAN_HIJUN_FD", {M}},
        {38, "", "SI_OPT_010", {}},
        {39, "", "SI_OPT_011", {}},
        {40, "", "SI_HJN_1", {M, E, E, E, E}},
        {41, "", "SI_YOU_1", {}},
        {42, "", "SI_YOU_2", {}},
        {43, "", "SI_YOU_3", {}},
        {44, "", "SI_ALL", lotRows},
        {45, "", "CSVout11", {}},
        {46, "", "SI_WizFile", {}},
        {47, "", "KAN_WizPub2027", {}},
        {48, "", "SI_ReName", {M}},
        {49, "", "SI_WizVovovExport", {E}},
        {50, "", "SI_WizVovovInport", {E}},
        {51, "", "SI_WizHijunAll", {M, true}},
        {52, "", "KAN_WizPub01", {0}},
        {53, "", "KAN_WizPub03", {}},
        {54, "", "SI_OPT_13_Key", {}},
        {55, "", "SI_OPT_13_INPUT", {}},
        {56, "", "SI_OPT_13_CHITEN", {}},
        {57, "", "SI_OPT_009", {}},
        {58, "", "SI_OPT_13_OUTPUT", {}},
        {59, "", "SI_OPT_14", {}},
        {-1, "ID_戻る", "SI_FILE", {}, false, true},
        {-1, "ID_Map設定", "frmMapSetting", {M}},
        {-1, "ID_変動率マスタ", "KAN_HENDO", {0, QStringLiteral("27000"), E}, true},
        {-1, "ID_収益チェック", "SI_OPT_002_SET", {M, QStringLiteral("住宅")}, true},
        {-1, "ID_入力済印一括クリア", "", {}},
        {-1, "ID_再評価ナビ", "SI_WizFile", {}},
        {-1, "ID_ファイル一括削除", "SI_DEL", {-1}},
        {-1, "ID_メニュー切替にキャッシュモードを使わない", "", {}},
        {-1, "ID_評価書TXT授受", "SI_WizVovov", {}},
        {-1, "ID_H30東京都ＣＳＶ取込", "SI_OPT_13_INPUT_HYOKA", {}},
        {-1, "ID_外部標準宅地調書・メモ価格取込", "FrmCsvImp", {}},
        {-1, "ID_外部標準宅地調書・メモ価格出力", "FrmCsvExp", {}},
        {-1, "ID_外部標準的画地収益ﾃﾞｰﾀ取込", "FrmCsvImp_S", {}},
        {-1, "ID_旧形式データ授受", "SI_FD_H27", {M}},
        {-1, "ID_データ授受", "SI_FD_2027", {M}},
        {-1, "ID_トポロジー", "SI_OPT_5002", {}},
        {-1, "ID_APOffice", "SI_OPT_5001", {}},
        {-1, "ID_ｼｽﾃﾑ科学", "SI_OPT_5003", {}},
        {-1, "ID_OPS", "SI_OPT_5004", {W}, true},
        {-1, "ID_Qvフォーマット標準評価書TXT出力", "SI_WizVovovExport", {M}},
        {-1, "ID_Qvフォーマット標準評価書TXT取込", "SI_WizVovovInport", {M}},
        {-1, "ID_東京都フォーマット取込", "SI_OPT_13_INPUT_HYOKA", {}},
        {-1, "ID_標準宅地txt取込", "SI_IMP_XLS", {5}},
        {-1, "ID_評価員txt取込", "SI_IMP_XLS", {2}},
        {-1, "ID_文章登録txt取込", "SI_IMP_XLS", {3}},
        {-1, "ID_収益価格txt取込", "SI_IMP_XLS", {4}},
        {-1, "ID_標準宅地txt作成", "SI_EXP_XLS", {2}},
        {-1, "ID_鑑定評価価格一覧表取込", "SI_IMP_XLS", {0}},
        {-1, "ID_鑑定評価価格一覧表作成", "SI_EXP_XLS", {0}},
        {-1, "ID_時点修正率一覧表取込", "SI_IMP_XLS", {1}},
        {-1, "ID_時点修正率一覧表作成", "SI_EXP_XLS", {1}},
        {-1, "ID_Qv事例ライブラリログイン情報", "FrmCaselibLogin", {}, true},
        {-1, "ID_Qv事例ライブラリ", "", {}}, // the service's map, not a screen
        {-1, "ID_トポロジー（出力）", "SI_OPT_5006", {}},
        {-1, "ID_地図表示", "FrmMapDisp", {QStringLiteral("SI_MENU1"), 0}, true},
        {-1, "ID_評価書印刷（佐賀県仕様）", "", {}},
        {-1, "ID_青森市仕様テキスト出力", "", {}},
        {-1, "最寄検索", "frmPointMap1", {E, 27.0, 0, E, 0.0, 0.0, 0, 1}, true, false, "ShowSearch"},
    };
    // The table covers every button and every tool of the dispatcher.
    QStringList covered;
    for (const ExpectedOpening &e : table)
        covered << (e.button >= 0 ? QString::number(e.button) : QString::fromUtf8(e.tool));
    QStringList commands;
    for (const MenuCommand &c : MenuButtons())
        commands << QString::number(c.index);
    for (const MenuCommand &c : MenuTools())
        commands << QString::fromUtf8(c.id);
    commands << QStringLiteral("最寄検索");
    EXPECT_EQ(covered, commands);

    for (const ExpectedOpening &e : table) {
        const QString name = e.button >= 0 ? QString::number(e.button) : QString::fromUtf8(e.tool);
        // Commands that keep the menu leave it loaded for the next row; after the others a new one
        // is made.
        SI_MENU1 *menu = qobject_cast<SI_MENU1 *>(FindLoadedForm(QStringLiteral("SI_MENU1")));
        if (!menu)
            menu = SI_MENU1::Disp();
        ASSERT_NE(menu, nullptr) << name.toStdString();
        // Emptied only once the menu is up, so that nothing recorded while closing or making a
        // menu is counted for this command.
        opened.clear();
        MsgBoxResponder boxes;
        // Two of the tools stop at a message box. Each gets its answer queued before it runs, and
        // allAnswered() below shows that the box really came up.
        if (name == QStringLiteral("ID_入力済印一括クリア"))
            boxes.answer(vbNo, QStringLiteral("入力済印"));
        if (name == QStringLiteral("ID_Qv事例ライブラリ")) // no prefecture master here
            boxes.answer(vbOK, QStringLiteral("mst_002.MDB"));
        if (e.button >= 0)
            menu->RunCommand(e.button);
        else if (name == QStringLiteral("最寄検索"))
            menu->RunPointMap(0);
        else
            menu->RunTool(name);
        EXPECT_TRUE(boxes.allAnswered()) << name.toStdString();
        // An empty C string starts with its terminator. Such a command must make no request, and
        // the checks that read opened[0] are skipped for it.
        if (!*e.screen) {
            EXPECT_TRUE(opened.empty()) << name.toStdString();
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << name.toStdString();
        const ScreenOpenRequest &r = opened[0];
        EXPECT_EQ(r.screen, QString::fromUtf8(e.screen)) << name.toStdString();
        EXPECT_EQ(r.operation, QString::fromUtf8(e.operation)) << name.toStdString();
        EXPECT_EQ(r.args, e.args) << name.toStdString() << ": " << r.args.size() << " arguments";
        EXPECT_EQ(r.modal, e.modal) << name.toStdString();
        EXPECT_EQ(r.plainShow, e.plainShow) << name.toStdString();
    }
}

TEST_F(SI_MENU1Test, FluctuationRateMasterOpensOnTheYearToThePricePoint) {
    makeTitle(27, 201);
    // 2018 + 9 gives 2027, so the price point is 1 January 2027 and the expected period starts one
    // year earlier, on 1 January 2026.
    setPricePoint(2018, 9, 1);
    available << QStringLiteral("KAN_HENDO");
    // The period is shared state; it is cleared so that values left over from elsewhere cannot
    // satisfy the checks.
    timeCorrectionPeriod() = TimeCorrectionPeriod{};
    double seenFromYear = 0;
    SetScreenOpener([&](const ScreenOpenRequest &r) {
        // Read inside the opener: a period set only after the request would leave the year at 0
        // here.
        seenFromYear = timeCorrectionPeriod().gdJitenFromYear;
        opened.push_back(r);
        return true;
    });
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_TRUE(menu->tool(QStringLiteral("ID_変動率マスタ"))->isEnabled());
    menu->tool(QStringLiteral("ID_変動率マスタ"))->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(seenFromYear, 2026); // set before the master opens
    EXPECT_EQ(periodDates(), (std::vector<double>{2026, 1, 1, 2027, 1, 1}));
}

// The darkest grey level of the widget as drawn.
int darkestLevel(QWidget *w) {
    const QImage image = w->grab().toImage();
    // Starts at white, so an empty image gives 255, and a single dark pixel is enough to lower the
    // result.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

TEST_F(SI_MENU1Test, DisabledCommandsLookDisabled) {
    makeTitle(27, 201);
    // Command 30 opens SI_OPT_002 and is enabled by this entry; 31 opens SI_OPT_003, which is not
    // listed, and stays disabled.
    available << QStringLiteral("SI_OPT_002");
    SI_MENU1 *menu = SI_MENU1::Disp();
    menu->SelectTab(1);
    QPushButton *on = menu->commandButton(30);
    QPushButton *off = menu->commandButton(31); // no screen in this build
    ASSERT_TRUE(on->isEnabled());
    ASSERT_FALSE(off->isEnabled());
    // Same caption, so only the state differs in what is drawn.
    off->setText(on->text());
    // Enabled captions are black and come out near 0, disabled ones are grey at 128 on a lighter
    // ground. The limits 60 and 100 leave room for the smoothed edges of the glyphs.
    EXPECT_LT(darkestLevel(on), 60);
    EXPECT_GT(darkestLevel(off), 100);
    // A pressed command keeps the rule.
    menu->RunCommand(33);
    EXPECT_GT(darkestLevel(menu->commandButton(33)), 100);
}

} // namespace

namespace {

TEST_F(SI_MENU1Test, CommandButtonsOfEveryTabAreDrawnInTheMenuColours) {
    makeTitle(27, 201);
    available << QStringLiteral("SI_OPT_002");
    SI_MENU1 *menu = SI_MENU1::Disp();
    // Commands of the first tab and of one shown later, enabled and disabled: each as a button carrying the
    // menu's plain colours itself.
    for (int index : {0, 30, 31}) {
        SCOPED_TRACE(index);
        QPushButton *command = menu->commandButton(index);
        ASSERT_NE(command, nullptr);
        // Index 0 is on the first page, 30 and 31 on the second. The page is selected before the
        // button's geometry is copied and its picture taken.
        menu->SelectTab(index == 0 ? 0 : 1);
        QCoreApplication::processEvents();
        // The reference shares parent, caption, geometry and enabled state with the command, so a
        // differing pixel points to the styling. It lives on the stack and leaves its parent by
        // itself when the round ends.
        QPushButton reference(command->text(), command->parentWidget());
        reference.setStyleSheet(QStringLiteral(
            "QPushButton { background-color: rgb(224, 224, 224); color: black; }"
            "QPushButton:disabled { color: rgb(128, 128, 128); }"));
        reference.setEnabled(command->isEnabled());
        reference.setGeometry(command->geometry());
        reference.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(command->grab().toImage(), reference.grab().toImage());
    }
}

// Whether the drawn widget holds a pixel of the colour.
bool drawsColour(QWidget *w, QRgb colour) {
    // The mask used below drops the alpha byte, so only red, green and blue count. A shade that is
    // merely close, such as a smoothed edge, is no match.
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

TEST_F(SI_MENU1Test, ThePointerMarksTheTabAndTheCommandUnderIt) {
    makeTitle(27, 201);
    available << QStringLiteral("CSVout");
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    const QRgb marked = qRgb(17, 73, 118);
    // Sends the hover events directly, so nobody has to move the real pointer. sendEvent runs the
    // handlers before it returns, which lets the events live on the stack; processEvents then
    // delivers what the handlers posted.
    const auto point = [](QWidget *w, QEvent::Type type) {
        if (type == QEvent::Enter) {
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
            QCoreApplication::sendEvent(w, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(w, &leave);
        }
        QCoreApplication::processEvents();
    };
    QPushButton *tab = menu->ssCmdMenu[1];
    // The tab is checked plain before, bold during and plain again after the hover, so a tab that
    // was bold all along would fail.
    EXPECT_FALSE(tab->font().bold());
    point(tab, QEvent::Enter);
    EXPECT_TRUE(tab->font().bold());
    point(tab, QEvent::Leave);
    EXPECT_FALSE(tab->font().bold());

    // Command 25 is on tab 3 and keeps the menu open when it runs, so the pointers used below
    // remain valid after the click.
    menu->SelectTab(3);
    QCoreApplication::processEvents();
    QPushButton *command = menu->commandButton(25);
    ASSERT_TRUE(command->isEnabled());
    EXPECT_FALSE(drawsColour(command, marked));
    point(command, QEvent::Enter);
    EXPECT_TRUE(drawsColour(command, marked));
    EXPECT_TRUE(command->font().bold());
    point(command, QEvent::Leave);
    EXPECT_FALSE(drawsColour(command, marked));
    EXPECT_FALSE(command->font().bold());
    // Run, the command is put back plain though the pointer is still over it.
    point(command, QEvent::Enter);
    command->click();
    ASSERT_EQ(opened.size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_FALSE(drawsColour(command, marked));
    EXPECT_FALSE(command->font().bold());
}

} // namespace

namespace doza {
namespace {

// A screen whose display shows it in the main window's area as the screens do: added once, then shown.
class ShownScreenStandIn : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE makes the method callable by name through Qt's meta-object, without the caller
    // knowing this class.
    Q_INVOKABLE void Disp() {
        // addSubWindow gives the widget a parent, so a second Disp() skips this step and the
        // screen is not framed twice. Without a main window the widget is shown as a window of its
        // own.
        if (MainWindow *main = FindMainWindow(); main && !parentWidget())
            main->mdiArea()->addSubWindow(this);
        // The frame is shown as well as the widget, because a widget stays invisible while its
        // parent is hidden.
        FormFrame(this)->show();
        show();
    }
};

// A screen whose display hands over to another screen, which must stay in front.
class HandingOverStandIn : public ShownScreenStandIn {
    Q_OBJECT
public:
    // Hides the base Disp() and takes the next screen's name as its argument. The inner
    // OpenScreen() runs while the one that called this method is still in progress, so the order
    // in which the two raise their screens matters.
    Q_INVOKABLE void Disp(const QString &next) {
        ShownScreenStandIn::Disp();
        OpenScreen({next, {}});
    }
};

class ScreenOpeningTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        RegisterSI_MENU1();
        for (const char *name : {"StandInA", "StandInB"})
            RegisterFormFactory(QString::fromLatin1(name), [] { return new ShownScreenStandIn; });
        RegisterFormFactory(QStringLiteral("StandInHandOver"), [] { return new HandingOverStandIn; });
        main.show();
    }
    void TearDown() override {
        // Forms go first, while the factories and the main window still exist; then the shared
        // factories and hooks are cleared for the tests that follow. The window is a member, so it
        // is destroyed only after TearDown.
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetFormFactories();
        SetScreenOpener({});
        SetScreenCheck({});
        SetMainMenuShower({});
        TestEnv::TearDown();
    }
    QMdiSubWindow *frameOf(const QString &name) {
        // The cast gives null when the form's frame is not an MDI subwindow, as for a form shown
        // outside the area.
        return qobject_cast<QMdiSubWindow *>(FormFrame(FindLoadedForm(name)));
    }
    QMdiSubWindow *topmost() {
        // StackingOrder lists the windows from the bottom up, so the last entry is the one in
        // front.
        const QList<QMdiSubWindow *> order = main.mdiArea()->subWindowList(QMdiArea::StackingOrder);
        return order.isEmpty() ? nullptr : order.last();
    }
    MainWindow main;
};

TEST_F(ScreenOpeningTest, AScreenLoadedBehindAnotherComesToTheFrontWhenOpenedAgain) {
    ASSERT_TRUE(OpenScreen({QStringLiteral("StandInA"), {}}));
    ASSERT_TRUE(OpenScreen({QStringLiteral("StandInB"), {}}));
    QMdiSubWindow *a = frameOf(QStringLiteral("StandInA"));
    QMdiSubWindow *b = frameOf(QStringLiteral("StandInB"));
    ASSERT_TRUE(a && b);
    ASSERT_EQ(main.mdiArea()->currentSubWindow(), b);

    // The first round reopens A through its display while B is active; the second reopens B by a
    // plain show while A is active.
    for (const bool plainShow : {false, true}) {
        SCOPED_TRACE(plainShow ? "shown only" : "through its display");
        const QString screen = plainShow ? QStringLiteral("StandInB") : QStringLiteral("StandInA");
        main.mdiArea()->setActiveSubWindow(plainShow ? a : b);
        ScreenOpenRequest request{screen, {}};
        request.plainShow = plainShow;
        ASSERT_TRUE(OpenScreen(request));
        QMdiSubWindow *opened = frameOf(screen);
        EXPECT_EQ(main.mdiArea()->currentSubWindow(), opened);
        // Activation and stacking are checked separately, since an active window is not proof of
        // its place in the stacking order.
        EXPECT_EQ(topmost(), opened);
        // Both screens were already loaded, so opening one again must reuse its frame and leave
        // the count at 2.
        EXPECT_EQ(main.mdiArea()->subWindowList().size(), 2);
    }
}

TEST_F(ScreenOpeningTest, TheScreenAnotherHandsOverToStaysInFront) {
    ASSERT_TRUE(OpenScreen({QStringLiteral("StandInB"), {}}));
    // The argument StandInA reaches Disp() as the next screen. Three windows are open afterwards:
    // B, the one handing over, and A, which was opened from inside the other's display and must be
    // both current and topmost.
    ASSERT_TRUE(OpenScreen({QStringLiteral("StandInHandOver"), {QStringLiteral("StandInA")}}));
    QMdiSubWindow *a = frameOf(QStringLiteral("StandInA"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(main.mdiArea()->currentSubWindow(), a);
    EXPECT_EQ(topmost(), a);
}

} // namespace
} // namespace doza

#include "SI_MENU1Test.moc"
