/*
 * Reads a text as a number only if all of it belongs to the number. The text is narrowed and
 * trimmed first, so the later checks need only know the half-width characters. A radix number is
 * checked here and then handed to Val; a decimal one is scanned left to right with one shared
 * position, and anything left over after the trailing sign makes the reading fail.
 */
#include "platform/text/VbNumeric.h"

#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads [digits with ","] [. digits] [E/D [sign] digits] from pos; the number text without separators, or
// the empty text when no digit was read. pos is left after what was read.
QString readNumber(const QString &s, qsizetype &pos) {
    QString out;
    bool digits = false;
    // A comma counts only after a digit and is dropped: "1,234.5" gives "1234.5", while ",5" gives
    // nothing.
    while (pos < s.size() && (isDigit(s.at(pos)) || (s.at(pos) == u',' && digits))) {
        if (s.at(pos) != u',') {
            out += s.at(pos);
            digits = true;
        }
        ++pos;
    }
    if (pos < s.size() && s.at(pos) == u'.') {
        out += u'.';
        ++pos;
        while (pos < s.size() && isDigit(s.at(pos))) {
            out += s.at(pos++);
            digits = true;
        }
    }
    if (!digits)
        return QString();
    if (pos < s.size() && (s.at(pos).toUpper() == u'E' || s.at(pos).toUpper() == u'D')) {
        qsizetype k = pos + 1;
        QString exponent = QStringLiteral("e");
        if (k < s.size() && (s.at(k) == u'+' || s.at(k) == u'-'))
            exponent += s.at(k++);
        bool any = false;
        while (k < s.size() && isDigit(s.at(k))) {
            exponent += s.at(k++);
            any = true;
        }
        if (!any)
            return QString(); // "1E" is not a number
        out += exponent;
        pos = k;
    }
    return out;
}

} // namespace

std::optional<double> CDblText(const QString &text) {
    QString s = ToNarrow(text);
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    s = s.mid(b, e - b);
    if (s.isEmpty())
        return std::nullopt;

    if (s.startsWith(u'&')) {
        const QChar kind = s.size() > 1 ? s.at(1).toUpper() : QChar();
        const bool hex = kind == u'H';
        if (!hex && kind != u'O')
            return std::nullopt;
        if (s.size() == 2)
            return std::nullopt;
        // Val would stop quietly at the first wrong character, so each digit is tested beforehand:
        // "&H1G" is refused instead of reading 1.
        for (qsizetype k = 2; k < s.size(); ++k) {
            const QChar c = s.at(k).toUpper();
            const bool ok = hex ? (isDigit(c) || (c >= u'A' && c <= u'F')) : (c >= u'0' && c <= u'7');
            if (!ok)
                return std::nullopt;
        }
        return Val(s);
    }

    bool negative = false;
    bool signSeen = false;
    bool currencySeen = false;
    qsizetype pos = 0;
    auto skipBlanks = [&] {
        while (pos < s.size() && isBlank(s.at(pos)))
            ++pos;
    };
    const bool parens = s.startsWith(u'(') && s.endsWith(u')');
    if (parens) {
        s = s.mid(1, s.size() - 2);
        negative = true;
        // The parentheses use up the one sign allowed, so "(5)" reads -5 but "(-5)" is refused.
        signSeen = true;
    }
    // Leading sign and currency sign, in either order.
    for (int round = 0; round < 2; ++round) {
        skipBlanks();
        if (pos >= s.size())
            break;
        const QChar c = s.at(pos);
        // A second sign is not consumed; readNumber then finds no digit and the text is refused,
        // as with "--5".
        if ((c == u'+' || c == u'-') && !signSeen) {
            negative = c == u'-';
            signSeen = true;
            ++pos;
        } else if (c == u'\\' && !currencySeen) {
            currencySeen = true;
            ++pos;
        }
    }
    skipBlanks();
    QString number = readNumber(s, pos);
    if (number.isEmpty())
        return std::nullopt;
    skipBlanks();
    // "5-" reads -5. In "-5-" the last sign stays unread and fails the end check.
    if (pos < s.size() && !signSeen && (s.at(pos) == u'+' || s.at(pos) == u'-')) {
        negative = s.at(pos) == u'-';
        ++pos;
        skipBlanks();
    }
    if (pos != s.size())
        return std::nullopt;
    bool ok = false;
    const double v = number.toDouble(&ok);
    // An exponent too large for a double, as in "1E999", ends here.
    if (!ok)
        return std::nullopt;
    return negative ? -v : v;
}

bool IsNumeric(const QString &text) {
    return CDblText(text).has_value();
}

} // namespace doza
