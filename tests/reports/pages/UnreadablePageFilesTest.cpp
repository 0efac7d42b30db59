/*
 * Draws report pages while one of the databases they read has no tables, and checks that the user
 * gets one message for it. The fixture builds the lot's files and rows once, and a table of cases
 * names the file to replace, the style settings and the drawing call. For each case the loop swaps
 * the file, draws inside a scope that limits the message to one, checks messages and pages, and
 * puts the file back. The cases run in one test and share files and global settings, so each must
 * restore its file, and settings carry over to the cases after it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/appraisal/SummaryList.h"
#include "reports/appraisal/SummaryPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/CoverPage.h"
#include "reports/pages/H21CaseCards.h"
#include "reports/pages/H21FactorPages.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21Pages.h"
#include "reports/pages/H21Summary.h"
#include "reports/pages/IssuerBlocks.h"
#include "reports/pages/PageFrame.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/OptionDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SettingsDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace {

// A lot of 東町 with its title page, register, price summary, tree, sales comparison and case file: each page
// below reads them, and one of them is replaced by a database without its tables.
class UnreadablePageFilesTest : public LotTestEnv {
protected:
    // The databases are created before the rows are inserted, since an insert needs its table. The
    // rows fit together by value: K1 and 5 in SI_05 recur as 管理1 and 管理2 of the 取引宅地１ row in
    // SI_T01, and the register is the one of city 7, the city of kKey.
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        StartRecordingPages();
        ResetPageBlocks();
        InstallCoverBlocks();
        options.SetCheck(2, 0);
        Database db;
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), db);
        CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), db);
        CreateDb_SI_10(1, LotFilePath(U("SI_10.MDB")), db);
        CreateDb_SI_11(1, LotFilePath(U("SI_11.MDB")), db);
        CreateDb_SI_OPT_13(1, LotFilePath(U("SI_OPT_13.MDB")), db);
        Create_TorihikiDB(U("SI_T01"), LotFilePath(U("SI_T01.MDB")), db);
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
        CreateDb_SI_SET_1(SettingsDbPath());
        InsertRow(U("SI_01.MDB"), "主テーブル", {{"頁番号", 1}, {"提出先", U("東町長")}});
        InsertRow(RegisterDbPath(7), "主テーブル", {{"所在地番", U("東町一丁目1番")}, {"住居表示", U("1-1")}}, &kKey);
        InsertRow(U("SI_00.MDB"), "主テーブル", {{"標準価格", 120000}, {"鑑定価格", 114000}}, &kKey);
        InsertRow(U("SI_05.MDB"), "主テーブル", {{"管理1", U("K1")}, {"番号1", 5}}, &kKey);
        InsertRow(U("SI_T01.MDB"), "取引宅地１", {{"管理1", U("K1")}, {"管理2", 5}});
        InsertRow(U("SI_10.MDB"), "主テーブル", {{"評価日", U("令和8年1月1日")}}, &kKey);
        // one child of the lot, for the factor pages
        InsertRow(U("SI_04.MDB"), "主テーブル",
                  {{"親", 0}, {"位置", 1}, {"市区町村№", 7}, {"市区町村", U("東町")}, {"標準宅地番号", U("B")},
                   {"標準宅地番号１", 1}, {"標準宅地番号２", 0}, {"親市区町村№", 7}, {"親市区町村", U("東町")},
                   {"親標準宅地番号", U("A")}, {"親標準宅地番号１", 1}, {"親標準宅地番号２", 0}});
    }
    // Closes the cache before the base class takes its environment down, and resets blocks and
    // settings because they are global and would reach the next test.
    void TearDown() override {
        H24_CloseCache();
        ResetPageBlocks();
        StopRecordingPages();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // The call points at the fixture's own options, so it must not outlive the fixture.
    PageDrawCall call(int mode) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = kKey;
        return c;
    }

    // The same lot as in the rows of SetUp: the SI_04 child names 7, 東町, A, 1, 0 as its parent.
    // Changing a part here without those rows breaks the link.
    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    ReportPrintOptions options;
};

// A file that opens but cannot be read is told once with its path within the print run's scope, and the page
// draws what the other files give.
TEST_F(UnreadablePageFilesTest, AFileThatOpensButCannotBeReadIsToldOnceWithItsPath) {
    // The style lambdas set only the fields they name; other settings keep what an earlier case
    // left.
    const auto h24 = [] {
        gtSettings().SummaryStyleNo = kStyleStandard;
        gtSettings().PrintStyleNo = 0;
    };
    const auto tokyo = [] { // the tax-bureau print style adds the parcels of SI_OPT_13 to the location
        gtSettings().SummaryStyleNo = kStyleTokyo;
        gtSettings().PrintStyleNo = 3;
    };
    const auto h21 = [] {
        gtSettings().SummaryStyleNo = kH21SumStandard;
        gtSettings().PrintStyleNo = kH21PrintStandard;
        gtSettings().PrintChildSummary = 1;
    };
    // PrintStyleNo is not set here, so it stays at the 0 of the h24 case that runs just before.
    const auto kindWithUse = [] { // "文頭に(課税用途区分)をつける": the conditions read the register's use mark
        gtSettings().SummaryStyleNo = kStyleStandard;
        gtSettings().KindFromCover = 0;
    };
    // Builds a list of one row with the city, lot and first number of kKey. The second number is
    // left blank, where the key has 0.
    const auto summary = [this](int style) { // page 1 of the 2009 summary lists the lot
        GridModel list;
        SetupPrintListGrid(list);
        list.SetMaxRows(1);
        list.SetText(kSokCityNo, 1, U("7"));
        list.SetText(kSokCity, 1, U("東町"));
        list.SetText(kSokLotNo, 1, U("A"));
        list.SetText(kSokNo1, 1, U("1"));
        SummaryPrintOptions o;
        o.style = style;
        o.mode = kPrintPreview;
        H21_Summary(list, o, 1, SummaryPrintHooks{});
    };
    // The paths are worked out when the table is built, after SetUp. A null stillDrawn skips both
    // the page count and the field check, so such a case tests the message alone.
    const struct Case {
        const char *what;
        QString path;
        std::function<void()> style;
        std::function<void()> draw;
        const char *stillDrawn; // a field the page still fills, or null
    } cases[] = {
        {"cover, register", RegisterDbPath(7), h24,
         [this] { DrawFormSetPage(call(kPrintPreview), FormSetPage::Form1); }, "提出先"},
        {"cover, price summary", LotFilePath(U("SI_00.MDB")), h24,
         [this] { DrawFormSetPage(call(kPrintPreview), FormSetPage::Form1); },
         "住居表示"},
        {"cover, parcels", LotFilePath(U("SI_OPT_13.MDB")), tokyo,
         [this] { DrawFormSetPage(call(kPrintPreview), FormSetPage::Form1); },
         "住居表示"},
        {"2009 first page, tree", LotFilePath(U("SI_04.MDB")), h21,
         [this] { H21_Form1(call(kPrintPrinter)); }, "提出先"},
        {"2009 transaction case, link", LotFilePath(U("SI_05.MDB")), h21,
         [this] {
             PageDrawCall c = call(kPrintPreview);
             c.title = U("H21取引事例①");
             H21_TransCases(c);
         },
         nullptr},
        {"2009 factor breakdown, tree", LotFilePath(U("SI_04.MDB")), h21,
         [this] { H21_FactorBreakdown(call(kPrintPreview)); }, nullptr},
        {"cover issuer, title page", LotFilePath(U("SI_01.MDB")), h24,
         [this] { DrawFormSetPage(call(kPrintPreview), FormSetPage::Form1); }, "住居表示"},
        {"cover conditions, cover registration", LotFilePath(U("SI_10.MDB")), h24,
         [this] { DrawFormSetPage(call(kPrintPreview), FormSetPage::Form1); }, "提出先"},
        {"cover conditions, register's use mark", RegisterDbPath(7), kindWithUse,
         [this] { H24_ConditionsBlock(&options, nullptr, SheetRef{}, kPrintPreview, kKey); }, nullptr},
        {"2009 issuer, title page", LotFilePath(U("SI_01.MDB")), h21,
         [this] { H21_Form1(call(kPrintPreview)); }, nullptr},
        {"2009 conditions, cover registration", LotFilePath(U("SI_10.MDB")), h21,
         [this] { H21_Form1(call(kPrintPreview)); }, nullptr},
        {"2009 summary, register", RegisterDbPath(7), h21, [&] { summary(kH21SumOldParent); }, "標準価格1"},
        {"2009 summary, price summary", LotFilePath(U("SI_00.MDB")), h21, [&] { summary(kH21SumOldParent); },
         "所在地番1"},
        {"2009 factor breakdown, prices", LotFilePath(U("SI_00.MDB")), h21,
         [this] { H21_FactorBreakdown(call(kPrintPreview)); }, nullptr},
        {"2009 factor summary, factor rates", LotFilePath(U("SI_11.MDB")),
         [&] {
             // Runs the common 2009 settings first and adds one flag. h21 does not reset that
             // flag, so it is still 1 in the settings case that follows.
             h21();
             gtSettings().OldPrintSummary = 1;
         },
         [this] { H21_FactorSummary(call(kPrintPreview)); }, nullptr},
        {"2009 factor breakdown, settings", SettingsDbPath(), h21,
         [this] { H21_FactorBreakdown(call(kPrintPreview)); }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString kept = c.path + U(".kept");
        // QFile::copy does not overwrite, so a copy left at this name would make the next step
        // fail.
        QFile::remove(kept);
        ASSERT_TRUE(QFile::copy(c.path, kept));
        ASSERT_TRUE(QFile::remove(c.path));
        // The new database opens normally but has no tables, so the failure comes on reading and
        // not on opening.
        Database::CreateDatabase(c.path, DbLocale::Japanese).Close();
        c.style();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, c.path);
        {
            // The scope covers one drawing run, so the next case can be told about the same file
            // again, as happens with SI_00. The cache is closed inside it, before the file is
            // deleted: Windows refuses to delete a file that is still open.
            DbRefusalToldOnceScope run;
            c.draw();
            H24_CloseCache();
        }
        // The two checks complement each other: this one fails if the message does not come, the
        // next if a second one does.
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        // Taken also when stillDrawn is null, otherwise those pages would be counted in a later
        // case.
        const std::vector<ReportPage> pages = TakeRecordedPages();
        if (c.stillDrawn) {
            // EXPECT and not ASSERT, because leaving here would skip putting the file back; the
            // test for empty then guards pages[0].
            EXPECT_EQ(pages.size(), 1u);
            if (!pages.empty())
                EXPECT_FALSE(FieldText(pages[0], U(c.stillDrawn)).isEmpty()) << c.stillDrawn;
        }
        // QFile::rename does not overwrite either, so the empty database has to go first. Later
        // cases use the same path with its real tables.
        ASSERT_TRUE(QFile::remove(c.path));
        ASSERT_TRUE(QFile::rename(kept, c.path));
    }
}

} // namespace
} // namespace doza::test
