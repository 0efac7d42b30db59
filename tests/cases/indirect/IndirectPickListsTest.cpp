/*
 * Checks which pick list belongs to an input or grid cell of the indirect card, and what a choice
 * from it does to the card, on a plain buffer with no form open. A test asks S02ListFor or
 * S02GridListFor for the request, or passes a chosen line to S02ListEnter through take(), then
 * reads back the card and the returned focus. The list owner carries the page and target between
 * opening and choosing. Settings, folders and the card session are shared state reached through
 * functions, so the fixture resets them around each test.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "cases/CaseCardSession.h"
#include "cases/IndirectCard.h"
#include "cases/indirect/IndirectPickLists.h"
#include "common/Context.h"
#include "common/PickList.h"
#include "common/SettingsRecord.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterLookups.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace indirect_pick_lists_test {

const QString T1 = QStringLiteral("ImT_S02_1");
const QString N1 = QStringLiteral("ImN_S02_1");
const QString kHosei = QStringLiteral("vaSpread_S02_8");

// A coded line as the lists give it: the name cut to the width, two tabs and the code in five characters.
QString line(const char *name, int width, double code) {
    return PickListCut(U(name), width) + QStringLiteral("\t\t") + PickListCodeColumn(code);
}

// GoogleTest builds a new fixture object for each test, so card and owner start fresh, while the
// sessions and folders outlive it and need the explicit resets.
class IndirectPickListsTest : public test::TestEnv {
protected:
    // The resets come first, because the folder paths and the store mode set afterwards are what
    // the expected master paths depend on. The MASTER directory is created on disk but holds no
    // files yet.
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetCardSessions();
        defaultInfo() = DefaultInfoContext{};
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        folders().giJireiStoreMode = 3;
        QDir().mkpath(path("MASTER"));
        ClearIndirectCard(card);
    }
    void TearDown() override {
        ResetCardSessions();
        TestEnv::TearDown();
    }
    // Plays a choice as if the list had been opened for that target: the page goes to owner.tab
    // and the target to that page's slot. Targets below 100 are text inputs. From 100 on, the
    // remainder is the index of a number input or a grid column: 102 on page 1 is number input 2,
    // and 102 on page 4 is column 2 of the grid. The row matters for grid targets.
    S02ListEnterResult take(int page, int target, const QString &l, int row = 0, const S02EntryHooks &hooks = {}) {
        owner.tab = page;
        owner.index[page] = target;
        return S02ListEnter(card, owner, l, row, hooks);
    }
    CardBuffer card;
    CardListOwner owner;
};

TEST_F(IndirectPickListsTest, ListsOfInputs) {
    // The two prefecture codes differ on purpose, so the file name shows which one a list reads:
    // number input 3 leads to MST_003_13 through input 2, and text input 22 to MST_003_14 through
    // input 15.
    card.setNumber(N1, 2, 13);
    card.setNumber(N1, 15, 14);
    const struct {
        const char *array;
        int index;
        const char *master; // relative to the program folder; "" = the case database
        int type;
        int width;
        bool phrase;
    } cases[] = {
        {"ImT_S02_1", 1, "MASTER/MST_001.MDB", 2, 4, false},
        {"ImT_S02_1", 3, "MASTER/MST_004_13.MDB", 0, 20, false},
        {"ImT_S02_1", 4, "MASTER/MST_005_13.MDB", 2, 16, false},
        {"ImT_S02_1", 6, "MASTER/MST_014.MDB", 6, 60, true},
        {"ImT_S02_1", 22, "MASTER/MST_003_14.MDB", 8, 20, false},
        {"ImT_S02_1", 26, "CODE/CODE_057.MDB", 3, 10, false},
        {"ImN_S02_1", 3, "MASTER/MST_003_13.MDB", 2, 20, false},
        {"ImN_S02_1", 21, "CODE/CODE_003.MDB", 3, 20, false},
        {"ImT_S02_2", 16, "MASTER/MST_026.MDB", 6, 28, true},
        {"ImT_S02_3", 21, "CODE/CODE_107.MDB", 5, 16, false},
        {"ImT_S02_3", 12, "MASTER/MST_029.MDB", 6, 32, true},
        {"ImT_S02_4", 2, "MASTER/MST_001.MDB", 2, 4, false},
        {"ImT_S02_6", 1, "MASTER/MST_012.MDB", 6, 40, true},
    };
    for (const auto &c : cases) {
        const auto r = S02ListFor(card, {U(c.array), c.index});
        // An assertion, not an expectation, since the next lines dereference the optional.
        ASSERT_TRUE(r) << c.array << "(" << c.index << ")";
        EXPECT_EQ(r->master, path(U(c.master))) << c.array << "(" << c.index << ")";
        EXPECT_EQ(r->kind, c.type) << c.array << "(" << c.index << ")";
        EXPECT_EQ(r->width, c.width) << c.array << "(" << c.index << ")";
        EXPECT_EQ(r->phrase, c.phrase) << c.array << "(" << c.index << ")";
    }
    // The key input lists the stored cases, so its request points to the session's own database
    // and not to a file of the MASTER folder.
    const auto key = S02ListFor(card, {T1, 0});
    ASSERT_TRUE(key);
    EXPECT_EQ(key->kind, 2020);
    EXPECT_EQ(key->master, indirectCardSession().OwnPath());
    EXPECT_TRUE(S02ListFor(card, {T1, 10})->sized);
    // Inputs without a list give an empty optional, which callers must test before use.
    for (const CardAddress &none : {CardAddress{T1, 7}, CardAddress{T1, 28}, CardAddress{N1, 4},
                                    CardAddress{U("ImT_S02_2"), 20}, CardAddress{U("ImT_S02_3"), 25}})
        EXPECT_FALSE(S02ListFor(card, none)) << none.array.toStdString() << none.index;
    // The store mode is part of the file choice: the same input gave MST_005_13 under mode 3.
    folders().giJireiStoreMode = 2;
    EXPECT_EQ(S02ListFor(card, {T1, 4})->master, path(U("MASTER/MST_105_13.MDB")));
}

TEST_F(IndirectPickListsTest, SettingsPreselectOnlyEmptyInputs) {
    defaultInfo().gaSetteiPrefCode[0] = 13;
    defaultInfo().gaSetteiAppraiserName[0] = U("山田");
    // Rows count from 0 while prefecture codes count from 1, so the configured 13 selects row 12.
    // The appraiser is preselected by name instead.
    EXPECT_EQ(S02ListFor(card, {N1, 19})->selectRow, 12);
    EXPECT_EQ(S02ListFor(card, {T1, 3})->selectName, U("山田"));
    card.setNumber(N1, 19, 11);
    card.setText(T1, 3, U("鈴木"));
    // Once the input holds a value, the setting must not steer the list: -1 and an empty name mean
    // no preselection.
    EXPECT_EQ(S02ListFor(card, {N1, 19})->selectRow, -1);
    EXPECT_TRUE(S02ListFor(card, {T1, 3})->selectName.isEmpty());
}

TEST_F(IndirectPickListsTest, ChoicesWriteNameCodeAndMoveOn) {
    // An empty target name with index -1 stands for a choice that leaves the focus where it is.
    // Codes are kept by input index and page, apart from the text.
    const struct {
        const char *array;
        int page;
        int index;
        const char *name;
        int width;
        double code;
        const char *written;
        bool coded;
        const char *to;
        int toIndex;
    } cases[] = {
        {"ImT_S02_1", 1, 3, "山田　太郎", 20, 123, "山田　太郎", true, "ImT_S02_1", 4}, // right-trimmed
        {"ImT_S02_1", 1, 17, "無", 2, 2, "無", true, "ImT_S02_1", 18},
        {"ImT_S02_1", 1, 26, "法人", 10, 1, "法人      ", true, "ImT_S02_1", 27}, // the first 10 bytes
        {"ImT_S02_1", 1, 6, "中央一丁目", 60, 0, "中央一丁目", false, "", -1},
        {"ImT_S02_2", 2, 7, "幹線", 10, 3, "幹線      ", true, "ImN_S02_2", 1},
        {"ImT_S02_2", 2, 24, "閑静", 100, 0, "閑静", false, "", -1},
        {"ImT_S02_3", 3, 24, "準防火", 6, 2, "準防火", true, "ImN_S02_3", 22},
        {"ImT_S02_3", 3, 11, "有", 2, 1, "有", true, "ImN_S02_3", 11},
        {"ImT_S02_6", 6, 1, "貸倒", 40, 0, "貸倒", false, "ImN_S02_6", 17},
    };
    for (const auto &c : cases) {
        // A coded line carries the padded name and the code. For 法人 at width 10 the text is four
        // bytes plus six spaces, and those spaces are expected in the card. An uncoded line is the
        // bare phrase, and its code stays 0.
        const QString l = c.coded ? line(c.name, c.width, c.code) : U(c.name);
        const S02ListEnterResult r = take(c.page, c.index, l);
        EXPECT_EQ(card.text(U(c.array), c.index), U(c.written)) << c.array << "(" << c.index << ")";
        EXPECT_EQ(card.code(c.index, c.page), c.coded ? c.code : 0) << c.array << "(" << c.index << ")";
        EXPECT_EQ(r.focus, CardAddress(U(c.to), c.toIndex)) << c.array << "(" << c.index << ")";
        // The choice also resets the owner's tab, so take() has to set it again before the next
        // one.
        EXPECT_EQ(owner.tab, 0);
    }
    // Number inputs take the code; a target without a row writes nothing.
    EXPECT_EQ(take(1, 102, line("東京都", 8, 13)).focus, CardAddress(N1, 3));
    EXPECT_EQ(card.number(N1, 2), 13);
    EXPECT_EQ(take(1, 103, line("千代田区", 20, 101)).focus, CardAddress(T1, 2));
    EXPECT_EQ(card.number(N1, 3), 101);
    // Code 0 is still a valid choice and moves the focus on.
    EXPECT_EQ(take(1, 117, line("住宅", 20, 0)).focus, CardAddress(N1, 18));
    EXPECT_EQ(take(2, 20, U("x")).focus, CardAddress(QString(), -1));
    EXPECT_TRUE(card.text("ImT_S02_2", 20).isEmpty());
}

// Counts the recompute requests apart from their effect, since the hook is called during a load as
// well.
TEST_F(IndirectPickListsTest, PeriodErasRefreshTheCandidateUnlessLoading) {
    int runs = 0;
    S02EntryHooks hooks;
    hooks.timeRecompute = [&] {
        ++runs;
        S02TimeRecompute(card);
    };
    // Inputs 13 to 15 are the start date and 16 to 18 the end date. The era code is added to the
    // year: 2018 + 1 gives 2019 and 2018 + 2 gives 2020. The start era is left out, so the choice
    // below completes the period.
    card.setNumber("ImN_S02_8", 4, 1);
    card.setNumber("ImN_S02_4", 13, 1);
    card.setNumber("ImN_S02_4", 14, 1);
    card.setNumber("ImN_S02_4", 15, 1);
    card.setNumber("ImN_S02_4", 16, 2);
    card.setNumber("ImN_S02_4", 17, 1);
    card.setNumber("ImN_S02_4", 18, 1);
    card.setText("ImT_S02_4", 2, U("令和"));
    card.setCode(2, 4, 2018);
    // While loading is set, the recompute must leave the card alone: the era code is written, but
    // the label stays empty.
    indirectCardSession().loading = 1;
    EXPECT_EQ(take(4, 1, line("令和", 4, 2018), 0, hooks).focus, CardAddress(U("ImN_S02_4"), 13));
    EXPECT_EQ(card.code(1, 4), 2018);
    EXPECT_TRUE(card.text("Label_Jiten_Syuusei_S02_8", 0).isEmpty());
    indirectCardSession().loading = 0;
    // Emptied so that the second choice changes the text again and sets off the change rule as the
    // first did.
    card.setText("ImT_S02_4", 1, QString());
    take(4, 1, line("令和", 4, 2018), 0, hooks);
    EXPECT_FALSE(card.text("Label_Jiten_Syuusei_S02_8", 0).isEmpty());
    // Two choices with two requests each make 4.
    EXPECT_EQ(runs, 4); // the written era's change rule and the choice itself ask each time
}

TEST_F(IndirectPickListsTest, PostcodeAsksBeforeOverwritingTheAddress) {
    // The line is seven digits of postcode followed directly by the address, with no separator.
    const QString l = U("1000001千代田区千代田");
    card.setText(T1, 6, U("中央一丁目"));
    {
        MsgBoxResponder box;
        box.answer(vbNo, U("所在を上書きしますか？"));
        EXPECT_EQ(take(1, 28, l).focus, CardAddress(T1, 6));
    }
    // Answering No protects the address alone; the postcode's text and numeric code are written
    // regardless.
    EXPECT_EQ(card.text(T1, 29), U("1000001"));
    EXPECT_EQ(card.code(29, 1), 1000001);
    EXPECT_EQ(card.text(T1, 6), U("中央一丁目"));
    card.setText(T1, 6, QString());
    // With an empty address there is nothing to lose, so no answer is prepared and no question is
    // expected.
    MsgBoxResponder none;
    take(1, 28, l);
    EXPECT_EQ(card.text(T1, 6), U("千代田区千代田"));
}

TEST_F(IndirectPickListsTest, CorrectionGridConditionAndContent) {
    card.setCell(kHosei, 1, 3, U("街路"));
    card.setCell(kHosei, 2, 3, U("11"));
    card.setCell(kHosei, 3, 3, U("幅員"));
    card.setCell(kHosei, 4, 3, U("メモ"));
    card.setCell(kHosei, 5, 3, U("2"));
    take(8, 101, U("街路"), 3); // the same condition keeps the row
    EXPECT_EQ(card.cell(kHosei, 3, 3), U("幅員"));
    EXPECT_EQ(card.cell(kHosei, 5, 3), U("2"));
    // The total follows column 5: 2 while the row stands, and 0 below once the new condition has
    // emptied it.
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7), 2);
    take(8, 101, U("画地"), 3); // another empties it first
    EXPECT_EQ(card.cell(kHosei, 1, 3), U("画地"));
    for (int c = 2; c <= 5; ++c)
        EXPECT_TRUE(card.cell(kHosei, c, 3).isEmpty()) << c;
    EXPECT_DOUBLE_EQ(card.number("ImN_S02_8", 7), 0);

    // The condition in column 1 selects the master of column 2, so this result depends on 画地
    // having been chosen just before.
    auto list = S02GridListFor(card, CardAddress::Cell(kHosei, 2, 3));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->show);
    EXPECT_EQ(list->target, 102);
    EXPECT_EQ(list->request.master, path(U("CODE/CODE_026_010104.MDB")));
    EXPECT_EQ(list->request.kind, 7);
    // One choice fills two cells: the name goes to column 3, padded to its width and hence trimmed
    // here, and the code 1144 to column 2.
    take(8, 102, line("不整形地", 30, 1144), 3);
    EXPECT_EQ(card.cell(kHosei, 3, 3).trimmed(), U("不整形地"));
    EXPECT_EQ(card.cell(kHosei, 2, 3), U("1144"));

    card.setCell(kHosei, 1, 4, U("方位"));
    list = S02GridListFor(card, CardAddress::Cell(kHosei, 2, 4));
    ASSERT_TRUE(list);
    // For 方位 a request comes back with show off, which differs from column 5 below, where there is
    // no request at all.
    EXPECT_FALSE(list->show);
    EXPECT_EQ(S02GridListFor(card, CardAddress::Cell(kHosei, 1, 4))->fixedRows.size(), 6);
    EXPECT_EQ(S02GridListFor(card, CardAddress::Cell(U("vaSpread_S02_4"), 2, 1))->fixedRows,
              (QStringList{U("地下"), U("塔屋"), U("一括"), U("駐車")}));
    EXPECT_FALSE(S02GridListFor(card, CardAddress::Cell(kHosei, 5, 4)));

    // After the choice the focus goes one column right in the same row, and editCell asks for that
    // cell to be opened for editing.
    const S02ListEnterResult r = take(4, 102, U("駐車"), 2);
    EXPECT_EQ(card.cell(U("vaSpread_S02_4"), 2, 2), U("駐車"));
    EXPECT_EQ(r.focus, CardAddress::Cell(U("vaSpread_S02_4"), 3, 2));
    EXPECT_TRUE(r.editCell);
}

TEST_F(IndirectPickListsTest, ReopenRequests) {
    // A coded input: emptied with its code, then the list again.
    card.setText("ImT_S02_3", 14, U("１住居"));
    card.setCode(14, 3, 5);
    EXPECT_EQ(S02Reopened(card, {U("ImT_S02_3"), 14}).action, S02Reopen::Refill);
    EXPECT_TRUE(card.text("ImT_S02_3", 14).isEmpty());
    EXPECT_EQ(card.code(14, 3), 0);
    EXPECT_EQ(pickList().gszPickListCaller, U("SI_S02"));

    // A year: the current era year only when empty.
    EXPECT_EQ(S02Reopened(card, {N1, 1}).action, S02Reopen::None);
    // The value depends on the day the test runs, so it can only be checked as positive.
    EXPECT_GT(card.number(N1, 1), 0);
    card.setNumber(N1, 1, 3);
    S02Reopened(card, {N1, 1});
    EXPECT_EQ(card.number(N1, 1), 3);

    // A free-text input registers its text in its master.
    card.setText("ImT_S02_2", 12, U("中央公園前"));
    // Registering returns a request for the master and leaves its file on disk, although SetUp
    // made nothing but the directory.
    const S02ReopenResult reg = S02Reopened(card, {U("ImT_S02_2"), 12});
    EXPECT_EQ(reg.action, S02Reopen::Register);
    ASSERT_TRUE(reg.request);
    EXPECT_EQ(reg.request->master, path(U("MASTER/MST_023.MDB")));
    EXPECT_TRUE(QFileInfo::exists(path(U("MASTER/MST_023.MDB"))));

    // Codes of page 1 are zeroed and set up again; the point names and the rest only set up again.
    card.setNumber(N1, 16, 101);
    EXPECT_EQ(S02Reopened(card, {N1, 16}).action, S02Reopen::EnterAndRefill);
    // Zeroing is what separates this case from the point name below, which keeps its text.
    EXPECT_EQ(card.number(N1, 16), 0);
    card.setText(T1, 22, U("中央"));
    EXPECT_EQ(S02Reopened(card, {T1, 22}).action, S02Reopen::Reenter);
    EXPECT_EQ(card.text(T1, 22), U("中央"));
    EXPECT_EQ(S02Reopened(card, {U("ImN_S02_6"), 3}).action, S02Reopen::Hide);

    // Column 2 of the gross-income grid is emptied.
    card.setCell(U("vaSpread_S02_4"), 2, 3, U("駐車"));
    S02Reopened(card, CardAddress::Cell(U("vaSpread_S02_4"), 2, 3));
    EXPECT_TRUE(card.cell(U("vaSpread_S02_4"), 2, 3).isEmpty());
}

// These functions take the address alone, so their answers cannot depend on what the card holds.
TEST_F(IndirectPickListsTest, FocusActions) {
    EXPECT_EQ(S02FocusAction({T1, 7}), S02FocusList::Open); // a page input without a list: hidden, target −1
    EXPECT_EQ(S02FocusAction({U("ImN_S02_2"), 3}), S02FocusList::Hide);
    EXPECT_EQ(S02FocusAction({U("SSOption_S02_3"), 0}), S02FocusList::Hide);
    EXPECT_EQ(S02FocusAction({U("ImN_S02_5"), 3}), S02FocusList::Keep);
    EXPECT_EQ(S02FocusAction({U("ImT_S02_7"), 0}), S02FocusList::Keep);
    EXPECT_EQ(S02ListOwnerIndex({N1, 3}), 103);
    // The owner index of a cell is 100 plus its column. The row is not in it, which is why
    // S02ListEnter takes the row separately.
    EXPECT_EQ(S02ListOwnerIndex(CardAddress::Cell(kHosei, 1, 2)), 101);
    EXPECT_EQ(S02ListPage(CardAddress::Cell(U("vaSpread_S02_4"), 2, 2)), 4);
    EXPECT_EQ(S02ListPage({U("ImT_S02_6"), 2}), 6);
}

} // namespace indirect_pick_lists_test
} // namespace doza
