#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/CoverPage.h"
#include "reports/pages/H21CaseCards.h"
#include "reports/pages/H21FactorPages.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21Pages.h"
#include "reports/pages/PageFrame.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/OptionDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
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
        InsertRow(U("SI_01.MDB"), "主テーブル", {{"頁番号", 1}, {"提出先", U("東町長")}});
        InsertRow(RegisterDbPath(7), "主テーブル", {{"所在地番", U("東町一丁目1番")}, {"住居表示", U("1-1")}}, &kKey);
        InsertRow(U("SI_00.MDB"), "主テーブル", {{"標準価格", 120000}, {"鑑定価格", 114000}}, &kKey);
        InsertRow(U("SI_05.MDB"), "主テーブル", {{"管理1", U("K1")}, {"番号1", 5}}, &kKey);
        InsertRow(U("SI_T01.MDB"), "取引宅地１", {{"管理1", U("K1")}, {"管理2", 5}});
    }
    void TearDown() override {
        H24_CloseCache();
        ResetPageBlocks();
        StopRecordingPages();
        ResetSettings();
        LotTestEnv::TearDown();
    }

    PageDrawCall call(int mode) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = kKey;
        return c;
    }

    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    ReportPrintOptions options;
};

// A file that opens but cannot be read is told once with its path within the print run's scope, and the page
// draws what the other files give.
TEST_F(UnreadablePageFilesTest, AFileThatOpensButCannotBeReadIsToldOnceWithItsPath) {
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString kept = c.path + U(".kept");
        QFile::remove(kept);
        ASSERT_TRUE(QFile::copy(c.path, kept));
        ASSERT_TRUE(QFile::remove(c.path));
        Database::CreateDatabase(c.path, DbLocale::Japanese).Close();
        c.style();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, c.path);
        {
            DbRefusalToldOnceScope run;
            c.draw();
            H24_CloseCache();
        }
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        const std::vector<ReportPage> pages = TakeRecordedPages();
        if (c.stillDrawn) {
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_FALSE(FieldText(pages[0], U(c.stillDrawn)).isEmpty()) << c.stillDrawn;
        }
        ASSERT_TRUE(QFile::remove(c.path));
        ASSERT_TRUE(QFile::rename(kept, c.path));
    }
}

} // namespace
} // namespace doza::test
