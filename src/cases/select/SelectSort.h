#pragma once
// The selection dialog's result list: its sort orders per kind (the names of the sort box, in order, with the
// key columns each one sets), the sort itself, and the slot marks and red rows of the chosen cases.
#include <QString>
#include <QStringList>
#include <span>

namespace doza {

class GridModel;

// The names offered in the sort box for the kind ("取引宅地" or "賃貸"); empty for another kind.
QStringList SelectSortOrders(const QString &kind);
inline const QString kDefaultSelectSortOrder = QStringLiteral("管理番号（整理番号）順");

// ZpfSpdSort: sets the key slots of the order (1 to 3; a slot the order does not name keeps what an earlier
// order left in it, in grid.SortKeys) and sorts every data row over all columns by the slots that hold a column.
// An unknown order sets nothing; with no slot set the rows stay as they are.
void ZpfSpdSort(GridModel &grid, const QString &order, const QString &kind);

// A slot's case and the letter it puts into column 1 ("印").
struct SlotMark {
    QString kanri1;
    double kanri2 = 0;
    QString letter;
};

// Text colours of the result rows: red for the rows of slot cases, black otherwise.
inline constexpr long kSelectRed = 255;
inline constexpr long kSelectBlack = 0;

// Clears column 1, writes each non-empty slot's letter into the first row holding its key (column 3 text equal,
// column 4 number equal) and colours the marked rows. Nothing happens on a list without rows.
void Jirei_SelectMark(GridModel &grid, std::span<const SlotMark> slots);
// Every row black, then for each letter in slot order the first row carrying it red.
void Jirei_SelectColor(GridModel &grid, std::span<const QString> letters);

// The first data row whose column `col` holds exactly `text` (0 when none).
int FindRowByText(const GridModel &grid, int col, const QString &text);
// The first data row holding the case key in columns 3 and 4 (0 when none).
int FindRowByKey(const GridModel &grid, const QString &kanri1, double kanri2);
// The text colour of a whole row.
void SetRowTextColor(GridModel &grid, int row, long color);

} // namespace doza
