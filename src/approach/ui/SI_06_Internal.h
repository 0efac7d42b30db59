#pragma once
// What the income screen's source files share.
#include <QString>

#include "common/IgnoringErrors.h"

namespace doza::si06 {

inline const QString kFormName = QStringLiteral("SI_06");
inline const QString kCommand2 = QStringLiteral("SSCommand2");
inline constexpr int kAddKey = 107;
inline constexpr int kEnterKey = 13;
inline constexpr int kLocationMaster = 3;

// The reason box by report style: bytes per line, lines, the caption, and the box size and font size by the
// font option.
struct IncomeReasonLimits {
    int bytesPerLine;
    int lines;
    const char *label;
    int widthTwips;
    int heightTwips;
    int fontSize;
};
IncomeReasonLimits ReasonLimitsFor(int reportFormat, bool largeFont);

// The input the Enter key moves to from ImNumber1(index) or ImText1(index); -1 stays. The bool tells whether
// the target is a number input.
struct FocusTarget {
    bool number = true;
    int index = -1;
};
FocusTarget NextAfterNumber(int index);
FocusTarget NextAfterText(int index);

} // namespace doza::si06
