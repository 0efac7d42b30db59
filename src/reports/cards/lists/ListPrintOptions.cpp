/*
 * Stores a list dialog's print options in the INI section named by its formName and reads them
 * back. Loading and saving share the key names, so a change to a key must be made in both. The
 * style option is neither read nor written.
 */
#include "common/IniFiles.h"
#include "reports/cards/lists/CaseListFrame.h"

namespace doza {

namespace {

QString CheckKey(int index) {
    return QStringLiteral("SSCheck%1").arg(index);
}

bool ReadCheck(const QString &section, const QString &key, const QString &iniFile) {
    // Empty or non-numeric text converts to 0, so a missing key reads as off. "-1" and "1" both
    // read as on, which lets one reader serve the check boxes and the paper.
    return ReadIni(section, key, iniFile).trimmed().toDouble() != 0;
}

void WriteCheck(const QString &section, const QString &key, const QString &iniFile, bool on) {
    WriteIni(section, key, iniFile, on ? QStringLiteral("-1") : QStringLiteral("0"));
}

} // namespace

void LoadListPrintOptions(const ListFrameTraits &t, ListPrintOptions &o, const QString &iniFile) {
    const QString section = QString::fromLatin1(t.formName);
    // Without a saved SSCheck1 the caller's cityName and duplex values stay as passed in.
    if (!ReadIni(section, CheckKey(1), iniFile).isEmpty()) {
        if (t.hasCityName)
            o.cityName = ReadCheck(section, CheckKey(1), iniFile);
        o.duplex = ReadCheck(section, CheckKey(t.duplexCheck), iniFile);
    }
    if (t.hasPaper)
        o.b4 = ReadCheck(section, QStringLiteral("SSOptPaperSize"), iniFile);
}

void SaveListPrintOptions(const ListFrameTraits &t, const ListPrintOptions &o, const QString &iniFile) {
    const QString section = QString::fromLatin1(t.formName);
    if (t.hasCityName)
        WriteCheck(section, CheckKey(1), iniFile, o.cityName);
    WriteCheck(section, CheckKey(t.duplexCheck), iniFile, o.duplex);
    if (t.hasPaper)
        WriteIni(section, QStringLiteral("SSOptPaperSize"), iniFile, o.b4 ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace doza
