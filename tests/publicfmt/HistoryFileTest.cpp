/*
 * Runs JIREI_PRF on a history grid filled by hand and checks the text file it leaves in the work
 * folder together with the ticks left in the grid. The fixture's rows() fills the grid, run()
 * starts the writer with optional hooks, and written() and ticks() read both results back. The
 * rule behind the run tests is that a row keeps its tick unless its line stands in the file, so a
 * stopped or failed run can be repeated from the ticks that remain.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/text/Cp932.h"
#include "publicfmt/HistoryFixture.h"
#include "publicfmt/HistoryList.h"
#include "publicfmt/write/HistoryFile.h"
#include "support/FileSizeLimit.h"

namespace doza::test {
namespace {

class PubHistoryFileTest : public HistoryFixture {
protected:
    GridModel grid;
    QString file() const { return LotFilePath(U("KOTEI_RIREKI.txt")); }
    QByteArray written() const {
        QFile f(file());
        // A missing file gives "<missing>", so it cannot be taken for the empty file that a run
        // without ticked rows leaves.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QString ticks() const {
        QString t;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            t += grid.GetText(1, r);
        return t;
    }
    // Rows as the list gives them: tick, then columns 2 to 16.
    void rows(const std::vector<QStringList> &rows) {
        SetupHistoryGrid(grid);
        grid.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r)
            for (int c = 1; c <= int(rows[size_t(r - 1)].size()); ++c)
                grid.SetText(c, r, rows[size_t(r - 1)][c - 1]);
    }
    HistoryFileResult run(const PubRunHooks &hooks = {}) {
        // The total is counted before the run starts, since the run takes ticks off as it goes.
        return JIREI_PRF(LotWorkFolder(), U("SI_T01.MDB"), grid, int(TickedRows(grid).size()), hooks);
    }
    // Rows 1 and 3 are ticked, so the ticks read "101". Row 3 has blank cells to show what is
    // written for them: a blank log number becomes 18 zeros, a blank viewer "00000", a blank case
    // number part 0.
    void threeRows() {
        rows({{U("1"), U("123"), U("X1"), U("A"), U("12"), U("0"), U("K"), U("7"), U("2"), U("N"), U("5"),
               U("20240115"), U("42"), U("本人"), U("13"), U("101")},
              {U("0"), U("555"), U("X2"), U("A"), U("1"), U("0"), U("K"), U("8")},
              {U("1"), QString(), QString(), QString(), QString(), U("5"), U("Z"), U("1"), U("2"), QString(), QString(),
               QString(), QString(), QString(), QString(), QString()}});
    }
};

} // namespace

TEST_F(PubHistoryFileTest, TickedRowsBecomeLinesAndAreUnticked) {
    threeRows();
    std::vector<std::pair<int, int>> progress;
    QStringList status;
    PubRunHooks hooks;
    hooks.progress = [&](int done, int total) { progress.push_back({done, total}); };
    hooks.status = [&](const QString &s) { status << s; };
    EXPECT_EQ(run(hooks), HistoryFileResult::Written);
    EXPECT_EQ(
        written(),
        ToCp932(U("\"000000000000000123\",\"X1\",\"A12\",\"K\",7,\"2\",\"N\",5,20240115,\"00042\",\"13\",\"101\"\r\n"
                  "\"000000000000000000\",\"\",\"5\",\"Z\",1,\"2\",\"\",0,0,\"00000\",\"\",\"\"\r\n")));
    EXPECT_EQ(ticks(), U("000"));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(status, QStringList(2, U("ただいま、履歴管理情報を作成中・・")));
    EXPECT_EQ(grid.ActiveRow(), 1);

    // A run without ticked rows empties the file of the last run.
    EXPECT_EQ(run(), HistoryFileResult::Written);
    EXPECT_EQ(written(), QByteArray());
}

TEST_F(PubHistoryFileTest, StandardLotNumbers) {
    struct Case {
        const char *text, *no1, *no2, *expected;
    };
    // A second number of 0 or blank is dropped, so A, 12, 0 gives A12, but a first number of 0 is
    // kept: blank, 0, 5 gives 0-5. The dash stands only between two numbers.
    const Case cases[] = {{"A", "12", "3", "A12-3"}, {"A", "12", "0", "A12"}, {"", "", "5", "5"},
                          {"", "0", "5", "0-5"},     {"A", "", "", "A"},      {"", "", "", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(HistoryLotNumber(U(c.text), U(c.no1), U(c.no2)), U(c.expected)) << c.text << c.no1 << c.no2;
}

TEST_F(PubHistoryFileTest, StopKeepsTheLinesWrittenAndTheLaterTicks) {
    // asks: before row 1, 2, 3
    for (int stopAt : {1, 2, 3}) {
        SCOPED_TRACE(stopAt);
        threeRows();
        int asked = 0;
        PubRunHooks hooks;
        // The question is put before the unticked row 2 as well, so stopping at 2 and at 3 both
        // leave one line and only row 3 ticked.
        hooks.checkAbort = [&] { return ++asked == stopAt; };
        EXPECT_EQ(run(hooks), HistoryFileResult::Stopped);
        const int lines = int(written().count("\r\n"));
        EXPECT_EQ(lines, stopAt == 1 ? 0 : 1);
        EXPECT_EQ(ticks(), stopAt == 1 ? U("101") : U("001"));
    }
}

TEST_F(PubHistoryFileTest, AWriteThatFailsPartWayLeavesNoFileAndGivesTheTicksBack) {
    threeRows();
    std::vector<int> unticked, reticked;
    PubRunHooks hooks;
    hooks.untick = [&](int r) { unticked.push_back(r); };
    hooks.retick = [&](int r) { reticked.push_back(r); };
    const qsizetype firstLine =
        ToCp932(U("\"000000000000000123\",\"X1\",\"A12\",\"K\",7,\"2\",\"N\",5,20240115,\"00042\",\"13\",\"101\"\r\n"))
            .size();
    HistoryFileResult result;
    {
        // Room for the first line only: the second ticked row's line fails part-way.
        const FileSizeLimit limit(rlim_t(firstLine + 10));
        result = run(hooks);
    }
    EXPECT_EQ(result, HistoryFileResult::WriteFailed);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(ticks(), U("101"));
    // Row 1 lost its tick with its line and gets it back because the file is gone; row 3 never
    // lost its own.
    EXPECT_EQ(unticked, std::vector<int>{1});
    EXPECT_EQ(reticked, std::vector<int>{1});
}

TEST_F(PubHistoryFileTest, AFileThatCannotBeMadeKeepsEveryTick) {
    threeRows();
    QDir(LotWorkFolder()).mkdir(U("KOTEI_RIREKI.txt")); // a folder in the file's place
    EXPECT_EQ(run(), HistoryFileResult::CannotOpen);
    EXPECT_EQ(ticks(), U("101"));
}

} // namespace doza::test
