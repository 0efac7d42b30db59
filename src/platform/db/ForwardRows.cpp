/*
 * Runs one query and hands out its rows in order, straight from the compiled SQLite statement. The
 * constructor compiles the SQL and binds the parameters, and Next steps the statement and records
 * in m_onRow whether a row is there. The readers first check the ordinal, then m_onRow, so a read
 * before the first Next or after the last row throws. The layout built with the statement tells
 * them which type each column is read as.
 */
#include "platform/db/ForwardRows.h"

#include <cstring>

#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordsetImpl.h"

namespace doza {

ForwardRows::ForwardRows(const Database &db, const QString &sql, const QVariantList &params) : m_db(db) {
    DbCore *d = m_db.core();
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    m_layout = QueryLayout(*d, sql, RecordsetType::Snapshot, &m_stmt);
    // SQLite numbers its parameters from 1, the list from 0.
    for (int i = 0; i < params.size(); ++i)
        BindValue(m_stmt, i + 1, params[i]);
}

ForwardRows::~ForwardRows() {
    // Without a core there is no connection left to give the statement back to.
    if (DbCore *d = m_db.core())
        d->release(m_stmt);
}

bool ForwardRows::Next() {
    DbCore *d = m_db.core();
    d->ensureOpen();
    const int rc = sqlite3_step(m_stmt);
    // Set before the throw below, so that after a failed step the readers refuse instead of
    // reading a stale row.
    m_onRow = rc == SQLITE_ROW;
    if (!m_onRow && rc != SQLITE_DONE)
        throw SqliteError(rc, d->db);
    return m_onRow;
}

int ForwardRows::FieldCount() const {
    return int(m_layout->fields.size());
}

QVariant ForwardRows::Value(int ordinal) const {
    if (ordinal < 0 || size_t(ordinal) >= m_layout->fields.size())
        throw DbError::make(dberr::ItemNotFound);
    if (!m_onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    return ReadColumn(m_stmt, ordinal, m_layout->readAs[size_t(ordinal)]);
}

std::optional<double> ForwardRows::Number(int ordinal) const {
    if (ordinal < 0 || size_t(ordinal) >= m_layout->fields.size())
        throw DbError::make(dberr::ItemNotFound);
    if (!m_onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    // The column's value taken once: each column call takes the connection's lock again.
    sqlite3_value *value = sqlite3_column_value(m_stmt, ordinal);
    const int storage = sqlite3_value_type(value);
    // Tested before the field's type, so a Null gives 0 in a text column too.
    if (storage == SQLITE_NULL)
        return 0.0;
    switch (DbType(m_layout->readAs[size_t(ordinal)])) {
    case DbType::Double:
    case DbType::Single:
    case DbType::Currency:
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
            return sqlite3_value_double(value); // as ReadColumn reads it
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

qint64 ForwardRows::Integer(int ordinal) const {
    if (ordinal < 0 || size_t(ordinal) >= m_layout->fields.size())
        throw DbError::make(dberr::ItemNotFound);
    if (!m_onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    // SQLite converts what it holds: a Null reads as 0 here, not as an error.
    return sqlite3_column_int64(m_stmt, ordinal);
}

std::optional<QString> ForwardRows::Text(int ordinal) const {
    if (ordinal < 0 || size_t(ordinal) >= m_layout->fields.size())
        throw DbError::make(dberr::ItemNotFound);
    if (!m_onRow)
        throw DbError::make(dberr::NoCurrentRecord);
    const DbType type = DbType(m_layout->readAs[size_t(ordinal)]);
    if (type != DbType::Text && type != DbType::Memo)
        return std::nullopt;
    // As ReadColumn converts it, from the file's own UTF-8; no text at all is a Null (an empty text has one).
    sqlite3_value *value = sqlite3_column_value(m_stmt, ordinal);
    const char *p = reinterpret_cast<const char *>(sqlite3_value_text(value));
    if (!p)
        return QString();
    // Asked after the text call, so that it counts the bytes of the UTF-8 form just fetched.
    const int n = sqlite3_value_bytes(value);
    if (m_lastTexts.size() < m_layout->fields.size())
        m_lastTexts.resize(m_layout->fields.size());
    LastText &last = m_lastTexts[size_t(ordinal)];
    // The set flag tells a column not yet read from one whose last text was empty; both have no
    // bytes.
    if (!last.set || last.bytes.size() != size_t(n) || (n > 0 && std::memcmp(last.bytes.data(), p, size_t(n)) != 0)) {
        last.bytes.assign(p, size_t(n));
        last.text = QString::fromUtf8(p, n);
        last.set = true;
    }
    return last.text;
}

} // namespace doza
