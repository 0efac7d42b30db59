/*
 * Takes deleted points out of the stores that hold them: the point file, the register of the
 * point's ward and SI_04.MDB. SI_OPT_13_DEL handles one row and does not look at its tick or kind,
 * so its caller must have chosen the row; SI_02_DEL and SI_04_DEL walk the grid and pick the rows
 * themselves through IsTickedDeletedRow. They share DistributedRowKey, so a row is looked up under
 * the key it was stored with. A missing file or lot means there is nothing to delete and is passed
 * over silently.
 */
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

const QString kPointFile = QStringLiteral("SI_OPT_13.MDB");
constexpr int kTickColumn = 2;

} // namespace

bool IsTickedDeletedRow(ClaSpread &grid, int row) {
    // The reading of the deletion question's list: what the user agreed to is what goes.
    return Nz_Num(grid.CellValue(kTickColumn, row)) != 0 && DistributedCellValueNumber(grid, row, 5) == 3;
}

void SI_OPT_13_DEL(ClaSpread &grid, int row) {
    const QString path = LotFilePath(kPointFile);
    if (!FileExists(path))
        return;
    const LotKey key = DistributedRowKey(grid, row);
    LotTransaction tx;
    Database *db = tx.Open(path);
    if (!db)
        return;
    Recordset &rs = tx.Table(db, QStringLiteral("主テーブル"));
    if (SeekLot(rs, key))
        rs.Delete();
    tx.Commit();
}

void SI_02_DEL(ClaSpread &grid) {
    const int rows = grid.Spd->MaxRows();
    for (int row = 1; row <= rows; ++row) {
        if (!IsTickedDeletedRow(grid, row))
            continue;
        // The register is chosen row by row because the ticked rows may belong to different wards.
        const LotKey key = DistributedRowKey(grid, row);
        const QString path = DistributedRegisterPath(key);
        if (!FileExists(path))
            continue;
        WithLotRow(path, key, [](Database &, Recordset *rs) {
            if (rs)
                rs->Delete();
        });
    }
}

void SI_04_DEL(ClaSpread &grid) {
    const QString path = LotFilePath(QStringLiteral("SI_04.MDB"));
    // The keys are gathered before the file is touched, so a grid without ticked deletions opens
    // no transaction.
    std::vector<LotKey> keys;
    const int rows = grid.Spd->MaxRows();
    for (int row = 1; row <= rows; ++row)
        if (IsTickedDeletedRow(grid, row))
            keys.push_back(DistributedRowKey(grid, row));
    if (keys.empty() || !FileExists(path))
        return;
    LotTransaction tx;
    Database *db = tx.Open(path);
    if (!db)
        return;
    for (const LotKey &key : keys)
        // Parents first, then children, each in the order of 位置; the rows of a deleted parent's children stay.
        for (int parent : {1, 0}) {
            Recordset rs =
                db->OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = %1 ORDER BY 位置").arg(parent),
                                  RecordsetType::Dynaset);
            // The table is scanned and compared by key instead of sought, so a lot that occurs in
            // several rows loses each of them.
            for (; !rs.IsEOF(); rs.MoveNext())
                if (LotKeyOfRow(rs) == key)
                    rs.Delete();
            rs.Close();
        }
    // One commit covers the deletions of the whole list.
    tx.Commit();
}

bool DeleteDistributedPointFile() {
    const QString path = LotFilePath(kPointFile);
    if (!FileExists(path))
        return false;
    // A connection the layer keeps open would hold the file past its deletion.
    ReleaseKeptDatabase(path);
    ShellDelete(ResolvePath(path), kShellDeleteFlags);
    // The file's absence decides the answer, not the shell's result; false also comes back above
    // when there was no file to begin with.
    return !FileExists(path);
}

bool FindRegisterLot(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1, double lotNo2) {
    const LotKey key{shikuNo, shiku, lotNo, lotNo1, lotNo2};
    const QString path = DistributedRegisterPath(key);
    if (!FileExists(path))
        return false;
    bool found = false;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        found = SeekLot(rs, key);
        rs.Close();
    });
    return found;
}

} // namespace doza
