#include "common/AddressText.h"

#include <QStringList>

#include "platform/text/VbText.h"

namespace doza {

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

bool isDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QChar(0xFF10) && c <= QChar(0xFF19));
}

bool isSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Full-width minus, long vowel mark and their half-width forms.
bool isDash(QChar c) {
    return c == QChar(0xFF0D) || c == QChar(0x30FC) || c == QLatin1Char('-') || c == QChar(0xFF70);
}

// Leftmost position where a list marker, a dash or a comma begins; -1 when none.
qsizetype firstListMark(const QString &text) {
    static const QStringList marks = {U("外"), U("他"), U("ほか"), U("のうち"), U("－"),
                                      U("ー"), U("-"),  U("、"),   U("，")};
    qsizetype first = -1;
    for (const QString &m : marks) {
        const qsizetype at = text.indexOf(m);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return first;
}

} // namespace

QString AddressTownPart(const QString &location) {
    const QString chome = U("丁目");
    if (const qsizetype at = location.indexOf(chome); at >= 0)
        return location.left(at + chome.size());

    if (const qsizetype ban = location.indexOf(U("番")); ban >= 0) {
        qsizetype end = ban;
        while (end > 0 && isDigit(location[end - 1]))
            --end;
        return location.left(end);
    }

    const QString choda = U("丁田");
    if (const qsizetype at = location.indexOf(choda); at >= 0)
        return location.left(at + choda.size());

    const QString text = RTrimBlanks(location);
    const qsizetype mark = firstListMark(text);
    if (mark >= 0 && mark < text.size() - 1) {
        qsizetype end = mark;
        while (end > 0 && (isSpace(text[end - 1]) || isDigit(text[end - 1])))
            --end;
        return text.left(end);
    }

    qsizetype end = text.size();
    while (end > 0 && (isDigit(text[end - 1]) || isDash(text[end - 1])))
        --end;
    return text.left(end);
}

} // namespace doza
