#pragma once
// The saver of imported transaction cases: one layout-0 record becomes the header, correction, value and code
// rows of one case of the transaction case database, written as one transaction, so that a failing write
// leaves nothing of the case behind.
#include <QString>

#include <functional>

#include "platform/db/DbError.h"
#include "publicfmt/import/PubImportRun.h"
#include "publicfmt/import/T01ImportRows.h"

namespace doza {

class ClsPubFmt2027;
class Database;

// The three row builders of a case. Tests put in their own; empty members mean the real ones.
struct T01RowFillers {
    std::function<void(ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &)> header;
    std::function<void(const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &)> values;
    std::function<void(const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &)> codes;
};
// Installs the builders; returns the previous ones.
T01RowFillers SetT01RowFillers(T01RowFillers fillers);

// Save results: written, skipped (an existing case the user would not overwrite), failed (the write was
// refused and the user gave up retrying: nothing of the case was written).
enum T01SaveResult : int { kT01Failed = -1, kT01Skipped = 0, kT01Written = 1 };

class T01CaseSaver {
public:
    // db: the transaction case database, open read-write for the whole run.
    T01CaseSaver(Database &db, const T01ImportOptions &options);

    // Writes the record as the case (key1, key2). Mode 0 asks through the overwrite box before replacing an
    // existing case (unless "すべて上書き" was chosen earlier in the run); mode 1 overwrites silently and leaves
    // the case's viewing items alone.
    int SAVE_TO_01(ClsPubFmt2027 &record, const QString &key1, double key2, int mode);

    // The error of the last refused write.
    const DbError &lastError() const { return m_error; }

private:
    bool exists(const QString &key1, double key2);
    void write(const T01CaseRows &rows, int mode);
    void writeRows(const QString &table, const T01CaseRows &rows, const std::map<std::pair<int, int>, double> &cells,
                   int mode, bool isCodes);
    void writePriceLevel(const T01CaseRows &rows);

    Database &m_db;
    T01ImportOptions m_options;
    DbError m_error{0, QString()};
};

// A 管理２ as the messages show it: a whole number, nothing for 0.
QString FormatKanri2(double kanri2);

} // namespace doza
