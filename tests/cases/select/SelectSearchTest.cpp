/*
 * Checks how the dialog's case search turns a condition grid and some options into a result list,
 * for transaction and for rental cases. A fixture writes a small case database, closes it and lays
 * out the result grid. A test then fills the shared input, runs Jirei_Kensaku_T01 or
 * Jirei_Kensaku_S05, and compares the row keys or single cells. Tests add the code masters and the
 * register themselves where names or stations matter. A MsgBoxResponder has to exist before a
 * search that shows a message. The map button and the station look-up have tests of their own.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "shell/ScreenSwitcher.h"
#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/select/ConditionSheets.h"
#include "cases/select/SelectMap.h"
#include "cases/select/SelectSearch.h"
#include "common/TitleInfo.h"
#include "grid/GridTypes.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/MasterDbs.h"
#include "storage/RegisterDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/NoiseFile.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace select_search_test {

using Cells = std::initializer_list<std::tuple<int, int, const char *>>;

// The case databases of the dialog beside the code masters and the register of the work file.
class SelectSearchFixture : public test::CaseDbFixture {
protected:
    // The master folder is created empty, so names stay blank in the list until a test calls
    // makeMasters.
    void SetUp() override {
        CaseDbFixture::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        // putLot uses the same 7 for the register's path and for the lot key, and the same 東町 in
        // the key, so these have to change together.
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = U("東町");
    }

    void makeMasters() {
        Database db;
        // The 13 in the second file name is the code of the one prefecture stored in the first
        // file. A case needs prefecture 13 and town 101 to get both names.
        const QString prefs = path("MASTER/MST_002.MDB"), towns = path("MASTER/MST_003_13.MDB");
        Create_MasterDB(1, 8, prefs, db);
        // A failed ASSERT leaves only this helper; the calling test runs on with incomplete
        // masters.
        ASSERT_TRUE(DB_Open(db, prefs));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, '東京都')"));
        DB_Close(db);
        Create_MasterDB(5, 20, towns, db);
        ASSERT_TRUE(DB_Open(db, towns));
        // The town has a full and a printed name that differ, so the list shows which of them it
        // uses: 千代田, the printed one.
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 101, '千代田区', '千代田')"));
        DB_Close(db);
    }

    // A lot of the work file's register with its nearest station.
    void putLot(const char *lotNo, double lotNo1, const char *station) {
        const QString p = RegisterDbPath(7);
        Database db;
        // Created for the first lot only, so that several lots can stand in one register.
        if (!FileExists(p))
            CreateDb_H(1, p, db, QFileInfo(p).fileName(), true);
        db = Database::OpenDatabase(p);
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        WriteLotKey(rs, LotKey::FromInputs(7, U("東町"), U(lotNo), lotNo1, 0));
        rs.SetValue(U("最寄駅"), U(station));
        rs.Update();
    }

    // The keys (columns 3 and 4) of the result rows.
    QStringList keys() const {
        // Text and number are joined without a separator, A and 1 giving A1. A row with both cells
        // blank gives an empty string, which still counts as a row.
        QStringList out;
        for (int r = 1; r <= result.MaxRows(); ++r)
            out << result.GetText(3, r) + result.GetText(4, r);
        return out;
    }

    // Options set for one search stay for the next one in the same test, so a loop over cases has
    // to set again whatever it varies.
    SelectSearchInput input;
    GridModel result;
};

// ---------------------------------------------------------------------------------------------------------
// 取引宅地

class SelectTransactionTest : public SelectSearchFixture {
protected:
    void SetUp() override {
        SelectSearchFixture::SetUp();
        input.dbPath = makeTransactionDb();
        // A-1 is the built-up case with nearly complete data. The blanks in 地番 and 住居表示 are
        // deliberate test data: column 10 keeps them, while column 46 drops the trailing ones. Its
        // entry {5, 5, 1} must not show, because a built-up case takes its prices from page 4.
        addCase(U("A"), 1,
                {{"事例番号", U("J1")},
                 {"評価員", U("ABC")},
                 {"所在地番", U("一丁目")},
                 {"地番", U(" 5-1 ")},
                 {"住居表示", U("一丁目2-3  ")},
                 {"土地の種別", U("宅地")},
                 {"最寄り駅", U("日吉")},
                 {"事例区分公開", 9},
                 {"確定フラグ", 1},
                 {"規模区分", 1},
                 {"調査和暦", U("平成")}},
                {{1, 42, 123000},
                 {3, 24, 139.5},
                 {3, 25, 35.68},
                 {4, 0, 100000},
                 {4, 2, 100},
                 {4, 5, 2.5},
                 {4, 6, 98.5},
                 {4, 7, 110000},
                 {5, 5, 1}},
                {{1, 3, 55}, {1, 5, 1988}});
        // Adds more page 1 values to the case just made, beside the single one given above.
        addItems(caseTables().gszJireiTable2, U("A"), 1, test::kTransactionA1Page1);
        // A-2 is a prospective lot, so its prices come from page 5. The page 4 entries 3 and 1 are
        // there to be ignored: column 11 has to show 50000 and not 1.
        addCase(U("A"), 2,
                {{"所在地番", U("二丁目")},
                 {"土地の種別", U("宅地見込地")},
                 {"最寄り駅", U("日吉台")},
                 {"事例区分公開", 0}},
                {{1, 2, 13},
                 {1, 3, 205},
                 {1, 17, 8000000},
                 {4, 5, 3},
                 {4, 7, 1},
                 {5, 0, 40000},
                 {5, 5, 90},
                 {5, 6, 50000}});
        // B-1 has the only 事情補正 that is neither 100 nor absent, and a station name whose
        // apostrophe would end a quoted SQL text early.
        addCase(U("B"), 1, {{"最寄り駅", U("O'Hara")}}, {{1, 2, 13}, {1, 3, 101}, {4, 2, 99.5}});
        // C-1 shares the station 日吉 with A-1 but lies in prefecture 14, so a condition on
        // prefecture 13 has to drop it.
        addCase(U("C"), 1, {{"最寄り駅", U("日吉")}}, {{1, 2, 14}, {1, 3, 101}, {4, 2, 100}});
        closeDb();
        JireiSelect_Layout_T01(result);
    }

    // The responder lives only for this call, so a test that expects the message for an empty
    // result says so through expectNothing. A null condition grid lists all the cases.
    QStringList run(const GridModel *cond, bool expectNothing = false) {
        input.conditions = cond;
        MsgBoxResponder r;
        if (expectNothing)
            r.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Kensaku_T01(result, input);
        return keys();
    }
};

TEST_F(SelectTransactionTest, ConditionsAndOptionsSelectTheCases) {
    putLot("L", 1, "東横線 日吉駅");
    putLot("Q", 0, "O'Hara");
    struct Case {
        const char *what;
        // Each entry is column, row and text of one condition cell. Column 2 holds the lower limit
        // or the word sought, column 4 the upper limit.
        Cells cells;
        int rows; // rows of the condition grid (1: the dialog's own sheet)
        bool map, selectedOnly, option3;
        const char *lot; // target lot (標準宅地番号; 番号１ is 1 for "L")
        QStringList keys;
    };
    // The station limit applies with the map flag set, selectedOnly clear and a station known for
    // the lot. For L it is 日吉: A-1 fits, A-2 at 日吉台 does not, since the whole name must match, and
    // C-1 falls out by its prefecture. X is not in the register, so no station limits the list and
    // the three cases of prefecture 13 stay.
    const Case cases[] = {
        {"everything", {}, 53, false, false, false, "L", {U("A1"), U("A2"), U("B1"), U("C1")}},
        {"option 3 keeps 事情補正 100 only", {}, 53, false, false, true, "L", {U("A1"), U("C1")}},
        {"option 3 overrides row 25",
         {{2, 25, "99"}, {4, 25, "99.9"}},
         53,
         false,
         false,
         true,
         "L",
         {U("A1"), U("C1")}},
        {"row 25 decides without option 3", {{2, 25, "99"}, {4, 25, "99.9"}}, 53, false, false, false, "L", {U("B1")}},
        {"municipality row 2", {{2, 2, "205"}}, 53, false, false, false, "L", {U("A2")}},
        {"text in a number row tests nothing",
         {{2, 25, "abc"}, {4, 25, "x1"}},
         53,
         false,
         false,
         false,
         "L",
         {U("A1"), U("A2"), U("B1"), U("C1")}},
        {"municipality row 3 is not read",
         {{2, 3, "205"}},
         53,
         false,
         false,
         false,
         "L",
         {U("A1"), U("A2"), U("B1"), U("C1")}},
        {"事例区分 is still a condition", {{2, 7, "非公開"}}, 53, false, false, false, "L", {U("A1")}},
        {"map: the target lot's station", {{2, 1, "13"}}, 1, true, false, false, "L", {U("A1")}},
        {"map: station with an apostrophe", {{2, 1, "13"}}, 1, true, false, false, "Q", {U("B1")}},
        {"map: lot not in the register", {{2, 1, "13"}}, 1, true, false, false, "X", {U("A1"), U("A2"), U("B1")}},
        {"map: selected cases only, no station",
         {{2, 1, "13"}},
         1,
         true,
         true,
         false,
         "L",
         {U("A1"), U("A2"), U("B1")}},
        {"map: option 3 on a sheet without row 25", {}, 1, true, false, true, "X", {U("A1"), U("C1")}},
        {"no station restriction without the map",
         {{2, 1, "13"}},
         1,
         false,
         false,
         false,
         "L",
         {U("A1"), U("A2"), U("B1")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GridModel cond;
        // With one row the grid has no row 25 or other later conditions, and the search has to
        // manage without them.
        setConditions(cond, c.rows, c.cells);
        input.mapFlag = c.map;
        // Stays on for all the cases, which shows that the option has no effect without the map
        // flag.
        input.sameStation = true;
        input.selectedOnMap = c.selectedOnly;
        // Option 3 accepts 100 alone, so A-2 without a value drops out as well as B-1 with 99.5.
        // It also replaces row 25: the limits 99 to 99.9 would otherwise select just B-1.
        input.withoutCircumstance = c.option3;
        input.targetLot = U(c.lot);
        // The branch number is part of the key. L is stored with 1 and Q with 0; a wrong number
        // would miss the lot and lift the station limit.
        input.targetLot1 = QString::fromUtf8(c.lot) == "L" ? 1 : 0;
        EXPECT_EQ(run(&cond), c.keys);
    }
}

TEST_F(SelectTransactionTest, RowsShowEveryColumn) {
    // The masters have to be in place before the search, which writes the names into the rows.
    makeMasters();
    ASSERT_EQ(run(nullptr), (QStringList{U("A1"), U("A2"), U("B1"), U("C1")}));
    const auto at = [&](int col, int row) { return result.GetText(col, row); };
    EXPECT_EQ(at(5, 1), U("秘"));
    EXPECT_EQ(at(5, 2), QString());
    EXPECT_EQ(at(10, 1), U("一丁目 5-1 ")); // 地番 as stored
    EXPECT_EQ(at(44, 1), U("東京都"));
    EXPECT_EQ(at(45, 1), U("千代田"));
    EXPECT_EQ(at(46, 1), U("一丁目2-3"));
    // The address joins prefecture, printed town name and 住居表示. Row 2 has no 住居表示 and takes its
    // location instead. With neither of them, as in row 3, not even the prefecture is written.
    EXPECT_EQ(at(47, 1), U("東京都千代田一丁目2-3"));
    EXPECT_EQ(at(47, 2), U("東京都二丁目")); // no municipality row: the parts that are there
    EXPECT_EQ(at(47, 3), QString());         // neither address nor location
    // Seven decimals are written whatever was stored, so 35.68 gains five zeros.
    EXPECT_EQ(at(42, 1), U("35.6800000"));
    EXPECT_EQ(at(43, 1), U("139.5000000"));
    EXPECT_EQ(at(41, 1), U("1"));
    EXPECT_EQ(at(14, 1), U("123000"));
    // The year is the era year plus the stored offset 1988, so 2018 stands for era year 30.
    EXPECT_EQ(at(21, 1), U("2018/03/15"));
    EXPECT_EQ(at(35, 1), U("90"));
    EXPECT_EQ(at(35, 3), U("0")); // always written
    EXPECT_EQ(at(58, 1), U("A－1"));
    // Fixed widths make plain text order agree with key order: the key text is filled to 40, the
    // number 1 becomes 000001, then come 101 and the location filled to 60. Column 60 is built
    // alike from the case number J1 / 7.
    EXPECT_EQ(at(59, 1), PadText(U("A"), 40) + U("000001101") + PadText(U("一丁目 5-1 "), 60));
    EXPECT_EQ(at(60, 1), PadText(U("J1"), 20) + U("000007101") + PadText(U("一丁目 5-1 "), 60));
    // Comes from the second value list of the case, which A-2 was made without.
    EXPECT_EQ(at(62, 1), U("55"));
    EXPECT_EQ(at(62, 2), QString());
    // Page 4 for a built-up case, page 5 for a prospective one (no 建付減価 there).
    EXPECT_EQ(at(11, 1), U("110000"));
    EXPECT_EQ(at(12, 1), U("100000"));
    EXPECT_EQ(at(23, 1), U("100"));
    EXPECT_EQ(at(26, 1), U("2.5"));
    EXPECT_EQ(at(27, 1), U("98.5"));
    EXPECT_EQ(at(11, 2), U("50000"));
    EXPECT_EQ(at(12, 2), U("40000"));
    EXPECT_EQ(at(26, 2), QString());
    EXPECT_EQ(at(27, 2), U("90"));
    EXPECT_EQ(at(19, 2), U("8000000"));
    EXPECT_EQ(at(23, 2), QString()); // missing item: empty
}

TEST_F(SelectTransactionTest, MissingMastersDatabaseAndResults) {
    // No code masters: the names stay empty and the address is built from what is there.
    run(nullptr);
    EXPECT_EQ(result.GetText(44, 1), QString());
    EXPECT_EQ(result.GetText(47, 1), U("一丁目2-3"));
    // A missing database changes nothing and says nothing.
    input.dbPath = path("Data/0001/none.MDB");
    // The four rows are those of the search above. The result -1 cannot be mistaken for a number
    // of rows.
    EXPECT_EQ(Jirei_Kensaku_T01(result, input), -1);
    EXPECT_EQ(result.MaxRows(), 4);
}

TEST_F(SelectTransactionTest, AnUnreadableMasterIsToldOnceForEachListing) {
    makeMasters();
    // Only the prefecture master is overwritten; the town master stays whole, so the test can show
    // that one failure does not stop the other look-up.
    ASSERT_TRUE(test::WriteNoiseFile(path("MASTER/MST_002.MDB")));
    // The second listing shows that the failure is not remembered from the first: the message has
    // to come again.
    for (int listing = 1; listing <= 2; ++listing) {
        SCOPED_TRACE(listing);
        input.conditions = nullptr;
        // Made anew in each pass, so the count of calls below belongs to one listing.
        MsgBoxResponder r;
        r.answer(vbOK, U("MST_002.MDB"));
        Jirei_Kensaku_T01(result, input);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.calls().size(), 1u); // not once for each of the four rows
        EXPECT_EQ(result.MaxRows(), 4);
        // Finds B-1 by its key, not by a fixed row. A missing key gives -1 and so row 0, which the
        // next check catches.
        const int b1 = int(keys().indexOf(U("B1"))) + 1;
        ASSERT_GT(b1, 0);
        EXPECT_EQ(result.GetText(44, b1), QString());
        EXPECT_EQ(result.GetText(45, b1), U("千代田")); // the other master is still read
    }
}

TEST_F(SelectTransactionTest, NothingFoundEmptiesTheList) {
    GridModel cond;
    // These characters have a meaning in SQL texts or patterns. Taken literally they match no
    // case; taken as a pattern they could match some or break the statement.
    setConditions(cond, 53, {{2, 4, "[x'%_"}});
    EXPECT_EQ(run(&cond, true), QStringList());
    EXPECT_EQ(result.MaxRows(), 0);
}

TEST_F(SelectTransactionTest, Layout) {
    EXPECT_EQ(result.MaxCols(), 62);
    EXPECT_EQ(result.MaxRows(), 0);
    EXPECT_EQ(result.ColsFrozen(), 3);
    EXPECT_EQ(result.RowHeight(0), 20);
    EXPECT_EQ(result.GetText(14, 0), U("相続税路線価格１"));
    GridModel fresh;
    fresh.SetMaxCols(14);
    EXPECT_EQ(result.ColWidth(14), fresh.ColWidth(14)); // keeps the default width
    EXPECT_EQ(result.ColWidth(13), 8);
    // The list is laid out without data rows, so one is added to read the cell type and alignment
    // that a new row gets.
    result.SetMaxRows(1);
    EXPECT_EQ(result.CellType(41, 1), kCellTypeCheckBox);
    EXPECT_EQ(result.TypeHAlign(1, 1), 2);
    for (int c = 1; c <= 62; ++c) {
        const bool hidden = c == 1 || c == 2 || c == 45 || c == 47 || c >= 59;
        EXPECT_EQ(result.ColHidden(c), hidden) << c;
    }
    // The second argument brings column 1 into view, the column that holds the selection marks.
    JireiSelect_Layout_T01(result, true);
    EXPECT_FALSE(result.ColHidden(1));
}

TEST_F(SelectTransactionTest, MapButtonNarrowsTheListToTheStation) {
    putLot("L", 1, "東横線 日吉駅");
    input.targetLot = U("L");
    input.targetLot1 = 1;
    GridModel sheet; // the dialog's own sheet: the prefecture only
    setConditions(sheet, 1, {{2, 1, "13"}});
    struct Case {
        const char *what;
        bool selectedOnly, sameStation;
        QStringList keys;
        int afterSearch;
    };
    const QStringList before{U("A1"), U("A2"), U("B1"), U("C1")};
    // A search starts when the station option is set alone. The value -1 means that none took
    // place: the callback has not run and the button returns -1. In the last case prefecture 13
    // and 日吉 leave A-1.
    const Case cases[] = {
        {"both options: no search", true, true, before, -1},
        {"neither option: no search", false, false, before, -1},
        {"station only: the list is replaced", false, true, {U("A1")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Lists all four cases again before each click, so that a click without a search can be
        // seen to leave them alone.
        run(nullptr);
        // Has to follow run, which has just put its own null conditions into the input.
        input.conditions = &sheet;
        input.selectedOnMap = c.selectedOnly;
        input.sameStation = c.sameStation;
        int seen = -1;
        MsgBoxResponder r;
        const int listed = SelectMapButton_Click(U("取引宅地"), result, input, [&](int rows) { seen = rows; });
        EXPECT_EQ(keys(), c.keys);
        EXPECT_EQ(seen, c.afterSearch);
        EXPECT_EQ(listed, c.afterSearch);
        // Drawing must be on when the click returns, whether or not it searched, or the list would
        // not be repainted.
        EXPECT_TRUE(result.ReDraw());
    }
    // No case at the station: the search's own message, an empty list, and the map step goes on.
    putLot("N", 0, "南武線 登戸駅");
    input.targetLot = U("N");
    input.targetLot1 = 0;
    MsgBoxResponder r;
    r.answer(vbOK, U("対象データが存在しません！"));
    // No callback is needed. The result 0 means a search that found nothing, unlike -1 for no
    // search.
    EXPECT_EQ(SelectMapButton_Click(U("取引宅地"), result, input, nullptr), 0);
    EXPECT_EQ(result.MaxRows(), 0);
}

TEST(SelectMapTest, ButtonStateAndFlags) {
    bool mapWindow = false;
    // The check is shared by the program and the lambda refers to a local variable, so the old
    // check has to be back before this test ends.
    const ScreenCheck old = SetScreenCheck([&](const QString &s) { return mapWindow && s == "FrmMapDisp"; });
    EXPECT_FALSE(SelectMapButtonEnabled(U("取引宅地"), U("On"), true)); // no map window in this build
    EXPECT_FALSE(SelectMapButtonEnabled(U("賃貸"), U("On"), true));
    mapWindow = true;
    // For 取引宅地 the second argument decides and the third is ignored; for 賃貸 it is the other way
    // round. Without the map window both are off.
    EXPECT_TRUE(SelectMapButtonEnabled(U("取引宅地"), U("On"), false));
    EXPECT_FALSE(SelectMapButtonEnabled(U("取引宅地"), QString(), true));
    EXPECT_TRUE(SelectMapButtonEnabled(U("賃貸"), QString(), true)); // keeps its state
    EXPECT_FALSE(SelectMapButtonEnabled(U("賃貸"), U("On"), false));
    SetScreenCheck(old);
    EXPECT_EQ(SelectMapKindFlag(U("取引宅地")), 4);
    EXPECT_EQ(SelectMapKindFlag(U("賃貸")), 5);
    EXPECT_EQ(SelectMapKindFlag(U("造成")), 0);
    EXPECT_FALSE(OpenSelectMapSettings()); // no settings screen: nothing opens
}

// ---------------------------------------------------------------------------------------------------------
// 賃貸

class SelectRentalTest : public SelectSearchFixture {
protected:
    void SetUp() override {
        SelectSearchFixture::SetUp();
        input.dbPath = makeDb(U("賃貸"), U("S05.MDB"), [](const QString &p) {
            Database db;
            Create_ChintaiDB("SI_S05", 0, p, db);
        });
        // R-1 carries the values that are traced in the tests. The offset 1988 turns era year 20
        // into the rental date 2008/04/01 and era year 5 into the construction month 1993/04.
        addCase(U("R"), 1,
                {{"事例番号", U("K1")},
                 {"所在地番", U("本町1")},
                 {"事例区分公開", 1},
                 {"最寄り駅", U("日吉")},
                 {"階層１", U("地上")},
                 {"契約用途", U("事務所")},
                 {"建築和暦", U("平成")},
                 {"賃貸和暦", U("平成")}},
                {{1, 2, 13},
                 {1, 3, 101},
                 {1, 4, 3},
                 {1, 8, 2},
                 {1, 11, 20},
                 {1, 12, 4},
                 {1, 13, 1},
                 {1, 31, 35.6812},
                 {2, 3, 5},
                 {2, 4, 4},
                 {3, 0, 2000},
                 {3, 2, 90},
                 {3, 4, 105},
                 {3, 5, 0}},
                {{1, 3, 77}, {1, 17, 1988}, {2, 4, 1988}});
        // R-2 holds its data in the second places: the floor in 階層２ and the use in 契約用途他. Its
        // construction year is 0, so no date may appear although month and offset are there.
        addCase(
            U("R"), 2,
            {{"事例区分公開", 9}, {"最寄り駅", U("日吉")}, {"階層２", U("地上")}, {"契約用途他", U("店舗兼事務所")}},
            {{1, 2, 13}, {1, 3, 102}, {1, 8, 0}, {1, 9, 5}, {2, 3, 0}, {2, 4, 4}, {3, 0, 1000}, {3, 2, 100}},
            {{2, 4, 1988}});
        // The values 0, 1 and 9 of 事例区分公開 answer to 協会公開, ネット公開 and 非公開. R-3, R-1 and R-2 have one
        // each, so each word selects a single case.
        addCase(U("R"), 3, {{"事例区分公開", 0}}, {{1, 2, 13}, {1, 3, 101}, {3, 2, 100}});
        // A value row without a header row reaches the list through the outer join.
        addItems(U("賃貸事例２"), U("S"), 1, {{1, 2, 13}, {1, 3, 101}, {1, 4, 9}, {3, 2, 99.5}});
        closeDb();
        JireiSelect_Layout_S05(result);
    }

    QStringList run(const GridModel *cond) {
        input.conditions = cond;
        MsgBoxResponder r;
        Jirei_Kensaku_S05(result, input);
        return keys();
    }
};

TEST_F(SelectRentalTest, ConditionsAndOptionsSelectTheCases) {
    putLot("L", 1, "東横線 日吉駅");
    struct Case {
        const char *what;
        Cells cells;
        bool map, option3;
        QStringList keys;
    };
    // The empty last entry is the case without a header row, which has no key to show.
    const QStringList all{U("R1"), U("R2"), U("R3"), U("")};
    // 事務所 equals the 契約用途 of R-1 and is contained in 店舗兼事務所 of R-2, so both are found. An upper
    // construction limit keeps the cases that have no date, whereas a lower limit drops them; from
    // 1993/05 on, R-1 with 1993/04 goes too and nothing is left.
    const Case cases[] = {
        {"everything, the headerless case too", {}, false, false, all},
        {"option 3: 事情補正 100 only", {}, false, true, {U("R2"), U("R3")}},
        {"option 3 overrides row 16", {{2, 16, "90"}, {4, 16, "95"}}, false, true, {U("R2"), U("R3")}},
        {"row 16 without option 3", {{2, 16, "90"}, {4, 16, "95"}}, false, false, {U("R1")}},
        {"協会公開", {{2, 8, "協会公開"}}, false, false, {U("R3")}},
        {"ネット公開", {{2, 8, "ネット公開"}}, false, false, {U("R1")}},
        {"非公開", {{2, 8, "非公開"}}, false, false, {U("R2")}},
        {"用途 matches 契約用途 or lies in 契約用途他", {{2, 21, "事務所"}}, false, false, {U("R1"), U("R2")}},
        {"floors: lower side only", {{2, 10, "地上"}, {3, 10, "2"}}, false, false, {U("R1")}},
        {"floors: blank lower, upper 地上5", {{5, 11, "地上"}, {6, 11, "5"}}, false, false, {U("R2")}},
        {"construction up to 1993/04", {{4, 27, "1993/04/00"}}, false, false, all},
        {"construction from 1993/05", {{2, 27, "1993/05/00"}}, false, false, {}},
        {"rental date from 2008/04/01", {{2, 13, "2008/04/01"}}, false, false, {U("R1")}},
        {"municipality row 3 not read", {{2, 3, "102"}}, false, false, all},
        {"map: station of the target lot", {{2, 1, "13"}}, true, false, {U("R1"), U("R2")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GridModel cond;
        setConditions(cond, c.map ? 1 : 28, c.cells);
        input.mapFlag = c.map;
        input.sameStation = true;
        // The rule is the same as for transactions: R-1 with 90 and the headerless case with 99.5
        // drop out, R-2 and R-3 with 100 stay.
        input.withoutCircumstance = c.option3;
        input.targetLot = U("L");
        input.targetLot1 = 1;
        MsgBoxResponder r;
        // The message is planned for the one case that finds nothing.
        if (c.keys.isEmpty())
            r.answer(vbOK, U("対象データが存在しません！"));
        input.conditions = &cond;
        Jirei_Kensaku_S05(result, input);
        EXPECT_EQ(keys(), c.keys);
    }
}

TEST_F(SelectRentalTest, RowsShowEveryColumn) {
    makeMasters();
    // The checks below go by row number and rely on the order R-1, R-2, R-3, headerless case.
    ASSERT_EQ(run(nullptr).size(), 4);
    const auto at = [&](int col, int row) { return result.GetText(col, row); };
    EXPECT_EQ(at(5, 1), U("Ｑ"));
    EXPECT_EQ(at(5, 2), U("秘"));
    EXPECT_EQ(at(5, 3), QString());
    // The result 2333.33 is shown in whole units.
    EXPECT_EQ(at(17, 1), U("2333")); // 2000 × 100 / 90 × 105 / 100; 標準化補正 0 leaves it out
    EXPECT_EQ(at(18, 1), U("0"));    // no 支払賃料
    // R-1 has one floor entry, which stands alone. R-2 has a second one, so a range is written,
    // and its first number 0 shows as 0階.
    EXPECT_EQ(at(28, 1), U("地上2階"));
    EXPECT_EQ(at(28, 2), U("0階～地上5階"));
    EXPECT_EQ(at(28, 3), QString());
    EXPECT_EQ(at(37, 1), U("1993/04"));
    EXPECT_EQ(at(37, 2), QString()); // era year 0
    EXPECT_EQ(at(14, 1), U("2008/04/01"));
    EXPECT_EQ(at(13, 1), QString()); // no survey era offset
    EXPECT_EQ(at(39, 1), U("35.6812000"));
    EXPECT_EQ(at(41, 1), U("東京都"));
    EXPECT_EQ(at(42, 1), U("千代田"));
    EXPECT_EQ(at(10, 1), U("本町1"));
    EXPECT_EQ(at(31, 1), U("事務所"));
    // With 契約用途 blank, the text of 契約用途他 takes its place.
    EXPECT_EQ(at(31, 2), U("店舗兼事務所"));
    EXPECT_EQ(at(47, 1), U("77"));
    EXPECT_EQ(at(44, 1), PadText(U("R"), 40) + U("000001101") + PadText(U("本町1"), 60));
    // The headerless case: header columns empty, value columns written.
    EXPECT_EQ(at(3, 4), QString());
    EXPECT_EQ(at(6, 4), QString());
    EXPECT_EQ(at(7, 4), U("9"));
    EXPECT_EQ(at(19, 4), U("99.5"));
}

TEST_F(SelectRentalTest, Layout) {
    EXPECT_EQ(result.MaxCols(), 47);
    EXPECT_EQ(result.ColsFrozen(), 4);
    EXPECT_EQ(result.GetText(43, 0), U("GEO住所"));
    for (int c = 1; c <= 47; ++c) {
        const bool hidden = c == 1 || c == 2 || c == 25 || c >= 43;
        EXPECT_EQ(result.ColHidden(c), hidden) << c;
    }
    JireiSelect_Layout_S05(result, true);
    EXPECT_FALSE(result.ColHidden(1));
}

// ---------------------------------------------------------------------------------------------------------
// Look-ups

// The map button reads the dialog's own sheet, laid out as the transaction block: its unit words must not
// turn into rental conditions.
TEST_F(SelectRentalTest, MapButtonReadsOnlyThePrefectureOfTheDialogSheet) {
    putLot("L", 1, "東横線 日吉駅");
    GridModel sheet;
    LayOutConditionGrid(sheet, U("取引宅地"));
    // The one condition the button may use. R-1 and R-2 are at 日吉 in prefecture 13; R-3 has no
    // station and drops out.
    sheet.SetText(2, 1, U("13"));
    input.conditions = &sheet;
    input.sameStation = true;
    input.targetLot = U("L");
    input.targetLot1 = 1;
    MsgBoxResponder r;
    EXPECT_EQ(SelectMapButton_Click(U("賃貸"), result, input, nullptr), 2);
    EXPECT_EQ(keys(), (QStringList{U("R1"), U("R2")}));
}

TEST(SelectLookupTest, StationNameOnly) {
    // The line name up to 線 goes first, then the blanks around the rest, then one closing 駅, so
    // 駅前駅駅 keeps its first two 駅. Without a line name the text stays whole, 駅 included, and a 線 at
    // the very start does not count as one. A line name alone leaves nothing.
    const std::pair<const char *, const char *> cases[] = {
        {"東横線 日吉駅", "日吉"},
        {"日吉駅", "日吉駅"},
        {"線路 線", "線路 線"},
        {"東横線", ""},
        {"東横線  日吉 ", "日吉"},
        {"東横線 駅前駅駅", "駅前駅"},
        {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(StationNameOnly(U(in)), U(out)) << in;
}

TEST_F(SelectSearchFixture, TargetStationFromTheRegister) {
    EXPECT_EQ(JireiSelect_TargetStation(U("L"), 1, 0), QString()); // no register
    putLot("L", 1, "東横線 日吉駅");
    EXPECT_EQ(JireiSelect_TargetStation(U("L"), 1, 0), U("日吉"));
    EXPECT_EQ(JireiSelect_TargetStation(U("L "), 1, 0), U("日吉")); // trailing blanks are not part of the key
    // A different branch number is a different lot, so the station of L with 1 must not be used.
    EXPECT_EQ(JireiSelect_TargetStation(U("L"), 2, 0), QString());
    // A register that cannot be read: reported once, then no station.
    QFile damaged(RegisterDbPath(7));
    // Truncating leaves a file that exists but is no database, so the look-up gets as far as
    // opening it and fails there.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a database");
    damaged.close();
    MsgBoxResponder r;
    r.answer(vbOK);
    EXPECT_EQ(JireiSelect_TargetStation(U("L"), 1, 0), QString());
    EXPECT_TRUE(r.allAnswered());
}

} // namespace select_search_test
