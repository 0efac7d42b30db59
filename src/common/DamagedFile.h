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

// The same check at the opening of a work folder, reading only the files changed since they were last found
// readable there. Each file found readable is recorded by its size, times and file number in the folder's
// "Vovov.ini" (section "DamageCheck") when it had been quiet for a while before the check, since a change
// within the file system's time step would not show; a change after the record makes the file be read again.
// Nothing is recorded when a file is damaged. The records mark the work file as open, and only a clean
// leaving (MarkWorkFolderLeft, which first syncs the files changed while open) makes them count again: after
// a crash every file is read.
QStringList DamagedDatabasesSinceChecked(const QString &folder);
void MarkWorkFolderLeft(const QString &folder);
// DB_IsDamaged, without reading a file that the last DamagedDatabasesSinceChecked of this process found readable
// and recorded, while its size, times and file number are still those it had then.
bool IsDamagedSinceOpening(const QString &path);
// Tests: how long a file must have been unchanged before the check for its record to be kept (2 s).
void SetDamageCheckQuietMsForTests(int ms);

} // namespace doza
