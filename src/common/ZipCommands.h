#pragma once
// The archive commands the exchange and restore screens call: unpacking a password archive into a folder
// and preparing the staging folder it is unpacked into. Failures are told to the user here.
#include <QString>

namespace doza {

// False at once, without a message, when the archive path is empty or names no file. Otherwise extracts
// every entry into the folder with the password (empty = none), overwriting existing files; a failure (a
// wrong password, a damaged archive, an entry pointing outside the folder) is shown in a plain box and
// gives false.
bool Zip_Extract(const QString &outputFolder, const QString &archivePath, const QString &password);

// Empties the folder (its content goes to the desktop trash) or creates it; the empty text means "TMP" in
// the program folder. When it cannot be created: "作業フォルダ[folder]が作成できないので作業を続行できません。"
// (critical icon) and false.
bool PrepareWorkFolder(const QString &folder = QString());

} // namespace doza
