#include "platform/archive/LzhWriter.h"

#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/archive/ArchiveBounds.h"
#include "platform/archive/LzhArchive.h"
#include "platform/fs/AtomicFile.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// --- -lh5-: the constants of the format ---------------------------------------------------------------
constexpr int kWindow = 8192;
constexpr int kMaxDistance = kWindow - 1; // keeps clear of a copy from the slot being written
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kNC = 256 + kMaxMatch - kMinMatch + 1; // literals and match lengths
constexpr int kNP = 14;                              // distance classes of the 8 KiB window
constexpr int kNT = 19;                              // code-length symbols
constexpr int kCBits = 9;
constexpr int kPBits = 4;
constexpr int kTBits = 5;
constexpr int kMaxCodeLen = 16;
constexpr int kBlockSymbols = 32768; // the block's count is 16 bits

// Bits gathered in a word and handed to the output a byte at a time; a bit-by-bit writer was the packer's
// largest cost.
class BitWriter {
public:
    explicit BitWriter(QByteArray &out) : m_out(out) {}
    // The low `count` bits of value (count <= 32), highest first.
    void put(int count, quint32 value) {
        if (count <= 0)
            return;
        m_acc = (m_acc << count) | (quint64(value) & ((quint64(1) << count) - 1));
        m_bits += count;
        while (m_bits >= 8) {
            m_bits -= 8;
            m_out.append(char(quint8(m_acc >> m_bits)));
        }
        m_acc &= (quint64(1) << m_bits) - 1;
    }
    void flush() {
        if (m_bits > 0)
            put(8 - m_bits, 0);
    }

private:
    QByteArray &m_out;
    quint64 m_acc = 0;
    int m_bits = 0;
};

// A canonical Huffman code over n symbols, always of two symbols at least.
struct Code {
    std::vector<quint8> len;
    std::vector<quint16> bits;

    void put(BitWriter &w, int symbol) const { w.put(len[symbol], bits[symbol]); }
};

// Huffman lengths limited to 16 bits: the tree's depths, the deepest clamped, the counts of each length
// evened out until the code is complete, and the lengths handed out again by falling frequency.
Code makeCode(const std::vector<quint32> &freq) {
    const int n = int(freq.size());
    Code c;
    c.len.assign(n, 0);
    c.bits.assign(n, 0);
    std::vector<int> used;
    for (int i = 0; i < n; ++i)
        if (freq[i] > 0)
            used.push_back(i);
    // The format's table of one value costs no bits per use, but some readers refuse a set whose last block
    // has one: a lone symbol gets a partner, and both codes of one bit.
    if (used.size() < 2) {
        const int a = used.empty() ? 0 : used.front();
        const int b = a == 0 ? 1 : 0;
        c.len[a] = c.len[b] = 1;
        c.bits[std::max(a, b)] = 1;
        return c;
    }
    // Nodes 0..n-1 are the symbols, the rest inner nodes. The leaves sorted by weight and the inner nodes,
    // made in order of weight, are two queues: the two lightest are always at their fronts.
    std::vector<int> parent(2 * n, -1);
    std::vector<quint64> weight(2 * n, 0);
    std::vector<int> leaves = used;
    std::stable_sort(leaves.begin(), leaves.end(), [&](int a, int b) { return freq[a] < freq[b]; });
    for (int s : leaves)
        weight[s] = freq[s];
    size_t leaf = 0;
    int inner = n, next = n;
    auto lightest = [&]() {
        if (leaf < leaves.size() && (inner == next || weight[leaves[leaf]] <= weight[inner]))
            return leaves[leaf++];
        return inner++;
    };
    for (size_t merges = used.size() - 1; merges > 0; --merges) {
        const int a = lightest();
        const int b = lightest();
        parent[a] = next;
        parent[b] = next;
        weight[next] = weight[a] + weight[b];
        ++next;
    }
    std::array<int, kMaxCodeLen + 1> count{};
    for (int s : used) {
        int depth = 0;
        for (int p = s; parent[p] >= 0; p = parent[p])
            ++depth;
        ++count[std::min(depth, kMaxCodeLen)];
    }
    quint32 kraft = 0;
    for (int l = 1; l <= kMaxCodeLen; ++l)
        kraft += quint32(count[l]) << (kMaxCodeLen - l);
    while (kraft != (1u << kMaxCodeLen)) {
        --count[kMaxCodeLen];
        for (int l = kMaxCodeLen - 1; l > 0; --l) {
            if (count[l] != 0) {
                --count[l];
                count[l + 1] += 2;
                break;
            }
        }
        --kraft;
    }
    std::stable_sort(used.begin(), used.end(), [&](int a, int b) { return freq[a] > freq[b]; });
    size_t k = 0;
    for (int l = 1; l <= kMaxCodeLen; ++l)
        for (int i = 0; i < count[l]; ++i)
            c.len[used[k++]] = quint8(l);
    std::array<quint32, kMaxCodeLen + 2> start{};
    for (int l = 1; l <= kMaxCodeLen; ++l)
        start[l + 1] = (start[l] + quint32(count[l])) << 1;
    for (int s = 0; s < n; ++s)
        if (c.len[s] > 0)
            c.bits[s] = quint16(start[c.len[s]]++);
    return c;
}

// A table of lengths of the distance or code-length code: count, then each length in 3 bits (7 and more
// as 1-bits ending in 0); after the third of the code-length code, 2 bits of zeros skipped.
void writeSmallLengths(BitWriter &w, const Code &c, int nbits, int special) {
    int n = int(c.len.size());
    while (n > 0 && c.len[n - 1] == 0)
        --n;
    w.put(nbits, quint32(n));
    int i = 0;
    while (i < n) {
        const int k = c.len[i++];
        if (k <= 6)
            w.put(3, quint32(k));
        else
            w.put(k - 3, (1u << (k - 3)) - 2);
        if (i == special) {
            int j = i;
            while (j < 6 && j < n && c.len[j] == 0)
                ++j;
            w.put(2, quint32(j - i));
            i = j;
        }
    }
}

// The lengths of the literal/length code as code-length symbols: 0 one zero, 1 a run of 3 to 18 zeros
// (4 bits), 2 a run of 20 or more (9 bits), k + 2 the length k. Runs of two and of 19 are split.
struct LenSymbol {
    int symbol;
    int extraBits;
    quint32 extra;
};

std::vector<LenSymbol> lengthSymbols(const Code &c, int &n) {
    n = kNC;
    while (n > 0 && c.len[n - 1] == 0)
        --n;
    std::vector<LenSymbol> out;
    int i = 0;
    while (i < n) {
        const int k = c.len[i++];
        if (k != 0) {
            out.push_back({k + 2, 0, 0});
            continue;
        }
        int run = 1;
        while (i < n && c.len[i] == 0) {
            ++i;
            ++run;
        }
        if (run <= 2) {
            for (int r = 0; r < run; ++r)
                out.push_back({0, 0, 0});
        } else if (run <= 18) {
            out.push_back({1, 4, quint32(run - 3)});
        } else if (run == 19) {
            out.push_back({0, 0, 0});
            out.push_back({1, 4, 15});
        } else {
            out.push_back({2, kCBits, quint32(run - 20)});
        }
    }
    return out;
}

struct Token {
    quint16 c; // literal, or 256 + length - 3
    quint16 p; // distance - 1 of a match
};

int distanceClass(quint32 p) {
    return int(std::bit_width(p));
}

void sendBlock(BitWriter &w, const std::vector<Token> &tokens) {
    std::vector<quint32> cFreq(kNC, 0), pFreq(kNP, 0);
    for (const Token &t : tokens) {
        ++cFreq[t.c];
        if (t.c >= 256)
            ++pFreq[distanceClass(t.p)];
    }
    const Code cCode = makeCode(cFreq);
    w.put(16, quint32(tokens.size()));
    int n = 0;
    const std::vector<LenSymbol> syms = lengthSymbols(cCode, n);
    std::vector<quint32> tFreq(kNT, 0);
    for (const LenSymbol &s : syms)
        ++tFreq[s.symbol];
    const Code tCode = makeCode(tFreq);
    writeSmallLengths(w, tCode, kTBits, 3);
    w.put(kCBits, quint32(n));
    for (const LenSymbol &s : syms) {
        tCode.put(w, s.symbol);
        w.put(s.extraBits, s.extra);
    }
    const Code pCode = makeCode(pFreq);
    writeSmallLengths(w, pCode, kPBits, -1);
    for (const Token &t : tokens) {
        cCode.put(w, t.c);
        if (t.c < 256)
            continue;
        const int pc = distanceClass(t.p);
        pCode.put(w, pc);
        if (pc > 1)
            w.put(pc - 1, t.p & ((1u << (pc - 1)) - 1));
    }
}

// --- the archive -------------------------------------------------------------------------------------

ZipResult failWith(ZipErrorKind kind, const QString &text, const QString &subject) {
    return {kind, text + QLatin1Char('\n') + subject};
}

void put16(QByteArray &b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray &b, quint32 v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A level-2 header: the fixed part, then the common extended header (the header's CRC-16) and the file
// name. A size whose low byte is 0 would read as the end mark, so one zero byte more moves it.
QByteArray entryHeader(const QByteArray &name, const char *method, quint32 packed, quint32 size, quint32 mtime,
                       quint16 crc) {
    QByteArray h;
    const int commonSize = 1 + 2 + 2;
    const int nameSize = 1 + int(name.size()) + 2;
    int total = 26 + commonSize + nameSize;
    const bool pad = (total & 0xFF) == 0;
    if (pad)
        ++total;
    put16(h, quint32(total));
    h.append(method, 5);
    put32(h, packed);
    put32(h, size);
    put32(h, mtime);
    h.append(char(0x20));
    h.append(char(2));
    put16(h, crc);
    h.append('M');
    put16(h, quint32(commonSize));
    h.append(char(0x00));
    const qsizetype crcAt = h.size();
    put16(h, 0);
    put16(h, quint32(nameSize));
    h.append(char(0x01));
    h.append(name);
    put16(h, 0);
    if (pad)
        h.append(char(0));
    const quint16 headerCrc = LzhCrc16(h.constData(), h.size());
    h[crcAt] = char(headerCrc & 0xFF);
    h[crcAt + 1] = char(headerCrc >> 8);
    return h;
}

// The largest name whose header size still fits its 16 bits.
constexpr qsizetype kMaxNameBytes = 0xFFFF - 26 - 5 - 3 - 1;
constexpr qint64 kMaxEntryBytes = qint64(0xFFFFFFFFu);

qint64 g_chunkBytes = 1 << 20;

struct Member {
    QString path;
    QByteArray name;
};

// What packing one entry came to.
struct Packed {
    qint64 read = 0;    // bytes of the file
    qint64 written = 0; // bytes of packed data
    quint16 crc = 0;
    bool ok = true;     // false: a read or write failed, or the file grew past 4 GiB
    bool gaveUp = false; // the packed data reached `limit`: storing is smaller
};

// -lh5- over a stream: the file is read a chunk at a time and only the window, the lookahead and the chunk are
// held, so a file of any size packs in the same small memory. The tokens are those the whole file in one
// buffer would give.
// The bytes read at a time: a small file needs no chunk of the full size (clearing a megabyte per drawing was most
// of a backup). One more than is left, so that the first read of a file that does not grow meets its end.
qint64 ChunkFor(const QIODevice &in) {
    if (in.isSequential())
        return g_chunkBytes;
    return std::min(g_chunkBytes, in.size() - in.pos() + 1);
}

class Lh5Stream {
public:
    Packed pack(QIODevice &in, QIODevice &out, qint64 limit);

private:
    static constexpr int kHashBits = 15;
    // Bounded chains and a length that ends the search: plan-like pictures hold long runs whose chains are
    // all alike, and a longer search there buys almost nothing.
    static constexpr int kChainLimit = 48;
    static constexpr int kGoodLength = 128;
    // Bytes past a position that must be at hand before it is coded, so that a match and the insertions after
    // it see what the whole file would show them.
    static constexpr int kLookahead = kMaxMatch + kMinMatch;

    quint32 hashAt(int i) const {
        return ((quint32(s[i]) << 10) ^ (quint32(s[i + 1]) << 5) ^ quint32(s[i + 2])) & ((1u << kHashBits) - 1);
    }
    void insert(int i) {
        if (i + kMinMatch > n)
            return;
        const quint32 hv = hashAt(i);
        prev[i & (kWindow - 1)] = head[hv];
        head[hv] = i;
    }
    // The count of equal bytes at a and b, at most limit; eight at a time.
    int matchLength(int a, int b, int limit) const {
        int len = 0;
        while (len + 8 <= limit) {
            quint64 x, y;
            std::memcpy(&x, s + a + len, 8);
            std::memcpy(&y, s + b + len, 8);
            if (const quint64 diff = x ^ y; diff != 0) {
                if constexpr (std::endian::native == std::endian::little)
                    return len + std::countr_zero(diff) / 8;
                else
                    return len + std::countl_zero(diff) / 8;
            }
            len += 8;
        }
        while (len < limit && s[a + len] == s[b + len])
            ++len;
        return len;
    }
    // Drops whole windows the coder no longer reaches back to; positions move down by that much.
    void shift() {
        const int drop = std::max(0, (i - kWindow) / kWindow) * kWindow;
        if (drop == 0)
            return;
        std::memmove(buf.data(), buf.data() + drop, size_t(n - drop));
        n -= drop;
        i -= drop;
        for (int &p : head)
            p = p >= drop ? p - drop : -1;
        for (int &p : prev)
            p = p >= drop ? p - drop : -1;
    }
    void step(std::vector<Token> &tokens);

    std::vector<quint8> buf;
    const quint8 *s = nullptr;
    int n = 0; // bytes in buf
    int i = 0; // the next position to code
    std::vector<int> head, prev;
};

void Lh5Stream::step(std::vector<Token> &tokens) {
    int bestLen = 0, bestDist = 0;
    if (i + kMinMatch <= n) {
        const int limit = std::min(kMaxMatch, n - i);
        int cand = head[hashAt(i)];
        for (int chain = 0; cand >= 0 && i - cand <= kMaxDistance && chain < kChainLimit; ++chain) {
            if (s[cand + bestLen] == s[i + bestLen] && s[cand] == s[i]) {
                const int len = matchLength(cand, i, limit);
                if (len > bestLen) {
                    bestLen = len;
                    bestDist = i - cand;
                    if (len >= kGoodLength || len == limit)
                        break;
                }
            }
            const int older = prev[cand & (kWindow - 1)];
            if (older >= cand) // the slot was taken by a newer position: the chain ends here
                break;
            cand = older;
        }
    }
    if (bestLen >= kMinMatch) {
        tokens.push_back({quint16(256 + bestLen - kMinMatch), quint16(bestDist - 1)});
        for (int k = 0; k < bestLen; ++k)
            insert(i + k);
        i += bestLen;
    } else {
        tokens.push_back({quint16(s[i]), 0});
        insert(i);
        ++i;
    }
}

Packed Lh5Stream::pack(QIODevice &in, QIODevice &out, qint64 limit) {
    const int chunk = int(std::clamp<qint64>(ChunkFor(in), kLookahead, 1 << 30));
    buf.assign(size_t(2 * kWindow + kLookahead + chunk), 0);
    s = buf.data();
    n = i = 0;
    head.assign(1 << kHashBits, -1);
    prev.assign(kWindow, -1);
    Packed r;
    QByteArray bytes;
    BitWriter w(bytes);
    std::vector<Token> tokens;
    tokens.reserve(kBlockSymbols);
    const auto sendTokens = [&] {
        sendBlock(w, tokens);
        tokens.clear();
        if (out.write(bytes) != bytes.size())
            r.ok = false;
        r.written += bytes.size();
        bytes.clear();
        if (r.written >= limit)
            r.gaveUp = true;
    };
    bool eof = false;
    while (r.ok && !r.gaveUp) {
        if (!eof) {
            shift();
            const qint64 got = in.read(reinterpret_cast<char *>(buf.data()) + n, qint64(buf.size()) - n);
            if (got < 0) {
                r.ok = false;
                break;
            }
            r.crc = LzhCrc16(reinterpret_cast<const char *>(buf.data()) + n, qsizetype(got), r.crc);
            r.read += got;
            n += int(got);
            eof = got == 0 || in.atEnd();
            if (r.read > kMaxEntryBytes) {
                r.ok = false;
                break;
            }
        }
        const int end = eof ? n : n - kLookahead;
        while (i < end && !r.gaveUp && r.ok) {
            step(tokens);
            if (int(tokens.size()) == kBlockSymbols)
                sendTokens();
        }
        if (eof && i >= n)
            break;
    }
    if (r.ok && !r.gaveUp) {
        if (!tokens.empty())
            sendBlock(w, tokens);
        w.flush();
        if (out.write(bytes) != bytes.size())
            r.ok = false;
        r.written += bytes.size();
    }
    return r;
}

// Copies the file as it is (-lh0-), with its CRC.
Packed storeBytes(QIODevice &in, QIODevice &out) {
    Packed r;
    std::vector<char> buf(size_t(std::clamp<qint64>(ChunkFor(in), 1, 1 << 30)));
    for (;;) {
        const qint64 got = in.read(buf.data(), qint64(buf.size()));
        if (got < 0 || (got > 0 && out.write(buf.data(), got) != got)) {
            r.ok = false;
            return r;
        }
        if (got == 0)
            return r;
        r.crc = LzhCrc16(buf.data(), qsizetype(got), r.crc);
        r.read += got;
        r.written += got;
        if (r.read > kMaxEntryBytes) {
            r.ok = false;
            return r;
        }
    }
}

// One entry: its header, packed where that makes it smaller, else stored. The header is written first and
// filled in once the sizes and the CRC are known.
// `unpacked` counts the bytes of the entries before it, and the entry's are added.
ZipResult writeMember(QFileDevice &out, const Member &m, const QString &archiveName, qint64 &unpacked) {
    const auto cannotRead = [&] { return failWith(ZipErrorKind::Io, U("ファイルを読み込めません。"), m.path); };
    const auto cannotWrite = [&] { return failWith(ZipErrorKind::Io, U("書庫ファイルに書き込めません。"), archiveName); };
    QFile in(m.path);
    if (!in.open(QIODevice::ReadOnly))
        return cannotRead();
    const qint64 size = in.size();
    const quint32 mtime =
        quint32(std::clamp<qint64>(QFileInfo(in).lastModified().toSecsSinceEpoch(), 0, qint64(0xFFFFFFFFu)));
    const qint64 start = out.pos();
    QByteArray header = entryHeader(m.name, "-lh5-", 0, 0, mtime, 0);
    if (out.write(header) != header.size())
        return cannotWrite();
    Packed p;
    const char *method = "-lh5-";
    if (size > 0) {
        p = Lh5Stream().pack(in, out, size);
        if (!p.ok)
            return in.error() != QFileDevice::NoError || p.read > kMaxEntryBytes ? cannotRead() : cannotWrite();
    }
    // Packing did not pay, or packed so tight that readers would take the entry or the set so far (with its end
    // mark) for a bomb (ArchiveBounds.h): the entry is written again, stored.
    if (size == 0 || p.gaveUp || p.written >= p.read || !ArchiveRatioAllowed(p.read, p.written) ||
        !ArchiveTotalAllowed(unpacked + p.read, out.pos() + 1)) {
        method = "-lh0-";
        if (!out.resize(start + header.size()) || !out.seek(start + header.size()) || !in.seek(0))
            return cannotWrite();
        p = storeBytes(in, out);
        if (!p.ok)
            return in.error() != QFileDevice::NoError || p.read > kMaxEntryBytes ? cannotRead() : cannotWrite();
    }
    if (p.read > kMaxEntryBytes)
        return failWith(ZipErrorKind::TooLarge, U("4GB以上のファイルは書庫に入れられません。"), m.path);
    const qint64 end = out.pos();
    header = entryHeader(m.name, method, quint32(p.written), quint32(p.read), mtime, p.crc);
    if (!out.seek(start) || out.write(header) != header.size() || !out.seek(end))
        return cannotWrite();
    unpacked += p.read;
    return {};
}

} // namespace

void SetLzhChunkBytesForTests(qint64 bytes) {
    g_chunkBytes = bytes > 0 ? bytes : 1 << 20;
}

QByteArray LzhPackLh5(const QByteArray &data) {
    QByteArray copy = data;
    QBuffer in(&copy);
    QByteArray packed;
    QBuffer out(&packed);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    Lh5Stream().pack(in, out, std::numeric_limits<qint64>::max());
    return packed;
}

namespace {

// `archivePath` names the archive being written, so that a listing holding it skips it.
ZipResult writeArchive(QFileDevice &out, const QString &folder, const QStringList &files, const LzhProgress &progress,
                       const QString &archivePath) {
    const QDir dir(folder);
    const QString self = archivePath.isEmpty() ? QString() : QFileInfo(archivePath).absoluteFilePath();
    std::vector<Member> members;
    // Every name is checked before anything is written.
    for (const QString &file : files) {
        if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ||
            file == QLatin1String(".") || file == QLatin1String(".."))
            return failWith(ZipErrorKind::UnsafeName, U("書庫に入れるファイルの名前にフォルダが含まれています。"), file);
        const QString path = dir.absoluteFilePath(file);
        if (QFileInfo(path).absoluteFilePath() == self)
            continue;
        const QByteArray name = ToCp932(file);
        if (FromCp932(name) != file)
            return failWith(ZipErrorKind::UnsafeName,
                            U("ファイル名にShift-JISで表せない文字") + NotInCp932Named(file) +
                                U("があるため、書庫に入れられません。"),
                            file);
        if (name.size() > kMaxNameBytes)
            return failWith(ZipErrorKind::UnsafeName, U("ファイル名が長すぎるため、書庫に入れられません。"), file);
        const QFileInfo fi(path);
        if (!fi.isFile())
            return failWith(ZipErrorKind::NotFound, U("書庫に入れるファイルが見つかりません。"), path);
        if (fi.size() > kMaxEntryBytes)
            return failWith(ZipErrorKind::TooLarge, U("4GB以上のファイルは書庫に入れられません。"), path);
        members.push_back({path, name});
    }
    if (members.empty())
        return failWith(ZipErrorKind::NoEntry, U("書庫に入れるファイルがありません。"), folder);
    const QString shown = self.isEmpty() ? folder : self;
    int done = 0;
    qint64 unpacked = 0;
    for (const Member &m : members) {
        if (ZipResult r = writeMember(out, m, shown, unpacked); !r.ok())
            return r;
        if (progress)
            progress(++done, int(members.size()));
    }
    if (!out.putChar(0) || !out.flush())
        return failWith(ZipErrorKind::Io, U("書庫ファイルに書き込めません。"), shown);
    return {};
}

} // namespace

ZipResult WriteLzhArchive(QFileDevice &out, const QString &folder, const QStringList &files,
                          const LzhProgress &progress) {
    return writeArchive(out, folder, files, progress, out.fileName());
}

ZipResult CreateLzhArchive(const QString &archivePath, const QString &folder, const QStringList &files,
                           const LzhProgress &progress) {
    // An unnamed file until it is whole: a failure or a kill leaves no part of it.
    AtomicFile out(archivePath);
    if (!out.open())
        return failWith(ZipErrorKind::Io, U("書庫ファイルを作成できません。"), archivePath);
    ZipResult r = writeArchive(out.file(), folder, files, progress, archivePath);
    if (r.ok() && !out.commit())
        r = failWith(ZipErrorKind::Io, U("書庫ファイルに書き込めません。"), archivePath);
    return r;
}

} // namespace doza
