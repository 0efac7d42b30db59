#include "approach/SalesComparison.h"

namespace doza {

bool Load_SI_05(ApproachScreen &) {
    return true;
}
void Save_SI_05(ApproachScreen &) {}
void Clear_SI_05(ApproachScreen &, int) {}
void Keisan_SI_05(ApproachScreen &) {}
void MokuhyoKakusa_SI_05(ApproachScreen &) {}
void GetCase_SI_05(ApproachScreen &, const QString &, double, int) {}
QString GetTorihikiDateKind(const QString &, Database &, const QString &, double) {
    return QStringLiteral("契約日");
}

} // namespace doza
