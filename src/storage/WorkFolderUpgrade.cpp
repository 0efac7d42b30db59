#include "storage/WorkFolderUpgrade.h"

#include "storage/CaseTableMigrations.h"
#include "storage/TemplateTableRefresh.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <functional>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "storage/FolderSettings.h"
#include "storage/LotDbFixes.h"
#include "storage/MigrateSi11.h"
#include "storage/OptionDbs.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"

namespace doza {

namespace {

RegisterStationSync g_stationSync;

// Beside the stamp of a work-folder file: the file as the steps without a stamp last found it up to date.
const char *const kWalkCheckKey = "Checked";

// The folder's record of its last complete walk: what the walk's steps read besides each file itself (the
// stamps, the title page, the settings, the template stamp, this program's edition) under "Context", and each
// file whose row ran without a failed step and that no step changed after it, by its fingerprint. While the context is the same, a file
// with the same fingerprint has nothing left to do and its row is passed over.
const char *const kWalkSection = "UpgradeWalk";
const char *const kContextKey = "Context";
// Raised whenever a step is added or changed, so that every folder is walked again.
const char *const kWalkEdition = "1";

bool recordSection(const QByteArray &header) {
    const QByteArray name = header.mid(1, header.indexOf(']') - 1).trimmed().toUpper();
    return name == "UPGRADEWALK" || name == "DAMAGECHECK";
}

QString walkContext(const QString &folder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kWalkEdition);
    hash.addData(ProgramVersionStamp().toLatin1());
    hash.addData(g_stationSync ? "s" : "-");
    // The stamp file without the records that change at every opening.
    QFile ini(ResolvePath(AddBackslash(folder) + QStringLiteral("Vovov.ini")));
    if (ini.open(QIODevice::ReadOnly)) {
        bool skipping = false;
        for (const QByteArray &line : ini.readAll().split('\n')) {
            const QByteArray t = line.trimmed();
            if (t.startsWith('['))
                skipping = recordSection(t);
            if (!skipping && !t.isEmpty())
                hash.addData(t + '\n');
        }
    }
    for (const char *name : {"QvSystem.ini", "SI_01.MDB", "SI_SET_1.MDB"})
        hash.addData((QByteArray(name) + '=' + FileFingerprint(AddBackslash(folder) + QLatin1String(name)).toLatin1() +
                      '\n'));
    return QString::fromLatin1(hash.result().toHex());
}


// One file of the walk: its name as listed, the upper-case name tests run on, and the steps' helpers.
//
// The steps without a stamp (field additions and data fixes that look for what is still missing) would
// read every file, some of them whole, at every opening. Their result depends on the file alone, so they
// are skipped while the file is unchanged since a walk in which no step of its row changed it.
class FileSteps {
public:
    FileSteps(UpgradeStatus *status, long fileNo, const QString &folder, const QString &name)
        : m_status(status), m_fileNo(fileNo), m_folder(folder), m_name(name), m_upper(name.toUpper()),
          m_path(AddBackslash(folder) + name), m_fingerprint(FileFingerprint(m_path)),
          m_refusedBefore(DB_RefusedOpens()) {}

    // Runs a step without a stamp of its own unless the file has been found up to date.
    void unstamped(const std::function<void()> &step) const {
        if (!m_unstamped) {
            m_unstamped = true;
            m_upToDate = FileUnchangedSinceChecked(m_folder, m_name, kWalkCheckKey, m_fingerprint);
        }
        if (!m_upToDate)
            step();
    }

    // Every step of the row did its work or had none to do: none failed, none found a file unopenable. A
    // failed step leaves its file as it was, so only this keeps the row from being passed over next time.
    bool succeeded() const { return !m_failed && DB_RefusedOpens() == m_refusedBefore; }

    // After the row ran through: a file that no step changed, nor failed on, is up to date.
    void recordUpToDate() const {
        if (m_unstamped && !m_upToDate && succeeded() && FileFingerprint(m_path) == m_fingerprint)
            RecordFileChecked(m_folder, m_name, kWalkCheckKey, m_fingerprint);
    }

    bool endsWith(const char *text) const { return m_upper.endsWith(QString::fromUtf8(text)); }
    const QString &upper() const { return m_upper; }
    const QString &name() const { return m_name; }
    const QString &path() const { return m_path; }
    const QString &fingerprint() const { return m_fingerprint; }
    const QString &folder() const { return m_folder; }

    // The engine tells the user about a file it cannot rebuild; a failure there never stops the walk.
    void upgradeTo(const char *date) const {
        try {
            if (RebuildDatabase(m_status, m_fileNo, m_name, QString::fromLatin1(date)) == RebuildOutcome::Failed)
                m_failed = true;
        } catch (const DbError &e) {
            m_failed = true;
            ShowErrorBox(e, m_path);
        } catch (const FsError &e) {
            m_failed = true;
            ShowErrorBox(e.number, e.description, m_path);
        }
    }

    // A field addition on the file opened here; the step closes it. A file the opener refused has been
    // reported and is left for the next walk.
    void withOpened(const std::function<void(Database &)> &step) const {
        Database db;
        if (DB_Open(db, m_path))
            step(db);
        DB_Close(db);
    }

    void fixCoverageWord(const char *date) const {
        if (!FixCoverageWord(m_folder, m_name, QString::fromLatin1(date), kFixGuarded))
            m_failed = true;
    }

    void syncStations(const char *date) const {
        if (g_stationSync && !g_stationSync(m_folder, m_name, QString::fromLatin1(date)))
            m_failed = true;
    }

    // A field addition of the walk's own on the opened file, skipped as other steps without a stamp.
    void unstampedOnOpened(const std::function<void(Database &)> &step) const {
        unstamped([&] { withOpened(step); });
    }

    UpgradeStatus *status() const { return m_status; }
    long fileNo() const { return m_fileNo; }

private:
    UpgradeStatus *m_status;
    long m_fileNo;
    QString m_folder;
    QString m_name;
    QString m_upper;
    QString m_path;
    QString m_fingerprint;
    long m_refusedBefore;
    mutable bool m_unstamped = false;
    mutable bool m_upToDate = false;
    mutable bool m_failed = false;
};

bool isRegisterFile(const QString &upper) {
    static const QRegularExpression pattern(QStringLiteral("^SI_[0-9]{3}_H\\.MDB$"));
    return !upper.contains(QLatin1String("PNOTE")) && pattern.match(upper.right(12)).hasMatch();
}

void pointDatabaseSteps(const FileSteps &f) {
    f.unstamped([&] {
        AddPointStandardizationFields(f.path());
        FixStandardizeConditions(f.path());
    });
    FixPointMonthlyRate(f.folder(), f.name());
    f.upgradeTo("20130619");
    f.fixCoverageWord("20190716");
}

// Every test that matches runs its steps; the dates of one file rise along its steps.
void upgradeFile(const FileSteps &f) {
    const QString &folder = f.folder();
    if (f.endsWith("SI_00.MDB"))
        f.upgradeTo("20250414");
    if (f.endsWith("SI_01.MDB"))
        f.upgradeTo("20131101");
    if (isRegisterFile(f.upper())) {
        f.unstampedOnOpened(AddDistanceFields_H);
        f.upgradeTo("20161020");
        f.syncStations("20161201");
    }
    for (const char *ending : {"_M.MDB", "_K.MDB", "_S.MDB", "SI_04.MDB", "SI_04_1.MDB"})
        if (f.endsWith(ending))
            f.upgradeTo("20040801");
    if (f.endsWith("SI_05.MDB")) {
        f.unstamped([&] { AddSubTable2_SI_05(f.path()); });
        RenumberGridColumns(folder, QStringLiteral("SI_05"));
        f.upgradeTo("20160711");
    }
    if (f.endsWith("SI_06.MDB")) {
        f.unstamped([&] { AddSubTable2_SI_06(f.path()); });
        RenumberGridColumns(folder, QStringLiteral("SI_06"));
        f.upgradeTo("20161029");
    }
    if (f.endsWith("SI_07.MDB")) {
        f.unstamped([&] { AddSubTable2_SI_07(f.path()); });
        RenumberGridColumns(folder, QStringLiteral("SI_07"));
        f.upgradeTo("20100701");
    }
    if (f.endsWith("SI_08.MDB")) {
        f.unstamped([&] { AddSubTable2_SI_08(f.path()); });
        RenumberGridColumns(folder, QStringLiteral("SI_08"));
        f.upgradeTo("20100629");
        f.unstamped([&] { Upgrade_SI_08_Hyojunka(f.path()); });
    }
    if (f.endsWith("SI_09.MDB"))
        f.upgradeTo("20130803");
    if (f.endsWith("SI_10.MDB")) {
        // Its wording fix has a stamp, which the file's last complete walk reached.
        f.unstampedOnOpened([&folder](Database &db) { Upgrade_SI_10(db, folder); });
        f.upgradeTo("20170213");
    }
    if (f.endsWith("SI_11.MDB")) {
        f.upgradeTo("20040801");
        Migrate_SI_11_To_SI_14(folder, QStringLiteral("SI_14.MDB"), QStringLiteral("20161028"));
    }
    if (f.endsWith("SI_12.MDB")) {
        f.unstampedOnOpened(Upgrade_SI_12_TokyoFactors);
        f.upgradeTo("20040801");
        f.fixCoverageWord("20190716");
    }
    if (f.endsWith("SI_PAGE.MDB")) {
        f.unstampedOnOpened(AddPageLabelField);
        f.upgradeTo("20040801");
    }
    if (f.endsWith("SI_OPT_005.MDB"))
        f.upgradeTo("20040801");
    if (f.endsWith("SI_OPT_006.MDB")) {
        f.unstampedOnOpened(AddPriceMethodField);
        f.upgradeTo("20130905");
    }
    if (f.endsWith("SI_JITEN2.MDB"))
        f.unstampedOnOpened(AddQuarterFields_Jiten2);
    if (f.endsWith("SI_HOSEI.MDB")) {
        f.upgradeTo("20040801");
        f.fixCoverageWord("20190531");
    }
    if (f.endsWith("SI_S01_H.MDB"))
        f.upgradeTo("20040801");
    if (f.endsWith("SI_OPT_13.MDB"))
        f.upgradeTo("20140604");
    if (f.endsWith("SI_OPT_9.MDB")) {
        f.upgradeTo("20131015");
        f.fixCoverageWord("20190716");
    }
    // The stamp must not pass "20110303" before the contract-era fix has run.
    if (f.endsWith("SI_T01.MDB")) {
        f.unstamped([&] { AddPostcodeFields(f.path(), QStringLiteral("T01")); });
        f.upgradeTo("20100701");
        FixContractEraCode_T01(folder, f.name(), QStringLiteral("20110303"));
        f.upgradeTo("20131009");
        f.fixCoverageWord("20190531");
        FixGasField(folder, QStringLiteral("SI_T01.MDB"), true);
        FixEraFields_T01(folder, QStringLiteral("SI_T01.MDB"), true);
    }
    if (f.endsWith("SI_S01.MDB")) {
        f.unstamped([&] {
            AddTokyoFarField_S01(f.path());
            UpgradeDirectTables_S01(f.path()); // its renumbering has a stamp, reached by the last complete walk
        });
        f.upgradeTo("20190517");
    }
    if (f.endsWith("SI_S02.MDB")) {
        f.unstamped([&] {
            AddTokyoFields_S02(f.path());
            AddPostcodeFields(f.path(), QStringLiteral("S02"));
        });
        f.upgradeTo("20100701");
    }
    if (f.endsWith("SI_S05.MDB"))
        f.upgradeTo("20100701");
    if (f.endsWith("SI_Z01.MDB")) {
        f.unstamped([&] { AddPostcodeFields(f.path(), QStringLiteral("Z01")); });
        f.upgradeTo("20100701");
        FixGasField(folder, QStringLiteral("SI_Z01.MDB"), true);
    }
    if (f.endsWith("SI_KIJUN.MDB") || f.endsWith("SI_KOUJI.MDB"))
        pointDatabaseSteps(f);
    if (f.endsWith("SI_SET_1.MDB"))
        Upgrade_SI_SET_1_Values(f.status(), f.fileNo());
    if (f.endsWith("SI_HJN.MDB") || f.endsWith("SI_YOU_1.MDB") || f.endsWith("SI_YOU_4.MDB"))
        f.fixCoverageWord("20190531");
    if (f.endsWith("SI_YOU_3.MDB")) {
        RefreshYou34FromKihon(AddBackslash(folder));
        f.fixCoverageWord("20190531");
    }
}

// After a step failed: a damaged file goes through the opener once more so its own handling applies.
void reportFailure(long number, const QString &description, const QString &path) {
    if (number == dberr::Damaged || number == dberr::Unrecognised) {
        Database db;
        try {
            DB_Open(db, path);
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
        DB_Close(db);
        return;
    }
    ShowErrorBox(number, description);
}

} // namespace

void SetRegisterStationSync(RegisterStationSync sync) {
    g_stationSync = std::move(sync);
}

void UpgradeWorkFolder(UpgradeStatus *status, long fileNo) {
    if (fileNo <= 0)
        return;
    const QString folder = SchemaFolder(fileNo);
    ConvertOldStamps(folder);

    const QString ini = AddBackslash(folder) + QStringLiteral("Vovov.ini");
    const QHash<QString, QString> recorded = ReadIniSectionByKey(QLatin1String(kWalkSection), ini);
    QHash<QString, QString> record = recorded;
    if (record.value(QString::fromLatin1(kContextKey).toUpper()) != walkContext(folder))
        record.clear();
    const long refusedBefore = DB_RefusedOpens();
    QStringList walked; // name=fingerprint of each file whose row succeeded and no later step changed
    bool stopped = false;
    // The listing is taken first: the engine's backup and work copies must not join the walk.
    for (const QString &name : DirEntries(AddBackslash(folder))) {
        if (name.left(3).toUpper() == QLatin1String("BAK"))
            continue;
        const FileSteps f(status, fileNo, folder, name);
        const QString &fingerprint = f.fingerprint();
        if (!fingerprint.isEmpty() && record.value(name.toUpper()) == fingerprint) {
            walked << name + u'=' + fingerprint;
            continue;
        }
        try {
            upgradeFile(f);
            f.recordUpToDate();
            if (f.succeeded())
                walked << name + u'=' + fingerprint;
        } catch (const DbError &e) {
            reportFailure(e.number, e.description, f.path());
            stopped = true;
        } catch (const FsError &e) {
            reportFailure(e.number, e.description, f.path());
            stopped = true;
        }
        if (stopped)
            break;
    }
    if (!stopped) {
        try {
            InstallWorkTemplates(folder);
        } catch (const FsError &e) {
            ShowErrorBox(e.number, e.description);
            stopped = true;
        }
    }
    // Only a walk that ran through and that no refused open cut short is recorded; a file a later row changed
    // is left out, so that its own row runs again.
    if (!stopped && DB_RefusedOpens() == refusedBefore) {
        const QString context = walkContext(folder);
        QStringList entries{QString::fromLatin1(kContextKey) + u'=' + context};
        QHash<QString, QString> now{{QString::fromLatin1(kContextKey).toUpper(), context}};
        for (const QString &entry : walked) {
            const qsizetype at = entry.indexOf(u'=');
            // The records' own file changes with every opening's records: its entry would never hold.
            if (entry.left(at).compare(PathNamePart(ini), Qt::CaseInsensitive) == 0)
                continue;
            if (FileFingerprint(AddBackslash(folder) + entry.left(at)) == entry.mid(at + 1)) {
                entries << entry;
                now.insert(entry.left(at).toUpper(), entry.mid(at + 1));
            }
        }
        if (now != recorded)
            WriteIniSection(QLatin1String(kWalkSection), ini, entries.join(QChar(0)));
    }
    if (status)
        status->HidePanel();
}

void ResetOpt13InputMsg() {
    WriteIni(QStringLiteral("SI_OPT_13_INPUT_MSG"), QStringLiteral("Chk"),
             AddBackslash(SchemaFolder(workFile().glFileNo)) + QStringLiteral("Vovov.ini"), QStringLiteral("0"));
}

void FixPointMonthlyRate(const QString &folder, const QString &fileName) {
    const QString done = QStringLiteral("20110125");
    const QString path = ResolvePath(AddBackslash(folder) + fileName);
    if (ReadSchemaStamp(folder, fileName) >= done || !FileExists(path))
        return;
    // The price point of the folder being upgraded (a merge upgrades a folder that is not the open one).
    // Without one every rate would become 0, so the fix waits until the title page gives it.
    TitleInfo title;
    if (!ReadTitleInfo(folder, title) || title.gdPriceYearAD == 0 || title.gdPriceMonth == 0)
        return;

    Database &db = dbArrays().gaoLotDb[1];
    if (!DB_Open(db, path))
        return;
    try {
        db.BeginTrans();
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const double rate = Nz_Num(rs.Value(QStringLiteral("時点")));
            const double year = Nz_Num(rs.Value(QStringLiteral("和暦№"))) + Nz_Num(rs.Value(QStringLiteral("年")));
            const double month = Nz_Num(rs.Value(QStringLiteral("月")));
            QString formula;
            const double monthly =
                Getsuritu_FromJitenRitu(rate, year, month, 1, title.gdPriceYearAD, title.gdPriceMonth, 1, formula);
            rs.Edit();
            rs.SetValue(QStringLiteral("月率変動率"), monthly);
            rs.Update();
        }
        rs.Close();
        db.CommitTrans();
    } catch (...) {
        try {
            db.Rollback();
        } catch (...) {
        }
        DB_Close(db);
        throw;
    }
    DB_Close(db);
    WriteSchemaStamp(folder, fileName, done);
}

} // namespace doza
