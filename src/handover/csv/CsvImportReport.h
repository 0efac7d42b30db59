#pragma once
// What the CSV imports read and passed over: the file read whole (or refused whole), the records left out
// and the completion text that names them, so that no run reports a plain success after leaving records out.
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "common/CsvReader.h"

namespace doza {

// A file the run does not read at all; message names the file, the line and why. Nothing has been written.
class CsvFileRefused : public std::runtime_error {
public:
    explicit CsvFileRefused(const QString &text);
    QString message;
};

struct CsvImportTally {
    QString path;
    CsvReadNotes notes;
    int fieldCount = 0;      // the field count every imported record must have
    int wrongFieldCount = 0; // records of another field count, left out
    int noKey = 0;           // records without the key their card needs, left out
    int records = 0;         // records the file holds (a blank line only for a run of one field)
    bool headerLine = false; // the first record is a header line
    int writing = 0;         // the record being written (its number in the file, from 1); 0 between records
};

// Where a run stopped, for the error box: the file's name and the record being written; empty when none was.
QString CsvStopPlace(const CsvImportTally &t);

// Every record of the file; throws CsvFileRefused when the file cannot be opened or read (reader errors,
// NUL characters, text that is no CP932). What the reader passed over goes to tally.notes.
std::vector<CsvRecord> ReadCsvFileWhole(const QString &path, CsvImportTally &tally);

// The first record of the file, for the list of its columns; throws CsvFileRefused naming the file and why when
// the run would refuse it (it cannot be opened or read, NUL characters, text that is no CP932, a UTF-8 text) or
// it holds no record at all.
QStringList ReadCsvFirstRecord(const QString &path);

// Whether a record has the run's field count; one of another count is counted in the tally, unless it is a
// blank line (one empty field), which holds no record.
bool CsvRecordFits(const QStringList &fields, CsvImportTally &tally);

bool CsvImportLeftOut(const CsvImportTally &tally);
// True when the file holds no record to import: none at all, or the header line only.
bool CsvImportNothingInFile(const CsvImportTally &tally);
// done as it stands, followed, when records were left out, by the file and each reason with its count, and
// when the file held nothing to import, by what it held.
QString CsvImportDoneText(const QString &done, const CsvImportTally &tally);
// The completion box: information when every record was read, exclamation when some were left out.
void ShowCsvImportDone(const QString &done, const CsvImportTally &tally);

} // namespace doza
