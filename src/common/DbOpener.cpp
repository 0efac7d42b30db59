#include "common/DbOpener.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/CasePasswordGate.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/DbKeys.h"
#include "platform/db/DbOpenGate.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const char *const kPolicyIni = "VovovLock.Ini";
const char *const kPolicyKey = "Ver";
const char *const kPolicyStamp = "20260331";

long g_refusedOpens = 0;
DbError g_lastRefusal{0, QString()};
int g_toldOnceDepth = 0;
QSet<QString> g_toldRefusals; // the files refused with the box under the scopes

// The deferred taking off of the open work file's case passwords, when `file` is one of them (below).
void clearPendingBeforeOpen(const QString &file);

// Opens a file with the first known password it accepts: none for a plain file, else password 1, password 2
// and none, the order of the probe. `used` holds the password of the last attempt; a failure other than a
// refused password ends the search with that failure.
Database openWithKnownPassword(const QString &file, bool exclusive, bool readOnly, QString &used)
{
    clearPendingBeforeOpen(file); // before the header tells which passwords to try
    // A kept connection tells the password without reading the file's head.
    if (KeptPassword(file, used)) {
        try {
            return Database::OpenDatabase(file, exclusive, readOnly, used);
        } catch (const DbError &e) {
            if (e.number != dberr::InvalidPassword)
                throw;
        }
    }
    const QStringList candidates = Database::IsPlainSqliteFile(file)
                                       ? QStringList{QString()}
                                       : QStringList{DbPassword1(), DbPassword2(), QString()};
    for (qsizetype i = 0;; ++i) {
        used = candidates[i];
        try {
            return Database::OpenDatabase(file, exclusive, readOnly, used);
        } catch (const DbError &e) {
            if (e.number != dberr::InvalidPassword || i + 1 == candidates.size())
                throw;
        }
    }
}

// The open itself tells which password the file carries, so no probe opens it first.
// An interrupted save whose replaced files could not all go back: the databases are as before it, those files not.
void tellFilesNotPutBack()
{
    const QStringList files = TakeUnitFilesNotPutBack();
    if (files.isEmpty())
        return;
    MsgBox(QStringLiteral("中断された処理で置き換えた次のファイルを元に戻せませんでした。データは処理前のままです。\n") +
               files.join(u'\n'),
           vbExclamation);
}

bool openWithPolicy(Database &db, const QString &path, bool readOnly)
{
    const QString file = ResolvePath(path);
    QString password;
    auto open = [&] {
        db = openWithKnownPassword(file, true, readOnly, password);
        tellFilesNotPutBack();
    };
    try {
        open();
        return true;
    } catch (const DbError &e) {
        if (e.number == dberr::Damaged || e.number == dberr::Unrecognised) {
            open(); // a second failure goes to the caller
            return true;
        }
        if (e.number == dberr::CannotOpen) {
            SetAttr(file, vbNormal);
            open();
            return true;
        }
        ++g_refusedOpens;
        g_lastRefusal = e;
        if (g_toldOnceDepth == 0 || !g_toldRefusals.contains(file)) {
            if (g_toldOnceDepth > 0)
                g_toldRefusals.insert(file);
            ShowErrorBox(e.number, e.description, path);
        }
        return false;
    }
}

// Files of a folder that the policy walk visits: ordinary files only, in listing order.
template <class Visit> bool walkFolder(const QString &folder, Visit visit)
{
    if (folder.isEmpty() || !IsDirectory(folder))
        return false;
    HourglassCursor hourglass;
    try {
        const QString dir = AddBackslash(ResolvePath(folder));
        for (const QString &name : DirEntries(dir, vbNormal))
            visit(dir + name, name);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool IsPasswordCarryingFile(const QString &fileName)
{
    const QString upper = fileName.toUpper();
    return upper == QLatin1String("SI_T01.MDB") || upper == QLatin1String("SI_T02.MDB") ||
           upper == QLatin1String("SI_S05.MDB") || upper == QLatin1String("SI_Z01.MDB");
}

QString LockFilePath(const QString &path)
{
    QString p = path.toLower();
    p.replace(QLatin1String(".mdb"), QLatin1String(".ldb"));
    return p;
}

QString PasswordOfCode(int code)
{
    switch (code) {
    case dbPassword1:
        return DbPassword1();
    case dbPassword2:
        return DbPassword2();
    default:
        return QString();
    }
}

bool IsDatabaseHeldOpen(const QString &path)
{
    // A connection kept for reuse is no holder.
    if (IsKeptExclusively(path))
        return false;
    ReleaseKeptDatabase(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}

int DB_CheckPassword(const QString &path)
{
    if (!FileExists(path))
        return dbNoPassword;
    const QString file = ResolvePath(path);
    clearPendingBeforeOpen(file);
    // A plain file carries no password whether or not it opens.
    if (Database::IsPlainSqliteFile(file))
        return dbNoPassword;
    try {
        QString used;
        openWithKnownPassword(file, false, true, used).Close();
        return used == DbPassword1() ? dbPassword1 : used == DbPassword2() ? dbPassword2 : dbNoPassword;
    } catch (const DbError &) {
        return dbNoPassword;
    }
}

bool DB_Open(Database &db, const QString &path) { return openWithPolicy(db, path, false); }

bool DB_OpenReadOnly(Database &db, const QString &path) { return openWithPolicy(db, path, true); }

long DB_RefusedOpens() { return g_refusedOpens; }

DbRefusalToldOnceScope::DbRefusalToldOnceScope() { ++g_toldOnceDepth; }

DbRefusalToldOnceScope::~DbRefusalToldOnceScope()
{
    if (--g_toldOnceDepth == 0)
        g_toldRefusals.clear();
}

void DB_ReportReadError(const DbError &e, const QString &path) {
    const QString key = QStringLiteral("read:") + path;
    if (g_toldOnceDepth > 0 && g_toldRefusals.contains(key))
        return;
    if (g_toldOnceDepth > 0)
        g_toldRefusals.insert(key);
    ShowErrorBox(e.number, e.description, path);
}

DbError DB_LastRefusal() { return g_lastRefusal; }

bool DB_IsDamaged(const QString &path)
{
    const QString file = ResolvePath(path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            QString used;
            openWithKnownPassword(file, false, true, used).Close();
            return false;
        } catch (const DbError &e) {
            if (e.number != dberr::Damaged && e.number != dberr::Unrecognised)
                return false;
        }
    }
    return true;
}

void DB_PrepareKeys()
{
    const QString section = QStringLiteral("DbKey");
    const QString key = QStringLiteral("Salt");
    const QByteArray salt = QByteArray::fromHex(GetAppSetting(section, key).toLatin1());
    if (salt.size() == kDbSaltBytes)
        SetDbWriteSalt(salt);
    else
        SaveAppSetting(section, key, QString::fromLatin1(DbWriteSalt().toHex()));
}

bool DB_Close(Database &db)
{
    try {
        db.Close();
    } catch (...) {
    }
    db = Database();
    return true;
}

bool DB_DeleteLockFile(const QString &path, int tries, int waitMs)
{
    const QString lock = LockFilePath(path);
    const QString file = ResolvePath(path);
    auto gone = [&] { return !FileExists(lock) && !IsDatabaseHeldOpen(file); };
    if (gone())
        return true;
    for (int i = 0; i < tries; ++i) {
        if (FileExists(lock))
            KillIfExists(lock);
        if (gone())
            return true;
        QThread::msleep(static_cast<unsigned long>(waitMs));
    }
    return false;
}

namespace {

// False, after telling the user, while another handle holds the file.
bool lockFileGone(const QString &path)
{
    if (DB_DeleteLockFile(path, 5, 1000))
        return true;
    MsgBox(QStringLiteral("[") + path + QStringLiteral("]ファイルは使用中か、ldbファイルが削除できません"),
           vbCritical | vbOKOnly);
    return false;
}

// DB_ChangePassword on a file whose lock file is gone; `previous` (when given) gets the password the file
// carried, when it was opened.
bool changeFreePassword(const QString &path, const QString &newPassword, QString *previous)
{
    Database db;
    try {
        const QString file = ResolvePath(path);
        if (newPassword.isEmpty() && Database::IsPlainSqliteFile(file))
            return true;
        // The open that changes the password tells the current one. Only when it fails for another reason
        // does the read-only probe decide, as it would have from the start.
        QString current;
        try {
            db = openWithKnownPassword(file, true, false, current);
        } catch (const DbError &) {
            current = PasswordOfCode(DB_CheckPassword(file));
            if (current == newPassword)
                return true;
            db = Database::OpenDatabase(file, true, false, current);
        }
        if (previous)
            *previous = current;
        if (current == newPassword) {
            DB_Close(db);
            return true;
        }
        db.SetPassword(current, newPassword);
        DB_Close(db);
        return true;
    } catch (const DbError &e) {
        DB_Close(db);
        MsgBox(e.description, vbExclamation | vbOKOnly);
        return false;
    }
}

bool changePassword(const QString &path, const QString &newPassword, QString *previous)
{
    if (path.isEmpty() || !IsFilePath(path))
        return true;
    return lockFileGone(path) && changeFreePassword(path, newPassword, previous);
}

// Taking the password off a case database means writing it out whole without encryption, and putting it on
// again means the same with. While the work file is open the encrypted file is kept under a second name (a
// hidden link beside it); when the leaving finds the plain file as the opening made it, the kept file goes
// back in its place instead. What the opening made is remembered in this process only, so a run that ended
// early leaves nothing that could put an old file back over changes.
QHash<QString, QByteArray> g_plainMade;

QString keptEncryptedPath(const QString &file)
{
    return AddBackslash(PathParentPart(file)) + QLatin1Char('.') + PathNamePart(file) + QStringLiteral(".pw");
}

// Size, times, file number and the database header, whose change counter every write moves on.
QByteArray plainState(const QString &file)
{
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QByteArray::number(qlonglong(st.st_size)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) +
           '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + '.' +
           QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_ctim.tv_nsec)) + '.' + QByteArray::number(qulonglong(st.st_ino)) +
           '.' + f.read(100).toHex();
}

void syncFolderOf(const QString &file)
{
    const int fd = ::open(QFile::encodeName(PathParentPart(file)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void clearCasePassword(const QString &path)
{
    const QString file = ResolvePath(path);
    const QString kept = keptEncryptedPath(file);
    g_plainMade.remove(file);
    QFile::remove(kept); // an earlier run's
    if (!IsFilePath(file) || !lockFileGone(file))
        return;
    if (Database::IsPlainSqliteFile(file))
        return;
    const bool linked = ::link(QFile::encodeName(file).constData(), QFile::encodeName(kept).constData()) == 0;
    QString previous;
    const bool changed = changeFreePassword(file, QString(), &previous);
    if (linked && changed && previous == DbPassword1() && Database::IsPlainSqliteFile(file))
        g_plainMade.insert(file, plainState(file));
    else if (linked)
        QFile::remove(kept);
}

// True when the head of the encrypted file holds the salt of the files this user's runs encrypt.
bool encryptedWithWriteSalt(const QString &path)
{
    QFile f(ResolvePath(path));
    return f.open(QIODevice::ReadOnly) && f.read(kDbSaltBytes) == DbWriteSalt();
}

void setCasePassword(const QString &path)
{
    const QString file = ResolvePath(path);
    const QString kept = keptEncryptedPath(file);
    const QByteArray made = g_plainMade.take(file);
    if (!IsFilePath(file) || !lockFileGone(file)) {
        QFile::remove(kept);
        return;
    }
    if (!made.isEmpty() && FileExists(kept) && plainState(file) == made) {
        ReleaseKeptDatabase(file);
        if (::rename(QFile::encodeName(kept).constData(), QFile::encodeName(file).constData()) == 0) {
            syncFolderOf(file);
            return;
        }
    }
    QFile::remove(kept);
    changeFreePassword(file, DbPassword1(), nullptr);
}

} // namespace

bool DB_ChangePassword(const QString &path, const QString &newPassword)
{
    return changePassword(path, newPassword, nullptr);
}

bool DB_ApplyPasswordPolicy(const QString &path, bool once)
{
    if (path.isEmpty())
        return false;
    if (!IsFilePath(path))
        return true;
    try {
        const QString file = ResolvePath(path);
        const QString name = PathNamePart(file);
        const QString ini = AddBackslash(PathParentPart(file)) + QLatin1String(kPolicyIni);
        if (once && ReadIni(name, QLatin1String(kPolicyKey), ini) >= QLatin1String(kPolicyStamp))
            return true;
        const QString target = IsPasswordCarryingFile(name) ? DbPassword1() : QString();
        if (!DB_ChangePassword(file, target))
            return true; // no marker: the next opening tries again
        WriteIni(name, QLatin1String(kPolicyKey), ini, QLatin1String(kPolicyStamp));
        return true;
    } catch (...) {
        return false;
    }
}

bool DB_ApplyPolicyFolder(const QString &folder)
{
    return walkFolder(folder, [](const QString &file, const QString &name) {
        if (GetExtension(name).toUpper() == QLatin1String("MDB"))
            DB_ApplyPasswordPolicy(file, true);
    });
}

namespace {

// The work folder whose case databases still carry their password while it is open (resolved; empty = none).
std::recursive_mutex g_pendingMutex;
QString g_pendingFolder;
std::atomic<bool> g_pending{false}; // g_pendingFolder is set: every open asks, most without the lock

QString folderKey(const QString &folder)
{
    return folder.isEmpty() ? QString() : QDir::cleanPath(ResolvePath(folder));
}

bool sameFolder(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// Takes the pending folder when `folder` is it; the caller then does the work the opening left.
bool takePending(const QString &folder)
{
    std::lock_guard lock(g_pendingMutex);
    if (!sameFolder(g_pendingFolder, folder))
        return false;
    g_pendingFolder.clear();
    g_pending = false;
    return true;
}

void clearPendingBeforeOpen(const QString &path)
{
    if (!g_pending || !IsPasswordCarryingFile(PathNamePart(path)))
        return;
    std::lock_guard lock(g_pendingMutex);
    if (const QString folder = folderKey(PathParentPart(path)); sameFolder(g_pendingFolder, folder))
        DB_ClearCasePasswords(folder);
}

} // namespace

bool DB_SetCasePasswords(const QString &folder)
{
    if (takePending(folderKey(folder))) {
        // None was needed: the files keep the password they have, and one found without gets password 1. So does
        // one encrypted elsewhere, which may still carry password 2; one this user's runs encrypted carries 1.
        return walkFolder(folder, [](const QString &file, const QString &name) {
            if (!IsPasswordCarryingFile(name))
                return;
            if (Database::IsPlainSqliteFile(file) || !encryptedWithWriteSalt(file))
                setCasePassword(file);
            else
                QFile::remove(keptEncryptedPath(ResolvePath(file))); // an earlier run's
        });
    }
    return walkFolder(folder, [](const QString &file, const QString &name) {
        if (IsPasswordCarryingFile(name))
            setCasePassword(file);
    });
}

bool DB_ClearCasePasswords(const QString &folder)
{
    // The lock is held while the files change, and the folder counts as pending until they all have, so that
    // another thread's open of one of them waits; the opens made here find nothing pending.
    std::lock_guard lock(g_pendingMutex);
    const bool wasPending = sameFolder(g_pendingFolder, folderKey(folder));
    if (wasPending)
        g_pendingFolder.clear();
    const bool done = walkFolder(folder, [](const QString &file, const QString &name) {
        if (IsPasswordCarryingFile(name))
            clearCasePassword(file);
    });
    if (wasPending)
        g_pending = !g_pendingFolder.isEmpty();
    return done;
}

bool DB_DeferCaseClearing(const QString &folder)
{
    static const bool installed = [] {
        SetDbOpenGate(clearPendingBeforeOpen);
        return true;
    }();
    (void)installed;
    const bool there = !folder.isEmpty() && IsDirectory(folder);
    std::lock_guard lock(g_pendingMutex);
    g_pendingFolder = there ? folderKey(folder) : QString();
    g_pending = there;
    return there;
}

void DB_FinishCaseClearing(const QString &folder)
{
    std::lock_guard lock(g_pendingMutex);
    if (sameFolder(g_pendingFolder, folderKey(folder)))
        DB_ClearCasePasswords(folder);
}

bool DB_CaseClearingPending(const QString &folder)
{
    std::lock_guard lock(g_pendingMutex);
    return sameFolder(g_pendingFolder, folderKey(folder));
}

} // namespace doza
