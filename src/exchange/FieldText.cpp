/*
 * Converts values to numbers and text, cuts and escapes texts for writing, and takes text lines
 * apart again. On the way in, ReadRawLine collects the bytes of a line, DecodeCp932Strict turns
 * them into text or refuses them, and SplitQuotedFields cuts that text into fields and puts
 * markers back when asked. On the way out, the cut, the zero fill and the escapes work on the bare
 * text, before a caller quotes it. Apart from constant tables nothing is kept between calls.
 */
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

// Blanks count as content: a text of one space is not empty.
bool IsEmptyFieldValue(const QVariant &v) {
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

std::optional<double> FieldNumberOf(const QVariant &v) {
    // Has to come before the null test, because an unset QVariant reports isNull() as well and
    // would give nothing instead of 0.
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
        // A surrogate pair is measured and taken as one character, so the cut cannot separate its
        // halves.
        const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const qsizetype w = n == 1 && text.at(i).unicode() < 0x80 ? 1 : Cp932ByteLength(text.mid(i, n));
        // With a limit of 5 bytes and three double-byte characters, two are taken (4 bytes) and
        // the third would make 6, so the result has 4 bytes.
        if (used + w > bytes)
            break;
        used += w;
        i += n;
    }
    return text.left(i);
}

QString ZeroFilledCode(const QVariant &value, int length) {
    const std::optional<double> d = FieldNumberOf(value);
    // With length 5 the number 12 and the text "12" both give "00012", while "A1" is no number and
    // stays "A1".
    return d ? VbFormat(*d, QString(length, u'0')) : FieldTextOf(value);
}

QString EscapeControls(const QString &text) {
    if (!text.contains(u'\r') && !text.contains(u'\n') && !text.contains(u'\t'))
        return text;
    QString t = text;
    // The pair goes first; otherwise it would be written as "@CR@@LF@".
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
    // A text that held "@CR@" as its own characters before the escaping comes back with a CR in
    // it; FieldMarkerIn finds such texts beforehand.
    t.replace(QStringLiteral("@CRLF@"), QStringLiteral("\r\n"));
    t.replace(QStringLiteral("@CR@"), QStringLiteral("\r"));
    t.replace(QStringLiteral("@LF@"), QStringLiteral("\n"));
    t.replace(QStringLiteral("@TAB@"), QStringLiteral("\t"));
    return t;
}

namespace {

// The marker texts of the formats that prescribe them and the characters they stand for; the separator's own
// marker is "??@@@@@??".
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

} // namespace

QString RestoredFieldMarkers(QString f, QStringView separator, bool wideStands) {
    // The markers all contain "@", in full width U+FF20, so a field without either needs no
    // replacing.
    if (!f.contains(u'@') && !(wideStands && f.contains(QChar(0xFF20))))
        return f;
    for (const Placeholder &p : fixedPlaceholders()) {
        f.replace(p.stand, p.character);
        if (wideStands)
            f.replace(ToWide(p.stand), p.character);
    }
    // The separator goes in last, so that a character put back for it is not taken for part of a
    // fixed marker.
    f.replace(kSeparatorStand, separator.toString());
    if (wideStands)
        f.replace(ToWide(kSeparatorStand), separator.toString());
    return f;
}

QStringList SplitQuotedFields(QStringView line, QStringView separator, QuoteRule rule, FieldMarkers markers) {
    QStringList fields;
    QString field;
    bool inside = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = line.at(i);
        // A quote outside quotes opens a quoted stretch wherever it stands, so ab"c,d" is the
        // single field abc,d.
        if (ch == u'"') {
            if (!inside) {
                inside = true; // the quote itself goes
                ++i;
                continue;
            }
            // QuoteRunInField says how many quotes of the run are text and whether the run closes
            // the field. Its length moves the loop on, so it must be at least 1.
            const QuotedFieldQuotes run = QuoteRunInField(line, i, separator, rule);
            field.append(QString(run.literals, u'"'));
            inside = !run.closes;
            i += run.length;
        } else if (!inside && !separator.isEmpty() && line.sliced(i).startsWith(separator)) {
            fields << field;
            field.clear();
            i += separator.size();
        } else {
            field += ch;
            ++i;
        }
    }
    // The last field is added unconditionally: "a," gives two fields, and a quote left open simply
    // ends with the line.
    fields << field;
    // Markers are put back after the split, so a restored quote or separator cannot divide a
    // field.
    if (markers != FieldMarkers::Kept)
        for (QString &f : fields)
            f = RestoredFieldMarkers(std::move(f), separator, markers == FieldMarkers::RestoredWide);
    return fields;
}

QStringList SplitQuotedLine(const QString &line, QChar separator, bool wideStands, QuoteRule rule) {
    return SplitQuotedFields(line, QStringView(&separator, 1), rule,
                             wideStands ? FieldMarkers::RestoredWide : FieldMarkers::Restored);
}

QString FieldMarkerIn(QStringView text) {
    static const QString words[] = {
        QStringLiteral("()@@@@@()"), QStringLiteral("??@@@@@??"), QStringLiteral("$$@@@@@$$"),
        QStringLiteral("##@@@@@##"), QStringLiteral("!!@@@@@!!"), QStringLiteral("@CRLF@"),
        QStringLiteral("@CR@"),      QStringLiteral("@LF@"),      QStringLiteral("@TAB@")};
    qsizetype first = -1;
    QString found;
    // The earliest position wins, not the order of the list: "a@LF@()@@@@@()" gives "@LF@".
    for (const QString &w : words)
        if (const qsizetype at = text.indexOf(w); at >= 0 && (first < 0 || at < first)) {
            first = at;
            found = w;
        }
    return found;
}

bool ReadRawLine(QIODevice &device, QByteArray &line) {
    line.clear();
    if (device.atEnd())
        return false;
    // Taken a block at a time up to the line's end: reading up to the next LF would take the whole rest of a
    // file whose lines end in a CR alone, once for every line.
    char block[4096];
    for (;;) {
        // peek leaves the position where it is, so only the bytes up to the line's end are
        // consumed below.
        const qint64 n = device.peek(block, sizeof block);
        // The last line may have no line end; what was gathered still counts as a line. A failed
        // read ends here too, so the caller has to look at the device's error state.
        if (n <= 0)
            return true;
        const char *end = block + n;
        const char *stop =
            std::find_if(static_cast<const char *>(block), end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(block, stop - block);
        // No line end within this block: all of it belongs to the line, and the next block carries
        // on.
        if (stop == end) {
            device.skip(n);
            continue;
        }
        device.skip(stop - block + 1);
        if (*stop == '\r') {
            // The LF of a pair may lie beyond the block, so it is looked for in the device and not
            // in the buffer.
            char next = 0;
            if (device.peek(&next, 1) == 1 && next == '\n')
                device.skip(1);
        }
        return true;
    }
}

std::optional<QString> DecodeCp932Strict(const QByteArray &bytes) {
    QString text = FromCp932(bytes);
    // U+FFFD is what a decoder puts in for bytes it cannot read, and CP932 has no code for it, so
    // finding it means a broken sequence.
    if (text.contains(QChar(0xFFFD)))
        return std::nullopt;
    return text;
}

} // namespace doza
