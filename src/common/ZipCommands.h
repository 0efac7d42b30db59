#pragma once
// The archive commands the exchange and restore screens call: unpacking a password archive into a folder
// and packing files into one (the staging folder is prepared by PrepareWorkFolder, ArchiveVolumes.h). Failures are told
// to the user here.
#include <QString>

namespace doza {

struct ZipResult;

// A failed unpack as the user is told it: the screen's own text first (none when empty), then the archive as
// the user knows it and the reader's reason, the archive named once. `opened`: the file the reader was given
// when that is a copy or a joined set of the archive; the reason names the archive in its place.
QString ArchiveFailureText(const QString &fixed, const QString &archive, const ZipResult &failure,
                           const QString &opened = QString());
// The same with a reason of the caller's own.
QString ArchiveFailureText(const QString &fixed, const QString &archive, const QString &reason);
// "復元に失敗しました。" followed by the archive and the reason.
QString RestoreFailedText(const QString &archive, const ZipResult &failure, const QString &opened = QString());

// False at once, without a message, when the archive path is empty or names no file. Otherwise extracts
// every entry into the folder with the password (empty = none), overwriting existing files; a failure (a
// wrong password, a damaged archive, an entry pointing outside the folder) is shown in a plain box, the
// archive (as `shownName` when the path is a copy or a joined set) above the reader's reason, and gives false.
bool Zip_Extract(const QString &outputFolder, const QString &archivePath, const QString &password,
                 const QString &shownName = QString());

// The same for an LZH archive, which carries no password.
bool Lzh_Extract(const QString &outputFolder, const QString &archivePath);

// Writes a new archive of the file, or of the files the name's wildcards (* ?) match in its folder, each
// stored under its file name, encrypted with the password (empty = none). Nothing to pack, or a failure,
// is shown in a plain box and gives false.
bool Zip_Create(const QString &fileOrPattern, const QString &archivePath, const QString &password);

} // namespace doza
