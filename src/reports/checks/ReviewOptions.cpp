/*
 * Holds the ticks and thresholds of the report review and moves them to and from an ini file.
 * Loading and saving build section and key names through the same helpers, so what one writes the
 * other finds. Thresholds are addressed by input number, which slotOf turns into an array
 * position. Loading changes only thresholds it can use, so the caller passes options that already
 * hold defaults.
 */
#include "reports/checks/ReviewOptions.h"

#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kForm = QStringLiteral("SI_UT_003");

QString tickSection() {
    return kForm + QStringLiteral("-(CheckBox)");
}

QString thresholdSection() {
    return kForm + QStringLiteral("-(ImNum)");
}

// The inputs are numbered with a gap but stored without one: 1 to 4 are slots 0 to 3, and 11 to 14
// are slots 4 to 7. Any other number gives -1, which the callers test before indexing.
int slotOf(int index) {
    for (size_t i = 0; i < kReviewThresholdIndexes.size(); ++i)
        if (kReviewThresholdIndexes[i] == index)
            return int(i);
    return -1;
}

// Thresholds go out as the input shows them ("##0.0").
QString thresholdText(double value) {
    // Only one decimal survives a save: 12.34 is written as "12.3".
    return QString::number(value, 'f', 1);
}

} // namespace

double ReviewOptions::threshold(int index) const {
    const int slot = slotOf(index);
    return slot < 0 ? 0.0 : thresholds[size_t(slot)];
}

// A number that is no threshold input is ignored.
void ReviewOptions::setThreshold(int index, double value) {
    const int slot = slotOf(index);
    if (slot >= 0)
        thresholds[size_t(slot)] = value;
}

ReviewOptions DefaultReviewOptions() {
    return ReviewOptions{};
}

QString ReviewOptionsFile() {
    QString folder = AppPath();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("PrintCheck.ini");
}

void LoadReviewOptions(ReviewOptions &options) {
    const QString file = ReviewOptionsFile();
    for (int i = 0; i < kReviewListCount; ++i) {
        const QString text = ReadIni(tickSection(), QString::number(i), file).trimmed();
        // Only a stored 1 ticks the list; "0", "2" or plain text unticks it, and blanks alone
        // count as empty.
        options.ticks[size_t(i)] = text.isEmpty() ? 1 : (Val(text) == 1 ? 1 : 0);
    }
    for (int index : kReviewThresholdIndexes) {
        const double value = Val(ReadIni(thresholdSection(), QString::number(index), file));
        // The inputs take 0 to 999.9; anything else read back is treated as not stored.
        if (value > 0 && value <= 999.9)
            options.setThreshold(index, value);
    }
}

void SaveReviewOptions(const ReviewOptions &options) {
    const QString file = ReviewOptionsFile();
    for (int i = 0; i < kReviewListCount; ++i)
        WriteIni(tickSection(), QString::number(i), file,
                 options.ticks[size_t(i)] == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    for (int index : kReviewThresholdIndexes)
        WriteIni(thresholdSection(), QString::number(index), file, thresholdText(options.threshold(index)));
}

} // namespace doza
