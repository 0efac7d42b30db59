#include <gtest/gtest.h>

#include "common/TextBytes.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

const QVariant kNull; // a Null field

TEST(TextBytes, ByteLengths) {
    struct Case {
        QVariant value;
        qint32 bytes;
    } cases[] = {
        {U("アイウ"), 6}, {U("ｱｲｳ"), 3}, {QString(), 0}, {kNull, 0}, {12345, 5}, // a number counts as its text
        {U("a東ｶ"), 4},   {U("é"), 1}, // outside the code page: the one replacement byte
        {U("😀x"), 2},                  // a character outside the BMP alike
        {U("①㈱髙"), 6},               // the NEC and IBM extensions are double-byte
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnsiByteLen(c.value), c.bytes) << c.value.toString().toStdString();

    EXPECT_EQ(AnsiLen(U("ab") + QChar(0) + U("東")), 2); // counted up to the NUL
    EXPECT_EQ(AnsiLen(U("東京")), 4);
    EXPECT_EQ(AnsiLen(QString(20000, QChar(0x6771))), 32767);
}

TEST(TextBytes, MidBCutsBytes) {
    EXPECT_EQ(MidB_Ansi(U("abcdef"), 2, 3), U("bcd"));
    EXPECT_EQ(MidB_Ansi(U("abcdef"), 0, 3), U("abcdef")); // the range cannot be taken: whole text
    EXPECT_EQ(MidB_Ansi(U("abcdef"), 2, -1), U("abcdef"));
    EXPECT_EQ(MidB_Ansi(U("abcdef"), 7, 3), QString());
    EXPECT_EQ(MidB_Ansi(U("abcdef"), 5, 100), U("ef"));
    EXPECT_EQ(MidB_Ansi(U("abcdef"), 1, 0), QString());
    EXPECT_EQ(MidB_Ansi(U("東京都"), 3, 4), U("京都"));
    EXPECT_EQ(MidB_Ansi(U("東京  "), 1, 5), U("東京 "));

    // A double-byte character cut by the range does not come back whole, and nothing breaks.
    const QString cut = MidB_Ansi(U("あいう"), 1, 3);
    EXPECT_TRUE(cut.startsWith(U("あ")));
    EXPECT_FALSE(cut.contains(U("い")));
    EXPECT_FALSE(MidB_Ansi(U("あいう"), 2, 2).contains(U("あ")));

    // The variant form: Null stays Null, a start that is no number gives the whole text.
    EXPECT_TRUE(MidB_Ansi(kNull, 1, 2).isNull());
    EXPECT_EQ(MidB_Ansi(QVariant(U("abcdef")), QVariant(U("2")), 3).toString(), U("bcd"));
    EXPECT_EQ(MidB_Ansi(QVariant(U("abcdef")), QVariant(U("x")), 3).toString(), U("abcdef"));
    EXPECT_EQ(MidB_Ansi(QVariant(U("abcdef")), QVariant(), 3).toString(), U("abcdef"));
    EXPECT_EQ(MidB_Ansi(QVariant(123456), QVariant(2.0), 2).toString(), U("23"));
}

TEST(TextBytes, MidByAnsiBytesKeepsWholeCharacters) {
    struct Case {
        const char *text;
        qint32 start, count;
        const char *out;
    } cases[] = {
        {"aあb", 2, 2, "あ"}, {"aあb", 3, 2, "b"}, // あ straddles byte 3: dropped, result starts at b
        {"aあb", 1, 2, "a"},  {"aあb", 1, 3, "aあ"}, {"aあb", 1, 99, "aあb"}, {"aあb", 5, 1, ""},
        {"aあb", 9, 1, ""},   {"aあb", 1, 0, ""},    {"", 1, 5, ""},          {"東京都", 0, 4, "東京"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MidByAnsiBytes(U(c.text), c.start, c.count), U(c.out)) << c.text << " " << c.start << " " << c.count;
}

TEST(TextBytes, InStrBComparesBytes) {
    EXPECT_EQ(InStrB_Ansi(U("あいう"), U("い")), 3);
    EXPECT_EQ(InStrB_Ansi(U("abcあ"), U("あ")), 4);
    EXPECT_EQ(InStrB_Ansi(U("abc"), U("x")), 0);
    EXPECT_EQ(InStrB_Ansi(U("abc"), QString()), 1);
    EXPECT_EQ(InStrB_Ansi(QString(), U("a")), 0);
    EXPECT_EQ(InStrB_Ansi(kNull, U("a")), 0);
    EXPECT_EQ(InStrB_Ansi(U("abc"), kNull), 0);
}

TEST(TextBytes, ZenkakuCheck) {
    const QString tooMany = U("文字数がオーバーしています。");
    const QString halfWidth = U("半角が混在しています。");
    const QString lines = U("行数がオーバーしています。");
    struct Case {
        QString text;
        QString message;
    } cases[] = {
        {U("東京都"), QString()},
        {U("東京都   "), QString()}, // trailing blanks are not measured
        {U("   "), QString()},       // blank
        {U("東京都1"), halfWidth},
        {U("ﾄｳｷｮｳ"), halfWidth}, // half-width katakana widen too
        {U("東京,都"), halfWidth},
        {U("東京，都"), QString()},             // the full-width comma is fine
        {U("一二三四五六七八九十"), QString()}, // exactly 20 bytes
        {U("一二三四五六七八九十一"), tooMany},
        {U("一二三四五六七八九十1"), tooMany}, // the length is tested first
        {U("東京\r\n大阪"), lines},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckZenkakuText(c.text, 20, 20, 1), c.message) << c.text.toStdString();
}

TEST(TextBytes, LengthCheck) {
    const QString tooMany = U("文字数がオーバーしています。");
    const QString lines = U("行数がオーバーしています。");
    EXPECT_EQ(CheckTextLength(U("abcdef"), 6, 10, 1), QString());
    EXPECT_EQ(CheckTextLength(U("abcdef   "), 6, 10, 1), QString());
    EXPECT_EQ(CheckTextLength(U("abcdefg"), 6, 10, 1), tooMany);
    EXPECT_EQ(CheckTextLength(U("東京"), 3, 10, 1), tooMany);
    EXPECT_EQ(CheckTextLength(U("ab,ｱ"), 6, 10, 1), QString()); // no full-width rule here
    EXPECT_EQ(CheckTextLength(U("abc\r\ndef"), 100, 10, 1), lines);
    EXPECT_EQ(CheckTextLength(U("abc\r\ndef"), 100, 10, 2), QString());
    EXPECT_EQ(CheckTextLength(U("abcdefghijk"), 100, 10, 1), lines); // wraps at the width
    // A line limit of 0 never gives the line message.
    EXPECT_EQ(CheckTextLength(U("a\r\nb\r\nc\r\nd"), 100, 1, 0), QString());
}

TEST(TextBytes, LineCounts) {
    struct Case {
        const char *text;
        qint16 width;
        qint16 bytes, wide;
    } cases[] = {
        {"abc\r\n\r\ndef", 10, 2, 2}, // the blank line is not counted
        {"abcdefghijklmnopqrstuvwxy", 10, 3, 5},
        {"abc\r", 10, 1, 1}, // a lone CR at the end counts its line once
        {"abc\r", 4, 1, 2},
        {"", 10, 0, 0},
        {"   ", 10, 0, 0},
        {"abc   ", 3, 1, 2},  // trailing blanks are not measured
        {"東京都", 3, 2, 2},  // the cut splits a character: only the count matters
        {"ab\rcd", 10, 2, 2}, // a CR without LF still ends the line
        {"ab", 0, 2, 4},      // no width: one byte a line, and no endless loop
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CountLinesBytes(U(c.text), c.width), c.bytes) << c.text << " at " << c.width;
        EXPECT_EQ(CountLinesWide(U(c.text), c.width), c.wide) << c.text << " at " << c.width;
    }
    const QString longText(300, QLatin1Char('x'));
    EXPECT_EQ(CountLinesBytes(longText, 10), 20);
    EXPECT_EQ(CountLinesWide(longText, 10), 10);
}

TEST(TextBytes, WrapRunsLinesTogetherInFullWidth) {
    EXPECT_EQ(WrapTextBytes(U("ab\r\ncd"), 472), U("ａｂｃｄ"));
    EXPECT_EQ(WrapTextBytes(U("ab\r\n\r\ncd  "), 472), U("ａｂｃｄ"));
    EXPECT_EQ(WrapTextBytes(U("abcdefgh"), 6), U("ａｂｃ"));
    EXPECT_EQ(WrapTextBytes(U("ｶﾞｯｺｳ 1"), 472), U("ガッコウ　１"));
    EXPECT_EQ(WrapTextBytes(U("   "), 10), U("   ")); // a blank text comes back unchanged
    // Only the first ten lines are kept.
    QString manyLines;
    for (int i = 0; i < 12; ++i)
        manyLines += QChar(u'a' + i) + U("\r\n");
    EXPECT_EQ(WrapTextBytes(manyLines, 472), U("ａｂｃｄｅｆｇｈｉｊ"));
}

TEST(TextBytes, LineBreakRemoval) {
    EXPECT_EQ(TrimNoCrLf(U("  ab\r\ncd \r\n ")), U("abcd"));
    EXPECT_EQ(TrimNoCrLf(U("a\rb\nc")), U("a\rb\nc")); // only the pair goes

    QVariant v = U("a\r\nb\r\n");
    EXPECT_EQ(RemoveCrLf(v).toString(), U("ab"));
    EXPECT_EQ(v.toString(), U("ab")); // written back
    QVariant null = kNull;
    EXPECT_TRUE(RemoveCrLf(null).isNull());
    EXPECT_TRUE(null.isNull());
    QVariant empty = QString();
    EXPECT_EQ(RemoveCrLf(empty).toString(), QString());
}

TEST(TextBytes, CharacterTestsAndFlags) {
    for (const char *c : {"一", "五", "九", "十"})
        EXPECT_TRUE(IsKanjiNumeral(U(c))) << c;
    for (const char *c : {"〇", "百", "1", "", "一二"})
        EXPECT_FALSE(IsKanjiNumeral(U(c))) << c;
    for (const char *t : {"5", "５", "十", "1,000", "-2"})
        EXPECT_TRUE(IsNumberOrKanjiNumeral(U(t))) << t;
    for (const char *t : {"", "東", "〇", ",", "丁"})
        EXPECT_FALSE(IsNumberOrKanjiNumeral(U(t))) << t;

    EXPECT_EQ(FlagText01(U("2")), U("1"));
    EXPECT_EQ(FlagText01(U("abc")), U("1"));
    EXPECT_EQ(FlagText01(U("0")), U("0"));
    EXPECT_EQ(FlagText01(QString()), QString());
}

TEST(TextBytes, IIfZeroNzReadsEachValueAsANumber) {
    QVariant a = kNull, b = U("1,500"), c = 7;
    EXPECT_EQ(IIfZeroNz(a, b, c), 1500);
    EXPECT_EQ(a.toDouble(), 0); // every value is replaced by its number
    EXPECT_EQ(b.toDouble(), 1500);

    QVariant d = U("3"), e = 1, f = QString();
    EXPECT_EQ(IIfZeroNz(d, e, f), 0);
}

} // namespace
