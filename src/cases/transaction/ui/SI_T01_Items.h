#pragma once
// The names and sizes that the parts of the transaction card screen (SI_T01*.cpp) share.
#include <QString>

namespace doza::t01screen {

inline const QString kKeyText = QStringLiteral("ImT_T01_1");
inline const QString kKeyNumber = QStringLiteral("ImN_T01_1");
// The standardization grid of a correction page (4 or 5).
inline constexpr int kFactorRows = 12;
inline constexpr int kFactorCols = 5;

inline bool isNumberArray(const QString &array) {
    return array.startsWith(QLatin1String("ImN_"));
}

inline QString factorGridName(int page) {
    return QStringLiteral("vaSpread_T01_%1").arg(page);
}

} // namespace doza::t01screen
