/*
 * Writes texts as quoted CSV fields and holds the rules by which such fields are read back. The
 * quoting writers all pass through appendField, which settles line breaks and quotes in one pass;
 * they differ in whether quotes are doubled and whether the result is appended or returned.
 * UncarriedQuotedText puts the text through the same line-break step first, so it judges what
 * would really be written.
 */
#include "platform/text/CsvQuote.h"

#include "platform/text/Cp932.h"

namespace doza {

namespace {

// The text with its line breaks written the `breaks` way and, with `doubleQuotes`, each quote doubled. Runs of
// plain characters go in whole: a field of them is most of what writers write.
void appendField(QStringView text, QString &out, CsvLineBreaks breaks, bool doubleQuotes) {
    // Start of the plain run not copied yet; the append after the loop writes the last one.
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineBreak = c == u'\r' || c == u'\n';
        // A TAB under Remove gets past this test but matches neither branch below, so it is
        // dropped.
        if (!(c == u'"' && doubleQuotes) && !(lineBreak && breaks != CsvLineBreaks::Keep) &&
            !(c == u'\t' && breaks == CsvLineBreaks::Remove))
            continue;
        out += text.sliced(from, i - from);
        from = i + 1;
        if (c == u'"') {
            out += QLatin1String("\"\"");
        } else if (lineBreak) {
            // CR LF is one break: "a\r\nb" under CrLf gives a single CR LF, where two separate
            // steps would give two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                from = ++i + 1;
            if (breaks == CsvLineBreaks::CrLf)
                out += QLatin1String("\r\n");
        }
    }
    out += text.sliced(from);
}

} // namespace

QString CsvFieldLineBreaks(QStringView text, CsvLineBreaks breaks) {
    QString out;
    out.reserve(text.size());
    appendField(text, out, breaks, false);
    return out;
}

namespace {

void appendQuoted(QStringView text, QString &out, CsvLineBreaks breaks, bool doubleQuotes) {
    out += u'"';
    appendField(text, out, breaks, doubleQuotes);
    out += u'"';
}

QString quoted(QStringView text, CsvLineBreaks breaks, bool doubleQuotes) {
    QString out;
    out.reserve(text.size() + 2);
    appendQuoted(text, out, breaks, doubleQuotes);
    return out;
}

} // namespace

void AppendCsvQuoted(QStringView text, QString &out, CsvLineBreaks breaks) {
    appendQuoted(text, out, breaks, true);
}

QString CsvQuoted(QStringView text, CsvLineBreaks breaks) {
    return quoted(text, breaks, true);
}

void AppendQuotedAsIs(QStringView text, QString &out, CsvLineBreaks breaks) {
    appendQuoted(text, out, breaks, false);
}

QString QuotedAsIs(QStringView text, CsvLineBreaks breaks) {
    return quoted(text, breaks, false);
}

UncarriedText UncarriedQuotedText(QStringView text, CsvLineBreaks breaks, const QuotedTextReader &reader) {
    const QString written = CsvFieldLineBreaks(text, breaks);
    const QStringView w(written);
    // Checked on the written form, so a break that Remove has deleted no longer counts below.
    if (NotInCp932At(w) >= 0)
        return UncarriedText::NotCp932;
    if (!reader.lineBreaks && (w.contains(u'\r') || w.contains(u'\n')))
        return UncarriedText::LineBreak;
    for (qsizetype i = w.indexOf(u'"'); i >= 0; i = w.indexOf(u'"', i + 1)) {
        if (reader.anyQuoteEnds)
            return UncarriedText::Quote;
        // The quote behind the text's last character is the closing one, so only what follows inside counts.
        QStringView rest = w.sliced(i + 1);
        while (reader.blanksAfterQuote && (rest.startsWith(u' ') || rest.startsWith(u'\t')))
            rest = rest.sliced(1);
        // The empty separator is ruled out first because every text starts with the empty string.
        // With "," the text a",b is reported here, while a"b passes.
        if ((!reader.separator.isEmpty() && rest.startsWith(reader.separator)) || rest.startsWith(u'\r') ||
            (reader.lfEndsLine && rest.startsWith(u'\n')))
            return UncarriedText::QuoteBeforeSeparator;
    }
    return UncarriedText::None;
}

QuotedFieldQuotes QuoteRunInField(QStringView line, qsizetype i, QStringView separator, QuoteRule rule) {
    const qsizetype n = line.size();
    QuotedFieldQuotes run;
    if (rule == QuoteRule::Undoubled) {
        run.length = 1;
        // Each quote is a run of its own under this rule, so a caller meets the next one in a
        // further call.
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
    // Three quotes before the separator give one literal and close the field; three before a
    // letter give two literals and leave it open.
    if (run.length % 2 == 1) {
        if (end == n || line.sliced(end).startsWith(separator))
            run.closes = true;
        else
            ++run.literals;
    }
    return run;
}

} // namespace doza
