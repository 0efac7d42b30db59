#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "determination/DecisionCommands.h"
#include "determination/DecisionScreen.h"
#include "lots/DecisionRecord.h"
#include "lots/LotFixture.h"
#include "platform/db/Database.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class DecisionScreenTest : public test::LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        ResetDecisionEntry();
        SettingsRecord &s = gtSettings();
        s.FactorRules(6, 1) = "和";
        s.FactorRules(6, 2) = "小数１位";
        s.FactorRules(6, 3) = "四捨五入";
    }
    void TearDown() override {
        ResetDecisionEntry();
        LotFixture::TearDown();
    }
    // An item row of the breakdown: name, target condition, decided and comparison rates.
    static void item(int row, const char *name, const char *target, const char *rate, const char *comparison = "") {
        GridModel &g = decisionEntry().block.breakdown;
        g.SetText(2, row, U(name));
        g.SetText(7, row, U(target));
        g.SetText(9, row, U(rate));
        g.SetText(10, row, U(comparison));
    }
};

TEST_F(DecisionScreenTest, TextLimitsFollowTheStyleAndTheFontSwitch) {
    // 鑑定価格文章: 48 × 7 full-width characters in the H21 styles, 12 × 11 in the 2027 ones.
    const DecisionTextLimits h21 = DecisionTextLimitsFor(2, 0, false);
    EXPECT_EQ(h21.bytesPerLine, 96);
    EXPECT_EQ(h21.lines, 7);
    EXPECT_EQ(h21.note, "※１行に全角４８文字、７行まで");
    const DecisionTextLimits y2027 = DecisionTextLimitsFor(2, 6, false);
    EXPECT_EQ(y2027.bytesPerLine, 24);
    EXPECT_EQ(y2027.lines, 11);
    EXPECT_EQ(y2027.widthTwips, 2325);
    EXPECT_LT(y2027.widthTwips, h21.widthTwips);
    EXPECT_EQ(DecisionTextLimitsFor(2, 6, true).widthTwips, 3000);
    EXPECT_EQ(DecisionTextLimitsFor(2, 6, true).fontSize, 11);
    EXPECT_EQ(DecisionTextLimitsFor(1, 4, false).note, "※１行に全角６０文字、１３行まで"); // H21rur様式 is an A style
    EXPECT_EQ(DecisionTextLimitsFor(1, 3, false).note, "※１行に全角４６文字、９行まで");
    EXPECT_EQ(DecisionTextLimitsFor(0, 3, false).maxLength, 972);
    EXPECT_EQ(DecisionTextLimitsFor(4, 0, false).maxLength, 200);

    const DecisionTextLimits market = DecisionTextLimitsFor(0, 6, false);
    const QString line55(55, QChar(0x3042)); // 110 bytes: wraps into two lines
    QStringList five(5, line55);
    EXPECT_EQ(DecisionTextMessage(five.join("\r\n"), market), "行数がオーバーしています。");
    EXPECT_EQ(DecisionTextMessage(QStringList(4, line55).join("\r\n"), market), "");
    EXPECT_EQ(DecisionTextMessage(QString(487, QChar(0x3042)), market), "文字数がオーバーしています。");
    EXPECT_EQ(DecisionTextMessage("   ", market), "");
    EXPECT_EQ(DecisionTextMessage("", market), "");
}

TEST_F(DecisionScreenTest, EnterMovesTheFocusAndSymbolsGoOnlyIntoThePriceTexts) {
    const struct {
        const char *control;
        int index;
        const char *to;
        int toIndex;
    } cases[] = {
        {"ImText1", 0, "ImNumber1", 0},   {"ImNumber1", 0, "ImNumber1", 1}, {"ImNumber1", 1, "SSPanelTabTitle", 0},
        {"ImNumber1", 2, "ImText1", 1},   {"ImNumber1", 8, "ImText1", 1},   {"ImNumber1", 6, "ImNumber1", 2},
        {"ImNumber1", 7, "ImNumber1", 2}, {"ImText1", 4, "ImText1", 5},     {"ImNumber1", 3, "ImNumber1", 3},
        {"ImNumber1", 5, "ImNumber1", 5}, {"ImText1", 2, "ImText1", 2},
    };
    for (const auto &c : cases) {
        const auto [to, index] = DecisionEnterNext(c.control, c.index);
        EXPECT_EQ(to, c.to) << c.control << c.index;
        EXPECT_EQ(index, c.toIndex) << c.control << c.index;
    }
    EXPECT_EQ(DecisionPriceSymbol("ID_標準価格"), "＄Ｈ");
    EXPECT_EQ(DecisionPriceSymbol("ID_㎡鑑定価格"), "＄Ｋ");
    EXPECT_EQ(DecisionPriceSymbol("ID_円／㎡"), "円／㎡");
    EXPECT_EQ(DecisionPriceSymbol("ID_行挿入"), "");
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(TakesPriceSymbols(i), i == 1 || i == 2 || i == 5) << i;
    EXPECT_EQ(Get_Joken(5), "画地条件");
    EXPECT_EQ(Get_Joken(14), "画地条件");
    EXPECT_EQ(Get_Joken(15), "");
}

TEST_F(DecisionScreenTest, NotesNameTheRoundingAndTheCombination) {
    SettingsRecord &s = gtSettings();
    s.TopThreeDigits[0] = 0;
    s.PriceRoundMethod[2] = "四捨五入";
    s.TopThreeDigits[1] = 1;
    s.PriceRoundMethod[3] = "切り捨て";
    EXPECT_EQ(DecisionPriceNote(1), "詳細設定|四捨五入");
    EXPECT_EQ(DecisionPriceNote(2), "上３桁表示|切り捨て");
    s.FactorRules(6, 1) = "積";
    EXPECT_EQ(DecisionCombinationNote(), "積 | 小数１位 | 四捨五入");
    s.SummaryStyleNo = 3;
    s.FactorRules(5, 1) = "和";
    s.FactorRules(5, 2) = "整数";
    s.FactorRules(5, 3) = "切り上げ";
    EXPECT_EQ(DecisionCombinationNote(), "和 | 整数 | 切り上げ");
    s.GroupSkipMarket = 1;
    EXPECT_EQ(ParentTextNote(0), "親の文章を複写しない");
    EXPECT_EQ(ParentTextNote(1), "親の文章を複写する");
    EXPECT_TRUE(ChildTextEditable(0));
    EXPECT_FALSE(ChildTextEditable(1));
}

TEST_F(DecisionScreenTest, CopyingTheComparisonRatesMakesTheIndividualityRateTheComparisonRate) {
    DecisionEntry &e = decisionEntry();
    e.number[2] = 100000;
    item(5, "形状", "不整形", "", "-5");
    item(6, "方位", "北", "2", "0");
    item(7, "角地", "", "", "3.5");
    Copy_Vovov(e);
    const GridModel &g = e.block.breakdown;
    EXPECT_EQ(g.GetText(9, 5), "-5.0");
    EXPECT_EQ(g.GetText(9, 6), ""); // 0 is the empty text
    EXPECT_EQ(g.GetText(9, 7), "3.5");
    TotalDecisionRates(e, 1);
    EXPECT_EQ(g.GetText(9, 15), g.GetText(10, 15));
    EXPECT_EQ(e.number[3], 98.5);
    EXPECT_EQ(e.number[5], 98500);

    // Clearing the differences leaves both totals at 100 and the rate at 100.
    ClearDecisionDifferences(e);
    EXPECT_EQ(g.GetText(9, 5), "");
    EXPECT_EQ(g.GetText(10, 7), "");
    EXPECT_EQ(e.number[3], 100);

    // An edit of a decided rate totals column 9; of a comparison rate column 10 only.
    e.block.breakdown.SetText(9, 6, "-10");
    DecisionBreakdownEdited(e, 9, 6);
    EXPECT_EQ(e.number[3], 90);
    e.block.breakdown.SetText(10, 6, "4");
    DecisionBreakdownEdited(e, 10, 6);
    EXPECT_EQ(e.number[3], 90);
    EXPECT_EQ(Nz_Num(g.GetText(10, 15)), 104);
}

TEST_F(DecisionScreenTest, TheBreakdownTextNamesEachRatedItem) {
    DecisionEntry &e = decisionEntry();
    item(5, "規模", "大", "-5");
    item(6, "形状", "不整形 ", "-3");
    item(7, "方位", "南", "2");
    item(8, "間口", "狭小", "0");
    EXPECT_EQ(DecisionBreakdownText(e.block, false), "規模 -5.0 ，形状 不整形 -3.0 ，方位 南 +2.0");

    // The Tokyo rows come first in the Tokyo style.
    e.block.tokyoRows.SetText(3, 1, "幅員 ");
    e.block.tokyoRows.SetText(4, 1, "1.5");
    e.block.tokyoRows.SetText(3, 2, "系統・連続性");
    e.block.tokyoRows.SetText(4, 2, "0");
    EXPECT_EQ(DecisionBreakdownText(e.block, true), "幅員 +1.5 ，規模 -5.0 ，形状 不整形 -3.0 ，方位 南 +2.0");

    gtSettings().SummaryStyleNo = 3;
    ASSERT_TRUE(Uchiwake_Set(e));
    EXPECT_TRUE(e.block.tokyoBreakdownText.startsWith("幅員 +1.5"));

    // Without any rate nothing is put and the text stays.
    ResetDecisionEntry();
    DecisionEntry &empty = decisionEntry();
    empty.block.tokyoBreakdownText = "格差なし";
    item(5, "規模", "", "0");
    EXPECT_FALSE(Uchiwake_Set(empty));
    EXPECT_EQ(empty.block.tokyoBreakdownText, "格差なし");
}

TEST_F(DecisionScreenTest, PickListsOfTheTokyoFrameAndOfTheConditions) {
    EXPECT_EQ(TokyoGroupList(), QStringList({"街路", "交通", "環境", "行政", "その他"}));
    EXPECT_EQ(TokyoItemList(" 画地 ").size(), 21);
    EXPECT_EQ(TokyoItemList("その他"), QStringList({"将来性", "市場性"}));
    EXPECT_TRUE(TokyoItemList("画").isEmpty());

    // No files: no list.
    EXPECT_TRUE(ConditionPickList("形状", "住宅", "2027標準").isEmpty());
    CreateDb_SI_YOU_2(LotFilePath("SI_YOU_2.MDB"));
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_YOU_2.MDB"));
        for (const char *item : {"形状", "規模"})
            db.Execute(
                U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES ('住宅', '2027標準', ?, ?)"),
                {QString(item) == "形状" ? 1 : 2, U(item)});
        db.Close();
    }
    CreateDb_SI_HJN(LotFilePath("SI_HJN.MDB"));
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_HJN.MDB"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 見出最大行数) VALUES "
                     "('住宅', '2027標準', '画地条件', '形状', 1, 3), ('住宅', '2027標準', '画地条件', '規模', 2, 2)"));
        const char *titles[] = {"整形", "", "不整形"};
        for (int row = 1; row <= 3; ++row)
            db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                         "VALUES ('住宅', '2027標準', '画地条件', '形状', ?, ?)"),
                       {row, U(titles[row - 1])});
        db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                     "VALUES ('住宅', '2027標準', '画地条件', '規模', 1, '100')"));
        db.Close();
    }
    EXPECT_EQ(ConditionPickList("形状", "住宅", "2027標準"), QStringList({"整形", "不整形"}));
    EXPECT_EQ(ConditionPickList("形状", "住宅", ""), QStringList());      // the sheet row is per table name
    EXPECT_TRUE(ConditionPickList("規模", "住宅", "2027標準").isEmpty()); // numeric ranges
    EXPECT_TRUE(ConditionPickList("形状", "", "2027標準").isEmpty());
    EXPECT_TRUE(ConditionPickList("形状'; DROP TABLE サブテーブル1; --", "住宅", "2027標準").isEmpty());
    EXPECT_EQ(ConditionPickList("形状", "住宅", "2027標準").size(), 2);
}

TEST_F(DecisionScreenTest, MemoPricesAndTheLotsPositionComeFromTheMunicipalitysFiles) {
    std::vector<std::optional<double>> prices;
    EXPECT_FALSE(ReadMemoStandardPrices({lot("A")}, prices));
    const QString memoFile = MemoPriceDbFileName(7, MemoPriceDb::M);
    put(memoFile, [&](long no, const QString &path, Database &db) { CreateDb_M(no, path, db, memoFile, false); },
        lot("A"), {{"今回標準価格A", 123000}});
    ASSERT_TRUE(ReadMemoStandardPrices({lot("B"), lot("A")}, prices));
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_FALSE(prices[0].has_value());
    EXPECT_EQ(prices[1], 123000);

    double lat = -1, lon = -1;
    EXPECT_FALSE(ReadLotPosition(lot("A"), lat, lon));
    put(RegisterDbFileName(7), CreateRegister, lot("A"), {{"緯度", 35.5}, {"経度", 139.25}});
    EXPECT_TRUE(ReadLotPosition(lot("A"), lat, lon));
    EXPECT_EQ(lat, 35.5);
    EXPECT_EQ(lon, 139.25);
    EXPECT_TRUE(LandPriceMapUrl(lat, lon).endsWith("~jirei/QvMap/rosen.php?lon=139.25&lat=35.5&wpflg=1"));
    EXPECT_TRUE(RoutePricePageUrl().endsWith("index.htm"));
}

} // namespace
} // namespace doza
