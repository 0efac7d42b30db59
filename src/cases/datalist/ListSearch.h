#pragma once
// What the list's searches share beyond ListSheets.h: the keys of the cases the open work shows (set by the
// program, since the approach screens sit above this floor), the duplicate statements and the bulk row fill.
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "cases/datalist/DataListState.h"

namespace doza {

class Database;
class GridModel;

namespace datalist {

struct ListSearchHooks {
    // The report-loading call-up of 取引宅地 and 賃貸: the adopted sales-case slots a, b and c of the
    // sales-comparison screen; of 造成: the case of the development card. Unset: no filter for these kinds.
    std::function<std::vector<ListRowKey>(const QString &kindName)> shownCases;
};
ListSearchHooks &listSearchHooks();

// The keys the report-loading call-up lists for the state's kind (empty: every case).
std::vector<ListRowKey> ReportShownKeys(const DataListState &state);

// The duplicate statement of the state's kind for the mode (1 duplicates, 2 same location, 3 same area), with
// the stored query written out as a sub-select; the empty text for a kind or mode without one.
QString Jufuku_Sql(const DataListState &state, int dupMode);

// The sheet sized to the keys, their key columns written (2, 3; points 2, 3, 4) and the rows filled by the
// kind's row filler from the open case file.
void FillRows(const DataListState &state, Database &db, GridModel &sheet, const std::vector<ListRowKey> &keys);

// Beep and "対象データが存在しません！".
void ShowNothingFound();

} // namespace datalist
} // namespace doza
