#include "lots/rename/MunicipalityConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <exception>
#include <set>
#include <vector>

#include "common/ArchiveVolumes.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "exchange/DrawingRecords.h"
#include "lots/LotTransaction.h"
#include "lots/rename/LotKeyConversion.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The run's own record in the run folder, written in the same unit as the data: 完了 = 1 once it committed.
const QString kStateFile = QStringLiteral("RunState.MDB");
const QString kStateTable = QStringLiteral("状態");

std::function<void(CityChangeStage)> &observer() {
    static std::function<void(CityChangeStage)> o;
    return o;
}
void Notify(CityChangeStage s) {
    if (observer())
        observer()(s);
}

long Whole(double v) {
    return long(std::llround(v));
}

// The municipality files of a number: register, "_M", "_S", "_K".
QStringList CityFiles(long no) {
    return {RegisterDbFileName(no), MemoPriceDbFileName(no, MemoPriceDb::M), MemoPriceDbFileName(no, MemoPriceDb::S),
            MemoPriceDbFileName(no, MemoPriceDb::K)};
}

QString StageFolder(const QString &workFolder) {
    return QDir::cleanPath(AddBackslash(workFolder) + QString::fromUtf16(kCityChangeRunFolder));
}

void Reset(const CityProgress &progress) {
    if (progress)
        progress(0, 0);
}

void RewriteCity(Database &db, const CityChange &c, const QString &prefix, const QString &table) {
    db.Execute(
        QStringLiteral("UPDATE [%1] SET %2市区町村№ = ?, %2市区町村 = ? WHERE %2市区町村№ = ? AND %2市区町村 = ?")
            .arg(table, prefix),
        {double(Whole(c.newNo)), c.newName, double(Whole(c.oldNo)), c.oldName});
}

void RewriteByCity(Database &db, const CityChange &c) {
    for (const TableDef &t : db.TableDefs())
        if ((t.attributes & dbSystemObject) == 0 && t.field(QStringLiteral("市区町村№")))
            RewriteCity(db, c, QString(), t.name);
}

void RewriteTreeByCity(Database &db, const CityChange &c) {
    if (!db.HasTable(QStringLiteral("主テーブル")))
        return;
    RewriteCity(db, c, QString(), QStringLiteral("主テーブル"));
    RewriteCity(db, c, QStringLiteral("親"), QStringLiteral("主テーブル"));
}

// The old number's four files to the trash: a "_K" file left behind would refuse a later move back to that number.
void TrashOldFiles(const QString &workFolder, long oldNo) {
    for (const QString &name : CityFiles(oldNo)) {
        const QString p = AddBackslash(workFolder) + name;
        if (FileExists(p)) {
            ReleaseKeptDatabase(p);
            ShellDelete(p, kShellDeleteFlags);
        }
    }
}

// After the unit committed: each copy takes its name in the work folder, then the old files leave. Taken up again
// from where it stopped when a kill interrupted it.
void FinishMove(const QString &workFolder, const QString &stage, long oldNo, long newNo) {
    for (const QString &name : CityFiles(newNo)) {
        const QString staged = stage + u'/' + name;
        if (!QFileInfo::exists(staged))
            continue;
        // Opening it once settles its part of the unit before the file leaves its journal behind.
        Database::OpenDatabase(staged).Close();
        ReleaseKeptDatabase(staged);
        const QString target = AddBackslash(workFolder) + name;
        if (!QFileInfo::exists(target) && !QFile::rename(staged, target))
            throw DbError::make(dberr::CannotOpen, target);
        Notify(CityChangeStage::Moved);
    }
    // A new name under the same number rewrote the municipality's own files where they stand.
    if (oldNo != newNo)
        TrashOldFiles(workFolder, oldNo);
    ReleaseKeptDatabase(stage + u'/' + kStateFile);
    QDir(stage).removeRecursively();
}

} // namespace

void SetCityChangeObserver(std::function<void(CityChangeStage)> o) {
    observer() = std::move(o);
}

bool Check_CityInput(const CityChange &c) {
    QString warning;
    if (c.oldNo == 0)
        warning = QStringLiteral("変換前市区町村№を入力してください。");
    else if (c.oldName.isEmpty())
        warning = QStringLiteral("変換前市区町村を入力してください。");
    else if (c.newNo == 0)
        warning = QStringLiteral("変換後市区町村№を入力してください。");
    else if (c.newName.isEmpty())
        warning = QStringLiteral("変換後市区町村を入力してください。");
    if (warning.isEmpty())
        return true;
    MsgBox(warning, vbExclamation);
    return false;
}

void Cnv_GenkyoCity(Database &db, const CityChange &c) {
    db.BeginTrans();
    try {
        db.Execute(QStringLiteral("UPDATE [%1] SET F_SIKUNO = ?, F_SIKU = ? WHERE F_SIKUNO = ? AND F_SIKU = ?")
                       .arg(ClsTHyotaku().TableName()),
                   {double(Whole(c.newNo)), c.newName, double(Whole(c.oldNo)), c.oldName});
        db.CommitTrans();
    } catch (...) {
        try {
            db.Rollback();
        } catch (...) {
        }
    }
}

void SettleCityChange(const QString &workFolder) {
    const QString stage = StageFolder(workFolder);
    if (!QFileInfo(stage).isDir())
        return;
    const QString state = stage + u'/' + kStateFile;
    bool committed = false;
    long oldNo = 0, newNo = 0;
    if (QFileInfo::exists(state)) {
        try {
            // Its open settles the interrupted unit: rolled back (all old) or completed (all new).
            Database db = Database::OpenDatabase(state);
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + kStateTable, RecordsetType::Snapshot);
            if (!rs.IsEOF()) {
                committed = Nz_Num(rs.Value(QStringLiteral("完了"))) == 1;
                oldNo = Whole(Nz_Num(rs.Value(QStringLiteral("旧番号"))));
                newNo = Whole(Nz_Num(rs.Value(QStringLiteral("新番号"))));
            }
            rs.Close();
            db.Close();
        } catch (const DbError &) {
            committed = false;
        }
    }
    if (committed)
        FinishMove(workFolder, stage, oldNo, newNo);
    else {
        ReleaseKeptDatabase(state);
        QDir(stage).removeRecursively();
    }
}

bool DATA_CNV2(const QString &workFolder, const CityChange &change, const CityProgress &progress) {
    if (!Check_CityInput(change))
        return false;
    const long oldNo = Whole(change.oldNo), newNo = Whole(change.newNo);
    const QString folder = AddBackslash(workFolder);
    // Under the same number only the name changes: the municipality's files are rewritten where they stand,
    // neither copied onto themselves nor deleted.
    const bool renameOnly = oldNo == newNo;
    if (renameOnly && change.oldName == change.newName) {
        MsgBox(QStringLiteral("変換前と変換後の市区町村が同じです。"), vbExclamation);
        return false;
    }
    SettleCityChange(workFolder);
    // The copies would replace the lots of the new number's own files.
    for (const QString &name : CityFiles(newNo))
        if (!renameOnly && FileExists(folder + name)) {
            MsgBox(QStringLiteral("変換後の市区町村№のデータが既に存在するので変換できません。"), vbExclamation);
            return false;
        }
    if (MsgBox(change.oldName + QStringLiteral("のデータを【") + change.newName +
                   QStringLiteral("】に変換を開始しても良いですか？"),
               vbOKCancel | vbQuestion) != vbOK) {
        Reset(progress);
        return false;
    }

    const QString stage = StageFolder(workFolder);
    if (!PrepareWorkFolder(stage))
        return false;
    bool done = false;
    bool told = false;
    try {
        {
            Database state = Database::CreateDatabase(stage + u'/' + kStateFile);
            state.CreateTableDef(TableDef{kStateTable,
                                          0,
                                          {FieldDef::Of(QStringLiteral("旧番号"), DbType::Long),
                                           FieldDef::Of(QStringLiteral("新番号"), DbType::Long),
                                           FieldDef::Of(QStringLiteral("完了"), DbType::Long)},
                                          {}});
            state.Execute(QStringLiteral("INSERT INTO ") + kStateTable +
                              QStringLiteral(" (旧番号, 新番号, 完了) VALUES (?, ?, 0)"),
                          {qlonglong(oldNo), qlonglong(newNo)});
            state.Close();
        }
        const QStringList oldFiles = CityFiles(oldNo), newFiles = CityFiles(newNo);
        std::vector<QString> staged;
        for (int i = 0; i < oldFiles.size() && !renameOnly; ++i)
            if (FileExists(folder + oldFiles[i])) {
                ReleaseKeptDatabase(folder + oldFiles[i]);
                const QString copy = stage + u'/' + newFiles[i];
                if (!CopyFileSafe(folder + oldFiles[i], copy))
                    throw DbError::make(dberr::CannotOpen, copy);
                staged.push_back(copy);
            }
        Notify(CityChangeStage::Staged);

        QFileInfoList entries;
        for (const QFileInfo &e : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            if (e.fileName().toUpper().contains(QStringLiteral(".MDB")))
                entries << e;
        if (entries.isEmpty()) {
            MsgBox(QStringLiteral("変換するファイルがありません!"), vbExclamation);
            told = true;
        } else {
            if (progress)
                progress(0, int(entries.size()));
            std::set<QString> byCity(RenamedLotDatabases().begin(), RenamedLotDatabases().end());
            if (renameOnly)
                for (const QString &name : oldFiles)
                    byCity.insert(name.toUpper());
            LotTransaction tx;
            bool refused = false;
            const auto open = [&](const QString &p) -> Database * {
                Database *db = refused ? nullptr : tx.Open(p);
                refused = refused || !db;
                return db;
            };
            for (int j = 0; j < entries.size() && !refused; ++j) {
                if (progress)
                    progress(j + 1, int(entries.size()));
                const QFileInfo &e = entries[j];
                if (!e.exists())
                    continue;
                const QString upper = e.fileName().toUpper();
                if (upper == QStringLiteral("SI_04.MDB")) {
                    if (Database *db = open(e.filePath()))
                        RewriteTreeByCity(*db, change);
                } else if (byCity.count(upper)) {
                    if (Database *db = open(e.filePath()))
                        RewriteByCity(*db, change);
                }
            }
            for (const QString &copy : staged)
                if (Database *db = open(copy))
                    RewriteByCity(*db, change);
            const QString drawings = folder + QStringLiteral("GenkyoMap.mdb");
            if (!refused && FileExists(drawings))
                if (Database *db = open(drawings))
                    Cnv_GenkyoCity(*db, change);
            if (Database *db = open(stage + u'/' + kStateFile))
                db->Execute(QStringLiteral("UPDATE ") + kStateTable + QStringLiteral(" SET 完了 = 1"));
            if (!refused)
                done = tx.Commit();
        }
    } catch (const DbError &e) {
        ShowErrorBox(e);
        told = true;
    } catch (const std::exception &e) {
        ShowErrorBox(ErrInfo{0, QString::fromUtf8(e.what())});
        told = true;
    }
    if (!done) {
        // Nothing of the work folder changed: the copies are dropped.
        ReleaseKeptDatabase(stage + u'/' + kStateFile);
        QDir(stage).removeRecursively();
        (void)told;
        Reset(progress);
        return false;
    }
    Notify(CityChangeStage::Committed);
    try {
        FinishMove(workFolder, stage, oldNo, newNo);
    } catch (const DbError &e) {
        // The data already names the new number; the next run or opening finishes the move.
        ShowErrorBox(e);
    }
    MsgBox(QStringLiteral("【") + change.newName + QStringLiteral("】に変換が終了しました。") + kCrLf + kCrLf +
               QStringLiteral("表題入力にて市区町村を【") + change.newName + QStringLiteral("】に変更してください。") +
               kCrLf,
           vbExclamation);
    Reset(progress);
    return true;
}

} // namespace doza
