#pragma once
// Folder listings in the manner of VB's Dir: a folder and a name pattern with the wildcards "*" and "?",
// matched without regard to letter case as Windows does.
#include <QString>
#include <QStringList>

namespace doza {

// Windows file-name matching: "*" any run, "?" one character, case-insensitive; "*.*" and "name.*" also
// match names without a dot, and a trailing "." matches a name without a dot.
bool WildcardMatch(const QString &name, const QString &pattern);

// The names (without folder) of the entries that match the last component of the pattern inside the folder
// it names; an empty last component ("C:\Data\") lists everything. As with Dir, ordinary files are always
// listed, folders only with vbDirectory, hidden entries only with vbHidden; "." and ".." never. Names come
// in case-insensitive order. A missing folder or an empty pattern gives the empty list.
QStringList DirEntries(const QString &pattern, int attributes = 0);

} // namespace doza
