#include "controls/FormatDecimalsValidator.h"

#include "platform/text/StrConv.h"

namespace doza {

FormatDecimalsValidator::FormatDecimalsValidator(const QString &format, QObject *parent) : QValidator(parent) {
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    m_decimals = point < 0 ? 0 : int(format.size() - point - 1);
}

QValidator::State FormatDecimalsValidator::validate(QString &input, int &pos) const {
    Q_UNUSED(pos);
    const QString narrow = ToNarrow(input);
    if (narrow.size() == input.size())
        input = narrow;
    qsizetype i = input.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (; i < input.size() && (input[i].isDigit() || input[i] == QLatin1Char(',')); ++i) {
    }
    if (i == input.size())
        return Acceptable;
    if (input[i] != QLatin1Char('.') || m_decimals == 0)
        return Invalid;
    const qsizetype after = input.size() - i - 1;
    if (after > m_decimals)
        return Invalid;
    for (qsizetype k = i + 1; k < input.size(); ++k)
        if (!input[k].isDigit())
            return Invalid;
    return Acceptable;
}

void FormatDecimalsValidator::fixup(QString &input) const {
    const qsizetype point = input.indexOf(QLatin1Char('.'));
    if (point >= 0 && input.size() - point - 1 > m_decimals)
        input.truncate(m_decimals == 0 ? point : point + 1 + m_decimals);
}

} // namespace doza
