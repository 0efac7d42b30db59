/*
 * Works out the cost-approach price as separate stateless steps, from corrected price over
 * effective price and replacement cost to cost price, each rounding its own result. A factor of 0
 * counts as not entered and is left out, so it neither zeroes the price nor divides by it.
 * ReadDevelopmentCase supplies a case's stored breakdown in the order of kCostCaseItems.
 */
#include "approach/CostFormulas.h"

#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace doza {

namespace {
double R1(double v) {
    return RoundValue(v, 1, 0);
}
double R3(double v) {
    return RoundValue(v, 3, 0);
}
} // namespace

// An entry's position is also its index in DevelopmentCase::values, so reordering the table moves
// the values too.
const std::array<CostCaseItem, kCostCaseItemCount> kCostCaseItems = {{
    {0, 3, "素地取得原価"},
    {1, 4, "素地事情補正"},
    {3, 5, "素地時点修正"},
    {4, 6, "素地価格"},
    {5, 7, "造成工事費"},
    {6, 8, "造成標準化補正"},
    {8, 9, "造成時点修正"},
    {9, 10, "造成価格"},
    {10, 11, "付帯費用"},
    {11, 12, "付帯標準化補正"},
    {13, 13, "付帯時点修正"},
    {14, 14, "付帯価格"},
    {kCostRatioValueNo, 15, "有効宅地化率"},
    {16, 16, "有効価格"},
}};

// With 50000, 80 and 102: 50000 × 100 / 80 = 62500, then × 102 / 100 = 63750; rounding comes once,
// at the end.
double CostCorrectedPrice(double base, double correction, double timeAdjustment) {
    double v = base;
    if (correction != 0)
        v = v * 100 / correction;
    if (timeAdjustment != 0)
        v = v * timeAdjustment / 100;
    return R1(v);
}

double CostEffectivePrice(double sum, double effectiveRatio) {
    return R1(effectiveRatio != 0 ? sum / effectiveRatio : sum);
}

double CostReplacementCost(double effectivePrice, double areaDifference) {
    return R1(areaDifference != 0 ? effectivePrice * 100 / areaDifference : effectivePrice);
}

double CostPrice(double replacementCost, double maturity) {
    return R3(maturity != 0 ? replacementCost * maturity / 100 : replacementCost);
}

// With effective price 50000, maturity 90 and target 42000, the cost price is 45000 and 45000 /
// 42000 × 100 gives 107.1.
std::optional<double> CostTargetDifference(double effectivePrice, double maturity, double targetPrice) {
    const double a = CostPrice(effectivePrice, maturity);
    if (a == 0 || targetPrice == 0)
        return std::nullopt;
    return RoundValue(a / targetPrice * 100, 1, -1);
}

std::optional<DevelopmentCase> ReadDevelopmentCase(Database &db, const QString &kanri1, double kanri2) {
    Recordset header = db.OpenRecordset(QStringLiteral("造成１"), RecordsetType::Table);
    header.SetIndex(QStringLiteral("IDX1"));
    header.Seek(QStringLiteral("="), kanri1, kanri2);
    if (header.NoMatch()) {
        header.Close();
        return std::nullopt;
    }
    DevelopmentCase c;
    c.kanri1 = Nz_Str(header.Value(QStringLiteral("管理１")));
    c.kanri2 = Nz_Num(header.Value(QStringLiteral("管理２")));
    header.Close();

    Recordset values = db.OpenRecordset(QStringLiteral("造成２"), RecordsetType::Table);
    for (size_t i = 0; i < kCostCaseItems.size(); ++i) {
        const int no = kCostCaseItems[i].valueNo;
        double v = Nz_Num(SeekValueRow(values, kanri1, kanri2, 5, no));
        // CostEffectivePrice divides by a fraction: 60 on the card must become 0.6, or the price
        // would be 100 times too small.
        if (no == kCostRatioValueNo && v != 0)
            v /= 100;
        c.values[i] = v;
    }
    values.Close();
    return c;
}

bool InsideLotTransaction() {
    // The probe opens nothing and is never committed; it is outermost exactly when no other
    // transaction is running.
    const LotTransaction probe;
    return !probe.IsOutermost();
}

QString DevelopmentCaseDbPath() {
    return LotFilePath(QStringLiteral("SI_Z01.MDB"));
}

} // namespace doza
