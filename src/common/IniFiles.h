#pragma once
// Settings access shared by every part of the program: values and whole sections of CP932 INI files,
// the per-user settings store, and the few small settings the common services keep themselves.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "platform/ini/PrivateProfile.h"

namespace doza {

// A value by section and key; an empty file means "Vovov.ini" in the program folder. At most 1,023
// CP932 bytes come back; absent file, section or key reads as the empty text.
QString ReadIni(const QString &section, const QString &key, const QString &file = QString());
// The same for several keys of one file (section and key of each; its value is not read), in one read.
QStringList ReadIniValues(const QString &file, const std::vector<ProfileValue> &keys);
// Non-zero when written, 0 when the file could not be written.
int WriteIni(const QString &section, const QString &key, const QString &file, const QString &value);
// Several values of one file written in one rewrite (section, key, value each). Non-zero when written.
int WriteIniValues(const QString &file, const std::vector<ProfileValue> &values);
// Removes one key (an empty file means "Vovov.ini" in the program folder). Non-zero when the file was written
// or had no such key.
int DeleteIniKey(const QString &section, const QString &key, const QString &file = QString());

// Every entry of the section as key=value joined by NUL (no trailing NUL); empty when absent or on failure.
QString ReadIniSection(const QString &section, const QString &file);
// The same entries by key in upper case (a key without "=" is left out).
QHash<QString, QString> ReadIniSectionByKey(const QString &section, const QString &file);
// Replaces the section by the entries (joined by NUL, as ReadIniSection gives them). Non-zero when written.
int WriteIniSection(const QString &section, const QString &file, const QString &entries);
// Removes the section with its keys. 0 and nothing done when the file is empty.
int DeleteIniSection(const QString &section, const QString &file);

// Twelve digits: each number as four digits, joined (1, 2, 3 give "000100020003").
QString VersionKeyText(int major, int minor, int revision);

// Enter-key direction of a form's grid, kept in "QvSystem.ini" of the program folder.
void SaveSpreadDirect(const QString &formName, int direction);
QString LoadSpreadDirect(const QString &formName);

// Per-user values under the program's executable name.
void SaveAppSetting(const QString &section, const QString &key, const QString &value);
QString GetAppSetting(const QString &section, const QString &key, const QString &defaultValue = QString());

// The remembered drive or folder of the exchange and backup dialogs ("Drive.txt" in the program folder).
// Write takes the text of the path box; failures are ignored.
void DriveTxt_Write(const QString &boxText);
// Empty when the file is missing or unreadable; a drive ("D:") comes back as "D:\".
QString DriveTxt_Read();
// Puts the text, trailing blanks removed, into the box through setBoxText; true when that folder exists.
bool DriveTxt_Show(const std::function<void(const QString &)> &setBoxText, const QString &driveOrFolder);

// Scanned case drawings are saved as ".bmp" (true) or ".jpg".
bool ScannerSavesBmp();
// True unless the screen cache is switched on ("SI_MENU1" / "cache" = 1).
bool IsMenuCacheOff();
// The platform questions of the disk-space queries: this platform always takes the extended query.
bool IsWindowsNT();
bool IsWin9xSubVersionB();

// The two database passwords: settings of "Vovov.ini" in the program folder, with built-in defaults when
// absent or empty. Never log or show them.
QString DbPassword1();
QString DbPassword2();
// The archive password of the public-evaluation case files (".ptf"), a setting beside the two above.
QString PubFmtArchivePassword();

// The folder standing for the drive root under which the sibling appraisal system keeps its files
// ("\PELMAR_V1\…"): section "SiblingSystem", key "RootFolder" of "Vovov.ini"; unset, the root of the current
// folder's drive. Ends in "/".
QString SiblingSystemRoot();

} // namespace doza
