#include "handover/report_text/ImportRows.h"

#include <stdexcept>

#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"

namespace doza {

Database &OpenImportDatabase(ImportLot &lot, const QString &fileName, CreateLotDatabase create) {
    Database *db = lot.tx.Open(LotFilePath(fileName), [create](const QString &path) {
        Database made;
        create(workFile().glFileNo, path, made);
    });
    if (!db)
        throw std::runtime_error(fileName.toStdString() + " cannot be opened");
    return *db;
}

bool HasNoLotKey(const LotKey &key) {
    return key.shikuNo == 0 && key.shiku.isEmpty() && key.lotNo.isEmpty() && key.lotNo1 == 0 && key.lotNo2 == 0;
}

void EditOrAddRow(Recordset &rs, const LotKey &key, const QVariantList &more) {
    if (SeekLot(rs, key, more)) {
        rs.Edit();
    } else {
        rs.AddNew();
        Dbc_ClearFields(rs);
    }
    WriteLotKey(rs, key);
}

QVariant ColumnValue(const ClsTVovovFmt2024 &rec, const QString &column, ColumnKind kind) {
    const QVariant value = rec.COLDATA(column);
    switch (kind) {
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
    for (const ColumnField &m : map)
        rs.SetValue(a.fieldPrefix + QString::fromUtf16(m.field) + a.fieldSuffix,
                    ColumnValue(rec, a.columnPrefix + QString::fromUtf16(m.column) + a.columnSuffix, m.kind));
}

QStringList ApproachStoreColumns() {
    return CostPointStoreColumns() + DecisionStoreColumns() + SalesStoreColumns();
}

} // namespace doza
