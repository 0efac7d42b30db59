/*
 * Opens plain and encrypted SQLite files and offers tables, queries, transactions and properties
 * on them in the manner of the Jet engine. OpenCore turns a path and password into a DbCore that
 * holds the connection, the lock, the locale and the transaction depth; Database methods work
 * through that core, and copies of a Database share it. Layouts are kept twice, in SQLite's own
 * schema and in the _doza_ tables, which add the original spelling, type and order. Methods that
 * change a layout must write both and then call schemaChanged, so that remembered layouts are not
 * used any longer. Failures are thrown as DbError.
 */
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
#include "platform/fs/UnsyncedTree.h"
#include "platform/db/DbHeldJournals.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/DbOpenGate.h"
#include "platform/db/JetSql.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/fs/FsPath.h"

namespace doza {

namespace {

constexpr int kPageSize = 1024; // SQLCipher 3 pages; also the unit of the encrypted-file heuristic
// The length is given so that the zero byte ending the 16-byte magic belongs to the array; built
// from the literal alone it would stop at 15 bytes and equal no real header.
const QByteArray kPlainHeader("SQLite format 3\0", 16);
std::atomic<long> g_opens{0};
std::atomic<DbOpenGate> g_openGate{nullptr};

// The declared name also steers how SQLite stores the values, which goes by substring: INT gives
// integer, TEXT text, REAL and DOUB floating point. INT wins over the others, so a new name must
// not contain it by accident: POINT_TEXT would become an integer column.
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

// Writes a value as SQL text for a DEFAULT clause and for the def column of _doza_fields. True
// becomes -1, as in Jet, and quotes inside text are doubled: O'Hara gives 'O''Hara'.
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
        // Seventeen significant digits are enough for a double to read back as the very same
        // value.
        return QString::number(v.toDouble(), 'g', 17);
    default:
        return u'\'' + v.toString().replace(u'\'', QLatin1String("''")) + u'\'';
    }
}

// Builds the column clause shared by CREATE TABLE and ALTER TABLE. The limits SQLite does not
// enforce by itself, such as the size of a text, become CHECK constraints. A Text field of size 10
// gets CHECK (length(...) <= 10) under a name starting with "len:", and a size of 0 means no
// limit.
QString ColumnSql(const FieldDef &f, DbLocale locale, bool inPrimaryKey = false) {
    const QString folded = FoldName(f.name);
    QString s = QuoteName(folded) + u' ' + QLatin1String(DeclOf(f.type));
    // JA is not one of SQLite's built-in collations, so a connection must have it registered
    // before it compares or sorts such a column.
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
    // SQLite counts a CHECK that yields Null as passed, so a Null still gets through here and just
    // the empty text is refused. Refusing Null is left to NOT NULL and the primary key check.
    if ((f.type == DbType::Text || f.type == DbType::Memo) && !f.allowZeroLength)
        s += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) > 0)")
                 .arg(QuoteName(QLatin1String("zl:") + f.name), QuoteName(folded));
    return s;
}

// SQLite keeps index names in one space for the whole database, while here a name needs to be
// unique within its table. With the table in front, tables a and b can both have an index id, as
// a|id and b|id.
QString IndexSqlName(const QString &table, const QString &index) {
    return QuoteName(table + u'|' + index);
}

// The tbl and folded columns hold folded names and serve as keys; name keeps the spelling as
// given. The seq columns record the order of creation, def holds a default as an SQL literal, and
// fields lists an index's columns separated by tabs, with "-" before a descending one.
const char *kMetaSchema = "CREATE TABLE _doza_info (key TEXT PRIMARY KEY, value TEXT);"
                          "CREATE TABLE _doza_tables (folded TEXT PRIMARY KEY, name TEXT, attributes INTEGER, "
                          "seq INTEGER);"
                          "CREATE TABLE _doza_fields (tbl TEXT, folded TEXT, name TEXT, seq INTEGER, type INTEGER, "
                          "size INTEGER, def, azl INTEGER, req INTEGER, PRIMARY KEY (tbl, folded));"
                          "CREATE TABLE _doza_indexes (tbl TEXT, folded TEXT, name TEXT, fields TEXT, "
                          "isprimary INTEGER, isunique INTEGER, PRIMARY KEY (tbl, folded));"
                          "CREATE TABLE _doza_props (folded TEXT PRIMARY KEY, name TEXT, value TEXT);";

// The lock that makes an open exclusive (flock locks belong to the open file, so a second open in this
// process conflicts as well). Shared opens take a shared lock so that they, too, see an exclusive holder.
int LockFile(const QString &path, bool exclusive) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // The two failures mean different things: -1 is a file that could not be opened, -2 a lock
    // that was not granted. OpenCore reports -2 as InUse.
    if (fd < 0)
        return -1;
    // LOCK_NB makes a conflict fail at once instead of waiting for the holder. The lock lasts as
    // long as the descriptor, so the caller has to keep it open.
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        return -2;
    }
    return fd;
}

// Read at every open: straight from the descriptor, without a buffered device's 16 KB buffer for a few bytes.
QByteArray ReadHeader(const QString &path, int bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray head(bytes, Qt::Uninitialized);
    qsizetype got = 0;
    // A read may deliver fewer bytes than asked for or be interrupted by a signal, so it is
    // repeated until the count is reached. At the end of the file or on an error the result is cut
    // to what arrived, and a short head then simply equals no header.
    while (got < bytes) {
        const ssize_t n = ::read(fd, head.data() + got, size_t(bytes - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    head.truncate(got);
    return head;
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
    // With 10 pages of 1024 bytes the file must hold 10240 bytes; at 8192 it counts as damaged. A
    // file longer than its page count passes.
    return pages > 0 && pageSize > 0 && pages * pageSize > QFileInfo(path).size();
}

// A file that is not a plain database and did not open: without a key it is no database we can read
// (3343, damaged, whatever its size); with a key, the engine's 3031 when it looks like an encrypted
// database, 3343 otherwise. An encrypted file has no readable header and is made of whole pages, so "not
// plain and a positive multiple of the page size" is taken as encrypted. Random bytes of exactly such a
// size opened with a key are reported as a bad password too, which is the best a header-less format allows.
DbError RefusedKeyError(const QString &path, bool keyGiven) {
    const qint64 size = QFileInfo(path).size();
    // With a key, 4096 bytes are four whole pages and give InvalidPassword; 4100 bytes leave a
    // remainder and give Unrecognised, as does an empty file.
    if (keyGiven && size > 0 && size % kPageSize == 0)
        return DbError::make(dberr::InvalidPassword);
    return DbError::make(dberr::Unrecognised, path);
}

// The single way to a connection, for new and existing files. The order carries meaning: gate,
// kept connection, checks on the path, lock, leftover work, header, key, first read. Errors name
// the path as the caller gave it where possible, while the work is done on the resolved one. A new
// file gets its _doza_ tables here, but its locale row is written by CreateDatabase.
std::shared_ptr<DbCore> OpenCore(const QString &pathIn, bool exclusive, bool readOnly, const QString &password,
                                 bool create) {
    InstallUnitCommitVfs();
    const QString path = ResolvePath(pathIn);
    // The gate stands before the lookup of kept connections, so an open that reuses one passes it
    // as well.
    PassDbOpenGate(path);
    // A kept connection of the file, unchanged since and writable when asked so, stands for the checks below.
    if (!create)
        if (auto kept = TakeKeptConnection(path, exclusive, readOnly, password))
            return kept;
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw DbError::make(dberr::BadPath, pathIn);
    if (!create && !info.exists())
        throw DbError::make(dberr::FileNotFound, pathIn);
    if (!create && info.isDir())
        throw DbError::make(dberr::CannotOpen, pathIn);

    // Whatever is remembered under this path belongs to a file that stood there earlier; a new
    // database must not inherit its connection or its layouts.
    if (create) {
        ReleaseKept(path);
        ForgetLayouts(path);
    }
    if (create) {
        // O_EXCL makes the test for an existing file and the creation one step, so a file that
        // appears in between is reported and not overwritten. SQLite then opens the empty file,
        // which is why its flags below need no SQLITE_OPEN_CREATE.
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


    auto core = std::make_shared<DbCore>();
    core->path = path;
    core->readOnly = readOnly;
    core->exclusive = exclusive;
    core->lockFd = LockFile(path, exclusive);
    // The lock may be a kept connection's of this very file under another name (the file was renamed since).
    if (core->lockFd == -2 && ReleaseKept(path))
        core->lockFd = LockFile(path, exclusive);
    if (core->lockFd == -2) {
        // -2 is a result code and not a descriptor, so it is cleared before the core is given up.
        core->lockFd = -1;
        throw DbError::make(dberr::InUse, pathIn);
    }
    // Comes after the lock and before the header is read and SQLite opens the file, so that both
    // see the file as this step leaves it.
    if (!create)
        FinishInterruptedUnit(path);

    // The head of an encrypted file is the salt its key is derived with.
    const QByteArray head = create ? QByteArray() : ReadHeader(path, kDbSaltBytes);
    // The comparison covers the whole arrays, so the head that was read must be exactly as long as
    // the plain header. A new file has no content yet and counts as plain.
    const bool plain = create || head == kPlainHeader;
    // SQLite would accept a file of zero bytes as an empty database; here it is refused as
    // unrecognised.
    if (!create && info.size() == 0)
        throw DbError::make(dberr::Unrecognised, pathIn);
    // Counts opens of existing files that get as far as SQLite. A kept connection returned above
    // and the creation of a file are not counted.
    if (!create)
        ++g_opens;

    // NOMUTEX leaves out SQLite's lock around the connection, so two threads must not use the same
    // core at the same time.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &core->db, flags, nullptr);
    if (rc != SQLITE_OK)
        throw DbError::make(dberr::CannotOpen, pathIn);
    // A plain file opens whatever password is given, as the engine ignores the password of a file without.
    if (!plain && !password.isEmpty()) {
        // The key has to be set before the first statement reads the file. sqlite3_key does not
        // test it: a wrong password shows at the SELECT below. Password and salt stay in the core
        // because SetPassword needs both later.
        const QByteArray key = DbKeyText(password, head);
        sqlite3_key(core->db, key.constData(), int(key.size()));
        core->password = password;
        core->salt = head;
    }
    RegisterSqlExtensions(core->db);

    // sqlite3_open_v2 puts off reading the file, so this query is the first real test of header,
    // key and locks.
    rc = sqlite3_exec(core->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Drops the extended part of the code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5,
        // SQLITE_BUSY.
        const int code = rc & 0xff;
        // The same code has two meanings. Without the plain header it points to a missing or wrong
        // key or to a foreign file; behind a plain header it means damage, handled by the next
        // test.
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
    // A tree built aside needs no flushes, and its journals no files of their own (a rollback still works; a
    // crash leaves only the aside tree, which is thrown away).
    if (WritesUnsynced(path))
        sqlite3_exec(core->db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr, nullptr);

    if (create) {
        core->check(sqlite3_exec(core->db, kMetaSchema, nullptr, nullptr, nullptr));
    } else {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(core->db, "SELECT value FROM _doza_info WHERE key='locale'", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            // Just "en" selects English and any other stored value Japanese. When the table or the
            // row is missing, the locale keeps the value the core was built with.
            core->locale = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) == "en"
                               ? DbLocale::English
                               : DbLocale::Japanese;
        }
        sqlite3_finalize(s);
        TakeKnownLayouts(*core);
    }
    return core;
}

// The next seq is the highest so far plus one: 1 for the first table, 4 after three. TableDefs
// sorts by it, so tables come back in the order they were made.
void RecordTable(DbCore &c, const TableDef &def) {
    const QString folded = FoldName(def.name);
    c.exec(QStringLiteral("INSERT OR REPLACE INTO _doza_tables (folded, name, attributes, seq) VALUES "
                          "(?, ?, ?, (SELECT coalesce(max(seq), 0) + 1 FROM _doza_tables))"),
           {folded, def.name, qlonglong(def.attributes)});
}

// `table` must already be folded, since it is stored as the key. The seq counts within the table,
// so the order of the calls becomes the recorded order of the fields. A size is kept for Text
// alone and is 0 for other types; a default goes in as its literal, quotes included, and a missing
// one as Null.
void RecordField(DbCore &c, const QString &table, const FieldDef &f) {
    c.exec(QStringLiteral("INSERT OR REPLACE INTO _doza_fields (tbl, folded, name, seq, type, size, def, azl, req) "
                          "VALUES (?, ?, ?, (SELECT coalesce(max(seq), 0) + 1 FROM _doza_fields WHERE tbl = ?), "
                          "?, ?, ?, ?, ?)"),
           {table, FoldName(f.name), f.name, table, int(f.type), f.type == DbType::Text ? f.size : 0,
            f.defaultValue.isNull() ? QVariant() : QVariant(SqlLiteral(f.defaultValue)), f.allowZeroLength ? 1 : 0,
            f.required ? 1 : 0});
}

// Creates the index in SQLite first and records it afterwards, so a refused index leaves no row
// behind. A leading "-" marks a descending field: the fields a and -b become the columns a, b DESC
// and are stored as a, a tab and -b. `table` must be folded.
void MakeIndex(DbCore &c, const QString &table, const IndexDef &ix) {
    QStringList cols, stored;
    for (const QString &f : ix.fields) {
        const bool desc = f.startsWith(u'-');
        const QString folded = FoldName(desc ? f.mid(1) : f);
        cols << QuoteName(folded) + (desc ? QLatin1String(" DESC") : QLatin1String(""));
        stored << (desc ? QStringLiteral("-") : QString()) + folded;
    }
    const QString folded = FoldName(ix.name);
    // A primary index is made as an ordinary unique one. That Nulls are refused in it comes from
    // the check ColumnSql adds to the columns.
    c.exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(), IndexSqlName(table, folded),
                    QuoteName(table), cols.join(QLatin1String(", "))));
    c.exec(QStringLiteral("INSERT OR REPLACE INTO _doza_indexes (tbl, folded, name, fields, isprimary, isunique) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           {table, folded, ix.name, stored.join(u'\t'), ix.primary ? 1 : 0, ix.unique || ix.primary ? 1 : 0});
}

// The way back from a loaded layout to a definition. Index columns are positions in t.columns and
// are turned into names again, with "-" for descending ones, so the result can be given to
// CreateTableDef, as CompactDatabase does.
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

// Undoes uncommitted work by dropping the connection and opening the file again. The core object
// itself stays, so Database copies that share it carry on. Mode and password are read from it
// after closeAll, which must therefore leave them in place. afterClose runs while this core has no
// connection to the file.
void ReopenToRollBack(DbCore &c, const std::function<void()> &afterClose) {
    const QString path = c.path;
    const DbLocale locale = c.locale;
    c.transDepth = 0;
    c.closeAll();
    // A kept connection could otherwise be handed back by OpenCore in place of a newly opened one,
    // and remembered layouts could describe tables from the work being undone.
    ReleaseKept(path);
    ForgetLayouts(path);
    if (afterClose)
        afterClose();
    auto fresh = OpenCore(path, c.exclusive, c.readOnly, c.password, false);
    // The swap moves the new connection and its lock into the existing core; `fresh` takes over
    // what the core held and ends with this function.
    std::swap(c.db, fresh->db);
    std::swap(c.lockFd, fresh->lockFd);
    c.salt = fresh->salt;
    c.locale = locale;
}

// ---------------- Database ----------------

const FieldDef *TableDef::field(const QString &n) const {
    // Names are compared in folded form. The pointer returned leads into the fields vector, so it
    // holds until the definition is changed or destroyed; null means there is no such field.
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
    // The language id is looked for anywhere in the text: ";LANGID=0x0411;CP=932" gives Japanese.
    // Text without it, the empty text included, gives English.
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
        // The new file is opened with an exclusive lock, which its creator holds for as long as
        // the connection stays open.
        core = OpenCore(path, true, false, QString(), true);
        core->locale = locale;
        core->exec(QStringLiteral("INSERT INTO _doza_info (key, value) VALUES ('locale', ?)"),
                   {locale == DbLocale::English ? QStringLiteral("en") : QStringLiteral("ja")});
    } catch (const DbError &e) {
        // A database whose locale row could not be written is closed and then removed, so no
        // half-made file stays at the path. DatabaseExists is left out because that file belongs
        // to someone else.
        if (core && e.number != dberr::DatabaseExists) {
            core->closeAll();
            QFile::remove(core->path);
        }
        throw;
    }
    return Database(core);
}

// Hands back the gate in force until now, so that a caller can restore it later. Null switches the
// gate off.
DbOpenGate SetDbOpenGate(DbOpenGate gate) {
    return g_openGate.exchange(gate);
}

void PassDbOpenGate(const QString &path) {
    if (const DbOpenGate gate = g_openGate.load())
        gate(path);
}

Database Database::OpenDatabase(const QString &path, bool exclusive, bool readOnly, const QString &password) {
    return Database(OpenCore(path, exclusive, readOnly, password, false));
}

// Looks at the first 16 bytes alone, without lock, gate or connection. A missing or shorter file
// gives false, and true says nothing about the state of the rest.
bool Database::IsPlainSqliteFile(const QString &path) {
    return ReadHeader(ResolvePath(path), 16) == kPlainHeader;
}

long Database::OpensForTests() {
    return g_opens.load();
}

quint64 Database::WriteSerial() {
    return g_writeSerial.load();
}

bool Database::IsOpen() const {
    return d && d->db;
}

void Database::Close() {
    // The core is closed for every copy of this Database. The pointer to it stays, so IsOpen then
    // depends on the core's connection.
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
    // Checked before a statement is taken from the core, so that a throw here has nothing to give
    // back.
    for (const QVariant &p : params)
        RequireFinite(p);
    const TranslatedSql &t = d->translate(sql);
    const QString translated = t.sql; // the cache may change below
    sqlite3_stmt *s = d->acquire(translated);
    // SQLite answers from the compiled statement and not from its first word, so a WITH that ends
    // in an INSERT counts as writing.
    const bool writes = !sqlite3_stmt_readonly(s);
    for (int i = 0; i < params.size(); ++i)
        BindValue(s, i + 1, params[i]);
    if (writes)
        d->beforeWrite();
    int rc;
    // Rows are dropped, but stepping must go on to the end: the statement is complete only at
    // SQLITE_DONE.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The message belongs to the connection's latest call, so the error is built before the
        // release can replace it.
        const DbError e = SqliteError(rc, d->db, sql);
        d->release(s);
        throw e;
    }
    // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE. Without the 0, a
    // SELECT would report the rows of an earlier statement.
    d->affected = writes ? long(sqlite3_changes(d->db)) : 0;
    d->release(s);
    // The first word decides whether layouts have to be read again: "CREATE TABLE x" gives
    // "create". Plain changes of rows leave them valid.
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
    // The outer join also lists tables that have no row in _doza_tables. These get 1e18 as their
    // place, so they follow the recorded ones, in the order of SQLite's own schema.
    sqlite3_stmt *s = d->acquire(QStringLiteral(
        "SELECT m.name FROM sqlite_master m LEFT JOIN _doza_tables t ON t.folded = m.name WHERE m.type = 'table' "
        "ORDER BY coalesce(t.seq, 1e18), m.rowid"));
    while (sqlite3_step(s) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    d->release(s);
    // The names are collected and the statement released first, because d->table may run
    // statements of its own.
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
    // The definition is a snapshot: changing it does not change the table.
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
    // A blank name and the names of the _doza_ tables are refused, so that a caller's table cannot
    // collide with the bookkeeping.
    if (def.name.trimmed().isEmpty() || IsMetaTable(folded))
        throw DbError::make(dberr::SyntaxError, def.name);
    if (d->table(folded))
        throw DbError::make(dberr::TableExists, def.name);
    // The fields of the primary index are gathered before any column is built, because ColumnSql
    // needs to know which columns must refuse Null. The "-" of a descending field is cut off so
    // that the names match.
    QSet<QString> primary;
    for (const IndexDef &ix : def.indexes)
        if (ix.primary)
            for (QString f : ix.fields)
                primary.insert(FoldName(f.startsWith(u'-') ? f.mid(1) : f));
    QStringList cols;
    QSet<QString> seen;
    for (const FieldDef &f : def.fields) {
        // The folded names are compared, since those become the column names in SQLite.
        if (seen.contains(FoldName(f.name)))
            throw DbError::make(dberr::DuplicateField, f.name);
        seen.insert(FoldName(f.name));
        cols << ColumnSql(f, d->locale, primary.contains(FoldName(f.name)));
    }
    // Outside a transaction a savepoint makes the table, its records and its indexes one unit.
    // Inside one no savepoint is set, so after a failure the steps already done stand until the
    // caller rolls back.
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
            // ROLLBACK TO undoes the steps but leaves the savepoint open, so RELEASE has to
            // follow. The direct call ignores errors, so the first failure is the one that reaches
            // the caller.
            sqlite3_exec(d->db, "ROLLBACK TO doza_ddl; RELEASE doza_ddl", nullptr, nullptr, nullptr);
        }
        // Needed on failure too: inside a caller's transaction the table may exist although a
        // later step failed.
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
    // SQLite appends the column at the end, and RecordField gives it the next seq, so both orders
    // agree. On a table with rows, SQLite refuses a required field that has no default, and then
    // nothing is recorded.
    d->exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QuoteName(t->folded), ColumnSql(field, d->locale)));
    RecordField(*d, t->folded, field);
    d->schemaChanged();
}

void Database::CreateIndex(const QString &table, const IndexDef &index) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    auto t = d->tableOrThrow(table);
    // Just this table's indexes are searched; another table may use the same name, as IndexSqlName
    // keeps them apart.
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
    // DROP TABLE takes the table's indexes along in SQLite, but the rows in the _doza_ tables have
    // to be deleted one table at a time.
    for (const char *meta : {"DELETE FROM _doza_tables WHERE folded = ?", "DELETE FROM _doza_fields WHERE tbl = ?",
                             "DELETE FROM _doza_indexes WHERE tbl = ?"})
        d->exec(QLatin1String(meta), {t->folded});
    d->schemaChanged();
}

void Database::CreateProperty(const QString &name, const QString &value) {
    // HasProperty also throws when there is no core, so d can be used below without a test of its
    // own. SetProperty relies on the same.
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
        // The statement is given back on this way out as well, before the throw.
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
    // SQLite does not nest BEGIN, so inner levels are savepoints named after the depth. Three
    // calls run BEGIN, SAVEPOINT t1 and SAVEPOINT t2 and leave the depth at 3. The depth rises
    // after the statement has succeeded.
    d->exec(d->transDepth == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT t%1").arg(d->transDepth));
    ++d->transDepth;
}

void Database::CommitTrans() {
    if (!d || d->transDepth == 0)
        throw DbError::make(dberr::NoTransaction);
    // The level being closed: at depth 3 it is 2, so t2 is released and the outer levels stay
    // open; at depth 1 it is 0 and COMMIT writes everything.
    const int level = d->transDepth - 1;
    d->detachCursors();
    d->exec(level == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE t%1").arg(level));
    // Lowered once the statement has gone through: if a COMMIT fails because the file is busy, the
    // transaction is still counted and can be committed again or rolled back.
    d->transDepth = level;
}

void Database::Rollback() {
    if (!d || d->transDepth == 0)
        throw DbError::make(dberr::NoTransaction);
    const int level = d->transDepth - 1;
    // A rollback can abort statements that are still reading, so open cursors are detached before
    // it.
    d->detachCursors();
    if (level == 0)
        d->exec(QStringLiteral("ROLLBACK"));
    else {
        // ROLLBACK TO undoes the work but keeps the savepoint. Without the RELEASE, SQLite would
        // hold one level more than transDepth says.
        d->exec(QStringLiteral("ROLLBACK TO t%1").arg(level));
        d->exec(QStringLiteral("RELEASE t%1").arg(level));
    }
    d->transDepth = level;
    // Tables and fields made inside the transaction are gone now, so remembered layouts must not
    // outlive it.
    d->schemaChanged();
}

int Database::TransactionDepth() const {
    return d ? d->transDepth : 0;
}

void Database::Attach(const QString &path, const QString &alias, const QString &password) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    const QString resolved = ResolvePath(path);
    PassDbOpenGate(resolved);
    if (!QFileInfo::exists(resolved))
        throw DbError::make(dberr::FileNotFound, path);
    ReleaseKept(resolved); // its lock would keep the attachment out
    FinishInterruptedUnit(resolved);
    // KEY '' for a plain file: without KEY an attached file would take this file's key.
    const QByteArray head = ReadHeader(resolved, kDbSaltBytes);
    const bool plain = head == kPlainHeader;
    const QString key =
        plain || password.isEmpty() ? QString(QLatin1String("")) : QString::fromLatin1(DbKeyText(password, head));
    try {
        d->exec(QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(QuoteName(FoldName(alias))), {resolved, key});
    } catch (const DbError &e) {
        // ATTACH reports a wrong key and a foreign file alike; RefusedKeyError tells them apart by
        // size, as for an ordinary open.
        if (e.number == dberr::Unrecognised && !plain)
            throw RefusedKeyError(resolved, !password.isEmpty());
        throw;
    }
    sqlite3_stmt *s = nullptr;
    // Counting the schema's rows forces a read of the attached file, so a bad key or broken page
    // shows here and not at the caller's first query. On failure the alias is detached before the
    // throw and can be used again.
    const QByteArray probe =
        QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(QuoteName(FoldName(alias))).toUtf8();
    const int rc = sqlite3_prepare_v2(d->db, probe.constData(), -1, &s, nullptr);
    const int step = rc == SQLITE_OK ? sqlite3_step(s) : rc;
    sqlite3_finalize(s);
    if (step != SQLITE_ROW) {
        d->exec(QStringLiteral("DETACH DATABASE %1").arg(QuoteName(FoldName(alias))));
        throw plain ? DbError::make(dberr::Damaged, path) : RefusedKeyError(resolved, !password.isEmpty());
    }
    ++d->layoutChanges;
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
    // Either form holds exactly one "?", so the parameters line up with the columns. Target a from
    // source x with initial 0, and b without a source with initial 5, give SELECT COALESCE(x, ?),
    // ? with 0 and 5. A Null in the source is thus replaced by the initial value.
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
    // OpenCore stores a password just for an encrypted file. For a plain one the old password must
    // therefore be empty, even if the file was opened with some password.
    if (oldPassword != d->password)
        throw DbError::make(dberr::InvalidPassword);
    if (oldPassword == newPassword)
        return;
    // The file may be closed and replaced below, which an open transaction would not survive.
    if (d->transDepth > 0)
        throw DbError::make(dberr::InUse, d->path);
    d->beforeWrite();
    // From one password to another the pages are encrypted again in place; adding or removing
    // encryption takes the longer way below.
    if (!oldPassword.isEmpty() && !newPassword.isEmpty()) {
        const QByteArray key = DbKeyText(newPassword, d->salt); // the file keeps its salt
        d->check(sqlite3_rekey(d->db, key.constData(), int(key.size())));
        d->password = newPassword;
        return;
    }
    // PRAGMA rekey cannot add or remove encryption: export into a new file and swap it in.
    QString tmp;
    // Takes the first free name beside the database: .tmp0, then .tmp1 and so on. The same folder
    // matters because rename cannot move a file to another file system.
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
        // The export ran with synchronous off, so its data is synced here, before the rename makes
        // it the only copy.
        SyncPath(tmp);
    } catch (...) {
        // Autocommit is off while a transaction is open. It is rolled back first because it would
        // hold the export file and hinder the DETACH; after that the temporary file can go.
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
    // The lock is taken out of the core so that closeAll does not drop it: the old file stays
    // locked until the rename is done.
    d->lockFd = -1;
    d->closeAll();
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        if (oldLock >= 0)
            ::close(oldLock);
        // The old file is still in place, so it is opened again with the old password. The core
        // stays usable although the call reports a failure.
        auto again = OpenCore(path, exclusive, false, oldPassword, false);
        std::swap(d->db, again->db);
        std::swap(d->lockFd, again->lockFd);
        d->locale = locale;
        throw DbError::make(dberr::CannotOpen, path);
    }
    // Syncing the folder makes the rename itself last through a crash, and not just the new file's
    // content.
    SyncPath(QFileInfo(path).absolutePath());
    if (oldLock >= 0)
        ::close(oldLock);
    auto fresh = OpenCore(path, exclusive, false, newPassword, false);
    // The locale is carried over from the old core instead of relying on what the reopened file
    // yields.
    fresh->locale = locale;
    std::swap(d->db, fresh->db);
    std::swap(d->lockFd, fresh->lockFd);
    d->password = newPassword;
    d->salt = fresh->salt;
}

void Database::CompactDatabase(const QString &src, const QString &dst, DbLocale locale, const QString &dstPassword,
                               const QString &srcPassword) {
    // The source is opened read-only but with an exclusive lock, so it cannot change while it is
    // copied; if someone else holds it, the call fails with InUse.
    Database from = OpenDatabase(src, true, true, srcPassword);
    // Stands outside the try: when the target already exists, this throws and the cleanup below,
    // which deletes the target, is not reached.
    Database to = CreateDatabase(dst, locale);
    try {
        for (const TableDef &def : from.TableDefs())
            to.CreateTableDef(def);
        to.d->exec(QStringLiteral("ATTACH DATABASE ? AS doza_src KEY ?"),
                   {from.d->path, from.d->password.isEmpty() ? QString(QLatin1String("")) : from.d->password});
        to.BeginTrans();
        // SELECT * pairs columns by position, so each target table needs the column order of its
        // source. That is why the tables are made from the source's own definitions.
        for (const TableDef &def : from.TableDefs()) {
            const QString t = QuoteName(FoldName(def.name));
            to.d->exec(QStringLiteral("INSERT INTO main.%1 SELECT * FROM doza_src.%1").arg(t));
        }
        to.d->exec(QStringLiteral("INSERT INTO main._doza_props SELECT * FROM doza_src._doza_props"));
        to.CommitTrans();
        to.d->exec(QStringLiteral("DETACH DATABASE doza_src"));
        from.Close();
        // The password comes last because SetPassword refuses to work inside a transaction and
        // rebuilds the file through an export. The source is detached by then, so it plays no part
        // in that.
        if (!dstPassword.isEmpty())
            to.SetPassword(QString(), dstPassword);
        to.Close();
    } catch (...) {
        const QString path = to.Name();
        // The target is closed before it is deleted, so a failed run leaves no partly filled
        // database; the source was opened for reading only.
        to.Close();
        QFile::remove(path);
        throw;
    }
}

} // namespace doza
