#include <gtest/gtest.h>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/FindText.h"
#include "cases/search/KindSearches.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeCaseDbs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace indirect_search_test {

using Cells = std::initializer_list<std::tuple<int, int, const char *>>;

class IndirectSearchTest : public test::CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        makeDb(U("間接法"), U("S02.MDB"), [](const QString &p) {
            Database db;
            Create_ShuekiDB(QStringLiteral("SI_S02"), p, db);
        });
        // Surveyed 平成30年3月15日, built 平成12年1月.
        addCase(U("A"), 1,
                {{"事例番号", U("K-1")},
                 {"評価員", U("佐藤")},
                 {"所在地番", U("一丁目1番")},
                 {"最寄り駅", U("東京")},
                 {"最寄りバス停", U("本町")},
                 {"区域区分", U("市街化")},
                 {"主たる用途地域", U("商業")},
                 {"土地の種別", U("宅地")},
                 {"構造", U("RC")},
                 {"調査和暦", U("平成")},
                 {"建築和暦", U("平成")}},
                {{1, 2, 13},   {1, 3, 101}, {1, 4, 7},       {1, 5, 30},       {1, 6, 3},
                 {1, 7, 15},   {1, 8, 12},  {1, 9, 1},       {1, 11, 1234.56}, {2, 0, 6},
                 {2, 2, 800},  {2, 4, 120}, {7, 10, 200000}, {8, 0, 5000},     {8, 1, 0.0525},
                 {8, 2, 4800}, {8, 3, 100}, {8, 4, 0.25},    {8, 5, 101.5},    {8, 6, 98}},
                {{1, 3, 77}, {1, 5, 1988}, {1, 11, 1988}});
        // No era offsets: the survey date is searched as the bare era year and listed empty.
        addCase(U("A"), 2,
                {{"評価員", U("佐藤一郎")},
                 {"所在地番", U("O'Hara町%")},
                 {"土地の種別", U("宅地見込地")},
                 {"構造", U("S")},
                 {"最寄り駅", U("新宿")},
                 {"調査和暦", U("平成")}},
                {{1, 2, 13}, {1, 3, 205}, {1, 5, 5}, {1, 6, 4}, {7, 10, 90000}, {8, 3, 95}});
        // No municipality item; built in an era the calendar does not know (searched by its offset all the same).
        addCase(U("B"), 1, {{"評価員", U("X_1")}, {"所在地番", U("二丁目")}, {"建築和暦", U("未知")}},
                {{1, 2, 14}, {1, 8, 12}, {1, 9, 1}, {1, 11, 500}, {2, 0, 4}}, {{1, 11, 1988}});
        addCase(U("C"), 1, {{"評価員", U("佐藤")}}, {{1, 3, 101}});                                // no prefecture item
        addItems(caseTables().gszJireiTable2, U("E"), 1, {{1, 2, 13}, {1, 3, 101}, {7, 10, 777}}); // no header row
        closeDb();
        Jirei_Layout_S02(list);
    }

    QStringList run(Cells cells, bool expectNothing = false) {
        GridModel cond;
        setConditions(cond, 17, cells);
        MsgBoxResponder r;
        if (expectNothing)
            r.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Search_S02(cond, list);
        EXPECT_TRUE(r.allAnswered());
        QStringList keys;
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(7, row) + list.GetText(11, row); // the values: a case without header shows them
        return keys;
    }

    GridModel list;
};

// Cases by municipality code and income price (column 7 and 11), which every case shows.
const QString A1 = U("101200000"), A2 = U("20590000"), B1 = QString(), E1 = U("101777");

TEST_F(IndirectSearchTest, ConditionsSelectTheCases) {
    struct Case {
        Cells cells;
        QStringList keys;
    };
    const QStringList all{A1, A2, B1, E1};
    const Case cases[] = {
        {{}, all},                   // the left join keeps the case without header
        {{{2, 1, "14"}}, {B1}},      // prefecture anchor
        {{{3, 3, "101"}}, {A1, E1}}, // municipality in row 3 only; B1 has no item
        {{{2, 4, "佐藤"}}, {A1}},    // no wildcard added; header conditions drop E1
        {{{2, 4, "佐藤*"}}, {A1, A2}},
        {{{2, 4, "X_1"}}, {B1}},
        {{{2, 5, "'Hara町%"}}, {A2}}, // contains, apostrophe and percent as typed
        {{{2, 5, "目"}, {3, 5, "町"}}, {A1, A2, B1}},
        {{{2, 6, "2018/03/01"}}, {A1}}, // survey date as text; A2 is 0005/04/00
        {{{2, 6, "0005/01/01"}, {4, 6, "0005/12/31"}}, {A2}},
        {{{4, 6, "2018/03/14"}}, {A2, B1, E1}},
        {{{2, 7, "2000/01"}, {4, 7, "2000/01/31"}}, {A1, B1}}, // construction date yyyy/mm
        {{{2, 8, "100000"}}, {A1}},                            // 収益価格
        {{{4, 8, "100000"}}, {A2, B1, E1}},                    // TO alone keeps missing items
        {{{2, 9, "96"}}, {A1}},                                // 事情補正
        {{{2, 10, "宅地*"}}, {A1, A2}},                        // 土地の種別
        {{{2, 11, "RC"}, {3, 11, "S"}}, {A1, A2}},             // 構造
        {{{2, 12, "市街化"}, {2, 13, "商業"}}, {A1}},          // 区域区分 and 用途地域
        {{{2, 14, "5"}}, {A1}},                                // 幅員
        {{{4, 15, "1000"}}, {A2, B1, E1}},                     // 延床面積
        {{{2, 15, "abc"}, {4, 15, "0"}}, all},                 // both bounds 0: no test
        {{{2, 16, "新宿"}}, {A2}},
        {{{2, 17, "本町"}}, {A1}},
        // Nothing found: one message.
        {{{2, 1, "99"}}, {}},
        {{{2, 4, "X%1"}}, {}},
        {{{2, 4, "佐藤一_"}}, {}},    // underscore is no wildcard
        {{{2, 7, "2000/01/01"}}, {}}, // the case built in 2000/01 sorts before a bound with a day
        {{{2, 2, "999"}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        EXPECT_EQ(run(c.cells, c.keys.isEmpty()), c.keys);
    }
}

// The find dialog's management-number text restricts the search only while it is held.
TEST_F(IndirectSearchTest, FindTextRestrictsWhileHeld) {
    EXPECT_EQ(run({}), (QStringList{A1, A2, B1, E1}));
    SetJireiFindKanriText(U("e"));
    EXPECT_EQ(run({}), QStringList{E1}); // letter case ignored
    ReleaseJireiFind();
    EXPECT_EQ(JireiFindKanriText(), QString());
    EXPECT_EQ(run({}), (QStringList{A1, A2, B1, E1}));
}

TEST_F(IndirectSearchTest, RowsShowTheCase) {
    ASSERT_EQ(run({}).size(), 4);
    const QStringList a1{U("A"),         U("1"),          U("K-1"),     U("7"),      U("佐藤"),    U("101"),
                         U("一丁目1番"), U("2018/03/15"), U("2000/01"), U("200000"), U("5000"),    U("0.0525"),
                         U("4800"),      U("100"),        U("0.25"),    U("101.5"),  U("98"),      U("宅地"),
                         U("RC"),        U("市街化"),     U("商業"),    U("6"),      U("1234.56"), U("東京"),
                         U("800"),       U("本町"),       U("120")};
    for (int col = 2; col <= 28; ++col)
        EXPECT_EQ(list.GetText(col, 1), a1[col - 2]) << col;
    const QString place = PadText(U("一丁目1番"), 60);
    EXPECT_EQ(list.GetText(29, 1), PadText(U("A"), 40) + U("000001101") + place);
    EXPECT_EQ(list.GetText(30, 1), PadText(U("K-1"), 20) + U("000007101") + place);
    EXPECT_EQ(list.GetText(31, 1), U("101") + place + PadText(U("A"), 40) + U("000001"));
    EXPECT_EQ(list.GetText(32, 1), U("77"));
    // Without era offsets no dates are listed; missing items leave their cells empty.
    EXPECT_EQ(list.GetText(9, 2), QString());
    EXPECT_EQ(list.GetText(10, 2), QString());
    EXPECT_EQ(list.GetText(10, 3), QString()); // unknown era
    EXPECT_EQ(list.GetText(5, 2), QString());
    EXPECT_EQ(list.GetText(30, 2), PadText(QString(), 20) + U("000000205") + PadText(U("O'Hara町%"), 60));
    // The case without header row: its values, no header cells, dates or sort keys.
    EXPECT_EQ(list.GetText(7, 4), U("101"));
    EXPECT_EQ(list.GetText(11, 4), U("777"));
    for (const int col : {2, 3, 4, 6, 8, 9, 10, 19, 20, 21, 22, 25, 27, 29, 30, 31})
        EXPECT_EQ(list.GetText(col, 4), QString()) << col;
    EXPECT_EQ(list.ActiveRow(), 1);
    EXPECT_EQ(list.ActiveCol(), 1);
}

TEST_F(IndirectSearchTest, LayoutAndDispatch) {
    EXPECT_EQ(list.MaxCols(), 32);
    EXPECT_EQ(list.GetText(13, 0), U("α"));
    EXPECT_EQ(list.GetText(31, 0), U("ｿｰﾄ所在"));
    EXPECT_FALSE(list.ColHidden(28));
    for (int c = 29; c <= 32; ++c)
        EXPECT_TRUE(list.ColHidden(c));

    GridModel other, cond;
    setConditions(cond, 17, {});
    Jirei_ListLayout(other, U("間接法"));
    EXPECT_EQ(other.MaxCols(), 32);
    Jirei_SearchByKind(other, cond, U("間接法"));
    EXPECT_EQ(other.MaxRows(), 4);
    caseTables().gszJireiDbPath = path("Data/0001/none.MDB");
    Jirei_Search_S02(cond, other); // no file: nothing changes, nothing is said
    EXPECT_EQ(other.MaxRows(), 4);
}

} // namespace indirect_search_test
