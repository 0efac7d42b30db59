#include "platform/db/ForwardRows.h"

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
    for (int i = 0; i < params.size(); ++i)
        BindValue(m_stmt, i + 1, params[i]);
}

ForwardRows::~ForwardRows() {
    if (DbCore *d = m_db.core())
        d->release(m_stmt);
}

bool ForwardRows::Next() {
    DbCore *d = m_db.core();
    d->ensureOpen();
    const int rc = sqlite3_step(m_stmt);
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
    const int storage = sqlite3_column_type(m_stmt, ordinal);
    if (storage == SQLITE_NULL)
        return 0.0;
    switch (DbType(m_layout->readAs[size_t(ordinal)])) {
    case DbType::Double:
    case DbType::Single:
    case DbType::Currency:
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
            return sqlite3_column_double(m_stmt, ordinal); // as ReadColumn reads it
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace doza
