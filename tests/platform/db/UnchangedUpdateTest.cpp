// A row saved with the values it already holds leaves the file untouched; any real change is written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "DbTestTables.h"
#include "platform/db/Database.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::LotTable;

namespace {

class UnchangedUpdateTest : public doza::test::TestEnv {
protected:
    // Folds the modification time into one count of nanoseconds, so 2 s and 5 ns give 2000000005.
    // Whole seconds would not do: a write within the same second as the first stamp would go
    // unseen.
    static qint64 stampOf(const QString &file) {
        struct stat st {};
        ::stat(QFile::encodeName(file).constData(), &st);
        return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
};

TEST_F(UnchangedUpdateTest, SameValuesWriteNothingAndChangesAreStored) {
    const QString file = path(QStringLiteral("SI_00.MDB"));
    {
        Database db = Database::CreateDatabase(file);
        db.CreateTableDef(LotTable(QStringLiteral("主テーブル"), true));
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 地積, 備考) VALUES (1, "
                                  "'港区', 'A', 10.5, NULL)"));
        // Closing and opening again makes the update below compare with values read from the file,
        // not with what the insert left in memory.
        db.Close();
    }
    Database db = Database::OpenDatabase(file);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // Taken after the recordset is open, so whatever opening does to the file is not counted
    // against the update.
    const qint64 before = stampOf(file);
    rs.Edit();
    rs.SetValue(QStringLiteral("地積"), 10.5);
    rs.SetValue(QStringLiteral("備考"), QVariant());
    rs.SetValue(QStringLiteral("市区町村"), QStringLiteral("港区"));
    rs.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("A"));
    rs.Update();
    EXPECT_EQ(stampOf(file), before);

    // A text over Null, an empty text, a new figure and a text differing in case are all changes.
    rs.Edit();
    rs.SetValue(QStringLiteral("市区町村"), QStringLiteral(""));
    rs.SetValue(QStringLiteral("備考"), QStringLiteral("x"));
    rs.SetValue(QStringLiteral("地積"), 10.25);
    rs.SetValue(QStringLiteral("標準宅地番号"), QStringLiteral("a"));
    rs.Update();
    db.Close();
    db = Database::OpenDatabase(file);
    // Value() counts in the order of this list, not the table's: 1 is 地積, 3 is 備考.
    Recordset again = db.OpenRecordset(QStringLiteral("SELECT 市区町村, 地積, 標準宅地番号, 備考 FROM 主テーブル"));
    // Checked apart from the text, because a Null also turns into an empty string and would pass
    // the next line.
    EXPECT_FALSE(again.Value(0).isNull());
    EXPECT_EQ(again.Value(0).toString(), QString());
    EXPECT_EQ(again.Value(3).toString(), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(again.Value(1).toDouble(), 10.25);
    EXPECT_EQ(again.Value(2).toString(), QStringLiteral("a"));
}

} // namespace
