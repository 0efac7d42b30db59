/*
 * Drives FrmExcelOut over a work folder of small databases and compares the listing in its grid,
 * and the workbook written from it, with the stored values. makeWorkFile stores the sites and
 * their records, open shows the form on that folder, and checkGrid reads the cells after a click
 * on the first button. The databases are filled before the form is opened and clicked. A second
 * test takes one database away to get the refusal, then leaves the tree without a parent to get an
 * empty listing.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/TaxBureauListing.h"
#include "reports/output/ui/DataOutputFixture.h"
#include "reports/output/ui/FrmExcelOut.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza {
namespace {

class TaxBureauScreenTest : public test::DataOutputFixture {
protected:
    // Parents B (position 1) and A (position 2), child A-1. A has case ａ with its breakdowns, an official
    // point and a benchmark number without price.
    void makeWorkFile() {
        makeSites("INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№) VALUES (1, 13, 7)");
        // A fatal failure inside makeSites returns only from makeSites, so it has to be tested
        // here or the records would be stored on sites that do not exist.
        if (HasFatalFailure())
            return;
        Database db;
        // The digit ending a field name is the case slot. Slot 1 of A lands in grid row 6, where
        // year 5 and month 10 print together as "5．10".
        put("SI_05.MDB", CreateDb_SI_05, lot("A"),
            {{"管理1", "K1"}, {"番号1", 5}, {"所在1", "西町2番"}, {"年1", 5}, {"月1", 10}, {"取引価格1", 120000}});
        put("SI_08.MDB", CreateDb_SI_08, lot("A"),
            {{"公番号", "東町"},
             {"公番号１", 3},
             {"公価格１", 200000},
             {"公地域内訳1", "交通接近条件"},
             {"公地域格差1", -3},
             {"基番号", "東町"},
             {"基番号１", 12}});
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_05.MDB")));
        // The cell at 列 5, 行 36 belongs to case ａ and comes back as "2.5" in grid column 25, row
        // 6. Nothing is stored at 列 9, so case ｂ shows "0.0" one row below.
        db.Execute(
            "INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, "
            "行, 値) VALUES (7, '東町', 'A', 0, 0, 2, 5, 36, 2.5)");
        DB_Close(db);
        Create_TorihikiDB("SI_T01", LotFilePath("SI_T01.MDB"), db);
        ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
        // K1 and 5 repeat 管理1 and 番号1 of the lot's record; the value is found through that pair
        // and appears as "-1.5" in column 16.
        db.Execute("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K1', 5, 4, 9, -1.5)");
        DB_Close(db);
    }
    void open() {
        form = new FrmExcelOut;
        form->Disp(nullptr, LotWorkFolder(), 0);
    }
    // Row 0 holds the headings. In a site's block of five, the first three rows are the cases ａ to
    // ｃ, the fourth is the official point and the fifth the benchmark number, so A's point is in
    // row 9 and B's empty one in row 4.
    void checkGrid() {
        GridModel &g = *form->vaSpread1;
        ASSERT_EQ(g.MaxRows(), 10) << "five rows for each parent site, none for the child";
        ASSERT_EQ(g.MaxCols(), 30);
        EXPECT_EQ(form->Label1->text(), "評価書");
        EXPECT_EQ(g.GetText(1, 0), "標準宅地番号(様式１の(1))より");
        EXPECT_EQ(g.GetText(30, 0), "取引事例比較法の(16)㎡当たり比準価格(様式2)");
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(g.GetText(1, r), "B 3") << r;
        for (int r = 6; r <= 10; ++r) {
            EXPECT_EQ(g.GetText(1, r), "A") << r;
            EXPECT_EQ(g.DisplayText(3, r), "165.50") << r;
        }
        EXPECT_EQ(g.GetText(7, 6), "ａ");
        EXPECT_EQ(g.GetText(7, 8), "ｃ");
        EXPECT_EQ(g.GetText(8, 6), "西町2番");
        EXPECT_EQ(g.GetText(10, 6), "5．10");
        EXPECT_EQ(g.DisplayText(11, 6), "120,000");
        EXPECT_EQ(g.DisplayText(15, 6), "0.0");
        EXPECT_EQ(g.DisplayText(16, 6), "-1.5");
        EXPECT_EQ(g.DisplayText(25, 6), "2.5");
        EXPECT_EQ(g.DisplayText(25, 7), "0.0") << "case ｂ reads grid column 9";
        EXPECT_EQ(g.GetText(7, 9), "東町 3");
        EXPECT_EQ(g.DisplayText(11, 9), "200,000");
        EXPECT_EQ(g.DisplayText(24, 9), "-3.0");
        EXPECT_TRUE(g.GetText(7, 10).endsWith(" 12"));
        EXPECT_EQ(g.GetText(11, 10), "");
        EXPECT_EQ(g.GetText(7, 4), "") << "site B has no official point";
        EXPECT_EQ(g.GetText(1, 4), "B 3");
    }
};

TEST_F(TaxBureauScreenTest, ButtonZeroListsFiveRowsPerParentSiteAndTheWorkbookCarriesThem) {
    makeWorkFile();
    open();
    form->SSCommand1[0]->click();
    checkGrid();
    // A second click must replace the listing: rows added to the old ones would give 20 instead of
    // 10.
    form->SSCommand1[0]->click();
    checkGrid();

    const QString out = path("out");
    writeOutput(out, "エクセルファイルを出力しました");
    const QString file = out + "/1234評価書データ出力.xlsx";
    QStringList entries;
    ASSERT_TRUE(ListZipEntries(file, entries).ok());
    // The XML parts are joined before the search, so the check does not depend on which part of
    // the workbook holds a text.
    QByteArray xml;
    for (const QString &e : entries) {
        QByteArray data;
        if (e.endsWith(".xml") && ReadZipEntry(file, e, QString(), data).ok())
            xml += data;
    }
    for (const char *text : {"評価員番号(様式1より)", "標準宅地番号(様式１の(1))より", "5．10", "西町2番", "東町 3"})
        EXPECT_TRUE(xml.contains(QByteArray(text))) << text;
}

TEST_F(TaxBureauScreenTest, MissingFileRefusesAndNoParentListsNothing) {
    makeWorkFile();
    open();
    QFile::remove(LotFilePath("SI_07.MDB"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "必要なデータが入力されていません");
        form->SSCommand1[0]->click();
        ASSERT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls()[0].title, "データ不足");
    }
    EXPECT_EQ(form->Label1->text(), "");
    EXPECT_EQ(form->vaSpread1->MaxRows(), 0);

    Database db;
    CreateDb_SI_07(1, LotFilePath("SI_07.MDB"), db);
    // With 親 0 on both sites no parent is left, so the click succeeds and lists no rows, unlike
    // the refusal above, which also leaves the title blank.
    put("SI_04.MDB", CreateDb_SI_04, lot("A"), {{"親", 0}});
    put("SI_04.MDB", CreateDb_SI_04, lot("B", 3), {{"親", 0}});
    form->SSCommand1[0]->click();
    EXPECT_EQ(form->vaSpread1->MaxRows(), 0);
    EXPECT_EQ(form->Label1->text(), "評価書") << "the output button is open even after an empty listing";
}

} // namespace
} // namespace doza
