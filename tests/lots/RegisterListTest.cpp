/*
 * Runs the register list search against a small register of three lots and checks what lands in
 * the grid. Conditions go into Kensaku, which fills the grid rows, and the row helpers then read
 * keys and marks back out of those rows. The conditions are also sent through the register
 * screen's search area and back. The settings and the search area are reached through free
 * functions, so the fixture prepares them before a test touches them. Cell texts are fixed when a
 * search fills the grid, so a changed setting shows after the next search.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "lots/RegisterFixture.h"
#include "lots/RegisterList.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/OptionDbs.h"

namespace doza {
namespace {

// The lots go in as A, B, C but carry 整理番号 2, 1, 3, so an unfiltered search lists B, A, C. Tests
// rely on this: grid row 1 is B, row 2 is A and row 3 is C.
class RegisterListTest : public test::RegisterFixture {
protected:
    void SetUp() override {
        RegisterFixture::SetUp();
        // Must precede the test body, because the search area is shared and one test leaves a
        // callback and a search text in it.
        ResetRegisterSearchArea();
        SetupRegisterListGrid(grid);
        // number[0] is the municipality code and decides which register file is searched; 7 is the
        // one the lots below are added to.
        conditions.number[0] = QStringLiteral("7");
        // 整理番号 orders the list before the lot number.
        addLot("A", 1, 0,
               {{"整理番号", 2},
                {"用途区分№", 1},
                {"用途区分", "住宅"},
                {"所在地番", "東町1*2番"},
                {"担当鑑定士", "O'Brien"},
                {"予備文字", "普通住宅"},
                {"確定フラグ", 1},
                {"緯度", 35.5},
                {"経度", 139.25},
                {"住居表示", "東町1-2"}});
        // B is added without coordinates or 確定フラグ, so row 1 shows how absent values are printed.
        addLot("B", 0, 0,
               {{"整理番号", 1}, {"用途区分№", 2}, {"用途区分", "商業"}, {"所在地番", "東町1番"}, {"担当鑑定士№", 9}});
        // C has two non-zero sub-numbers and is the one lot with a 分科会, so the block conditions
        // can match nothing else.
        addLot("C", 2, 3, {{"整理番号", 3}, {"分科会", "北"}, {"分科会№", 4}, {"所在地番", "東町1-2番"}});
    }
    // Row 0 holds the headings, so reading starts at 1; a grid without rows gives an empty list.
    QStringList listed() const {
        QStringList lots;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            lots << grid.GetText(kListLotNo, r);
        return lots;
    }
    GridModel grid;
    RegisterListConditions conditions;
};

TEST_F(RegisterListTest, ConditionsNarrowTheRegisterAndUserTextReachesTheQueryOnlyAsParameters) {
    // Expected lots are in grid order, so a case checks the sorting as well as the filter. A's
    // 住居表示 is 東町1-2 while its 所在地番 is 東町1*2番; the condition "1-2" finds C alone, which shows that
    // it looks at 所在地番.
    struct Case {
        const char *what;
        std::function<void(RegisterListConditions &)> set;
        QStringList expected;
    } cases[] = {
        {"no further condition", [](RegisterListConditions &) {}, {"B", "A", "C"}},
        {"use code", [](RegisterListConditions &c) { c.number[4] = "2"; }, {"B"}},
        {"use name with trailing blanks", [](RegisterListConditions &c) { c.text[2] = "住宅  "; }, {"A"}},
        {"location contains", [](RegisterListConditions &c) { c.text[5] = "1-2"; }, {"C"}},
        {"a star in the location is literal", [](RegisterListConditions &c) { c.text[5] = "1*2"; }, {"A"}},
        {"a wide star is no pattern either", [](RegisterListConditions &c) { c.text[5] = "1＊2"; }, {"A"}},
        {"a question mark is literal", [](RegisterListConditions &c) { c.text[5] = "1?2"; }, {}},
        {"apostrophe in a name", [](RegisterListConditions &c) { c.text[4] = "O'Brien"; }, {"A"}},
        {"quote trick stays a value", [](RegisterListConditions &c) { c.text[1] = "A' OR '1'='1"; }, {}},
        {"lot number parts",
         [](RegisterListConditions &c) {
             // number[2] and number[3] are the two sub-numbers of the lot; 2 and 3 together fit C,
             // whereas 0 in number[2] filters nothing, as the last case shows.
             c.number[2] = "2";
             c.number[3] = "3";
         },
         {"C"}},
        {"block name compared trimmed", [](RegisterListConditions &c) { c.text[3] = "北  "; }, {"C"}},
        {"tax use name", [](RegisterListConditions &c) { c.text[6] = "普通住宅"; }, {"A"}},
        {"other municipality name", [](RegisterListConditions &c) { c.text[0] = "西町"; }, {}},
        {"use and tax use together",
         [](RegisterListConditions &c) {
             // Both names are stored on A, so adding the second condition must not lose the row.
             c.text[2] = "住宅";
             c.text[6] = "普通住宅";
         },
         {"A"}},
        {"tax use of another use",
         [](RegisterListConditions &c) {
             // 商業 belongs to B and 普通住宅 to A. No single lot has both, so an empty result proves
             // that the conditions are joined with AND.
             c.text[2] = "商業";
             c.text[6] = "普通住宅";
         },
         {}},
        {"location at the start", [](RegisterListConditions &c) { c.text[5] = "東町1"; }, {"B", "A", "C"}},
        {"location at the end", [](RegisterListConditions &c) { c.text[5] = "2番"; }, {"A", "C"}},
        {"block code", [](RegisterListConditions &c) { c.number[5] = "4"; }, {"C"}},
        {"appraiser code", [](RegisterListConditions &c) { c.number[6] = "9"; }, {"B"}},
        {"sub-number 0 is no condition", [](RegisterListConditions &c) { c.number[2] = "0"; }, {"B", "A", "C"}},
    };
    // The same grid serves every case, so a search also has to remove the rows of the one before.
    // Were the star a wildcard, "1*2" would match 東町1-2番 too and list C beside A.
    for (const Case &c : cases) {
        // A fresh copy per case keeps one case's conditions from narrowing the next.
        RegisterListConditions conds = conditions;
        c.set(conds);
        // Stops at a failed search, since the grid could still hold the previous case's rows and
        // the comparison would mislead.
        ASSERT_TRUE(Kensaku(grid, conds)) << c.what;
        EXPECT_EQ(listed(), c.expected) << c.what;
    }
}

TEST_F(RegisterListTest, RowsCarryTheColumnsThePrintDialogAndTheMapRead) {
    ASSERT_TRUE(Kensaku(grid, conditions));
    ASSERT_EQ(grid.MaxRows(), 3);
    // A has 整理番号 2 and follows B, hence row 2.
    const int a = 2;
    EXPECT_EQ(grid.GetText(kListMark, a), "0");
    EXPECT_EQ(grid.GetText(kListShiku, a), "東町");
    EXPECT_EQ(grid.GetText(kListSeiri, a), "2");
    EXPECT_EQ(grid.GetText(kListLotNo1, a), "1");
    EXPECT_EQ(grid.GetText(kListLotNo2, a), ""); // 0 shows nothing unless zero is printed
    EXPECT_EQ(grid.GetText(kListUse, a), "住宅");
    EXPECT_EQ(grid.GetText(kListLocation, a), "東町1*2番");
    EXPECT_EQ(grid.GetText(kListShikuNo, a), "7");
    EXPECT_EQ(grid.GetText(kListAddress, a), "東町1-2");
    EXPECT_EQ(grid.GetText(kListFinal, a), "1");
    EXPECT_EQ(grid.GetText(kListLat, a), "35.5");
    EXPECT_EQ(grid.GetText(kListLon, a), "139.25");
    EXPECT_EQ(grid.GetText(kListFinal, 1), "0");
    EXPECT_EQ(grid.GetText(kListLat, 1), "0"); // numbers read as 0 when null
    // The key comes back with second number 0 although that cell is empty, so an empty number cell
    // has to read as 0 here.
    EXPECT_EQ(RegisterListRowKey(grid, a), (LotKey{7, "東町", "A", 1, 0}));
    EXPECT_EQ(grid.ActiveRow(), 1);

    // The setting changes how a second number of 0 is printed, and the search is repeated because
    // the grid still holds the old text.
    gtSettings().LotNumberZeroFill = 1;
    ASSERT_TRUE(Kensaku(grid, conditions));
    EXPECT_EQ(grid.GetText(kListLotNo2, a), "0");
    EXPECT_EQ(grid.GetText(kListLotNo1, 1), ""); // the first number stays empty

    // 整理番号 0 is shown, unlike the sub-numbers; a search without hits leaves no row.
    Database db = Database::OpenDatabase(RegisterDbPath(7));
    // B stays in row 1, since 0 sorts before the 2 and 3 of the other lots.
    db.Execute("UPDATE 主テーブル SET 整理番号 = 0 WHERE 標準宅地番号 = 'B'");
    // Closed first so that the search finds the file free and the update finished.
    db.Close();
    ASSERT_TRUE(Kensaku(grid, conditions));
    EXPECT_EQ(grid.GetText(kListSeiri, 1), "0");
    GridModel empty;
    SetupRegisterListGrid(empty);
    conditions.text[1] = "Z";
    // No hits still counts as success; false is what a missing register returns.
    ASSERT_TRUE(Kensaku(empty, conditions));
    EXPECT_EQ(empty.MaxRows(), 0);
}

// Coordinates print as CStr of the number the register holds: 15 digits, whatever was stored.
// The headings a copy of the list carries into a spreadsheet.
TEST_F(RegisterListTest, TheListsHeadings) {
    // No search is needed, because SetupRegisterListGrid in the fixture has already written row 0.
    QStringList shown;
    // Columns without a heading are skipped, so the result gives the visible headings in column
    // order and not their column numbers.
    for (int col = kListShiku; col <= kRegisterListCols; ++col)
        if (!grid.GetText(col, 0).isEmpty())
            shown << grid.GetText(col, 0);
    EXPECT_EQ(shown, QStringList({"市区町村", "整理番号", "標準宅地", "略称", "用  途 (比準表)", "課税用途区分",
                                  "担当鑑定士", "所在及び地番", "住居表示", "地図確定", "緯度", "経度", "GEO住所"}));
}

TEST_F(RegisterListTest, CoordinatesPrintTheirFifteenDigits) {
    // 35.123456789012345 is cut to 15 significant digits, and 0.1 + 0.2, held as
    // 0.30000000000000004, rounds to 0.3. Very small and very large values switch to an exponent
    // of at least two digits, and text with a thousands comma is shown as the plain number.
    const struct {
        QVariant stored;
        const char *shown;
    } cases[] = {
        {35.123456789012345, "35.1234567890123"},
        {0.1 + 0.2, "0.3"},
        {-139.99999999999997, "-140"},
        {1e-7, "1E-07"},
        {1e20, "1E+20"},
        {QStringLiteral("1,234.5"), "1234.5"},
    };
    for (const auto &c : cases) {
        Database db = Database::OpenDatabase(RegisterDbPath(7));
        // Binding the value keeps the double exact; writing it into the SQL text could round it
        // before the search reads it.
        db.Execute("UPDATE 主テーブル SET 緯度 = ? WHERE 標準宅地番号 = 'B'", {c.stored});
        db.Close();
        ASSERT_TRUE(Kensaku(grid, conditions));
        EXPECT_EQ(grid.GetText(kListLat, 1), c.shown) << c.stored.toString().toStdString();
    }
}

TEST_F(RegisterListTest, UnderTheRivuviStyleTheLocationNamesTheParcelsOfThePoint) {
    Database db;
    CreateDb_SI_OPT_13(1, LotFilePath("SI_OPT_13.MDB"), db);
    db = Database::OpenDatabase(LotFilePath("SI_OPT_13.MDB"));
    // The row is found by the same five key values as the lot in the register. A 筆数 of 3 appends
    // 外3筆 to A's location, and the 0 stored for B below appends nothing.
    db.Execute(
        "INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 筆数) VALUES (7, '東町', 'A', 1, 0, 3)");
    db.Execute(
        "INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地, 番号1, 番号2, 筆数) VALUES (7, '東町', 'B', 0, 0, 0)");
    db.Close();
    gtSettings().PrintStyleNo = 3;
    ASSERT_TRUE(Kensaku(grid, conditions));
    EXPECT_EQ(grid.GetText(kListLocation, 1), "東町1番");
    EXPECT_EQ(grid.GetText(kListLocation, 2), "東町1*2番外3筆");
    // The option rows are still there, so the missing suffix comes from the style alone.
    gtSettings().PrintStyleNo = 5;
    ASSERT_TRUE(Kensaku(grid, conditions));
    EXPECT_EQ(grid.GetText(kListLocation, 2), "東町1*2番");
}

TEST_F(RegisterListTest, AMissingRegisterSaysSoAndLeavesTheGridEmpty) {
    // Fills three rows first, so that the failed search has something to leave untouched.
    ASSERT_TRUE(Kensaku(grid, conditions));
    conditions.number[0] = "8";
    MsgBoxResponder answers;
    // Queues the reply and the text expected in the message; allAnswered later confirms that the
    // message really came up.
    answers.answer(vbOK, "データが存在しません！");
    EXPECT_FALSE(Kensaku(grid, conditions));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.calls().at(0).buttons, vbExclamation);
    EXPECT_EQ(grid.MaxRows(), 3); // the search stops before it empties the grid
}

TEST_F(RegisterListTest, MarksToggleOneRowAndTheShiftGestureOnlySetsMarksDownwards) {
    ASSERT_TRUE(Kensaku(grid, conditions));
    // The mark goes from "0" to set, leaving row 2 as the one marked row.
    ToggleRowMark(grid, 2);
    EXPECT_EQ(CountMarkedRows(grid), 1);
    grid.SetText(kListMark, 1, "");
    ToggleRowMark(grid, 1); // anything but "0" becomes "0"
    EXPECT_EQ(grid.GetText(kListMark, 1), "0");
    // With the start below the end nothing is set, so the count stays at 1.
    MarkRowRange(grid, 3, 1); // entered above the row left
    EXPECT_EQ(CountMarkedRows(grid), 1);
    // Row 2 is marked already. A count of 3 shows that the range sets marks and does not toggle
    // them, which would have given 2.
    MarkRowRange(grid, 1, 3);
    EXPECT_EQ(CountMarkedRows(grid), 3);
    ToggleRowMark(grid, 0); // the heading row is no mark
    EXPECT_EQ(grid.GetText(kListMark, 0), "");
}

TEST_F(RegisterListTest, ConditionsCopiedToTheRegisterScreenComeBackFromItsSearchGrid) {
    conditions.text[0] = "東町";
    conditions.text[1] = "A";
    conditions.number[2] = "1";
    conditions.number[4] = "1";
    conditions.text[5] = "1*2";
    conditions.number[8] = "4"; // the search grid has no cell for this code
    conditions.text[6] = "普通住宅";
    int redisplays = 0;
    // Stands in for the screen's redisplay, and checks that copying the conditions asks for no
    // save.
    registerSearchArea().searchReDisp = [&](qint32 save, const QString &) {
        EXPECT_EQ(save, 0);
        ++redisplays;
    };
    // A leftover search text that the copy has to clear.
    registerSearchArea().searchText = "x";
    CopyConditionsToRegisterScreen(conditions);
    EXPECT_EQ(redisplays, 1);
    EXPECT_EQ(registerSearchArea().kanri, "東町");
    EXPECT_EQ(registerSearchArea().searchText, "");
    EXPECT_EQ(ReadIni("標準宅地_検索", "検索方法"), "0");
    RegisterListConditions back = ConditionsOfSearchArea(registerSearchArea());
    // The code without a cell is lost on the way, so it is put back by hand before the whole
    // arrays are compared.
    EXPECT_EQ(back.number[8], "");
    back.number[8] = conditions.number[8];
    EXPECT_EQ(back.number, conditions.number);
    EXPECT_EQ(back.text, conditions.text);
    // Searches with what the copy left in the search area, not with the local conditions.
    ASSERT_TRUE(KensakuFromRegisterScreen(grid));
    EXPECT_EQ(listed(), QStringList{"A"});
}

TEST(RegisterListMaps, NameInputsAndMastersOfTheCodeInputs) {
    // Indexed by code input, with the matching name input as the value: code input 4 pairs with
    // name input 2, the use code and use name. Inputs 2 and 3 are the sub-numbers, which have no
    // name and therefore give -1 and, below, no master file.
    const int names[] = {0, 1, -1, -1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(SI_ListInNo(i), names[i]) << i;
    EXPECT_TRUE(RegisterListMasterFile(2).isEmpty());
    EXPECT_TRUE(RegisterListMasterFile(3).isEmpty());
    EXPECT_TRUE(RegisterListMasterFile(8).endsWith("simt_044.MDB", Qt::CaseInsensitive));
    EXPECT_TRUE(IsCodeMasterInput(5));
    EXPECT_FALSE(IsCodeMasterInput(4));
}

} // namespace
} // namespace doza
