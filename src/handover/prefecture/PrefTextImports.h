#pragma once
// Modes 2 to 4 of the prefectural import screen: the prefecture's 評価員.txt, 文章登録.txt and 収益価格.txt
// (layouts of the topology set) listed in the grid, and the ticked rows stored into the title page, the
// sales-comparison, cost, income and decision records and the lot tree of the open work folder. Every line is
// cut through the quoted-line placeholders; a line whose field count is not the file's is skipped.
#include <QString>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

// The lines of a file that a reader passed over because they do not hold the file's number of fields: how
// many, and the line number (from 1, the heading line counted) of the first.
struct PrefSkippedLines {
    int count = 0;
    int firstLine = 0;
    int fieldCount = 0; // the count the file's lines must have
    void note(int line) {
        if (count++ == 0)
            firstLine = line;
    }
};
// What the completion says of them; empty when no line was passed over.
QString PrefSkippedLinesText(const PrefSkippedLines &skipped);
// "取込が完了しました。" and that.
QString PrefCompletionText(const PrefSkippedLines &skipped);
// A store's failure: its description and, once a grid row was being stored (row > 0), the row the run stopped at and
// that the rows before it are in.
QString PrefStoppedText(const QString &description, int row);

// Empties the grid and fills it from the file (record field k in column k + 1, unticked). Failures (the file cannot be opened, a heading with more
// fields than a record) are told with the mode's prefix; the rows read so far stay. False after a failure.
// Lines of another field count are not listed; `skipped` counts them.
bool ReadAppraiserText(GridModel &grid, const QString &path, PrefSkippedLines *skipped = nullptr);
bool ReadSentenceText(GridModel &grid, const QString &path, PrefSkippedLines *skipped = nullptr);
bool ReadIncomeText(GridModel &grid, const QString &path, PrefSkippedLines *skipped = nullptr);

// Store the ticked rows into the open work folder and tell the outcome. The appraiser goes to the title
// page in one save; each lot of the other two is saved as one unit (its records and its lot-tree entry), so
// an error keeps the lots saved before it and nothing of the failing lot. False after an error or with no
// ticked row. The completion names the lines the reading passed over (`skipped`).
bool StoreAppraiser(GridModel &grid, const PrefSkippedLines &skipped = {});
bool StoreSentences(GridModel &grid, const PrefSkippedLines &skipped = {});
bool StoreIncomeReasons(GridModel &grid, const PrefSkippedLines &skipped = {});

// 項目１ of the prefecture master's row whose コード is the code; the empty text without master or row.
QString LookupPrefectureName(qint16 code);

// Adds the lot to the lot tree as the last top-level lot unless it is there; a lot already in the tree keeps
// its place and parent. Joins a running save.
void EnsureLotInTree(const LotKey &key);

} // namespace doza
