#include "platform/db/DbKeptFiles.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/db/DbCore.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

// The connection of a closed handle, as it was left: the next open of the same file with the same mode and
// password takes it over instead of opening, locking and reading the file's layout again.
struct KeptFile {
    sqlite3 *db = nullptr;
    int lockFd = -1;
    bool exclusive = false;
    bool readOnly = false;
    QString password;
    QByteArray salt;
    DbLocale locale = DbLocale::Japanese;
    int schemaVersion = 0;
    QHash<QString, std::shared_ptr<TableMeta>> tables;
    QHash<QString, TranslatedSql> translations;
    StatementPool pool;
    struct stat left {}; // the file as the connection left it
    // KeptPassword found the file unchanged (as checkedAs) at the check numbered checkedAt: the open that follows
    // at once, with no other check between, takes the connection on that.
    quint64 checkedAt = 0;
    struct stat checkedAs {};
};

int g_keepDepth = 0;
quint64 g_checks = 1; // numbers the KeptPassword and TakeKeptConnection calls (no file is checked at 0)
QString g_keptFolder; // the open work file's folder, with a trailing separator; empty = none

bool inKeptFolder(const QString &path) {
    return !g_keptFolder.isEmpty() && path.startsWith(g_keptFolder);
}

QHash<QString, KeptFile> &keptFiles() {
    static QHash<QString, KeptFile> kept;
    return kept;
}

void closeKept(KeptFile &k) {
    for (sqlite3_stmt *s : std::as_const(k.pool))
        sqlite3_finalize(s);
    k.pool.clear();
    if (k.db)
        sqlite3_close(k.db);
    k.db = nullptr;
    if (k.lockFd >= 0)
        ::close(k.lockFd);
    k.lockFd = -1;
}

void releaseKeptFile(const QString &path) {
    auto it = keptFiles().find(path);
    if (it == keptFiles().end())
        return;

    closeKept(it.value());
    keptFiles().erase(it);
}

int schemaVersionOf(sqlite3 *db) {
    sqlite3_stmt *s = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        version = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return version;
}

// The statement of that text from the connection's pool (taken out of it), else prepared; null when it does not
// prepare. Every handle's close and every take of a kept connection reads the schema version: preparing it each
// time was a good part of a reopen.
sqlite3_stmt *pooled(sqlite3 *db, StatementPool &pool, const SqlText &text) {
    for (auto it = pool.find(text.hash); it != pool.end() && it.key() == text.hash; ++it)
        if (qstrcmp(sqlite3_sql(it.value()), text.utf8.constData()) == 0) {
            sqlite3_stmt *s = it.value();
            pool.erase(it);
            return s;
        }
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, text.utf8.constData(), int(text.utf8.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return s;
}

void backToPool(StatementPool &pool, const SqlText &text, sqlite3_stmt *s) {
    if (!s)
        return;
    sqlite3_reset(s);
    pool.insert(text.hash, s);
}

int schemaVersionOf(sqlite3 *db, StatementPool &pool) {
    static const SqlText text(QStringLiteral("PRAGMA schema_version"));
    sqlite3_stmt *s = pooled(db, pool, text);
    int version = -1;
    if (s && sqlite3_step(s) == SQLITE_ROW)
        version = sqlite3_column_int(s, 0);
    backToPool(pool, text, s);
    return version;
}

// Only a connection left as a fresh open would find it is kept: no transaction, no attached file, no temporary
// table, and its lock still on the file it opened.
bool keepable(DbCore &c) {
    if ((g_keepDepth == 0 && !inKeptFolder(c.path)) || !c.db || c.lockFd < 0 || c.transDepth > 0 || !sqlite3_get_autocommit(c.db))
        return false;
    // Kept in the pool: an attach, a detach or a temporary table expires it, and the engine prepares it again.
    static const SqlText text(QStringLiteral("PRAGMA database_list"));
    sqlite3_stmt *s = pooled(c.db, c.pool, text);
    if (!s)
        return false;
    int others = 0;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)), "main") != 0)
            ++others;
    backToPool(c.pool, text, s);
    return rc == SQLITE_DONE && others == 0;
}

// Still the file the connection opened; and, for an exclusive one, unchanged since it was kept: a copy put over it
// or in its place is opened afresh. The engine checks its cache against the file's change counter when it takes
// the lock again, but a copied file may carry the same count; the file's size and time settle that. (A shared
// connection is left to the engine's check.)
bool unchangedSinceKept(const QString &path, const KeptFile &k, struct stat &now) {
    struct stat held {};
    if (::stat(QFile::encodeName(path).constData(), &now) != 0 || ::fstat(k.lockFd, &held) != 0 ||
        now.st_dev != held.st_dev || now.st_ino != held.st_ino)
        return false;
    return !k.exclusive || (now.st_size == k.left.st_size && now.st_mtim.tv_sec == k.left.st_mtim.tv_sec &&
                            now.st_mtim.tv_nsec == k.left.st_mtim.tv_nsec);
}

// What a fresh read-write open asks of the file (as `st` found it): some write permission, and write access
// (even for root).
bool writable(const QString &path, const struct stat &st) {
    return (st.st_mode & 0222) != 0 && ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

// ---- Table layouts remembered from one open of a file to the next.

// What tells a file's layout unchanged: the file itself (device, inode, size, modification time, as left after its
// handle closed), its schema version (every layout change is DDL, which raises it) and its DDL text.
struct LayoutStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    int schemaVersion = -1;
    QByteArray ddl;

    bool operator==(const LayoutStamp &o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && schemaVersion == o.schemaVersion && ddl == o.ddl;
    }
};

struct KnownLayouts {
    LayoutStamp stamp;
    QHash<QString, std::shared_ptr<TableMeta>> tables;
};

QHash<QString, KnownLayouts> &knownLayouts() {
    static QHash<QString, KnownLayouts> known;
    return known;
}

// False when the connection has another file attached or a transaction open: its layouts may not be the file's.
bool stampOf(sqlite3 *db, const QString &path, LayoutStamp &stamp) {
    if (!db || !sqlite3_get_autocommit(db))
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtime = st.st_mtim;
    stamp.schemaVersion = schemaVersionOf(db);
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    int others = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)), "main") != 0)
            ++others;
    sqlite3_finalize(s);
    if (others != 0 || stamp.schemaVersion < 0)
        return false;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM main.sqlite_master ORDER BY rowid", -1, &s, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < 3; ++i) {
            stamp.ddl += reinterpret_cast<const char *>(sqlite3_column_text(s, i));
            stamp.ddl += '\0';
        }
    sqlite3_finalize(s);
    return true;
}

} // namespace

// Remembers the layouts a closing handle read, for the next open of the same file.
void RememberLayouts(const DbCore &c) {
    if (c.tables.isEmpty() || c.path.isEmpty())
        return;
    LayoutStamp stamp;
    if (!stampOf(c.db, c.path, stamp))
        return;
    auto &known = knownLayouts();
    auto it = known.find(c.path);
    if (it != known.end() && it->stamp == stamp) {
        for (auto t = c.tables.cbegin(); t != c.tables.cend(); ++t)
            it->tables.insert(t.key(), t.value());
        return;
    }
    if (known.size() >= 256)
        known.clear();
    known.insert(c.path, KnownLayouts{std::move(stamp), c.tables});
}

// The layouts read at an earlier open of the file, when it is unchanged since.
void TakeKnownLayouts(DbCore &c) {
    auto it = knownLayouts().find(c.path);
    if (it == knownLayouts().end())
        return;
    LayoutStamp stamp;
    if (stampOf(c.db, c.path, stamp) && stamp == it->stamp)
        c.tables = it->tables;
    else
        knownLayouts().erase(it);
}

// Keeps the connection of a closing handle; false when it is to be closed.
bool KeepConnection(DbCore &c) {
    if (!keepable(c))
        return false;
    releaseKeptFile(c.path); // a second shared handle of the same file: the later one is kept
    // An exclusive connection holds the engine's lock from its first access on, a write lock once it has written;
    // a kept one lets it go, as a fresh open holds none, so that attaching the file elsewhere still reads it. (The
    // file's own lock stays.) The next use takes the lock again and sees whether the file changed meanwhile.
    // The three statements stay in the connection's pool: preparing them at every close was most of it.
    // Holding a shared lock or none, it is left as the steps would leave it: the schema read below holds the
    // shared lock either way.
    int lock = SQLITE_LOCK_EXCLUSIVE;
    if (c.exclusive && sqlite3_file_control(c.db, "main", SQLITE_FCNTL_LOCKSTATE, &lock) != SQLITE_OK)
        lock = SQLITE_LOCK_EXCLUSIVE;
    if (c.exclusive && lock > SQLITE_LOCK_SHARED) {
        static const SqlText steps[] = {SqlText(QStringLiteral("PRAGMA locking_mode=NORMAL")),
                                        SqlText(QStringLiteral("SELECT count(*) FROM sqlite_master")),
                                        SqlText(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))};
        for (const SqlText &text : steps) {
            sqlite3_stmt *s = pooled(c.db, c.pool, text);
            while (s && sqlite3_step(s) == SQLITE_ROW) {
            }
            backToPool(c.pool, text, s);
        }
    }
    KeptFile k;
    k.db = std::exchange(c.db, nullptr);
    k.lockFd = std::exchange(c.lockFd, -1);
    k.exclusive = c.exclusive;
    k.readOnly = c.readOnly;
    k.password = c.password;
    k.salt = c.salt;
    k.locale = c.locale;
    k.tables = std::exchange(c.tables, {});
    c.tablesAsked.clear();
    c.queryLayouts.clear();
    k.translations = std::exchange(c.translations, {});
    k.pool = std::exchange(c.pool, {});
    // No other handle reaches a file kept exclusively (its lock, and any open here closes the kept connection
    // first), so only a shared one can find its layout changed when it is taken again.
    k.schemaVersion = k.exclusive ? -1 : schemaVersionOf(k.db, k.pool);
    ::stat(QFile::encodeName(c.path).constData(), &k.left);
    keptFiles().insert(c.path, std::move(k));
    return true;
}

// The kept connection of the file when it was opened the same way and the file is still the one it opened;
// any other kept connection of the file is closed first, so that the open finds the file free.
std::shared_ptr<DbCore> TakeKeptConnection(const QString &path, bool exclusive, bool readOnly, const QString &password) {
    auto it = keptFiles().find(path);
    if (it == keptFiles().end())
        return nullptr;
    KeptFile k = std::move(it.value());
    keptFiles().erase(it);
    const bool checked = k.checkedAt == g_checks++;
    struct stat now = k.checkedAs;
    if (k.exclusive != exclusive || k.readOnly != readOnly || k.password != password ||
        !(checked || unchangedSinceKept(path, k, now)) || (!readOnly && !writable(path, now))) {
        closeKept(k);
        return nullptr;
    }
    auto core = std::make_shared<DbCore>();
    core->path = path;
    core->db = k.db;
    core->lockFd = k.lockFd;
    core->exclusive = k.exclusive;
    core->readOnly = k.readOnly;
    core->password = k.password;
    core->salt = k.salt;
    core->locale = k.locale;
    // Another shared handle may have changed the layout meanwhile.
    if (k.exclusive || schemaVersionOf(core->db, k.pool) == k.schemaVersion) {
        core->tables = std::move(k.tables);
        core->translations = std::move(k.translations);
        core->pool = std::move(k.pool);
    } else {
        for (sqlite3_stmt *s : std::as_const(k.pool))
            sqlite3_finalize(s);
    }
    return core;
}


bool KeptPassword(const QString &path, QString &password) {
    const auto it = keptFiles().find(path);
    ++g_checks;
    if (it == keptFiles().end() || !unchangedSinceKept(path, it.value(), it->checkedAs))
        return false;
    it->checkedAt = g_checks;
    password = it.value().password;
    return true;
}

DbKeepOpenScope::DbKeepOpenScope() {
    ++g_keepDepth;
}

DbKeepOpenScope::~DbKeepOpenScope() {
    if (--g_keepDepth > 0)
        return;
    // The open work file's connections stay for the work file.
    for (auto it = keptFiles().begin(); it != keptFiles().end();) {
        if (inKeptFolder(it.key())) {
            ++it;
            continue;
        }
        closeKept(it.value());
        it = keptFiles().erase(it);
    }
}

void ReleaseKeptDatabase(const QString &path) {
    ReleaseKept(ResolvePath(path));
}

void KeepDatabasesOpenIn(const QString &folder) {
    QString resolved = folder.isEmpty() ? QString() : ResolvePath(folder);
    if (!resolved.isEmpty() && !resolved.endsWith(u'/'))
        resolved += u'/';
    if (resolved == g_keptFolder)
        return;
    const QString previous = std::exchange(g_keptFolder, resolved);
    if (previous.isEmpty())
        return;
    for (auto it = keptFiles().begin(); it != keptFiles().end();) {
        if (!it.key().startsWith(previous) || (g_keepDepth > 0 && !inKeptFolder(it.key()))) {
            ++it;
            continue;
        }
        closeKept(it.value());
        it = keptFiles().erase(it);
    }
}

bool ReleaseKept(const QString &resolvedPath) {
    bool released = keptFiles().contains(resolvedPath);
    releaseKeptFile(resolvedPath);
    struct stat now {};
    if (::stat(QFile::encodeName(resolvedPath).constData(), &now) != 0)
        return released;
    for (auto it = keptFiles().begin(); it != keptFiles().end();) {
        struct stat held {};
        if (::fstat(it->lockFd, &held) == 0 && held.st_dev == now.st_dev && held.st_ino == now.st_ino) {
            closeKept(it.value());
            it = keptFiles().erase(it);
            released = true;
        } else {
            ++it;
        }
    }
    return released;
}

void ForgetLayouts(const QString &resolvedPath) {
    knownLayouts().remove(resolvedPath);
}

bool IsKeptExclusively(const QString &path) {
    const auto it = keptFiles().constFind(ResolvePath(path));
    return it != keptFiles().cend() && it->exclusive;
}


// ---- The end of a connection: kept for the next open, or closed.

DbCore::~DbCore() {
    closeAll();
}

void DbCore::closeAll() {
    for (RecordsetImpl *r : std::vector<RecordsetImpl *>(recordsets))
        r->close();
    recordsets.clear();
    // A kept connection carries its layouts; only a closed one leaves them behind for the next open.
    if (KeepConnection(*this))
        return;
    RememberLayouts(*this);
    for (sqlite3_stmt *s : std::as_const(pool))
        sqlite3_finalize(s);
    pool.clear();
    if (db) {
        sqlite3_close(db);
        db = nullptr;
    }
    if (lockFd >= 0) {
        ::close(lockFd);
        lockFd = -1;
    }
    tables.clear();
    tablesAsked.clear();
    queryLayouts.clear();
    translations.clear();
}

} // namespace doza
