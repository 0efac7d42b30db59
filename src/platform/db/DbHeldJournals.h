#pragma once
// Journals whose commit is held back, and the marker and record files of a unit of commits: the file layer under
// every connection, and what the next open of a file does with a unit that was interrupted (see DbUnitCommit.h).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace doza {

inline constexpr int kJournalHeaderBytes = 28; // the journal header the engine clears to end a commit
inline constexpr char kUnitMarkerSuffix[] = "-dozasave";
inline constexpr char kUnitRecordSuffix[] = "-dozacommit";
inline constexpr char kUnitMovesSuffix[] = "-dozamoves"; // the journal of a unit's file moves, beside its record

// What the engine did to end a held journal's commit, done later by FinishJournal.
enum class JournalEnd { None = 0, ClearHeader = 1, Truncate = 2, Delete = 3 };

// Installs the file layer that holds a committed journal back (once; idempotent).
void InstallUnitCommitVfs();

// From Hold until Release the end of that journal's commit is only noted, not done.
void Hold(const QByteArray &journal);
JournalEnd Release(const QByteArray &journal);
JournalEnd HeldEnd(const QByteArray &journal);
// Does what the engine would have done to end the journal's commit; failures leave it to the next open.
void FinishJournal(const QString &journal, JournalEnd end);

// Writes the bytes into a new file and flushes it; throws on failure.
void WriteDurably(const QString &path, const QByteArray &bytes);
void SyncFolderOf(const QString &path);
QByteArray ReadHead(const QString &path, int bytes);

// A file that takes its place with the unit (a picture): moved from `from` to `to` just before the files commit, a
// file already at `to` first set aside at `aside`.
struct UnitFileMove {
    QString from, to, aside;
};
// The journal of a unit's moves: its token (which the markers repeat), the waiting folder, the markers, the moves.
QByteArray MovesJournalText(const QByteArray &token, const QString &stage, const QStringList &markers,
                            const std::vector<UnitFileMove> &moves);
QString MovesJournalOf(const QString &record);
// Puts the files of the moves back as they were before them, the last first; the targets not put back.
QStringList UndoFileMoves(const std::vector<UnitFileMove> &moves);
// Makes every move that is not yet made and discards the set-aside files.
void FinishFileMoves(const std::vector<UnitFileMove> &moves, const std::function<void(const QString &)> &discard);

// Completes or undoes a unit interrupted before the file at `path` was next opened. Called by every open of a file
// (and attach), before the engine reads it; one stat when nothing was interrupted.
void FinishInterruptedUnit(const QString &path);

// The files an interrupted unit's open could not put back since last asked, each with where its copy waits.
QStringList TakeUnitFilesNotPutBack();

} // namespace doza
