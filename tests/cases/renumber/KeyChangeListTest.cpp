// The renumbering grid's listings over case databases of a work folder: which cases are listed for each kind,
// what a row shows, the 管理１ call-up, the appraiser call-up and the pick-list values.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "cases/calc/WorkFolderFixture.h"
#include "cases/renumber/KeyChangeKinds.h"
#include "cases/renumber/KeyChangeList.h"
#include "cases/search/UseFixture.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"
#include "storage/CaseKinds.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/NoiseFile.h"
#include "support/ToldOnceCheck.h"

namespace doza::test {
namespace {

// One row of a value table: page and item number locate the value within a case. The tests write
// such a place as page/item, for example 1/4.
struct Value {
    int page, item;
    double value;
};

// makeDb has to run first in a test: it sets kind and dbPath, which addCase uses to choose the
// tables and the file.
class KeyChangeListTest : public WorkFolderTest {
protected:
    // Some tests set the appraiser code in defaultInfo(), which is shared beyond the fixture, so
    // the settings are reset before the base class tears down.
    void TearDown() override {
        ResetSettingsContexts();
        WorkFolderTest::TearDown();
    }
    QString makeDb(const char *word) {
        kind = KeyChangeKindByWord(U(word));
        const QString p = work(CaseKindText(kind->row->workFile));
        Database db;
        // The kind's row is compared by address. Whatever is not the transaction kind gets the
        // income layout, which suits the direct and indirect kinds used here. left(6) cuts the
        // extension from the file name, so SI_S01.MDB gives SI_S01.
        if (kind->row == &kCaseKindT01)
            Create_TorihikiDB(QStringLiteral("SI_T01"), p, db);
        else
            Create_ShuekiDB(CaseKindText(kind->row->workFile).left(6), p, db);
        dbPath = p;
        return p;
    }
    // Writes one header row, then the rows of the two value tables. An empty list adds no row,
    // which is how the tests make cases with a missing value. The ASSERT_TRUE leaves only this
    // helper; the test itself goes on.
    void addCase(const QString &k1, double k2, std::initializer_list<std::pair<const char *, const char *>> header,
                 std::initializer_list<Value> values, std::initializer_list<Value> third = {}) {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath));
        // Names, placeholders and parameters grow together, so their order must stay the same in
        // all three lists.
        QStringList names{U("管理１"), U("管理２")}, marks{U("?"), U("?")};
        QVariantList params{k1, k2};
        for (const auto &[name, value] : header) {
            names << U(name);
            marks << U("?");
            params << U(value);
        }
        // The outer brackets are in the pattern and the inner ones come from the joiner "],[": one
        // extra field 事例番号 gives [管理１],[管理２],[事例番号] with ?,?,?.
        db.Execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                       .arg(CaseKindText(kind->row->header), names.join(U("],[")), marks.join(u',')),
                   params);
        // Both value tables have the same five columns, so one insert serves for either.
        const auto add = [&](const char *table, std::initializer_list<Value> rows) {
            for (const Value &v : rows)
                db.Execute(QStringLiteral("INSERT INTO [%1] (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?,?,?,?,?)")
                               .arg(QString::fromUtf8(table)),
                           {k1, k2, v.page, v.item, v.value});
        };
        add(kind->row->values, values);
        add(kind->row->codes, third);
        DB_Close(db);
    }
    QStringList keys() const {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(KeyCol::CurKey1, r) + u'/' + grid.GetText(KeyCol::CurKey2, r);
        return out;
    }

    const KeyChangeKind *kind = nullptr;
    QString dbPath;
    GridModel grid;
};

// Checks that a transaction case is listed only if its value row 1/4 exists, since that row holds
// the case number, and that the rows come in key order: A/9 is stored after B/2 but listed before
// it.
TEST_F(KeyChangeListTest, TransactionCasesNeedTheCaseNumberRowAndShowTheirCodes) {
    makeDb("取引宅地");
    addCase(U("B"), 2,
            {{"事例番号", "ﾄ"},
             {"所在地番", "東町"},
             {"地番", "1-2"},
             {"区域区分", "市街化"},
             {"評価員", "山田"},
             {"所在地番カナ", "ﾋｶﾞｼ"}},
            {{1, 4, 15}, {1, 2, 11}, {1, 3, 7}}, {{1, 3, 42}, {3, 13, 2}});
    addCase(U("A"), 9, {{"事例番号", "ﾄ"}}, {{1, 4, 3}});
    addCase(U("A"), 1, {}, {{1, 2, 11}}); // no value row 1/4: not listed
    LayOutKeyChangeGrid(grid, kind);
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), false), 2);
    EXPECT_EQ(keys(), (QStringList{U("A/9"), U("B/2")}));
    // Several cells are put together from stored parts. Values 1/2 = 11 and 1/3 = 7 give the
    // municipality 11007, the second padded to three digits; 所在地番 and 地番 join to 東町1-2; appraiser
    // 42, from 1/3 of the third table, is padded to 00042; the area code 2 comes from 3/13 there.
    const char *row2[] = {"B", "2", "ﾄ", "15", "11007", "東町1-2", "2", "市街化", "00042", "山田", "ﾋｶﾞｼ"};
    // The column numbers that go with row2, entry by entry; columns 6 to 11 are not compared.
    const int cols[] = {2, 3, 4, 5, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(grid.GetText(cols[i], 2), U(row2[i])) << cols[i];
    // Missing rows read as 0 in the codes.
    EXPECT_EQ(grid.GetText(KeyCol::Municipal, 1), U("00000"));
    EXPECT_EQ(grid.GetText(KeyCol::AreaCode, 1), U("0"));
    EXPECT_EQ(grid.GetText(KeyCol::AppraiserNo, 1), U("00000"));

    // A call-up by 管理１ takes the text as a value, and a case without the row stays out.
    addCase(U("O'K"), 1, {}, {{1, 4, 1}});
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, U("O'K"), false), 1);
    EXPECT_EQ(keys(), QStringList{U("O'K/1")});
    MsgBoxResponder box;
    box.answer(vbOK, U("対象データが存在しません！"));
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, U("A' OR '1'='1"), false), 0);
    box.answer(vbOK, U("対象データが存在しません！"));
    // A lists A/9 alone, because A/1 has no row 1/4, and Z lists nothing and uses up the queued
    // message. C++ leaves open which operand of the sum runs first, and the total is 1 either way.
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, U("A"), false) +
                  ListKeyChangeCases(grid, kind, dbPath, U("Z"), false),
              1);
    EXPECT_TRUE(box.allAnswered());

    // A missing database lists nothing, quietly.
    EXPECT_EQ(ListKeyChangeCases(grid, kind, work(U("none.MDB")), QString(), false), 0);
}

// Listing into a grid without rows, or finding no case, leaves the column captions standing.
TEST_F(KeyChangeListTest, AnEmptyListingKeepsTheCaptions) {
    makeDb("取引宅地");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("対象データが存在しません！")).answer(vbOK, U("対象データが存在しません！"));
    LayOutKeyChangeGrid(grid, kind);
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), false), 0);
    // The second run starts from the grid that the first empty listing left behind, so the
    // captions have to survive both.
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), false), 0);
    EXPECT_EQ(grid.ColHeaderText(KeyCol::CurKey1), U("現在の管理"));
    EXPECT_EQ(grid.ColHeaderText(KeyCol::Clear), U("消去"));
}

TEST_F(KeyChangeListTest, AppraiserCallUpKeepsTheSettingsAppraiser) {
    makeDb("取引宅地");
    addCase(U("A"), 1, {}, {{1, 4, 1}}, {{1, 3, 42}});
    addCase(U("A"), 2, {}, {{1, 4, 1}}); // no appraiser row: appraiser 0
    LayOutKeyChangeGrid(grid, kind);
    defaultInfo().gdSetteiAppraiserCode = 42;
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), true), 1);
    EXPECT_EQ(keys(), QStringList{U("A/1")});
    // A missing appraiser row reads as 0, so code 0 selects A/2, the case without one, and leaves
    // out A/1 with its 42.
    defaultInfo().gdSetteiAppraiserCode = 0;
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), true), 1);
    EXPECT_EQ(keys(), QStringList{U("A/2")});
    defaultInfo().gdSetteiAppraiserCode = 7; // every record rejected: empty, no message
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), true), 0);
}

// A direct case needs no value row 1/4: D/1 has no value rows at all and is still listed. Its area
// code comes from 1/9 of the third table, where the transaction kind reads 3/13.
TEST_F(KeyChangeListTest, DirectCasesAreListedWithoutValueRowsAndHideTheCaseNumber) {
    makeDb("直接法");
    addCase(U("D"), 1, {{"区域区分", "市街化"}}, {}, {{1, 9, 3}});
    addCase(U("D"), 2, {}, {{1, 2, 11}, {1, 3, 7}});
    LayOutKeyChangeGrid(grid, kind);
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), false), 2);
    EXPECT_EQ(keys(), (QStringList{U("D/1"), U("D/2")}));
    EXPECT_EQ(grid.GetText(KeyCol::AreaCode, 1), U("3"));
    EXPECT_EQ(grid.GetText(KeyCol::Area, 1), U("市街化"));
    EXPECT_EQ(grid.GetText(KeyCol::Municipal, 2), U("11007"));
    EXPECT_EQ(grid.GetText(KeyCol::CurCase, 2), QString());
    // Columns 4 and 5 are the current case number, 13 the location and 18 its kana, none of which
    // is shown for this kind.
    for (int c : {4, 5, 13, 18})
        EXPECT_TRUE(grid.ColHidden(c)) << c;
    EXPECT_FALSE(grid.ColHidden(KeyCol::CurKey1));
}

// The appraiser filter has no effect for the indirect kind: I/2 has no appraiser row and would
// fail a comparison with 42, yet both cases are listed.
TEST_F(KeyChangeListTest, IndirectAppraiserCallUpListsEveryCase) {
    makeDb("間接法");
    addCase(U("I"), 1, {{"事例番号", "ｶ"}}, {{1, 4, 5}}, {{1, 3, 42}, {3, 13, 1}});
    addCase(U("I"), 2, {{"事例番号", "ｶ"}}, {{1, 4, 6}});
    LayOutKeyChangeGrid(grid, kind);
    defaultInfo().gdSetteiAppraiserCode = 42;
    EXPECT_EQ(ListKeyChangeCases(grid, kind, dbPath, QString(), true), 2);
    EXPECT_EQ(grid.GetText(KeyCol::CurCaseNo, 2), U("6"));
    EXPECT_EQ(grid.GetText(KeyCol::AppraiserNo, 1), U("00042"));
    EXPECT_EQ(grid.GetText(KeyCol::AreaCode, 1), U("1"));
}

TEST_F(KeyChangeListTest, PickListValuesAreDistinctAndOrdered) {
    makeDb("取引宅地");
    addCase(U("B"), 1, {}, {});
    addCase(U("A"), 1, {}, {});
    addCase(U("B"), 2, {}, {});
    EXPECT_EQ(KeyChangeHeaderValues(dbPath, U("取引宅地１"), U("管理１")), (QStringList{U("A"), U("B")}));
    // None of the three cases has a 事例番号, so there is one distinct value, the empty one. That
    // differs from the next check, where a missing file gives a list with no entries.
    EXPECT_EQ(KeyChangeHeaderValues(dbPath, U("取引宅地１"), U("事例番号")), QStringList{QString()});
    EXPECT_TRUE(KeyChangeHeaderValues(work(U("none.MDB")), U("取引宅地１"), U("管理１")).isEmpty());
    // A file that cannot be read is told once while it keeps failing, and offers nothing.
    ASSERT_TRUE(test::WriteNoiseFile(dbPath));
    test::ExpectToldOnce([&] { return KeyChangeHeaderValues(dbPath, U("取引宅地１"), U("管理１")).isEmpty(); },
                         QStringLiteral("[") + dbPath + QStringLiteral("]"));
}

// 採用呼出: the cases of the kind that the register's lots adopt, in key order, cases missing from the file skipped.
class KeyChangeAdoptedTest : public UseFixture {};

TEST_F(KeyChangeAdoptedTest, AdoptedCasesAreListedInKeyOrder) {
    const KeyChangeKind *kind = KeyChangeKindByWord(U("取引宅地"));
    const QString db = WorkFolderPath() + U("SI_T01.MDB");
    GridModel grid;
    LayOutKeyChangeGrid(grid, kind);
    MsgBoxResponder box;
    box.answer(vbOK, U("対象データが存在しません！"));
    EXPECT_EQ(ListAdoptedCases(grid, kind, db), 0); // nothing adopted yet

    addLot(1);
    // The approach record has numbered slots, each with a key text and a key number: here B/1, A/2
    // and Z/9, deliberately not in key order.
    addApproach("SI_05.MDB", 1,
                {{"管理1", U("B")}, {"番号1", 1}, {"管理2", U("A")}, {"番号2", 2}, {"管理3", U("Z")}, {"番号3", 9}});
    // Adopted keys now exist but the case file does not, which brings a different message from the
    // one for no adopted case.
    box.answer(vbOK, U("事例マスタのデータが存在しません！"));
    EXPECT_EQ(ListAdoptedCases(grid, kind, db), 0);
    {
        Database d;
        Create_TorihikiDB(U("SI_T01"), db, d);
        ASSERT_TRUE(DB_Open(d, db));
        // C/1 is stored but no lot adopts it, so it must not appear. These cases have no value row
        // 1/4; unlike the listing by query, the adopted listing does not need it.
        for (const auto &[k1, k2] : {std::pair{"A", 2}, std::pair{"B", 1}, std::pair{"C", 1}})
            d.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 事例番号) VALUES (?, ?, 'ﾄ')"), {U(k1), k2});
        DB_Close(d);
    }
    EXPECT_EQ(ListAdoptedCases(grid, kind, db), 2); // Z/9 is not in the file
    EXPECT_EQ(grid.GetText(KeyCol::CurKey1, 1) + grid.GetText(KeyCol::CurKey1, 2), U("AB"));
    EXPECT_EQ(grid.GetText(KeyCol::CurCase, 1), U("ﾄ"));

    // Kinds the adopted-key lookup does not know.
    box.answer(vbOK, U("事例の種類を選択してください！")).answer(vbOK, U("対象データが存在しません！"));
    EXPECT_EQ(ListAdoptedCases(grid, KeyChangeKindByWord(U("間接法")), db), 0);
    EXPECT_TRUE(box.allAnswered());
}

// Both listings put 管理１ in the database's order (width and case aside): the query's and the adopted keys'.
TEST_F(KeyChangeAdoptedTest, BothListingsFollowTheKeyOrderOfTheFile) {
    const KeyChangeKind *kind = KeyChangeKindByWord(U("取引宅地"));
    const QString db = WorkFolderPath() + U("SI_T01.MDB");
    {
        Database d;
        Create_TorihikiDB(U("SI_T01"), db, d);
        ASSERT_TRUE(DB_Open(d, db));
        // The keys mix full and half width, and they are stored out of order. Each one also gets
        // the value row 1/4, without which ListKeyChangeCases would leave it out.
        for (const char *k : {"住宅2", "c", "Ａ", "住宅１０", "b"}) {
            d.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 事例番号) VALUES (?, 1, 'ﾄ')"), {U(k)});
            d.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, 1, 1, 4, 1)"), {U(k)});
        }
        DB_Close(d);
    }
    // The five keys are spread over two lots, so the adopted listing has to sort across records
    // and not just within one.
    addLot(1);
    addApproach(
        "SI_05.MDB", 1,
        {{"管理1", U("住宅2")}, {"番号1", 1}, {"管理2", U("c")}, {"番号2", 1}, {"管理3", U("Ａ")}, {"番号3", 1}});
    addLot(2);
    addApproach("SI_05.MDB", 2, {{"管理1", U("住宅１０")}, {"番号1", 1}, {"管理2", U("b")}, {"番号2", 1}});
    GridModel grid;
    LayOutKeyChangeGrid(grid, kind);
    const auto keys = [&] {
        QStringList out;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            out << grid.GetText(KeyCol::CurKey1, r);
        return out;
    };
    // Full-width Ａ sorts as a plain a, before b; by character code it would come last. Digits
    // compare as text, so 住宅１０ precedes 住宅2 because 1 is less than 2.
    const QStringList order{U("Ａ"), U("b"), U("c"), U("住宅１０"), U("住宅2")};
    EXPECT_EQ(ListKeyChangeCases(grid, kind, db, QString(), false), 5);
    EXPECT_EQ(keys(), order);
    EXPECT_EQ(ListAdoptedCases(grid, kind, db), 5);
    EXPECT_EQ(keys(), order);
}

} // namespace
} // namespace doza::test
