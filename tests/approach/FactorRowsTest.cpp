/*
 * Checks how the rows of the factor grids get their names, cell formats and drop-down lists. The
 * names come from an item set in SI_YOU_4.MDB, the categories and list entries from the comparison
 * tables in SI_HJN.MDB, and both are found by use and table name. Set_Hosei_Komoku comes first,
 * since it names the rows and fills the shared factorItems arrays; Set_Hosei_KakutiComboList then
 * turns matching cells into lists. The SI_12 and SI_11 grids have their own list functions, which
 * go by the item names already in the grid.
 */
#include <gtest/gtest.h>

#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "common/DbOpener.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/LotTestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class FactorRowsTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetApproachContext();
        // The work path has to be the folder that file() writes to, and the adopted table name the
        // one that makeSet and addTable store, or the lookups would find nothing.
        workFile().gszWorkPath = LotWorkFolder();
        gtSettings().AdoptedTableName = U("2027標準");
    }
    void TearDown() override {
        ResetApproachContext();
        LotTestEnv::TearDown();
    }

    QString file(const char *name) const { return LotFilePath(U(name)); }

    // The SI_YOU_4 set (住宅, 2027標準): its count row and item rows (row, 比準項目, 項目名).
    void makeSet(int count, std::initializer_list<std::tuple<int, const char *, const char *>> rows) {
        CreateDb_SI_YOU_4(file("SI_YOU_4.MDB"));
        Database db = Database::OpenDatabase(file("SI_YOU_4.MDB"));
        const QString sql = U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                              "VALUES ('住宅', '2027標準', ?, ?, ?)");
        // Row 0 of a set is not an item: its 比準項目 holds the row count as text. The count is given
        // apart from the rows, so a test can make the two disagree.
        db.Execute(sql, {0.0, QString::number(count), QString()});
        for (const auto &[row, item, name] : rows)
            db.Execute(sql, {double(row), U(item), U(name)});
    }
    void makeHjn() { CreateDb_SI_HJN(file("SI_HJN.MDB")); }
    // One comparison table of the use 住宅 and its heading rows.
    void addTable(const char *condition, const char *item, int category, std::vector<const char *> titles,
                  int headingRows = -1) {
        Database db = Database::OpenDatabase(file("SI_HJN.MDB"));
        // A negative headingRows stands for the number of titles given, blank ones included, so
        // {"", ""} is stored as 2. Heading rows are numbered from 1.
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 比準表名, 条件, 項目名, カテゴリー, 見出最大行数) "
                     "VALUES ('住宅', '2027標準', ?, ?, ?, ?)"),
                   {U(condition), U(item), double(category), double(headingRows < 0 ? titles.size() : headingRows)});
        for (size_t i = 0; i < titles.size(); ++i)
            db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                         "VALUES ('住宅', '2027標準', ?, ?, ?, ?)"),
                       {U(condition), U(item), double(i + 1), U(titles[i])});
    }
};

TEST_F(FactorRowsTest, KomokuNamesSpareRowsAndFormatsValueCellsByCategory) {
    makeSet(30, {{4, "道路幅員", "道路幅員"},
                 {5, "舗装の有無", "舗装"},
                 {9, "間口", "間口名"},
                 {20, "最寄り駅名", "駅名20"},
                 {26, "最寄り駅名", "駅名26"},
                 {27, "最寄り駅への距離", "駅距離27"}});
    makeHjn();
    addTable("街路条件", "道路幅員", 2, {"4m未満"});
    addTable("街路条件", "舗装の有無", 1, {"有", "無"});
    GridModel &grid = CurrentCorrection().factor;
    for (int r : {20, 26, 27})
        grid.SetText(0, r, QString::number(r));
    // Stands for a name left by a set shown earlier. The new set has no row 10, so the name has to
    // disappear.
    grid.SetText(1, 10, U("前のセットの項目"));

    EXPECT_EQ(Set_Hosei_Komoku(U("住宅"), U("2027標準"), grid), 30);
    EXPECT_EQ(grid.GetText(1, 9), U("間口名"));
    EXPECT_EQ(grid.GetText(1, 26), U("駅名26"));
    EXPECT_TRUE(grid.GetText(1, 10).isEmpty()); // a spare name of the earlier set
    EXPECT_EQ(grid.GetText(1, 4), U("道路幅員"));
    // The set calls this row 駅名20, yet the grid keeps its built-in label. Only spare rows such as
    // 9 and 26 take their name from the set.
    EXPECT_EQ(grid.GetText(1, 20), U("最寄り駅への距離")); // design-time rows keep their label
    EXPECT_EQ(grid.GetText(1, 3), U("【街路条件】"));
    // Only a spare transport row naming a place loses its row header.
    EXPECT_TRUE(grid.GetText(0, 26).isEmpty());
    EXPECT_EQ(grid.GetText(0, 20), U("20"));
    EXPECT_EQ(grid.GetText(0, 27), U("27"));

    // Category 2 is a numeric range and category 1 a choice of headings. The category of a row
    // decides the alignment of its value cells: row 4 with category 2 is set differently from row
    // 5 with category 1.
    const FactorItemArrays &a = factorItems();
    EXPECT_EQ(a.gaFactorItemCategory[4], 2);
    EXPECT_EQ(a.gaFactorItemCategory[5], 1);
    for (int c : {3, 4, 8, 36})
        EXPECT_EQ(grid.TypeHAlign(c, 4), 1) << c;
    for (int c : {3, 4, 8, 36}) {
        EXPECT_EQ(grid.TypeHAlign(c, 5), 0) << c;
        EXPECT_EQ(grid.TypeEditCharSet(c, 5), 6) << c;
    }
}

TEST_F(FactorRowsTest, KomokuWithoutRowsOrFileCountsZero) {
    GridModel &grid = CurrentCorrection().factor;
    grid.SetText(1, 9, U("旧"));
    EXPECT_EQ(Set_Hosei_Komoku(U("住宅"), U("2027標準"), grid), 0); // no SI_YOU_4.MDB

    // A count of 0 wins over the rows present: row 4 exists in the file but is not loaded into the
    // item array. Old spare names are still cleared, while the section heading in row 19 stays.
    makeSet(0, {{4, "道路幅員", "道路幅員"}});
    makeHjn();
    grid.SetText(1, 9, U("旧"));
    EXPECT_EQ(Set_Hosei_Komoku(U("住宅"), U("2027標準"), grid), 0);
    EXPECT_TRUE(grid.GetText(1, 9).isEmpty());
    EXPECT_EQ(grid.GetText(1, 19), U("【交通接近条件】"));
    EXPECT_TRUE(FactorItemArrays::At(factorItems().gaszYouHikakuKomoku, 4).isEmpty());
}

TEST_F(FactorRowsTest, CommercialItemFollowsReportStyleAlsoForItsCategory) {
    gtSettings().SummaryStyleNo = 3;
    makeSet(45, {{42, "営業の種別(商)", "営業の種別"}});
    makeHjn();
    // The table is stored only under 地域の種別(商). Category 2 can therefore be found only if the item
    // is renamed for report style 3 before its category is looked up.
    addTable("環境条件", "地域の種別(商)", 2, {});
    LoadAry_YOU_4(U("住宅"), U("2027標準"), QString());
    EXPECT_EQ(factorItems().gaszYouHikakuKomoku[42], U("地域の種別(商)"));
    EXPECT_EQ(factorItems().gaFactorItemCategory[42], 2);
}

// Names are compared whole, not by their beginning: 最寄り駅 with a trailing blank falls to その他,
// although 最寄り駅路線名 is a station.
TEST_F(FactorRowsTest, KyoriShubetsuByExactName) {
    const std::pair<const char *, const char *> cases[] = {
        {"最寄り駅路線名", "駅"},
        {"最寄りバス停名", "バス停"},
        {"圏域の中心（住）", "商業施設"},
        {"商業中心への接近性(商)", "商業施設"},
        {"最寄公共施設への距離", "公共施設"},
        {"幹線道路への距離（工）", "幹線道路"},
        {"交通その他", "その他"},
        {"最寄り駅 ", "その他"},
    };
    for (const auto &[name, kind] : cases)
        EXPECT_EQ(Get_KyoriShubetsu(U(name)), U(kind)) << name;
}

TEST_F(FactorRowsTest, HeadingListsGoToConditionCellsAndEveryCaseColumn) {
    makeSet(80, {{20, "最寄り駅への距離", "駅"}, {21, "最寄りバス停への距離", "バス"}, {74, "形状", "形状"}});
    makeHjn();
    // The blank title in the middle is left out of the list, and each entry that remains is
    // followed by a tab, which gives "近い\t遠い\t".
    addTable("交通条件", "最寄り駅への距離", 1, {"近い", "", "遠い"});
    addTable("交通条件", "最寄りバス停への距離", 2, {"100m", "200m"});
    addTable("画地条件", "形状", 1, {"整形", "不整形"});
    GridModel &grid = CurrentCorrection().factor;
    Set_Hosei_Komoku(U("住宅"), U("2027標準"), grid);
    grid.SetText(1, 74, U("形状"));
    ApproachScreen screen(U("SI_05"));
    // This overload gets no use as an argument, so the label on the screen must name it before the
    // call.
    screen.controls.setText(U("Label5"), 0, U("住宅"));

    Set_Hosei_KakutiComboList(screen, CurrentCorrection());
    for (int c : {3, 4, 8, 36}) {
        EXPECT_EQ(grid.CellType(c, 20), kCellTypeComboBox) << c;
        EXPECT_EQ(grid.TypeComboBoxList(c, 20), U("近い\t遠い\t")) << c;
        // The lists only offer values; a text that is not among them can still be typed.
        EXPECT_TRUE(grid.TypeComboBoxEditable(c, 20)) << c;
        EXPECT_EQ(grid.TypeComboBoxList(c, 74), U("整形\t不整形\t")) << c;
    }
    EXPECT_EQ(grid.CellType(3, 21), kCellTypeEdit); // numeric range: typed
    EXPECT_EQ(grid.TypeMaxEditLen(3, 21), kCondMaxLen);
    EXPECT_EQ(grid.ForeColor(10, 19), 0xFFFFFFL);
    EXPECT_FALSE(screen.controls.visible({U("List1"), 0}));
}

TEST_F(FactorRowsTest, BulkInputListsOnlyItsOwnColumn) {
    makeSet(30, {{20, "最寄り駅への距離", "駅"}});
    makeHjn();
    addTable("交通条件", "最寄り駅への距離", 1, {"近い"});
    GridModel grid;
    // A bare GridModel has no factor rows yet, so the layout must come before the names and lists.
    // The other tests use the grid in CurrentCorrection instead.
    LayOutFactorGrid(grid);
    Set_Hosei_Komoku(U("住宅"), U("2027標準"), grid);
    // In the BulkInput form only column 4 gets the list; columns 3 and 8, which are lists in the
    // Correction form, stay plain edit cells.
    Set_Hosei_KakutiComboList(grid, U("住宅"), FactorGridForm::BulkInput);
    EXPECT_EQ(grid.TypeComboBoxList(4, 20), U("近い\t"));
    EXPECT_EQ(grid.CellType(3, 20), kCellTypeEdit);
    EXPECT_EQ(grid.CellType(8, 20), kCellTypeEdit);
}

TEST_F(FactorRowsTest, MissingComparisonTablesSayWhatIsMissing) {
    makeSet(30, {{20, "最寄り駅への距離", "駅"}});
    // makeHjn is left out on purpose here, so SI_HJN.MDB does not exist when the lists are asked
    // for.
    GridModel &grid = CurrentCorrection().factor;
    Set_Hosei_Komoku(U("住宅"), U("2027標準"), grid);
    bool hidden = false;
    MsgBoxResponder box;
    // The answer must be in place before the call that raises the message. Afterwards allAnswered
    // shows that the message did come, and hidden that the callback ran.
    box.answer(vbOK, U("対象のファイルが存在しません！"));
    Set_Hosei_KakutiComboList(grid, U("住宅"), FactorGridForm::Correction, {{}, [&] { hidden = true; }});
    EXPECT_TRUE(box.allAnswered());
    EXPECT_TRUE(hidden);
    EXPECT_EQ(grid.CellType(3, 20), kCellTypeEdit);
}

TEST_F(FactorRowsTest, IndividualityAndFactorDifferenceGridsGetTheirLists) {
    CreateDb_SI_YOU_2(file("SI_YOU_2.MDB"));
    CreateDb_SI_YOU_1(file("SI_YOU_1.MDB"));
    for (const char *f : {"SI_YOU_2.MDB", "SI_YOU_1.MDB"}) {
        Database db = Database::OpenDatabase(file(f));
        // Numbering starts again at 1 for each file. 形状 is row 1 of the set but row 5 of the grid
        // below, so the lists have to be matched by item name and not by row number.
        double row = 0;
        for (const char *item : {"形状", "間口", "道路幅員"})
            db.Execute(
                U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目) VALUES ('住宅', '2027標準', ?, ?)"),
                {++row, U(item)});
    }
    makeHjn();
    addTable("画地条件", "形状", 1, {"整形"});
    addTable("画地条件", "間口", 2, {"5m"});
    addTable("街路条件", "道路幅員", 1, {"広い", "狭い"});

    GridModel si12;
    si12.SetMaxCols(8);
    si12.SetMaxRows(10);
    // Column 2 holds the item names that choose the list, so it is filled before the call. Row 6
    // has a numeric range and becomes an edit cell limited to 16 characters.
    si12.SetText(2, 5, U("形状"));
    si12.SetText(2, 6, U("間口"));
    si12.SetText(2, 9, U("形状"));  // the last row but one
    // Rows 9 and 10 carry the same item to mark the limit: row 9 still gets its list, while row
    // 10, being the last, must stay an edit cell.
    si12.SetText(2, 10, U("形状")); // the last row is a total
    Set_SI_12_ComboList(si12, U("住宅"));
    for (int c : {5, 7}) {
        EXPECT_EQ(si12.TypeComboBoxList(c, 5), U("整形\t")) << c;
        EXPECT_EQ(si12.CellType(c, 6), kCellTypeEdit) << c;
        EXPECT_EQ(si12.TypeMaxEditLen(c, 6), 16) << c;
        EXPECT_EQ(si12.CellType(c, 9), kCellTypeComboBox) << c;
        EXPECT_EQ(si12.CellType(c, 10), kCellTypeEdit) << c;
    }
    EXPECT_EQ(si12.CellType(6, 5), kCellTypeEdit);

    GridModel si11;
    si11.SetMaxCols(13);
    si11.SetMaxRows(45);
    si11.SetText(2, 10, U("道路幅員"));
    // The same item as in row 10, but in a row outside the condition groups, so the name alone
    // does not bring a list.
    si11.SetText(2, 16, U("道路幅員")); // no group
    Set_SI_11_ComboList(si11, U("住宅"));
    for (int c : {5, 9, 13})
        EXPECT_EQ(si11.TypeComboBoxList(c, 10), U("広い\t狭い\t")) << c;
    EXPECT_EQ(si11.CellType(5, 16), kCellTypeEdit);
}

// The set is looked up under the table name as it stands, the comparison table under "2027標準" when it is empty;
// a table whose headings have no titles leaves its cell as it was.
TEST_F(FactorRowsTest, AnEmptyTableNameSeeksTheStandardTableAndUntitledHeadingsChangeNothing) {
    gtSettings().AdoptedTableName.clear();
    CreateDb_SI_YOU_4(file("SI_YOU_4.MDB"));
    {
        Database db = Database::OpenDatabase(file("SI_YOU_4.MDB"));
        const QString sql = U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                              "VALUES ('住宅', '', ?, ?, ?)");
        db.Execute(sql, {0.0, U("30"), QString()});
        db.Execute(sql, {20.0, U("最寄り駅への距離"), U("駅")});
        db.Execute(sql, {21.0, U("最寄りバス停への距離"), U("バス")});
    }
    makeHjn();
    addTable("交通条件", "最寄り駅への距離", 1, {"近い"});
    addTable("交通条件", "最寄りバス停への距離", 1, {"", ""});
    GridModel grid;
    LayOutFactorGrid(grid);
    EXPECT_EQ(Set_Hosei_Komoku(U("住宅"), QString(), grid), 30);
    // The length 5 is a marker. Row 21 has a category 1 table whose titles are both blank, so no
    // list can be built, and finding the 5 again shows that the cell was not touched.
    grid.SetTypeMaxEditLen(GridBlock(4, 21), 5);
    Set_Hosei_KakutiComboList(grid, U("住宅"), FactorGridForm::BulkInput);
    EXPECT_EQ(grid.CellType(4, 20), kCellTypeComboBox);
    EXPECT_EQ(grid.TypeComboBoxList(4, 20), U("近い\t"));
    EXPECT_EQ(grid.CellType(4, 21), kCellTypeEdit);
    EXPECT_EQ(grid.TypeMaxEditLen(4, 21), 5);
}

} // namespace
