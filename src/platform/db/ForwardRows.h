#pragma once
// The rows of a query read one at a time straight off its compiled statement, none of them kept: for a list that
// walks its rows once, front to back. Values come as a snapshot of the same query gives them. The database is
// not written while the rows are read, and the reader ends before the database closes.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

struct sqlite3_stmt;

namespace doza {

struct RecordLayout;

class ForwardRows {
public:
    // Engine SQL with ? parameters, translated as a record set's.
    ForwardRows(const Database &db, const QString &sql, const QVariantList &params = {});
    ~ForwardRows();
    ForwardRows(const ForwardRows &) = delete;
    ForwardRows &operator=(const ForwardRows &) = delete;

    // To the next row (the first at the first call); false past the last.
    bool Next();
    int FieldCount() const;
    QVariant Value(int ordinal) const; // of the current row; 3265 for an ordinal out of range
    // A number field's value without a variant: 0 for Null; none when the field holds something else (a text),
    // for the caller to read through Value.
    std::optional<double> Number(int ordinal) const;
    // A text field's value without a variant, as Nz_Str of Value reads it (the empty text for Null); none when
    // the field is no text field. A value equal to the previous row's comes back sharing that row's string, so
    // that a column repeating one text (a municipality, a lot name) is converted once.
    std::optional<QString> Text(int ordinal) const;
    // A whole number as the engine holds it, whatever the column's type (a row id).
    qint64 Integer(int ordinal) const;

private:
    Database m_db;
    std::shared_ptr<RecordLayout> m_layout;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_onRow = false;
    struct LastText {
        std::string bytes;
        QString text;
        bool set = false;
    };
    mutable std::vector<LastText> m_lastTexts; // by ordinal
};

} // namespace doza
