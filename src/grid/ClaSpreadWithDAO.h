#pragma once
// A grid that lists the rows of an SQL query for output: captions and number formats come from the field
// names (the caption from the fourth character on, the decimal places from characters two and three), and
// the grid is written to a CSV file. Besides, block reads and writes, sums, locks, colours, alignment and
// row moves. Apart from the four row members, no member raises an error: a failing step is skipped and
// the member falls back to 0, the empty text or null.
//
// Rows move inside the grid (values and settings through an in-process copy); the user's clipboard is not
// touched.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "grid/GridModel.h"

class QObject;

namespace doza {

class Database;

// The save dialog of FileOut: shown with the filter ("description|pattern") and the proposed file; the
// chosen path, or the empty text when the user cancelled.
using CsvSaveDialog = std::function<QString(const QString &filter, const QString &proposedPath)>;

// The steps of a CSV output before its closing message: the dialog (a cancel stops without a message), the
// question before overwriting and the Shift-JIS file written from `text`, telling a file that cannot be made.
// The path written, or the empty text when it stopped.
QString WriteCsvFile(const CsvSaveDialog &obDialog, const QString &szFilePath, const std::function<QString()> &text);

class ClaSpreadWithDAO {
public:
    GridModel *Spread = nullptr;
    Database *obDB = nullptr;

    // Lists the query; the number of rows listed, 0 for an empty text, a failing query or no rows.
    qint32 ListSqlRecord(const QString &szSQL, bool ColWidthOptimize);
    // Col 0: every column as wide as its longest text.
    void ColWidthOptimaize(int Col);
    // Empties, from row 2 on, each cell of the column equal to the last text kept above it.
    void NoOverlap(int Col);

    // Blocks run from (Col, Row) to (Col2, Row2); Col2 0 is the last column and Row2 0 the last row.
    void CellLock(int Col, int Row, int Col2, int Row2);
    void CellUnLock(int Col, int Row, int Col2, int Row2);
    QString GetText(int Col, int Row);
    double GetValue(int Col, int Row);
    void SetText(int Col, int Row, int Col2, int Row2, const QVariant &vVal);
    void SetValue(int Col, int Row, int Col2, int Row2, const QVariant &vVal);
    void SetActiveCellVal(const QVariant &vVal);
    // Values that are numbers, empty counting 0.
    double GetBlockSum(int Col, int Row, int Col2, int Row2);
    // Shown texts read as whole numbers (rounded half to even); a text that is no number, or negative,
    // counts 0.
    double GetBlockSum2(int Col, int Row, int Col2, int Row2);
    QVariant GetActiveRowVal(int Col);
    QVariant GetActiveCellVal();
    void Activate(int Col, int Row, bool FuzzyFlg);
    void SetBackColor(int Col, int Row, int Col2, int Row2, long RGB);
    // 1 right, 2 left, 3 centre; anything else changes nothing.
    void SetHAlign(int Col, int Row, int Col2, int Row2, int Align);

    // Row 0 is the active row.
    void InsertRow(int Row);
    void DeleteRow(int Row);
    void MoveUpRow(int Row);
    void MoveDownRow(int Row);

    // Writes the whole grid as CSV (Shift-JIS) to the file chosen in the dialog, asking before overwriting,
    // then tells the user; with an owner (the calling screen) it offers to open the file's folder.
    void FileOut(const CsvSaveDialog &obDialog, const QString &szFilePath, QObject *hwnd);
    // The CSV text of the grid: captions quoted, edit cells quoted, other cells bare, each line ending in
    // CR LF with the CR LF inside it made LF.
    QString CsvText() const;
    // One line of that text without its end: the captions for row 0, the columns from FirstCol on.
    QString CsvLine(int Row, int FirstCol = 1) const;

private:
    bool hasCells() const;
    // The block with 0 for the last column or row; points the grid at it as block members do.
    GridBlock block(int col, int row, int col2, int row2);
    void swapWithNext(int row, int activeRow);
    // The sum of the terms of the block's cells that have one.
    double sumBlock(int col, int row, int col2, int row2, const std::function<std::optional<double>(int, int)> &term);
};

} // namespace doza
