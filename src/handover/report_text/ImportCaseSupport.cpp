/*
 * Reads a lot's record columns as values and writes them into case tables within the lot's own
 * save. CaseTable hands out a table on the index the seeks need. EditOrAddCaseRow then leaves a
 * row open for the caller to fill and update, while PutCaseValue finishes a value row in one call.
 * Names of codes come through MasterName, which turns a database error into an empty name.
 */
#include "handover/report_text/ImportCaseSupport.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotTransaction.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterLookups.h"

namespace doza {

QVariant ImportColumn(const ImportLot &lot, const QString &name) {
    return lot.rec.COLDATA(name);
}

double ImportNumber(const ImportLot &lot, const QString &name) {
    return Nz_Num(lot.rec.COLDATA(name));
}

// Val stops at the first character that cannot continue the number, so "1,200" gives 1 here but
// 1200 in ImportNumber.
double ImportLeadingNumber(const ImportLot &lot, const QString &name) {
    return Val(Nz_Str(lot.rec.COLDATA(name)));
}

Recordset &CaseTable(ImportLot &lot, Database *db, const QString &table) {
    // Seek works on the current index, so the two row helpers below rely on IDX1 being set here.
    Recordset &rs = lot.tx.Table(db, table);
    if (rs.Index() != QLatin1String("IDX1"))
        rs.SetIndex(QStringLiteral("IDX1"));
    return rs;
}

bool EditOrAddCaseRow(Recordset &rs, const QString &kanri1, double kanri2) {
    rs.Seek(QStringLiteral("="), kanri1, kanri2);
    if (!rs.NoMatch()) {
        rs.Edit();
        return false;
    }
    rs.AddNew();
    // This blanks the key fields too, so the caller must set 管理１ and 管理２ before Update.
    Dbc_ClearFields(rs);
    return true;
}

void PutCaseValue(Recordset &rs, const QString &kanri1, double kanri2, double page, double number, double value) {
    rs.Seek(QStringLiteral("="), kanri1, kanri2, page, number);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("管理１"), kanri1);
    rs.SetValue(QStringLiteral("管理２"), kanri2);
    rs.SetValue(QStringLiteral("頁番号"), page);
    rs.SetValue(QStringLiteral("値番号"), number);
    rs.SetValue(QStringLiteral("値"), value);
    rs.Update();
}

void SetFieldQuietly(Recordset &rs, const QString &field, const QVariant &value) {
    try {
        rs.SetValue(field, value);
    } catch (const DbError &) {
    }
}

QString MasterName(const QString &path, int mode, const QString &code) {
    try {
        return Mst_LookupByMode(path, mode, 0, code);
    } catch (const DbError &) {
        return QString();
    }
}

QString UnifiedCodeMaster(const QString &fileName) {
    return AddBackslash(folders().gszUnifiedCodePath) + fileName;
}

QString AppraiserName(double prefectureCode, const QString &appraiserCode) {
    // Prefecture 5 gives MST_004_05.MDB.
    const QString master = AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_004_") +
                           VbFormat(prefectureCode, QStringLiteral("00")) + QStringLiteral(".MDB");
    return MasterName(master, 0, appraiserCode);
}

} // namespace doza
