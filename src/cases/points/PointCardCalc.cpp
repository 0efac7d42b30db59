// What the point card derives from its inputs: 時点, the standardization subtotals and 標準化, the change against
// the previous year and the candidate monthly rate.
#include <span>

#include "cases/points/PointCard.h"
#include "cases/points/PointRates.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kTime = 7;
constexpr int kStandardization = 8;
constexpr int kFirstTimeRate = 14;
constexpr int kFirstSubtotal = 31;
constexpr int kFirstDifference = 25;
constexpr int kFirstCategory = 13;
constexpr int kPrice = 6;
constexpr int kPreviousPrice = 37;
constexpr int kYearOnYear = 38;
constexpr int kMonthlyRate = 39;

// The settings' correction grid: column 1 time correction, 2 standardization; rows 計算方法, 表示桁数, 丸め方法.
QString Rule(int column, int row) {
    return gtSettings().KijunRules(column, row);
}

} // namespace

double KJN_TimeCorrection(const PointCard &card, const QString &method, const QString &digits, const QString &rounding,
                          int firstIndex) {
    if (firstIndex < 0 || firstIndex + 5 > kPointNumbers)
        return 0;
    const std::span<const double> rates(card.number.data() + firstIndex, 5);
    return RoundByPointWords(CombinePointRates(method, rates), digits, rounding);
}

double KJN_Standardization(PointCard &card, const QString &digits, const QString &rounding) {
    std::array<QString, 6> categories;
    std::array<double, 6> differences{};
    for (int n = 0; n < 6; ++n) {
        categories[n] = card.text[kFirstCategory + n];
        differences[n] = card.number[kFirstDifference + n];
    }
    const std::array<double, 6> subtotals = StandardizationGroups(categories, differences);
    for (int n = 0; n < 6; ++n)
        card.number[kFirstSubtotal + n] = subtotals[n];
    if (card.number[kPrice] == 0)
        return 0;
    return RoundByPointWords(CombinePointRates(Rule(2, 1), subtotals), digits, rounding);
}

void KJN_RecalcCard(PointCard &card, bool assign) {
    auto &n = card.number;
    n[kTime] = KJN_TimeCorrection(card, Rule(1, 1), Rule(1, 2), Rule(1, 3), kFirstTimeRate);
    n[kStandardization] = KJN_Standardization(card, Rule(2, 2), Rule(2, 3));
    n[kYearOnYear] = YearOnYearChange(n[kPrice], n[kPreviousPrice]).value_or(0);

    QString formula;
    const TitleInfo &title = titleInfo();
    const double candidate =
        Getsuritu_FromJitenRitu(n[kTime], n[3] + n[4], n[5], 1, title.gdPriceYearAD, title.gdPriceMonth, 1, formula);
    card.candidateLabel =
        QStringLiteral("(候補= ") + VbFormat(candidate, QStringLiteral("##0.00")) + QStringLiteral(" )");
    card.formulaLabel = formula;
    if (assign || card.alwaysAssign)
        n[kMonthlyRate] = candidate;
}

} // namespace doza
