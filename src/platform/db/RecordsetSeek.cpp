// The seeks of a table-type record set: on its current index, by row id, and of a few fields alone.
#include "platform/db/Recordset.h"

#include <algorithm>
#include <optional>

#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/RecordsetImpl.h"

namespace doza {

namespace {

// A seek key as the statement takes it: the two kinds keys are made of go straight to SQLite, the rest as
// every bound value goes. A seek is called once per looked-up row, so the variant's type dispatch counts.
void BindKey(sqlite3_stmt *s, int index, const QVariant &key) {
    // The casts below need the variant to hold exactly a double or a QString, so the type is
    // compared and not merely tested for convertibility; an int key takes the last branch.
    if (key.metaType() == QMetaType::fromType<double>()) {
        sqlite3_bind_double(s, index, *static_cast<const double *>(key.constData()));
    } else if (key.metaType() == QMetaType::fromType<QString>()) {
        const QString &t = *static_cast<const QString *>(key.constData());
        // The length is in bytes, two per UTF-16 unit: a key of 3 units passes 6. SQLITE_TRANSIENT
        // makes SQLite copy the text, so the binding doesn't depend on the caller's key list.
        sqlite3_bind_text16(s, index, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
    } else {
        BindValue(s, index, key);
    }
}

// A seek as its statements are kept: the comparison, the keys it takes and which of them are Null.
struct SeekShape {
    QString op;
    int n = 0;
    bool backward = false; // "<" and "<=" find the last such row
    quint64 nulls = 0;     // bit k: key k is Null
    quint64 code = 0;
};

// Checks the call and reduces it to what the SQL text depends on. Key values stay out of the code,
// so seeks that differ only in them share one statement.
SeekShape seekShape(const RecordsetImpl &r, const QString &comparison, const QVariantList &keys) {
    if (r.type != RecordsetType::Table)
        throw DbError::make(dberr::NotForThisType);
    if (r.index < 0)
        throw DbError::make(dberr::NoCurrentIndex);
    const IndexMeta &ix = r.table->indexes[size_t(r.index)];
    SeekShape s;
    s.n = int(keys.size());
    // Fewer keys than index fields is allowed, none or more is not. The limit of 32 keeps the Null
    // bits below bit 32, where the key count starts.
    if (s.n == 0 || size_t(s.n) > ix.columns.size() || s.n > 32)
        throw DbError::make(dberr::ItemNotFound);
    s.op = comparison.trimmed();
    if (s.op != u"=" && s.op != u">=" && s.op != u">" && s.op != u"<" && s.op != u"<=")
        throw DbError::make(dberr::SyntaxError, comparison);
    s.backward = s.op.startsWith(u'<');
    for (int k = 0; k < s.n; ++k)
        s.nulls |= keys[k].isNull() ? (quint64(1) << k) : 0;
    // Index 0, "=" and two keys with the second Null give 0x0001010200000002: index + 1,
    // comparison 1, count 2, Null bits 10. A new comparison needs its own number here, or it would
    // pick up another's statement.
    s.code = IndexBits(r.index) |
             quint64(s.op == u"="    ? 1
                     : s.op == u">=" ? 2
                     : s.op == u">"  ? 3
                     : s.op == u"<"  ? 4
                                     : 5)
                 << 40 |
             quint64(s.n) << 32 | s.nulls;
    return s;
}

// SELECT `selectList` of the first row the seek finds.
QString seekText(const RecordsetImpl &r, const SeekShape &s, const QString &selectList) {
    const IndexMeta &ix = r.table->indexes[size_t(r.index)];
    QString where;
    // SQL's "= NULL" matches no row, hence IS NULL. Parameters keep their key's number, so a Null
    // second key of three gives ?1 and ?3, the numbers bindSeekKeys uses.
    if (s.op == u"=") {
        for (int k = 0; k < s.n; ++k) {
            const QString col = QuoteName(r.table->columns[size_t(ix.columns[size_t(k)])].folded);
            if (k)
                where += QLatin1String(" AND ");
            where +=
                s.nulls >> k & 1 ? col + QLatin1String(" IS NULL") : QStringLiteral("%1 = ?%2").arg(col).arg(k + 1);
        }
    } else {
        // Several keys compare as a row value, field by field from the left: (5, 1) > (4, 9) holds
        // because 5 > 4 decides. Separate conditions joined by AND would lose that row.
        QString l, p;
        for (int k = 0; k < s.n; ++k) {
            l += (k ? QLatin1String(", ") : QLatin1String("")) +
                 QuoteName(r.table->columns[size_t(ix.columns[size_t(k)])].folded);
            p += (k ? QStringLiteral(", ?%1") : QStringLiteral("?%1")).arg(k + 1);
        }
        where = s.n == 1 ? QStringLiteral("%1 %2 %3").arg(l, s.op, p) : QStringLiteral("(%1) %2 (%3)").arg(l, s.op, p);
    }
    // With LIMIT 1 the order decides which match is found: among 10, 20 and 30, "<" with 25 must
    // walk backward to meet 20 first.
    return QLatin1String("SELECT ") + selectList + QLatin1String(" FROM ") + r.layout->from + QLatin1String(" WHERE ") +
           where + r.orderBy(s.backward) + QLatin1String(" LIMIT 1");
}

void bindSeekKeys(sqlite3_stmt *st, const SeekShape &s, const QVariantList &keys) {
    // SQLite refuses to bind to a statement that still stands on a row.
    if (sqlite3_stmt_busy(st))
        sqlite3_reset(st);
    for (int k = 0; k < s.n; ++k) {
        if (!(s.nulls >> k & 1))
            BindKey(st, k + 1, keys[k]);
    }
}

} // namespace

void Recordset::Seek(const QString &comparison, const QVariantList &keys) {
    RS_IMPL_REPOSITION;
    const SeekShape shape = seekShape(r, comparison, keys);
    // Reached only when the shape was accepted: a bad comparison or key count throws with the edit
    // still in progress.
    r.editMode = 0;
    sqlite3_stmt *s = r.seekStmts.value(shape.code);
    if (!s) {
        // The text lives in the layout and serves other record sets of the table; the prepared
        // statement belongs to this one.
        SqlText &text = r.layout->seeks[shape.code];
        if (text.isEmpty())
            text = SqlText(seekText(r, shape, r.layout->selectList));
        s = r.own(text);
        r.seekStmts.insert(shape.code, s);
    }
    r.resetCursor(); // resets s too when the last seek left it as the cursor
    bindSeekKeys(s, shape, keys);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        // The statement is left unreset, since the row's values are read from it later, when asked
        // for.
        r.setFromCursor(s, 0);
        r.noMatch = false;
        return;
    }
    // Both outcomes without a row reset the statement; rc was saved before, so a real error can
    // still be told from a plain miss.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        r.core->fail(rc);
    r.noMatch = true;
    r.setNone(false, true);
}

// Needs no current index, unlike Seek, and leaves the position and NoMatch in the same way.
void Recordset::SeekRowId(qint64 rowid) {
    RS_IMPL_REPOSITION;
    if (r.type != RecordsetType::Table)
        throw DbError::make(dberr::NotForThisType);
    r.editMode = 0;
    if (!r.rowStmt)
        r.rowStmt = r.own(r.layout->rowById);
    r.resetCursor(); // the cursor may be rowStmt itself
    sqlite3_reset(r.rowStmt);
    sqlite3_bind_int64(r.rowStmt, 1, rowid);
    const int rc = sqlite3_step(r.rowStmt);
    if (rc == SQLITE_ROW) {
        r.setFromCursor(r.rowStmt, 0);
        r.noMatch = false;
        return;
    }
    sqlite3_reset(r.rowStmt);
    if (rc != SQLITE_DONE)
        r.core->fail(rc);
    r.noMatch = true;
    r.setNone(false, true);
}

// Uses neither RS_IMPL macro, so a first row still due stays due. Edit state, cursor and NoMatch
// aren't touched either; a miss shows only in the empty result.
std::optional<QVariantList> Recordset::SeekFields(const QString &comparison, const QVariantList &keys,
                                                  const QStringList &fields) {
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    RecordsetImpl &r = *d;
    const SeekShape shape = seekShape(r, comparison, keys);
    // The field list must match in order too, as the ordinals and the result follow it.
    auto seek = std::find_if(r.fieldSeeks.begin(), r.fieldSeeks.end(),
                             [&](const FieldSeek &f) { return f.code == shape.code && f.fields == fields; });
    if (seek == r.fieldSeeks.end()) {
        FieldSeek made{shape.code, fields, {}, nullptr};
        // Keeps the select list valid even when the table has none of the names asked for.
        QString columns = QStringLiteral("rowid");
        for (const QString &f : fields) {
            made.ordinals.push_back(r.find(f));
            if (made.ordinals.back() >= 0)
                columns += QLatin1String(", ") + QuoteName(r.layout->cols[size_t(made.ordinals.back())].folded);
        }
        made.stmt = r.own(SqlText(seekText(r, shape, columns)));
        r.fieldSeeks.push_back(std::move(made));
        // push_back may move the elements, so the iterator is taken anew.
        seek = r.fieldSeeks.end() - 1;
    }
    sqlite3_stmt *s = seek->stmt;
    bindSeekKeys(s, shape, keys);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            r.core->fail(rc);
        return std::nullopt;
    }
    QVariantList values;
    values.reserve(fields.size());
    // Column 0 is the rowid. A missing name uses up no column: for A, X, B without X, A reads
    // column 1, X gives Null and B reads column 2.
    int column = 1;
    for (int i : seek->ordinals)
        values << (i < 0 ? QVariant() : ReadColumn(s, column++, r.layout->readAs[size_t(i)]));
    // Only after the values are read, because the reset ends access to the row.
    sqlite3_reset(s);
    return values;
}

// Doesn't throw without a record set or on a closed one, and doesn't look for a first row still
// due.
bool Recordset::NoMatch() const {
    return d && d->noMatch;
}

} // namespace doza
