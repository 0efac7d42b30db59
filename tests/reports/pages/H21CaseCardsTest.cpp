/*
 * Calls the H21 page functions for a lot and checks which case they load, which card pages they
 * draw and which options they pass on. The way runs from the lot's key to its link row in SI_05 or
 * SI_06, from there to the case database, then to the loader and the page drawers. The loader and
 * drawers set here write down what reaches them. The loader, the drawers and the card sessions are
 * shared outside the fixture, so they are put back after each test.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseKey.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/TransactionCard.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/cards/CardCaseLoad.h"
#include "reports/cards/s02/S02CardPrinter.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/t01/T01CardDispatch.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/H21CaseCards.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/PageFrame.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace {

// A lot whose adopted cases sit in SI_05 (a: "K1 "/5, b: "K2"/6, c empty) and SI_06 (indirect "I1"/7, direct
// "D1"/8), and the case databases holding them; loads and card pages are recorded instead of printed.
class H21CaseCardsTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        Database db;
        CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), db);
        CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), db);
        Create_TorihikiDB(U("SI_T01"), LotFilePath(U("SI_T01.MDB")), db);
        Create_ShuekiDB(U("SI_S02"), LotFilePath(U("SI_S02.MDB")), db);
        // The stored "K1 " ends in a blank while the case row below has "K1", so the case is found
        // only if the key is trimmed. K2/6 gets no case row at all.
        InsertRow(U("SI_05.MDB"), "主テーブル", {{"管理1", U("K1 ")}, {"番号1", 5}, {"管理2", U("K2")}, {"番号2", 6}},
                  &kKey);
        InsertRow(U("SI_06.MDB"), "主テーブル",
                  {{"間管理", U("I1")}, {"間番号", 7}, {"直管理", U("D1")}, {"直番号", 8}}, &kKey);
        InsertRow(U("SI_T01.MDB"), "取引宅地１", {{"管理1", U("K1")}, {"管理2", 5}});
        InsertRow(U("SI_S02.MDB"), "間接法１", {{"管理1", U("I1")}, {"管理2", 7}});
        // Notes the key and returns the session's own card without reading a database.
        SetCardPrintLoader([this](CaseCardSession &session, const CaseKey &key) -> CardBuffer & {
            loaded.push_back(key);
            return session.card;
        });
        // `name` is captured as a pointer to a string literal, so it stays valid after the loop.
        for (const char *name : {"PRN_01_1", "PRN_01_2", "PRN_01_3"})
            SetT01CardDrawer(QString::fromLatin1(name), [this, name](const T01CardCall &c) {
                drawn << QString::fromLatin1(name);
                location = c.options->SSCheck1;
                secret = c.options->SSCheck2;
                corrections = c.options->SSCheck3;
            });
        SetS02PageDrawer([this](int page, const S02PageCall &c) {
            drawn << QStringLiteral("S02-%1").arg(page);
            location = c.options->SSCheck1;
        });
        // Starts at 0, so a 1 found later was set by the printing.
        transactionCardSession().cardState = 0;
    }
    void TearDown() override {
        // The loader and the drawers hold `this`; they are taken out before the fixture object is
        // gone.
        SetCardPrintLoader({});
        for (const char *name : {"PRN_01_1", "PRN_01_2", "PRN_01_3"})
            SetT01CardDrawer(QString::fromLatin1(name), {});
        SetS02PageDrawer({});
        transactionCardSession().cardState = 0;
        indirectCardSession().cardState = 0;
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // The call points to the fixture's `options`, so it may only be used while the test object
    // lives. The location flag is on unless a test changes it.
    PageDrawCall call(const QString &title) {
        PageDrawCall c;
        c.options = &options;
        c.title = title;
        c.mode = kPrintPreview;
        c.key = kKey;
        c.locationFlag = 1;
        return c;
    }

    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    ReportPrintOptions options;
    std::vector<CaseKey> loaded;
    QStringList drawn;
    // The starting values are the opposite of what the first test expects of `location` and
    // `corrections`, so a drawer that is not called cannot pass unnoticed.
    bool location = false, secret = true, corrections = true;
};

TEST_F(H21CaseCardsTest, TransactionCasesPrintTheirCardsByTheCardLayout) {
    H21_TransCases(call(U("H21取引事例①")));
    EXPECT_EQ(giPageKind(), kH21TransCases);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].kanri1, U("K1")); // trailing blanks removed
    EXPECT_EQ(loaded[0].kanri2, 5);
    EXPECT_EQ(drawn, QStringList({"PRN_01_1", "PRN_01_2"}));
    EXPECT_TRUE(location);
    EXPECT_FALSE(corrections);
    EXPECT_EQ(transactionCardSession().cardState, 1); // the screen reloads its own case when shown

    // Case b is not in the case database, slot c is empty: no page, no question.
    drawn.clear();
    // The second slot names K2/6, which has no row in SI_T01.MDB, and the third slot holds no key.
    // Both calls end without drawing.
    H21_TransCases(call(U("H21取引事例②")));
    H21_TransCases(call(U("H21取引事例③")));
    EXPECT_TRUE(drawn.isEmpty());

    gtSettings().SalesCardStyle = 1; // "rivuvi様式"
    // The same case again: with the other card style, one page takes the place of the two.
    H21_TransCases(call(U("H21取引事例①")));
    EXPECT_EQ(drawn, QStringList({"PRN_01_3"}));
}

TEST_F(H21CaseCardsTest, IndirectCardAndBreakdownPrintTheirPagesUnlessTheTokyoLayout) {
    H21_IndirectCards(call(U("H21間接法カード")));
    H21_IndirectCards(call(U("H21間接法内訳表")));
    // `drawn` gathers the pages of both calls, so this also fixes their order.
    EXPECT_EQ(drawn, QStringList({"S02-1", "S02-2", "S02-3", "S02-4"}));
    EXPECT_EQ(giPageKind(), kH21IndirectCards);
    // Each of the two calls loads the case for itself.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].kanri1, U("I1"));
    EXPECT_EQ(indirectCardSession().cardState, 1);
    drawn.clear();
    // With this style the S02 drawer is not called at all.
    gtSettings().IncomeCardStyle = 1;
    H21_IndirectCards(call(U("H21間接法カード")));
    EXPECT_TRUE(drawn.isEmpty());
}

TEST_F(H21CaseCardsTest, LocationFlagReachesTheCardsAndTheDirectSheetPrintsItsTwoSheets) {
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        PageDrawCall c = call(U("H21取引事例①"));
        c.locationFlag = flag;
        // Set to the wrong value first, so the check holds only if the drawer really received the
        // flag.
        location = !flag;
        H21_TransCases(c);
        EXPECT_EQ(location, flag == 1);
        EXPECT_FALSE(secret);
        location = !flag;
        c.title = U("H21間接法カード");
        H21_IndirectCards(c);
        EXPECT_EQ(location, flag == 1);
    }
    // The direct-method case of the lot: loaded, then both sheets, in either card layout.
    Database db;
    // The set-up leaves SI_S01.MDB out, and the last test depends on that, so the file is made
    // here. D1/8 is the direct case named in the SI_06 row.
    Create_ShuekiDB(U("SI_S01"), LotFilePath(U("SI_S01.MDB")), db);
    InsertRow(U("SI_S01.MDB"), "直接法１", {{"管理1", U("D1")}, {"管理2", 8}});
    directCardSession().cardState = 0;
    // Replaces the loader from the set-up with one that also writes the key into the card fields.
    SetCardPrintLoader([this](CaseCardSession &session, const CaseKey &key) -> CardBuffer & {
        loaded.push_back(key);
        session.card.setText(U("ImT_S01_1"), 0, key.kanri1); // the sheets read the key from the screen
        session.card.setNumber(U("ImN_S01_1"), 0, key.kanri2);
        return session.card;
    });
    StartRecordingPages();
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style);
        gtSettings().IncomeCardStyle = style;
        // Cleared for each style, so the count of one load holds for each pass by itself.
        loaded.clear();
        H21_DirectSheet(call(U("H21直接法内訳表")));
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0].kanri1, U("D1"));
        EXPECT_EQ(loaded[0].kanri2, 8);
        EXPECT_EQ(directCardSession().cardState, 1);
        EXPECT_EQ(TakeRecordedPages().size(), 2u);
    }
    StopRecordingPages();
    // TearDown() resets only the other two sessions, so this one is put back here.
    directCardSession().cardState = 0;
    // Without SI_T01.MDB or SI_S02.MDB nothing is loaded.
    loaded.clear();
    // The link rows are still in place; only the case databases are gone.
    QFile::remove(LotFilePath(U("SI_T01.MDB")));
    QFile::remove(LotFilePath(U("SI_S02.MDB")));
    H21_TransCases(call(U("H21取引事例①")));
    H21_IndirectCards(call(U("H21間接法カード")));
    EXPECT_TRUE(loaded.empty());
}

TEST_F(H21CaseCardsTest, MissingDatabasesOrLinkRowsPrintNothing) {
    // The direct-method case database is missing: nothing is loaded.
    H21_DirectSheet(call(U("H21直接法内訳表")));
    // The page kind is set even though nothing is loaded or drawn.
    EXPECT_EQ(giPageKind(), kH21DirectSheet);
    EXPECT_TRUE(loaded.empty());
    QFile::remove(LotFilePath(U("SI_05.MDB")));
    H21_TransCases(call(U("H21取引事例①")));
    PageDrawCall other = call(U("H21間接法カード"));
    // SI_06.MDB exists here, but its only row belongs to lot number 1, so the lookup for number 2
    // finds nothing.
    other.key.lotNo1 = 2; // a lot without a link row
    H21_IndirectCards(other);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(drawn.isEmpty());
}

} // namespace
} // namespace doza::test
