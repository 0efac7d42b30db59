/*
 * Stores one cost approach row in SI_07.MDB, draws the second form page and checks the printed
 * figures and which slash lines are visible. The record helper supplies a complete row, so a test
 * names just the values it is about. The regional breakdown is replaced by a stub that notes its
 * calls, which lets the tests tell whether the cost block asked for it. Print options come from
 * gtSettings() and the page layout from the fixture's options.
 */
#include "reports/pages/CostBlock.h"
#include "storage/CostApproachDb.h"

#include "reports/pages/BlockPageFixture.h"

namespace doza::test {
namespace {

class CostBlockTest : public BlockPageFixture {
protected:
    void SetUp() override {
        BlockPageFixture::SetUp();
        InstallCostAndPointBlocks();
        // The stub logs lot, kind and mode as one string and also writes a field, so a test can
        // see both the call and its output on the page. It captures this, so it is tied to the
        // running fixture and is set again in each SetUp.
        SetAreaDiffMatrixBlock([this](PageContext &ctx, const LotKey &key, int kind, int mode) {
            matrixCalls << QStringLiteral("%1/%2/%3").arg(key.lotNo).arg(kind).arg(mode);
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, QStringLiteral("原価-地域-街路"), QStringLiteral("+1.0"));
        });
    }
    // Entries in values replace the defaults of the same name. The default figures are
    // deliberately not recomputable from each other: 20,000 + 7,960 + 1,490 is 29,450, and divided
    // by 0.85 that is about 34,647, while 有効価格 holds 34,541. The direct method test therefore
    // shows that the stored figure is what prints.
    void record(QVariantMap values) {
        QVariantMap row{
            {"算定方法", 1},
            {"素地取得原価", 20000},
            {"素地事情補正", 100},
            {"素地時点修正", 100},
            {"素地価格", 20000},
            {"造成工事費", 8000},
            {"造成標準化補正", 98},
            {"造成時点修正", 101.5},
            {"造成価格", 7960},
            {"付帯費用", 1500},
            {"付帯標準化補正", 100},
            {"付帯時点修正", 99.5},
            {"付帯価格", 1490},
            {"有効宅地化率", 0.85},
            {"有効価格", 34541},
            {"地域格差", 102},
            {"再調達原価", 35232},
            {"熟成度修正", 103},
            {"理由", "造成事例による。  "},
        };
        for (auto it = values.begin(); it != values.end(); ++it)
            row[it.key()] = it.value();
        put("SI_07.MDB", CreateDb_SI_07, site(), row);
    }
    QStringList matrixCalls;
};

TEST_F(CostBlockTest, DirectMethodPrintsTheStoredFiguresAndStrikesTheIndirectPart) {
    record({});
    const ReportPage p = draw(FormSetPage::Form2);
    // Most figures print as stored with thousands separators, but 有効宅地化率 turns from 0.85 into the
    // percentage 85, and the reason loses its trailing spaces. A rate keeps its decimal where it
    // has one: 101.5 beside 100.
    const struct {
        const char *field, *text;
    } expected[] = {
        {"素地取得原価", "20,000"}, {"素地-事情補正", "100"},
        {"素地-時点修正", "100"},   {"素地-補修正後の価格", "20,000"},
        {"造成工事費", "8,000"},    {"造成-事情補正", "98"},
        {"造成-時点修正", "101.5"}, {"造成-補修正後の価格", "7,960"},
        {"付帯費用", "1,500"},      {"付帯-事情補正", "100"},
        {"付帯-時点修正", "99.5"},  {"付帯-補修正後の価格", "1,490"},
        {"有効宅地化率", "85"},     {"有効宅地化率で除した価格", "34,541"},
        {"造成-地域要因", "102"},   {"造成-再調達原価", "35,232"},
        {"造成-熟成度修正", "103"}, {"原価理由", "造成事例による。"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(text(p, e.field), QString::fromUtf8(e.text)) << e.field;
    EXPECT_FALSE(visible(p, "Line原価法"));
    EXPECT_FALSE(visible(p, "Line直接法1"));
    EXPECT_FALSE(visible(p, "Line直接法2"));
    EXPECT_TRUE(visible(p, "Line間接法1"));
    EXPECT_TRUE(visible(p, "Line間接法2"));
    EXPECT_TRUE(matrixCalls.isEmpty()); // only the Yokohama 2024 layout shows the breakdown
}

TEST_F(CostBlockTest, MethodChoosesTheSlashLines) {
    const struct {
        int method;
        bool whole, direct, indirect;
    } cases[] = {{1, false, false, true}, {2, false, true, false}, {3, false, false, false}, {4, true, false, false}};
    // Methods 1 and 2 strike the part they do not use, 3 strikes nothing, and 4 shows the line for
    // the whole block without the two partial ones.
    for (const auto &c : cases) {
        record({{"算定方法", c.method}});
        const ReportPage p = draw(FormSetPage::Form2);
        EXPECT_EQ(visible(p, "Line原価法"), c.whole) << c.method;
        EXPECT_EQ(visible(p, "Line直接法1"), c.direct) << c.method;
        EXPECT_EQ(visible(p, "Line直接法2"), c.direct) << c.method;
        EXPECT_EQ(visible(p, "Line間接法1"), c.indirect) << c.method;
        EXPECT_EQ(visible(p, "Line間接法2"), c.indirect) << c.method;
        EXPECT_EQ(text(p, "素地取得原価"), "20,000") << c.method; // figures print whatever the method
    }
}

TEST_F(CostBlockTest, DecimalAndSlashOptions) {
    const struct {
        int costOneDecimal, timeOneDecimal, slashAsDash;
        const char *ratio, *worksTime, *landTime, *zeroCorrection, *regional;
    } cases[] = {
        {0, 0, 0, "85", "100", "100", "", " ／ "},
        {1, 0, 1, "85.0", "100.0", "100.0", "0.0", " － "},
        {0, 1, 0, "85", "100.0", "100", "", " ／ "}, // the time option reaches the site works alone
    };
    for (const auto &c : cases) {
        // All three options are written for every row, so nothing carries over from the row
        // before. A zero correction prints as empty, or as 0.0 with CostPrintOneDecimal, while a
        // zero 地域格差 prints as a slash or, with SlashAsDash, a dash.
        gtSettings().CostPrintOneDecimal = c.costOneDecimal;
        gtSettings().TimeRateOneDecimal = c.timeOneDecimal;
        gtSettings().SlashAsDash = c.slashAsDash;
        record({{"造成時点修正", 100}, {"素地時点修正", 100}, {"付帯標準化補正", 0}, {"地域格差", 0}});
        const ReportPage p = draw(FormSetPage::Form2);
        EXPECT_EQ(text(p, "有効宅地化率"), QString::fromUtf8(c.ratio));
        EXPECT_EQ(text(p, "造成-時点修正"), QString::fromUtf8(c.worksTime));
        EXPECT_EQ(text(p, "素地-時点修正"), QString::fromUtf8(c.landTime));
        EXPECT_EQ(text(p, "付帯-事情補正"), QString::fromUtf8(c.zeroCorrection));
        EXPECT_EQ(text(p, "造成-地域要因"), QString::fromUtf8(c.regional));
    }
}

TEST_F(CostBlockTest, NoRawLandCostSuppressesEveryFigureAndTheBreakdown) {
    options.SetCheck(10, 1); // Yokohama 2024: the breakdown would be drawn
    record({{"素地取得原価", 0}, {"算定方法", 2}});
    ReportPage p = draw(FormSetPage::Form2);
    // Confirms the layout that has the breakdown, so the empty call list below is due to the zero
    // land cost alone. The reason and the slash lines do not depend on that cost.
    EXPECT_TRUE(p.path().endsWith("QvSI_F-2_14.crf"));
    for (const char *field : {"素地取得原価", "造成工事費", "有効宅地化率", "造成-地域要因", "造成-熟成度修正"})
        EXPECT_EQ(text(p, field), "") << field;
    EXPECT_EQ(text(p, "原価理由"), QString::fromUtf8("造成事例による。"));
    EXPECT_TRUE(visible(p, "Line直接法1"));
    EXPECT_TRUE(matrixCalls.isEmpty());

    record({{"素地取得原価", 20000}});
    p = draw(FormSetPage::Form2);
    // One entry means one call: lot A, kind 3, mode 1. The layout option is still set from above,
    // so the land cost is what brings the breakdown back.
    EXPECT_EQ(matrixCalls, QStringList{"A/3/1"});
    EXPECT_EQ(text(p, "原価-地域-街路"), "+1.0");
}

TEST_F(CostBlockTest, MissingDatabaseOrRowLeavesTheBlockEmpty) {
    ReportPage p = draw(FormSetPage::Form2);
    EXPECT_FALSE(visible(p, "Line原価法"));
    EXPECT_EQ(text(p, "原価理由"), "");
    // The database now exists but holds a row for lot B only. Its method 1 would show Line間接法1 and
    // its reason would print if the block took a row without matching the lot.
    put("SI_07.MDB", CreateDb_SI_07, lot("B", 1), {{"素地取得原価", 1}, {"理由", "別の地点"}, {"算定方法", 1}});
    p = draw(FormSetPage::Form2);
    EXPECT_EQ(text(p, "原価理由"), "");
    EXPECT_EQ(text(p, "素地取得原価"), "");
    EXPECT_FALSE(visible(p, "Line間接法1"));
}

} // namespace
} // namespace doza::test
