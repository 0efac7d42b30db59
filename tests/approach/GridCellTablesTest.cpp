/*
 * Checks how the correction screen's cells travel between the grids and the files SI_05 to SI_08:
 * a filled screen is saved, loaded into another and compared. Contracts says per approach which
 * columns are stored, and Fill derives values from column and row, so a misplaced cell shows up as
 * a wrong value. Some rules are checked by SQL instead, because a loaded screen can't show them,
 * such as an empty number being stored as 0. Approaches 5 and 8 load their cells only when the lot
 * also has a row in 主テーブル, which AddMainRow supplies once the file exists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/GridCellTables.h"
#include "common/Paths.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/text/VbText.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The stored set of each approach, written down independently of the code under test.
struct Contract {
    int approach;
    const char *file;
    // Index into the screen's cases array, which picks the grid that holds this approach's case
    // list.
    int list;
    int listRows;
    std::vector<int> listCols;
    std::vector<int> numbers;   // № 2 number columns stored
    std::vector<int> notLoaded; // of them, the parent/child columns that no loader reads
    std::vector<int> texts;     // № 2 text columns
    // Expected row counts for one lot, given as literals so that they don't follow a change in the
    // code. For approach 5, 5 list rows times 2 columns give 10, 15 number columns times 83 grid
    // rows give 1245, and 6 text columns give 498.
    long listCells, numberCells, textCells;
};

// Tests also pick entries by position, 0 for approach 5 and 3 for approach 8, so the order of the
// table matters.
const std::vector<Contract> &Contracts() {
    static const std::vector<Contract> c = {
        {5,
         "SI_05.MDB",
         0,
         5,
         {11, 12},
         {2, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19, 21, 22},
         {7, 11, 15, 19},
         {3, 4, 8, 12, 16, 20},
         10,
         1245,
         498},
        {6, "SI_06.MDB", 1, 1, {9, 10}, {2, 25, 26}, {}, {3, 24}, 2, 249, 166},
        {7, "SI_07.MDB", 2, 1, {6, 7}, {2, 29, 30}, {}, {3, 28}, 2, 249, 166},
        {8, "SI_08.MDB", 3, 2, {10, 11}, {2, 33, 34, 37, 38}, {}, {3, 32, 36}, 4, 415, 249},
    };
    return c;
}

// Picks the saver for approach 5, 6 or 7 and takes the SI_08 one for any other number, so a
// further approach in Contracts would need a branch here and in Load.
void Save(int approach, const CorrectionScreen &h, const LotKey &k) {
    (approach == 5   ? SaveHosei_SI_05
     : approach == 6 ? SaveHosei_SI_06
     : approach == 7 ? SaveHosei_SI_07
                     : SaveHosei_SI_08)(h, k);
}
void Load(int approach, CorrectionScreen &h, const LotKey &k) {
    (approach == 5   ? LoadHosei_SI_05
     : approach == 6 ? LoadHosei_SI_06
     : approach == 7 ? LoadHosei_SI_07
                     : LoadHosei_SI_08)(h, k);
}

// A number for each cell; every fifth row is left empty.
QString NumberFor(int col, int row, int salt = 0) {
    // Column 5, row 4 gives 504.5, and 507.5 with salt 3; row 10 gives an empty string. The salt
    // tells apart the values of two lots or two saves.
    return row % 5 == 0 ? QString() : CStr(col * 100 + row + salt + 0.5);
}
// Every sixth row is empty, a different rhythm from the numbers. Column 8, row 40 with salt 改
// gives 条件8-40改.
QString TextFor(int col, int row, const char *salt = "") {
    return row % 6 == 0 ? QString() : U("条件") + QString::number(col) + U("-") + QString::number(row) + U(salt);
}

class GridCellTablesTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // The context is reset before and after the test, so approach state neither comes in from
        // an earlier test nor leaks into a later one.
        ResetApproachContext();
    }
    void TearDown() override {
        ResetApproachContext();
        LotTestEnv::TearDown();
    }

    LotKey Key(const char *lot, double no1 = 1, double no2 = 0) {
        return LotKey::FromInputs(7, U("東町"), U(lot), no1, no2);
    }

    // Fills just the columns the contract names. List cells get column times 1000 plus row plus
    // salt, so column 12, row 5 reads 12005.
    void Fill(CorrectionScreen &h, const Contract &c, int salt = 0, const char *textSalt = "") {
        GridModel &list = h.cases[size_t(c.list)];
        for (int col : c.listCols)
            for (int row = 1; row <= c.listRows; ++row)
                list.SetText(col, row, CStr(col * 1000 + row + salt));
        for (int col : c.numbers)
            for (int row = 1; row <= CorrectionScreen::kRows; ++row)
                h.factor.SetText(col, row, NumberFor(col, row, salt));
        for (int col : c.texts)
            for (int row = 1; row <= CorrectionScreen::kRows; ++row)
                if (h.factor.CellType(col, row) != kCellTypeStaticText)
                    h.factor.SetText(col, row, TextFor(col, row, textSalt));
    }

    // Opens and closes the file within the call, so no handle stays open to disturb the save or
    // load that follows.
    long Count(const Contract &c, const QString &sql, const QVariantList &params = {}) {
        Database db = Database::OpenDatabase(LotFilePath(U(c.file)));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        // Takes the first column of the first row, whatever the query selects, so it can also
        // fetch one stored value. A fraction is cut off.
        const long n = long(rs.Value(0).toDouble());
        rs.Close();
        db.Close();
        return n;
    }

    // Adds the lot's record with its five key fields. The text in extraFields must begin with a
    // comma and name as many fields as extra has values, in the same order.
    void AddMainRow(const Contract &c, const LotKey &key, const QString &extraFields = {},
                    const QVariantList &extra = {}) {
        Database db = Database::OpenDatabase(LotFilePath(U(c.file)));
        QString marks;
        // One placeholder per extra value keeps the parameter count equal to the field count.
        for (int i = 0; i < extra.size(); ++i)
            marks += U(", ?");
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２") +
                       extraFields + U(") VALUES (?, ?, ?, ?, ?") + marks + U(")"),
                   key.Values() + extra);
        db.Close();
    }
};

// Runs the full round trip for the four approaches. Each has its own file, so the same lot key can
// be used without their rows mixing.
TEST_F(GridCellTablesTest, EveryApproachStoresItsCellsAndLoadsThemBack) {
    for (const Contract &c : Contracts()) {
        SCOPED_TRACE(c.file);
        const LotKey key = Key("A");
        CorrectionScreen saved;
        Fill(saved, c);
        Save(c.approach, saved, key);
        // The set of rows per lot is fixed, empty cells included.
        const QString where = U(" WHERE ") + LotKeyWhere();
        EXPECT_EQ(Count(c, U("SELECT COUNT(*) FROM サブテーブル") + where + U(" AND № = 1"), key.Values()),
                  c.listCells);
        EXPECT_EQ(Count(c, U("SELECT COUNT(*) FROM サブテーブル") + where + U(" AND № = 2"), key.Values()),
                  c.numberCells);
        EXPECT_EQ(Count(c, U("SELECT COUNT(*) FROM サブテーブル２") + where, key.Values()), c.textCells);
        // An empty number cell is stored as 0.
        EXPECT_EQ(Count(c, U("SELECT 値 FROM サブテーブル WHERE № = 2 AND 列 = 2 AND 行 = 10")), 0);

        if (c.approach == 5 || c.approach == 8)
            AddMainRow(c, key); // these two read the cells only for a lot with a record
        CorrectionScreen loaded;
        Load(c.approach, loaded, Key("A", 1, 0));
        const GridModel &list = loaded.cases[size_t(c.list)];
        for (int col : c.listCols)
            for (int row = 1; row <= c.listRows; ++row)
                EXPECT_EQ(list.GetText(col, row), CStr(col * 1000 + row)) << col << "," << row;
        for (int col : c.numbers) {
            // Parent and child columns are stored and counted above, yet must come back blank
            // because the loaders pass over them.
            const bool parentChild = std::find(c.notLoaded.begin(), c.notLoaded.end(), col) != c.notLoaded.end();
            for (int row = 1; row <= CorrectionScreen::kRows; ++row) {
                const QString want = parentChild ? QString() : NumberFor(col, row);
                EXPECT_EQ(loaded.factor.GetText(col, row), want) << col << "," << row;
            }
        }
        for (int col : c.texts) {
            for (int row = 3; row <= CorrectionScreen::kRows; ++row) {
                if (loaded.factor.CellType(col, row) == kCellTypeStaticText)
                    continue;
                // The standard lot's column comes back only from the sales-comparison database.
                const QString want = col == 3 && c.approach != 5 ? QString() : TextFor(col, row);
                EXPECT_EQ(loaded.factor.GetText(col, row), want) << col << "," << row;
            }
        }
        EXPECT_EQ(loaded.controls.text(U("ImText1"), 0), U("A"));
        // The load fills the key boxes as well; 1 is the key's first number, while its second is
        // 0.
        EXPECT_EQ(loaded.controls.number(U("ImNumber1"), 4), 1);
    }
}

// Lot B is saved between the two saves of A, so a delete that ignored the lot key would take B's
// cells with it.
TEST_F(GridCellTablesTest, SavingAgainReplacesTheLotsCellsOnly) {
    const Contract &c = Contracts()[0];
    CorrectionScreen first, other, second;
    Fill(first, c);
    Fill(other, c, 7, "他");
    Fill(second, c, 3, "改");
    SaveHosei_SI_05(first, Key("A"));
    SaveHosei_SI_05(other, Key("B"));
    SaveHosei_SI_05(second, Key("A"));
    // Two lots make 2 × (10 + 1245) = 2510 rows. If the second save of A only added rows, there
    // would be 3765.
    EXPECT_EQ(Count(c, U("SELECT COUNT(*) FROM サブテーブル")), 2 * (c.listCells + c.numberCells));
    EXPECT_EQ(Count(c, U("SELECT COUNT(*) FROM サブテーブル２")), 2 * c.textCells);

    for (const char *lot : {"A", "B"}) {
        AddMainRow(c, Key(lot));
        CorrectionScreen loaded;
        LoadHosei_SI_05(loaded, Key(lot));
        const bool a = lot[0] == 'A';
        // A must show its second save, 504.5 + 3 = 507.5, and B its only one, 511.5.
        EXPECT_EQ(loaded.factor.GetText(5, 4), NumberFor(5, 4, a ? 3 : 7)) << lot;
        EXPECT_EQ(loaded.factor.GetText(8, 40), TextFor(8, 40, a ? "改" : "他")) << lot;
        EXPECT_EQ(loaded.cases[0].GetText(12, 5), CStr(12005 + (a ? 3 : 7))) << lot;
    }
}

// An empty key has to stop a save before the file is created, not merely before rows are written.
TEST_F(GridCellTablesTest, EmptyKeyWritesNothingAndCreatesNoFile) {
    CorrectionScreen h;
    Fill(h, Contracts()[0]);
    // A blank lot name with both numbers 0 counts as empty, although the municipality is given.
    SaveHoseiAll(h, LotKey::FromInputs(7, U("東町"), QString(), 0, 0));
    for (const Contract &c : Contracts())
        EXPECT_FALSE(FileExists(LotFilePath(U(c.file)))) << c.file;
    LoadHoseiAll(h, LotKey());
    EXPECT_TRUE(h.controls.text(U("ImText1"), 0).isEmpty());
}

// A save must replace a lot's cells as a whole or not at all. The error comes in the text table,
// after the list and number cells have been written, so those have to be rolled back too.
TEST_F(GridCellTablesTest, FailedSaveLeavesThePreviousCells) {
    const Contract &c = Contracts()[0];
    CorrectionScreen good, bad;
    Fill(good, c);
    SaveHosei_SI_05(good, Key("A"));
    Fill(bad, c, 9, "誤");
    bad.factor.SetText(20, 2, QString(300, QLatin1Char('x'))); // too long for the text table, written last
    EXPECT_THROW(SaveHosei_SI_05(bad, Key("A")), DbError);
    // Also inside a lot save that goes on after the failure: the caller's other files still commit.
    {
        LotTransaction save;
        EXPECT_THROW(SaveHosei_SI_05(bad, Key("A")), DbError);
        // Saving to another file after the caught error shows that the failure undoes SI_05 alone
        // and leaves the outer transaction able to commit.
        SaveHosei_SI_06(good, Key("A"));
        EXPECT_TRUE(save.Commit());
    }
    AddMainRow(c, Key("A"));
    CorrectionScreen loaded;
    LoadHosei_SI_05(loaded, Key("A"));
    // The rejected save carried salt 9 and would have left 513.5 here; the first save's 504.5 must
    // remain.
    EXPECT_EQ(loaded.factor.GetText(5, 4), NumberFor(5, 4));
    EXPECT_EQ(loaded.factor.GetText(8, 40), TextFor(8, 40));
    EXPECT_EQ(Count(c, U("SELECT COUNT(*) FROM サブテーブル")), c.listCells + c.numberCells);
    EXPECT_TRUE(FileExists(LotFilePath(U("SI_06.MDB"))));
}

// Covers the list values that come from the lot's record rather than from the cell tables.
TEST_F(GridCellTablesTest, RecordFieldsAndAreaMarksFillTheCaseLists) {
    const LotKey key = Key("A");
    Database created; // the records only: no stored cells, so the marks of row 2 stay as the records give them
    CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), created);
    CreateDb_SI_08(1, LotFilePath(U("SI_08.MDB")), created);
    // The digit in a field name is the list row: 目標格差5 goes to row 5 and 補正後価格3 to row 3. The
    // spaces after T01 are there to be trimmed.
    AddMainRow(Contracts()[0], key, U(", 比準価格, 管理1, 番号1, 取引価格1, 地域印1, 地域印2, 目標格差5, 補正後価格3"),
               {123000, U("T01  "), 12, 98000, 1, 2, -3.5, 101000});
    AddMainRow(Contracts()[3], key, U(", 公番号№, 公番号, 公番号１, 公地域印, 基地域印, 基価格２, 基目標格差"),
               {3, U("住-1"), 4, 1, 0, 87000, 2});
    CorrectionScreen h;
    LoadHoseiAll(h, LotKey::FromInputs(0, QString(), U("A"), 1, 0)); // municipality from the work file
    const GridModel &sales = h.cases[0];
    EXPECT_EQ(sales.GetText(1, 1), U("T01"));
    EXPECT_EQ(sales.GetText(2, 1), U("12"));
    EXPECT_EQ(sales.GetText(3, 1), U("98000"));
    EXPECT_EQ(sales.GetText(10, 3), U("101000"));
    EXPECT_EQ(sales.GetText(15, 5), U("-3.5"));
    EXPECT_EQ(h.controls.number(U("ImNumber1"), 0), 123000);
    // The mark reads "1" only for exactly 1.
    EXPECT_EQ(h.factor.GetText(4, 2), U("1"));
    // 地域印2 holds 2, which reads as "0", and 地域印3 was not set at all, which gives "0" as well.
    EXPECT_EQ(h.factor.GetText(8, 2), U("0"));
    EXPECT_EQ(h.factor.GetText(12, 2), U("0"));
    const GridModel &points = h.cases[3];
    // Fields that begin with 公 fill row 1 of this list, and those that begin with 基 fill row 2.
    EXPECT_EQ(points.GetText(1, 1), U("3"));
    EXPECT_EQ(points.GetText(2, 1), U("住-1"));
    EXPECT_EQ(points.GetText(3, 1), U("4"));
    EXPECT_EQ(points.GetText(9, 2), U("87000"));
    EXPECT_EQ(points.GetText(14, 2), U("2"));
    EXPECT_EQ(h.factor.GetText(32, 2), U("1"));
    EXPECT_EQ(h.factor.GetText(36, 2), U("0"));
}

// Loading lays stored cells over whatever the grid holds, so a cell the loader skips keeps its
// earlier content.
TEST_F(GridCellTablesTest, LoadersWriteStoredTextsButNeverZerosNorStaticCells) {
    const LotKey key = Key("A");
    CorrectionScreen saved;
    saved.factor.SetText(5, 10, U("0"));
    saved.factor.SetText(25, 10, U("4"));
    SaveHosei_SI_05(saved, key);
    SaveHosei_SI_06(saved, key);
    {
        Database db = Database::OpenDatabase(LotFilePath(U("SI_05.MDB")));
        // The update finds a row to change because a save stores static and empty cells too. The
        // loader must still not show the X.
        db.Execute(U("UPDATE サブテーブル２ SET 値 = 'X' WHERE № = 2 AND 列 = 4 AND 行 = 19")); // a group row
        db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２) "
                     "VALUES (7, '東町', 'A', 1, 0)"));
        db.Close();
    }
    CorrectionScreen h; // not cleared: what the loaders leave shows
    h.factor.SetText(5, 10, U("7"));
    h.factor.SetText(8, 30, U("前の条件"));
    LoadHosei_SI_05(h, key);
    EXPECT_EQ(h.factor.GetText(5, 10), U("7"));    // a stored 0 is never written
    EXPECT_EQ(h.factor.GetText(8, 30), QString()); // a stored empty text is
    EXPECT_EQ(h.factor.GetText(4, 19), QString()); // static cells are skipped
    // The income loader reads its cells also without a record row.
    LoadHosei_SI_06(h, key);
    EXPECT_EQ(h.factor.GetText(25, 10), U("4"));
}

// The counterpart of the round trip: the cells are in the files, but without a row in 主テーブル these
// two loaders leave the grid blank.
TEST_F(GridCellTablesTest, SalesAndPointCellsNeedTheLotsRecord) {
    const LotKey key = Key("A");
    CorrectionScreen saved;
    saved.factor.SetText(5, 10, U("3"));
    saved.factor.SetText(33, 10, U("6"));
    SaveHosei_SI_05(saved, key);
    SaveHosei_SI_08(saved, key);
    CorrectionScreen h;
    LoadHosei_SI_05(h, key);
    LoadHosei_SI_08(h, key);
    EXPECT_EQ(h.factor.GetText(5, 10), QString());
    EXPECT_EQ(h.factor.GetText(33, 10), QString());
}

} // namespace
