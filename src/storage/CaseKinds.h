#pragma once
// The case kinds, one row each: the names, files and tables a kind is known by. The creators, the card store,
// the searches and lists, the condition screens, the card text records and the card frame take a kind's names
// from its row, and their own per-kind tables point at it; adding a kind starts with a row here.
#include <QString>
#include <QStringView>
#include <span>

namespace doza {

struct CaseKindRow {
    const char *name;       // "取引宅地": the kind's name in lists, searches and the condition screen
    const char *code;       // "T01": the creator's kinds "SI_T01" (work folder) and "CRD_T01" (card exchange)
    const char *form;       // "SI_T01": the card's form; its pages are form + "_1" …
    const char *cardFile;   // "T01.MDB": the card store's file (with the storage mode's prefix)
    const char *workFile;   // "SI_T01.MDB": the case file of a work folder
    const char *header;     // "取引宅地１"
    const char *values;     // "取引宅地２": the value rows
    const char *codes;      // "取引宅地３": the code rows
    const char *correction; // "取引宅地補正"; nullptr where the kind has none
    const char *keyText;    // the inputs of the key on the card's first page (取引林地 has no card of its own)
    const char *keyNumber;
};

// Every case is keyed by these two fields, in this order, in each of its kind's tables.
inline constexpr const char *kCaseKeyText = "管理１";
inline constexpr const char *kCaseKeyNumber = "管理２";

inline constexpr CaseKindRow kCaseKindT01{"取引宅地",     "T01",        "SI_T01",     "T01.MDB",
                                          "SI_T01.MDB",   "取引宅地１", "取引宅地２", "取引宅地３",
                                          "取引宅地補正", "ImT_T01_1",  "ImN_T01_1"};
inline constexpr CaseKindRow kCaseKindT02{"取引林地",     "T02",        "SI_T02",     "T02.MDB",
                                          "SI_T02.MDB",   "取引林地１", "取引林地２", "取引林地３",
                                          "取引林地補正", nullptr,      nullptr};
inline constexpr CaseKindRow kCaseKindS01{"直接法",   "S01",      "SI_S01", "S01.MDB",   "SI_S01.MDB", "直接法１",
                                          "直接法２", "直接法３", nullptr,  "ImT_S01_1", "ImN_S01_1"};
inline constexpr CaseKindRow kCaseKindS02{"間接法",   "S02",      "SI_S02",     "S02.MDB",   "SI_S02.MDB", "間接法１",
                                          "間接法２", "間接法３", "間接法補正", "ImT_S02_1", "ImN_S02_1"};
inline constexpr CaseKindRow kCaseKindS05{"賃貸",       "S05",        "SI_S05", "S05.MDB",   "SI_S05.MDB", "賃貸事例１",
                                          "賃貸事例２", "賃貸事例３", nullptr,  "ImT_S05_1", "ImN_S05_1"};
inline constexpr CaseKindRow kCaseKindZ01{"造成",   "Z01",    "SI_Z01",   "Z01.MDB",   "SI_Z01.MDB", "造成１",
                                          "造成２", "造成３", "造成補正", "ImT_Z01_1", "ImN_Z01_1"};

inline constexpr const CaseKindRow *kCaseKinds[] = {&kCaseKindT01, &kCaseKindT02, &kCaseKindS01,
                                                    &kCaseKindS02, &kCaseKindS05, &kCaseKindZ01};

// The row of a kind name ("取引宅地" …), code ("T01" …) or card form ("SI_T01", also its pages "SI_T01_1" …);
// nullptr for another.
const CaseKindRow *FindCaseKind(QStringView name);
const CaseKindRow *FindCaseKindByCode(QStringView code);
const CaseKindRow *FindCaseKindByForm(QStringView form);

inline QString CaseKindText(const char *utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

} // namespace doza
