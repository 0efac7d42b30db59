#pragma once
// Null-safe reading of field values and the small record helpers that the database code shares: reading a
// field by its type, the value row of a case database, clearing a new record, the next free key, and
// closing handles without ever raising an error.
#include <QString>
#include <QVariant>
#include <vector>

#include "exchange/QuietClose.h"
#include "platform/db/Database.h"
#include "platform/db/ForwardRows.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"

namespace doza {

// Text and Memo fields through Nz_Str, other fields through Nz_Num; "" or 0 when the record set is at its
// end or its last seek found nothing. An unknown field gives an invalid QVariant (reads as "" or 0).
// Never throws.
QVariant FieldValueNz(Recordset &rs, const QString &fieldName);

// A field of a forward read's current row as Nz_Num (Nz_Str) of its value reads it, without the variant where
// the field's type allows.
double ForwardNumber(const ForwardRows &rows, int ordinal);
QString ForwardText(const ForwardRows &rows, int ordinal);

// Nz_Num of "値" of the value-table row with that key (index "IDX1"), 0 when there is none. Failures to set
// the index or to seek are thrown.
double Jirei_SeekValue(Recordset &rs, const QString &kanri1, double kanri2, double pageNo, double valueNo);

// Text and Memo fields of the row being added or edited become "", every other field 0. Never throws.
void Dbc_ClearFields(Recordset &rs);

// The largest "F_CODE" of the table, 0 when it is empty. Failures are thrown.
long Dbc_MaxCode(Database &db, const QString &table);
// The next "F_CODE" not used in the table (index "PrimaryKey"), wrapping from 2147483647 to 1. Failures are
// thrown.
long Dbc_NextFreeKey(Database &db, const QString &table);

// True when a record set can be opened on the table or query; it is closed at once. Never throws.
bool CanOpenRecordset(Database &db, const QString &source);

// Close ignoring every failure, then release the handle (as CloseAndRelease).
void Dbc_Close(Database &db);
void Dbc_Close(Recordset &rs);
void Dbc_CloseAndRelease(Database &db);
void Dbc_CloseAndRelease(Recordset &rs);

// Deletes the files matching the path or pattern; every failure is ignored.
void KillFileQuiet(const QString &pathOrPattern);

// Releases every element (without closing it).
template <class T> void ReleaseObjArray(std::vector<T> &objects) {
    for (T &o : objects)
        o = T();
}

// Process-wide database cells. Element 1 of gaoLotDb is shared by the lot records and the upgrade engine;
// element 1 of gaWizHendoCaseDb holds the rate wizard's case database.
struct DbArrayContext {
    std::vector<Database> gaoLotDb = std::vector<Database>(2);
    std::vector<Database> gaWizHendoCaseDb = std::vector<Database>(2);
};
DbArrayContext &dbArrays();
// Closes and clears every cell (tests).
void ResetDbArrays();

} // namespace doza
