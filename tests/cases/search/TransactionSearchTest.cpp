#include <gtest/gtest.h>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/KindSearches.h"
#include "cases/search/TransactionSearch.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;

namespace {

class TransactionSearchTest : public test::CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        makeTransactionDb();
        addCase(U("A"), 1,
                {{"事例番号", U("J1")},
                 {"評価員", U("ABC")},
                 {"所在地番", U("一丁目")},
                 {"地番", U(" 5-1 ")},
                 {"土地の種別", U("宅地")},
                 {"規模区分", 1},
                 {"属性売主", U("法人A")},
                 {"属性買主", U("個人")},
                 {"調査和暦", U("平成")},
                 {"事例区分公開", 0}},
                {{1, 12, 120000}, {4, 0, 100000}, {4, 5, 2.5}, {4, 6, 98.5}, {4, 7, 110000}, {5, 6, 1}},
                {{1, 3, 55}, {1, 5, 1988}});
        addItems(caseTables().gszJireiTable2, U("A"), 1, test::kTransactionA1Page1);
        addCase(U("A"), 2,
                {{"評価員", U("ABCD")},
                 {"所在地番", U("O'Hara町")},
                 {"土地の種別", U("宅地見込地 ")},
                 {"規模区分", 2},
                 {"属性売主", U("国")},
                 {"事例区分公開", 9}},
                {{1, 2, 13}, {1, 3, 205}, {1, 9, 300}, {4, 7, 1}, {5, 0, 40000}, {5, 5, 90}, {5, 6, 50000}});
        addCase(U("B"), 1, {{"評価員", U("X%_[#]")}, {"所在地番", U("100%地区")}, {"属性売主", U("個人")}},
                {{1, 2, 14}, {1, 3, 101}, {1, 12, 90000}});
        addCase(U("C"), 1, {{"評価員", U("ABC")}}, {{1, 3, 101}}); // no prefecture item: never listed
        closeDb();
        Jirei_Layout_T01(list);
    }

    // Runs the search with the cells and gives the listed keys.
    QStringList run(std::initializer_list<std::tuple<int, int, const char *>> cells, bool expectNothing = false) {
        GridModel cond;
        setConditions(cond, 53, cells);
        MsgBoxResponder r;
        if (expectNothing)
            r.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Search_T01(cond, list);
        QStringList keys;
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(2, row) + list.GetText(3, row);
        return keys;
    }

    GridModel list;
};

TEST_F(TransactionSearchTest, ConditionsSelectTheCases) {
    struct Case {
        std::initializer_list<std::tuple<int, int, const char *>> cells;
        QStringList keys;
    };
    const Case cases[] = {
        {{}, {U("A1"), U("A2"), U("B1")}},                      // every case with a prefecture item
        {{{2, 1, "13"}}, {U("A1"), U("A2")}},                   // prefecture anchor
        {{{2, 2, "205"}, {5, 3, "999"}}, {U("A2")}},            // municipality codes of rows 2 and 3
        {{{2, 4, "ABC"}}, {U("A1")}},                           // matches: the whole pattern
        {{{2, 4, "ABC*"}}, {U("A1"), U("A2")}},                 // the typed wildcard works
        {{{2, 4, "x"}, {3, 4, "ABC?"}}, {U("A2")}},             // alternatives of a row: or
        {{{2, 4, "X%_[#]"}}, {U("B1")}},                        // pattern characters are literal
        {{{2, 5, "'Hara"}}, {U("A2")}},                         // contains, with an apostrophe
        {{{2, 5, "0%"}}, {U("B1")}},                            // percent is no wildcard
        {{{2, 7, "非公開"}}, {U("A2")}},                        // 事例区分
        {{{2, 7, "どれでも"}}, {U("A1"), U("A2"), U("B1")}},    // other texts add nothing
        {{{2, 14, "法人"}}, {U("A1")}},                         // seller or buyer begins with
        {{{2, 15, "法人"}, {3, 15, "国"}}, {U("A1"), U("A2")}}, // selector: include
        {{{2, 15, "法人"}, {3, 15, "国"}, {6, 15, "を含まない"}}, {U("B1")}},
        {{{2, 18, "100000"}}, {U("A1")}},                              // FROM alone drops missing items
        {{{4, 18, "100000"}}, {U("A2"), U("B1")}},                     // TO alone keeps them (x = 0)
        {{{2, 18, "abc"}, {4, 18, "0"}}, {U("A1"), U("A2"), U("B1")}}, // both 0: nothing tested
        {{{2, 12, "100"}}, {U("A2")}},                                 // area: 150 - 60 = 90 fails, 300 passes
        {{{2, 6, "2018/03/16"}}, {}},                                  // survey 2018/03/15 fails, others 0000/00/00
        {{{4, 6, "2018/03/15"}}, {U("A1"), U("A2"), U("B1")}},
        {{{2, 21, "40000"}}, {U("A2")}}, // page-5 row tests page 5 of every case
        {{{2, 8, "2000/01/01"}}, {}},    // no contract date: "" fails FROM
        {{{4, 8, "2000/01/01"}}, {U("A1"), U("A2"), U("B1")}}, // and meets TO
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        EXPECT_EQ(run(c.cells, c.keys.isEmpty()), c.keys);
    }
}

// One case of its own prefecture with a distinct value in every field and item a condition row reads: each row
// keeps it by its own field or item and drops it for another value.
TEST_F(TransactionSearchTest, EachConditionRowReadsItsOwnFieldOrItem) {
    ASSERT_TRUE(DB_Open(m_db, caseTables().gszJireiDbPath));
    const std::pair<int, int> items[] = {{1, 11}, {1, 12}, {1, 13}, {1, 17}, {2, 0},  {2, 2},  {2, 3},  {2, 4},
                                         {3, 3},  {3, 4},  {3, 20}, {3, 21}, {4, 0},  {4, 1},  {4, 2},  {4, 3},
                                         {4, 4},  {4, 5},  {4, 6},  {4, 7},  {4, 17}, {4, 21}, {4, 22}, {5, 5},
                                         {5, 6},  {5, 17}, {5, 21}, {5, 22}};
    std::vector<test::Item> values{{1, 2, 15}, {1, 3, 101}, {1, 38, 2}, {1, 37, 11}, {1, 39, 5}};
    for (const auto &[page, item] : items)
        values.push_back({page, item, 100.0 * page + item + 1});
    addCase(U("E"), 1,
            {{"評価員", U("E")},
             {"所在地番", U("E町")},
             {"土地の種別", U("宅地")},
             {"類型", U("更地")},
             {"現況地目", U("田")},
             {"配分法の適用区分", U("適用")},
             {"街路方位", U("南")},
             {"街路種類", U("市道")},
             {"区域区分", U("市街化区域")},
             {"主たる用途地域", U("1住居")},
             {"最寄り駅", U("駅E")},
             {"最寄りバス停", U("停E")},
             {"接面状況", U("角地")},
             {"防火地域", U("準防火")},
             {"属性売主", U("法人E")},
             {"属性買主", U("個人E")},
             {"所在地番カナ", U("ｲｰﾁｮｳ")},
             {"所有者前", U("売E")},
             {"所有者後", U("買E")},
             {"契約日和暦", U("令和")}},
            {});
    addItems(caseTables().gszJireiTable2, U("E"), 1, std::span<const test::Item>(values));
    closeDb();
    struct Row {
        int row;
        const char *kept, *dropped;
    };
    const Row texts[] = {{9, "宅地", "宅"},       {10, "更地", "更"},         {11, "田", "畑"},
                         {13, "適用", "非適用"},  {36, "南", "南*"},          {38, "市", "県道"},
                         {45, "市街化*", "調整"}, {46, "1住居", "2住居"},     {40, "駅E", "駅"},
                         {43, "停?", "停"},       {51, "角地", "中間"},       {49, "準防火", "防火"},
                         {14, "個人", "国"},      {16, "個", "法人"}};
    for (const Row &t : texts) {
        SCOPED_TRACE(t.row);
        EXPECT_EQ(run({{2, 1, "15"}, {2, t.row, t.kept}}), QStringList{U("E1")});
        EXPECT_EQ(run({{2, 1, "15"}, {2, t.row, t.dropped}}, true), QStringList());
    }
    EXPECT_EQ(run({{2, 1, "15"}, {2, 16, "個人"}, {6, 16, "を含まない"}}, true), QStringList());
    EXPECT_EQ(run({{2, 1, "15"}, {2, 16, "法人"}, {6, 16, "を含まない"}}), QStringList{U("E1")});
    // The contract date (令和2/11/5) and every number row on its own item.
    std::vector<std::tuple<int, std::string, std::string>> numbers{{8, "2020/11/05", "2020/11/06"}};
    for (const auto &[row, page, item] : std::initializer_list<std::tuple<int, int, int>>{
             {18, 1, 12}, {19, 1, 13}, {20, 4, 7},  {21, 5, 6},  {22, 1, 11}, {23, 1, 17}, {25, 4, 2},
             {26, 4, 5},  {27, 4, 6},  {28, 5, 5},  {29, 4, 17}, {30, 4, 21}, {31, 4, 22}, {32, 5, 17},
             {33, 5, 21}, {34, 5, 22}, {37, 2, 0},  {41, 2, 3},  {42, 2, 2},  {47, 3, 20}, {48, 3, 21},
             {52, 3, 3},  {53, 3, 4}}) {
        const int x = 100 * page + item + 1;
        numbers.emplace_back(row, std::to_string(x), std::to_string(x + 1));
    }
    for (const auto &[row, x, above] : numbers) {
        SCOPED_TRACE(row);
        EXPECT_EQ(run({{2, 1, "15"}, {2, row, x.c_str()}, {4, row, x.c_str()}}), QStringList{U("E1")});
        EXPECT_EQ(run({{2, 1, "15"}, {2, row, above.c_str()}}, true), QStringList());
    }
    // The row shows each field and item in its own column.
    run({{2, 1, "15"}});
    const QStringList cells{U("E町"), U("408"), U("401"), U("402"), QString(), U("2020/11/05"), U("403"), U("404"),
                            U("405"), U("406"), U("407"), U("宅地"), U("更地"), U("田"), U("市街化区域"),
                            U("1住居"), U("201"), U("0"), U("駅E"), U("203"), U("停E"), U("205"), U("418"),
                            U("422"), U("423"), U("ｲｰﾁｮｳ"), U("法人E"), U("売E"), U("個人E"), U("買E"), U("321"),
                            U("322"), U("304"), U("305")};
    for (int col = 8; col <= 41; ++col)
        EXPECT_EQ(list.GetText(col, 1), cells[col - 8]) << col;
}

// A search by prefecture code lists the cases of that code; the cases entered without one are not among them,
// and nothing beyond the list (or the nothing-found message) is said.
TEST_F(TransactionSearchTest, ASearchByPrefectureListsItsCasesAndSaysNothingOfTheOthers) {
    // Two cases entered without a prefecture code (0), one of them also in another municipality.
    ASSERT_TRUE(DB_Open(m_db, caseTables().gszJireiDbPath));
    addCase(U("D"), 1, {{"評価員", U("ABC")}}, {{1, 2, 0}, {1, 3, 101}});
    addCase(U("D"), 2, {{"評価員", U("ABC")}}, {{1, 2, 0}, {1, 3, 999}});
    closeDb();
    GridModel cond;
    {
        setConditions(cond, 53, {{2, 1, "13"}});
        MsgBoxResponder boxes;
        Jirei_Search_T01(cond, list);
        EXPECT_TRUE(boxes.calls().empty());
        EXPECT_EQ(list.MaxRows(), 2);
    }
    {
        setConditions(cond, 53, {{2, 1, "14"}, {2, 2, "999"}});
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Search_T01(cond, list);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1U);
        EXPECT_EQ(boxes.calls()[0].prompt, U("対象データが存在しません！"));
        EXPECT_EQ(list.MaxRows(), 0);
    }
    // Without a prefecture in the conditions the cases are listed and nothing is said.
    EXPECT_EQ(run({}).size(), 5);
}

// The search reads the cases in one pass; its query with the filler's read per case is the older road to the same
// list. Among the cases: value rows keyed in another letter case than their header (one key to the file's sort
// order), and a header between cases without any value row.
TEST_F(TransactionSearchTest, OnePassListsEveryCellAsTheQueryDid) {
    ASSERT_TRUE(DB_Open(m_db, caseTables().gszJireiDbPath));
    addCase(U("A"), 3, {{"評価員", U("ABC")}, {"土地の種別", U("宅地")}, {"規模区分", 1}}, {});
    addItems(caseTables().gszJireiTable2, U("a"), 3, {{1, 2, 13}, {1, 3, 101}, {1, 8, 500}, {4, 0, 7}});
    addItems(caseTables().gszJireiTable3, U("a"), 3, {{1, 3, 8}});
    addCase(U("AA"), 1, {{"評価員", U("ABC")}}, {});
    closeDb();
    const std::initializer_list<std::tuple<int, int, const char *>> cases[] = {
        {}, {{2, 1, "13"}}, {{2, 4, "ABC"}, {2, 12, "100"}}, {{2, 6, "1990/01/01"}}};
    for (const auto &cells : cases) {
        GridModel cond, byQuery;
        setConditions(cond, 53, cells);
        Jirei_Layout_T01(byQuery);
        CaseSearchPlan plan = TransactionSearchPlan(caseTables().gszJireiTable1, caseTables().gszJireiTable2,
                                                    caseTables().gszJireiTable3);
        plan.fillRow = Jirei_FillRow_T01;
        RunEngineSearch(cond, byQuery, plan);
        Jirei_Search_T01(cond, list);
        ASSERT_EQ(list.MaxRows(), byQuery.MaxRows());
        ASSERT_GT(list.MaxRows(), 0);
        for (int row = 1; row <= list.MaxRows(); ++row)
            for (int col = 1; col <= list.MaxCols(); ++col)
                EXPECT_EQ(list.GetText(col, row), byQuery.GetText(col, row)) << "column " << col << ", row " << row;
    }
    EXPECT_EQ(run({{2, 1, "13"}}), (QStringList{U("A1"), U("A2"), U("A3")}));
}

TEST_F(TransactionSearchTest, AFileThatFailsPastItsOpenIsToldAsSuchNotAsEmpty) {
    const QString path = caseTables().gszJireiDbPath;
    WithOpenDatabase(
        path, [](Database &db) { db.Execute(QStringLiteral("DROP TABLE [%1]").arg(caseTables().gszJireiTable2)); });
    GridModel cond;
    setConditions(cond, 53, {{2, 1, "13"}});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("[") + path + QStringLiteral("]"));
    Jirei_Search_T01(cond, list);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_FALSE(boxes.calls()[0].prompt.contains(U("対象データが存在しません")));
    EXPECT_EQ(list.MaxRows(), 0);
}

TEST_F(TransactionSearchTest, RowsShowTheCaseByItsLandType) {
    ASSERT_EQ(run({}).size(), 3);
    EXPECT_EQ(list.GetText(8, 1), U("一丁目5-1")); // location with the trimmed lot number
    EXPECT_EQ(list.GetText(9, 1), U("110000"));    // 推定価格 from page 4
    EXPECT_EQ(list.GetText(17, 1), U("2.5"));
    EXPECT_EQ(list.GetText(12, 1), U("2018/03/15")); // 平成30年
    EXPECT_EQ(list.GetText(25, 1), U("90"));
    EXPECT_EQ(list.GetText(45, 1), U("55"));
    EXPECT_EQ(list.GetText(42, 1), PadText(U("A"), 40) + U("000001101") + PadText(U("一丁目5-1"), 60));
    EXPECT_EQ(list.GetText(43, 1), PadText(U("J1"), 20) + U("000007101") + PadText(U("一丁目5-1"), 60));
    // A prospective case (trailing blank in its land type) shows page 5 and no 建付減価.
    EXPECT_EQ(list.GetText(9, 2), U("50000"));
    EXPECT_EQ(list.GetText(10, 2), U("40000"));
    EXPECT_EQ(list.GetText(18, 2), U("90"));
    EXPECT_EQ(list.GetText(17, 2), QString());
    EXPECT_EQ(list.GetText(12, 2), QString()); // no era offset: no survey date
    EXPECT_EQ(list.GetText(25, 3), U("0"));    // no area items
    EXPECT_EQ(list.ActiveCol(), 1);
    EXPECT_EQ(list.ActiveRow(), 1);
}

TEST_F(TransactionSearchTest, MissingDatabaseChangesNothing) {
    run({});
    caseTables().gszJireiDbPath = path("Data/0001/none.MDB");
    GridModel cond;
    setConditions(cond, 53, {});
    Jirei_Search_T01(cond, list); // no box expected
    EXPECT_EQ(list.MaxRows(), 3);
}

TEST_F(TransactionSearchTest, LayoutAndDispatch) {
    EXPECT_EQ(list.MaxCols(), 45);
    EXPECT_EQ(list.MaxRows(), 0);
    EXPECT_EQ(list.GetText(1, 0), U("印"));
    EXPECT_EQ(list.GetText(44, 0), U("ｿｰﾄ所在"));
    EXPECT_FALSE(list.ColHidden(41));
    for (int c = 42; c <= 45; ++c)
        EXPECT_TRUE(list.ColHidden(c));
    EXPECT_EQ(list.ColsFrozen(), 3);
    EXPECT_EQ(list.RowHeight(0), 20);

    GridModel other;
    other.SetMaxCols(2);
    Jirei_ListLayout(other, U("公示地"));
    EXPECT_EQ(other.MaxCols(), 2);
    GridModel cond;
    setConditions(cond, 53, {});
    Jirei_SearchByKind(other, cond, U("公示地")); // nothing, no box
    EXPECT_EQ(other.MaxRows(), 0);
    MsgBoxResponder r;
    Jirei_SearchByKind(other, cond, U("取引宅地"));
    EXPECT_EQ(other.MaxRows(), 3);
}

} // namespace
