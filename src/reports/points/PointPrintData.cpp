/*
 * Reads points and the title record from their databases into field maps, and wraps the opening of
 * a form page and the end of a run for the point prints. A reader clears the caller's record first
 * and fills it inside a callback that has the database open, so the data outlives the connection.
 * Values are converted when asked for, not when read.
 */
#include "reports/points/PointPrintData.h"

#include <QDir>

#include "cases/datalist/DataListState.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/PrinterSettings.h"
#include "grid/GridModel.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/appraisal/SitePrintProgress.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageOpening.h"

namespace doza {

namespace {

const QString kMainTable = QStringLiteral("主テーブル");

// Needs a record set that stands on a row; the columns are stored under their own names.
void ReadFields(const Recordset &rs, QVariantMap &fields) {
    for (int i = 0; i < rs.FieldCount(); ++i)
        fields.insert(rs.Field(i).name, rs.Value(i));
}

} // namespace

// An unknown name yields an invalid QVariant and is treated like a null column, so a misspelt
// field name raises no error here.
double PointRecord::number(const QString &field) const {
    return Nz_Num(fields.value(field));
}

QString PointRecord::text(const QString &field) const {
    return Nz_Str(fields.value(field));
}

bool ReadPointRecord(const QString &dbPath, const PointKey &key, PointRecord &record) {
    record = PointRecord{};
    bool found = false;
    // The order must match the four question marks below, and both queries use the same list.
    const QVariantList keys{key.bangouNo, key.bangou, key.bangou1, key.bangou2};
    const QString where = QStringLiteral(" WHERE 番号№ = ? AND 番号 = ? AND 番号１ = ? AND 番号２ = ?");
    WithOpenDatabase(dbPath, [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル") + where, RecordsetType::Snapshot, keys);
        // This return leaves only the callback; found stays false, as it does when the file cannot
        // be opened.
        if (rs.IsEOF())
            return;
        found = true;
        ReadFields(rs, record.fields);
        Recordset items = db.OpenRecordset(QStringLiteral("SELECT 行番号, データ FROM サブテーブル１") + where,
                                           RecordsetType::Snapshot, keys);
        // No sorting is needed, as the map orders by row number; if a number occurs twice, the row
        // read last wins.
        for (; !items.IsEOF(); items.MoveNext())
            record.items[int(Nz_Num(items.Value(0)))] = Nz_Str(items.Value(1));
    });
    return found;
}

QString TitleDbPath() {
    return QDir(WorkFolderPath()).filePath(QStringLiteral("SI_01.MDB"));
}

bool ReadTitleRecord(PointRecord &record) {
    record = PointRecord{};
    bool found = false;
    WithOpenDatabase(TitleDbPath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
        // Seek searches the current index of a table-type record set, so the index has to be
        // chosen first.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), QVariantList{1.0});
        if (rs.NoMatch())
            return;
        found = true;
        ReadFields(rs, record.fields);
    });
    return found;
}

QString PointPrintingStatus(const PointKey &key) {
    return QStringLiteral("ただ今、「") + key.bangou + QStringLiteral(" ") + CStr(key.bangou1) + QStringLiteral("－") +
           CStr(key.bangou2) + QStringLiteral("」印刷中・・・");
}

PointKey ListRowPoint(const DataListState &list, int row) {
    const GridModel &g = list.list();
    // The braces follow the member order of PointKey, which differs from the column order of the
    // list.
    return {Nz_Num(g.GetText(5, row)), g.GetText(2, row), Nz_Num(g.GetText(3, row)), Nz_Num(g.GetText(4, row))};
}

std::unique_ptr<ReportPage> OpenPointPage(const QString &formFile, int mode, int offsetX, const QString &dialog,
                                          int offsetY) {
    const QString path = ReportFormPath(formFile);
    if (!FileExists(path))
        return nullptr;
    return OpenDialogFormPage(path, dialog, mode, offsetX, offsetY, 300);
}

void FinishPointPrint(SitePrintProgress &progress, int mode) {
    SetSitePrintStatus(progress, kPrintFinished);
    progress.meterValue = 0;
    if (progress.repaint)
        progress.repaint();
    // A run that drew no page has begun no job, so there may be nothing to end.
    if (printJob().jobOpen)
        EndPrintJob(mode, true);
}

} // namespace doza
