/*
 * Exercises loading and saving of page numbers between the print dialog's grid and SI_PAGE.MDB.
 * Tests fill a grid with lot keys and form names, put rows into the file directly, then load, edit
 * and save. The form name in the header row and the lot key in each row together identify a stored
 * number. Message boxes are answered by a responder that must be set up before the call.
 */
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "lots/LotFixture.h"
#include "lots/PageNumbers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/LotTreeDbs.h"

namespace doza {
namespace {

class PageNumbersTest : public test::LotFixture {
protected:
    // The print dialog's grid: 22 columns, one lot per row, forms 様式１ and 様式２ in columns 6 and 7.
    void setUpGrid(GridModel &grid, int rows) {
        grid.SetMaxCols(22);
        grid.SetMaxRows(rows);
        // Columns 6 to 20 are the fifteen form columns. Their header text is the form name used
        // for storing, so the eight-and-up columns get placeholder names F8 to F20.
        for (int c = 6; c <= 20; ++c)
            grid.SetText(c, 0, QString("F%1").arg(c));
        grid.SetText(6, 0, "様式１");
        grid.SetText(7, 0, "様式２");
        for (int r = 1; r <= rows; ++r) {
            // These cells hold the parts of the lot key. Column 5, the second sub-number, stays
            // blank and still matches the 0 in the key that store() writes.
            grid.SetText(21, r, "7");
            grid.SetText(22, r, "東町");
            grid.SetText(3, r, QString("A%1").arg(r));
            grid.SetText(4, r, "1");
        }
    }
    // Writes a row without going through SavePageNumbers, so a test can set up names with the H30
    // prefix or a row that has a number but no text.
    void store(const char *lot, const char *form, const QVariant &text, double number) {
        Database db = Database::OpenDatabase(LotFilePath("SI_PAGE.MDB"));
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        rs.AddNew();
        WriteLotKey(rs, LotKey{7, "東町", lot, 1, 0});
        rs.SetValue("様式名", QString::fromUtf8(form));
        rs.SetValue("頁番号文字", text);
        rs.SetValue("頁番号", number);
        rs.Update();
    }
    // The pattern keeps only names containing 様式, which drops the F8 to F20 rows. In the name
    // order an H30 row comes before the plain ones.
    QStringList storedForms(const char *lot) {
        Database db = Database::OpenDatabase(LotFilePath("SI_PAGE.MDB"));
        Recordset rs = db.OpenRecordset("SELECT 様式名, 頁番号文字 FROM 主テーブル WHERE 標準宅地番号 = ? AND "
                                        "(様式名 LIKE '*様式*') ORDER BY 様式名",
                                        RecordsetType::Snapshot, {QString::fromUtf8(lot)});
        QStringList forms;
        for (; !rs.IsEOF(); rs.MoveNext())
            forms << rs.Value("様式名").toString() + "=" + rs.Value("頁番号文字").toString();
        return forms;
    }
};

TEST_F(PageNumbersTest, MissingFileIsMadeAndReportedAndTheGridKept) {
    GridModel grid;
    setUpGrid(grid, 1);
    grid.SetText(6, 1, "9");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "保存している頁番号はありません！");
    LoadPageNumbers(grid);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbExclamation);
    EXPECT_TRUE(QFileInfo::exists(LotFilePath("SI_PAGE.MDB")));
    // The grid is not cleared when there was no file to load from, so typed numbers survive.
    EXPECT_EQ(grid.GetText(6, 1), "9");
}

TEST_F(PageNumbersTest, H30RowsAreShownAndSavedUnderThePlainFormName) {
    {
        // The inner scope ends this handle before store() opens the same file.
        Database db;
        CreateDb_SI_PAGE(1, LotFilePath("SI_PAGE.MDB"), db);
    }
    store("A1", "H30様式１", "1-2", 0);
    store("A1", "様式２", QVariant(), 7); // no text: the number shows
    store("A2", "様式１", "3", 0);
    store("A2", "H30様式１", "old", 0); // the plain name wins

    GridModel grid;
    setUpGrid(grid, 2);
    // No row is stored for this column, so loading has to blank the old text.
    grid.SetText(8, 1, "stale");
    LoadPageNumbers(grid);
    EXPECT_EQ(grid.GetText(6, 1), "1-2");
    EXPECT_EQ(grid.GetText(7, 1), "7");
    EXPECT_EQ(grid.GetText(8, 1), "");
    EXPECT_EQ(grid.GetText(6, 2), "3");
    EXPECT_EQ(grid.GetText(7, 2), "");

    grid.SetText(7, 2, "4");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "頁番号を保存しました。");
    SavePageNumbers(grid);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
    // The number loaded from the H30 row is now under the plain name, and the H30 row of A1 is
    // gone.
    EXPECT_EQ(storedForms("A1"), QStringList({"様式１=1-2", "様式２=7"}));
    // A2 had both names, so its H30 row was not the one shown and saving leaves it as it was.
    EXPECT_EQ(storedForms("A2"), QStringList({"H30様式１=old", "様式１=3", "様式２=4"}));
    // Every form column of every row is kept, an empty one with the empty text.
    Database db = Database::OpenDatabase(LotFilePath("SI_PAGE.MDB"));
    Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS n FROM 主テーブル");
    // Two lots with fifteen form columns make 30 rows, and the remaining H30 row of A2 makes 31.
    EXPECT_EQ(rs.Value("n").toInt(), 2 * 15 + 1);
}

} // namespace
} // namespace doza
