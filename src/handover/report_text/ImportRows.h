#pragma once
// What every store of an imported report shares: the lot's files opened through its one save, the lot's row
// found or added blank, and record columns copied into fields by name.
#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace doza {

class ClsTVovovFmt2024;
class Database;
class Recordset;
struct ImportLot;
struct LotKey;

// A record column and the field it is stored in.
struct ImportField {
    const char16_t *column;
    const char16_t *field;
};

// The work-folder file through the lot's save, made with `create` when missing. Throws when the opener refused
// it (it has told the user), so the lot is rolled back.
Database &OpenImportDb(ImportLot &lot, const QString &fileName,
                       const std::function<void(long fileNo, const QString &path, Database &db)> &create);
// The same for a file at a path of its own (a register of another municipality).
Database &OpenImportDbAt(ImportLot &lot, const QString &path, const std::function<void(const QString &)> &create);

// Seeks the lot on IDX1: an existing row is edited in place, a missing one added with every field 0 or empty;
// then the key is written. True when the row existed.
bool EditOrAddLotRow(Recordset &rs, const LotKey &key);

// The record's value of a column, as a field of that type takes it: an empty text in a number field is 0 (the
// value of a field the record leaves blank); any other value unchanged.
void SetFieldFromColumn(Recordset &rs, const QString &field, const ClsTVovovFmt2024 &rec, const QString &column);
void SetFieldsFromColumns(Recordset &rs, const ClsTVovovFmt2024 &rec, std::span<const ImportField> fields);

// The column maps of the stores (title page, report conditions; register), for the check that every column
// is one of the record's: a misspelt one would read empty without a word.
std::vector<ImportField> TitleTreeImportFields();
std::vector<ImportField> RegisterImportFields();

} // namespace doza
