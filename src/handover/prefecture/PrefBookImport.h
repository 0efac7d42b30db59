#pragma once
// Reading the two prefectural workbooks (price list, time-correction rates) back into the import grid, and
// storing the ticked rows of the rates grid into the work file's time-correction-rate list.
#include <QString>

namespace doza {

class GridModel;

// The layout a reader expects: the text "経度" in row 1 at the key column (1-based); lots from row 2 down in
// columns 1 to the last, ending at the first row whose columns 1 to the last are all empty.
struct PrefBookLayout {
    int keyColumn;
    int lastColumn;
    const char16_t *wrongBookMessage;
};
extern const PrefBookLayout kPriceListBook; // 鑑定評価価格一覧表: columns 1 to 48, key column 48
extern const PrefBookLayout kTimeRateBook;  // 標準宅地の時点修正率一覧表: columns 1 to 12, key column 12

// Empties the grid's rows and appends, sheet by sheet in the workbook's order, each accepted sheet's lots as
// unticked rows (sheet column c into grid column c + 1, as text). Tells an unreadable workbook or sheet and a
// sheet of another layout. False when no sheet was accepted (the grid stays empty).
bool ReadPrefWorkbook(GridModel &grid, const QString &path, const PrefBookLayout &layout);
inline bool ReadPriceListWorkbook(GridModel &grid, const QString &path) {
    return ReadPrefWorkbook(grid, path, kPriceListBook);
}
inline bool ReadTimeRateWorkbook(GridModel &grid, const QString &path) {
    return ReadPrefWorkbook(grid, path, kTimeRateBook);
}

// Stores the ticked rows of the rates grid (lot number column 3, rates 7 to 9, remark 10) into サブテーブル of
// SI_OPT_006.MDB as one unit (made when missing) and tells the outcome; a failure leaves the list as it was.
void StoreTimeRates(GridModel &grid);

} // namespace doza
