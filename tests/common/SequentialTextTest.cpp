/*
 * Checks how quoted and plain comma-separated text splits into items, by draining a reader until
 * it has none left.
 */
#include <gtest/gtest.h>

#include "common/SequentialText.h"

namespace doza {
namespace {

QStringList itemsOf(const QString &text) {
    SequentialItemReader r(text);
    QStringList out;
    while (std::optional<QString> t = r.text())
        out << *t;
    return out;
}

// Text after a closing quote is dropped up to the comma, so "q"tail gives q; two commas and a line
// break give three empty items.
TEST(SequentialItemReader, QuotedAndPlainItems) {
    const struct {
        const char *text;
        QStringList items;
    } cases[] = {
        {"\"a,b\",  c  ,\"say \"\"hi\"\"\"\r\n1", {"a,b", "c", "say \"hi\"", "1"}},
        {"\"line\r\nbreak\",x\r\n", {"line\r\nbreak", "x"}},
        {"\"open to the end", {"open to the end"}},
        {"\"q\"tail,next", {"q", "next"}},
        {",,\r\n", {"", "", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(itemsOf(QString::fromUtf8(c.text)), c.items) << c.text;
}

} // namespace
} // namespace doza
