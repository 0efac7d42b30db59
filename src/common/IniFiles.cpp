/*
 * Reads and writes INI settings, per-user values and the one-line Drive.txt. The functions for
 * single and several values turn an empty file name into the default INI file of the program
 * folder, while the section functions use the name as given. The write functions hand on to the
 * PrivateProfile calls and turn their success into 1 or 0. The particular settings further down
 * are thin callers of ReadIni and WriteIni with a fixed section or key. Nothing is cached here, so
 * each call asks the layer below again.
 */
#include "common/IniFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/Context.h"
#include "common/Paths.h"
#include "platform/fs/FsPath.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/registry/SettingsStore.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Counts the closing NUL, as the Windows profile calls do, which leaves 1,023 bytes for the value
// itself.
constexpr qsizetype kValueBuffer = 1024;
constexpr qsizetype kSectionBuffer = 32765;

QString joinPath(const QString &folder, const QString &name) {
    // Both kinds of separator count, so a folder that already ends in one does not get a second.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString programFile(const QString &name) {
    return joinPath(AppPath(), name);
}

// The executable's file name without extension: the application name of the per-user values.
QString exeName() {
    // The file path is known only once the application object exists; before that the title stands
    // in. Where the two names differ, values saved before that moment lie under another name than
    // those read after it. completeBaseName drops only the last extension.
    if (QCoreApplication::instance())
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QString::fromLatin1(kAppTitle);
}

// The first item of a line as VB's Input # reads it: a quoted text up to its closing quote, else the text
// up to a comma or the line end.
QString firstInputItem(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t' || text.at(i) == u'\r' || text.at(i) == u'\n'))
        ++i;
    // Inside quotes commas and blanks belong to the item, and a missing closing quote takes the
    // rest of the text, line ends included.
    if (i < text.size() && text.at(i) == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        return close < 0 ? text.mid(i + 1) : text.mid(i + 1, close - i - 1);
    }
    qsizetype e = i;
    while (e < text.size() && text.at(e) != u',' && text.at(e) != u'\r' && text.at(e) != u'\n')
        ++e;
    // Only the unquoted item loses its trailing blanks: D:\data ,x gives D:\data.
    QString item = text.mid(i, e - i);
    while (!item.isEmpty() && (item.back() == u' ' || item.back() == u'\t'))
        item.chop(1);
    return item;
}

QString dbPassword(const char *key, const char *builtIn) {
    const QString v = ReadIni(QStringLiteral("DbPassword"), QString::fromLatin1(key), programFile("Vovov.ini"));
    return v.isEmpty() ? QString::fromLatin1(builtIn) : v;
}

} // namespace

QString ReadIni(const QString &section, const QString &key, const QString &file) {
    const QString path = file.isEmpty() ? programFile(QStringLiteral("Vovov.ini")) : file;
    return GetPrivateProfileString(section, key, QString(), kValueBuffer, path);
}

QStringList ReadIniValues(const QString &file, const std::vector<ProfileValue> &keys) {
    const QString path = file.isEmpty() ? programFile(QStringLiteral("Vovov.ini")) : file;
    // The values the caller left in `keys` would act as defaults; they are dropped so that an
    // absent key reads as the empty text, as it does in ReadIni.
    std::vector<ProfileValue> noDefaults;
    for (const ProfileValue &k : keys)
        noDefaults.push_back({k.section, k.key, QString()});
    return GetPrivateProfileStrings(path, noDefaults, kValueBuffer);
}

int WriteIni(const QString &section, const QString &key, const QString &file, const QString &value) {
    const QString path = file.isEmpty() ? programFile(QStringLiteral("Vovov.ini")) : file;
    // Always a value: even a null text writes key= rather than deleting the key.
    return WritePrivateProfileString(section, key, std::optional<QString>(value), path) ? 1 : 0;
}

int WriteIniValues(const QString &file, const std::vector<ProfileValue> &values) {
    const QString path = file.isEmpty() ? programFile(QStringLiteral("Vovov.ini")) : file;
    return WritePrivateProfileStrings(path, values) ? 1 : 0;
}

int DeleteIniKey(const QString &section, const QString &key, const QString &file) {
    const QString path = file.isEmpty() ? programFile(QStringLiteral("Vovov.ini")) : file;
    // No value at all, as opposed to an empty text, is the request to delete the key.
    return WritePrivateProfileString(section, key, std::nullopt, path) ? 1 : 0;
}

QString ReadIniSection(const QString &section, const QString &file) {
    return GetPrivateProfileSection(section, kSectionBuffer, file);
}

QHash<QString, QString> ReadIniSectionByKey(const QString &section, const QString &file) {
    QHash<QString, QString> entries;
    for (const QString &entry : ReadIniSection(section, file).split(QChar(0), Qt::SkipEmptyParts)) {
        const qsizetype at = entry.indexOf(u'=');
        // Skips an entry without "=" (-1) and one with nothing before it (0). The first "="
        // splits, so "path=a=b" keeps "a=b" as its value; of two keys that differ only in case,
        // the later one wins.
        if (at > 0)
            entries.insert(entry.left(at).toUpper(), entry.mid(at + 1));
    }
    return entries;
}

int WriteIniSection(const QString &section, const QString &file, const QString &entries) {
    return WritePrivateProfileSection(section, entries, file) ? 1 : 0;
}

int DeleteIniSection(const QString &section, const QString &file) {
    // There is no fall-back to the default INI file here, so a forgotten file name cannot remove a
    // section from it.
    if (file.isEmpty())
        return 0;
    return WritePrivateProfileString(section, std::nullopt, std::nullopt, file) ? 1 : 0;
}

QString VersionKeyText(int major, int minor, int revision) {
    const QString f = QStringLiteral("0000");
    // The zeros make the keys sort as text in version order: 1.10.0 gives "000100100000", which
    // comes after "000100020003". A number above 9999 is not cut and would make the key longer
    // than twelve digits.
    return VbFormat(major, f) + VbFormat(minor, f) + VbFormat(revision, f);
}

void SaveSpreadDirect(const QString &formName, int direction) {
    WriteIni(QStringLiteral("SpreadDirect"), formName, programFile(QStringLiteral("QvSystem.ini")),
             QString::number(direction));
}

QString LoadSpreadDirect(const QString &formName) {
    return ReadIni(QStringLiteral("SpreadDirect"), formName, programFile(QStringLiteral("QvSystem.ini")));
}

void SaveAppSetting(const QString &section, const QString &key, const QString &value) {
    SaveSetting(exeName(), section, key, value);
}

QString GetAppSetting(const QString &section, const QString &key, const QString &defaultValue) {
    return GetSetting(exeName(), section, key, defaultValue);
}

void DriveTxt_Write(const QString &boxText) {
    // The quotes let firstInputItem read back a path that holds a comma; unquoted, it would stop
    // there.
    const QByteArray line = '"' + ToCp932(RTrimBlanks(boxText)) + "\"\r\n";
    // QSaveFile writes to a temporary file and replaces the real one at commit, so a failed or
    // short write leaves the remembered path as it was.
    QSaveFile f(ResolvePath(programFile(QStringLiteral("Drive.txt"))));
    if (f.open(QIODevice::WriteOnly) && f.write(line) == line.size())
        f.commit();
}

QString DriveTxt_Read() {
    QFile f(ResolvePath(programFile(QStringLiteral("Drive.txt"))));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString item = firstInputItem(FromCp932(f.readAll()));
    const QString trimmed = RTrimBlanks(item);
    // Blanks are removed only for this test and the drive form; another quoted text comes back
    // with the trailing blanks it had.
    if (trimmed.endsWith(u':'))
        return trimmed + QLatin1Char('\\');
    return item;
}

bool DriveTxt_Show(const std::function<void(const QString &)> &setBoxText, const QString &driveOrFolder) {
    if (!setBoxText)
        return false;
    // The box is filled even when the folder does not exist; the result only tells the caller
    // whether it does. An empty text is ruled out before the path is looked up.
    const QString text = RTrimBlanks(driveOrFolder);
    setBoxText(text);
    return !text.isEmpty() && QFileInfo(ResolvePath(text)).isDir();
}

bool ScannerSavesBmp() {
    // An absent setting reads as empty, which Val turns into 0, so ".bmp" is the default.
    const double type = Val(ReadIni(QStringLiteral("スキャナ設定"), QStringLiteral("ピクセルタイプ")));
    return type == 0 || type == 2;
}

bool IsMenuCacheOff() {
    // An absent setting gives 0 as well, so the cache stays off until the value is 1.
    return Val(ReadIni(QStringLiteral("SI_MENU1"), QStringLiteral("cache"))) != 1;
}

bool IsWindowsNT() {
    return true;
}

bool IsWin9xSubVersionB() {
    return false;
}

QString DbPassword1() {
    return dbPassword("Password1", "Vr7kQ2mx");
}

QString DbPassword2() {
    return dbPassword("Password2", "Hz3mG5qQl6Rk0Ar5Q");
}

QString PubFmtArchivePassword() {
    return dbPassword("PubFmt", "Tq8%mLx2GpVa5nKd");
}

QString SiblingSystemRoot() {
    // A setting of blanks alone counts as unset. The fall-back is taken from the current folder at
    // each call, so it can change while the program runs.
    const QString folder = ReadIni(QStringLiteral("SiblingSystem"), QStringLiteral("RootFolder")).trimmed();
    if (folder.isEmpty())
        return DriveRoot(QDir::currentPath());
    const QString root = QDir::fromNativeSeparators(folder);
    return root.endsWith(u'/') ? root : root + u'/';
}

} // namespace doza
