#pragma once
// What the sales-comparison screen's source files share.
#include "common/IgnoringErrors.h"
#include <QString>

namespace doza::si05 {

inline const QString kFormName = QStringLiteral("SI_05");
inline const QString kText = QStringLiteral("ImText1");
inline const QString kNumber = QStringLiteral("ImNumber1");
inline const QString kTarget = QStringLiteral("ImNumber2");
inline constexpr int kAddKey = 107;
inline constexpr int kEnterKey = 13;

} // namespace doza::si05
