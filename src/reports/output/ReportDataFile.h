#pragma once
// Writing the report data grid to the file the appraiser hands over: a CSV file (code page 932, CR LF,
// fields quoted when they hold a comma, a quote or a line break) or a workbook.
#include <QString>
#include <QStringList>
#include <vector>

namespace doza {

class GridModel;

enum class DataFileMode { Workbook = 0, Csv = 1 };

// The file of an output: folder + appraiser number + the fixed name of the mode.
QString DataFileName(const QString &folder, const QString &appraiserNo, DataFileMode mode);

// The grid's rows 0 to MaxRows as displayed; the workbook gets the appraiser number and the row number in
// two leading columns.
std::vector<QStringList> DataFileTable(const GridModel &grid, DataFileMode mode, const QString &appraiserNo);

// Columns (1-based) that the CSV writes as general cells: their numbers lose the digit grouping.
bool IsCsvGeneralColumn(int column);
// Columns (1-based) that the workbook keeps as text.
bool IsWorkbookTextColumn(int column);

// The text of a general cell: a number with digit groups as its plain digits, anything else unchanged.
QString GeneralCellText(const QString &text);

// False with the reason; an existing file is replaced only when the new one is complete.
bool WriteDataCsv(const QString &path, const std::vector<QStringList> &table, QString *error);
bool WriteDataWorkbook(const QString &path, const std::vector<QStringList> &table, QString *error);

} // namespace doza
