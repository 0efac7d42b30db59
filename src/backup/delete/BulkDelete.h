#pragma once
// Bulk deletion of a work file's data files: the fixed list of file kinds the deletion screen offers, the
// removal of one kind's files and of the drawing images the drawing lists name. Everything goes to the desktop
// trash.
#include <QString>
#include <QStringList>
#include <span>

namespace doza {

// One row of the deletion list: a group heading (no files) or a kind of data file.
struct BulkDeleteRow {
    const char16_t *caption;
    QStringList files;   // names or patterns ("?", "*") relative to the work folder
    bool reEvaluation;   // ticked by the preset "再評価対象ON"
    int drawings = -1;   // 1 the case drawings, 0 the current-state drawings go first; -1 none
    bool isGroup() const { return files.isEmpty(); }
};

// Rows 1 to 46 of the list, in their fixed order (index 0 is row 1).
std::span<const BulkDeleteRow> BulkDeleteRows();
// The row that the settings hide unless 親子格差(ｸﾞﾙｰﾌﾟ) is chosen.
inline constexpr int kBulkDeleteGroupRow = 25;

// What a deletion did.
struct DeleteTally {
    int moved = 0;  // files that went to the trash
    int failed = 0; // files that stayed, or drawing lists that could not be read
    DeleteTally &operator+=(const DeleteTally &o) {
        moved += o.moved;
        failed += o.failed;
        return *this;
    }
};

// Moves the files of the folder that match the name (a pattern when it holds "?" or "*"; compared without
// regard to letter case) to the trash. A missing file or a pattern matching nothing does nothing.
DeleteTally DeleteWorkFiles(const QString &folder, const QString &name);

// Moves to the trash the picture files (bitmap, JPEG, PNG, PDF by their first bytes) of the folder that the
// drawing list names: kind 1 table 図形１ of "SI_MAP.MDB", kind 0 T_HYOTAKU of "GenkyoMap.MDB". Nothing when
// that database is missing; the databases themselves stay. A list that cannot be read moves nothing.
DeleteTally Picture_Del(int kind, const QString &folder);

} // namespace doza
