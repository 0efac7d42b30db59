// The transaction card as the data list's caller: the key it shows, a case handed back (the shown one saved
// first), a reload after a change behind it, the search hand-over and the emptied card.
#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "cases/TransactionCard.h"
#include "cases/convert/ConvertDialogs.h"
#include "cases/datalist/BatchCommands.h"
#include "cases/datalist/ui/CardCallers.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "cases/ui/CardFormBinder.h"
#include "cases/ui/CaseMasterFrame.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "shell/ScreenSwitcher.h"
#include "storage/IncomeCaseDbs.h"

namespace doza::test {
namespace {

class CardCallersTest : public CardFormFixture {
protected:
    // The database must exist before the two cases are stored. Each test therefore starts with Ａ/1
    // at 東町 and Ｂ/2 at 西町. The factory gives a bare widget for SI_MENU1, so a switch to that form
    // needs no real menu.
    void SetUp() override {
        CardFormFixture::SetUp();
        RegisterFormFactory(U("SI_MENU1"), [] { return new QWidget; });
        makeDb();
        store({U("Ａ"), 1}, U("東町"));
        store({U("Ｂ"), 2}, U("西町"));
    }
    // Saving under a key that is already stored replaces that case, which the tests use to change
    // a case behind the open card. A failed assertion here leaves only this helper, and the
    // calling test runs on.
    void store(const CaseKey &key, const QString &place) {
        CardBuffer card;
        ClearTransactionCard(card);
        card.setText(U("ImT_T01_1"), 6, place);
        ASSERT_EQ(SaveCaseCard(dbPath, TransactionCardKind(), key, card), CaseSaveResult::Saved);
    }
    // Reads into a fresh buffer straight from the database, so the answer shows what was saved and
    // not what the form holds.
    QString storedPlace(const CaseKey &key) {
        CardBuffer card;
        WithOpenDatabase(dbPath, [&](Database &db) { ReadCaseCard(db, TransactionCardKind(), key, card); });
        return card.text(U("ImT_T01_1"), 6);
    }
    // The key travels through ScreenKeys, so it must be set before Disp shows the case. The form
    // deletes itself once closed: the pointer is no longer good after close and the event
    // processing that follows it.
    SI_T01 *openOn(const CaseKey &key) {
        ScreenKeys(U("SI_T01")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *form = new SI_T01;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->Disp({QString()});
        return form;
    }
};

TEST_F(CardCallersTest, TransactionCardTakesCasesBackAndTheSearch) {
    SI_T01 *f = openOn({U("Ａ"), 1});
    // DataListCallerOf returns a raw pointer and may keep the object behind it in holder, so
    // holder has to stay in scope, and must not be passed to another call, while caller is in use.
    std::unique_ptr<DataListCaller> holder;
    DataListCaller *caller = DataListCallerOf(f, holder);
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(caller->callerForm(), U("SI_T01"));
    EXPECT_TRUE(caller->takesSearch());
    EXPECT_EQ(caller->shownKey(), (ListRowKey{U("Ａ"), 1}));

    // The shown case is saved before the chosen one is shown.
    f->card().setText(U("ImT_T01_1"), 6, U("東町一丁目"));
    caller->showCase({U("Ｂ"), 2});
    EXPECT_EQ(storedPlace({U("Ａ"), 1}), U("東町一丁目"));
    EXPECT_EQ(f->input(U("ImT_T01_1"), 6)->text(), U("西町"));
    EXPECT_EQ(caller->shownKey(), (ListRowKey{U("Ｂ"), 2}));
    EXPECT_EQ(transactionCardSession().cardState, 0);

    // Changed behind the card: the reload shows the stored case without saving the card over it.
    store({U("Ｂ"), 2}, U("南町"));
    // showCase would first save the card and write 西町 back over the new 南町. reloadShown goes the
    // other way, from the database to the card.
    caller->reloadShown();
    EXPECT_EQ(f->input(U("ImT_T01_1"), 6)->text(), U("南町"));

    // The only text sits at row 5 of 6, so the check on MaxRows shows that the size of the grid is
    // taken over as well, empty last row included.
    GridModel sheet;
    sheet.SetMaxCols(5);
    sheet.SetMaxRows(6);
    sheet.SetText(2, 5, U("南"));
    caller->takeSearch(U("Ｂ"), U("地積の昇順"), sheet);
    EXPECT_EQ(f->searchOrder(), U("地積の昇順"));
    EXPECT_EQ(f->conditionGrid()->MaxRows(), 6);
    EXPECT_EQ(f->conditionGrid()->GetText(2, 5), U("南"));

    caller->clearShown();
    EXPECT_TRUE(caller->shownKey().IsEmpty());
    EXPECT_TRUE(f->input(U("ImT_T01_1"), 6)->text().isEmpty());
    EXPECT_EQ(storedPlace({U("Ｂ"), 2}), U("南町")); // emptied, not saved
    f->close();
    // Lets the deletion that close has put off take place before the test goes on.
    QCoreApplication::processEvents();

    // An object that is not a card gives null, so callers of DataListCallerOf have to test the
    // result.
    QObject other;
    EXPECT_EQ(DataListCallerOf(&other, holder), nullptr);
}

// The card's list repeats the data list's search in the data list's display order: 前の事例 and 次の事例 follow it,
// not the key order.
TEST_F(CardCallersTest, TheCardsListFollowsTheDataListsOrder) {
    store({U("Ｃ"), 3}, U("北町"));
    SI_T01 *f = openOn({U("Ａ"), 1});
    std::unique_ptr<DataListCaller> holder;
    DataListCaller *caller = DataListCallerOf(f, holder);
    GridModel sheet;
    // The key and the condition grid are empty, so only the order is handed over and the repeated
    // search finds all three cases.
    caller->takeSearch(QString(), U("管理番号（整理番号）降順"), sheet);
    f->ZpfSearchReDisp(false, U("0"));
    GridModel &list = *f->listGrid();
    ASSERT_EQ(list.MaxRows(), 3);
    EXPECT_EQ(list.GetText(2, 1), U("Ｃ"));
    EXPECT_EQ(list.GetText(2, 2), U("Ｂ"));
    EXPECT_EQ(list.GetText(2, 3), U("Ａ"));
    EXPECT_EQ(list.ActiveRow(), 3); // the case shown
    // Ａ is on row 3 of Ｃ, Ｂ, Ａ, so one step back lands on Ｂ. In key order Ａ would be first, with
    // nothing before it.
    f->ZpfSpdMove(1);                // 前の事例
    EXPECT_EQ(caller->shownKey(), (ListRowKey{U("Ｂ"), 2}));
    EXPECT_EQ(f->input(U("ImT_T01_1"), 6)->text(), U("西町"));
    f->close();
    QCoreApplication::processEvents();
}

// 時点修正率一括変換 works through the card: the card is left on the last case adjusted, as stored, card state 0,
// not on the case it showed before the run.
TEST_F(CardCallersTest, TheTimeAdjustmentLeavesTheCardOnTheLastCaseAdjusted) {
    store({U("Ｃ"), 3}, U("北町"));
    SI_T01 *f = openOn({U("Ａ"), 1});
    std::unique_ptr<DataListCaller> holder;
    DataListState &list = dataList();
    // The list state is shared and keeps this pointer, which is why it is set to null below before
    // the form closes.
    list.caller = DataListCallerOf(f, holder);
    list.pu_ReDisp_Ini(dbPath, U("取引宅地"));
    GridModel &g = list.list();
    g.SetMaxCols(67);
    g.SetMaxRows(3);
    const CaseKey keys[] = {{U("Ａ"), 1}, {U("Ｂ"), 2}, {U("Ｃ"), 3}};
    for (int r = 1; r <= 3; ++r) {
        // Column 1 marks the rows the command takes. Ａ, the case on the card, is left out, so a
        // card that ended on Ａ would show that the run had not moved it.
        g.SetText(1, r, r == 1 ? U("0") : U("1"));
        g.SetText(2, r, keys[r - 1].kanri1);
        g.SetText(3, r, QString::number(keys[r - 1].kanri2));
    }
    // The commands have to be registered before FindListCommand can return one by its ID.
    RegisterBatchCommands();
    // Answers in place of the dialog, so the run does not wait for a user. The 7 given here is the
    // year expected in the card's input afterwards. The hook is shared state and is emptied again
    // at the end of the test.
    convertDialogs().timeRate = [](const QString &, const QString &) {
        return std::optional<TimeRateChoice>(TimeRateChoice{U("令和"), 2018, 7, 1, 0.5, false});
    };
    const ListCommand *command = FindListCommand(U("ID_時点修正率一括変換"));
    ASSERT_NE(command, nullptr);
    (*command)(list);
    // The caller, the session and the form's inputs are checked one by one, because each could be
    // left on a different case.
    EXPECT_EQ(list.caller->shownKey(), (ListRowKey{U("Ｃ"), 3}));
    EXPECT_EQ(transactionCardSession().current, (CaseKey{U("Ｃ"), 3}));
    EXPECT_EQ(transactionCardSession().cardState, 0);
    EXPECT_EQ(f->input(U("ImT_T01_1"), 6)->text(), U("北町"));
    EXPECT_EQ(f->input(U("ImN_T01_1"), 1)->text(), U("7")); // the price year the run wrote, as stored
    EXPECT_EQ(storedPlace({U("Ａ"), 1}), U("東町"));
    convertDialogs().timeRate = {};
    list.caller = nullptr;
    f->close();
    QCoreApplication::processEvents();
    ResetDataList();
}

// The least case master on the shared frame, over the direct-method card, named as the card it stands for.
constexpr const char *kSections[] = {"所在及び地番"};
constexpr CaseMasterTool kTools[] = {{"ID_終了", "戻る"}};
constexpr const char *kMenus[] = {"ﾌｧｲﾙ(&F)"};
// This layout and the next differ only in case kind and title, so a difference in how their
// masters behave comes from one of those two.
constexpr CaseMasterLayout kS01{&kCaseKindS01, "収益事例マスタ（直接法）", kSections, kTools, kMenus, false, false};
constexpr CaseMasterLayout kS02{&kCaseKindS02, "収益事例マスタ（間接法）", kSections, kTools, kMenus, false, false};
// The two inputs at index 0 show the key. Index 3 is the field the test stores, 評価員, and reads
// back to tell the cases apart.
constexpr CardInputRun kInputs[] = {
    {"ImT_S01_1", 0, 0, CardInputType::Text, 0, "管理１"},
    {"ImN_S01_1", 0, 0, CardInputType::Number, 0, "管理２"},
    {"ImT_S01_1", 3, 3, CardInputType::Text, 0, "評価員", "", 8},
};
// The layout is a parameter so that one class can stand for both masters. Both work on the same
// directCardSession, so they share its state.
class Master : public CaseMasterFrame {
public:
    explicit Master(const CaseMasterLayout &layout) : CaseMasterFrame(layout, directCardSession()) {}

protected:
    void buildCard() override {
        binder().addInputs(kInputs, [this](int s) { return sectionLayout(s); });
    }
};

TEST_F(CardCallersTest, CaseMastersTakeCasesBackAndTheIndirectCardNoSearch) {
    const QString s01 = JireiDB_Path(U("S01.MDB"));
    {
        Database db;
        // The inner scope ends db before SaveCaseCard opens the same file by its path.
        Create_ShuekiDB(U("SI_S01"), s01, db);
    }
    for (const auto &[key, who] : {std::pair{CaseKey{U("Ａ"), 1}, U("鈴木")}, {CaseKey{U("Ｂ"), 2}, U("佐藤")}}) {
        CardBuffer card;
        ClearDirectCard(card);
        card.setText(U("ImT_S01_1"), 3, who);
        ASSERT_EQ(SaveCaseCard(s01, DirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    ScreenKeys(U("SI_S01")) = {{U("管理１"), U("Ａ")}, {U("管理２"), 1.0}};
    auto *f = new Master(kS01);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Disp({U("SI_MENU1")});
    std::unique_ptr<DataListCaller> holder;
    DataListCaller *caller = DataListCallerOf(f, holder);
    ASSERT_NE(caller, nullptr);
    EXPECT_EQ(caller->callerForm(), U("SI_S01"));
    EXPECT_TRUE(caller->takesSearch());
    EXPECT_EQ(caller->shownKey(), (ListRowKey{U("Ａ"), 1}));
    // The two cases differ in 評価員, so reading 佐藤 from the card proves that its content changed
    // along with the key.
    caller->showCase({U("Ｂ"), 2});
    EXPECT_EQ(f->card().text(U("ImT_S01_1"), 3), U("佐藤"));
    EXPECT_EQ(caller->shownKey(), (ListRowKey{U("Ｂ"), 2}));
    f->close();
    QCoreApplication::processEvents();

    // Made only after the first master has closed, since both use one session and holder is now
    // passed again. This one is not displayed, so it is deleted directly instead of through close.
    auto *indirect = new Master(kS02);
    EXPECT_FALSE(DataListCallerOf(indirect, holder)->takesSearch());
    delete indirect;
}

} // namespace
} // namespace doza::test
