/*
 * Picks from the entry lists are fed straight to T01ListEnter, and the tests check what lands in
 * the card buffer and where the input goes next. The owner tells the handler which tab and list
 * the line belongs to, and the line carries the name and, in coded lists, its code. The result
 * answers in one of two ways: enterFrom names the input to step on from, focus names the input to
 * go to. Card and owner last for one test, so later picks in a test see what earlier ones wrote.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/TransactionCard.h"
#include "cases/transaction/PickListEntry.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "storage/MasterLookups.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/MasterDbs.h"
#include "support/CardEntryRulesFixture.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace pick_list_entry_test {

const QString T1 = QStringLiteral("ImT_T01_1");
const QString N1 = QStringLiteral("ImN_T01_1");

// A coded line as the lists give it: the name cut to the width, two tabs and the code in five characters.
QString line(const char *name, int width, double code) {
    return PickListCut(U(name), width) + QStringLiteral("\t\t") + PickListCodeColumn(code);
}

class PickListEntryTest : public test::CardSessionsFixture {
protected:
    void SetUp() override {
        CardSessionsFixture::SetUp();
        QDir().mkpath(path("MASTER"));
    }
    // Tab and index are set before every call because a handled pick puts owner.tab back to 0, and
    // a line arriving in that state is ignored. The row matters to the correction grid's lists;
    // the other tests leave it at 0.
    T01ListEnterResult take(int tab, int index, const QString &l, int row = 0) {
        owner.tab = tab;
        owner.index[tab] = index;
        return T01ListEnter(card, owner, l, row);
    }
    CardBuffer card;
    T01ListOwner owner;
};

// The index is the name's position in its tab's text array, and the code is filed under index and
// tab: entry 38 of tab 2 is read back as code(38, 2).
TEST_F(PickListEntryTest, CodedEntriesWriteNameAndCodeThenStepOn) {
    const T01ListEnterResult r = take(1, 22, line("有", 2, 1));
    EXPECT_EQ(card.text(T1, 22), U("有"));
    EXPECT_EQ(card.code(22, 1), 1);
    EXPECT_EQ(r.enterFrom, CardAddress(T1, 22));
    EXPECT_EQ(owner.tab, 0);

    // The name arrives padded to 20 columns; the padding goes, while the full-width blank inside
    // the name stays.
    take(1, 3, line("山田　太郎", 20, 123));
    EXPECT_EQ(card.text(T1, 3), U("山田　太郎")); // trimmed
    take(1, 17, line("ＲＣ造", 6, 4));
    EXPECT_EQ(card.text(T1, 17), U("ＲＣ造"));
    EXPECT_EQ(card.code(17, 1), 4);
    take(2, 38, line("主要駅", 30, 7));
    EXPECT_EQ(card.code(38, 2), 7);
    take(3, 27, line("特別地域", 24, 2));
    EXPECT_EQ(card.code(27, 3), 2);

    // A plain line: the whole text, no code; a line without a numeric tail gives the code 0.
    take(2, 9, U("新宿"));
    EXPECT_EQ(card.text("ImT_T01_2", 9), U("新宿"));
    EXPECT_EQ(card.code(9, 2), 0);
    take(1, 12, U("更地"));
    EXPECT_EQ(card.code(12, 1), 0);

    // A stray event after the handler writes nothing.
    EXPECT_EQ(T01ListEnter(card, owner, U("xx")).enterFrom.array, QString());
    EXPECT_EQ(card.text("ImT_T01_2", 9), U("新宿"));
}

// The 100 is only a default: the first pick finds no reduction and fills it in, the second finds
// the 90 entered and keeps it.
TEST_F(PickListEntryTest, BuiltOnLandSetsTheBuildingReduction) {
    card.setNumber("SSCheck_T01_4", 0, 1);
    take(1, 12, line("建付地", 10, 3));
    EXPECT_EQ(card.number("SSCheck_T01_4", 0), 0);
    EXPECT_EQ(card.number("ImN_T01_4", 5), 100);
    card.setNumber("ImN_T01_4", 5, 90);
    take(1, 12, line("建付地", 10, 3));
    EXPECT_EQ(card.number("ImN_T01_4", 5), 90);
}

TEST_F(PickListEntryTest, RemarksMoveTheFocusByLotType) {
    card.setText(T1, 12, U("更地"));
    EXPECT_EQ(take(1, 15, U("特記")).focus, CardAddress(T1, 20));
    // The lot type is compared with its blank included, so this text no longer counts as 更地 and
    // the focus goes to 16 instead of 20.
    card.setText(T1, 12, U("更地 "));
    const T01ListEnterResult r = take(1, 15, U("特記"));
    EXPECT_EQ(r.focus, CardAddress(T1, 16));
    EXPECT_TRUE(r.enterFrom.array.isEmpty());
}

TEST_F(PickListEntryTest, BuildingEraTakesTheCodeOfTheEraMaster) {
    const QString p = path("MASTER/MST_001.MDB");
    Database db;
    Create_MasterDB(1, 4, p, db);
    ASSERT_TRUE(DB_Open(db, p));
    db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {1.0, 1988.0, U("平成")});
    DB_Close(db);
    // The line says 55 but the card gets 1988, since the code is looked up by name in the master.
    take(1, 16, line("平成", 4, 55));
    EXPECT_EQ(card.text(T1, 16), U("平成"));
    EXPECT_EQ(card.code(16, 1), 1988);
}

TEST_F(PickListEntryTest, PostalSearchEntry) {
    // The leading seven digits go to input 35 as text and code, the rest to the place in input 6.
    take(1, 34, U("1000001千代田"));
    EXPECT_EQ(card.text(T1, 35), U("1000001"));
    EXPECT_EQ(card.code(35, 1), 1000001);
    EXPECT_EQ(card.text(T1, 6), U("千代田"));

    // A place already entered is overwritten only when the user agrees; the not-listed entry writes nothing.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("所在を上書きしますか？"));
        const T01ListEnterResult r = take(1, 34, U("1000002丸の内"));
        EXPECT_EQ(r.focus, CardAddress(T1, 6));
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Answering No protects the place only; the postal number has already been replaced.
    EXPECT_EQ(card.text(T1, 35), U("1000002"));
    EXPECT_EQ(card.text(T1, 6), U("千代田"));
    // Here too the number is taken over, and just the place is left alone.
    take(1, 34, U("1000003以下に掲載がない場合"));
    EXPECT_EQ(card.text(T1, 35), U("1000003"));
    EXPECT_EQ(card.text(T1, 6), U("千代田"));
}

TEST_F(PickListEntryTest, PrefectureCodesStepOnFromTheirNumberInput) {
    const T01ListEnterResult r = take(1, 102, line("東京都", 8, 13));
    EXPECT_EQ(card.number(N1, 2), 13);
    EXPECT_EQ(r.enterFrom, CardAddress(N1, 2));
    // The 5 comes from the code column, not from the name "1".
    take(1, 130, line("1", 20, 5));
    EXPECT_EQ(card.number(N1, 30), 5);
}

TEST_F(PickListEntryTest, CorrectionGridCategoryClearsADifferentRow) {
    const QString grid = QStringLiteral("vaSpread_T01_4");
    card.setCell(grid, 1, 2, U("街路"));
    card.setCell(grid, 2, 2, U("3"));
    card.setCell(grid, 3, 2, U("幅員"));
    card.setCell(grid, 5, 2, U("-2"));
    // Picking the category the row already holds keeps its details; a different one empties
    // columns 2, 3 and 5.
    take(4, 101, U("街路"), 2);
    EXPECT_EQ(card.cell(grid, 3, 2), U("幅員"));
    take(4, 101, U("環境"), 2);
    EXPECT_EQ(card.cell(grid, 1, 2), U("環境"));
    for (int col : {2, 3, 5})
        EXPECT_EQ(card.cell(grid, col, 2), QString()) << col;

    take(4, 102, line("日照", 30, 12), 2);
    EXPECT_EQ(card.cell(grid, 3, 2), PickListCut(U("日照"), 30)); // blanks of the width stay
    EXPECT_EQ(card.cell(grid, 2, 2), U("12"));

    // No era master exists in this test, and the code is the line's own 2018.
    const T01ListEnterResult r = take(5, 5, line("令和", 4, 2018));
    EXPECT_EQ(card.text("ImT_T01_5", 5), U("令和"));
    EXPECT_EQ(card.code(5, 5), 2018);
    EXPECT_EQ(r.focus, CardAddress(QStringLiteral("ImN_T01_5"), 14));
}

} // namespace pick_list_entry_test
} // namespace doza
