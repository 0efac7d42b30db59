#include <gtest/gtest.h>

#include <QFile>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/KindSearches.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/IncomeCaseDbs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace direct_search_test {

using Cells = std::initializer_list<std::tuple<int, int, const char *>>;

class DirectSearchTest : public test::CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        dbPath = makeDb(U("直接法"), U("S01.MDB"), [](const QString &p) {
            Database db;
            Create_ShuekiDB(QStringLiteral("SI_S01"), p, db);
        });
        addCase(U("A"), 1,
                {{"宅地区分", 1},
                 {"宅地番号", U("T-1")},
                 {"評価員", U("山田")},
                 {"用途１", U("店舗")},
                 {"用途２", U("事務所")},
                 {"区域区分", U("市街化")},
                 {"用途地域", U("商業")}},
                {{1, 2, 13},
                 {1, 3, 101},
                 {1, 4, 5},
                 {1, 5, 12},
                 {1, 17, 250.4},
                 {1, 20, 4},
                 {2, 42, 3000},
                 {2, 43, 2800},
                 {6, 0, 900},
                 {6, 1, 300},
                 {6, 2, 600},
                 {6, 3, 200},
                 {6, 4, 400},
                 {6, 5, 16},
                 {6, 6, 0.0525},
                 {6, 7, 7600},
                 {6, 10, 150000}},
                {{1, 3, 77}});
        addCase(U("A"), 2,
                {{"宅地区分", 4}, {"宅地番号", U("T-2")}, {"評価員", U("山田太郎")}, {"区域区分", U("市街化")}},
                {{1, 2, 13}, {1, 3, 205}, {1, 4, 5}, {1, 20, 6}, {6, 10, 90000}});
        addCase(U("B"), 1, {{"宅地区分", 2}, {"宅地番号", U("O'Neil_%")}, {"評価員", U("X[1]#")}},
                {{1, 2, 14}, {2, 42, 5000}});                                         // no municipality item
        addCase(U("C"), 1, {{"評価員", U("山田")}}, {{1, 3, 101}});                   // no prefecture item
        addCase(U("D"), 1, {{"評価員", U("山田")}}, {{1, 2, -1}, {1, 3, 101}});       // negative prefecture
        addItems(caseTables().gszJireiTable2, U("E"), 1, {{1, 2, 13}, {6, 10, 500}}); // no header row
        closeDb();
        Jirei_Layout_S01(list);
    }

    QStringList run(Cells cells) {
        GridModel cond;
        setConditions(cond, 16, cells);
        Jirei_Search_S01(cond, list);
        QStringList keys;
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(2, row) + list.GetText(3, row);
        return keys;
    }

    QString dbPath;
    GridModel list;
};

TEST_F(DirectSearchTest, ConditionsSelectTheCases) {
    struct Case {
        Cells cells;
        QStringList keys;
    };
    const QStringList all{U("A1"), U("A2"), U("B1")};
    const Case cases[] = {
        {{}, all},                                            // every case with a prefecture item of 0 or more
        {{{2, 1, "13"}}, {U("A1"), U("A2")}},                 // prefecture anchor
        {{{2, 1, "13abc"}}, {U("A1"), U("A2")}},              // leading-number rule
        {{{3, 3, "205"}}, {U("A2")}},                         // municipality in row 3 only
        {{{2, 2, "101"}, {5, 3, "999"}}, {U("A1")}},          // B1 has no municipality item
        {{{2, 4, "山田"}}, {U("A1")}},                        // the whole pattern
        {{{2, 4, "x"}, {3, 4, "山田*"}}, {U("A1"), U("A2")}}, // alternatives joined by or, typed wildcard
        {{{4, 4, "山田太郎"}}, {U("A2")}},                    // a group may start in column 4
        {{{2, 4, "X[1]#"}}, {U("B1")}},                       // brackets and # are literal
        {{{2, 5, "標準地"}}, {U("A1")}},                      // 宅地区分 by its code
        {{{2, 5, "基準地"}}, {U("B1")}},
        {{{2, 5, " 基準地 "}}, {U("B1")}},
        {{{3, 5, "標準地"}}, all},                           // column 2 only
        {{{2, 5, "その他"}}, all},                           // a text not offered adds nothing
        {{{2, 6, "O'Neil_%"}}, {U("B1")}},                   // apostrophe, underscore and percent as typed
        {{{2, 6, "T-*"}, {4, 6, "B*"}}, {U("A1"), U("A2")}}, // 宅地番号 reads column 2 only
        {{{3, 6, "5"}}, {U("A1"), U("A2")}},                 // 番号1
        {{{3, 6, "5"}, {5, 6, "12"}}, {U("A1")}},            // 番号2: a missing item is 0
        {{{3, 6, "0"}, {5, 6, "abc"}}, all},                 // 0 and text test nothing
        {{{2, 8, "事務所"}}, {U("A1")}},                     // 用途２
        {{{2, 9, "市街化"}, {2, 10, "商業"}}, {U("A1")}},    // groups joined by And
        {{{2, 10, "商*"}}, {U("A1")}},                       // 用途地域
        {{{2, 11, "4"}}, {U("A1"), U("A2")}},                // 幅員 FROM alone drops the missing item
        {{{2, 11, "5"}, {4, 11, "7"}}, {U("A2")}},
        {{{4, 11, "5"}}, {U("A1"), U("B1")}},    // TO alone keeps it (x = 0)
        {{{2, 12, "250.4"}}, {U("A1")}},         // 地積
        {{{2, 14, "100000"}}, {U("A1")}},        // 収益価格
        {{{2, 15, "4000"}}, {U("B1")}},          // 実質賃料
        {{{4, 16, "2700"}}, {U("A2"), U("B1")}}, // 支払賃料
        {{{2, 16, "abc"}, {4, 16, "0"}}, all},   // both bounds 0: no test
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        EXPECT_EQ(run(c.cells), c.keys);
    }
}

TEST_F(DirectSearchTest, NothingFoundSaysSoOnce) {
    for (const Cells &cells : {Cells{{2, 1, "99"}}, Cells{{2, 5, "一般"}}, Cells{{5, 6, "99"}}, Cells{{2, 8, "'"}}}) {
        MsgBoxResponder r;
        r.answer(vbOK, U("対象データが存在しません！"));
        EXPECT_EQ(run(cells), QStringList());
        EXPECT_EQ(r.calls().size(), 1u);
        EXPECT_EQ(list.ActiveRow(), 1);
    }
}

TEST_F(DirectSearchTest, RowsShowTheCase) {
    ASSERT_EQ(run({}).size(), 3);
    const QStringList a1{U("A"),    U("1"),      U("標準地"), U("T-1"),  U("5"),    U("12"),     U("山田"),
                         U("101"),  U("150000"), U("3000"),   U("2800"), U("店舗"), U("事務所"), U("市街化"),
                         U("商業"), U("4"),      U("250"),    U("900"),  U("300"),  U("600"),    U("200"),
                         U("400"),  U("16"),     U("0.0525"), U("7600")};
    for (int col = 2; col <= 26; ++col)
        EXPECT_EQ(list.GetText(col, 1), a1[col - 2]) << col;
    EXPECT_EQ(list.GetText(27, 1), PadText(U("A"), 40) + U("000001101"));
    EXPECT_EQ(list.GetText(28, 1), U("101") + PadText(U("T-1"), 20) + U("000005000012"));
    EXPECT_EQ(list.GetText(29, 1), U("101") + PadText(U("A"), 40) + U("000001"));
    EXPECT_EQ(list.GetText(30, 1), U("77"));
    // 宅地区分 4 shows no class; missing items leave their cells empty; sort keys count them as 0.
    EXPECT_EQ(list.GetText(4, 2), QString());
    EXPECT_EQ(list.GetText(7, 2), QString());
    EXPECT_EQ(list.GetText(30, 2), QString());
    EXPECT_EQ(list.GetText(28, 2), U("205") + PadText(U("T-2"), 20) + U("000005000000"));
    EXPECT_EQ(list.GetText(4, 3), U("基準地"));
    EXPECT_EQ(list.GetText(27, 3), PadText(U("B"), 40) + U("000001000"));

    // A case without its header row, written by the wizard's list: its values, no header cells.
    Database db;
    ASSERT_TRUE(DB_Open(db, dbPath));
    list.SetMaxRows(4);
    ASSERT_TRUE(Jirei_FillRow(U("直接法"), list, db, 4, U("E"), 1));
    db.Close();
    EXPECT_EQ(list.GetText(10, 4), U("500"));
    for (const int col : {2, 3, 4, 5, 8, 27, 28, 29})
        EXPECT_EQ(list.GetText(col, 4), QString()) << col;
}

TEST_F(DirectSearchTest, LayoutDispatchAndMissingOrDamagedFiles) {
    EXPECT_EQ(list.MaxCols(), 30);
    EXPECT_EQ(list.GetText(18, 0), U("地籍"));
    EXPECT_EQ(list.GetText(29, 0), QString());
    EXPECT_FALSE(list.ColHidden(26));
    for (int c = 27; c <= 30; ++c)
        EXPECT_TRUE(list.ColHidden(c));
    EXPECT_EQ(list.ColsFrozen(), 3);

    GridModel other, cond;
    setConditions(cond, 16, {});
    Jirei_ListLayout(other, U("直接法"));
    EXPECT_EQ(other.MaxCols(), 30);
    Jirei_SearchByKind(other, cond, U("直接法"));
    EXPECT_EQ(other.MaxRows(), 3);

    // No file: nothing changes, nothing is said.
    caseTables().gszJireiDbPath = path("Data/0001/none.MDB");
    Jirei_Search_S01(cond, other);
    EXPECT_EQ(other.MaxRows(), 3);

    // A damaged file is reported, never thrown.
    QFile bad(path("Data/0001/bad.MDB"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a database");
    bad.close();
    caseTables().gszJireiDbPath = bad.fileName();
    MsgBoxResponder r;
    r.answer(vbOK);
    Jirei_Search_S01(cond, other);
    EXPECT_TRUE(r.allAnswered());
}

} // namespace direct_search_test
