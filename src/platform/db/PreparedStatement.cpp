/*
 * Keeps one translated statement from the core for the object's lifetime and steps it to its end
 * in each Run, so bindings carry over between runs.
 */
#include "platform/db/PreparedStatement.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbError.h"

namespace doza {

PreparedStatement::PreparedStatement(const Database &db, const QString &sql) : m_db(db), m_sql(sql) {
    DbCore *d = m_db.core();
    if (!d)
        throw DbError::make(dberr::InvalidObject);
    d->ensureOpen();
    // A copy: the translation cache may drop the entry while the statement lives.
    const QString translated = d->translate(sql).sql;
    m_stmt = d->acquire(translated);
}

PreparedStatement::~PreparedStatement() {
    if (DbCore *d = m_db.core())
        d->release(m_stmt);
}

void PreparedStatement::Bind(int index, const QVariant &value) {
    RequireFinite(value);
    BindValue(m_stmt, index, value);
}

long PreparedStatement::Run() {
    DbCore *d = m_db.core();
    d->ensureOpen();
    const bool writes = !sqlite3_stmt_readonly(m_stmt);
    if (writes)
        d->beforeWrite();
    int rc;
    while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // Built before the reset, from the connection's state at the failure; the reset leaves the
        // bound values in place.
        const DbError e = SqliteError(rc, d->db, m_sql);
        sqlite3_reset(m_stmt);
        throw e;
    }
    // sqlite3_changes still reports the last write after a read, so a read-only statement gives 0
    // itself.
    d->affected = writes ? long(sqlite3_changes(d->db)) : 0;
    sqlite3_reset(m_stmt);
    return d->affected;
}

} // namespace doza
