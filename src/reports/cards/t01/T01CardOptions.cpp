#include "reports/cards/t01/T01CardOptions.h"

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "platform/text/VbText.h"
#include "reports/cards/t01/T01Drawers.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kT01CardDialog);

using Check = bool TransactionCardOptions::*;
using Group = int TransactionCardOptions::*;

// The check boxes by their number (0: the form has no such box).
Check CheckMember(int n) {
    switch (n) {
    case 1:
        return &TransactionCardOptions::SSCheck1;
    case 2:
        return &TransactionCardOptions::SSCheck2;
    case 3:
        return &TransactionCardOptions::SSCheck3;
    case 4:
        return &TransactionCardOptions::SSCheck4;
    case 5:
        return &TransactionCardOptions::SSCheck5;
    case 6:
        return &TransactionCardOptions::SSCheck6;
    case 7:
        return &TransactionCardOptions::SSCheck7;
    case 8:
        return &TransactionCardOptions::SSCheck8;
    case 9:
        return &TransactionCardOptions::SSCheck9;
    case 10:
        return &TransactionCardOptions::SSCheck10;
    case 11:
        return &TransactionCardOptions::SSCheck11;
    case 12:
        return &TransactionCardOptions::SSCheck12;
    case 13:
        return &TransactionCardOptions::SSCheck13;
    case 14:
        return &TransactionCardOptions::SSCheck14;
    case 15:
        return &TransactionCardOptions::SSCheck15;
    case 16:
        return &TransactionCardOptions::SSCheck16;
    case 17:
        return &TransactionCardOptions::SSCheck17;
    case 18:
        return &TransactionCardOptions::SSCheck18;
    case 19:
        return &TransactionCardOptions::SSCheck19;
    case 20:
        return &TransactionCardOptions::SSCheck20;
    case 21:
        return &TransactionCardOptions::SSCheck21;
    case 22:
        return &TransactionCardOptions::SSCheck22;
    default:
        return nullptr;
    }
}

struct GroupKey {
    const char *key;
    Group member;
    int last; // the highest index of the group
};
const GroupKey kLayoutGroups[] = {{"SSOption1", &TransactionCardOptions::SSOption1, 1},
                                  {"SSOption2", &TransactionCardOptions::SSOption2, 1},
                                  {"SSOption3", &TransactionCardOptions::SSOption3, 1},
                                  {"SSOption4", &TransactionCardOptions::SSOption4, 1}};

class Reader {
public:
    Reader(const QString &prefix, const QString &file) : m_prefix(prefix), m_file(file) {}
    // The saved text, or none when the key is missing.
    bool has(const QString &key, const QString &section = kSection) const {
        return !ReadIni(section, m_prefix + key, m_file).isEmpty();
    }
    double number(const QString &key) const { return Val(ReadIni(kSection, m_prefix + key, m_file)); }
    void check(TransactionCardOptions &o, int n) const {
        const QString key = QStringLiteral("SSCheck%1").arg(n);
        if (has(key))
            o.*CheckMember(n) = number(key) != 0;
    }
    // The chosen index when it lies in the group; anything else keeps the group's choice.
    void group(int &member, const QString &key, int last) const {
        if (!has(key))
            return;
        const double v = number(key);
        if (v >= 0 && v <= last && v == int(v))
            member = int(v);
    }
    QString text(const QString &section, const QString &key) const { return ReadIni(section, m_prefix + key, m_file); }

private:
    QString m_prefix, m_file;
};

} // namespace

bool TransactionCardOptions::Prints(const QString &group) const {
    if (group == u"SSOption1")
        return SSOption1 == 0;
    if (group == u"SSOption2")
        return SSOption2 == 0;
    if (group == u"SSOption3")
        return SSOption3 == 0;
    if (group == u"SSOption4")
        return SSOption4 == 0;
    if (group == u"SSOption6")
        return SSOption6 == 0;
    return false;
}

QString T01HyokaKey(bool hyokaPrn) {
    return hyokaPrn ? QStringLiteral("HYOKA_") : QString();
}

QString T01LocationCreditSection() {
    return QStringLiteral("T01_位_") + QStringLiteral("MAP_SINSEI_NO");
}

QString T01TerrainCreditSection() {
    return QStringLiteral("T01_地_") + QStringLiteral("MAP_SINSEI_NO");
}

void LoadTransactionCardOptions(TransactionCardOptions &o, bool hyokaPrn, int styleVariant, const QString &iniFile) {
    const Reader r(T01HyokaKey(hyokaPrn), iniFile);
    o.SSCheck2 = o.SSCheck3 = o.SSCheck14 = false;
    if (r.has(QStringLiteral("SSCheck1"))) {
        for (int n = 1; n <= 20; ++n)
            if (n != 15)
                r.check(o, n);
    }
    o.Cbo0 = r.text(T01LocationCreditSection(), QStringLiteral("Cbo(0)"));
    o.Cbo1 = r.text(T01TerrainCreditSection(), QStringLiteral("Cbo(1)"));
    o.imNumber1 = 1;
    // Kept in the program folder's file like every other option (not the work folder's).
    if (styleVariant == 3)
        r.check(o, 15);
    r.group(o.Option1, QStringLiteral("Option1"), 2);
    if (r.has(QStringLiteral("SSOption5")))
        r.group(o.SSOption5, QStringLiteral("SSOption5"), 2);
    else
        o.SSOption5 = 0;
    if (r.has(QStringLiteral("imNumber2(0)")))
        o.imNumber2 = int(r.number(QStringLiteral("imNumber2(0)")));
    else if (hyokaPrn && r.has(QStringLiteral("imNumber2")))
        o.imNumber2 = int(r.number(QStringLiteral("imNumber2"))); // the report's former key
    else
        o.imNumber2 = 2;
    for (const GroupKey &g : kLayoutGroups)
        r.group(o.*g.member, QString::fromLatin1(g.key), g.last);
    r.group(o.SSOptPaperSize, QStringLiteral("SSOptPaperSize"), 3);
    r.check(o, 21);
    r.check(o, 22);
    ApplyLayoutInterplay(o);
}

TransactionCardOptions OpenTransactionCardOptions(bool hyokaPrn, int styleVariant, const QString &iniFile) {
    TransactionCardOptions o;
    LoadTransactionCardOptions(o, false, styleVariant, iniFile);
    // 地番 and the other items start left out at every opening, whatever was saved.
    if (styleVariant != 3)
        o.SSCheck22 = true;
    if (hyokaPrn)
        LoadTransactionCardOptions(o, true, styleVariant, iniFile);
    return o;
}

void SaveTransactionCardOptions(const TransactionCardOptions &o, bool hyokaPrn, const QString &iniFile) {
    const QString p = T01HyokaKey(hyokaPrn);
    const auto put = [&](const QString &key, int value) {
        WriteIni(kSection, p + key, iniFile, QString::number(value));
    };
    for (int n = 1; n <= 20; ++n)
        put(QStringLiteral("SSCheck%1").arg(n), o.*CheckMember(n) ? -1 : 0);
    WriteIni(T01LocationCreditSection(), p + QStringLiteral("Cbo(0)"), iniFile, o.Cbo0);
    WriteIni(T01TerrainCreditSection(), p + QStringLiteral("Cbo(1)"), iniFile, o.Cbo1);
    put(QStringLiteral("Option1"), o.Option1 >= 0 && o.Option1 <= 2 ? o.Option1 : 0);
    put(QStringLiteral("SSOption5"), o.SSOption5);
    put(QStringLiteral("imNumber2(0)"), o.imNumber2);
    put(QStringLiteral("SSOptPaperSize"), o.SSOptPaperSize);
    for (const GroupKey &g : kLayoutGroups)
        put(QString::fromLatin1(g.key), o.*g.member);
    put(QStringLiteral("SSCheck21"), o.SSCheck21 ? -1 : 0);
    put(QStringLiteral("SSCheck22"), o.SSCheck22 ? -1 : 0);
}

QString ConfiguredMapCredit() {
    const QString own = gtSettings().MapPermitNo.trimmed();
    if (!own.isEmpty())
        return own;
    return ReadIni(QStringLiteral("Maker"), QStringLiteral("MapPermission")).trimmed();
}

QStringList T01CreditChoices() {
    QStringList choices{QStringLiteral("(C)OpenStreetMap contributors"), QStringLiteral("地理院タイル")};
    const QString configured = ConfiguredMapCredit();
    if (!configured.isEmpty())
        choices << configured;
    return choices;
}

bool OneSheetPaperAllowed(const TransactionCardOptions &o) {
    const int cards = int(o.Prints(QStringLiteral("SSOption1"))) + int(o.Prints(QStringLiteral("SSOption3"))) +
                      int(o.Prints(QStringLiteral("SSOption4")));
    return o.Prints(QStringLiteral("SSOption2")) && cards == 1;
}

void ApplyLayoutInterplay(TransactionCardOptions &o) {
    if (!OneSheetPaperAllowed(o))
        o.SSOptPaperSize = 0;
}

int T01RunDuplex(TransactionCardOptions &o, int mode) {
    if (mode == 2 || !o.Prints(QStringLiteral("SSOption1")) || !o.Prints(QStringLiteral("SSOption2")))
        o.SSCheck4 = false;
    return o.SSCheck4 ? 1 : 0;
}

QString T01SheetPaper(int paperOption) {
    switch (paperOption) {
    case 1:
        return QStringLiteral("B4");
    case 2:
        return QStringLiteral("A3");
    case 3:
        return QStringLiteral("A4");
    default:
        return QString();
    }
}

QString T01PaperLabel(const TransactionCardOptions &o) {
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
    if (o.SSCheck4)
        label += QStringLiteral(" 【両面印刷】");
    return label;
}

QString PartyNameForPrint(const QString &name, const QString &attribute, int option1) {
    if (option1 == 2)
        return QString();
    if (option1 == 1 && attribute.trimmed() == u"個人")
        return QString();
    return name;
}

QString OtherKindText(const QString &text, const QString &other) {
    return text == u"その他" ? other : text;
}

} // namespace doza
