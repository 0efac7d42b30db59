#include <gtest/gtest.h>

#include "platform/text/Cp932.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace str_conv_test {

struct Case {
    const char *in;
    int conversion;
    const char *out;
};

TEST(StrConv, TableOfConversions) {
    const Case cases[] = {
        // widening
        {"abc XYZ 019", vbWide, "ａｂｃ　ＸＹＺ　０１９"},
        {"!#$%&()*+,-./:;<=>?@[]^_`{|}", vbWide, "！＃＄％＆（）＊＋，－．／：；＜＝＞？＠［］＾＿｀｛｜｝"},
        {"\"'\\~", vbWide, "”’￥～"}, // the JIS forms of a Japanese system
        {"ｱｲｳｴｵ ｧｯｬ ｦﾝｰ", vbWide, "アイウエオ　ァッャ　ヲンー"},
        {"ｶﾞｷﾞﾂﾞﾄﾞﾊﾞﾊﾟﾎﾟｳﾞ", vbWide, "ガギヅドバパポヴ"}, // voiced marks join their kana
        {"ｱﾞﾏﾟﾞ", vbWide, "ア゛マ゜゛"},                  // marks that cannot join stand alone
        {"｡｢｣､･", vbWide, "。「」、・"},
        {"東京\r\nあ", vbWide, "東京\r\nあ"}, // already wide; line breaks stay
        // narrowing
        {"ＡＢＣ１２３　ｍ", vbNarrow, "ABC123 m"},
        {"”’￥＂＇＼～", vbNarrow, "\"'\\\"'\\~"},
        {"ガパヴアー。「」、・", vbNarrow, "ｶﾞﾊﾟｳﾞｱｰ｡｢｣､･"},
        {"ヵヶヮヰひらがな㎞漢字", vbNarrow, "ヵヶヮヰひらがな㎞漢字"}, // no half-width form
        // kana kind
        {"ひらがなぁゝゞ", vbKatakana, "ヒラガナァヽヾ"},
        {"カタカナヲンヽヾ", vbHiragana, "かたかなをんゝゞ"},
        {"ヴヵヶｶﾀｶﾅ", vbHiragana, "ヴヵヶｶﾀｶﾅ"}, // hiragana not in CP932; half-width kana stay
        // combinations run widen, kana kind, narrow
        {"ひらがな", vbKatakana | vbNarrow, "ﾋﾗｶﾞﾅ"},
        {"ｶﾞｯｺｳ", vbHiragana | vbWide, "がっこう"},
        {"ab", vbWide | vbNarrow, "ab"},           // contradictory: unchanged
        {"あア", vbKatakana | vbHiragana, "あア"}, // contradictory: unchanged
        {"", vbWide, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrConv(U(c.in), c.conversion), U(c.out)) << c.in << " / " << c.conversion;
}

TEST(StrConv, EveryHalfWidthCharacterWidensIntoCodePage932AndBack) {
    QString half;
    for (char16_t u = 0x21; u <= 0x7E; ++u)
        half += QChar(u);
    for (char16_t u = 0xFF61; u <= 0xFF9F; ++u)
        half += QChar(u);
    for (const char *voiced : {"ｶﾞ", "ｻﾞ", "ﾀﾞ", "ﾊﾞ", "ﾊﾟ", "ﾎﾟ", "ｳﾞ"})
        half += U(voiced);
    for (QChar c : ToWide(half)) {
        const QByteArray bytes = ToCp932(QString(c));
        EXPECT_EQ(bytes.size(), 2) << QString(c).toStdString();
        EXPECT_NE(bytes, QByteArray("?"));
    }
    EXPECT_EQ(ToNarrow(ToWide(half)), half);
}

} // namespace str_conv_test
