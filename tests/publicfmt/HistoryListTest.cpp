#include <gtest/gtest.h>

#include <QFile>

#include "grid/GridModel.h"
#include "platform/db/DbCore.h"
#include "platform/msgbox/MsgBox.h"
#include "publicfmt/HistoryFixture.h"
#include "publicfmt/HistoryList.h"
#include "platform/db/DbError.h"
#include "support/NoiseFile.h"

namespace doza::test {
namespace {

class PubHistoryListTest : public HistoryFixture {
protected:
    GridModel grid;
    void fill(bool fourCases, bool titleIssue) {
        SetupHistoryGrid(grid);
        HistoryListSource s = CurrentHistoryListSource();
        s.fourCases = fourCases;
        s.titleIssueNo = titleIssue;
        FillHistoryList(grid, s);
    }
};

} // namespace

TEST_F(PubHistoryListTest, OneRowPerAdoptionLotByLotWithTheCasesViewingData) {
    standardFolder();
    fill(false, false);
    ASSERT_EQ(grid.MaxCols(), 16);
    EXPECT_EQ(grid.GetText(2, 0), U("閲覧ログ番号"));
    EXPECT_EQ(grid.GetText(16, 0), U("市区町村コード"));
    ASSERT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(row(grid, 1), (QStringList{U("0"), U("123"), U("X1"), U("A"), U("12"), U("0"), U("K"), U("7"), U("2"),
                                         U("N"), U("5"), U("20240115"), U("42"), U("本人"), U("13"), U("101")}));
    // No viewing date (year 0) gives 0.
    EXPECT_EQ(row(grid, 2).mid(1, 13), (QStringList{QString(), U("X1"), U("A"), U("12"), U("0"), U("K"), U("8"), U("2"),
                                                    U("M"), U("6"), U("0"), U("0"), QString()}));
    // The lot with an apostrophe in its name is read as well; a case missing from the database shows only the
    // lot and key columns and the survey class.
    EXPECT_EQ(row(grid, 3), (QStringList{U("0"), QString(), QString(), U("B'1"), U("3"), U("4"), U("Z"), U("1"), U("2"),
                                         QString(), QString(), QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(row(grid, 4).mid(1, 8),
              (QStringList{U("123"), QString(), U("B'1"), U("3"), U("4"), U("K"), U("7"), U("2")}));

    // Slot 4 only with the fourth-case setting; the title's issue number when the settings name it.
    fill(true, true);
    ASSERT_EQ(grid.MaxRows(), 5);
    EXPECT_EQ(grid.GetText(7, 3) + grid.GetText(8, 3), U("K9"));
    EXPECT_EQ(grid.GetText(12, 3), U("20230401"));
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(grid.GetText(3, r), U("表題-1")) << r;
}

TEST_F(PubHistoryListTest, MissingFilesLeaveTheListEmpty) {
    standardFolder();
    for (const char *file : {"SI_T01.MDB", "SI_05.MDB", "SI_007_H.MDB"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(QFile::rename(LotFilePath(U(file)), LotFilePath(U("away.MDB"))));
        fill(false, false);
        EXPECT_EQ(grid.MaxRows(), 0);
        ASSERT_TRUE(QFile::rename(LotFilePath(U("away.MDB")), LotFilePath(U(file))));
    }
    // Without the cover conditions or the title page the issue numbers are empty.
    QFile::remove(LotFilePath(U("SI_10.MDB")));
    QFile::remove(LotFilePath(U("SI_01.MDB")));
    fill(false, false);
    EXPECT_EQ(grid.GetText(3, 1), QString());
    EXPECT_EQ(GetTitleIssueNumber(LotWorkFolder()), QString());
    EXPECT_EQ(GetLotIssueNumber(LotWorkFolder(), 7, U("東町"), U("A"), 12, 0), QString());
}

TEST_F(PubHistoryListTest, AReadErrorPartWayIsToldAndLeavesTheListEmpty) {
    standardFolder();
    // 取引宅地２ loses its index behind the layer's back: the first value sought fails, after the first row's
    // lot and case columns are in.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, t01()));
        ASSERT_EQ(
            sqlite3_exec(db.core()->db, "DELETE FROM _doza_indexes WHERE tbl = '取引宅地2'", nullptr, nullptr, nullptr),
            SQLITE_OK);
        DB_Close(db);
    }
    MsgBoxResponder box;
    box.answer(vbOK, U("SI_T01.MDB"));
    fill(false, false);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(grid.MaxRows(), 0); // no list, so no history file, from part of the cases
}

// A title page that cannot be read is told like the other files, not taken for one without an issue number: the
// history file would carry every row without it.
TEST_F(PubHistoryListTest, AnUnreadableTitlePageIsToldAndLeavesTheListEmpty) {
    standardFolder();
    ASSERT_TRUE(WriteNoiseFile(LotFilePath(U("SI_01.MDB"))));
    EXPECT_THROW(GetTitleIssueNumber(LotWorkFolder()), DbError);
    MsgBoxResponder box;
    box.answer(vbOK, U("SI_01.MDB"));
    fill(false, true);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(grid.MaxRows(), 0);
    // The lot's own issue numbers do not need the title page.
    fill(false, false);
    EXPECT_EQ(grid.MaxRows(), 4);
    EXPECT_EQ(grid.GetText(3, 1), U("X1"));
}

TEST_F(PubHistoryListTest, IssueNumbersOfTheTitleAndOfALot) {
    standardFolder();
    EXPECT_EQ(GetTitleIssueNumber(LotWorkFolder()), U("表題-1"));
    EXPECT_EQ(GetLotIssueNumber(LotWorkFolder(), 7, U("東町"), U("A"), 12, 0), U("X1"));
    EXPECT_EQ(GetLotIssueNumber(LotWorkFolder(), 7, U("東町"), U("A"), 12, 1), QString());
    EXPECT_EQ(GetLotIssueNumber(LotWorkFolder(), 7, U("東町"), QString(), 0, 0), QString());
}

TEST_F(PubHistoryListTest, ViewingDates) {
    struct Case {
        const char *era;
        double y, m, d, expected;
    };
    const Case cases[] = {{"令和", 1, 4, 1, 20190401},
                          {"令和", 6, 1, 15, 20240115},
                          {"平成", 31, 4, 30, 20190430},
                          {"令和", 1, 0, 1, 0},
                          {"令和", 0, 4, 1, 0},
                          {"令和", 123, 4, 1, 0},
                          {"", 1, 4, 1, 0},
                          {"未知", 1, 4, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(HistoryViewingDate(U(c.era), c.y, c.m, c.d), c.expected) << c.era << c.y << "/" << c.m;
}

TEST_F(PubHistoryListTest, TickRulesOfOwnNoneAndOtherViewers) {
    SetupHistoryGrid(grid);
    // viewer, log number
    const std::pair<const char *, const char *> rows[] = {{"", ""}, {"42", "1"}, {"12", "2"}, {"0", ""}};
    grid.SetMaxRows(4);
    for (int r = 1; r <= 4; ++r) {
        grid.SetText(13, r, U(rows[r - 1].first));
        grid.SetText(2, r, U(rows[r - 1].second));
    }
    const auto ticks = [&] {
        QString t;
        for (int r = 1; r <= 4; ++r)
            t += grid.GetText(1, r);
        return t;
    };
    struct Rule {
        const char *name;
        std::function<bool()> run;
        const char *ticks;
        bool all;
    };
    const Rule rules[] = {
        {"全On as 42", [&] { return TickOwnHistoryRows(grid, 42); }, "1101", false},
        {"全On as 12", [&] { return TickOwnHistoryRows(grid, 12); }, "1011", false},
        {"評価員On as 42",
         [&] {
             TickViewerRows(grid, 42);
             return true;
         },
         "0100", true},
        {"評価員On, no user",
         [&] {
             TickViewerRows(grid, 0);
             return true;
         },
         "1001", true},
        {"ログ番号On",
         [&] {
             TickLoggedRows(grid);
             return true;
         },
         "0110", true},
    };
    for (const Rule &rule : rules) {
        EXPECT_EQ(rule.run(), rule.all) << rule.name;
        EXPECT_EQ(ticks(), U(rule.ticks)) << rule.name;
    }
    EXPECT_TRUE(HistoryRowTickable(grid, 1, 42));
    EXPECT_FALSE(HistoryRowTickable(grid, 3, 42));
    EXPECT_FALSE(HistoryRowTickable(grid, 2, 0)); // without a title page only unviewed rows
    EXPECT_EQ(OtherViewerRowsText(12, U("山田")),
              U("閲覧者が00012:山田 様以外なので、履歴管理情報の作成は出来ません。"));

    // Every row tickable: 全On reports nothing left over.
    grid.SetText(13, 3, U("42"));
    EXPECT_TRUE(TickOwnHistoryRows(grid, 42));
}

} // namespace doza::test
