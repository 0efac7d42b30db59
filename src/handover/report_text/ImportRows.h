#pragma once
// What the import stores share: a lot's database opened through the lot's save, the row of a key added or
// edited in place, and the mapping of record columns onto fields.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <span>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

class ClsTVovovFmt2024;
class Database;
class Recordset;
struct ImportLot;

using CreateLotDatabase = void (*)(long fileNo, const QString &path, Database &db);

// The work folder's file through the lot's save, made with `create` when missing. Throws when it cannot be
// opened (the opener has told the user), so the lot is not stored in part.
Database &OpenImportDatabase(ImportLot &lot, const QString &fileName, CreateLotDatabase create);
// The same for a file at a path of its own (a register of another municipality).
Database &OpenImportDatabaseAt(ImportLot &lot, const QString &path, const std::function<void(const QString &)> &create);

// All five parts empty or 0: the record names no lot and the approach stores write nothing.
bool HasNoLotKey(const LotKey &key);

// Seeks IDX1 on the key (and the index's further values); edits the row found, or adds one with every number 0
// and every text empty. The key is written either way; the further values are the caller's. True when found.
bool EditOrAddRow(Recordset &rs, const LotKey &key, const QVariantList &more = {});

// How a record column becomes a field value.
enum class ColumnKind {
    ByField, // as the field's type takes it: an empty text in a number field is 0, any other value unchanged
    Number,  // Nz_Num: an empty column gives 0
    Text,    // Nz_Str
    EraCode, // the era master's code of the era name (0 when empty or unknown)
};

struct ColumnField {
    const char16_t *column; // after the caller's column prefix
    const char16_t *field;  // after the caller's field prefix
    ColumnKind kind = ColumnKind::ByField;
};

QVariant ColumnValue(const ClsTVovovFmt2024 &rec, const QString &column, ColumnKind kind);

// What a map's names are set in: the record's columns of a slot or a row, the fields of a slot or a row.
struct ColumnAffixes {
    QString columnPrefix, columnSuffix, fieldPrefix, fieldSuffix;
};

// Writes every pair: the affixed column into the affixed field. A field the table lacks throws.
void WriteColumns(Recordset &rs, const ClsTVovovFmt2024 &rec, std::span<const ColumnField> map,
                  const ColumnAffixes &affixes = {});

// Every record column the stores read, for the check that none is misspelt (a misspelt one would read empty
// without a word): the approach records (cost, points, decision, individuality, sales comparison with its date
// choice and area-factor rows), the title page with the report conditions, and the register.
QStringList ApproachStoreColumns();
QStringList CostPointStoreColumns();
QStringList DecisionStoreColumns();
QStringList SalesStoreColumns();
std::vector<ColumnField> TitleTreeImportFields();
std::vector<ColumnField> RegisterImportFields();

} // namespace doza
