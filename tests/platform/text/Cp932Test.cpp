#include <gtest/gtest.h>

#include "platform/text/Cp932.h"

using namespace doza;

TEST(Cp932, RoundTripsJapaneseAndWindowsSpecificCharacters)
{
    // 0x5C stays a backslash; the wave dash and minus take the Windows mappings; NEC row 13 and IBM extensions.
    const QString text = QStringLiteral("A\\~ｱ漢字～－①髙");
    const QByteArray bytes = ToCp932(text);
    EXPECT_EQ(bytes.toHex(), QByteArray("415c7eb18abf8e9a8160817c8740fbfc"));
    EXPECT_EQ(FromCp932(bytes), text);
}

TEST(Cp932, ByteLengthCountsDoubleByteCharactersTwice)
{
    struct Case {
        const char *utf8;
        qsizetype bytes;
    } cases[] = {{"", 0}, {"abc", 3}, {"ｱｲｳ", 3}, {"アイウ", 6}, {"漢a", 3}, {"😀", 1}};
    for (const Case &c : cases) {
        const QString s = QString::fromUtf8(c.utf8);
        EXPECT_EQ(Cp932ByteLength(s), c.bytes) << c.utf8;
        EXPECT_EQ(ToCp932(s).size(), c.bytes) << c.utf8;
    }
}

TEST(Cp932, InvalidBytesDecodeToReplacementWithoutLosingTheRest)
{
    // A lone lead byte, an undefined byte and a truncated trailing lead byte.
    const QByteArray bytes = QByteArray::fromHex("41" "81" "20" "a0" "42" "8a");
    const QString s = FromCp932(bytes);
    EXPECT_TRUE(s.startsWith('A'));
    EXPECT_TRUE(s.contains('B'));
    EXPECT_TRUE(s.contains(QChar(0xFFFD)));
}
