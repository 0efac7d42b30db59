/*
 * Runs SQL on one SQLite connection and keeps what is costly to rebuild: compiled statements,
 * translated SQL and table layouts. A statement leaves the pool in acquire, is bound and stepped,
 * and goes back through release, so it has one user at a time. Before a statement that can write
 * runs, exec moves a process-wide serial and detaches the cursors of open record sets. Table
 * layouts join what the engine reports with this layer's own _doza_ tables, and schemaChanged
 * drops them all. The value functions at the end convert between QVariant, the stored form and the
 * type of a field.
 */
#include "platform/db/DbCore.h"

#include <QFile>
#include <atomic>
#include <cmath>

#include "platform/db/DbError.h"
#include "platform/db/DbKeys.h"
#include "platform/db/RecordsetImpl.h"

namespace doza {

// One counter for the whole process, shared by every DbCore, hence atomic.
std::atomic<quint64> g_writeSerial{0};

// The match is case-sensitive, so pass the folded name, without any alias in front.
bool IsMetaTable(const QString &name) {
    return name.startsWith(QLatin1String("_doza_")) || name.startsWith(QLatin1String("sqlite_"));
}


void DbCore::ensureOpen() const {
    if (!db)
        throw DbError::make(dberr::InvalidObject);
}

void DbCore::fail(int rc, const QString &context) const {
    throw SqliteError(rc, db, context);
}

// The hash must be computed exactly as release() computes it from sqlite3_sql(), or a pooled
// statement would never be found again.
SqlText::SqlText(const QString &sql) : utf8(sql.toUtf8()), hash(qHashBits(utf8.constData(), size_t(utf8.size()))) {}

sqlite3_stmt *DbCore::acquire(const QString &sql) {
    return acquire(SqlText(sql));
}

// Taking the statement out of the pool gives the caller sole use of it until release(). If the
// same text is asked for meanwhile, a second copy is compiled, and both may later lie in the pool
// under one hash.
sqlite3_stmt *DbCore::acquire(const SqlText &sql) {
    ensureOpen();
    for (auto it = pool.find(sql.hash); it != pool.end() && it.key() == sql.hash; ++it) {
        sqlite3_stmt *s = it.value();
        // Different texts can share a hash, so the text itself decides.
        if (qstrcmp(sqlite3_sql(s), sql.utf8.constData()) == 0) {
            pool.erase(it);
            return s;
        }
    }
    sqlite3_stmt *s = nullptr;
    // The tail pointer is null, so only the first statement of the text is compiled: pass one
    // statement per call.
    const int rc = sqlite3_prepare_v2(db, sql.utf8.constData(), int(sql.utf8.size()), &s, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QString::fromUtf8(sql.utf8));
    return s;
}

void DbCore::release(sqlite3_stmt *stmt) {
    if (!stmt)
        return;
    // After the connection is gone there is no pool to return to, so the statement is finalized
    // here.
    if (!db) {
        sqlite3_finalize(stmt);
        return;
    }
    // Reset ends the run, which could otherwise hold a read lock while the statement lies idle. It
    // keeps the bound values, so these are cleared separately; the next user would otherwise
    // inherit them.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // The test comes before the insert: with 401 idle statements all are finalized and only the
    // one being released is kept. Statements in use are not in the pool and are not touched.
    if (pool.size() > 400) { // a bound on distinct texts, not on use
        for (sqlite3_stmt *s : std::as_const(pool))
            sqlite3_finalize(s);
        pool.clear();
    }
    const char *text = sqlite3_sql(stmt);
    pool.insert(qHashBits(text, qstrlen(text)), stmt);
}

long DbCore::exec(const QString &sql, const QVariantList &params) {
    // Checked before acquire, so that a refused value does not leave a statement outside the pool.
    for (const QVariant &p : params)
        RequireFinite(p);
    sqlite3_stmt *s = acquire(sql);
    for (int i = 0; i < params.size(); ++i)
        BindValue(s, i + 1, params[i]);
    // This must come before the first step, while the cursors still stand on unchanged data.
    if (!sqlite3_stmt_readonly(s))
        beforeWrite();
    int rc;
    // Any rows are stepped over and dropped, because the statement has finished only at
    // SQLITE_DONE.
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The error is built before release() touches the connection again, since later engine
        // calls may replace its message.
        const DbError e = SqliteError(rc, db, sql);
        release(s);
        throw e;
    }
    // The engine sets this count for INSERT, UPDATE and DELETE; after other statements it still
    // holds the earlier figure.
    const long n = sqlite3_changes(db);
    release(s);
    return n;
}

// Use the returned reference before the next call, which may empty the cache.
const TranslatedSql &DbCore::translate(const QString &jetSql) {
    auto it = translations.find(jetSql);
    if (it == translations.end()) {
        if (translations.size() > 1000)
            translations.clear();
        it = translations.insert(jetSql, TranslateJetSql(jetSql));
    }
    return it.value();
}

// The serial moves before the write is tried, so a failed write counts too. An unchanged serial
// means no write was begun here; a changed one does not prove that data changed.
void DbCore::beforeWrite(const RecordsetImpl *writer) {
    ++g_writeSerial;
    detachCursors(writer);
}

// A null writer reaches every open record set. Otherwise only those on the writer's table are
// detached, the writer itself included if it is listed; the writer must then have a table.
void DbCore::detachCursors(const RecordsetImpl *writer) {
    for (RecordsetImpl *r : recordsets) {
        if (!writer || (r->table && r->table->folded == writer->table->folded))
            r->detachCursor();
    }
}

// Call this after any change of tables, fields or indexes. A TableMeta already handed out lives on
// through its shared pointer with the old layout; a new lookup reads the file again.
void DbCore::schemaChanged() {
    ++layoutChanges;
    tables.clear();
    tablesAsked.clear();
    queryLayouts.clear();
    // A statement compiled before the change keeps its old columns until it next runs ("SELECT *").
    for (sqlite3_stmt *s : std::as_const(pool))
        sqlite3_finalize(s);
    pool.clear();
}

// Looks up the exact spelling first, then the folded name, and only then reads the file. Spellings
// that fold alike share one TableMeta. Null means missing, and that answer is not cached, so a
// table created later is found.
std::shared_ptr<TableMeta> DbCore::table(const QString &name) {
    ensureOpen();
    if (auto it = tablesAsked.constFind(name); it != tablesAsked.cend())
        return it.value();
    QString folded = FoldName(name.trimmed());
    if (auto it = tables.find(folded); it != tables.end()) {
        tablesAsked.insert(name, it.value());
        return it.value();
    }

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
            // An unknown declaration is taken as Text until a _doza_fields row says otherwise.
            c.type = jt ? DbType(jt) : DbType::Text;
            c.required = sqlite3_column_int(s, 3) != 0;
            t->byFolded.insert(c.folded, int(t->columns.size()));
            t->columns.push_back(c);
        }
        sqlite3_finalize(s);
        return !t->columns.empty();
    };
    // The whole name is tried first, so a table with a dot in its own name wins over an alias.
    // Failing that, old.items is read as table items of the file attached as old. A dot in first
    // place gives no alias and finds nothing.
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

    // The alias stays in the folded name, which keeps equally named tables of two files apart in
    // the cache and in detachCursors.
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
            // Rows are matched by folded name; one for a column the engine does not report is
            // ignored.
            const auto it = t->byFolded.find(text(q, 0));
            if (it == t->byFolded.end())
                return;
            ColumnMeta &c = t->columns[size_t(it.value())];
            c.name = text(q, 1);
            c.type = DbType(sqlite3_column_int(q, 2));
            c.size = sqlite3_column_int(q, 3);
            // The default is stored as an SQL literal: 'O''Neil' becomes O'Neil, 1.5 and 1e3
            // become doubles, and 10 becomes a 64-bit integer.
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
    // Runs after the field rows, because size and default depend on the final type. A default that
    // does not fit, such as 300 for a Byte, throws before the table reaches the cache.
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
              // Fields are separated by tabs and a leading minus means descending: code, tab, -day
              // gives code ascending and day descending. If one field is unknown, the whole index
              // is left out.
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
    tablesAsked.insert(name, t);
    return t;
}

std::shared_ptr<TableMeta> DbCore::tableOrThrow(const QString &name) {
    auto t = table(name);
    if (!t)
        throw DbError::make(dberr::ItemNotFound);
    return t;
}

// Gives the display spelling of a field, or the folded name itself when the table or field is not
// found.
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
    // PrimaryKey also finds the primary index under another name, but an index really called that
    // wins. The pointer returned lives only as long as this TableMeta.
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
        // True is stored as -1, the same value ConvertForField gives it in a number field;
        // ReadColumn takes any nonzero value as true.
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
    // Fractions of a second are dropped. The fixed-width form makes text order equal time order,
    // and ReadColumn parses the same pattern. SQLITE_TRANSIENT is needed because the temporary
    // bytes die with this statement.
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
        // The length is in bytes, two for each UTF-16 unit. An empty string is stored as
        // zero-length text, not as NULL.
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

// Returns 0 for an unknown or absent declaration. The spellings matter to the engine too, which
// picks a column's affinity from words such as INT, REAL or TEXT inside them.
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
    // The storage type is read first, because fetching the value as text may convert it in place.
    const int storage = sqlite3_column_type(stmt, col);
    if (storage == SQLITE_NULL)
        return QVariant();
    // The file's own UTF-8, converted once here: the engine's UTF-16 form would be converted and copied twice.
    auto text = [&] {
        // The text must be fetched before its length, so that the byte count is that of the UTF-8
        // form.
        const char *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
        return QString::fromUtf8(p, sqlite3_column_bytes(stmt, col));
    };
    switch (DbType(jetType)) {
    case DbType::Text:
    case DbType::Memo:
        return text();
    case DbType::Double:
    case DbType::Single:
    case DbType::Currency:
        // Text found in a number field is returned as it is; read as a number, "abc" would
        // silently become 0.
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
        // Text that does not fit the pattern, such as a date without a time, comes back as a
        // string rather than being lost.
        return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    }
    // Reached when the type has no case above, such as 0; the stored form then decides.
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

// Other types pass; text is checked once parsed, in ConvertForField.
void RequireFinite(const QVariant &v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        RequireFinite(v.toDouble());
}

// Null stays Null here, whether or not the field is required. A value that cannot be converted
// throws.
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
            // Thousands separators are accepted, so "1,234.5" gives 1234.5. Empty text is a
            // conversion error, not 0.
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
            // Whole numbers below 1e15 are written without exponent, and the limit keeps the cast
            // in range. Others get 15 digits, which hides binary noise: 0.1 + 0.2 gives "0.3".
            s = (std::floor(d) == d && std::fabs(d) < 1e15) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
        } else if (tid == QMetaType::Bool) {
            s = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        } else if (tid == QMetaType::QDateTime || tid == QMetaType::QDate) {
            // The time of day is not carried into text.
            s = v.toDateTime().toString(QStringLiteral("yyyy/MM/dd"));
        } else {
            s = v.toString();
        }
        // Text that is too long is refused, never cut. Length counts UTF-16 units, and size 0
        // means no limit.
        if (col.type == DbType::Text && col.size > 0 && s.size() > col.size)
            throw DbError::make(dberr::FieldTooSmall);
        return s;
    }
    case DbType::Double:
        return number();
    case DbType::Single:
        return double(float(number()));
    case DbType::Currency:
        // Keeps four decimals, halves going away from zero: 1.23456 becomes 12345.6, then 12346,
        // then 1.2346.
        return std::round(number() * 10000.0) / 10000.0;
    case DbType::Byte:
    case DbType::Integer:
    case DbType::Long: {
        // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
        // The range is tested after rounding, so a Byte takes 255.4 as 255 but refuses 255.5.
        const double d = std::nearbyint(number());
        const double lo = col.type == DbType::Byte ? 0 : col.type == DbType::Integer ? -32768 : -2147483648.0;
        const double hi = col.type == DbType::Byte ? 255 : col.type == DbType::Integer ? 32767 : 2147483647.0;
        if (d < lo || d > hi)
            throw DbError::make(dberr::Overflow);
        return int(d);
    }
    case DbType::Boolean:
        // Besides true and false in any case, text must be a number: "-1" is true, "0" is false
        // and "yes" is a conversion error.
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
        // The whole text must match one pattern, so a plain number such as 45000 is refused.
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

} // namespace doza
