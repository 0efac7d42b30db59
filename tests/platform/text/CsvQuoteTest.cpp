#include <gtest/gtest.h>

#include "platform/text/CsvQuote.h"

using namespace doza;

TEST(CsvQuote, QuotesAreDoubledAndLineBreaksWrittenOneWay) {
    struct Case {
        const char *text;
        const char *crLf;
        const char *removed;
    } cases[] = {
        {"", "\"\"", "\"\""},
        {"a", "\"a\"", "\"a\""},
        {"a\"b", "\"a\"\"b\"", "\"a\"\"b\""},
        {"\"", "\"\"\"\"", "\"\"\"\""},
        {"a,b", "\"a,b\"", "\"a,b\""},
        {"a\rb\nc\r\nd", "\"a\r\nb\r\nc\r\nd\"", "\"abcd\""},
        {"t\tu", "\"t\tu\"", "\"tu\""},
        {"\r", "\"\r\n\"", "\"\""},
        {"a\n\n\"\r\r\n", "\"a\r\n\r\n\"\"\r\n\r\n\"", "\"a\"\"\""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CsvQuoted(QString::fromUtf8(c.text)), QString::fromUtf8(c.crLf)) << c.text;
        EXPECT_EQ(CsvQuoted(QString::fromUtf8(c.text), CsvLineBreaks::Remove), QString::fromUtf8(c.removed)) << c.text;
        EXPECT_EQ(CsvQuoted(QString::fromUtf8(c.text), CsvLineBreaks::Keep),
                  u'"' + QString::fromUtf8(c.text).replace(u'"', QStringLiteral("\"\"")) + u'"')
            << c.text;
    }
}

// The quote runs inside a quoted field: doubled quotes of this writer, and the lone quotes older files left.
TEST(CsvQuote, QuoteRunsInsideAField) {
    struct Case {
        const char *line;
        qsizetype at;
        qsizetype length, literals;
        bool closes;
    } cases[] = {
        {"\"a\",", 2, 1, 0, true},        // the closing quote
        {"\"a\"", 2, 1, 0, true},         // the closing quote at the line end
        {"\"a\"\"b\",", 2, 2, 1, false},  // a doubled quote
        {"\"a\"\"\",", 2, 3, 1, true},    // a doubled quote, then the closing one
        {"\"a\"b\",", 2, 1, 1, false},    // an older file's lone quote
        {"\"a\"\",b\"", 2, 2, 1, false},  // a doubled quote before a comma of the text
        {"\"a\"\"\"b\"", 2, 3, 2, false}, // a doubled quote and an older file's lone one
        {"\"\"\"\"", 1, 3, 1, true},      // the text of one quote
    };
    for (const Case &c : cases) {
        const QuotedFieldQuotes run = QuoteRunInField(QString::fromUtf8(c.line), c.at, u",");
        EXPECT_EQ(run.length, c.length) << c.line;
        EXPECT_EQ(run.literals, c.literals) << c.line;
        EXPECT_EQ(run.closes, c.closes) << c.line;
    }
}
