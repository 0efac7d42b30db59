#include <gtest/gtest.h>

#include "common/TextFile.h"
#include "exchange/FieldText.h"
#include "handover/othersystems/QuotedLine.h"
#include "platform/text/Cp932.h"
#include "platform/text/CsvQuote.h"
#include "support/StandardCsv.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

const char *const kQuotedTexts[] = {"", "\"", "\"\"", "a\"b", "a\",b", "\"x", "y\"", ",\",", "p\"q\"r", "a,b"};

class QuotedFieldReadersTest : public TestEnv {};

// Every line reader of the program that splits comma lines takes a line of quoted texts back field for
// field, as a standard CSV reader does.
TEST_F(QuotedFieldReadersTest, LineReadersTakeDoubledQuotesBack) {
    QStringList expected;
    QStringList quoted;
    for (const char *t : kQuotedTexts) {
        expected << QString::fromUtf8(t);
        quoted << CsvQuoted(QString::fromUtf8(t), CsvLineBreaks::Remove);
    }
    const QString line = QStringLiteral("\"first\",") + quoted.join(u',') + QStringLiteral(",12");
    const QStringList want = QStringList{"first"} + expected + QStringList{"12"};
    EXPECT_EQ(SplitQuotedLine(line, u','), want);
    EXPECT_EQ(CutQuotedLine(line), want);

    writeFile("line.txt", ToCp932(line) + "\r\n");
    ClsTextFile file;
    ASSERT_TRUE(file.ReadOpenText(path("line.txt")));
    ASSERT_EQ(file.FileReadExNonObj(false, QStringLiteral(",")), 0);
    QStringList split;
    for (int i = 1; i <= file.ColCnt(); ++i)
        split << file.COLDATA(i).toString();
    EXPECT_EQ(split, want);
    file.CloseText();

    ExpectStandardCsvReads(path("line.txt"), {want});
}

// The item writer and the item reader of the text-file class: quotes doubled, a line break inside kept.
TEST_F(QuotedFieldReadersTest, ItemsWrittenOneByOneReadBack) {
    std::vector<QString> texts;
    for (const char *t : kQuotedTexts)
        texts.push_back(QString::fromUtf8(t));
    texts.push_back(QStringLiteral("line\r\nbreak\""));
    {
        ClsTextFile out;
        ASSERT_TRUE(out.WriteOpenText(path("items.txt"), true));
        for (size_t i = 0; i < texts.size(); ++i)
            out.FileWriteNonObj(texts[i], i + 1 == texts.size());
        out.CloseText();
    }
    ClsTextFile in;
    ASSERT_TRUE(in.ReadOpenText(path("items.txt")));
    QStringList own;
    QString item;
    while (in.FileReadItem(item))
        own << item;
    in.CloseText();
    EXPECT_EQ(own, QStringList(texts.begin(), texts.end()));

    ExpectStandardCsvReads(path("items.txt"), {own});
}

} // namespace
} // namespace doza::test
