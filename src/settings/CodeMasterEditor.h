#pragma once
// What the code-master editor reads, sorts and stages, without its widgets. A grid is held as rows of cell
// texts: grid row i at [i - 1], column c at [c - 1], as LotCode_SaveGrid takes it.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace doza {

using CodeGridRows = QList<QStringList>;

// One column of the editor grid: heading, input length in Shift-JIS bytes, width in characters, and whether
// it starts hidden (the personal fields of the appraisers).
struct LotCodeEditorColumn {
    const char16_t *heading;
    int bytes;
    double width;
    bool hidden;
};
// The columns of a kind, column 1 (the code) first; empty for another kind.
std::vector<LotCodeEditorColumn> LotCodeEditorColumns(int kind);

// An empty grid of the kind: its editor rows, each with one empty text per column.
CodeGridRows EmptyLotCodeRows(int kind);

// The kind's file in the installed base folder "KIHON/CODE_SI" under the program folder.
QString LotCodeBasePath(int kind, int prefCode);

// Reads a code master into the kind's grid rows: each entry into the row of its 行番号 (others are left
// out), the code and the two numeric appraiser columns empty when 0. Mode 0 reads the user's file (made
// when missing); mode -1 the base file, made writable first. False, rows untouched, when the base file is
// missing.
bool LotCode_ReadRows(int kind, int prefCode, int mode, CodeGridRows &rows);

// The appraisal system's master of a kind and prefecture: folder + "/MST/MST_" + kind as three digits +
// "_" + prefecture as two digits + ".mdb", an existing file in whatever letter case it has.
QString RoDezavaMasterPath(const QString &folder, int kind, int prefCode);
// Reads the appraisal system's "マスタ" (ReadSiblingTable) into the kind's grid rows: municipalities (kind 3) into the row of
// their 行番号, appraisers (kind 4) from row 1 on in reading order, leaving out code 0. Rows of another
// kind stay empty.
CodeGridRows ReadRoDezavaMaster(const QString &path, int kind);

// Sorts rows first to last (counted from 1) by the keys; equal rows keep their order. Numeric keys compare
// the value of the cell text, other keys the Shift-JIS bytes. Empty cells go last in either direction, so
// that the entries stay at the top of the grid.
struct CodeRowSortKey {
    int column;
    bool numeric = true;
    bool descending = false;
};
void SortCodeRows(CodeGridRows &rows, int first, int last, const std::vector<CodeRowSortKey> &keys);

// The files of a marked kind that a backup stages: every prefecture's file for kinds 3 to 5
// ("sicd_3??.MDB"), the one file otherwise.
QString LotCodeBackupPattern(int kind);

// The appraisal system's folder as the editor keeps it in "Vovov.ini"; SiblingFolderDefault() when none is
// kept.
QString LoadRoDezavaFolder();
void SaveRoDezavaFolder(const QString &folder);

// The kind the disc import fills (0 none, 3, 4 or 5), set by the editor before it opens the import.
int &giCodeMasterKind();

} // namespace doza
