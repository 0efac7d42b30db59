#include "platform/db/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/db/DbCore.h"
#include "platform/db/DbKeys.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/db/JetSql.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

constexpr int kPageSize = 1024; // SQLCipher 3 pages; also the unit of the encrypted-file heuristic
const QByteArray kPlainHeader("SQLite format 3\0", 16);
std::atomic<long> g_opens{0};

const char *DeclOf(DbType t) {
    switch (t) {
    case DbType::Boolean:
        return "BOOL_INT";
    case DbType::Byte:
        return "BYTE_INT";
    case DbType::Integer:
        return "SHORT_INT";
    case DbType::Long:
        return "LONG_INT";
    case DbType::Currency:
        return "CURRENCY_REAL";
    case DbType::Single:
        return "SINGLE_REAL";
    case DbType::Double:
        return "DOUBLE";
    case DbType::Date:
        return "DATE_TEXT";
    case DbType::Memo:
        return "MEMO_TEXT";
    case DbType::Text:
        break;
    }
    return "TEXT";
}

QString SqlLiteral(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 17);
    default:
        return u'\'' + v.toString().replace(u'\'', QLatin1String("''")) + u'\'';
    }
}

QString ColumnSql(const FieldDef &f, DbLocale locale, bool inPrimaryKey = false) {
    const QString folded = FoldName(f.name);
    QString s = QuoteName(folded) + u' ' + QLatin1String(DeclOf(f.type));
    if (f.type == DbType::Text || f.type == DbType::Memo)
        s += locale == DbLocale::Japanese ? QLatin1String(" COLLATE JA") : QLatin1String(" COLLATE NOCASE");
    if (f.required)
        s += QLatin1String(" NOT NULL");
    if (!f.defaultValue.isNull())
        s += QLatin1String(" DEFAULT ") + SqlLiteral(f.defaultValue);
    // Named checks: the error mapping turns their names into 3163 and 3315.
    if (f.type == DbType::Text && f.size > 0)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                 .arg(QuoteName(QLatin1String("len:") + folded), QuoteName(folded))
                 .arg(f.size);
    // A primary key refuses Null, as the engine does; SQLite's unique indexes would let Nulls repeat.
    if (inPrimaryKey)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (%2 IS NOT NULL)")
                 .arg(QuoteName(QLatin1String("pk:") + folded), QuoteName(folded));
    if ((f.type == DbType::Text || f.type == DbType::Memo) && !f.allowZeroLength)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) > 0)")
                 .arg(QuoteName(QLatin1String("zl:") + f.name), QuoteName(folded));
    return s;
}

QString IndexSqlName(const QString &table, const QString &index) {
    return QuoteName(table + u'|' + index);
}

const char *kMetaSchema = "CREATE TABLE _doza_info (key TEXT PRIMARY KEY, value TEXT);"
                          "CREATE TABLE _doza_tables (folded TEXT PRIMARY KEY, name TEXT, attributes INTEGER, "
                          "seq INTEGER);"
                          "CREATE TABLE _doza_fields (tbl TEXT, folded TEXT, name TEXT, seq INTEGER, type INTEGER, "
                          "size INTEGER, def, azl INTEGER, req INTEGER, PRIMARY KEY (tbl, folded));"
                          "CREATE TABLE _doza_indexes (tbl TEXT, folded TEXT, name TEXT, fields TEXT, "
                          "isprimary INTEGER, isunique INTEGER, PRIMARY KEY (tbl, folded));"
                          "CREATE TABLE _doza_props (folded TEXT PRIMARY KEY, name TEXT, value TEXT);";

bool IsMetaTable(const QString &name) {
    return name.startsWith(QLatin1String("_doza_")) || name.startsWith(QLatin1String("sqlite_"));
}

// The lock that makes an open exclusive (flock locks belong to the open file, so a second open in this
// process conflicts as well). Shared opens take a shared lock so that they, too, see an exclusive holder.
int LockFile(const QString &path, bool exclusive) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return -2;
    }
    return fd;
}

QByteArray ReadHeader(const QString &path, int bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(bytes);
}

// Flushes a file or folder to the disk; failures are left to the next write.
void SyncPath(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A file shorter than the page count its first page vouches for has lost its tail: its rows would read as
// missing or as garbage, so it is damaged.
bool ShorterThanItsHeader(sqlite3 *db, const QString &path) {
    auto pragma = [db](const char *sql) {
        sqlite3_stmt *s = nullptr;
        qint64 v = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    };
    const qint64 pages = pragma("PRAGMA page_count");
    const qint64 pageSize = pragma("PRAGMA page_size");
    return pages > 0 && pageSize > 0 && pages * pageSize > QFileInfo(path).size();
}

// A file that is not a plain database and did not open: without a key it is no database we can read
// (3343, damaged, whatever its size); with a key, the engine's 3031 when it looks like an encrypted
// database, 3343 otherwise. An encrypted file has no readable header and is made of whole pages, so "not
// plain and a positive multiple of the page size" is taken as encrypted. Random bytes of exactly such a
// size opened with a key are reported as a bad password too, which is the best a header-less format allows.
DbError RefusedKeyError(const QString &path, bool keyGiven) {
    const qint64 size = QFileInfo(path).size();
    if (keyGiven && size > 0 && size % kPageSize == 0)
        return DbError::make(dberr::InvalidPassword);
    return DbError::make(dberr::Unrecognised, path);
}

// ---- Files kept open while a DbKeepOpenScope lives.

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
    QMultiHash<QByteArray, sqlite3_stmt *> pool;
};

int g_keepDepth = 0;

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

void releaseKept(const QString &path) {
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

// Only a connection left as a fresh open would find it is kept: no transaction, no attached file, no temporary
// table, and its lock still on the file it opened.
bool keepable(const DbCore &c) {
    if (g_keepDepth == 0 || !c.db || c.lockFd < 0 || c.transDepth > 0 || !sqlite3_get_autocommit(c.db))
        return false;
    sqlite3_stmt *s = nullptr;
    int others = 0;
    if (sqlite3_prepare_v2(c.db, "PRAGMA database_list", -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    while (sqlite3_step(s) == SQLITE_ROW)
        if (qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)), "main") != 0)
            ++others;
    sqlite3_finalize(s);
    return others == 0;
}

bool sameFile(const QString &path, int lockFd) {
    struct stat now {
    }, held{};
    return ::stat(QFile::encodeName(path).constData(), &now) == 0 && ::fstat(lockFd, &held) == 0 &&
           now.st_dev == held.st_dev && now.st_ino == held.st_ino;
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

// Remembers the layouts a closing handle read, for the next open of the same file.
void rememberLayouts(const DbCore &c) {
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
void takeKnownLayouts(DbCore &c) {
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
bool keep(DbCore &c) {
    if (!keepable(c))
        return false;
    releaseKept(c.path); // a second shared handle of the same file: the later one is kept
    KeptFile k;
    k.db = std::exchange(c.db, nullptr);
    k.lockFd = std::exchange(c.lockFd, -1);
    k.exclusive = c.exclusive;
    k.readOnly = c.readOnly;
    k.password = c.password;
    k.salt = c.salt;
    k.locale = c.locale;
    k.schemaVersion = schemaVersionOf(k.db);
    k.tables = std::exchange(c.tables, {});
    k.translations = std::exchange(c.translations, {});
    k.pool = std::exchange(c.pool, {});
    keptFiles().insert(c.path, std::move(k));
    return true;
}

// The kept connection of the file when it was opened the same way and the file is still the one it opened;
// any other kept connection of the file is closed first, so that the open finds the file free.
std::shared_ptr<DbCore> takeKept(const QString &path, bool exclusive, bool readOnly, const QString &password) {
    auto it = keptFiles().find(path);
    if (it == keptFiles().end())
        return nullptr;
    KeptFile k = std::move(it.value());
    keptFiles().erase(it);
    if (k.exclusive != exclusive || k.readOnly != readOnly || k.password != password || !sameFile(path, k.lockFd)) {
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
    core->pool = std::move(k.pool);
    // Another shared handle may have changed the layout meanwhile.
    if (schemaVersionOf(core->db) == k.schemaVersion) {
        core->tables = std::move(k.tables);
        core->translations = std::move(k.translations);
    }
    return core;
}

std::shared_ptr<DbCore> OpenCore(const QString &pathIn, bool exclusive, bool readOnly, const QString &password,
                                 bool create) {
    InstallUnitCommitVfs();
    const QString path = ResolvePath(pathIn);
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw DbError::make(dberr::BadPath, pathIn);
    if (!create && !info.exists())
        throw DbError::make(dberr::FileNotFound, pathIn);
    if (!create && info.isDir())
        throw DbError::make(dberr::CannotOpen, pathIn);

    if (create) {
        releaseKept(path);
        knownLayouts().remove(path);
    }
    if (create) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                throw DbError::make(dberr::DatabaseExists);
            throw DbError::make(errno == ENOSPC ? dberr::DiskFull : dberr::BadPath, pathIn);
        }
        ::close(fd);
    } else if (!readOnly) {
        // A file without any write permission is the engine's read-only file (even for root).
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 &&
            ((st.st_mode & 0222) == 0 || ::access(QFile::encodeName(path).constData(), W_OK) != 0))
            throw DbError::make(dberr::CannotOpen, pathIn);
    }

    if (!create) {
        if (auto kept = takeKept(path, exclusive, readOnly, password))
            return kept;
    }

    auto core = std::make_shared<DbCore>();
    core->path = path;
    core->readOnly = readOnly;
    core->exclusive = exclusive;
    core->lockFd = LockFile(path, exclusive);
    if (core->lockFd == -2) {
        core->lockFd = -1;
        throw DbError::make(dberr::InUse, pathIn);
    }
    if (!create)
        FinishInterruptedUnit(path);

    // The head of an encrypted file is the salt its key is derived with.
    const QByteArray head = create ? QByteArray() : ReadHeader(path, kDbSaltBytes);
    const bool plain = create || head == kPlainHeader;
    if (!create && info.size() == 0)
        throw DbError::make(dberr::Unrecognised, pathIn);
    if (!create)
        ++g_opens;

    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &core->db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw DbError::make(dberr::CannotOpen, pathIn);
    // A plain file opens whatever password is given, as the engine ignores the password of a file without.
    if (!plain && !password.isEmpty()) {
        const QByteArray key = DbKeyText(password, head);
        sqlite3_key(core->db, key.constData(), int(key.size()));
        core->password = password;
        core->salt = head;
    }
    RegisterSqlExtensions(core->db);

    rc = sqlite3_exec(core->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const int code = rc & 0xff;
        if (code == SQLITE_NOTADB && !plain)
            throw RefusedKeyError(path, !password.isEmpty());
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            throw DbError::make(dberr::Damaged, pathIn);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw DbError::make(dberr::InUse, pathIn);
        core->fail(rc, pathIn);
    }
    if (!create && ShorterThanItsHeader(core->db, path))
        throw DbError::make(dberr::Damaged, pathIn);
    if (exclusive)
        sqlite3_exec(core->db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);

    if (create) {
        core->check(sqlite3_exec(core->db, kMetaSchema, nullptr, nullptr, nullptr));
    } else {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(core->db, "SELECT value FROM _doza_info WHERE key='locale'", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            core->locale = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) == "en"
                               ? DbLocale::English
                               : DbLocale::Japanese;
        }
        sqlite3_finalize(s);
        takeKnownLayouts(*core);
    }
    return core;
}

void RecordTable(DbCore &c, const TableDef &def) {
    const QString folded = FoldName(def.name);
    c.exec(QStringLiteral("INSERT OR REPLACE INTO _doza_tables (folded, name, attributes, seq) VALUES "
                          "(?, ?, ?, (SELECT coalesce(max(seq), 0) + 1 FROM _doza_tables))"),
           {folded, def.name, qlonglong(def.attributes)});
}

void RecordField(DbCore &c, const QString &table, const FieldDef &f) {
    c.exec(QStringLiteral("INSERT OR REPLACE INTO _doza_fields (tbl, folded, name, seq, type, size, def, azl, req) "
                          "VALUES (?, ?, ?, (SELECT coalesce(max(seq), 0) + 1 FROM _doza_fields WHERE tbl = ?), "
                          "?, ?, ?, ?, ?)"),
           {table, FoldName(f.name), f.name, table, int(f.type), f.type == DbType::Text ? f.size : 0,
            f.defaultValue.isNull() ? QVariant() : QVariant(SqlLiteral(f.defaultValue)), f.allowZeroLength ? 1 : 0,
            f.required ? 1 : 0});
}

void MakeIndex(DbCore &c, const QString &table, const IndexDef &ix) {
    QStringList cols, stored;
    for (const QString &f : ix.fields) {
        const bool desc = f.startsWith(u'-');
        const QString folded = FoldName(desc ? f.mid(1) : f);
        cols << QuoteName(folded) + (desc ? QLatin1String(" DESC") : QLatin1String(""));
        stored << (desc ? QStringLiteral("-") : QString()) + folded;
    }
    const QString folded = FoldName(ix.name);
    c.exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(), IndexSqlName(table, folded),
                    QuoteName(table), cols.join(QLatin1String(", "))));
    c.exec(QStringLiteral("INSERT OR REPLACE INTO _doza_indexes (tbl, folded, name, fields, isprimary, isunique) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           {table, folded, ix.name, stored.join(u'\t'), ix.primary ? 1 : 0, ix.unique || ix.primary ? 1 : 0});
}

TableDef ToDef(const TableMeta &t) {
    TableDef d;
    d.name = t.name;
    d.attributes = t.attributes;
    for (const ColumnMeta &c : t.columns)
        d.fields.push_back({c.name, c.type, c.size, c.defaultValue, c.allowZeroLength, c.required});
    for (const IndexMeta &ix : t.indexes) {
        IndexDef id{ix.name, {}, ix.primary, ix.unique};
        for (size_t k = 0; k < ix.columns.size(); ++k)
            id.fields << (ix.descending[k] ? QStringLiteral("-") : QString()) + t.columns[size_t(ix.columns[k])].name;
        d.indexes.push_back(id);
    }
    return d;
}

} // namespace

void ReopenToRollBack(DbCore &c, const std::function<void()> &afterClose) {
    const QString path = c.path;
    const DbLocale locale = c.locale;
    c.transDepth = 0;
    c.closeAll();
    releaseKept(path);
    knownLayouts().remove(path);
    if (afterClose)
        afterClose();
    auto fresh = OpenCore(path, c.exclusive, c.readOnly, c.password, false);
    std::swap(c.db, fresh->db);
    std::swap(c.lockFd, fresh->lockFd);
    c.salt = fresh->salt;
    c.locale = locale;
}

// ---------------- DbCore ----------------

DbCore::~DbCore() {
    closeAll();
}

void DbCore::closeAll() {
    for (RecordsetImpl *r : std::vector<RecordsetImpl *>(recordsets))
        r->close();
    recordsets.clear();
    rememberLayouts(*this);
    if (keep(*this))
        return;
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
    translations.clear();
}

void DbCore::ensureOpen() const {
    if (!db)
        throw DbError::make(dberr::InvalidObject);
}

void DbCore::fail(int rc, const QString &context) const {
    throw SqliteError(rc, db, context);
}

sqlite3_stmt *DbCore::acquire(const QString &sql) {
    ensureOpen();
    const QByteArray key = sql.toUtf8();
    auto it = pool.find(key);
    if (it != pool.end()) {
        sqlite3_stmt *s = it.value();
        pool.erase(it);
        return s;
    }
    sqlite3_stmt *s = nullptr;
    const int rc = sqlite3_prepare_v2(db, key.constData(), int(key.size()), &s, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, sql);
    return s;
}

void DbCore::release(sqlite3_stmt *stmt) {
    if (!stmt)
        return;
    if (!db) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (pool.size() > 400) { // a bound on distinct texts, not on use
        for (sqlite3_stmt *s : std::as_const(pool))
            sqlite3_finalize(s);
        pool.clear();
    }
    pool.insert(QByteArray(sqlite3_sql(stmt)), stmt);
}

long DbCore::exec(const QString &sql, const QVariantList &params) {
    for (const QVariant &p : params)
        RequireFinite(p);
    sqlite3_stmt *s = acquire(sql);
    for (int i = 0; i < params.size(); ++i)
        BindValue(s, i + 1, params[i]);
    if (!sqlite3_stmt_readonly(s))
        beforeWrite();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const DbError e = SqliteError(rc, db, sql);
        release(s);
        throw e;
    }
    const long n = sqlite3_changes(db);
    release(s);
    return n;
}

const TranslatedSql &DbCore::translate(const QString &jetSql) {
    auto it = translations.find(jetSql);
    if (it == translations.end()) {
        if (translations.size() > 1000)
            translations.clear();
        it = translations.insert(jetSql, TranslateJetSql(jetSql));
    }
    return it.value();
}

void DbCore::beforeWrite() {
    for (RecordsetImpl *r : recordsets)
        r->detachCursor();
}

void DbCore::schemaChanged() {
    tables.clear();
}

std::shared_ptr<TableMeta> DbCore::table(const QString &name) {
    ensureOpen();
    QString folded = FoldName(name.trimmed());
    if (auto it = tables.find(folded); it != tables.end())
        return it.value();

    QString schema; // "alias." for an attached file
    QString bare = folded;
    auto t = std::make_shared<TableMeta>();
    auto loadColumns = [&](const QString &pragma) {
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = pragma.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return false;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            ColumnMeta c;
            c.folded = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
            c.name = c.folded;
            const int jt = JetTypeFromDecl(reinterpret_cast<const char *>(sqlite3_column_text(s, 2)));
            c.type = jt ? DbType(jt) : DbType::Text;
            c.required = sqlite3_column_int(s, 3) != 0;
            t->byFolded.insert(c.folded, int(t->columns.size()));
            t->columns.push_back(c);
        }
        sqlite3_finalize(s);
        return !t->columns.empty();
    };
    if (!loadColumns(QStringLiteral("PRAGMA table_info(%1)").arg(QuoteName(bare)))) {
        const int dot = folded.indexOf(u'.');
        if (dot <= 0)
            return nullptr;
        schema = QuoteName(folded.left(dot)) + u'.';
        bare = folded.mid(dot + 1);
        if (!loadColumns(QStringLiteral("PRAGMA %1table_info(%2)").arg(schema, QuoteName(bare))))
            return nullptr;
    }
    if (IsMetaTable(bare))
        return nullptr;

    t->folded = folded;
    t->name = bare;
    auto query = [&](const QString &sql, auto &&row) {
        sqlite3_stmt *q = nullptr;
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db, u.constData(), -1, &q, nullptr) != SQLITE_OK)
            return; // a file made elsewhere without this layer's tables
        const QByteArray b = bare.toUtf8();
        sqlite3_bind_text(q, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(q) == SQLITE_ROW)
            row(q);
        sqlite3_finalize(q);
    };
    auto text = [](sqlite3_stmt *q, int i) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(q, i)));
    };
    query(QStringLiteral("SELECT name, attributes FROM %1_doza_tables WHERE folded = ?").arg(schema),
          [&](sqlite3_stmt *q) {
              t->name = text(q, 0);
              t->attributes = long(sqlite3_column_int64(q, 1));
          });
    query(
        QStringLiteral("SELECT folded, name, type, size, def, azl, req FROM %1_doza_fields WHERE tbl = ?").arg(schema),
        [&](sqlite3_stmt *q) {
            const auto it = t->byFolded.find(text(q, 0));
            if (it == t->byFolded.end())
                return;
            ColumnMeta &c = t->columns[size_t(it.value())];
            c.name = text(q, 1);
            c.type = DbType(sqlite3_column_int(q, 2));
            c.size = sqlite3_column_int(q, 3);
            if (sqlite3_column_type(q, 4) != SQLITE_NULL) {
                const QString lit = text(q, 4);
                if (lit.startsWith(u'\''))
                    c.defaultValue = lit.mid(1, lit.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
                else if (lit.contains(u'.') || lit.contains(u'e'))
                    c.defaultValue = lit.toDouble();
                else
                    c.defaultValue = lit.toLongLong();
            }
            c.allowZeroLength = sqlite3_column_int(q, 5) != 0;
            c.required = sqlite3_column_int(q, 6) != 0;
        });
    for (ColumnMeta &c : t->columns) {
        if (c.type != DbType::Text)
            c.size = JetStorageSize(c.type);
        // Text defaults and numeric defaults come back typed for the field.
        if (!c.defaultValue.isNull() && c.type != DbType::Text && c.type != DbType::Memo && c.type != DbType::Date)
            c.defaultValue = ConvertForField(c, c.defaultValue);
    }
    query(QStringLiteral("SELECT folded, name, fields, isprimary, isunique FROM %1_doza_indexes WHERE tbl = ? "
                         "ORDER BY rowid")
              .arg(schema),
          [&](sqlite3_stmt *q) {
              IndexMeta ix;
              ix.folded = text(q, 0);
              ix.name = text(q, 1);
              for (const QString &f : text(q, 2).split(u'\t', Qt::SkipEmptyParts)) {
                  const bool desc = f.startsWith(u'-');
                  const int col = t->byFolded.value(desc ? f.mid(1) : f, -1);
                  if (col < 0)
                      return;
                  ix.columns.push_back(col);
                  ix.descending.push_back(desc);
              }
              ix.primary = sqlite3_column_int(q, 3) != 0;
              ix.unique = sqlite3_column_int(q, 4) != 0;
              t->indexes.push_back(ix);
          });
    tables.insert(folded, t);
    return t;
}

std::shared_ptr<TableMeta> DbCore::tableOrThrow(const QString &name) {
    auto t = table(name);
    if (!t)
        throw DbError::make(dberr::ItemNotFound);
    return t;
}

QString DbCore::spellingOf(const QString &folded, const QString &tableName) {
    if (!tableName.isEmpty()) {
        if (auto t = table(tableName)) {
            const int i = t->byFolded.value(folded, -1);
            if (i >= 0)
                return t->columns[size_t(i)].name;
        }
    }
    return folded;
}

const IndexMeta *TableMeta::index(const QString &name) const {
    const QString folded = FoldName(name);
    for (const IndexMeta &ix : indexes) {
        if (ix.folded == folded)
            return &ix;
    }
    if (folded == u"primarykey") {
        for (const IndexMeta &ix : indexes) {
            if (ix.primary)
                return &ix;
        }
    }
    return nullptr;
}

// ---------------- values ----------------

void BindValue(sqlite3_stmt *stmt, int index, const QVariant &v) {
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(stmt, index, v.toBool() ? -1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::UChar:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QDate:
        sqlite3_bind_text(stmt, index,
                          v.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(),
                          -1, SQLITE_TRANSIENT);
        return;
    case QMetaType::QDateTime:
        sqlite3_bind_text(stmt, index,
                          v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QString: {
        const QString &s = *static_cast<const QString *>(v.constData());
        sqlite3_bind_text16(stmt, index, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QString s = v.toString();
        sqlite3_bind_text16(stmt, index, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        return;
    }
    }
}

int JetTypeFromDecl(const char *decl) {
    if (!decl)
        return 0;
    static const struct {
        const char *decl;
        DbType type;
    } map[] = {{"TEXT", DbType::Text},         {"MEMO_TEXT", DbType::Memo},         {"BYTE_INT", DbType::Byte},
               {"SHORT_INT", DbType::Integer}, {"LONG_INT", DbType::Long},          {"SINGLE_REAL", DbType::Single},
               {"DOUBLE", DbType::Double},     {"CURRENCY_REAL", DbType::Currency}, {"DATE_TEXT", DbType::Date},
               {"BOOL_INT", DbType::Boolean}};
    for (const auto &m : map) {
        if (qstricmp(decl, m.decl) == 0)
            return int(m.type);
    }
    return 0;
}

QVariant ReadColumn(sqlite3_stmt *stmt, int col, int jetType) {
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL)
        return QVariant();
    auto text = [&] {
        const void *p = sqlite3_column_text16(stmt, col);
        return QString(reinterpret_cast<const QChar *>(p), sqlite3_column_bytes16(stmt, col) / 2);
    };
    switch (DbType(jetType)) {
    case DbType::Text:
    case DbType::Memo:
        return text();
    case DbType::Double:
    case DbType::Single:
    case DbType::Currency:
        if (storage == SQLITE_TEXT)
            return text();
        return sqlite3_column_double(stmt, col);
    case DbType::Byte:
    case DbType::Integer:
    case DbType::Long:
        if (storage == SQLITE_TEXT)
            return text();
        return int(sqlite3_column_int64(stmt, col));
    case DbType::Boolean:
        return sqlite3_column_int64(stmt, col) != 0;
    case DbType::Date: {
        const QString s = text();
        const QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    }
    switch (storage) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, col));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, col);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, col)), sqlite3_column_bytes(stmt, col));
    default:
        return text();
    }
}

void RequireFinite(double d) {
    if (std::isfinite(d))
        return;
    // An infinity or NaN is never stored: it would reach every report and map that reads the field.
    const long number = std::isnan(d) ? dberr::ConversionError : dberr::Overflow;
    throw DbError(number, DbError::make(number).description + QStringLiteral("(数値ではない値: %1)").arg(d));
}

void RequireFinite(const QVariant &v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        RequireFinite(v.toDouble());
}

QVariant ConvertForField(const ColumnMeta &col, const QVariant &v) {
    if (v.isNull() || !v.isValid())
        return QVariant();
    const int tid = v.typeId();
    const bool isText = tid == QMetaType::QString || tid == QMetaType::QByteArray || tid == QMetaType::QChar;
    auto number = [&]() -> double {
        if (tid == QMetaType::Bool)
            return v.toBool() ? -1.0 : 0.0;
        bool ok = false;
        double d;
        if (isText) {
            QString s = v.toString().trimmed();
            s.remove(u',');
            d = s.toDouble(&ok);
        } else {
            d = v.toDouble(&ok);
        }
        if (!ok)
            throw DbError::make(dberr::ConversionError);
        RequireFinite(d);
        return d;
    };
    switch (col.type) {
    case DbType::Text:
    case DbType::Memo: {
        QString s;
        if (tid == QMetaType::Double || tid == QMetaType::Float) {
            RequireFinite(v);
            const double d = v.toDouble();
            s = (std::floor(d) == d && std::fabs(d) < 1e15) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
        } else if (tid == QMetaType::Bool) {
            s = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        } else if (tid == QMetaType::QDateTime || tid == QMetaType::QDate) {
            s = v.toDateTime().toString(QStringLiteral("yyyy/MM/dd"));
        } else {
            s = v.toString();
        }
        if (col.type == DbType::Text && col.size > 0 && s.size() > col.size)
            throw DbError::make(dberr::FieldTooSmall);
        return s;
    }
    case DbType::Double:
        return number();
    case DbType::Single:
        return double(float(number()));
    case DbType::Currency:
        return std::round(number() * 10000.0) / 10000.0;
    case DbType::Byte:
    case DbType::Integer:
    case DbType::Long: {
        const double d = std::nearbyint(number());
        const double lo = col.type == DbType::Byte ? 0 : col.type == DbType::Integer ? -32768 : -2147483648.0;
        const double hi = col.type == DbType::Byte ? 255 : col.type == DbType::Integer ? 32767 : 2147483647.0;
        if (d < lo || d > hi)
            throw DbError::make(dberr::Overflow);
        return int(d);
    }
    case DbType::Boolean:
        if (isText) {
            const QString s = v.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return false;
        }
        return number() != 0.0;
    case DbType::Date: {
        if (tid == QMetaType::QDateTime || tid == QMetaType::QDate)
            return v.toDateTime();
        QDateTime dt;
        for (const char *f : {"yyyy/M/d H:mm:ss", "yyyy/M/d", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            dt = QDateTime::fromString(v.toString().trimmed(), QLatin1String(f));
            if (dt.isValid())
                return dt;
        }
        throw DbError::make(dberr::ConversionError);
    }
    }
    return v;
}

// ---------------- Database ----------------

const FieldDef *TableDef::field(const QString &n) const {
    const QString f = FoldName(n);
    for (const FieldDef &fd : fields) {
        if (FoldName(fd.name) == f)
            return &fd;
    }
    return nullptr;
}

const IndexDef *TableDef::index(const QString &n) const {
    const QString f = FoldName(n);
    for (const IndexDef &ix : indexes) {
        if (FoldName(ix.name) == f)
            return &ix;
    }
    return nullptr;
}

DbLocale LocaleFromText(const QString &connect) {
    return connect.contains(QLatin1String("0x0411"), Qt::CaseInsensitive) ? DbLocale::Japanese : DbLocale::English;
}

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database &) = default;
Database &Database::operator=(const Database &) = default;
Database::Database(std::shared_ptr<DbCore> core) : d(std::move(core)) {}

Database Database::CreateDatabase(const QString &path, DbLocale locale) {
    std::shared_ptr<DbCore> core;
    try {
        core = OpenCore(path, true, false, QString(), true);
        core->locale = locale;
        core->exec(QStringLiteral("INSERT INTO _doza_info (key, value) VALUES ('locale', ?)"),
                   {locale == DbLocale::English ? QStringLiteral("en") : QStringLiteral("ja")});
    } catch (const DbError &e) {
        if (core && e.number != dberr::DatabaseExists) {
            core->closeAll();
            QFile::remove(core->path);
        }
        throw;
    }
    return Database(core);
}

DbKeepOpenScope::DbKeepOpenScope() {
    ++g_keepDepth;
}

DbKeepOpenScope::~DbKeepOpenScope() {
    if (--g_keepDepth > 0)
        return;
    for (KeptFile &k : keptFiles())
        closeKept(k);
    keptFiles().clear();
}

void ReleaseKeptDatabase(const QString &path) {
    releaseKept(ResolvePath(path));
}

bool IsKeptExclusively(const QString &path) {
    const auto it = keptFiles().constFind(ResolvePath(path));
    return it != keptFiles().cend() && it->exclusive;
}

Database Database::OpenDatabase(const QString &path, bool exclusive, bool readOnly, const QString &password) {
    return Database(OpenCore(path, exclusive, readOnly, password, false));
}

bool Database::IsPlainSqliteFile(const QString &path) {
    return ReadHeader(ResolvePath(path), 16) == kPlainHeader;
}

long Database::OpensForTests() {
    return g_opens.load();
}

bool Database::IsOpen() const {
    return d && d->db;
}

void Database::Close() {
    if (d)
        d->closeAll();
}

QString Database::Name() const {
    return d ? d->path : QString();
}

DbLocale Database::Locale() const {
    return d ? d->locale : DbLocale::Japanese;
}

bool Database::IsReadOnly() const {
    return d && d->readOnly;
}

long Database::Execute(const QString &sql, const QVariantList &params) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    for (const QVariant &p : params)
        RequireFinite(p);
    const TranslatedSql &t = d->translate(sql);
    const QString translated = t.sql; // the cache may change below
    sqlite3_stmt *s = d->acquire(translated);
    const bool writes = !sqlite3_stmt_readonly(s);
    for (int i = 0; i < params.size(); ++i)
        BindValue(s, i + 1, params[i]);
    if (writes)
        d->beforeWrite();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const DbError e = SqliteError(rc, d->db, sql);
        d->release(s);
        throw e;
    }
    d->affected = writes ? long(sqlite3_changes(d->db)) : 0;
    d->release(s);
    const QString head = translated.trimmed().section(u' ', 0, 0).toLower();
    if (writes && (head == u"create" || head == u"drop" || head == u"alter"))
        d->schemaChanged();
    return d->affected;
}

long Database::RecordsAffected() const {
    return d ? d->affected : 0;
}

Recordset Database::OpenRecordset(const QString &source, RecordsetType type, const QVariantList &params) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    return Recordset(RecordsetImpl::open(d, source, type, params));
}

std::vector<TableDef> Database::TableDefs() {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    std::vector<TableDef> out;
    QStringList names;
    sqlite3_stmt *s = d->acquire(QStringLiteral(
        "SELECT m.name FROM sqlite_master m LEFT JOIN _doza_tables t ON t.folded = m.name WHERE m.type = 'table' "
        "ORDER BY coalesce(t.seq, 1e18), m.rowid"));
    while (sqlite3_step(s) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    d->release(s);
    for (const QString &n : names) {
        if (IsMetaTable(n))
            continue;
        if (auto t = d->table(n))
            out.push_back(ToDef(*t));
    }
    return out;
}

TableDef Database::GetTableDef(const QString &name) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    return ToDef(*d->tableOrThrow(name));
}

bool Database::HasTable(const QString &name) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    return d->table(name) != nullptr;
}

void Database::CreateTableDef(const TableDef &def) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    const QString folded = FoldName(def.name);
    if (def.name.trimmed().isEmpty() || IsMetaTable(folded))
        throw DbError::make(dberr::SyntaxError, def.name);
    if (d->table(folded))
        throw DbError::make(dberr::TableExists, def.name);
    QSet<QString> primary;
    for (const IndexDef &ix : def.indexes)
        if (ix.primary)
            for (QString f : ix.fields)
                primary.insert(FoldName(f.startsWith(u'-') ? f.mid(1) : f));
    QStringList cols;
    QSet<QString> seen;
    for (const FieldDef &f : def.fields) {
        if (seen.contains(FoldName(f.name)))
            throw DbError::make(dberr::DuplicateField, f.name);
        seen.insert(FoldName(f.name));
        cols << ColumnSql(f, d->locale, primary.contains(FoldName(f.name)));
    }
    const bool outer = d->transDepth == 0;
    if (outer)
        d->exec(QStringLiteral("SAVEPOINT doza_ddl"));
    try {
        d->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(folded), cols.join(QLatin1String(", "))));
        RecordTable(*d, def);
        for (const FieldDef &f : def.fields)
            RecordField(*d, folded, f);
        for (const IndexDef &ix : def.indexes)
            MakeIndex(*d, folded, ix);
        if (outer)
            d->exec(QStringLiteral("RELEASE doza_ddl"));
    } catch (...) {
        if (outer) {
            sqlite3_exec(d->db, "ROLLBACK TO doza_ddl; RELEASE doza_ddl", nullptr, nullptr, nullptr);
        }
        d->schemaChanged();
        throw;
    }
    d->schemaChanged();
}

void Database::AddField(const QString &table, const FieldDef &field) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    auto t = d->tableOrThrow(table);
    if (t->byFolded.contains(FoldName(field.name)))
        throw DbError::make(dberr::DuplicateField, field.name);
    d->exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuoteName(t->folded), ColumnSql(field, d->locale)));
    RecordField(*d, t->folded, field);
    d->schemaChanged();
}

void Database::CreateIndex(const QString &table, const IndexDef &index) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    auto t = d->tableOrThrow(table);
    if (t->index(index.name))
        throw DbError::make(dberr::NameExists);
    MakeIndex(*d, t->folded, index);
    d->schemaChanged();
}

void Database::DeleteTableDef(const QString &name) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    auto t = d->tableOrThrow(name);
    d->exec(QStringLiteral("DROP TABLE %1").arg(QuoteName(t->folded)));
    for (const char *meta : {"DELETE FROM _doza_tables WHERE folded = ?", "DELETE FROM _doza_fields WHERE tbl = ?",
                             "DELETE FROM _doza_indexes WHERE tbl = ?"})
        d->exec(QLatin1String(meta), {t->folded});
    d->schemaChanged();
}

void Database::CreateProperty(const QString &name, const QString &value) {
    if (HasProperty(name))
        throw DbError::make(dberr::NameExists);
    d->exec(QStringLiteral("INSERT INTO _doza_props (folded, name, value) VALUES (?, ?, ?)"),
            {FoldName(name), name, value});
}

bool Database::HasProperty(const QString &name) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    sqlite3_stmt *s = d->acquire(QStringLiteral("SELECT 1 FROM _doza_props WHERE folded = ?"));
    BindValue(s, 1, FoldName(name));
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    d->release(s);
    return found;
}

QString Database::Property(const QString &name) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    sqlite3_stmt *s = d->acquire(QStringLiteral("SELECT value FROM _doza_props WHERE folded = ?"));
    BindValue(s, 1, FoldName(name));
    if (sqlite3_step(s) != SQLITE_ROW) {
        d->release(s);
        throw DbError::make(dberr::PropertyNotFound);
    }
    const QString v = ReadColumn(s, 0, int(DbType::Text)).toString();
    d->release(s);
    return v;
}

void Database::SetProperty(const QString &name, const QString &value) {
    if (!HasProperty(name))
        throw DbError::make(dberr::PropertyNotFound);
    d->exec(QStringLiteral("UPDATE _doza_props SET value = ? WHERE folded = ?"), {value, FoldName(name)});
}

void Database::BeginTrans() {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->exec(d->transDepth == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT t%1").arg(d->transDepth));
    ++d->transDepth;
}

void Database::CommitTrans() {
    if (!d || d->transDepth == 0)
        throw DbError::make(dberr::NoTransaction);
    const int level = d->transDepth - 1;
    d->beforeWrite();
    d->exec(level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE t%1").arg(level));
    d->transDepth = level;
}

void Database::Rollback() {
    if (!d || d->transDepth == 0)
        throw DbError::make(dberr::NoTransaction);
    const int level = d->transDepth - 1;
    d->beforeWrite();
    if (level == 0)
        d->exec(QStringLiteral("ROLLBACK"));
    else {
        d->exec(QStringLiteral("ROLLBACK TO t%1").arg(level));
        d->exec(QStringLiteral("RELEASE t%1").arg(level));
    }
    d->transDepth = level;
    d->schemaChanged();
}

int Database::TransactionDepth() const {
    return d ? d->transDepth : 0;
}

void Database::Attach(const QString &path, const QString &alias, const QString &password) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    const QString resolved = ResolvePath(path);
    if (!QFileInfo::exists(resolved))
        throw DbError::make(dberr::FileNotFound, path);
    releaseKept(resolved); // its lock would keep the attachment out
    FinishInterruptedUnit(resolved);
    // KEY '' for a plain file: without KEY an attached file would take this file's key.
    const QByteArray head = ReadHeader(resolved, kDbSaltBytes);
    const bool plain = head == kPlainHeader;
    const QString key =
        plain || password.isEmpty() ? QString(QLatin1String("")) : QString::fromLatin1(DbKeyText(password, head));
    try {
        d->exec(QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(QuoteName(FoldName(alias))), {resolved, key});
    } catch (const DbError &e) {
        if (e.number == dberr::Unrecognised && !plain)
            throw RefusedKeyError(resolved, !password.isEmpty());
        throw;
    }
    sqlite3_stmt *s = nullptr;
    const QByteArray probe =
        QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(QuoteName(FoldName(alias))).toUtf8();
    const int rc = sqlite3_prepare_v2(d->db, probe.constData(), -1, &s, nullptr);
    const int step = rc == SQLITE_OK ? sqlite3_step(s) : rc;
    sqlite3_finalize(s);
    if (step != SQLITE_ROW) {
        d->exec(QStringLiteral("DETACH DATABASE %1").arg(QuoteName(FoldName(alias))));
        throw plain ? DbError::make(dberr::Damaged, path) : RefusedKeyError(resolved, !password.isEmpty());
    }
}

void Database::Detach(const QString &alias) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->exec(QStringLiteral("DETACH DATABASE %1").arg(QuoteName(FoldName(alias))));
    d->schemaChanged();
}

void Database::AttachDatabase(const Database &other, const QString &alias) {
    if (!other.d)
        throw DbError::make(dberr::InvalidObject);
    Attach(other.d->path, alias, other.d->password);
}

long Database::CopyRows(const QString &alias, const QString &sourceTable, const QString &targetTable,
                        const std::vector<RowCopyColumn> &columns) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    QStringList targets;
    QStringList exprs;
    QVariantList params;
    for (const RowCopyColumn &c : columns) {
        targets << QuoteName(FoldName(c.target));
        if (c.source.isEmpty()) {
            exprs << QStringLiteral("?");
        } else {
            exprs << QStringLiteral("COALESCE(%1, ?)").arg(QuoteName(FoldName(c.source)));
        }
        params << c.initial;
    }
    const QString sql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%5")
                            .arg(QuoteName(FoldName(targetTable)), targets.join(u','), exprs.join(u','),
                                 QuoteName(FoldName(alias)), QuoteName(FoldName(sourceTable)));
    d->beforeWrite();
    return d->exec(sql, params);
}

void Database::SetPassword(const QString &oldPassword, const QString &newPassword) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    if (d->readOnly)
        throw DbError::make(dberr::ReadOnly);
    if (oldPassword != d->password)
        throw DbError::make(dberr::InvalidPassword);
    if (oldPassword == newPassword)
        return;
    if (d->transDepth > 0)
        throw DbError::make(dberr::InUse, d->path);
    d->beforeWrite();
    if (!oldPassword.isEmpty() && !newPassword.isEmpty()) {
        const QByteArray key = DbKeyText(newPassword, d->salt); // the file keeps its salt
        d->check(sqlite3_rekey(d->db, key.constData(), int(key.size())));
        d->password = newPassword;
        return;
    }
    // PRAGMA rekey cannot add or remove encryption: export into a new file and swap it in.
    QString tmp;
    for (int i = 0;; ++i) {
        tmp = d->path + QStringLiteral(".tmp%1").arg(i);
        if (!QFileInfo::exists(tmp))
            break;
    }
    try {
        // ATTACH opens with this connection's flags, which do not create files.
        const int fd = ::open(QFile::encodeName(tmp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            throw DbError::make(dberr::CannotOpen, tmp);
        ::close(fd);
        const QByteArray key = newPassword.isEmpty() ? QByteArray("") : DbNewFileKeyText(newPassword);
        d->exec(QStringLiteral("ATTACH DATABASE ? AS doza_export KEY ?"), {tmp, QString::fromLatin1(key)});
        // The copy replaces the file only once it is whole, so it needs no journal: one transaction, one sync.
        d->exec(QStringLiteral("PRAGMA doza_export.journal_mode = OFF"));
        d->exec(QStringLiteral("PRAGMA doza_export.synchronous = OFF"));
        d->exec(QStringLiteral("BEGIN"));
        d->exec(QStringLiteral("SELECT sqlcipher_export('doza_export')"));
        d->exec(QStringLiteral("COMMIT"));
        d->exec(QStringLiteral("DETACH DATABASE doza_export"));
        SyncPath(tmp);
    } catch (...) {
        if (!sqlite3_get_autocommit(d->db))
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(d->db, "DETACH DATABASE doza_export", nullptr, nullptr, nullptr);
        QFile::remove(tmp);
        throw;
    }
    const QString path = d->path;
    const bool exclusive = d->lockFd >= 0;
    DbLocale locale = d->locale;
    // Close everything, move the new file in, lock it and open it again with the new key.
    const int oldLock = d->lockFd;
    d->lockFd = -1;
    d->closeAll();
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        if (oldLock >= 0)
            ::close(oldLock);
        auto again = OpenCore(path, exclusive, false, oldPassword, false);
        std::swap(d->db, again->db);
        std::swap(d->lockFd, again->lockFd);
        d->locale = locale;
        throw DbError::make(dberr::CannotOpen, path);
    }
    SyncPath(QFileInfo(path).absolutePath());
    if (oldLock >= 0)
        ::close(oldLock);
    auto fresh = OpenCore(path, exclusive, false, newPassword, false);
    fresh->locale = locale;
    std::swap(d->db, fresh->db);
    std::swap(d->lockFd, fresh->lockFd);
    d->password = newPassword;
    d->salt = fresh->salt;
}

void Database::CompactDatabase(const QString &src, const QString &dst, DbLocale locale, const QString &dstPassword,
                               const QString &srcPassword) {
    Database from = OpenDatabase(src, true, true, srcPassword);
    Database to = CreateDatabase(dst, locale);
    try {
        for (const TableDef &def : from.TableDefs())
            to.CreateTableDef(def);
        to.d->exec(QStringLiteral("ATTACH DATABASE ? AS doza_src KEY ?"),
                   {from.d->path, from.d->password.isEmpty() ? QString(QLatin1String("")) : from.d->password});
        to.BeginTrans();
        for (const TableDef &def : from.TableDefs()) {
            const QString t = QuoteName(FoldName(def.name));
            to.d->exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM doza_src.%1").arg(t));
        }
        to.d->exec(QStringLiteral("INSERT INTO main._doza_props SELECT * FROM doza_src._doza_props"));
        to.CommitTrans();
        to.d->exec(QStringLiteral("DETACH DATABASE doza_src"));
        from.Close();
        if (!dstPassword.isEmpty())
            to.SetPassword(QString(), dstPassword);
        to.Close();
    } catch (...) {
        const QString path = to.Name();
        to.Close();
        QFile::remove(path);
        throw;
    }
}

} // namespace doza
