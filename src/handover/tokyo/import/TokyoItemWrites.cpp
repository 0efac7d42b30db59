/*
 * Opens a lot's file inside the running save, finds or adds the lot's row and writes its fields
 * one by one, turning a database error on a single field into a false result. EditOrAddLotRow has
 * to put the recordset into edit or add mode before SetFieldQuiet or WriteLotKeyQuiet writes to
 * it, and the caller must then call Update itself.
 */
#include "handover/tokyo/import/TokyoItemWrites.h"

#include "common/RecordHelpers.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace doza {

Database *OpenTokyoStepDb(LotTransaction &tx, const TokyoItemImport &in, const QString &fileName,
                          TokyoCreateDb create) {
    const long fileNo = in.fileNo;
    return tx.Open(in.workPath + fileName, [create, fileNo](const QString &path) {
        Database made;
        create(fileNo, path, made);
    });
}

QString TokyoCellLines(const TokyoItemImport &in, int row, int formatColumn) {
    return FromTokyoLineBreaks(TokyoFormatCellText(in.grid, row, formatColumn));
}

bool SetFieldQuiet(Recordset &rs, const QString &field, const QVariant &value) {
    try {
        rs.SetValue(field, value);
        return true;
    } catch (const DbError &) {
        return false;
    }
}

void WriteLotKeyQuiet(Recordset &rs, const LotKey &key) {
    // Names and values are paired by position, so LotKeyFields and LotKey::Values must keep the
    // same order and length.
    const QStringList &fields = LotKeyFields();
    const QVariantList values = key.Values();
    for (int i = 0; i < fields.size(); ++i)
        SetFieldQuiet(rs, fields.at(i), values.at(i));
}

bool EditOrAddLotRow(Recordset &rs, const LotKey &key) {
    const bool found = SeekLot(rs, key);
    if (found) {
        rs.Edit();
    } else {
        rs.AddNew();
        Dbc_ClearFields(rs);
    }
    return found;
}

} // namespace doza
