#pragma once
// The arithmetic of the cost approach and the breakdown of a development case, shared by the cost screen's
// calculation and the recompute of the stored record in the lot check chain.
#include <QString>
#include <array>
#include <optional>

namespace doza {

class Database;

// A price corrected by a circumstance (or standardization) correction and a time adjustment, both in percent;
// a correction of 0 is left out. Rounded half away from zero to a whole number.
double CostCorrectedPrice(double base, double correction, double timeAdjustment);
// The price per effective ㎡: the sum divided by the effective-land ratio (a fraction, left out when 0).
double CostEffectivePrice(double sum, double effectiveRatio);
// 再調達原価: the effective price over the area difference in percent (left out when 0).
double CostReplacementCost(double effectivePrice, double areaDifference);
// 積算価格: the replacement cost times the maturity correction in percent (left out when 0), three
// significant digits.
double CostPrice(double replacementCost, double maturity);
// 目標格差: the area difference (one decimal) that would make the cost price equal the target price; none when
// the cost price without area difference or the target price is 0.
std::optional<double> CostTargetDifference(double effectivePrice, double maturity, double targetPrice);

// The breakdown on page 5 of a development case card: value number, the cost screen's ImNumber1 index and the
// cost record's field.
struct CostCaseItem {
    int valueNo;
    int control;
    const char *field;
};
inline constexpr int kCostCaseItemCount = 14;
extern const std::array<CostCaseItem, kCostCaseItemCount> kCostCaseItems;
inline constexpr int kCostRatioValueNo = 15; // 有効宅地化率, kept in percent on the card

struct DevelopmentCase {
    QString kanri1;
    double kanri2 = 0;
    // In the order of kCostCaseItems, the effective-land ratio already as a fraction. A value row the card
    // lacks reads 0.
    std::array<double, kCostCaseItemCount> values{};
};

// Seeks the case in 造成１ of the open "SI_Z01.MDB" and reads its breakdown from 造成２; none when the case
// is not there. Database errors are thrown.
std::optional<DevelopmentCase> ReadDevelopmentCase(Database &db, const QString &kanri1, double kanri2);

// The work folder's development case database.
QString DevelopmentCaseDbPath();

// True while an outer operation's LotTransaction is running: a cost step that fails inside it leaves the
// error to that operation, which then keeps nothing.
bool InsideLotTransaction();

} // namespace doza
