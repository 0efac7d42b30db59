/*
 * Searches a small 造成 case database and checks which cases are found, what their list rows contain
 * and how the list is laid out. The fixture writes the cases, closes the database and lays out an
 * empty list. A helper then turns condition cells into a condition grid, runs the search into that
 * list and returns the keys of the listed rows for comparison. Two tests also go through the calls
 * that take the kind by name, which must agree with the direct ones.
 */
#include <gtest/gtest.h>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/KindSearches.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DevelopmentCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class DevelopmentSearchTest : public test::CaseDbFixture {
protected:
    // The braced triples are page, value number and value. The optional last list holds a second
    // value for the same position: {1, 5, 1} with {1, 5, 2018} gives the survey year 1 + 2018 =
    // 2019.
    void SetUp() override {
        CaseDbFixture::SetUp();
        makeDb(U("造成"), U("Z01.MDB"), [](const QString &p) {
            Database db;
            Create_ZouseiDB(U("SI_Z01"), 0, p, db);
        });
        // Surveyed 令和1/7/1.
        addCase(U("A"), 1,
                {{"事例番号", U("Z1")},
                 {"評価員", U("ABC")},
                 {"所在地番", U("一丁目")},
                 {"団体名", U("みどり団地")},
                 {"土地の種別", U("宅地")},
                 {"区域区分", U("市街化区域")},
                 {"主たる用途地域", U("一住")},
                 {"最寄り駅", U("駅A")},
                 {"最寄りバス停", U("停A")},
                 {"防火地域", U("準防火地域")},
                 {"事例区分公開", 0},
                 {"調査和暦", U("令和")}},
                {{1, 2, 13},
                 {1, 3, 101},
                 {1, 4, 7},
                 {1, 5, 1},
                 {1, 6, 7},
                 {1, 7, 1},
                 {1, 8, 1000},
                 {1, 9, 800},
                 {1, 10, 20},
                 {1, 12, 40},
                 {2, 0, 6},
                 {2, 1, 900},
                 {2, 3, 150},
                 {5, 0, 20000},
                 {5, 4, 21000},
                 {5, 9, 50000},
                 {5, 14, 55000},
                 {5, 16, 70000}},
                {{1, 3, 55}, {1, 5, 2018}});
        // Day 0 is not checked.
        addCase(U("A"), 2,
                {{"評価員", U("ABCD")},
                 {"所在地番", U("2番地")},
                 {"団体名", U("O'Hara台")},
                 {"防火地域", U("防火地域")},
                 {"事例区分公開", 9},
                 {"調査和暦", U("令和")}},
                {{1, 2, 13}, {1, 3, 205}, {1, 5, 1}, {1, 6, 7}, {1, 7, 0}, {1, 8, 999.5}, {1, 12, 100}},
                {{1, 5, 2018}});
        // No era offset: the era year alone is the year of the searched date.
        addCase(U("B"), 1,
                {{"評価員", U("X%_[#]")},
                 {"所在地番", U("100%台")},
                 {"防火地域", U("準防火地域")},
                 {"調査和暦", U("令和")}},
                {{1, 2, 14}, {1, 3, 0}, {1, 5, 1}, {1, 6, 7}, {1, 7, 1}});
        // An era year of three digits gives no date in the list.
        addCase(U("C"), 1, {{"調査和暦", U("令和")}}, {{1, 2, 15}, {1, 5, 100}, {1, 6, 1}, {1, 7, 1}}, {{1, 5, 2018}});
        // Has the same 評価員 and municipality as A1, so the searches for ABC and 101 also show that
        // it stays out.
        addCase(U("E"), 1, {{"評価員", U("ABC")}}, {{1, 3, 101}}); // no prefecture item: never listed
        // Cases must be added above this line. Later steps open the file again by its path.
        closeDb();
        Jirei_Layout_Z01(list);
    }

    // Cells are column, row and text. In range rows column 2 is the lower bound and column 4 the
    // upper. Returns the two key columns joined, in list order, so A and 1 give "A1".
    QStringList run(std::initializer_list<std::tuple<int, int, const char *>> cells, bool expectNothing = false) {
        GridModel cond;
        setConditions(cond, 27, cells);
        MsgBoxResponder r;
        // Queued before the search, because the message comes up while it runs.
        if (expectNothing)
            r.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Search_Z01(cond, list);
        QStringList keys;
        // Row 0 holds the headings.
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(2, row) + list.GetText(3, row);
        return keys;
    }

    // Reused by successive searches within a test, so rows left over from the previous search
    // would show up as wrong keys.
    GridModel list;
};

TEST_F(DevelopmentSearchTest, ConditionsSelectTheCases) {
    struct Case {
        // Refers to a braced array that lives as long as the table only because it is written in
        // the table's own declaration. A Case built in a helper and returned would point to a dead
        // array.
        std::initializer_list<std::tuple<int, int, const char *>> cells;
        QStringList keys;
    };
    // Keys are compared in order, so expected lists must follow this sequence.
    const QString A1 = U("A1"), A2 = U("A2"), B1 = U("B1"), C1 = U("C1");
    const Case cases[] = {
        {{}, {A1, A2, B1, C1}},     // every case with a prefecture item
        {{{2, 1, "13"}}, {A1, A2}}, // prefecture anchor
        {{{2, 1, "0"}}, {A1, A2, B1, C1}},
        {{{2, 2, "101"}, {2, 3, "205"}}, {A1, A2}}, // code 0 or missing is skipped
        {{{2, 4, "ABC"}}, {A1}},                    // matches
        {{{2, 4, "ABC*"}}, {A1, A2}},
        {{{2, 4, "X%_[#]"}}, {B1}}, // pattern characters are literal
        {{{2, 5, "2"}}, {A2}},      // 所在地番 contains
        {{{2, 5, "0%"}}, {B1}},
        {{{2, 6, "'Hara"}}, {A2}}, // 団体名 contains, with an apostrophe
        {{{2, 8, "公開"}}, {A1}},  // 事例区分
        {{{2, 8, "非公開"}}, {A2}},
        {{{2, 27, "準"}}, {A1, B1}}, // 防火地域 begins with
        {{{2, 27, "準"}, {3, 27, "防火"}}, {A1, A2, B1}},
        {{{2, 10, "1000"}}, {A1}}, // 造成全面積: 999.5 fails
        {{{4, 10, "1000"}}, {A1, A2, B1, C1}},
        {{{2, 12, "50"}}, {A2}},                                  // the average lot area, not the lot count
        {{{2, 7, "2019/01/01"}, {4, 7, "2019/12/31"}}, {A1, A2}}, // 0001/07/01 and 2118/01/01 fail
        {{{4, 7, "0001/07/01"}}, {B1}},
        {{{2, 14, "20000"}, {4, 15, "21000"}}, {A1}}, // 素地 prices
        {{{2, 18, "70001"}}, {}},                     // 有効宅地化率後価格
        {{{2, 16, "1"}, {2, 17, "1"}, {2, 20, "6"}}, {A1}},
    };
    for (const Case &c : cases) {
        // Names the failing entry by its expected keys. Several entries expect the same keys, so
        // the trace may fit more than one.
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        // An empty key list also means that the nothing-found message is expected.
        EXPECT_EQ(run(c.cells, c.keys.isEmpty()), c.keys);
    }
}

TEST_F(DevelopmentSearchTest, RowsShowTheCase) {
    // Stops here on a wrong count, since the checks below read rows 1 to 4.
    ASSERT_EQ(run({}).size(), 4);
    const QStringList a1 = {U("A"),      U("1"),          U("Z1"),         U("7"),          U("ABC"),   U("101"),
                            U("一丁目"), U("みどり団地"), U("2019/07/01"), U("20000"),      U("21000"), U("50000"),
                            U("55000"),  U("70000"),      U("宅地"),       U("市街化区域"), U("一住"),  U("6"),
                            U("1000"),   U("800"),        U("20"),         U("40"),         U("駅A"),   U("900"),
                            U("停A"),    U("150")};
    for (int col = 2; col <= 27; ++col)
        EXPECT_EQ(list.GetText(col, 1), a1[col - 2]) << col;
    // Fixed widths: 40 characters of key, 000001 for the second key, 101 for the municipality, 60
    // of place. Zero padding makes text order follow number order, with 000002 before 000010.
    EXPECT_EQ(list.GetText(28, 1), PadText(U("A"), 40) + U("000001101") + PadText(U("一丁目"), 60));
    EXPECT_EQ(list.GetText(30, 1), U("101") + PadText(U("一丁目"), 60) + PadText(U("A"), 40) + U("000001"));
    // Comes from the last list given for A1, not from the municipality code 101 at the same
    // position.
    EXPECT_EQ(list.GetText(31, 1), U("55"));

    EXPECT_EQ(list.GetText(10, 2), U("2019/07/00")); // the day is not checked
    EXPECT_EQ(list.GetText(22, 2), QString());       // missing items leave their cells empty
    // The search still finds this case as 0001/07/01, so the searched date and the listed date
    // follow different rules.
    EXPECT_EQ(list.GetText(10, 3), QString());       // no era offset
    EXPECT_EQ(list.GetText(10, 4), QString());       // era year 100
    EXPECT_EQ(list.GetText(31, 4), QString());
}

TEST_F(DevelopmentSearchTest, RowFillerForTheWizard) {
    Database db;
    ASSERT_TRUE(DB_Open(db, caseTables().gszJireiDbPath));
    db.Execute(U("INSERT INTO 造成１ (管理１, 管理２, 所在地番, 事例番号) VALUES ('ABC', 12, '北町1', 'J')"));
    db.Execute(U("INSERT INTO 造成２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('ABC', 12, 1, 3, 5)"));
    db.Execute(U("INSERT INTO 造成２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('ZZ', 1, 1, 3, 5)"));
    GridModel one;
    Jirei_ListLayout(one, U("造成"));
    // The filler is given a row number, so both rows are set up first.
    one.SetMaxRows(2);
    EXPECT_TRUE(Jirei_FillRow(U("造成"), one, db, 1, U("ABC"), 12));
    // True does not mean that a row was written; the loop at the end checks that row 2 stayed
    // empty.
    EXPECT_TRUE(Jirei_FillRow(U("造成"), one, db, 2, U("ZZ"), 1)); // no header row: nothing written
    db.Close();
    const QString keyA = one.GetText(28, 1);
    // 12 becomes 000012 and municipality 5 becomes 005. The length is 40 + 6 + 3 + 60 = 109.
    EXPECT_EQ(keyA, U("ABC") + QString(37, u' ') + U("000012005北町1") + QString(57, u' '));
    EXPECT_EQ(keyA.size(), 109);
    // The first six digits are not 管理２, which is 12 here, but a value this case lacks, counted as
    // 0.
    EXPECT_EQ(one.GetText(29, 1), PadText(U("J"), 20) + U("000000005北町1") + QString(57, u' '));
    for (int col = 2; col <= 31; ++col)
        EXPECT_EQ(one.GetText(col, 2), QString()) << col;
}

TEST_F(DevelopmentSearchTest, LayoutAndDispatch) {
    EXPECT_EQ(list.MaxCols(), 31);
    EXPECT_EQ(list.GetText(9, 0), U("団体名"));
    EXPECT_EQ(list.GetText(15, 0), U("有効宅地化率で除した価格(円/㎡)"));
    EXPECT_FALSE(list.ColHidden(27));
    // These columns hold the sort keys and the second municipality value, which are read by code
    // but not shown.
    for (int c = 28; c <= 31; ++c)
        EXPECT_TRUE(list.ColHidden(c));
    EXPECT_EQ(list.ColsFrozen(), 3);

    GridModel other;
    Jirei_ListLayout(other, U("造成"));
    GridModel cond;
    setConditions(cond, 27, {{2, 4, "ABCD"}});
    // Picks layout and search by kind name on a fresh grid. ABCD must find A2 alone, as A1 has
    // only ABC.
    Jirei_SearchByKind(other, cond, U("造成"));
    ASSERT_EQ(other.MaxRows(), 1);
    EXPECT_EQ(other.GetText(2, 1) + other.GetText(3, 1), U("A2"));
}

} // namespace
