#include <QDir>
#include <gtest/gtest.h>

#include "app/LotCallUpList.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "shell/LotCallUp.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class LotCallUpTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetTitleInfo();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 2;
        QDir().mkpath(path("DATA/0002"));
        titleInfo().gdShikuNo = 101;
        titleInfo().gszCityName = U("千代田区");
    }
    void TearDown() override {
        ResetTitleInfo();
        TestEnv::TearDown();
    }
    // A lot of the tree: its number, parent flag, position and parent's number (empty: none).
    struct Lot {
        const char *no;
        double no1;
        double parent;
        double position;
        const char *parentNo;
    };
    void makeTree(const std::vector<Lot> &lots) {
        const QString p = path("DATA/0002/SI_04.MDB");
        Database db;
        CreateDb_SI_04(2, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        for (const Lot &l : lots)
            db.Execute(U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                         "標準宅地番号２, 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
                         "VALUES (?, ?, 101, '千代田区', ?, ?, 0, ?, ?, ?, 0, 0)"),
                       {l.parent, l.position, U(l.no), l.no1, *l.parentNo ? 101.0 : 0.0,
                        *l.parentNo ? U("千代田区") : QString(), U(l.parentNo)});
        DB_Close(db);
    }
    void makeSummary(const char *no, double no1, double total) {
        const QString p = path("DATA/0002/SI_00.MDB");
        Database db;
        if (!QFile::exists(p))
            CreateDb_SI_00(2, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                     "比準価格, 総額) VALUES (101, '千代田区', ?, ?, 0, 1000, ?)"),
                   {U(no), no1, total});
        DB_Close(db);
    }
    static QStringList numbers(const std::vector<LotCallUpRow> &rows) {
        QStringList out;
        for (const LotCallUpRow &r : rows)
            out << r.lotNo + QString::number(r.lotNo1);
        return out;
    }
};

TEST_F(LotCallUpTest, MissingLotSettingGivesAnEmptyList) {
    EXPECT_TRUE(LoadLotCallUpRows(false).empty());
    EXPECT_TRUE(LoadLotCallUpRows(true).empty());
}

TEST_F(LotCallUpTest, DifferenceScreensSeeEachParentWithPlacedChildrenOnce) {
    makeTree({{"A", 0, 1, 2, ""},
              {"A", 1, 0, 3, "A"}, // children of parent A0 … (parent key has lot number 1 = 0)
              {"A", 2, 0, 4, "A"},
              {"B", 0, 1, 1, ""},
              {"B", 1, 0, 0, "B"},  // B's only child is not placed
              {"C", 0, 1, 5, ""}}); // C has no children
    EXPECT_EQ(numbers(LoadLotCallUpRows(true)), QStringList({U("A0")}));
    EXPECT_EQ(numbers(LoadLotCallUpRows(false)), QStringList({U("B0"), U("A0"), U("C0")}));
}

TEST_F(LotCallUpTest, PricesComeFromTheSummaryRowWhenThereIsOne) {
    makeTree({{"A", 0, 1, 1, ""}, {"B", 3, 1, 2, ""}});
    makeSummary("B", 3, 55000000);
    const auto rows = LoadLotCallUpRows(false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].hasPrices);
    EXPECT_TRUE(rows[1].hasPrices);
    EXPECT_EQ(rows[1].prices[0], 1000);
    EXPECT_EQ(rows[1].prices[1], 0); // null read as 0
    EXPECT_EQ(rows[1].prices[7], 55000000);
    EXPECT_EQ(rows[1].lotNo1, 3);
    EXPECT_TRUE(IsLotDifferenceScreen(U("si_11")));
    EXPECT_FALSE(IsLotDifferenceScreen(U("SI_01")));
}

} // namespace
