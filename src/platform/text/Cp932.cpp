#include "platform/text/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace doza {

namespace {

struct Converter {
    iconv_t cd;
    Converter(const char *to, const char *from) : cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
    void reset() { iconv(cd, nullptr, nullptr, nullptr, nullptr); }
};

Converter &encoder()
{
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

Converter &decoder()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

bool isAscii(const QString &s)
{
    for (QChar ch : s)
        if (ch.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QByteArray ToCp932(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    Converter &c = encoder();
    c.reset();
    QByteArray out;
    out.reserve(text.size() * 2);
    char buf[4096];
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    while (p < end) {
        // One character (or surrogate pair) at a time only when the bulk conversion stops on it.
        char *in = reinterpret_cast<char *>(const_cast<QChar *>(p));
        size_t inLeft = static_cast<size_t>(end - p) * 2;
        char *o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(c.cd, &in, &inLeft, &o, &oLeft);
        out.append(buf, o - buf);
        p = reinterpret_cast<const QChar *>(in);
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG)
                continue;
            // Unmappable or lone surrogate: one "?" per character.
            if (p->isHighSurrogate() && p + 1 < end && (p + 1)->isLowSurrogate())
                p += 2;
            else
                p += 1;
            out.append('?');
            c.reset();
        }
    }
    return out;
}

QString FromCp932(const char *data, qsizetype size)
{
    bool ascii = true;
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(data, size);
    Converter &c = decoder();
    c.reset();
    QString out;
    out.reserve(size);
    char buf[8192];
    char *in = const_cast<char *>(data);
    size_t inLeft = static_cast<size_t>(size);
    while (inLeft > 0) {
        char *o = buf;
        size_t oLeft = sizeof buf;
        size_t r = iconv(c.cd, &in, &inLeft, &o, &oLeft);
        out.append(QStringView(reinterpret_cast<const char16_t *>(buf), (o - buf) / 2));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // Invalid or incomplete sequence: replace the lead byte and go on with the next one.
            out.append(QChar(0xFFFD));
            ++in;
            --inLeft;
            c.reset();
        }
    }
    return out;
}

QString FromCp932(const QByteArray &bytes) { return FromCp932(bytes.constData(), bytes.size()); }

qsizetype Cp932ByteLength(const QString &text)
{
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
