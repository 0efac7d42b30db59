#include <gtest/gtest.h>

#include <QFile>

#include "cases/datalist/ListSearch.h"
#include "cases/datalist/ListSearchFixture.h"
#include "cases/search/TransactionSearch.h"
#include "platform/text/VbText.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/PublishedPointDb.h"

using namespace doza;
using namespace doza::test;

namespace list_searches_test {

using namespace doza::datalist;

using Cells = std::vector<std::tuple<int, int, const char *>>;

class ListSearchesTest : public ListSearchFixture {
protected:
    // A-1, A-2 and B-1 are candidates; C-1 has no prefecture item and is never found.
    void makeTransactionCases() {
        makeTransactionDb();
        addCase(U("A"), 1,
                {{"評価員", U("佐藤")},
                 {"所在地番", U("東町一丁目")},
                 {"事例区分公開", 0},
                 {"属性売主", U("法人A")},
                 {"規模区分", 1},
                 {"土地の種別", U("宅地")}},
                {{1, 2, 13}, {1, 3, 101}, {1, 8, 150}, {1, 5, 2}, {1, 6, 3}, {1, 7, 1}, {4, 2, 95}}, {{1, 5, 2018}});
        addCase(U("A"), 2,
                {{"評価員", U("鈴木")},
                 {"所在地番", U("西町")},
                 {"事例区分公開", 9},
                 {"属性売主", U("個人")},
                 {"規模区分", 2},
                 {"土地の種別", U("宅地")}},
                {{1, 2, 13}, {1, 3, 102}, {1, 9, 250}, {4, 2, 120}});
        addCase(U("B"), 1,
                {{"評価員", U("佐藤")},
                 {"所在地番", U("O'Neil町")},
                 {"事例区分公開", 0},
                 {"属性売主", U("法人B")},
                 {"規模区分", 1},
                 {"土地の種別", U("農地")}},
                {{1, 2, 14}, {1, 3, 101}});
        addCase(U("C"), 1, {{"評価員", U("佐藤")}}, {{1, 3, 101}});
        closeDb();
        setKind(U("取引宅地"), JireiDB_Path(U("T01.MDB")));
    }

    // Runs the search of the state's kind on a 53-row sheet; `nothing` expects the one nothing-found box.
    Keys search(const Cells &cells, bool nothing = false) {
        GridModel sheet;
        sheet.SetMaxCols(6);
        sheet.SetMaxRows(53);
        for (const auto &[c, r, text] : cells)
            sheet.SetText(c, r, U(text));
        MsgBoxResponder boxes;
        if (nothing)
            boxes.answer(vbOK, U("対象データが存在しません！"));
        Jirei_Kensaku(state, sheet, result);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), nothing ? 1u : 0u);
        return listedSorted();
    }
};

TEST_F(ListSearchesTest, TransactionConditionsOfTheSheet) {
    makeTransactionCases();
    const Keys a1{{U("A"), 1}}, a2{{U("A"), 2}}, b1{{U("B"), 1}};
    const Keys a12{{U("A"), 1}, {U("A"), 2}}, a1b1{{U("A"), 1}, {U("B"), 1}},
        all{{U("A"), 1}, {U("A"), 2}, {U("B"), 1}};
    const struct {
        Cells cells;
        Keys expected;
    } cases[] = {
        {{}, all},
        {{{2, 1, "13"}}, a12},
        {{{4, 3, "102"}, {3, 2, "0"}}, a2},      // city codes of rows 2 and 3; the 0 is ignored
        {{{2, 4, "佐藤"}, {3, 4, "鈴木"}}, all}, // either evaluator
        {{{2, 4, "佐藤"}, {2, 9, "宅地"}}, a1},  // two rows must both match
        {{{2, 7, "非公開"}}, a2},
        {{{2, 7, "公開"}}, a1b1},
        {{{2, 15, "法人"}, {6, 15, "を含む"}}, a1b1},
        {{{2, 15, "法人A"}, {3, 15, "個人"}, {6, 15, "を含まない"}}, b1}, // starts with neither
        {{{4, 12, "200"}}, a1b1},                                         // area by 規模区分; B-1's area is 0
        {{{4, 6, "2020/12/31"}}, all},                                    // without a survey date: 0000/00/00
        {{{2, 6, "2020/01/01"}}, a1},
        {{{2, 25, "0"}, {4, 25, "100"}}, a1b1}, // a bound of 0 is not given; a missing item is 0
        {{{2, 5, "O'Neil"}}, b1},               // an apostrophe is matched as written
        {{{2, 5, "東*目"}}, a1},                // typed pattern characters act
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cells));
        EXPECT_EQ(search(c.cells), c.expected);
    }
}

TEST_F(ListSearchesTest, NothingFoundIsSaidOnceAndAMissingFileChangesNothing) {
    makeTransactionCases();
    EXPECT_EQ(search({{2, 1, "99"}}, true), Keys{});    // no candidate
    EXPECT_EQ(search({{2, 12, "1000"}}, true), Keys{}); // candidates, none passes
    EXPECT_EQ(result.MaxRows(), 0);
    search({});
    ASSERT_EQ(result.MaxRows(), 3);
    state.file = JireiDB_Path(U("NONE.MDB"));
    EXPECT_EQ(search({{2, 1, "13"}}).size(), 3u); // no box, the rows stay
}

// The list's search reads the cases in one pass; the engine's query with the list's bulk filler is the older
// road to the same list. Both must give every cell and every box alike, over cases that try the walk: a header
// without value rows, value rows without a header, value rows keyed in another letter case (one key to the
// engine), a Null prefecture item, a prefecture code of 0, a prospective lot and the computed range rows.
TEST_F(ListSearchesTest, OnePassListsEveryCellAsTheQueryAndFillDid) {
    makeTransactionDb();
    addCase(U("A"), 1,
            {{"事例番号", U("J1")},
             {"評価員", U("佐藤")},
             {"所在地番", U("東町")},
             {"地番", U("1-2")},
             {"土地の種別", U("宅地")},
             {"規模区分", 1},
             {"確定フラグ", 1},
             {"住居表示", U("東町1 ")},
             {"調査和暦", U("令和")},
             {"契約日和暦", U("令和")},
             {"取引和暦", U("令和")},
             {"事例区分公開", 9}},
            {{1, 2, 13},
             {1, 3, 101},
             {1, 4, 7},
             {1, 5, 2},
             {1, 6, 3},
             {1, 7, 1},
             {1, 8, 150},
             {1, 10, 5},
             {1, 12, 60000},
             {1, 24, 2},
             {1, 25, 4},
             {1, 26, 1},
             {3, 24, 35.5},
             {3, 25, 139.25},
             {4, 0, 100},
             {4, 2, 95},
             {4, 7, 80}},
            {{1, 3, 7}, {1, 5, 2018}});
    addCase(U("A"), 2, {{"事例番号", U("J2")}, {"土地の種別", U("宅地見込地")}, {"規模区分", 2}, {"地番", U("3")}},
            {{1, 2, 13}, {1, 3, 102}, {1, 9, 300}, {1, 12, 40000}, {5, 0, 10}, {5, 6, 20}, {4, 5, 30}});
    addCase(U("A"), 3, {{"事例番号", U("J3")}, {"土地の種別", U("宅地")}}, {});
    addItems(caseTables().gszJireiTable2, U("a"), 3, {{1, 2, 13}, {1, 3, 101}, {1, 12, 90000}, {4, 0, 5}});
    addItems(caseTables().gszJireiTable3, U("a"), 3, {{1, 3, 9}});
    addCase(U("B"), 1, {{"事例番号", U("K1")}, {"土地の種別", U("宅地")}}, {});     // no value rows
    addItems(caseTables().gszJireiTable2, U("B"), 2, {{1, 2, 13}, {1, 12, 70000}}); // no header
    addCase(U("C"), 1, {{"事例番号", U("L1")}, {"土地の種別", U("宅地")}}, {{1, 2, 0}, {1, 12, 80000}});
    addCase(U("D"), 1, {{"事例番号", U("M1")}, {"土地の種別", U("農地")}}, {{1, 2, 14}, {1, 12, 55000}});
    addCase(U("E"), 1, {{"事例番号", U("N1")}}, {{1, 12, 1}});
    m_db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('E', 1, 1, 2, NULL)"));
    closeDb();
    setKind(U("取引宅地"), JireiDB_Path(U("T01.MDB")));

    const auto listByQuery = [this](const GridModel &conditions, GridModel &list) {
        CaseSearchPlan plan = TransactionSearchPlan(state.header, state.values, state.codes);
        std::vector<ListRowKey> keys;
        plan.fillRow = [&keys](GridModel &l, CaseReader &c, int row) {
            keys.push_back(ToListKey(c.key()));
            l.SetText(2, row, c.key().kanri1);
            l.SetText(3, row, CStr(c.key().kanri2));
        };
        plan.afterRows = [&](Database &db, GridModel &l) { FillRows(state, db, l, keys); };
        RunCaseSearch(state.file, conditions, list, plan);
    };
    const struct {
        Cells cells;
        int rows, boxes;
    } cases[] = {
        {{}, 5, 0},
        {{{2, 1, "13"}}, 3, 1}, // C-1 is left out for its code of 0, and told
        {{{2, 1, "13"}, {2, 9, "宅地"}, {2, 18, "50000"}}, 2, 1},
        {{{2, 12, "200"}}, 1, 0},               // the land area, computed through the reader
        {{{2, 6, "2020/01/01"}}, 1, 0},         // the survey date, computed
        {{{2, 2, "101"}, {3, 2, "102"}}, 3, 0}, // municipalities
        {{{2, 1, "99"}}, 0, 1},                 // nothing found, C-1 told
        {{{2, 1, "99"}, {2, 20, "1"}}, 0, 1},   // nothing found, nothing to tell
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cells));
        GridModel conditions;
        conditions.SetMaxCols(6);
        conditions.SetMaxRows(53);
        for (const auto &[col, row, text] : c.cells)
            conditions.SetText(col, row, U(text));
        GridModel byQuery;
        datalist::ZpfSetupSpd(state, byQuery);
        MsgBoxResponder queryBoxes;
        for (int i = 0; i < c.boxes; ++i)
            queryBoxes.answer(vbOK);
        listByQuery(conditions, byQuery);
        const std::vector<MsgBoxCall> said = queryBoxes.calls();
        MsgBoxResponder boxes;
        for (int i = 0; i < c.boxes; ++i)
            boxes.answer(vbOK);
        Jirei_Kensaku(state, conditions, result);
        ASSERT_EQ(boxes.calls().size(), said.size());
        for (size_t i = 0; i < said.size(); ++i)
            EXPECT_EQ(boxes.calls()[i].prompt, said[i].prompt);
        EXPECT_EQ(byQuery.MaxRows(), c.rows);
        ASSERT_EQ(result.MaxRows(), byQuery.MaxRows());
        ASSERT_EQ(result.MaxCols(), byQuery.MaxCols());
        for (int row = 1; row <= result.MaxRows(); ++row)
            for (int col = 1; col <= result.MaxCols(); ++col)
                EXPECT_EQ(result.GetText(col, row), byQuery.GetText(col, row)) << "column " << col << ", row " << row;
        EXPECT_EQ(result.ActiveRow(), byQuery.ActiveRow());
        EXPECT_EQ(result.ReDraw(), byQuery.ReDraw());
    }
}

TEST_F(ListSearchesTest, OtherKindsSearchTheStateFile) {
    // The engine's own current file points elsewhere: the searches read the list's state.
    makeDb(U("直接法"), U("S01.MDB"), [](const QString &p) {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S01"), p, db);
    });
    addCase(U("D"), 1, {{"宅地区分", 2}, {"宅地番号", U("東-1")}}, {{1, 2, 13}, {1, 4, 7}});
    addCase(U("D"), 2, {{"宅地区分", 2}, {"宅地番号", U("東-1")}}, {{1, 2, 13}, {1, 4, 8}});
    addCase(U("D"), 3, {{"宅地区分", 1}}, {{1, 2, 13}});
    closeDb();
    setKind(U("直接法"), JireiDB_Path(U("S01.MDB")));
    makeRentalDb();
    addCase(U("R"), 1, {{"階層１", U("B")}, {"階層２", U("B")}}, {{1, 2, 13}, {1, 8, 3}, {1, 9, 5}});
    addCase(U("R"), 2, {{"階層１", U("B")}, {"階層２", U("B")}}, {{1, 2, 13}, {1, 8, 4}, {1, 9, 5}});
    closeDb();
    EXPECT_EQ(search({{2, 5, "基準地"}, {2, 6, "東*"}, {3, 6, "7"}}), (Keys{{U("D"), 1}}));
    EXPECT_EQ(search({{2, 5, "どれでもない"}}), (Keys{{U("D"), 1}, {U("D"), 2}, {U("D"), 3}})); // no term

    setKind(U("賃貸"), JireiDB_Path(U("S05.MDB")));
    EXPECT_EQ(search({{2, 10, "B"}, {3, 10, "3"}, {5, 10, "B"}, {6, 10, "5"}}), (Keys{{U("R"), 1}}));

    makeDb(U("造成"), U("Z01.MDB"), [](const QString &p) {
        Database db;
        Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, p, db);
    });
    addCase(U("Z"), 1, {{"団体名", U("みどり団地")}}, {{1, 2, 13}, {1, 8, 5000}});
    addCase(U("Z"), 2, {{"団体名", U("あおば")}}, {{1, 2, 13}, {1, 8, 9000}});
    closeDb();
    setKind(U("造成"), JireiDB_Path(U("Z01.MDB")));
    EXPECT_EQ(search({{2, 6, "団地"}}), (Keys{{U("Z"), 1}}));
    EXPECT_EQ(search({{2, 10, "6000"}}), (Keys{{U("Z"), 2}}));
}

// One rental and one development case with a distinct text in every field a text row reads: each row keeps
// the case by its own field and drops it for another value.
TEST_F(ListSearchesTest, EachTextRowOfTheRentalAndDevelopmentSheetsReadsItsOwnField) {
    struct Row {
        int row;
        const char *field, *kept, *dropped;
    };
    makeRentalDb();
    const Row rental[] = {{17, "土地の種別", "宅地", "宅"},   {19, "方位", "南", "南西"},
                          {20, "間取り", "2LDK", "2DK"},      {22, "契約賃貸", "普通", "定期"},
                          {24, "構造", "RC", "SRC"},          {25, "最寄り駅", "駅R", "駅"},
                          {26, "最寄りバス停", "停R", "停"}};
    addCase(U("R"), 1, {}, {{1, 2, 13}});
    for (const Row &r : rental)
        m_db.Execute(U("UPDATE 賃貸事例１ SET [%1] = ?").arg(U(r.field)), {U(r.kept)});
    closeDb();
    setKind(U("賃貸"), JireiDB_Path(U("S05.MDB")));
    for (const Row &r : rental) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(search({{2, r.row, r.kept}}), (Keys{{U("R"), 1}}));
        EXPECT_EQ(search({{2, r.row, r.dropped}}, true), Keys{});
    }
    makeDb(U("造成"), U("Z01.MDB"), [](const QString &p) {
        Database db;
        Create_ZouseiDB(QStringLiteral("SI_Z01"), 0, p, db);
    });
    const Row development[] = {{9, "土地の種別", "宅地", "宅"},
                               {22, "最寄り駅", "駅Z", "駅"},
                               {23, "最寄りバス停", "停Z", "停"},
                               {25, "区域区分", "市街化区域", "市街化"},
                               {26, "主たる用途地域", "一住", "二住"}};
    addCase(U("Z"), 1, {}, {{1, 2, 13}, {1, 9, 800}, {1, 12, 150}});
    for (const Row &r : development)
        m_db.Execute(U("UPDATE 造成１ SET [%1] = ?").arg(U(r.field)), {U(r.kept)});
    closeDb();
    setKind(U("造成"), JireiDB_Path(U("Z01.MDB")));
    for (const Row &r : development) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(search({{2, r.row, r.kept}}), (Keys{{U("Z"), 1}}));
        EXPECT_EQ(search({{2, r.row, r.dropped}}, true), Keys{});
    }
    // 分譲可能面積 and １画地平均面積 on their own items.
    EXPECT_EQ(search({{2, 11, "800"}, {4, 11, "800"}, {2, 12, "150"}, {4, 12, "150"}}), (Keys{{U("Z"), 1}}));
    EXPECT_EQ(search({{2, 11, "801"}}, true), Keys{});
    EXPECT_EQ(search({{4, 12, "149"}}, true), Keys{});
}

TEST_F(ListSearchesTest, PointsByNumberUseAndPriceDate) {
    const QString file = work(U("SI_KOUJI.MDB"));
    {
        Database db;
        KJN_CreateDb(file, db);
    }
    WithOpenDatabase(file, [](Database &db) {
        const QVariantList rows[] = {{101, U("東町"), 1, 0, 2018, 2, 1, 100000},
                                     {101, U("東町"), 2, 0, 2018, 2, 12, 200000},
                                     {102, U("西町"), 1, 0, 2018, 3, 1, 300000}};
        for (const QVariantList &r : rows)
            db.Execute(U("INSERT INTO 主テーブル (番号№, 番号, 番号１, 番号２, 和暦№, 年, 月, 価格１) VALUES "
                         "(?, ?, ?, ?, ?, ?, ?, ?)"),
                       r);
    });
    setKind(U("公示地"), file);
    const Keys p2{{U("東町"), 2}}, p3{{U("西町"), 1}};
    const Keys all{{U("東町"), 1}, {U("東町"), 2}, {U("西町"), 1}};
    EXPECT_EQ(search({{2, 1, "99"}}), all); // row 1 takes no part
    EXPECT_EQ(search({{2, 2, "101"}}), (Keys{{U("東町"), 1}, {U("東町"), 2}}));
    EXPECT_EQ(search({{2, 4, "西*"}}), p3);
    EXPECT_EQ(search({{3, 5, "2"}}), p2);
    EXPECT_EQ(search({{2, 6, "2020/01/01"}, {4, 6, "2020/12/31"}}), (Keys{{U("東町"), 1}, {U("東町"), 2}}));
    EXPECT_EQ(search({{2, 7, "150000"}, {4, 7, "250000"}}), p2);
    // A point's price date is the first of its month: a bound in mid-month drops that month below, keeps it above.
    EXPECT_EQ(search({{2, 6, "2020/12/15"}}), p3);
    EXPECT_EQ(search({{4, 6, "2020/12/15"}}), (Keys{{U("東町"), 1}, {U("東町"), 2}}));
    EXPECT_EQ(search({{2, 4, "O'Neil"}}, true), Keys{});
}

// A point file that cannot be read is reported with the engine's message and its path, never as a search
// that found nothing.
TEST_F(ListSearchesTest, UnreadablePointFileIsToldAsSuch) {
    const QString damaged = work(U("SI_KIJUN.MDB"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5a'));
    }
    const QString tableless = work(U("SI_KOUJI.MDB"));
    {
        Database db;
        KJN_CreateDb(tableless, db);
    }
    WithOpenDatabase(tableless, [](Database &db) { db.Execute(U("DROP TABLE 主テーブル")); });
    const struct {
        QString file;
        const char *said;
    } cases[] = {{damaged, "を認識できません"}, {tableless, "主テーブル"}};
    for (const auto &c : cases) {
        setKind(U("公示地"), c.file);
        GridModel sheet;
        sheet.SetMaxCols(6);
        sheet.SetMaxRows(53);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.said));
        Jirei_Kensaku(state, sheet, result);
        ASSERT_EQ(boxes.calls().size(), 1u) << c.file.toStdString();
        EXPECT_TRUE(boxes.calls()[0].prompt.contains(QStringLiteral("[") + c.file + QStringLiteral("]")));
        EXPECT_FALSE(boxes.calls()[0].prompt.contains(U("対象データが存在しません")));
        EXPECT_EQ(result.MaxRows(), 0);
    }
}

} // namespace list_searches_test
