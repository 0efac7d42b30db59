/*
 * Keeps one ini file per database folder, where a database file's section holds its layout stamp
 * and the fingerprints of checks already done on it. Callers pass a folder path, or a numeric code
 * that SchemaFolder turns into one, and stampIni yields the ini file that the reads and writes go
 * to. A fingerprint is taken first, compared with the recorded one, and recorded when the check
 * has found nothing left to do.
 */
#include "storage/SchemaVersion.h"

#include <QFile>
#include <sys/stat.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/Version.h"
#include "platform/fs/FsPath.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {
const char *const kStampIni = "Vovov.ini";
const char *const kStampKey = "Ver";

QString stampIni(const QString &folder) { return AddBackslash(folder) + QLatin1String(kStampIni); }
} // namespace

QString ProgramVersionStamp()
{
    // Zero padding gives the parts fixed widths, so that stamps compared as text sort by version:
    // 2025, 1 and 8 give "20250108", which sorts after "20241231".
    const ProgramVersionInfo v = ProgramVersion();
    return QStringLiteral("%1%2%3")
        .arg(v.major, 4, 10, QLatin1Char('0'))
        .arg(v.minor, 2, 10, QLatin1Char('0'))
        .arg(v.revision, 2, 10, QLatin1Char('0'));
}

QString SchemaFolder(long folderCode)
{
    const FolderContext &f = folders();
    switch (folderCode) {
    case -1:
        return f.gszLotMasterPath;
    case -2:
        return f.gszLotSentencePath;
    case -3:
        return f.gszCaseMasterPath;
    case 0:
        return f.gszDataPath;
    default:
        // Code 7 gives the subfolder "0007" of the data folder. The width is a minimum, so a code
        // of five digits keeps them all.
        return AddBackslash(f.gszDataPath) + QStringLiteral("%1").arg(folderCode, 4, 10, QLatin1Char('0'));
    }
}

QString ReadSchemaStamp(const QString &folder, const QString &fileName)
{
    return ReadIni(fileName, QLatin1String(kStampKey), stampIni(folder));
}

QStringList ReadSchemaStamps(const QString &folder, const QStringList &fileNames)
{
    std::vector<ProfileValue> keys;
    for (const QString &name : fileNames)
        keys.push_back({name, QLatin1String(kStampKey), QString()});
    return ReadIniValues(stampIni(folder), keys);
}

bool WriteSchemaStamp(const QString &folder, const QString &fileName, const QString &stamp)
{
    return WriteIni(fileName, QLatin1String(kStampKey), stampIni(folder), stamp) != 0;
}

bool WriteSchemaStamps(const QString &folder, const QStringList &fileNames, const QString &stamp)
{
    std::vector<ProfileValue> values;
    for (const QString &name : fileNames)
        values.push_back({name, QLatin1String(kStampKey), stamp});
    // An empty list counts as success and leaves the ini file untouched.
    return values.empty() || WriteIniValues(stampIni(folder), values) != 0;
}

namespace {
// A count rather than a flag, so that holds can nest: writes resume when the last one ends.
// WriteSchemaStamp and WriteSchemaStamps do not look at it, so an explicit stamp still goes
// through during a hold.
int g_versionWritesHeld = 0;
} // namespace

void WriteSchemaVersion(long fileNo, const QString &fileName)
{
    if (g_versionWritesHeld > 0)
        return;
    WriteSchemaStamp(SchemaFolder(fileNo), fileName, ProgramVersionStamp());
}

SchemaVersionWritesHeld::SchemaVersionWritesHeld()
{
    ++g_versionWritesHeld;
}

SchemaVersionWritesHeld::~SchemaVersionWritesHeld()
{
    --g_versionWritesHeld;
}

QString FileFingerprint(const QString &path)
{
    return ResolvedFileFingerprint(ResolvePath(path));
}

QString ResolvedFileFingerprint(const QString &resolvedPath)
{
    struct stat st {};
    // A failed stat gives an empty fingerprint, which FileUnchangedSinceChecked takes as changed
    // and the Record functions skip, so the file is checked again next time.
    if (::stat(QFile::encodeName(resolvedPath).constData(), &st) != 0)
        return {};
    // Nanoseconds are padded to nine digits to read as a decimal fraction: 4096 bytes modified 5
    // ns after second 1700000000 give "4096-1700000000.000000005".
    return QStringLiteral("%1-%2.%3")
        .arg(qlonglong(st.st_size))
        .arg(qlonglong(st.st_mtim.tv_sec))
        .arg(qlonglong(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
}

bool FileUnchangedSinceChecked(const QString &folder, const QString &fileName, const char *checkKey,
                               const QString &fingerprint)
{
    return !fingerprint.isEmpty() && ReadIni(fileName, QLatin1String(checkKey), stampIni(folder)) == fingerprint;
}

void RecordFileChecked(const QString &folder, const QString &fileName, const char *checkKey, const QString &fingerprint)
{
    if (!fingerprint.isEmpty())
        WriteIni(fileName, QLatin1String(checkKey), stampIni(folder), fingerprint);
}

void RecordFilesChecked(const QString &folder, const char *checkKey,
                        const std::vector<std::pair<QString, QString>> &fingerprints)
{
    std::vector<ProfileValue> values;
    for (const auto &[name, fingerprint] : fingerprints)
        if (!fingerprint.isEmpty())
            values.push_back({name, QLatin1String(checkKey), fingerprint});
    if (!values.empty())
        WriteIniValues(stampIni(folder), values);
}

void ConvertOldStamp(const QString &folder, const QString &section, const QString &key)
{
    const QString ini = stampIni(folder);
    if (!FileExists(ini) || section.isEmpty() || key.isEmpty())
        return;
    const QString value = ReadIni(section, key, ini);
    const QByteArray bytes = ToCp932(value);
    // Only a twelve-byte value is converted, so an eight-digit stamp is left alone and the
    // conversion can run again on the same folder. "201900040001" keeps 2019, 04 and 01 and
    // becomes "20190401".
    if (bytes.size() != 12)
        return;
    WriteIni(section, key, ini, FromCp932(bytes.mid(0, 4) + bytes.mid(6, 2) + bytes.mid(10, 2)));
}

void ConvertOldStamps(const QString &folder)
{
    for (const char *name : {"SI_05.MDB", "SI_06.MDB", "SI_07.MDB", "SI_08.MDB", "SI_12.MDB"})
        ConvertOldStamp(folder, QLatin1String(name), QLatin1String(kStampKey));
}

} // namespace doza
