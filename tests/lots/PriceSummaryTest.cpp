/*
 * Covers the price summary SI_00.MDB: single updates from a screen, a full rebuild from the
 * screens' records, child prices derived from a parent, and the panel that displays it all. Rows
 * are found by lot key, whose municipality parts come from the title when the caller leaves them
 * empty. Most tests store source records with put(), run one function and read the summary row
 * back. Settings and title are global state, so tests set them right before the call that depends
 * on them.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "chain/LotRecalc.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "lots/LotKey.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/DeterminationDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace price_summary_test {

class PriceSummaryTest : public test::LotTestEnv {
protected:
    QVariant field(const LotKey &key, const char *name) {
        Database db = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        return SeekLot(rs, key) ? rs.Value(QString::fromUtf8(name)) : QVariant();
    }
};

TEST_F(PriceSummaryTest, WritesTheFieldsOfEachScreenUnderTheTitlesMunicipality) {
    // The municipality number and name are left empty on purpose of the lookup: the first update
    // fills them from the title and the later calls use the completed key.
    LotKey key{0, "", "A", 1, 0};
    UpdateLotSummary("SI_05", key, 120000);
    EXPECT_EQ(key, (LotKey{7, "東町", "A", 1, 0})); // parts 1 and 2 handed back
    // The values arrive as standard price, individuality rate, total and appraised price, which is
    // not the order of the fields in the expected list.
    UpdateLotSummary("SI_09", key, 110000, 98, 13200000, 107800);
    // Without a screen name the first value selects the field and the second is the price: 81
    // leads to 公示価格, which becomes 99000.
    UpdateLotSummary("", key, 81, 99000);
    // The source name SI_06 decides the field here, so 118000 lands in the income price.
    UpdateLotSummary("SI_OPT_5001", key, 118000, 0, 0, 0, 0, "SI_06");
    // With the last argument true only the area difference is written. The three 1s must not reach
    // the standard price, which stays 110000.
    UpdateLotSummary("SI_14", key, 95, 1, 1, 1, 0, QString(), true);
    const struct {
        const char *field;
        double value;
    } expected[] = {{"比準価格", 120000}, {"標準価格", 110000}, {"個性率", 98},       {"総額", 13200000},
                    {"鑑定価格", 107800}, {"公示価格", 99000},  {"収益価格", 118000}, {"地域格差", 95}};
    for (const auto &e : expected)
        EXPECT_DOUBLE_EQ(field(key, e.field).toDouble(), e.value) << e.field;
    EXPECT_EQ(field(key, "採用比準表名").toString(), QString());
}

TEST_F(PriceSummaryTest, UnknownScreenAddsOnlyTheKeyRow) {
    LotKey key{0, "", "B", 2, 0};
    UpdateLotSummary("SI_02", key, 5, 1);
    EXPECT_DOUBLE_EQ(field(key, "比準価格").toDouble(), 0);
    // The 0 read above would also result from an absent row; this line proves that the row was
    // added.
    EXPECT_TRUE(field(key, "標準価格").isValid());
}

// Adapts CreateDb_M to the creator signature that put() expects, with the memo file name fixed to
// municipality 7, the one these tests use.
void CreateMemo(long fileNo, const QString &path, Database &db) {
    CreateDb_M(fileNo, path, db, MemoPriceDbFileName(7, MemoPriceDb::M), false);
}

class PriceSummaryLotsTest : public test::LotFixture {
protected:
    // An unset value reads as 0, so tests use hasRow() where the presence of a row matters.
    double summary(const LotKey &key, const char *field) { return get("SI_00.MDB", key, field).toDouble(); }
};

TEST_F(PriceSummaryLotsTest, RefreshFillsThePanelFromTheRegisterTheMemoPricesAndTheSummary) {
    const LotKey a = lot("A");
    put(RegisterDbFileName(7), CreateRegister, a,
        {{"所在地番", "東町1-2"}, {"地積", 150.5}, {"用途区分№", 3}, {"用途区分", "住宅"}});
    put(MemoPriceDbFileName(7, MemoPriceDb::M), CreateMemo, a, {{"今回標準価格A", 99000}, {"今回鑑定価格C", 98000}});
    put("SI_00.MDB", CreateDb_SI_00, a,
        {{"比準価格", 101000}, {"基準価格", 97000}, {"標準価格", 100000}, {"個性率", 98}, {"総額", 0}});
    GridModel grid;
    grid.SetMaxCols(9);
    grid.SetMaxRows(4);
    // This is the income price cell. The stored summary has no income price, so the refresh must
    // replace the old text with an empty one.
    grid.SetText(3, 3, "stale");
    LotSummaryPanel panel{&grid};
    LotKey key{0, "", "A", 0, 0};
    RefreshLotSummary(panel, key, false);
    EXPECT_EQ(key, a);
    // Cells are given as column, then row. The stored total of 0 appears as an empty cell at 9,3,
    // not as a zero.
    const struct {
        int col, row;
        const char *text;
    } cells[] = {{1, 3, "東町1-2"}, {1, 4, "150.5"}, {6, 4, "99000"},  {8, 4, "98000"}, {2, 3, "101000"},
                 {3, 3, ""},        {5, 4, "97000"}, {6, 3, "100000"}, {7, 3, "98"},    {9, 3, ""}};
    for (const auto &c : cells)
        EXPECT_EQ(grid.GetText(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    EXPECT_EQ(panel.useDistrict, "住宅");
    EXPECT_EQ(panel.useDistrictNo, "3");
    EXPECT_EQ(panel.location, "東町1-2");

    // A lot found nowhere: its summary row is added, the cells and the captions stay empty (nothing of A).
    LotKey b{0, "", "B", 0, 0};
    // The same panel is used again, so anything left over from lot A would show up in the checks
    // below.
    RefreshLotSummary(panel, b, true);
    EXPECT_EQ(grid.GetText(1, 3), "");
    EXPECT_EQ(grid.GetText(6, 3), "");
    EXPECT_EQ(panel.useDistrict, "");
    EXPECT_EQ(panel.useDistrictNo, "");
    EXPECT_EQ(panel.location, "");
    EXPECT_TRUE(hasRow("SI_00.MDB", lot("B")));
    // A row added by the refresh starts with rate 0, whereas RebuildSummary gives a lot without
    // screen records a rate of 100.
    EXPECT_EQ(summary(lot("B"), "個性率"), 0);
}

TEST_F(PriceSummaryLotsTest, RebuildTakesThePricesFromTheScreensRecords) {
    const LotKey a = lot("A");
    RebuildSummary(a); // on no screen yet
    // A rate of 100 percent leaves a price unchanged, so it is the neutral value for a lot that no
    // screen has priced yet.
    EXPECT_EQ(summary(a, "個性率"), 100);
    EXPECT_EQ(summary(a, "標準価格"), 0);

    put("SI_05.MDB", CreateDb_SI_05, a, {{"比準価格", 120000}});
    // The field names differ between the files: 公価格２ becomes 公示価格 and 基価格２ becomes 基準価格 in the
    // summary.
    put("SI_08.MDB", CreateDb_SI_08, a, {{"公価格２", 118000}, {"基価格２", 117000}});
    // The total of 1 fits none of the other numbers; it comes back as 1 because the rebuild copies
    // the decision record and does not compute it.
    put("SI_09.MDB", CreateDb_SI_09, a, {{"標準価格", 119000}, {"個性率", 97}, {"総額", 1}, {"鑑定価格", 115430}});
    RebuildSummary(a);
    const struct {
        const char *field;
        double value;
    } expected[] = {{"比準価格", 120000}, {"公示価格", 118000}, {"基準価格", 117000}, {"標準価格", 119000},
                    {"個性率", 97},       {"総額", 1},          {"鑑定価格", 115430}, {"収益価格", 0}};
    for (const auto &e : expected)
        EXPECT_EQ(summary(a, e.field), e.value) << e.field;
}

// A child's standard price is the parent's times the area difference, its appraised price that
// times the individuality rate, and its total that times the register's area. Three children cover
// the normal case, a difference of 0 and a missing summary row.
TEST_F(PriceSummaryLotsTest, ChildPricesFollowTheParentsStandardPrice) {
    const LotKey parent = lot("P"), child = lot("P", 1), flat = lot("P", 2), unpriced = lot("P", 3);
    addParent(parent, 1);
    addChild(child, parent, 1);
    addChild(flat, parent, 2);
    addChild(unpriced, parent, 3);
    put(RegisterDbFileName(7), CreateRegister, child, {{"地積", 150.5}});
    put("SI_00.MDB", CreateDb_SI_00, parent, {{"標準価格", 100000}});
    put("SI_00.MDB", CreateDb_SI_00, child, {{"地域格差", 95}, {"個性率", 102}});
    // The stored 5 lets the test see that a difference of 0 overwrites the price with 0 instead of
    // leaving it alone.
    put("SI_00.MDB", CreateDb_SI_00, flat, {{"地域格差", 0}, {"個性率", 100}, {"標準価格", 5}});

    gtSettings().GroupEvaluation = 1; // under parent/child differences with the 2027 standard format: no change
    DeriveChildPrices(parent);
    EXPECT_EQ(summary(child, "標準価格"), 0);

    gtSettings().GroupEvaluation = 0;
    gtSettings().TopThreeDigits[2] = 1; // the total to three significant digits
    DeriveChildPrices(parent);
    // 100000 x 95 % = 95000, and with the rate of 102 % the appraised price below is 96900.
    EXPECT_EQ(summary(child, "標準価格"), 95000);
    EXPECT_EQ(summary(child, "鑑定価格"), 96900);
    EXPECT_EQ(summary(child, "総額"), 14600000); // 96900 x 150.5 = 14583450
    EXPECT_EQ(summary(flat, "標準価格"), 0);
    EXPECT_EQ(summary(flat, "総額"), 0);
    // Deriving updates existing summary rows only; a child without one does not get a new row.
    EXPECT_FALSE(hasRow("SI_00.MDB", unpriced));
}

// A Tokyo work file of two wards: the title is ward 101, and ward 102 has a lot of the same number with
// another area. The screen, the check chain and the rebuild each meet the lot's row under its own ward.
TEST_F(PriceSummaryLotsTest, ALotOfAnotherWardKeepsOneSummaryRowUnderItsOwnWard) {
    // The title names ward 101, so for the ward 102 lot the key's own ward has to win over the
    // title in every step.
    titleInfo().gdShikuNo = 101;
    titleInfo().gszCityName = QStringLiteral("千代田区");
    const LotKey here{101, QStringLiteral("千代田区"), "A", 1, 0};
    const LotKey there{102, QStringLiteral("中央区"), "A", 1, 0};
    put(RegisterDbFileName(101), CreateRegister, here, {{"地積", 100}});
    put(RegisterDbFileName(102), CreateRegister, there, {{"地積", 200}});
    put("SI_09.MDB", CreateDb_SI_09, here, {{"鑑定価格", 1000}});
    put("SI_09.MDB", CreateDb_SI_09, there, {{"鑑定価格", 3000}});
    ResetApproachContext();

    // The approach screen loads the ward-102 lot (its load runs the chain) and saves its comparison price.
    ApproachScreen screen{QStringLiteral("SI_05")};
    // Both the key and the key boxes are set to the ward 102 lot before loading; the load must not
    // swap in the title's ward.
    screen.screenKey = there;
    screen.SetKeyBoxes(there);
    ASSERT_TRUE(Load_SI_05(screen));
    EXPECT_EQ(screen.screenKey, there);
    EXPECT_EQ(screen.summary.GetText(1, 4), "200");    // its own register's area
    EXPECT_EQ(screen.summary.GetText(9, 3), "600000"); // 3000 x 200
    // Saving puts this price into SI_05.MDB and into the summary row of ward 102, as the last
    // checks confirm.
    screen.setNumber(kComparisonPrice, 70000);
    Save_SI_05(screen);
    EXPECT_EQ(screen.screenKey, there);

    // Both lots go through the chain and then through the rebuild in the opposite order, so a row
    // written under the wrong ward would disturb the other lot's values or add a row.
    LotRecalcAll(nullptr, here, 0);
    LotRecalcAll(nullptr, there, 0);
    RebuildSummary(there);
    RebuildSummary(here);
    ResetApproachContext();

    Database db = Database::OpenDatabase(LotFilePath("SI_00.MDB"));
    Recordset rows = db.OpenRecordset("SELECT 市区町村№ FROM 主テーブル ORDER BY 市区町村№", RecordsetType::Snapshot);
    QList<double> wards;
    for (; !rows.IsEOF(); rows.MoveNext())
        wards << rows.Value(0).toDouble();
    rows.Close();
    db.Close();
    // The query has no filter, so a stray third row or a missing ward would change this list.
    EXPECT_EQ(wards, (QList<double>{101, 102}));
    EXPECT_EQ(summary(there, "比準価格"), 70000);
    EXPECT_EQ(summary(there, "総額"), 600000);
    EXPECT_EQ(summary(there, "鑑定価格"), 3000);
    // The 70000 saved for the other ward has not leaked into this lot, and the total below is its
    // own 1000 x 100.
    EXPECT_EQ(summary(here, "比準価格"), 0);
    EXPECT_EQ(summary(here, "総額"), 100000);
    EXPECT_EQ(get("SI_05.MDB", there, "比準価格").toDouble(), 70000);
    EXPECT_FALSE(hasRow("SI_05.MDB", here));
}

TEST_F(PriceSummaryLotsTest, EachScreenWritesItsOwnFields) {
    const struct {
        const char *screen;
        // For the shared screens SI_UT_001, SI_prn_* and SI_OPT_13_OUTPUT the first value is a
        // selector and the second the price: 5 leads to the comparison price, 6 to income, 7 to
        // cost and 82 to the benchmark price.
        double v[4];
        bool differenceOnly;
        // Fields expected to be 0 matter as much as the others: they show that the remaining
        // values of the call were not written anywhere else.
        std::vector<std::pair<const char *, double>> expected;
    } cases[] = {
        {"SI_06", {1, 2, 3, 4}, false, {{"収益価格", 1}, {"比準価格", 0}, {"個性率", 0}}},
        {"SI_07", {1, 2, 3, 4}, false, {{"積算価格", 1}, {"収益価格", 0}}},
        {"SI_08", {1, 2, 3, 4}, false, {{"公示価格", 1}, {"基準価格", 2}}},
        {"SI_11", {1, 2, 3, 4}, false, {{"地域格差", 1}, {"標準価格", 2}, {"鑑定価格", 3}, {"総額", 4}}},
        {"SI_11", {1, 2, 3, 4}, true, {{"地域格差", 1}, {"標準価格", 0}, {"鑑定価格", 0}, {"総額", 0}}},
        {"SI_12", {1, 2, 3, 4}, false, {{"個性率", 1}, {"鑑定価格", 2}, {"標準価格", 0}}},
        {"SI_UT_001", {5, 2, 3, 4}, false, {{"比準価格", 2}}},
        {"SI_prn_01", {6, 2, 3, 4}, false, {{"収益価格", 2}}},
        {"SI_prn_05", {7, 2, 3, 4}, false, {{"積算価格", 2}}},
        {"SI_OPT_13_OUTPUT", {82, 2, 3, 4}, false, {{"基準価格", 2}, {"公示価格", 0}}},
        {"SI_prn_01", {8, 2, 3, 4}, false, {{"比準価格", 0}, {"公示価格", 0}}}, // no field of its own
        {"SI_OPT_5001", {1, 2, 3, 4}, false, {{"公示価格", 1}, {"基準価格", 2}}},   // as its source SI_08
    };
    double n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        // Every case gets its own lot number, so values written by an earlier case cannot satisfy
        // or spoil a later one.
        LotKey key{0, "", "L", ++n, 0};
        // The fifth value is 9 in all cases and appears in none of the expectations. A source
        // screen is passed for SI_OPT_5001 only, which then behaves like that source.
        UpdateLotSummary(c.screen, key, c.v[0], c.v[1], c.v[2], c.v[3], 9,
                         QString(c.screen) == "SI_OPT_5001" ? "SI_08" : "", c.differenceOnly);
        for (const auto &[f, v] : c.expected)
            EXPECT_EQ(summary(key, f), v) << f;
    }
}

TEST_F(PriceSummaryLotsTest, ChildPricesUnderAnotherFormatAndWithoutTheSummary) {
    const LotKey parent = lot("P"), child = lot("P", 1);
    addChild(child, parent, 1);
    put("SI_00.MDB", CreateDb_SI_00, parent, {{"標準価格", 100000}});
    put("SI_00.MDB", CreateDb_SI_00, child, {{"地域格差", 90}, {"個性率", 100}, {"総額", 7}});
    gtSettings().GroupEvaluation = 1;
    // The same group evaluation blocked the derivation in the earlier test; with style 0 it goes
    // ahead, giving 100000 x 90 % = 90000.
    gtSettings().SummaryStyleNo = 0; // parent/child differences in a format that derives
    DeriveChildPrices(parent);
    EXPECT_EQ(summary(child, "標準価格"), 90000);
    // The stored 7 is replaced as well, so an old total does not remain beside a new price.
    EXPECT_EQ(summary(child, "総額"), 0); // no register: no area
    gtSettings().SummaryStyleNo = 3;
    // The 1 serves as a marker: under style 3 it must survive, while a derivation would put 90000
    // back.
    put("SI_00.MDB", CreateDb_SI_00, child, {{"標準価格", 1}});
    DeriveChildPrices(parent);
    EXPECT_EQ(summary(child, "標準価格"), 1);
    gtSettings().GroupEvaluation = 0;
    // Group evaluation is off again, a setting under which prices are derived, so the absent
    // summary file is what ends the call. It must not be created on the way.
    QFile::remove(LotFilePath("SI_00.MDB"));
    DeriveChildPrices(parent);
    EXPECT_FALSE(QFile::exists(LotFilePath("SI_00.MDB")));
}

} // namespace price_summary_test
} // namespace doza
