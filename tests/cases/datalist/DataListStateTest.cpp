// The list's state without its screen: ticks, row keys, the hand-back and the search hand-over to a card, the
// re-search and the batch loop with its tally.
#include <gtest/gtest.h>

#include "cases/datalist/DataListOps.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ListSheets.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

// A card that records what the list asked of it.
struct FakeCaller : DataListCaller {
    // The fake starts as a transaction card that shows no case, takes searches and can save; a
    // test changes only what it needs.
    QString form = QStringLiteral("SI_T01");
    ListRowKey shown;
    bool search = true;
    // One list for all calls, so a test can compare their order as well as their presence.
    QStringList log;
    QString keyBox, order;
    // -1 until a search is handed over, which tells "never called" apart from an extraction sheet
    // with 0 rows.
    int extractionRows = -1;

    QString callerForm() const override { return form; }
    ListRowKey shownKey() const override { return shown; }
    // Moves the fake to the new key as a real card would, so later comparisons with shownKey see
    // the case now displayed.
    void showCase(const ListRowKey &key) override {
        shown = key;
        log << QStringLiteral("show:") + key.text;
    }
    void reloadShown() override { log << QStringLiteral("reload:") + shown.text; }
    bool saves = true; // what saveShown answers
    bool saveShown() override {
        log << QStringLiteral("save");
        return saves;
    }
    // Only notes the call and leaves `shown` as it is, so a test recognises the clearing by the
    // log and not by the key.
    void clearShown() override { log << QStringLiteral("clear"); }
    bool takesSearch() const override { return search; }
    // Keeps the row count of the extraction sheet instead of a reference to it, enough to tell
    // which sheet arrived.
    void takeSearch(const QString &k, const QString &o, const GridModel &extraction) override {
        keyBox = k;
        order = o;
        extractionRows = extraction.MaxRows();
        log << QStringLiteral("take");
    }
    void reSearch() override { log << QStringLiteral("research"); }
};

// A panel that stops when asked at a given row.
struct FakeProgress : ListProgress {
    // Row before which the panel asks for a stop; 0 never stops.
    int stopAt = 0;
    int current = 0;
    QString text, ended;
    // -1 until begin is called, so a batch that ended before it opened the panel can be
    // recognised.
    int rows = -1;
    void begin(const QString &t, int r) override { text = t, rows = r; }
    // `current` is the last row reported, so the next one is taken to be current + 1. With stopAt
    // 3 the checks see 1, 2 and 3 and the third one stops, leaving rows 1 and 2 done. This fits
    // consecutive ticked rows only.
    bool checkCancel() override { return stopAt > 0 && current + 1 >= stopAt; }
    void step(int row) override { current = row; }
    void end(const QString &message) override { ended = message; }
};

// Fixture around the one shared list object. listOf fills it with keys and attaches a fake card,
// the test then calls the list's operations, and the results are read from the grid, the card's
// log and the panel.
class DataListStateTest : public TestEnv {
protected:
    // The list state outlives a single test, so it is reset on both sides: after the environment
    // is set up and before it is taken down.
    void SetUp() override {
        TestEnv::SetUp();
        ResetDataList();
    }
    void TearDown() override {
        ResetDataList();
        TestEnv::TearDown();
    }
    // The list set to `kind` with rows of keys (cases: 管理１ and 管理２; points: 番号, 番号１, 番号２, 番号№).
    DataListState &listOf(const QString &kind, const std::vector<ListRowKey> &keys) {
        // A reference to the shared object, not a new list: a second call in the same test refills
        // the list that the first reference also names.
        DataListState &s = dataList();
        // No database stands behind this name, so the rows are just those set below and a call-up
        // finds nothing.
        s.pu_ReDisp_Ini(path(QStringLiteral("none.MDB")), kind);
        GridModel &g = s.list();
        g.SetMaxCols(6);
        g.SetMaxRows(int(keys.size()));
        // Column 1 holds the ticks and is made a check box over all rows; the key parts follow in
        // columns 2 to 5.
        g.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
        for (int r = 1; r <= int(keys.size()); ++r) {
            // Grid rows count from 1, the vector from 0.
            const ListRowKey &k = keys[size_t(r - 1)];
            g.SetText(2, r, k.text);
            g.SetText(3, r, QString::number(k.n1));
            g.SetText(4, r, QString::number(k.n2));
            g.SetText(5, r, QString::number(k.cityNo));
        }
        s.caller = &caller;
        return s;
    }
    FakeCaller caller;
};

// The kinds are set one after another on the same state on purpose, since some fields carry over:
// the direct method leaves the correction table of the transaction kind in place, while the rental
// kind empties it.
TEST_F(DataListStateTest, KindsSetTheirTablesAndTheIncomeKindsKeepTheCorrectionTable) {
    DataListState &s = dataList();
    s.pu_ReDisp_Ini(QStringLiteral("a.MDB"), QStringLiteral("取引宅地"));
    EXPECT_EQ(s.correction, QStringLiteral("取引宅地補正"));
    s.pu_ReDisp_Ini(QStringLiteral("b.MDB"), QStringLiteral("直接法"));
    EXPECT_EQ(s.header, QStringLiteral("直接法１"));
    EXPECT_EQ(s.correction, QStringLiteral("取引宅地補正"));
    s.pu_ReDisp_Ini(QStringLiteral("c.MDB"), QStringLiteral("賃貸"));
    EXPECT_EQ(s.correction, QString());
    s.pu_ReDisp_Ini(QStringLiteral("d.MDB"), QStringLiteral("公示地"));
    EXPECT_EQ(s.header, QStringLiteral("主テーブル"));
    EXPECT_EQ(s.codes, QString());
    // An unknown kind takes over the file and has a null `kind`, but the header table is still the
    // one left by the kind before.
    s.pu_ReDisp_Ini(QStringLiteral("e.MDB"), QStringLiteral("その他"));
    EXPECT_EQ(s.file, QStringLiteral("e.MDB"));
    EXPECT_EQ(s.header, QStringLiteral("主テーブル"));
    EXPECT_EQ(s.kind, nullptr);
}

TEST_F(DataListStateTest, TicksToggleRangeAndInvert) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}, {U("D"), 4}});
    datalist::ToggleTick(s, 2);
    EXPECT_EQ(s.tickedRows(), std::vector<int>({2}));
    // Shift from the anchor 1 down to 3 keeps 2 ticked and ticks 1 and 3; upwards nothing changes.
    datalist::TickRange(s, 1, 3);
    EXPECT_EQ(s.tickedRows(), std::vector<int>({1, 2, 3}));
    datalist::TickRange(s, 4, 2);
    EXPECT_EQ(s.tickedRows(), std::vector<int>({1, 2, 3}));
    // Inverting swaps every row of the list: with 1, 2 and 3 of four ticked, only 4 remains.
    datalist::InvertTicks(s);
    EXPECT_EQ(s.tickedRows(), std::vector<int>({4}));
    datalist::ToggleTick(s, 9); // beyond the rows: nothing
    datalist::TickAll(s, true);
    EXPECT_EQ(s.tickedRows().size(), 4u);
    datalist::TickAll(s, false);
    EXPECT_TRUE(s.tickedRows().empty());
    // The label counts the rows listed, not the ticked ones: no tick is left here and it still
    // says 4.
    EXPECT_EQ(datalist::CountLabelText(s), QStringLiteral("[表示件数: 4]"));
}

// Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would
// give 3 for the first and look for another case.
TEST_F(DataListStateTest, RowKeysRoundLikeTheCardAndPointsReadFourColumns) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("東"), 2.5}, {U("西"), 3.5}});
    EXPECT_EQ(s.rowKey(1), (ListRowKey{U("東"), 2}));
    EXPECT_EQ(s.rowKey(2), (ListRowKey{U("西"), 4}));
    DataListState &p = listOf(QStringLiteral("公示地"), {{U("中央"), 5, 1, 13101}});
    EXPECT_EQ(p.rowKey(1), (ListRowKey{U("中央"), 5, 1, 13101}));
}

TEST_F(DataListStateTest, FindCardCaseRowMatchesTheShownKeyElseRowOne) {
    // The two rows differ in one key column only, so a match that left out 番号２ would stop at row
    // 1.
    DataListState &s = listOf(QStringLiteral("公示地"), {{U("中央"), 5, 1, 13101}, {U("中央"), 5, 2, 13101}});
    caller.shown = {U("中央"), 5, 2, 13101};
    EXPECT_EQ(s.FindCardCaseRow(s.list()), 2);
    caller.shown = {U("中央"), 5, 3, 13101};
    EXPECT_EQ(s.FindCardCaseRow(s.list()), 1);
    // A card that shows nothing has an empty key, which matches no row and falls back to row 1 as
    // well.
    caller.shown = {};
    EXPECT_EQ(s.FindCardCaseRow(s.list()), 1);
}

TEST_F(DataListStateTest, LoadDataHandsTheActiveRowAndNothingFromAnEmptyList) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}});
    // Row 0 in LoadData means the active row, here 3. The call also moves the active cell back to
    // column 1.
    s.list().SetActiveCell(4, 3);
    s.LoadData(0);
    EXPECT_EQ(caller.shown, (ListRowKey{U("C"), 3}));
    EXPECT_EQ(s.list().ActiveCol(), 1);
    // A row given explicitly wins over the active one.
    s.LoadData(2);
    EXPECT_EQ(caller.shown, (ListRowKey{U("B"), 2}));

    // An empty list tries the call-up first (which finds nothing here) and hands nothing back.
    DataListState &e = listOf(QStringLiteral("取引宅地"), {});
    caller.log.clear();
    e.LoadData(0);
    EXPECT_TRUE(caller.log.isEmpty());
    EXPECT_EQ(e.lastSearchCode, 0);
    EXPECT_TRUE(e.callUpDone);
}

TEST_F(DataListStateTest, SearchHandOverWritesTheCodeInForceAndOnlyForCardsThatTakeIt) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}});
    s.keyBox = U("A");
    s.order = U("所在及び地番順");
    // The 39 is just a count to recognise the extraction sheet by when it reaches the card.
    s.extraction().SetMaxRows(39);
    s.lastSearchCode = 5;
    s.HandSearchOver();
    EXPECT_EQ(ReadIni(U("取引宅地_検索"), U("検索方法")), U("5"));
    EXPECT_EQ(caller.keyBox, U("A"));
    EXPECT_EQ(caller.order, U("所在及び地番順"));
    EXPECT_EQ(caller.extractionRows, 39);
    // The card must hold the conditions before it searches, so the order of the two entries
    // matters.
    EXPECT_EQ(caller.log, QStringList({U("take"), U("research")}));

    // No search in force: nothing is written, the card repeats what was stored before.
    s.lastSearchCode = -1;
    WriteIni(U("取引宅地_検索"), U("検索方法"), QString(), U("2"));
    s.HandSearchOver();
    EXPECT_EQ(ReadIni(U("取引宅地_検索"), U("検索方法")), U("2"));

    // For a card that takes no search, handing over and rerunning both do nothing to it. The
    // stored method stays 2 although code 1 is in force, so the setting is not written either.
    caller.search = false;
    caller.log.clear();
    s.lastSearchCode = 1;
    s.HandSearchOver();
    s.RerunLastSearch();
    EXPECT_TRUE(caller.log.isEmpty());
    EXPECT_EQ(ReadIni(U("取引宅地_検索"), U("検索方法")), U("2"));
}

// With no search in force there is nothing to repeat for the list, so its two rows stay, yet the
// card is still told to search again.
TEST_F(DataListStateTest, RerunOfNoSearchKeepsTheListAndTheCardReSearches) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}});
    s.lastSearchCode = -1;
    s.RerunLastSearch();
    EXPECT_EQ(s.list().MaxRows(), 2);
    EXPECT_EQ(caller.log, QStringList({U("research")}));
}

TEST_F(DataListStateTest, BatchVisitsTickedRowsTalliesAndReloadsTheShownCase) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}, {U("D"), 4}});
    for (int r : {1, 2, 4})
        datalist::SetTick(s.list(), r, true);
    caller.shown = {U("B"), 2};
    FakeProgress panel;
    s.progress = &panel;
    std::vector<int> visited;
    // One row for each outcome: A is skipped, B changed, D throws. The loop catches the exception
    // and counts it as a failure, so one broken case does not end the batch. Row 3 is not ticked
    // and is never visited.
    const BatchTally t =
        s.RunTickedRows(U("ただいま処理中です．．．"), U("終了しました。"), [&](int row, const ListRowKey &key) {
            visited.push_back(row);
            if (key.text == u"A")
                return RowOutcome::Skipped;
            if (key.text == u"D")
                throw std::runtime_error("broken");
            return RowOutcome::Changed;
        });
    EXPECT_EQ(visited, std::vector<int>({1, 2, 4}));
    EXPECT_EQ(t.changed, 1);
    EXPECT_EQ(t.skipped, 1);
    EXPECT_EQ(t.failed, 1);
    EXPECT_FALSE(t.stopped);
    // The panel is given 4, not the number of ticked rows, which is 3.
    EXPECT_EQ(panel.rows, 4);
    EXPECT_EQ(panel.ended, U("終了しました。\n（変更 1 件、スキップ 1 件、失敗 1 件）"));
    // The card's case is saved before the first row, so the batch works on what is on the screen,
    // and read again at the end because the batch may have changed it in the file.
    EXPECT_EQ(caller.log, QStringList({U("save"), U("reload:B")}));
}

TEST_F(DataListStateTest, StoppedBatchEndsAfterTheCurrentRowAndBringsTheCardBack) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}});
    datalist::TickAll(s, true);
    caller.shown = {U("C"), 3};
    FakeProgress panel;
    panel.stopAt = 3;
    s.progress = &panel;
    std::vector<int> visited;
    const BatchTally t = s.RunTickedRows(QString(), U("終了しました。"), [&](int row, const ListRowKey &) {
        visited.push_back(row);
        // The batch step used the caller's card for another case.
        caller.shown = {U("X"), 9};
        return RowOutcome::Changed;
    });
    EXPECT_EQ(visited, std::vector<int>({1, 2}));
    EXPECT_TRUE(t.stopped);
    // The stop has its own message in place of the normal one, and its tally appears although no
    // row was skipped or failed.
    EXPECT_EQ(panel.ended, U("処理を中止しました。\n（変更 2 件、スキップ 0 件、失敗 0 件）"));
    EXPECT_EQ(caller.shown, (ListRowKey{U("C"), 3}));
}

// A run through the card leaves the card on the last case it changed (a failed or skipped row after it does not
// count): read again when the card holds it, else moved to, after the case shown before is read again when the
// run changed it behind the card (the move saves what the card holds).
TEST_F(DataListStateTest, ABatchThroughTheCardLeavesItOnTheLastCaseChanged) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}, {U("C"), 3}, {U("D"), 4}});
    datalist::TickAll(s, true);
    const struct {
        const char *what;
        bool cardFollows; // the step loads each case into the card, as the card edits do
        QStringList log;
    } cases[] = {
        {"through the card", true, {U("save"), U("reload:C")}},
        {"beside the card", false, {U("save"), U("reload:B"), U("show:C")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        datalist::TickAll(s, true);
        caller.shown = {U("B"), 2};
        caller.log.clear();
        s.RunTickedRows(QString(), QString(), [&](int, const ListRowKey &key) {
            // D fails last and never reaches the card, so C remains the last case changed in both
            // variants.
            if (c.cardFollows && key.text != u"D")
                caller.shown = key;
            return key.text == u"D" ? RowOutcome::Failed : RowOutcome::Changed;
        }, CardAfterRun::LastChanged);
        EXPECT_EQ(caller.log, c.log);
        EXPECT_EQ(caller.shown, (ListRowKey{U("C"), 3}));
    }
}

// A card that could not store its case (it has said so) keeps what it shows: no row runs and nothing reloads it.
TEST_F(DataListStateTest, BatchStopsBeforeItsFirstRowWhenTheCardsCaseCannotBeSaved) {
    DataListState &s = listOf(QStringLiteral("基準地"), {{U("A"), 1, 2, 7}, {U("B"), 1, 3, 7}});
    datalist::TickAll(s, true);
    caller.shown = {U("A"), 1, 2, 7};
    caller.saves = false;
    FakeProgress panel;
    s.progress = &panel;
    int visited = 0;
    MsgBoxResponder boxes;
    // The box names the case on the screen by its text and two numbers, A, 1 and 2; the city
    // number 7 is not part of the label.
    boxes.answer(vbOK, U("画面の基準地「A－1－2」が保存できなかったため、処理を行いませんでした。"));
    const BatchTally t = s.RunTickedRows(QString(), U("終了しました。"), [&](int, const ListRowKey &) {
        ++visited;
        return RowOutcome::Changed;
    });
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(t.stopped);
    EXPECT_EQ(visited, 0);
    // The failed save is the only call: a reload here would throw away the input that could not be
    // stored.
    EXPECT_EQ(caller.log, QStringList({U("save")}));
    // The panel was never opened, since the save comes before begin.
    EXPECT_EQ(panel.rows, -1);
}

// The card showed no case before the run, so there is no key to return to and it is cleared
// instead of being left on B.
TEST_F(DataListStateTest, BatchOverAnEmptyCardLeavesItEmpty) {
    DataListState &s = listOf(QStringLiteral("取引宅地"), {{U("A"), 1}, {U("B"), 2}});
    datalist::TickAll(s, true);
    FakeProgress panel;
    s.progress = &panel;
    s.RunTickedRows(QString(), U("終了しました。"), [&](int, const ListRowKey &key) {
        caller.shown = key; // each case went through the caller's card
        return RowOutcome::Changed;
    });
    EXPECT_TRUE(caller.log.contains(QStringLiteral("clear")));
    EXPECT_EQ(panel.ended, U("終了しました。"));
}

TEST_F(DataListStateTest, RefreshListRowRewritesTheRowFromTheFileAndReloadsTheCardShowingIt) {
    // The block ends the Database object that created the file before the file is opened again for
    // the insert.
    const QString file = path(U("SI_T01.MDB"));
    {
        Database db;
        Create_TorihikiDB(U("SI_T01"), file, db);
    }
    WithOpenDatabase(file, [](Database &db) {
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番) VALUES ('A', 1, '東町1-1')"));
    });
    DataListState &s = dataList();
    s.pu_ReDisp_Ini(file, U("取引宅地"));
    // Gives the list the column layout of transaction cases, so that the address has its place in
    // column 12.
    datalist::ZpfSetupSpd_T01(s.list());
    s.list().SetMaxRows(2);
    // Only the key is in the row beforehand; the address found in it afterwards can only come from
    // the file.
    s.list().SetText(2, 2, U("A"));
    s.list().SetText(3, 2, U("1"));
    s.caller = &caller;
    caller.shown = {U("A"), 1};
    s.RefreshListRow(2, {U("A"), 1});
    EXPECT_TRUE(s.list().GetText(12, 2).contains(U("東町1-1")));
    // The card is read again because it shows the very case that was refreshed.
    EXPECT_EQ(caller.log, QStringList({U("reload:A")}));
    s.RefreshListRow(3, {U("A"), 1}); // no such row: nothing
    // Row 3 is beyond the two rows, so the card is not reloaded either, although it shows the same
    // key.
    EXPECT_EQ(caller.log.size(), 1);
}

// Only Yes confirms the stop. The tally line stays empty when there are just changed rows and
// appears as soon as a row was skipped, even with nothing changed.
TEST_F(DataListStateTest, StopQuestionAndTally) {
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("処理を中止します。よろしいですか？")).answer(vbYes);
    EXPECT_FALSE(datalist::ConfirmStop());
    EXPECT_TRUE(datalist::ConfirmStop());
    EXPECT_EQ(datalist::TallyLine({3, 0, 0}), QString());
    EXPECT_EQ(datalist::TallyLine({0, 2, 0}), U("（変更 0 件、スキップ 2 件、失敗 0 件）"));
}

// Registers a command under an id made for this test and finds it again by that id. An id that
// nobody registered gives nullptr, so the result must be checked before it is called.
TEST_F(DataListStateTest, CommandsAreFoundByToolId) {
    int runs = 0;
    RegisterListCommand(U("ID_テスト用"), [&](DataListState &) { ++runs; });
    const ListCommand *c = FindListCommand(U("ID_テスト用"));
    ASSERT_NE(c, nullptr);
    (*c)(dataList());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(FindListCommand(U("ID_無い")), nullptr);
}

} // namespace
} // namespace doza::test
