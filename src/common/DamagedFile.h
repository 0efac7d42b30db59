#pragma once
// A database file that cannot be read (random bytes, a cut-off copy) is reported once, by name, with the way
// back; nothing is written over it and no work goes on with defaults in its place.
#include <QString>
#include <QStringList>

namespace doza {

// True for the engine's errors of a file that is no readable database (3049 damaged, 3343 unrecognised).
bool IsDamagedFileError(long number);

// The message for damaged files: each path, and that the backed-up copy goes back in its place.
QString DamagedFileMessage(const QStringList &paths);
// Shows that message (exclamation icon).
void ReportDamagedFiles(const QStringList &paths);
inline void ReportDamagedFile(const QString &path) {
    ReportDamagedFiles({path});
}

// The database files of a folder ("*.mdb" in any case, the engine's "BAK" copies left out) that are damaged,
// in listing order. Nothing is written.
QStringList DamagedDatabasesOf(const QString &folder);

} // namespace doza
