/*
 * Checks the columns of the data list for direct, indirect, development and rental cases and for
 * land price points. A test creates a case file of one kind, points the list state at it, lays out
 * a grid, adds records and then compares the cells that the fill writes. `open()` has to come
 * first, because it sets the state and the columns that `fill()` works with, and records are added
 * through the same open database that the fill reads. Cells are addressed by column and then row,
 * with the titles in row 0. The layout tests need no database and call the layout functions
 * directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "cases/datalist/ListSheets.h"
#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/datalist/ListHiddenColumns.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterDbs.h"
#include "storage/PublishedPointDb.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace list_rows_other_test {

using namespace doza::datalist;

using Cells = std::initializer_list<std::pair<int, const char *>>;

// Works on its own list state and grid instead of the global list, so nothing on the list carries
// over from one test to the next.
class ListRowsOtherTest : public test::CaseDbFixture {
protected:
    // The state has to know the file and the kind before `ZpfSetupSpd` runs, since that picks the
    // layout from the state.
    template <class Create> void open(const char *kind, const char *file, Create &&create) {
        const QString p = makeDb(U(kind), U(file), create);
        state.pu_ReDisp_Ini(p, U(kind));
        ZpfSetupSpd(state, sheet);
    }
    // Shows the given keys from row 1 on, in the order given, so key i lands on row i + 1. The
    // rows are made beforehand, and no box answers are queued because filling is not expected to
    // raise a message.
    void fill(std::vector<ListRowKey> keys) {
        sheet.SetMaxRows(int(keys.size()));
        MsgBoxResponder none;
        Jirei_Data_Disp(state, m_db, sheet, 1, keys);
    }
    void openRental() {
        open("賃貸", "S05.MDB", [](const QString &p) {
            Database db;
            Create_ChintaiDB(QStringLiteral("SI_S05"), 0, p, db);
        });
    }
    // A code master of the kind in the case-master folder with the row the statement inserts.
    void master(int kind, const char *file, const char *insert) {
        // Names for prefecture and municipality codes are looked up in this folder, so a master
        // has to be in place before `fill()` runs.
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        const QString p = path("MASTER/") + U(file);
        Database db;
        Create_MasterDB(kind, 20, p, db);
        // A fatal assertion leaves only this helper; the calling test goes on and would then fail
        // on the missing name as well.
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U(insert));
        DB_Close(db);
    }
    // Compares only the columns listed; a column that is left out is not checked.
    void expectRow(int row, Cells cells) const {
        for (const auto &[col, text] : cells)
            EXPECT_EQ(sheet.GetText(col, row), U(text)) << "row " << row << " col " << col;
    }

    DataListState state;
    GridModel sheet;
};

using doza::test::HiddenColumns;

TEST(ListLayoutsTest, EachKindHasItsColumnsAndHiddenColumns) {
    struct Case {
        void (*layout)(GridModel &);
        int columns;
        // Compared as a whole set, so a column hidden by mistake fails the test just as one that
        // should be hidden but is shown.
        std::set<int> hidden;
        int col;
        const char *title;
    };
    const Case cases[] = {
        {ZpfSetupSpd_S01, 31, {4, 14, 28, 29, 30, 31}, 26, "α"},
        {ZpfSetupSpd_S02, 32, {29, 30, 31, 32}, 10, "建築時期"},
        {ZpfSetupSpd_S05, 47, {24, 42, 44, 45, 46, 47}, 27, "契約内容の階数"},
        {ZpfSetupSpd_Z01, 32, {29, 30, 31, 32}, 23, "区画数"},
    };
    for (const Case &c : cases) {
        GridModel g;
        // The rows are there so that the check for 0 proves that a layout clears what an earlier
        // list left behind.
        g.SetMaxRows(5);
        c.layout(g);
        EXPECT_EQ(g.MaxCols(), c.columns);
        EXPECT_EQ(g.MaxRows(), 0);
        // The frozen columns are the tick and the two parts of the key.
        EXPECT_EQ(g.ColsFrozen(), 3);
        EXPECT_EQ(HiddenColumns(g), c.hidden) << c.columns;
        EXPECT_EQ(g.GetText(c.col, 0), U(c.title));
        EXPECT_EQ(g.GetText(1, 0), U("印"));
    }
}

TEST(ListLayoutsTest, PointLayoutNamesColumnTwoByKind) {
    GridModel g;
    ZpfSetupSpd_K01(g, U("基準地"));
    EXPECT_EQ(g.MaxCols(), 20);
    EXPECT_EQ(g.GetText(2, 0), U("基準地"));
    EXPECT_EQ(HiddenColumns(g), (std::set<int>{12, 17, 18, 19, 20}));
    // The layout leaves no rows, so one is added to read the cell type of the column.
    g.SetMaxRows(1);
    EXPECT_EQ(g.CellType(14, 1), kCellTypeCheckBox);
    ZpfSetupSpd_K01(g, U("公示地"));
    EXPECT_EQ(g.MaxRows(), 0);
    EXPECT_EQ(g.GetText(2, 0), U("標準地"));
    // A kind that is not known leaves the title alone: 標準地 is still there from the call before.
    ZpfSetupSpd_K01(g, U("other"));
    EXPECT_EQ(g.GetText(2, 0), U("標準地")); // left as it was
    ResetDataList();
    // With an empty kind the layout falls back on the kind of the global list. The title was 標準地
    // until now, so 基準地 can only have come from there.
    dataList().pu_ReDisp_Ini(QString(), U("基準地"));
    ZpfSetupSpd_K01(g, QString());
    EXPECT_EQ(g.GetText(2, 0), U("基準地"));
    // Empties the global list again, so that its kind does not leak into later tests.
    dataList().pu_ReDisp_Ini(QString(), QString());
}

TEST_F(ListRowsOtherTest, DirectCasesShowTheirLotClassAndSortKeys) {
    open("直接法", "S01.MDB", [](const QString &p) {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S01"), p, db);
    });
    // Codes 1 to 3 have a name; 0 and 4, just outside the range, show blank. The code also serves
    // as 管理２, so code n is on row n + 1.
    const std::pair<int, const char *> classes[] = {{0, ""}, {1, "標準地"}, {2, "基準地"}, {3, "一般"}, {4, ""}};
    std::vector<ListRowKey> keys;
    for (const auto &[code, text] : classes) {
        addCase(U("D"), code, {{"宅地区分", code}, {"宅地番号", U("12")}, {"用途１", U("住宅")}},
                {{1, 3, 7}, {1, 4, 3}, {1, 5, 45}, {6, 10, 123456}, {6, 6, 0.0525}}, {{1, 3, 99}});
        keys.push_back({U("D"), double(code)});
    }
    fill(keys);
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(sheet.GetText(5, r), U(classes[r - 1].second));
    expectRow(
        2,
        {{2, "D"}, {3, "1"}, {6, "12"}, {7, "3"}, {8, "45"}, {11, "123456"}, {14, "住宅"}, {26, "0.0525"}, {31, "99"}});
    // The hidden sort keys are text of fixed width: names padded with blanks, numbers with zeros,
    // so that comparing text also orders the numbers. Here D is padded to 40, followed by 管理２ as
    // 000001 and the value 7 as 007.
    EXPECT_EQ(sheet.GetText(28, 2), PadText(U("D"), 40) + U("000001007"));
    // The same parts in another order of importance: 007, the lot number 12 padded to 20, then its
    // sub-numbers 3 and 45 as six digits each.
    EXPECT_EQ(sheet.GetText(29, 2), U("007") + PadText(U("12"), 20) + U("000003000045"));
    EXPECT_EQ(sheet.GetText(30, 2), U("007") + PadText(U("D"), 40) + U("000001"));
}

TEST_F(ListRowsOtherTest, IndirectCasesShowSurveyAndBuildingDates) {
    open("間接法", "S02.MDB", [](const QString &p) {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S02"), p, db);
    });
    // The dates work out as era year plus the number stored as code: 平成30 with 1988 gives 2018,
    // and 平成12 gives 2000. The building date has no day, so it ends with the month.
    addCase(U("I"), 1,
            {{"事例番号", U("K-1")}, {"所在地番", U("二丁目")}, {"調査和暦", U("平成")}, {"建築和暦", U("平成")}},
            {{1, 3, 5}, {1, 5, 30}, {1, 6, 3}, {1, 7, 15}, {1, 8, 12}, {1, 9, 1}, {8, 3, 100}},
            {{1, 5, 1988}, {1, 11, 1988}});
    // Gate code 0: no dates whatever the items hold.
    addCase(U("I"), 2, {{"調査和暦", U("平成")}, {"建築和暦", U("平成")}},
            {{1, 5, 30}, {1, 6, 3}, {1, 8, 12}, {1, 9, 1}}, {{1, 5, 0}});
    fill({{U("I"), 1}, {U("I"), 2}});
    expectRow(1, {{4, "K-1"}, {8, "二丁目"}, {9, "2018/03/15"}, {10, "2000/01"}, {15, "100"}});
    expectRow(2, {{9, ""}, {10, ""}});
    // Sorts by the value 5 first, then by location padded to 60, and by the case key last, which
    // separates cases at the same location.
    EXPECT_EQ(sheet.GetText(31, 1), U("005") + PadText(U("二丁目"), 60) + PadText(U("I"), 40) + U("000001"));
}

// Only 9 is marked, with 秘. The 1 that a rental list shows as Ｑ stays blank here.
TEST_F(ListRowsOtherTest, DevelopmentCasesMarkOnlyClosedCases) {
    open("造成", "Z01.MDB", [](const QString &p) {
        Database db;
        Create_ZouseiDB(U("SI_Z01"), 0, p, db);
    });
    addCase(U("Z"), 1, {{"事例区分公開", 9}, {"団体名", U("組合")}}, {{1, 10, 20}, {1, 12, 150}});
    addCase(U("Z"), 2, {{"事例区分公開", 1}}, {});
    fill({{U("Z"), 1}, {U("Z"), 2}});
    expectRow(1, {{4, "秘"}, {10, "組合"}, {23, "20"}, {24, "150"}});
    // A missing value item leaves the cell blank instead of showing 0.
    expectRow(2, {{4, ""}, {23, ""}});
}

TEST_F(ListRowsOtherTest, RentalCasesShowFloorsUseAdjustedRentsAndNames) {
    openRental();
    master(1, "MST_002.MDB", "INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 27, '大阪府')");
    // The optional values separate a floor stored as 0 from one that has no record. An upper floor
    // of 0 drops the range (3 and 0 give 3階), while a lower floor of 0 is kept as long as there is
    // an upper one (0階～5階).
    struct Floors {
        std::optional<double> lower, upper;
        const char *text;
    };
    const Floors floors[] = {{3, 0, "3階"}, {3, 5, "3階～5階"}, {0, 5, "0階～5階"}, {0, 0, ""}, {{}, {}, ""}};
    std::vector<ListRowKey> keys;
    for (int i = 0; i < 5; ++i) {
        // The items are inserted one by one so that an absent floor really has no record, which a
        // value of 0 would not show.
        if (floors[i].lower)
            m_db.Execute(U("INSERT INTO [賃貸事例２] (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('F', ?, 1, 8, ?)"),
                         {i, *floors[i].lower});
        if (floors[i].upper)
            m_db.Execute(U("INSERT INTO [賃貸事例２] (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('F', ?, 1, 9, ?)"),
                         {i, *floors[i].upper});
        // The first three cases also carry the disclosure classes 0, 1 and 9, checked below as
        // blank, Ｑ and 秘.
        addCase(U("F"), i, {{"事例区分公開", i == 1 ? 1 : i == 2 ? 9 : 0}}, {});
        keys.push_back({U("F"), double(i)});
    }
    // The rents are adjusted by items 4 and 5 of page 3: 1000 × 102 / 100 = 1020 and 800 × 102 /
    // 100 = 816. The empty 契約用途 makes the list show 契約用途他 in its place.
    addCase(U("R"), 1, {{"契約用途", U("")}, {"契約用途他", U("倉庫")}},
            {{1, 2, 27}, {1, 3, 101}, {1, 31, 35.5}, {3, 0, 1000}, {3, 1, 800}, {3, 2, 0}, {3, 4, 102}, {3, 5, 100}});
    addCase(U("R"), 2, {{"契約用途", U("住宅")}, {"契約用途他", U("倉庫")}}, {});
    keys.push_back({U("R"), 1});
    keys.push_back({U("R"), 2});
    fill(keys);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sheet.GetText(27, i + 1), U(floors[i].text)) << i;
    EXPECT_EQ(sheet.GetText(4, 1), QString());
    EXPECT_EQ(sheet.GetText(4, 2), U("Ｑ"));
    EXPECT_EQ(sheet.GetText(4, 3), U("秘"));
    // Column 41 is blank because only the prefecture master was made, so code 101 finds no
    // municipality name.
    expectRow(6, {{30, "倉庫"},
                  {16, "1020"},
                  {17, "816"},
                  {38, "35.5000000"},
                  {39, ""},
                  {40, "大阪府"},
                  {41, ""},
                  {43, "R－1"}});
    // 契約用途 wins when it is filled. Without any items the adjusted rent shows 0, whereas the
    // coordinate stays blank.
    expectRow(7, {{30, "住宅"}, {16, "0"}, {38, ""}});
}

TEST_F(ListRowsOtherTest, RentalCasesShowTheirThreeDatesAndTheCitysPrintName) {
    openRental();
    // The file name carries the prefecture code 27, which matches item 2 of the cases. 内容 and 印刷内容
    // differ so that the test can tell which of them is shown.
    master(5, "MST_003_27.MDB",
           "INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '北区', '大阪市北区')");
    // Survey 令和7/6 without a day, rent 平成30/3/15, building 昭和60/4; the second case has no gates.
    addCase(U("D"), 1, {{"調査和暦", U("令和")}, {"賃貸和暦", U("平成")}, {"建築和暦", U("昭和")}},
            {{1, 2, 27}, {1, 3, 101}, {1, 5, 7}, {1, 6, 6}, {1, 11, 30}, {1, 12, 3}, {1, 13, 15}, {2, 3, 60}, {2, 4, 4}},
            {{1, 5, 2018}, {1, 17, 1988}, {2, 4, 1925}});
    // Has the same era names and years but no codes, so all three dates must stay blank.
    // Municipality 102 is not in the master, so its name is blank too.
    addCase(U("D"), 2, {{"調査和暦", U("令和")}, {"賃貸和暦", U("平成")}, {"建築和暦", U("昭和")}},
            {{1, 2, 27}, {1, 3, 102}, {1, 5, 7}, {1, 6, 6}, {1, 11, 30}, {1, 12, 3}, {2, 3, 60}, {2, 4, 4}});
    fill({{U("D"), 1}, {U("D"), 2}});
    expectRow(1, {{12, "2025/06/00"}, {13, "2018/03/15"}, {36, "1985/04"}, {41, "大阪市北区"}});
    expectRow(2, {{12, ""}, {13, ""}, {36, ""}, {41, ""}});
}

// Every column that shows one header field or one value item plainly, per kind: each item holds its own number
// (100 × page + index + 1) and each field its own name, so a column that reads another item or field shows it.
TEST_F(ListRowsOtherTest, EachPlainColumnShowsItsOwnFieldOrItem) {
    // Ties a grid column to the page and index of the value item it shows.
    struct ItemCol {
        int col, page, item;
    };
    struct FieldCol {
        int col;
        const char *field;
    };
    struct Kind {
        const char *kind, *file;
        void (*create)(const QString &);
        std::vector<ItemCol> items;
        std::vector<FieldCol> fields;
    };
    const Kind kinds[] = {
        {"直接法", "S01.MDB",
         [](const QString &p) {
             Database db;
             Create_ShuekiDB(U("SI_S01"), p, db);
         },
         {{7, 1, 4}, {8, 1, 5}, {10, 1, 3}, {11, 6, 10}, {12, 2, 42}, {13, 2, 43}, {18, 1, 20}, {19, 1, 17},
          {20, 6, 0}, {21, 6, 1}, {22, 6, 2}, {23, 6, 3}, {24, 6, 4}, {25, 6, 5}, {26, 6, 6}, {27, 6, 7}},
         {{6, "宅地番号"}, {9, "評価員"}, {14, "用途１"}, {15, "用途２"}, {16, "区域区分"}, {17, "用途地域"}}},
        {"間接法", "S02.MDB",
         [](const QString &p) {
             Database db;
             Create_ShuekiDB(U("SI_S02"), p, db);
         },
         {{5, 1, 4}, {7, 1, 3}, {11, 7, 10}, {12, 8, 0}, {13, 8, 1}, {14, 8, 2}, {15, 8, 3}, {16, 8, 4}, {17, 8, 5},
          {18, 8, 6}, {23, 2, 0}, {24, 1, 11}, {26, 2, 2}, {28, 2, 4}},
         {{4, "事例番号"}, {6, "評価員"}, {19, "土地の種別"}, {20, "構造"}, {21, "区域区分"}, {22, "主たる用途地域"},
          {25, "最寄り駅"}, {27, "最寄りバス停"}}},
        {"造成", "Z01.MDB",
         [](const QString &p) {
             Database db;
             Create_ZouseiDB(U("SI_Z01"), 0, p, db);
         },
         {{6, 1, 4}, {8, 1, 3}, {12, 5, 0}, {13, 5, 4}, {14, 5, 9}, {15, 5, 14}, {16, 5, 16}, {20, 2, 0}, {21, 1, 8},
          {22, 1, 9}, {23, 1, 10}, {24, 1, 12}, {26, 2, 1}, {28, 2, 3}},
         {{5, "事例番号"}, {7, "評価員"}, {10, "団体名"}, {17, "土地の種別"}, {18, "区域区分"}, {19, "主たる用途地域"},
          {25, "最寄り駅"}, {27, "最寄りバス停"}}},
        {"賃貸", "S05.MDB",
         [](const QString &p) {
             Database db;
             Create_ChintaiDB(U("SI_S05"), 0, p, db);
         },
         {{6, 1, 4}, {8, 1, 3}, {14, 3, 0}, {15, 3, 1}, {18, 3, 2}, {19, 3, 3}, {20, 3, 4}, {21, 3, 5}, {24, 2, 8},
          {25, 2, 2}, {26, 1, 10}, {33, 2, 9}, {35, 2, 10}},
         {{5, "事例番号"}, {7, "評価員"}, {10, "住居表示"}, {11, "ビルアパート名"}, {22, "土地の種別"}, {23, "構造"},
          {28, "方位"}, {29, "間取り"}, {31, "契約賃貸"}, {32, "最寄り駅"}, {34, "最寄りバス停"}, {37, "所在地番カナ"}}},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.kind);
        // Closes the file of the previous kind before `open()` makes the next one.
        closeDb();
        open(k.kind, k.file, k.create);
        // Every page and index a column of any kind reads, so that a column reading another one shows its number.
        std::vector<test::Item> values;
        // Indexes stay below 100, so no two items share a number: page 3, index 4 holds 305 and
        // nothing else does.
        for (int page = 1; page <= 8; ++page)
            for (int item = 0; item <= 45; ++item)
                values.push_back({page, item, 100.0 * page + item + 1});
        addCase(U("P"), 1, {}, {});
        addItems(caseTables().gszJireiTable2, U("P"), 1, std::span<const test::Item>(values));
        // Each field gets the first six characters of its own name, which still differ between the
        // fields of a kind.
        for (const FieldCol &f : k.fields)
            m_db.Execute(U("UPDATE [%1] SET [%2] = ? WHERE 管理１ = 'P'").arg(caseTables().gszJireiTable1, U(f.field)),
                         {U(f.field).left(6)});
        fill({{U("P"), 1}});
        // Compared as numbers, so the decimals a column is formatted with do not matter here.
        for (const ItemCol &i : k.items)
            EXPECT_EQ(sheet.GetText(i.col, 1).toDouble(), 100.0 * i.page + i.item + 1) << "col " << i.col;
        for (const FieldCol &f : k.fields)
            EXPECT_EQ(sheet.GetText(f.col, 1), U(f.field).left(6)) << "col " << f.col;
    }
}

TEST_F(ListRowsOtherTest, PointsShowTheirKeyPricePointAndCoordinates) {
    // Point files have their own creator and table, so the database is opened by hand in place of
    // `open()`, followed by the same two steps on state and sheet.
    const QString p = work(U("SI_KIJUN.MDB"));
    {
        Database db;
        KJN_CreateDb(p, db);
    }
    ASSERT_TRUE(DB_Open(m_db, p));
    state.pu_ReDisp_Ini(p, U("基準地"));
    ZpfSetupSpd(state, sheet);
    EXPECT_EQ(sheet.GetText(2, 0), U("基準地"));
    // This record holds the edge values: a 番号１ of 0 shows blank, the trailing blanks of 住居表示 are
    // cut off, and null coordinates show as 0. The date is 2018 + 7 = 2025 with the month 1, and
    // the day is always 01.
    m_db.Execute(
        U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦№, 年, 月, 価格１, 時点, 所在地番, 住居表示, "
          "確定フラグ, 緯度, 経度) VALUES (5, '中央', 0, 3, 2018, 7, 1, 120000, 101.5, '本町1', '1-1  ', 1, "
          "NULL, NULL)"));
    // An era number of 0 leaves the date blank, and the flag that is not set shows as 0.
    m_db.Execute(
        U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦№, 緯度, 経度) VALUES (5, '中央', 9, 1, 0, 35.25, "
          "139.5)"));
    // A point's key is given as name, 番号１, 番号２ and 番号№, so the two rows differ in both
    // sub-numbers.
    fill({{U("中央"), 0, 3, 5}, {U("中央"), 9, 1, 5}});
    expectRow(1, {{2, "中央"},
                  {3, ""},
                  {4, "3"},
                  {5, "5"},
                  {6, "2025/01/01"},
                  {7, "120000"},
                  {8, "101.5"},
                  {11, "本町1"},
                  {13, "1-1"},
                  {14, "1"},
                  {15, "0"},
                  {16, "0"}});
    expectRow(2, {{3, "9"}, {6, ""}, {14, "0"}, {15, "35.25"}, {16, "139.5"}});
    // Parts without text are filled with blanks to their full width, so that the parts after them
    // stay in the same place in every sort key.
    const QString blanks(60, u' ');
    EXPECT_EQ(sheet.GetText(18, 1), U("05") + PadText(U("中央"), 40) + U("000000000003005") + blanks);
    // After the name padded to 40 come 番号１ and 番号２ as six digits each, 000000 and 000003, and then
    // 005.
    EXPECT_EQ(sheet.GetText(19, 1), QString(20, u' ') + U("000000005") + blanks);
    // Taken from row 2, whose 番号１ of 9 gives the closing 000009; in row 1 that part would be all
    // zeros.
    EXPECT_EQ(sheet.GetText(20, 2), U("005") + blanks + PadText(U("中央"), 40) + U("000009"));
}

} // namespace list_rows_other_test
