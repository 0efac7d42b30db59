#include <gtest/gtest.h>

#include "common/LandType.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

TEST(LandTypeTest, NamesOfCodesComparedAsText) {
    struct Case {
        const char *code;
        const char *name;
    } cases[] = {
        {"14", "住宅地（混在）"},
        {"16", "住宅地（別荘その他）"},
        {"27", "商業地（路線）"},
        {"35", "工業地（流通業務）"},
        {"42", "宅地見込地（森林）"},
        {"52", "現況林地"},
        {"0", "その他"},
        {"", ""},
        {"13", ""},
        {" 14", ""},
        {"14.0", ""},
        {"00", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShubetuName(U(c.code)), U(c.name)) << c.code;
}

TEST(LandTypeTest, CheckOfACodeAgainstTheCaseKind) {
    struct Case {
        const char *code;
        const char *kind;
        int result;
    } cases[] = {
        {" 41 ", "取引宅地", 0}, {"42", "取引宅地", -2}, {"51", "取引宅地", -2},  {"24", "取引宅地", -1},
        {"0", "取引宅地", 0},    {"", "取引宅地", -3},   {"   ", "取引宅地", -3}, {"41", "取引林地", 0},
        {"52", "取引林地", 0},   {"15", "取引林地", -2}, // the kind rule comes first
        {"0", "取引林地", -2},   {"", "取引林地", -3},   {"51", "賃貸", -2},      {"41", "造成", -2},
        {"25", "賃貸", -1},      {"0", "造成", 0},       {"51", "直接法", 0},     {"24", "間接法", -1},
        {"11", "", -1},          {"35", "", -1},         {"10", "", 0},           {"36", "", 0},
        {"14.0", "", -1},        {"14円", "", -1}, // leading number
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shubetu_Check(U(c.code), U(c.kind)), c.result) << c.code << " " << c.kind;
}

TEST(LandTypeTest, CheckMessages) {
    EXPECT_EQ(Shubetu_CheckMessage(0), QString());
    EXPECT_EQ(Shubetu_CheckMessage(-1), U("土地の種別に古いコードが入っています。"));
    EXPECT_EQ(Shubetu_CheckMessage(-2), U("土地の種別にこの事例では使えないコードです。"));
    EXPECT_EQ(Shubetu_CheckMessage(-3), U("土地の種別が選択されていません。"));
    EXPECT_EQ(Shubetu_CheckMessage(-4), QString());
}

TEST(LandTypeTest, StandardRatioAndCandidateText) {
    struct Case {
        const char *zoning;
        double width;
        double designated;
        double ratio;
        double widthAfter;
        const char *text;
    } cases[] = {
        {"１住居", 6, 0, 240, 6, "(候補= 240％)１住居6.0m×0.4×100"},
        {"１住居", 6, 200, 200, 6, "(候補= 200％)指定容積率優先＜１住居6.0m×0.4×100＝240"},
        {"１住居", 6, 240, 240, 6, "(候補= 240％)１住居6.0m×0.4×100"}, // equal: the plain text
        {"１住居", 6, 300, 240, 6, "(候補= 240％)１住居6.0m×0.4×100"},
        {"商業", 2.5, 0, 240, 4, "(候補= 240％)商業4.0m×0.6×100"}, // a narrow road counts as 4 m
        {"住居", 3.99, 0, 160, 4, "(候補= 160％)住居4.0m×0.4×100"},
        {" ２中専 ", 5, 0, 200, 5, "(候補= 200％) ２中専 5.0m×0.4×100"},   // trimmed for the rule, shown as given
        {"準工", 4.0125, 0, 241, 4.0125, "(候補= 241％)準工4.0m×0.6×100"}, // 240.75 rounds up
        {"", 5, 0, 300, 5, "(候補= 300％)5.0m×0.6×100"},
        {"１住居", 0, 0, 0, 0, ""}, // no road: no candidate
        {"１住居", 0, 200, 0, 0, ""},
        {"", 0, 200, 0, 0, ""},
        {"  ", 0, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        double w1 = c.width;
        EXPECT_DOUBLE_EQ(KijunYousekiRitu(U(c.zoning), w1, c.designated), c.ratio) << c.zoning << " " << c.width;
        EXPECT_DOUBLE_EQ(w1, c.widthAfter);
        double w2 = c.width;
        EXPECT_EQ(YousekiKouhoText(U(c.zoning), w2, c.designated), U(c.text)) << c.zoning << " " << c.width;
        EXPECT_DOUBLE_EQ(w2, c.widthAfter);
    }
}

} // namespace
