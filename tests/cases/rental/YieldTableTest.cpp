/*
 * Checks the yield table's storage and its row editing without any form. YieldTable_Prepare
 * creates the database file, and YieldTable_Load and YieldTable_Save carry ten rows between it and
 * a grid. Inserting and deleting change only the grid, so those tests never touch the file.
 * Questions to the user are answered by a MsgBoxResponder that lives just for the block around the
 * call.
 */
#include <gtest/gtest.h>

#include "../calc/WorkFolderFixture.h"
#include "cases/rental/YieldTable.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "storage/FolderSettings.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class YieldTableTest : public test::WorkFolderTest {
protected:
    // The base class comes first, since the table's path is asked for within the work folder it
    // sets up.
    void SetUp() override {
        WorkFolderTest::SetUp();
        file = YieldTablePath();
        YieldTable_SetupGrid(grid);
    }
    // The stored rows as "行|地域名|r|N|cm|dm|kihon_r".
    QStringList stored() {
        // Reads the file itself, not the grid, so a test sees what a save really wrote. Ordering
        // by 行 makes list index 0 row 1.
        QStringList out;
        WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM 実質賃料計算表 ORDER BY 行"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QStringList f;
                for (const char *n : {"行", "地域名", "r", "N", "cm", "dm", "kihon_r"})
                    f << Nz_Str(rs.Value(U(n)));
                out << f.join(U("|"));
            }
        });
        return out;
    }
    // Each number tells its origin: row 2, column 3 holds 23. Column 1 is left alone because it
    // holds the button.
    void fillRow(int row, const QString &area) {
        grid.SetText(2, row, area);
        for (int col = 3; col <= 7; ++col)
            grid.SetText(col, row, QString::number(row * 10 + col));
    }
    QString file;
    GridModel grid;
};

TEST_F(YieldTableTest, FirstUseCreatesTheFileAndClosingStoresTenZeroRows) {
    EXPECT_TRUE(file.endsWith(U("/SI_CHIN3.MDB")));
    ASSERT_FALSE(FileExists(file));
    YieldTable_Prepare(file);
    ASSERT_TRUE(FileExists(file));
    YieldTable_Load(file, grid);
    EXPECT_EQ(grid.DataRowCnt(), 0);
    EXPECT_EQ(grid.MaxRows(), 10);
    EXPECT_EQ(grid.TypeButtonText(1, 4), U("代入"));

    // Empty rows are saved too: a grid without data still gives ten records, with an empty area
    // and zeros.
    YieldTable_Save(file, grid);
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.first(), U("1||0|0|0|0|0"));
    EXPECT_EQ(rows.last(), U("10||0|0|0|0|0"));
}

TEST_F(YieldTableTest, RoundTripShowsStoredZerosAsEmptyCells) {
    YieldTable_Prepare(file);
    grid.SetText(2, 1, U("駅前"));
    grid.SetText(3, 1, U("5.5"));
    grid.SetText(4, 1, U("20"));
    grid.SetText(7, 1, U("1.25"));
    // Row 10 is filled with a gap above it, which shows that rows keep their position and are not
    // closed up.
    grid.SetText(2, 10, U("郊外"));
    YieldTable_Save(file, grid);
    EXPECT_EQ(stored().first(), U("1|駅前|5.5|20|0|0|1.25"));

    GridModel again;
    YieldTable_SetupGrid(again);
    YieldTable_Load(file, again);
    EXPECT_EQ(again.GetText(2, 1), U("駅前"));
    EXPECT_EQ(again.GetText(3, 1), U("5.5"));
    EXPECT_EQ(again.GetText(5, 1), U("")); // stored 0
    EXPECT_EQ(again.GetText(7, 1), U("1.25"));
    EXPECT_EQ(again.GetText(2, 10), U("郊外"));
    const YieldRow r = YieldTable_Row(again, 1);
    EXPECT_EQ(r.area, U("駅前"));
    EXPECT_EQ(r.r, 5.5);
    EXPECT_EQ(r.n, 20);
    // Column 5 is an empty cell here; read as a row, it counts as 0 again.
    EXPECT_EQ(r.depositMonths, 0);
    EXPECT_EQ(r.basicRate, 1.25);
}

TEST_F(YieldTableTest, InsertAsksOnlyWhenTheLastRowHoldsData) {
    // Nine rows leave row 10 empty, so the first insert pushes out nothing.
    for (int row = 1; row <= 9; ++row)
        fillRow(row, QStringLiteral("地域%1").arg(row));
    {
        MsgBoxResponder boxes; // no question: row 10 is empty
        EXPECT_TRUE(YieldTable_InsertRow(grid, 3));
        EXPECT_TRUE(boxes.calls().empty());
    }
    EXPECT_EQ(grid.GetText(2, 3), U(""));
    EXPECT_EQ(grid.GetText(2, 4), U("地域3"));
    EXPECT_EQ(grid.GetText(2, 10), U("地域9"));
    EXPECT_EQ(grid.TypeButtonText(1, 3), U("代入")); // the inserted row keeps its button

    // Row 10 now holds 地域9 from the first insert, so the next insert would lose it and has to ask.
    fillRow(3, U("新"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("挿入すると最後の行のデータは欠落します。よろしいですか？"));
        EXPECT_FALSE(YieldTable_InsertRow(grid, 1));
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    // After Cancel the grid is as before, at both ends.
    EXPECT_EQ(grid.GetText(2, 1), U("地域1"));
    EXPECT_EQ(grid.GetText(2, 10), U("地域9"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_TRUE(YieldTable_InsertRow(grid, 1));
    }
    EXPECT_EQ(grid.GetText(2, 2), U("地域1"));
    EXPECT_EQ(grid.GetText(2, 10), U("地域8")); // 地域9 dropped out
    // Row 0 is no data row: the insert is refused.
    EXPECT_FALSE(YieldTable_InsertRow(grid, 0));
}

TEST_F(YieldTableTest, DeleteAsksWithTheRowNumber) {
    for (int row = 1; row <= 3; ++row)
        fillRow(row, QStringLiteral("地域%1").arg(row));
    {
        MsgBoxResponder boxes;
        // The number in the question is the row passed to the call. This text and the shorter one
        // below both fit the same question.
        boxes.answer(vbCancel, U("2行目を削除します。よろしいですか？"));
        EXPECT_FALSE(YieldTable_DeleteRow(grid, 2));
    }
    EXPECT_EQ(grid.GetText(2, 2), U("地域2"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("2行目を削除します。"));
        EXPECT_TRUE(YieldTable_DeleteRow(grid, 2));
    }
    // Row 3 moves up into row 2 and leaves row 3 empty. The row that comes in at the bottom must
    // have its button as well.
    EXPECT_EQ(grid.GetText(2, 2), U("地域3"));
    EXPECT_EQ(grid.GetText(2, 3), U(""));
    EXPECT_EQ(grid.TypeButtonText(1, 10), U("代入"));
}

} // namespace
