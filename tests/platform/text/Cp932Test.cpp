#include <gtest/gtest.h>

#include "platform/text/Cp932.h"

#include <cerrno>
#include <iconv.h>

using namespace doza;

TEST(Cp932, RoundTripsJapaneseAndWindowsSpecificCharacters) {
    // 0x5C stays a backslash; the wave dash and minus take the Windows mappings; NEC row 13 and IBM extensions.
    const QString text = QStringLiteral("A\\~ｱ漢字～－①髙");
    const QByteArray bytes = ToCp932(text);
    EXPECT_EQ(bytes.toHex(), QByteArray("415c7eb18abf8e9a8160817c8740fbfc"));
    EXPECT_EQ(FromCp932(bytes), text);
}

TEST(Cp932, ByteLengthCountsDoubleByteCharactersTwice) {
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

TEST(Cp932, InvalidBytesDecodeToReplacementWithoutLosingTheRest) {
    // A lone lead byte, an undefined byte and a truncated trailing lead byte.
    const QByteArray bytes = QByteArray::fromHex("41"
                                                 "81"
                                                 "20"
                                                 "a0"
                                                 "42"
                                                 "8a");
    const QString s = FromCp932(bytes);
    EXPECT_TRUE(s.startsWith('A'));
    EXPECT_TRUE(s.contains('B'));
    EXPECT_TRUE(s.contains(QChar(0xFFFD)));
}

// Every byte and byte pair, alone and between other bytes, decodes as the system's converter decodes it when
// driven the plain way (a whole text at once, U+FFFD for the byte it stops on, then on from the next byte).
TEST(Cp932, DecodesEveryByteAndPairAsTheSystemConverter) {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    auto reference = [cd](const QByteArray &bytes) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        QString out;
        char *in = const_cast<char *>(bytes.constData());
        size_t inLeft = size_t(bytes.size());
        while (inLeft > 0) {
            char16_t buf[64];
            char *o = reinterpret_cast<char *>(buf);
            size_t oLeft = sizeof buf;
            const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
            out.append(QStringView(buf, (o - reinterpret_cast<char *>(buf)) / 2));
            if (r == size_t(-1) && errno != E2BIG) {
                out.append(QChar(0xFFFD));
                ++in;
                --inLeft;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    };
    int differ = 0;
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 256; ++y) {
            for (const QByteArray &b :
                 {QByteArray() + char(x) + char(y), "\x82\xa0" + QByteArray() + char(x) + char(y) + 'A',
                  QByteArray() + char(x) + char(y) + '\x81'}) {
                if (FromCp932(b) != reference(b) && ++differ <= 5)
                    ADD_FAILURE() << "bytes " << b.toHex().constData();
            }
        }
    }
    iconv_close(cd);
    EXPECT_EQ(differ, 0);
}

// Every UTF-16 unit, alone and between other characters, and the surrogate cases, encode as the system's
// converter encodes them driven the plain way ("?" for what it stops on, then on from the next character).
TEST(Cp932, EncodesEveryUnitAsTheSystemConverter) {
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    auto reference = [cd](const QString &text) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        QByteArray out;
        const QChar *p = text.constData(), *end = p + text.size();
        while (p < end) {
            char *in = reinterpret_cast<char *>(const_cast<QChar *>(p));
            size_t inLeft = size_t(end - p) * 2;
            char buf[64];
            char *o = buf;
            size_t oLeft = sizeof buf;
            const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
            out.append(buf, o - buf);
            p = reinterpret_cast<const QChar *>(in);
            if (r == size_t(-1) && errno != E2BIG) {
                p += p->isHighSurrogate() && p + 1 < end && (p + 1)->isLowSurrogate() ? 2 : 1;
                out.append('?');
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    };
    int differ = 0;
    auto check = [&](const QString &s) {
        if (ToCp932(s) != reference(s) && ++differ <= 5)
            ADD_FAILURE() << "text " << s.toUtf8().toHex().constData();
    };
    for (int u = 0; u < 0x10000; ++u) {
        const QChar c{char16_t(u)};
        check(QString(c));
        check(QStringLiteral("漢") + c + QStringLiteral("a"));
    }
    // A pair, a lone high half at the end and before a letter, a lone low half.
    for (const char16_t *s : {u"a\xD83D\xDE00z", u"a\xD83D", u"\xD83Dz", u"\xDE00z", u"\xDE00\xD83D"})
        check(QString::fromUtf16(s));
    iconv_close(cd);
    EXPECT_EQ(differ, 0);
}

// What a writer asks before it writes: the first character CP932 does not hold, whole; 髙 is held (in the IBM
// code the system converter writes), a character the converter writes as another one's bytes is not.
TEST(Cp932, NamesTheFirstCharacterItCannotHold) {
    const struct {
        const char16_t *text;
        qsizetype at;
        const char16_t *character;
        const char16_t *named; // as a refusal names it: the code point shows where the font draws a box
    } cases[] = {
        {u"abc", -1, u"", u""},
        {u"髙橋ﾂｱ①∥～", -1, u"", u""},
        {u"野\U00020BB7野", 1, u"\U00020BB7", u"「\U00020BB7」（U+20BB7）"},
        {u"a‖b", 1, u"‖", u"「‖」（U+2016）"},
        {u"x\xD842", 1, u"\xD842", u"「\xD842」（U+D842）"}, // a lone half of a pair
        {u"¥", 0, u"¥", u"「¥」（U+00A5）"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(NotInCp932At(text), c.at) << text.toStdString();
        EXPECT_EQ(NotInCp932Char(text), QString::fromUtf16(c.character)) << text.toStdString();
        EXPECT_EQ(NotInCp932Named(text), QString::fromUtf16(c.named)) << text.toStdString();
    }
    EXPECT_EQ(ToCp932(QStringLiteral("髙")), QByteArray("\xFB\xFC"));
    EXPECT_EQ(FromCp932(QByteArray("\xEE\xE0")), QStringLiteral("髙"));
}
