#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CaseDbCheck.h"
#include "CaseDbTestSupport.h"
#include "CreatedLayoutCheck.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class DevelopmentCaseDbTest : public CaseDbTest {
protected:
    QString create(const QString &name, const QString &kind) { return CreateFlaggedCaseDb(Create_ZouseiDB, work(), name, kind); }
};

TEST_F(DevelopmentCaseDbTest, CardStoreFileLayout) {
    const QString p = create("CRD_Z01.MDB", "CRD_Z01");
    const QStringList caseKey = Split("管理１, 管理２");
    const QStringList valueKey = Split("管理１, 管理２, 頁番号, 値番号");
    Layout want;
    want.tables = Split("造成１, 造成補正, 造成２, 造成３");
    want.fieldCounts = {113, 8, 5, 5};
    want.fields = {
        {"造成１", "管理１", DbType::Text, 40, {}, true},
        {"造成１", "管理２", DbType::Double, 0, {}, false},
        {"造成１", "街路接面道路", DbType::Integer, 0, {}, false},
        {"造成１", "その他特記事項", DbType::Text, 100, {}, true},
        {"造成１", "備考", DbType::Memo, 0, {}, true},
        {"造成１", "直接項目１２", DbType::Text, 18, {}, true},
        {"造成１", "付帯項目７", DbType::Text, 18, {}, true},
        {"造成１", "郵便検索", DbType::Text, 6, {}, true},
        {"造成１", "郵便番号", DbType::Text, 7, {}, true},
        {"造成１", "事例区分公開", DbType::Integer, 0, {}, false},
        {"造成補正", "付帯標準内容３", DbType::Text, 24, {}, true},
        {"造成３", "値", DbType::Double, 0, {}, false},
    };
    want.indexes = {
        {"造成１", "IDX1", caseKey, true, true},
        {"造成補正", "IDX1", caseKey, true, true},
        {"造成２", "IDX1", valueKey, true, true},
        {"造成３", "IDX1", valueKey, true, true},
    };
    // Ranges expand number by number and sit in their place between 備考 and the postcode fields.
    const std::vector<TableDef> tables = ExpectCaseLayout(p, want, {
        {1, "管理１"},       {20, "取引和暦１"},  {27, "造成和暦１"},   {81, "その他特記事項"},
        {82, "備考"},        {83, "直接項目１"},  {94, "直接項目１２"}, {95, "間接項目１"},
        {103, "間接項目９"}, {104, "付帯項目１"}, {110, "付帯項目７"},  {113, "事例区分公開"},
    });
    const TableDef &header = tables[0];
    EXPECT_EQ(header.field("特記事項"), nullptr);
    const QStringList contents =
        Split("管理１, 管理２, 造成標準内容１, 造成標準内容２, 造成標準内容３, 付帯標準内容１, "
              "付帯標準内容２, 付帯標準内容３");
    QStringList got;
    for (const FieldDef &f : tables[1].fields)
        got << f.name;
    EXPECT_EQ(got, contents);

    EXPECT_TRUE(ReadSchemaStamp(work(), "CRD_Z01.MDB").isEmpty());
}

TEST_F(DevelopmentCaseDbTest, PasswordByFileNameSameLayout) {
    ExpectPasswordByFileNameSameLayout(Create_ZouseiDB, work(), "Z01");
}

TEST_F(DevelopmentCaseDbTest, KeysAndHalfWidthSpellings) {
    Database db = OpenCaseDb(create("SI_Z01.MDB", "SI_Z01"));
    ExpectCaseKeysUnique(db, Split("造成１, 造成補正"), Split("造成２, 造成３"));

    Recordset rs = db.OpenRecordset("造成１");
    rs.AddNew();
    rs.SetValue("管理1", "Z");
    rs.SetValue("管理2", 7.0);
    rs.SetValue("造成和暦1", "R06");
    rs.SetValue("直接項目10", "整地");
    rs.Update();
    rs.Close();
    rs = db.OpenRecordset("SELECT * FROM 造成１ WHERE 管理１ = 'Z'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value("造成和暦１").toString(), "R06");
    EXPECT_EQ(rs.Value("直接項目１０").toString(), "整地");
    EXPECT_TRUE(rs.Value("街路接面道路").isNull());
    rs.Close();
    db.Close();
}

TEST_F(DevelopmentCaseDbTest, OtherKindMakesNoFile) {
    ExpectOtherKindsMakeNoFile(Create_ZouseiDB, work() + "/SI_Z01.MDB", path("other.mdb"), {"KO_Z01", "si_z01", "SI_S05", ""});
}

} // namespace
