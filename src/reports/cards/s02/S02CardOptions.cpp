/*
 * Loads and saves the print checks through one table that pairs each ini key with a record member,
 * which keeps both directions in step, and settles whether a run is two-sided.
 */
#include "reports/cards/s02/S02CardOptions.h"

#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kS02CardDialog);

struct SavedCheck {
    const char *key;
    bool S02CardOptions::*member;
};
// A check without a row here is neither loaded nor saved.
constexpr SavedCheck kChecks[] = {
    {"SSCheck1", &S02CardOptions::SSCheck1},   {"SSCheck2", &S02CardOptions::SSCheck2},
    {"SSCheck3", &S02CardOptions::SSCheck3},   {"SSCheck4", &S02CardOptions::SSCheck4},
    {"SSCheck5", &S02CardOptions::SSCheck5},   {"SSCheck8", &S02CardOptions::SSCheck8},
    {"SSCheck9", &S02CardOptions::SSCheck9},   {"SSCheck10", &S02CardOptions::SSCheck10},
    {"SSCheck11", &S02CardOptions::SSCheck11}, {"SSCheck12", &S02CardOptions::SSCheck12},
    {"SSCheck13", &S02CardOptions::SSCheck13},
};

} // namespace

void LoadS02CardOptions(S02CardOptions &o, const QString &iniFile) {
    o.SSOption1 = o.SSOption2 = o.SSOption3 = o.SSOption4 = 0;
    // An empty SSCheck1 stands for a section never saved: the checks then keep the values the
    // caller's record already has.
    if (ReadIni(kSection, QStringLiteral("SSCheck1"), iniFile).isEmpty())
        return;
    for (const SavedCheck &c : kChecks)
        o.*c.member = Val(ReadIni(kSection, QString::fromLatin1(c.key), iniFile)) != 0;
}

void SaveS02CardOptions(const S02CardOptions &o, const QString &iniFile) {
    for (const SavedCheck &c : kChecks)
        WriteIni(kSection, QString::fromLatin1(c.key), iniFile,
                 o.*c.member ? QStringLiteral("-1") : QStringLiteral("0"));
}

// The check is cleared in the caller's own record, so saving that record afterwards stores it as
// off.
int S02RunDuplex(S02CardOptions &o) {
    if (o.SSOption1 != 0 || o.SSOption2 != 0 || o.SSOption3 != 0 || o.SSOption4 != 0)
        o.SSCheck2 = false;
    return o.SSCheck2 ? 1 : 0;
}

} // namespace doza
