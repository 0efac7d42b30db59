#include "reports/pages/BreakdownFixture.h"

#include "common/AddressText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

class FactorBreakdownTest : public BreakdownFixture {
protected:
    void addRate(const LotKey &key, int row, const QString &d1, double d2, double rate) {
        OpenDb(LotFilePath(U("SI_11.MDB")))
            .add("サブテーブル１", {{"行番号", double(row)}, {"データ１", d1}, {"データ２", d2}, {"格差率１", rate}},
                 &key);
    }
    void addTotal(const LotKey &key, double total) {
        OpenDb(LotFilePath(U("SI_11.MDB"))).add("主テーブル", {{"格差率合計１", total}}, &key);
    }
    static QString heading(const LotKey &k) { return LotNumberDisplay(k.lotNo, k.lotNo1, k.lotNo2); }
};

TEST_F(FactorBreakdownTest, ThreeChildrenAPageRepeatTheParentAndNumberThePages) {
    addChildren({1, 2, 3, 4});
    PageDrawCall c = call();
    c.pageNo = U("5");
    const auto pages = draw(c);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(text(pages[0], U("頁")), U("5"));
    EXPECT_EQ(text(pages[1], U("頁")), U("6"));
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(text(pages[0], U("標準宅地番号") + QString::number(i)), heading(lot(1 + i)));
    EXPECT_EQ(text(pages[1], U("標準宅地番号0")), heading(parent));
    EXPECT_EQ(text(pages[1], U("標準宅地番号1")), heading(lot(5)));
    EXPECT_EQ(text(pages[1], U("標準宅地番号2")), QString());
    EXPECT_TRUE(pages[0].drawings().empty());

    // Without a page number the field keeps the form's text.
    EXPECT_EQ(text(draw()[0], U("頁")), QString());
}

TEST_F(FactorBreakdownTest, OneChildAPageCarriesTheSlashRuleUnlessSwitchedOff) {
    addChildren({1, 2});
    gtSettings().OldBreakdownLayout = 2;
    PageDrawCall c = call();
    c.pageNo = U("0"); // 0 or less: the page's own index
    auto pages = draw(c);
    ASSERT_EQ(pages.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(text(pages[k], U("頁")), QString::number(k + 1));
        EXPECT_EQ(text(pages[k], U("標準宅地番号1")), heading(lot(2 + int(k))));
        EXPECT_EQ(text(pages[k], U("標準宅地番号2")), QString());
        expectSlashOverEmptyColumns(pages[k]);
    }
    gtSettings().OldBreakdownNoSlash = 1;
    pages = draw();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].drawings().empty());
}

TEST_F(FactorBreakdownTest, ColumnsAreFilledFromTheLotDatabases) {
    addChildren({1});
    const LotKey child = lot(2);
    SettingsRecord &s = gtSettings();
    s.OldPrintMinusTriangle = 1;
    s.OldPrintOneDecimal = 1;
    s.FactorRules(3, 1) = U("積");
    s.FactorRules(4, 1) = U("積");
    const QString longName = U("あいうえおかきくけこさし"); // 24 bytes
    addItem("SI_YOU_1.MDB", 0, {{"要因項目", U("34")}});
    const std::pair<int, const char *> names[] = {{1, "幅員"},        {2, "建ぺい率"}, {8, "最寄駅"},
                                                  {16, "上水道"},     {17, "下水道"},  {19, "日照"},
                                                  {30, "指定容積率"}, {32, "用途地域"}};
    for (const auto &[j, name] : names)
        addItem("SI_YOU_1.MDB", j, {{"要因項目", U(name)}, {"標宅項目", j == 2 ? U("指定建ぺい率") : U("何か")}});
    addItem("SI_YOU_1.MDB", 3, {{"要因項目", longName}});
    addItem("SI_YOU_2.MDB", 0, {{"要因項目", U("2")}});
    addItem("SI_YOU_2.MDB", 1, {{"要因項目", U("地積")}});
    addItem("SI_YOU_2.MDB", 2, {{"要因項目", longName}});

    for (const LotKey &k : {parent, child}) {
        addRate(k, 10, U("普通"), 6, k == child ? -3.5 : 5);
        addRate(k, 11, QString(), 60, 2);
        addRate(k, 16, QString(), 98.5, 98.5);
        addRate(k, 17, U("駅"), 800, 0);
        addRate(k, 24, QString(), 0, 100);
        addRate(k, 25, U("有"), 0, 1);
        addRate(k, 26, U("無"), 0, 0);
        addRate(k, 27, QString(), 0, 0);
        addRate(k, 28, U("良い"), 0, 0);
        addRate(k, 39, QString(), 200, 5);
        addRate(k, 40, QString(), 300, -2);
        addTotal(k, 97);
    }
    addPrices(parent, 100000, 100, 100000);
    addPrices(child, 95000, 98.5, 93575);
    OpenDb(LotFilePath(U("SI_12.MDB")))
        .add("サブテーブル１",
             {{"行番号", 5.0},
              {"標準データ１", U("標準")},
              {"標準データ２", 200.0},
              {"対象データ２", 180.5},
              {"対象格差率１", -2.0}},
             &child);
    OpenDb(RegisterDbPath(7))
        .db.Execute(U("UPDATE 主テーブル SET 標準標準的使用 = ? WHERE 標準宅地番号１ = 1"),
                    {U("中規模一般住宅が建ち並ぶ閑静な住宅地域の戸建住宅")});

    const auto pages = draw();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    // Labels: 17, 18 and 31 have no line of their own; 16 and 30 carry fixed names.
    EXPECT_EQ(text(p, U("要因項目1")), U("幅員"));
    EXPECT_EQ(object(p, U("要因項目1")).font.zenName, U("ＭＳ ゴシック"));
    EXPECT_EQ(object(p, U("要因項目3")).font.zenHeight, 70);
    EXPECT_EQ(object(p, U("要因項目3")).font.hanWidth, 30);
    EXPECT_EQ(text(p, U("要因項目16")), U("供給処理施設"));
    EXPECT_EQ(text(p, U("要因項目17")), U("日照"));
    EXPECT_EQ(text(p, U("要因項目28")), U("容積率"));
    EXPECT_EQ(text(p, U("要因項目29")), U("用途地域"));
    EXPECT_EQ(text(p, U("画地条件1")), U("地積"));
    EXPECT_EQ(object(p, U("画地条件2")).font.zenName, U("ＭＳ 明朝"));
    EXPECT_EQ(text(p, U("地域格差計算式")), U("(イ)×(ロ)×(ハ)×(ニ)"));
    EXPECT_TRUE(shaded(p, U("lbl注釈色")));
    EXPECT_TRUE(object(p, U("LineKakusa1")).visible);

    // The child column.
    EXPECT_EQ(text(p, U("近隣1")), U("近隣2"));
    EXPECT_EQ(text(p, U("地域要因1_1_1")), U("普通"));
    EXPECT_EQ(text(p, U("地域要因1_1_2")), U("6ｍ"));
    EXPECT_EQ(text(p, U("地域格差1_1")), U("▲3.5"));
    EXPECT_EQ(text(p, U("地域要因1_2_2")), U("60%"));
    EXPECT_EQ(text(p, U("地域格差1_2")), U("2.0"));
    EXPECT_EQ(text(p, U("地域格差率1_1")), U("98.5"));
    EXPECT_EQ(text(p, U("地域要因1_8_2")), DistanceText2(800.0));
    EXPECT_EQ(text(p, U("地域格差率1_2")), U("100.0"));
    EXPECT_EQ(text(p, U("地域格差率1_4")), QString()); // no row
    EXPECT_EQ(text(p, U("地域要因1_16_1")), U("水道"));
    EXPECT_EQ(text(p, U("地域格差1_16")), U("1.0"));
    EXPECT_EQ(text(p, U("地域要因1_17_1")), U("良い"));
    EXPECT_EQ(text(p, U("地域要因1_28")), U("200%"));
    EXPECT_EQ(text(p, U("地域要因1_29")), U("300%"));
    EXPECT_TRUE(object(p, U("lbl地域要因カンマ1")).visible);
    EXPECT_EQ(text(p, U("地域格差1_28")), U("3.0")); // 1.05 × 0.98 = 102.9, rounded 103
    EXPECT_EQ(text(p, U("地域格差合計1")), U("97.0"));
    EXPECT_EQ(text(p, U("標準価格1")), U("95,000"));
    EXPECT_TRUE(shaded(p, U("標準価格1")));
    EXPECT_EQ(text(p, U("個性率1")), U("98.5"));
    EXPECT_EQ(object(p, U("個性率1")).backColor, 0xC0C0C0u);
    EXPECT_EQ(object(p, U("個性率1")).fillPattern, 0);
    EXPECT_EQ(text(p, U("鑑定評価額1")), U("93,575"));
    EXPECT_TRUE(shaded(p, U("鑑定評価額1")));
    EXPECT_EQ(text(p, U("標準的画地1_1_1")), U("標準"));
    EXPECT_EQ(text(p, U("標準的画地1_1_2")), U("200"));
    EXPECT_EQ(text(p, U("対象標準宅地1_1_2")), AreaText(180.5));
    EXPECT_EQ(text(p, U("対象格差率1_1")), U("▲2.0"));

    // The parent column: conditions and prices, never rates, totals or shading.
    EXPECT_EQ(text(p, U("地域要因0_1_2")), U("6ｍ"));
    EXPECT_EQ(text(p, U("地域要因0_16_1")), U("水道"));
    EXPECT_EQ(text(p, U("標準価格0")), U("100,000"));
    EXPECT_FALSE(shaded(p, U("標準価格0")));
    EXPECT_FALSE(shaded(p, U("鑑定評価額0")));
    EXPECT_EQ(object(p, U("個性率0")).backColor, 0u);
    EXPECT_EQ(object(p, U("標準的使用0")).font.zenHeight, 200);
    // The shrunk use takes two lines of its row, not three past it.
    for (const QString &v : ValuesOverRules(p))
        ADD_FAILURE() << "「" << v.toStdString() << "」 runs over a rule";
    EXPECT_EQ(object(p, U("最有効使用0")).font.zenHeight, object(p, U("最有効使用1")).font.zenHeight);
}

TEST_F(FactorBreakdownTest, RatesAndTotalsFollowTheSignAndDecimalSettings) {
    addChildren({1});
    addRate(lot(2), 10, QString(), 0, -3.5);
    addRate(lot(2), 11, QString(), 0, 2);
    addRate(lot(2), 16, QString(), 0, 100);
    addRate(lot(2), 24, QString(), 0, 0);
    const struct {
        int minus, plus, oneDecimal;
        const char *minusRate, *plusRate, *total100, *total0;
    } cases[] = {
        {1, 0, 1, "▲3.5", "2.0", "100.0", "0.0"},
        {0, 0, 0, "-3.5", "2", "100", ""},
        {0, 1, 0, "-3.5", "+2", "100", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minusRate + std::string(" ") + c.plusRate);
        gtSettings().OldPrintMinusTriangle = qint16(c.minus);
        gtSettings().OldPrintPlusSign = qint16(c.plus);
        gtSettings().OldPrintOneDecimal = qint16(c.oneDecimal);
        const auto pages = draw();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(text(pages[0], U("地域格差1_1")), U(c.minusRate));
        EXPECT_EQ(text(pages[0], U("地域格差1_2")), U(c.plusRate));
        EXPECT_EQ(text(pages[0], U("地域格差率1_1")), U(c.total100));
        EXPECT_EQ(text(pages[0], U("地域格差率1_2")), U(c.total0));
    }
}

TEST_F(FactorBreakdownTest, WithoutTheDetailSettingRatesAreLeftOut) {
    addChildren({1});
    addRate(lot(2), 10, QString(), 0, 4);
    addRate(lot(2), 39, QString(), 200, 5);
    const LotKey child = lot(2);
    OpenDb(LotFilePath(U("SI_12.MDB"))).add("サブテーブル１", {{"行番号", 6.0}, {"対象格差率１", 3.0}}, &child);
    gtSettings().OldPrintDetail = 0;
    auto pages = draw();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(object(pages[0], U("LineKakusa1")).visible);
    EXPECT_EQ(text(pages[0], U("地域格差1_1")), QString());
    EXPECT_EQ(text(pages[0], U("地域格差1_28")), QString());
    EXPECT_EQ(text(pages[0], U("対象格差率1_2")), QString());

    gtSettings().OldPrintIndividualityOnly = 1;
    pages = draw();
    EXPECT_EQ(text(pages[0], U("地域格差1_1")), QString());
    EXPECT_EQ(text(pages[0], U("対象格差率1_2")), U("3"));
}

TEST_F(FactorBreakdownTest, SupplyFacilitiesPrintAsOneLineAndTheHeadingMayBeTheAbbreviation) {
    addChildren({1, 2, 3});
    const char *facilities[][3] = {{"有", "無", ""}, {"有", "有", "有"}, {"無", "", "無"}};
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r)
            addRate(lot(2 + k), 25 + r, U(facilities[k][r]), 0, 0);
    gtSettings().LotNumberAbbrev = 1;
    const auto pages = draw();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], U("地域要因1_16_1")), U("水道"));
    EXPECT_EQ(text(pages[0], U("地域要因2_16_1")), U("水道、ガス、下水"));
    EXPECT_EQ(text(pages[0], U("地域要因3_16_1")), U("無し"));
    EXPECT_EQ(text(pages[0], U("地域要因0_16_1")), QString()); // no rows at all
    EXPECT_EQ(text(pages[0], U("標準宅地番号0")), U("親の略称"));
    EXPECT_EQ(text(pages[0], U("標準宅地番号1")), U("子の略称"));
}

TEST_F(FactorBreakdownTest, WorkbookModeWritesEveryPageOnASheetOfItsOwn) {
    addChildren({1, 2, 3, 4});
    ReportWorkbookContext &wb = reportWorkbook();
    wb.goXlsBook = std::make_unique<Workbook>();
    WorksheetModel other; // another page's sheet that maps a name the breakdown writes
    other.name = U("様式3");
    other.localNames.insert(U("標準宅地番号0"), CellRange{1, 1, 1, 1});
    wb.goXlsBook->sheets.push_back(other);
    gtSettings().LotNumberAbbrev = 1;
    const auto written = [&](const char *sheet, const char *name) {
        SheetRef ref;
        if (!Excel_GetSheet(wb.goXlsBook.get(), ref, U(sheet)))
            return U("<no sheet>");
        const auto range = wb.goXlsBook->resolve(*ref.get(), U(name));
        return range ? Excel_CellText(ref, range->col1 + 1, range->row1 + 1) : U("<no name>");
    };
    MsgBoxResponder boxes; // no box expected
    for (bool group : {false, true}) {
        gtSettings().GroupEvaluation = group ? 1 : 0;
        wb.goXlsBook->sheets.resize(1);
        EXPECT_TRUE(draw(call(kPrintWorkbook)).empty()) << group; // no report page in this mode
        QStringList names;
        for (const WorksheetModel &sheet : wb.goXlsBook->sheets)
            names << sheet.name;
        // Three children a page on the A4 form, five on the A3 one.
        EXPECT_EQ(names, group ? QStringList({U("様式3"), U("要因別内訳")})
                               : QStringList({U("様式3"), U("要因別内訳"), U("要因別内訳 (2)")}));
        EXPECT_EQ(written("要因別内訳", "標準宅地番号0"), U("親の略称")) << group;
        EXPECT_EQ(written("様式3", "標準宅地番号0"), QString()) << group;
        if (!group)
            EXPECT_EQ(written("要因別内訳 (2)", "標準宅地番号1"), U("子の略称"));
    }
    ResetReportWorkbook();
}

TEST_F(FactorBreakdownTest, SumCombinationMinchoLabelsAndZeroFloorRatios) {
    addChildren({1});
    const LotKey child = lot(2);
    SettingsRecord &s = gtSettings();
    s.MinchoFont = 1;
    s.FactorRules(3, 1) = U("和");
    s.FactorRules(4, 1) = U("和");
    s.FactorRules(5, 1) = U("和");
    addItem("SI_YOU_1.MDB", 0, {{"要因項目", U("2")}});
    addItem("SI_YOU_1.MDB", 1, {{"要因項目", U("幅員")}});
    addRate(child, 25, U("有"), 0, 1.25);
    addRate(child, 27, U("有"), 0, 0.5);
    addRate(child, 39, QString(), 0, 2);
    addRate(child, 40, QString(), 0, -0.5);
    OpenDb(LotFilePath(U("SI_12.MDB"))).add("サブテーブル１", {{"行番号", 6.0}, {"対象データ２", 12.5}}, &child);
    auto pages = draw();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(text(p, U("地域格差計算式")), U("(イ)＋(ロ)＋(ハ)＋(ニ)"));
    EXPECT_EQ(object(p, U("要因項目1")).font.zenName, U("ＭＳ 明朝"));
    EXPECT_EQ(text(p, U("地域要因1_16_1")), U("水道、ガス"));
    EXPECT_EQ(text(p, U("地域格差1_16")), U("1.75")); // a sum is not rounded
    EXPECT_EQ(text(p, U("地域格差1_28")), U("1.5"));
    EXPECT_EQ(text(p, U("地域要因1_28")), QString()); // ratios of 0 are not printed
    EXPECT_EQ(text(p, U("地域要因1_29")), QString());
    EXPECT_FALSE(object(p, U("lbl地域要因カンマ1")).visible);
    EXPECT_EQ(text(p, U("対象標準宅地1_2_2")), U("12.5")); // past the first row: the plain number
    EXPECT_EQ(p.font.zenHeight, 280);

    // Without the register, or without a key, nothing is drawn and nothing is said.
    MsgBoxResponder boxes;
    PageDrawCall blank = call();
    blank.key = LotKey{0, QString(), U("A"), 1, 0};
    EXPECT_TRUE(draw(blank).empty());
    QFile::remove(RegisterDbPath(7));
    EXPECT_TRUE(draw().empty());
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(FactorBreakdownTest, AtMostTenParcelLabelsAndZeroPricesStayPlain) {
    addChildren({1});
    addItem("SI_YOU_2.MDB", 0, {{"要因項目", U("12")}});
    for (int j = 1; j <= 12; ++j)
        addItem("SI_YOU_2.MDB", j, {{"要因項目", U("項目") + QString::number(j)}});
    addPrices(lot(2), 0, 0, 0);
    const auto pages = draw();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], U("画地条件10")), U("項目10"));
    EXPECT_EQ(pages[0].object(U("画地条件11")) ? text(pages[0], U("画地条件11")) : QString(), QString());
    EXPECT_EQ(text(pages[0], U("個性率1")), QString());
    EXPECT_EQ(object(pages[0], U("個性率1")).backColor, 0u); // not printed, not greyed
    EXPECT_FALSE(shaded(pages[0], U("標準価格1")));
    EXPECT_FALSE(shaded(pages[0], U("鑑定評価額1")));
}

TEST_F(FactorBreakdownTest, NothingIsDrawnWithoutChildrenTreeOrRates) {
    MsgBoxResponder boxes;
    EXPECT_TRUE(draw().empty()); // no children
    addChildren({1});
    gtSettings().GroupEvaluation = 1;
    QFile::remove(LotFilePath(U("SI_14.MDB")));
    EXPECT_TRUE(draw().empty());
    gtSettings().GroupEvaluation = 0;
    QFile::remove(LotFilePath(U("SI_11.MDB")));
    EXPECT_TRUE(draw().empty());
    EXPECT_TRUE(boxes.calls().empty());

    Database db;
    CreateDb_SI_11(1, LotFilePath(U("SI_11.MDB")), db);
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    boxes.answer(vbOK, U("東町の親子設定がありません！"));
    EXPECT_TRUE(draw().empty());
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza::test
