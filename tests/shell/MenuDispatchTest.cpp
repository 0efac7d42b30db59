/*
 * Drives the main menu's command layer without showing a real menu: table lookup of buttons and
 * tools, the arguments and target screen of a command, its guards, key resets, and what is stored
 * for the next start. The functions under test read global state such as gtSettings(), titleInfo()
 * and the work folder, so each test sets that state first and then calls. Message boxes are
 * answered by a MsgBoxResponder that has to exist before the call that raises the box. Database
 * files are made in the work folder by the fixture's helpers.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/MenuFixture.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "shell/MenuState.h"
#include "shell/CaseServiceLogin.h"
#include "shell/MenuDispatch.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "support/NoiseFile.h"
#include <QDir>

using namespace doza;

namespace {

// Counts the beeps in place of sounding them. SetBeepHandler hands back the handler it replaces,
// and that one is put back at the end.
class MenuDispatchTest : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        m_previousBeep = SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override {
        // The installed handler captures this fixture, so it has to be replaced before the fixture
        // is destroyed.
        SetBeepHandler(m_previousBeep);
        MenuFixture::TearDown();
    }
    int beeps = 0;

private:
    BeepHandler m_previousBeep;
};

TEST_F(MenuDispatchTest, ButtonTableIsIndexedAndRecordsTheLastCommandNumbers) {
    ASSERT_EQ(MenuButtons().size(), 60u);
    // A button's index equals its place in the table, so 0 to 59 are valid and the neighbours 60
    // and -1 give a null pointer.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(FindMenuButton(i)->index, i);
    EXPECT_EQ(FindMenuButton(60), nullptr);
    EXPECT_EQ(FindMenuButton(-1), nullptr);
    // The number kept for a button is often its index but can differ: button 35 keeps 4006, and 57
    // keeps 5037 where its neighbours 56 and 58 keep 5056 and 5058. StoredNumberSelectsItsTab
    // shows which tab such a number leads to.
    const std::pair<int, int> stored[] = {{0, 0},     {13, 13},   {35, 4006}, {54, 5054}, {55, 5055},
                                          {56, 5056}, {57, 5037}, {58, 5058}, {59, 59}};
    for (auto [i, n] : stored)
        EXPECT_EQ(MenuStoredNumber(*FindMenuButton(i)), n) << i;
    EXPECT_EQ(FindMenuButton(13)->after, MenuAfter::ClosesFirst);
    EXPECT_EQ(FindMenuButton(6)->after, MenuAfter::ClosesFirst);
    EXPECT_EQ(FindMenuButton(25)->after, MenuAfter::Stays);
    EXPECT_EQ(FindMenuButton(44)->guard, MenuGuard::LotSetting);
    EXPECT_EQ(FindMenuButton(25)->guard, MenuGuard::None);
    EXPECT_NE(FindMenuTool(QStringLiteral("ID_戻る")), nullptr);
    EXPECT_EQ(FindMenuTool(QStringLiteral("ID_なし")), nullptr);
}

TEST_F(MenuDispatchTest, ArgumentsCarryTheMenuTheWorkFolderAndTheRowsText) {
    EXPECT_EQ(MenuTargetArgs(*FindMenuButton(10)),
              (QVariantList{QStringLiteral("SI_MENU1"), QStringLiteral("公示地")}));
    // Button 24 gets the bare work folder, while button 25 gets the menu's name first and the
    // folder with a slash at its end.
    EXPECT_EQ(MenuTargetArgs(*FindMenuButton(24)), QVariantList{path("DATA/0003")});
    EXPECT_EQ(MenuTargetArgs(*FindMenuButton(25)),
              (QVariantList{QStringLiteral("SI_MENU1"), path("DATA/0003") + QStringLiteral("/")}));
    EXPECT_EQ(MenuTargetArgs(*FindMenuTool(QStringLiteral("ID_評価員txt取込"))), QVariantList{2});
    EXPECT_EQ(MenuTargetArgs(*FindMenuTool(QStringLiteral("ID_ファイル一括削除"))), QVariantList{-1});
    EXPECT_EQ(MenuTargetArgs(*FindMenuButton(16)).size(), 6);
}

TEST_F(MenuDispatchTest, CommandsWithoutARegisteredScreenAreUnavailable) {
    EXPECT_FALSE(MenuCommandAvailable(*FindMenuButton(13)));
    // The check decides which target screens exist. With only these two names accepted, button 13
    // becomes available and 14 does not.
    SetScreenCheck([](const QString &name) { return name == QLatin1String("SI_05") || name == "SI_14"; });
    EXPECT_TRUE(MenuCommandAvailable(*FindMenuButton(13)));
    EXPECT_FALSE(MenuCommandAvailable(*FindMenuButton(14)));
    // Button 18 follows the group evaluation setting.
    gtSettings().GroupEvaluation = 0;
    // The target is worked out anew from the setting on each call: 0 leads to SI_11, which the
    // check above refuses, and 1 to SI_14, which it accepts.
    EXPECT_EQ(MenuTargetScreen(*FindMenuButton(18)), QStringLiteral("SI_11"));
    EXPECT_FALSE(MenuCommandAvailable(*FindMenuButton(18)));
    gtSettings().GroupEvaluation = 1;
    EXPECT_EQ(MenuTargetScreen(*FindMenuButton(18)), QStringLiteral("SI_14"));
    EXPECT_TRUE(MenuCommandAvailable(*FindMenuButton(18)));
    // The menu's own tools always work; buttons with nothing behind them never.
    EXPECT_TRUE(MenuCommandAvailable(*FindMenuTool(QStringLiteral("ID_入力済印一括クリア"))));
    EXPECT_FALSE(MenuCommandAvailable(*FindMenuButton(5)));
    EXPECT_FALSE(MenuCommandAvailable(*FindMenuButton(33)));
}

TEST_F(MenuDispatchTest, MunicipalityGuardOfTheLotSetting) {
    // A municipality number of 0 counts as not entered: the guard shows its box, beeps once and
    // refuses the command.
    titleInfo().gdShikuNo = 0;
    {
        MsgBoxResponder r;
        r.answer(vbOK, QStringLiteral("市区町村番号を入力して下さい"));
        EXPECT_FALSE(CheckMenuGuard(*FindMenuButton(12)));
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(beeps, 1);
    titleInfo().gdShikuNo = 201;
    MsgBoxResponder none;
    EXPECT_TRUE(CheckMenuGuard(*FindMenuButton(12))); // even without SI_04.mdb
}

// The case map of the work file's municipality: a prefecture master that cannot be read is told, not passed over
// as an address without its prefecture.
TEST_F(MenuDispatchTest, TheMunicipalityCaseMapTellsAnUnreadablePrefectureMaster) {
    folders().gszCaseMasterPath = path(QStringLiteral("MASTER"));
    QDir().mkpath(folders().gszCaseMasterPath);
    // The master exists but holds no readable database, so opening it fails, which is a different
    // case from a missing file.
    ASSERT_TRUE(test::WriteNoiseFile(path(QStringLiteral("MASTER/MST_002.MDB"))));
    titleInfo().prefectureNo = 13;
    SetCaselibLoginDialog([] { return 2; }); // no login: no page is opened
    SetUrlOpener([](const QUrl &) { return true; });
    MsgBoxResponder r;
    r.answer(vbOK, QStringLiteral("MST_002.MDB"));
    OpenMunicipalityCaseMap();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.calls().size(), 1u);
    // Both hooks outlive the test, so they are cleared here for the tests that follow.
    SetCaselibLoginDialog({});
    SetUrlOpener({});
}

TEST_F(MenuDispatchTest, LotSettingGuardNeedsALot) {
    // There is no SI_04.MDB yet, so each of the three commands is refused with one box and one
    // beep.
    for (int i : {13, 24, 44}) {
        MsgBoxResponder r;
        r.answer(vbOK, QStringLiteral("「評価宅地設定」を先に行って下さい！"));
        EXPECT_FALSE(CheckMenuGuard(*FindMenuButton(i))) << i;
    }
    // A lot database without rows is refused just like a missing one.
    makeLotDb(QStringLiteral("SI_04.MDB"), {});
    {
        MsgBoxResponder r;
        r.answer(vbOK, QStringLiteral("「評価宅地設定」を先に行って下さい！"));
        EXPECT_FALSE(CheckMenuGuard(*FindMenuButton(13)));
    }
    // Three refusals in the loop and one for the empty database make four; a passing guard adds
    // none.
    EXPECT_EQ(beeps, 4);
    QFile::remove(work("SI_04.MDB"));
    // The list gives one mark per row. A single row is enough for the guard, even with its mark at
    // 0.
    makeLotDb(QStringLiteral("SI_04.MDB"), {0});
    MsgBoxResponder none;
    EXPECT_TRUE(CheckMenuGuard(*FindMenuButton(13)));
    // Button 25 carries no guard, so it passes whatever the work folder holds.
    EXPECT_TRUE(CheckMenuGuard(*FindMenuButton(25)));
}

TEST_F(MenuDispatchTest, TitlePageGuardOfTheTokyoCommands) {
    // One button and two tools share this guard, and its box offers OK alone, leaving no way to go
    // on without a title page.
    for (const MenuCommand *c : {FindMenuButton(58), FindMenuTool(QStringLiteral("ID_H30東京都ＣＳＶ取込")),
                                 FindMenuTool(QStringLiteral("ID_東京都フォーマット取込"))}) {
        MsgBoxResponder r;
        r.answer(vbOK, QStringLiteral("[評価書作成]-[表題入力]を登録してください。"));
        EXPECT_FALSE(CheckMenuGuard(*c));
        EXPECT_EQ(r.calls().at(0).buttons, vbOKOnly);
    }
    makeTitle(13, 101);
    MsgBoxResponder none;
    EXPECT_TRUE(CheckMenuGuard(*FindMenuButton(58)));
}

TEST_F(MenuDispatchTest, KeyResetsClearTheTargetsKeys) {
    SetScreenLotKey(QStringLiteral("SI_05"), QStringLiteral("A-1"), 2, 3);
    ScreenKeys(QStringLiteral("SI_05"))[QStringLiteral("市区町村番号")] = 201;
    ResetMenuKey(*FindMenuButton(13));
    // A key missing from a QVariantMap reads as empty text and 0, so these checks hold whether the
    // reset blanks the entries or removes them.
    const QVariantMap &k = ScreenKeys(QStringLiteral("SI_05"));
    EXPECT_EQ(k.value(QStringLiteral("標準宅地番号")).toString(), QString());
    EXPECT_EQ(k.value(QStringLiteral("標準宅地番号１")).toDouble(), 0);
    EXPECT_EQ(k.value(QStringLiteral("市区町村番号")).toInt(), 201); // parts 1 and 2 stay
    ScreenKeys(QStringLiteral("SI_KJN"))[QStringLiteral("番号")] = QStringLiteral("X");
    // Button 10 points at another screen, whose key has another name, so the reset depends on the
    // command.
    ResetMenuKey(*FindMenuButton(10));
    EXPECT_EQ(ScreenKeys(QStringLiteral("SI_KJN")).value(QStringLiteral("番号")).toString(), QString());
}

TEST_F(MenuDispatchTest, FluctuationPeriodEndsAtThePricePointAndStartsAYearBefore) {
    makeTitle(27, 201);
    setPricePoint(2018, 9, 7);
    // The rate is set to a value other than 0 beforehand, so that a reset of the whole record
    // would show below.
    timeCorrectionPeriod().gdJitenGetsuritu = 0.25;
    SetPeriodToPricePoint();
    // The end is the first day of the price point's month: 2018 + 9 gives 2027, month 7, so
    // 2027/7/1. The start is the same day in 2026.
    EXPECT_EQ(periodDates(), (std::vector<double>{2026, 7, 1, 2027, 7, 1}));
    EXPECT_EQ(timeCorrectionPeriod().gdJitenGetsuritu, 0.25); // the rate is not part of the period
}

TEST_F(MenuDispatchTest, StoredNumberSelectsItsTab) {
    // The low numbers don't form one range per tab: 24 belongs to tab 3 although 22 is on tab 1
    // and 25 on tab 2. From 5000 to 5999 the tab is 4, and the numbers just outside, 4999 and
    // 6000, fall back to tab 0, as do 47 and -1.
    const std::pair<int, int> cases[] = {{0, 0},    {21, 0},   {22, 1},   {30, 1},   {39, 1},   {4006, 1},
                                         {25, 2},   {29, 2},   {45, 2},   {24, 3},   {48, 3},   {47, 0},
                                         {5000, 4}, {5999, 4}, {6000, 0}, {4999, 0}, {5037, 4}, {-1, 0}};
    for (auto [n, tab] : cases)
        EXPECT_EQ(MenuTabForScreenNo(n), tab) << n;
}

TEST_F(MenuDispatchTest, LastCommandIsStoredInTheMenuRow) {
    EXPECT_FALSE(LOAD_si_MENU1(work("")));
    EnsureMenuDb(work(""));
    ASSERT_TRUE(QFile::exists(work("si_MENU1.MDB")));
    // The file now exists but has no row, and loading still reports false.
    EXPECT_FALSE(LOAD_si_MENU1(work("")));
    menuContext().giMenuScreenNo = 4006;
    SAVE_si_MENU1(work(""));
    menuContext().giMenuScreenNo = 57;
    SAVE_si_MENU1(work("")); // edits the same row
    // Cleared in memory, so the 57 below can only come from the file.
    menuContext().giMenuScreenNo = 0;
    ASSERT_TRUE(LOAD_si_MENU1(work("")));
    EXPECT_EQ(menuContext().giMenuScreenNo, 57);
    Database db = Database::OpenDatabase(work("si_MENU1.MDB"));
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT メニュー番号 FROM 固定資産メニュー"));
    EXPECT_EQ(rs.RecordCount(), 1);
    // The selected field holds -1 in the menu's row, not the command number, which is kept in
    // another field.
    EXPECT_EQ(rs.Value(0).toDouble(), -1);
}

TEST_F(MenuDispatchTest, ClearingInputMarksAsksAndSkipsMissingFiles) {
    // Each list entry is the input mark of one row. Only two of the files are made, so the
    // clearing has to pass over those that are absent.
    makeLotDb(QStringLiteral("SI_05.MDB"), {1, 0, 1});
    makeLotDb(QStringLiteral("si_09.mdb"), {1});
    {
        MsgBoxResponder r;
        // Answering No returns false and leaves the marks as they were.
        r.answer(vbNo, QStringLiteral("入力済印"));
        EXPECT_FALSE(CLA_Sirushi(work("")));
    }
    EXPECT_EQ(marks(QStringLiteral("SI_05.MDB")), (QList<int>{1, 0, 1}));
    MsgBoxResponder r;
    r.answer(vbYes).answer(vbOK, QStringLiteral("処理は終了しました。"));
    EXPECT_TRUE(CLA_Sirushi(work("")));
    EXPECT_EQ(marks(QStringLiteral("SI_05.MDB")), (QList<int>{0, 0, 0}));
    EXPECT_EQ(marks(QStringLiteral("si_09.mdb")), (QList<int>{0}));
}

TEST_F(MenuDispatchTest, CacheToolWritesOneOrZero) {
    WriteMenuCache(true);
    EXPECT_EQ(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")), QStringLiteral("1"));
    EXPECT_TRUE(MenuCacheTicked());
    WriteMenuCache(false);
    EXPECT_EQ(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache")), QStringLiteral("0"));
    EXPECT_FALSE(MenuCacheTicked());
}

TEST_F(MenuDispatchTest, ButtonStatesFollowStyleAndGroupEvaluation) {
    // A reference to the global settings, so the assignments below are seen by the next
    // MenuButtonStatesNow(). The returned states are a snapshot and have to be fetched again after
    // a change.
    SettingsRecord &s = gtSettings();
    s.SummaryStyleNo = 6;
    s.GroupEvaluationInUse = 1;
    s.GroupEvaluation = 1;
    MenuButtonStates st = MenuButtonStatesNow();
    EXPECT_TRUE(st.button18Enabled);
    EXPECT_FALSE(st.button41Enabled);
    EXPECT_EQ(st.button18Caption, QStringLiteral("  ６．親子格差(ｸﾞﾙｰﾌﾟ)"));
    EXPECT_FALSE(st.button7Visible);
    // The style stays at 6. Turning group evaluation off disables button 18 and gives it the
    // caption of the older factor screen.
    s.GroupEvaluationInUse = 0;
    s.GroupEvaluation = 0;
    st = MenuButtonStatesNow();
    EXPECT_FALSE(st.button18Enabled);
    EXPECT_FALSE(st.button41Enabled);
    EXPECT_EQ(st.button18Caption, QStringLiteral("  ６．(旧)要因別格差率"));
    // With style 0 both buttons are enabled although group evaluation is still off.
    s.SummaryStyleNo = 0;
    defaultInfo().gaSetteiPrefCode[0] = 38;
    defaultInfo().gdSetteiAppraiserCode = 3551;
    titleInfo().prefectureNo = 11;
    st = MenuButtonStatesNow();
    EXPECT_TRUE(st.button18Enabled && st.button41Enabled && st.button7Visible);
    EXPECT_TRUE(st.topologyVisible && st.otherOutputMenuVisible && st.saitamaVisible);
}

TEST_F(MenuDispatchTest, TokyoToolsOnlyForTheSpecialWards) {
    // Without a title page in the work folder the answer is false.
    EXPECT_FALSE(Check_13(work("")));
    // The special wards have the municipality codes 101 to 123 in prefecture 13, so 123 is the
    // last to pass and 124 the first to fail.
    makeTitle(13, 123);
    EXPECT_TRUE(Check_13(work("")));
    QFile::remove(work("SI_01.MDB"));
    makeTitle(13, 124);
    EXPECT_FALSE(Check_13(work("")));
}

TEST_F(MenuDispatchTest, TitleFiguresRefreshFromTheWorkFolder) {
    titleInfo().gszCityName = QStringLiteral("前");
    // No title page exists yet, so the figures in memory stay as they are.
    Get_SI_01();
    EXPECT_EQ(titleInfo().gszCityName, QStringLiteral("前"));
    makeTitle(13, 101);
    Get_SI_01();
    EXPECT_EQ(titleInfo().prefectureNo, 13);
    EXPECT_EQ(titleInfo().gdShikuNo, 101);
    EXPECT_EQ(titleInfo().gszTeishutsusaki, QStringLiteral("都税"));
    EXPECT_EQ(AddresseePanelText(), QStringLiteral("提 出 先： 都税"));
}

TEST_F(MenuDispatchTest, ATitlePageThatCannotBeReadIsToldOnceAndKeepsTheTitleFigures) {
    makeTitle(13, 101);
    Get_SI_01();
    // The file can still be opened as a database, but the table that holds the title is gone.
    WithOpenDatabase(work("SI_01.MDB"), [](Database &db) { db.Execute(QStringLiteral("DROP TABLE 主テーブル")); });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, work("SI_01.MDB"));
    Get_SI_01(); // every activation of the menu reads it again
    Get_SI_01();
    // One answer is queued for two reads: the first reports the file and the second stays silent.
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(titleInfo().gdShikuNo, 101);
}

} // namespace
