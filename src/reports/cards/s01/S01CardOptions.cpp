/*
 * Reads and writes the stored choices of the direct-method card print in one ini section. Loading
 * changes the given options in place, so their values on entry serve as defaults for missing keys.
 */
#include "reports/cards/s01/S01CardOptions.h"

#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QStringLiteral("Qv_SI_S01_P01");

// A missing key leaves the option as it stands.
void loadFlag(bool &flag, const QString &key, const QString &iniFile) {
    const QString text = ReadIni(kSection, key, iniFile);
    // Any nonzero number counts as set, so both "-1" and "1" load as true.
    if (!text.trimmed().isEmpty())
        flag = Val(text) != 0;
}

} // namespace

void LoadS01CardOptions(S01CardOptions &options, const QString &iniFile) {
    // The sheet choices are reset on every load, whatever the caller had in them.
    options.SSOption1 = true;
    options.SSOption2 = true;
    loadFlag(options.SSCheck2, QStringLiteral("SSCheck2"), iniFile);
    loadFlag(options.SSCheck5, QStringLiteral("SSCheck5"), iniFile);
    loadFlag(options.Check1, QStringLiteral("Check1"), iniFile);
}

void SaveS01CardOptions(const S01CardOptions &options, const QString &iniFile) {
    WriteIni(kSection, QStringLiteral("Check1"), iniFile, options.Check1 ? QStringLiteral("1") : QStringLiteral("0"));
    // The two SSCheck keys store true as -1, unlike Check1 with 1; the loader accepts either.
    WriteIni(kSection, QStringLiteral("SSCheck2"), iniFile,
             options.SSCheck2 ? QStringLiteral("-1") : QStringLiteral("0"));
    WriteIni(kSection, QStringLiteral("SSCheck5"), iniFile,
             options.SSCheck5 ? QStringLiteral("-1") : QStringLiteral("0"));
}

} // namespace doza
