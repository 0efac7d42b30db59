#include "handover/report_text/ImportRows.h"

#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"

namespace doza {

Database &OpenImportDbAt(ImportLot &lot, const QString &path, const std::function<void(const QString &)> &create) {
    Database *db = lot.tx.Open(path, create);
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    return *db;
}

Database &OpenImportDb(ImportLot &lot, const QString &fileName,
                       const std::function<void(long fileNo, const QString &path, Database &db)> &create) {
    return OpenImportDbAt(lot, LotFilePath(fileName), [&create](const QString &path) {
        Database made;
        create(workFile().glFileNo, path, made);
    });
}

bool EditOrAddLotRow(Recordset &rs, const LotKey &key) {
    const bool found = SeekLot(rs, key);
    if (found) {
        rs.Edit();
    } else {
        rs.AddNew();
        Dbc_ClearFields(rs);
    }
    WriteLotKey(rs, key);
    return found;
}

void SetFieldFromColumn(Recordset &rs, const QString &field, const ClsTVovovFmt2024 &rec, const QString &column) {
    QVariant value = rec.COLDATA(column);
    const int at = rs.FieldIndex(field);
    if (at < 0)
        throw DbError::make(dberr::ItemNotFound, field);
    const DbType type = rs.Field(at).type;
    if (type != DbType::Text && type != DbType::Memo && value.typeId() == QMetaType::QString &&
        value.toString().trimmed().isEmpty())
        value = 0.0;
    rs.SetValue(at, value);
}

void SetFieldsFromColumns(Recordset &rs, const ClsTVovovFmt2024 &rec, std::span<const ImportField> fields) {
    for (const ImportField &f : fields)
        SetFieldFromColumn(rs, QString::fromUtf16(f.field), rec, QString::fromUtf16(f.column));
}

} // namespace doza
