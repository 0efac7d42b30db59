#pragma once
// One listed file handed from the import wizard to the importer of its case kind: the rows of the list in
// reading order, the staged file they were read from and the wizard's options and hooks.
#include <QString>

#include <functional>
#include <vector>

#include "publicfmt/PubRun.h"
#include "publicfmt/import/T01ImportRows.h"

namespace doza {

struct PubImportRow {
    bool ticked = false;
    int recordNo = 0;    // the record's number among the records of the file (1 = first line)
    QString collect1;    // column 3: collection case number, text
    double collect2 = 0; // column 4
    QString key1;        // column 5: case number, text
    double key2 = 0;     // column 6
};

struct PubImportRun {
    QString stagedFilePath;
    QString currentSourceFile;   // deleted to the trash after a complete run of kind option 0
    bool listingComplete = true; // the list holds every record of the file; a part list keeps the file
    int kindOption = 0; // the wizard's kind option: 0 ①取引事例（宅地）, 12 ②取引事例, rental otherwise
    std::vector<PubImportRow> rows;
    T01ImportOptions options;
    PubRunHooks hooks;                    // untick(row index), status, progress, checkAbort
    std::function<void(int row)> showRow; // scrolls the list to the row being read
    bool stopped = false;                 // set by the importer when the run was stopped
    bool openFailed = false;              // set by the importer: its case database could not be made or opened
};

// Transaction cases into folder + dbName ("SI_T01.MDB"); the number of cases written.
int JIREI_T01(const QString &folder, const QString &dbName, PubImportRun &run);
// Rental cases into folder + dbName ("SI_S05.MDB"); the number of cases written.
int JIREI_S05(const QString &folder, const QString &dbName, PubImportRun &run);

} // namespace doza
