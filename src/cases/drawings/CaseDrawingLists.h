#pragma once
// The case list of the case-site drawing screen: its thirteen columns, the three listings (every case of a
// kind or one appraiser's, the one case of a card, the cases the work file's lots adopt) and the copy of its
// drawing columns to and from the drawing store. The listings only fill the grid; nothing stored changes.
#include <QString>

#include "cases/CaseDrawingStore.h"

namespace doza {

class GridModel;

namespace CaseMapCol {
enum : int {
    Tick = 1,
    Kanri1,
    Kanri2,
    Location, // 位置図
    Terrain,  // 地形図
    CaseNo,
    CaseNo2,
    Address,
    Appraiser,
    Latitude,
    Longitude,
    LocationScale,
    TerrainScale,
    Count = TerrainScale
};
} // namespace CaseMapCol

// The columns, their captions and cell kinds (a tick box in column 1, the rest read-only texts).
void LayOutCaseMapGrid(GridModel &grid);

// JIREI_LOAD: every case of the kind in key order, or with an appraiser name (blanks around it dropped) only
// that appraiser's. Messages for a kind outside the list, a missing case database and no case; the list
// stays empty then. The number of rows.
int CaseMap_ListAll(GridModel &grid, const QString &kindText, const QString &appraiser);
// JIREI_LOAD_DispByCode: the one case of the key, its location led by the prefecture and municipality.
int CaseMap_ListCase(GridModel &grid, const QString &kindText, const QString &kanri1, double kanri2);
// JIREI_LOAD_SAIYO: the cases of the kind the lots of the open work file adopt, sorted by key.
int CaseMap_ListAdopted(GridModel &grid, const QString &kindText);

// The key and drawing columns of the grid as the store's list, and the drawing names back into the grid.
CaseDrawingList CaseMap_ListOf(const GridModel &grid, const QString &listKind);
void CaseMap_PutDrawings(GridModel &grid, const CaseDrawingList &list);

// Where Enter in a drawing column (4 or 5) of a row goes: down the column (`down`), else along 4, 5, next
// row's 4. Other columns stay where they are.
struct CaseMapCell {
    int col = 0;
    int row = 0;
};
CaseMapCell CaseMap_EnterStep(int col, int row, bool down);

} // namespace doza
