/*
 * Turns the report grid into a table of display texts and writes it as a CSV file in code page 932
 * or as an .xlsx workbook. DataFileTable comes first; row 0 of its result holds the headings, and
 * both writers rely on that. The workbook table has two more columns at the left, and the column
 * tests count positions in the finished table, so a table must go to the writer of the mode it was
 * built for.
 */
#include "reports/output/ReportDataFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "common/Paths.h"
#include "common/UncarriedTexts.h"
#include "grid/GridModel.h"
#include "platform/text/Cp932.h"
#include "reports/output/ReportFields.h"
#include "reports/output/Workbook.h"

namespace doza {

QString DataFileName(const QString &folder, const QString &appraiserNo, DataFileMode mode) {
    // The workbook is written as .xlsx, so it carries that extension.
    return AddBackslash(folder) + appraiserNo +
           (mode == DataFileMode::Csv ? QStringLiteral("鑑定評価書データ出力.csv")
                                      : QStringLiteral("評価書データ出力.xlsx"));
}

std::vector<QStringList> DataFileTable(const GridModel &grid, DataFileMode mode, const QString &appraiserNo) {
    std::vector<QStringList> table;
    table.reserve(size_t(grid.MaxRows() + 1));
    for (int r = 0; r <= grid.MaxRows(); ++r) {
        QStringList line;
        if (mode == DataFileMode::Workbook) {
            if (r == 0)
                line << QStringLiteral("評価員番号(様式1より)") << QStringLiteral("評価員毎の通し番号");
            else
                line << appraiserNo << QString::number(r);
        }
        for (int c = 1; c <= grid.MaxCols(); ++c)
            line << grid.DisplayText(c, r);
        table.push_back(std::move(line));
    }
    return table;
}

// Positions equal the grid's own columns, as the CSV table has no leading columns. A grid column
// inserted before one of these ranges shifts what the range must cover.
bool IsCsvGeneralColumn(int c) {
    return (c >= 12 && c <= 14) || (c >= 63 && c <= 64) || (c >= 75 && c <= 76) || (c >= 96 && c <= 97) ||
           (c >= 180 && c <= 184) || (c >= 189 && c <= 190);
}

// The two leading columns are counted here: 3 and 4 are grid columns 1 and 2, 9 and 10 are grid
// columns 7 and 8.
bool IsWorkbookTextColumn(int c) {
    return (c >= 3 && c <= 4) || (c >= 9 && c <= 10);
}

QString GeneralCellText(const QString &text) {
    // Groups must be complete: "-1,234,567.5" becomes "-1234567.5", while "12,34" stays as it is.
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    if (grouped.match(text).hasMatch())
        return QString(text).remove(u',');
    return text;
}

namespace {

QString csvField(const QString &text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace("\"", "\"\"") + u'"';
}

// Grouped numbers count too, so "1,234" gives 1234. Leading zeros match as well and are lost in
// the value: "007" gives 7.
bool looksNumeric(const QString &text, double &value) {
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    const QString plain = GeneralCellText(text);
    if (!number.match(plain).hasMatch())
        return false;
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok;
}

} // namespace

bool WriteDataCsv(const QString &path, const std::vector<QStringList> &table, QString *error) {
    QByteArray bytes;
    UncarriedTexts uncarried;
    for (size_t r = 0; r < table.size(); ++r) {
        const QStringList &line = table[r];
        QStringList fields;
        for (int c = 0; c < line.size(); ++c) {
            // The loop goes through the whole table before giving up, so the findings of all rows
            // are gathered. The row number counts the heading row as 1.
            uncarried.checkCharacters(QString::number(r + 1) + QStringLiteral("行目"), table.front().value(c), line[c]);
            fields << csvField(IsCsvGeneralColumn(c + 1) ? GeneralCellText(line[c]) : line[c]);
        }
        bytes += ToCp932(fields.join(u',')) + "\r\n";
    }
    // Nothing is written that would carry a character as "?".
    if (!uncarried.isEmpty()) {
        if (error)
            *error = uncarried.message(QFileInfo(path).fileName());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(), which runs only
    // after a full write; on failure the old file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WriteDataWorkbook(const QString &path, const std::vector<QStringList> &table, QString *error) {
    std::unique_ptr<Workbook> book;
    SheetRef ref;
    Excel_NewWorkbook(book, ref);
    WorksheetModel &sheet = *ref.get();
    for (int r = 0; r < int(table.size()); ++r) {
        const QStringList &line = table[size_t(r)];
        for (int c = 0; c < line.size(); ++c) {
            WorkbookCell &cell = sheet.cell(r, c);
            cell.border = true;
            double v = 0;
            // Tested before the number check, so that digits in these columns stay a string.
            if (IsWorkbookTextColumn(c + 1)) {
                cell.value = line[c];
                cell.numberFormat = QStringLiteral("@");
            } else if (r > 0 && looksNumeric(line[c], v)) {
                cell.value = v;
            } else if (!line[c].isEmpty()) {
                cell.value = line[c];
            }
            // Columns as wide as their longest line, within reason.
            qsizetype longest = 0;
            for (const QString &part : line[c].split(u'\n'))
                longest = std::max(longest, Cp932ByteLength(part));
            double &w = sheet.columnWidths[c];
            // A longest line of 10 bytes asks for width 12, one of 80 bytes is held at 60; the
            // widest row wins.
            w = std::max(w, std::min(60.0, double(longest) + 2));
        }
    }
    return SaveWorkbookXlsx(*book, path, error);
}

} // namespace doza
