#include <gtest/gtest.h>

#include <QFile>

#include "cases/search/UseFixture.h"
#include "cases/search/UsedBy.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace used_by_test {

struct Key {
    const char *text;
    double number;
    double number2 = 0;
};

// Lots 1 and 2 are in the register, lot 3 is not. The direct-method case "D'1" of lot 1 names the rental case
// R/1 twice and a slot without text; "D3" of lot 3 names R3/1.
class UsedByTest : public test::UseFixture {
protected:
    void SetUp() override {
        UseFixture::SetUp();
        addLot(1);
        addLot(2);
        addApproach("SI_05.MDB", 1,
                    {{"管理1", U("A")}, {"番号1", 1}, {"管理2", U("B")}, {"番号2", 1}, {"管理3", U("X")}});
        addApproach("SI_05.MDB", 2, {{"管理4", U("A")}, {"番号4", 1}, {"番号5", 2}});
        addApproach("SI_05.MDB", 3, {{"管理1", U("C")}, {"番号1", 1}});
        addApproach("SI_06.MDB", 1, {{"直管理", U("D'1")}, {"直番号", 1}, {"間管理", U("I")}, {"間番号", 1}});
        addApproach("SI_06.MDB", 3, {{"直管理", U("D3")}, {"直番号", 1}});
        addApproach("SI_07.MDB", 2, {{"管理", U("Z")}, {"番号", 5}});
        addApproach("SI_08.MDB", 1,
                    {{"公番号", U("P")}, {"公番号１", 1}, {"公番号２", 2}, {"基番号", U("Q")}, {"基番号１", 3}});
        addDirectCase(U("D'1"), 1, {{"R", 1}, {"", 2}, {"R", 1}});
        addDirectCase(U("D3"), 1, {{"R3", 1}});
    }

    // A list with the keys in columns 2 to 4 and every mark set.
    static void fill(GridModel &list, std::initializer_list<Key> keys) {
        list.SetMaxCols(5);
        list.SetMaxRows(int(keys.size()));
        int r = 0;
        for (const Key &k : keys) {
            ++r;
            list.SetText(1, r, U("1"));
            list.SetText(2, r, U(k.text));
            list.SetText(3, r, QString::number(k.number));
            list.SetText(4, r, QString::number(k.number2));
        }
    }
};

TEST_F(UsedByTest, MarksTheRowsOfUsedCases) {
    struct Case {
        const char *kind;
        std::initializer_list<Key> rows;
        QString marks;
    };
    const Case cases[] = {
        // X/0 and ""/2 are half keys, which the marks take; C/1 is used by a lot outside the register; the second
        // A/1 row is not the first with its key.
        {"取引宅地", {{"A", 1}, {"B", 1}, {"C", 1}, {"X", 0}, {"", 2}, {"A", 1}}, U("110110")},
        {"取引林地", {{"A", 1}, {"B", 1}, {"C", 1}, {"X", 0}, {"", 2}, {"A", 1}}, U("110110")},
        {"直接法", {{"D'1", 1}, {"D3", 1}, {"I", 1}}, U("100")},
        {"間接法", {{"D'1", 1}, {"I", 1}}, U("01")},
        {"造成", {{"Z", 5}, {"Z", 6}}, U("10")},
        {"公示地", {{"P", 1, 2}, {"P", 1, 0}, {"Q", 3, 0}}, U("100")},
        {"基準地", {{"Q", 3, 0}, {"P", 1, 2}}, U("10")},
        {"賃貸", {{"R", 1}, {"R3", 1}, {"", 2}}, U("100")},
        {"公開地", {{"A", 1}}, U("0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        GridModel list;
        fill(list, c.rows);
        const int ticked = int(c.marks.count(u'1'));
        MsgBoxResponder r;
        r.answer(vbOK, ticked ? QString::number(ticked) + U("件の該当しました。") : U("該当事例はありません。"));
        Jirei_MarkUsedBy(U(c.kind), list);
        QString marks;
        for (int row = 1; row <= list.MaxRows(); ++row)
            marks += list.GetText(1, row);
        EXPECT_EQ(marks, c.marks);
        EXPECT_TRUE(r.allAnswered());
    }
}

TEST_F(UsedByTest, NothingToMark) {
    // An empty list opens nothing.
    GridModel empty;
    empty.SetMaxCols(5);
    const long opens = Database::OpensForTests();
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("該当事例はありません。"));
        Jirei_MarkUsedBy(U("取引宅地"), empty);
    }
    EXPECT_EQ(Database::OpensForTests(), opens);

    // Without the register no use counts; the old marks are cleared all the same.
    QFile::remove(RegisterDbPath(7));
    GridModel list;
    fill(list, {{"A", 1}});
    MsgBoxResponder r;
    r.answer(vbOK, U("該当事例はありません。"));
    Jirei_MarkUsedBy(U("取引宅地"), list);
    EXPECT_EQ(list.GetText(1, 1), U("0"));
}

TEST_F(UsedByTest, ADamagedApproachDatabaseIsToldAndIsNoUse) {
    QFile f(LotFilePath(U("SI_05.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    GridModel list;
    fill(list, {{"A", 1}, {"D'1", 1}});
    list.SetText(GridBlock(1, 1, 1, 2), U("0"));
    {
        MsgBoxResponder r; // the failure is told: the marks are not the whole answer
        r.answer(vbOK, U("SI_05.MDB"));
        EXPECT_EQ(Jirei_UsedByKind(U("取引宅地"), list), 0);
        EXPECT_TRUE(r.allAnswered());
    }
    MsgBoxResponder r;
    EXPECT_EQ(Jirei_UsedByKind(U("直接法"), list), 1); // the other files still read
}

TEST_F(UsedByTest, UsedByLotsCollectsWholeKeysOnce) {
    struct Case {
        const char *kind;
        QStringList texts;
        QList<qint32> numbers;
    };
    const Case cases[] = {
        {"取引宅地", {U("A"), U("B")}, {1, 1}}, // half keys and the lot outside the register are left out
        {"取引(宅地・見込地)", {U("A"), U("B")}, {1, 1}},
        {"取引(林地)", {U("A"), U("B")}, {1, 1}},
        {"収益(直接)", {U("D'1")}, {1}},
        {"直接法", {U("D'1")}, {1}},
        {"収益(間接)", {U("I")}, {1}},
        {"造成事例", {U("Z")}, {5}},
        {"賃貸事例", {U("R"), U("R3")}, {1, 1}}, // the rental slots of every direct-method case, lot or not
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QStringList texts{U("old")};
        QList<qint32> numbers{9};
        EXPECT_EQ(Jirei_UsedByLots(U(c.kind), texts, numbers), c.texts.size());
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(numbers, c.numbers);
    }

    QStringList texts;
    QList<qint32> numbers;
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("事例の種類を選択してください！"));
        EXPECT_EQ(Jirei_UsedByLots(U("公示地"), texts, numbers), 0);
    }
    QFile::remove(RegisterDbPath(7));
    EXPECT_EQ(Jirei_UsedByLots(U("公示地"), texts, numbers), 0); // no register: nothing asked
}

} // namespace used_by_test
