#pragma once
// Windows-style path handling on a case-sensitive file system. Paths from settings and callers may use
// "\" or "/"; on disk the separator is "/". Existing files and folders are found regardless of the
// letter case of any component (SI_T01.MDB = si_t01.mdb); new components keep the spelling given.
#include <QString>

namespace doza {

// Turns every "\" into "/".
QString NativeSeparators(const QString &path);

// The path of an existing entry whose components match the given ones without regard to letter case;
// components that do not exist are appended as given. The empty text stays empty.
QString ResolvePath(const QString &path);

} // namespace doza
