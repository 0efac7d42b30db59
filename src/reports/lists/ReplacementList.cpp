/*
 * Fills, edits and stores the two grids from which lots are picked for the replacement forms: the
 * chosen lots with their page numbers, and the candidates. Loading takes the parent lots of the
 * lot tree, puts those found in the store into the list and the others into the candidates, and
 * looks up 略称 and point afresh for both. Ticked lots then move between the grids in memory, and
 * the store changes when the list is saved, which rewrites it from the grid. The set-up functions
 * lay out the columns that the others write into, so they come first.
 */
#include "reports/lists/ReplacementList.h"

#include <algorithm>
#include <optional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"

namespace doza::replacement {

namespace {

const QString kStore = QStringLiteral("SI_OPT_005.MDB");
const QString kMain = QStringLiteral("主テーブル");

// A 0 is shown as an empty cell, which Val turns back into 0 when the list is saved.
QString NumberCell(double value) {
    return value != 0 ? CStr(value) : QString();
}

// A page number: a whole number, empty for 0.
QString PageCell(double value) {
    return VbFormat(value, QStringLiteral("#"));
}

// An empty kind means that the lot has no point; the other members are then empty or 0.
struct Point {
    QString kind, number;
    double number1 = 0, number2 = 0;
};

// Keeps the register and the point file open for a whole load, so that each lot costs a seek and
// not a new opening. If a file is missing or does not open, its optionals stay empty and the
// lookups answer with empty values.
struct Lookups {
    std::optional<Database> reg, points;
    std::optional<Recordset> regRs, pointRs;

    void open() {
        const auto openOne = [](const QString &path, std::optional<Database> &db, std::optional<Recordset> &rs) {
            if (!FileExists(path))
                return;
            Database d;
            if (!DB_Open(d, path))
                return;
            db = d;
            rs = d.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        };
        openOne(RegisterDbPath(titleInfo().gdShikuNo), reg, regRs);
        openOne(LotFilePath(QStringLiteral("SI_08.MDB")), points, pointRs);
    }
    void close() {
        // The recordsets are closed before the databases they read from.
        for (auto *rs : {&regRs, &pointRs})
            if (*rs)
                (*rs)->Close();
        for (auto *db : {&reg, &points})
            if (*db)
                DB_Close(**db);
    }
    QString ryaku(const LotKey &key) {
        return regRs && SeekLot(*regRs, key) ? Nz_Str(regRs->Value(QStringLiteral("略称"))) : QString();
    }
    Point point(const LotKey &key) {
        Point p;
        if (!pointRs || !SeekLot(*pointRs, key))
            return p;
        const auto num = [&](const char *f) { return Nz_Num(pointRs->Value(QString::fromUtf8(f))); };
        const auto str = [&](const char *f) { return Nz_Str(pointRs->Value(QString::fromUtf8(f))); };
        // The official price is tested first, so a record with both prices above 0 is shown as
        // "公示". With neither above 0 the point stays empty.
        if (num("公価格１") > 0)
            p = {QStringLiteral("公示"), str("公番号"), num("公番号１"), num("公番号２")};
        else if (num("基価格１") > 0)
            p = {QStringLiteral("基準"), str("基番号"), num("基番号１"), num("基番号２")};
        return p;
    }
};

// Gives a lot the municipality number and name of the current title information, so keys built
// here can differ in their lot number parts alone.
LotKey WorkFileLot(const QString &lotNo, double no1, double no2) {
    return LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, no1, no2};
}

// Leaves the municipality out of the comparison; a caller whose keys may differ there has to
// compare it as well.
bool SameLot(const LotKey &a, const LotKey &b) {
    return a.lotNo == b.lotNo && a.lotNo1 == b.lotNo1 && a.lotNo2 == b.lotNo2;
}

// Row 0 holds the headings and data rows count from 1, so the new row count is also the index of
// the new row.
int AddRow(GridModel &grid) {
    grid.SetMaxRows(grid.MaxRows() + 1);
    return grid.MaxRows();
}

// One row: key parts 3 to 5, 略称 and the point, at the point column of the list.
void PutLot(GridModel &grid, int row, const LotKey &key, const QString &ryaku, const Point &p, int pointColumn) {
    grid.SetText(kColLotNo, row, key.lotNo);
    grid.SetText(kColNo1, row, NumberCell(key.lotNo1));
    grid.SetText(kColNo2, row, NumberCell(key.lotNo2));
    grid.SetText(kColRyaku, row, ryaku);
    grid.SetText(pointColumn, row, p.kind);
    grid.SetText(pointColumn + 1, row, p.number);
    grid.SetText(pointColumn + 2, row, p.kind.isEmpty() ? QString() : NumberCell(p.number1));
    grid.SetText(pointColumn + 3, row, p.kind.isEmpty() ? QString() : NumberCell(p.number2));
}

// The lot's four columns are headed "標準宅地" and the point's four "公基準地", each one caption over its span.
void SetUpList(GridModel &grid, int columns, int pointColumn) {
    grid.SetMaxCols(columns);
    grid.SetMaxRows(0);
    grid.SetText(kColTick, 0, QStringLiteral("印"));
    grid.SetText(kColLotNo, 0, QStringLiteral("標準宅地"));
    grid.AddCellSpan(kColLotNo, 0, 4, 1);
    grid.SetText(pointColumn, 0, QStringLiteral("公基準地"));
    grid.AddCellSpan(pointColumn, 0, 4, 1);
    grid.SetCellType(GridBlock(kColTick, kGridAll, kColTick, kGridAll), kCellTypeCheckBox);
    // Everything from column 2 on is locked, which leaves the check box for the user.
    grid.SetLock(GridBlock(2, kGridAll, columns, kGridAll), true);
}

} // namespace

void SetUpReplacementList(GridModel &list) {
    SetUpList(list, kListCols, kColPointKind);
    list.SetText(kColPage, 0, QStringLiteral("頁番号"));
    // Opens the page number for typing again; it has to follow SetUpList, which has just locked
    // it.
    list.SetLock(GridBlock(kColPage, kGridAll, kColPage, kGridAll), false);
    list.SetCellType(GridBlock(kColPage, kGridAll, kColPage, kGridAll), kCellTypeInteger);
}

void ShowPageNumber(GridModel &list, int row) {
    // Normalizes what was typed: "007" becomes "7", while "0" or a text without a leading number
    // leaves the cell empty.
    list.SetText(kColPage, row, PageCell(Val(list.GetText(kColPage, row))));
}

void SetUpCandidateList(GridModel &candidates) {
    SetUpList(candidates, kCandCols, kCandPointKind);
}

// Both grids are emptied before the lot tree is looked for, so they are also empty when the result
// is false.
bool LoadReplacementLists(GridModel &list, GridModel &candidates) {
    list.SetMaxRows(0);
    candidates.SetMaxRows(0);
    const QString treePath = LotFilePath(QStringLiteral("SI_04.MDB"));
    if (!FileExists(treePath)) {
        MsgBox(kMsgNoLotTree, vbExclamation);
        return false;
    }
    std::vector<LotKey> parents;
    WithOpenDatabase(treePath, [&](Database &db) {
        // The order by 位置 is kept in parents and so becomes the order of the candidates.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 1 ORDER BY 位置"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            parents.push_back(LotKeyOfRow(rs));
        rs.Close();
    });
    Lookups look;
    look.open();
    const auto isParent = [&](const LotKey &key) {
        for (const LotKey &p : parents)
            if (p.shikuNo == key.shikuNo && p.shiku == key.shiku && SameLot(p, key))
                return true;
        return false;
    };
    std::vector<LotKey> listed;
    WithOpenDatabase(LotFilePath(kStore), [&](Database &db) {
        Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
        // The stored rows are read in the order of this index, which is the order they get in the
        // list.
        rs.SetIndex(QStringLiteral("IDX1"));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            LotKey key = LotKeyOfRow(rs);
            // The stored municipality is replaced by the current one, so a stored row is matched
            // to a parent by its lot number parts.
            key.shikuNo = titleInfo().gdShikuNo;
            key.shiku = titleInfo().gszCityName;
            // A stored lot that is no longer a parent does not reach the grid, and the next save
            // therefore drops it from the store.
            if (!isParent(key))
                continue;
            const int row = AddRow(list);
            const LotKey lot = WorkFileLot(key.lotNo, key.lotNo1, key.lotNo2);
            PutLot(list, row, lot, look.ryaku(lot), look.point(lot), kColPointKind);
            list.SetText(kColPage, row, PageCell(Nz_Num(rs.Value(QStringLiteral("頁番号")))));
            listed.push_back(lot);
        }
        rs.Close();
    });
    for (const LotKey &p : parents) {
        const LotKey lot = WorkFileLot(p.lotNo, p.lotNo1, p.lotNo2);
        // SameLot is enough here, as both keys come from WorkFileLot and share their municipality.
        if (std::any_of(listed.begin(), listed.end(), [&](const LotKey &k) { return SameLot(k, lot); }))
            continue;
        PutLot(candidates, AddRow(candidates), lot, look.ryaku(lot), look.point(lot), kCandPointKind);
    }
    look.close();
    return true;
}

namespace {

// Empties the table before writing the grid's rows, so it must run inside the transaction of
// SaveReplacementList; otherwise a failure would leave the store partly filled.
void writeReplacementRows(Database &db, const GridModel &list) {
    db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    for (int row = 1; row <= list.MaxRows(); ++row) {
        const LotKey key =
            WorkFileLot(list.GetText(kColLotNo, row), Val(list.GetText(kColNo1, row)), Val(list.GetText(kColNo2, row)));
        // The table was just emptied, so a hit means that an earlier grid row had the same key.
        // That record is then updated and the later row's 略称 and page number stand.
        if (SeekLot(rs, key)) {
            rs.Edit();
        } else {
            rs.AddNew();
            WriteLotKey(rs, key);
        }
        rs.SetValue(QStringLiteral("略称"), list.GetText(kColRyaku, row));
        rs.SetValue(QStringLiteral("頁番号"), Val(list.GetText(kColPage, row)));
        rs.Update();
    }
    rs.Close();
}

} // namespace

void SaveReplacementList(const GridModel &list) {
    const QString path = LotFilePath(kStore);
    if (!FileExists(path)) {
        Database created;
        CreateDb_SI_OPT_005(workFile().glFileNo, path, created);
    }
    WithOpenDatabase(path, [&](Database &db) {
        // The list is replaced as one unit: a failure half-way keeps the stored list whole.
        db.BeginTrans();
        try {
            writeReplacementRows(db, list);
        } catch (...) {
            db.Rollback();
            // The failure is passed on after the rollback, so the caller learns that nothing was
            // saved.
            throw;
        }
        db.CommitTrans();
    });
}

// Appends the ticked rows to the other grid and afterwards deletes them from their own. The tick
// and the page number are not carried over, so a lot that leaves the list and comes back has an
// empty page number.
void MoveTickedLots(GridModel &list, GridModel &candidates, bool toCandidates) {
    GridModel &from = toCandidates ? list : candidates;
    GridModel &to = toCandidates ? candidates : list;
    const int fromPoint = toCandidates ? kColPointKind : kCandPointKind;
    const int toPoint = toCandidates ? kCandPointKind : kColPointKind;
    // The row numbers are collected once, before any change, and serve both the copying and the
    // deleting.
    const std::vector<int> rows = TickedRows(from);
    for (int row : rows) {
        const int added = AddRow(to);
        for (int c = kColLotNo; c <= kColRyaku; ++c)
            to.SetText(c, added, from.GetText(c, row));
        // The point stands at a different column in each grid, so its four cells are copied by
        // their offset from the point column.
        for (int i = 0; i < 4; ++i)
            to.SetText(toPoint + i, added, from.GetText(fromPoint + i, row));
    }
    // A delete leaves a blank row at the end: the list shrinks with it.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // Going from the last row number back keeps the remaining ones valid: with rows 2 and 5
        // ticked, deleting 2 first would move row 5 to 4.
        from.DeleteRows(*it);
        from.SetMaxRows(from.MaxRows() - 1);
    }
}

// Works in two ways. With a pointKind such as "公示" it ticks the rows of that kind, leaves the
// ticks of the others as they are and ignores on; with an empty pointKind it sets every row to on.
void TickRows(GridModel &grid, bool on, const QString &pointKind, int kindColumn) {
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (!pointKind.isEmpty()) {
            if (grid.GetText(kindColumn, row) == pointKind)
                grid.SetText(kColTick, row, QStringLiteral("1"));
            continue;
        }
        grid.SetText(kColTick, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

} // namespace doza::replacement
