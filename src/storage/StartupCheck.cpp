#include "storage/StartupCheck.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/fs/UnsyncedTree.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/FolderSettings.h"
#include "storage/KihonTemplates.h"
#include "storage/LotDbFixes.h"
#include "storage/MasterRefresh.h"
#include "storage/PublicMasters.h"
#include "storage/SchemaVersion.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/UpgradeEngine.h"

namespace doza {

namespace {

void upgradeNumbered(long folderCode, const char *prefix, int from, int to, const QString &required)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QLatin1String(prefix) + QStringLiteral("%1.MDB").arg(n, 3, 10, QLatin1Char('0'));
    UpgradeDatabasesBelow(folderCode, names, required);
}

// The catalogue is made here when missing, so that the work-file list always finds one. It is made aside and
// renamed into place whole: made in place, its seven commits were each flushed, and a kill part way left a
// half-made catalogue that no later start made again.
void ensureCatalogue()
{
    const QString data = folders().gszDataPath;
    if (!FolderExists(data) || FileExists(ResolvePath(AddBackslash(data) + QStringLiteral("SI_FILE.MDB"))))
        return;
    const QString folder = AddBackslash(ResolvePath(AddBackslash(data)));
    const QString staging = folder + QStringLiteral(".SI_FILE.new");
    const QString made = staging + QStringLiteral("/SI_FILE.MDB");
    const QString target = folder + QStringLiteral("SI_FILE.MDB");
    QDir(staging).removeRecursively();
    try {
        if (!QDir().mkpath(staging))
            throw DbError::make(dberr::BadPath, staging);
        {
            UnsyncedTree unsynced(staging);
            Database db;
            CreateDb_SI_FILE(QStringLiteral("si_file"), made, db);
        }
        if (!SyncPath(made) || ::rename(QFile::encodeName(made).constData(), QFile::encodeName(target).constData()))
            throw DbError::make(dberr::BadPath, target);
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    QDir(staging).removeRecursively();
    NoteEntryChanged(target);
    SyncPath(folder);
    // The policy's marker belongs beside the catalogue, not in the folder it was made in.
    DB_ApplyPasswordPolicy(target, false);
    WriteSchemaVersion(0, QStringLiteral("SI_FILE.MDB"));
}

} // namespace

void FillEmptyPublicMasters()
{
    FillPublicMasters();
    FillUnifiedCodeFolder(KihonCodeFiller());
}

void CheckStorageAtStartup(StatusSink *splash, PublicMasterFill fill)
{
    if (!MakeFolders()) {
        MsgBox(QStringLiteral("設定されているフォルダが作成できません。\r\n規定値に戻します。"), vbCritical | vbOKOnly);
        ResetFolderSettings();
        ReadFolderSettings();
        MakeFolders();
    }

    AddItemNameToKihonYou3();

    UpgradeDatabase(nullptr, 0, QStringLiteral("SI_FILE.MDB"), QStringLiteral("20040801"));
    upgradeNumbered(-1, "simt_", 1, 43, QStringLiteral("20040801"));
    upgradeNumbered(-2, "BUN_", 1, 8, QStringLiteral("20071205"));
    UpgradeDatabase(nullptr, -2, QStringLiteral("sibn_011.MDB"), QStringLiteral("20100815"));
    UpgradeDatabase(nullptr, -3, QStringLiteral("MST_011.MDB"), QStringLiteral("20160720"));
    ensureCatalogue();

    RefreshYou3FromKihon(QString());
    RefreshYou34FromKihon(QString());

    // Nothing is shipped beside the program: the folders are filled from the pack the program carries, or,
    // without one made from this program's inputs, from a tree the routines make here.
    if (!FolderExists(AddBackslash(AppPath()) + QStringLiteral("Kihon")) && !ShippedKihonCarried())
        BuildKihonTemplates(AppPath(), splash);
    InstallKihonFolders(splash);
    // A template installed just now is found done here, so that the next start need not open it.
    AddItemNameToKihonYou3();
    // Era, prefecture and municipality masters installed empty by earlier versions, or made by a screen that
    // missed them, get their rows.
    if (fill == PublicMasterFill::WithTheCheck)
        FillEmptyPublicMasters();

    RefreshMstFromKihon(splash);
    RefreshSimtFromKihon(splash);

    FixCoverageWordInFolder(AddBackslash(folders().gszDataPath) + QStringLiteral("KIHON/"), kFixGuarded);
}

} // namespace doza
