#pragma once
// Small pieces the steps of the lot check chain share: the files they join in the running LotTransaction,
// the number formats of their messages and the value rows of the case cards.
#include <QString>
#include <QVariant>

#include "lots/LotKey.h"

namespace doza {

class Database;
class LotTransaction;
class Recordset;

// The table-type record set of a file's 主テーブル (or `table`) kept open for the whole run, so a chain over
// many lots seeks without reopening. Null database: null.
Recordset *ChainTable(LotTransaction &scope, Database *db, const QString &table = QStringLiteral("主テーブル"));

// The file of the work folder joined into the run, or null when it does not exist.
Database *ChainOpen(LotTransaction &scope, const QString &path);

// "######": a whole number without leading zeros; 0 prints as nothing.
QString FormatNo6(double value);

// A number field of the current row; a missing field or null reads 0.
double NumField(const Recordset &rs, const QString &field);
// A text field of the current row; a missing field or null reads empty.
QString TextField(const Recordset &rs, const QString &field);

// Writes 値 of the value row (管理１, 管理２, 頁番号, 値番号), adding the row when missing.
void WriteValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo,
                   const QVariant &value);
// 値 of the value row as a number, 0 when missing.
double ReadValueRow(Recordset &rs, const QString &kanri1, double kanri2, double page, double valueNo);

} // namespace doza
