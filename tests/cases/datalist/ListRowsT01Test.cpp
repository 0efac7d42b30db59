/*
 * Checks the sheet layout and the row filler of the data list for the kind 取引宅地. The fixture makes
 * a case file and two small master files, points the list state at them and lays out a sheet that
 * has columns but no rows. The fill tests store cases, collect their keys and run the filler,
 * which puts the case of a key into the row at the same place in the list; the results are read
 * back as cell text. The layout tests leave the filler out and ask the sheet for its settings.
 * Rows must be added before either kind of check can look at them.
 */
#include <gtest/gtest.h>

#include <set>

#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/datalist/ListHiddenColumns.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/db/Database.h"
#include <QFile>
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace list_rows_t01_test {

using namespace doza::datalist;

using doza::test::HiddenColumns;

// googletest builds a new object and runs SetUp for each test, so the list state and the sheet
// start fresh, and a test can replace a master file before it fills.
class ListRowsT01Test : public test::CaseDbFixture {
protected:
    // The base fixture is set up first because makeDb, path and folders rest on it. The layout
    // comes last and leaves the sheet at 0 rows, which is why the tests below set the row count
    // themselves or go through fill.
    void SetUp() override {
        CaseDbFixture::SetUp();
        path_ = makeDb(U("取引宅地"), U("T01.MDB"), [](const QString &p) {
            Database db;
            Create_TorihikiDB("SI_T01", p, db);
        });
        state.pu_ReDisp_Ini(path_, U("取引宅地"));
        // The names in columns 48 and 49 are looked up in master files under this folder, so it
        // has to be set before a fill.
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        Database db;
        // The second file holds the municipalities of prefecture 13, whose code ends the file
        // name. A case with prefecture 13 and municipality 101 therefore gets both names, while
        // one with prefecture 99 has neither a row in the first file nor a file of its own.
        const QString prefs = path("MASTER/MST_002.MDB"), towns = path("MASTER/MST_003_13.MDB");
        Create_MasterDB(1, 8, prefs, db);
        ASSERT_TRUE(DB_Open(db, prefs));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都')"));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (2, 14, '神奈川県')"));
        // One Database object serves both masters in turn, so the first file is closed before the
        // second is created with it.
        DB_Close(db);
        Create_MasterDB(5, 20, towns, db);
        ASSERT_TRUE(DB_Open(db, towns));
        // 内容 and 印刷内容 differ here, which lets a test tell them apart: column 49 is expected to
        // show 千代田, the printed form, and not 千代田区.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田')"));
        DB_Close(db);
        ZpfSetupSpd_T01(sheet);
    }

    // Sizes the sheet to end at the last key, then fills from row `first` on. With 351 keys from
    // row 3 the sheet gets 3 - 1 + 351 = 353 rows, and the rows above `first` stay blank. Cases
    // must be stored before the call.
    void fill(std::vector<ListRowKey> keys, int first = 1) {
        sheet.SetMaxRows(first - 1 + int(keys.size()));
        MsgBoxResponder none; // a missing master is skipped without a word
        Jirei_Data_Disp(state, m_db, sheet, first, keys);
    }
    // Gives the stored text, not the formatted one: an area of 240 reads "240" here, while
    // DisplayText gives "240.00".
    QString cell(int col, int row = 1) const { return sheet.GetText(col, row); }

    QString path_;
    DataListState state;
    GridModel sheet;
};

TEST_F(ListRowsT01Test, LayoutHas67ColumnsWithTheHiddenKeysAndTypedCells) {
    EXPECT_EQ(sheet.MaxCols(), 67);
    EXPECT_EQ(sheet.MaxRows(), 0);
    EXPECT_EQ(sheet.ColsFrozen(), 3);
    // Columns 64 to 66 hold the composed sort keys and 67 the evaluator's code; the filler writes
    // them like visible columns, so the tests can read them by number.
    EXPECT_EQ(HiddenColumns(sheet), (std::set<int>{49, 51, 64, 65, 66, 67}));
    const std::pair<int, const char *> titles[] = {
        {1, "印"},        {2, "管　理"},   {12, "所在及び地番"}, {16, "相続税路線価格１"},
        {45, "地図確定"}, {51, "GEO住所"}, {63, "管理番号"},     {67, "評価員ｺｰﾄﾞ"}};
    for (const auto &[col, title] : titles)
        EXPECT_EQ(sheet.GetText(col, 0), U(title)) << col;
    sheet.SetMaxRows(1); // the column settings reach rows added later
    EXPECT_EQ(sheet.CellType(1, 1), kCellTypeCheckBox);
    EXPECT_EQ(sheet.CellType(45, 1), kCellTypeCheckBox);
    EXPECT_EQ(sheet.TypeFloatDecimalPlaces(19, 1), 2);
    EXPECT_TRUE(sheet.TypeFloatSeparator(13, 1));
    EXPECT_FALSE(sheet.TypeFloatSeparator(3, 1));
    EXPECT_EQ(sheet.TypeHAlign(23, 1), 1);
    EXPECT_DOUBLE_EQ(sheet.ColWidth(12), 26);
}

TEST_F(ListRowsT01Test, ResidentialCaseShowsPageFourAndEveryDerivedColumn) {
    // After the header fields come the value rows and then the code rows, each written as page,
    // item, value. So {1, 2, 13} is item 2 of page 1, the prefecture, and {1, 5, 2018} in the last
    // list is the era code of the survey date.
    addCase(U("A-01"), 5,
            {{"事例区分公開", 9},
             {"事例番号", U("J-7")},
             {"評価員", U("佐藤")},
             {"所在地番", U("一丁目")},
             {"地番", U("5-1")},
             {"住居表示", U("1-2-3   ")},
             {"調査和暦", U("令和")},
             {"契約日和暦", U("令和")},
             {"取引和暦", U("平成")},
             {"土地の種別", U("宅地")},
             {"規模区分", 1},
             {"確定フラグ", 1}},
            {{1, 2, 13},      {1, 3, 101},   {1, 4, 12},     {1, 5, 3},   {1, 6, 4},    {1, 7, 0},      {1, 8, 250.5},
             {1, 10, 10.5},   {1, 24, 30},   {1, 25, 1},     {1, 26, 2},  {1, 37, 6},   {1, 38, 2},     {1, 39, 15},
             {3, 24, 139.75}, {3, 25, 35.5}, {4, 0, 100000}, {4, 5, 2.5}, {4, 6, 98.5}, {4, 7, 110000}, {5, 0, 1}},
            {{1, 3, 4321}, {1, 5, 2018}});
    fill({{U("A-01"), 5}});

    // The survey date is era code 2018 plus year 3, month 4 and a day of 0 kept as 00, giving
    // 2021/04/00. Column 24 takes the contract date, year item 38, month item 37 and day item 39,
    // so 令和 2 gives 2020/06/15 although a transaction date is stored too. The area is 250.5 - 10.5
    // = 240. Column 49 is named through the pair 13 and 101, and column 50 loses its trailing
    // blanks.
    const std::pair<int, const char *> cells[] = {
        {2, "A-01"},         {3, "5"},          {4, "秘"},      {5, "J-7"},     {6, "12"},          {7, "佐藤"},
        {11, "101"},         {12, "一丁目5-1"}, {13, "110000"}, {14, "100000"}, {23, "2021/04/00"}, {24, "2020/06/15"},
        {28, "2.5"},         {29, "98.5"},      {30, "宅地"},   {38, "240"},    {45, "1"},          {46, "35.5000000"},
        {47, "139.7500000"}, {48, "東京都"},    {49, "千代田"}, {50, "1-2-3"},  {63, "A-01－5"},    {67, "4321"}};
    for (const auto &[col, text] : cells)
        EXPECT_EQ(cell(col), U(text)) << col;
    EXPECT_EQ(sheet.DisplayText(38, 1), U("240.00"));
    // The place part is the municipality code followed by the padded address. Fixed widths keep
    // the parts of a sort key aligned from row to row.
    const QString place = U("101") + PadText(U("一丁目5-1"), 60);
    // The first key is padded to 40 characters, 4 for A-01 and 36 blanks, and the number is
    // zero-filled to six digits, so that 5 sorts before 12 as text. The other two sort columns put
    // the case number or the place in front.
    EXPECT_EQ(cell(64), U("A-01") + QString(36, u' ') + U("000005") + place);
    EXPECT_EQ(cell(65), PadText(U("J-7"), 20) + U("000012") + place);
    EXPECT_EQ(cell(66), place + PadText(U("A-01"), 40) + U("000005"));
    EXPECT_EQ(cell(1), QString());  // the tick is never written
    EXPECT_EQ(cell(15), QString()); // no row (4, 1): left empty
}

// A master that opens but cannot be read (here without its 内容) names nothing and is told once for the fill, not
// once for each of its rows; the other master is still read.
TEST_F(ListRowsT01Test, AnUnreadableMasterIsToldOnceForTheFill) {
    // SetUp has already made a readable prefecture master at this path; it is removed so that one
    // with only the code column can take its place.
    ASSERT_TRUE(QFile::remove(path("MASTER/MST_002.MDB")));
    {
        Database db = Database::CreateDatabase(path("MASTER/MST_002.MDB"), DbLocale::Japanese);
        db.Execute(U("CREATE TABLE マスタ (コード LONG)"));
        db.Close();
    }
    for (const char *k : {"A-01", "A-02"})
        addCase(U(k), 1, {}, {{1, 2, 13}, {1, 3, 101}}, {});
    // The filler is called directly because fill() brings its own responder with no answer
    // prepared, and here one box is expected.
    sheet.SetMaxRows(2);
    MsgBoxResponder box;
    box.answer(vbOK, U("MST_002.MDB"));
    const std::vector<ListRowKey> keys{{U("A-01"), 1}, {U("A-02"), 1}};
    Jirei_Data_Disp(state, m_db, sheet, 1, keys);
    EXPECT_TRUE(box.allAnswered());
    // Both rows ask for prefecture 13, so a message per row would make two calls.
    EXPECT_EQ(box.calls().size(), 1u);
    for (int row : {1, 2}) {
        EXPECT_EQ(cell(48, row), QString()) << row;
        EXPECT_EQ(cell(49, row), U("千代田")) << row;
    }
}

// A 宅地見込地 case takes its prices from page 5, and page 4 is not used to fill gaps: column 28 stays
// empty although item (4, 5) is 3, and column 14 shows 40000, not 777.
TEST_F(ListRowsT01Test, ProspectiveCaseShowsPageFiveAndFallsBackWhereRowsAreMissing) {
    // Trailing blanks of the land type do not matter; the survey date has items but no era code.
    addCase(U("B"), 1,
            {{"事例区分公開", 1},
             {"土地の種別", U("宅地見込地  ")},
             {"規模区分", 0},
             {"調査和暦", U("令和")},
             {"契約日和暦", U("令和")},
             {"取引和暦", U("平成")}},
            {{1, 2, 99},
             {1, 5, 3},
             {1, 6, 4},
             {1, 7, 1},
             {1, 10, 5},
             {1, 24, 30},
             {1, 25, 1},
             {1, 26, 2},
             {1, 38, 2},
             {1, 37, 6},
             {4, 0, 777},
             {4, 5, 3},
             {5, 0, 40000},
             {5, 5, 90},
             {5, 6, 50000}});
    fill({{U("B"), 1}});
    // The contract date lacks its day item 39, so column 24 falls back to the transaction date: 平成
    // 30 is 1988 + 30 = 2018, then month 1 and day 2. A 規模区分 of 0 selects no area, which counts as
    // 0, and 0 less the private road of 5 gives -5. Prefecture 99 is in no master, so both names
    // stay empty.
    const std::pair<int, const char *> cells[] = {{4, ""},    {13, "50000"}, {14, "40000"},      {28, ""},
                                                  {29, "90"}, {23, ""},      {24, "2018/01/02"}, {38, "-5"},
                                                  {46, ""},   {48, ""},      {49, ""},           {67, ""}};
    for (const auto &[col, text] : cells)
        EXPECT_EQ(cell(col), U(text)) << col;
}

TEST_F(ListRowsT01Test, LandTypesChoosePageFourOrFive) {
    // What counts is that the type begins with 宅地見込地: a suffix after it still means page 5, but
    // 見込地 alone means page 4, as does an empty type.
    const std::pair<const char *, const char *> types[] = {
        {"宅地", "4"}, {"", "4"}, {"宅地見込地", "5"}, {"宅地見込地（森林）", "5"}, {"見込地", "4"}};
    std::vector<ListRowKey> keys;
    double n = 1;
    for (const auto &[type, page] : types) {
        // The price on each page is the page's own number, so column 14 shows directly which page
        // was read.
        addCase(U("T"), n, {{"土地の種別", U(type)}}, {{4, 0, 4}, {5, 0, 5}});
        keys.push_back({U("T"), n++});
    }
    fill(keys);
    for (int r = 1; r <= int(keys.size()); ++r)
        EXPECT_EQ(cell(14, r), U(types[r - 1].second)) << types[r - 1].first;
}

TEST_F(ListRowsT01Test, BulkFillWritesEachKeyIntoItsRowInKeyOrder) {
    // More keys than one block of a query, given out of their stored
    // order, from row 3 on, with one key that has no case.
    std::vector<ListRowKey> keys;
    // One transaction spans the 1500 cases, and it is committed before the filler reads them.
    m_db.BeginTrans();
    for (int i = 1500; i >= 1; --i) {
        addCase(U("K"), i, {{"事例番号", U("J%1").arg(i)}}, {{1, 4, double(i)}}, {{1, 3, double(i * 10)}});
        // The loop counts down, so the list runs from 350 to 1 and index k holds case 350 - k. The
        // other 1150 cases are stored but not listed.
        if (i <= 350)
            keys.push_back({U("K"), double(i)});
    }
    m_db.CommitTrans();
    // The unknown key takes index 300 and pushes case 50 to index 301, which is row 304 when
    // filling starts at row 3.
    keys.insert(keys.begin() + 300, ListRowKey{U("missing"), 1});
    fill(keys, 3);
    ASSERT_EQ(sheet.MaxRows(), 353);
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(cell(3, 3), U("350"));
    EXPECT_EQ(cell(5, 3), U("J350"));
    // A key without a case leaves its own row blank; the following rows do not move up.
    EXPECT_EQ(cell(2, 3 + 300), QString());
    EXPECT_EQ(cell(3, 3 + 301), U("50"));
    EXPECT_EQ(cell(6, 3 + 301), U("50"));
    EXPECT_EQ(cell(67, 3 + 301), U("500"));
    EXPECT_EQ(cell(3, 353), U("1"));
    EXPECT_EQ(cell(67, 353), U("10"));
}

TEST_F(ListRowsT01Test, UnlistedCasesAndCasesWithoutItemsDoNotDisturbTheOtherRows) {
    // Every third case is left out of the list; every fifth has no value rows; value rows of a case that has
    // no header row lie between them; one key comes twice.
    m_db.BeginTrans();
    std::vector<ListRowKey> keys;
    for (int i = 1; i <= 300; ++i) {
        const QString k1 = U("W%1").arg(i % 7); // several cases share 管理１
        // Cases without value or code rows must still show their header fields, with the columns
        // fed by items left empty instead of taking over a neighbour's figures.
        if (i % 5 == 0)
            addCase(k1, i, {{"事例番号", U("J%1").arg(i)}}, {});
        else
            addCase(k1, i, {{"事例番号", U("J%1").arg(i)}}, {{1, 4, double(i)}, {2, 0, 1.5}}, {{1, 3, double(i)}});
        if (i % 3 != 0)
            keys.push_back({k1, double(i)});
    }
    // These value rows belong to a key that has no header row and is not listed, so 99 must not
    // turn up in column 6 of another W3 case.
    addItems(caseTables().gszJireiTable2, U("W3"), 1000.5, {{1, 4, 99}});
    m_db.CommitTrans();
    // The first key is listed again at the end, so case 1 has to appear in both the first and the
    // last row.
    keys.push_back(keys.front());
    fill(keys);
    for (int r = 1; r <= int(keys.size()); ++r) {
        // The expected case number comes from the key, since row and case number drift apart: row
        // 3 holds case 4 because case 3 is not listed, and row 4 holds case 5, whose item columns
        // are blank.
        const int i = int(keys[size_t(r - 1)].n1);
        ASSERT_EQ(cell(3, r), QString::number(i)) << r;
        EXPECT_EQ(cell(5, r), U("J%1").arg(i));
        EXPECT_EQ(cell(6, r), i % 5 == 0 ? QString() : QString::number(i)) << i;
        EXPECT_EQ(cell(67, r), i % 5 == 0 ? QString() : QString::number(i)) << i;
        EXPECT_EQ(cell(36, r), i % 5 == 0 ? QString() : U("1.5")) << i;
    }
}

// Every column of the layout as the appraiser sees it: header, width, cell type, length, decimals, separator and
// alignment; the header row's height, the whole-row selection and unlocked black cells.
TEST_F(ListRowsT01Test, EveryColumnHasItsHeaderWidthAndCell) {
    const struct {
        int col;
        const char *header;
        double width;
        char cell; // T text, N decimal, C check box
        // maxLen and right are compared for text columns only, decimals and separator for number
        // columns only; elsewhere the table carries 0 or false as filler.
        int maxLen, decimals;
        bool separator, right;
    } cols[] = {
        // A whole date and a signed rate take half a unit more than a bare figure.
        {1, "印", 3, 'C', 0, 0, false, false},
        {2, "管　理", 18, 'T', 40, 0, false, false},
        {3, "番号", 6, 'N', 0, 0, false, false},
        {4, "事例区分", 4, 'T', 20, 0, false, false},
        {5, "事　例", 16, 'T', 20, 0, false, false},
        {6, "番号", 6, 'N', 0, 0, false, false},
        {7, "評価員名", 4, 'T', 20, 0, false, false},
        {8, "ログ番号", 14, 'T', 20, 0, false, false},
        {9, "収集用", 16, 'T', 20, 0, false, false},
        {10, "番号", 6, 'N', 0, 0, false, false},
        {11, "市区町村ｺｰﾄﾞ", 4, 'N', 0, 0, false, false},
        {12, "所在及び地番", 26, 'T', 60, 0, false, false},
        {13, "推定価格", 8, 'N', 0, 0, true, false},
        {14, "取引価格", 8, 'N', 0, 0, true, false},
        {15, "補正後価格", 8, 'N', 0, 0, true, false},
        {16, "相続税路線価格１", 8, 'N', 0, 0, true, false},
        {17, "比準相続税路線価格", 8, 'N', 0, 0, true, false},
        {18, "比準価格水準", 8, 'N', 0, 0, true, false},
        {19, "価格比", 6.5, 'N', 0, 2, false, false},
        {20, "土地総額", 12, 'N', 0, 0, true, false},
        {21, "取引総額", 12, 'N', 0, 0, true, false},
        {22, "建物単価", 8, 'N', 0, 0, true, false},
        {23, "調査年月日", 9.5, 'T', 10, 0, false, true},
        {24, "取引時点", 9.5, 'T', 10, 0, false, true},
        {25, "事情補正", 4, 'N', 0, 1, false, false},
        {26, "月率変動率", 6.5, 'N', 0, 2, false, false},
        {27, "時点修正率", 4, 'N', 0, 1, false, false},
        {28, "建付減価", 4, 'N', 0, 1, false, false},
        {29, "標準化補正", 4, 'N', 0, 1, false, false},
        {30, "土地の種別", 14, 'T', 20, 0, false, false},
        {31, "類型", 8, 'T', 12, 0, false, false},
        {32, "現況地目", 8, 'T', 16, 0, false, false},
        {33, "区域区分", 10, 'T', 18, 0, false, false},
        {34, "用途地区", 6, 'T', 6, 0, false, false},
        {35, "方位", 6, 'T', 6, 0, false, false},
        {36, "幅員", 4, 'N', 0, 1, false, false},
        {37, "道路の種類", 8, 'T', 16, 0, false, false},
        {38, "地積", 6, 'N', 0, 2, true, false},
        {39, "最寄駅名", 10, 'T', 20, 0, false, false},
        {40, "道路距離m", 5, 'N', 0, 0, true, false},
        {41, "直線距離m", 5, 'N', 0, 0, true, false},
        {42, "最寄バス停", 10, 'T', 20, 0, false, false},
        {43, "道路距離m", 5, 'N', 0, 0, true, false},
        {44, "所在地番カタカナ", 7, 'T', 60, 0, false, false},
        {45, "地図確定", 4, 'C', 0, 0, false, false},
        {46, "緯度", 15, 'T', 60, 0, false, true},
        {47, "経度", 15, 'T', 60, 0, false, true},
        {48, "県名", 10, 'T', 60, 0, false, false},
        {49, "市区町村名", 10, 'T', 60, 0, false, false},
        {50, "住居表示", 30, 'T', 60, 0, false, false},
        {51, "GEO住所", 30, 'T', 100, 0, false, false},
        {52, "配分法の適用", 14, 'T', 20, 0, false, false},
        {53, "売主区分", 10, 'T', 10, 0, false, false},
        {54, "売主名", 20, 'T', 40, 0, false, false},
        {55, "買主区分", 10, 'T', 10, 0, false, false},
        {56, "買主名", 20, 'T', 40, 0, false, false},
        {57, "接面状況", 8, 'T', 16, 0, false, false},
        {58, "指定容積率", 8, 'N', 0, 0, true, false},
        {59, "基準容積率", 8, 'N', 0, 0, true, false},
        {60, "防火地域", 4, 'T', 6, 0, false, false},
        {61, "間口", 6, 'N', 0, 2, false, false},
        {62, "奥行", 6, 'N', 0, 2, false, false},
        {63, "管理番号", 20, 'T', 60, 0, false, false},
        {64, "ｿｰﾄ管理番号", 10, 'T', 128, 0, false, false},
        {65, "ｿｰﾄ事例番号", 10, 'T', 128, 0, false, false},
        {66, "ｿｰﾄ所在", 10, 'T', 128, 0, false, false},
        {67, "評価員ｺｰﾄﾞ", 4, 'N', 0, 0, false, false}};
    // A column dropped from the table would otherwise go unchecked without a failure, so the count
    // is fixed before the loop.
    ASSERT_EQ(std::size(cols), 67u);
    // Cell settings are read from row 1, which does not exist until it is added here; row 0 is the
    // header.
    sheet.SetMaxRows(1);
    for (const auto &c : cols) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(sheet.GetText(c.col, 0), U(c.header));
        EXPECT_DOUBLE_EQ(sheet.ColWidth(c.col), c.width);
        const int type = sheet.CellType(c.col, 1);
        if (c.cell == 'C') {
            EXPECT_EQ(type, kCellTypeCheckBox);
        } else if (c.cell == 'T') {
            EXPECT_EQ(type, kCellTypeEdit);
            EXPECT_EQ(sheet.TypeMaxEditLen(c.col, 1), c.maxLen);
            EXPECT_EQ(sheet.TypeHAlign(c.col, 1), c.right ? 1 : 0);
        } else {
            EXPECT_TRUE(IsNumericCellType(type)) << type;
            EXPECT_EQ(sheet.TypeFloatDecimalPlaces(c.col, 1), c.decimals);
            EXPECT_EQ(sheet.TypeFloatSeparator(c.col, 1), c.separator);
        }
        EXPECT_FALSE(sheet.Lock(c.col, 1));
        EXPECT_EQ(sheet.ForeColor(c.col, 1), 0);
    }
    EXPECT_DOUBLE_EQ(sheet.RowHeight(0), 20);
    EXPECT_EQ(sheet.OperationMode(), 3);
}

// The area by 規模区分 less the private road, and the survey date only with an era code that is not 0.
TEST_F(ListRowsT01Test, AreaFollowsTheScaleAndTheSurveyDateNeedsItsEraCode) {
    // Scale 1 takes item 8, 250.5 - 10.5 = 240; scale 2 takes item 9, 300.5 - 10.5 = 290; scale 3
    // takes neither, leaving 0 - 10.5 = -10.5. The second case has the era name and the same date
    // items as the others, but its era code of 0 alone empties the survey date.
    const struct {
        double scale, eraCode;
        const char *area, *surveyDate;
    } cases[] = {{1, 2018, "240", "2021/04/00"}, {2, 0, "290", ""}, {3, 2018, "-10.5", "2021/04/00"}};
    std::vector<ListRowKey> keys;
    double n = 1;
    for (const auto &c : cases) {
        addCase(U("S"), n, {{"規模区分", c.scale}, {"調査和暦", U("令和")}},
                {{1, 5, 3}, {1, 6, 4}, {1, 7, 0}, {1, 8, 250.5}, {1, 9, 300.5}, {1, 10, 10.5}}, {{1, 5, c.eraCode}});
        keys.push_back({U("S"), n++});
    }
    fill(keys);
    // The keys were added in table order, so row r shows case r - 1 of the table.
    for (int r = 1; r <= int(std::size(cases)); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(38, r), U(cases[r - 1].area));
        EXPECT_EQ(cell(23, r), U(cases[r - 1].surveyDate));
    }
}

} // namespace list_rows_t01_test
