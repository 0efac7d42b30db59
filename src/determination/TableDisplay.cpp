/*
 * Opens the comparison-table editor for the grid's active cell and brings the grid up to date once
 * it closes. DISP_HJN builds the table key, leaves it in the shared pickList() and hands the
 * editor the cell's texts and values as arguments. The LookupScreen of the target decides which
 * columns are read, how the condition number is found and what is refreshed afterwards. The key
 * has to be in place before the screen opens. Area correction takes a path of its own: cell
 * formats are renewed instead of a lookup, and the callback is not run.
 */
#include "determination/TableDisplay.h"

#include <QObject>
#include <QVariant>

#include "shell/ScreenSwitcher.h"
#include "factors/FactorGridRows.h"
#include "factors/FactorItemArrays.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kEditor = QStringLiteral("SI_HJN_1");
constexpr int kFreeText = 6;
constexpr int kAlignLeft = 0, kAlignRight = 1;
constexpr int kNumericTable = 2; // カテゴリー "数値(未満)"

bool IsList(LookupScreen screen) {
    return !IsCorrectionGrid(screen);
}

// List screens carry the item name in column 2. The other grids get it from the target's itemOfRow
// function, and without one the name stays empty.
QString ItemOfRow(const LookupTarget &t, int row) {
    if (IsList(t.screen))
        return t.grid->GetText(2, row);
    return t.itemOfRow ? t.itemOfRow(row).first : QString();
}

// A column left of the grid's first (the correction grids' lot column gives 4 × 0) holds no condition.
QString CellText(const GridModel &grid, int col, int row) {
    return col >= 1 ? grid.GetText(col, row) : QString();
}

} // namespace

double TableConditionNo(LookupScreen screen, int row) {
    switch (screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        return 5;
    case LookupScreen::FactorList: {
        // The bands are the group rows of the factor list without their total rows: row 26 gives
        // 3, while the total row 24 falls between bands and gives 0.
        static constexpr struct { int first, last, no; } bands[] = {{10, 15, 1}, {17, 23, 2}, {25, 34, 3}, {36, 42, 4}};
        for (const auto &b : bands)
            if (row >= b.first && row <= b.last)
                return b.no;
        return 0;
    }
    case LookupScreen::ParentChild:
    case LookupScreen::AreaCorrection:
        return Val(Get_JokenNo(row));
    }
    return 0;
}

HijunTableKey TableDisplayKey(const LookupTarget &target, int row, double useDistrictNo) {
    HijunTableKey key;
    key.gszHjnYoutoKuiki = target.useDistrict;
    key.gszHjnHijunName = target.tableName;
    key.gszHjnJoken = LookupCondition(target.screen, row);
    key.gszHjnKomokuName = ItemOfRow(target, row);
    key.gdHjnYoutoKuikiNo = useDistrictNo;
    key.gdHjnYoutoNo = TableConditionNo(target.screen, row);
    return key;
}

// Collects the texts and values of the standard lot and the compared lot for the editor. Columns
// that belong to no compared lot leave the cell empty.
TableDisplayCell TableDisplayCellOf(const LookupTarget &target, int row, int col) {
    const GridModel &g = *target.grid;
    TableDisplayCell cell;
    switch (target.screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        cell = {g.GetText(5, row), g.GetText(7, row), g.GetText(6, row), g.GetText(8, row)};
        break;
    case LookupScreen::FactorList:
        // Compared lots start at column 9 in blocks of four: a click in column 11 takes the text
        // from 9 and the value from 10. The standard lot stays in columns 5 and 6.
        if (col > 8) {
            const int group = col - ((col - 1) % 4);
            cell = {g.GetText(5, row), g.GetText(group, row), g.GetText(6, row), g.GetText(group + 1, row)};
        }
        break;
    case LookupScreen::ParentChild:
    case LookupScreen::AreaCorrection:
        // Columns 4 to 7 lead to condition column 4, 8 to 11 to column 8. Column 3 gives 0, which
        // CellText answers with an empty text. These grids pass no values, just the two
        // conditions.
        if (col > 2)
            cell = {g.GetText(3, row), CellText(g, 4 * (col / 4), row), QString(), QString()};
        break;
    }
    return cell;
}

void RefreshCorrectionRowCells(GridModel &grid, int row, const QString &useDistrict, const QString &tableName) {
    // The item arrays are loaded for this district and table before the category is read from
    // them. This happens even when the row then turns out to be static text.
    LoadAry_YOU_4(useDistrict, tableName, QString());
    if (grid.CellType(3, row) == kCellTypeStaticText)
        return;
    const FactorItemArrays &items = factorItems();
    // A row outside the array gets category 0 and is therefore formatted as free text, aligned
    // left.
    const int category =
        row >= 0 && row < int(items.gaFactorItemCategory.size()) ? items.gaFactorItemCategory[size_t(row)] : 0;
    const GridBlock lot(3, row);
    if (category != kNumericTable) {
        grid.SetTypeEditCharSet(lot, kFreeText);
        grid.SetTypeHAlign(lot, kAlignLeft);
    } else {
        // For a numeric table only the alignment is set; the character set of column 3 stays as it
        // is and is copied to the other columns below.
        grid.SetTypeHAlign(lot, kAlignRight);
    }
    // Every fourth column from 4 on takes over the format of column 3, so the conditions of all
    // lots accept and show input alike.
    for (int c = 4; c <= grid.MaxCols(); c += 4) {
        grid.SetTypeEditCharSet(GridBlock(c, row), grid.TypeEditCharSet(3, row));
        grid.SetTypeHAlign(GridBlock(c, row), grid.TypeHAlign(3, row));
    }
}

bool DISP_HJN(const TableDisplayCall &call) {
    const LookupTarget &t = call.target;
    if (!t.grid)
        return false;
    GridModel &grid = *t.grid;
    // Row and column are read before the editor opens, so the refresh below works on the row the
    // key was made for even if the active cell has moved.
    const int row = grid.ActiveRow();
    const int col = grid.ActiveCol();
    const HijunTableKey key = TableDisplayKey(t, row, call.useDistrictNo);
    // Only the determination screen stops here, and only when district, condition and item are all
    // blank; one filled part is enough to go on.
    if (t.screen == LookupScreen::Determination && Trim(key.gszHjnYoutoKuiki).isEmpty() &&
        Trim(key.gszHjnJoken).isEmpty() && Trim(key.gszHjnKomokuName).isEmpty()) {
        MsgBox(QStringLiteral("該当する比準表はありませんでした"), vbOKOnly | vbInformation);
        return false;
    }
    pickList().hjnKey = key;
    const TableDisplayCell cell = TableDisplayCellOf(t, row, col);
    // The arguments are positional: the caller, both texts, then both values, the standard lot
    // first in each pair.
    ScreenOpenRequest request{kEditor,
                              {QVariant::fromValue<QObject *>(call.caller), cell.standardText, cell.comparedText,
                               cell.standardValue, cell.comparedValue}};
    // Modal: the opener unloads the editor when it closes, so the next display gets a fresh one.
    request.modal = true;
    // When the screen does not open, the grid is left alone, though the key stays in pickList().
    if (!OpenScreen(request))
        return false;

    // Determination and individuality repeat the whole lookup. The list and the parent/child grid
    // repeat just the edited row, across its columns.
    switch (t.screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        Get_Kakusa(t);
        break;
    case LookupScreen::FactorList:
    case LookupScreen::ParentChild:
        Get_Kakusa(t, std::nullopt, row);
        break;
    case LookupScreen::AreaCorrection:
        RefreshCorrectionRowCells(grid, row, t.useDistrict, t.tableName);
        return true;
    }
    // The callback is optional and runs after the lookup, so it can total the new differences.
    if (call.afterLookup)
        call.afterLookup(row);
    return true;
}

} // namespace doza
