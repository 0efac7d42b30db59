// The price check over the price list: what it recomputes for parents and children, the messages and marks of
// the figures that differ, the order of the list and the parents' prices of the children.
#include <gtest/gtest.h>

#include "appraisal/checks/PriceCheck.h"
#include "grid/GridModel.h"
#include "lots/PriceCheckList.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"

namespace doza {
namespace price_check_test {

using namespace price_check;

// One price list row: kubun "主" makes it a parent and an empty one a child. lotNo and no1 build
// the label in the messages, so "C" with 2 reads "C2－". parentPrice is the base of a child's
// standard price; parents carry 0.
struct Row {
    const char *kubun, *lotNo;
    double no1, difference, standard, individuality, unit, area, total, parentPrice;
};

class PriceCheckTest : public test::TestEnv {
protected:
    // The settings outlive a test, so the styles and rounding rules set here are reset before the
    // next one.
    void TearDown() override {
        ResetSettings();
        TestEnv::TearDown();
    }
    // Replaces the rows of the list, so it can be called repeatedly within one test. Rows are
    // numbered from 1.
    void fill(std::initializer_list<Row> rows) {
        list.SetMaxCols(Count);
        list.SetMaxRows(0);
        for (const Row &r : rows) {
            const int row = list.MaxRows() + 1;
            list.SetMaxRows(row);
            // Ticked beforehand, so that a "0" after the check shows the check took the tick off.
            list.SetText(1, row, "1");
            list.SetText(Kubun, row, QString::fromUtf8(r.kubun));
            list.SetText(LotNo, row, QString::fromUtf8(r.lotNo));
            // A lot number of 0 becomes an empty cell.
            list.SetText(LotNo1, row, r.no1 ? QString::number(r.no1) : QString());
            const std::pair<int, double> numbers[] = {{AreaDifference, r.difference},
                                                      {StandardPrice, r.standard},
                                                      {Individuality, r.individuality},
                                                      {UnitPrice, r.unit},
                                                      {Area, r.area},
                                                      {Total, r.total},
                                                      {ParentStandardPrice, r.parentPrice}};
            // Fifteen significant digits keep the figures plain: the default six would write
            // 9000000 as "9e+06".
            for (const auto &[col, v] : numbers)
                list.SetText(col, row, QString::number(v, 'g', 15));
        }
    }
    // Checks the list and returns the message texts. expectedRows is the number of rows checked,
    // not of messages; the empty last argument leaves out the progress callbacks.
    QStringList run(int expectedRows) {
        EXPECT_EQ(RunPriceCheck(list, checks, {}), expectedRows);
        QStringList out;
        for (int r = 1; r <= checks.MaxRows(); ++r)
            out << checks.GetText(1, r);
        return out;
    }
    // Finds the marks by background colour, from left to right, so expected columns must be given
    // in grid order.
    std::vector<int> marked(int row) {
        std::vector<int> cols;
        for (int c = 1; c <= Count; ++c)
            if (list.BackColor(c, row) == kPriceCheckMark)
                cols.push_back(c);
        return cols;
    }
    GridModel list, checks;
};

// Each figure is recomputed from the corrected ones before it, so one wrong input can give several
// messages. For C, 80.4 becomes 80, the standard price 100,000 × 80% = 80,000, the unit price at
// rate 100 the same, and the total × 10 = 800,000. Q's 90.4 becomes 90, which its stored 90,000
// already matches, so just the rate is reported.
TEST_F(PriceCheckTest, ReportsAndMarksEveryFigureThatDiffersFromItsRecomputedValue) {
    fill({
        {"主", "P", 1, 0, 100000, 90, 90000, 100, 9000000, 0},      // agrees
        {"主  ", "Q", 0, 95, 100000, 90.4, 90000, 100, 9000000, 0}, // rate with a decimal the rule drops
        {"", "C", 2, 80.4, 80400, 100, 80400, 10, 804000, 100000},  // child: difference rounds to 80
        {"", "D", 0, 80, 80000, 100, 80000, 10, 800000, 100000},    // child that agrees
        {"主", "Z", 0, 0, 100000, 0, 5000, 10, 50000, 0},           // rate 0
    });
    const QStringList messages = run(5);
    EXPECT_EQ(messages, QStringList({
                            "Q－ 個性率 90.4 → 90.0",
                            "C2－ 地域格差 80.4 → 80.0",
                            "C2－ 標準価格 80,400 → 80,000",
                            "C2－ 1m2価格 80,400 → 80,000",
                            "C2－ 総額 804,000 → 800,000",
                            "Z－の個性率が０になっています。",
                            "Z－ 1m2価格 5,000 → 0",
                            "Z－ 総額 50,000 → 0",
                        }));
    EXPECT_EQ(marked(1), std::vector<int>{});
    EXPECT_EQ(marked(2), std::vector<int>{Individuality});
    EXPECT_EQ(marked(3), std::vector<int>({AreaDifference, StandardPrice, UnitPrice, Total}));
    EXPECT_EQ(marked(4), std::vector<int>{});
    EXPECT_EQ(marked(5), std::vector<int>({Individuality, UnitPrice, Total}));
    // Every row's tick is taken off; a parent's area difference is never compared.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(list.GetText(1, r), "0");

    // A later check starts a new list; the marks stay.
    list.SetText(Individuality, 2, "90");
    // Seven of the eight messages remain, as Q's rate now agrees. All five rows count again
    // although their ticks are gone.
    EXPECT_EQ(run(5).size(), 7);
    EXPECT_EQ(marked(2), std::vector<int>{Individuality});
}

// The two rules tell the cases apart: one decimal keeps a rate of 90.4, a whole number gives 90.
// Under style 6 the parent drops to 90, hence 90,000 and a total of 900,000; under style 3 it
// keeps 90.4 and reports nothing.
TEST_F(PriceCheckTest, TheTokyoStyleRoundsAParentsRateByTheAreaDifferenceRule) {
    gtSettings().FactorRules(5, 2) = "小数１位";
    gtSettings().FactorRules(6, 2) = "整数";
    const Row parent{"主", "P", 0, 0, 100000, 90.4, 90400, 10, 904000, 0};
    // A difference of 100 makes the standard price equal the parent's, so the child's messages
    // stem from its rate alone.
    const Row child{"", "C", 0, 100, 100000, 90.4, 90400, 10, 904000, 100000};
    const struct {
        int style;
        QStringList messages;
    } cases[] = {{6,
                  {"P－ 個性率 90.4 → 90.0", "P－ 1m2価格 90,400 → 90,000", "P－ 総額 904,000 → 900,000",
                   "C－ 個性率 90.4 → 90.0", "C－ 1m2価格 90,400 → 90,000", "C－ 総額 904,000 → 900,000"}},
                 {3, {"C－ 個性率 90.4 → 90.0", "C－ 1m2価格 90,400 → 90,000", "C－ 総額 904,000 → 900,000"}}};
    for (const auto &c : cases) {
        gtSettings().SummaryStyleNo = c.style;
        fill({parent, child});
        EXPECT_EQ(run(2), c.messages) << c.style;
    }
}

// The blank figures count as 0, so each row gives exactly one message, the zero rate: its blank
// unit price and total agree with the recomputed 0. Row 501 is counted but its message is dropped.
TEST_F(PriceCheckTest, KeepsTheFirstFiveHundredMessagesAndCountsEveryRow) {
    list.SetMaxCols(Count);
    list.SetMaxRows(501);
    for (int r = 1; r <= 501; ++r) {
        list.SetText(Kubun, r, "主");
        list.SetText(LotNo, r, QString::number(r));
    }
    const QStringList messages = run(501);
    // An assertion that stops the test, since front() and back() need a list that isn't empty.
    ASSERT_EQ(messages.size(), kPriceCheckMessageRows);
    EXPECT_EQ(messages.front(), "1－の個性率が０になっています。");
    EXPECT_EQ(messages.back(), "500－の個性率が０になっています。");
    // An empty list: nothing checked.
    list.SetMaxRows(0);
    // The grid still holds the previous run's 500 messages, so this also shows that a run clears
    // them.
    EXPECT_TRUE(run(0).isEmpty());
}

// A child's key starts with its parent's, so text order puts it right behind the parent: "001",
// "001001", "001002", "002". As numbers, 001001 would land after 012.
TEST_F(PriceCheckTest, SortsByTheOrderKeyAsTextAndGivesEachChildItsParentsPrice) {
    list.SetMaxCols(Count);
    const struct {
        const char *kubun, *lotNo, *key;
        double standard;
    } rows[] = {{"主", "P12", "012", 300}, {"", "C1", "001001", 110},  {"主", "P1", "001", 100}, {"", "X", "", 999},
                {"主", "P2", "002", 200},  {"", "C12", "012001", 310}, {"", "C2", "001002", 120}};
    list.SetMaxRows(int(std::size(rows)));
    int r = 0;
    for (const auto &row : rows) {
        ++r;
        list.SetText(Kubun, r, row.kubun);
        list.SetText(LotNo, r, row.lotNo);
        list.SetText(OrderKey, r, row.key);
        list.SetText(StandardPrice, r, QString::number(row.standard));
    }
    // Sorted first, so each parent stands ahead of its children when the prices are filled in.
    SortPriceList(list);
    FillParentPrices(list);
    QStringList order, parentPrices;
    for (int i = 1; i <= list.MaxRows(); ++i) {
        order << list.GetText(LotNo, i);
        parentPrices << list.GetText(ParentStandardPrice, i);
    }
    // The child whose parent is missing has no key: it sorts first and takes 0.
    EXPECT_EQ(order, QStringList({"X", "P1", "C1", "C2", "P2", "P12", "C12"}));
    // Parents keep an empty cell, unlike the "0" of the child without one. C12 takes 300 from P12,
    // not the 100 of P1.
    EXPECT_EQ(parentPrices, QStringList({"0", "", "100", "100", "", "", "300"}));
}

} // namespace price_check_test
} // namespace doza
