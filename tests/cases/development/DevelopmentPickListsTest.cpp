/*
 * Follows the pick lists of the development card from the input that gains the focus to the line
 * the user chooses. Z01ListFor names the master behind an input, Z01ListFocus decides whether the
 * list is kept, hidden or shown and records the input in the CardListOwner, and Z01ListEnter
 * writes the chosen line to that owner's input and returns the next focus. Z01Reopened covers a
 * list asked for again from its input. The owner carries the state between these calls, so a
 * choice made without a recorded owner has nowhere to go.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "cases/development/DevelopmentEntryRules.h"
#include "cases/development/DevelopmentPickLists.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/ErrorBox.h"
#include "common/PickList.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterLookups.h"
#include "support/PickListFixture.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace development_pick_lists_test {

const QString T1 = QStringLiteral("ImT_Z01_1");
const QString N1 = QStringLiteral("ImN_Z01_1");

class DevelopmentPickListsTest : public test::CardPickListsFixture {
protected:
    void SetUp() override {
        CardPickListsFixture::SetUp();
        ClearDevelopmentCard(card);
    }
    // Stands in for a focus followed by a choice by setting the owner directly. A target below 100
    // is a text input, and in section 1 a target of 100 or more is a number input, so 102 is
    // ImN_Z01_1(2). In section 4, 101 to 103 are the three cost grids, and there row is the active
    // grid row.
    Z01ListEnterResult take(int section, int target, const QString &l, int row = 0) {
        owner.tab = section;
        owner.index[size_t(section)] = target;
        return Z01ListEnter(card, owner, l, row, {});
    }
    QString master(const char *folder, const char *file) const { return path(folder) + U("/") + U(file); }

    CardBuffer card;
    CardListOwner owner;
};

TEST_F(DevelopmentPickListsTest, MastersOfTheInputs) {
    // These two codes select the regional masters: 13 leads to MST_004_13 and MST_005_13, 14 to
    // MST_003_14. They must be set before the lists are asked for.
    card.setNumber(N1, 2, 13);
    card.setNumber(N1, 16, 14);
    struct Case {
        CardAddress input;
        QString master;
        int kind;
        int width;
        bool phrase;
    } cases[] = {
        {{T1, 3}, master("MASTER", "MST_004_13.MDB"), 0, 20, false},
        {{T1, 4}, master("MASTER", "MST_005_13.MDB"), 2, 16, false},
        {{T1, 12}, master("MASTER", "MST_003_14.MDB"), 8, 20, false},
        {{T1, 22}, master("CODE", "CODE_054.MDB"), 3, 10, false},
        {{N1, 17}, master("MASTER", "MST_003_14.MDB"), 2, 20, false},
        {{N1, 22}, master("CODE", "CODE_003.MDB"), 3, 20, false},
        {{U("ImT_Z01_2"), 20}, master("CODE", "CODE_110.MDB"), 3, 10, false},
        {{U("ImT_Z01_3"), 15}, master("MASTER", "MST_103.MDB"), 6, 16, true},
        {{U("ImT_Z01_4"), 5}, master("MASTER", "MST_046.MDB"), 6, 24, true},
        {CardAddress::Cell(U("vaSpread_Z01_4(0)"), 1, 12), master("MASTER", "MST_043.MDB"), 6, 18, true},
    };
    for (const Case &c : cases) {
        const auto r = Z01ListFor(card, c.input);
        // The result is empty for an input without a list, so the test has to stop here before
        // reading its fields.
        ASSERT_TRUE(r) << c.input.array.toStdString() << c.input.index;
        EXPECT_EQ(r->master, c.master);
        EXPECT_EQ(r->kind, c.kind) << c.input.array.toStdString() << c.input.index;
        EXPECT_EQ(r->width, c.width);
        EXPECT_EQ(r->phrase, c.phrase);
    }
    EXPECT_TRUE(Z01ListFor(card, {T1, 8})->sized);
    EXPECT_EQ(Z01ListFor(card, {T1, 0})->kind, 3010);
    // The store mode is read on each request: the same input that gave MST_005_13 now gives
    // MST_105_13.
    folders().giJireiStoreMode = 2;
    EXPECT_EQ(Z01ListFor(card, {T1, 4})->master, master("MASTER", "MST_105_13.MDB"));
    // Inputs without a list, among them two grid cells: row 13 holds the sum, and column 2 takes
    // amounts.
    for (const CardAddress &none :
         {CardAddress{T1, 7}, CardAddress{U("ImT_Z01_2"), 18}, CardAddress{N1, 19},
          CardAddress::Cell(U("vaSpread_Z01_4(0)"), 1, 13), CardAddress::Cell(U("vaSpread_Z01_4(1)"), 2, 1)})
        EXPECT_FALSE(Z01ListFor(card, none)) << none.array.toStdString() << none.index;
}

TEST_F(DevelopmentPickListsTest, FocusKeepsHidesOrShowsWithPreselection) {
    defaultInfo().gaSetteiPrefCode[0] = 13;
    defaultInfo().gaSetteiAppraiserName[0] = U("山田");
    Z01ListFocusResult r = Z01ListFocus(card, owner, {N1, 2});
    ASSERT_EQ(r.action, Z01ListAction::Show);
    // Rows count from 0, so the default prefecture 13 is row 12. The preselection applies because
    // the input is still empty.
    EXPECT_EQ(r.request->selectRow, 12);
    EXPECT_EQ(owner.tab, 1);
    EXPECT_EQ(owner.index[1], 102);
    // The same input again (back from the list window) keeps the list.
    EXPECT_EQ(Z01ListFocus(card, owner, {N1, 2}).action, Z01ListAction::Keep);

    card.setNumber(N1, 20, 27);
    // An input that already holds a value, here 27, gets no preselected row.
    EXPECT_EQ(Z01ListFocus(card, owner, {N1, 20}).request->selectRow, -1);
    EXPECT_EQ(Z01ListFocus(card, owner, {T1, 3}).request->selectName, U("山田"));
    card.setText(T1, 3, U("佐藤"));
    // The focus has to visit another input first, since coming back to the same one would only
    // keep the list and make no new request.
    Z01ListFocus(card, owner, {T1, 2});
    EXPECT_TRUE(Z01ListFocus(card, owner, {T1, 3}).request->selectName.isEmpty());

    // An input without a list and the number inputs below section 1 hide it and forget every owner.
    EXPECT_EQ(Z01ListFocus(card, owner, {T1, 23}).action, Z01ListAction::Hide);
    EXPECT_EQ(owner.index[1], -1);
    // Opening a list in section 2 first gives that section an owner, so the -1 below shows that it
    // was really forgotten.
    Z01ListFocus(card, owner, {U("ImT_Z01_2"), 0});
    EXPECT_EQ(Z01ListFocus(card, owner, {U("ImN_Z01_3"), 2}).action, Z01ListAction::Hide);
    EXPECT_EQ(owner.index[2], -1);
    const auto grid = Z01ListFocus(card, owner, CardAddress::Cell(U("vaSpread_Z01_4(1)"), 1, 9));
    EXPECT_EQ(grid.action, Z01ListAction::Show);
    // Grid 1 is recorded as 101 + 1 = 102, the same number that means a number input in section 1.
    // The section tells them apart.
    EXPECT_EQ(owner.index[4], 102);
}

TEST_F(DevelopmentPickListsTest, ChoicesWriteNameCodeAndMoveOn) {
    // 事情の内容: 8 bytes of the 10 the list shows, blanks kept.
    Z01ListEnterResult r = take(1, 22, line("売急ぎ", 10, 3));
    // The three characters take 6 bytes, so a cut at 8 bytes keeps two of the padding blanks.
    EXPECT_EQ(card.text(T1, 22), U("売急ぎ  "));
    EXPECT_EQ(card.code(22, 1), 3);
    EXPECT_EQ(r.focus, CardAddress(T1, 23));
    // A choice uses up the owner: the section goes back to 0, so a later choice needs a new focus
    // first.
    EXPECT_EQ(owner.tab, 0);
    take(1, 3, line("山田　太郎", 20, 123));
    // Here the padding of the 20-byte column is removed, unlike the circumstance text above.
    EXPECT_EQ(card.text(T1, 3), U("山田　太郎"));
    EXPECT_EQ(take(2, 1, line("北", 4, 1)).focus, CardAddress(U("ImN_Z01_2"), 0));
    EXPECT_EQ(card.code(1, 2), 1);
    EXPECT_EQ(take(3, 21, U("景観地区")).focus, CardAddress(U("ImN_Z01_3"), 11));
    EXPECT_EQ(take(1, 102, line("東京都", 8, 13)).focus, CardAddress(N1, 3));
    // A number input takes the code of the line, 13, and not the name 東京都.
    EXPECT_EQ(card.number(N1, 2), 13);
    EXPECT_EQ(take(1, 103, line("千代田区", 20, 101)).focus, CardAddress(T1, 2));
    EXPECT_EQ(take(1, 6, U("大字")).focus, CardAddress(T1, 6));

    // A grid choice writes only column 1 of the active row, trimmed, and stays in the grid.
    const QString grid = U("vaSpread_Z01_4(2)");
    card.setCell(grid, 2, 3, QStringLiteral("5000"));
    r = take(4, 103, U(" 測量費 "), 3);
    EXPECT_TRUE(r.grid);
    EXPECT_EQ(card.cell(grid, 1, 3), U("測量費"));
    EXPECT_EQ(card.cell(grid, 2, 3), QStringLiteral("5000"));
    EXPECT_EQ(card.cell(grid, 1, 2), QString());

    // An owner no row names writes nothing.
    EXPECT_EQ(take(1, 7, U("xx")).focus.array, QString());
    EXPECT_EQ(card.text(T1, 7), QString());
}

TEST_F(DevelopmentPickListsTest, EraChoicesRefreshTheCandidatesOfTheirDates) {
    folders().giJireiStoreMode = 1;
    const QString label = U("Label_Jiten_Syuusei_Z01_5");
    // A marker text in the label reveals a refresh: if it is gone after the choice, the candidates
    // were rebuilt. The marker is set anew for each case because a refresh overwrites it. The era
    // code must be stored whether or not the label is refreshed.
    struct Case {
        int index;
        bool refreshes;
    } cases[] = {{1, true}, {19, true}, {25, true}, {26, true}, {18, false}, {5, false}, {27, false}, {28, false}};
    for (const Case &c : cases) {
        card.setText(label, 0, U("stale"));
        take(1, c.index, line("令和", 4, 2018));
        EXPECT_EQ(card.code(c.index, 1), 2018);
        EXPECT_EQ(card.text(label, 0) != U("stale"), c.refreshes) << c.index;
    }
    // Nothing while a case loads.
    developmentCardSession().loading = 1;
    card.setText(label, 0, U("stale"));
    take(1, 19, line("平成", 4, 1988));
    EXPECT_EQ(card.text(label, 0), U("stale"));
}

TEST_F(DevelopmentPickListsTest, ReopenRequests) {
    // A year input: empty takes the current era year, a filled one stays.
    const double thisYear = Val(Format_Wareki(TodayText(), QStringLiteral("ee")));
    EXPECT_EQ(Z01Reopened(card, {N1, 27}), Z01Reopen::None);
    EXPECT_EQ(card.number(N1, 27), thisYear);
    card.setNumber(N1, 40, 3);
    Z01Reopened(card, {N1, 40});
    EXPECT_EQ(card.number(N1, 40), 3);

    // A coded input is emptied with its code; a phrase input registers its text; a code number is set to 0.
    card.setText(U("ImT_Z01_2"), 20, U("有"));
    card.setCode(20, 2, 1);
    // Text and code have to go together, otherwise the list would be refilled beside an input
    // whose old code is still stored.
    EXPECT_EQ(Z01Reopened(card, {U("ImT_Z01_2"), 20}), Z01Reopen::Refill);
    EXPECT_EQ(card.text(U("ImT_Z01_2"), 20), QString());
    EXPECT_EQ(card.code(20, 2), 0);
    card.setText(U("ImT_Z01_3"), 15, U("景観地区"));
    // Registering keeps the text, since it is what gets added, and points the shared pick list at
    // the phrase master of this input. A grid cell does the same with its own master.
    EXPECT_EQ(Z01Reopened(card, {U("ImT_Z01_3"), 15}), Z01Reopen::Register);
    EXPECT_EQ(pickList().gszMdbPath, path("MASTER") + U("/MST_103.MDB"));
    EXPECT_EQ(card.text(U("ImT_Z01_3"), 15), U("景観地区"));
    card.setNumber(N1, 17, 101);
    EXPECT_EQ(Z01Reopened(card, {N1, 17}), Z01Reopen::OpenList);
    EXPECT_EQ(card.number(N1, 17), 0);
    EXPECT_EQ(Z01Reopened(card, {N1, 31}), Z01Reopen::Calculator);
    EXPECT_EQ(Z01Reopened(card, {T1, 0}), Z01Reopen::None);
    EXPECT_EQ(Z01Reopened(card, {T1, 12}), Z01Reopen::RefillIfShown);
    // Row 7 is the last item row of grid 2. Row 8 is a total row and has nothing to register.
    EXPECT_EQ(Z01Reopened(card, CardAddress::Cell(U("vaSpread_Z01_4(2)"), 1, 7)), Z01Reopen::Register);
    EXPECT_EQ(pickList().gszMdbPath, path("MASTER") + U("/MST_045.MDB"));
    EXPECT_EQ(Z01Reopened(card, CardAddress::Cell(U("vaSpread_Z01_4(2)"), 1, 8)), Z01Reopen::None);
}

TEST_F(DevelopmentPickListsTest, PostcodeChoice) {
    // The owner must be set before each of the choices below, because a choice resets it.
    Z01PostcodeOwner(owner);
    // The first seven characters are the postcode, stored as text and as code, and the rest goes
    // to the address input 6.
    Z01ListEnterResult r = Z01ListEnter(card, owner, U("1000001千代田"), 0, {});
    EXPECT_EQ(card.text(T1, 30), U("1000001"));
    EXPECT_EQ(card.code(30, 1), 1000001);
    EXPECT_EQ(card.text(T1, 6), U("千代田"));
    EXPECT_EQ(r.focus, CardAddress(T1, 6));
    {
        MsgBoxResponder boxes;
        // Input 6 already holds 千代田, so overwriting it needs consent. No protects the address
        // alone: the postcode is replaced all the same.
        boxes.answer(vbNo, U("所在を上書きしますか？"));
        Z01PostcodeOwner(owner);
        Z01ListEnter(card, owner, U("1000002丸の内"), 0, {});
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(card.text(T1, 30), U("1000002"));
    EXPECT_EQ(card.text(T1, 6), U("千代田"));
    Z01PostcodeOwner(owner);
    // This line carries a notice in place of a place name, so the postcode is taken and the
    // address stays.
    Z01ListEnter(card, owner, U("1000003以下に掲載がない場合"), 0, {});
    EXPECT_EQ(card.text(T1, 30), U("1000003"));
    EXPECT_EQ(card.text(T1, 6), U("千代田"));
}

} // namespace development_pick_lists_test
} // namespace doza
