/*
 * Runs the commands of the register list against a real register file and checks three places
 * after each: the file, the grid with its marks, and the lot held by the register screen. The
 * fixture stores lots A, B and C and searches them into rows 1 to 3; a test then marks rows,
 * queues the answers to the message boxes and calls a command through view(). A mark is the sign
 * of unfinished work, so the marks left over tell how far a run came. The entry and the search
 * area are shared by the program and are reset before each test.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "lots/RegisterFixture.h"
#include "lots/RegisterListCommands.h"
#include "lots/RegisterStore.h"
#include "maps/Geocoding.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/MasterDbs.h"
#include "storage/OptionDbs.h"
#include "support/DbTestUtil.h"
#include "support/LoopbackHttp.h"

namespace doza {
namespace {

// A panel that records what it was shown and asks to stop before a given row.
class RecordingProgress : public RegisterListProgress {
public:
    void Begin(const QString &title, int rows) override {
        titles << title;
        max = rows;
    }
    // Setting stopRequested is all the panel does. The command reads it, asks whether to stop and
    // acts on the answer, so stopAt lets a test interrupt a run at a known row.
    void Step(int row) override {
        steps << row;
        if (row == stopAt)
            stopRequested = true;
    }
    void ShowLot(const QString &text) override { lots << text; }
    void End() override { ++ended; }
    QStringList titles, lots;
    QList<int> steps;
    int max = 0, stopAt = -1, ended = 0;
};

// The runs that store each marked lot on its own: the question answered, the field of lot A they change, its
// list column and the value stored there.
struct MarkedLotRun {
    const char *question;
    int answer;
    bool (*command)(const RegisterListView &);
    const char *field;
    int column;
    QVariant stored;
};
std::vector<MarkedLotRun> MarkedLotRuns() {
    // Both runs change lot A visibly: its 整理番号 goes from 1 to 0 and 東町1番 becomes 東町１番. A run that
    // left A as it was could not show whether the row had been stored.
    return {{"整理番号を全てクリア", vbYes, SEIRINO_Cla, "整理番号", kListSeiri, 0.0},
            {"半角を全角にします。", vbOK, ZpfConvShozaiWide, "所在地番", kListLocation, U("東町１番")}};
}

class RegisterListCommandsTest : public test::RegisterFixture {
protected:
    void SetUp() override {
        RegisterFixture::SetUp();
        // The resets come before the search so that no lot or callback of an earlier test is still
        // in place.
        ResetRegisterEntry();
        ResetRegisterSearchArea();
        // The lots differ on purpose: A has a number 1 in its key and a 住居表示, B is already
        // confirmed on the map, and C has half-width kana in its 所在地番.
        addLot("A", 1, 0, {{"整理番号", 1}, {"略称", "甲"}, {"所在地番", "東町1番"}, {"住居表示", "東町1-1"}});
        addLot("B", 0, 0, {{"整理番号", 2}, {"略称", "乙"}, {"所在地番", "東町2番"}, {"確定フラグ", 1}});
        addLot("C", 0, 0, {{"整理番号", 3}, {"略称", "丙"}, {"所在地番", "東町3-4ｱ"}});
        // The municipality in the conditions does two jobs: it selects the register to search, and
        // together with the lot number it forms the key under which a row is stored.
        conditions.number[0] = "7";
        conditions.text[0] = "東町";
        SetupRegisterListGrid(grid);
        Kensaku(grid, conditions);
    }
    void mark(std::initializer_list<int> rows) {
        for (int r : rows)
            SetRowMark(grid, r, true);
    }
    QList<int> marked() const {
        QList<int> rows;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            if (IsRowMarked(grid, r))
                rows << r;
        return rows;
    }
    RegisterListView view() { return {grid, conditions}; }
    // The register refuses every change that makes a row lot B.
    void refuseLotB() {
        // RAISE(ABORT) undoes the refused statement and reports an error, so B keeps its old
        // values while rows stored before it are not touched.
        ASSERT_EQ(test::ExecEngineSql(registerPath(), "CREATE TRIGGER refuse_b BEFORE UPDATE ON 主テーブル WHEN "
                                                      "NEW.標準宅地番号 = 'B' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                  "");
    }
    // The prefecture master of the case part with 東京都 (13).
    void makePrefectureMaster() {
        // Code 13 matches the prefecture number set in the base fixture; the name found for it
        // opens the address sent to the map server.
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        Database db;
        Create_MasterDB(1, 10, path("MASTER/MST_002.MDB"), db);
        db = Database::OpenDatabase(path("MASTER/MST_002.MDB"));
        db.Execute("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都')");
        db.Close();
    }
    GridModel grid;
    RegisterListConditions conditions;
};

// The last argument asks for the map to be shown again, which the callback counts. Row 2 loads lot
// B with its full key, and row 0 must leave the count at 1.
TEST_F(RegisterListCommandsTest, CallingUpARowLoadsItWithoutSavingTheShownLotAndCopiesTheConditions) {
    int redisplays = 0;
    registerSearchArea().searchReDisp = [&](qint32, const QString &) { ++redisplays; };
    CallUpListRow(view(), 2, true);
    const RegisterEntry &entry = registerEntry();
    EXPECT_EQ(entry.registerKey, (LotKey{7, "東町", "B", 0, 0}));
    EXPECT_EQ(entry.inputs.Text(2), "乙"); // 略称
    EXPECT_EQ(redisplays, 1);
    EXPECT_EQ(registerSearchArea().kanri, "東町");
    CallUpListRow(view(), 0, true); // the heading row calls nothing up
    EXPECT_EQ(redisplays, 1);
}

TEST_F(RegisterListCommandsTest, DeleteEverywhereRemovesTheMarkedLotsAndClearsTheRegisterScreen) {
    // C is both shown and marked, so its deletion must empty the key on the screen. The
    // municipality, 7 and 東町, stays for the next entry.
    CallUpListRow(view(), 3, false);
    mark({1, 3});
    MsgBoxResponder answers;
    answers.answer(vbNo, "完全削除");
    // Answering No changes nothing, marks included, which is why the second call can work on the
    // same rows.
    EXPECT_FALSE(DATA_DEL(view()));
    answers.answer(vbYes, "完全削除");
    EXPECT_TRUE(DATA_DEL(view()));
    EXPECT_EQ(lotCount(), 1);
    EXPECT_EQ(grid.MaxRows(), 1);
    EXPECT_EQ(grid.GetText(kListLotNo, 1), "B");
    const RegisterEntry &entry = registerEntry();
    EXPECT_TRUE(entry.registerKey.IsEmpty());
    EXPECT_EQ(entry.inputs.Number(0), 7);
    EXPECT_EQ(entry.inputs.Text(0), "東町");
}

TEST_F(RegisterListCommandsTest, ALotThatCannotBeDeletedStaysWholeAndMarkedWithTheLotsAfterIt) {
    {
        // A tree file whose table lacks the key's columns: the deletion of any lot fails there.
        Database db = Database::CreateDatabase(LotFilePath("SI_04.MDB"));
        db.CreateTableDef(TableDef{"旧テーブル", 0, {FieldDef::Text("標準宅地番号", 255)}, {}});
        db.Close();
    }
    mark({1, 3});
    MsgBoxResponder answers;
    // Three boxes are expected: the question, the error of the tree file and the message naming
    // lot A. The run ends there, so C gets no box of its own, and all three lots remain in the
    // register.
    answers.answer(vbYes, "完全削除").answer(vbOK, "SI_04.MDB").answer(vbOK, "標準宅地『A");
    EXPECT_FALSE(DATA_DEL(view()));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(lotCount(), 3);
    EXPECT_EQ(marked(), (QList<int>{1, 3}));
}

// With an empty municipality name in the conditions the key does not match the stored 東町, so no
// lot is found. The command still returns true and removes the marks, but A keeps its 整理番号 of 1.
// Once the name is back, the same marks set A to 0, while the unmarked C keeps 3.
TEST_F(RegisterListCommandsTest, RowsAreKeyedByTheMunicipalityConditionsNotByTheirColumns) {
    conditions.text[0] = ""; // the register's rows carry 東町
    mark({1, 2});
    MsgBoxResponder answers;
    answers.answer(vbYes, "整理番号を全てクリア");
    EXPECT_TRUE(SEIRINO_Cla(view()));
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "A", 1, 0}, "整理番号").toDouble(), 1);
    EXPECT_TRUE(marked().isEmpty()); // not found, still unmarked

    conditions.text[0] = "東町";
    Kensaku(grid, conditions);
    mark({1, 2});
    answers.answer(vbYes, "整理番号を全てクリア");
    EXPECT_TRUE(SEIRINO_Cla(view()));
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "A", 1, 0}, "整理番号").toDouble(), 0);
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "C", 0, 0}, "整理番号").toDouble(), 3);
}

// A lot the register refuses ends the run: the lots before it keep what was stored and lose their marks, it and
// the lots after it keep theirs (the screen shows the error box).
TEST_F(RegisterListCommandsTest, ALotTheRegisterRefusesEndsTheRunAndTheLotsBeforeItStay) {
    refuseLotB();
    for (const MarkedLotRun &run : MarkedLotRuns()) {
        SCOPED_TRACE(run.question);
        // Searching again gives the second run a fresh list, without the marks on rows 2 and 3
        // that the first one left.
        Kensaku(grid, conditions);
        mark({1, 2, 3});
        MsgBoxResponder answers;
        answers.answer(run.answer, U(run.question));
        EXPECT_THROW(run.command(view()), DbError);
        EXPECT_EQ(fieldOf({7, "東町", "A", 1, 0}, run.field), run.stored);
        EXPECT_EQ(marked(), (QList<int>{2, 3}));
    }
    // C comes after the refused B and was never reached, so its number is still 3.
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "C", 0, 0}, "整理番号").toDouble(), 3);
}

// After a refused lot the list shows what was stored, and the register screen no longer holds the first lot's
// old values: its next save would write them back over the lot the run had stored.
TEST_F(RegisterListCommandsTest, AfterARefusedLotTheScreensShowWhatTheRunStored) {
    refuseLotB();
    for (const MarkedLotRun &run : MarkedLotRuns()) {
        SCOPED_TRACE(run.question);
        Kensaku(grid, conditions);
        // A has to be called up before the run: the screen then holds its old values, which is the
        // state this test is about.
        CallUpListRow(view(), 1, false); // A
        mark({1, 2, 3});
        MsgBoxResponder answers;
        answers.answer(run.answer, U(run.question));
        EXPECT_THROW(run.command(view()), DbError);
        EXPECT_EQ(marked(), (QList<int>{2, 3}));
        EXPECT_EQ(grid.GetText(run.column, 1), run.stored.toString());
        // This plays the user's next save. If the entry still held A as it was loaded, the save
        // would bring back 整理番号 1 or 東町1番.
        SaveLotRecord(registerEntry(), 0);
        EXPECT_EQ(fieldOf({7, "東町", "A", 1, 0}, run.field), run.stored);
    }
}

TEST_F(RegisterListCommandsTest, CopyIntoMarkedLotsKeepsTheirOwnNamesAndLeavesTheSourceShown) {
    MsgBoxResponder answers;
    answers.answer(vbOK, "先に、複写元のデータを呼び出してください。");
    // The municipality is filled but no lot number is, so the command asks for a source to be
    // called up and leaves the mark alone.
    registerEntry().inputs.SetNumber(0, 7);
    registerEntry().inputs.SetText(0, "東町");
    mark({3});
    EXPECT_FALSE(ALL_COPY(view()));

    CallUpListRow(view(), 1, false); // A
    const RegisterItem *location = FindRegisterField("所在地番");
    ASSERT_NE(location, nullptr);
    // The address is changed on the screen and not saved. C receiving 東町9番 while A keeps 東町1番 in
    // the file shows that the copy is taken from the inputs and not from the stored lot.
    registerEntry().inputs.SetFieldValue(*location, "東町9番");
    answers.answer(vbNo,
                   "現在表示している\n7東町 A 1－0の標準宅地の内容を\n印のついている標準宅地に複写しても良いですか？");
    EXPECT_FALSE(ALL_COPY(view()));
    answers.answer(vbYes, "印のついている標準宅地に複写");
    EXPECT_TRUE(ALL_COPY(view()));
    const LotKey c{7, "東町", "C", 0, 0};
    EXPECT_EQ(fieldOf(c, "所在地番").toString(), "東町9番");
    EXPECT_EQ(fieldOf(c, "略称").toString(), "丙");
    EXPECT_EQ(registerEntry().registerKey, (LotKey{7, "東町", "A", 1, 0}));
    EXPECT_EQ(fieldOf({7, "東町", "A", 1, 0}, "所在地番").toString(), "東町1番"); // the source was not saved
}

// A lot the register refuses is told and keeps its mark while the run goes on with the lots after it: the copy
// of the shown lot keeps it through the new search, the nearest station names it in its end message.
TEST_F(RegisterListCommandsTest, ALotTheCopyOrTheStationRunCouldNotStoreKeepsItsMark) {
    // The trigger looks at the lot number before the change, so it refuses B whatever the copy
    // would write into it.
    ASSERT_EQ(test::ExecEngineSql(registerPath(), "CREATE TRIGGER refuse_b BEFORE UPDATE ON 主テーブル WHEN "
                                                  "OLD.標準宅地番号 = 'B' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    CallUpListRow(view(), 1, false); // A
    registerEntry().inputs.SetFieldValue(*FindRegisterField("所在地番"), "東町9番");
    mark({2, 3});
    {
        MsgBoxResponder answers;
        answers.answer(vbYes, "印のついている標準宅地に複写").answer(vbOK);
        EXPECT_TRUE(ALL_COPY(view()));
        EXPECT_TRUE(answers.allAnswered());
        // Two calls are the question and one error box for B. C is stored after it without a
        // further box, unlike the runs that end at the first refused lot.
        EXPECT_EQ(answers.calls().size(), 2u);
    }
    EXPECT_EQ(fieldOf({7, "東町", "C", 0, 0}, "所在地番").toString(), "東町9番");
    EXPECT_EQ(fieldOf({7, "東町", "B", 0, 0}, "所在地番").toString(), "東町2番");
    EXPECT_EQ(marked(), QList<int>{2});

    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), db);
    // The point list is created first and then opened again by its path to be filled.
    db = Database::OpenDatabase(LotFilePath("SI_OPT_13.MDB"));
    db.Execute("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 最寄駅線, 最寄駅名) VALUES "
               "(7, '東町', 'B', 0, 0, '北', '二丁目'), (7, '東町', 'C', 0, 0, '南', '三丁目')");
    db.Close();
    mark({2, 3});
    RecordingProgress progress;
    MsgBoxResponder answers;
    answers.answer(vbOK, "最寄駅を再取得します。").answer(vbOK);
    // B is refused again and C is stored as 南 三丁目, line and name joined by a blank. The end
    // message therefore counts one lot, the same one that keeps its mark.
    answers.answer(vbOK, U("処理を終了しました。\r\n\r\n1件は最寄駅を再取得できなかったため、印を残しています。"));
    EXPECT_TRUE(ZpfGet_SI_OPT_13(view(), progress));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(fieldOf({7, "東町", "C", 0, 0}, "最寄駅").toString(), "南 三丁目");
    EXPECT_EQ(marked(), QList<int>{2});
}

TEST_F(RegisterListCommandsTest, ConfirmingSetsAtOnceReleasingAsksAndAStopKeepsWhatIsDone) {
    RecordingProgress progress;
    mark({1, 3});
    MsgBoxResponder answers;
    answers.answer(vbOK, "変換終了しました。");
    // Setting the flag to 1 asks nothing beforehand, while setting it to 0 needs a Yes. The panel
    // is given 3 rows although two are marked, because the steps count rows of the list.
    EXPECT_TRUE(SetMapConfirmation(view(), 1, progress));
    EXPECT_EQ(grid.GetText(kListFinal, 3), "1");
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "C", 0, 0}, "確定フラグ").toDouble(), 1);
    EXPECT_EQ(progress.titles, QStringList{"ただいま確定フラグを設定しています..."});
    EXPECT_EQ(progress.max, 3);

    mark({1, 2, 3});
    progress.stopAt = 2;
    answers.answer(vbYes, "地図確定を、全て解除します。");
    // The stop request at row 2 is withdrawn with No, so the run goes on to row 3 and no mark is
    // left.
    answers.answer(vbNo, "処理を中止します。よろしいですか？"); // withdrawn
    answers.answer(vbOK, "変換終了しました。");
    EXPECT_TRUE(SetMapConfirmation(view(), 0, progress));
    EXPECT_TRUE(marked().isEmpty());

    mark({1, 2, 3});
    answers.answer(vbYes, "処理を中止します。よろしいですか？");
    answers.answer(vbOK, "処理を中止しました。");
    EXPECT_FALSE(SetMapConfirmation(view(), 1, progress));
    // Here the stop is confirmed before row 2. Row 1 is done and shows 1, while row 3 still shows
    // the 0 of the release before.
    EXPECT_EQ(marked(), (QList<int>{2, 3}));
    EXPECT_EQ(grid.GetText(kListFinal, 1), "1");
    EXPECT_EQ(grid.GetText(kListFinal, 3), "0");
    // The panel is closed once per run, including the one that was stopped.
    EXPECT_EQ(progress.ended, 3);
}

// A long run that ends early (stopped or refused) still reloads the lot the register screen shows, so that its
// next save keeps what the run wrote.
TEST_F(RegisterListCommandsTest, ALongRunEndedEarlyReloadsTheRegisterScreen) {
    RecordingProgress progress;
    CallUpListRow(view(), 1, false); // A, not confirmed
    mark({1, 2, 3});
    progress.stopAt = 2;
    MsgBoxResponder answers;
    answers.answer(vbYes, "処理を中止します。よろしいですか？").answer(vbOK, "処理を中止しました。");
    EXPECT_FALSE(SetMapConfirmation(view(), 1, progress));
    // The entry was loaded while A was not confirmed. Without a reload after the stop this save
    // would put the flag back to 0.
    SaveLotRecord(registerEntry(), 0);
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "A", 1, 0}, "確定フラグ").toDouble(), 1);

    ASSERT_EQ(test::ExecEngineSql(registerPath(), "CREATE TRIGGER refuse_b BEFORE UPDATE ON 主テーブル WHEN "
                                                  "OLD.標準宅地番号 = 'B' BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    {
        Database db = Database::OpenDatabase(registerPath());
        // A must start as confirmed here, so that releasing it changes the stored value and a
        // stale screen would bring back the 1.
        db.Execute(U("UPDATE 主テーブル SET 確定フラグ = 1 WHERE 標準宅地番号 = 'A'"));
        db.Close();
    }
    // The panel is used a second time, so its stop row has to be taken out; this run should end
    // through the refused lot alone.
    progress.stopAt = -1;
    CallUpListRow(view(), 1, false);
    mark({1, 2, 3});
    answers.answer(vbYes, "地図確定を、全て解除します。");
    EXPECT_THROW(SetMapConfirmation(view(), 0, progress), DbError);
    EXPECT_EQ(marked(), (QList<int>{2, 3}));
    SaveLotRecord(registerEntry(), 0);
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "A", 1, 0}, "確定フラグ").toDouble(), 0);
}

TEST_F(RegisterListCommandsTest, GeocodingSkipsConfirmedRowsAndWritesWhatTheMapServerFound) {
    test::LoopbackHttp server;
    // The address asked for joins the prefecture name and A's 住居表示, not its 所在地番. The reply holds
    // latitude, then longitude. There is no route for C, so that lot counts as not found.
    server.route("/~jirei/ZENRIN/index.php?add=東京都東町1-1", {200, "35.25,139.5"});
    makePrefectureMaster();
    // The server address is read from the settings file, so this entry sends the requests to the
    // local server of the test.
    WriteIni("WebServers", "MapServer", QString(), server.base());
    mark({1, 2, 3});
    RecordingProgress progress;
    MsgBoxResponder answers;
    answers.answer(vbYes, "地図確定を行っていないポイントのみ、緯度経度を取得します。");
    answers.answer(vbOK, "終了しました。");
    EXPECT_TRUE(GeocodeMarkedLots(view(), progress));
    // A skipped row keeps its mark, but a row that was looked up loses it even when nothing was
    // found, as C does.
    EXPECT_EQ(marked(), QList<int>{2}); // B is confirmed on the map
    EXPECT_EQ(grid.GetText(kListLat, 1), "35.25");
    EXPECT_EQ(grid.GetText(kListLon, 1), "139.5");
    EXPECT_DOUBLE_EQ(fieldOf({7, "東町", "A", 1, 0}, "経度").toDouble(), 139.5);
    EXPECT_TRUE(fieldOf({7, "東町", "C", 0, 0}, "緯度").isNull()); // not found: unchanged
    EXPECT_EQ(progress.lots, (QStringList{"A 1 - 0", "C 0 - 0"}));
}

TEST_F(RegisterListCommandsTest, WithoutAMapServerNothingIsGeocodedAndTheRowsAreUnmarked) {
    makePrefectureMaster();
    mark({1});
    RecordingProgress progress;
    MsgBoxResponder answers;
    answers.answer(vbYes, "緯度経度を取得します。");
    answers.answer(vbOK, "終了しました。");
    // Without the MapServer entry the run still goes to its end and reports success, and the
    // latitude in the list stays 0.
    EXPECT_TRUE(GeocodeMarkedLots(view(), progress));
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(grid.GetText(kListLat, 1), "0");
}

// Cancel leaves the rows marked, so the second call converts the same two lots and reports 2. In C
// the digits, the hyphen and the half-width ｱ all become wide.
TEST_F(RegisterListCommandsTest, WideningCountsTheConvertedLots) {
    mark({2, 3});
    MsgBoxResponder answers;
    answers.answer(vbCancel, "半角を全角にします。");
    EXPECT_FALSE(ZpfConvShozaiWide(view()));
    answers.answer(vbOK, "半角を全角にします。");
    answers.answer(vbOK, "[2]件のデータを変換しました！");
    EXPECT_TRUE(ZpfConvShozaiWide(view()));
    EXPECT_EQ(fieldOf({7, "東町", "C", 0, 0}, "所在地番").toString(), "東町３－４ア");
    // The second button is the default, so pressing Enter without reading cancels the conversion.
    EXPECT_EQ(answers.calls()[0].buttons & vbDefaultButton2, vbDefaultButton2);
}

TEST_F(RegisterListCommandsTest, NearestStationNeedsThePointListAndTheRegister) {
    mark({1});
    RecordingProgress progress;
    MsgBoxResponder answers;
    answers.answer(vbOK, "地点一覧表が存在しません！");
    // The missing point list is found before any work, so the mark on row 1 stays and serves the
    // second call.
    EXPECT_FALSE(ZpfGet_SI_OPT_13(view(), progress));
    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), db);
    db = Database::OpenDatabase(LotFilePath("SI_OPT_13.MDB"));
    db.Execute("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 最寄駅線, 最寄駅名) VALUES "
               "(7, '東町', 'A', 1, 0, '東', '駅前')");
    db.Close();
    answers.answer(vbOK, "最寄駅を再取得します。");
    answers.answer(vbOK, "処理を終了しました。");
    EXPECT_TRUE(ZpfGet_SI_OPT_13(view(), progress));
    EXPECT_EQ(fieldOf({7, "東町", "A", 1, 0}, "最寄駅").toString(), "東 駅前");
    EXPECT_TRUE(marked().isEmpty());
}

// Copying needs the shown lot's municipality; the nearest station needs the register; clearing the 整理番号
// leaves the register screen empty.
TEST_F(RegisterListCommandsTest, CopyNeedsTheMunicipalityStationsTheRegisterAndClearingEmptiesTheScreen) {
    mark({1});
    MsgBoxResponder answers;
    answers.answer(vbOK, "複写元のデータは、市区町村が正しく入力されていません。");
    // The lot number is filled this time and the municipality number is left at 0, which leads to
    // the other refusal of the copy.
    registerEntry().inputs.SetText(0, "東町");
    registerEntry().inputs.SetText(1, "A");
    EXPECT_FALSE(ALL_COPY(view())); // 市区町村№ 0
    EXPECT_EQ(answers.calls().back().buttons & vbInformation, vbInformation);

    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), db);
    db.Close();
    RecordingProgress progress;
    RegisterListConditions other = conditions;
    // No register was made for municipality 8. The point list exists by now, so the missing
    // register is what stops the command, before the panel is opened or a mark is removed.
    other.number[0] = "8";
    answers.answer(vbOK, "標準宅地調書が存在しません！");
    EXPECT_FALSE(ZpfGet_SI_OPT_13({grid, other}, progress));
    // vbExclamation is 48, two bits that vbCritical (16) and vbQuestion (32) hold singly, so the
    // comparison must be with the whole value.
    EXPECT_EQ(answers.calls().back().buttons & vbExclamation, vbExclamation);
    EXPECT_TRUE(progress.titles.isEmpty());
    EXPECT_EQ(marked(), QList<int>{1});

    // The shown lot is B while the mark is on A. The screen is emptied all the same, so clearing
    // does not depend on the shown lot being marked.
    CallUpListRow(view(), 2, false);
    ASSERT_FALSE(registerEntry().registerKey.IsEmpty());
    answers.answer(vbYes, "整理番号を全てクリア");
    EXPECT_TRUE(SEIRINO_Cla(view()));
    EXPECT_TRUE(registerEntry().registerKey.IsEmpty());
    EXPECT_EQ(registerEntry().inputs.Text(2), "");
    EXPECT_TRUE(answers.allAnswered());
}

// A prefecture and municipality already in the text are not written twice. 字中島 is cut out while
// 大字島内 and the number behind it stay. A given 住居表示 takes the place of the 所在地番, and with both
// empty the municipality alone remains.
TEST(Geocoding, AddressesAreShortAndWithoutTheSmallSection) {
    EXPECT_EQ(Map_MakeAddress("長野県", "松本市", "長野県松本市大字島内字中島１２３番地", ""),
              "長野県松本市大字島内１２３番地");
    EXPECT_EQ(Map_MakeAddress("長野県", "松本市", "島内", "島内１－２"), "長野県松本市島内１－２");
    EXPECT_EQ(Map_MakeAddress("長野県", "松本市", "", ""), "長野県松本市");
    EXPECT_EQ(Map_CutAza("大字島内字中島"), "大字島内");
    // A 字 inside a name does not start a cut: 十字町字東１ comes back unchanged.
    EXPECT_EQ(Map_CutAza("十字町字東１"), "十字町字東１");
}

} // namespace
} // namespace doza
