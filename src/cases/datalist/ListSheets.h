#pragma once
// The list sheets of the case data list: each kind's layout (ZpfSetupSpd_*) and row filler (Jirei_Data_Disp_*),
// the searches that fill a sheet (extraction, call-up by management number, land type, adopted cases) and the
// sort by the display-order texts. Every operation works on the state's kind and case file (pu_ReDisp_Ini
// first). The cards lay out, fill and sort their own result sheets through these.
#include <QString>
#include <span>

#include "cases/datalist/DataListState.h"

namespace doza {

class Database;
class GridModel;

namespace datalist {

// --- layouts (no data rows; the callers add rows) ---
void ZpfSetupSpd_T01(GridModel &sheet);
void ZpfSetupSpd_T02(GridModel &sheet);
void ZpfSetupSpd_S01(GridModel &sheet);
void ZpfSetupSpd_S02(GridModel &sheet);
void ZpfSetupSpd_S05(GridModel &sheet);
void ZpfSetupSpd_Z01(GridModel &sheet);
// pointKind "公示地"/"基準地" names column 2; empty: the state's kind.
void ZpfSetupSpd_K01(GridModel &sheet, const QString &pointKind);
// The layout of the state's kind.
void ZpfSetupSpd(const DataListState &state, GridModel &sheet);

// --- row fillers: the cases (points) of `keys` into rows first.. of the sheet, read from the open case file
// of the state's kind (in bulk; the sheet must have the rows) ---
void Jirei_Data_Disp(const DataListState &state, Database &db, GridModel &sheet, int firstRow,
                     std::span<const ListRowKey> keys);

// --- searches (the sheet's rows are replaced; no order imposed) ---
void Jirei_Kensaku_T01(DataListState &state, const GridModel &extraction, GridModel &result);
void Jirei_Kensaku_S01(DataListState &state, const GridModel &extraction, GridModel &result);
void Jirei_Kensaku_S05(DataListState &state, const GridModel &extraction, GridModel &result);
void Jirei_Kensaku_Z01(DataListState &state, const GridModel &extraction, GridModel &result);
void Jirei_Kensaku_K01(DataListState &state, const GridModel &extraction, GridModel &result);
// The extraction search of the state's kind (nothing for a kind without one).
void Jirei_Kensaku(DataListState &state, const GridModel &extraction, GridModel &result);
// dupMode 0 plain, 1 duplicates, 2 same location, 3 same area.
void KanriBangou_Kensaku(DataListState &state, const QString &kanriName, GridModel &result, bool loadReport,
                         int dupMode);
void Jirei_Kensaku_SaiyoJirei(DataListState &state, GridModel &result);
void Jirei_Kensaku_Shubetu(DataListState &state, GridModel &result);

// --- sort by a display-order text of the kind ---
void ZpfSpdSort(GridModel &sheet, const QString &order, const QString &kindName);
// A card's own case list (any layout, 管理１ in column 2 and 管理２ in column 3) put into the data list's display
// order: its cases are read from the case file at `path` as the data list's rows, sorted there by the order and
// the card's rows follow. An empty order, or one the kind does not offer, leaves the rows as they are.
void SortCaseListByListOrder(GridModel &list, const QString &path, const QString &kindName, const QString &order);

} // namespace datalist
} // namespace doza
