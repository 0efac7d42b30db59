// 値一括変換 and 賃貸事例一括クリア through the case cards: the stored values, what the cards recompute, the ticks,
// the refresh and the end messages.
#include <gtest/gtest.h>

#include "cases/DirectCard.h"
#include "cases/datalist/BatchConvertFixture.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;
using doza::U;

namespace batch_values_test {

// Runs the value conversion and the rental clearing on ticked rows and checks the result in the
// stored tables, the list state and the panel's end messages. The conversion dialog is replaced by
// a hook that returns a prepared choice, so a test calls answer before run. The list is filled
// after the cases are stored, because its rows only carry their keys.
class BatchValuesTest : public test::BatchConvertFixture {
protected:
    // Replaces the dialog with a fixed choice and notes the kind it was opened for. The choice is
    // copied into the hook, but `asked` is reached through the fixture, so the hook may be called
    // only while the fixture lives.
    void answer(ValueConversion choice) {
        convertDialogs().values = [this, choice](const QString &kind) {
            asked << kind;
            return std::optional<ValueConversion>(choice);
        };
    }
    QStringList asked;
    const CaseKey a{U("A"), 1}, b{U("B"), 2}, c{U("C"), 3};
};

// Three cases are stored and listed but only two ticked; c is the control that must keep its own
// rate.
TEST_F(BatchValuesTest, PriceLevelRateOfTheTickedTransactionCasesWithTheLevelsRecomputed) {
    for (const CaseKey &k : {a, b, c})
        store(U("取引宅地"), k, [](CardBuffer &card) {
            card.setNumber(U("ImN_T01_4"), 17, 100000);
            card.setNumber(U("ImN_T01_5"), 17, 80000);
            card.setText(U("ImT_T01_1"), 6, U("東町"));
        });
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b), ToListKey(c)}, {1, 2});
    // A choice is a map from item number to value, followed by the category option. Here item 15
    // gets 1.2.
    answer({{{15, 1.2}}, 0});
    run("ID_値一括変換");
    EXPECT_EQ(asked, QStringList{U("取引宅地")});
    for (const CaseKey &k : {a, b}) {
        EXPECT_EQ(row(U("取引宅地"), 2, k, 4, 18), 1.2);
        // One item sets the rate on both pages, and each page recomputes its level from its own
        // price: 80,000 × 1.2 = 96,000 on page 5.
        EXPECT_EQ(row(U("取引宅地"), 2, k, 5, 18), 1.2);
        EXPECT_EQ(row(U("取引宅地"), 2, k, 4, 21), 120000); // 比準価格水準 = 100,000 × 1.2
        EXPECT_EQ(row(U("取引宅地"), 2, k, 5, 21), 96000);
        EXPECT_EQ(header(U("取引宅地"), k, U("所在地番")), U("東町"));
        EXPECT_EQ(header(U("取引宅地"), k, U("事例区分公開")), U("0"));
    }
    EXPECT_NE(row(U("取引宅地"), 2, c, 4, 18), 1.2);
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    EXPECT_FALSE(ticked(1));
    EXPECT_FALSE(ticked(2));
    EXPECT_EQ(dataList().lastSearchCode, 1); // called up whole
}

// The code stored for an option depends on the kind: option 3 gives 9 for a transaction case but 1
// for a rental case, where 9 comes from option 4. The 0 paired with the item plays no part in the
// expected code.
TEST_F(BatchValuesTest, CategoryOptionsOfTransactionAndRentalCases) {
    struct Case {
        const char *kind;
        int item, option;
        const char *stored;
    } cases[] = {
        {"取引宅地", 10, 3, "9"}, {"取引宅地", 10, 2, "0"}, {"賃貸", 14, 3, "1"},
        {"賃貸", 14, 4, "9"},     {"賃貸", 14, 2, "0"},
    };
    for (const Case &k : cases) {
        store(U(k.kind), a);
        listOf(U(k.kind), {ToListKey(a)}, {1});
        answer({{{k.item, 0}}, k.option});
        run("ID_値一括変換");
        EXPECT_EQ(header(U(k.kind), a, U("事例区分公開")), U(k.stored)) << k.kind << " " << k.option;
    }
}

// Five items go in at once, listed out of order. Item 9 fills all three yields, items 0, 17 and 20
// one input each, and item 7 must leave its neighbour at 0.
TEST_F(BatchValuesTest, DirectMethodItemsSetTheirInputsAndTheYieldAllThree) {
    store(U("直接法"), a);
    listOf(U("直接法"), {ToListKey(a)}, {1});
    answer({{{9, 4.5}, {0, 3}, {17, 200000}, {20, 15}, {7, 9}}, 0});
    run("ID_値一括変換2");
    EXPECT_EQ(row(U("直接法"), 2, a, 3, 3), 4.5);
    EXPECT_EQ(row(U("直接法"), 2, a, 3, 6), 4.5);
    // The third yield is checked on the card itself and not in a table, which works because the
    // run leaves case a loaded there.
    EXPECT_EQ(directCardSession().card.number(U("ImN_S01_2"), 48), 4.5);
    EXPECT_EQ(row(U("直接法"), 2, a, 4, 0), 3);
    EXPECT_EQ(row(U("直接法"), 2, a, 4, 8), 200000);
    EXPECT_EQ(row(U("直接法"), 2, a, 4, 6), 15);
    EXPECT_EQ(row(U("直接法"), 2, a, 4, 4), 0); // not ticked; item 7 sets nothing
}

TEST_F(BatchValuesTest, RentalCandidateEffectiveRentAfterTheRecalculation) {
    // Paid rent 100,000 and a deposit of 1,200,000: the candidate effective rent is paid + deposit × yield / 12.
    struct Case {
        // Item 12 sets the yield and item 13 asks for the candidate rent. With both, the new yield
        // must be in force first: 100,000 + 1,200,000 × 6% / 12 = 106,000, where the old 5% would
        // give 105,000. Without item 13 the effective rent stays 0.
        std::map<int, double> items;
        double yield, effective;
    } cases[] = {
        {{{13, 0}}, 5, 105000},
        {{{12, 6}, {13, 0}}, 6, 106000},
        {{{12, 6}}, 6, 0},
    };
    for (const Case &k : cases) {
        store(U("賃貸"), a, [](CardBuffer &card) {
            card.setNumber(U("ImN_S05_1"), 17, 100000);
            card.setNumber(U("ImN_S05_1"), 21, 1200000);
            card.setNumber(U("ImN_S05_1"), 15, 5);
        });
        listOf(U("賃貸"), {ToListKey(a)}, {1});
        answer({k.items, 0});
        run("ID_値一括変換");
        EXPECT_EQ(row(U("賃貸"), 2, a, 1, 15), k.yield);
        EXPECT_EQ(row(U("賃貸"), 2, a, 1, 19), k.effective) << k.items.size();
    }
}

TEST_F(BatchValuesTest, NoKeyedRowNoCancelledDialogAndAStopHalfWay) {
    store(U("取引宅地"), a);
    store(U("取引宅地"), b);
    // Only a row without a key: the end message, no refresh.
    listOf(U("取引宅地"), {{}, ToListKey(a)}, {1});
    answer({{{15, 1.5}}, 0});
    run("ID_値一括変換");
    EXPECT_TRUE(panel.ended.value(0).startsWith(U("変換終了しました。")));
    // -1 means that no search is in force, so the list was not called up again.
    EXPECT_EQ(dataList().lastSearchCode, -1);
    EXPECT_FALSE(ticked(1));

    // Cancelled: nothing changed, the ticks stay.
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b)}, {1, 2});
    // An empty optional is how the dialog reports that it was cancelled.
    convertDialogs().values = [](const QString &) { return std::optional<ValueConversion>(); };
    run("ID_値一括変換");
    EXPECT_NE(row(U("取引宅地"), 2, a, 4, 18), 1.5);
    EXPECT_TRUE(ticked(1));

    // Stopped before the second row: the first case changed, the second as it was and still ticked.
    answer({{{15, 1.5}}, 0});
    panel.checks = 0; // counted from this run's first row
    panel.stopAt = 2;
    run("ID_値一括変換");
    EXPECT_EQ(row(U("取引宅地"), 2, a, 4, 18), 1.5);
    EXPECT_NE(row(U("取引宅地"), 2, b, 4, 18), 1.5);
    // The list is called up again afterwards (全呼出), so its ticks are new.
    EXPECT_EQ(dataList().lastSearchCode, 1);
    // Index 1 is the stopped run: the first run left message 0 and the cancelled one left none.
    // After a stop the tally is shown even with nothing skipped or failed.
    EXPECT_EQ(panel.ended.value(1), U("処理を中止しました。\n（変更 1 件、スキップ 0 件、失敗 0 件）"));
}

TEST_F(BatchValuesTest, RentalSlotsClearedAfterTheQuestion) {
    // Fills the first and third rental slots, each with a text and a number that together form the
    // key of a rental case. Slot 2 stays empty, so the clearing has to cope with a gap.
    const auto linked = [](CardBuffer &card) {
        card.setText(U("ImT_S01_2"), 0, U("R1"));
        card.setNumber(U("ImN_S01_2"), 0, 1);
        card.setText(U("ImT_S01_2"), 4, U("R3"));
        card.setNumber(U("ImN_S01_2"), 28, 3);
    };
    store(U("賃貸"), {U("R1"), 1});
    store(U("賃貸"), {U("R3"), 3});
    store(U("直接法"), a, linked);
    store(U("直接法"), b, linked);
    listOf(U("直接法"), {ToListKey(a), ToListKey(b)}, {1, 2});
    {
        // The block ends this responder before the next one is created for the second run.
        MsgBoxResponder r;
        r.answer(vbCancel, U("印をつけた行の賃貸事例をクリアします。\r\nよろしいですか"));
        run("ID_賃貸事例一括クリア");
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(header(U("直接法"), a, U("㎡管理番号１")), U("R1"));
    EXPECT_TRUE(ticked(1));

    MsgBoxResponder r;
    r.answer(vbOK, U("賃貸事例をクリアします。"));
    run("ID_賃貸事例一括クリア");
    EXPECT_TRUE(r.allAnswered());
    // Both halves of each link must go, the text in the header and the number in the second table.
    for (const CaseKey &k : {a, b}) {
        EXPECT_EQ(header(U("直接法"), k, U("㎡管理番号１")), U(""));
        EXPECT_EQ(header(U("直接法"), k, U("㎡管理番号３")), U(""));
        EXPECT_EQ(row(U("直接法"), 2, k, 2, 0), 0);
        EXPECT_EQ(row(U("直接法"), 2, k, 2, 28), 0);
    }
    // One message after two runs: the cancelled one never reached the panel.
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    EXPECT_EQ(dataList().lastSearchCode, 1);

    // No ticked case with a key: told so, nothing asked.
    listOf(U("直接法"), {{}}, {1});
    MsgBoxResponder none;
    none.answer(vbOK, U("対象の行に印をつけてください！"));
    run("ID_賃貸事例一括クリア");
    EXPECT_TRUE(none.allAnswered());
}

} // namespace batch_values_test
