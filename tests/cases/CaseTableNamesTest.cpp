#include <QDir>
#include <gtest/gtest.h>

#include "cases/CardBuffer.h"
#include "cases/CaseTableNames.h"
#include "cases/cardtext/CaseCardText.h"
#include "cases/conditions/ConditionRows.h"
#include "cases/datalist/ListKinds.h"
#include "cases/search/CaseSearchKind.h"
#include "storage/CaseDbCreation.h"
#include "storage/CaseKinds.h"
#include "common/Context.h"
#include "platform/db/DbError.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CaseTableNamesTest : public test::TestEnv {};

TEST_F(CaseTableNamesTest, EachKindSetsItsThreeTables) {
    // A test starts with no kind chosen.
    EXPECT_EQ(caseTables().gszJireiTable1, QString());
    EXPECT_EQ(caseTables().giJireiCondColFirst, 0);

    struct Case {
        const char *kind;
        const char *t1;
        const char *t2;
        const char *t3;
    } cases[] = {
        {"取引宅地", "取引宅地１", "取引宅地２", "取引宅地３"}, {"取引林地", "取引林地１", "取引林地２", "取引林地３"},
        {"直接法", "直接法１", "直接法２", "直接法３"},         {"間接法", "間接法１", "間接法２", "間接法３"},
        {"賃貸", "賃貸事例１", "賃貸事例２", "賃貸事例３"},     {"造成", "造成１", "造成２", "造成３"},
    };
    for (const Case &c : cases) {
        Jirei_SetTableNames(U(c.kind));
        EXPECT_EQ(caseTables().gszJireiTable1, U(c.t1));
        EXPECT_EQ(caseTables().gszJireiTable2, U(c.t2));
        EXPECT_EQ(caseTables().gszJireiTable3, U(c.t3));
        EXPECT_EQ(caseTables().giJireiCondColFirst, 1);
        EXPECT_EQ(caseTables().giJireiCondColLast, 5);
    }
}

TEST_F(CaseTableNamesTest, AnUnknownKindKeepsTheNamesButSetsTheColumns) {
    Jirei_SetTableNames(U("賃貸"));
    caseTables().giJireiCondColFirst = 3;
    caseTables().giJireiCondColLast = 9;
    Jirei_SetTableNames(U("公示地"));
    EXPECT_EQ(caseTables().gszJireiTable1, U("賃貸事例１"));
    EXPECT_EQ(caseTables().gszJireiTable3, U("賃貸事例３"));
    EXPECT_EQ(caseTables().giJireiCondColFirst, 1);
    EXPECT_EQ(caseTables().giJireiCondColLast, 5);

    EXPECT_EQ(Jirei_TableName(U(" 造成"), 1), U("賃貸事例１")); // names are compared exactly
    EXPECT_EQ(Jirei_TableName(U("造成"), 2), U("造成２"));
    EXPECT_EQ(Jirei_TableName(U("間接法"), 3), U("間接法３"));
    EXPECT_EQ(Jirei_TableName(U("間接法"), 4), QString());
}

// A direct-method file that cannot be read is no file without the case: the bulk creation and 新規 of the income
// screen ask before they make a case over one that exists.
TEST_F(CaseTableNamesTest, AnUnreadableDirectMethodFileIsNoAnswer) {
    folders().gszDataPath = path(U("DATA"));
    workFile().glFileNo = 1;
    EXPECT_FALSE(S01_CaseExists(U("A"), 1)); // no file
    QDir().mkpath(path(U("DATA/0001")));
    ASSERT_TRUE(test::WriteNoiseFile(path(U("DATA/0001/SI_S01.MDB"))));
    EXPECT_THROW(S01_CaseExists(U("A"), 1), DbError);
}

// Each layer that serves the case kinds finds every row of the case kinds, under that row's names: a kind added
// to the rows and missed by a layer fails here.
TEST_F(CaseTableNamesTest, EveryLayerServesEveryKindUnderItsRowsNames) {
    for (const CaseKindRow *k : kCaseKinds) {
        const QString name = U(k->name);
        SCOPED_TRACE(name.toStdString());

        const CaseDbKind *db = FindCaseDbKind(U(k->code));
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->kind, k);

        const CaseSearchKind *search = FindSearchKind(name);
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->kind, k);

        const ConditionKind *conditions = ConditionKindByName(name);
        ASSERT_NE(conditions, nullptr);
        EXPECT_EQ(U(conditions->kind), name);

        const ListKind *list = FindListKind(name);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(U(list->header), U(k->header));
        EXPECT_EQ(U(list->values), U(k->values));
        EXPECT_EQ(U(list->codes), U(k->codes));

        EXPECT_EQ(Jirei_TableName(name, 1), U(k->header));
        EXPECT_EQ(Jirei_TableName(name, 2), U(k->values));
        EXPECT_EQ(Jirei_TableName(name, 3), U(k->codes));

        // 取引林地 has no card of its own and so no card text record.
        const CaseCardTextKind *text = FindCaseCardTextKind(U(k->form));
        EXPECT_EQ(text != nullptr, k->keyText != nullptr);
        if (text)
            EXPECT_EQ(U(text->card().headerTable), U(k->header));
    }
}

} // namespace
