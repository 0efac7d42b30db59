#pragma once
// How the evaluation screens (SI_05 to SI_09, SI_ALL and the difference screens) walk the lot tree: stepping
// to the first, previous or next parent lot, the lot grid ssHyotaku in tree order with the lots already
// entered on the screen marked, the parent/child tab, and the lot grid handed from the screen that is left
// to the screen that opens when the screens are not kept loaded.
#include <QString>
#include <optional>
#include <vector>

#include "lots/LotOrder.h"

namespace doza {

class GridModel;

// Steps from the lot of the screen's key inputs to the previous ("prev") or next ("next") parent lot of the
// tree and writes its parts 3 to 5 into the inputs; an empty key takes the first parent. SI_11 and SI_14 walk only
// the parents with placed children. 1 when the inputs now hold another lot, else 0 (past either end the user
// is told so; a key that is no candidate changes nothing). keyNotInTree: the caller knows no lot of the tree has the
// key, so the walk stops at the first candidate.
int MoveLotInTree(const QString &direction, const QString &screen, QString &lotNo, double &lotNo1, double &lotNo2,
                  bool keyNotInTree = false);

// The label of a lot in the lot grid: 標準宅地番号 without trailing blanks, then " " and 標準宅地番号１ when
// that is not 0, then " － " and 標準宅地番号２ when that is not 0 or the settings show a zero (only the number
// when the label so far is blank).
QString TreeLotLabel(const QString &lotNo, double lotNo1, double lotNo2);
// The same shape with another dash before 標準宅地番号２, shown only when not 0 unless zeroSecond.
QString LotLabel(const QString &lotNo, double lotNo1, double lotNo2, const QString &dash, bool zeroSecond = false);

// The screen being left puts its whole lot grid here before it unloads (the screens are not kept loaded). The
// next ListTreeLots takes it and, given an active row, lists it instead of reading the tree and the register
// again. It never goes through the user's clipboard.
void HandOverLotGrid(const GridModel &grid);
// Forgets a grid that was handed over and not taken.
void ClearLotGridHandOver();

// The lot grid's 15 column captions (column 7 has none).
void SetLotListCaptions(GridModel &grid);

// Fills the screen's lot grid: columns 2 to 4 the key, 5 "●" for a lot entered on this screen, 6 the label,
// 7 to 11 the register's 用途区分№, 用途区分, 所在地番, area and 略称, 12 the tree sort key and 13 to 15 a
// child's parent key. rowCount and activeRow are those of the grid of the screen that was left (0 when not
// switching); the lot of the key is made active.
void ListTreeLots(const QString &screen, GridModel &grid, int rowCount, int activeRow, const QString &lotNo,
                  double lotNo1, double lotNo2);

// ListTreeLots in two steps, for a screen that shows its lot before its list is whole: Start reads the tree,
// sizes the grid, fills the key of the row it makes active (as ListTreeLots would) and keeps the rows; Finish
// lists the rest, after which the grid is as ListTreeLots leaves it. A grid handed over is listed whole by Start.
class TreeLotListing {
public:
    void Start(const QString &screen, GridModel &grid, int rowCount, int activeRow, const QString &lotNo, double lotNo1,
               double lotNo2);
    // Rows are still to be listed.
    bool Pending() const { return m_grid != nullptr; }
    // While rows are pending: whether a row of the tree read has the key.
    std::optional<bool> TreeHasLot(const QString &lotNo, double lotNo1, double lotNo2) const;
    void Finish();
    // Forgets the rows still to be listed (the grid is emptied or goes).
    void Drop();

private:
    QString m_screen;
    GridModel *m_grid = nullptr;
    KeyedLotTree m_tree;
    bool m_allLots = false;
};

// The sixth menu tab of a lot screen (MenuTab(5)), shown only when the lot has child lots.
struct ParentChildTab {
    bool leaveAlone = false; // SI_10 keeps its tab as it is
    bool visible = false;
    QString caption; // "６．親子格差" or "６.要因別格差率" when visible
};
// The key is the lot of the screen's key inputs (parts 1 and 2 are the title's).
ParentChildTab ShowParentChildTab(const QString &screen, const QString &lotNo, double lotNo1, double lotNo2);

} // namespace doza
