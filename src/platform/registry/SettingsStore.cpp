/*
 * Stores settings as application/section/key paths in one ini file, opening a new QSettings for
 * each call. Saving and reading both find the file through storeFolder(), so a folder override
 * applies to both.
 */
#include "platform/registry/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace doza {

namespace {

QString g_folder; // empty = the user's configuration folder

QString storeFolder() {
    if (!g_folder.isEmpty())
        return g_folder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Doza2027");
}

QString keyPath(const QString &application, const QString &section, const QString &key) {
    // The slash is QSettings' group separator, so "a/b" with "c" addresses the same group as "a"
    // with "b/c".
    return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

} // namespace

QString SettingsStoreFile() {
    return storeFolder() + QStringLiteral("/registry.ini");
}

void SetSettingsStoreFolder(const QString &folder) {
    g_folder = folder;
}

bool SaveSetting(const QString &application, const QString &section, const QString &key, const QString &value) {
    if (!QDir().mkpath(storeFolder()))
        return false;
    QSettings store(SettingsStoreFile(), QSettings::IniFormat);
    store.setValue(keyPath(application, section, key), value);
    // setValue() only changes memory. Without this sync, status() could not report a failed write.
    store.sync();
    return store.status() == QSettings::NoError;
}

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue) {
    QSettings store(SettingsStoreFile(), QSettings::IniFormat);
    const QVariant v = store.value(keyPath(application, section, key));
    // Validity tells a missing key from a stored empty text, which is returned as it is, not
    // replaced by the default.
    return v.isValid() ? v.toString() : defaultValue;
}

} // namespace doza
