#pragma once
// File attributes in their Windows meaning, read from and written to a Unix file system:
//   read-only  = the owner has no write permission (setting it removes every write permission, clearing it
//                gives the owner write permission back);
//   hidden     = the name starts with "." (it follows the name, so SetAttr cannot change it);
//   system     = never set here;
//   directory  = a folder;
//   archive    = every regular file (a folder never carries it).
// Existing names are looked up without regard to letter case (ResolvePath).
#include <QString>

namespace doza {

enum VbFileAttribute : int {
    vbNormal = 0,
    vbReadOnly = 1,
    vbHidden = 2,
    vbSystem = 4,
    vbVolume = 8,
    vbDirectory = 16,
    vbArchive = 32,
};

// The attribute mask of an existing file or folder; -1 when it cannot be read (missing, empty text,
// a wildcard pattern).
int GetAttr(const QString &path);

// Applies the read-only bit of the mask (vbNormal makes the file writable again); the other bits have no
// counterpart that can be set. False when the entry is missing or its permissions cannot be changed.
bool SetAttr(const QString &path, int attributes);

// True when the text holds the wildcard "*" or "?".
bool HasWildcards(const QString &path);

} // namespace doza
