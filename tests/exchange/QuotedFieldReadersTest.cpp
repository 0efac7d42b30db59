#include <gtest/gtest.h>

#include <QIODevice>
#include <algorithm>
#include <cstring>

#include "common/TextFile.h"
#include "exchange/FieldText.h"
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

    writeFile("line.txt", ToCp932(line) + "\r\n");
    ExpectStandardCsvReads(path("line.txt"), {want});
}

// The item writer and the item reader of the text-file class: quotes written once, a line break inside kept;
// every text the check lets through reads back (a quote directly before a comma is what it names).
TEST_F(QuotedFieldReadersTest, ItemsWrittenOneByOneReadBack) {
    std::vector<QString> texts;
    for (const char *t : kQuotedTexts)
        if (UncarriedQuotedText(QString::fromUtf8(t), CsvLineBreaks::Keep, {u",", true, false, true}) ==
            UncarriedText::None)
            texts.push_back(QString::fromUtf8(t));
    EXPECT_EQ(texts.size(), std::size(kQuotedTexts) - 2);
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
}

// A device that counts the bytes taken from it.
class CountingBytes : public QIODevice {
public:
    explicit CountingBytes(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return m_bytes.size(); }
    qint64 taken = 0;

protected:
    qint64 readData(char *data, qint64 max) override {
        const qint64 n = std::min<qint64>(max, m_bytes.size() - pos());
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + pos(), size_t(n));
        taken += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// Every line end (CR LF, a lone CR, a lone LF) ends a line, and a file of lone CRs is read once, not once more
// for every line (before, each line took the whole rest of the file).
TEST_F(QuotedFieldReadersTest, RawLinesEndAtEveryLineEndAndTakeTheFileOnce) {
    const struct {
        QByteArray bytes;
        QList<QByteArray> lines;
    } cases[] = {
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"x\r", {"x"}},
        {"\n", {""}},
        {"p\nq\rr\r\ns", {"p", "q", "r", "s"}},
        {QByteArray(5000, 'z') + "\r" + QByteArray(5000, 'y'), {QByteArray(5000, 'z'), QByteArray(5000, 'y')}}};
    for (const auto &c : cases) {
        CountingBytes device(c.bytes);
        QList<QByteArray> got;
        QByteArray line;
        while (ReadRawLine(device, line))
            got << line;
        EXPECT_EQ(got, c.lines) << c.bytes.left(20).toStdString();
    }
    QByteArray many;
    for (int i = 0; i < 2000; ++i)
        many += QByteArray(100, char('a' + i % 26)) + '\r';
    CountingBytes device(many);
    QByteArray line;
    int lines = 0;
    while (ReadRawLine(device, line)) {
        ASSERT_EQ(line, QByteArray(100, char('a' + lines % 26)));
        ++lines;
    }
    EXPECT_EQ(lines, 2000);
    EXPECT_LE(device.taken, 2 * many.size());
}

} // namespace
} // namespace doza::test
