#pragma once
// Readers the approach fillers of the association files share: a value of a case's value table, a cell of a
// lot's correction grid, an era year as a Gregorian year, and a column set from a value that may fail to read.
#include <QString>
#include <QVariant>

#include "exchange/KyokaiFmt.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"

namespace doza {

class Recordset;

// 値 of the value row (管理１, 管理２, 頁番号, 値番号) of a case value table on IDX1 (Get_Data); 0 when the table
// is not open, the row is missing or the seek fails.
double AssocCaseValue(Recordset *values, const QString &kanri1, double kanri2, double page, double valueNo);

// Seeks the case (管理１, 管理２) in a case header table on IDX1; true when its row is current.
bool SeekCaseHeader(Recordset &header, const QString &kanri1, double kanri2);

// 値 of the cell (№, 列, 行) of the lot in a サブテーブル on IDX1; 0 when the table is not open, the cell is
// missing or the seek fails.
double Get_SubData(Recordset *grid, const LotKey &key, double no, double col, double row);

// The Gregorian year of an era year (令和 5 → 2023); 0 for the empty era, the year 0 or an era the era table
// does not know.
double Get_SeirekiYear(const QString &era, double eraYear);

// Sets the column to what `read` gives; a read that fails leaves the column as it was, so one bad field
// costs only its own column.
template <class Read> void PutColumn(ClsKyokaiFmt &rec, const QString &column, Read &&read) {
    try {
        rec.SetCOLDATA(column, QVariant(read()));
    } catch (const DbError &) {
    }
}

} // namespace doza
