#include <QDir>
#include <gtest/gtest.h>

#include "storage/CostApproachDb.h"
#include "storage/LotDbLayoutCheck.h"
#include "support/TestEnv.h"

using namespace doza;

namespace cost_approach_db_test {

using namespace doza::test::lotdb;

const char *const kCostLotKeyList = "市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２";
const char *const kCostCellKey = "市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, №, 列, 行";

class CostApproachDb : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(path("DATA"));
    }
};

TEST_F(CostApproachDb, LayoutPropertyAndStampInTheDataFolderForFileZero) {
    // Work file 0 stands for the data folder itself.
    const QString file = path("DATA/SI_07.MDB");
    Database db;
    CreateDb_SI_07(0, file, db);
    EXPECT_FALSE(db.IsOpen());
    ExpectCreated(file, path("DATA"),
                  {"SI_07.MDB",
                   "SI_07",
                   {U("主テーブル"), U("サブテーブル"), U("サブテーブル２")},
                   {31, 9, 9},
                   {
                       {"主テーブル", "市区町村", DbType::Text, 255, {}, true},
                       {"主テーブル", "標準宅地番号２", DbType::Double, 0, 0.0, false},
                       {"主テーブル", "管理", DbType::Text, 255, {}, true},
                       {"主テーブル", "有効宅地化率", DbType::Double, 0, 0.0, false},
                       {"主テーブル", "理由", DbType::Memo, 0, {}, true},
                       {"サブテーブル", "№", DbType::Double, 0, 0.0, false},
                       {"サブテーブル２", "値", DbType::Text, 255, {}, true},
                   },
                   {
                       {"主テーブル", kCostLotKeyList, false, false},
                       {"サブテーブル", kCostCellKey, true, true},
                       {"サブテーブル２", kCostCellKey, true, true},
                   }});
    Database check = Database::OpenDatabase(file);
    const TableDef main = check.GetTableDef(U("主テーブル"));
    EXPECT_EQ(main.fields[29].name, U("積算価格"));
    EXPECT_EQ(main.fields.back().name, U("理由"));
}

TEST_F(CostApproachDb, MainKeyRepeatsButATextCellDoesNot) {
    QDir().mkpath(path("DATA/0012"));
    const QString file = path("DATA/0012/SI_07.MDB");
    Database db;
    CreateDb_SI_07(12, file, db);
    EXPECT_EQ(ReadSchemaStamp(path("DATA/0012"), U("SI_07.MDB")), ProgramVersionStamp());
    EXPECT_TRUE(ReadSchemaStamp(path("DATA"), U("SI_07.MDB")).isEmpty());

    Database d = Database::OpenDatabase(file);
    const auto lot = Cell(0, 0, 0);
    const std::vector<std::pair<const char *, QVariant>> mainRow(lot.begin(), lot.begin() + 5);
    AddRow(d, "主テーブル", mainRow);
    AddRow(d, "主テーブル", mainRow);
    EXPECT_EQ(d.OpenRecordset(U("主テーブル")).RecordCount(), 2);

    auto cell = Cell(2, 1, 1);
    cell.push_back({"値", U("文字")});
    AddRow(d, "サブテーブル２", cell);
    try {
        AddRow(d, "サブテーブル２", cell);
        ADD_FAILURE() << "duplicate text cell stored";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
    EXPECT_EQ(d.OpenRecordset(U("サブテーブル２")).RecordCount(), 1);
}

} // namespace cost_approach_db_test
