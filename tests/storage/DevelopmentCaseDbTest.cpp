#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CaseDbCheck.h"
#include "CreatedLayoutCheck.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class DevelopmentCaseDbTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    QString create(const QString &name, const QString &kind) {
        const QString p = work() + "/" + name;
        Database db;
        Create_ZouseiDB(kind, 0, p, db);
        EXPECT_FALSE(db.IsOpen());
        return p;
    }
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
    ExpectLayout(p, want);

    Database db = OpenCaseDb(p);
    const std::vector<TableDef> tables = db.TableDefs();
    ExpectPlainCaseFields(tables);
    const TableDef &header = tables[0];
    // Ranges expand number by number and sit in their place between 備考 and the postcode fields.
    const std::pair<int, const char *> order[] = {
        {1, "管理１"},       {20, "取引和暦１"},  {27, "造成和暦１"},   {81, "その他特記事項"},
        {82, "備考"},        {83, "直接項目１"},  {94, "直接項目１２"}, {95, "間接項目１"},
        {103, "間接項目９"}, {104, "付帯項目１"}, {110, "付帯項目７"},  {113, "事例区分公開"},
    };
    for (const auto &[pos, name] : order)
        EXPECT_EQ(header.fields[pos - 1].name, QString::fromUtf8(name)) << pos;
    EXPECT_EQ(header.field("特記事項"), nullptr);
    const QStringList contents =
        Split("管理１, 管理２, 造成標準内容１, 造成標準内容２, 造成標準内容３, 付帯標準内容１, "
              "付帯標準内容２, 付帯標準内容３");
    QStringList got;
    for (const FieldDef &f : tables[1].fields)
        got << f.name;
    EXPECT_EQ(got, contents);
    db.Close();

    EXPECT_TRUE(ReadSchemaStamp(work(), "CRD_Z01.MDB").isEmpty());
}

TEST_F(DevelopmentCaseDbTest, PasswordByFileNameSameLayout) {
    const struct {
        const char *name;
        const char *kind;
        int password;
    } cases[] = {
        {"SI_Z01.MDB", "SI_Z01", dbPassword1},
        {"CRD_Z01.MDB", "CRD_Z01", dbNoPassword},
        {"KO_Z01.MDB", "SI_Z01", dbNoPassword},
        {"CO_Z01.MDB", "SI_Z01", dbNoPassword},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DB_CheckPassword(create(c.name, c.kind)), c.password);
    }
    Database si = OpenCaseDb(work() + "/SI_Z01.MDB");
    Database crd = OpenCaseDb(work() + "/CRD_Z01.MDB");
    ExpectSameLayout(si, crd);
    EXPECT_TRUE(ReadSchemaStamp(work(), "SI_Z01.MDB").isEmpty());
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
    for (const char *kind : {"KO_Z01", "si_z01", "SI_S05", ""}) {
        SCOPED_TRACE(kind);
        const QString p = work() + "/SI_Z01.MDB";
        Database db = Database::CreateDatabase(path("other.mdb"));
        try {
            Create_ZouseiDB(kind, 0, p, db);
            ADD_FAILURE() << "no error";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::ItemNotFound);
        }
        EXPECT_FALSE(db.IsOpen());
        EXPECT_FALSE(QFile::exists(p));
        QFile::remove(path("other.mdb"));
    }
}

} // namespace
