#pragma once
// The case analysis: thirteen quantities of the residential transaction cases ("取引宅地") ticked in the case
// data list, each summed over the cases, counted over the cases that carry it (a value of 0 does not count)
// and averaged over that count.
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "cases/CaseCardStore.h"

namespace doza {

inline constexpr int kCaseAnalysisRows = 13;

// A row of the table: its caption, its unit and the decimals of its average.
struct CaseAnalysisItem {
    const char16_t *caption;
    const char16_t *unit;
    int decimals;
};
std::span<const CaseAnalysisItem> CaseAnalysisItems();

struct CaseAnalysisTotals {
    bool read = false; // the case database was read (the averages are then filled)
    int cases = 0;     // the cases added
    std::array<double, kCaseAnalysisRows> total{};
    std::array<int, kCaseAnalysisRows> count{};
    std::array<double, kCaseAnalysisRows> average{};
};

// Bunseki_T01: adds the values of each case of the list (in the order given; a key with an empty 管理１ and
// 管理２ 0, or one not in "取引宅地１", is skipped) to the totals and counts, then Bunseki_Heikin. Nothing is
// added when the path is empty or the file does not exist.
CaseAnalysisTotals Bunseki_T01(const QString &caseDbPath, const std::vector<CaseKey> &cases);
// The averages: total ÷ count rounded half away from zero to the row's decimals, 0 for a count of 0.
void Bunseki_Heikin(CaseAnalysisTotals &totals);

} // namespace doza
