/*
 * Shared groundwork of the import stores: opening a lot's database, finding or adding its row, and
 * copying record columns into fields. A store opens the database, calls EditOrAddRow, then
 * WriteColumns, and must call Update itself, since nothing here saves the row. Failures are
 * thrown, which lets the caller roll the lot back.
 */
#include "handover/report_text/ImportRows.h"

#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"

namespace doza {

Database &OpenImportDatabaseAt(ImportLot &lot, const QString &path,
                               const std::function<void(const QString &)> &create) {
    Database *db = lot.tx.Open(path, create);
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    return *db;
}

Database &OpenImportDatabase(ImportLot &lot, const QString &fileName, CreateLotDatabase create) {
    // Adapts the creator to the opener, which supplies only a path: the work file's number and a
    // fresh Database are added here.
    return OpenImportDatabaseAt(lot, LotFilePath(fileName), [create](const QString &path) {
        Database made;
        create(workFile().glFileNo, path, made);
    });
}

bool HasNoLotKey(const LotKey &key) {
    return key.shikuNo == 0 && key.shiku.isEmpty() && key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0;
}

bool EditOrAddRow(Recordset &rs, const LotKey &key, const QVariantList &more) {
    const bool found = SeekLot(rs, key, more);
    if (found) {
        rs.Edit();
    } else {
        rs.AddNew();
        // Has to precede WriteLotKey, or the new row would lose its key.
        Dbc_ClearFields(rs);
    }
    WriteLotKey(rs, key);
    return found;
}

QVariant ColumnValue(const ClsTVovovFmt2024 &rec, const QString &column, ColumnKind kind) {
    const QVariant value = rec.COLDATA(column);
    switch (kind) {
    case ColumnKind::ByField:
        return value;
    case ColumnKind::Number:
        return Nz_Num(value);
    case ColumnKind::Text:
        return Nz_Str(value);
    case ColumnKind::EraCode:
        return double(Mst001_CodeByName(Nz_Str(value)));
    }
    return {};
}

void WriteColumns(Recordset &rs, const ClsTVovovFmt2024 &rec, std::span<const ColumnField> map,
                  const ColumnAffixes &a) {
    for (const ColumnField &m : map) {
        const QString field = a.fieldPrefix + QString::fromUtf16(m.field) + a.fieldSuffix;
        const int at = rs.FieldIndex(field);
        // Checked before the column is read, so a misspelt field name stops the import at once and
        // is named in the error.
        if (at < 0)
            throw DbError::make(dberr::ItemNotFound, field);
        QVariant value = ColumnValue(rec, a.columnPrefix + QString::fromUtf16(m.column) + a.columnSuffix, m.kind);
        if (m.kind == ColumnKind::ByField) {
            const DbType type = rs.Field(at).type;
            // Only a blank string is replaced: "  " in a number field becomes 0, while "12" goes
            // to SetValue unchanged. Text and memo fields keep their blanks.
            if (type != DbType::Text && type != DbType::Memo && value.typeId() == QMetaType::QString &&
                value.toString().trimmed().isEmpty())
                value = 0.0;
        }
        rs.SetValue(at, value);
    }
}

// Joins only the lists that are plain names; the title page and the register report theirs as
// ColumnField lists.
QStringList ApproachStoreColumns() {
    return CostPointStoreColumns() + DecisionStoreColumns() + SalesStoreColumns();
}

} // namespace doza
