/*
 * Reads single numbers out of tables the caller has opened, giving 0 for a closed table or a
 * database error, and converts era years. SeekCaseHeader differs: it catches no DbError and leaves
 * the table on the row it found, for the caller to read.
 */
#include "handover/association/AssocFillReaders.h"

#include "common/EraDate.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

double AssocCaseValue(Recordset *values, const QString &kanri1, double kanri2, double page, double valueNo) {
    if (!values || !values->IsOpen())
        return 0;
    try {
        return Nz_Num(SeekValueRow(*values, kanri1, kanri2, page, valueNo));
    } catch (const DbError &) {
        return 0;
    }
}

bool SeekCaseHeader(Recordset &header, const QString &kanri1, double kanri2) {
    header.SetIndex(QStringLiteral("IDX1"));
    header.Seek(QStringLiteral("="), kanri1, kanri2);
    return !header.NoMatch();
}

double Get_SubData(Recordset *grid, const LotKey &key, double no, double col, double row) {
    if (!grid || !grid->IsOpen())
        return 0;
    try {
        return SeekLot(*grid, key, {no, col, row}) ? Nz_Num(grid->Value(QStringLiteral("値"))) : 0;
    } catch (const DbError &) {
        return 0;
    }
}

double Get_SeirekiYear(const QString &era, double eraYear) {
    if (era.isEmpty() || eraYear == 0)
        return 0;
    // January 1st merely completes the date: era year 5 is passed as "050101", and only the year
    // of the result is used.
    ClsDate date;
    date.SetEra(era);
    date.SetWarekiDate(VbFormat(eraYear, QStringLiteral("00")) + QStringLiteral("0101"));
    date.GetSeireki();
    return Val(date.SeirekiDate().left(4));
}

} // namespace doza
