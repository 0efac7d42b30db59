/*
 * Carries area rates between a grid and an exchange file, with memory rows as the step in between.
 * On the way out the area names are checked first, then the shared rate-copy code builds and
 * writes the lines. On the way in ReadTimeRateFolder turns a folder's file into rows, and
 * RestoreTimeRateRows merges the rows it is handed into a grid. Parsing touches no grid, so a
 * refused file leaves the table as it was.
 */
#include "cases/rates/RateExchange.h"

#include <QFile>

#include "cases/calc/RateTableCopy.h"
#include "cases/rates/TimeRateTable.h"
#include "common/Paths.h"
#include "common/SequentialText.h"
#include "grid/GridModel.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr double kRateLimit = 999.99;

// A missing item, a blank one and text that is not wholly a number all give no value, so an empty
// item is never taken for 0.
std::optional<double> Number(const std::optional<QString> &item) {
    if (!item)
        return std::nullopt;
    bool ok = false;
    const double v = item->trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A missing rate counts as out of range, which lets the caller test both with one call. The limits
// themselves pass: 999.99 is accepted, 1000 is not.
bool RateInRange(const std::optional<double> &v) {
    return v && *v >= -kRateLimit && *v <= kRateLimit;
}

} // namespace

QByteArray TimeRateBytes(const GridModel &rates) {
    return RateCopyBytesOf(rates, kTimeRateTag, kTimeRateCols);
}

std::optional<std::vector<TimeRateRow>> ParseTimeRateFile(const QByteArray &bytes, int &count) {
    count = 0;
    SequentialItemReader in(FromCp932(bytes));
    // The header's text is not checked: only its count and the records' layout decide.
    if (!in.text())
        return std::nullopt;
    const std::optional<double> n = Number(in.text());
    // The cast drops decimals, so 2.5 becomes 2, differs from itself and is refused.
    if (!n || *n < 0 || *n != double(qint64(*n)))
        return std::nullopt;
    // Set before the records are read, so the caller gets the count even when a later record
    // refuses the file.
    count = int(*n);
    std::vector<TimeRateRow> rows;
    // Records run to the end of the file; the count only says whether there are any.
    while (!in.atEnd()) {
        // All four items are taken before any is judged, in the order the file holds them, so the
        // reader then stands at the next record.
        const std::optional<double> number = Number(in.text());
        const std::optional<QString> name = in.text();
        const std::optional<double> annual = Number(in.text());
        const std::optional<double> monthly = Number(in.text());
        if (!number || !name || !RateInRange(annual) || !RateInRange(monthly))
            return std::nullopt;
        // The numbers were checked first: a nameless row is dropped only when its rates are valid,
        // otherwise it refuses the file.
        if (name->isEmpty())
            continue;
        rows.push_back({*name, *annual, *monthly});
    }
    return rows;
}

bool ExportTimeRateTable(const GridModel &rates, const QString &folder, const std::function<void(int)> &progress) {
    if (!RateNamesCarried(rates, kTimeRateFileName))
        return false;
    return ExportRateCopyFile(RateCopyLinesOf(rates, kTimeRateTag, kTimeRateCols), kTimeRateFileName, folder,
                              progress);
}

std::vector<TimeRateRow> ReadTimeRateFolder(const QString &folder) {
    const QString path = ResolvePath(AddBackslash(folder) + kTimeRateFileName);
    QFile file(path);
    if (folder.trimmed().isEmpty() || !FileExists(path) || !file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("復元するファイルが存在しません！"), vbExclamation);
        return {};
    }
    int count = 0;
    const std::optional<std::vector<TimeRateRow>> rows = ParseTimeRateFile(file.readAll(), count);
    // A header count of 0 means no data even if records follow it.
    if (!rows || count == 0) {
        MsgBox(QStringLiteral("対象データが存在しません！"), vbInformation);
        return {};
    }
    return *rows;
}

int RestoreTimeRateRows(GridModel &rates, const std::vector<TimeRateRow> &rows,
                        const std::function<void(int)> &progress, QStringList *tooLong) {
    int written = 0;
    for (const TimeRateRow &row : rows) {
        if (!RateAreaNameFits(row.name, tooLong))
            continue;
        // Asked again for each row because the rows written before it have already changed the
        // grid. 0 means there is no place.
        const int target = RateRestoreTarget(rates, kTimeRateRows, row.name);
        if (target == 0)
            continue;
        rates.SetText(1, target, row.name);
        rates.SetText(2, target, CStr(row.annual));
        rates.SetText(3, target, CStr(row.monthly));
        ++written;
        if (progress)
            progress(written);
    }
    return written;
}

} // namespace doza
