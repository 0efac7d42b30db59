#pragma once
// The two lists of the replacement-forms screen: the parent lots of the work file (candidates) and the lots
// chosen for replacement forms with their page numbers, kept per work file in "SI_OPT_005.MDB".
#include <QString>

namespace doza {

class GridModel;

namespace replacement {

// The replacement list (and the work list of the list kinds).
inline constexpr int kColTick = 1, kColLotNo = 2, kColNo1 = 3, kColNo2 = 4, kColRyaku = 5, kColPage = 6,
                     kColPointKind = 7, kColPointNo = 8, kColPointNo1 = 9, kColPointNo2 = 10, kListCols = 10;
// The candidate list has no page column: its point columns start at 6.
inline constexpr int kCandPointKind = 6, kCandCols = 9;

inline const QString kMsgNoLotTree = QStringLiteral("親子設定を先に行って下さい！");

void SetUpReplacementList(GridModel &list);
void SetUpCandidateList(GridModel &candidates);
// A typed page number as the list shows it: a whole number, empty for 0.
void ShowPageNumber(GridModel &list, int row);

// Fills both lists from the lot setting, the register, "SI_08.MDB" and the stored replacement list. False
// (after the message) when the work folder has no lot setting; both lists are then empty.
bool LoadReplacementLists(GridModel &list, GridModel &candidates);
// Writes the replacement list into "SI_OPT_005.MDB" of the work folder, creating it when missing.
void SaveReplacementList(const GridModel &list);

// Moves the ticked rows of one list to the end of the other ("<< 設定" toCandidates false, ">> 解除" true).
void MoveTickedLots(GridModel &list, GridModel &candidates, bool toCandidates);
// Ticks (or unticks) every row; with a point kind ("公示" / "基準") only the rows of that kind are ticked.
void TickRows(GridModel &grid, bool on, const QString &pointKind = QString(), int kindColumn = 0);

} // namespace replacement

} // namespace doza
