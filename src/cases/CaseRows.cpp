#include "cases/CaseRows.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <unordered_map>

#include "cases/CaseKey.h"
#include "common/RecordHelpers.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/PerLayout.h"

namespace doza {

namespace {

// What a connection has read lately. A connection is told from any later one on the same address by a
// statement of its own in the connection's pool: the pool goes with the connection and dies with it.
struct Remembered {
    QString table; // folded
    QString kanri1;
    double kanri2 = 0;
    ConnectionReadStamp at;
    std::shared_ptr<const std::vector<CaseRow>> rows;        // a read of every column, or
    std::shared_ptr<const std::vector<CaseValueRow>> values; // of the value columns only
};

struct ConnectionReads {
    SqlText stamp;
    long id = 0;                   // tells this connection from every other, 0 when it cannot be told
    std::vector<Remembered> reads; // the latest last
};

constexpr std::size_t kRememberedReads = 12;

std::unordered_map<sqlite3 *, ConnectionReads> &Connections() {
    static std::unordered_map<sqlite3 *, ConnectionReads> connections;
    return connections;
}

// Whether the connection's pool still holds the idle statement of this text.
bool PoolHolds(const DbCore &core, const SqlText &text) {
    for (auto it = core.pool.find(text.hash); it != core.pool.end() && it.key() == text.hash; ++it)
        if (text.utf8 == sqlite3_sql(it.value()))
            return true;
    return false;
}

// The reads of the connection, emptied when the stamp is gone (another connection on the same address, or the
// pool emptied).
ConnectionReads &ReadsOf(DbCore &core) {
    auto &all = Connections();
    auto it = all.find(core.db);
    if (it != all.end() && !it->second.stamp.isEmpty() && PoolHolds(core, it->second.stamp))
        return it->second;
    if (all.size() > 32)
        all.clear(); // connections long closed
    static long serial = 0;
    ConnectionReads &reads = all[core.db];
    reads.reads.clear();
    const QString sql = QStringLiteral("SELECT 'case rows %1'").arg(++serial);
    core.release(core.acquire(sql));
    reads.stamp = SqlText(sql);
    reads.id = serial;
    if (!PoolHolds(core, reads.stamp)) {
        reads.stamp = SqlText();
        reads.id = 0;
    }
    return reads;
}

qint64 Pragma(DbCore &core, const SqlText &sql) {
    sqlite3_stmt *s = core.acquire(sql);
    qint64 v = -1;
    if (sqlite3_step(s) == SQLITE_ROW)
        v = sqlite3_column_int64(s, 0);
    core.release(s);
    return v;
}

class Statement {
public:
    Statement(DbCore &core, const QString &sql) : core_(core), s_(core.acquire(sql)) {}
    Statement(DbCore &core, const SqlText &sql) : core_(core), s_(core.acquire(sql)) {}
    ~Statement() { core_.release(s_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return s_; }

private:
    DbCore &core_;
    sqlite3_stmt *s_;
};

void BindKeyValue(sqlite3_stmt *s, int index, const QVariant &v) {
    if (v.metaType() == QMetaType::fromType<double>())
        sqlite3_bind_double(s, index, *static_cast<const double *>(v.constData()));
    else
        BindValue(s, index, v);
}

// Sorted by the pair and stable, so that of equal pairs the last read is last; it is the one kept, marked
// repeated.
void SortKeepingLast(std::vector<CaseValueRow> &rows) {
    const auto before = [](const CaseValueRow &a, const CaseValueRow &b) { return a.at < b.at; };
    if (!std::is_sorted(rows.begin(), rows.end(), before)) // rows come in the index's order as a rule
        std::stable_sort(rows.begin(), rows.end(), before);
    const auto same = std::adjacent_find(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.at == b.at; });
    if (same == rows.end())
        return;
    auto out = same;
    for (auto it = same; it != rows.end(); ++it) {
        if (it + 1 != rows.end() && (it + 1)->at == it->at) {
            (it + 1)->repeated = true;
            continue;
        }
        if (out != it)
            *out = std::move(*it);
        ++out;
    }
    rows.erase(out, rows.end());
}

void BindKey(sqlite3_stmt *s, const CaseKey &key) {
    BindKeyValue(s, 1, key.kanri1);
    BindKeyValue(s, 2, key.kanri2);
}

} // namespace

void ForgetCaseRows() {
    Connections().clear();
}

ConnectionReadStamp ReadStampOf(DbCore &core) {
    core.ensureOpen();
    static const SqlText kDataVersion(QStringLiteral("PRAGMA data_version"));
    static const SqlText kSchemaVersion(QStringLiteral("PRAGMA schema_version"));
    ConnectionReadStamp stamp;
    stamp.connection = ReadsOf(core).id;
    stamp.changes = sqlite3_total_changes(core.db);
    stamp.version = Pragma(core, kDataVersion);
    stamp.schema = Pragma(core, kSchemaVersion);
    return stamp;
}

CaseRowTable::CaseRowTable(Database &db, const char *table) : core_(db.core()) {
    if (!core_)
        throw DbError::make(dberr::InvalidObject);
    meta_ = core_->table(QString::fromUtf8(table));
    if (!meta_)
        throw DbError::make(dberr::TableNotFound, QString::fromUtf8(table));
}

int CaseRowTable::column(const QString &name) const {
    return meta_->byFolded.value(FoldName(name), -1);
}

int CaseRowTable::column(const char *name) const {
    return column(QString::fromUtf8(name));
}

bool CaseRowTable::SameStored(const QVariant &now, const QVariant &before) {
    if (now.isNull() || before.isNull())
        return now.isNull() && before.isNull();
    return now.typeId() == before.typeId() && now == before;
}

QVariant CaseRowTable::converted(int col, const QVariant &value) const {
    if (col < 0)
        throw DbError::make(dberr::ItemNotFound);
    return ConvertForField(meta_->columns[std::size_t(col)], value);
}

namespace {

// The connection's own write of a row of one table (`changes` its total changes before the write) leaves the
// other tables as they were: their reads that were current before it stay so, and those of the table are dropped.
void AfterOwnWrite(DbCore &c, const QString &table, qint64 changes) {
    const auto it = Connections().find(c.db);
    if (it == Connections().end())
        return;
    auto &reads = it->second.reads;
    reads.erase(std::remove_if(reads.begin(), reads.end(), [&](const Remembered &r) { return r.table == table; }),
                reads.end());
    const qint64 now = sqlite3_total_changes(c.db);
    for (Remembered &r : reads)
        if (r.at.changes == changes)
            r.at.changes = now;
}

// The latest read of the table and key of that form (every column or the value columns), when it still holds.
const Remembered *Recall(const ConnectionReads &reads, const QString &table, const CaseKey &key, bool values,
                         const ConnectionReadStamp &now) {
    for (auto it = reads.reads.rbegin(); it != reads.reads.rend(); ++it)
        if (it->kanri2 == key.kanri2 && it->table == table && bool(it->values) == values && it->kanri1 == key.kanri1) {
            if (it->at == now)
                return &*it;
            break;
        }
    return nullptr;
}

void Remember(DbCore &c, ConnectionReads &reads, Remembered read) {
    // A read inside a transaction may see writes a rollback takes back without changing the counts.
    if (!sqlite3_get_autocommit(c.db) || reads.stamp.isEmpty())
        return;
    if (reads.reads.size() >= kRememberedReads)
        reads.reads.erase(reads.reads.begin());
    reads.reads.push_back(std::move(read));
}

// A statement on the rows of one key (管理１ = ?1 AND 管理２ = ?2, bound by BindKey), made once per layout and
// form (as the seeks of keysAfter), and how many rows its last read found: a kind's cases have much the same rows.
struct KeyRead {
    SqlText sql;
    std::size_t lastCount = 0;
};

enum KeyForm { kWholeRows, kValueRows, kValueWrite };

// `sql` makes the text from the table's quoted name and the key's predicate.
KeyRead &KeyStatementOf(const std::shared_ptr<TableMeta> &meta, KeyForm form, int k1, int k2,
                        const std::function<QString(const QString &table, const QString &key)> &sql) {
    static PerLayout<int, KeyRead> known;
    return known.of(meta, int(form), [&] {
        auto name = [&](int col) { return QuoteName(meta->columns[std::size_t(col)].folded); };
        return KeyRead{SqlText(sql(QuoteName(meta->folded),
                                   name(k1) + QLatin1String(" = ?1 AND ") + name(k2) + QLatin1String(" = ?2"))),
                       0};
    });
}

KeyRead &KeyReadOf(const std::shared_ptr<TableMeta> &meta, KeyForm form, int k1, int k2,
                   const std::function<QString()> &columns) {
    return KeyStatementOf(meta, form, k1, k2, [&](const QString &table, const QString &key) {
        return QLatin1String("SELECT ") + columns() + QLatin1String(" FROM ") + table + QLatin1String(" WHERE ") + key;
    });
}

} // namespace

std::shared_ptr<const std::vector<CaseRow>> CaseRowTable::rowsOf(const CaseKey &key) {
    DbCore &c = *core_;
    c.ensureOpen();
    ConnectionReads &reads = ReadsOf(c);
    const ConnectionReadStamp stamp = ReadStampOf(c);
    if (const Remembered *r = Recall(reads, meta_->folded, key, false, stamp))
        return last_ = r->rows;

    const int k1 = column(QStringLiteral("管理１")), k2 = column(QStringLiteral("管理２"));
    if (k1 < 0 || k2 < 0)
        throw DbError::make(dberr::ItemNotFound);
    KeyRead &read = KeyReadOf(meta_, kWholeRows, k1, k2, [&] {
        QString list;
        for (const ColumnMeta &col : meta_->columns)
            list += QuoteName(col.folded) + QLatin1String(", ");
        return list + QLatin1String("rowid");
    });
    Statement st(c, read.sql);
    sqlite3_stmt *s = st.get();
    BindKey(s, key);
    auto rows = std::make_shared<std::vector<CaseRow>>();
    rows->reserve(read.lastCount);
    const int n = int(meta_->columns.size());
    std::vector<QByteArray> lastText(static_cast<std::size_t>(n)); // the UTF-8 of the text each column held in the row before
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const CaseRow *previous = rows->empty() ? nullptr : &rows->back();
        CaseRow &row = rows->emplace_back();
        row.values.resize(std::size_t(n));
        if (previous)
            previous = &(*rows)[rows->size() - 2]; // the emplace may have moved it
        for (int i = 0; i < n; ++i) {
            QVariant &value = row.values[std::size_t(i)];
            // A text the row before holds too (the key of every row) is shared, not made again.
            const DbType type = meta_->columns[std::size_t(i)].type;
            if ((type == DbType::Text || type == DbType::Memo) && sqlite3_column_type(s, i) == SQLITE_TEXT) {
                const char *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
                const QByteArrayView now(p, sqlite3_column_bytes(s, i));
                QByteArray &seen = lastText[std::size_t(i)];
                if (previous && now == QByteArrayView(seen)) {
                    value = previous->values[std::size_t(i)];
                    continue;
                }
                seen = now.toByteArray();
                value = QString::fromUtf8(now);
                continue;
            }
            value = ReadColumn(s, i, int(type));
        }
        row.rowid = sqlite3_column_int64(s, n);
    }
    if (rc != SQLITE_DONE)
        c.fail(rc);
    read.lastCount = rows->size();
    last_ = rows;
    Remember(c, reads, {meta_->folded, key.kanri1, key.kanri2, stamp, rows, {}});
    return rows;
}

std::shared_ptr<const std::vector<CaseValueRow>> CaseRowTable::valueRowsOf(const CaseKey &key, int page, int number,
                                                                           int value, bool readNow) {
    DbCore &c = *core_;
    c.ensureOpen();
    ConnectionReads &reads = ReadsOf(c);
    const ConnectionReadStamp stamp = ReadStampOf(c);
    if (const Remembered *r = Recall(reads, meta_->folded, key, true, stamp))
        return r->values;
    if (!readNow)
        return nullptr;

    KeyRead &read = KeyReadOf(meta_, kValueRows, column(QStringLiteral("管理１")), column(QStringLiteral("管理２")), [&] {
        auto name = [&](int col) { return QuoteName(meta_->columns[std::size_t(col)].folded); };
        return name(page) + QLatin1String(", ") + name(number) + QLatin1String(", ") + name(value);
    });
    Statement st(c, read.sql);
    sqlite3_stmt *s = st.get();
    BindKey(s, key);
    auto rows = std::make_shared<std::vector<CaseValueRow>>();
    rows->reserve(read.lastCount);
    const int types[] = {int(meta_->columns[std::size_t(page)].type), int(meta_->columns[std::size_t(number)].type),
                         int(meta_->columns[std::size_t(value)].type)};
    // Each column as a read of every column gives it; 頁番号 and 値番号 through Nz_Num, the whole numbers they
    // hold as a rule taken without the variant.
    auto numberAt = [&](int i) {
        const int storage = sqlite3_column_type(s, i);
        const DbType type = DbType(types[i]);
        if (storage == SQLITE_INTEGER && (type == DbType::Byte || type == DbType::Integer || type == DbType::Long))
            return double(int(sqlite3_column_int64(s, i)));
        if ((storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) &&
            (type == DbType::Double || type == DbType::Single || type == DbType::Currency)) {
            const double d = sqlite3_column_double(s, i);
            if (std::abs(d) < 1e15 && d == std::trunc(d))
                return d;
        }
        return Nz_Num(ReadColumn(s, i, types[i]));
    };
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        rows->push_back({{numberAt(0), numberAt(1)}, ReadColumn(s, 2, types[2])});
    if (rc != SQLITE_DONE)
        c.fail(rc);
    read.lastCount = rows->size();
    SortKeepingLast(*rows);
    Remember(c, reads, {meta_->folded, key.kanri1, key.kanri2, stamp, {}, rows});
    return rows;
}

const CaseRow *CaseRowTable::firstOf(const CaseKey &key) {
    const auto rows = rowsOf(key);
    return rows->empty() ? nullptr : &rows->front();
}

namespace {

// The seeks of keysAfter for one index, made once per layout: level L (0..n) finds the first row equal in the
// index's first L fields and greater in field L+1 (level n: equal in all, greater row id).
const std::vector<SqlText> &SeeksFor(const std::shared_ptr<TableMeta> &meta, const IndexMeta &ix) {
    static PerLayout<QString, std::vector<SqlText>> known;
    return known.of(meta, ix.folded, [&] {
        std::vector<SqlText> levels;
        const std::size_t n = ix.columns.size();
        QStringList names;
        for (int c : ix.columns)
            names << QuoteName(meta->columns[std::size_t(c)].folded);
        const QString head = QLatin1String("SELECT ") + names.join(QLatin1String(", ")) +
                             QLatin1String(", rowid FROM ") + QuoteName(meta->folded) + QLatin1String(" WHERE ");
        for (std::size_t level = 0; level <= n; ++level) {
            QString where;
            for (std::size_t c = 0; c < level; ++c)
                where += names[qsizetype(c)] + QStringLiteral(" = ?%1 AND ").arg(c + 1);
            QString order;
            if (level == n) {
                where += QStringLiteral("rowid > ?%1").arg(n + 1);
            } else {
                where += names[qsizetype(level)] + QStringLiteral(" > ?%1").arg(level + 1);
                order = names.mid(qsizetype(level)).join(QLatin1String(", ")) + QLatin1String(", ");
            }
            levels.emplace_back(head + where + QLatin1String(" ORDER BY ") + order + QLatin1String("rowid LIMIT 1"));
        }
        return levels;
    });
}

} // namespace

std::optional<std::vector<QVariant>> CaseRowTable::keysAfter(const CaseRow &row, const QString &index) {
    const IndexMeta *ix = meta_->index(index);
    if (!ix || ix->columns.empty())
        return std::nullopt;
    for (std::size_t k = 0; k < ix->columns.size(); ++k)
        if (ix->descending[k] || row.values[std::size_t(ix->columns[k])].isNull())
            return std::nullopt;
    // One comparison of row values ((a, b, rowid) > (?, ?, ?)) is not seeked by this engine: it scans the index
    // from its start, which made every step cost the rows before it. Seeks level by level instead, the deepest
    // first: equal in every field with a greater row id (not in a unique index), then equal in fewer fields and
    // greater in the next. The first seek that finds a row has the next one.
    const std::vector<SqlText> &levels = SeeksFor(meta_, *ix);
    const int n = int(ix->columns.size());
    std::vector<QVariant> keys;
    for (int level = ix->unique ? n - 1 : n; level >= 0; --level) {
        Statement st(*core_, levels[std::size_t(level)]);
        for (int k = 0; k < level && k < n; ++k)
            BindKeyValue(st.get(), k + 1, row.values[std::size_t(ix->columns[std::size_t(k)])]);
        if (level == n)
            sqlite3_bind_int64(st.get(), n + 1, row.rowid);
        else
            BindKeyValue(st.get(), level + 1, row.values[std::size_t(ix->columns[std::size_t(level)])]);
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            for (int k = 0; k < n; ++k)
                keys.push_back(
                    ReadColumn(st.get(), k, int(meta_->columns[std::size_t(ix->columns[std::size_t(k)])].type)));
            return keys;
        }
        if (rc != SQLITE_DONE)
            core_->fail(rc);
    }
    return keys;
}

std::vector<const QVariant *> CaseRowTable::changed(const CaseRow &stored,
                                                    const std::vector<std::pair<int, QVariant>> &values) const {
    // The last value given a column counts, as with SetValue called twice.
    std::vector<const QVariant *> now(meta_->columns.size(), nullptr);
    for (const auto &[col, v] : values)
        now[std::size_t(col)] = &v;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] && SameStored(*now[i], stored.values[i]))
            now[i] = nullptr;
    return now;
}

bool CaseRowTable::changes(const CaseRow &stored, const std::vector<std::pair<int, QVariant>> &values) const {
    const std::vector<const QVariant *> now = changed(stored, values);
    return std::any_of(now.begin(), now.end(), [](const QVariant *v) { return v != nullptr; });
}

void CaseRowTable::update(const CaseRow &stored, const std::vector<std::pair<int, QVariant>> &values) {
    const std::vector<const QVariant *> now = changed(stored, values);
    QString sets;
    std::vector<const QVariant *> binds;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!now[i])
            continue;
        sets += (binds.empty() ? QLatin1String("") : QLatin1String(", ")) + QuoteName(meta_->columns[i].folded) +
                QLatin1String(" = ?");
        binds.push_back(now[i]);
    }
    if (binds.empty())
        return;
    if (core_->readOnly)
        throw DbError::make(dberr::ReadOnly);
    core_->beforeWrite();
    Statement st(*core_, QLatin1String("UPDATE ") + QuoteName(meta_->folded) + QLatin1String(" SET ") + sets +
                             QLatin1String(" WHERE rowid = ?"));
    int b = 0;
    for (const QVariant *v : binds)
        BindValue(st.get(), ++b, *v);
    sqlite3_bind_int64(st.get(), ++b, stored.rowid);
    const qint64 changes = sqlite3_total_changes(core_->db);
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE)
        core_->fail(rc);
    AfterOwnWrite(*core_, meta_->folded, changes);
}

CaseRow CaseRowTable::insert(const std::vector<std::pair<int, QVariant>> &values) {
    if (core_->readOnly)
        throw DbError::make(dberr::ReadOnly);
    const std::size_t n = meta_->columns.size();
    std::vector<QVariant> row(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!meta_->columns[i].defaultValue.isNull())
            row[i] = ConvertForField(meta_->columns[i], meta_->columns[i].defaultValue);
    for (const auto &[col, v] : values)
        row[std::size_t(col)] = v;
    QString names, marks;
    for (std::size_t i = 0; i < n; ++i) {
        names += (i ? QLatin1String(", ") : QLatin1String("")) + QuoteName(meta_->columns[i].folded);
        marks += i ? QLatin1String(", ?") : QLatin1String("?");
    }
    core_->beforeWrite();
    Statement st(*core_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QuoteName(meta_->folded), names, marks));
    for (std::size_t i = 0; i < n; ++i)
        BindValue(st.get(), int(i) + 1, row[i]);
    const qint64 changes = sqlite3_total_changes(core_->db);
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE)
        core_->fail(rc);
    AfterOwnWrite(*core_, meta_->folded, changes);
    return {sqlite3_last_insert_rowid(core_->db), std::move(row)};
}

bool CaseRowTable::updateValueOf(const CaseKey &key, const CaseValueRows &cols, const QVariant &kanri1,
                                 const QVariant &page, const QVariant &number, const QVariant &value) {
    if (core_->readOnly)
        throw DbError::make(dberr::ReadOnly);
    const KeyRead &write = KeyStatementOf(meta_, kValueWrite, cols.kanri1, cols.kanri2, [&](const QString &table,
                                                                                          const QString &keyIs) {
        auto name = [&](int col) { return QuoteName(meta_->columns[std::size_t(col)].folded); };
        // The key's text compared as stored too: the table's collation takes other letters for the same key,
        // which an edit of the row would write over.
        return QLatin1String("UPDATE ") + table + QLatin1String(" SET ") + name(cols.value) +
               QLatin1String(" = ?5 WHERE ") + keyIs + QLatin1String(" AND ") + name(cols.page) +
               QLatin1String(" = ?3 AND ") + name(cols.number) + QLatin1String(" = ?4 AND ") + name(cols.kanri1) +
               QLatin1String(" = ?6 COLLATE BINARY");
    });
    core_->beforeWrite();
    Statement st(*core_, write.sql);
    sqlite3_stmt *s = st.get();
    BindKey(s, key);
    BindValue(s, 3, page);
    BindValue(s, 4, number);
    BindValue(s, 5, value);
    BindValue(s, 6, kanri1);
    const qint64 changes = sqlite3_total_changes(core_->db);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE)
        core_->fail(rc);
    const int written = sqlite3_changes(core_->db);
    if (written == 0)
        return false;
    AfterOwnWrite(*core_, meta_->folded, changes);
    // More than one row: the caller's read did not hold; the transaction is not to be committed.
    if (written != 1)
        throw DbError::make(dberr::DuplicateKey);
    return true;
}

CaseValueRows::CaseValueRows(CaseRowTable &t, const CaseKey &key, bool whole)
    : kanri1(t.column("管理１")), kanri2(t.column("管理２")), page(t.column("頁番号")), number(t.column("値番号")),
      value(t.column("値")) {
    for (int col : {kanri1, kanri2, page, number, value})
        if (col < 0)
            throw DbError::make(dberr::ItemNotFound);
    rows = t.valueRowsOf(key, page, number, value, !whole);
    if (rows)
        return;
    wholeRows = t.rowsOf(key);
    auto made = std::make_shared<std::vector<Row>>();
    made->reserve(wholeRows->size());
    for (const CaseRow &r : *wholeRows)
        made->push_back({{Nz_Num(r.values[std::size_t(page)]), Nz_Num(r.values[std::size_t(number)])},
                         r.values[std::size_t(value)]});
    SortKeepingLast(*made);
    rows = std::move(made);
}

const CaseValueRow *CaseValueRows::find(double p, double n) const {
    const std::pair<double, double> at{p, n};
    const std::vector<Row> &all = *rows;
    if (next_ < all.size() && all[next_].at == at)
        return &all[next_++];
    const auto it = std::lower_bound(all.begin(), all.end(), at, [](const Row &e, const auto &k) { return e.at < k; });
    next_ = std::size_t(it - all.begin());
    if (it == all.end() || it->at != at)
        return nullptr;
    ++next_;
    return &*it;
}

bool CaseValueRows::has(double p, double n) const {
    return find(p, n) != nullptr;
}

const QVariant *CaseValueRows::valueOf(double p, double n) const {
    const Row *r = find(p, n);
    return r ? &r->value : nullptr;
}

} // namespace doza
