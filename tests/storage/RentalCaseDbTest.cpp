#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CaseDbCheck.h"
#include "CreatedLayoutCheck.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/RentalCaseDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class RentalCaseDbTest : public TestEnv {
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
        Create_ChintaiDB(kind, 0, p, db);
        EXPECT_FALSE(db.IsOpen());
        return p;
    }
};

TEST_F(RentalCaseDbTest, CardStoreFileLayout) {
    const QString p = create("CRD_S05.MDB", "CRD_S05");
    const QStringList valueKey = Split("管理１, 管理２, 頁番号, 値番号");
    Layout want;
    want.tables = Split("賃貸事例１, 賃貸事例２, 賃貸事例３");
    want.fieldCounts = {65, 5, 5};
    want.fields = {
        {"賃貸事例１", "管理１", DbType::Text, 40, {}, true},
        {"賃貸事例１", "階層２", DbType::Text, 4, {}, true},
        {"賃貸事例１", "周辺利用状況", DbType::Text, 72, {}, true},
        {"賃貸事例１", "特記事項", DbType::Memo, 0, {}, true},
        {"賃貸事例１", "備考", DbType::Memo, 0, {}, true},
        {"賃貸事例１", "事例区分", DbType::Integer, 0, {}, false},
        {"賃貸事例１", "所在地番カナ", DbType::Text, 100, {}, true},
        {"賃貸事例１", "緯度", DbType::Double, 0, {}, false},
        {"賃貸事例１", "ＥＶ", DbType::Text, 10, {}, true},
        {"賃貸事例２", "値番号", DbType::Double, 0, {}, false},
    };
    want.indexes = {
        {"賃貸事例１", "IDX1", Split("管理１, 管理２"), true, true},
        {"賃貸事例２", "IDX1", valueKey, true, true},
        {"賃貸事例３", "IDX1", valueKey, true, true},
    };
    ExpectLayout(p, want);

    Database db = OpenCaseDb(p);
    const std::vector<TableDef> tables = db.TableDefs();
    ExpectPlainCaseFields(tables);
    const TableDef &header = tables[0];
    // The postcode fields follow the survey date rather than closing the header.
    const std::pair<int, const char *> order[] = {
        {7, "調査和暦"},  {8, "郵便検索"}, {9, "郵便番号"}, {10, "所在地番"}, {15, "階層１"},
        {51, "特記事項"}, {52, "備考"},    {55, "緯度"},    {56, "経度"},     {65, "ＥＶ"},
    };
    for (const auto &[pos, name] : order)
        EXPECT_EQ(header.fields[pos - 1].name, QString::fromUtf8(name)) << pos;
    db.Close();
    EXPECT_TRUE(ReadSchemaStamp(work(), "CRD_S05.MDB").isEmpty());
}

TEST_F(RentalCaseDbTest, PasswordByFileNameSameLayout) {
    const struct {
        const char *name;
        const char *kind;
        int password;
    } cases[] = {
        {"SI_S05.MDB", "SI_S05", dbPassword1},
        {"CRD_S05.MDB", "CRD_S05", dbNoPassword},
        {"KO_S05.MDB", "SI_S05", dbNoPassword},
        {"CO_S05.MDB", "SI_S05", dbNoPassword},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DB_CheckPassword(create(c.name, c.kind)), c.password);
    }
    Database si = OpenCaseDb(work() + "/SI_S05.MDB");
    Database crd = OpenCaseDb(work() + "/CRD_S05.MDB");
    ExpectSameLayout(si, crd);
    EXPECT_TRUE(ReadSchemaStamp(work(), "SI_S05.MDB").isEmpty());
}

TEST_F(RentalCaseDbTest, KeysSpellingsAndNullCoordinates) {
    Database db = OpenCaseDb(create("SI_S05.MDB", "SI_S05"));
    ExpectCaseKeysUnique(db, Split("賃貸事例１"), Split("賃貸事例２, 賃貸事例３"));

    Recordset rs = db.OpenRecordset("賃貸事例１");
    rs.AddNew();
    rs.SetValue("管理1", "R");
    rs.SetValue("管理2", 3.0);
    rs.SetValue("階層1", "3");
    rs.SetValue("階層2", "10");
    rs.Update();
    rs.Close();
    rs = db.OpenRecordset("SELECT * FROM 賃貸事例１ WHERE 管理１ = 'R'");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.Value("階層１").toString(), "3");
    EXPECT_EQ(rs.Value("階層２").toString(), "10");
    EXPECT_EQ(rs.Value("管理２").toDouble(), 3.0);
    EXPECT_TRUE(rs.Value("緯度").isNull());
    EXPECT_TRUE(rs.Value("経度").isNull());
    rs.Close();
    db.Close();
}

TEST_F(RentalCaseDbTest, OtherKindMakesNoFile) {
    for (const char *kind : {"KO_S05", "SI_S04", "crd_s05"}) {
        SCOPED_TRACE(kind);
        const QString p = work() + "/SI_S05.MDB";
        Database db = Database::CreateDatabase(path("other.mdb"));
        try {
            Create_ChintaiDB(kind, 0, p, db);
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
