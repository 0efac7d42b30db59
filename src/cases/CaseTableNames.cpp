/*
 * Keeps one shared record of the table names for the case kind last selected, and builds names and
 * lookups around it. Selecting a kind fills the record from its CaseKindRow, and asking for one
 * table name selects the kind first. The existence check works apart from that record, on the work
 * file's own database.
 */
#include "cases/CaseTableNames.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "platform/db/Recordset.h"
#include "storage/CaseKinds.h"

namespace doza {

namespace {

CaseTableContext g_caseTables;

} // namespace

CaseTableContext &caseTables() {
    return g_caseTables;
}

void ResetCaseTables() {
    g_caseTables = CaseTableContext{};
}

// A kind that FindCaseKind does not find leaves the three names as the previous call set them; the
// column range is set either way.
void Jirei_SetTableNames(const QString &kindName) {
    g_caseTables.giJireiCondColFirst = 1;
    g_caseTables.giJireiCondColLast = 5;
    if (const CaseKindRow *k = FindCaseKind(kindName)) {
        g_caseTables.gszJireiTable1 = QString::fromUtf8(k->header);
        g_caseTables.gszJireiTable2 = QString::fromUtf8(k->values);
        g_caseTables.gszJireiTable3 = QString::fromUtf8(k->codes);
    }
}

// Also switches the shared names to `kindName`, for every later reader of caseTables().
QString Jirei_TableName(const QString &kindName, int part) {
    Jirei_SetTableNames(kindName);
    switch (part) {
    case 1:
        return g_caseTables.gszJireiTable1;
    case 2:
        return g_caseTables.gszJireiTable2;
    case 3:
        return g_caseTables.gszJireiTable3;
    default:
        return QString();
    }
}

QString JireiDB_PrefixCrd(const QString &name, int mode) {
    if (mode == -1)
        mode = folders().giJireiStoreMode;
    switch (mode) {
    case 1:
        return QStringLiteral("KO_") + name;
    case 2:
        return QStringLiteral("CO_") + name;
    default:
        return QStringLiteral("CRD_") + name;
    }
}

bool S01_CaseExists(const QString &kanri1, double kanri2) {
    // File number 7 gives /0007/SI_S01.MDB.
    const QString path = folders().gszDataPath + QStringLiteral("/%1/SI_S01.MDB").arg(workFile().glFileNo, 4, 10, QLatin1Char('0'));
    // Set even when the file is missing and the answer is false.
    pickList().gszMdbPath = path;
    if (!FileExists(path))
        return false;
    // A file that cannot be read goes to the caller, not taken for one without the case: the callers ask before
    // they make a case anew over one that exists.
    bool found = false;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
        // Seek compares against the current index, so this comes first.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), kanri1, kanri2);
        found = !rs.NoMatch();
    });
    return found;
}

} // namespace doza
