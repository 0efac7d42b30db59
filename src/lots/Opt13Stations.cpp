/*
 * Copies nearest-station names from one lot database of a work folder into another, matching rows
 * by a five-part lot key. SyncOpt13Stations decides from the schema stamps of both files and the
 * folder's print style whether a copy is due, has TakeStationFromOpt13 copy all lots, and stamps
 * the register only after that returned true. InstallOpt13StationSync hands the sync function over
 * as the callback of the register upgrade.
 */
#include "lots/Opt13Stations.h"

#include <QFile>
#include <QVariantList>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsPath.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/SchemaVersion.h"
#include "storage/WorkFolderUpgrade.h"

namespace doza {

namespace {

const char *const kOpt13 = "SI_OPT_13.MDB";

QString fileIn(const QString &folder, const QString &name) {
    return ResolvePath(AddBackslash(folder) + name);
}

} // namespace

bool TakeStationFromOpt13(const QString &workFolder, const QString &registerFile, double cityNo, const QString &city,
                          const QString &lotNo, double lotNo1, double lotNo2) {
    const QString optPath = fileIn(workFolder, QLatin1String(kOpt13));
    const QString regPath = fileIn(workFolder, registerFile);
    if (!FileExists(optPath) || !FileExists(regPath))
        return false;
    Database opt;
    Database reg;
    try {
        if (!DB_Open(opt, optPath) || !DB_Open(reg, regPath)) {
            DB_Close(opt);
            DB_Close(reg);
            return false;
        }
        Recordset stations = opt.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        stations.SetIndex(QStringLiteral("IDX1"));
        // Only a key with all five parts zero or empty selects the whole register. A city number
        // of 13 with the rest left empty still goes through the WHERE clause and finds just the
        // rows whose other parts equal those empty and zero values.
        const bool all = cityNo == 0 && city.isEmpty() && lotNo.isEmpty() && lotNo1 == 0 && lotNo2 == 0;
        QString sql = QStringLiteral("SELECT * FROM 主テーブル");
        QVariantList params;
        if (!all) {
            sql += QStringLiteral(" WHERE 市区町村№ = ? AND 市区町村 = ? AND 標準宅地番号 = ? AND 標準宅地番号1 = ?"
                                  " AND 標準宅地番号2 = ?");
            params = {cityNo, city, lotNo, lotNo1, lotNo2};
        }
        // Only the register is written, so the transaction is opened on it alone; the other
        // database is just read.
        reg.BeginTrans();
        try {
            Recordset rows = reg.OpenRecordset(sql, RecordsetType::Dynaset, params);
            for (; !rows.IsEOF(); rows.MoveNext()) {
                // The register rows drive the loop. Null key parts become 0 or empty text before
                // the seek, and the values must stand in the field order of the index.
                stations.Seek(QStringLiteral("="), Nz_Num(rows.Value(QStringLiteral("市区町村№"))),
                              Nz_Str(rows.Value(QStringLiteral("市区町村"))),
                              Nz_Str(rows.Value(QStringLiteral("標準宅地番号"))),
                              Nz_Num(rows.Value(QStringLiteral("標準宅地番号1"))),
                              Nz_Num(rows.Value(QStringLiteral("標準宅地番号2"))));
                if (stations.NoMatch())
                    continue;
                const QString line = Nz_Str(stations.Value(QStringLiteral("最寄駅線")));
                const QString name = Nz_Str(stations.Value(QStringLiteral("最寄駅名")));
                if (line.isEmpty() && name.isEmpty())
                    continue;
                rows.Edit();
                rows.SetValue(QStringLiteral("最寄駅"), line + QLatin1Char(' ') + name);
                rows.Update();
            }
            rows.Close();
            reg.CommitTrans();
        } catch (...) {
            // Undone while the register is still open, then rethrown so that the outer handler can
            // report a DbError and close both files.
            reg.Rollback();
            throw;
        }
        stations.Close();
    } catch (const DbError &e) {
        // Reported, and not counted as done: the caller's stamp stays so the copy is tried again.
        ShowErrorBox(e);
        DB_Close(opt);
        DB_Close(reg);
        return false;
    }
    DB_Close(opt);
    DB_Close(reg);
    return true;
}

bool SyncOpt13Stations(const QString &workFolder, const QString &registerFile, const QString &date) {
    if (!FileExists(AddBackslash(workFolder) + QStringLiteral("Vovov.ini")))
        return true;
    const QString stamp = ReadSchemaStamp(workFolder, registerFile);
    // The stamps are compared as text, so both need the same year-first form for the order to
    // follow time. Skipping counts as success and writes no stamp.
    if (stamp.isEmpty() || stamp >= date)
        return true;
    if (!ReadSchemaStamp(workFolder, QLatin1String(kOpt13)).startsWith(QLatin1String("2016")))
        return true;
    // The print style tested next is this folder's, so its settings have to be loaded first.
    LoadSettings(workFolder);
    if (gtSettings().PrintStyleNo != 3)
        return true;
    if (!TakeStationFromOpt13(workFolder, registerFile, 0, QString(), QString(), 0, 0))
        return false;
    // Written last: a stamp set before a failed copy would make the test above skip the copy from
    // then on.
    WriteSchemaStamp(workFolder, registerFile, date);
    return true;
}

void InstallOpt13StationSync() {
    SetRegisterStationSync(&SyncOpt13Stations);
}

} // namespace doza
