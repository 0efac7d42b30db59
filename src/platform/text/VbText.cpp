/*
 * Reads numbers from text and writes them back. Reading passes over blanks, collects the accepted
 * characters in a buffer and converts them at the end, with radix numbers on a path of their own.
 * Formatting starts from the 15 significant digits that printf gives and does its rounding,
 * padding and grouping on the digit characters, so binary fractions don't disturb the result.
 * Whole numbers below 1e15 take shorter integer paths, being exact in a qint64.
 */
#include "platform/text/VbText.h"
#include "platform/text/VbValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QVarLengthArray>

namespace doza {

namespace {

bool skippedByVal(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Expects digits already checked against the radix. FFFF is 65535 and wraps to -1 as 16 bits,
// 10000 is 65536 and stays positive as 32 bits, and FFFFFFFF wraps to -1.
double radixValue(const QString &digits, int radix) {
    uint64_t v = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue() : c.toUpper().unicode() - u'A' + 10;
        v = v * radix + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull)
            return static_cast<double>(v); // VB overflows here; keep the magnitude
    }
    if (v <= 0xFFFF)
        return static_cast<int16_t>(static_cast<uint16_t>(v));
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

bool isDigitIn(QChar c, int radix) {
    if (radix == 16)
        return (c >= u'0' && c <= u'9') || (c.toUpper() >= u'A' && c.toUpper() <= u'F');
    if (radix == 8)
        return c >= u'0' && c <= u'7';
    return c >= u'0' && c <= u'9';
}

// Up to 15 digits without an exponent are read exactly as a whole number over a power of ten: both are exact
// doubles, so the one division rounds correctly, as the general parse does; anything else goes to it.
double ParseGathered(const char *text, qsizetype size) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    const bool negative = size > 0 && text[0] == '-';
    if (size > 0 && (text[0] == '-' || text[0] == '+'))
        ++i;
    int64_t whole = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9' && digits < 15) {
            whole = whole * 10 + (c - '0');
            ++digits;
            // At most 15, so the index stays inside kPowers.
            decimals += point ? 1 : 0;
        } else {
            return QString::fromLatin1(text, size).toDouble();
        }
    }
    const double v = double(whole) / kPowers[decimals];
    return negative ? -v : v;
}

} // namespace

std::optional<double> ValOrNone(const QString &text) {
    // Walks the text as given, passing over the skipped blanks, and gathers the number's characters in a small
    // buffer: the list screens call this for every cell, and building strings a character at a time cost more
    // than the parse.
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto next = [&]() {
        while (i < n && skippedByVal(p[i]))
            ++i;
    };
    // Gives a null character at the end of the text. It equals none of the characters tested for,
    // so the callers need no end check of their own.
    auto at = [&]() {
        next();
        return i < n ? p[i] : QChar();
    };

    if (at() == u'&') {
        QString s;
        // Blanks are dropped first so that fixed positions can be used: "& H 1F" is read as
        // "&H1F", 31.
        for (qsizetype k = i; k < n; ++k)
            if (!skippedByVal(p[k]))
                s += p[k];
        const QChar kind = s.size() > 1 ? s.at(1).toUpper() : QChar();
        const int radix = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (radix == 0)
            return std::nullopt;
        QString digits;
        for (qsizetype k = 2; k < s.size() && isDigitIn(s.at(k), radix); ++k)
            digits += s.at(k);
        if (digits.isEmpty())
            return std::nullopt;
        return radixValue(digits, radix);
    }

    QVarLengthArray<char, 64> number;
    // Call only after at() has accepted the character: at() moves i past the blanks, and what it
    // accepted is ASCII, so the cast to char loses nothing.
    auto take = [&]() { number.append(char(p[i++].unicode())); };
    if (at() == u'+' || at() == u'-')
        take();
    bool any = false;
    while (isDigitIn(at(), 10)) {
        take();
        any = true;
    }
    if (at() == u'.') {
        take();
        while (isDigitIn(at(), 10)) {
            take();
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    const QChar e = at().toUpper();
    if (e == u'E' || e == u'D') {
        ++i;
        // Kept so that an exponent without digits can be taken back: "12E+" reads 12.
        const qsizetype mantissa = number.size();
        number.append('e');
        if (at() == u'+' || at() == u'-')
            take();
        bool digits = false;
        while (isDigitIn(at(), 10)) {
            take();
            digits = true;
        }
        if (!digits)
            number.resize(mantissa);
    }
    return ParseGathered(number.constData(), number.size());
}

double Val(const QString &text) {
    return ValOrNone(text).value_or(0);
}

QString VbFormat(double value, const QString &pattern) {
    // Zero padding of a whole number, the form the sort keys use, without printing the digits first.
    if (!pattern.isEmpty() && std::abs(value) < 1e15 && value == std::trunc(value) &&
        std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c == u'0'; })) {
        // The minus comes on top of the padded width: -12 with "0000" gives "-0012".
        const QString digits = QString::number(static_cast<qint64>(std::abs(value))).rightJustified(pattern.size(), u'0');
        return value < 0 ? QLatin1Char('-') + digits : digits;
    }
    const qsizetype dot = pattern.indexOf(u'.');
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool grouping = intPattern.contains(u',');
    const qsizetype minInt = intPattern.count(u'0');
    const qsizetype fracMax = fracPattern.count(u'0') + fracPattern.count(u'#');
    const qsizetype fracMin = fracPattern.count(u'0');

    // The value as printed: 15 significant digits and a decimal exponent.
    char buf[64];
    // 2.675 prints as 2.67500000000000e+00, which leaves the digits 267500000000000 and exponent
    // 0.
    std::snprintf(buf, sizeof buf, "%.14e", value < 0 ? -value : value);
    QByteArray digits;
    for (const char *p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);

    // Round half away from zero at the last decimal kept.
    const qsizetype keep = exp10 + 1 + fracMax;
    // Even the first digit lies beyond the rounding place, as for 0.004 with "0.0", so the result
    // is zero. When keep is exactly 0 the first digit still decides: 0.05 with "0.0" gives "0.1".
    if (keep < 0) {
        digits = "0";
        exp10 = 0;
    } else if (keep < digits.size()) {
        const bool up = digits.at(keep) >= '5';
        digits.truncate(keep);
        if (up) {
            qsizetype k = keep - 1;
            // The carry runs left through the nines. 9.99 with "0.0" keeps "99", turns it into
            // "00" and then needs a new leading 1 and a higher exponent, giving "10.0".
            while (k >= 0 && digits.at(k) == '9')
                digits[k--] = '0';
            if (k >= 0) {
                digits[k] = static_cast<char>(digits.at(k) + 1);
            } else {
                digits.prepend('1');
                ++exp10;
            }
        }
        if (digits.isEmpty()) {
            digits = "0";
            exp10 = 0;
        }
    }

    QString intPart, fracPart;
    for (qsizetype k = 0; k <= exp10; ++k)
        intPart += QLatin1Char(k < digits.size() ? digits.at(k) : '0');
    for (qsizetype k = 0; k < fracMax; ++k) {
        // Negative for the zeros between the point and the first digit: 0.05 has exponent -2, so
        // its first decimal has position -1 and is written as 0.
        const qsizetype pos = exp10 + 1 + k;
        fracPart += QLatin1Char(pos >= 0 && pos < digits.size() ? digits.at(pos) : '0');
    }
    // All leading zeros go first and only those the pattern demands come back, so 0.5 gives "0.5"
    // with "0.0" but ".5" with "#.0".
    while (intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    while (fracPart.size() > fracMin && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Judged after rounding, so that -0.001 with "0.00" gives "0.00" without a minus.
    bool zero = true;
    for (QChar c : intPart + fracPart)
        if (c != u'0')
            zero = false;

    // Works from the right, so an insertion doesn't shift the places still to come: 1234567
    // becomes "1234,567", then "1,234,567". Padding zeros are grouped as well.
    if (grouping)
        for (qsizetype k = intPart.size() - 3; k > 0; k -= 3)
            intPart.insert(k, u',');

    QString out = intPart;
    // The point stays even if no decimal is left: 5 with "0.##" gives "5.".
    if (dot >= 0)
        out += u'.' + fracPart;
    if (value < 0 && !zero)
        out.prepend(u'-');
    return out;
}

QString RTrimBlanks(const QString &text) {
    qsizetype e = text.size();
    while (e > 0 && text.at(e - 1) == u' ')
        --e;
    return text.left(e);
}

QString LTrim(const QString &text) {
    qsizetype b = 0;
    while (b < text.size() && text.at(b) == u' ')
        ++b;
    return text.mid(b);
}

QString Trim(const QString &text) {
    return LTrim(RTrimBlanks(text));
}

QString CStr(double value)
{
    // Whole numbers print the same through integer formatting, far faster than the shortest-digits search.
    if (value != 0 && std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(static_cast<qint64>(value));
    // Fifteen digits hide binary noise: 0.1 + 0.2 prints "0.3". From 1e15 on this form switches to
    // an exponent, "1e+15", whose letter is then raised.
    QString t = QString::number(value, 'g', 15);
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e >= 0)
        t[e] = QLatin1Char('E');
    return t;
}

} // namespace doza
