#include "reports/lists/ReplacementForms.h"

namespace doza {

double CorrectedPointPrice(double price, double, double) {
    return price;
}

QString PointNumberText(const QString &, double, double) {
    return {};
}

void PutReplacementLotNumber(ReportPage &, const QString &, double, double, const QString &,
                             const std::optional<QString> &) {}

void Opt05_PointReportPage(const ReplacementOptions &, const ReplacementLot &, int) {}

} // namespace doza
