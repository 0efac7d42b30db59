#pragma once
// Another program's Access file (.mdb) converted into a new database of this system's format, so that the
// readers of this system's databases can take it as it stands. The Access file is only read.
#include <QString>
#include <QStringList>
#include <functional>

namespace doza {

// Makes a new database at `staged` with `create` (an existing file there is replaced) and copies into it the
// rows of `tables` (empty: every table the new database has) from the Access file, field by field as far
// as both have it; a table the file lacks stays empty. False when the file or its table `required` cannot be
// read or the new database cannot be written. Without `required`, false when none of the tables can be read
// or the reader refused the file as damaged; no new database is left then.
bool StageAccessFile(const QString &mdb, const QString &staged, const std::function<void(const QString &)> &create,
                     const QString &required, const QStringList &tables = {});

} // namespace doza
