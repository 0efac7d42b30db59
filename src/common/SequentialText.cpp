#include "common/SequentialText.h"

#include "platform/text/CsvQuote.h"

namespace doza {

QString SequentialQuoted(const QString &text) {
    return CsvQuoted(text, CsvLineBreaks::Keep);
}

QString SequentialNumber(double value) {
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

SequentialItemReader::SequentialItemReader(const QString &text) : m_text(text) {}

// Items are split off as they are asked for: a caller that wants the first items only reads no further.
std::optional<QString> SequentialItemReader::text() {
    const QString &text = m_text;
    const auto endsItem = [&](qsizetype i) {
        return text[i] == QLatin1Char(',') || text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n');
    };
    qsizetype i = m_pos;
    const qsizetype n = text.size();
    if (i >= n)
        return std::nullopt;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    QString value;
    if (i < n && text[i] == QLatin1Char('"')) {
        ++i;
        // The text up to the closing quote, taken in runs between quotes.
        while (i < n) {
            const qsizetype quote = text.indexOf(QLatin1Char('"'), i);
            if (quote < 0) {
                value += QStringView(text).mid(i);
                i = n;
                break;
            }
            value += QStringView(text).mid(i, quote - i);
            i = quote + 1;
            if (i < n && text[i] == QLatin1Char('"')) {
                value += QLatin1Char('"');
                ++i;
                continue;
            }
            break;
        }
        while (i < n && !endsItem(i))
            ++i;
    } else {
        const qsizetype start = i;
        while (i < n && !endsItem(i))
            ++i;
        value = QStringView(text).mid(start, i - start).trimmed().toString();
    }
    if (i < n && text[i] == QLatin1Char(','))
        ++i;
    else if (i < n) {
        // A line end closes the item; CR LF counts once.
        if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
    }
    m_pos = i;
    return value;
}

std::optional<double> SequentialItemReader::number() {
    const auto t = text();
    if (!t)
        return std::nullopt;
    return t->toDouble();
}

} // namespace doza
