// The direct edits of one case or point that the batch commands run per ticked row.
#include <gtest/gtest.h>

#include "cases/datalist/BatchCases.h"
#include "cases/datalist/BatchFixture.h"

using namespace doza;
using doza::U;

namespace batch_edits_test {

using namespace doza::batch;

// Calls the edit functions directly, without list ticks or dialogs, and checks which rows of the
// file they touch. A test stores a case through its card, may drop single rows to create gaps, and
// passes a lambda to edit, which opens the kind's file and turns the lambda's result into a
// RowOutcome. The results are then read back by table, page and index, so a missing row can be
// told from a zero. The point tests reuse this with a point file seeded by SQL.
class BatchEditsTest : public test::BatchFixture {
protected:
    // The lookup result is dereferenced unchecked, so the name must be a registered list kind.
    const ListKind &kind(const char *name) { return *FindListKind(U(name)); }
    const CaseKey a{U("A"), 1};
};

TEST_F(BatchEditsTest, SurveyDateWritesOnlyTheRowsThatExist) {
    store(U("取引宅地"), a, [](CardBuffer &c) { c.setText(U("ImT_T01_1"), 5, U("平成")); });
    // One value row (the month) and one code row (the era code) are removed to show that the edit
    // updates rows but does not insert them.
    dropRow(U("取引宅地"), 2, a, 1, 6);
    dropRow(U("取引宅地"), 3, a, 1, 5);
    const YearChoice date{U("令和"), 2018, 6, 4, 15};
    // The outcome is Changed even though two of the target rows are missing; the header, year and
    // day are still written.
    EXPECT_EQ(
        edit(U("取引宅地"), [&](Database &db) { return SetSurveyDate(db, kind("取引宅地"), ToListKey(a), date); }),
        RowOutcome::Changed);
    EXPECT_EQ(header(U("取引宅地"), a, U("調査和暦")), U("令和"));
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 5), 6);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 6), std::nullopt);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 7), 15);
    EXPECT_EQ(row(U("取引宅地"), 3, a, 1, 5), std::nullopt);
    // A case that is not stored is passed over and nothing is written.
    EXPECT_EQ(edit(U("取引宅地"),
                   [&](Database &db) {
                       return SetSurveyDate(db, kind("取引宅地"), {U("B"), 2}, date);
                   }),
              RowOutcome::Skipped);
    EXPECT_EQ(header(U("取引宅地"), {U("B"), 2}, U("調査和暦")), U("<none>"));
}

TEST_F(BatchEditsTest, CommitteeKeepsWhatTheDialogLeftEmptyAndOtherPrefectures) {
    const CaseKey other{U("B"), 2};
    store(U("賃貸"), a, rentalCommittee(13));
    store(U("賃貸"), other, rentalCommittee(14));
    // In order: prefecture, subcommittee name, appraiser name, and their two codes. The empty name
    // and code 0 mean keep, so 旧分科会 and 7 stay while the appraiser becomes 新評価員 with 99.
    const CommitteeChoice choice{13, QString(), U("新評価員"), 0, 99};
    for (const CaseKey &k : {a, other})
        edit(U("賃貸"), [&](Database &db) { return SetCommittee(db, kind("賃貸"), ToListKey(k), choice); });
    EXPECT_EQ(header(U("賃貸"), a, U("分科会")), U("旧分科会"));
    EXPECT_EQ(header(U("賃貸"), a, U("評価員")), U("新評価員"));
    EXPECT_EQ(row(U("賃貸"), 3, a, 1, 4), 7);
    EXPECT_EQ(row(U("賃貸"), 3, a, 1, 3), 99);
    // Prefecture 14 does not match the choice's 13, so even the filled-in appraiser is not
    // applied.
    EXPECT_EQ(header(U("賃貸"), other, U("評価員")), U("旧評価員"));
    EXPECT_EQ(row(U("賃貸"), 3, other, 1, 3), 8);
}

TEST_F(BatchEditsTest, PriceYearCreatesItsRowsAndPartiesClearOnlyPersons) {
    store(U("取引宅地"), a, [](CardBuffer &c) {
        // Texts 32 and 31 are the party types that go with the names in 9 and 10. The blanks
        // around 個人 check that the type is compared trimmed.
        c.setText(U("ImT_T01_1"), 32, U(" 個人 "));
        c.setText(U("ImT_T01_1"), 31, U("法人"));
        c.setText(U("ImT_T01_1"), 9, U("売主"));
        c.setText(U("ImT_T01_1"), 10, U("買主"));
    });
    // Unlike the survey date, the price year has to insert its value and code rows when they are
    // missing.
    dropRow(U("取引宅地"), 2, a, 1, 1);
    dropRow(U("取引宅地"), 3, a, 1, 1);
    edit(U("取引宅地"), [&](Database &db) {
        // The edits are joined by &&, so the second runs only if the first reports success, and
        // both work on the same open database.
        return SetCasePriceYear(db, kind("取引宅地"), ToListKey(a), {U("令和"), 2018, 7}) &&
               ClearPrivateParties(db, kind("取引宅地"), ToListKey(a));
    });
    EXPECT_EQ(header(U("取引宅地"), a, U("KEY和暦")), U("令和"));
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 1), 7);
    EXPECT_EQ(row(U("取引宅地"), 3, a, 1, 1), 2018);
    EXPECT_EQ(header(U("取引宅地"), a, U("所有者前")), QString());
    EXPECT_EQ(header(U("取引宅地"), a, U("所有者後")), U("買主"));
}

TEST_F(BatchEditsTest, ChomeAndScalesPerKind) {
    store(U("造成"), a, [](CardBuffer &c) {
        // Kanji numerals before 丁目 become full-width digits, 二十三 to ２３, while the rest of the
        // address stays as it was.
        c.setText(U("ImT_Z01_1"), 6, U("東町二十三丁目５番"));
        c.setNumber(U("ImN_Z01_3"), 15, 500);
        c.setNumber(U("ImN_Z01_3"), 16, 600);
    });
    edit(U("造成"), [&](Database &db) {
        // Each scale has its own switch: the first is off, so 500 stays despite the 1000 given,
        // and the second turns 600 into 2500.
        return ConvertChome(db, kind("造成"), ToListKey(a), true) &&
               SetDrawingScales(db, kind("造成"), ToListKey(a), {false, 1000, true, 2500});
    });
    EXPECT_EQ(header(U("造成"), a, U("所在地番")), U("東町２３丁目５番"));
    EXPECT_EQ(row(U("造成"), 2, a, 3, 15), 500);
    EXPECT_EQ(row(U("造成"), 2, a, 3, 16), 2500);
}

TEST_F(BatchEditsTest, DeletionRemovesEveryTableOfTheCaseAndNoOther) {
    // The apostrophe would end a quoted SQL literal early, so the deletion has to cope with such a
    // key.
    const CaseKey quoted{U("O'Neil"), 3};
    // The filled cell gives the case a row in the correction table, which the deletion must also
    // empty.
    store(U("間接法"), quoted, [](CardBuffer &c) { c.setCell(U("vaSpread_S02_8"), 1, 1, U("街路")); });
    store(U("間接法"), a);
    const auto count = [&](const char *table, const CaseKey &k) {
        return query(U("間接法"), U("SELECT COUNT(*) FROM ") + U(table) + U(" WHERE 管理１ = ? AND 管理２ = ?"),
                     {k.kanri1, k.kanri2})
            .front()
            .toInt();
    };
    // Without rows beforehand, the zero counts after the deletion would prove nothing.
    ASSERT_GT(count("間接法２", quoted), 0);
    ASSERT_GT(count("間接法補正", quoted), 0);
    EXPECT_EQ(edit(U("間接法"), [&](Database &db) { return DeleteCaseRows(db, kind("間接法"), ToListKey(quoted)); }),
              RowOutcome::Changed);
    for (const char *t : {"間接法１", "間接法２", "間接法３", "間接法補正"})
        EXPECT_EQ(count(t, quoted), 0) << t;
    EXPECT_EQ(count("間接法１", a), 1);
    EXPECT_GT(count("間接法２", a), 0);
}

// Adds one seeded point to the point file, which has its own tables and is keyed by city number,
// name and two numbers instead of the two case keys.
class BatchPointEditsTest : public BatchEditsTest {
protected:
    void SetUp() override {
        BatchEditsTest::SetUp();
        WithOpenDatabase(koujiPath(), [&](Database &db) {
            // The time correction agrees with its breakdown, 100 + 3.2 = 103.2, and the previous
            // price 1 cannot be mistaken for the current 120000.
            db.Execute(
                U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 価格１, 前年価格, 時点, 時点内訳№5, 時点内訳5, "
                  "時点格差5, 月率変動率, 所在地番カナ, 確定フラグ) VALUES (1, '東町', 5, 2, 120000, 1, 103.2, 4, "
                  "'上昇', 3.2, 0.3, 'ヒガシマチ', 0)"));
            // Only row 28 is seeded; row 29, the target of the floor ratio copy, does not exist
            // yet.
            db.Execute(
                U("INSERT INTO サブテーブル１ (番号№, 番号, 番号１, 番号２, 行番号, データ) VALUES (1, '東町', 5, 2, "
                  "28, '200')"));
        });
    }
    // Reads the first row without a key, which is enough while the file holds a single point.
    QVariant field(const char *name) {
        return column(koujiPath(), U("SELECT ") + U(name) + U(" FROM 主テーブル")).value(0);
    }
    const ListRowKey p{U("東町"), 5, 2, 1};
};

TEST_F(BatchPointEditsTest, PricePointRollsThePriceAndResetsTheTimeCorrection) {
    YearChoice year{U("令和"), 2018, 8};
    // The two switches are independent: this one moves 120000 over the old previous price, the
    // next clears the time correction together with its breakdown entry and monthly rate.
    year.copyPriceToPrevious = true;
    year.timeRateTo100 = true;
    EXPECT_EQ(edit(U("公示地"), [&](Database &db) { return SetPointPricePoint(db, kind("公示地"), p, year); }),
              RowOutcome::Changed);
    EXPECT_EQ(field("年").toDouble(), 8);
    EXPECT_EQ(field("和暦№").toDouble(), 2018);
    EXPECT_EQ(field("前年価格").toDouble(), 120000);
    EXPECT_EQ(field("時点").toDouble(), 100);
    EXPECT_EQ(field("時点格差5").toDouble(), 0);
    EXPECT_EQ(field("時点内訳№5").toDouble(), 0);
    EXPECT_EQ(Nz_Str(field("時点内訳5")), QString());
    EXPECT_EQ(field("月率変動率").toDouble(), 0);
}

TEST_F(BatchPointEditsTest, FloorRatioKanaAndConfirmFlag) {
    edit(U("公示地"), [&](Database &db) {
        // Three edits in one unit; a false from one of them would keep the later ones from
        // running.
        return StoreKana(db, kind("公示地"), p, U("ﾋｶﾞｼﾏﾁﾅｶ")) && CopyFloorAreaRatio(db, kind("公示地"), p) &&
               SetConfirmFlag(db, kind("公示地"), p, 1);
    });
    EXPECT_EQ(Nz_Str(field("所在地番カナ")), U("ﾋｶﾞｼﾏﾁﾅｶ"));
    EXPECT_EQ(field("確定フラグ").toInt(), 1);
    EXPECT_EQ(Nz_Str(column(koujiPath(), U("SELECT データ FROM サブテーブル１ WHERE 行番号 = 29")).value(0)), U("200"));
    // Without row 28 the standard ratio becomes 0.
    WithOpenDatabase(koujiPath(), [](Database &db) { db.Execute(U("DELETE FROM サブテーブル１ WHERE 行番号 = 28")); });
    edit(U("公示地"), [&](Database &db) { return CopyFloorAreaRatio(db, kind("公示地"), p); });
    // The 200 copied earlier is overwritten, so a missing source does not leave a stale ratio
    // behind.
    EXPECT_EQ(Nz_Str(column(koujiPath(), U("SELECT データ FROM サブテーブル１ WHERE 行番号 = 29")).value(0)), U("0"));
    EXPECT_EQ(edit(U("公示地"),
                   [&](Database &db) {
                       // No point has this key, so the flag update finds nothing and the row
                       // counts as skipped.
                       return SetConfirmFlag(db, kind("公示地"), {U("西町"), 1, 1, 1}, 1);
                   }),
              RowOutcome::Skipped);
}

} // namespace batch_edits_test
