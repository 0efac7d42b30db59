#pragma once
// The CSV import of direct-method income cards: the 227 import items and the run that writes each record as
// one card of the work file's direct-method case database, with the zoning, ratios and road data copied into
// the register row of the record's standard lot.
#include <QString>
#include <QStringList>

namespace doza {

constexpr int kCsvIncomeItemCount = 227;

// The item names of the mapping grid, item 1 first.
const QStringList &CsvIncomeItemNames();

struct CsvIncomeImportOptions {
    QString csvPath;
    bool headerLine = true;  // the first record is a header line and is not imported
    double prefCode = 0;     // ② prefecture code
    double cityCode = 0;     // ③ municipality code as entered
    int appraiserOption = 0; // 0 from the CSV, 1 code from the CSV and name from the master, 2 the title's
    bool autoNumber = true;  // 管理番号自動生成
    // The source column text of each item (index 0 = item 1); empty or 0 is unmapped.
    QStringList sourceColumns;
    int fieldCount = 0; // the field count every imported record must have
};

struct CsvIncomeImportResult {
    int imported = 0;
    bool completed = false; // false when an error ended the run (the error box was shown)
};

// Steps 3 to 6 of the run: the file read whole, each record of the field count written as one card (the
// card and its register row as one unit), the completion box. Errors end the run with the standard error
// box; records before stay written. The last card's key becomes directCardSession().current.
CsvIncomeImportResult RunCsvIncomeImport(const CsvIncomeImportOptions &options);

// The municipality number of a municipality code: the code above 99, else the code plus 100.
double CsvMunicipalityNumber(double cityCode);

} // namespace doza
