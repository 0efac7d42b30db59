#pragma once
// A folder tree that is built aside and put into place whole (renamed) once complete need not reach the medium
// file by file: a crash leaves only the aside tree, which the next build throws away. While an UnsyncedTree
// lives, the database layer and the profile files write the files under its folder without syncing each
// write; sync() then flushes them all at once, before the tree is renamed into place.
#include <QString>

namespace doza {

class UnsyncedTree {
public:
    explicit UnsyncedTree(const QString &folder);
    ~UnsyncedTree();
    UnsyncedTree(const UnsyncedTree &) = delete;
    UnsyncedTree &operator=(const UnsyncedTree &) = delete;

    // Puts everything written under the folder on the medium; false when that failed.
    bool sync();

private:
    QString m_folder;
    QString m_previous;
};

// True when `path` lies in the folder of a living UnsyncedTree.
bool WritesUnsynced(const QString &path);

// Copies a file into the tree being built without flushing it (QFile::copy flushes every copy); false when
// the source cannot be read or the target exists or cannot be written.
bool CopyFileUnsynced(const QString &source, const QString &target);

// Flushes one file, or a folder's entries, to the medium.
bool SyncPath(const QString &path);

// Flushes every file written on the file system that holds `folder` (one flush instead of one per file).
bool SyncFileSystemOf(const QString &folder);

} // namespace doza
