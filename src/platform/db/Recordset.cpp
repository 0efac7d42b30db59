/*
 * Opens a table or a query as rows that are walked, read and edited one at a time. A table-type
 * set reads fields on demand from a live SQLite statement; when that cannot be stepped the wanted
 * way, stream() starts another from the current keys and row id. Dynasets and snapshots hold their
 * rows in memory and move by position, skipping deleted ones. Edits gather in a buffer until
 * Update writes them by row id. Field lists and SQL texts sit in a RecordLayout that sets can
 * share; compiled statements belong to one set and are released by close().
 */
#include "platform/db/Recordset.h"

#include <QVarLengthArray>
#include <algorithm>
#include <optional>

#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/RecordsetImpl.h"

namespace doza {

namespace {

// Text alone carries a declared length; for the other types the size follows from the type.
int FieldSize(const ColumnMeta &c) { return c.type == DbType::Text ? c.size : JetStorageSize(c.type); }

// SQL text rather than a table name: the first word (to a space) is SELECT, TRANSFORM or WITH, or "(" begins it.
bool IsSqlText(const QString &source) {
    const QStringView text = QStringView(source).trimmed();
    if (text.startsWith(u'('))
        return true;
    // With no space the whole text is the head, so a table called Selections is compared in full
    // and not taken for SQL.
    const QStringView head = text.left(text.indexOf(u' ') < 0 ? text.size() : text.indexOf(u' '));
    return head.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0 ||
           head.compare(QLatin1String("transform"), Qt::CaseInsensitive) == 0 ||
           head.compare(QLatin1String("with"), Qt::CaseInsensitive) == 0;
}

// The table-type layout of a table, made at its first open.
std::shared_ptr<RecordLayout> TableLayout(TableMeta &table) {
    if (table.recordLayout)
        return table.recordLayout;
    auto l = std::make_shared<RecordLayout>();
    // The row id leads the list, so field i is result column i + 1; current() and setFromCursor()
    // both count on this.
    l->selectList = QStringLiteral("rowid");
    QString names, marks;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnMeta &c = table.columns[i];
        l->fields.push_back({c.name, c.type, FieldSize(c), int(i)});
        l->cols.push_back(c);
        l->tableCol.push_back(int(i));
        l->readAs.push_back(int(c.type));
        l->byFolded.insert(c.folded, int(i));
        const QString quoted = QuoteName(c.folded);
        l->selectList += QLatin1String(", ") + quoted;
        names += (i ? QLatin1String(", ") : QLatin1String("")) + quoted;
        marks += i ? QLatin1String(", ?") : QLatin1String("?");
    }
    l->from = QuoteName(table.folded);
    l->rowById = SqlText(QLatin1String("SELECT ") + l->selectList + QLatin1String(" FROM ") + l->from +
                         QLatin1String(" WHERE rowid = ?1"));
    // names and marks grow in field order, which is the order Update binds in. Fields a and b give
    // INSERT INTO `t` (`a`, `b`) VALUES (?, ?).
    l->insert = SqlText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(l->from, names, marks));
    l->count = SqlText(QStringLiteral("SELECT count(*) FROM ") + l->from);
    l->remove = SqlText(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(l->from));
    table.recordLayout = l;
    return l;
}

// A query's layout, read off its compiled statement `s` (the row id first when it writes a table).
void ReadQueryLayout(DbCore &core, sqlite3_stmt *s, const TranslatedSql &t, RecordLayout &l) {
    const std::shared_ptr<TableMeta> &target = l.target;
    // With a target, column 0 is the row id and no field: four result columns then make three
    // fields, the first read from column 1.
    const int base = target ? 1 : 0;
    const int n = sqlite3_column_count(s) - base;
    for (int i = 0; i < n; ++i) {
        const int c = i + base;
        const QString name = QString::fromUtf8(sqlite3_column_name(s, c));
        const QString foldedName = FoldName(name);
        const char *origin = sqlite3_column_origin_name(s, c);
        const char *tab = sqlite3_column_table_name(s, c);
        ColumnMeta meta;
        meta.folded = foldedName;
        // The name shown is the spelling in the query text if there is one, else the table's own
        // spelling when the folded names agree, else what SQLite reports.
        meta.name = t.spellings.value(meta.folded);
        const int jt = JetTypeFromDecl(sqlite3_column_decltype(s, c));
        // A column without a recognised declared type, such as a computed one, is presented as
        // Double, while readAs keeps the 0 for ReadColumn.
        meta.type = jt ? DbType(jt) : DbType::Double;
        int tcol = -1;
        // An origin exists only for a column taken straight from a table. Its type, size, default
        // and rules are copied, since SetValue hands them to ConvertForField.
        if (origin && tab) {
            const QString tabName = QString::fromUtf8(tab);
            if (auto tm = core.table(tabName)) {
                const int oc = tm->byFolded.value(QString::fromUtf8(origin), -1);
                if (oc >= 0) {
                    const ColumnMeta &src = tm->columns[size_t(oc)];
                    if (meta.name.isEmpty())
                        meta.name = meta.folded == src.folded ? src.name : name;
                    meta.type = src.type;
                    meta.size = src.size;
                    meta.defaultValue = src.defaultValue;
                    meta.allowZeroLength = src.allowZeroLength;
                    meta.required = src.required;
                    // Only columns of the target get a table column number. A field left at -1 can
                    // be read, but SetValue refuses it and Update leaves it out of its SQL.
                    if (target && tm == target)
                        tcol = oc;
                    meta.folded = foldedName;
                }
            }
        }
        if (meta.name.isEmpty())
            meta.name = name;
        l.readAs.push_back(jt);
        l.fields.push_back({meta.name, meta.type, FieldSize(meta), i});
        // From here meta names the column to write, not the result column. For SELECT a AS b the
        // field is called b and found as b, but an UPDATE sets a.
        if (tcol >= 0) {
            meta.folded = target->columns[size_t(tcol)].folded; // the column it writes
            meta.name = target->columns[size_t(tcol)].name;
        }
        l.cols.push_back(meta);
        l.tableCol.push_back(tcol);
        // When two result columns fold to the same name, a lookup by name finds the first; the
        // later one is reached by ordinal.
        if (!l.byFolded.contains(foldedName))
            l.byFolded.insert(foldedName, i);
    }
    if (target) {
        l.from = QuoteName(target->folded);
        l.remove = SqlText(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(l.from));
    }
}

} // namespace

// ---------------- opening ----------------

std::shared_ptr<RecordLayout> QueryLayout(DbCore &core, const QString &source, RecordsetType type,
                                          sqlite3_stmt **stmt) {
    // The kind is part of the key because only a dynaset may get the row id column: the same text
    // can compile to two statements with different column positions.
    const QString layoutKey = source + QChar(type == RecordsetType::Snapshot ? u'S' : u'D');
    std::shared_ptr<RecordLayout> layout = core.queryLayouts.value(layoutKey);
    if (layout) {
        *stmt = core.acquire(layout->query);
        return layout;
    }
    const TranslatedSql t =
        core.translate(IsSqlText(source) ? source : QStringLiteral("SELECT * FROM [%1]").arg(source.trimmed()));
    layout = std::make_shared<RecordLayout>();
    // The row id is spliced in right after SELECT: with selectEnd 6, SELECT `a` FROM `t` becomes
    // SELECT rowid AS doza_rowid, `a` FROM `t`. Without a target the text stays as translated and
    // the set cannot be written.
    QString q = t.sql;
    if (type == RecordsetType::Dynaset && !t.singleTable.isEmpty() && t.selectEnd > 0)
        layout->target = core.table(t.singleTable);
    if (layout->target)
        q.insert(t.selectEnd, QLatin1String(" rowid AS doza_rowid,"));
    layout->query = SqlText(q);
    sqlite3_stmt *s = core.acquire(layout->query);
    try {
        ReadQueryLayout(core, s, t, *layout);
    } catch (...) {
        // The caller has not been given the statement yet, so it must go back to the core here. On
        // success the caller has to release it.
        core.release(s);
        throw;
    }
    // Dropping the cache does not disturb open sets: they hold their layout by shared pointer. The
    // next open of a dropped query just builds its layout again.
    if (core.queryLayouts.size() > 500)
        core.queryLayouts.clear();
    core.queryLayouts.insert(layoutKey, layout);
    *stmt = s;
    return layout;
}

std::shared_ptr<RecordsetImpl> RecordsetImpl::open(const std::shared_ptr<DbCore> &core, const QString &source,
                                                   RecordsetType type, const QVariantList &params) {
    auto r = std::make_shared<RecordsetImpl>();
    r->core = core;
    const bool sql = IsSqlText(source);
    std::shared_ptr<TableMeta> table = sql ? nullptr : core->table(source);
    if (!sql && !table)
        throw DbError::make(dberr::TableNotFound, source.trimmed());
    // A table name asked for as a dynaset or snapshot goes on below, where QueryLayout reads it as
    // SELECT * FROM the table.
    if (table && (type == RecordsetType::Default || type == RecordsetType::Table)) {
        r->type = RecordsetType::Table;
        r->table = table;
        r->layout = TableLayout(*table);
        r->values.resize(r->layout->fields.size());
        r->loaded.assign(r->layout->fields.size(), 0);
        // The core's list holds plain pointers, so close() has to take this one out before the
        // object goes.
        core->recordsets.push_back(r.get());
        // No row is read yet. settle() fetches the first one when it is needed, so a SetIndex
        // right after the open does not pay for a row in the wrong order.
        r->firstDue = true;
        return r;
    }
    if (type == RecordsetType::Table)
        throw DbError::make(dberr::NotForThisType);

    // Dynaset or snapshot: the rows are read at once.
    r->type = type == RecordsetType::Snapshot ? RecordsetType::Snapshot : RecordsetType::Dynaset;
    sqlite3_stmt *s = nullptr;
    std::shared_ptr<RecordLayout> layout = QueryLayout(*core, source, r->type, &s);
    r->layout = layout;
    // Gives the statement back however the function ends, also when binding or reading a row
    // throws. The rows are copies by then, so nothing needs it afterwards.
    struct Release {
        DbCore *c;
        sqlite3_stmt *s;
        ~Release() { c->release(s); }
    } guard{core.get(), s};
    for (int i = 0; i < params.size(); ++i)
        BindValue(s, i + 1, params[i]);
    const std::shared_ptr<TableMeta> &target = layout->target;
    const int base = target ? 1 : 0;
    const size_t n = layout->fields.size();
    const int *readAs = layout->readAs.data();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<QVariant> &row = r->rows.emplace_back(n);
        for (size_t i = 0; i < n; ++i)
            row[i] = ReadColumn(s, int(i) + base, readAs[i]);
        // The 0 keeps rowids in step with rows when there is no target; RequireUpdatable stops
        // such a set before a 0 could be used as a row id.
        r->rowids.push_back(target ? sqlite3_column_int64(s, 0) : 0);
    }
    if (rc != SQLITE_DONE)
        throw SqliteError(rc, core->db, source);
    r->deleted.assign(r->rows.size(), 0);
    if (target)
        r->dynTable = target->folded;
    r->table = target;
    r->values.resize(n);
    r->loaded.assign(n, 1);
    core->recordsets.push_back(r.get());
    if (r->rows.empty()) {
        r->setNone(true, true);
    } else {
        r->pos = 0;
        r->onRow = true;
        r->bof = r->eof = false;
    }
    return r;
}

RecordsetImpl::~RecordsetImpl() {
    close();
}

// The flag makes a second call do nothing, so the destructor may follow an explicit Close.
void RecordsetImpl::close() {
    if (!isOpen)
        return;
    isOpen = false;
    // The maps and named statement pointers below only refer to statements listed in owned, so
    // releasing that list gives each back once; the pointers are then cleared because they no
    // longer belong to this set.
    for (sqlite3_stmt *s : owned)
        core->release(s);
    owned.clear();
    walkStmts.clear();
    seekStmts.clear();
    fieldSeeks.clear();
    updateStmts.clear();
    insertStmt = rowStmt = deleteStmt = countStmt = nullptr;
    cursor = nullptr;
    cursorLive = false;
    auto &v = core->recordsets;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void RecordsetImpl::ensureOpen() const {
    if (!isOpen || !core->db)
        throw DbError::make(dberr::InvalidObject);
}

// Reads the row that an open or SetIndex left due. Until this has run, the position flags and the
// current row do not describe the set.
void RecordsetImpl::settle() {
    if (firstDue) {
        firstDue = false;
        stream(false, false);
    }
}

// Remembers the exact spelling asked for, so folding is done once per spelling and layout. Unknown
// names return -1 and are not remembered, which keeps the map to real fields.
int RecordsetImpl::find(const QString &name) {
    QHash<QString, int> &byName = layout->byName;
    auto it = byName.constFind(name);
    if (it != byName.constEnd())
        return it.value();
    const int i = layout->byFolded.value(FoldName(name), -1);
    if (i >= 0)
        byName.insert(name, i);
    return i;
}

int RecordsetImpl::ordinal(const QString &name) {
    const int i = find(name);
    if (i < 0)
        throw DbError::make(dberr::ItemNotFound);
    return i;
}

// A statement taken here stays with this set until close(). Callers keep the pointer in a map or
// member for reuse and must not release it themselves.
sqlite3_stmt *RecordsetImpl::own(const SqlText &sql) {
    sqlite3_stmt *s = core->acquire(sql);
    owned.push_back(s);
    return s;
}

// Lets go of the statement but not of the row: rowid, onRow and the values already loaded stay.
// Fields not loaded by now can no longer be read from it, so callers load what they need first.
void RecordsetImpl::resetCursor() {
    if (cursor)
        sqlite3_reset(cursor);
    cursor = nullptr;
    cursorLive = false;
    cursorDir = 0;
}

const QVariant &RecordsetImpl::current(int i) {
    if (type != RecordsetType::Table) // the row read at the open, not copied per move
        return rows[size_t(pos)][size_t(i)];
    if (!loaded[size_t(i)]) {
        // After an Update the loaded flags are clear, so the first field read comes through here
        // and fetches the row as it was stored.
        if (reloadDue && !reloadRow())
            throw DbError::make(dberr::RecordDeleted);
        values[size_t(i)] = ReadColumn(cursor, i + 1, layout->readAs[size_t(i)]);
        loaded[size_t(i)] = 1;
    }
    return values[size_t(i)];
}

void RecordsetImpl::loadAll() {
    if (!onRow || currentDeleted)
        return;
    for (size_t i = 0; i < values.size(); ++i)
        current(int(i));
}

// Makes the current row independent of its statement by copying its fields before the reset. A row
// still due is read first, otherwise the copies would be the values from before the write.
void RecordsetImpl::detachCursor() {
    if (reloadDue)
        reloadRow();
    if (cursorLive) {
        loadAll();
        resetCursor();
    }
}

// Takes the row that s stands on as the current one. The direction tells whether s can be stepped
// on: 1 forward, -1 backward, 0 for a single row fetched by its id. Clearing the loaded flags
// keeps values of the previous row from showing through.
void RecordsetImpl::setFromCursor(sqlite3_stmt *s, int dir) {
    reloadDue = false;
    cursor = s;
    cursorDir = dir;
    cursorLive = true;
    onRow = true;
    bof = eof = false;
    currentDeleted = false;
    rowid = sqlite3_column_int64(s, 0);
    std::fill(loaded.begin(), loaded.end(), 0);
}

// Leaves the set between rows. One flag says which end was passed; both together mean there are no
// rows.
void RecordsetImpl::setNone(bool atBof, bool atEof) {
    reloadDue = false;
    resetCursor();
    onRow = false;
    currentDeleted = false;
    bof = atBof;
    eof = atEof;
}

// The current row read again by its row id (after it was written). A row that is gone counts as deleted; its
// index keys, loaded before the write, stay to walk on from.
bool RecordsetImpl::reloadRow() {
    reloadDue = false;
    if (!rowStmt)
        rowStmt = own(layout->rowById);
    resetCursor(); // the cursor may be rowStmt itself
    sqlite3_reset(rowStmt);
    sqlite3_bind_int64(rowStmt, 1, rowid);
    if (sqlite3_step(rowStmt) == SQLITE_ROW) {
        setFromCursor(rowStmt, 0);
        return true;
    }
    sqlite3_reset(rowStmt);
    // onRow stays true: the position is still known, but requireCurrent() reports the row as
    // deleted until the set is moved.
    currentDeleted = true;
    if (index >= 0) // the keys read before the write
        for (int c : table->indexes[size_t(index)].columns)
            loaded[size_t(c)] = 1;
    return false;
}

// The row id settles ties between equal keys, so no two rows share a place and a walk can resume
// exactly. For a rising and b falling, forward gives `a`, `b` DESC, rowid and backward gives `a`
// DESC, `b`, rowid DESC.
QString RecordsetImpl::orderBy(bool backward) const {
    QString s = QStringLiteral(" ORDER BY ");
    if (index >= 0) {
        const IndexMeta &ix = table->indexes[size_t(index)];
        for (size_t k = 0; k < ix.columns.size(); ++k) {
            s += QuoteName(table->columns[size_t(ix.columns[k])].folded);
            s += (ix.descending[k] != backward) ? QLatin1String(" DESC, ") : QLatin1String(", ");
        }
    }
    s += backward ? QLatin1String("rowid DESC") : QLatin1String("rowid");
    return s;
}

// Rows after (or before) the current one in the walking order: keys of the current row (?1.., Null where bit k
// of `nulls` is set) plus its row id.
QString RecordsetImpl::continuation(bool backward, quint64 nulls) const {
    if (index < 0)
        return backward ? QStringLiteral("rowid < ?1") : QStringLiteral("rowid > ?1");
    const IndexMeta &ix = table->indexes[size_t(index)];
    const size_t n = ix.columns.size();
    bool simple = nulls == 0;
    for (size_t k = 0; k < n; ++k)
        simple = simple && !ix.descending[k];
    // Row values walk the index directly; they cannot go backward past Null keys (Null sorts first and
    // compares as unknown), so that direction spells the order out.
    if (simple && !backward) {
        QString l, r;
        for (size_t k = 0; k < n; ++k) {
            l += QuoteName(table->columns[size_t(ix.columns[k])].folded) + QLatin1String(", ");
            r += QStringLiteral("?%1, ").arg(k + 1);
        }
        // For rising fields a and b this gives (`a`, `b`, rowid) > (?1, ?2, ?3), the row id taking
        // the number after the keys.
        return QStringLiteral("(%1rowid) %2 (%3?%4)")
            .arg(l, backward ? QStringLiteral("<") : QStringLiteral(">"), r)
            .arg(n + 1);
    }
    // With Null keys or descending fields: the lexicographic order spelt out (Null sorts first).
    QStringList ors;
    // Each alternative fixes the first j fields as equal and lets the next one differ; the last
    // fixes them all and compares row ids. Going backward over one rising field a, that is `a` <
    // ?1 or Null, or else `a` = ?1 AND rowid < ?2.
    QString equalPrefix;
    for (size_t j = 0; j <= n; ++j) {
        QString term;
        if (j == n) {
            term = backward ? QStringLiteral("rowid < ?%1").arg(n + 1) : QStringLiteral("rowid > ?%1").arg(n + 1);
        } else {
            const QString col = QuoteName(table->columns[size_t(ix.columns[j])].folded);
            const bool isNull = nulls >> j & 1;
            const bool later = ix.descending[j] == backward; // true: rows with a greater value come next
            // From a Null key, any value comes later and nothing comes earlier, hence the constant
            // 0 for the second case. Equality with Null needs IS NULL too, as = would never hold.
            if (isNull)
                term = later ? col + QLatin1String(" IS NOT NULL") : QStringLiteral("0");
            else if (later)
                term = QStringLiteral("%1 > ?%2").arg(col).arg(j + 1);
            else
                term = QStringLiteral("(%1 < ?%2 OR %1 IS NULL)").arg(col).arg(j + 1);
        }
        ors << QStringLiteral("(%1%2)").arg(equalPrefix, term);
        if (j < n) {
            const QString col = QuoteName(table->columns[size_t(ix.columns[j])].folded);
            equalPrefix += nulls >> j & 1 ? col + QLatin1String(" IS NULL AND ")
                                          : QStringLiteral("%1 = ?%2 AND ").arg(col).arg(j + 1);
        }
    }
    return ors.join(QLatin1String(" OR "));
}

// Starts a new walk and stands on its first row: from one end of the order, or from just beyond
// the current row. When no row is found the set ends up between rows, past the end it was heading
// for.
void RecordsetImpl::stream(bool backward, bool fromCurrent) {
    // The keys to continue from: the current row's index fields and row id.
    QVarLengthArray<QVariant, 12> binds;
    quint64 nulls = 0;
    if (fromCurrent && reloadDue)
        reloadRow(); // the keys as written
    if (fromCurrent) {
        if (index >= 0) {
            const std::vector<int> &keys = table->indexes[size_t(index)].columns;
            for (size_t k = 0; k < keys.size(); ++k) {
                // Copied now because the live statement is reset further down. Without one, the
                // values loaded earlier serve, even for a row that has since been deleted.
                const QVariant &v = cursorLive ? current(keys[k]) : values[size_t(keys[k])];
                nulls |= v.isNull() ? quint64(1) << k : 0;
                binds.append(v);
            }
        }
        binds.append(rowid);
    }
    // The Null pattern belongs in the key because it changes the WHERE text, not just the bound
    // values. Texts are kept in the shared layout and compiled statements in this set.
    const quint64 code = IndexBits(index) | quint64(backward) << 41 | quint64(fromCurrent) << 40 | nulls;
    sqlite3_stmt *s = walkStmts.value(code);
    if (!s) {
        SqlText &text = layout->walks[code];
        if (text.isEmpty())
            text = SqlText(QLatin1String("SELECT ") + layout->selectList + QLatin1String(" FROM ") + layout->from +
                           (fromCurrent ? QLatin1String(" WHERE ") + continuation(backward, nulls) : QString()) +
                           orderBy(backward));
        s = own(text);
        walkStmts.insert(code, s);
    }
    resetCursor();
    sqlite3_reset(s);
    // Keys go to ?1 and up, the row id to the number after them. A Null key may have no parameter
    // in the text, yet it is still bound so that the numbering holds.
    for (int i = 0; i < binds.size(); ++i)
        BindValue(s, i + 1, binds[i]);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        setFromCursor(s, backward ? -1 : 1);
        return;
    }
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        core->fail(rc);
    // A walk from an end that finds nothing means an empty table, so both flags are set; otherwise
    // only the end in the walking direction was reached.
    if (!fromCurrent)
        setNone(true, true);
    else
        setNone(backward, !backward);
}

void RecordsetImpl::requireCurrent() const {
    if (!onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    if (currentDeleted)
        throw DbError::make(dberr::RecordDeleted);
}

// During AddNew the buffer answers for all fields; during Edit it answers only for those set so
// far and the rest come from the current row. A new row can therefore be read with no current
// record.
const QVariant &RecordsetImpl::value(int i) {
    if (i < 0 || size_t(i) >= layout->fields.size())
        throw DbError::make(dberr::ItemNotFound);
    if (editMode == 2 || (editMode == 1 && dirty[size_t(i)]))
        return buffer[size_t(i)];
    requireCurrent();
    return current(i);
}

// A table is counted by the database at each call, so rows written elsewhere on the connection are
// included. The other kinds count their unmarked rows in memory.
long RecordsetImpl::count() {
    if (type != RecordsetType::Table)
        return long(std::count(deleted.begin(), deleted.end(), 0));
    if (!countStmt)
        countStmt = own(layout->count);
    sqlite3_stmt *s = countStmt;
    sqlite3_reset(s);
    const long n = sqlite3_step(s) == SQLITE_ROW ? long(sqlite3_column_int64(s, 0)) : 0;
    sqlite3_reset(s);
    return n;
}

// ---------------- Recordset ----------------

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
// Copies share one RecordsetImpl: a move, an edit or a Close through one copy shows in the others.
Recordset::Recordset(const Recordset &) = default;
Recordset &Recordset::operator=(const Recordset &) = default;
Recordset::Recordset(std::shared_ptr<RecordsetImpl> impl) : d(std::move(impl)) {}

bool Recordset::IsOpen() const {
    return d && d->isOpen && d->core->db;
}

void Recordset::Close() {
    if (d)
        d->close();
}

RecordsetType Recordset::Type() const {
    return d ? d->type : RecordsetType::Default;
}

void Recordset::SetIndex(const QString &name) {
    RS_IMPL_REPOSITION;
    if (r.type != RecordsetType::Table)
        throw DbError::make(dberr::NotForThisType);
    const IndexMeta *ix = r.table->index(name);
    if (!ix)
        throw DbError::make(dberr::NotAnIndex, name);
    // Changing the order drops an unfinished edit, and the set goes to the first row of the new
    // order once that row is asked for.
    r.editMode = 0;
    r.index = int(ix - r.table->indexes.data());
    r.resetCursor();
    r.firstDue = true;
}

QString Recordset::Index() const {
    if (!d || d->index < 0)
        return QString();
    return d->table->indexes[size_t(d->index)].name;
}

void Recordset::MoveFirst() {
    RS_IMPL_REPOSITION;
    r.editMode = 0;
    if (r.type == RecordsetType::Table)
        return r.stream(false, false);
    r.pos = -1;
    MoveNext();
}

void Recordset::MoveLast() {
    RS_IMPL_REPOSITION;
    r.editMode = 0;
    if (r.type == RecordsetType::Table)
        return r.stream(true, false);
    // Standing on a made-up row just past the last lets MovePrevious do the search, skipping
    // deleted rows and setting both flags if none is left. onRow has to be true for that, or a set
    // at its beginning would be refused.
    r.pos = int(r.rows.size());
    r.eof = false;
    r.onRow = true;
    MovePrevious();
}

void Recordset::MoveNext() {
    RS_IMPL;
    r.editMode = 0;
    // One step beyond the last row is allowed and sets EOF; another from there is an error.
    if (r.eof && !r.onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    if (r.type != RecordsetType::Table) {
        // A deleted current row still counts as onRow, so the step starts from its place. From
        // before the first row the search starts at 0.
        int p = r.onRow ? r.pos + 1 : (r.bof ? 0 : r.pos + 1);
        while (p < int(r.rows.size()) && r.deleted[size_t(p)])
            ++p;
        if (p >= int(r.rows.size())) {
            r.pos = int(r.rows.size());
            // BOF is set along with EOF when no undeleted row remains, as after the last one was
            // deleted.
            r.setNone(r.rows.empty() || r.count() == 0, true);
            return;
        }
        r.pos = p;
        r.onRow = true;
        r.currentDeleted = false;
        r.bof = r.eof = false;
        return;
    }
    if (!r.onRow && r.bof)
        return r.stream(false, false);
    // A statement already walking forward is just stepped. After a backward walk, a row fetched by
    // id or a detached cursor, stream() opens a new one beyond the current row.
    if (r.cursorLive && r.cursorDir == 1) {
        const int rc = sqlite3_step(r.cursor);
        if (rc == SQLITE_ROW)
            return r.setFromCursor(r.cursor, 1);
        if (rc != SQLITE_DONE)
            r.core->fail(rc);
        return r.setNone(false, true);
    }
    r.stream(false, true);
}

void Recordset::MovePrevious() {
    RS_IMPL;
    r.editMode = 0;
    if (r.bof && !r.onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    if (r.type != RecordsetType::Table) {
        // From EOF the search starts at the last row held, which may be one appended by AddNew and
        // Update since the end was reached.
        int p = r.onRow ? r.pos - 1 : (r.eof ? int(r.rows.size()) - 1 : r.pos - 1);
        while (p >= 0 && r.deleted[size_t(p)])
            --p;
        if (p < 0) {
            r.pos = -1;
            r.setNone(true, r.count() == 0);
            return;
        }
        r.pos = p;
        r.onRow = true;
        r.currentDeleted = false;
        r.bof = r.eof = false;
        return;
    }
    if (!r.onRow && r.eof)
        return r.stream(true, false);
    // Only a statement started backward can be stepped here. Turning round on row 3 of a forward
    // walk opens a backward one at row 2, and further calls step that.
    if (r.cursorLive && r.cursorDir == -1) {
        const int rc = sqlite3_step(r.cursor);
        if (rc == SQLITE_ROW)
            return r.setFromCursor(r.cursor, -1);
        if (rc != SQLITE_DONE)
            r.core->fail(rc);
        return r.setNone(true, false);
    }
    r.stream(true, true);
}

// The first read may still be due, and only it tells whether there are rows. A closed set answers
// with its last known flag, an empty handle with true.
bool Recordset::IsEOF() const {
    if (d && d->isOpen && d->core->db)
        d->settle();
    return !d || d->eof;
}

bool Recordset::IsBOF() const {
    if (d && d->isOpen && d->core->db)
        d->settle();
    return !d || d->bof;
}

long Recordset::RecordCount() {
    RS_IMPL;
    return r.count();
}

int Recordset::FieldCount() const {
    return d ? int(d->layout->fields.size()) : 0;
}

const FieldInfo &Recordset::Field(int ordinal) const {
    if (!d || ordinal < 0 || size_t(ordinal) >= d->layout->fields.size())
        throw DbError::make(dberr::ItemNotFound);
    return d->layout->fields[size_t(ordinal)];
}

int Recordset::FieldIndex(const QString &name) const {
    return d ? d->find(name) : -1;
}

QVariant Recordset::Value(const QString &name) const {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    d->settle();
    return d->value(d->ordinal(name));
}

QVariant Recordset::Value(int ordinal) const {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    d->settle();
    return d->value(ordinal);
}

void Recordset::SetValue(const QString &name, const QVariant &value) {
    RS_IMPL;
    SetValue(r.ordinal(name), value);
}

void Recordset::SetValue(int i, const QVariant &value) {
    RS_IMPL;
    const RecordLayout &l = *r.layout;
    if (i < 0 || size_t(i) >= l.fields.size())
        throw DbError::make(dberr::ItemNotFound);
    if (r.editMode == 0)
        throw DbError::make(dberr::UpdateWithoutEdit);
    if (l.tableCol[size_t(i)] < 0)
        throw DbError::make(dberr::ReadOnly);
    // Converted when set, not when written, so value() already shows the converted form and Update
    // compares it with the stored value on equal terms.
    r.buffer[size_t(i)] = ConvertForField(l.cols[size_t(i)], value);
    r.dirty[size_t(i)] = 1;
}

// A dynaset without a table name came from a query that does not map to one table, so there is no
// row id to write by.
static void RequireUpdatable(const RecordsetImpl &r) {
    if (r.type == RecordsetType::Snapshot || (r.type == RecordsetType::Dynaset && r.dynTable.isEmpty()) ||
        r.core->readOnly)
        throw DbError::make(dberr::ReadOnly);
}

void Recordset::AddNew() {
    RS_IMPL;
    RequireUpdatable(r);
    RecordLayout &l = *r.layout;
    r.editMode = 2;
    // Defaults are converted once per layout and copied for later new rows. Fields without a
    // default, and those outside the table, start as Null.
    if (!l.defaults) {
        std::vector<QVariant> defaults(l.fields.size());
        for (size_t i = 0; i < l.fields.size(); ++i) {
            if (l.tableCol[i] >= 0 && !l.cols[i].defaultValue.isNull())
                defaults[i] = ConvertForField(l.cols[i], l.cols[i].defaultValue);
        }
        l.defaults = std::move(defaults);
    }
    r.buffer = *l.defaults;
    r.dirty.assign(l.fields.size(), 0);
}

void Recordset::Edit() {
    RS_IMPL;
    RequireUpdatable(r);
    // An edit already begun is dropped before the check for a current row, so a failure there
    // leaves no edit open.
    r.editMode = 0;
    r.requireCurrent();
    // The fields not set read through to the current row: nothing is loaded for an edit.
    r.buffer.resize(r.layout->fields.size());
    // The buffer may still hold values of an earlier edit; the cleared flags keep them from being
    // read or written.
    r.dirty.assign(r.layout->fields.size(), 0);
    r.editMode = 1;
}

// A field given the value it already holds is left out of the update: a row saved unchanged writes nothing (no
// journal, no sync), as a print run's recomputation of an unchanged lot does.
static bool sameStored(const QVariant &now, const QVariant &before) {
    if (now.isNull() || before.isNull())
        return now.isNull() && before.isNull();
    return now.typeId() == before.typeId() && now == before;
}

// Inserts the buffer after AddNew, or updates the changed fields after Edit. An insert does not
// move the set: the row that was current stays so.
void Recordset::Update() {
    RS_IMPL;
    if (r.editMode == 0)
        throw DbError::make(dberr::UpdateWithoutEdit);
    DbCore &c = *r.core;
    RecordLayout &l = *r.layout;
    const size_t n = l.fields.size();
    if (r.editMode == 2) {
        if (!r.insertStmt) {
            if (l.insert.isEmpty()) { // a dynaset: the fields of its table
                QString names, marks;
                for (size_t i = 0; i < n; ++i) {
                    if (l.tableCol[i] < 0)
                        continue;
                    names += (marks.isEmpty() ? QLatin1String("") : QLatin1String(", ")) + QuoteName(l.cols[i].folded);
                    marks += marks.isEmpty() ? QLatin1String("?") : QLatin1String(", ?");
                }
                l.insert = SqlText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(l.from, names, marks));
            }
            r.insertStmt = r.own(l.insert);
        }
        sqlite3_stmt *s = r.insertStmt;
        c.beforeWrite(&r);
        sqlite3_reset(s);
        int b = 0;
        for (size_t i = 0; i < n; ++i) {
            // The same test picked the names in the INSERT, so parameters and columns line up.
            // Fields never set are bound too, with their default or Null.
            if (l.tableCol[i] >= 0)
                BindValue(s, ++b, r.buffer[i]);
        }
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            c.fail(rc);
        r.editMode = 0;
        if (r.type != RecordsetType::Table) {
            // The new row goes to the end whatever the query's order, and computed fields in it
            // stay Null. The three lists must grow together, since one position indexes them all.
            r.rows.push_back(r.buffer);
            r.rowids.push_back(sqlite3_last_insert_rowid(c.db));
            r.deleted.push_back(0);
        }
        return;
    }

    // The fields that change, one bit each: the statement is kept per such set.
    QByteArray changed(qsizetype((n + 7) / 8), '\0');
    std::vector<int> writes;
    for (size_t i = 0; i < n; ++i) {
        if (!r.dirty[i] || l.tableCol[i] < 0 || sameStored(r.buffer[i], r.current(int(i))))
            continue;
        // With 10 fields of which 1 and 9 change, the key is two bytes, both holding 2. The same
        // set of fields in a later row finds its statement again.
        changed[qsizetype(i / 8)] = char(changed[qsizetype(i / 8)] | (1 << (i % 8)));
        writes.push_back(int(i));
    }
    // Returns before beforeWrite, so an unchanged row does not even prepare for a write.
    if (writes.empty()) {
        r.editMode = 0;
        return;
    }
    sqlite3_stmt *s = r.updateStmts.value(changed);
    if (!s) {
        SqlText &text = l.updates[changed];
        if (text.isEmpty()) {
            QString sets;
            for (int i : writes)
                sets += (sets.isEmpty() ? QLatin1String("") : QLatin1String(", ")) +
                        QuoteName(l.cols[size_t(i)].folded) + QLatin1String(" = ?");
            text = SqlText(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(l.from, sets));
        }
        s = r.own(text);
        r.updateStmts.insert(changed, s);
    }
    const bool tableType = r.type == RecordsetType::Table;
    if (tableType) {
        // The row is read again after the write; its keys stay to walk on from should it be gone.
        if (r.index >= 0)
            for (int k : r.table->indexes[size_t(r.index)].columns)
                r.current(k);
        // SQLite does not define what a running SELECT returns for rows changed under it, so the
        // walk is stopped here and resumed later from the keys.
        r.resetCursor();
    }
    c.beforeWrite(&r);
    sqlite3_reset(s);
    int b = 0;
    for (int i : writes)
        BindValue(s, ++b, r.buffer[size_t(i)]);
    // The row id is the last parameter, after the values of the SET list.
    sqlite3_bind_int64(s, ++b, tableType ? r.rowid : r.rowids[size_t(r.pos)]);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    std::optional<DbError> failure;
    if (rc != SQLITE_DONE)
        failure = SqliteError(rc, c.db, QString()); // before another statement runs
    // The cursor was reset above, so the row is fetched again to stay readable. The edit mode is
    // left as it was: the caller can correct a value and call Update again, or cancel.
    if (failure) {
        if (tableType)
            r.reloadRow();
        throw *failure;
    }
    // The edited row stays current, at its new place in the order; it is read again when next asked for (a
    // seek that follows reads none of it).
    if (tableType) {
        std::fill(r.loaded.begin(), r.loaded.end(), 0);
        r.reloadDue = true;
    }
    r.editMode = 0;
    // The copy in memory takes the new values but keeps its place, even if it no longer fits the
    // query's order or condition.
    if (!tableType) {
        for (size_t i = 0; i < n; ++i) {
            if (r.dirty[i]) {
                r.rows[size_t(r.pos)][i] = r.buffer[i];
            }
        }
    }
}

void Recordset::CancelUpdate() {
    RS_IMPL;
    if (r.editMode == 0)
        throw DbError::make(dberr::UpdateWithoutEdit);
    // The buffer is left as it is; with the mode at 0, value() reads the current row again.
    r.editMode = 0;
}

void Recordset::Delete() {
    RS_IMPL;
    RequireUpdatable(r);
    r.editMode = 0;
    r.requireCurrent();
    r.core->beforeWrite(&r);
    const qint64 id = r.type == RecordsetType::Table ? r.rowid : r.rowids[size_t(r.pos)];
    if (!r.deleteStmt)
        r.deleteStmt = r.own(r.layout->remove);
    sqlite3_stmt *s = r.deleteStmt;
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, id);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        r.core->fail(rc);
    // The row is marked, not removed, so the positions of the others and their row ids stay
    // aligned.
    if (r.type != RecordsetType::Table)
        r.deleted[size_t(r.pos)] = 1;
    // The set stays on the deleted row: reading it fails until a move, and MoveNext or
    // MovePrevious goes on from its place.
    r.currentDeleted = true;
}

// 0 means no edit, 1 an Edit and 2 an AddNew in progress.
int Recordset::EditMode() const {
    return d ? d->editMode : 0;
}

} // namespace doza
