#include "platform/archive/LzhArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstring>
#include <lhasa.h>
#include <memory>

#include "platform/archive/ArchiveBounds.h"
#include "platform/archive/StagedFiles.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

ZipResult failBecause(ZipErrorKind kind, const char *why, const QString &subject) {
    return {kind, U(why) + QLatin1Char('\n') + subject};
}

ZipResult failWith(ZipErrorKind kind, const QString &subject) {
    QString text;
    switch (kind) {
    case ZipErrorKind::NotFound:
        text = U("書庫ファイルが見つかりません。\n");
        break;
    case ZipErrorKind::UnsafeName:
        text = U("書庫に展開先のフォルダの外を指す名前があるため展開しません。\n");
        break;
    case ZipErrorKind::Io:
        text = U("ファイルの読み書きができません。\n");
        break;
    case ZipErrorKind::TooLarge:
        text = U("書庫のファイルが記録された大きさを超えて展開されるため展開しません。\n");
        break;
    default:
        text = U("書庫ファイルが壊れているか、LZH形式ではありません。\n");
        break;
    }
    return {kind, text + subject};
}

constexpr std::array<quint16, 256> makeCrcTable() {
    std::array<quint16, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned v = i;
        for (int b = 0; b < 8; ++b)
            v = (v & 1) ? (v >> 1) ^ 0xA001u : v >> 1;
        table[i] = quint16(v);
    }
    return table;
}
constexpr std::array<quint16, 256> kCrcTable = makeCrcTable();

// Eight tables: table k gives the CRC of a byte followed by k zero bytes, so eight bytes are folded in at once.
using CrcSlices = std::array<std::array<quint16, 256>, 8>;
constexpr CrcSlices makeCrcSlices() {
    CrcSlices t{};
    t[0] = kCrcTable;
    for (int k = 1; k < 8; ++k)
        for (int b = 0; b < 256; ++b)
            t[k][b] = quint16((t[k - 1][b] >> 8) ^ kCrcTable[t[k - 1][b] & 0xFF]);
    return t;
}
constexpr CrcSlices kCrcSlices = makeCrcSlices();

// The archive file as the library reads it. The bytes read while the library looks for the next header are
// kept, so that the end of the archive (nothing more, or the end mark 0) can be told from a broken header:
// the library answers "no more entries" for both.
struct Source {
    QIODevice *dev = nullptr;
    QByteArray sinceEntry;
    bool capture = false;
};

int readSource(void *handle, void *buf, size_t len) {
    auto *s = static_cast<Source *>(handle);
    const qint64 n = s->dev->read(static_cast<char *>(buf), qint64(len));
    if (n > 0 && s->capture)
        s->sinceEntry.append(static_cast<const char *>(buf), qsizetype(n));
    return n < 0 ? -1 : int(n);
}

int skipSource(void *handle, size_t bytes) {
    auto *s = static_cast<Source *>(handle);
    return s->dev->seek(s->dev->pos() + qint64(bytes)) ? 1 : 0;
}

void closeSource(void *) {}

const LHAInputStreamType kSourceType = {readSource, skipSource, closeSource};

struct StreamFree {
    void operator()(LHAInputStream *s) const { lha_input_stream_free(s); }
};
struct ReaderFree {
    void operator()(LHAReader *r) const { lha_reader_free(r); }
};

bool isLeadByte(quint8 c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Converts a stored path to "/"-separated CP932 bytes: 0xFF separates folders, and so does "\\" where it is
// not the second byte of a double-byte character.
QByteArray storedPath(const QByteArray &raw) {
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const quint8 c = quint8(raw[i]);
        if (isLeadByte(c) && i + 1 < raw.size()) {
            out += raw[i];
            out += raw[++i];
        } else if (c == 0xFF || c == '\\') {
            out += '/';
        } else {
            out += raw[i];
        }
    }
    return out;
}

quint16 get16(const quint8 *p) {
    return quint16(p[0] | (p[1] << 8));
}

// The stored name read from the raw header itself: the library folds all-capital names to small letters,
// splits double-byte characters whose second byte is "\\" and drops "..", so its own name cannot be
// trusted. Levels 0 to 2; false for another level or a header too short for its fields.
bool rawName(const LHAFileHeader *h, QByteArray &name) {
    const quint8 *raw = h->raw_data;
    const size_t len = h->raw_data_len;
    if (!raw || len < 22)
        return false;
    const int level = raw[20];
    QByteArray file, folder;
    size_t ext = 0, extSize = 0;
    if (level == 0 || level == 1) {
        const size_t nameLen = raw[21];
        const size_t base = size_t(raw[0]) + 2;
        if (22 + nameLen > len || base > len)
            return false;
        file = QByteArray(reinterpret_cast<const char *>(raw + 22), qsizetype(nameLen));
        if (level == 1 && base >= 2) {
            ext = base;
            extSize = get16(raw + base - 2);
        }
    } else if (level == 2) {
        if (len < 26)
            return false;
        ext = 26;
        extSize = get16(raw + 24);
    } else {
        return false;
    }
    // Extended headers: type, data, size of the next (each size counts the whole header).
    while (extSize != 0) {
        if (extSize < 3 || ext + extSize > len)
            return false;
        const quint8 type = raw[ext];
        const QByteArray data(reinterpret_cast<const char *>(raw + ext + 1), qsizetype(extSize - 3));
        if (type == 0x01)
            file = data;
        else if (type == 0x02)
            folder = data;
        const size_t next = get16(raw + ext + extSize - 2);
        ext += extSize;
        extSize = next;
    }
    name = storedPath(folder);
    if (!name.isEmpty() && !name.endsWith('/'))
        name += '/';
    name += storedPath(file);
    return true;
}

// The stored name as text, from CP932.
QString entryName(const LHAFileHeader *h) {
    QByteArray raw;
    if (!rawName(h, raw)) {
        if (h->path)
            raw = h->path;
        if (h->filename) {
            if (!raw.isEmpty() && !raw.endsWith('/'))
                raw += '/';
            raw += h->filename;
        }
    }
    return FromCp932(raw);
}

bool isFolder(const LHAFileHeader *h) {
    return std::strcmp(h->compress_method, LHA_COMPRESS_TYPE_DIR) == 0;
}

// Unpacks the current entry into `out` (none: the data is only checked), checking its length and CRC.
ZipResult unpackEntry(LHAReader *reader, const LHAFileHeader *h, const QString &name, const Source &source,
                      QFile *out) {
    std::vector<char> buf(65536);
    qint64 total = 0;
    quint16 crc = 0;
    for (;;) {
        const size_t n = lha_reader_read(reader, buf.data(), buf.size());
        if (n == 0)
            break;
        total += qint64(n);
        if (total > qint64(h->length))
            return failWith(ZipErrorKind::TooLarge, name);
        crc = LzhCrc16(buf.data(), qsizetype(n), crc);
        if (out && out->write(buf.data(), qint64(n)) != qint64(n))
            return failWith(ZipErrorKind::Io, out->fileName());
    }
    if (total != qint64(h->length))
        return source.dev->atEnd() ? failBecause(ZipErrorKind::Damaged, "書庫ファイルが途中で切れています。", name)
                                   : failBecause(ZipErrorKind::Damaged, "書庫のファイルのデータが壊れています。", name);
    if (crc != h->crc)
        return failBecause(ZipErrorKind::Damaged, "書庫のファイルのデータが壊れています（CRCが一致しません）。", name);
    return {};
}

// Reads every entry of the archive: names checked, data unpacked and checked. With a target folder the entries
// are written there as ExtractLzhArchive says, each held to the room left and the ratio of ArchiveBounds.h
// before any byte of it is written; without one nothing is written (`shown` names the archive in messages).
ZipResult walkArchive(QIODevice &dev, const QString &shown, const QString &targetFolder, QStringList *written) {
    Source source;
    source.dev = &dev;
    std::unique_ptr<LHAInputStream, StreamFree> stream(lha_input_stream_new(&kSourceType, &source));
    if (!stream)
        return failWith(ZipErrorKind::Io, shown);
    std::unique_ptr<LHAReader, ReaderFree> reader(lha_reader_new(stream.get()));
    if (!reader)
        return failWith(ZipErrorKind::Io, shown);
    lha_reader_set_dir_policy(reader.get(), LHA_READER_DIR_PLAIN);

    const bool extract = !targetFolder.isEmpty();
    const QDir target(targetFolder);
    if (extract && !target.mkpath(QStringLiteral(".")))
        return failWith(ZipErrorKind::Io, targetFolder);
    const qint64 room = extract ? ArchiveRoomAt(target.absolutePath()) : -1;
    qint64 stated = 0;
    StagedFiles staged;
    QStringList files;
    QString madeFolder;
    int entries = 0;
    for (;;) {
        source.sinceEntry.clear();
        source.capture = true;
        LHAFileHeader *h = lha_reader_next_file(reader.get());
        source.capture = false;
        if (!h) {
            // A clean end has nothing after the last entry but the end mark.
            if (entries == 0)
                return failWith(ZipErrorKind::Damaged, shown);
            if (!source.sinceEntry.isEmpty() && source.sinceEntry.at(0) != 0)
                return dev.atEnd() ? failBecause(ZipErrorKind::Damaged, "書庫ファイルが途中で切れています。", shown)
                                   : failBecause(ZipErrorKind::Damaged, "書庫ファイルの見出しが壊れています。", shown);
            break;
        }
        ++entries;
        const QString name = entryName(h);
        const QString path = SafeZipEntryPath(name);
        if (path.isEmpty())
            return failWith(ZipErrorKind::UnsafeName, name);
        // A link could point anywhere.
        if (h->symlink_target)
            return failWith(ZipErrorKind::UnsafeName, name);
        if (isFolder(h)) {
            if (extract && !target.mkpath(path))
                return failWith(ZipErrorKind::Io, target.filePath(path));
            continue;
        }
        const qint64 length = qint64(h->length);
        if (!ArchiveRatioAllowed(length, qint64(h->compressed_length)))
            return {ZipErrorKind::TooLarge, U("書庫のファイルが展開すると") + ArchiveMegabytes(length) +
                                                U("になり、書庫内の大きさに比べて大きすぎるため展開しません。\n") + path};
        stated += length;
        if (room >= 0 && stated > room)
            return {ZipErrorKind::NoRoom, U("ディスクの容量が不足しています。\n展開に") + ArchiveMegabytes(stated) +
                                              U("以上必要です。\n") + path};
        if (!extract) {
            if (ZipResult r = unpackEntry(reader.get(), h, path, source, nullptr); !r.ok())
                return r;
            continue;
        }
        const QString file = target.filePath(path);
        const QString folder = QFileInfo(file).path();
        QFile out;
        // Most entries share one folder: made once, not asked again per file.
        if (folder != madeFolder && !QDir().mkpath(folder))
            return failWith(ZipErrorKind::Io, file);
        madeFolder = folder;
        if (!staged.open(file, out))
            return failWith(ZipErrorKind::Io, file);
        ZipResult r = unpackEntry(reader.get(), h, path, source, &out);
        out.close();
        if (r.ok() && out.error() != QFileDevice::NoError)
            r = failWith(ZipErrorKind::Io, file);
        if (!r.ok())
            return r;
        files << file;
    }
    QString failed;
    if (!staged.commit(failed))
        return failWith(ZipErrorKind::Io, failed);
    if (written)
        *written = files;
    return {};
}

} // namespace

quint16 LzhCrc16(const char *data, qsizetype size, quint16 crc) {
    const auto *p = reinterpret_cast<const quint8 *>(data);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const auto &t = kCrcSlices;
        crc = quint16(t[7][(crc ^ p[i]) & 0xFF] ^ t[6][((crc >> 8) ^ p[i + 1]) & 0xFF] ^ t[5][p[i + 2]] ^
                      t[4][p[i + 3]] ^ t[3][p[i + 4]] ^ t[2][p[i + 5]] ^ t[1][p[i + 6]] ^ t[0][p[i + 7]]);
    }
    for (; i < size; ++i)
        crc = quint16((crc >> 8) ^ kCrcTable[(crc ^ quint8(data[i])) & 0xFF]);
    return crc;
}

ZipResult ExtractLzhArchive(const QString &archivePath, const QString &targetFolder, QStringList *written,
                            const QString &shownName) {
    if (written)
        written->clear();
    if (!QFileInfo(archivePath).isFile())
        return failWith(ZipErrorKind::NotFound, archivePath);
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        return failWith(ZipErrorKind::Io, archivePath);
    return walkArchive(file, shownName.isEmpty() ? archivePath : shownName,
                       targetFolder.isEmpty() ? QStringLiteral(".") : targetFolder, written);
}

ZipResult VerifyLzhArchive(QIODevice &archive, const QString &shownName) {
    if (!archive.seek(0))
        return failWith(ZipErrorKind::Io, shownName);
    return walkArchive(archive, shownName, QString(), nullptr);
}

} // namespace doza
