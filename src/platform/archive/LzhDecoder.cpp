#include "platform/archive/LzhDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace doza {

namespace {

constexpr int kNC = 510;       // literals and match lengths 3..256
constexpr int kNT = 19;        // code-length symbols
constexpr int kMaxCodeLen = 16;
constexpr int kCBits = 9;
constexpr int kTBits = 5;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;

// The packed bytes through a 64-bit word, highest bit first. Past the end of the data zeros come in (a table
// lookup may look ahead of the last code); taking any of them marks the data short.
class BitReader {
public:
    BitReader(qint64 packed, const std::function<qint64(char *, qint64)> &read)
        : m_size(size_t(std::clamp<qint64>(packed, 8, kBuffer))), m_buf(new quint8[m_size]), m_left(packed),
          m_read(read) {}

    // At least 57 bits at hand, unless the data is short or cannot be read.
    void refill() {
        if (m_count > 56)
            return;
        if (m_have - m_at >= 8) {
            // Eight bytes in one load; the bits below m_count that belong to the next byte are its own, so
            // taking it again later sets them to what they are.
            quint64 v;
            std::memcpy(&v, m_buf.get() + m_at, 8);
            if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
                v = __builtin_bswap64(v);
            m_acc |= v >> m_count;
            m_at += size_t((63 - m_count) >> 3);
            m_count |= 56;
            return;
        }
        slowRefill();
    }
    quint32 peek(int n) const { return quint32(m_acc >> (64 - n)); } // 1 <= n <= 32
    void skip(int n) {
        m_acc <<= n;
        m_count -= n;
    }
    quint32 get(int n) { // 0 <= n <= 32, with the bits at hand
        if (n == 0)
            return 0;
        const quint32 v = peek(n);
        skip(n);
        return v;
    }
    // The data ran short (bits past its end were taken) or could not be read.
    bool bad() const { return m_failed || m_padded * 8 > m_count; }
    bool readFailed() const { return m_failed; }

private:
    void slowRefill() {
        while (m_count <= 56) {
            if (m_at == m_have && !fill()) {
                // Zeros past the end; once more of them are needed than the longest lookahead, stop asking.
                if (m_failed || m_padded * 8 > m_count)
                    return;
                ++m_padded;
                m_count += 8;
                continue;
            }
            m_acc |= quint64(m_buf[m_at++]) << (56 - m_count);
            m_count += 8;
        }
    }
    // Moves what is left to the front and reads more; false at the end of the data or on a failure.
    bool fill() {
        if (m_left <= 0 || m_failed)
            return false;
        const size_t keep = m_have - m_at;
        std::memmove(m_buf.get(), m_buf.get() + m_at, keep);
        m_at = 0;
        m_have = keep;
        const qint64 n =
            m_read(reinterpret_cast<char *>(m_buf.get() + keep), std::min<qint64>(m_left, qint64(m_size - keep)));
        if (n <= 0) {
            m_failed = n < 0;
            m_left = 0;
            // Fewer bytes than stated: the bits that are missing read as zeros and mark the data short.
            return false;
        }
        m_left -= n;
        m_have += size_t(n);
        return true;
    }

    quint64 m_acc = 0;
    int m_count = 0; // bits at the top of m_acc
    int m_padded = 0; // zero bytes given past the end
    static constexpr qint64 kBuffer = qint64(1) << 16;
    size_t m_size;
    std::unique_ptr<quint8[]> m_buf; // a small entry needs no buffer of the full size
    size_t m_at = 0, m_have = 0;
    qint64 m_left;
    bool m_failed = false;
    const std::function<qint64(char *, qint64)> &m_read;
};

// A canonical Huffman code read through a table of its first kRootBits bits; longer codes go on in a second
// table of the remaining bits. An entry is the symbol, its length, and whether it is one.
template <int kRootBits>
class HuffmanTable {
public:
    static constexpr int kSubBits = kMaxCodeLen - kRootBits;
    static constexpr quint32 kValid = 1u << 24, kSub = 1u << 25;

    // Every code a zero-length single symbol: the format's table of one value.
    void setSingle(int symbol) {
        m_root.fill(quint32(symbol) | kValid);
        m_sub.clear();
    }

    // False for lengths that claim more codes than there are (an incomplete code is taken; its unused
    // codes are refused when met).
    bool build(const quint8 *len, int n) {
        std::array<int, kMaxCodeLen + 1> count{};
        for (int i = 0; i < n; ++i)
            ++count[len[i]];
        count[0] = 0;
        quint32 kraft = 0;
        for (int l = 1; l <= kMaxCodeLen; ++l)
            kraft += quint32(count[l]) << (kMaxCodeLen - l);
        if (kraft > (1u << kMaxCodeLen))
            return false;
        std::array<quint32, kMaxCodeLen + 2> next{};
        for (int l = 1; l <= kMaxCodeLen; ++l)
            next[l + 1] = (next[l] + quint32(count[l])) << 1;
        m_root.fill(0);
        m_sub.clear();
        for (int s = 0; s < n; ++s) {
            const int l = len[s];
            if (l == 0)
                continue;
            const quint32 code = next[l]++;
            const quint32 entry = quint32(s) | (quint32(l) << 16) | kValid;
            if (l <= kRootBits) {
                const quint32 first = code << (kRootBits - l);
                std::fill_n(m_root.begin() + first, size_t(1) << (kRootBits - l), entry);
                continue;
            }
            const quint32 prefix = code >> (l - kRootBits);
            quint32 &root = m_root[prefix];
            if (!(root & kSub)) {
                root = quint32(m_sub.size() >> kSubBits) | kSub;
                m_sub.resize(m_sub.size() + (size_t(1) << kSubBits), 0);
            }
            const size_t base = size_t(root & 0xFFFF) << kSubBits;
            const quint32 rest = (code << (kMaxCodeLen - l)) & ((1u << kSubBits) - 1);
            std::fill_n(m_sub.begin() + qsizetype(base + rest), size_t(1) << (kMaxCodeLen - l), entry);
        }
        return true;
    }

    // The next symbol, or -1 for a code the table does not hold; needs 16 bits at hand.
    int decode(BitReader &in) const {
        quint32 e = m_root[in.peek(kRootBits)];
        if (e & kSub)
            e = m_sub[(size_t(e & 0xFFFF) << kSubBits) | (in.peek(kMaxCodeLen) & ((1u << kSubBits) - 1))];
        if (!(e & kValid))
            return -1;
        in.skip(int((e >> 16) & 0xFF));
        return int(e & 0xFFFF);
    }

private:
    std::array<quint32, size_t(1) << kRootBits> m_root{};
    std::vector<quint32> m_sub;
};

using CodeLengthTable = HuffmanTable<8>;
using SymbolTable = HuffmanTable<12>;

// The count of code lengths that follow in nbit bits, or 0 for a table of one value (then read here, in nbit bits
// too); -1 for a count or a value past the nn symbols.
template <class Table>
int readLengthCount(BitReader &in, Table &table, int nn, int nbit) {
    in.refill();
    const int n = int(in.get(nbit));
    if (n == 0) {
        const int c = int(in.get(nbit));
        if (c >= nn)
            return -1;
        table.setSingle(c);
        return 0;
    }
    return n > nn ? -1 : n;
}

// The lengths of the code-length or the distance code: their count, each in 3 bits (7 and more as 1-bits
// after the 7 ending in a 0); after the `special`-th, 2 bits give zeros that follow.
bool readSmallLengths(BitReader &in, CodeLengthTable &table, int nn, int nbit, int special) {
    const int n = readLengthCount(in, table, nn, nbit);
    if (n <= 0)
        return n == 0;
    std::array<quint8, 32> len{};
    int i = 0;
    while (i < n) {
        in.refill();
        int c = int(in.get(3));
        if (c == 7) {
            while (in.get(1) == 1)
                if (++c > kMaxCodeLen)
                    return false;
        }
        len[size_t(i++)] = quint8(c);
        if (i == special) {
            for (int zeros = int(in.get(2)); zeros > 0 && i < nn; --zeros)
                len[size_t(i++)] = 0;
        }
    }
    return !in.bad() && table.build(len.data(), nn);
}

// The lengths of the literal/length code, told through the code-length code: 0 one zero, 1 a run of 3 to
// 18 zeros, 2 a run of 20 to 531, k + 2 the length k.
bool readSymbolLengths(BitReader &in, const CodeLengthTable &t, SymbolTable &table) {
    const int n = readLengthCount(in, table, kNC, kCBits);
    if (n <= 0)
        return n == 0;
    std::array<quint8, kNC> len{};
    int i = 0;
    while (i < n) {
        in.refill();
        int c = t.decode(in);
        if (c < 0)
            return false;
        if (c > 2) {
            len[size_t(i++)] = quint8(c - 2);
            continue;
        }
        const int zeros = c == 0 ? 1 : c == 1 ? int(in.get(4)) + 3 : int(in.get(kCBits)) + 20;
        if (i + zeros > kNC)
            return false;
        i += zeros; // already zero
    }
    return !in.bad() && table.build(len.data(), kNC);
}

// Decoded bytes after the window they may refer back to; given to `write` a large piece at a time, after
// which the window's bytes move to the front. Slack at the end lets a copy overrun by a word.
class Output {
public:
    Output(int windowBits, qint64 length, const std::function<bool(const char *, qint64)> &write)
        : m_window(size_t(1) << windowBits), m_piece(size_t(std::clamp<qint64>(length, 1, kPiece))),
          m_buf(new quint8[m_window + m_piece + kMaxMatch + 16]), m_pos(m_window), m_write(write) {
        // What a match before the first byte reads: blanks, as the format's packers assume.
        std::memset(m_buf.get(), ' ', m_window);
    }
    quint8 *at() { return m_buf.get() + m_pos; }
    void advance(size_t n) { m_pos += n; }
    bool full() const { return m_pos >= m_window + m_piece; }
    bool flush() {
        const size_t n = m_pos - m_window;
        if (n == 0)
            return true;
        if (!m_write(reinterpret_cast<const char *>(m_buf.get() + m_window), qint64(n)))
            return false;
        std::memmove(m_buf.get(), m_buf.get() + m_pos - m_window, m_window);
        m_pos = m_window;
        return true;
    }

private:
    static constexpr qint64 kPiece = qint64(1) << 18;
    size_t m_window;
    size_t m_piece; // a small entry needs no piece of the full size
    std::unique_ptr<quint8[]> m_buf;
    size_t m_pos;
    const std::function<bool(const char *, qint64)> &m_write;
};

// Copies len bytes from dist bytes back; the source may overlap the target.
inline void copyMatch(quint8 *to, size_t dist, size_t len) {
    const quint8 *from = to - dist;
    if (dist >= 8) {
        // Eight at a time: each word read was written before it, and the last may run into the slack.
        for (size_t k = 0; k < len; k += 8)
            std::memcpy(to + k, from + k, 8);
    } else {
        for (size_t k = 0; k < len; ++k)
            to[k] = from[k];
    }
}

LzhUnpackStatus unpackStored(qint64 packed, qint64 length, const std::function<qint64(char *, qint64)> &read,
                             const std::function<bool(const char *, qint64)> &write) {
    if (packed != length)
        return LzhUnpackStatus::Damaged;
    const qint64 size = std::clamp<qint64>(length, 1, qint64(1) << 18);
    const std::unique_ptr<char[]> buf(new char[size_t(size)]);
    for (qint64 left = length; left > 0;) {
        const qint64 n = read(buf.get(), std::min<qint64>(left, size));
        if (n < 0)
            return LzhUnpackStatus::ReadFailed;
        if (n == 0)
            return LzhUnpackStatus::Damaged;
        if (!write(buf.get(), n))
            return LzhUnpackStatus::WriteFailed;
        left -= n;
    }
    return LzhUnpackStatus::Done;
}

} // namespace

int LzhWindowBits(const char *method) {
    static const struct {
        const char *name;
        int bits;
    } kMethods[] = {{"-lh0-", 0}, {"-lz4-", 0}, {"-lh5-", 13}, {"-lh6-", 15}, {"-lh7-", 16}};
    for (const auto &m : kMethods)
        if (std::memcmp(method, m.name, 5) == 0)
            return m.bits;
    return -1;
}

LzhUnpackStatus LzhUnpack(int windowBits, qint64 packed, qint64 length,
                          const std::function<qint64(char *, qint64)> &read,
                          const std::function<bool(const char *, qint64)> &write) {
    if (windowBits == 0)
        return unpackStored(packed, length, read, write);
    if (windowBits != 13 && windowBits != 15 && windowBits != 16)
        return LzhUnpackStatus::Damaged;
    const int np = windowBits + 1;
    const int pbit = windowBits == 13 ? 4 : 5;
    BitReader in(packed, read);
    Output out(windowBits, length, write);
    // The tables live on the heap: three of them are some 22 KiB, more than a helper thread's stack should take.
    auto tables = std::make_unique<std::tuple<CodeLengthTable, SymbolTable, CodeLengthTable>>();
    CodeLengthTable &tTable = std::get<0>(*tables);
    SymbolTable &cTable = std::get<1>(*tables);
    CodeLengthTable &pTable = std::get<2>(*tables);
    const auto damaged = [&] { return in.readFailed() ? LzhUnpackStatus::ReadFailed : LzhUnpackStatus::Damaged; };

    qint64 left = length;  // bytes still to come
    quint32 symbols = 0;   // left in the block
    while (left > 0) {
        if (symbols == 0) {
            in.refill();
            symbols = in.get(16);
            // A block of no symbols would be read again and again.
            if (symbols == 0 || !readSmallLengths(in, tTable, kNT, kTBits, 3) ||
                !readSymbolLengths(in, tTable, cTable) || !readSmallLengths(in, pTable, np, pbit, -1))
                return damaged();
        }
        --symbols;
        in.refill();
        const int c = cTable.decode(in);
        if (c < 0)
            return damaged();
        if (c < 256) {
            *out.at() = quint8(c);
            out.advance(1);
            --left;
        } else {
            int p = pTable.decode(in);
            if (p < 0)
                return damaged();
            if (p > 1)
                p = (1 << (p - 1)) + int(in.get(p - 1));
            const size_t len = size_t(std::min<qint64>(c - 256 + kMinMatch, left));
            copyMatch(out.at(), size_t(p) + 1, len);
            out.advance(len);
            left -= qint64(len);
        }
        if (in.bad())
            return damaged();
        if (out.full() && !out.flush())
            return LzhUnpackStatus::WriteFailed;
    }
    return out.flush() ? LzhUnpackStatus::Done : LzhUnpackStatus::WriteFailed;
}

} // namespace doza
