// Placeholder bodies; the store and the card calculations are written next.
#include "cases/points/PointCard.h"

namespace doza {

QString PointNumberText(const PointKey &) { return {}; }
PointKey PointCard::keyInputs() const { return {number[0], text[0], number[1], number[2]}; }
void PointCard::setKeyInputs(const PointKey &key) {
    number[0] = key.bangouNo;
    text[0] = key.bangou;
    number[1] = key.bangou1;
    number[2] = key.bangou2;
}
PointCard &pointMasterCard() {
    static PointCard card;
    return card;
}
void ResetPointMasterCard() { pointMasterCard() = PointCard{}; }
QString PointDbFileName(const QString &) { return {}; }
QString PointDbPath(const QString &) { return {}; }
QString PointItemName(int) { return {}; }
bool PointItemNumeric(int) { return false; }
int PointItemDecimals(int) { return 0; }
bool KJN_LoadCard(PointCard &, const QString &, bool, int) { return false; }
bool KJN_SaveCard(PointCard &, const QString &) { return false; }
void KJN_ClearCard(PointCard &, const QString &) {}
bool KJN_DeletePoint(const QString &, const PointKey &) { return false; }
void KJN_RecalcCard(PointCard &, bool) {}
double KJN_TimeCorrection(const PointCard &, const QString &, const QString &, const QString &, int) { return 0; }
double KJN_Standardization(PointCard &, const QString &, const QString &) { return 0; }

} // namespace doza
