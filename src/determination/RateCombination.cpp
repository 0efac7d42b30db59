/*
 * Turns single difference rates into group totals and an overall area difference, and writes them
 * back into the grids passed in. For the factor list, RecalcFactorListGroups totals four groups
 * per lot column through GroupTotal and then feeds those totals to AreaDifferenceTotal. For the
 * parent/child screen, TotalParentChildColumn sums rows by group name, combines the five sums and
 * updates both the factor and the header grid. Rates and the parent/child sums are differences
 * around 0, while AreaDifferenceTotal expects percentages around 100. How to combine and round
 * comes from the settings' words on each call.
 */
#include "determination/RateCombination.h"

#include <vector>

#include "factors/FactorGridRows.h"
#include "approach/PointCalc.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "lots/IndividualityTotal.h"
#include "lots/PriceSummary.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

double Rate(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

void SetRate(GridModel &grid, int col, int row, double value) {
    grid.SetText(col, row, GridNumberText(value));
}

// Rows of the four groups of a factor-list lot block and the row of each group's total.
struct ListGroup {
    // Both ends are inclusive, and the total sits in the row after last, so a group's loop does
    // not read its own total.
    int first, last, totalRow;
};
constexpr ListGroup kListGroups[] = {{10, 15, 16}, {17, 23, 24}, {25, 34, 35}, {36, 42, 43}};
// Rows combined on their own under "積": 上水道, 下水道, 都市ガス of 環境; 指定, 基準容積率 of 行政.
constexpr int kSupplyRows[] = {25, 26, 27};
constexpr int kFloorRatioRows[] = {39, 40};
// These rows apply to two grids: the factor list's lot blocks and the header grid of the
// parent/child screen.
constexpr int kHandEnteredRow = 5, kAreaTotalRow = 8;

// Multiplies differences as factors: 5 and −2 give 1.05 × 0.98 = 1.029. No rates, or only zeros,
// give 1.
double Factor(std::span<const double> rates) {
    double f = 1;
    for (double r : rates)
        if (r != 0)
            f *= (100 + r) / 100;
    return f;
}

// The group number, 1 to 4, picks both the row range and the settings column of its words.
double GroupTotal(const GridModel &grid, int col, int group, const SettingsRecord &s) {
    const ListGroup &g = kListGroups[group - 1];
    const RateWords words = FactorWords(s, group);
    std::span<const int> separateRows;
    // Only "積" can set rows apart, and only in groups 3 and 4 with their switch at 1. Otherwise
    // separateRows stays empty and every rate goes into others.
    if (words.combine == QStringLiteral("積")) {
        if (group == 3 && s.OldSupplyCombined == 1)
            separateRows = kSupplyRows;
        else if (group == 4 && s.OldFloorRatioCombined == 1)
            separateRows = kFloorRatioRows;
    }
    std::vector<double> separate, others;
    for (int row = g.first; row <= g.last; ++row) {
        const bool apart = std::find(separateRows.begin(), separateRows.end(), row) != separateRows.end();
        (apart ? separate : others).push_back(Rate(grid, col, row));
    }
    if (separateRows.empty())
        return CombineAndRoundRates(words, others);
    return CombineWithSeparatePart(words, separate, others);
}

} // namespace

RateWords FactorWords(const SettingsRecord &s, int column) {
    return {s.FactorRules(column, 1), s.FactorRules(column, 2), s.FactorRules(column, 3)};
}

double CombineAndRoundRates(const RateWords &words, std::span<const double> rates) {
    return RoundRateByNames(CombinePointRates(words.combine, rates), words.digits, words.method);
}

double CombineWithSeparatePart(const RateWords &words, std::span<const double> separate,
                               std::span<const double> others) {
    // The early rounding can change the result. With words that round to whole numbers, separate
    // rates 5 and 5 give 110.25, so 110; with another rate of 3 the group is 113.3, so 113.
    // Rounding once at the end would give 113.56, so 114.
    const double part = RoundRateByNames(Factor(separate) * 100, words.digits, words.method);
    return RoundRateByNames(Factor(others) * part / 100 * 100, words.digits, words.method);
}

// For 102, 98, 105 and 100, "和" gives 105 and "積" 104.958 before rounding. Unlike in Factor, a 0
// is not skipped: it takes 100 off the sum or makes the product 0.
double AreaDifferenceTotal(const RateWords &words, std::span<const double, 4> groupTotals) {
    double total = 0;
    if (words.combine == QStringLiteral("和")) {
        total = 100;
        for (double t : groupTotals)
            total += t - 100;
    } else if (words.combine == QStringLiteral("積")) {
        total = 100;
        for (double t : groupTotals)
            total *= t / 100;
    }
    return RoundRateByNames(total, words.digits, words.method);
}

void RecalcFactorListGroups(GridModel &grid, int mode, std::optional<int> column, const SettingsRecord &s) {
    std::vector<int> blocks;
    // Any column of a block leads to its first: 11 − (10 mod 4) = 9.
    if (column)
        blocks.push_back(*column - ((*column - 1) % 4));
    else
        for (int d = 5; d <= grid.MaxCols(); d += 4)
            blocks.push_back(d);
    for (int d : blocks) {
        const int o = d + (mode == 2 ? 2 : 3);
        std::array<double, 4> totals{};
        for (int k = 1; k <= 4; ++k) {
            totals[k - 1] = GroupTotal(grid, o, k, s);
            SetRate(grid, o, kListGroups[k - 1].totalRow, totals[k - 1]);
        }
        // A hand-entered area difference is kept, but the four group totals above are refreshed
        // all the same.
        if (Rate(grid, o, kHandEnteredRow) == 1)
            continue;
        SetRate(grid, o, kAreaTotalRow, AreaDifferenceTotal(FactorWords(s, 5), totals));
    }
}

// The sums come in the order of kGroups, which must match kSumRows in TotalParentChildColumn. The
// scan also passes the rows that hold sums; a row counts only if its short name is one of the
// five.
std::array<double, 5> ParentChildGroupSums(const GridModel &grid, int column) {
    static const QString kGroups[] = {QStringLiteral("街路"), QStringLiteral("交通接近"), QStringLiteral("環境"),
                                      QStringLiteral("行政"), QStringLiteral("他")};
    std::array<double, 5> sums{};
    for (int row = 3; row <= grid.MaxRows(); ++row) {
        const QString group = Get_JokenShortName(row);
        const double rate = Rate(grid, column, row);
        if (group.isEmpty() || rate == 0)
            continue;
        for (size_t k = 0; k < sums.size(); ++k)
            if (group == kGroups[k])
                sums[k] += rate;
    }
    // Rounded after adding, not per row: 1.25 and 1.25 give 2.5, where rounding each first would
    // give 2.6.
    for (double &sum : sums)
        sum = RoundValue(sum, 1, -1);
    return sums;
}

double ParentChildTotal(std::span<const double, 5> sums, const SettingsRecord &s) {
    const QString combine = RTrimBlanks(s.SalesRules(1, 1));
    return RoundByPointWords(CombinePointRates(combine, sums), s.SalesRules(1, 2), s.SalesRules(1, 3));
}

bool TotalParentChildColumn(GridModel &factors, GridModel &header, int p, const SettingsRecord &s) {
    // Columns 1 and 2 have the same remainders as difference columns, so the lower bound is needed
    // too.
    if (p < 5 || (p % 4 != 1 && p % 4 != 2))
        return false;
    static constexpr int kSumRows[] = {3, 19, 36, 55, 73};
    const std::array<double, 5> sums = ParentChildGroupSums(factors, p);
    for (size_t k = 0; k < sums.size(); ++k)
        SetRate(factors, p, kSumRows[k], sums[k]);
    const double total = ParentChildTotal(sums, s);
    SetRate(factors, p, 2, total);
    const bool decided = p % 4 == 1;
    // Column p + 6 is the matching header column: p = 5 leads to 11, the third column of the block
    // at 9, whose row 8 SaveBlock stores. Only a decided column can be held by hand; row 2 of the
    // factor grid shows the computed total either way.
    if (!decided || Rate(header, p + 6, kHandEnteredRow) == 0)
        SetRate(header, p + 6, kAreaTotalRow, total);
    return true;
}

double IndividualityPrice(double standardPrice, double rate) {
    // A rate of 0 means not entered and leaves the price unchanged, in line with SaveBlock, which
    // stores 100 for it.
    const double m = rate == 0 ? 1 : rate / 100;
    return RoundByMethodName(standardPrice * m, 2);
}

} // namespace doza
