#include "reports/appraisal/AdoptedCaseOptions.h"

#include <map>
#include <utility>

#include "common/IniFiles.h"
#include "reports/appraisal/NamedDrawers.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kCardPrintForm);

std::map<QString, CardDrawer> &drawers() {
    static std::map<QString, CardDrawer> d;
    return d;
}

// The stored number when it is one of first..last, else the fallback.
int readInt(const QString &file, const QString &control, int fallback, int first, int last) {
    const QString text = ReadIni(kSection, GetHyokaKey(control), file).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= first && value <= last ? value : fallback;
}

// A check box: any non-zero number is ticked.
int readCheck(const QString &file, const QString &control, int fallback) {
    const QString text = ReadIni(kSection, GetHyokaKey(control), file).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? (value != 0 ? 1 : 0) : fallback;
}

struct OptionGroup {
    const char *name;
    int CardPrintOptions::*member;
};
const OptionGroup kGroups[] = {
    {"SSOption6", &CardPrintOptions::SSOption6}, {"SSOption1", &CardPrintOptions::SSOption1},
    {"SSOption3", &CardPrintOptions::SSOption3}, {"SSOption4", &CardPrintOptions::SSOption4},
    {"SSOption2", &CardPrintOptions::SSOption2},
};

} // namespace

bool CardPrintOptions::Prints(const QString &group) const {
    for (const OptionGroup &g : kGroups)
        if (group == QLatin1String(g.name))
            return this->*g.member == 0;
    return false;
}

QString GetHyokaKey(const QString &controlName) {
    return QStringLiteral("HYOKA_") + controlName;
}

CardPrintOptions ReadCardPrintOptions(const QString &iniFile) {
    CardPrintOptions o;
    for (const OptionGroup &g : kGroups)
        o.*g.member = readInt(iniFile, QLatin1String(g.name), o.*g.member, 0, 1);
    o.SSCheck13 = readCheck(iniFile, QStringLiteral("SSCheck13"), o.SSCheck13);
    o.SSCheck4 = readCheck(iniFile, QStringLiteral("SSCheck4"), o.SSCheck4);
    // The label reads any paper value; the run knows 0 to 3 and takes anything else as plain A4.
    o.SSOptPaperSize = readInt(iniFile, QStringLiteral("SSOptPaperSize"), o.SSOptPaperSize, 0, 3);
    o.imNumber2 = readInt(iniFile, QStringLiteral("imNumber2"), o.imNumber2, 0, 4);
    return o;
}

void WriteCardPrintOptions(const CardPrintOptions &o, const QString &iniFile) {
    const auto put = [&](const QString &control, int value) {
        WriteIni(kSection, GetHyokaKey(control), iniFile, QString::number(value));
    };
    for (const OptionGroup &g : kGroups)
        put(QLatin1String(g.name), o.*g.member);
    put(QStringLiteral("SSCheck13"), o.SSCheck13 ? 1 : 0);
    put(QStringLiteral("SSCheck4"), o.SSCheck4 ? 1 : 0);
    put(QStringLiteral("SSOptPaperSize"), o.SSOptPaperSize);
    put(QStringLiteral("imNumber2"), o.imNumber2);
}

QString CardPaperLabel(const CardPrintOptions &o) {
    QString label;
    switch (o.SSOptPaperSize) {
    case 3:
        label = QStringLiteral("A4(ｶｰﾄﾞ・位置図を1頁)");
        break;
    case 1:
        label = QStringLiteral("B4(ｶｰﾄﾞ・位置図を1頁)");
        break;
    case 2:
        label = QStringLiteral("A3(ｶｰﾄﾞ・位置図を1頁)");
        break;
    default:
        label = QStringLiteral("A4");
        break;
    }
    if (o.SSCheck4 != 0)
        label += QStringLiteral(" 【両面印刷】");
    return label;
}

CardDrawer SetCardDrawer(const QString &name, CardDrawer drawer) {
    return ReplaceNamedDrawer(drawers(), name, std::move(drawer));
}

CardDrawer CardDrawerOf(const QString &name) {
    return NamedDrawerOf(drawers(), name);
}

void ResetCardDrawers() {
    drawers().clear();
}

} // namespace doza
