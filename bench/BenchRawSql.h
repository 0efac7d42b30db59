#pragma once
// Raw SQL sides of the benchmarks: the program's files opened on the SQLite C API alone, keyed as the program
// keys them, and read or written with prepared statements.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <sqlcipher/sqlite3.h>

#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DbKeys.h"
#include "platform/db/JetSql.h"
#include "platform/fs/FsPath.h"

namespace doza::bench {

inline QByteArray quoted(const QString &name) {
    return QuoteName(FoldName(name)).toUtf8();
}

inline QVariant columnValue(sqlite3_stmt *st, int c) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, c);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
    default:
        return {};
    }
}

inline void bindValue(sqlite3_stmt *st, int at, const QVariant &v) {
    if (!v.isValid() || v.isNull())
        sqlite3_bind_null(st, at);
    else if (v.typeId() == QMetaType::QString) {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(st, at, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(st, at, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        sqlite3_bind_int64(st, at, v.toLongLong());
    else
        sqlite3_bind_double(st, at, v.toDouble());
}

// One program file on the C API: opened with the engine's key of whichever database password it carries (the
// raw key the program derives from the salt at the file's head), the program's collations and functions
// registered, since its indexes sort text with them. A connection the program keeps on the file is closed first:
// it would hold the file's lock.
class RawFile {
public:
    // `closeKept`: the program's kept connection of the file is closed first. The replay's reading back of what
    // the program wrote leaves it, as the program keeps it between its own steps.
    explicit RawFile(const QString &pathIn, bool closeKept = true) {
        const QString path = ResolvePath(pathIn);
        if (closeKept)
            ReleaseKeptDatabase(path);
        const QByteArray head = headOf(path);
        static QHash<QString, int> known; // path -> the password that opened it last (0 none, 1, 2)
        const bool plain = isPlain(head);
        const int first = plain ? 0 : known.value(path, 1);
        for (int p : {first, 1, 2}) {
            if (tryOpen(path, plain ? QString() : p == 1 ? DbPassword1() : DbPassword2(), head)) {
                known[path] = p;
                return;
            }
            if (plain)
                break;
        }
        std::fprintf(stderr, "cannot open %s on the C API\n", qPrintable(path));
        std::abort();
    }
    ~RawFile() {
        if (m_db)
            sqlite3_close(m_db);
    }
    RawFile(const RawFile &) = delete;
    RawFile &operator=(const RawFile &) = delete;
    sqlite3 *handle() const { return m_db; }
    // Attaches another program file under `alias`, with its key (a plain file with none, or the main file's key
    // would be taken for it).
    void attach(const QString &pathIn, const char *alias) {
        const QString path = ResolvePath(pathIn);
        ReleaseKeptDatabase(path);
        const QByteArray head = headOf(path);
        const QByteArray key = isPlain(head) ? QByteArray() : DbKeyText(DbPassword1(), head);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, (QByteArray("ATTACH DATABASE ?1 AS ") + alias + " KEY ?2").constData(), -1, &st,
                           nullptr);
        const QByteArray name = QFile::encodeName(path);
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "raw attach failed: %s\n", sqlite3_errmsg(m_db));
            std::abort();
        }
        sqlite3_finalize(st);
    }
    void exec(const char *sql) const {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "raw %s failed: %s\n", sql, sqlite3_errmsg(m_db));
            std::abort();
        }
    }

private:
    // The head of the file (an encrypted file's salt).
    static QByteArray headOf(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.read(kDbSaltBytes) : QByteArray();
    }
    static bool isPlain(const QByteArray &head) { return head == QByteArray("SQLite format 3\0", 16); }
    bool tryOpen(const QString &path, const QString &password, const QByteArray &head) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return false;
        }
        if (!password.isEmpty()) {
            const QByteArray key = DbKeyText(password, head);
            sqlite3_key(m_db, key.constData(), int(key.size()));
        }
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return false;
        }
        RegisterSqlExtensions(m_db);
        return true;
    }
    sqlite3 *m_db = nullptr;
};

// Steps a prepared statement through its rows; the sum of the numbers and text lengths read keeps the reads
// from being optimised away. Returns the rows read.
inline int stepAll(sqlite3_stmt *st, double &sum) {
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c)
            sum +=
                sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_double(st, c);
    }
    return rows;
}

// An open file with its statements, prepared once per file and reset on reuse.
class Raw {
public:
    explicit Raw(const QString &path) : file(path) {}
    ~Raw() {
        for (auto &[sql, st] : m_cache)
            sqlite3_finalize(st);
    }
    sqlite3 *db() const { return file.handle(); }
    sqlite3_stmt *st(const QString &sql) {
        sqlite3_stmt *&s = m_cache[sql];
        if (!s) {
            if (sqlite3_prepare16_v2(db(), sql.utf16(), -1, &s, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(db()), qPrintable(sql));
                std::abort();
            }
        } else {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        return s;
    }
    // A statement made once per file for a call site and what it is about (a table name, a field list).
    sqlite3_stmt *st(const void *site, const void *what, const std::function<QString()> &make) {
        sqlite3_stmt *&s = m_sites[{site, what}];
        if (!s)
            s = st(make());
        else {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        return s;
    }
    void exec(const char *sql) { sqlite3_exec(db(), sql, nullptr, nullptr, nullptr); }

    RawFile file;

private:
    std::map<QString, sqlite3_stmt *> m_cache;
    std::map<std::pair<const void *, const void *>, sqlite3_stmt *> m_sites; // statements of m_cache
};

// Rows read or written by the raw side of the running benchmark.
inline int g_touched = 0;

inline void bindAll(sqlite3_stmt *st, const QVariantList &values, int from = 1) {
    for (int v = 0; v < values.size(); ++v)
        bindValue(st, from + v, values[v]);
}

// Steps through every row; the sum of the numbers and text lengths read keeps the reads from being skipped.
inline double readAll(sqlite3_stmt *st, std::vector<QVariant> *firstRow = nullptr) {
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++g_touched;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (firstRow && int(firstRow->size()) < sqlite3_column_count(st))
                firstRow->push_back(columnValue(st, c));
            sum +=
                sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_double(st, c);
        }
        firstRow = nullptr;
    }
    return sum;
}

inline void mustStep(Raw &f, sqlite3_stmt *st) {
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "raw write failed: %s\n", sqlite3_errmsg(f.db()));
        std::abort();
    }
    ++g_touched;
}

} // namespace doza::bench
