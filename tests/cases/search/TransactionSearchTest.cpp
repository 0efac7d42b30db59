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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        EXPECT_EQ(run(c.cells, c.keys.isEmpty()), c.keys);
    }
}

TEST_F(TransactionSearchTest, ASearchByPrefectureSaysHowManyCasesItLeftOutForHavingNoCode) {
    // Two cases entered without a prefecture code (0), one of them also in another municipality.
    ASSERT_TRUE(DB_Open(m_db, caseTables().gszJireiDbPath));
    addCase(U("D"), 1, {{"評価員", U("ABC")}}, {{1, 2, 0}, {1, 3, 101}});
    addCase(U("D"), 2, {{"評価員", U("ABC")}}, {{1, 2, 0}, {1, 3, 999}});
    closeDb();
    GridModel cond;
    {
        setConditions(cond, 53, {{2, 1, "13"}});
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("県ｺｰﾄﾞが入力されていない事例が2件あり"));
        Jirei_Search_T01(cond, list);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(list.MaxRows(), 2);
    }
    {
        // Only the cases the other conditions take count; with nothing listed the note joins that message.
        setConditions(cond, 53, {{2, 1, "14"}, {2, 2, "999"}});
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象データが存在しません！\r\n\r\n県ｺｰﾄﾞが入力されていない事例が1件あり"));
        Jirei_Search_T01(cond, list);
        EXPECT_TRUE(boxes.allAnswered());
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
