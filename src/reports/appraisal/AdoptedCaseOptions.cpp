/*
 * Reads the saved card print options: the whole set in report mode for a print run, or just the
 * two keys that the paper label needs.
 */
#include "reports/appraisal/AdoptedCaseOptions.h"

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "platform/text/VbText.h"

namespace doza {

TransactionCardOptions ReadCardPrintOptions(const QString &iniFile) {
    return OpenTransactionCardOptions(true, gtSettings().SummaryStyleNo, iniFile);
}

// The other fields of `saved` keep their defaults; do not print with it.
QString CardPaperLabel(const QString &iniFile) {
    const QString section = QString::fromLatin1(kCardPrintForm);
    TransactionCardOptions saved;
    saved.SSOptPaperSize = int(Val(ReadIni(section, QStringLiteral("HYOKA_SSOptPaperSize"), iniFile)));
    saved.SSCheck4 = Val(ReadIni(section, QStringLiteral("HYOKA_SSCheck4"), iniFile)) != 0;
    return T01PaperLabel(saved);
}

} // namespace doza
