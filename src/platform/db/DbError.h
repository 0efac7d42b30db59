#pragma once
// Database failures carry the engine error numbers the callers test (3024 file not found, 3022 duplicate
// key, ...) and the engine's Japanese description.
#include <QString>
#include <exception>

struct sqlite3;

namespace doza {

namespace dberr {
enum : long {
    NoCurrentRecord = 3021,
    DuplicateKey = 3022,
    FileNotFound = 3024,
    DiskFull = 3026,
    ReadOnly = 3027,
    UpdateWithoutEdit = 3020,
    TableExists = 3010,
    NotAnIndex = 3015,
    NoCurrentIndex = 3019,
    InvalidPassword = 3031,
    DiskError = 3043,
    NoTransaction = 3034,
    BadPath = 3044,
    InUse = 3045,
    Damaged = 3049,
    CannotOpen = 3051,
    TooFewParameters = 3061,
    SyntaxError = 3075,
    TableNotFound = 3078,
    RecordDeleted = 3167,
    FieldTooSmall = 3163,
    NullInIndex = 3058,
    DuplicateField = 3191,
    DatabaseExists = 3204,
    NotForThisType = 3251,
    ItemNotFound = 3265,
    PropertyNotFound = 3270,
    Required = 3314,
    ZeroLength = 3315,
    Unrecognised = 3343,
    NameExists = 3367,
    Overflow = 3349,
    InvalidObject = 3420,
    ConversionError = 3421,
    TypeMismatch = 3464,
};
} // namespace dberr

class DbError : public std::exception {
public:
    DbError(long number, QString description);
    // The engine's description of a number; "|" in the text is replaced by arg (a path or a name).
    static DbError make(long number, const QString &arg = QString());

    long number;
    QString description;

    const char *what() const noexcept override { return m_what.constData(); }

private:
    QByteArray m_what;
};

// The one mapping from an SQLite result code (with the connection's message) to an engine error.
DbError SqliteError(int rc, sqlite3 *db, const QString &context = QString());

} // namespace doza
