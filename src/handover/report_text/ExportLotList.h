#pragma once
// The lot list of the export wizard: the lots of the lot tree (the parents only, or the whole tree in tree order
// when grouped evaluation is on) with their register columns, and the title data the wizard shows.
#include <QString>

namespace doza {

class GridModel;

// The title page's row 1 as the wizard shows it; all empty or 0 without the page or the row.
struct ExportTitle {
    QString priceEra;     // 価格時点
    double priceYear = 0; // 価格年
    double shikuNo = 0;   // 市区町村コード№
    QString shiku;        // 市区町村コード
    QString appraiser;    // 氏名, right-trimmed
};
ExportTitle ReadExportTitle();

// Fills the list (columns of export_list, ExportRun.h) from the open work file's lot tree; the register rows are
// those of the municipality given. Without the tree the list stays empty. Only the tick column stays unlocked.
void FillExportLotList(GridModel &grid, double shikuNo, const QString &shiku);

// Why the list is empty, and where its lots are set.
QString ExportEmptyListHint();

} // namespace doza
