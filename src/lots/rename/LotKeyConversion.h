#pragma once
// Changing one standard lot's key everywhere the work folder stores it: the municipality files (moving the lot to
// another municipality's files when its number changes), the per-lot databases, the parent/child tree, the
// correction rows, the drawing row and, on request, the direct-method cases naming it. Every file of one lot's
// conversion is written in one unit (LotTransaction): a refusal, an error or a kill leaves every file old.
#include <QString>
#include <QStringList>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// One row of the conversion screen: the old key from the old-values grid, the new key and the register items from
// the new-values grid.
struct LotRenameRow {
    LotKey oldKey;
    LotKey newKey;
    double lotIndexNo = 0;  // 標準宅地番号№
    QString shortName;      // 略称
    double seiriNo = 0;     // 整理番号
    double useNo = 0;       // 用途区分№
    QString use;            // 用途区分
    double blockNo = 0;     // 分科会№
    QString block;          // 分科会
    double appraiserNo = 0; // 担当鑑定士№
    QString appraiser;      // 担当鑑定士
};

// The per-lot databases both conversions rewrite besides the municipality files, SI_04.MDB and SI_HOSEI.MDB (upper
// case).
const QStringList &RenamedLotDatabases();

// Row r of the two grids (columns 2 to 15 as the screen lays them out; an empty number cell reads 0).
LotRenameRow ReadLotRenameRow(const GridModel &oldGrid, const GridModel &newGrid, int r);

// Converts the row's old key to its new key in every database of the work folder (no trailing separator needed);
// `directCases`: the screen's "直接法マスタの宅地番号も変更する。". Every refusal and error is told to the user; true
// when the row was converted. A refused or failed row leaves every file as it was.
bool Cnv_LotRow(const QString &workFolder, const LotRenameRow &row, bool directCases);

// The same with the new key = the old key with 標準宅地番号 replaced by `fullWidthLotNo`. No move between
// municipalities; a register row other than the lot's own that already holds the new key refuses the row as the key
// change does.
bool Cnv_LotRowZenkaku(const QString &workFolder, const LotRenameRow &row, const QString &fullWidthLotNo,
                       bool directCases);

} // namespace doza
