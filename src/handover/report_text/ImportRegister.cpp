/*
 * Stores a lot's register entry in two tables of one register database, the main row in 主テーブル and
 * the long texts in サブテーブル. Both rows carry the same lot key and are opened through the lot, so
 * they are kept or rolled back with it. One column table, split once, drives both the writing and
 * the list of names.
 */
#include <QFileInfo>
#include <array>
#include <vector>

#include "common/Context.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "handover/report_text/ImportStores.h"
#include "handover/report_text/RegisterColumns.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// The register's columns that come back, as the stores map them: the main row's, then the long texts'.
const std::vector<ColumnField> &registerFields(bool texts) {
    // Split on the first call and kept for the whole run, so the returned references stay valid.
    // Columns marked exportOnly are dropped and are neither written nor listed.
    static const std::array<std::vector<ColumnField>, 2> fields = [] {
        std::array<std::vector<ColumnField>, 2> split;
        for (const ReportRegisterColumn &c : kReportRegisterColumns)
            if (!c.exportOnly)
                split[c.sub ? 1 : 0].push_back({c.column, c.field});
        return split;
    }();
    return fields[texts ? 1 : 0];
}

} // namespace

std::vector<ColumnField> RegisterImportFields() {
    std::vector<ColumnField> all = registerFields(false);
    all.insert(all.end(), registerFields(true).begin(), registerFields(true).end());
    return all;
}

void SI_02_put(ImportLot &lot) {
    // The record's municipality chooses the register, not the work file's.
    Database &db = OpenImportDatabaseAt(lot, RegisterDbPath(lot.key.shikuNo), [](const QString &path) {
        Database made;
        CreateDb_H(workFile().glFileNo, path, made, QFileInfo(path).fileName(), false);
    });
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddRow(main, lot.key);
    // Set before the mapped columns, so a mapping for this field would win over the 0.
    main.SetValue(QStringLiteral("標準宅地番号№"), 0.0);
    WriteColumns(main, lot.rec, registerFields(false));
    main.Update();

    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    EditOrAddRow(sub, lot.key);
    WriteColumns(sub, lot.rec, registerFields(true));
    sub.Update();
}

} // namespace doza
