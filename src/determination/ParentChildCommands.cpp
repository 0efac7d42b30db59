// What the user does on the parent/child difference grids: re-reading conditions, clearing and copying
// differences, and the recomputation that follows an edit.
#include "factors/FactorItemArrays.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "factors/FactorLookup.h"
#include "determination/LotBlockPrices.h"
#include "determination/ParentChildScreen.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool Ask(const QString &question) {
    return MsgBox(question, vbOKCancel | vbQuestion) == vbOK;
}

// The decided and comparison columns of every child.
void TotalEveryColumn(ParentChildScreen &screen) {
    // Child k owns factor columns 4k to 4k+3, so the decided columns run 5, 9, 13 and the
    // comparison columns 6, 10, 14, up to the last column laid out.
    for (int c = 5; c <= screen.factors.MaxCols(); c += 4)
        SI_14_Total(screen, c);
    for (int c = 6; c <= screen.factors.MaxCols(); c += 4)
        SI_14_Total(screen, c);
}

void ClearDecided(ParentChildScreen &screen, int column) {
    GridModel &f = screen.factors;
    f.ClearText(GridBlock(column, 1, column, f.MaxRows()));
    SI_14_Total(screen, column);
}

void CopyColumn(ParentChildScreen &screen, int column, bool withMethodOnly) {
    GridModel &f = screen.factors;
    const FactorItemArrays &a = factorItems();
    for (int r = 1; r <= f.MaxRows(); ++r) {
        // Rows whose item has no comparison method keep the decided difference they already have,
        // for instance one typed by hand.
        if (withMethodOnly && FactorItemArrays::At(a.gaszYouHikakuHouhou, r).isEmpty())
            continue;
        f.SetText(column - 1, r, RateCellText(Val(f.GetText(column, r))));
    }
    // The copy alters the decided column, one to the left of its source, so that is the column to
    // total again.
    SI_14_Total(screen, column - 1);
}

} // namespace

void SI_14_Total(ParentChildScreen &screen, int column) {
    Kakusa_Total_SI_14(screen.factors, screen.header, screen.prices, column, gtSettings());
}

// The target points at the screen's own factor grid and must not outlive the screen.
LookupTarget SI_14_LookupTarget(ParentChildScreen &screen) {
    LookupTarget target{LookupScreen::ParentChild, &screen.factors, screen.useDistrict(),
                        gtSettings().AdoptedTableName};
    // Item and method are read from the shared item arrays when a row is asked for, so a changed
    // item set is picked up without building a new target.
    target.itemOfRow = [](int r) -> std::pair<QString, QString> {
        const FactorItemArrays &a = factorItems();
        return {FactorItemArrays::At(a.gaszYouHikakuKomoku, r), FactorItemArrays::At(a.gaszYouHikakuHouhou, r)};
    };
    return target;
}

// SI_14_RecalcAll leaves out both column and row to cover the whole grid, the loader names one
// column, and a cell edit names one cell.
void SI_14_LookUp(ParentChildScreen &screen, std::optional<int> column, std::optional<int> row) {
    Get_Kakusa(SI_14_LookupTarget(screen), column, row);
}

void SI_14_TotalComparisons(ParentChildScreen &screen) {
    for (int c = 6; c <= screen.factors.MaxCols(); c += 4)
        SI_14_Total(screen, c);
}

void SI_14_RecalcAll(ParentChildScreen &screen) {
    SI_14_LookUp(screen);
    // Totals come second because they are taken over the differences that the lookup refreshes.
    TotalEveryColumn(screen);
}

void SI_14_ReloadJoken(ParentChildScreen &screen, int column) {
    if (!Ask(U(u"標準宅地調書のデータを再読込します。") + QLatin1Char('\n') + U(u"よろしいですか？")))
        return;
    // Hidden header rows 9 to 11 of a block hold the lot's number. Child 1 has condition column 4
    // and block 9, child 2 has column 8 and block 13.
    const int b = column == kParentConditionCol ? kParentBlock : column + 5;
    const GridModel &h = screen.header;
    Load_SI_14_Joken(screen, RTrimBlanks(h.GetText(b, 9)), Val(h.GetText(b, 10)), Val(h.GetText(b, 11)), column);
    if (column == kParentConditionCol) {
        SI_14_TotalComparisons(screen);
    } else {
        SI_14_Total(screen, column + 2);
    }
}

void SI_14_ClearKettei(ParentChildScreen &screen, int column) {
    GridModel &f = screen.factors;
    if (column == 0) {
        if (!Ask(U(u"全宅地の決定格差をクリアしますか？")))
            return;
        for (int c = 5; c <= f.MaxCols(); c += 4)
            ClearDecided(screen, c);
        return;
    }
    // Lets through 5, 9, 13 and so on. Column 1 also leaves remainder 1, so the lower bound is
    // needed to keep it out.
    if (column <= 4 || column % 4 != 1 || column > f.MaxCols())
        return;
    if (!Ask(f.GetText(column - 1, 0) + U(u"の決定格差をクリアしますか？")))
        return;
    ClearDecided(screen, column);
}

// Column 0 copies every row of every child, whereas a single column skips rows without a
// comparison method and asks nothing; quiet matters to the column 0 case alone.
void SI_14_CopyHijun(ParentChildScreen &screen, int column, bool quiet) {
    GridModel &f = screen.factors;
    if (column == 0) {
        if (!quiet && !Ask(U(u"比準率を確定率に代入しても良いですか？")))
            return;
        for (int c = 6; c <= f.MaxCols(); c += 4)
            CopyColumn(screen, c, false);
        return;
    }
    if (column <= 5 || column % 4 != 2 || column > f.MaxCols())
        return;
    CopyColumn(screen, column, true);
}

// An edit is followed only as far as it reaches. The parent's condition is compared with every
// child, so it redoes the whole grid; a child's condition in column 8 looks up that one row and
// totals column 10; a typed decided difference in column 9 totals just column 9.
void SI_14_FactorCellChanged(ParentChildScreen &screen, int col, int row) {
    if (approachContext().gbGridLoading)
        return;
    if (col == kParentConditionCol) {
        SI_14_RecalcAll(screen);
    } else if (col >= 4 && col % 4 == 0) {
        SI_14_LookUp(screen, col, row);
        SI_14_Total(screen, col + 2);
    } else if (col >= 5 && col % 4 == 1) {
        SI_14_Total(screen, col);
    }
}

void SI_14_FactorButton(ParentChildScreen &screen, int col) {
    if (approachContext().gbGridLoading)
        return;
    if (col == kParentConditionCol || (col >= 4 && col % 4 == 0))
        SI_14_ReloadJoken(screen, col);
    else if (col >= 5 && col % 4 == 1)
        SI_14_ClearKettei(screen, col);
    else if (col >= 6 && col % 4 == 2)
        SI_14_CopyHijun(screen, col, false);
}

// Header column 11 belongs to child 1 and leads to its decided column 5. Columns up to 8 hold the
// row titles and the parent, which has no decided column.
void SI_14_HeaderCellChanged(ParentChildScreen &screen, int col, int row) {
    if (approachContext().gbGridLoading)
        return;
    // The area difference of a child: kept when entered by hand, else the decided total comes back.
    if (row == 8 && col > 8 && col % 4 == 3)
        SI_14_Total(screen, col - 6);
}

void SI_14_HandCheckClicked(ParentChildScreen &screen, int col) {
    if (approachContext().gbGridLoading)
        return;
    // Only an unticked box brings the decided total back; ticking it leaves the area difference as
    // it stands.
    if (col > 8 && col % 4 == 3 && Val(screen.header.GetText(col, 5)) == 0)
        SI_14_Total(screen, col - 6);
}

void SI_14_TakeIndividualityRate(ParentChildScreen &screen, int block, double rate) {
    // One decimal whatever the rate: a handed-back 0 shows as "0.0", not as an empty cell.
    screen.header.SetText(block + 2, 3, VbFormat(rate, QStringLiteral("0.0")));
    Kakaku_Recalc_SI_14(screen.header, screen.factors, screen.prices, 2, block);
}

// The result tells whether the id is one of this grid's tools, not whether anything was done: a
// declined question still returns true.
bool SI_14_GridTool(ParentChildScreen &screen, const QString &id) {
    if (id == u"ID_一括格差クリア") {
        if (Ask(U(u"表示されている全宅地の格差をクリアしても良いですか？")))
            SI_14_ClearKettei(screen, 0);
    } else if (id == u"ID_比準表再計算") {
        if (Ask(U(u"表示されている全宅地の格差を再計算します。よろしいですか？")))
            SI_14_RecalcAll(screen);
    } else if (id == u"ID_比準表格差複写") {
        // The question has been put here, so the copy is called quietly to avoid asking twice.
        if (Ask(U(u"表示されている全宅地の「比準格差」を「決定格差」へ複写します。よろしいですか？")))
            SI_14_CopyHijun(screen, 0, true);
    } else if (id == u"ID_未入力行を非表示") {
        screen.hideEmptyRows = !screen.hideEmptyRows;
        Spread_HideEmptyRows(screen.factors, screen.hideEmptyRows);
    } else {
        return false;
    }
    return true;
}

} // namespace doza
