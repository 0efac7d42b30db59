#pragma once
// What the import steps share: the lot's databases opened through the point's one save, and field writes
// that leave a field as it was when it cannot take the value.
#include <QString>
#include <QVariant>

#include "handover/tokyo/import/TokyoItemImport.h"

namespace doza {

class Database;
class LotTransaction;
class Recordset;

using TokyoCreateDb = void (*)(long fileNo, const QString &path, Database &db);

// The work folder's file through the running save, made with `create` when missing; null when the opener
// refused it (it has told the user, and the save then keeps nothing of the point).
Database *OpenTokyoStepDb(LotTransaction &tx, const TokyoItemImport &in, const QString &fileName, TokyoCreateDb create);

// The text of a format column with every "@cl@" turned back into CR LF.
QString TokyoCellLines(const TokyoItemImport &in, int row, int formatColumn);

// Sets the field, or leaves it as it was when the field cannot take the value (or is missing); the import goes
// on either way. False when it was left.
bool SetFieldQuiet(Recordset &rs, const QString &field, const QVariant &value);
// The key into the row being added or edited, part by part as above.
void WriteLotKeyQuiet(Recordset &rs, const LotKey &key);
// Seeks the key on IDX1 and edits the row, or adds one with every text empty and every number 0. True when
// found.
bool EditOrAddLotRow(Recordset &rs, const LotKey &key);

} // namespace doza
