#pragma once
// Reading the tables of another program's Access files (.mdb), read-only. Only what a caller names is read;
// nothing is ever written to such a file. The reader is replaceable so that tests can stand in for a file.
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace doza {

class ForeignMdbReader {
public:
    virtual ~ForeignMdbReader() = default;
    // Every row of the table, each as field name -> value: text, a double for number fields, a bool for
    // Yes/No fields, a QDateTime for date fields; Null for an empty value. False when the file or the table
    // cannot be read.
    virtual bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &rows) = 0;
    // Whether the file was refused as damaged: its read crashed or ran past the bounds below, or the file is
    // cut short, or the catalogue or the table read shows pages, rows or row counts that do not add up (a
    // missing table is no damage). ReadTable has then shown ForeignMdbDamagedMessage (again at once for a file
    // refused before and not changed since). A caller reading several tables of the file stops at such a file.
    virtual bool Refused(const QString &) { return false; }
};

// A damaged file can make the library loop or allocate without end, so every read of the Access-file reader
// runs in a child process that is killed past these bounds: the wall-clock time of one table, and the memory
// the child may take beyond its start as well as the bytes of the table it hands back.
struct ForeignMdbLimits {
    int milliseconds = 60000;
    qint64 bytes = qint64(512) << 20;
};
ForeignMdbLimits foreignMdbLimits();
// Sets the bounds (tests make them small); returns the previous ones.
ForeignMdbLimits SetForeignMdbLimits(const ForeignMdbLimits &limits);

// The message shown when a file is refused as damaged.
QString ForeignMdbDamagedMessage(const QString &path);

// Whether the file starts like an Access database (the "Standard Jet DB" or "Standard ACE DB" header).
bool IsAccessFile(const QString &path);

// The reader in use: the Access-file reader unless a test installed another.
ForeignMdbReader &foreignMdb();
// Installs a reader (null: back to the Access-file reader); returns the previous one.
std::shared_ptr<ForeignMdbReader> SetForeignMdbReader(std::shared_ptr<ForeignMdbReader> reader);

} // namespace doza
