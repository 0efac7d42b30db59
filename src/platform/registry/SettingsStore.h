#pragma once
// The per-user application-settings store (what VB's SaveSetting and GetSetting keep in the registry):
// one UTF-8 file per user, "registry.ini" in the user's configuration folder for Doza2027, addressed by
// application, section and key. The program folder ("Vestrel", program name, "AppPath") is kept here too.
#include <QString>

namespace doza {

// The file that holds the values.
QString SettingsStoreFile();

// Points the store at another folder (tests); the empty text restores the user's configuration folder.
void SetSettingsStoreFolder(const QString &folder);

// Stores a value, creating the folder and the file as needed. False when the file cannot be written.
bool SaveSetting(const QString &application, const QString &section, const QString &key, const QString &value);

// The stored value, or the default when there is none.
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue = QString());

} // namespace doza
