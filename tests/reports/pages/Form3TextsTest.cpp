#include <gtest/gtest.h>

#include <QFileInfo>

#include "lots/LotListFixture.h"
#include "common/DbOpener.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/Form3Texts.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace form3_texts_test {

class Form3TextsTest : public LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        StartRecordingPages();
        ResetPageBlocks();
        InstallForm3TextBlocks();
    }
    void TearDown() override {
        ExpectOnlyFormFieldsFilled();
        H24_CloseCache();
        ResetPageBlocks();
        StopRecordingPages();
        ResetReportWorkbook();
        LotListFixture::TearDown();
    }

    const LotKey key = lot("A", 1);

    // A row 行番号 of the lot's individual factors.
    void factor(int rowNo, double rate, const QString &data = "普通", const QString &standard = "普通") {
        const QString path = file("SI_12.MDB");
        if (!QFileInfo::exists(path)) {
            Database db;
            CreateDb_SI_12(1, path, db);
            db.Close();
        }
        putLot(path, key, {{"行番号", rowNo}, {"対象格差率1", rate}, {"対象データ1", data}, {"標準データ1", standard}},
               "サブテーブル１");
    }
    // The lot's use district and the factor item names of rows 5, 6, ... of the adopted table "表A".
    void itemNames(const QStringList &names) {
        putLot(registerFile(), key, {{"用途区分", "住宅"}});
        const QString path = file("SI_YOU_2.MDB");
        CreateDb_SI_YOU_2(path);
        for (int k = 0; k < names.size(); ++k)
            put(path, {{"用途区域", "住宅"}, {"書式名", "表A"}, {"行番号", k + 1}, {"要因項目", names[k]}},
                "サブテーブル1");
        gtSettings().AdoptedTableName = "表A";
    }

    // Draws 様式3 of the lot in the style and hands back its page.
    ReportPage form3(int style) {
        gtSettings().SummaryStyleNo = style;
        PageDrawCall c;
        c.options = &options;
        c.mode = kPrintPreview;
        c.key = key;
        ClearRecordedJobs();
        EXPECT_TRUE(DrawFormSetPage(c, FormSetPage::Form3));
        H24_CloseCache();
        EndPrintJob(kPrintPreview);
        EXPECT_EQ(recordedJobs().size(), 1u);
        return recordedJobs().at(0).pages.at(0);
    }
    static QString text(const ReportPage &p, const QString &name) {
        const ReportObject *o = p.object(name);
        return o ? o->text : "<none>";
    }
    static QStringList list(const ReportPage &p, const QString &name) {
        QStringList out;
        const ReportObject *o = p.object(name);
        for (int r = 0; o && r < o->rows; ++r)
            if (!o->listText(0, r).isEmpty())
                out << o->listText(0, r);
        return out;
    }

    ReportPrintOptions options;
};

TEST_F(Form3TextsTest, MarketSentencesReplaceMacrosAndSlashAnEmptyMarket) {
    putLot(file("SI_00.MDB"), key, {{"標準価格", 123000}});
    putLot(file("SI_09.MDB"), key,
           {{"市場の特性", "  "}, {"標準価格文章", "標準価格は＄Ｈ円とした。  "}, {"鑑定価格文章", "鑑定"}});
    gtSettings().SlashWhenNoMarket = 1;
    // The price summary already held by the site's cache must not stop the macro replacement.
    ASSERT_TRUE(ReportDb("SI_00.MDB").IsOpen());
    MsgBoxResponder none;
    ReportPage page = form3(6);
    EXPECT_EQ(text(page, "標準文章"), "標準価格は123,000円とした。");
    EXPECT_EQ(text(page, "鑑定文章"), "鑑定");
    EXPECT_TRUE(page.object("Line市場の特性")->visible);

    gtSettings().SlashWhenNoMarket = 0;
    EXPECT_FALSE(form3(6).object("Line市場の特性")->visible);
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(Form3TextsTest, MarketTextHidesTheSlashAndStyleThreeHasNoIndividualitySentence) {
    putLot(file("SI_09.MDB"), key, {{"市場の特性", "住宅地域"}, {"個性率文章", "個性率は100とした。"}});
    gtSettings().SlashWhenNoMarket = 1;
    ReportPage page = form3(3);
    EXPECT_EQ(text(page, "市場の特性"), "住宅地域");
    EXPECT_FALSE(page.object("Line市場の特性")->visible);
    // The tokyo form has no individuality fields: writing one would be caught by the fixture.
}

TEST_F(Form3TextsTest, IndividualitySentenceGoesBesideTheListOnlyWhenFactorsArePrinted) {
    putLot(file("SI_09.MDB"), key, {{"個性率文章", "個性率は＄Ｒとした。"}});
    struct Case {
        double rate;   // the one factor's rate (no factor row when negative)
        int breakdown; // 個性率内訳を印刷する
        int rur;       // 個性率の内訳文章は、「rur指定」の文章を印刷する
        const char *field;
    };
    const Case cases[] = {
        {0, 1, 0, "個性文章１"}, // a factor of rate 0 does not count
        {3, 1, 0, "個性文章"},
        {3, 0, 0, "個性文章１"},
        {3, 1, 1, "個性文章rur"},
    };
    int n = 0;
    for (const Case &c : cases) {
        QFile::remove(file("SI_12.MDB"));
        factor(5, c.rate);
        gtSettings().PrintIndividualityBreakdown = c.breakdown;
        gtSettings().KumamotoBreakdownText = c.rur;
        ReportPage page = form3(++n % 2 ? 6 : 7);
        for (const char *f : {"個性文章", "個性文章１", "個性文章rur"})
            EXPECT_EQ(text(page, f).isEmpty(), QString(f) != c.field) << c.field << " " << f;
        if (c.rur)
            EXPECT_TRUE(text(page, c.field).startsWith("　接面街路方位及び画地条件等については価格形成\r\n要因から"));
        else
            EXPECT_EQ(text(page, c.field), "個性率は＄Ｒとした。"); // no price summary row: the macro stays
    }
}

TEST_F(Form3TextsTest, WorkbookModeWritesTheSheetAndTopAlignsTheLoneSentence) {
    putLot(file("SI_09.MDB"), key, {{"市場の特性", ""}, {"個性率文章", "個性率文章です"}});
    itemNames({"方位"});
    factor(6, 0, "角地", "中間画地"); // no rate: the sentence stands alone
    gtSettings().SlashWhenNoMarket = 1;
    gtSettings().PrintZeroDifference = 1;
    ReportWorkbookContext &wb = reportWorkbook();
    ASSERT_TRUE(Excel_OpenWorkbook(wb.goXlsBook, ExcelFolder() + "/2027標準様式.xls"));
    PageDrawCall c;
    c.options = &options;
    c.mode = kPrintWorkbook;
    c.key = key;
    ASSERT_TRUE(DrawFormSetPage(c, FormSetPage::Form3));
    WorksheetModel *sheet = wb.goXlsSheet.get();
    ASSERT_TRUE(sheet);
    const auto range = wb.goXlsBook->resolve(*sheet, "個性文章１");
    ASSERT_TRUE(range);
    const WorkbookCell *cell = sheet->findCell(range->row1, range->col1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->value.toString(), "個性率文章です");
    EXPECT_EQ(cell->vAlign, kXlTop);
    EXPECT_EQ(cell->hAlign, kXlGeneral);
    EXPECT_FALSE(sheet->merges.empty());
    ASSERT_TRUE(sheet->shapes.contains("Line市場の特性"));
    EXPECT_TRUE(sheet->shapes["Line市場の特性"].visible);
    // Row 6 has no item name: its data is printed, with a 0 rate under the zero setting.
    const auto item = wb.goXlsBook->resolve(*sheet, "要因項目リスト100");
    ASSERT_TRUE(item);
    EXPECT_EQ(Excel_CellText(wb.goXlsSheet, item->col1 + 1, item->row1 + 1), "角地");
}

TEST_F(Form3TextsTest, CountOfIndividualFactors) {
    EXPECT_EQ(H24_CountIndividualFactors(7, "東町", "A", 1, 0), 0); // no database
    factor(4, 5);                                                   // not an individual factor row
    factor(5, -2.5);
    factor(9, 0);
    factor(14, 1);
    putLot(file("SI_12.MDB"), lot("A", 2), {{"行番号", 6}, {"対象格差率1", 7}}, "サブテーブル１");
    ASSERT_TRUE(ReportDb("SI_12.MDB").IsOpen()); // held by the cache: the count still reads it
    MsgBoxResponder none;
    EXPECT_EQ(H24_CountIndividualFactors(7, "東町", "A", 1, 0), 2);
    EXPECT_EQ(H24_CountIndividualFactors(7, "東町'--", "A", 1, 0), 0);
}

TEST_F(Form3TextsTest, TaxBureauFactorsAreSignedRatesWithZeroPrinted) {
    gtSettings().PrintMinusTriangle = 1;
    gtSettings().PrintPlusSign = 1;
    gtSettings().PrintRateOneDecimal = 1;
    struct Case {
        double individuality;
        double factorRate; // of row 7
        bool oneDecimal;
        const char *plot;
    };
    const Case cases[] = {
        {97.5, 0, true, "▲2.5"},   {100, 4, false, "0.0"}, // a factor present turns the 0 into 0.0
        {100, 0, false, "0"},      {0, 0, true, "+100.0"}, // no rate: the 100 itself
        {102.34, 0, true, "+2.3"},
    };
    for (const Case &c : cases) {
        QFile::remove(file("SI_12.MDB"));
        factor(7, c.factorRate);
        putLot(file("SI_12.MDB"), key,
               {{"対象個性率1", c.individuality},
                {"主税局街路", 3},
                {"主税局交通", 0},
                {"主税局環境", -1.5},
                {"主税局その他", 0.5},
                {"主税局内訳", "内訳の文章"}});
        gtSettings().PrintRateOneDecimal = c.oneDecimal ? 1 : 0;
        ReportPage page = form3(3);
        EXPECT_EQ(text(page, "画地"), c.plot) << c.individuality;
        if (c.oneDecimal) {
            const QStringList got{text(page, "街路"), text(page, "交通"), text(page, "環境"), text(page, "行政"),
                                  text(page, "その他")};
            EXPECT_EQ(got, QStringList({"+3.0", "0.0", "▲1.5", "0.0", "+0.5"}));
        }
        EXPECT_EQ(text(page, "主税局文章"), "内訳の文章");
    }
}

TEST_F(Form3TextsTest, IndividualFactorsListQualifyingRowsInTheirListSet) {
    itemNames({"方位", "接面関係", "形状", "", "間口", "奥行", "高低差", "地積", "その他", "崖地"});
    gtSettings().AutoAdjustBreakdown = 0;
    gtSettings().PrintRateOneDecimal = 0;
    gtSettings().PrintPlusSign = 0;
    gtSettings().PrintMinusTriangle = 1;
    factor(5, 2, "南方位");
    factor(6, 3, "角地");
    factor(7, -5, "不整形");
    factor(8, -1, "袋地");
    factor(9, 0, "狭小", "普通"); // differs but 0: only with the zero setting
    factor(10, 0);                // same data: never
    factor(11, 1.5, "高い");
    ReportPage page = form3(6);
    EXPECT_EQ(list(page, "要因項目リスト1"),
              QStringList({"南方位", "接面関係　角地", "形状　不整形", "袋地", "高低差"}));
    EXPECT_EQ(list(page, "個性率リスト1"), QStringList({"2", "3", "▲5", "▲1", "1.5"}));
    EXPECT_TRUE(list(page, "要因項目リスト2").isEmpty());

    gtSettings().PrintZeroDifference = 1;
    gtSettings().NoFrontageItemName = 1;
    gtSettings().PrintShapePair = 0;
    page = form3(7);
    EXPECT_EQ(list(page, "要因項目リスト1"), QStringList({"南方位", "角地", "形状", "袋地", "間口", "高低差"}));
    EXPECT_EQ(list(page, "個性率リスト1"), QStringList({"2", "3", "▲5", "▲1", "0", "1.5"}));

    // 8 qualifying rows move to the second list set.
    factor(12, 1);
    factor(13, 1);
    page = form3(6);
    EXPECT_TRUE(list(page, "要因項目リスト1").isEmpty());
    EXPECT_EQ(list(page, "要因項目リスト2").size(), 8);
    EXPECT_EQ(list(page, "個性率リスト2").size(), 8);

    // Without "個性率内訳を印刷する" the list is not drawn.
    gtSettings().PrintIndividualityBreakdown = 0;
    page = form3(6);
    EXPECT_TRUE(list(page, "要因項目リスト2").isEmpty());
}

// A file that opens but cannot be read (a database without its tables) is told with its path, once within the
// print run's scope; the block draws what it had read, the other blocks go on. (An unreadable register fails the
// sentence macros first, which the print run tells.)
TEST_F(Form3TextsTest, AFileThatOpensButCannotBeReadIsToldWithItsPath) {
    const struct Case {
        QString path;
        const char *stillDrawn; // a field another block fills from the files that stay readable
    } cases[] = {
        {file("SI_09.MDB"), "要因項目リスト1"},
        {file("SI_12.MDB"), "鑑定文章"},
        {file("SI_YOU_2.MDB"), "鑑定文章"},
    };
    gtSettings().PrintIndividualityBreakdown = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (const Case &other : cases)
            QFile::remove(other.path);
        QFile::remove(registerFile());
        itemNames({"方位"});
        factor(5, 2, "南方位");
        putLot(file("SI_09.MDB"), key, {{"鑑定価格文章", "鑑定"}, {"個性率文章", "個性"}});
        H24_CloseCache();
        ASSERT_TRUE(QFile::remove(c.path));
        Database::CreateDatabase(c.path, DbLocale::Japanese).Close();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, c.path);
        std::optional<ReportPage> page;
        {
            DbRefusalToldOnceScope run;
            page = form3(6);
        }
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_FALSE(text(*page, c.stillDrawn).isEmpty() && list(*page, c.stillDrawn).isEmpty()) << c.stillDrawn;
    }
}

// A register that opens but cannot be read is told by the factor list's use-district read. The list is drawn on
// its own here: on the whole page the sentence macros fail on such a register first.
TEST_F(Form3TextsTest, AnUnreadableRegisterIsToldByTheFactorList) {
    itemNames({"方位"});
    factor(5, 2, "南方位");
    H24_CloseCache();
    ASSERT_TRUE(QFile::remove(registerFile()));
    Database::CreateDatabase(registerFile(), DbLocale::Japanese).Close();
    PageDrawCall c;
    c.options = &options;
    c.mode = kPrintPreview;
    c.key = key;
    ReportPage page{ReportForm{}};
    PageContext ctx{c, &page};
    ctx.mode = kPrintPreview;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, registerFile());
    H24_IndividualFactorList(ctx);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
}

TEST_F(Form3TextsTest, AutomaticIndentFollowsTheLongestMeasuredRow) {
    itemNames({"方位", "接面関係", "間口狭小"});
    gtSettings().AutoAdjustBreakdown = 1;
    gtSettings().NoFrontageItemName = 1; // printed as data alone, measured with its name
    factor(5, 1, "北");                  // "方位　北": 8 bytes
    factor(6, 1, "角地");                // measured "接面関係　角地": 14 bytes
    ReportPage page = form3(6);
    EXPECT_EQ(list(page, "要因項目リスト1"), QStringList({"    方位　北", "    角地"}));

    factor(7, 1, "とても長いデータ"); // an other item is measured by its name: 8 bytes
    EXPECT_EQ(list(form3(6), "要因項目リスト1").first(), "    方位　北");

    EXPECT_EQ(IndividualFactorIndent(10), QString(8, ' '));
    EXPECT_EQ(IndividualFactorIndent(17), " ");
    EXPECT_EQ(IndividualFactorIndent(18), "");
    EXPECT_EQ(IndividualFactorIndent(0), "");
}

TEST_F(Form3TextsTest, FactorTextByItemAndSettings) {
    struct Case {
        const char *name, *data;
        int pairFrontage, noFrontageName, pairShape, noShapeName;
        const char *text;
    };
    const Case cases[] = {
        {"方位", "東南方位", 1, 0, 1, 0, "東南方位"},
        {"方位", "東南", 1, 0, 1, 0, "方位　東南"},
        {"接面関係", "角地", 1, 0, 1, 0, "接面関係　角地"},
        {"接面関係", "角地", 1, 1, 1, 0, "角地"},
        {"接面関係", "角地", 0, 1, 1, 0, "接面関係"},
        {"形状", "不整形", 1, 0, 1, 1, "不整形"},
        {"形状", "不整形", 1, 0, 0, 0, "形状"},
        {"間口", "狭い", 1, 0, 1, 0, "間口"},
        {"", "狭い", 1, 0, 1, 0, "狭い"},
    };
    for (const Case &c : cases) {
        gtSettings().PrintFrontagePair = c.pairFrontage;
        gtSettings().NoFrontageItemName = c.noFrontageName;
        gtSettings().PrintShapePair = c.pairShape;
        gtSettings().NoShapeItemName = c.noShapeName;
        EXPECT_EQ(IndividualFactorText(c.name, c.data), c.text) << c.name << " " << c.data;
    }
}

} // namespace form3_texts_test
} // namespace doza::test
