#include <gtest/gtest.h>

#include "cases/search/CaseDbFixture.h"
#include "cases/search/CaseListLayout.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/KindSearches.h"
#include "cases/search/RentalSearch.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class RentalSearchTest : public test::CaseDbFixture {
protected:
    void SetUp() override {
        CaseDbFixture::SetUp();
        makeDb(U("賃貸"), U("S05.MDB"), [](const QString &p) {
            Database db;
            Create_ChintaiDB(QStringLiteral("SI_S05"), 0, p, db);
        });
        // A1: a complete case (平成30年 survey, 令和2年 rental, 平成12年3月 construction).
        addCase(U("A"), 1,
                {{"事例番号", U("R1")},
                 {"評価員", U("ABC")},
                 {"所在地番", U("一丁目1-1")},
                 {"ビルアパート名", U("O'Hara荘")},
                 {"土地の種別", U("住宅地")},
                 {"構造", U("RC")},
                 {"方位", U("南")},
                 {"間取り", U("2LDK")},
                 {"契約用途", U("事務所")},
                 {"契約賃貸", U("普通")},
                 {"最寄り駅", U("東駅")},
                 {"最寄りバス停", U("東口")},
                 {"階層１", U("地上")},
                 {"階層２", U("地上")},
                 {"調査和暦", U("平成")},
                 {"賃貸和暦", U("令和")},
                 {"事例区分公開", 0}},
                {{1, 2, 13},     {1, 3, 101},  {1, 4, 7},     {1, 5, 30},   {1, 6, 3},     {1, 7, 15},
                 {1, 8, 3},      {1, 9, 5},    {1, 10, 45.5}, {1, 11, 2},   {1, 12, 4},    {1, 13, 1},
                 {2, 2, 120.25}, {2, 3, 12},   {2, 4, 3},     {2, 8, 6},    {2, 9, 450},   {2, 10, 80},
                 {3, 0, 2000},   {3, 1, 1800}, {3, 2, 100},   {3, 3, 0.25}, {3, 4, 101.5}, {3, 5, 98}},
                {{1, 3, 55}, {1, 5, 1988}, {1, 17, 2018}, {2, 4, 1988}});
        // A2: other texts, no era offsets, month 0 in its survey date, lower floor only.
        addCase(U("A"), 2,
                {{"評価員", U("ABCD")},
                 {"所在地番", U("100%地区")},
                 {"ビルアパート名", U("X_[#]")},
                 {"契約用途", U("")},
                 {"契約用途他", U("倉庫兼事務所")},
                 {"階層１", U("地下")},
                 {"調査和暦", U("平成")},
                 {"事例区分公開", 1}},
                {{1, 2, 13}, {1, 3, 205}, {1, 5, 5}, {1, 6, 0}, {1, 7, 1}, {1, 8, 1}, {3, 2, 90}});
        addCase(U("B"), 1, {{"評価員", U("XYZ")}, {"契約用途", U("店舗")}, {"事例区分公開", 9}},
                {{1, 2, 14}, {1, 3, 101}, {3, 0, 900}});
        addCase(U("C"), 1, {{"評価員", U("ABC")}}, {{1, 3, 101}}); // no prefecture item: never listed
        closeDb();
        Jirei_Layout_S05(list);
    }

    // Runs the search with the cells and gives the listed keys.
    QStringList run(std::initializer_list<std::tuple<int, int, const char *>> cells, bool expectNothing = false) {
        GridModel cond;
        setConditions(cond, 28, cells);
        MsgBoxResponder r;
        if (expectNothing)
            r.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Search_S05(cond, list);
        QStringList keys;
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(2, row) + list.GetText(3, row);
        return keys;
    }

    GridModel list;
};

TEST_F(RentalSearchTest, ConditionsSelectTheCases) {
    struct Case {
        std::initializer_list<std::tuple<int, int, const char *>> cells;
        QStringList keys;
    };
    const QStringList all{U("A1"), U("A2"), U("B1")};
    const Case cases[] = {
        {{}, all},                             // every case with a prefecture item
        {{{2, 1, "13"}}, {U("A1"), U("A2")}},  // prefecture anchor
        {{{3, 3, "205"}}, {U("A2")}},          // a code in row 3 alone restricts
        {{{2, 2, "0"}, {3, 2, "abc"}}, all},   // 0 and non-numbers are no codes
        {{{2, 4, "ABC"}}, {U("A1")}},          // matches: the whole pattern
        {{{2, 4, "AB*"}, {3, 4, "XYZ"}}, all}, // wildcard; alternatives joined by or
        {{{2, 5, "0%"}}, {U("A2")}},           // contains; percent is literal
        {{{2, 6, "'Hara"}}, {U("A1")}},        // apostrophe
        {{{2, 6, "_[#]"}}, {U("A2")}},         // pattern characters literal
        {{{2, 6, "["}}, {U("A2")}},            // a lone bracket is literal too
        {{{2, 8, "協会公開"}}, {U("A1")}},     // 事例区分 by its three words
        {{{2, 8, "ネット公開"}}, {U("A2")}},
        {{{2, 8, " 非公開 "}}, {U("B1")}},
        {{{2, 8, "公開"}}, all},                                     // another word adds nothing
        {{{2, 21, "事務所"}}, {U("A1"), U("A2")}},                   // 契約用途 equal or 契約用途他 containing
        {{{2, 21, "店"}}, {}},                                       // no wildcard on 契約用途
        {{{2, 14, "1000"}}, {U("A1")}},                              // FROM alone drops missing items
        {{{4, 14, "1000"}}, {U("A2"), U("B1")}},                     // TO alone keeps them (x = 0)
        {{{2, 16, "0"}, {4, 16, "95"}}, {U("A2"), U("B1")}},         // lower bound 0: only the upper tested
        {{{2, 18, "abc"}, {4, 18, "0"}}, all},                       // both bounds 0: nothing tested
        {{{2, 28, "5.5"}, {4, 28, "6"}}, {U("A1")}},                 // 幅員
        {{{2, 7, "2018/03/15"}, {4, 7, "2018/03/15"}}, {U("A1")}},   // survey date, 1988 + 30
        {{{2, 7, "2018/3/1"}}, {}},                                  // bounds compared as typed texts
        {{{4, 7, "0005/00/01"}}, {U("A2"), U("B1")}},                // no offset: the bare era year, month 00
        {{{2, 13, "2020/04/01"}, {4, 13, "2020/04/01"}}, {U("A1")}}, // rental date, 2018 + 2
        {{{2, 27, "2000/03/01"}}, {}},                               // construction: 2000/03/00
        {{{4, 27, "2000/03/01"}}, all},
        {{{2, 27, "2000/03/00"}}, {U("A1")}}, // the lower bound of its own month keeps it
        {{{2, 10, "地上"}, {3, 10, "3"}, {5, 10, "地上"}, {6, 10, "5"}}, {U("A1")}}, // floors: both sides
        {{{2, 10, "地上"}, {3, 10, "3"}}, {}}, // lower side only: upper must be empty
        {{{2, 11, " 地下 "}, {3, 11, "1階"}}, {U("A2")}},
        {{{2, 10, "地下"}, {3, 10, "9"}, {2, 12, "地下"}, {3, 12, "1"}}, {U("A2")}}, // any row in use
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        EXPECT_EQ(run(c.cells, c.keys.isEmpty()), c.keys);
    }
}

TEST_F(RentalSearchTest, RowsShowTheCase) {
    ASSERT_EQ(run({}).size(), 3);
    const QString location = U("一丁目1-1");
    const QStringList row1{
        QString(),
        U("A"),
        U("1"),
        U("R1"),
        U("7"),
        U("ABC"),
        U("101"),
        location,
        U("O'Hara荘"),
        U("2018/03/15"),
        U("2020/04/01"),
        U("2000"),
        U("1800"),
        U("100"),
        U("0.25"),
        U("101.5"),
        U("98"),
        U("住宅地"),
        U("RC"),
        U("6"),
        U("120.25"),
        U("45.5"),
        U("南"),
        U("2LDK"),
        U("事務所"),
        U("普通"),
        U("東駅"),
        U("450"),
        U("東口"),
        U("80"),
        PadText(U("A"), 40) + U("000001101") + PadText(location, 60),
        PadText(U("R1"), 20) + U("000007101") + PadText(location, 60),
        U("101") + PadText(location, 60) + PadText(U("A"), 40) + U("000001"),
        U("55"),
    };
    for (int c = 1; c <= 34; ++c)
        EXPECT_EQ(list.GetText(c, 1), row1[c - 1]) << "column " << c;
    // Missing items leave their cells empty; 用途 falls back to 契約用途他; no offsets, no dates.
    EXPECT_EQ(list.GetText(25, 2), U("倉庫兼事務所"));
    EXPECT_EQ(list.GetText(10, 2), QString());
    EXPECT_EQ(list.GetText(12, 2), QString());
    EXPECT_EQ(list.GetText(5, 2), QString());
    EXPECT_EQ(list.GetText(34, 2), QString());
    EXPECT_EQ(list.GetText(33, 3).left(3), U("101"));
    EXPECT_EQ(list.ActiveCol(), 1);
    EXPECT_EQ(list.ActiveRow(), 1);
}

TEST_F(RentalSearchTest, DateColumnsNeedAnOffsetAMonthAndAKnownEra) {
    Database db;
    ASSERT_TRUE(DB_Open(db, caseTables().gszJireiDbPath));
    CaseReader c(db, U("賃貸事例１"), U("賃貸事例２"), U("賃貸事例３"));
    const auto put = [&](const char *era, double offset, double year, double month) {
        db.Execute(U("DELETE FROM 賃貸事例２ WHERE 管理１='A' AND 管理２=1 AND 頁番号=1 AND 値番号 IN (5,6)"));
        db.Execute(U("DELETE FROM 賃貸事例３ WHERE 管理１='A' AND 管理２=1 AND 頁番号=1 AND 値番号=5"));
        db.Execute(U("UPDATE 賃貸事例１ SET 調査和暦=? WHERE 管理１='A' AND 管理２=1"), {U(era)});
        db.Execute(U("INSERT INTO 賃貸事例２ (管理１,管理２,頁番号,値番号,値) VALUES ('A',1,1,5,?),('A',1,1,6,?)"),
                   {year, month});
        db.Execute(U("INSERT INTO 賃貸事例３ (管理１,管理２,頁番号,値番号,値) VALUES ('A',1,1,5,?)"), {offset});
        c.setKey({U("A"), 1});
        return CaseDateText(c, kRentalSurveyDate);
    };
    EXPECT_EQ(put("令和", 2018, 2, 4), U("2020/04/15"));
    EXPECT_EQ(put("令和", 0, 2, 4), QString());      // offset 0
    EXPECT_EQ(put("令和", 2018, 2, 0), QString());   // month 0
    EXPECT_EQ(put("令和", 2018, 123, 4), QString()); // not six digits
    EXPECT_EQ(put("未知", 2018, 2, 4), QString());   // unknown era
    // A date without a day item shows its month (construction: 平成12年3月).
    db.Execute(U("UPDATE 賃貸事例１ SET 建築和暦='平成' WHERE 管理１='A' AND 管理２=1"));
    c.setKey({U("A"), 1});
    EXPECT_EQ(CaseDateText(c, kRentalBuiltDate), U("2000/03"));
    db.Close();
}

TEST_F(RentalSearchTest, MissingOrDamagedDatabase) {
    run({});
    GridModel cond;
    setConditions(cond, 28, {});
    caseTables().gszJireiDbPath = path("Data/0001/none.MDB");
    Jirei_Search_S05(cond, list); // nothing changes, no box
    EXPECT_EQ(list.MaxRows(), 3);

    // A damaged file is reported, never thrown.
    writeFile(U("Data/0001/bad.MDB"), QByteArray("not a database"));
    caseTables().gszJireiDbPath = path("Data/0001/bad.MDB");
    MsgBoxResponder r;
    r.answer(vbOK);
    Jirei_Search_S05(cond, list);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(RentalSearchTest, LayoutAndDispatch) {
    EXPECT_EQ(list.MaxCols(), 34);
    EXPECT_EQ(list.MaxRows(), 0);
    EXPECT_EQ(list.GetText(9, 0), U("ﾋﾞﾙ・ｱﾊﾟｰﾄ名"));
    EXPECT_EQ(list.GetText(34, 0), U("評価員ｺｰﾄﾞ"));
    EXPECT_FALSE(list.ColHidden(30));
    for (int c = 31; c <= 34; ++c)
        EXPECT_TRUE(list.ColHidden(c));
    EXPECT_EQ(list.ColsFrozen(), 3);

    GridModel other;
    Jirei_ListLayout(other, U("賃貸"));
    EXPECT_EQ(other.MaxCols(), 34);
    GridModel cond;
    setConditions(cond, 28, {{2, 8, "非公開"}});
    Jirei_SearchByKind(other, cond, U("賃貸"));
    EXPECT_EQ(column(other, 2), QStringList{U("B")});

    Database db;
    ASSERT_TRUE(DB_Open(db, caseTables().gszJireiDbPath));
    ASSERT_TRUE(Jirei_FillRow(U("賃貸"), other, db, 1, U("A"), 2));
    EXPECT_EQ(other.GetText(2, 1) + other.GetText(3, 1), U("A2"));
    EXPECT_EQ(other.GetText(9, 1), U("X_[#]"));
    db.Close();
}

} // namespace
