#include <gtest/gtest.h>

#include <functional>

#include "chain/CheckChainFixture.h"
#include "lots/CheckChainSupport.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {
namespace {

class LotRecalcTest : public test::CheckChainFixture {
public:
    // Every file of the chain made, without a row for the lot.
    void makeEmptyFiles() {
        Database db;
        CreateDb_SI_05(1, LotFilePath("SI_05.MDB"), db);
        CreateDb_SI_06(1, LotFilePath("SI_06.MDB"), db);
        CreateDb_SI_08(1, LotFilePath("SI_08.MDB"), db);
        CreateDb_SI_09(1, LotFilePath("SI_09.MDB"), db);
        CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), db);
        CreateRegister(1, RegisterDbPath(7), db);
    }
    void putRow(const QString &file, const Create &create, const LotKey &key, const QVariantMap &values) {
        put(file, create, key, values);
    }
};

TEST_F(LotRecalcTest, StepsReportInChainOrder) {
    const LotKey a = lot("A", 1);
    const struct Case {
        const char *name;
        std::function<void(LotRecalcTest &)> setup;
        int titleCheck;
        QStringList expected;
    } cases[] = {
        {"no file at all: the title and the cover report, the rest is silent",
         [](LotRecalcTest &) {},
         1,
         {"表題データが存在しません。", " の[表紙登録]データが存在しません。"}},
        {"files without the lot's rows",
         [](LotRecalcTest &t) { t.makeEmptyFiles(); },
         1,
         {"表題データが存在しません。", " の標準宅地調書データが存在しません。",
          " の取引事例比較法データが存在しません。", " の収益還元法データが存在しません。",
          " の規比準価格データが存在しません。", " の標準価格・鑑定評価額の決定データが存在しません。"}},
        {"without the title check; a register row without area",
         [a](LotRecalcTest &t) {
             t.makeEmptyFiles();
             t.putRow(RegisterDbFileName(7), CreateRegister, a, {{"地積", 100}});
             Database db;
             CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), db);
         },
         0,
         {"地積が未入力です。", " の取引事例比較法データが存在しません。", " の収益還元法データが存在しません。",
          " の規比準価格データが存在しません。", " の標準価格・鑑定評価額の決定データが存在しません。"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
        grid.SetMaxRows(0);
        c.setup(*this);
        LotRecalcAll(&sink, a, c.titleCheck);
        EXPECT_EQ(messages(), c.expected);
    }
}

TEST_F(LotRecalcTest, EmptyKeyDoesNothingAndNoSinkIsSilent) {
    makeEmptyFiles();
    LotRecalcAll(&sink, LotKey{7, "東町", "", 0, 0}, 1);
    EXPECT_TRUE(messages().isEmpty());

    // Without a sink the records are still recomputed.
    const LotKey a = lot("A", 1);
    put(RegisterDbFileName(7), CreateRegister, a, {{"地積", 100}});
    put("SI_09.MDB", CreateDb_SI_09, a, {{"鑑定価格", 50000}, {"総額", 1}});
    LotRecalcAll(nullptr, a, 1);
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", a, "総額").toDouble(), 5000000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "総額").toDouble(), 5000000);
}

TEST_F(LotRecalcTest, ALotOfAnotherWardGetsItsSummaryRowUnderItsWard) {
    makeEmptyFiles();
    const LotKey there{8, "西町", "A", 1, 0};
    put(RegisterDbFileName(8), CreateRegister, there, {{"地積", 100}});
    LotRecalcAll(nullptr, there, 0);
    EXPECT_TRUE(hasRow("SI_00.MDB", there));
    EXPECT_FALSE(hasRow("SI_00.MDB", lot("A", 1)));
}

TEST_F(LotRecalcTest, AStandaloneRunReloadsTheStoredSettings) {
    const LotKey a = lot("A", 1);
    gtSettings().CalcAreaChoice = 99;
    LotRecalcAll(nullptr, a, 0); // no settings file: the record in memory stays
    EXPECT_EQ(gtSettings().CalcAreaChoice, 99);
    EnsureSettingsDb();
    gtSettings().CalcAreaChoice = 99;
    {
        LotTransaction outer; // a caller's save has loaded them already
        LotRecalcAll(nullptr, a, 0);
        EXPECT_EQ(gtSettings().CalcAreaChoice, 99);
    }
    LotRecalcAll(nullptr, a, 0);
    EXPECT_NE(gtSettings().CalcAreaChoice, 99);
}

TEST_F(LotRecalcTest, OnlyTheTwoCheckFormsCollect) {
    GridModel print;
    const CheckSink dialog{CheckSink::Form::PrintDialog, &print};
    AppendCheckMessage(&dialog, "x");
    AppendCheckMessage(&dialog, "y");
    AppendCheckMessage(nullptr, "z");
    const CheckSink noGrid{CheckSink::Form::ReportCheck, nullptr};
    AppendCheckMessage(&noGrid, "w");
    ASSERT_EQ(print.MaxRows(), 2);
    EXPECT_EQ(print.GetText(1, 1), "x");
    EXPECT_EQ(print.GetText(1, 2), "y");
}

TEST_F(LotRecalcTest, SummaryValueIsZeroWhereverItCannotBeRead) {
    const LotKey a = lot("A", 1);
    EXPECT_EQ(GetLotSummaryValue("標準価格", a), 0); // no file
    put("SI_00.MDB", CreateDb_SI_00, a, {{"標準価格", 123000}, {"個性率", QVariant()}});
    EXPECT_EQ(GetLotSummaryValue("標準価格", a), 123000);
    EXPECT_EQ(GetLotSummaryValue("個性率", a), 0);          // null
    EXPECT_EQ(GetLotSummaryValue("", a), 0);                // no field name
    EXPECT_EQ(GetLotSummaryValue("標準価格", lot("B")), 0); // no row
    EXPECT_EQ(GetLotSummaryValue("標準価格", LotKey{}), 0);
}

TEST_F(LotRecalcTest, AFileMadeDuringTheSaveIsSeenAfterItWasFoundMissing) {
    const LotKey a = lot("A", 1);
    LotTransaction save;
    EXPECT_EQ(GetLotSummaryValue("比準価格", a), 0); // no summary file yet
    LotKey key = a;
    UpdateLotSummary("SI_05", key, 123000); // made through the save
    EXPECT_EQ(GetLotSummaryValue("比準価格", a), 123000);
    save.Commit();
}

TEST_F(LotRecalcTest, ChainInsideAnOuterRunOpensEachFileOnceAndCommitsWithIt) {
    const LotKey a = lot("A", 1), b = lot("B", 1);
    for (const LotKey &k : {a, b}) {
        put(RegisterDbFileName(7), CreateRegister, k, {{"地積", 10}});
        put("SI_09.MDB", CreateDb_SI_09, k, {{"鑑定価格", 1000}});
    }
    gtSettings().ValuationAreaChoice = 0;
    {
        LotTransaction save;
        LotRecalcAll(nullptr, a, 0);
        LotRecalcAll(nullptr, b, 0);
        EXPECT_TRUE(save.IsOpen(LotFilePath("SI_09.MDB")));
        // Nothing is visible outside before the outer run commits.
        save.Commit();
    }
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", a, "総額").toDouble(), 10000);
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", b, "総額").toDouble(), 10000);
}

} // namespace
} // namespace doza

namespace doza {
namespace {

// A lot recomputed once is not recomputed again while nothing it reads has changed; whatever changes it, by
// whatever road, makes the next run recompute it.
TEST_F(LotRecalcTest, ALotRunsAgainOnlyOnceSomethingItReadsChanged) {
    const LotKey a = lot("A", 1);
    put(RegisterDbFileName(7), CreateRegister, a, {{"地積", 100}, {"対象規模", 50}});
    put("SI_09.MDB", CreateDb_SI_09, a, {{"鑑定価格", 50000}});
    gtSettings().ValuationAreaChoice = 0;
    // A copy of the decision file with another price, made beforehand, to be put in place by a file copy.
    const QString copy = LotWorkFolder() + "/../SI_09.copy";
    put("SI_09.MDB", CreateDb_SI_09, a, {{"鑑定価格", 70000}});
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(LotFilePath("SI_09.MDB"), copy));
    put("SI_09.MDB", CreateDb_SI_09, a, {{"鑑定価格", 50000}});

    const auto total = [&] { return get("SI_09.MDB", a, "総額").toDouble(); };
    const auto runOpens = [&] {
        const long before = Database::OpensForTests();
        LotRecalcAll(nullptr, a, 1);
        return Database::OpensForTests() - before;
    };
    EXPECT_GT(runOpens(), 0);
    EXPECT_DOUBLE_EQ(total(), 5000000);
    EXPECT_EQ(runOpens(), 0) << "nothing changed: the lot is not read again";

    const struct Road {
        const char *name;
        std::function<void()> change;
        double total;
    } roads[] = {
        {"a save of another screen",
         [&] { put("SI_09.MDB", CreateDb_SI_09, a, {{"鑑定価格", 60000}}); }, 6000000},
        {"a file copied in its place",
         [&] {
             ReleaseKeptDatabase(LotFilePath("SI_09.MDB"));
             ASSERT_TRUE(QFile::remove(LotFilePath("SI_09.MDB")));
             ASSERT_TRUE(QFile::copy(copy, LotFilePath("SI_09.MDB")));
         },
         7000000},
        {"the settings in memory", [&] { gtSettings().ValuationAreaChoice = 1; }, 3500000},
    };
    for (const Road &r : roads) {
        SCOPED_TRACE(r.name);
        r.change();
        EXPECT_GT(runOpens(), 0);
        EXPECT_DOUBLE_EQ(total(), r.total);
        EXPECT_EQ(runOpens(), 0);
    }

    // A run with someone to tell always runs: its messages are wanted.
    const long before = Database::OpensForTests();
    LotRecalcAll(&sink, a, 1);
    EXPECT_GT(Database::OpensForTests(), before);
    QFile::remove(copy);
}

} // namespace
} // namespace doza
