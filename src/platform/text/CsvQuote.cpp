#include "platform/text/CsvQuote.h"

namespace doza {

QString CsvFieldLineBreaks(QStringView text, CsvLineBreaks breaks) {
    if (breaks == CsvLineBreaks::Keep)
        return text.toString();
    QString out;
    out.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (breaks == CsvLineBreaks::CrLf)
                out += QLatin1String("\r\n");
        } else if (c == u'\t' && breaks == CsvLineBreaks::Remove) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

QString CsvQuoted(QStringView text, CsvLineBreaks breaks) {
    QString body = CsvFieldLineBreaks(text, breaks);
    body.replace(u'"', QLatin1String("\"\""));
    return u'"' + body + u'"';
}

QuotedFieldQuotes QuoteRunInField(QStringView line, qsizetype i, QStringView separator, QuoteRule rule) {
    const qsizetype n = line.size();
    QuotedFieldQuotes run;
    if (rule == QuoteRule::Undoubled) {
        run.length = 1;
        run.closes = i + 1 == n || line.sliced(i + 1).startsWith(separator);
        run.literals = run.closes ? 0 : 1;
        return run;
    }
    qsizetype end = i;
    while (end < n && line[end] == u'"')
        ++end;
    run.length = end - i;
    // Pairs first; a quote left over closes the field before the separator or the line end, else stays.
    run.literals = run.length / 2;
    if (run.length % 2 == 1) {
        if (end == n || line.sliced(end).startsWith(separator))
            run.closes = true;
        else
            ++run.literals;
    }
    return run;
}

} // namespace doza
