#include "reports/cards/s05/S05CardOptions.h"

#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kS05CardDialog);
const QString kLocationCredit = QStringLiteral("S05_位_MAP_SINSEI_NO");
const QString kTerrainCredit = QStringLiteral("S05_地_MAP_SINSEI_NO");

using Check = bool S05CardOptions::*;
struct SavedCheck {
    const char *key;
    Check member;
};
#define S05_CHECK(n)                                                                                                   \
    { "SSCheck" #n, &S05CardOptions::SSCheck##n }
// Read from their keys once "SSCheck1" has been saved (a missing key clears the box).
constexpr SavedCheck kFirstGroup[] = {S05_CHECK(1), S05_CHECK(2), S05_CHECK(3), S05_CHECK(4),  S05_CHECK(5),
                                      S05_CHECK(7), S05_CHECK(8), S05_CHECK(9), S05_CHECK(10), S05_CHECK(11)};
// Then each only when its own key has a value.
constexpr SavedCheck kKeptUnlessSaved[] = {S05_CHECK(12), S05_CHECK(13), S05_CHECK(14), S05_CHECK(6)};
constexpr SavedCheck kLastOfGroup[] = {S05_CHECK(17), S05_CHECK(15)};
// Outside the first group, each only when its key has a value.
constexpr SavedCheck kOwnKey[] = {S05_CHECK(18), S05_CHECK(20)};
// The order of the save.
constexpr SavedCheck kSaved[] = {S05_CHECK(1),  S05_CHECK(2),  S05_CHECK(3),  S05_CHECK(4),  S05_CHECK(5),
                                 S05_CHECK(7),  S05_CHECK(8),  S05_CHECK(9),  S05_CHECK(10), S05_CHECK(11),
                                 S05_CHECK(12), S05_CHECK(13), S05_CHECK(14), S05_CHECK(6),  S05_CHECK(17),
                                 S05_CHECK(15), S05_CHECK(18), S05_CHECK(20)};
#undef S05_CHECK

QString Read(const char *key, const QString &ini) {
    return ReadIni(kSection, QString::fromLatin1(key), ini);
}

// The leading-number rule: a text without a number reads 0.
int Number(const QString &text) {
    return int(Val(text));
}

void ReadCheck(S05CardOptions &o, const SavedCheck &c, const QString &ini) {
    o.*c.member = Number(Read(c.key, ini)) != 0;
}

void ReadCheckIfSaved(S05CardOptions &o, const SavedCheck &c, const QString &ini) {
    const QString value = Read(c.key, ini);
    if (!value.isEmpty())
        o.*c.member = Number(value) != 0;
}

// An index the group has no option for chooses its first option; used where the key is always applied.
int GroupIndex(const QString &text, int first, int last) {
    const int index = Number(text);
    return index >= first && index <= last ? index : first;
}

// A saved index of an option group that is applied only when the key has a value; an index naming no option of
// the group leaves the choice as it is.
void ReadGroupIfSaved(int &member, const char *key, int first, int last, const QString &ini) {
    const QString value = Read(key, ini);
    if (value.isEmpty())
        return;
    const int index = Number(value);
    if (index >= first && index <= last)
        member = index;
}

void Write(const char *key, const QString &ini, int value) {
    WriteIni(kSection, QString::fromLatin1(key), ini, QString::number(value));
}

} // namespace

bool S05CardOptions::OneSheetAllowed() const {
    return PrintsMap() && (PrintsH28() != PrintsH23());
}

void S05CardOptions::ApplyPaperRule() {
    if (!OneSheetAllowed())
        SSOptPaperSize = 0;
}

QString S05CardHyokaKey(bool hyokaPrn) {
    return hyokaPrn ? QStringLiteral("HYOKA_") : QString();
}

void LoadS05CardOptions(S05CardOptions &o, bool hyokaPrn, const QString &ini) {
    if (!Read("SSCheck1", ini).isEmpty()) {
        for (const SavedCheck &c : kFirstGroup)
            ReadCheck(o, c, ini);
        for (const SavedCheck &c : kKeptUnlessSaved)
            ReadCheckIfSaved(o, c, ini);
        for (const SavedCheck &c : kLastOfGroup)
            ReadCheck(o, c, ini);
    }
    for (const SavedCheck &c : kOwnKey)
        ReadCheckIfSaved(o, c, ini);
    const QString prefix = S05CardHyokaKey(hyokaPrn);
    o.Cbo0 = ReadIni(kLocationCredit, prefix + QStringLiteral("Cbo(0)"), ini);
    o.Cbo1 = ReadIni(kTerrainCredit, prefix + QStringLiteral("Cbo(1)"), ini);
    o.imNumber1 = 1;
    o.SSOptPaperSize = GroupIndex(Read("SSOptPaperSize", ini), 0, 3);
    o.SSOption5 = GroupIndex(Read("SSOption5", ini), 0, 2);
    ReadCheckIfSaved(o, {"SSCheck15", &S05CardOptions::SSCheck15}, ini);
    const QString level = Read("imNumber2(0)", ini);
    o.imNumber2 = level.isEmpty() ? 2 : Number(level);
    ReadGroupIfSaved(o.SSOption1, "SSOption1", 0, 1, ini);
    ReadGroupIfSaved(o.SSOption1_2, "SSOption1-2", 2, 3, ini);
    ReadGroupIfSaved(o.SSOption3, "SSOption3", 0, 1, ini);
}

void SaveS05CardOptions(const S05CardOptions &o, bool hyokaPrn, const QString &ini) {
    for (const SavedCheck &c : kSaved)
        Write(c.key, ini, o.*c.member ? -1 : 0);
    const QString prefix = S05CardHyokaKey(hyokaPrn);
    WriteIni(kLocationCredit, prefix + QStringLiteral("Cbo(0)"), ini, o.Cbo0);
    WriteIni(kTerrainCredit, prefix + QStringLiteral("Cbo(1)"), ini, o.Cbo1);
    Write("SSOptPaperSize", ini, o.SSOptPaperSize);
    Write("SSOption5", ini, o.SSOption5);
    Write("imNumber2(0)", ini, o.imNumber2);
    Write("SSOption1", ini, o.SSOption1);
    Write("SSOption1-2", ini, o.SSOption1_2);
    Write("SSOption3", ini, o.SSOption3);
}

} // namespace doza
