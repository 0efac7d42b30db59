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

// Texts written as they stand, and whether each reads back whole by the rule of the file's reader: the line
// split takes a quote as a character unless the separator (or the line end) follows it; item readers of the
// older layouts end a text at any quote.
TEST(CsvQuote, TextsWrittenAsTheyStandAndWhatTheirReadersCannotCarry) {
    const QuotedTextReader bar{u"|"};
    const QuotedTextReader items{u",", true, true};
    const QuotedTextReader records{u",", true, false, true};
    struct Case {
        const char *text;
        const char *written;
        UncarriedText bar, items, records;
    } cases[] = {
        {"abc", "\"abc\"", UncarriedText::None, UncarriedText::None, UncarriedText::None},
        {"\"abc", "\"\"abc\"", UncarriedText::None, UncarriedText::Quote, UncarriedText::None},
        {"a\"b", "\"a\"b\"", UncarriedText::None, UncarriedText::Quote, UncarriedText::None},
        {"abc\"", "\"abc\"\"", UncarriedText::None, UncarriedText::Quote, UncarriedText::None},
        {"a\"|b", "\"a\"|b\"", UncarriedText::QuoteBeforeSeparator, UncarriedText::Quote, UncarriedText::None},
        {"a\",b", "\"a\",b\"", UncarriedText::None, UncarriedText::Quote, UncarriedText::QuoteBeforeSeparator},
        {"a\" ,b", "\"a\" ,b\"", UncarriedText::None, UncarriedText::Quote, UncarriedText::QuoteBeforeSeparator},
        {"a,b|c", "\"a,b|c\"", UncarriedText::None, UncarriedText::None, UncarriedText::None},
        {"a\r\nb", "\"a\r\nb\"", UncarriedText::LineBreak, UncarriedText::None, UncarriedText::None},
        {"a\"\r\nb", "\"a\"\r\nb\"", UncarriedText::LineBreak, UncarriedText::Quote,
         UncarriedText::QuoteBeforeSeparator},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(QuotedAsIs(text), QString::fromUtf8(c.written)) << c.text;
        EXPECT_EQ(UncarriedQuotedText(text, CsvLineBreaks::Keep, bar), c.bar) << c.text;
        EXPECT_EQ(UncarriedQuotedText(text, CsvLineBreaks::Keep, items), c.items) << c.text;
        EXPECT_EQ(UncarriedQuotedText(text, CsvLineBreaks::Keep, records), c.records) << c.text;
    }
    // A line break the writer drops is none for the reader, but a quote that then meets the separator is.
    EXPECT_EQ(UncarriedQuotedText(u"a\r\nb", CsvLineBreaks::Remove, bar), UncarriedText::None);
    EXPECT_EQ(UncarriedQuotedText(u"a\"\t|b", CsvLineBreaks::Remove, bar), UncarriedText::QuoteBeforeSeparator);
    EXPECT_EQ(QuotedAsIs(u"a\"\tb\r\n", CsvLineBreaks::Remove), QStringLiteral("\"a\"b\""));
    // A reader of CR LF files that ends a line at CR only takes a quote before a lone LF into the text.
    const QuotedTextReader crLines{u",", true, false, true, false};
    EXPECT_EQ(UncarriedQuotedText(u"a\"\nb", CsvLineBreaks::Keep, crLines), UncarriedText::None);
    EXPECT_EQ(UncarriedQuotedText(u"a\"\r\nb", CsvLineBreaks::Keep, crLines), UncarriedText::QuoteBeforeSeparator);
    // A character CP932 cannot hold comes before every other reason.
    EXPECT_EQ(UncarriedQuotedText(u"\U00020BB7\",", CsvLineBreaks::Keep, records), UncarriedText::NotCp932);
    EXPECT_EQ(UncarriedQuotedText(u"髙", CsvLineBreaks::Keep, records), UncarriedText::None);
}
