#pragma once
// The quoted comma-separated lines of the other systems' text files: quotes, commas and three full-width
// marks inside a line are swapped for placeholders so that the line splits safely at its commas, and each
// field gets its characters back afterwards. A field cannot hold a line break: lines are read one at a time.
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/text/CsvQuote.h"

namespace doza {

class Cp932TextReader;

// The line with a quote inside a quoted field as "()@@@@@()", a comma inside quotes as "??@@@@@??", and
// "”", "“", "，" anywhere as "$$@@@@@$$", "##@@@@@##", "!!@@@@@!!". The quotes that open and close a field
// stay. A quote inside a quoted field closes it only before a comma or at the line end (Undoubled), so two
// quotes side by side inside a text stay two.
QString EscapeQuotedSpecials(const QString &line, QuoteRule rule = QuoteRule::Undoubled);
// Every placeholder of EscapeQuotedSpecials turned back into its character.
QString UnescapePlaceholders(const QString &field);

// The fields of one line: escaped, every remaining quote removed, split at the commas, each field unescaped.
// An empty line has no fields; a trailing CR or LF left on the line is not part of the last field.
QStringList CutQuotedLine(const QString &line);
// The field at the index (from 0), the empty text for a line that has fewer fields.
QString FieldOr(const QStringList &fields, int index);

// Reads a Shift-JIS file line by line (lines end at CR LF, and also at a lone CR when loneCrEnds is true)
// and cuts each line with CutQuotedLine.
class QuotedLineReader {
public:
    explicit QuotedLineReader(bool loneCrEnds = false);
    ~QuotedLineReader();
    QuotedLineReader(const QuotedLineReader &) = delete;
    QuotedLineReader &operator=(const QuotedLineReader &) = delete;

    // False when the file cannot be opened (found regardless of letter case).
    bool Open(const QString &path);
    void Close();
    // The next line's fields (CutQuotedLine); false at the end of the file.
    bool Next(QStringList &fields);
    // Lines read so far (the header included).
    int LineNo() const { return m_lineNo; }

private:
    std::unique_ptr<Cp932TextReader> m_reader;
    bool m_loneCrEnds;
    int m_lineNo = 0;
};

} // namespace doza
