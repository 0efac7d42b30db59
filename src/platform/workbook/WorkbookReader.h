#pragma once
// Reading Excel workbooks without a spreadsheet program: Excel 97-2003 (.xls) and Excel 2007 and later
// (.xlsx) files give the same sheets and cells. A workbook is read whole when opened.
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace doza {

struct ReadCell {
    enum class Kind { Empty, Number, Text, Boolean, DateTime };
    Kind kind = Kind::Empty;
    // Number and Boolean (1 or 0): the value; DateTime: the serial day number (days since 1899-12-30,
    // the time of day as the fraction).
    double number = 0;
    QString text;         // Text: the text
    QString numberFormat; // the cell's number format code where the file says it, else empty
    bool isEmpty() const { return kind == Kind::Empty; }
};

struct ReadSheet {
    QString name;
    // False when the sheet could not be read (its cells are then empty); the other sheets still are.
    bool readable = true;
    int rowCount = 0, colCount = 0; // one past the last row and column holding a cell
    std::map<std::pair<int, int>, ReadCell> cells;
    // Zero-based row and column; an empty cell outside what the sheet holds.
    const ReadCell &cell(int row, int col) const;
    // CellDisplayText of the cell.
    QString text(int row, int col) const;
};

struct ReadBook {
    std::vector<ReadSheet> sheets; // in the workbook's order
    // The sheet of that name, compared without regard to case as the spreadsheet does; none when missing.
    const ReadSheet *sheet(const QString &name) const;
};

// Opens the workbook at the path, told .xls or .xlsx by its first bytes (the extension only when they say
// neither); none (with a message for the user) when it is missing, damaged, password-protected or of
// another kind.
std::optional<ReadBook> ReadWorkbook(const QString &path, QString *error = nullptr);
std::optional<ReadBook> ReadXlsWorkbook(const QString &path, QString *error = nullptr);
std::optional<ReadBook> ReadXlsxWorkbook(const QString &path, QString *error = nullptr);

// The text the spreadsheet gives for the cell's plain value, its value as CStr writes it (Nz_Str): numbers
// with up to 15 significant digits ("." as the point, no grouping, exponent form from 1E+15 and below
// 1E-04), dates as yyyy/MM/dd with " H:mm:ss" when they carry a time (a time alone for day 0); a number
// cell whose format is a date format is a date; booleans as the spreadsheet shows them, TRUE/FALSE; the
// empty text for an empty cell.
QString CellDisplayText(const ReadCell &cell);
// Whether a number format code shows a date or time (its y, m, d, h or s outside quotes, brackets and
// escapes; "[h]" elapsed-time forms included).
bool IsDateFormat(const QString &code);

} // namespace doza
