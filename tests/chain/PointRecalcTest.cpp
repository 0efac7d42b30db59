#include <gtest/gtest.h>

#include "chain/PointRecalc.h"
#include "chain/CheckChainFixture.h"
#include "storage/PointApproachDb.h"
#include "storage/PublishedPointDb.h"

namespace doza {
namespace {

void CreateKouji(long, const QString &path, Database &db) {
    KJN_CreateDb(path, db);
}

class PointRecalcTest : public test::CheckChainFixture {
protected:
    void SetUp() override {
        CheckChainFixture::SetUp();
        gtSettings().TopThreeDigits[4] = 1;
    }
    double field(const char *name) { return get("SI_08.MDB", a, name).toDouble(); }
    const LotKey a = lot("A", 1);
};

TEST_F(PointRecalcTest, NoKeyOrNoRecordFileChangesNothingAndSaysNothing) {
    LotRecalc_SI_08(&sink, "L", LotKey{});
    LotRecalc_SI_08(&sink, "L", a);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_08.MDB")));
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_00.MDB")));
}

TEST_F(PointRecalcTest, UnlinkedPointWorkedExample) {
    put("SI_08.MDB", CreateDb_SI_08, a,
        {{"公価格1", 250000},
         {"公時点格差1", -1.2},
         {"公時点格差2", -0.5},
         {"公標準化街路", 2.0},
         {"公標準化画地", -3.0},
         {"公地域格差1", 5.0},
         {"公地域印", 1}});
    LotRecalc_SI_08(&sink, "L", a);
    EXPECT_DOUBLE_EQ(field("公時点"), 98.3);
    EXPECT_DOUBLE_EQ(field("公標準化"), 98.9);
    EXPECT_DOUBLE_EQ(field("公地域格差"), 105);
    EXPECT_DOUBLE_EQ(field("公地域印"), 0);
    EXPECT_DOUBLE_EQ(field("公価格2"), 237000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "公示価格").toDouble(), 237000);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PointRecalcTest, WordsMarkAndSmallPrices) {
    const struct Case {
        const char *name;
        QString timeWord;
        int twoDigits;
        QVariantMap row;
        double time, area, mark, price;
    } cases[] = {
        {"zero rates with 和", "和", 0, {{"基価格1", 856.4}}, 100, 100, 0, 856},
        {"an unknown word gives 0, a factor of 1", "差", 0, {{"基価格1", 856.4}, {"基時点格差1", 10}}, 0, 100, 0, 856},
        {"two digits below 1000", "積", 1, {{"基価格1", 856.4}}, 100, 100, 0, 860},
        {"mark kept on exactly 100", "積", 0, {{"基価格1", 1000}, {"基地域印", 1}}, 100, 0, 1, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(LotFilePath("SI_08.MDB"));
        gtSettings().KijunRules(1, 1) = c.timeWord;
        gtSettings().KijunSmallTwoDigits = static_cast<qint16>(c.twoDigits);
        put("SI_08.MDB", CreateDb_SI_08, a, c.row);
        LotRecalc_SI_08(&sink, "L", a);
        EXPECT_DOUBLE_EQ(field("基時点"), c.time);
        EXPECT_DOUBLE_EQ(field("基地域格差"), c.area);
        EXPECT_DOUBLE_EQ(field("基地域印"), c.mark);
        EXPECT_DOUBLE_EQ(field("基価格2"), c.price);
    }
}

TEST_F(PointRecalcTest, LinkedPointsReadTheirMasters) {
    put("SI_08.MDB", CreateDb_SI_08, a,
        {{"公連動", 1},
         {"公番号", "東町"},
         {"公番号1", 3},
         {"公番号2", 0},
         {"公価格1", 5},
         {"公価格2", 7},
         {"基連動", 1},
         {"基番号", "東町"},
         {"基番号1", 1},
         {"基時点", 9},
         {"基価格2", 9}});
    // No official master: the benchmark one still runs (its card has 価格1 0).
    {
        Database db;
        KJN_CreateDb(LotFilePath("SI_KIJUN.MDB"), db);
        DB_Open(db, LotFilePath("SI_KIJUN.MDB"));
        db.Execute("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 価格１, 時点, 時点格差１) VALUES (0, '東町', "
                   "1, 0, 0, 99, 3)");
        DB_Close(db);
    }
    LotRecalc_SI_08(&sink, "L", a);
    EXPECT_DOUBLE_EQ(field("公価格2"), 7); // left as it was
    EXPECT_DOUBLE_EQ(field("基時点格差1"), 3);
    for (const char *f : {"基価格2", "基時点", "基標準化", "基地域格差"})
        EXPECT_DOUBLE_EQ(field(f), 0) << f;

    Database db;
    KJN_CreateDb(LotFilePath("SI_KOUJI.MDB"), db);
    DB_Close(db);
    LotRecalc_SI_08(&sink, "L", a);
    LotRecalc_SI_08(&sink, "L", lot("B", 1));
    EXPECT_EQ(messages(),
              (QStringList{" 公示地カードのファイルが存在しません。",
                           "L で採用している、東町 3－の公示地カードが存在しません。もう一度入力して下さい！",
                           "L の規比準価格データが存在しません。"}));
}

TEST_F(PointRecalcTest, LinkedPointFoundIsRecomputedFromItsCardAlone) {
    // The record's own breakdown is replaced by the card's; the card's stored combined values and its
    // monthly and year-on-year rates play no part in the price.
    put("SI_08.MDB", CreateDb_SI_08, a,
        {{"公連動", 1},
         {"公番号", "東町"},
         {"公番号1", 3},
         {"公時点格差3", 7},
         {"公地域格差1", 5.0},
         {"基連動", 1},
         {"基番号", "西町"},
         {"基番号1", 2},
         {"基番号2", 3},
         {"基価格1", 1000},
         {"基価格2", 4}});
    for (const char *file : {"SI_KOUJI.MDB", "SI_KIJUN.MDB"}) {
        Database db;
        KJN_CreateDb(LotFilePath(file), db);
        DB_Close(db);
    }
    exec("SI_KOUJI.MDB", CreateKouji,
         "INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦, 価格１, 時点, 標準化, 対前年変動率, 月率変動率, "
         "時点格差１, 時点格差２, 標準化街路, 標準化画地) VALUES (0, '東町', 3, 0, '令和', 250000, 77, 88, 9, 1, "
         "-1.2, -0.5, 2, -3)");
    LotRecalc_SI_08(&sink, "L", a);
    EXPECT_EQ(get("SI_08.MDB", a, "公和暦").toString(), "令和");
    EXPECT_DOUBLE_EQ(field("公対前年変動率"), 9);
    EXPECT_DOUBLE_EQ(field("公時点格差3"), 0);
    EXPECT_DOUBLE_EQ(field("公時点"), 98.3);
    EXPECT_DOUBLE_EQ(field("公標準化"), 98.9);
    EXPECT_DOUBLE_EQ(field("公価格2"), 237000);
    EXPECT_DOUBLE_EQ(field("基価格2"), 4); // not in its master: left as it was
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "公示価格").toDouble(), 237000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "基準価格").toDouble(), 4);
    EXPECT_EQ(messages(),
              QStringList{"L で採用している、西町 2－3の基準地カードが存在しません。もう一度入力して下さい！"});
}

TEST_F(PointRecalcTest, LinkedPointWithoutNumberAndUnlinkedWithoutPriceStay) {
    put("SI_08.MDB", CreateDb_SI_08, a,
        {{"公連動", 1}, {"公価格1", 1000}, {"公価格2", 5}, {"基連動", 0}, {"基価格1", 0}, {"基時点", 77}});
    LotRecalc_SI_08(&sink, "L", a);
    EXPECT_DOUBLE_EQ(field("公価格2"), 5);
    EXPECT_DOUBLE_EQ(field("基時点"), 77);
    EXPECT_TRUE(messages().isEmpty());
}

} // namespace
} // namespace doza
