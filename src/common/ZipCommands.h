#pragma once
// The archive commands the exchange and restore screens call: unpacking a password archive into a folder
// and packing files into one (the staging folder is prepared by PrepareWorkFolder, ArchiveVolumes.h). Failures are told
// to the user here.
#include <QString>

namespace doza {

// False at once, without a message, when the archive path is empty or names no file. Otherwise extracts
// every entry into the folder with the password (empty = none), overwriting existing files; a failure (a
// wrong password, a damaged archive, an entry pointing outside the folder) is shown in a plain box and
// gives false.
bool Zip_Extract(const QString &outputFolder, const QString &archivePath, const QString &password);

// The same for an LZH archive, which carries no password.
bool Lzh_Extract(const QString &outputFolder, const QString &archivePath);

// Writes a new archive of the file, or of the files the name's wildcards (* ?) match in its folder, each
// stored under its file name, encrypted with the password (empty = none). Nothing to pack, or a failure,
// is shown in a plain box and gives false.
bool Zip_Create(const QString &fileOrPattern, const QString &archivePath, const QString &password);

} // namespace doza
