/*
 * Checks how a parent lot's factor differences P are corrected by its child's rates C, as (100 +
 * P) / (100 + C) - 1 in percent, rounded to a whole number. SetUp writes a chain of files for one
 * parent and one child: lot tree, register, factor-item table, the parent's difference grid and
 * the child's rates. Calc_OyakoKakusa follows that chain and writes to the shared correction
 * screen, which Cell reads back. The settings, item names and case key set there are links of the
 * same chain, so changing one can empty results in several tests.
 */
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/GridCellTables.h"
#include "approach/ParentChildCorrection.h"
#include "common/Paths.h"
#include "lots/LotOrder.h"
#include "platform/db/Database.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

const QString kKeyFields = QStringLiteral("市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");

// Parent P-1 with child C-1 (position 2); the child's rows follow the factor rows below.
class ParentChildCorrectionTest : public test::LotTestEnv {
protected:
    // The child's row in the lot tree repeats this key as SQL literals (7, '東町', 'P', 1, 0), so
    // both have to change together.
    const LotKey parent = LotKey::FromInputs(7, U("東町"), U("P"), 1, 0);
    const LotKey child = LotKey::FromInputs(7, U("東町"), U("C"), 1, 0);

    void SetUp() override {
        LotTestEnv::SetUp();
        ResetApproachContext();
        // Has to equal the 書式名 of the factor-item rows below, just as the register's 用途区分 has to
        // equal their 用途区域.
        gtSettings().AdoptedTableName = U("2027標準");
        workFile().gszWorkPath = LotWorkFolder(); // where the factor-item sets are read
        Database db;
        CreateDb_SI_04(1, LotTreeDbPath(), db);
        With(LotTreeDbPath(), [&](Database &t) {
            t.Execute(U("INSERT INTO 主テーブル (") + kKeyFields + U(", 親, 位置) VALUES (?, ?, ?, ?, ?, 1, 1)"),
                      parent.Values());
            t.Execute(U("INSERT INTO 主テーブル (") + kKeyFields +
                          U(", 親, 位置, 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
                            "VALUES (?, ?, ?, ?, ?, 0, 2, 7, '東町', 'P', 1, 0)"),
                      child.Values());
        });
        CreateDb_H(1, RegisterDbPath(7), db, U("SI_007_H.MDB"), true);
        With(RegisterDbPath(7), [&](Database &r) {
            r.Execute(U("INSERT INTO 主テーブル (") + kKeyFields + U(", 用途区分) VALUES (?, ?, ?, ?, ?, '住宅')"),
                      parent.Values());
        });
        CreateDb_SI_YOU_1(LotFilePath(U("SI_YOU_1.MDB")));
        With(LotFilePath(U("SI_YOU_1.MDB")), [&](Database &y) {
            y.Execute(U("INSERT INTO 主テーブル (用途区域, 書式名) VALUES ('住宅', '2027標準')"));
            const auto row = [&](int no, const char *youin, const char *hyotaku) {
                y.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目) "
                            "VALUES ('住宅', '2027標準', ?, ?, ?)"),
                          {double(no), U(youin), U(hyotaku)});
            };
            row(0, "20", "");
            row(2, "幅員", "道路幅員"); // 街路条件, rate at 行番号 11
            row(16, "上水道", "");      // 環境条件, no rate row
        });
        CreateDb_SI_05(1, LotFilePath(U("SI_05.MDB")), db);
        // Column 5 holds the parent's differences; the corrected results appear in column 7 of the
        // same rows.
        for (auto [row, p] : {std::pair{4, 5.0}, {5, 2.0}, {37, -10.4}, {38, 8.0}, {74, 8.0}})
            AddCell(LotFilePath(U("SI_05.MDB")), parent, 5, row, p);
        CreateDb_SI_11(1, LotFilePath(U("SI_11.MDB")), db);
        // The child's one rate, 2 at 行番号 11, serves grid rows 4 and 5: P = 5 gives 3 and P = 2
        // gives 0.
        With(LotFilePath(U("SI_11.MDB")), [&](Database &r) {
            r.Execute(U("INSERT INTO サブテーブル１ (") + kKeyFields +
                          U(", 行番号, 格差率１) VALUES (?, ?, ?, ?, ?, 11, 2)"),
                      child.Values());
        });
        // Factor rows: group and comparison item per grid row.
        FactorItemArrays &a = factorItems();
        const auto item = [&](int row, const char *group, const char *name) {
            a.gaszYouJoken[size_t(row)] = U(group);
            a.gaszYouHikakuKomoku[size_t(row)] = U(name);
        };
        item(4, "街路条件", "道路幅員"); // found by 標宅項目
        item(5, "街路条件", "幅員");     // found by 要因項目; P = C gives 0
        item(37, "環境条件", "上水道");
        item(38, "環境条件", "");
        item(74, "その他条件", "上水道");
        // The case key of slot 1. A slot without one counts as holding no case, and its column
        // stays empty.
        CorrectionScreen &h = CurrentCorrection();
        h.cases[0].SetText(1, 1, U("T01"));
        h.cases[0].SetText(2, 1, U("5"));
    }
    void TearDown() override {
        ResetApproachContext();
        LotTestEnv::TearDown();
    }

    // Closes the file as soon as f returns, so this handle is gone before the calculation reads
    // the file or a test renames it.
    template <class F> static void With(const QString &path, F &&f) {
        Database db = Database::OpenDatabase(path);
        f(db);
        db.Close();
    }
    // № is fixed at 2 in the SQL. The bound values follow the column list: the five key parts,
    // then column, row and value.
    static void AddCell(const QString &path, const LotKey &key, int col, int row, double value) {
        With(path, [&](Database &db) {
            QVariantList p = key.Values();
            p << col << row << value;
            db.Execute(U("INSERT INTO サブテーブル (") + kKeyFields +
                           U(", №, 列, 行, 値) VALUES (?, ?, ?, ?, ?, 2, ?, ?, ?)"),
                       p);
        });
    }
    static QString Cell(int col, int row) { return CurrentCorrection().factor.GetText(col, row); }
};

TEST_F(ParentChildCorrectionTest, WorkedExamples) {
    struct Case {
        double p, c, result;
    };
    // 90 / 105 is 0.857, so -10 against 5 gives -14. With C = 0 the result is P itself, still
    // rounded: -10.4 gives -10.
    for (const Case k : {Case{5, 2, 3}, Case{-10, 5, -14}, Case{4, 4, 0}, Case{-10.4, 0, -10}}) {
        // 99 is none of the expected results, so a match proves that r was written, even where the
        // result is 0.
        double r = 99;
        ASSERT_TRUE(ParentChildDifference(k.p, k.c, r));
        EXPECT_EQ(r, k.result) << k.p << " " << k.c;
    }
    double r = 99;
    // C = -100 makes the divisor 100 + C zero, which is reported by the return value.
    EXPECT_FALSE(ParentChildDifference(5, -100, r));
}

TEST_F(ParentChildCorrectionTest, ChildRatesCorrectTheParentsDifferences) {
    // The last argument is the case's label column; the result goes three columns to the right of
    // it.
    Calc_OyakoKakusa(CurrentCorrection(), child, 4);
    EXPECT_EQ(Cell(7, 4), U("3"));     // (105 / 102 - 1) × 100
    EXPECT_EQ(Cell(7, 5), QString());  // result 0 leaves the cell
    EXPECT_EQ(Cell(7, 37), U("-10"));  // matched item without a rate row: P itself, rounded
    EXPECT_EQ(Cell(7, 38), QString()); // no item name
    EXPECT_EQ(Cell(7, 74), QString()); // その他条件 never finds an item
}

TEST_F(ParentChildCorrectionTest, NoValuesWithoutAChildOrACase) {
    CorrectionScreen &h = CurrentCorrection();
    Calc_OyakoKakusa(h, parent, 4); // a parent lot
    Calc_OyakoKakusa(h, child, 8);  // slot 2 holds no case
    Calc_OyakoKakusa(h, child, 5);  // not a case label column
    // 7, 11 and 8 are the columns that label columns 4, 8 and 5 would fill.
    for (int col : {7, 11, 8})
        EXPECT_EQ(Cell(col, 4), QString()) << col;
}

TEST_F(ParentChildCorrectionTest, GroupVariantTakesTheChildsColumnOfTheDifferenceGrid) {
    // With this setting the child's rates come from its own column in SI_14.MDB, chosen by its 位置
    // in the lot tree, instead of from the 行番号 rows of SI_11.MDB.
    gtSettings().GroupEvaluationInUse = 1;
    Database db;
    CreateDb_SI_14(1, LotFilePath(U("SI_14.MDB")), db);
    AddCell(LotFilePath(U("SI_14.MDB")), child, 9, 4, -50); // 4 × 位置 2 + 1
    AddCell(LotFilePath(U("SI_14.MDB")), child, 9, 5, -100);
    // A stored 0 is a value: 108 / 100 gives 8. Row 37 has no child row at all and gets nothing,
    // whereas the other variant treats a missing rate as 0.
    AddCell(LotFilePath(U("SI_14.MDB")), child, 9, 74, 0);
    CurrentCorrection().factor.SetText(7, 5, U("keep"));
    Calc_OyakoKakusa(CurrentCorrection(), child, 4);
    EXPECT_EQ(Cell(7, 4), U("110"));   // (105 / 50 - 1) × 100
    EXPECT_EQ(Cell(7, 5), U("keep"));  // no value for a child at -100
    EXPECT_EQ(Cell(7, 37), QString()); // no child row: no value
    EXPECT_EQ(Cell(7, 74), U("8"));    // no item lookup in this variant
}

TEST_F(ParentChildCorrectionTest, SalesLoaderFillsTheChildsParentChildColumns) {
    With(LotFilePath(U("SI_05.MDB")), [&](Database &db) {
        db.Execute(U("INSERT INTO 主テーブル (") + kKeyFields + U(", 管理1, 番号1) VALUES (?, ?, ?, ?, ?, 'T01', 5)"),
                   child.Values());
    });
    CorrectionScreen &h = CurrentCorrection();
    // Empties the case key set in SetUp, so the loader has to take it from the child's 管理1 and 番号1
    // before the column can be computed.
    h.cases[0].ClearText(GridBlock(1, 1, 2, 1));
    LoadHosei_SI_05(h, child);
    EXPECT_EQ(Cell(7, 4), U("3"));
    EXPECT_EQ(Cell(11, 4), QString());
}

// Each missing piece of the chain ends the column quietly: the lot setting, the register, the parent's use district,
// the table name, the approach's grid cells, the child's rates.
TEST_F(ParentChildCorrectionTest, EachMissingSourceEndsTheColumnQuietly) {
    // Moves the file away only while run is working; the next pass needs the whole chain back in
    // place.
    const auto hidden = [](const QString &file, const std::function<void()> &run) {
        const QString path = LotFilePath(file);
        ASSERT_TRUE(QFile::rename(path, path + U(".away")));
        run();
        ASSERT_TRUE(QFile::rename(path + U(".away"), path));
    };
    // The cell is cleared first because a calculation that ends early leaves old text standing,
    // which would look like a result.
    const auto computed = [&] {
        CorrectionScreen &h = CurrentCorrection();
        h.factor.ClearText(GridBlock(7, 4));
        Calc_OyakoKakusa(h, child, 4);
        return Cell(7, 4);
    };
    // A missing SI_11.MDB ends the column, unlike a missing rate row inside it, which counts as 0.
    for (const char *file : {"SI_04.MDB", "SI_007_H.MDB", "SI_05.MDB", "SI_11.MDB"})
        hidden(U(file), [&] { EXPECT_EQ(computed(), QString()) << file; });
    gtSettings().AdoptedTableName.clear();
    EXPECT_EQ(computed(), QString());
    gtSettings().AdoptedTableName = U("2027標準");
    With(RegisterDbPath(7), [](Database &r) { r.Execute(U("UPDATE 主テーブル SET 用途区分 = ''")); });
    EXPECT_EQ(computed(), QString());
    With(RegisterDbPath(7), [](Database &r) { r.Execute(U("UPDATE 主テーブル SET 用途区分 = '住宅'")); });
    // Shows that the empty results above came from the removed pieces and not from a chain left
    // broken by the test.
    EXPECT_EQ(computed(), U("3")); // everything back
}

} // namespace
