#include "platform/archive/LzhArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/archive/ArchiveBounds.h"
#include "platform/archive/LzhDecoder.h"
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

// Sixteen tables: table k gives the CRC of a byte followed by k zero bytes, so sixteen bytes are folded in at once
// (the CRC was a third of unpacking a set with eight).
using CrcSlices = std::array<std::array<quint16, 256>, 16>;
constexpr CrcSlices makeCrcSlices() {
    CrcSlices t{};
    t[0] = kCrcTable;
    for (int k = 1; k < 16; ++k)
        for (int b = 0; b < 256; ++b)
            t[k][b] = quint16((t[k - 1][b] >> 8) ^ kCrcTable[t[k - 1][b] & 0xFF]);
    return t;
}
constexpr CrcSlices kCrcSlices = makeCrcSlices();

// The archive's bytes, read at any offset from several threads at once.
class Source {
public:
    virtual ~Source() = default;
    qint64 size() const { return m_size; }
    // Up to len bytes at offset (fewer only at the end); -1 when they cannot be read.
    virtual qint64 readAt(qint64 offset, char *buf, qint64 len) = 0;

protected:
    qint64 m_size = 0;
};

// Reads until len bytes are in or the end is met; -1 on an error. `read(to, n, done)` reads once.
template <class Read>
qint64 readFully(char *buf, qint64 len, Read &&read) {
    qint64 done = 0;
    while (done < len) {
        const qint64 n = read(buf + done, len - done, done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

class FileSource final : public Source {
public:
    explicit FileSource(const QString &path) {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat st;
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0)
            m_size = st.st_size;
    }
    ~FileSource() override {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    qint64 readAt(qint64 offset, char *buf, qint64 len) override {
        return readFully(buf, len, [&](char *to, qint64 n, qint64 done) {
            ssize_t got;
            do
                got = ::pread(m_fd, to, size_t(n), off_t(offset + done));
            while (got < 0 && errno == EINTR);
            return qint64(got);
        });
    }

private:
    int m_fd = -1;
};

// A device the caller opened; one reader at a time.
class DeviceSource final : public Source {
public:
    explicit DeviceSource(QIODevice &dev) : m_dev(dev) { m_size = dev.size(); }
    qint64 readAt(qint64 offset, char *buf, qint64 len) override {
        QMutexLocker lock(&m_lock);
        if (!m_dev.seek(offset))
            return -1;
        return readFully(buf, len, [&](char *to, qint64 n, qint64) { return m_dev.read(to, n); });
    }

private:
    QIODevice &m_dev;
    QMutex m_lock;
};

// Headers read through a window of the archive, so that small entries need no read of their own.
class Window {
public:
    explicit Window(Source &source) : m_source(source) {}
    // The bytes [offset, offset + len), or null when the archive ends (or cannot be read: failed()) first.
    // Valid until the next call.
    const quint8 *at(qint64 offset, qint64 len) {
        if (offset < m_start || offset + len > m_start + m_have) {
            m_buf.resize(size_t(std::max<qint64>(len, 16384)));
            m_start = offset;
            m_have = std::max<qint64>(m_source.readAt(offset, m_buf.data(), qint64(m_buf.size())), 0);
            m_failed = m_have == 0 && offset < m_source.size();
        }
        return offset + len <= m_start + m_have ? reinterpret_cast<const quint8 *>(m_buf.data()) + (offset - m_start)
                                                : nullptr;
    }
    bool failed() const { return m_failed; }

private:
    Source &m_source;
    std::vector<char> m_buf;
    qint64 m_start = 0, m_have = 0;
    bool m_failed = false;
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
quint32 get32(const quint8 *p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// One entry as its header states it.
struct Entry {
    QString name; // as stored
    QString path; // checked, "/" between folders
    QString file; // extracting: the path in the target folder
    qint64 header = 0, data = 0, packed = 0, length = 0;
    quint16 crc = 0;
    bool folder = false;
    bool link = false;
    char method[5] = {};
};

enum class HeaderRead { Entry, End, Cut, Broken };

// The packing method as stored ("-lh5-"), a byte that is no printable letter shown as "?".
QString methodText(const char (&method)[5]) {
    QString text;
    for (char c : method)
        text += c >= 0x21 && c <= 0x7E ? QChar::fromLatin1(c) : QChar(u'?');
    return text;
}

// What the extended headers say that the reader needs.
struct Extended {
    QByteArray file, folder;
    bool link = false;
    qint64 crcAt = -1; // level 2 and 3: where the header's own CRC-16 is kept
};

// One extended header: type, then its data (without the size of the next).
bool takeExtended(const quint8 *p, qint64 dataSize, qint64 at, Extended &x) {
    if (dataSize < 0)
        return false;
    const QByteArray data(reinterpret_cast<const char *>(p + 1), qsizetype(dataSize));
    switch (p[0]) {
    case 0x00:
        if (dataSize >= 2)
            x.crcAt = at + 1;
        break;
    case 0x01:
        x.file = data;
        break;
    case 0x02:
        x.folder = data;
        break;
    case 0x50: // the Unix permissions
        if (dataSize >= 2)
            x.link = (get16(p + 1) & 0xF000) == 0xA000;
        break;
    default:
        break;
    }
    return true;
}

// Reads the header at `at` (levels 0 to 3) with the stored name read from its bytes: libraries fold
// all-capital names to small letters, split double-byte characters whose second byte is "\\" and turn it
// into a separator, so no library's name is taken.
HeaderRead readHeader(Window &w, qint64 at, Entry &e) {
    const quint8 *p = w.at(at, 1);
    if (!p || p[0] == 0)
        return w.failed() ? HeaderRead::Cut : HeaderRead::End;
    if (!(p = w.at(at, 22)))
        return HeaderRead::Cut;
    if (p[2] != '-' || p[6] != '-')
        return HeaderRead::Broken;
    const int level = p[20];
    e.header = at;
    e.packed = get32(p + 7);
    e.length = get32(p + 11);
    std::memcpy(e.method, p + 2, 5);
    e.folder = std::memcmp(e.method, "-lhd-", 5) == 0;
    Extended x;
    if (level == 0 || level == 1) {
        const qint64 base = qint64(p[0]) + 2;
        if (!(p = w.at(at, base)))
            return HeaderRead::Cut;
        const qint64 nameLen = p[21];
        const qint64 fixed = 22 + nameLen + 2 + (level == 1 ? 3 : 0); // name, CRC, then the system and the size
        if (fixed > base)
            return HeaderRead::Broken;
        quint8 sum = 0;
        for (qint64 i = 2; i < base; ++i)
            sum = quint8(sum + p[i]);
        if (sum != p[1])
            return HeaderRead::Broken;
        x.file = QByteArray(reinterpret_cast<const char *>(p + 22), qsizetype(nameLen));
        e.crc = get16(p + 22 + nameLen);
        qint64 pos = at + base;
        if (level == 1) {
            // Extended headers follow the fixed part; the packed size counts them.
            qint64 size = get16(p + base - 2);
            while (size != 0) {
                if (size < 3)
                    return HeaderRead::Broken;
                const quint8 *h = w.at(pos, size);
                if (!h)
                    return HeaderRead::Cut;
                if (!takeExtended(h, size - 3, pos, x))
                    return HeaderRead::Broken;
                const qint64 next = get16(h + size - 2);
                pos += size;
                e.packed -= size;
                size = next;
            }
            if (e.packed < 0)
                return HeaderRead::Broken;
        }
        e.data = pos;
    } else if (level == 2 || level == 3) {
        const int sizeBytes = level == 2 ? 2 : 4;
        const qint64 fixed = level == 2 ? 26 : 32;
        if (!(p = w.at(at, fixed)))
            return HeaderRead::Cut;
        const qint64 total = level == 2 ? get16(p) : get32(p + 24);
        if ((level == 3 && get16(p) != 4) || total < fixed || total > (1 << 20))
            return HeaderRead::Broken;
        if (!(p = w.at(at, total)))
            return HeaderRead::Cut;
        e.crc = get16(p + 21);
        qint64 pos = fixed;
        qint64 size = level == 2 ? get16(p + 24) : get32(p + 28);
        while (size != 0) {
            if (size < 1 + sizeBytes || pos + size > total)
                return HeaderRead::Broken;
            if (!takeExtended(p + pos, size - 1 - sizeBytes, pos, x))
                return HeaderRead::Broken;
            const quint8 *nextAt = p + pos + size - sizeBytes;
            pos += size;
            size = level == 2 ? get16(nextAt) : get32(nextAt);
        }
        QByteArray bytes(reinterpret_cast<const char *>(p), qsizetype(total));
        if (x.crcAt >= 0) {
            const quint16 stored = get16(p + x.crcAt);
            bytes[x.crcAt] = 0;
            bytes[x.crcAt + 1] = 0;
            if (LzhCrc16(bytes.constData(), bytes.size()) != stored)
                return HeaderRead::Broken;
        }
        e.data = at + total;
    } else {
        return HeaderRead::Broken;
    }
    QByteArray name = storedPath(x.folder);
    if (!name.isEmpty() && !name.endsWith('/'))
        name += '/';
    name += storedPath(x.file);
    e.name = FromCp932(name);
    e.link = x.link;
    return HeaderRead::Entry;
}

// Everything the reader knows before any entry is unpacked: the entries in archive order, and the first
// failure the headers show (at entry `failedAt`; the entries before it are all in `entries`).
struct Scan {
    std::vector<Entry> entries;
    size_t failedAt = SIZE_MAX;
    ZipResult failure;
};

// Reads every header, checking names, links, ratios and the room as the entries come, and stops at the first
// failure; no entry's data is read.
Scan scanArchive(Source &source, const QString &shown, qint64 room) {
    Scan s;
    Window w(source);
    const auto fail = [&](ZipResult r) {
        s.failedAt = s.entries.size();
        s.failure = std::move(r);
        return std::move(s);
    };
    qint64 at = 0, stated = 0;
    QSet<QString> files; // the paths of the file entries so far
    for (;;) {
        Entry e;
        const HeaderRead read = readHeader(w, at, e);
        if (w.failed())
            return fail(failWith(ZipErrorKind::Io, shown));
        if (read != HeaderRead::Entry) {
            // A clean end has nothing after the last entry but the end mark.
            if (s.entries.empty())
                return fail(failWith(ZipErrorKind::Damaged, shown));
            if (read == HeaderRead::Cut)
                return fail(failBecause(ZipErrorKind::Damaged, "書庫ファイルが途中で切れています。", shown));
            if (read == HeaderRead::Broken)
                return fail(failBecause(ZipErrorKind::Damaged, "書庫ファイルの見出しが壊れています。", shown));
            break;
        }
        e.path = SafeZipEntryPath(e.name);
        if (e.path.isEmpty())
            return fail(failWith(ZipErrorKind::UnsafeName, e.name));
        // A link could point anywhere.
        if (e.link)
            return fail(failWith(ZipErrorKind::UnsafeName, e.name));
        if (!e.folder) {
            // Either entry's file would silently replace the other's.
            if (files.contains(e.path))
                return fail(failBecause(ZipErrorKind::UnsafeName,
                                        "書庫に同じ名前のファイルが２つ以上あるため展開しません。", e.path));
            files.insert(e.path);
            if (LzhWindowBits(e.method) < 0)
                return fail({ZipErrorKind::Unsupported, U("書庫のファイルの圧縮方法（") + methodText(e.method) +
                                                            U("）に対応していないため展開できません。\n") + e.path});
            if (!ArchiveRatioAllowed(e.length, e.packed))
                return fail({ZipErrorKind::TooLarge, U("書庫のファイルが展開すると") + ArchiveMegabytes(e.length) +
                                                         U("になり、書庫内の大きさに比べて大きすぎるため展開しません。\n") +
                                                         e.path});
            stated += e.length;
            // The whole archive's bound: nothing of it is unpacked.
            if (!ArchiveTotalAllowed(stated, source.size())) {
                s.failedAt = 0;
                s.failure = {ZipErrorKind::TooLarge, ArchiveTotalRefusal(stated, shown)};
                return s;
            }
            if (room >= 0 && stated > room)
                return fail({ZipErrorKind::NoRoom, U("ディスクの容量が不足しています。\n展開に") + ArchiveMegabytes(stated) +
                                                       U("以上必要です。\n") + e.path});
        }
        const qint64 end = e.data + e.packed;
        if (end > source.size())
            return fail(failBecause(ZipErrorKind::Damaged, "書庫ファイルが途中で切れています。", e.path));
        at = end;
        s.entries.push_back(std::move(e));
    }
    return s;
}

// A run of consecutive entries, unpacked in archive order on one thread.
struct Chunk {
    size_t first = 0, last = 0;
    StagedFiles staged;
    QStringList files;
    size_t failedAt = SIZE_MAX;
    ZipResult failure;
};

// Unpacks the entry's data into `out` (none: the data is only checked), checking its length and CRC-16.
ZipResult unpackEntry(Source &source, const Entry &e, QFile *out) {
    qint64 pos = e.data;
    const qint64 end = e.data + e.packed;
    quint16 crc = 0;
    const LzhUnpackStatus status = LzhUnpack(
        LzhWindowBits(e.method), e.packed, e.length,
        [&](char *buf, qint64 max) {
            const qint64 n = source.readAt(pos, buf, std::min(max, end - pos));
            pos += std::max<qint64>(n, 0);
            return n;
        },
        [&](const char *data, qint64 n) {
            crc = LzhCrc16(data, n, crc);
            return !out || out->write(data, n) == n;
        });
    switch (status) {
    case LzhUnpackStatus::Done:
        break;
    case LzhUnpackStatus::ReadFailed:
        return failWith(ZipErrorKind::Io, e.path);
    case LzhUnpackStatus::WriteFailed:
        return failWith(ZipErrorKind::Io, out ? out->fileName() : e.path);
    case LzhUnpackStatus::Damaged:
        return failBecause(ZipErrorKind::Damaged, "書庫のファイルのデータが壊れています。", e.path);
    }
    if (crc != e.crc)
        return failBecause(ZipErrorKind::Damaged, "書庫のファイルのデータが壊れています（CRCが一致しません）。", e.path);
    return {};
}

// The entries of one chunk, unpacked (and with a target, written) in order until the first failure or until
// an earlier entry of another chunk failed.
void runChunk(Chunk &c, Source &source, const std::vector<Entry> &entries, bool extract,
              std::atomic<size_t> &firstFailed) {
    const auto fail = [&](size_t i, ZipResult r) {
        c.failedAt = i;
        c.failure = std::move(r);
        size_t seen = firstFailed.load();
        while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
        }
    };
    if (c.first >= firstFailed.load())
        return;
    QString madeFolder;
    for (size_t i = c.first; i < c.last; ++i) {
        if (i >= firstFailed.load())
            return; // an earlier entry failed: nothing after it counts
        const Entry &e = entries[i];
        if (e.folder) {
            if (extract && !QDir().mkpath(e.file)) {
                fail(i, failWith(ZipErrorKind::Io, e.file));
                return;
            }
            continue;
        }
        if (!extract) {
            if (ZipResult r = unpackEntry(source, e, nullptr); !r.ok()) {
                fail(i, std::move(r));
                return;
            }
            if (extract)
                c.files << e.file;
            continue;
        }
        const QString &file = e.file;
        const QString folder = QFileInfo(file).path();
        QFile out;
        // Most entries share one folder: made once, not asked again per file.
        if (folder != madeFolder && !QDir().mkpath(folder)) {
            fail(i, failWith(ZipErrorKind::Io, file));
            return;
        }
        madeFolder = folder;
        if (!c.staged.open(file, out)) {
            fail(i, failWith(ZipErrorKind::Io, file));
            return;
        }
        ZipResult r = unpackEntry(source, e, &out);
        out.close();
        if (r.ok() && out.error() != QFileDevice::NoError)
            r = failWith(ZipErrorKind::Io, file);
        if (!r.ok()) {
            fail(i, std::move(r));
            return;
        }
        c.files << file;
    }
}

// Unpacking uses at most this many threads; a small archive is unpacked on the calling thread alone.
constexpr int kMaxThreads = 4;
constexpr qint64 kBytesPerThread = qint64(1) << 20;
constexpr qint64 kMinEntryBytesForThreads = 16 * 1024; // packed, on average

// Reads every entry of the archive: names checked, data unpacked and checked. With a target folder the entries
// are written there as ExtractLzhArchive says, each held to the room left and the ratio of ArchiveBounds.h
// before any byte of it is written; without one nothing is written (`shown` names the archive in messages).
// Entries are independent, so runs of them unpack on several threads; the first failure in archive order is
// the one reported, as if they had been read one after another.
ZipResult walkArchive(Source &source, const QString &shown, const QString &targetFolder, QStringList *written) {
    const bool extract = !targetFolder.isEmpty();
    const QDir target(targetFolder);
    if (extract && !target.mkpath(QStringLiteral(".")))
        return failWith(ZipErrorKind::Io, targetFolder);
    Scan scan = scanArchive(source, shown, extract ? ArchiveRoomAt(target.absolutePath()) : -1);
    // The paths are made here, once: the threads share no QDir.
    if (extract)
        for (Entry &e : scan.entries)
            e.file = target.filePath(e.path);
    const std::vector<Entry> &entries = scan.entries;

    qint64 packed = 0;
    for (const Entry &e : entries)
        packed += e.packed;
    // Small entries cost the making of their files more than their decoding, and files made from several
    // threads at once in one folder wait on its lock: 12,000 pictures took half as much processor time again.
    const qint64 fileCount = std::count_if(entries.begin(), entries.end(), [](const Entry &e) { return !e.folder; });
    const bool small = packed < fileCount * kMinEntryBytesForThreads;
    const int threads = small ? 1
                              : int(std::clamp<qint64>(std::min<qint64>(QThread::idealThreadCount(), packed / kBytesPerThread),
                                                       1, kMaxThreads));
    // A few runs per thread, so that one slow run does not keep the others waiting; a file costs about as much
    // as a few kilobytes of data.
    constexpr qint64 kEntryWeight = 4096;
    const size_t runs = threads == 1 ? 1 : size_t(threads) * 4;
    const qint64 share = (packed + qint64(entries.size()) * kEntryWeight) / qint64(runs) + 1;
    std::vector<std::unique_ptr<Chunk>> chunks;
    for (size_t i = 0; i < entries.size();) {
        auto c = std::make_unique<Chunk>();
        c->first = i;
        qint64 weight = 0;
        while (i < entries.size() && (weight < share || i == c->first))
            weight += entries[i++].packed + kEntryWeight;
        c->last = i;
        chunks.push_back(std::move(c));
    }

    std::atomic<size_t> firstFailed{scan.failedAt};
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t k; (k = next++) < chunks.size();)
            runChunk(*chunks[k], source, entries, extract, firstFailed);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min<int>(threads, int(chunks.size())); ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &t : helpers)
        t.join();

    // The first failure in archive order wins.
    size_t failedAt = scan.failedAt;
    ZipResult *failure = &scan.failure;
    for (const auto &c : chunks)
        if (c->failedAt < failedAt) {
            failedAt = c->failedAt;
            failure = &c->failure;
        }
    if (failedAt != SIZE_MAX)
        return *failure;
    QStringList files;
    for (const auto &c : chunks) {
        QString failed;
        if (!c->staged.commit(failed))
            return failWith(ZipErrorKind::Io, failed);
        files += c->files;
    }
    if (written)
        *written = files;
    return {};
}

} // namespace

quint16 LzhCrc16(const char *data, qsizetype size, quint16 crc) {
    const auto *p = reinterpret_cast<const quint8 *>(data);
    qsizetype i = 0;
    for (; i + 16 <= size; i += 16) {
        const auto &t = kCrcSlices;
        crc = quint16(t[15][(crc ^ p[i]) & 0xFF] ^ t[14][((crc >> 8) ^ p[i + 1]) & 0xFF] ^ t[13][p[i + 2]] ^
                      t[12][p[i + 3]] ^ t[11][p[i + 4]] ^ t[10][p[i + 5]] ^ t[9][p[i + 6]] ^ t[8][p[i + 7]] ^
                      t[7][p[i + 8]] ^ t[6][p[i + 9]] ^ t[5][p[i + 10]] ^ t[4][p[i + 11]] ^ t[3][p[i + 12]] ^
                      t[2][p[i + 13]] ^ t[1][p[i + 14]] ^ t[0][p[i + 15]]);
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
    FileSource source(archivePath);
    if (!source.isOpen())
        return failWith(ZipErrorKind::Io, archivePath);
    return walkArchive(source, shownName.isEmpty() ? archivePath : shownName,
                       targetFolder.isEmpty() ? QStringLiteral(".") : targetFolder, written);
}

ZipResult VerifyLzhArchive(QIODevice &archive, const QString &shownName) {
    if (!archive.seek(0))
        return failWith(ZipErrorKind::Io, shownName);
    DeviceSource source(archive);
    return walkArchive(source, shownName, QString(), nullptr);
}

} // namespace doza
