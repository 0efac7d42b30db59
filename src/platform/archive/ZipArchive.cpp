#include "platform/archive/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>
#include <zip.h>

#include "platform/archive/ArchiveBounds.h"
#include "platform/archive/StagedFiles.h"
#include "platform/modules/LazyLibrary.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

// The archive library is opened by the first archive read or written, not at every start.
namespace {
constexpr const char *kLibZip = "libzip.so.4";
}
#define zip_close DOZA_LAZY_FUNCTION(kLibZip, zip_close)
#define zip_discard DOZA_LAZY_FUNCTION(kLibZip, zip_discard)
#define zip_error_code_zip DOZA_LAZY_FUNCTION(kLibZip, zip_error_code_zip)
#define zip_fclose DOZA_LAZY_FUNCTION(kLibZip, zip_fclose)
#define zip_file_add DOZA_LAZY_FUNCTION(kLibZip, zip_file_add)
#define zip_file_get_error DOZA_LAZY_FUNCTION(kLibZip, zip_file_get_error)
#define zip_file_set_encryption DOZA_LAZY_FUNCTION(kLibZip, zip_file_set_encryption)
#define zip_file_set_mtime DOZA_LAZY_FUNCTION(kLibZip, zip_file_set_mtime)
#define zip_fopen_index_encrypted DOZA_LAZY_FUNCTION(kLibZip, zip_fopen_index_encrypted)
#define zip_fread DOZA_LAZY_FUNCTION(kLibZip, zip_fread)
#define zip_get_error DOZA_LAZY_FUNCTION(kLibZip, zip_get_error)
#define zip_get_name DOZA_LAZY_FUNCTION(kLibZip, zip_get_name)
#define zip_get_num_entries DOZA_LAZY_FUNCTION(kLibZip, zip_get_num_entries)
#define zip_open DOZA_LAZY_FUNCTION(kLibZip, zip_open)
#define zip_set_file_compression DOZA_LAZY_FUNCTION(kLibZip, zip_set_file_compression)
#define zip_source_buffer DOZA_LAZY_FUNCTION(kLibZip, zip_source_buffer)
#define zip_source_free DOZA_LAZY_FUNCTION(kLibZip, zip_source_free)
#define zip_stat_index DOZA_LAZY_FUNCTION(kLibZip, zip_stat_index)
#define zip_stat_init DOZA_LAZY_FUNCTION(kLibZip, zip_stat_init)

namespace doza {

namespace {

ZipResult fail(ZipErrorKind kind, const QString &message) {
    return {kind, message};
}

ZipErrorKind kindOfLibError(int code) {
    switch (code) {
    case ZIP_ER_NOENT:
        return ZipErrorKind::NotFound;
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_NOPASSWD:
        return ZipErrorKind::WrongPassword;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
    case ZIP_ER_MEMORY:
        return ZipErrorKind::Io;
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
        return ZipErrorKind::Unsupported;
    default:
        return ZipErrorKind::Damaged;
    }
}

QString messageOf(ZipErrorKind kind, const QString &subject) {
    switch (kind) {
    case ZipErrorKind::NotFound:
        return U("書庫ファイルが見つかりません。\n") + subject;
    case ZipErrorKind::Damaged:
        return U("書庫ファイルが壊れているか、ZIP形式ではありません。\n") + subject;
    case ZipErrorKind::WrongPassword:
        return U("書庫のパスワードが違います。\n") + subject;
    case ZipErrorKind::UnsafeName:
        return U("書庫に展開先のフォルダの外を指す名前があるため展開しません。\n") + subject;
    case ZipErrorKind::NoEntry:
        return U("書庫に該当のファイルがありません。\n") + subject;
    case ZipErrorKind::Io:
        return U("ファイルの読み書きができません。\n") + subject;
    case ZipErrorKind::TooLarge:
        return U("書庫のファイルが記録された大きさを超えて展開されるため展開しません。\n") + subject;
    case ZipErrorKind::NoRoom:
        return U("ディスクの容量が不足しています。\n") + subject;
    case ZipErrorKind::Unsupported:
        return U("書庫のファイルの圧縮方法か暗号化の方式に対応していないため展開できません。\n") + subject;
    case ZipErrorKind::None:
        break;
    }
    return QString();
}

ZipResult failWith(ZipErrorKind kind, const QString &subject) {
    return fail(kind, messageOf(kind, subject));
}

struct ZipCloser {
    void operator()(zip_t *za) const { zip_discard(za); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

// Opens an archive for reading; the result is set on failure.
ZipHandle openForReading(const QString &archivePath, ZipResult &result) {
    if (!QFileInfo(archivePath).isFile()) {
        result = failWith(ZipErrorKind::NotFound, archivePath);
        return nullptr;
    }
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!za)
        result = failWith(kindOfLibError(error), archivePath);
    return ZipHandle(za);
}

// The stored name as text: UTF-8 when the entry says so, else CP932 as the receiving tools write it.
QString entryName(zip_t *za, zip_uint64_t index) {
    const char *raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return QString();
    const QByteArray bytes(raw);
    bool plain = true;
    for (char c : bytes)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain)
        return QString::fromLatin1(bytes);
    // Read strictly, a name without the UTF-8 flag is converted from CP437 and so differs from the raw bytes.
    const char *strict = zip_get_name(za, index, ZIP_FL_ENC_STRICT);
    if (strict && bytes == QByteArray(strict))
        return QString::fromUtf8(bytes);
    return FromCp932(bytes);
}

QByteArray passwordBytes(const QString &password) {
    return ToCp932(password);
}

qint64 g_roomForTests = -1;
qint64 g_totalFloor = kArchiveTotalFloor;

struct EntryInfo {
    qint64 size = 0;   // the uncompressed size the archive states
    qint64 packed = 0; // the compressed size it states
    bool encrypted = false;
};

// The stated size and encryption of an entry; false when the archive does not state its size.
bool statEntry(zip_t *za, zip_uint64_t index, EntryInfo &info) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(INT64_MAX))
        return false;
    info.size = qint64(st.size);
    info.packed = (st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size <= zip_uint64_t(INT64_MAX) ? qint64(st.comp_size) : 0;
    info.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
    return true;
}

// Where a password is expected, an entry stored in the clear is refused as a wrong password: it cannot come
// from the peer that packs with it.
ZipResult checkEncryption(const EntryInfo &info, const QString &password, const QString &name) {
    if (!password.isEmpty() && !info.encrypted)
        return failWith(ZipErrorKind::WrongPassword, name);
    return {};
}

// An entry stating far more bytes than its packed data could honestly give is refused before it is read.
ZipResult checkExpansion(const EntryInfo &info, const QString &name) {
    if (ArchiveRatioAllowed(info.size, info.packed))
        return {};
    return fail(ZipErrorKind::TooLarge, U("書庫のファイルが展開すると") + ArchiveMegabytes(info.size) +
                                             U("になり、書庫内の大きさに比べて大きすぎるため展開しません。\n") + name);
}

ZipResult failBecause(ZipErrorKind kind, const char *why, const QString &subject) {
    return fail(kind, U(why) + QLatin1Char('\n') + subject);
}

// Data that does not check out after the password passed the entry's check value. The value is one byte, so
// about one wrong password in 256 passes it and fails only in the inflation or the CRC (a wrong key inflated an
// entry of 16 KB to its end about once in 20,000 tries). A password that opened another entry whole is right:
// the data is damaged. Otherwise nothing tells the two apart, and the message says both.
ZipResult encryptedDataFailure(int code, bool passwordProven, const QString &name) {
    const bool crc = code == ZIP_ER_CRC;
    if (passwordProven)
        return failBecause(ZipErrorKind::Damaged,
                           crc ? "書庫のファイルのデータが壊れています（CRCが一致しません）。"
                               : "書庫のファイルのデータが壊れています。",
                           name);
    return failBecause(ZipErrorKind::WrongPassword,
                       crc ? "書庫のパスワードが違うか、書庫のファイルのデータが壊れています（CRCが一致しません）。"
                           : "書庫のパスワードが違うか、書庫のファイルのデータが壊れています。",
                       name);
}

// Streams an entry's bytes into `sink` in chunks; an entry that yields more than its stated size is refused
// (a small archive that would unpack into a huge file). `sink` returns false when it cannot take the bytes.
// `passwordProven`: another entry of the archive opened whole with the password.
template <class Sink>
ZipResult streamEntry(zip_t *za, zip_uint64_t index, const QString &name, const QString &password, Sink &&sink,
                      bool passwordProven = false) {
    EntryInfo info;
    if (!statEntry(za, index, info))
        return failWith(ZipErrorKind::Damaged, name);
    if (ZipResult r = checkEncryption(info, password, name); !r.ok())
        return r;
    if (ZipResult r = checkExpansion(info, name); !r.ok())
        return r;
    const QByteArray pw = passwordBytes(password);
    std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen_index_encrypted(za, index, 0, info.encrypted && !pw.isEmpty() ? pw.constData() : nullptr));
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(za));
        return failWith(info.encrypted && code == ZIP_ER_NOPASSWD ? ZipErrorKind::WrongPassword : kindOfLibError(code),
                        name);
    }
    std::vector<char> buf(65536);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buf.data(), buf.size());
        if (n < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(file.get()));
            const bool data = code == ZIP_ER_CRC || code == ZIP_ER_ZLIB || code == ZIP_ER_COMPRESSED_DATA;
            if (data && info.encrypted)
                return encryptedDataFailure(code, passwordProven, name);
            if (code == ZIP_ER_CRC)
                return failBecause(ZipErrorKind::Damaged, "書庫のファイルのデータが壊れています（CRCが一致しません）。",
                                   name);
            if (data)
                return failBecause(ZipErrorKind::Damaged, "書庫のファイルのデータが壊れています。", name);
            return failWith(kindOfLibError(code), name);
        }
        if (n == 0)
            return {};
        total += n;
        // Data decrypted with a wrong password that passed the check value may inflate past the stated size.
        if (total > info.size)
            return info.encrypted ? encryptedDataFailure(ZIP_ER_COMPRESSED_DATA, passwordProven, name)
                                  : failWith(ZipErrorKind::TooLarge, name);
        if (!sink(buf.data(), qint64(n)))
            return failWith(ZipErrorKind::Io, name);
    }
}

// Reads a whole entry into memory.
ZipResult readEntry(zip_t *za, zip_uint64_t index, const QString &name, const QString &password, QByteArray &out) {
    out.clear();
    return streamEntry(za, index, name, password, [&out](const char *data, qint64 n) {
        out.append(data, qsizetype(n));
        return true;
    });
}

} // namespace

void SetZipRoomForTests(qint64 bytes) {
    g_roomForTests = bytes;
}

qint64 ArchiveRoomAt(const QString &folder) {
    if (g_roomForTests >= 0)
        return g_roomForTests;
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

qint64 ArchiveTotalLimit(qint64 archiveBytes) {
    const qint64 most = std::numeric_limits<qint64>::max();
    if (archiveBytes > (most - g_totalFloor) / kArchiveMaxRatio)
        return most;
    return g_totalFloor + std::max<qint64>(archiveBytes, 0) * kArchiveMaxRatio;
}

void SetArchiveTotalFloorForTests(qint64 bytes) {
    g_totalFloor = bytes > 0 ? bytes : kArchiveTotalFloor;
}

QString ArchiveTotalRefusal(qint64 unpacked, const QString &archive) {
    return U("書庫を展開すると") + ArchiveMegabytes(unpacked) +
           U("以上になり、書庫の大きさに比べて大きすぎるため展開しません。\n") + archive;
}

QString SafeZipEntryPath(const QString &name) {
    QString path = name;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || path.startsWith(u'/'))
        return QString();
    // A drive ("C:x") or an alternate stream: no ":" at all.
    if (path.contains(u':') || path.contains(QChar(0)))
        return QString();
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    QStringList kept;
    for (const QString &part : parts) {
        if (part == u"..")
            return QString();
        if (part != u".")
            kept << part;
    }
    if (kept.isEmpty())
        return QString();
    return kept.join(u'/') + (path.endsWith(u'/') ? QStringLiteral("/") : QString());
}

ZipResult WriteZipArchive(const QString &archivePath, const std::vector<ZipSourceEntry> &entries,
                          const QString &password) {
    // The data must live until the archive is closed.
    std::vector<QByteArray> contents;
    contents.reserve(entries.size());
    for (const ZipSourceEntry &e : entries) {
        if (SafeZipEntryPath(e.name).isEmpty())
            return failWith(ZipErrorKind::UnsafeName, e.name);
        if (e.filePath.isEmpty()) {
            contents.push_back(e.data);
            continue;
        }
        QFile f(e.filePath);
        if (!f.open(QIODevice::ReadOnly))
            return failWith(ZipErrorKind::Io, e.filePath);
        contents.push_back(f.readAll());
    }

    int error = 0;
    zip_t *raw = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!raw)
        return failWith(kindOfLibError(error) == ZipErrorKind::Damaged ? ZipErrorKind::Io : kindOfLibError(error),
                        archivePath);
    ZipHandle za(raw);
    const QByteArray pw = passwordBytes(password);
    const time_t now = QDateTime::currentSecsSinceEpoch();
    for (size_t i = 0; i < entries.size(); ++i) {
        const QByteArray &data = contents[i];
        zip_source_t *src = zip_source_buffer(za.get(), data.constData(), zip_uint64_t(data.size()), 0);
        if (!src)
            return failWith(ZipErrorKind::Io, archivePath);
        QString name = entries[i].name;
        name.replace(u'\\', u'/');
        // Raw CP932 bytes; marking them CP437 keeps the UTF-8 flag off.
        const QByteArray nameBytes = ToCp932(name);
        const zip_int64_t index =
            zip_file_add(za.get(), nameBytes.constData(), src, ZIP_FL_ENC_CP437 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            return failWith(ZipErrorKind::Io, archivePath);
        }
        time_t mtime = now;
        if (!entries[i].filePath.isEmpty())
            mtime = QFileInfo(entries[i].filePath).lastModified().toSecsSinceEpoch();
        zip_file_set_mtime(za.get(), zip_uint64_t(index), mtime, 0);
        // The strongest deflate, as the receiving bodies' archives have always been packed.
        zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
        if (!pw.isEmpty() &&
            zip_file_set_encryption(za.get(), zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, pw.constData()) != 0)
            return failWith(ZipErrorKind::Io, archivePath);
    }
    if (zip_close(za.get()) != 0)
        return failWith(ZipErrorKind::Io, archivePath);
    za.release();
    return {};
}

ZipResult ListZipEntries(const QString &archivePath, QStringList &names) {
    names.clear();
    ZipResult result;
    ZipHandle za = openForReading(archivePath, result);
    if (!za)
        return result;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names << entryName(za.get(), zip_uint64_t(i));
    return {};
}

ZipResult ReadZipEntry(const QString &archivePath, const QString &name, const QString &password, QByteArray &data) {
    ZipResult result;
    ZipHandle za = openForReading(archivePath, result);
    if (!za)
        return result;
    QString wanted = name;
    wanted.replace(u'\\', u'/');
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        QString n = entryName(za.get(), zip_uint64_t(i));
        n.replace(u'\\', u'/');
        if (n == wanted)
            return readEntry(za.get(), zip_uint64_t(i), name, password, data);
    }
    return failWith(ZipErrorKind::NoEntry, name);
}

ZipResult ExtractZipArchive(const QString &archivePath, const QString &targetFolder, const QString &password,
                            QStringList *written) {
    if (written)
        written->clear();
    ZipResult result;
    ZipHandle za = openForReading(archivePath, result);
    if (!za)
        return result;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    std::vector<QString> paths;
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = entryName(za.get(), zip_uint64_t(i));
        const QString path = SafeZipEntryPath(name);
        if (path.isEmpty())
            return failWith(ZipErrorKind::UnsafeName, name);
        paths.push_back(path);
        if (path.endsWith(u'/'))
            continue;
        EntryInfo info;
        if (!statEntry(za.get(), zip_uint64_t(i), info) || info.size > INT64_MAX - declared)
            return failWith(ZipErrorKind::Damaged, name);
        if (ZipResult r = checkEncryption(info, password, path); !r.ok())
            return r;
        if (ZipResult r = checkExpansion(info, path); !r.ok())
            return r;
        declared += info.size;
    }
    // Entries each within their bound may still add up to far more than the archive could honestly hold.
    if (!ArchiveTotalAllowed(declared, QFileInfo(archivePath).size()))
        return fail(ZipErrorKind::TooLarge, ArchiveTotalRefusal(declared, archivePath));
    const QDir target(targetFolder);
    if (!target.mkpath(QStringLiteral(".")))
        return failWith(ZipErrorKind::Io, targetFolder);
    // Each entry is held to its stated size while it unpacks, so the stated total is all the room it takes.
    const qint64 room = ArchiveRoomAt(target.absolutePath());
    if (room >= 0 && declared > room)
        return fail(ZipErrorKind::NoRoom, U("ディスクの容量が不足しています。\n展開に") + ArchiveMegabytes(declared) +
                                              U("以上必要です。\n") + targetFolder);

    StagedFiles staged;
    QStringList files;
    bool proven = false; // an entry opened whole with the password, which every file entry is encrypted with
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString &path = paths[size_t(i)];
        if (path.endsWith(u'/')) {
            if (!target.mkpath(path))
                return failWith(ZipErrorKind::Io, target.filePath(path));
            continue;
        }
        const QString file = target.filePath(path);
        QFile out;
        if (!QDir().mkpath(QFileInfo(file).path()) || !staged.open(file, out))
            return failWith(ZipErrorKind::Io, file);
        result = streamEntry(
            za.get(), zip_uint64_t(i), path, password,
            [&out](const char *data, qint64 n) { return out.write(data, n) == n; }, proven);
        out.close();
        if (result.ok() && out.error() != QFileDevice::NoError)
            result = failWith(ZipErrorKind::Io, file);
        if (!result.ok())
            return result;
        // An empty entry checks out under any password that passed its check value: it proves nothing.
        proven = proven || (!password.isEmpty() && out.size() > 0);
        files << file;
    }
    QString failed;
    if (!staged.commit(failed))
        return failWith(ZipErrorKind::Io, failed);
    if (written)
        *written = files;
    return {};
}

} // namespace doza
