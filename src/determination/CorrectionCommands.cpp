/*
 * Carries out the commands of the correction screen by changing one difference column of a case's
 * block in the factor grid and then having it totalled. The slot table links a case's list row to
 * its block, and nearly everything here starts from it. Copies and clears end in Hosei_Keisan for
 * the column they changed, so totals and the prices behind them follow the cells. The caller's
 * name decides which blocks automatic copying and locking touch, and the session decides whether
 * comparison or parent/child differences are the source.
 */
#include "determination/CorrectionCommands.h"

#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "determination/AreaDifferenceTotals.h"
#include "factors/FactorLookup.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr long kBlack = 0x000000;
// Colour values run blue, green, red from the high byte down, so 0xFF0000 is blue.
constexpr long kBlue = 0xFF0000;
constexpr int kFirstFactorRow = 3;

// Indexed directly by slot number, so the entries must stay in this order and entry 0 must remain
// as a filler. The spare sales cases 8 and 9 have columns 16 and 20, between ｃ and 間接法, which is
// why slot order and column order differ.
constexpr CorrectionSlot kSlots[10] = {
    {0, 0, 0, 0, ""},           {1, 0, 1, 4, "ａ事例"},     {2, 0, 2, 8, "ｂ事例"},  {3, 0, 3, 12, "ｃ事例"},
    {4, 1, 1, 24, "間接法"},    {5, 2, 1, 28, "造成事例"},  {6, 3, 1, 32, "公示地"}, {7, 3, 2, 36, "基準地"},
    {8, 0, 4, 16, "予備1事例"}, {9, 0, 5, 20, "予備2事例"},
};

bool ask(const QString &question) {
    return MsgBox(question, vbOKCancel | vbQuestion) == vbOK;
}

// The comparison method of a grid row in the lot's factor-item set; empty for rows not compared by a table.
QString methodOfRow(int row) {
    return FactorItemArrays::At(factorItems().gaszYouHikakuHouhou, row);
}

// Copies one difference column of a slot into its decided column and totals it.
void copyIntoDecided(CorrectionScreen &hosei, int slot, int sourceOffset, bool comparedRowsOnly) {
    // The slot must be a valid one, since the entry is used without a null test; copyCommand and
    // Hosei_ListButton check before calling.
    const CorrectionSlot *s = SlotInfo(slot);
    GridModel &grid = hosei.factor;
    const int c = s->column;
    for (int row = kFirstFactorRow; row <= grid.MaxRows(); ++row) {
        // A row without a comparison method keeps its decided value here. A copied row is
        // overwritten even when the source is blank, which Val reads as 0.
        if (comparedRowsOnly && methodOfRow(row).isEmpty())
            continue;
        grid.SetText(c + kDecidedOffset, row, RateCellText(Val(grid.GetText(c + sourceOffset, row))));
    }
    // One total after the loop is enough, because it covers the whole decided column.
    Hosei_Keisan(hosei, c + kDecidedOffset, slot);
}

bool copyCommand(CorrectionScreen &hosei, int slot, bool quiet, int sourceOffset, const char *what) {
    // Comparison copies pass over rows without a method, while parent/child copies take in the
    // whole column from row 3 down.
    const bool hijun = sourceOffset == kTableOffset;
    if (slot == 0) {
        // One question covers all five sales cases, so a refusal leaves every one of them
        // untouched.
        if (!quiet && !ask(U("取引事例の") + U(what) + U("を確定率に代入しても良いですか？")))
            return false;
        for (int s : kSalesCaseSlots)
            copyIntoDecided(hosei, s, sourceOffset, hijun);
        return true;
    }
    const CorrectionSlot *s = SlotInfo(slot);
    if (!s)
        return false;
    if (!quiet && !ask(U(s->name) + U("の") + U(what) + U("を確定率に代入しても良いですか？")))
        return false;
    copyIntoDecided(hosei, slot, sourceOffset, hijun);
    return true;
}

void clearColumn(CorrectionScreen &hosei, int slot, int offset) {
    const CorrectionSlot *s = SlotInfo(slot);
    GridModel &grid = hosei.factor;
    // The range starts at the total's row, above the first factor row, so the old total goes too.
    // The Hosei_Keisan call below then works on the emptied column.
    grid.ClearText(GridBlock(s->column + offset, kAreaMarkRow, s->column + offset, grid.MaxRows()));
    Hosei_Keisan(hosei, s->column + offset, slot);
}

// The slot groups each calling screen owns.
std::vector<int> callerGroups(const QString &caller) {
    if (caller == u"SI_05")
        return {4, 8, 12, 16, 20};
    if (caller == u"SI_06")
        return {24};
    if (caller == u"SI_07")
        return {28};
    if (caller == u"SI_08")
        return {32, 36};
    return {};
}

} // namespace

const CorrectionSlot *SlotInfo(int slot) {
    return slot >= 1 && slot <= 9 ? &kSlots[slot] : nullptr;
}

int SlotOfColumn(int firstColumn) {
    for (int s = 1; s <= 9; ++s)
        if (kSlots[s].column == firstColumn)
            return s;
    return 0;
}

bool CaseSlotFilled(const CorrectionScreen &hosei, int firstColumn) {
    // A column that starts no block gives slot 0, for which SlotInfo returns null, so it counts as
    // unfilled. Column 36 leads to slot 7 and thus to row 2 of the point list, whose price is in
    // column 5 instead of 3.
    const CorrectionSlot *s = SlotInfo(SlotOfColumn(firstColumn));
    if (!s)
        return false;
    const GridModel &list = hosei.cases[size_t(s->list)];
    const int priceCol = s->list == CorrectionScreen::kPointList ? 5 : 3;
    return Val(list.GetText(priceCol, s->row)) != 0;
}

bool AutoCopyOn(const CorrectionScreen &hosei) {
    return hosei.controls.number(U("Check1"), 0) == 1;
}

void SetAutoCopy(CorrectionScreen &hosei, bool on) {
    hosei.controls.setNumber(U("Check1"), 0, on ? 1 : 0);
}

LookupTarget HoseiLookupTarget(CorrectionScreen &hosei, const CorrectionSession &session) {
    // The target holds a pointer to the factor grid and a lambda with a reference to hosei, so it
    // must not outlive the screen. Items and methods are looked up when a row is asked for, but
    // copyToDecided is fixed at this moment.
    LookupTarget t{LookupScreen::AreaCorrection, &hosei.factor};
    t.useDistrict = session.useDistrict;
    t.tableName = gtSettings().AdoptedTableName;
    t.itemOfRow = [](int r) {
        return std::pair{FactorItemArrays::At(factorItems().gaszYouHikakuKomoku, r), methodOfRow(r)};
    };
    t.slotFilled = [&hosei](int group) { return CaseSlotFilled(hosei, group); };
    t.copyToDecided = session.isParent && AutoCopyOn(hosei);
    return t;
}

void Hosei_GetKakusa(CorrectionScreen &hosei, const CorrectionSession &session, std::optional<int> col,
                     std::optional<int> row) {
    if (hosei.caller.isEmpty())
        return;
    Get_Kakusa(HoseiLookupTarget(hosei, session), col, row);
}

void Hosei_Recalc(CorrectionScreen &hosei, const CorrectionSession &session, bool full) {
    if (full) {
        // The lookup has to come first, because the totals below add up the cells it fills.
        Hosei_GetKakusa(hosei, session);
        for (int offset : {kTableOffset, kParentChildOffset})
            for (int s : kSlotColumnOrder)
                Hosei_Keisan(hosei, kSlots[s].column + offset, s);
        return;
    }
    for (int offset : {kDecidedOffset, kTableOffset, kParentChildOffset})
        for (int s : kSlotColumnOrder)
            Hosei_Keisan(hosei, kSlots[s].column + offset, s);
}

bool Hosei_CopyHijun(CorrectionScreen &hosei, int slot, bool quiet) {
    return copyCommand(hosei, slot, quiet, kTableOffset, "比準率");
}

bool Hosei_CopyOyako(CorrectionScreen &hosei, int slot, bool quiet) {
    return copyCommand(hosei, slot, quiet, kParentChildOffset, "親子率");
}

bool Hosei_ClearKettei(CorrectionScreen &hosei, int slot) {
    if (slot == 0) {
        if (!ask(U("全事例の確定率をクリアしますか？")))
            return false;
        for (int s : kSlotColumnOrder)
            clearColumn(hosei, s, kDecidedOffset);
        return true;
    }
    const CorrectionSlot *s = SlotInfo(slot);
    // The null test stands before the question, whose text needs the slot's name.
    if (!s || !ask(U(s->name) + U("の確定率をクリアしますか？")))
        return false;
    clearColumn(hosei, slot, kDecidedOffset);
    return true;
}

bool Hosei_ClearHijun(CorrectionScreen &hosei, int slot) {
    // The spare sales cases 8 and 9 are turned away before any question is asked.
    if (slot < 1 || slot > 7)
        return false;
    if (!ask(U(kSlots[slot].name) + U("の比準率をクリアしますか？")))
        return false;
    clearColumn(hosei, slot, kTableOffset);
    return true;
}

void Hosei_LockKettei(CorrectionScreen &hosei, bool lock) {
    GridModel &grid = hosei.factor;
    for (int c : callerGroups(hosei.caller)) {
        for (int row = kFirstFactorRow; row <= grid.MaxRows(); ++row) {
            // The cell type is read from the first column of the block, while lock and colour go
            // to the decided column. Rows with static text there keep their present state.
            if (grid.CellType(c, row) == kCellTypeStaticText)
                continue;
            const GridBlock cell(c + kDecidedOffset, row);
            // Unlocking reaches the rows without a method as well, since lock = false makes locked
            // false for all of them.
            const bool locked = lock && !methodOfRow(row).isEmpty();
            grid.SetLock(cell, locked);
            grid.SetForeColor(cell, locked ? kBlue : kBlack);
        }
    }
}

void Hosei_ApplyAutoCopy(CorrectionScreen &hosei, const CorrectionSession &session) {
    // Unticking only releases the cells; the values copied earlier stay in the decided column.
    if (!AutoCopyOn(hosei)) {
        Hosei_LockKettei(hosei, false);
        return;
    }
    // For a parent lot the copied rows are those with a comparison method, the same test
    // Hosei_LockKettei uses for locking. A child lot gets all factor rows, of which those without
    // a method stay editable.
    auto copy = [&](int slot) {
        if (session.isParent)
            Hosei_CopyHijun(hosei, slot, true);
        else
            Hosei_CopyOyako(hosei, slot, true);
    };
    if (hosei.caller == u"SI_05") {
        copy(0);
    } else if (hosei.caller == u"SI_06") {
        copy(4);
    } else if (hosei.caller == u"SI_07") {
        copy(5);
    } else if (hosei.caller == u"SI_08") {
        copy(6);
        copy(7);
    }
    Hosei_LockKettei(hosei, true);
}

void Hosei_ListButton(CorrectionScreen &hosei, const CorrectionSession &session, int list, int col, int row) {
    // The list's two button columns and the slots of its rows that answer them.
    struct ListButtons {
        int recalcCol, copyCol;
        int slots[3];
        const char *names[3];
    };
    // The index is the list number, and slot 0 marks a row whose buttons do nothing. A click in
    // list 3, row 2, column 13 therefore means the copy button of slot 7.
    static constexpr ListButtons kLists[4] = {
        {13, 14, {1, 2, 3}, {"Ａ事例", "Ｂ事例", "Ｃ事例"}},
        {11, 12, {4, 0, 0}, {"間接法", "", ""}},
        {8, 9, {5, 0, 0}, {"原価法", "", ""}},
        {12, 13, {6, 7, 0}, {"標準地", "基準地", ""}},
    };
    if (list < 0 || list > 3 || row < 1 || row > 3)
        return;
    const ListButtons &b = kLists[list];
    const int slot = b.slots[row - 1];
    if (slot == 0)
        return;
    const CorrectionSlot *s = SlotInfo(slot);
    const QString name = U(b.names[row - 1]);
    if (col == b.recalcCol) {
        if (!ask(name + U("の比準率を再計算します。よろしいですか？")))
            return;
        // Looks up this block alone and then renews its comparison total; the other cases keep
        // theirs.
        Hosei_GetKakusa(hosei, session, s->column);
        Hosei_Keisan(hosei, s->column + kTableOffset, slot);
    } else if (col == b.copyCol) {
        if (!ask(name + U("の比準率を確定率に代入しても良いですか？")))
            return;
        // Passing false copies rows without a method too, so this button can overwrite decided
        // values that Hosei_CopyHijun would leave.
        copyIntoDecided(hosei, slot, kTableOffset, false);
    }
}

void Hosei_CaseCleared(CorrectionScreen &hosei, int slot) {
    const CorrectionSlot *s = SlotInfo(slot);
    if (!s)
        return;
    for (int offset : {kDecidedOffset, kTableOffset, kParentChildOffset})
        Hosei_Keisan(hosei, s->column + offset, slot);
}

void Hosei_Keisan(CorrectionScreen &hosei, int col, int slot) {
    KEISAN(hosei, col, slot);
}

} // namespace doza
