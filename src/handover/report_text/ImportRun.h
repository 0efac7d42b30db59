#pragma once
// The store loop of the report import: every ticked row of the import grid, copied back into the format
// record, stored into the open work file as one unit per lot.
#include <QString>
#include <functional>

namespace doza {

class ClaSpread;
class ClsTVovovFmt2024;

// What the screen shows while the loop runs; every member may be empty.
struct ImportProgress {
    std::function<void(int maximum)> start;
    std::function<void(int done, const QString &status)> step;
};

struct ImportRunResult {
    int stored = 0;
    int failed = 0;
};

// The lot as the status line names it: 標準地番号1, 標準地番号2 as "######", and "－" with 標準地番号3 unless 0.
QString ImportLotLabel(const ClsTVovovFmt2024 &rec);

// Stores the report held by the record: its key, then every store in turn through one save, committed
// together. The shared title values follow the title page as written (so a page made here keys the summary).
// Throws on a failure, with nothing of the lot written and the title values as they were.
void StoreImportedReport(ClsTVovovFmt2024 &rec);

// The lines the reading of a damaged file leaves out: the damaged line `line` (its record as far as its fields
// went, read into a cleared record with the result `result`) and every line after it, read on to the end, each
// named "n行目" with its lot where its fields give one. A line that cannot be read at all ends the list there.
QStringList LinesLeftUnread(ClsTVovovFmt2024 &rec, int line, qint16 result);

// StoreCheckedReports: the rows ticked in column 2, top to bottom. The first lot that fails is left as it was
// and ends the loop: the standard error box names it by its row of the list, the lots before it stay stored,
// and neither the settings are reloaded nor the end told. After the last lot the settings record and the title
// values are reloaded and the end is told, with the lines of the file that were never listed (`unread`, from
// LinesLeftUnread).
ImportRunResult StoreCheckedReports(ClsTVovovFmt2024 &rec, ClaSpread &spread, const ImportProgress &progress = {},
                                    const QStringList &unread = {});

} // namespace doza
