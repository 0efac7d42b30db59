#pragma once
// The layout of the area-factor correction grids: which row holds which factor group, which column what for
// which case, and the operations every user of the grids shares.
#include <QString>
#include <functional>

namespace doza {

class GridModel;
struct CorrectionScreen;

// Case group columns: 4g the condition text (row 2: the case's area-mark flag), 4g + 1 the decided
// difference, 4g + 2 the comparison-table difference, 4g + 3 the parent/child difference.
inline constexpr int kDecidedOffset = 1, kTableOffset = 2, kParentChildOffset = 3;
// Group rows of the factor grid; rows between them are the factor items of the group.
inline constexpr int kGroupRows[] = {3, 19, 36, 55, 73};
inline constexpr int kAreaMarkRow = 2;
inline constexpr int kCondMaxLen = 24;

// Headers, group titles, design-time item names and buttons of a correction screen's grids.
void LayOutCorrectionScreen(CorrectionScreen &hosei);
// The same rows and columns for any factor grid of the 83-row shape (SI_14, SI_HYOJUN, SI_OPT_008).
void LayOutFactorGrid(GridModel &grid);

// mode 0: the factor panel, the four case lists and the factor grid; any other mode the factor grid only.
// Column 1 (the factor names) keeps its text, except row 42 which takes the commercial item's name. keepLayout:
// the condition cells keep their kinds and heading lists (laid out for the same factor set again) and are
// only unlocked and black again.
void Clear_SI_HOSEI_Grid(CorrectionScreen &hosei, int mode, bool keepLayout = false);
// The condition, decided and comparison columns of one case (1 to 3 the sales cases a to c, 4 the indirect
// income case, 5 the development case, 6 the official point, 7 the benchmark point, 8 and 9 the spare sales
// cases) from row 2 down and its row of the case list, then the handler below; other numbers do nothing.
void Clear_SI_HOSEI_Jirei(CorrectionScreen &hosei, int caseNo);
// What runs after a case was cleared (the correction screen recomputes the case's columns); none by default.
void SetCaseClearedHandler(std::function<void(CorrectionScreen &, int caseNo)> handler);
// Column 3 and every case label column back to plain 24-character edit cells from row 3 down.
void ResetConditionCells(GridModel &grid);
// The same cells unlocked and black, their kinds left as they are.
void UnlockConditionCells(GridModel &grid);

// true: hides each row from 3 down whose cells are all empty; false: shows every row.
void Spread_HideEmptyRows(GridModel &grid, bool hide);

} // namespace doza
