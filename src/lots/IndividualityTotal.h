#pragma once
// The individuality rate of the individuality block: the difference rates of its factor rows combined by the
// settings' word for the 画地条件 column ("和" sum, "積" product) and rounded by its digits and method words,
// and under the Tokyo Bureau style the group subtotals and the group product.
#include <QString>
#include <span>

namespace doza {

struct IndividualityBlock;

// Rounds a rate by a digits word ("整数" 0, "小数１位" one decimal, any other 0) and a method word ("四捨五入",
// "切り上げ", "切り捨て", "丸め計算" steps of five); any other method word, the empty one included, gives 0.
double RoundRateByNames(double value, const QString &digitWord, const QString &methodWord);

// "和": 100 + the sum of the rates; "積": 100 × the product of (100 + r) / 100 over the rates that are not 0;
// any other word 0 (the word trimmed, a rate that is not a number counts 0). Not rounded. The published points
// combine their rates by the same rule (CombinePointRates).
double CombineRates(std::span<const double> rates, const QString &word);

// Under the Tokyo Bureau style: the rates of the breakdown list (vaSpread4) summed per group 街路, 交通, 環境,
// 行政, その他 into row 1 of vaSpread3, each to one decimal. Other styles leave the grids alone.
void Shuzei_GroupSubtotal(IndividualityBlock &block);

// Totals rows 5 to 14 of column 9 (which 2, the decided rates) or column 10 (any other, the comparison-table
// rates) into row 15; under the Tokyo Bureau style also the group product into vaSpread3 row 1, column 6
// (which 2) or 7. The decision screen derives its prices afterwards.
void KoseiRitu_Total(int which, IndividualityBlock &block);

} // namespace doza
