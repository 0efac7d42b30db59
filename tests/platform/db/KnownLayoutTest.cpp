// Table layouts remembered from one open of a file to the next: whatever changed the file's layout meanwhile
// (another program, a file copied in its place, a change rolled back) is read afresh.
#include <QFile>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include "DbTestTables.h"
#include "platform/db/Database.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::LotTable;

namespace {

class KnownLayoutTest : public doza::test::TestEnv {
protected:
    QString makeFile(const QString &name, const QString &extraField = QString()) {
        Database db = Database::CreateDatabase(path(name));
        TableDef t = LotTable(QStringLiteral("主テーブル"), true);
        if (!extraField.isEmpty())
            t.fields.push_back(FieldDef::Of(extraField, DbType::Double));
        db.CreateTableDef(t);
        db.Close();
        return path(name);
    }
    // Opens the file, reads the table's layout and closes it again, as a loader does.
    static QStringList fieldsOf(const QString &file) {
        Database db = Database::OpenDatabase(file);
        QStringList names;
        for (const FieldDef &f : db.GetTableDef(QStringLiteral("主テーブル")).fields)
            names << f.name;
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.Close();
        db.Close();
        return names;
    }
};

TEST_F(KnownLayoutTest, AFieldAddedByAnotherProgramIsSeenAtTheNextOpen) {
    const QString file = makeFile(QStringLiteral("SI_05.MDB"));
    EXPECT_FALSE(fieldsOf(file).contains(QStringLiteral("追加")));
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, "ALTER TABLE 主テーブル ADD COLUMN 追加 DOUBLE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_TRUE(fieldsOf(file).contains(QStringLiteral("追加")));
}

TEST_F(KnownLayoutTest, AFileCopiedInPlaceOfAnotherBringsItsOwnLayout) {
    const QString file = makeFile(QStringLiteral("SI_06.MDB"));
    const QString other = makeFile(QStringLiteral("other.MDB"), QStringLiteral("別項目"));
    EXPECT_FALSE(fieldsOf(file).contains(QStringLiteral("別項目")));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(other, file));
    EXPECT_TRUE(fieldsOf(file).contains(QStringLiteral("別項目")));
}

TEST_F(KnownLayoutTest, ALayoutChangeRolledBackIsNotRemembered) {
    const QString file = makeFile(QStringLiteral("SI_07.MDB"));
    {
        Database db = Database::OpenDatabase(file);
        db.BeginTrans();
        db.AddField(QStringLiteral("主テーブル"), FieldDef::Of(QStringLiteral("追加"), DbType::Double));
        EXPECT_TRUE(db.GetTableDef(QStringLiteral("主テーブル")).fields.size() > 0);
        db.Close(); // the open transaction is rolled back
    }
    EXPECT_FALSE(fieldsOf(file).contains(QStringLiteral("追加")));
    {
        Database db = Database::OpenDatabase(file);
        db.AddField(QStringLiteral("主テーブル"), FieldDef::Of(QStringLiteral("追加"), DbType::Double));
        db.Close();
    }
    EXPECT_TRUE(fieldsOf(file).contains(QStringLiteral("追加")));
}

} // namespace
