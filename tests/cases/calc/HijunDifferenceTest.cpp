#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <tuple>

#include "cases/calc/HijunDifference.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "storage/ComparisonTableDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Comparison tables of one use district and table name, condition "街路条件".
class HijunDifferenceTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("Data");
        workFile().glFileNo = 1;
        workFile().gszWorkPath = path("Data/0001");
        QDir().mkpath(path("Data/0001"));
        file = path("Data/0001/SI_HJN.MDB");
    }
    void create() {
        CreateDb_SI_HJN(file);
        ASSERT_TRUE(DB_Open(db, file));
    }
    void table(const char *item, int category, int digits, int rounding) {
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 表示桁数, 端数処理) "
                     "VALUES ('住宅', '標準', '街路条件', ?, ?, ?, ?)"),
                   {U(item), category, digits, rounding});
    }
    void cell(const char *item, const char *rowTitle, const char *colTitle, double rate) {
        static int n = 0;
        db.Execute(
            U("INSERT INTO 格差テーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 列番号, 行タイトル, 列タイトル, "
              "格差率) VALUES ('住宅', '標準', '街路条件', ?, ?, 0, ?, ?, ?)"),
            {U(item), ++n, U(rowTitle), U(colTitle), rate});
    }
    void heading(const char *item, int order, const char *title, double level) {
        db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル, 格差) "
                     "VALUES ('住宅', '標準', '街路条件', ?, ?, ?, ?)"),
                   {U(item), order, U(title), level});
    }
    double difference(const char *item, const char *method, const char *subject, const char *reference) {
        return HijunKakusa(db, {U("住宅"), U("標準"), U("街路条件"), U(item), U(method), U(subject), U(reference)});
    }
    QString file;
    Database db;
};

TEST_F(HijunDifferenceTest, MatrixByWordsAndByBands) {
    create();
    table("舗装", 1, 1, 3);
    cell("舗装", "有", "無", -3.333);
    table("幅員", 2, 1, 3);
    for (const char *row : {"5", "10"}) {
        cell("幅員", row, "5", std::atof(row) + 0.1);
        cell("幅員", row, "10", std::atof(row) + 0.2);
    }
    // The standard lot's content picks the row, the case's the column; stored rates are not rounded.
    EXPECT_EQ(difference("舗装", "マトリクス", "無", "有"), -3.333);
    EXPECT_EQ(difference("舗装", "ﾏﾄﾘｸｽ", "有", "無"), 0); // no such cell
    EXPECT_EQ(difference("舗装", "", "無", "有"), 0);      // no method
    EXPECT_EQ(difference("舗装", "比率", "無", "有"), 0);
    EXPECT_EQ(difference("未登録", "マトリクス", "無", "有"), 0);
    // Each band heading is an exclusive upper bound.
    EXPECT_EQ(difference("幅員", "マトリクス", "4.9", "3"), 5.1);
    EXPECT_EQ(difference("幅員", "マトリクス", "5", "3"), 5.2);
    EXPECT_EQ(difference("幅員", "マトリクス", "7", "5"), 10.2);
    EXPECT_EQ(difference("幅員", "マトリクス", "10", "3"), 0);
    EXPECT_EQ(difference("幅員", "マトリクス", "1,000", "3"), 5.1); // the comma ends the number
    DB_Close(db);
}

TEST_F(HijunDifferenceTest, LinearLevelsAndTheirRounding) {
    create();
    table("幅員", 2, 2, 3);
    for (auto [order, title, level] : {std::tuple{1, "4", -10.0}, {2, "6", -5.0}, {3, "8", 0.0}, {4, "12", 5.0}})
        heading("幅員", order, title, level);
    table("単独", 2, 1, 3);
    heading("単独", 1, "4", -10);
    table("切上", 2, 1, 2);
    for (auto [order, title, level] : {std::tuple{2, "6", -5.0}, {1, "4", -10.0}}) // stored out of order
        heading("切上", order, title, level);

    struct Case {
        const char *item;
        const char *method;
        const char *subject;
        const char *reference;
        double expected;
    };
    for (const Case c : {
             Case{"幅員", "リニア", "10", "6", 7.9},   // ((100 + 2.5) / (100 − 5) − 1) × 100 = 7.894…
             Case{"幅員", "ﾘﾆｱ差", "10", "6", 7.5},    // 2.5 − (−5)
             Case{"幅員", "リニア差", "2", "8", -5},   // below the first heading: the line from the origin
             Case{"幅員", "リニア差", "14", "8", 7.5}, // above the last: its segment extended
             Case{"幅員", "リニア", "7", "7", 0},      // equal contents
             Case{"幅員", "リニア差", "7", "7", 0},
             Case{"単独", "リニア差", "2", "0", -5}, // one heading: the line through it
             Case{"単独", "リニア差", "8", "0", -20},
             Case{"切上", "リニア差", "5", "0", -8}, // -7.5 rounded up on the magnitude to a whole
             Case{"未登録", "リニア", "10", "6", 0},
         }) {
        SCOPED_TRACE(std::string(c.item) + " " + c.subject + " " + c.reference);
        EXPECT_DOUBLE_EQ(difference(c.item, c.method, c.subject, c.reference), c.expected);
    }
    // A table without headings has level 0 everywhere.
    table("空", 2, 1, 3);
    EXPECT_EQ(difference("空", "リニア", "10", "6"), 0);
    DB_Close(db);
}

TEST_F(HijunDifferenceTest, DialogPassCoversRowThreeOnOrOneRow) {
    GridModel grid;
    grid.SetMaxCols(8);
    grid.SetMaxRows(5);
    auto fill = [&](int r, const char *item, const char *method, const char *subject, const char *reference) {
        grid.SetText(1, r, U("街路条件"));
        grid.SetText(2, r, U(item));
        grid.SetText(4, r, U(subject));
        grid.SetText(5, r, U(reference));
        grid.SetText(8, r, U(method));
        grid.SetText(7, r, U("99"));
    };
    fill(2, "舗装 ", "マトリクス", "無", "有"); // above the rows of the pass
    fill(3, "舗装 ", "マトリクス ", "無 ", "有");
    fill(4, "舗装", "マトリクス", " 無", "有"); // a leading blank counts
    fill(5, "舗装", "マトリクス", "無", "有");

    // No comparison-table file: the grid keeps what it held.
    Keisan_HijunKakusa(grid, U("住宅"), U("標準"));
    EXPECT_EQ(grid.GetText(7, 3), U("99"));

    create();
    table("舗装", 1, 1, 3);
    cell("舗装", "有", "無", 3.333);
    DB_Close(db);
    Keisan_HijunKakusa(grid, U("住宅"), U("標準"), 5);
    EXPECT_EQ(grid.GetText(7, 5), U("3.333"));
    EXPECT_EQ(grid.GetText(7, 3), U("99"));
    Keisan_HijunKakusa(grid, U("住宅"), U("標準"));
    EXPECT_EQ(grid.GetText(7, 2), U("99"));
    EXPECT_EQ(grid.GetText(7, 3), U("3.333"));
    EXPECT_EQ(grid.GetText(7, 4), U("0"));
    EXPECT_FALSE(IsDatabaseHeldOpen(file));
}

} // namespace
