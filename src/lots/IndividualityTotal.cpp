/*
 * Works out the individuality rate from the factor rows by the words in the settings: one word
 * chooses sum or product, two more the rounding. KoseiRitu_Total writes the result into the total
 * row. Under summary style 3 it also refreshes the group subtotals and multiplies them with that
 * total, so the breakdown total has to be known first. Only the grids change; storing them is left
 * to the save.
 */
#include "lots/IndividualityTotal.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "lots/IndividualityRecord.h"
#include "lots/PriceSummary.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using B = IndividualityBlock;

constexpr int kIndividualityColumn = 6; // 画地条件 (個性率) of the settings' factor rules
constexpr int kAreaColumn = 5;          // 地域格差: its words round the Tokyo Bureau group product

double CellRate(const GridModel &grid, int col, int row) {
    return Nz_Num(grid.GetText(col, row));
}

// Entries 2 and 3 of a settings column are its digits word and its method word; entry 1 is the
// combining word.
double RoundByRule(double value, int column) {
    const SettingsRecord &s = gtSettings();
    return RoundRateByNames(value, s.FactorRules(column, 2), s.FactorRules(column, 3));
}

} // namespace

double RoundRateByNames(double value, const QString &digitWord, const QString &methodWord) {
    const int digits = digitWord == QStringLiteral("小数１位") ? -1 : 0;
    if (methodWord == QStringLiteral("四捨五入"))
        return RoundValue(value, 1, digits);
    if (methodWord == QStringLiteral("切り上げ"))
        return RoundValue(value, 5, digits);
    if (methodWord == QStringLiteral("切り捨て"))
        return RoundValue(value, 2, digits);
    if (methodWord == QStringLiteral("丸め計算"))
        return RoundByMode(value, digits, 3);
    return 0;
}

// Rates are differences in percent around a base of 100. For 5, -3 and 0, "和" gives 100 + 5 - 3 =
// 102 and "積" gives 100 × 1.05 × 0.97 = 101.85.
double CombineRates(std::span<const double> rates, const QString &word) {
    const QString combine = word.trimmed();
    const auto finite = [](double r) { return std::isfinite(r) ? r : 0; };
    if (combine == QStringLiteral("和")) {
        double sum = 100;
        for (double r : rates)
            sum += finite(r);
        return sum;
    }
    if (combine == QStringLiteral("積")) {
        double product = 100;
        for (double r : rates)
            if (const double v = finite(r); v != 0)
                product *= (100 + v) / 100;
        return product;
    }
    return 0;
}

void Shuzei_GroupSubtotal(IndividualityBlock &block) {
    if (gtSettings().SummaryStyleNo != 3)
        return;
    static const std::array<QString, 5> groups = {QStringLiteral("街路"), QStringLiteral("交通"),
                                                  QStringLiteral("環境"), QStringLiteral("行政"),
                                                  QStringLiteral("その他")};
    std::array<double, 5> sums{};
    const GridModel &list = block.tokyoRows;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        const double rate = CellRate(list, 4, row);
        if (rate == 0)
            continue;
        // A name outside the five groups is added to no subtotal.
        const QString group = Trim(list.GetText(1, row));
        for (size_t g = 0; g < groups.size(); ++g)
            if (group == groups[g])
                sums[g] += rate;
    }
    // All five cells are rewritten, so a group whose rates were removed falls back to 0 instead of
    // keeping its old subtotal.
    for (size_t g = 0; g < sums.size(); ++g)
        block.tokyoFactors.SetText(int(g) + 1, 1, GridNumberText(RoundValue(sums[g], 1, -1)));
}

void KoseiRitu_Total(int which, IndividualityBlock &block) {
    const int col = which == 2 ? 9 : 10;
    std::vector<double> rates;
    for (int row = B::kFirstFactorRow; row < B::kFirstFactorRow + B::kFactorItems; ++row)
        rates.push_back(CellRate(block.breakdown, col, row));
    const double total =
        RoundByRule(CombineRates(rates, gtSettings().FactorRules(kIndividualityColumn, 1)), kIndividualityColumn);
    block.breakdown.SetText(col, B::kTotalRow, GridNumberText(total));

    if (gtSettings().SummaryStyleNo != 3)
        return;
    // Has to run before the product, which reads the subtotals back from columns 1 to 5, already
    // rounded to one decimal.
    Shuzei_GroupSubtotal(block);
    double product = 100;
    for (int g = 1; g <= 5; ++g)
        if (const double rate = CellRate(block.tokyoFactors, g, 1); rate != 0)
            product *= (100 + rate) / 100;
    // The total contains the base of 100, so only its difference enters the product. With a 街路
    // subtotal of 3 and a total of 102, the result is 100 × 1.03 × 1.02 = 105.06 before rounding.
    if (const double f = total - 100; f != 0)
        product *= (100 + f) / 100;
    // Column 6, filled for the decided rates, is the one the save passes to the price summary
    // under this style.
    block.tokyoFactors.SetText(which == 2 ? 6 : 7, 1, GridNumberText(RoundByRule(product, kAreaColumn)));
}

} // namespace doza
