/*
 * Judges number text in two steps: validate checks the characters and the count of decimals, then
 * inRange compares the value with the optional bounds. The decimals come from the display format
 * once, at construction. fixup repairs text that validate did not accept, using the same inRange
 * test, so both agree on the bounds.
 */
#include "controls/FormatDecimalsValidator.h"

#include "platform/text/StrConv.h"

namespace doza {

FormatDecimalsValidator::FormatDecimalsValidator(const QString &format, QObject *parent) : QValidator(parent) {
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    // "##0.0" has its point at index 3 of 5 characters, so 5 - 3 - 1 = 1 decimal.
    m_decimals = point < 0 ? 0 : int(format.size() - point - 1);
}

FormatDecimalsValidator::FormatDecimalsValidator(const QString &format, double min, double max, QObject *parent)
    : FormatDecimalsValidator(format, parent) {
    m_range = {min, max};
}

QValidator::State FormatDecimalsValidator::validate(QString &input, int &pos) const {
    Q_UNUSED(pos);
    const QString narrow = ToNarrow(input);
    // Replaced only when the length is unchanged, so that pos still points at the same character.
    if (narrow.size() == input.size())
        input = narrow;
    qsizetype i = input.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (; i < input.size() && (input[i].isDigit() || input[i] == QLatin1Char(',')); ++i) {
    }
    if (i < input.size()) {
        if (input[i] != QLatin1Char('.') || m_decimals == 0)
            return Invalid;
        const qsizetype after = input.size() - i - 1;
        if (after > m_decimals)
            return Invalid;
        for (qsizetype k = i + 1; k < input.size(); ++k)
            if (!input[k].isDigit())
                return Invalid;
    }
    return inRange(input);
}

QValidator::State FormatDecimalsValidator::inRange(const QString &input) const {
    if (!m_range)
        return Acceptable;
    const auto [min, max] = *m_range;
    QString plain = input;
    plain.remove(QLatin1Char(','));
    // A lone minus is no number yet; it may stand only where a negative value is possible.
    if (plain == QLatin1String("-"))
        return min < 0 ? Acceptable : Invalid;
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok || (v >= min && v <= max))
        return Acceptable;
    // Further digits only take a value further from 0: one past a bound on its own side stays past it.
    if ((v > max && v >= 0) || (v < min && v <= 0))
        return Invalid;
    // More digits can still bring the value into range: with 10 to 99, "5" may become "50".
    return Intermediate;
}

void FormatDecimalsValidator::fixup(QString &input) const {
    const qsizetype point = input.indexOf(QLatin1Char('.'));
    // With one decimal "12.345" is cut to "12.3", not rounded; with none the point goes too.
    if (point >= 0 && input.size() - point - 1 > m_decimals)
        input.truncate(m_decimals == 0 ? point : point + 1 + m_decimals);
    // A computed value beyond the range is shown at its bound for Enter, as a cut one is.
    if (m_range && inRange(input) != Acceptable) {
        QString plain = input;
        plain.remove(QLatin1Char(','));
        const double v = plain.toDouble();
        input = QString::number(v < m_range->first ? m_range->first : m_range->second, 'f', m_decimals);
    }
}

} // namespace doza
