/*
 * Checks which master list belongs to which input of the rental card, and what a chosen line then
 * writes into the card. S05ListFor is asked for the list alone: its file, kind, width and
 * preselected entry. S05ListEnter is given a chosen line and works on the card and on the owner,
 * which tells it the input being served. It returns the address of the input to go to next. Tests
 * that need rows in a master create the file first in a MASTER folder under the test's own path.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/RentalCard.h"
#include "cases/rental/RentalPickLists.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterDbs.h"
#include "storage/MasterLookups.h"
#include "support/PickListFixture.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace rental_pick_lists_test {

// ImT arrays hold text and ImN arrays hold numbers; the last digit is the page, so T2 with index 4
// is a text input of page 2.
const QString T1 = QStringLiteral("ImT_S05_1");
const QString N1 = QStringLiteral("ImN_S05_1");
const QString T2 = QStringLiteral("ImT_S05_2");
const QString N2 = QStringLiteral("ImN_S05_2");

class RentalPickListsTest : public test::CardPickListsFixture {
protected:
    void SetUp() override {
        CardPickListsFixture::SetUp();
        QDir().mkpath(path("MASTER"));
        // Counts the runs of the time recomputation, so that a test can tell that a choice set it
        // off without computing anything.
        hooks.timeRecompute = [this] { ++timeRuns; };
    }
    // Makes one choice: points the owner at the page and input, then enters the line. The owner
    // has to be set for each choice, because a choice can leave its page at 0. Each page has its
    // own slot in owner.index.
    CardAddress take(int tab, int index, const QString &l) {
        owner.tab = tab;
        owner.index[size_t(tab)] = index;
        return S05ListEnter(card, owner, l, hooks);
    }
    // Writes a master file of the given kind. The ASSERT inside ends only this helper, not the
    // calling test.
    void master(const QString &file, int kind, const std::vector<std::tuple<double, QString, QString>> &rows) {
        const QString p = path("MASTER/" + file);
        Database db;
        Create_MasterDB(kind, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        double row = 0;
        // Row numbers start at 1 because row is raised before use. Kind 5 has two more columns: a
        // point 新宿 is stored as 新宿 in 標準地番号 and as 新宿基 in 基準地番号.
        for (const auto &[code, name, point] : rows)
            db.Execute(
                kind == 5
                    ? U("INSERT INTO マスタ (行番号, コード, 内容, 標準地番号, 基準地番号) VALUES (?, ?, ?, ?, ?)")
                    : U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                kind == 5 ? QVariantList{++row, code, name, point, point + U("基")} : QVariantList{++row, code, name});
        DB_Close(db);
    }
    CardBuffer card;
    CardListOwner owner;
    S05EntryHooks hooks;
    int timeRuns = 0;
};

TEST_F(RentalPickListsTest, ListsOfTheInputs) {
    // These two numbers end up in file names: 13 on page 1 gives MST_004_13.MDB, 27 on page 2
    // gives MST_003_27.MDB. They must be set before the lists are asked for.
    card.setNumber(N1, 2, 13);
    card.setNumber(N2, 19, 27);
    const struct {
        const char *array;
        int index;
        const char *master;
        int kind;
        int width;
        bool phrase;
    } cases[] = {
        {"ImT_S05_1", 1, "MASTER/MST_001.MDB", 2, 4, false},
        {"ImT_S05_1", 8, "MASTER/MST_014.MDB", 6, 60, true},
        {"ImT_S05_1", 3, "MASTER/MST_004_13.MDB", 0, 20, false},
        {"ImT_S05_1", 4, "MASTER/MST_005_13.MDB", 2, 16, false},
        {"ImT_S05_1", 30, "CODE/CODE_096.MDB", 3, 40, false},
        {"ImN_S05_1", 3, "MASTER/MST_003_13.MDB", 2, 20, false},
        {"ImT_S05_2", 18, "MASTER/MST_003_27.MDB", 9, 20, false},
        {"ImN_S05_2", 21, "CODE/CODE_003.MDB", 3, 20, false},
        {"ImT_S05_2", 0, "MASTER/MST_068.MDB", 6, 36, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.index));
        const auto r = S05ListFor(card, {U(c.array), c.index});
        // Stops here when no list comes back, since the lines below read through r.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->master, path(U(c.master)));
        EXPECT_EQ(r->kind, c.kind);
        EXPECT_EQ(r->width, c.width);
        EXPECT_EQ(r->phrase, c.phrase);
    }
    // Inputs without a pick list give an empty result, not a list with an empty path.
    for (const auto &a : {CardAddress(T1, 6), CardAddress(T1, 9), CardAddress(T2, 3), CardAddress(N2, 0)})
        EXPECT_FALSE(S05ListFor(card, a));
    EXPECT_TRUE(S05ListFor(card, {T1, 12})->sized);
    EXPECT_EQ(S05ListFor(card, {T1, 0})->kind, 2050);

    // 分科会 of the second storage mode.
    folders().giJireiStoreMode = 2;
    // The same input gave MST_005_13.MDB in the loop above; the mode changes the master's number
    // and keeps the suffix 13.
    EXPECT_EQ(S05ListFor(card, {T1, 4})->master, path("MASTER/MST_105_13.MDB"));
}

TEST_F(RentalPickListsTest, SettingsPreselectOnlyOnAnEmptyInput) {
    defaultInfo().gaSetteiAppraiserName[0] = U("山田　太郎");
    defaultInfo().gaSetteiPrefCode[0] = 13;
    EXPECT_EQ(S05ListFor(card, {T1, 3})->selectName, U("山田　太郎"));
    EXPECT_EQ(S05ListFor(card, {T1, 3})->selectBytes, 20);
    // The row counts from 0: code 13 of the settings selects row 12.
    EXPECT_EQ(S05ListFor(card, {N2, 15})->selectRow, 12);
    card.setText(T1, 3, U("鈴木"));
    card.setNumber(N2, 15, 27);
    // Once the inputs are filled, nothing is preselected: the name is empty and the row is -1, not
    // the row of the 27 just entered.
    EXPECT_EQ(S05ListFor(card, {T1, 3})->selectName, QString());
    EXPECT_EQ(S05ListFor(card, {N2, 15})->selectRow, -1);
}

TEST_F(RentalPickListsTest, ChoicesWriteNameCodeAndMoveOn) {
    // The name goes to the text input and the code 2018 to the code table, which is addressed by
    // input index first and page second.
    EXPECT_EQ(take(1, 17, line("令和", 4, 2018)), CardAddress(N1, 11));
    EXPECT_EQ(card.text(T1, 17), U("令和"));
    EXPECT_EQ(card.code(17, 1), 2018);
    EXPECT_GT(timeRuns, 0);
    EXPECT_EQ(owner.tab, 0);

    EXPECT_EQ(take(1, 3, line("山田　太郎", 20, 123)), CardAddress(T1, 4));
    EXPECT_EQ(card.text(T1, 3), U("山田　太郎"));
    // The next input need not be the next index: 33 leads back to 18.
    EXPECT_EQ(take(1, 33, line("普通借家", 10, 1)), CardAddress(T1, 18));
    EXPECT_EQ(card.code(33, 1), 1);
    EXPECT_EQ(take(2, 2, line("ＲＣ", 6, 4)), CardAddress(T2, 3));
    EXPECT_EQ(card.code(2, 2), 4);
    // A free-text master writes the whole line, no code.
    EXPECT_EQ(take(2, 9, U("新宿  ")), CardAddress(T2, 10));
    EXPECT_EQ(card.text(T2, 9), U("新宿"));
    // 事情の有無 runs its rule.
    card.setNumber(N1, 25, 5);
    take(1, 28, line("無", 2, 2));
    EXPECT_EQ(card.number(N1, 25), 0);
    // Prefecture code: the value is the code.
    EXPECT_EQ(take(1, 102, line("東京都", 8, 13)), CardAddress(N1, 3));
    // The choice was made for index 102, but its code lands in number input 2 and the cursor moves
    // on to 3.
    EXPECT_EQ(card.number(N1, 2), 13);
    // No active page: nothing written.
    owner.tab = 0;
    EXPECT_EQ(S05ListEnter(card, owner, U("x"), hooks), CardAddress(QString(), -1));
}

// The chosen line carries code 55, yet 1988 is stored: the code comes from the master row whose
// name is 平成.
TEST_F(RentalPickListsTest, BuildingEraTakesTheEraMastersCode) {
    master("MST_001.MDB", 1, {{1988, U("平成"), QString()}, {2018, U("令和"), QString()}});
    take(2, 4, line("平成", 4, 55));
    EXPECT_EQ(card.text(T2, 4), U("平成"));
    EXPECT_EQ(card.code(4, 2), 1988);
}

TEST_F(RentalPickListsTest, PointMunicipalityFillsThePointName) {
    master("MST_003_13.MDB", 5, {{104, U("新宿区"), U("新宿")}});
    // The prefecture has to be chosen first, because its code 13 is part of the name of the
    // municipality master. Row 104 of that file then supplies the point name.
    take(2, 115, line("東京都", 8, 13));
    EXPECT_EQ(take(2, 116, line("新宿区", 20, 104)), CardAddress(N2, 17));
    EXPECT_EQ(card.number(N2, 16), 104);
    EXPECT_EQ(card.text(T2, 17), U("新宿"));
    // The second pair of inputs reads the same row but takes the 基準地番号 column, hence 新宿基 in text
    // input 18.
    take(2, 119, line("東京都", 8, 13));
    take(2, 120, line("新宿区", 20, 104));
    EXPECT_EQ(card.text(T2, 18), U("新宿基"));
}

TEST_F(RentalPickListsTest, PostcodeChoiceAsksBeforeOverwritingTheLocation) {
    S05PostcodeOwner(owner);
    // The line splits after seven digits: 1600023 is the postcode, the rest the location. The
    // location is still empty, so no answer to a question is prepared.
    EXPECT_EQ(S05ListEnter(card, owner, U("1600023西新宿"), hooks), CardAddress(T1, 8));
    EXPECT_EQ(card.text(T1, 7), U("1600023"));
    EXPECT_EQ(card.code(7, 1), 1600023);
    EXPECT_EQ(card.text(T1, 8), U("西新宿"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("所在を上書きしますか？"));
    S05PostcodeOwner(owner);
    S05ListEnter(card, owner, U("1600022新宿"), hooks);
    // No keeps the old location only; the new postcode is written all the same.
    EXPECT_EQ(card.text(T1, 7), U("1600022"));
    EXPECT_EQ(card.text(T1, 8), U("西新宿"));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace rental_pick_lists_test
} // namespace doza
