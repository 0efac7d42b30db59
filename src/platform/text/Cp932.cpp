#include "platform/text/Cp932.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <vector>

namespace doza {

namespace {

struct Converter {
    iconv_t cd;
    Converter(const char *to, const char *from) : cd(iconv_open(to, from)) {}
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
    void reset() { iconv(cd, nullptr, nullptr, nullptr, nullptr); }
};

bool isAscii(QStringView s) {
    for (QChar ch : s)
        if (ch.unicode() >= 0x80)
            return false;
    return true;
}

// Every UTF-16 unit as the system's converter encodes it, asked once per block of 256 units when the block is
// first met: a converter call per text cost a grid sort most of its time.
constexpr quint16 kUnmapped = 0xFFFF; // no CP932 pair has 0xFF as its second byte

struct EncodeTable {
    // Read before the once flag: asking the flag at every character cost a large sort a fifth of its time.
    std::array<std::atomic<bool>, 256> ready{};
    std::array<std::once_flag, 256> asked;
    std::vector<quint16> code = std::vector<quint16>(65536, kUnmapped); // below 0x100: one byte; else two
};

const quint16 *encodeBlock(unsigned char high) {
    static EncodeTable table;
    quint16 *block = table.code.data() + std::size_t(high) * 256;
    if (table.ready[high].load(std::memory_order_acquire))
        return block;
    std::call_once(table.asked[high], [block, high] {
        if (high >= 0xD8 && high <= 0xDF)
            return; // surrogates: each pair or lone half is one "?"
        Converter c("CP932", "UTF-16LE");
        for (int low = 0; low < 256; ++low) {
            const char16_t unit = char16_t(high << 8 | low);
            c.reset();
            char *in = reinterpret_cast<char *>(const_cast<char16_t *>(&unit));
            size_t inLeft = 2;
            unsigned char out[8];
            char *o = reinterpret_cast<char *>(out);
            size_t oLeft = sizeof out;
            if (iconv(c.cd, &in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1) || inLeft != 0)
                continue;
            const auto n = o - reinterpret_cast<char *>(out);
            if (n == 1)
                block[low] = out[0];
            else if (n == 2 && out[0] >= 0x80)
                block[low] = quint16(out[0] << 8 | out[1]);
        }
    });
    table.ready[high].store(true, std::memory_order_release);
    return block;
}

} // namespace

char *WriteCp932(QStringView text, char *o) {
    const char16_t *p = text.utf16();
    const char16_t *end = p + text.size();
    while (p < end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            *o++ = char(u);
            continue;
        }
        if (QChar::isSurrogate(u)) {
            // Outside CP932, a pair as one character.
            if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p))
                ++p;
            *o++ = '?';
            continue;
        }
        const quint16 code = encodeBlock(u >> 8)[u & 0xFF];
        if (code == kUnmapped) {
            *o++ = '?';
        } else if (code < 0x100) {
            *o++ = char(code);
        } else {
            *o++ = char(code >> 8);
            *o++ = char(code & 0xFF);
        }
    }
    return o;
}

QByteArray ToCp932(QStringView text) {
    if (isAscii(text))
        return text.toLatin1();
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    out.truncate(WriteCp932(text, out.data()) - out.constData());
    return out;
}

QByteArray ToCp932(const QString &text) {
    return ToCp932(QStringView(text));
}

namespace {

constexpr char16_t kNoChar = 0xFFFF; // CP932 decodes nothing to U+FFFF

// Every byte and byte pair as the system's converter decodes them, asked once (the pairs of a lead byte when
// it is first met): a converter call per text costs several times the look-ups, and the table keeps the
// converter's results to the letter.
struct DecodeTable {
    DecodeTable();
    char16_t single[256]; // a byte by itself; kNoChar: not a character alone
    bool lead[256];       // the converter waits for a second byte
    std::array<std::once_flag, 256> asked;
    std::vector<char16_t> pair = std::vector<char16_t>(256 * 256, kNoChar); // lead × 256 + trail
};

// What the converter makes of `n` bytes alone: the character when it takes them all as one, `waits` when it
// asks for more.
char16_t decodeAlone(Converter &c, const char *bytes, size_t n, bool &waits) {
    c.reset();
    char *in = const_cast<char *>(bytes);
    size_t inLeft = n;
    char16_t out[4];
    char *o = reinterpret_cast<char *>(out);
    size_t oLeft = sizeof out;
    const bool failed = iconv(c.cd, &in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1);
    waits = failed && errno == EINVAL;
    return !failed && inLeft == 0 && o - reinterpret_cast<char *>(out) == 2 ? out[0] : kNoChar;
}

DecodeTable::DecodeTable() {
    Converter c("UTF-16LE", "CP932");
    for (int b = 0; b < 256; ++b) {
        const char one = char(b);
        bool waits = false;
        single[b] = decodeAlone(c, &one, 1, waits);
        lead[b] = waits;
    }
}

DecodeTable &decodeTable() {
    static DecodeTable table;
    return table;
}

// The characters of the pairs that begin with `lead`.
const char16_t *pairsOf(DecodeTable &t, unsigned char lead) {
    char16_t *row = t.pair.data() + std::size_t(lead) * 256;
    std::call_once(t.asked[lead], [row, lead] {
        Converter c("UTF-16LE", "CP932");
        for (int trail = 0; trail < 256; ++trail) {
            const char two[2] = {char(lead), char(trail)};
            bool waits = false;
            row[trail] = decodeAlone(c, two, 2, waits);
        }
    });
    return row;
}

} // namespace

QString FromCp932(const char *data, qsizetype size) {
    bool ascii = true;
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(data, size);
    DecodeTable &t = decodeTable();
    QString out(size, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    const auto *in = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = in[i];
        if (t.lead[b]) {
            // A lead byte without its pair becomes U+FFFD and the next byte is read by itself.
            const char16_t p = i + 1 < size ? pairsOf(t, b)[in[i + 1]] : kNoChar;
            *o++ = p == kNoChar ? char16_t(0xFFFD) : p;
            i += p == kNoChar ? 1 : 2;
        } else {
            *o++ = t.single[b] == kNoChar ? char16_t(0xFFFD) : t.single[b];
            ++i;
        }
    }
    out.truncate(o - reinterpret_cast<char16_t *>(out.data()));
    return out;
}

QString FromCp932(const QByteArray &bytes) {
    return FromCp932(bytes.constData(), bytes.size());
}

qsizetype NotInCp932At(QStringView text) {
    DecodeTable &t = decodeTable();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80)
            continue;
        if (QChar::isSurrogate(u))
            return i;
        // Held only when the bytes read back as the same character: U+2016 is written as the bytes of U+2225.
        const quint16 code = encodeBlock(u >> 8)[u & 0xFF];
        if (code == kUnmapped)
            return i;
        const char16_t back = code < 0x100 ? t.single[code] : pairsOf(t, code >> 8)[code & 0xFF];
        if (back != u)
            return i;
    }
    return -1;
}

QString NotInCp932Char(QStringView text) {
    const qsizetype i = NotInCp932At(text);
    if (i < 0)
        return QString();
    const bool pair = QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
                      QChar::isLowSurrogate(text[i + 1].unicode());
    return text.sliced(i, pair ? 2 : 1).toString();
}

QString NotInCp932Named(QStringView text) {
    const QString c = NotInCp932Char(text);
    if (c.isEmpty())
        return QString();
    const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
    return QStringLiteral("「") + c + QStringLiteral("」（U+") +
           QString::number(uint(code), 16).toUpper().rightJustified(4, u'0') + QStringLiteral("）");
}

qsizetype Cp932ByteLength(const QString &text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F)) {
            n += 1;
        } else if (QChar::isHighSurrogate(u)) {
            // Outside CP932: written as one "?".
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            n += 1;
        } else {
            n += 2;
        }
    }
    return n;
}

} // namespace doza
