#pragma once
// What the two case stores of the import share: reading the record's columns, the seek-or-add of a case's
// header and value rows, and the code-to-name lookups in the masters.
//
// A field whose value the database refuses (too long, not a number, a field an older file lacks) is passed
// over and the rest of the case is still written; a row that cannot be saved or a case file that cannot be
// opened is thrown, so the lot is rolled back whole.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace doza {

class Database;
class Recordset;
struct ImportLot;

// The column of the record; the empty text when the record has no such column.
QVariant ImportColumn(const ImportLot &lot, const QString &name);
// Nz_Num of the column (empty 0, thousands separators dropped).
double ImportNumber(const ImportLot &lot, const QString &name);
// The leading number of the column's text, 0 when there is none.
double ImportLeadingNumber(const ImportLot &lot, const QString &name);

// The table of a case file opened in the lot's save, on IDX1.
Recordset &CaseTable(ImportLot &lot, Database *db, const QString &table);
// Seeks the case's header (or correction) row: edits it, or adds one with every text empty and every number 0.
// True when the row was added.
bool EditOrAddCaseRow(Recordset &rs, const QString &kanri1, double kanri2);
// One row of a value table (管理１, 管理２, 頁番号, 値番号, 値), added or edited and saved at once.
void PutCaseValue(Recordset &rs, const QString &kanri1, double kanri2, double page, double number, double value);
// Sets the field of the row being added or edited; a value the field refuses leaves it as it was.
void SetFieldQuietly(Recordset &rs, const QString &field, const QVariant &value);

// The name of a code in a master by list mode (Mst_LookupByMode); empty for an empty code, a missing master,
// an unknown code or a master that cannot be read.
QString MasterName(const QString &path, int mode, const QString &code);
// A code master ("CODE_nnn.MDB") of the unified code folder.
QString UnifiedCodeMaster(const QString &fileName);
// The appraiser's name in "MST_004_" + the prefecture code ("00") + ".MDB" of the case master folder.
QString AppraiserName(double prefectureCode, const QString &appraiserCode);

// Every column the stores read, for the check that the column table has them.
QStringList TransactionCaseColumns(const QString &slot);
QStringList DirectIncomeColumns();

} // namespace doza
