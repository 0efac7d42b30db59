#pragma once
// The CSV export of the standard lots of one municipality: the fixed table of the 114 exportable items and
// the run that writes one line per lot, in the order of the register, with the columns the user laid out.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace doza {

// Where an item's value comes from: the prefecture code of the screen, the lot's register row (R), its
// sub-table row (S), its memo-price row (M) or its time-correction row (T).
enum class CsvItemSource { Screen, R, S, M, T };
// How a value is written: as stored, as a plain number, or as the difference of a percentage from 100.
enum class CsvItemForm { Text, Number, PlusMinus };

struct CsvExportItem {
    int no;
    const char *header;
    CsvItemSource source;
    const char *field; // empty for the screen's prefecture code
    CsvItemForm form;
};

inline constexpr int kCsvExportItemCount = 114;
// Item 1 to 114; nullptr for any other number.
const CsvExportItem *CsvExportItemAt(int no);

// A number in plain decimal notation: up to 15 significant digits, no separators, no exponent, a whole
// number without a point, 0 as "0".
QString CsvPlainNumber(double value);
// The ± form of a stored percentage: empty for an empty text; otherwise v − 100 (0 stays 0), rounded half
// away from zero to exactly one decimal ("3.3", "-3.5", "0.0").
QString CsvPlusMinusText(const QString &stored);
// The text of a stored value in a form (Null gives the empty text).
QString CsvItemValueText(const QVariant &value, CsvItemForm form);

struct CsvExportRequest {
    QString workFolder;      // the open work folder, without a trailing separator
    QString outputFolder;    // created when missing
    QStringList itemNumbers; // column 3 of each mapping row, in output order
    QStringList headers;     // column 2 of each mapping row
    QString prefectureText;  // the prefecture code as the screen shows it (item 1)
    bool headerLine = false;
};

enum class CsvExportResult {
    Completed, // the file was written, or the title's municipality has no register database
    NoTitle,   // no title record: nothing written, nothing told
    Failed,    // the standard error box was shown; the file keeps what was written
    Uncarried, // texts CP932 cannot hold were named; nothing written, the old file kept
};

// The run after the screen's checks. The municipality is that of the title record of SI_01.MDB; the file is
// "<code>_<name>.csv" in the output folder (`writtenFile` receives its path when it was started).
CsvExportResult RunCsvExport(const CsvExportRequest &request, QString *writtenFile = nullptr);

} // namespace doza
