/*
 * Measures, cuts and checks text by its size in code page 932, where an ASCII character takes one
 * byte and a kanji two. Byte positions count from 1. The line counters, the checks and
 * WrapTextBytes share cutLines, so they agree on what a line is. The two public checks run through
 * checkText, which answers an empty text for accepted input and a message otherwise. Small helpers
 * for line breaks, numerals and flags follow.
 */
#include "common/TextBytes.h"

#include <QByteArray>
#include <QList>
#include <cmath>
#include <limits>
#include <optional>

#include "common/RecordHelpers.h"
#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Bytes of one character (a surrogate pair is one character, written as one "?").
qsizetype charBytes(QStringView ch) {
    const char16_t u = ch.front().unicode();
    // ASCII and half-width katakana take one byte, so they skip the conversion.
    if (u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F))
        return 1;
    return ToCp932(ch.toString()).size();
}

// Length in UTF-16 units of the character at i.
qsizetype charSize(const QString &text, qsizetype i) {
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// The lines the counters see: a CR within the width ends a line (its LF is skipped, a blank line is not
// kept); otherwise the line is cut at the width. Stops after maxLines lines.
QList<QByteArray> cutLines(QByteArray rest, qsizetype width, int maxLines) {
    if (width < 1)
        width = 1;
    QList<QByteArray> lines;
    while (!rest.isEmpty() && lines.size() < maxLines) {
        const qsizetype cr = rest.indexOf('\r');
        // A CR exactly at the width still ends that line: with width 4, "abcd\r\nef" gives "abcd",
        // then a blank rest that is dropped, then "ef", so two lines.
        if (cr < 0 || cr >= width) {
            lines << rest.left(width);
            rest = rest.mid(width);
        } else {
            const QByteArray line = rest.left(cr);
            rest = rest.mid(cr + 2);
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

// Rounds a start position as VB does when it takes a Long (half to even).
std::optional<qint64> positionOf(const QVariant &v) {
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    double d = 0;
    if (v.typeId() == QMetaType::QString) {
        const auto n = CDblText(v.toString());
        if (!n)
            return std::nullopt;
        d = *n;
    } else {
        bool ok = false;
        d = v.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // The range check keeps the result within an int, which MidB_Ansi relies on when it narrows
    // the position.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(d));
}

QString checkText(const QString &text, double byteLimit, qint16 lineWidth, qint16 lineLimit, bool zenkaku) {
    if (Trim(text).isEmpty())
        return QString();
    const QString trimmed = RTrimBlanks(text);
    const qsizetype bytes = ToCp932(trimmed).size();
    if (double(bytes) > byteLimit)
        return QString::fromUtf8(kMsgTooManyChars);
    // Widening turns a one-byte "A" into two bytes, so growth reveals half-width characters. A
    // half-width comma is refused by its own test.
    if (zenkaku && (ToCp932(ToWide(trimmed)).size() > bytes || text.contains(u',')))
        return QString::fromUtf8(kMsgHalfWidthMixed);
    // A line limit of 0 turns the line check off.
    if (lineLimit != 0) {
        const qint16 lines = zenkaku ? CountLinesWide(text, lineWidth) : CountLinesBytes(text, lineWidth);
        if (lines > lineLimit)
            return QString::fromUtf8(kMsgTooManyLines);
    }
    return QString();
}

} // namespace

qint16 AnsiLen(const QString &text) {
    const qsizetype nul = text.indexOf(QChar(0));
    const qsizetype bytes = ToCp932(nul < 0 ? text : text.left(nul)).size();
    // Longer texts report 32767 instead of wrapping to a negative number.
    return static_cast<qint16>(std::min<qsizetype>(bytes, std::numeric_limits<qint16>::max()));
}

qint32 AnsiByteLen(const QVariant &value) {
    return static_cast<qint32>(ToCp932(Nz_Str(value)).size());
}

QVariant MidB_Ansi(const QVariant &text, const QVariant &start, qint16 length) {
    if (text.isNull() || !text.isValid())
        return QVariant();
    const QString s = Nz_Str(text);
    const auto from = positionOf(start);
    // A start that is null, not numeric or out of range gives the whole text back, not an empty
    // one.
    if (!from)
        return s;
    // The cast of the length is needed: a qint16 would match this overload better on that argument
    // and make the call ambiguous.
    return MidB_Ansi(s, static_cast<int>(*from), int(length));
}

QString MidB_Ansi(const QString &text, int start, int length) {
    if (start < 1 || length < 0)
        return text;
    const QByteArray bytes = ToCp932(text);
    if (start > bytes.size())
        return QString();
    // The cut is by bytes and can split a two-byte character. From "あいう", start 3 and length 2
    // give "い".
    return FromCp932(bytes.mid(start - 1, length));
}

// Works like MidB_Ansi but keeps characters whole: one that straddles the start is skipped, and
// one that would exceed the count is left out. From "あいう", start 2 and count 3 give "い". A start
// below 1 begins at the first character.
QString MidByAnsiBytes(const QString &text, qint32 start, qint32 count) {
    qsizetype i = 0;
    qint64 dropped = 0;
    while (dropped < qint64(start) - 1) {
        if (i >= text.size())
            return QString();
        const qsizetype n = charSize(text, i);
        dropped += charBytes(QStringView(text).mid(i, n));
        i += n;
    }
    qsizetype end = i;
    qint64 taken = 0;
    while (end < text.size()) {
        const qsizetype n = charSize(text, end);
        const qsizetype b = charBytes(QStringView(text).mid(end, n));
        if (taken + b > count)
            break;
        taken += b;
        end += n;
    }
    return text.mid(i, end - i);
}

qint32 InStrB_Ansi(const QVariant &text, const QVariant &searched) {
    if (text.isNull() || !text.isValid() || searched.isNull() || !searched.isValid())
        return 0;
    const QByteArray t = ToCp932(Nz_Str(text));
    if (t.isEmpty())
        return 0;
    // A miss is -1 and becomes 0; "い" in "あい" is at byte index 2 and gives 3.
    return static_cast<qint32>(t.indexOf(ToCp932(Nz_Str(searched))) + 1);
}

QString CheckTextLength(const QString &text, double byteLimit, qint16 lineWidth, qint16 lineLimit) {
    return checkText(text, byteLimit, lineWidth, lineLimit, false);
}

QString CheckZenkakuText(const QString &text, double byteLimit, qint16 lineWidth, qint16 lineLimit) {
    return checkText(text, byteLimit, lineWidth, lineLimit, true);
}

qint16 CountLinesBytes(const QString &text, qint16 lineWidth) {
    // The count stops at 20, so 20 means twenty or more.
    return static_cast<qint16>(cutLines(ToCp932(RTrimBlanks(text)), lineWidth, 20).size());
}

qint16 CountLinesWide(const QString &text, qint16 lineWidth) {
    // Widening comes first, so "abc" at width 2 counts three lines here but two in
    // CountLinesBytes. Here 10 means ten or more.
    return static_cast<qint16>(cutLines(ToCp932(ToWide(RTrimBlanks(text))), lineWidth, 10).size());
}

QString WrapTextBytes(const QString &text, qint16 width) {
    const QString trimmed = RTrimBlanks(text);
    if (trimmed.isEmpty())
        return text;
    const QList<QByteArray> pieces = cutLines(ToCp932(ToWide(trimmed)), width, 10);
    QByteArray joined;
    for (const QByteArray &p : pieces)
        joined += p;
    // The pieces are joined without their line breaks and cut to one width, so the answer holds at
    // most that many bytes of widened text; a width of 0 or less leaves none.
    return FromCp932(joined.left(std::max<qint16>(width, 0)));
}

QString TrimNoCrLf(const QString &text) {
    // Breaks go before trimming, so the blank in "ab \r\n" is trimmed too.
    return Trim(QString(text).remove(QStringLiteral("\r\n")));
}

QVariant RemoveCrLf(QVariant &value) {
    if (value.isNull() || !value.isValid())
        return value;
    const QString s = Nz_Str(value);
    if (s.isEmpty())
        return value;
    // Changes the caller's value as well as returning it. Only CR LF pairs go; a lone CR or LF
    // stays.
    value = QString(s).remove(QStringLiteral("\r\n"));
    return value;
}

bool IsKanjiNumeral(const QString &ch) {
    static const QString numerals = QStringLiteral("一二三四五六七八九十");
    // Takes a single character only, so "十一" is refused.
    return ch.size() == 1 && numerals.contains(ch.at(0));
}

bool IsNumberOrKanjiNumeral(const QString &text) {
    return IsNumeric(text) || IsKanjiNumeral(text);
}

// Text other than empty or "0" becomes "1", even "00".
QString FlagText01(const QString &text) {
    if (text.isEmpty() || text == QLatin1String("0"))
        return text;
    return QStringLiteral("1");
}

double IIfZeroNz(QVariant &test, QVariant &whenZero, QVariant &otherwise) {
    // All three arguments are overwritten with their Nz_Num results, whichever one is returned.
    test = Nz_Num(test);
    whenZero = Nz_Num(whenZero);
    otherwise = Nz_Num(otherwise);
    return test.toDouble() == 0 ? whenZero.toDouble() : otherwise.toDouble();
}

} // namespace doza
