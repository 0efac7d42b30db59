#pragma once
// Report workbooks: a copy of a template description (sheets, cells, defined names, shapes) that the page
// drawers fill in print mode 3, saved as an .xlsx file. No spreadsheet program is driven: the template is a
// text file under "Excel" in the program folder and the file is written directly.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <vector>

namespace doza {

struct CellRange {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0; // zero-based, inclusive
    bool isEmpty() const { return row2 < row1 || col2 < col1; }
};
// "B5" or "B5:D6" (letters and row numbers as the spreadsheet writes them); none when not a range.
std::optional<CellRange> ParseCellRange(const QString &text);
QString CellRangeText(const CellRange &range);

// Horizontal and vertical alignment codes of the spreadsheet: general 1, left -4131, right -4152,
// centre -4108, top -4160, bottom -4107.
inline constexpr int kXlGeneral = 1, kXlLeft = -4131, kXlRight = -4152, kXlCentre = -4108, kXlTop = -4160,
                     kXlBottom = -4107;

struct WorkbookCell {
    QVariant value;
    QString numberFormat;
    int hAlign = 0, vAlign = 0; // 0: as the template has it
    QString fontName;
    std::optional<unsigned> interiorColour; // VB colour number
    bool shrinkToFit = false;
    bool border = false; // thin continuous lines on all four sides
};

struct WorkbookShape {
    CellRange anchor; // the shape stands over these cells; its text is written into the first one
    QString text;
    bool visible = true;
};

struct WorksheetModel {
    QString name;
    std::map<std::pair<int, int>, WorkbookCell> cells;
    std::vector<CellRange> merges;
    std::map<int, double> columnWidths;   // in characters
    std::map<int, double> rowHeights;     // in points
    QHash<QString, CellRange> localNames; // names of this sheet alone
    QHash<QString, WorkbookShape> shapes;
    bool landscape = false;
    int paper = 9;

    WorkbookCell &cell(int row, int col) { return cells[{row, col}]; }
    const WorkbookCell *findCell(int row, int col) const;
    void merge(const CellRange &range);
};

class Workbook {
public:
    std::vector<WorksheetModel> sheets;
    // Names of the whole workbook: name → (sheet index, range).
    QHash<QString, std::pair<int, CellRange>> names;

    WorksheetModel *sheet(const QString &name);
    int indexOf(const WorksheetModel *sheet) const;
    // The range the name gives on the sheet: a name of the sheet, or a workbook name that refers to it.
    std::optional<CellRange> resolve(const WorksheetModel &sheet, const QString &name) const;
    void removeSheet(const QString &name);
};

// Reads a template description; none (with the reason) when it is missing or damaged.
std::optional<Workbook> LoadWorkbookTemplate(const QString &path, QString *error = nullptr,
                                             const QString &formFolder = QString());
// "sheet name=N form=F" lays the sheet out as the report form F of formFolder: its captions, and its named
// objects as names and shapes of the sheet.
std::optional<Workbook> ParseWorkbookTemplate(const QString &text, QString *error = nullptr,
                                              const QString &formFolder = QString());

// The cells whose text is longer than a cell holds, named by sheet and cell with their length.
QStringList OverlongWorkbookTexts(const Workbook &book);

// Writes the workbook as .xlsx beside the path and moves it in place when complete; false (with the reason,
// which names the file) on failure, leaving any file of that name as it was. A workbook with a text longer
// than a cell holds is not written; the reason names each such cell.
bool SaveWorkbookXlsx(const Workbook &book, const QString &path, QString *error = nullptr);

} // namespace doza
