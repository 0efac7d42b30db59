#pragma once
// What the published-point screen's source files share.
#include "common/IgnoringErrors.h"
#include <QString>

namespace doza::si08 {

inline const QString kFormName = QStringLiteral("SI_08");
inline const QString kCaption = QStringLiteral("規（比）準とした価格");
inline const QString kText = QStringLiteral("ImText1");
inline const QString kNumber = QStringLiteral("ImNumber1");
inline const QString kTarget = QStringLiteral("ImNumber2");
inline const QString kOption = QStringLiteral("Option1");
inline const QString kMark = QStringLiteral("Check1");
inline constexpr int kAddKey = 107;
inline constexpr int kEnterKey = 13;
inline constexpr int kCardListOfficial = 201, kCardListBenchmark = 202, kConditionList = 200;

// The point word and the first "する" option of a half.
inline QString PointWord(int kind) {
    return kind == 2 ? QStringLiteral("基準地") : QStringLiteral("公示地");
}
inline int LinkOption(int kind) {
    return kind == 2 ? 2 : 0;
}
// The number and text input of a half for the official input given.
int HalfNumber(int officialIndex, int kind);
int HalfText(int officialIndex, int kind);

} // namespace doza::si08
