#include "exchange/FieldText.h"

#include <QIODevice>
#include <algorithm>
#include <vector>

#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

bool IsEmptyFieldValue(const QVariant &v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

std::optional<double> FieldNumberOf(const QVariant &v) {
    if (!v.isValid())
        return 0.0;
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return CDblText(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QString FieldTextOf(const QVariant &v) {
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? CStr(d) : v.toString();
}

QString FieldNumberText(double value) {
    return CStr(value);
}

double FieldNumberRead(const QString &text) {
    return Val(text);
}

QString LeftCp932Bytes(const QString &text, qsizetype bytes) {
    // Most texts fit: no cut needed when even two bytes a character stays within the limit.
    if (text.size() * 2 <= bytes)
        return text;
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const qsizetype w = n == 1 && text.at(i).unicode() < 0x80 ? 1 : Cp932ByteLength(text.mid(i, n));
        if (used + w > bytes)
            break;
        used += w;
        i += n;
    }
    return text.left(i);
}

QString ZeroFilledCode(const QVariant &value, int length) {
    const std::optional<double> d = FieldNumberOf(value);
    return d ? VbFormat(*d, QString(length, u'0')) : FieldTextOf(value);
}

QString EscapeControls(const QString &text) {
    if (!text.contains(u'\r') && !text.contains(u'\n') && !text.contains(u'\t'))
        return text;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("@CRLF@"));
    t.replace(u'\r', QStringLiteral("@CR@"));
    t.replace(u'\n', QStringLiteral("@LF@"));
    t.replace(u'\t', QStringLiteral("@TAB@"));
    return t;
}

QString UnescapeControls(const QString &text) {
    if (!text.contains(u'@'))
        return text;
    QString t = text;
    t.replace(QStringLiteral("@CRLF@"), QStringLiteral("\r\n"));
    t.replace(QStringLiteral("@CR@"), QStringLiteral("\r"));
    t.replace(QStringLiteral("@LF@"), QStringLiteral("\n"));
    t.replace(QStringLiteral("@TAB@"), QStringLiteral("\t"));
    return t;
}

namespace {

// Characters a quoted field may hold that the split would otherwise break, and their stand-ins; the
// separator's own stand-in is "??@@@@@??".
struct Placeholder {
    QChar character;
    QString stand;
};
const std::vector<Placeholder> &fixedPlaceholders() {
    static const std::vector<Placeholder> list = {{QChar(u'"'), QStringLiteral("()@@@@@()")},
                                                  {QChar(0x201D), QStringLiteral("$$@@@@@$$")},
                                                  {QChar(0x201C), QStringLiteral("##@@@@@##")},
                                                  {QChar(0xFF0C), QStringLiteral("!!@@@@@!!")}};
    return list;
}
const QString kSeparatorStand = QStringLiteral("??@@@@@??");

void restore(QString &f, QChar separator, bool wideStands) {
    if (!f.contains(u'@') && !(wideStands && f.contains(QChar(0xFF20))))
        return;
    for (const Placeholder &p : fixedPlaceholders()) {
        f.replace(p.stand, p.character);
        if (wideStands)
            f.replace(ToWide(p.stand), p.character);
    }
    f.replace(kSeparatorStand, separator);
    if (wideStands)
        f.replace(ToWide(kSeparatorStand), separator);
}

} // namespace

QStringList SplitQuotedLine(const QString &line, QChar separator, bool wideStands, QuoteRule rule) {
    QString marked;
    marked.reserve(line.size());
    bool inside = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = line.at(i);
        if (ch == u'"') {
            if (!inside) {
                inside = true; // the quote itself goes
                continue;
            }
            const QuotedFieldQuotes run = QuoteRunInField(line, i, QStringView(&separator, 1), rule);
            for (qsizetype k = 0; k < run.literals; ++k)
                marked += fixedPlaceholders()[0].stand;
            inside = !run.closes;
            i += run.length - 1;
        } else if (ch == separator && inside)
            marked += kSeparatorStand;
        else if (ch == QChar(0x201D))
            marked += fixedPlaceholders()[1].stand;
        else if (ch == QChar(0x201C))
            marked += fixedPlaceholders()[2].stand;
        else if (ch == QChar(0xFF0C))
            marked += fixedPlaceholders()[3].stand;
        else
            marked += ch;
    }
    QStringList fields = marked.split(separator);
    for (QString &f : fields)
        restore(f, separator, wideStands);
    return fields;
}

bool ReadRawLine(QIODevice &device, QByteArray &line) {
    line.clear();
    if (device.atEnd())
        return false;
    // Taken a block at a time up to the line's end: reading up to the next LF would take the whole rest of a
    // file whose lines end in a CR alone, once for every line.
    char block[4096];
    for (;;) {
        const qint64 n = device.peek(block, sizeof block);
        if (n <= 0)
            return true;
        const char *end = block + n;
        const char *stop =
            std::find_if(static_cast<const char *>(block), end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(block, stop - block);
        if (stop == end) {
            device.skip(n);
            continue;
        }
        device.skip(stop - block + 1);
        if (*stop == '\r') {
            char next = 0;
            if (device.peek(&next, 1) == 1 && next == '\n')
                device.skip(1);
        }
        return true;
    }
}

std::optional<QString> DecodeCp932Strict(const QByteArray &bytes) {
    QString text = FromCp932(bytes);
    if (text.contains(QChar(0xFFFD)))
        return std::nullopt;
    return text;
}

} // namespace doza
