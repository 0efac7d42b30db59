#pragma once
// Windows-style path handling on a case-sensitive file system. Paths from settings and callers may use
// "\" or "/"; on disk the separator is "/". Existing files and folders are found regardless of the
// letter case of any component (SI_T01.MDB = si_t01.mdb); new components keep the spelling given.
#include <QString>

struct stat;

namespace doza {

// Turns every "\" into "/".
QString NativeSeparators(const QString &path);

// True for a name taken from stored data that names a file of a folder itself: no folder part, not "." or "..",
// nothing a pattern or a drive would read ("*", "?", "[", "]", ":").
bool IsPlainFileName(const QString &name);

// The path of an existing entry whose components match the given ones without regard to letter case;
// components that do not exist are appended as given. The empty text stays empty.
//
// Folder listings read for the case-insensitive match are kept and reused while the folder's stamp
// (device, inode, modification and change times) is unchanged; a folder changed less than a moment before
// it was listed, or one on a file system without fine time stamps (network shares, removable media), is
// listed again at every look-up.
QString ResolvePath(const QString &path);

// What a resolved path names, symbolic links followed.
enum class EntryKind { Missing, File, Folder, Other };

// As ResolvePath, telling also what the resolved path names.
QString ResolvePath(const QString &path, EntryKind &kind);
// As ResolvePath, giving also the entry's status when the look-up read it (statKnown; else st is untouched), so
// that a caller about to read it need not ask again.
QString ResolvePath(const QString &path, EntryKind &kind, struct ::stat &st, bool &statKnown);

// Drops the kept listing of the folder holding the entry: called by the writers of this layer after they
// created, renamed or removed it.
void NoteEntryChanged(const QString &path);

// Drops every kept listing.
void ForgetFolderListings();

// A file as it lies: a write moves its size or times, a copy put in its place has another file number or
// status-change time.
struct FileStamp {
    qint64 size = 0, mtimeNs = 0, ctimeNs = 0;
    quint64 inode = 0, device = 0;
    bool operator==(const FileStamp &) const = default;
};
FileStamp StampOf(const struct ::stat &st);

// A file as it stands, found as ResolvePath finds it.
struct FileSnapshot {
    QString path; // as given
    bool exists = false;
    FileStamp stamp;
    bool operator==(const FileSnapshot &) const = default;
};
FileSnapshot SnapshotOfFile(const QString &path);

// Tests only: file times are read as if the file system's clock ticked every grainNs (1: as they are), as on
// kernels that stamp changes with a coarse clock. Drops every kept listing.
void SetFileTimeGrainForTests(qint64 grainNs);

} // namespace doza
