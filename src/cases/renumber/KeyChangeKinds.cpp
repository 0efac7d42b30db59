/*
 * Holds the constant table of the six case kinds and the two lookups into it, one by the kind's
 * word and one by the name of the form the screen was opened over. Both lookups return pointers
 * into this table, which lives as long as the program, so a caller may keep one and must not free
 * it.
 */
#include "cases/renumber/KeyChangeKinds.h"

#include <array>

#include "storage/CaseKinds.h"

namespace doza {

namespace {

// The order counts: kForms refers to these rows by position and SI_MENU1 takes row 0, so moving or
// inserting a row here means changing those indexes too.
constexpr std::array<KeyChangeKind, 6> kKinds{{
    {u"取引宅地", u"取引事例マスタ（宅地、宅地見込地び地番）管理番号置換", &kCaseKindT01, u"取引",
     u"取引(宅地・見込地)", u"T01", KeyChangeLink::Si05Slots, u"SI_05.MDB", false, true, 3, 13},
    {u"取引林地", u"取引事例マスタ（林地、現況林地、森林）管理・事例番号置換", &kCaseKindT02, u"", u"取引(林地)",
     u"T02", KeyChangeLink::None, u"", false, false, 3, 13},
    {u"直接法", u"収益事例マスタ（直接法カード）管理番号置換", &kCaseKindS01, u"", u"", u"", KeyChangeLink::Si06Direct,
     u"SI_06.MDB", false, false, 1, 9},
    {u"間接法", u"収益事例マスタ（間接法カード）管理・事例番号置換", &kCaseKindS02, u"収益", u"収益(間接)", u"S02",
     KeyChangeLink::Si06Indirect, u"SI_06.MDB", true, false, 3, 13},
    {u"賃貸事例", u"収益事例マスタ（賃貸事例カード）管理・事例番号置換", &kCaseKindS05, u"", u"賃貸事例", u"S05",
     KeyChangeLink::S01RentalSlots, u"SI_S01.MDB", true, false, 2, 15},
    {u"造成", u"造成事例マスタ管理・事例番号置換", &kCaseKindZ01, u"原価", u"造成事例", u"Z01", KeyChangeLink::Si07,
     u"SI_07.MDB", true, false, 3, 12},
}};

// "SI_X01_1" to "SI_X01_9": the base name followed by "_" and one digit 1 to 9.
bool IsNumberedForm(const QString &name, const QString &base) {
    // The length is tested first, which keeps both index accesses inside the name. "SI_T01_3"
    // passes for the base "SI_T01"; "SI_T01_10" is one character too long and "SI_T01_0" fails on
    // its digit.
    return name.size() == base.size() + 2 && name.startsWith(base) && name[base.size()] == u'_' &&
           name[base.size() + 1] >= u'1' && name[base.size() + 1] <= u'9';
}

} // namespace

std::span<const KeyChangeKind> KeyChangeKinds() {
    return kKinds;
}

const KeyChangeKind *KeyChangeKindByWord(const QString &word) {
    for (const KeyChangeKind &k : kKinds)
        if (word == QStringView(k.word))
            return &k;
    return nullptr;
}

const KeyChangeKind *KeyChangeKindForForm(const QString &formName) {
    struct FormKind {
        const char16_t *base;
        bool baseAlone; // the base name itself selects the kind
        int kind;
    };
    static constexpr FormKind kForms[] = {{u"SI_T01", true, 0}, {u"SI_T02", false, 1}, {u"SI_S01", true, 2},
                                          {u"SI_S02", true, 3}, {u"SI_S05", true, 4},  {u"SI_Z01", true, 5}};
    if (formName == u"SI_MENU1")
        return &kKinds[0];
    for (const FormKind &f : kForms) {
        const QString base = QString::fromUtf16(f.base);
        if ((f.baseAlone && formName == base) || IsNumberedForm(formName, base))
            return &kKinds[f.kind];
    }
    return nullptr;
}

} // namespace doza
