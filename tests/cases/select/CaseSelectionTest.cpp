/*
 * Exercises case selection without a window: the object opens for a kind, lists cases in its grid
 * and assigns rows to lettered slots. Open reads the kind's settings and looks up the numbers of
 * slots already filled; a listing then marks the rows whose keys are in the slots, and Decide
 * checks the slots before accepting them. Slots and grid marks have to agree after a row is taken
 * or a slot cleared. Options and column layout pass through the ini file, while the accepted flag
 * and the four-case setting are shared globals that tests set themselves.
 */
#include <gtest/gtest.h>

#include "cases/search/CaseSearch.h"
#include "cases/select/CaseSelection.h"
#include "cases/select/SelectFixture.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "support/ToldOnceCheck.h"

using namespace doza;
using namespace doza::test;

namespace {

class CaseSelectionTest : public SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        makeThreeTransactionCases();
        sel.fillRow = TinyFiller;
        // Has to be set before Open, because a saved column layout is taken up only when it was
        // saved for the same column count.
        sel.result.SetMaxCols(62); // the width of the kind's layout
    }

    // Opens for the kind and lists every case (as "全呼出" in the extraction-condition screen).
    void openAll(const QString &kind = U("取引宅地")) {
        // Open sets the file that Extract reads; the empty condition grid lets every case through.
        sel.Open(kind, 0);
        GridModel none;
        sel.Extract(0, none);
    }
    void setSlot(int index, const char *kanri1, double kanri2) {
        sel.slots[index].kanri1 = U(kanri1);
        sel.slots[index].kanri2 = kanri2;
    }
    int rowOf(const char *kanri1, double kanri2) const { return FindRowByKey(sel.result, U(kanri1), kanri2); }

    CaseSelection sel;
};

TEST_F(CaseSelectionTest, DecisionRefusesTwoSlotsWithOneCase) {
    struct Case {
        std::vector<std::tuple<int, const char *, double>> slots;
        const char *message; // nullptr: accepted
    };
    // In the third row b and c clash as well as a and 予備2, and the pair that starts with the
    // lowest slot is the one told. A number without text still counts as a filled slot, so two
    // with 3 clash, while slots without any key don't.
    const Case cases[] = {
        {{}, nullptr},
        {{{0, "A", 1}, {5, "A", 1}}, "【a】事例と【予備1】事例が同一の管理番号です。"},
        {{{1, "B", 1}, {2, "B", 1}, {0, "A", 1}, {6, "A", 1}}, "【a】事例と【予備2】事例が同一の管理番号です。"},
        {{{0, "A", 1}, {1, "A", 2}}, nullptr},              // same 管理１, other 管理２
        {{{0, "", 3}, {2, "", 3}}, "【a】事例と【c】事例"}, // empty 管理１, same number
        {{{0, "A", 1}, {1, "A ", 1}}, nullptr},             // the text is compared exactly
    };
    // The messages are the same under both settings: slot 5 is called 予備1 here even when its mark
    // in the list is ｄ.
    for (const bool four : {false, true}) {
        gtSettings().SalesFourCases = four;
        for (const Case &c : cases) {
            CaseSelection s;
            for (const auto &[i, k1, k2] : c.slots) {
                s.slots[i].kanri1 = U(k1);
                s.slots[i].kanri2 = k2;
            }
            // The flag is shared between instances, so a 1 left by an accepted round would spoil
            // the check of a refused one.
            caseSelect().giJireiSelectAccepted = 0;
            MsgBoxResponder boxes;
            if (c.message)
                boxes.answer(vbOK, U(c.message));
            EXPECT_EQ(s.Decide(), c.message == nullptr);
            EXPECT_EQ(caseSelect().giJireiSelectAccepted, c.message ? 0 : 1);
            EXPECT_TRUE(boxes.allAnswered());
            if (c.message)
                EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
        }
    }
    // The last round above was accepted and left the flag at 1, so the 0 comes from Close.
    sel.Close();
    EXPECT_EQ(caseSelect().giJireiSelectAccepted, 0);
}

TEST_F(CaseSelectionTest, OpeningPreparesTheKindAndLooksUpTheSlotsCaseNumbers) {
    setSlot(0, "A", 1);
    setSlot(1, "Z", 1); // not in the database
    // A stale number: the lookup has to blank it when the key isn't in the file.
    sel.slots[1].caseNo = U("old");
    setSlot(6, "B", 1);
    sel.Open(U("取引宅地"), 0);
    EXPECT_EQ(sel.caption, U("取引事例宅地（宅地・見込地）データ一覧"));
    EXPECT_EQ(sel.correctionTable, U("取引宅地補正"));
    EXPECT_EQ(sel.dbPath, work(U("SI_T01.MDB")));
    EXPECT_EQ(sel.sortOrders.size(), 35);
    EXPECT_EQ(sel.slots[0].caseNo, U("J1"));
    EXPECT_EQ(sel.slots[0].caseNo2, 7);
    EXPECT_EQ(sel.slots[1].caseNo, QString());
    EXPECT_EQ(sel.slots[6].caseNo, U("K1"));
    // The condition sheet holds the prefecture only: the argument, else the default information's.
    EXPECT_EQ(sel.conditionSheet.GetText(2, 1), U("0"));
    EXPECT_EQ(sel.conditionSheet.GetText(1, 0), U("取引(宅地)"));
    sel.Open(U("取引宅地"), 14);
    EXPECT_EQ(sel.conditionSheet.GetText(2, 1), U("14"));
    // Defaults of a first opening.
    EXPECT_EQ(sel.sortOrder, kDefaultSelectSortOrder);
    EXPECT_EQ(sel.options, (std::array<bool, 5>{false, true, true, false, true}));
    EXPECT_TRUE(sel.result.ColHidden(1));

    CaseSelection rental;
    rental.Open(U("賃貸"), 0);
    EXPECT_EQ(rental.caption, U("収益事例マスタ（賃貸）データ一覧"));
    EXPECT_EQ(rental.correctionTable, QString());
    EXPECT_EQ(rental.dbPath, work(U("SI_S05.MDB")));
    EXPECT_EQ(rental.sortOrders.size(), 24);
}

// TakeActiveRow works on the active cell, so that is set before each new row. Slot, mark and
// colour change together: after ａ = A/1 and ｂ = B/1, taking B/1 into ａ leaves ｂ empty and A/1
// unmarked.
TEST_F(CaseSelectionTest, TakingRowsKeepsOneLetterPerRowAndOneRowPerLetter) {
    openAll();
    ASSERT_EQ(sel.result.MaxRows(), 3);
    const int a1 = rowOf("A", 1), b1 = rowOf("B", 1);
    sel.result.SetActiveCell(1, a1);
    sel.TakeActiveRow(0);
    EXPECT_EQ(sel.slots[0].kanri1, U("A"));
    EXPECT_EQ(sel.slots[0].caseNo, U("J1"));
    EXPECT_EQ(sel.slots[0].caseNo2, 7);
    EXPECT_EQ(sel.slots[0].location, U("一丁目"));
    sel.result.SetActiveCell(1, b1);
    sel.TakeActiveRow(1);
    EXPECT_EQ(sel.result.GetText(1, b1), U("ｂ"));
    // The ｂ row into slot ａ: slot ｂ is emptied, the old ａ row loses its mark and turns black.
    sel.TakeActiveRow(0);
    EXPECT_EQ(sel.result.GetText(1, b1), U("ａ"));
    EXPECT_EQ(sel.result.GetText(1, a1), QString());
    EXPECT_EQ(sel.result.ForeColor(6, a1), kSelectBlack);
    EXPECT_EQ(sel.result.ForeColor(6, b1), kSelectRed);
    EXPECT_TRUE(sel.slots[1].IsEmpty());
    EXPECT_EQ(sel.slots[0].kanri1, U("B"));
    // The same row into the same slot again changes nothing else.
    sel.TakeActiveRow(0);
    EXPECT_EQ(sel.result.GetText(1, b1), U("ａ"));
    EXPECT_EQ(sel.slots[0].kanri1, U("B"));
    EXPECT_EQ(sel.result.ForeColor(6, b1), kSelectRed);
}

// Slot 5 is shown as ｄ while the four-case setting is on and as 予1 otherwise. MarkLetter reads the
// setting at the call, so the name changes without a new selection object.
TEST_F(CaseSelectionTest, FourCaseSettingNamesTheFourthSlotD) {
    gtSettings().SalesFourCases = 1;
    openAll();
    sel.result.SetActiveCell(1, rowOf("A", 2));
    sel.TakeActiveRow(5);
    EXPECT_EQ(sel.result.GetText(1, rowOf("A", 2)), U("ｄ"));
    sel.ClearSlot(5);
    EXPECT_TRUE(sel.slots[5].IsEmpty());
    EXPECT_EQ(sel.result.GetText(1, rowOf("A", 2)), QString());
    EXPECT_EQ(sel.result.ForeColor(6, rowOf("A", 2)), kSelectBlack);
    gtSettings().SalesFourCases = 0;
    EXPECT_EQ(CaseSelection::MarkLetter(5), U("予1"));
}

// Slots filled before the listing mark their rows as soon as it runs: B/1 in slot 2 gets ｃ, while
// Z/1 has no row and is passed over.
TEST_F(CaseSelectionTest, ListsAreMarkedFromTheSlotsAndCounted) {
    setSlot(2, "B", 1);
    setSlot(0, "Z", 1);
    openAll();
    EXPECT_EQ(sel.result.GetText(1, rowOf("B", 1)), U("ｃ"));
    EXPECT_EQ(sel.CountText(), U("[表示件数: 3]"));
    sel.managementNumber = U("A");
    sel.CallUp();
    EXPECT_EQ(sel.result.MaxRows(), 2);
    sel.CallAll();
    EXPECT_EQ(sel.managementNumber, QString());
    EXPECT_EQ(sel.result.MaxRows(), 3);
    sel.SetSortOrder(U("管理番号（整理番号）降順")); // the stand-in rows carry no sort texts: key order stays
    sel.SetOption(kShowMarks, true);
    EXPECT_FALSE(sel.result.ColHidden(1));
}

TEST_F(CaseSelectionTest, OptionsAndColumnLayoutAreKeptPerKind) {
    WriteIni(U("取引宅地"), U("SelectSortKey"), QString(), U("管理番号降順"));
    WriteIni(U("取引宅地"), U("SelectJireiColor"), QString(), U("1"));
    WriteIni(U("取引宅地"), U("SelectJireiMapTai"), QString(), U("0"));
    WriteIni(U("取引宅地"), U("Check1(4)"), QString(), U("0"));
    sel.Open(U("取引宅地"), 0);
    // The stored sort name is a short form, which Open turns into the full name of the sort order.
    EXPECT_EQ(sel.sortOrder, U("管理番号（整理番号）降順"));
    // The three stored values change options 0, 2 and 4 from their defaults; 1 and 3 have no entry
    // and keep theirs.
    EXPECT_EQ(sel.options, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_FALSE(sel.result.ColHidden(1));

    sel.result.SetColWidth(7, 12.5);
    sel.result.SetColHidden(8, true);
    sel.SetOption(kWithoutCircumstance, true);
    sel.SaveOptions(true);
    EXPECT_EQ(ReadIni(U("取引宅地"), U("Check1(3)")), U("1"));
    EXPECT_EQ(ReadIni(U("KAN_JireiSelect"), U("取引宅地_MaxCols")), U("62"));
    // A column is stored as hidden flag and width: column 7 is visible and 12.5 wide. The column
    // count is kept as well, to tell whether the layout still fits the grid.
    EXPECT_EQ(ReadIni(U("KAN_JireiSelect"), U("取引宅地_Col7")), U("0,12.5"));
    EXPECT_EQ(ReadIni(U("KAN_JireiSelect"), U("取引宅地_Col8")).left(2), U("1,"));
    EXPECT_EQ(ReadIni(U("KAN_JireiSelect"), U("取引宅地_Col1")), QString()); // marks and 採用 are not kept

    CaseSelection next;
    next.result.SetMaxCols(62);
    next.Open(U("取引宅地"), 0);
    EXPECT_TRUE(next.options[kWithoutCircumstance]);
    EXPECT_EQ(next.result.ColWidth(7), 12.5);
    EXPECT_TRUE(next.result.ColHidden(8));
    // Another kind keeps its own; a layout saved for another column count is ignored.
    CaseSelection rental;
    rental.result.SetMaxCols(62);
    rental.Open(U("賃貸"), 0);
    EXPECT_FALSE(rental.result.ColHidden(8));
    // Column 8 is shown by hand below, so a layout of 62 columns applied to these 47 would give
    // itself away by hiding it.
    next.result.SetMaxCols(47);
    next.result.SetColHidden(8, false);
    next.RestoreColumnLayout();
    EXPECT_FALSE(next.result.ColHidden(8));
}

TEST_F(CaseSelectionTest, ManagementNumbersForThePickList) {
    sel.Open(U("取引宅地"), 0);
    // A/1 and A/2 give A once. An empty table yields an empty list, a missing file no value, so a
    // caller can tell the two apart.
    EXPECT_EQ(sel.KanriBangou_get(U("管理１")), (QStringList{U("A"), U("B")}));
    WithOpenDatabase(work(U("SI_T01.MDB")), [](Database &db) { db.Execute(U("DELETE FROM 取引宅地１")); });
    EXPECT_EQ(sel.KanriBangou_get(U("管理１")), QStringList{});
    sel.dbPath = work(U("SI_NONE.MDB"));
    EXPECT_FALSE(sel.KanriBangou_get(U("管理１")).has_value());
}

TEST_F(CaseSelectionTest, DamagedCaseDatabaseGivesTheListMessageAndNoCrash) {
    QFile::remove(work(U("SI_T01.MDB")));
    writeFile(QStringLiteral("Data/0001/SI_T01.MDB"), QByteArray(4096, 'x'));
    setSlot(0, "A", 1);
    sel.slots[0].caseNo = U("J1");
    // An unreadable file is not the same as an absent key: the number stays, where a lookup that
    // finds nothing would blank it.
    sel.Open(U("取引宅地"), 0);
    EXPECT_EQ(sel.slots[0].caseNo, U("J1")); // as the caller wrote it
    test::ExpectToldOnce([&] { return sel.KanriBangou_get(U("管理１")) == QStringList{}; }, sel.dbPath);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, sel.dbPath); // the error box with the file, not "抽出データが存在しません！"
    sel.CallAll();
    EXPECT_EQ(sel.result.MaxRows(), 0);
    // The adopted cases name the file they cannot read.
    boxes.answer(vbOK, U("採用事例の一覧を作れませんでした。次のファイルを読めませんでした：\n") + sel.dbPath);
    EXPECT_EQ(Jirei_Kensaku_SaiyoJirei(sel.source(), sel.result), 0);
    // The one search of the extraction conditions reports the file with its path.
    boxes.answer(vbOK, U("SI_T01.MDB"));
    GridModel conditions;
    EXPECT_EQ(RunCaseSearch(sel.dbPath, conditions, sel.result, CaseSearchPlan{}), -1);
    EXPECT_TRUE(boxes.allAnswered());
}

// Writing x under every key first makes a save visible as any other value. The two map options are
// saved on deactivation and not on destruction, Check1(4) the other way round, the rest both
// times.
TEST_F(CaseSelectionTest, EachOptionIsWrittenWhenItsMomentComes) {
    sel.Open(U("取引宅地"), 0);
    EXPECT_TRUE(sel.result.ColHidden(2)); // "採用"
    const char *keys[] = {"SelectSortKey", "SelectJireiColor", "SelectJireiMap", "SelectJireiMapTai", "Check1(3)",
                          "Check1(4)"};
    const bool onDeactivate[] = {true, true, true, true, true, false};
    const bool onDestroy[] = {true, true, false, false, true, true};
    for (const bool destroying : {false, true}) {
        for (const char *k : keys)
            WriteIni(U("取引宅地"), U(k), QString(), U("x"));
        sel.SaveOptions(destroying);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ReadIni(U("取引宅地"), U(keys[i])) != U("x"), (destroying ? onDestroy : onDeactivate)[i])
                << keys[i] << " " << destroying;
    }
    sel.result.SetMaxRows(1234);
    EXPECT_EQ(sel.CountText(), U("[表示件数: 1,234]"));
}

// B/1 is coloured because lot L1 adopts it in the record files; no slot names it.
TEST_F(CaseSelectionTest, AdoptedRowsAreColouredAtTheFirstActivationAndByTheirBox) {
    makeRegister({"L1"});
    adoptTransactions("L1", {{"B", 1}});
    openAll();
    const int b1 = rowOf("B", 1), a1 = rowOf("A", 1);
    sel.result.SetBackColor(GridBlock(1, 1, 62, 3), 0x123456); // stand-in colours the activation resets
    sel.Activate();
    EXPECT_EQ(sel.result.BackColor(5, b1), kAdoptedBackColor);
    EXPECT_EQ(sel.result.BackColor(5, a1), kColorWindow);
    // Spoils the colours again: a second Activate that recoloured the rows would remove this
    // value.
    sel.result.SetBackColor(GridBlock(1, 1, 62, 3), 0x123456);
    sel.Activate(); // once per instance only
    EXPECT_EQ(sel.result.BackColor(5, b1), 0x123456);
    sel.SetOption(kColourAdopted, false);
    EXPECT_EQ(sel.result.BackColor(5, b1), kColorWindow);
    sel.SetOption(kColourAdopted, true);
    EXPECT_EQ(sel.result.BackColor(5, b1), kAdoptedBackColor);
}

} // namespace
