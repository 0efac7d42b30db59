/*
 * Creates SI_06.MDB with CreateDb_SI_06 in the work folder of file number 3, then opens it to
 * check its tables, fields and indexes and to store rows in it. The main table holds rows per lot
 * and accepts repeated ones; the two sub tables hold one value per cell and refuse a second row
 * for the same cell. The create call leaves its Database closed and never replaces an existing
 * file.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "storage/IncomeApproachDb.h"
#include "storage/LotDbLayoutCheck.h"
#include "support/TestEnv.h"

using namespace doza;

namespace income_approach_db_test {

using namespace doza::test::lotdb;

const char *const kIncomeLotKey = "市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２";
// The five lot fields followed by three that place a cell within the lot. With the value itself,
// these eight make up the nine fields of each sub table.
const char *const kIncomeCellKey = "市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行";

class IncomeApproachDb : public test::TestEnv {
protected:
    // The data path and file number 3 together name the folder 0003, which has to exist before a
    // database file can be created in it.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0003"); }
    QString file() const { return work() + "/SI_06.MDB"; }
};

TEST_F(IncomeApproachDb, LayoutPropertyStampAndNoPassword) {
    Database db;
    CreateDb_SI_06(3, file(), db);
    EXPECT_FALSE(db.IsOpen());
    // The number fields listed start at 0, while the text and memo fields have no default. The
    // index on the main table differs in both flags from those on the sub tables; the next test
    // shows the effect with duplicate rows.
    ExpectCreated(file(), work(),
                  {"SI_06.MDB",
                   "SI_06",
                   {U("主テーブル"), U("サブテーブル"), U("サブテーブル２")},
                   {49, 9, 9},
                   {
                       {"主テーブル", "市区町村№", DbType::Double, 0, 0.0, false},
                       {"主テーブル", "標準宅地番号", DbType::Text, 255, {}, true},
                       {"主テーブル", "直管理", DbType::Text, 255, {}, true},
                       {"主テーブル", "間所在№", DbType::Double, 0, 0.0, false},
                       {"主テーブル", "ｒ", DbType::Double, 0, 0.0, false},
                       {"主テーブル", "理由", DbType::Memo, 0, {}, true},
                       {"主テーブル", "農収益価格", DbType::Double, 0, 0.0, false},
                       {"サブテーブル", "値", DbType::Double, 0, 0.0, false},
                       {"サブテーブル２", "行", DbType::Double, 0, 0.0, false},
                       {"サブテーブル２", "値", DbType::Text, 255, {}, true},
                   },
                   {
                       {"主テーブル", kIncomeLotKey, false, false},
                       {"サブテーブル", kIncomeCellKey, true, true},
                       {"サブテーブル２", kIncomeCellKey, true, true},
                   }});
    // Last field of the main table, where the order shows.
    Database check = Database::OpenDatabase(file());
    EXPECT_EQ(check.GetTableDef(U("主テーブル")).fields.back().name, U("農収益価格"));
    EXPECT_EQ(check.GetTableDef(U("主テーブル")).fields[36].name, U("理由"));
}

TEST_F(IncomeApproachDb, KeysAndLongReasoning) {
    Database db;
    CreateDb_SI_06(3, file(), db);
    Database d = Database::OpenDatabase(file());
    const auto lot = Cell(0, 0, 0);
    // Cell() puts the five lot fields first and the cell position after them. The main table has
    // no position fields, so only the first five are used.
    const std::vector<std::pair<const char *, QVariant>> mainRow(lot.begin(), lot.begin() + 5);
    AddRow(d, "主テーブル", mainRow);
    AddRow(d, "主テーブル", mainRow);
    EXPECT_EQ(d.OpenRecordset(U("主テーブル")).RecordCount(), 2);

    // These two cells differ in the last number alone, which is enough to make them separate rows.
    AddRow(d, "サブテーブル", Cell(1, 2, 3));
    AddRow(d, "サブテーブル", Cell(1, 2, 4));
    try {
        AddRow(d, "サブテーブル", Cell(1, 2, 3));
        ADD_FAILURE() << "duplicate cell stored";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }

    // With 600 characters the text is well over the 255 of the text fields, so it survives only
    // because the reason is a memo field.
    const QString longText(600, QChar(u'理'));
    AddRow(d, "主テーブル", {{"理由", longText}});
    // The row was stored with nothing but its reason, so its number field took the default 0, and
    // that is how it is found again.
    Recordset rs = d.OpenRecordset(U("SELECT 理由 FROM 主テーブル WHERE 市区町村№ = 0"));
    EXPECT_EQ(rs.Value(U("理由")).toString(), longText);
}

TEST_F(IncomeApproachDb, AnExistingFileIsRefusedAndKept) {
    Database db;
    CreateDb_SI_06(3, file(), db);
    Database d = Database::OpenDatabase(file());
    AddRow(d, "主テーブル", {{"市区町村№", 5.0}});
    // Closed before the second create call, so the refusal concerns the file being there and not a
    // connection still open.
    d.Close();
    try {
        CreateDb_SI_06(3, file(), db);
        ADD_FAILURE() << "created over an existing file";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DatabaseExists);
    }
    d = Database::OpenDatabase(file());
    // The one row stored earlier shows that the refused call did not replace the file with an
    // empty database.
    EXPECT_EQ(d.OpenRecordset(U("主テーブル")).RecordCount(), 1);
}

} // namespace income_approach_db_test
