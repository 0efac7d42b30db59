#pragma once
// One statement compiled once and run row after row with new values: the bulk writes of a save, where
// compiling or even looking the statement up again for every row costs more than the row itself. Values stay
// bound between runs, so a key that every row shares is bound once.
#include <QString>
#include <QVariant>

#include "platform/db/Database.h"

struct sqlite3_stmt;

namespace doza {

class PreparedStatement {
public:
    // Jet SQL with ? parameters, translated as Database::Execute translates it. The statement must end before
    // the database closes.
    PreparedStatement(const Database &db, const QString &sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement &) = delete;
    PreparedStatement &operator=(const PreparedStatement &) = delete;

    // The value of the index-th ? (from 1); an infinite or NaN number is refused as Execute refuses it.
    void Bind(int index, const QVariant &value);
    // Runs the statement with the values bound; returns the rows affected.
    long Run();

private:
    Database m_db;
    QString m_sql;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace doza
