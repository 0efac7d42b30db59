#pragma once
// The adopted-case list vaSpread5 of the report print dialog: one row per row of the site grid, with a tick box
// and the case keys of the five slots of the site's sales-comparison record ("SI_05.MDB"). A site without an
// adopted case gets an empty plain cell instead of the tick box and is never printed.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

inline constexpr int kCaseColRowOn = 1, kCaseColRowOff = 2, kCaseColLotNo = 3, kCaseColLotNo1 = 4, kCaseColLotNo2 = 5,
                     kCaseColTick = 6, kCaseColCityNo = 17, kCaseColCity = 18, kCaseListCols = 18, kCaseSlots = 5;
// Columns of slot 1 to 5: 管理 text and 番号.
constexpr int CaseSlotTextCol(int slot) {
    return 5 + 2 * slot;
}
constexpr int CaseSlotNumberCol(int slot) {
    return 6 + 2 * slot;
}

// Builds the list from the site grid (its columns 21, 22, 3, 4, 5) and the work folder's "SI_05.MDB".
void LOAD_JIREI(GridModel &list, const GridModel &sites);
// Adopted slots of a row (0 to 5): a 管理 text that is not empty or a number that is not 0.
int Count_Jirei(const GridModel &list, int row);
// The site key of a row (columns 17, 18, 3, 4, 5).
LotKey CaseRowKey(const GridModel &list, int row);
// Sets the tick of one row, or of every row for row 0; plain cells are left alone.
void TickCaseRows(GridModel &list, int row, int value);
bool IsCaseRowTicked(const GridModel &list, int row);
int CountTickedCaseRows(const GridModel &list);

// The PDF of a row: the folder, the price point's era year, "_", the site number text with " － " as "-", and
// ".PDF"; empty for row 0. Characters that cannot stand in a file name become "_".
QString Get_JireiPdfName(const GridModel &list, int row, const QString &pdfFolder);
// Deletes the existing PDF of every ticked row, in order; the first that cannot be deleted is told
// ("…が開いています！閉じて再度実行してください。") and the answer is false.
bool Kill_JireiPdf(const GridModel &list, const QString &pdfFolder);

} // namespace doza
