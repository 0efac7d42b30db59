/*
 * Checks the rental case database made by Create_ChintaiDB, where the kind name passed in decides
 * whether a file is made. The fixture hands the creator to helpers shared with other case
 * databases, so the tests mostly state what is particular to this one: its expected layout, its
 * key tables and the kinds it must ignore. Files are created first and then examined by path or
 * through a reopened database.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "CaseDbCheck.h"
#include "CaseDbTestSupport.h"
#include "CreatedLayoutCheck.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/RentalCaseDb.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class RentalCaseDbTest : public CaseDbTest {
protected:
    // The file name and the kind are separate arguments, so a test has to pass a matching pair
    // such as CRD_S05.MDB and CRD_S05.
    QString create(const QString &name, const QString &kind) { return CreateFlaggedCaseDb(Create_ChintaiDB, work(), name, kind); }
};

TEST_F(RentalCaseDbTest, CardStoreFileLayout) {
    const QString p = create("CRD_S05.MDB", "CRD_S05");
    // Both value tables share this four-field key, so 管理１ and 管理２ alone do not make their rows
    // unique.
    const QStringList valueKey = Split("管理１, 管理２, 頁番号, 値番号");
    Layout want;
    want.tables = Split("賃貸事例１, 賃貸事例２, 賃貸事例３");
    // The counts stand in the same order as the table names above: 65 fields for 賃貸事例１ and 5 for
    // the other two.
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
    // The postcode fields follow the survey date rather than closing the header.
    ExpectCaseLayout(p, want, {
        {7, "調査和暦"},  {8, "郵便検索"}, {9, "郵便番号"}, {10, "所在地番"}, {15, "階層１"},
        {51, "特記事項"}, {52, "備考"},    {55, "緯度"},    {56, "経度"},     {65, "ＥＶ"},
    });
    // Creating this file leaves no schema stamp in the work folder.
    EXPECT_TRUE(ReadSchemaStamp(work(), "CRD_S05.MDB").isEmpty());
}

TEST_F(RentalCaseDbTest, PasswordByFileNameSameLayout) {
    ExpectPasswordByFileNameSameLayout(Create_ChintaiDB, work(), "S05");
}

TEST_F(RentalCaseDbTest, KeysSpellingsAndNullCoordinates) {
    Database db = OpenCaseDb(create("SI_S05.MDB", "SI_S05"));
    ExpectCaseKeysUnique(db, Split("賃貸事例１"), Split("賃貸事例２, 賃貸事例３"));

    Recordset rs = db.OpenRecordset("賃貸事例１");
    rs.AddNew();
    // Written with half-width digits and read back below with full-width ones, so both spellings
    // must reach the same field.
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
    // The coordinates were never set and have no default, so they stay null and cannot be mistaken
    // for a position at 0.
    EXPECT_TRUE(rs.Value("緯度").isNull());
    EXPECT_TRUE(rs.Value("経度").isNull());
    rs.Close();
    db.Close();
}

TEST_F(RentalCaseDbTest, OtherKindMakesNoFile) {
    // The last kind differs from CRD_S05 in letter case alone, so the match on the kind has to be
    // case sensitive.
    ExpectOtherKindsMakeNoFile(Create_ChintaiDB, work() + "/SI_S05.MDB", path("other.mdb"), {"KO_S05", "SI_S04", "crd_s05"});
}

} // namespace
