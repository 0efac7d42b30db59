/*
 * Decides which cells of the factor grid a calling screen may edit, which columns of that grid and
 * of the four case lists are visible, and how wide the grid's columns are. From column 4 on, the
 * grid is a row of four-column groups, one per case slot: a first column plus those at the
 * decided, table and parent/child offsets. The functions keep no state of their own; their results
 * go straight into the grids of the CorrectionScreen.
 */
#include "determination/CorrectionLayout.h"

#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "determination/CorrectionCommands.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr long kBlack = 0x000000;
// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue.
constexpr long kBlue = 0xFF0000;

// Lock state and text colour are set together, so blue text marks what is locked. A negative
// lastRow extends the block to the grid's last row.
void lockColumns(GridModel &grid, int col, int col2, bool lock, int lastRow = -1) {
    const GridBlock block(col, 1, col2, lastRow < 0 ? grid.MaxRows() : lastRow);
    grid.SetLock(block, lock);
    grid.SetForeColor(block, lock ? kBlue : kBlack);
}

// c is the first column of a group. A caller name not listed here owns every group.
bool ownGroup(const QString &caller, int c) {
    if (caller == u"SI_05")
        return c <= 20;
    if (caller == u"SI_06")
        return c == 24;
    if (caller == u"SI_07")
        return c == 28;
    if (caller == u"SI_08")
        return c >= 32;
    return true; // the bulk display locks no group
}

// The case's base value: the price that tells whether the slot holds a case.
double baseValue(const CorrectionScreen &hosei, int c) {
    // c must be the first column of a slot, as the loop over kSlotColumnOrder supplies it, because
    // the slot found is used directly.
    const CorrectionSlot *s = SlotInfo(SlotOfColumn(c));
    const int col = s->list == CorrectionScreen::kPointList ? 5 : 3;
    return Val(hosei.cases[size_t(s->list)].GetText(col, s->row));
}

struct ListColumns {
    int table, table2, parentChild, parentChild2;
};
// Entries follow the order of hosei.cases, since one index selects both the list and its columns.
constexpr ListColumns kListColumns[4] = {{11, 12, 18, 19}, {9, 10, 16, 17}, {6, 7, 12, 13}, {10, 11, 15, 16}};

} // namespace

void Hosei_CallerGridLayout(CorrectionScreen &hosei) {
    GridModel &grid = hosei.factor;
    const bool bulk = hosei.caller == u"SI_ALL";
    lockColumns(grid, 2, 2, bulk);
    if (bulk)
        lockColumns(grid, 3, 3, true);
    for (int s : kSlotColumnOrder) {
        const int c = SlotInfo(s)->column;
        if (!ownGroup(hosei.caller, c)) {
            lockColumns(grid, c, c + kParentChildOffset, true);
        } else {
            // Groups another caller locked before; the condition cells from row 3 are their loaders'.
            lockColumns(grid, c, c, false, kAreaMarkRow);
            lockColumns(grid, c + kDecidedOffset, c + kParentChildOffset, false);
        }
    }
}

bool Hosei_ApplyColumnRules(CorrectionScreen &hosei, const CorrectionColumnView &view) {
    GridModel &grid = hosei.factor;
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    const bool hijunHidden = view.isParent ? view.hideHijunParent : view.hideHijunChild;
    // In the grid the parent/child columns need both group evaluation and a child lot; the case
    // lists below go by the lot alone.
    const bool parentChildShown = view.groupEvaluation && !view.isParent;
    auto rule1 = [&](int c) { grid.SetColHidden(c + kTableOffset, hijunHidden); };
    auto rule2 = [&](int c) { grid.SetColHidden(c + kParentChildOffset, !parentChildShown); };
    for (int s : kSlotColumnOrder) {
        const int c = SlotInfo(s)->column;
        const bool alwaysShown = c <= 12 || (c == 16 && view.fourCases);
        if (alwaysShown) {
            grid.SetColHidden(c, false);
            grid.SetColHidden(c + kDecidedOffset, false);
            rule1(c);
            continue;
        }
        // With an empty slot at column 20, columns 20 to 23 disappear; once its price is nonzero,
        // the next run shows them again by the rules below.
        if (view.hideEmptyColumns && baseValue(hosei, c) == 0) {
            for (int k = 0; k <= kParentChildOffset; ++k)
                grid.SetColHidden(c + k, true);
            continue;
        }
        grid.SetColHidden(c, false);
        grid.SetColHidden(c + kDecidedOffset, false);
        rule2(c);
        rule1(c);
    }
    for (int i = 0; i < 4; ++i) {
        GridModel &list = hosei.cases[size_t(i)];
        const ListColumns &l = kListColumns[i];
        list.SetColHidden(l.table, hijunHidden);
        list.SetColHidden(l.table2, hijunHidden);
        list.SetColHidden(l.parentChild, view.isParent);
        list.SetColHidden(l.parentChild2, view.isParent);
    }
    // Restores the earlier state instead of switching redrawing on, so a caller that had it off
    // keeps it off.
    grid.SetReDraw(redraw);
    return hijunHidden;
}

void Hosei_ResetColumnWidths(CorrectionScreen &hosei) {
    GridModel &grid = hosei.factor;
    grid.SetColWidth(1, 18);
    grid.SetColWidth(2, 4);
    grid.SetColWidth(3, 16);
    // Stops at the last complete group, so no width is set past MaxCols.
    for (int c = 4; c + kParentChildOffset <= grid.MaxCols(); c += 4) {
        grid.SetColWidth(c, 16);
        for (int k = 1; k <= kParentChildOffset; ++k)
            grid.SetColWidth(c + k, 6);
    }
}

void Hosei_SpreadColumnWidth(CorrectionScreen &hosei, int col) {
    GridModel &grid = hosei.factor;
    if (col < 4)
        return;
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    const double width = grid.ColWidth(col);
    // Steps of four reach the same kind of column in the later groups: a width from column 5 goes
    // to 9, 13 and so on, while earlier groups keep theirs.
    for (int c = col + 4; c <= grid.MaxCols(); c += 4)
        grid.SetColWidth(c, width);
    grid.SetReDraw(redraw);
}

} // namespace doza
