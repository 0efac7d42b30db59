#include "common/DbOpener.h"

#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/cursor/Hourglass.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const char *const kPolicyIni = "VovovLock.Ini";
const char *const kPolicyKey = "Ver";
const char *const kPolicyStamp = "20260331";

bool tryOpen(const QString &path, bool exclusive, bool readOnly, const QString &password)
{
    try {
        Database probe = Database::OpenDatabase(path, exclusive, readOnly, password);
        probe.Close();
        return true;
    } catch (const DbError &) {
        return false;
    }
}

bool openWithPolicy(Database &db, const QString &path, bool readOnly)
{
    const QString file = ResolvePath(path);
    const QString password = PasswordOfCode(DB_CheckPassword(file));
    auto open = [&] { db = Database::OpenDatabase(file, true, readOnly, password); };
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
        ShowErrorBox(e.number, e.description, path);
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
    // A plain file needs no key; probing it with keys would only cost time.
    if (Database::IsPlainSqliteFile(file) && tryOpen(file, false, true, QString()))
        return dbNoPassword;
    if (tryOpen(file, false, true, DbPassword1()))
        return dbPassword1;
    if (tryOpen(file, false, true, DbPassword2()))
        return dbPassword2;
    return dbNoPassword;
}

bool DB_Open(Database &db, const QString &path) { return openWithPolicy(db, path, false); }

bool DB_OpenReadOnly(Database &db, const QString &path) { return openWithPolicy(db, path, true); }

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

bool DB_ChangePassword(const QString &path, const QString &newPassword)
{
    if (path.isEmpty() || !IsFilePath(path))
        return true;
    if (!DB_DeleteLockFile(path, 5, 1000)) {
        MsgBox(QStringLiteral("[") + path + QStringLiteral("]ファイルは使用中か、ldbファイルが削除できません"),
               vbCritical | vbOKOnly);
        return false;
    }
    Database db;
    try {
        const QString current = PasswordOfCode(DB_CheckPassword(path));
        if (current == newPassword)
            return true;
        db = Database::OpenDatabase(ResolvePath(path), true, false, current);
        db.SetPassword(current, newPassword);
        DB_Close(db);
        return true;
    } catch (const DbError &e) {
        DB_Close(db);
        MsgBox(e.description, vbExclamation | vbOKOnly);
        return false;
    }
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

bool DB_SetCasePasswords(const QString &folder)
{
    return walkFolder(folder, [](const QString &file, const QString &name) {
        if (IsPasswordCarryingFile(name))
            DB_ChangePassword(file, DbPassword1());
    });
}

bool DB_ClearCasePasswords(const QString &folder)
{
    return walkFolder(folder, [](const QString &file, const QString &name) {
        if (IsPasswordCarryingFile(name))
            DB_ChangePassword(file, QString());
    });
}

} // namespace doza
