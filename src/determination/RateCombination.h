#pragma once
// Group and area-difference totals of the factor-difference list and of the parent/child grid, by the
// settings' words. The rounding by words (RoundRateByNames) and the individuality total (KoseiRitu_Total,
// Shuzei_GroupSubtotal) live with the individuality block; "和"/"積" is CombinePointRates, the same rule
// the published points use.
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace doza {

class GridModel;
struct SettingsRecord;

// The three words of one settings column.
struct RateWords {
    QString combine;
    QString digits;
    QString method;
};
// Column 1 to 6 of the area and individuality grid (街路, 交通, 環境, 行政, 地域格差, 画地条件).
RateWords FactorWords(const SettingsRecord &s, int column);

// Combined by the word, rounded by the digits and method words (RoundRateByNames).
double CombineAndRoundRates(const RateWords &words, std::span<const double> rates);

// A "積" group with a part combined on its own (supply facilities, floor-area ratios): that part's factor
// × 100 is rounded by the words first, then the group is the other rates' factor × that rounded figure,
// rounded by the words again.
double CombineWithSeparatePart(const RateWords &words, std::span<const double> separate,
                               std::span<const double> others);

// The area difference of four group totals: "和" 100 + Σ (t − 100); "積" 100 × Π t / 100 (every group);
// any other word 0; rounded by the words.
double AreaDifferenceTotal(const RateWords &words, std::span<const double, 4> groupTotals);

// The factor-difference list's lot blocks (first column 5, 9, 13 …): group totals of rows 10–15, 17–23,
// 25–34 and 36–42 into rows 16, 24, 35 and 43 of the decided column (mode 2, block + 2) or of the
// comparison column (any other mode, block + 3), then the area difference into row 8 unless row 5 holds 1.
// No column: every block up to the grid's last column; else the block that holds the column.
void RecalcFactorListGroups(GridModel &grid, int mode, std::optional<int> column, const SettingsRecord &s);

// The parent/child grid's five group sums of one column (rows by Get_JokenShortName), each rounded half
// away from zero to one decimal; rows outside the groups count nowhere.
std::array<double, 5> ParentChildGroupSums(const GridModel &grid, int column);
// Those sums combined by column 1 (地域格差) of the sales-comparison words and rounded by them.
double ParentChildTotal(std::span<const double, 5> sums, const SettingsRecord &s);
// The group part of Kakusa_Total_SI_14 for difference column p (p ≥ 5, p mod 4 = 1 decided or 2
// comparison): the sums into rows 3, 19, 36, 55, 73, the total into row 2, and into row 8 of header column
// p + 6 unless a decided column's row 5 there says it was entered by hand. False when p is no difference
// column (nothing written); the caller derives the prices after true.
bool TotalParentChildColumn(GridModel &factors, GridModel &header, int p, const SettingsRecord &s);

// The appraised value of the individuality screen: the standard price × rate / 100 (× 1 for a rate of 0),
// rounded as an appraised value.
double IndividualityPrice(double standardPrice, double rate);

} // namespace doza
