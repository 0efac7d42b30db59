/*
 * Shows a ClsFilter as a grid with one row per filter column, and carries the edited values and
 * match kinds back. Fill builds the rows from the filter, UserChanged keeps the match cell in step
 * with the value cells, and WriteBack stores the cells in the filter. Row r stands for filter
 * column r, so the filter's columns must keep their order between Fill and WriteBack. The hidden
 * type cell tells the later steps how to read a row.
 */
#include "grid/FilterSheet.h"

#include "common/RecordHelpers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kColName = 1;
constexpr int kColType = 2;
constexpr int kColTitle = 3;
// The three value columns must stay adjacent: loops run from the first to the last, and slot k of
// a text row is found at kColValue1 + k - 1.
constexpr int kColValue1 = 4;
constexpr int kColValue2 = 5;
constexpr int kColValue3 = 6;
constexpr int kColMatch = 7;
constexpr long kGrey = 0x00E0E0E0L; // RGB(224, 224, 224)

// A throwaway column, so that a type read from a cell is judged by the same tests as the filter's
// own columns.
FilterColumn typedAs(const QString &type) {
    FilterColumn c;
    c.SetColType(type);
    return c;
}

} // namespace

FilterSheet::FilterSheet(GridModel *grid) {
    m_spread.StartObject(grid);
}

FilterSheet::~FilterSheet() {
    m_spread.EndObject();
}

// The static text cell type is also the mark of a cell that takes no input: ClearRow leaves such
// cells alone, and WriteBack reads them as empty in text rows.
void FilterSheet::greyLabel(int col, int row, const QString &text) {
    m_spread.SetupCellTypeLabel(col, row, text, false, 0, 2, false);
    m_spread.CellBackColor(col, row, kGrey);
}

bool FilterSheet::isLabel(int col, int row) {
    return m_spread.CellType(col, row) == kCellTypeStaticText;
}

void FilterSheet::Fill(const ClsFilter &filter) {
    GridModel *g = m_spread.Spd;
    // The previous state is put back at the end, so a caller that had already switched redrawing
    // off keeps it off.
    const bool redraw = g->ReDraw();
    g->SetReDraw(false);
    g->SetMaxRows(0);
    g->SetMaxCols(7);
    for (int c = 1; c <= 7; ++c)
        g->SetText(c, 0, QStringLiteral(" "));
    g->SetRowHeight(0, 10);
    g->SetColWidth(kColTitle, 20);
    for (int c = kColValue1; c <= kColValue3; ++c)
        g->SetColWidth(c, 15);
    g->SetColWidth(kColMatch, 13);
    g->SetColHidden(kColName, true);
    g->SetColHidden(kColType, true);
    for (int i = 1; i <= filter.ItemCount(); ++i) {
        g->SetMaxRows(i);
        setupRow(i, filter.Column(i));
    }
    g->SetReDraw(redraw);
}

void FilterSheet::setupRow(int row, const FilterColumn &c) {
    m_spread.SetupCellTypeEdit(kColName, row, 0, 255, 0, 1, false);
    m_spread.CellValue(kColName, row, c.ColName);
    m_spread.SetupCellTypeEdit(kColType, row, 0, 255, 0, 1, false);
    m_spread.CellValue(kColType, row, c.ColType());
    greyLabel(kColTitle, row, c.ColTitle);

    if (c.IsText()) {
        // Only "String" columns offer a drop-down; a "Memo" column gets a plain edit cell even
        // when it has items.
        const bool listed = c.ColType() == QStringLiteral("String") && !c.SpdCboData().isEmpty();
        for (int k = 1; k <= 3; ++k) {
            const int col = kColValue1 + k - 1;
            if (!c.Enable(k)) {
                greyLabel(col, row, QString());
                continue;
            }
            if (listed) {
                m_spread.SetupCellTypeComboBox(col, row, c.ComboEdit(k));
                m_spread.CellCboData(col, row, c.SpdCboData());
            } else {
                m_spread.SetupCellTypeEdit(col, row, 0, 255, 0, 1, false);
            }
            m_spread.CellValue(col, row, Nz_Str(c.COLDATA(k)));
        }
    } else if (c.IsDate() || c.IsNumeric()) {
        // The from and to values sit in the outer two columns with the "～" between them, so slot 2
        // is shown in kColValue3, not in kColValue2.
        for (const int col : {kColValue1, kColValue3}) {
            if (c.IsDate())
                m_spread.SetupCellTypeDate(col, row, 0, c.Century, c.DateFormatKbn, c.Separator);
            else
                m_spread.SetupCellTypeFloat(col, row, 1, QString::number(c.MaxValue, 'g', 17),
                                            QString::number(c.MinValue, 'g', 17), c.DecimalPlaces, c.Money, c.Comma);
        }
        greyLabel(kColValue2, row, QStringLiteral("～"));
        // Both reads are valid because SetColType gives date and numeric columns two slots;
        // COLDATA would throw on a missing one.
        const QVariant from = c.COLDATA(1);
        const QVariant to = c.COLDATA(2);
        if (c.IsDate()) {
            m_spread.CellValue(kColValue1, row, Nz_Str(from));
            m_spread.CellValue(kColValue3, row, Nz_Str(to));
        } else {
            // 0 stands for "not given" and shows as an empty cell.
            m_spread.CellValue0(kColValue1, row, Nz_Num(from));
            m_spread.CellValue0(kColValue3, row, Nz_Num(to));
        }
    } else {
        for (int col = kColValue1; col <= kColValue3; ++col)
            greyLabel(col, row, QString());
    }

    m_spread.SetupCellTypeComboBox(kColMatch, row, false);
    const bool city = c.ColName == kFilterCityColumn;
    // The leading tab makes an empty first choice, which means no condition. The kFilterCityColumn
    // row offers neither that nor the negated match.
    m_spread.CellCboData(kColMatch, row,
                         city ? kFilterMatches : QStringLiteral("\t") + kFilterMatches + u'\t' + kFilterNotMatches);
    m_spread.CellValue(kColMatch, row, c.Match);
}

void FilterSheet::UserChanged(int col, int row, ClsFilter &filter, const std::function<void(ClsFilter &)> &reload) {
    GridModel *g = m_spread.Spd;
    if (col == kColMatch || row < 1 || row > g->MaxRows())
        return;
    const FilterColumn kind = typedAs(g->GetText(kColType, row));
    bool empty = true;
    if (kind.IsText()) {
        for (int c = kColValue1; c <= kColValue3; ++c)
            empty = empty && g->GetText(c, row).isEmpty();
    } else if (kind.IsDate()) {
        empty = g->GetText(kColValue1, row).isEmpty() && g->GetText(kColValue3, row).isEmpty();
    } else if (kind.IsNumeric()) {
        // A typed 0 counts as empty here, in line with GetSQLCaseNumber, which treats 0 as not
        // given.
        empty = Val(g->GetText(kColValue1, row)) == 0 && Val(g->GetText(kColValue3, row)) == 0;
    } else {
        return;
    }
    // Emptying the last value removes the condition, and a first value switches it on as a match.
    // A kind already chosen, such as "does not match", is kept.
    if (empty)
        m_spread.CellValue(kColMatch, row, QString());
    else if (g->GetText(kColMatch, row).isEmpty())
        m_spread.CellValue(kColMatch, row, kFilterMatches);

    if (g->GetText(kColName, row) == kFilterCityColumn && col == kColValue1) {
        // Stored before reload runs, because reload is handed the filter and not the cells. Fill
        // then redraws every row from the filter.
        filter.SetCOLDATA(kFilterCityColumn, 1, m_spread.CellValue(kColValue1, row));
        if (reload)
            reload(filter);
        Fill(filter);
    }
}

void FilterSheet::ClearRow(int row) {
    GridModel *g = m_spread.Spd;
    const int first = row == kGridAll ? 1 : row;
    const int last = row == kGridAll ? g->MaxRows() : row;
    // A row outside the grid clears nothing: row 0 starts at 1 but ends at 0.
    for (int r = std::max(first, 1); r <= last && r <= g->MaxRows(); ++r) {
        if (g->GetText(kColName, r) == kFilterCityColumn)
            continue;
        // Running to the last column includes the match cell, so the row's condition goes together
        // with its values.
        for (int c = kColValue1; c <= g->MaxCols(); ++c)
            if (!isLabel(c, r))
                m_spread.CellValue(c, r, QString());
    }
}

void FilterSheet::WriteBack(ClsFilter &filter) {
    GridModel *g = m_spread.Spd;
    for (int r = 1; r <= g->MaxRows(); ++r) {
        const FilterColumn kind = typedAs(g->GetText(kColType, r));
        const int col = r; // the rows are the filter's columns in order
        if (kind.IsText()) {
            for (int k = 1; k <= 3; ++k) {
                const int c = kColValue1 + k - 1;
                // A disabled slot was drawn as a label, so its value in the filter becomes empty
                // here.
                filter.SetCOLDATA(col, k, isLabel(c, r) ? QString() : g->GetText(c, r));
            }
        } else if (kind.IsDate()) {
            filter.SetCOLDATA(col, 1, m_spread.CellValue(kColValue1, r).toString());
            filter.SetCOLDATA(col, 2, m_spread.CellValue(kColValue3, r).toString());
        } else if (kind.IsNumeric()) {
            filter.SetCOLDATA(col, 1, Nz_Num(g->GetText(kColValue1, r)));
            filter.SetCOLDATA(col, 2, Nz_Num(g->GetText(kColValue3, r)));
        } else {
            // Rows of any other type have no input cells; neither values nor match kind are taken
            // from them.
            continue;
        }
        // SetCOLDATA ignores a column that does not exist, but Column throws, so only this access
        // needs the check.
        if (col <= filter.ItemCount())
            filter.Column(col).Match = g->GetText(kColMatch, r);
    }
}

} // namespace doza
