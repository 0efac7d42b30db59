#pragma once
// The single door through which the program opens and closes its databases, and the password policy:
// which files carry a password, when a file is converted to it, and how the case databases of an open
// work file lose their password while it is open.
#include <QString>

#include "common/Paths.h"
#include "platform/db/Database.h"

namespace doza {

// Password codes of DB_CheckPassword.
enum DbPasswordCode : int { dbPassword1 = 0, dbPassword2 = 1, dbNoPassword = 2 };

int DB_CheckPassword(const QString &path);
// The password a code of DB_CheckPassword stands for (empty for none).
QString PasswordOfCode(int code);
// Exclusive, read-write. False after the standard error box; a second failure after the retries of a
// damaged or locked file is thrown to the caller as DbError.
bool DB_Open(Database &db, const QString &path);
bool DB_OpenReadOnly(Database &db, const QString &path);
bool DB_Close(Database &db);
// True when the file cannot be read as a database even on the opener's second attempt (errors 3049 and
// 3343): random bytes, a cut-off copy. Nothing is shown and nothing is written; a file that is in use or
// refuses the known passwords is not damaged.
bool DB_IsDamaged(const QString &path);
// Gives the files this program encrypts the salt of this user's earlier runs (kept in the user's settings,
// section "DbKey", key "Salt"), so that one key serves the case databases of every work folder. Called once at
// start-up; the key itself is derived by the first open or write of an encrypted file, since a start that only
// shows the work-file list needs none.
void DB_PrepareKeys();
// How many opens DB_Open and DB_OpenReadOnly have refused with the error box in this process: routines that
// only report a file they cannot open let their caller tell whether they did their work.
long DB_RefusedOpens();
// The error of the last open they refused (number 0 before any), for a caller that asks whether to try again.
DbError DB_LastRefusal();
// While one lives (a run that opens the same files for every item it writes), the error box of a refused open is
// shown once per file: a later refusal of the same file only returns false. Scopes nest.
class DbRefusalToldOnceScope {
public:
    DbRefusalToldOnceScope();
    ~DbRefusalToldOnceScope();
    DbRefusalToldOnceScope(const DbRefusalToldOnceScope &) = delete;
    DbRefusalToldOnceScope &operator=(const DbRefusalToldOnceScope &) = delete;
};
// A read of a file the opener did open that failed (a damaged table, a field the file lacks): the standard error
// box with the path; while a DbRefusalToldOnceScope lives, once per path, as the refusals are.
void DB_ReportReadError(const DbError &e, const QString &path);
bool DB_DeleteLockFile(const QString &path, int tries, int waitMs);
bool DB_ChangePassword(const QString &path, const QString &newPassword);
bool DB_ApplyPasswordPolicy(const QString &path, bool once);
bool DB_ApplyPolicyFolder(const QString &folder);
// The case databases of a work folder lose their password while it is open (from the first use of one of them
// when the opening deferred it: common/CasePasswordGate.h) and get password 1 again at its leaving. The
// encrypted file is kept meanwhile under a hidden second name beside it (".<name>.pw"); a leaving that finds the
// plain file as the opening of this run made it puts that file back instead of encrypting anew.
bool DB_SetCasePasswords(const QString &folder);
bool DB_ClearCasePasswords(const QString &folder);

// What WithOpenDatabase does when the file is missing: return quietly, or let the opener report it.
enum class MissingDatabase { Skip, Report };

// Opens a database through DB_Open, hands it to `use` and closes it again, also when `use` throws. False,
// without calling `use`, when the file is missing or the opener refused it.
template <class Use>
bool WithOpenDatabase(const QString &path, Use &&use, MissingDatabase missing = MissingDatabase::Skip) {
    if (missing == MissingDatabase::Skip && !FileExists(path))
        return false;
    Database db;
    if (!DB_Open(db, path))
        return false;
    struct Closer {
        Database &db;
        ~Closer() { DB_Close(db); }
    } closer{db};
    use(db);
    return true;
}

// True for the four case databases that carry database password 1 (name compared in upper case).
bool IsPasswordCarryingFile(const QString &fileName);
// True while another handle holds the database open: the lock-file test of this platform.
bool IsDatabaseHeldOpen(const QString &path);
// The engine lock file of a database: the path in lower case with ".mdb" replaced by ".ldb".
QString LockFilePath(const QString &path);

} // namespace doza
