#pragma once
// The lot grid of the association-format wizard: the parent lots of the open work file in their order with the
// register values the files name them by, the marks the user sets, and the rows the writers take from it.
#include <QString>
#include <vector>

#include "handover/association/AssocWriter.h"

namespace doza {

class GridModel;

namespace assoc_grid {
enum Col : int {
    Mark = 1,
    LotNo,         // 標準宅地番号
    LotNo1,        // 標準宅地番号１
    LotNo2,        // 標準宅地番号２
    Done,          // "●" for a register row with 入力済 = 1
    Display,       // the lot number as shown
    UseNo,         // 用途区分№
    TaxUse,        // 予備文字
    Location,      // 所在地番
    Area,          // 地積, or 対象規模 with the survey form "H21rur様式"
    Abbrev,        // 略称
    CityCode,      // 市区町村№
    CityName,      // 市区町村
    AppraiserNo,   // 担当鑑定士№
    AppraiserName, // 担当鑑定士
    SimilarArea,   // 状況類似地域番号, always 0
    Count = SimilarArea,
};
} // namespace assoc_grid

// The sixteen columns, every cell but the marks locked.
void SetupAssocLotGrid(GridModel &grid);
// Fills the grid from the open work folder's lot setting "SI_04.MDB" (parents by 位置, all unmarked) and its
// register; without the lot setting the grid has no rows, without the register only the numbers. Database
// failures leave the rows filled so far.
void DATA_HyotakuNo(GridModel &grid);
// Column 6: 標準宅地番号 without trailing blanks, " " and 番号１ when not 0, " － " and 番号２ when not 0.
QString AssocDisplayNumber(const QString &lotNo, double lotNo1, double lotNo2);

// The rows as the grid shows them.
std::vector<AssocGridRow> AssocGridRows(const GridModel &grid);
// Marks exactly the rows whose 評価員番号 is the code (both without surrounding blanks).
void MarkAppraiserRows(GridModel &grid, const QString &appraiserCode);

} // namespace doza
