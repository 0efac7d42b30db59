// Adding, changing and deleting the user's own points from the search window's grid.
#include "grid/GridModel.h"
#include "maps/PointMapDb.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kNameCol = PointCol::Name;

// Grid rows count from 1, so the new maximum is also the number of the appended row: a grid of 4
// rows gives 5.
int appendRow(GridModel &grid) {
    grid.SetMaxRows(grid.MaxRows() + 1);
    return grid.MaxRows();
}

// The point files are asked first, the grid only when alsoGrid is set. That second look finds web
// rows, which no file holds yet. leaveOut is the F_CODE of the point being edited; 0 leaves none
// out.
bool isDuplicate(PointUpkeepHost &host, const PointMapRecord &w, double leaveOut, bool alsoGrid) {
    if (KindPointExists(host.folder(), host.kind(), w, leaveOut))
        return true;
    return alsoGrid && FindPointRow(host.grid(), w.line, w.name, w.name2) > 0;
}

// The duplicate message: true when the user goes on with another attempt.
bool askAgainAfterDuplicate(const QString &kind) {
    return MsgBox(DuplicateMessage(kind), vbOKCancel | vbExclamation) != vbCancel;
}

// The point-map program's own points are only read: true after telling so for a row of its file.
bool refusedAsProgramPoint(const GridModel &grid, int row, const QString &verb) {
    if (grid.GetText(PointCol::Item, row) != QString::fromUtf8(kProgramPointTag))
        return false;
    MsgBox(QStringLiteral("VaRizadIduのポイントは") + verb + QStringLiteral("できません。"), vbExclamation);
    return true;
}

} // namespace

int FindPointRow(const GridModel &grid, const QString &line, const QString &name, const QString &name2,
                 int skipRow) {
    // Row 0 holds the headers, so the search starts at 1 and 0 is free to mean "not found". The
    // texts must match exactly.
    for (int r = 1; r <= grid.MaxRows(); ++r)
        if (r != skipRow && grid.GetText(PointCol::Line, r) == line && grid.GetText(PointCol::Name, r) == name &&
            grid.GetText(PointCol::Name2, r) == name2)
            return r;
    return 0;
}

void AddPoint(PointUpkeepHost &host) {
    if (!CheckPointFolder(host.folder()))
        return;
    GridModel &grid = host.grid();
    host.loadPointWindow();
    // The target gives the new point its codes and position, while the texts start blank.
    PointMapRecord start = host.target();
    start.line.clear();
    start.name.clear();
    start.name2.clear();
    start.location.clear();
    const int active = host.activeRow();
    if (active > 0 && active <= grid.MaxRows()) {
        const int answer = MsgBox(QStringLiteral("現在のポイントを複写して追加しますか？"), vbYesNoCancel | vbQuestion);
        if (answer == vbCancel) {
            host.unloadPointWindow();
            return;
        }
        if (answer == vbYes)
            start = PointFromRow(grid, active);
    }
    // PointFromRow may have brought the copied row's F_CODE along. Only with 0 does the save give
    // a new code; otherwise it would change the point that was copied.
    start.code = 0;
    host.setPointWindowValues(start);
    const QString kind = host.kind();
    // keep is false for the first showing only. A continue also passes through the loop step, so
    // each later attempt asks the window to keep its page.
    for (bool keep = false;; keep = true) {
        if (!host.dispPointWindow(kind, keep))
            break;
        PointMapRecord w = host.pointWindowValues();
        if (isDuplicate(host, w, 0, true)) {
            if (!askAgainAfterDuplicate(kind))
                break;
            continue;
        }
        // Taken before the row is appended, so that the mark can move from the old row, and the
        // cursor can return there when the save fails.
        const int remembered = host.activeRow();
        const int row = appendRow(grid);
        CopyPointToRow(grid, row, w);
        if (SavePointRow(grid, row, host.folder(), kind)) {
            host.addRouteDistances(row);
            host.showRoute(row);
            host.markRow(remembered, row);
            host.setActiveCell(kNameCol, row);
            break;
        }
        // A failed save takes the appended row out again: with 5 rows before, row 6 is deleted and
        // the count set back to 5. The loop then shows the window again.
        grid.DeleteRows(row);
        grid.SetMaxRows(row - 1);
        host.setActiveCell(kNameCol, remembered);
    }
    host.unloadPointWindow();
}

void ChangePoint(PointUpkeepHost &host, int row) {
    GridModel &grid = host.grid();
    // The range check must come first, because the next test reads the row.
    if (row < 1 || row > grid.MaxRows() || refusedAsProgramPoint(grid, row, QStringLiteral("変更")) ||
        !CheckPointFolder(host.folder()))
        return;
    host.loadPointWindow();
    const PointMapRecord stored = PointFromRow(grid, row);
    host.setPointWindowValues(stored);
    const QString kind = host.kind();
    for (bool keep = false;; keep = true) {
        if (!host.dispPointWindow(kind, keep))
            break;
        PointMapRecord w = host.pointWindowValues();
        // The point's own code is left out, or saving it with unchanged names would count as a
        // duplicate. The grid is not searched, since the edited row itself would match.
        if (isDuplicate(host, w, stored.code, false)) {
            if (!askAgainAfterDuplicate(kind))
                break;
            continue;
        }
        int target = row;
        int remembered = 0;
        bool appended = false;
        if (stored.code == 0) {
            // A web row stored for the first time: in place when its names stay, else as a row of its own.
            target = FindPointRow(grid, w.line, w.name, w.name2);
            // In a grid of 8 rows, a renamed web point becomes row 9 and the web row keeps its old
            // values.
            if (target == 0) {
                remembered = host.activeRow();
                target = appendRow(grid);
                appended = true;
            }
        }
        CopyPointToRow(grid, target, w);
        if (SavePointRow(grid, target, host.folder(), kind)) {
            host.addRouteDistances(target);
            host.showRoute(target);
            host.markRow(remembered, target);
            host.setActiveCell(kNameCol, target);
            break;
        }
        if (appended) {
            grid.DeleteRows(target);
            grid.SetMaxRows(target - 1);
        }
    }
    host.unloadPointWindow();
}

bool DeletePoint(PointUpkeepHost &host) {
    GridModel &grid = host.grid();
    const int r = host.activeRow();
    if (r < 1 || r > grid.MaxRows() || host.kind().isEmpty() || grid.MaxRows() < 1)
        return false;
    if (grid.GetText(PointCol::Mark, r) != QString::fromUtf8(kPointMark)) {
        MsgBox(QStringLiteral("ゼンリンの検索データは削除できません。"), vbExclamation);
        return false;
    }
    if (refusedAsProgramPoint(grid, r, QStringLiteral("削除")))
        return false;
    if (MsgBox(VbFormat(r, QStringLiteral("###")) + QStringLiteral("行目を削除しても良いですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    // Read before the grid row goes. A row with code 0 has no record, so only the grid changes;
    // otherwise the record is deleted first, and a failure there leaves the row standing.
    const double code = Val(grid.GetText(PointCol::FCode, r));
    if (code != 0 && !DeletePointRecord(PointMapDbPath(host.folder(), host.kind()), host.kind(), code))
        return false;
    grid.DeleteRows(r);
    grid.SetMaxRows(grid.MaxRows() > 0 ? grid.MaxRows() - 1 : 0);
    // The row that moved up becomes active, or the last one: deleting row 2 of 5 gives 2, row 5 of
    // 5 gives 4, and the only row gives 0.
    const int next = std::min(r, grid.MaxRows());
    host.markRow(next, next);
    if (next != 0) {
        host.showRoute(next);
        host.setActiveCell(kNameCol, next);
    } else {
        host.showStatusPage();
    }
    return true;
}

} // namespace doza
