#include <gtest/gtest.h>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/FindText.h"
#include "cases/search/KindSearches.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class ForestSearchTest : public test::CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        makeDb(U("取引林地"), U("T02.MDB"), [](const QString &p) {
            Database db;
            Create_TorihikiDB("SI_T02", p, db);
        });
        // Surveyed 令和3/4/1, transacted 令和2/12/20, contracted 令和2/11/5.
        addCase(U("A"), 1,
                {{"事例番号", U("J1")},
                 {"評価員", U("ABC")},
                 {"所在地番", U("山林一")},
                 {"地番", U(" 10 ")},
                 {"土地の種別", U("林地")},
                 {"類型", U("普通")},
                 {"林地地域区分", U("都市近郊")},
                 {"行政区域区分", U("調整区域")},
                 {"行政用途地域", U("無")},
                 {"最寄り駅", U("駅A")},
                 {"最寄りバス停", U("停A")},
                 {"規模区分", 1},
                 {"調査和暦", U("令和")},
                 {"取引和暦", U("令和")},
                 {"契約日和暦", U("令和")}},
                {{1, 2, 13},    {1, 3, 101},   {1, 4, 7},    {1, 5, 3},   {1, 6, 4},    {1, 7, 1},    {1, 8, 5000},
                 {1, 12, 3000}, {1, 13, 2800}, {1, 17, 2},   {1, 18, 12}, {1, 19, 20},  {1, 29, 2},   {1, 30, 11},
                 {1, 31, 5},    {2, 0, 4.5},   {2, 1, 1200}, {2, 3, 300}, {4, 0, 3000}, {4, 1, 2900}, {4, 2, 100},
                 {4, 3, 0.25},  {4, 4, 101.5}, {4, 5, 95},   {4, 6, 2700}},
                {{1, 3, 55}, {1, 5, 2018}, {1, 12, 2018}});
        // Survey era value 0: no survey date in the list; no contract date: the transaction date instead.
        addCase(U("A"), 2,
                {{"評価員", U("ABCD")},
                 {"所在地番", U("O'Hara林")},
                 {"土地の種別", U("林地")},
                 {"林地地域区分", U("農村")},
                 {"規模区分", 3},
                 {"調査和暦", U("令和")},
                 {"取引和暦", U("令和")}},
                {{1, 2, 13},
                 {1, 3, 205},
                 {1, 5, 3},
                 {1, 6, 4},
                 {1, 7, 1},
                 {1, 10, 800},
                 {1, 12, 1500},
                 {4, 6, 1400},
                 {1, 17, 1},
                 {1, 18, 6},
                 {1, 19, 1}},
                {{1, 5, 0}, {1, 12, 2018}});
        addCase(U("B"), 1, {{"評価員", U("X%_[#]")}, {"所在地番", U("100%林")}, {"規模区分", 4}},
                {{1, 2, 14}, {1, 3, 101}, {1, 8, 999}});
        addCase(U("C"), 1, {{"評価員", U("ABC")}}, {{1, 3, 101}}); // no prefecture item: never listed
        // Values without a header row: the header is joined to the values, so the case is listed.
        addItems(caseTables().gszJireiTable2, U("D"), 1, {{1, 2, 13}, {1, 3, 101}, {1, 4, 9}, {1, 8, 70}});
        closeDb();
        Jirei_Layout_T02(list);
    }

    QStringList run(std::initializer_list<std::tuple<int, int, const char *>> cells, bool expectNothing = false) {
        GridModel cond;
        setConditions(cond, 20, cells);
        MsgBoxResponder r;
        if (expectNothing)
            r.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Search_T02(cond, list);
        QStringList keys;
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(5, row) + U(":") + list.GetText(2, row) + list.GetText(3, row);
        return keys;
    }
    // Keys as run() gives them: the case number item, then the key written from the header.
    static QString A1() { return U("7:A1"); }
    static QString A2() { return U(":A2"); }
    static QString B1() { return U(":B1"); }
    static QString D1() { return U("9:"); }

    GridModel list;
};

TEST_F(ForestSearchTest, ConditionsSelectTheCases) {
    struct Case {
        std::initializer_list<std::tuple<int, int, const char *>> cells;
        QStringList keys;
    };
    const Case cases[] = {
        {{}, {A1(), A2(), B1(), D1()}},                         // every case with a prefecture item
        {{{2, 1, "13"}}, {A1(), A2(), D1()}},                   // prefecture anchor
        {{{2, 2, "205"}, {5, 3, "999"}}, {A2()}},               // municipality codes of rows 2 and 3
        {{{2, 2, "0"}, {3, 3, "0"}}, {A1(), A2(), B1(), D1()}}, // zeros test nothing
        {{{2, 4, "ABC"}}, {A1()}},                              // matches; no header row never matches
        {{{2, 4, "ABC*"}}, {A1(), A2()}},
        {{{2, 4, "X%_[#]"}}, {B1()}}, // pattern characters are literal
        {{{2, 5, "'Hara"}}, {A2()}},  // contains, with an apostrophe
        {{{2, 5, "0%"}}, {B1()}},
        {{{2, 12, "林地"}, {3, 12, "x"}}, {A1(), A2()}}, // alternatives of a row: or
        {{{2, 14, "都市*"}}, {A1()}},                    // 林地地域区分
        {{{2, 15, "調整区域"}}, {A1()}},                 // 行政区域区分
        {{{2, 18, "100"}}, {A1(), A2()}},                // area by 規模区分; 4 and none give 0
        {{{4, 18, "1000"}}, {A2(), B1(), D1()}},
        {{{2, 6, "2021/04/01"}}, {A1()}},                       // era value 0: 0003/04/01
        {{{4, 6, "2020/12/31"}}, {A2(), B1(), D1()}},           // no date: 0000/00/00
        {{{2, 7, "2020/11/05"}, {4, 7, "2020/11/05"}}, {A1()}}, // contract date, not the transaction date
        {{{2, 7, "2020/12/20"}}, {}},
        {{{4, 7, "2019/06/01"}}, {A2(), B1(), D1()}}, // falls back to the transaction date
        {{{2, 8, "1500"}, {4, 8, "2999"}}, {A2()}},   // 取引価格 (1,12)
        {{{2, 10, "2000"}}, {A1()}},                  // 推定価格 (4,6)
        {{{2, 17, "4"}, {4, 17, "abc"}}, {A1()}},     // 幅員; a text bound counts as none
        {{{2, 9, "2800"}, {4, 9, "2800"}}, {A1()}},   // 補正後価格 (1,13)
        {{{2, 11, "100"}}, {A1()}},                   // 事情補正 (4,2)
        {{{2, 13, "普通"}}, {A1()}},                  // 類型
        {{{2, 16, "無"}}, {A1()}},                    // 行政用途地域
        {{{2, 19, "x"}, {3, 19, "駅A"}}, {A1()}},     // 最寄り駅
        {{{2, 20, "停?"}}, {A1()}},                   // 最寄りバス停
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        EXPECT_EQ(run(c.cells, c.keys.isEmpty()), c.keys);
    }
}

// The find dialog's management-number text restricts the search only while it is held.
TEST_F(ForestSearchTest, FindTextRestrictsWhileHeld) {
    EXPECT_EQ(run({}), (QStringList{A1(), A2(), B1(), D1()}));
    SetJireiFindKanriText(U("b"));
    EXPECT_EQ(run({}), QStringList{B1()}); // letter case ignored
    SetJireiFindKanriText(U("x"));
    EXPECT_EQ(run({}, true), QStringList());
    ReleaseJireiFind();
    EXPECT_EQ(JireiFindKanriText(), QString());
    EXPECT_EQ(run({}), (QStringList{A1(), A2(), B1(), D1()}));
}

TEST_F(ForestSearchTest, RowsShowTheCase) {
    ASSERT_EQ(run({}).size(), 4);
    EXPECT_EQ(list.GetText(8, 1), U("山林一10"));
    EXPECT_EQ(list.GetText(9, 1), U("2700"));
    EXPECT_EQ(list.GetText(10, 1), U("3000"));
    EXPECT_EQ(list.GetText(12, 1), U("2021/04/01"));
    EXPECT_EQ(list.GetText(13, 1), U("2020/12/20")); // the transaction date, not the contract date
    EXPECT_EQ(list.GetText(15, 1), U("0.25"));
    EXPECT_EQ(list.GetText(17, 1), U("95"));
    EXPECT_EQ(list.GetText(20, 1), U("都市近郊"));
    EXPECT_EQ(list.GetText(21, 1), U("調整区域"));
    EXPECT_EQ(list.GetText(24, 1), U("5000"));
    EXPECT_EQ(list.GetText(26, 1), U("1200"));
    EXPECT_EQ(list.GetText(28, 1), U("300"));
    EXPECT_EQ(list.GetText(29, 1), PadText(U("A"), 40) + U("000001101") + PadText(U("山林一10"), 60));
    EXPECT_EQ(list.GetText(30, 1), PadText(U("J1"), 20) + U("000007101") + PadText(U("山林一10"), 60));
    EXPECT_EQ(list.GetText(31, 1), U("101") + PadText(U("山林一10"), 60) + PadText(U("A"), 40) + U("000001"));
    EXPECT_EQ(list.GetText(32, 1), U("55"));

    EXPECT_EQ(list.GetText(12, 2), QString()); // era value 0
    EXPECT_EQ(list.GetText(13, 2), U("2019/06/01"));
    EXPECT_EQ(list.GetText(24, 2), U("800"));
    EXPECT_EQ(list.GetText(32, 2), QString());
    EXPECT_EQ(list.GetText(24, 3), U("0")); // 規模区分 4
    EXPECT_EQ(list.GetText(9, 3), QString());

    // No header row: its cells stay empty, the values and the area are written.
    for (const int col : {2, 3, 4, 6, 8, 18, 29, 30, 31})
        EXPECT_EQ(list.GetText(col, 4), QString()) << col;
    EXPECT_EQ(list.GetText(7, 4), U("101"));
    EXPECT_EQ(list.GetText(24, 4), U("0"));
    EXPECT_EQ(list.GetText(12, 4), QString());
    EXPECT_EQ(list.ActiveRow(), 1);
}

TEST_F(ForestSearchTest, LayoutAndDispatch) {
    EXPECT_EQ(list.MaxCols(), 32);
    EXPECT_EQ(list.GetText(20, 0), U("林地の地域区分"));
    EXPECT_EQ(list.GetText(24, 0), U("地籍"));
    EXPECT_FALSE(list.ColHidden(28));
    for (int c = 29; c <= 32; ++c)
        EXPECT_TRUE(list.ColHidden(c));
    EXPECT_EQ(list.ColsFrozen(), 3);

    GridModel other;
    Jirei_ListLayout(other, U("取引林地"));
    EXPECT_EQ(other.MaxCols(), 32);
    GridModel cond;
    setConditions(cond, 20, {{2, 4, "ABC"}});
    Jirei_SearchByKind(other, cond, U("取引林地"));
    ASSERT_EQ(other.MaxRows(), 1);
    EXPECT_EQ(other.GetText(2, 1), U("A"));

    // The wizard's row filler by kind name.
    Database db;
    ASSERT_TRUE(DB_Open(db, caseTables().gszJireiDbPath));
    GridModel one;
    Jirei_ListLayout(one, U("取引林地"));
    one.SetMaxRows(1);
    EXPECT_TRUE(Jirei_FillRow(U("取引林地"), one, db, 1, U("A"), 2));
    db.Close();
    EXPECT_EQ(one.GetText(8, 1), U("O'Hara林"));
    EXPECT_EQ(one.GetText(24, 1), U("800"));
}

TEST_F(ForestSearchTest, MissingOrDamagedDatabase) {
    run({});
    GridModel cond;
    setConditions(cond, 20, {});
    caseTables().gszJireiDbPath = path("Data/0001/none.MDB");
    Jirei_Search_T02(cond, list); // no box expected
    EXPECT_EQ(list.MaxRows(), 4);

    writeFile(U("Data/0001/bad.MDB"), QByteArray(4096, 'x'));
    caseTables().gszJireiDbPath = path("Data/0001/bad.MDB");
    MsgBoxResponder r;
    r.answer(vbOK, U("bad.MDB")); // the error box, then the list as it was
    Jirei_Search_T02(cond, list);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(list.MaxRows(), 4);
}

} // namespace
