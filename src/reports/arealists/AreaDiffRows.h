#pragma once
// The body of the area-difference breakdown pages: one line per factor item of the lot's use district, grouped
// by condition, and one column per compared site (the lot itself, its transaction cases, the income and
// development cases, the official and benchmark points) with the site's contents and differences as the
// approach screens stored them in the lot's area-factor grid (№ 2). Nothing is recomputed here.
#include "lots/LotKey.h"

#include <QString>
#include <array>

namespace doza {

class ReportPage;

// Column blocks of the matrix: 0 the lot itself, 1 cases a to c, 2 the income case of the indirect method,
// 3 the development case, 4 the official and benchmark points, 5 cases a to c and the two reserve cases.
enum AreaDiffBlock : int {
    kBlockLot = 0,
    kBlockCases = 1,
    kBlockIncome = 2,
    kBlockDevelopment = 3,
    kBlockPoints = 4,
    kBlockAllCases = 5,
};
// 0 contents, differences and comparison differences with headers and labels; 1 contents and differences
// only (the form's own headers show); 2 as 0 plus the parent/child differences.
enum AreaDiffVariant : int { kVariantFull = 0, kVariantPlain = 1, kVariantParentChild = 2 };

// The list fields of both pages have the lines 0 to 40.
inline constexpr int kAreaDiffLines = 41;

// The factor items of the use district and comparison-table style (names, items, methods, categories) into
// the report's factor-row arrays, every row cleared first; a missing item set or comparison table leaves them
// cleared.
void LoadFactorItemRows(const QString &useDistrict, const QString &styleName);
// The lot's no-print marks of rows 3 to 83 (grid column 2 of "SI_05.MDB"); without the file or the lot's
// record they stay as they are.
void LoadFactorNoPrintFlags(const LotKey &lot);
// The names column "項目" of page 1 or 2.
void PrintFactorItemNames(ReportPage *page, int mode, int pageNo);
// One block of columns on page 1 or 2.
void AreaDiffMatrix_Print(ReportPage *page, int mode, const LotKey &lot, int block, int pageNo, int variant);
// Puts the list fields written since the last call onto the page. The pages here keep list texts in the
// page's own list objects, which the back ends draw when the page closes, so there is nothing to move.
void CoPrintListBuffer(ReportPage *page);

// Where a row stands: page 1 or 2 and its line; page 0 where it takes no line.
struct AreaDiffLine {
    int page = 0;
    int line = 0;
};
// The lines of the item rows 4 to 83 by row number under the current no-print marks: the items of a group
// follow each other from the group's first line, a marked row takes none, and after line 40 of page 1 the
// count goes on at line 0 of page 2. Heads and rows outside 4 to 83 take no line.
std::array<AreaDiffLine, 84> AreaDiffItemLines();
// The fixed total line of a group's head row (3, 19, 36, 55, 73); page 0 for any other row.
AreaDiffLine AreaDiffTotalLine(int headRow);

} // namespace doza
