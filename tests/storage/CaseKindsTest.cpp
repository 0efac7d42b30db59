/*
 * Checks that a case kind is found by its exact name, code or form, and that the file names in the
 * kind table follow from the code.
 */
#include <gtest/gtest.h>

#include "platform/text/TextLiterals.h"
#include "storage/CaseKinds.h"

using namespace doza;

namespace {

// The form lookup takes one trailing digit from 1 to 9: SI_T01_5 finds T01, but _0 and _10 find
// nothing. Results are compared by address, so a finder must return the table's own row.
TEST(CaseKinds, AKindIsFoundByItsNameCodeOrCardForm) {
    struct Case {
        const char *text;
        const CaseKindRow *(*find)(QStringView);
        const CaseKindRow *want;
    } cases[] = {
        {"取引宅地", FindCaseKind, &kCaseKindT01},   {"賃貸", FindCaseKind, &kCaseKindS05},
        {"賃貸事例", FindCaseKind, nullptr},         {" 造成", FindCaseKind, nullptr},
        {"Z01", FindCaseKindByCode, &kCaseKindZ01},  {"t01", FindCaseKindByCode, nullptr},
        {"SI_S02", FindCaseKindByForm, &kCaseKindS02}, {"SI_T01_5", FindCaseKindByForm, &kCaseKindT01},
        {"SI_T02_9", FindCaseKindByForm, &kCaseKindT02}, {"SI_S01_0", FindCaseKindByForm, nullptr},
        {"SI_S01_10", FindCaseKindByForm, nullptr},   {"SI_KJN", FindCaseKindByForm, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.find(U(c.text)), c.want) << c.text;
}

// For code T01: form SI_T01, card file T01.MDB, work file SI_T01.MDB.
TEST(CaseKinds, EveryRowNamesItsFilesAfterItsCode) {
    for (const CaseKindRow *k : kCaseKinds) {
        const QString code = U(k->code);
        EXPECT_EQ(U(k->form), U("SI_") + code);
        EXPECT_EQ(U(k->cardFile), code + U(".MDB"));
        EXPECT_EQ(U(k->workFile), U("SI_") + code + U(".MDB"));
    }
}

} // namespace
