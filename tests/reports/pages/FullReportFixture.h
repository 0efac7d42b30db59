/*
 * Builds the files of a work folder, runs the report over them and hands back the recorded pages.
 * A derived test calls workFileRecords() once, then enterLot() for each lot, then storeStyle()
 * with a reload of the settings, and tickEverything() just before it starts the print run on `st`.
 * The recorded pages then come out of recordedPages(). Page drawers, blocks, sink factories and
 * the print job are state outside the fixture object, so SetUp() puts them in a known condition
 * and TearDown() clears them for the next test.
 */
#pragma once
// A work folder with lots of 東町 whose every report page has something to print: register, price summary,
// title page and cover registration, sales comparison with three adopted cases and their case cards, income with
// a direct-method case, cost, published points, decision texts, individual factors and memo; the settings stored
// in the work file (the print run reloads them), every page drawer and block installed, the recording back end.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <utility>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "lots/LotFixture.h"
#include "reports/appraisal/PageDrawers.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "reports/appraisal/ReportPrintRun.h"
#include "reports/appraisal/ReportPrintState.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/ReportPages.h"
#include "storage/CatalogueDbs.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotRows.h"
#include "support/RecordedPages.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class FullReportFixture : public LotFixture {
protected:
    using Row = InsertValues;
    // One row of the case value tables: a page number and a value number select the figure, and
    // `value` is the figure itself.
    struct CaseValue {
        int page, no;
        double value;
    };

    void SetUp() override {
        LotFixture::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        ResetPrintJob();
        ClearRecordedJobs();
        RecordPrinterAndPreview();
        // Resetting comes before installing: in the other order the drawers and blocks just
        // installed would be dropped again.
        ResetPageDrawers();
        ResetPageBlocks();
        InstallReportPages();
        InstallPicturePageDrawer();
        // Only an empty settings file is made here; storeStyle() opens it and fails the test if it
        // cannot.
        CreateDb_SI_SET_1(LotFilePath(QStringLiteral("SI_SET_1.MDB")));
    }
    void TearDown() override {
        H24_CloseCache();
        ResetPageDrawers();
        ResetPageBlocks();
        // An empty function takes the hook out, so no block set during one test is called in the
        // next.
        SetAreaDiffMatrixBlock({});
        SetComparisonItemBlock({});
        SetCaseFactorBlock({});
        ResetPrintJob();
        // The three sink factories go back to empty, including one that a test may have emptied
        // itself.
        for (int m : {kPrintPrinter, kPrintPreview, kPrintPdf})
            SetPageSinkFactory(m, {});
        ClearRecordedJobs();
        ResetReportWorkbook();
        // The base class is torn down last, the mirror image of SetUp(), where it comes first.
        LotFixture::TearDown();
    }

    // One row of a table; `key` puts the lot's key in front of the fields.
    static void insert(const QString &file, const char *table, Row fields, const LotKey *key = nullptr) {
        InsertRow(file, table, fields, key);
    }
    // Makes a database file only when the folder does not have it yet. enterLot() relies on this:
    // the second lot finds the files of the first and adds its rows to them instead of replacing
    // them. `make` gets the full path and a database object, which is closed here.
    template <class F> static void create(const char *file, F &&make) {
        const QString path = LotFilePath(U(file));
        if (QFile::exists(path))
            return;
        Database db;
        make(path, db);
        db.Close();
    }

    // The report style as the settings dialog stores it (the run reloads the settings from the work file).
    static void storeStyle(int style) {
        // Pairs a style with its option number. The stored index is 200 plus the option, so style
        // 3 becomes 227, style 6 becomes 273 and style 7 becomes 282, the same three numbers the
        // DELETE below names. A style outside the table leaves none of the three stored.
        static const std::pair<int, int> optionOfStyle[] = {{3, 27}, {6, 73}, {7, 82}};
        Database db;
        // A failed assertion leaves only this function; the caller goes on, with the test already
        // marked as failed.
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("SI_SET_1.MDB"))));
        // All three go first, because one test stores several styles in turn in the same file and
        // only the latest may remain.
        db.Execute(QStringLiteral("DELETE FROM 数値テーブル WHERE インデックス番号 IN (227, 273, 282)"));
        for (const auto &[s, option] : optionOfStyle)
            if (s == style)
                db.Execute(
                    QStringLiteral("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, ?, -1)"),
                    {200.0 + option});
        DB_Close(db);
    }

    // The files every lot shares: title page, cover registration's page row, the factor items of the table.
    void workFileRecords() {
        create("SI_01.MDB", [](const QString &p, Database &db) { CreateDb_SI_01(1, p, db); });
        // No key is passed, so the row belongs to the work file as a whole and not to one lot.
        insert(U("SI_01.MDB"), "主テーブル",
               {{"頁番号", 1},
                {"価格時点", U("令和")},
                {"価格年", 8},
                {"価格月", 1},
                {"提出先", U("東町長")},
                {"発行番号", U("77")},
                {"発行時点", U("令和")},
                {"発行年", 8},
                {"発行月", 1},
                {"発行日", 20},
                {"住所", U("東町1-1")},
                {"名称", U("東町鑑定所")},
                {"資格", U("不動産鑑定士")},
                {"氏名", U("山田 太郎")},
                {"県コード№", 8},
                {"市区町村コード№", 7},
                {"市区町村コード", U("東町")}});
        create("SI_10.MDB", [](const QString &p, Database &db) { CreateDb_SI_10(1, p, db); });
        insert(U("SI_10.MDB"), "サブテーブル",
               {{"頁番号", 1},
                {"依頼目的", U("課税のため")},
                {"不動産の種別", U("宅地")},
                {"価格の種類", U("正常価格")},
                {"価格の種類との関係", U("求める価格は正常価格である。")},
                {"評価員番号", U("E-5")}});
        create("SI_YOU_2.MDB", [](const QString &p, Database &) { CreateDb_SI_YOU_2(p); });
        const char *items[] = {"方位", "間口", "奥行"};
        // Row numbers count from 1: 方位 gets row 1, 間口 row 2 and 奥行 row 3.
        for (int k = 0; k < 3; ++k)
            insert(U("SI_YOU_2.MDB"), "サブテーブル1",
                   {{"用途区域", U("住宅")}, {"書式名", U("2027標準")}, {"行番号", k + 1}, {"要因項目", U(items[k])}});
        // Stays at the end, after the title row has been stored.
        LoadTitleInfo(); // as opening the work file does
    }

    // Everything of one lot; `n` varies the figures so that two lots never print the same.
    void enterLot(const LotKey &key, int n) {
        // Needs workFileRecords() to have run, since the SI_10.MDB row below goes into a file that
        // is created only there. The lot with `n` 1 must be entered too, because it alone brings
        // the case cards that the others refer to.
        addParent(key, n);
        const QString no = QString::number(n);
        // create() looks for names in the lot folder, while the register has a path function of
        // its own, so the existence check is repeated here. The number 7 is the 市区町村コード№ of the
        // title row.
        if (!QFile::exists(RegisterDbPath(7))) {
            Database db;
            CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
            db.Close();
        }
        insert(RegisterDbPath(7), "主テーブル",
               {{"所在地番", U("東町一丁目") + no + U("番")},
                {"住居表示", U("1-") + no},
                {"地積", 165.5},
                {"対象規模", 150},
                {"標準規模", 165.5},
                {"用途区分", U("住宅")},
                {"略称", U("東") + no},
                {"整理番号", n},
                {"近隣地域", U("東町一丁目の住宅地域")},
                {"標準標準的使用", U("戸建住宅")},
                {"対象最有効使用", U("戸建住宅地")},
                {"所有者名", U("甲野 一郎")},
                {"道路種別", U("市道")}},
               &key);
        create("SI_00.MDB", [](const QString &p, Database &db) { CreateDb_SI_00(1, p, db); });
        // Standard price x 95 % and the area (165.5) come out round, so the check chain finds nothing to mend.
        const double standard = 120000 + (n - 1) * 40000, appraised = standard * 0.95;
        // Lot 1 has 120,000 x 0.95 = 114,000 and lot 2 has 160,000 x 0.95 = 152,000. The total is
        // stored unrounded, 114,000 x 165.5 = 18,867,000 for lot 1; the cover prints it as
        // 18,900,000.
        insert(U("SI_00.MDB"), "主テーブル",
               {{"標準価格", standard}, {"個性率", 95.0}, {"鑑定価格", appraised}, {"総額", appraised * 165.5}}, &key);
        insert(U("SI_10.MDB"), "主テーブル",
               {{"縁故", U("無")},
                {"評価日", U("令和8年1月1日")},
                {"調査日", U("令和7年12月10日")},
                {"調査鑑定士", U("山田 太郎")},
                {"氏名職業", U("甲野 一郎 所有者")},
                {"調査範囲", U("外観")},
                {"できない理由", U("なし")},
                {"照合", U("一致")},
                {"資料", U("登記簿")},
                {"発行番号", U("第12")},
                {"発行年月日", U("令和8年1月25日")},
                {"その他評価条件", U("更地として")}},
               &key);

        // Sales comparison: three adopted cases and their cards.
        create("SI_05.MDB", [](const QString &p, Database &db) { CreateDb_SI_05(1, p, db); });
        // The pairs 管理/番号 (K1/11, K2/12, K3/13) must equal the keys of the cards entered below, or
        // the cases have no cards. In the reason text ＄Ａ and ＄Ｊ are placeholders: for lot 1 they
        // print as 127,000, the amount of the first case, and 115,001, the comparison price
        // 115,000 + n.
        insert(U("SI_05.MDB"), "主テーブル",
               {{"管理1", U("K1")},
                {"番号1", 11},
                {"地積1", 165.4},
                {"地域格差1", 98.5},
                {"管理2", U("K2")},
                {"番号2", 12},
                {"地積2", 200},
                {"地域格差2", 100},
                {"管理3", U("K3")},
                {"番号3", 13},
                {"地積3", 99.99},
                {"地域格差3", 96},
                {"理由", U("ａは＄Ａ円、比準価格＄Ｊ円")},
                {"平均価格", 115000},
                {"比準価格", 115000 + n}},
               &key);
        create("SI_T01.MDB",
               [](const QString &p, Database &db) { Create_TorihikiDB(QStringLiteral("SI_T01"), p, db); });
        // The cards' price, circumstances, time, building and standardization corrections (page 4), from which
        // the check chain recomputes the lot's case prices.
        const struct {
            const char *k1;
            double k2;
            const char *where;
            double price, circumstances, time, building, standardization;
        } cases[] = {{"K1", 11, "東町一丁目１番２", 120000, 100, 102, 0, 97.5},
                     {"K2", 12, "西町２番", 100000, 0, 98.5, 0, 100},
                     {"K3", 13, "北町３番", 110000, 105, 101, 98, 102}};
        for (const auto &c : cases) {
            // Both lots adopt the same three keys, so entering the cards again for lot 2 would
            // store each of them twice.
            if (n != 1)
                break; // the lots share the cards
            insert(U("SI_T01.MDB"), "取引宅地１",
                   {{"管理１", U(c.k1)},
                    {"管理２", c.k2},
                    {"所在地番", U(c.where)},
                    {"土地の種別", U("住宅地")},
                    {"類型", U("更地")},
                    {"契約日和暦", U("令和")},
                    {"地域の特性", U("住宅地域")},
                    {"街路方位", U("南")},
                    {"道路名", U("市道")},
                    {"最寄り駅線", U("東西線")},
                    {"最寄り駅", U("東町")},
                    {"その他特記事項", U("私道負担なし")},
                    {"KEY和暦", U("令和")}});
            // Naming the type in the first entry gives the whole list its type; the other entries
            // can then be bare braces. The page 4 figures of K3 work out as 110,000 x 100/105 x
            // 101/100 x 100/98 x 100/102 = 105,852. A building correction of 0, as on K1, leaves
            // the price as it is.
            for (const CaseValue &v : {CaseValue{1, 1, 8},
                                       {1, 11, 12000000},
                                       {1, 12, 150000},
                                       {1, 13, 150000},
                                       {1, 17, 20000000},
                                       {4, 1, c.price},
                                       {4, 2, c.circumstances},
                                       {4, 4, c.time},
                                       {4, 5, c.building},
                                       {4, 6, c.standardization}})
                insert(U("SI_T01.MDB"), "取引宅地２",
                       {{"管理１", U(c.k1)}, {"管理２", c.k2}, {"頁番号", v.page}, {"値番号", v.no}, {"値", v.value}});
        }

        // Income: the direct method with its case.
        create("SI_06.MDB", [](const QString &p, Database &db) { CreateDb_SI_06(1, p, db); });
        // The figures agree with each other: ｒ 5.0 less ｇ 0.5 is the yield 4.5, and 1,800,000 /
        // 0.045 is 40,000,000. K1 with number 5 points to the case in SI_S01.MDB and has nothing
        // to do with the sales case K1/11.
        insert(U("SI_06.MDB"), "主テーブル",
               {{"算定方法", 1},
                {"直管理", U("K1")},
                {"直番号", 5},
                {"直総収益", 12345678},
                {"直純収益", 9000000},
                {"直画地純収益", 1500000},
                {"直純収益率", 0.12345},
                {"直純収益総額", 1800000},
                {"還元利回り", 4.5},
                {"ｒ", 5.0},
                {"ｇ", 0.5},
                {"直収益価格総額", 40000000},
                {"理由", U("収益物件として想定した。")}},
               &key);
        create("SI_S01.MDB", [](const QString &p, Database &db) { Create_ShuekiDB(QStringLiteral("SI_S01"), p, db); });
        // As with the sales cards, both lots refer to case K1/5, so it is entered once.
        if (n == 1) {
            insert(U("SI_S01.MDB"), "直接法１",
                   {{"管理１", U("K1")},
                    {"管理２", 5},
                    {"用途２", U("事務所")},
                    {"構造２", U("RC")},
                    {"道路種類", U("市道")},
                    {"収益用途１", U("店舗")}});
            // Some of these are looked up again on the income page: 900 as the floor area "900.00"
            // and 3000 as the monthly rent "3,000".
            for (const CaseValue &v :
                 {CaseValue{1, 7, 300.5}, {1, 13, 900}, {1, 17, 165.5}, {3, 106, 300}, {3, 110, 3000}})
                insert(U("SI_S01.MDB"), "直接法２",
                       {{"管理１", U("K1")}, {"管理２", 5}, {"頁番号", v.page}, {"値番号", v.no}, {"値", v.value}});
        }

        // Cost: the direct method.
        create("SI_07.MDB", [](const QString &p, Database &db) { CreateDb_SI_07(1, p, db); });
        // 34,541 x 102/100 = 35,231.82, stored rounded as 35,232, the figure the tests look for.
        insert(U("SI_07.MDB"), "主テーブル",
               {{"算定方法", 1},
                {"素地取得原価", 20000},
                {"素地事情補正", 100},
                {"素地時点修正", 100},
                {"素地価格", 20000},
                {"造成工事費", 8000},
                {"造成標準化補正", 98},
                {"造成時点修正", 101.5},
                {"造成価格", 7960},
                {"有効宅地化率", 0.85},
                {"有効価格", 34541},
                {"地域格差", 102},
                {"再調達原価", 35232},
                {"熟成度修正", 103},
                {"理由", U("造成事例による。")}},
               &key);

        // Published points.
        create("SI_08.MDB", [](const QString &p, Database &db) { CreateDb_SI_08(1, p, db); });
        // The fields beginning with 公 and those beginning with 基 describe two separate points,
        // with first prices of 120,000 and 110,000. The time correction 101.2 is 100 plus the
        // single difference 1.2.
        insert(U("SI_08.MDB"), "主テーブル",
               {{"公番号", U("東町")},
                {"公番号1", 5},
                {"公番号2", 3},
                {"公和暦", U("令和")},
                {"公年", 8},
                {"公月", 1},
                {"公価格1", 120000},
                {"公価格2", 118000},
                {"公時点", 101.2},
                {"公標準化", 100},
                {"公時点内訳1", U("変動率")},
                {"公時点格差1", 1.2},
                {"基番号", U("西町")},
                {"基番号1", 5},
                {"基和暦", U("令和")},
                {"基年", 7},
                {"基月", 7},
                {"基価格1", 110000},
                {"基価格2", 111000},
                {"基時点", 100},
                {"基標準化", 98},
                {"基地域格差", 103.5}},
               &key);

        // Decision texts, individual factors.
        create("SI_09.MDB", [](const QString &p, Database &db) { CreateDb_SI_09(1, p, db); });
        // Takes the same two variables as the SI_00.MDB row, so the prices in the two files cannot
        // drift apart. ＄Ｈ is a placeholder that prints as the standard price, 120,000 for lot 1.
        insert(U("SI_09.MDB"), "主テーブル",
               {{"標準価格", standard},
                {"個性率", 95.0},
                {"鑑定価格", appraised},
                {"市場の特性", U("住宅地域として需要は堅調。")},
                {"標準価格文章", U("標準価格は＄Ｈ円とした。")},
                {"鑑定価格文章", U("鑑定評価額を決定した。")},
                {"個性率文章", U("個性率は95とした。")}},
               &key);
        create("SI_12.MDB", [](const QString &p, Database &db) { CreateDb_SI_12(1, p, db); });
        // The one factor of -5.0 accounts for the rate of 95 stored with the prices: 100 - 5 = 95.
        insert(U("SI_12.MDB"), "サブテーブル１",
               {{"行番号", 1}, {"対象格差率1", -5.0}, {"対象データ1", U("北")}, {"標準データ1", U("南")}}, &key);
    }

    // The report print run as the dialog starts it: the site list loaded, every page of every site ticked.
    void tickEverything() {
        // Loading fills the rows that the loops walk over. Row 0 holds the headings, so sites
        // start at row 1, and a column with a blank heading is passed over as having no page.
        // Ticks go through Check_Column() instead of being written into the cells.
        ASSERT_EQ(st.LOAD_DATA(), SiteListResult::Loaded);
        for (int row = 1; row <= st.vaSpread1.MaxRows(); ++row)
            for (int col = kFirstPageCol; col <= LastPageColumn(st.vaSpread1); ++col)
                if (IsTickBox(st.vaSpread1, col, row) && !st.vaSpread1.GetText(col, 0).trimmed().isEmpty())
                    Check_Column(st.vaSpread1, col, 1, row);
    }
    // Blank headings are kept in the list, so entry i always belongs to column kFirstPageCol + i.
    QStringList pageTitles() const {
        QStringList titles;
        for (int col = kFirstPageCol; col <= LastPageColumn(st.vaSpread1); ++col)
            titles << st.vaSpread1.GetText(col, 0).trimmed();
        return titles;
    }

    // Puts the pages of all jobs into one list, in the order they were recorded. The pages are
    // copied, so the list outlives a later ClearRecordedJobs().
    static std::vector<ReportPage> recordedPages() {
        std::vector<ReportPage> out;
        for (auto &job : recordedJobs())
            for (auto &p : job.pages)
                out.push_back(p);
        return out;
    }

    // Shared by the steps of one run: tickEverything() fills its site list, and the print run
    // reads the ticks and takes them away. A further run therefore needs tickEverything() again.
    ReportPrintState st;
};

} // namespace doza::test
