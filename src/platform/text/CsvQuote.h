#pragma once
// Quoted texts of the comma-separated files: one way to write them, so that the program's readers and any
// standard CSV reader get the same fields back, and the one rule the lenient line readers use for a quote
// inside a quoted field.
#include <QString>
#include <QStringView>

namespace doza {

// How a writer treats a line break inside a text.
enum class CsvLineBreaks {
    CrLf,   // every CR LF, lone CR and lone LF written as CR LF inside the quotes (record readers join them)
    Remove, // CR, LF and TAB deleted (files read one physical line at a time)
    Keep,   // written as they stand (readers that take any line break inside quotes)
};

// The text in double quotes with every quote inside doubled.
QString CsvQuoted(QStringView text, CsvLineBreaks breaks = CsvLineBreaks::CrLf);
// The same added to the end of `out`.
void AppendCsvQuoted(QStringView text, QString &out, CsvLineBreaks breaks = CsvLineBreaks::CrLf);
// The text with its line breaks written the CsvQuoted way, not yet quoted.
QString CsvFieldLineBreaks(QStringView text, CsvLineBreaks breaks);

// The text in double quotes as it stands: a quote inside is written once, not doubled, for the files whose
// readers take each quote on its own (QuoteRule::Undoubled) and whose receivers read these bytes.
QString QuotedAsIs(QStringView text, CsvLineBreaks breaks = CsvLineBreaks::Keep);
void AppendQuotedAsIs(QStringView text, QString &out, CsvLineBreaks breaks = CsvLineBreaks::Keep);

// Why a text written by QuotedAsIs would not come back whole through its file's reader.
enum class UncarriedText {
    None,
    QuoteBeforeSeparator, // a quote directly before the separator (or a line end) would close the text there
    Quote,                // any quote would close the text (readers that end a quoted text at its next quote)
    LineBreak,            // a CR or LF in a file read one physical line at a time
    NotCp932,             // a character the file's code page cannot hold (NotInCp932At)
    Marker,               // a marker text or control escape its reader reads back as another character
};
// How the file's reader takes a text written by QuotedAsIs.
struct QuotedTextReader {
    QStringView separator = u",";
    bool lineBreaks = false;    // it takes a line break inside quotes as part of the text
    bool anyQuoteEnds = false;  // it ends a quoted text at its next quote
    bool blanksAfterQuote = false; // blanks may stand between a closing quote and the separator
    bool lfEndsLine = true;        // a lone LF ends the line (readers of CR LF files that end a line at CR only: no)
};
// The first reason the text, written with `breaks` into a CP932 file, does not read back whole; None when it
// does.
UncarriedText UncarriedQuotedText(QStringView text, CsvLineBreaks breaks, const QuotedTextReader &reader);

// A run of quotes met inside a quoted field, as the lenient line readers take it: each doubled quote is one
// quote of the text; a quote left over closes the field when the separator or the line end follows, and else
// stays in the text, as the older files that did not double their quotes have it.
struct QuotedFieldQuotes {
    qsizetype length = 0;   // quotes in the run
    qsizetype literals = 0; // quotes of the text
    bool closes = false;    // the run closes the field
};
// How a line reader takes quotes inside a quoted field.
enum class QuoteRule {
    Doubled,   // as above
    Undoubled, // as the older files were written: each quote on its own, closing only before the separator or
               // the line end (a reader with a known field count falls back to it for a line of the wrong count)
};
// The run starting at i, which must be a quote inside a quoted field.
QuotedFieldQuotes QuoteRunInField(QStringView line, qsizetype i, QStringView separator,
                                  QuoteRule rule = QuoteRule::Doubled);

} // namespace doza
