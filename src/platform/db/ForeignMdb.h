#pragma once
// Reading the tables of another program's Access files (.mdb), read-only. Only what a caller names is read;
// nothing is ever written to such a file. The reader is replaceable so that tests can stand in for a file.
#include <QString>
#include <QVariant>
#include <QVariantMap>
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
};

// Whether the file starts like an Access database (the "Standard Jet DB" or "Standard ACE DB" header).
bool IsAccessFile(const QString &path);

// The reader in use: the Access-file reader unless a test installed another.
ForeignMdbReader &foreignMdb();
// Installs a reader (null: back to the Access-file reader); returns the previous one.
std::shared_ptr<ForeignMdbReader> SetForeignMdbReader(std::shared_ptr<ForeignMdbReader> reader);

} // namespace doza
