/*
 * Checks GetDefaultReportText, which looks up a default sentence by style name and item name and
 * otherwise hands back the text passed in. One test runs a table of pairs against a marker text,
 * and the other checks how the longer defaults are broken into lines.
 */
#include <gtest/gtest.h>

#include "lots/ReportConditionTexts.h"

namespace doza {
namespace {

TEST(ReportConditionTextsTest, DefaultPerStyleGroupElseTheCurrentText) {
    const struct {
        const char *style;
        const char *item;
        const char *expected; // nullptr: the current text comes back
    } cases[] = {
        {"2027標準様式", "照合の結果", nullptr}, // only the Tokyo group has one
        {" 2027rivuvi様式 ", "利害関係", "無"},
        {"H30rivuvi様式", " 照合の結果", "上記確認資料と照合し、一致を確認"},
        {"H21rur様式", "依頼目的", nullptr},
        {"H21熊本県様式", "依頼目的", "固定資産税標準宅地の評価額算定の基礎資料"},
        {"H21宮崎県様式", "価格の種類", nullptr},
        {"H24標準様式", "価格の種類", "正常価格"},
        {"H21千葉県様式", "価格の種類", "正　常　価　格"},
        {"2021標準様式", "確認に用いた資料", "貴庁　　　課備付の土地課税台帳・同付属図面"},
        {"H21熊本県様式", "確認に用いた資料", "標準宅地調書、貴庁　　　課備付の土地課税台帳・同付属図面"},
        {"H21多摩島しょ様式", "確認に用いた資料", "貴庁税務課備付の土地課税台帳・同付属図面"},
        {"2027標準様式", "評価項目", nullptr},   // item outside the table
        {"2027標準様式", "依頼目的　", nullptr}, // a full-width blank is not trimmed
    };
    // The passed text 今の文 acts as a marker: a pair without a default must return it unchanged,
    // which could not be told from an empty default if "" were passed.
    for (const auto &c : cases) {
        const QString got = GetDefaultReportText("今の文", c.style, c.item);
        EXPECT_EQ(got, c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("今の文")) << c.style << c.item;
    }
}

TEST(ReportConditionTextsTest, SeveralLinesAreJoinedByCrLfWithoutATrailingBreak) {
    const QString tokyo = GetDefaultReportText("", "2027rivuvi様式", "評価条件");
    const QStringList lines = tokyo.split("\r\n");
    // A break at the end would add an empty seventh element, so the count of 6 also proves that
    // there is none.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], "  を制約する権利が付着していないものとしての土地のみの独立鑑定評価");
    EXPECT_EQ(lines[5], "  価格形成要因から除外しての鑑定評価");

    const QString tama = GetDefaultReportText("", "H21多摩島しょ様式", "評価条件");
    EXPECT_TRUE(tama.startsWith("　当該標準宅地に"));
    // The break falls inside 鑑定評価, so its place is part of the text and rewrapping the lines fails
    // here.
    EXPECT_TRUE(tama.endsWith("鑑定評\r\n価。"));

    EXPECT_EQ(GetDefaultReportText("", "H21千葉県様式", "価格の種類との関係").split("\r\n").size(), 4);
    EXPECT_EQ(GetDefaultReportText("", "H21多摩島しょ様式", "価格の種類との関係").split("\r\n").size(), 5);
    EXPECT_EQ(GetDefaultReportText("", "H21熊本県様式", "評価条件").split("\r\n").size(), 4);
    EXPECT_EQ(GetDefaultReportText("", "H21熊本県様式", "価格の種類との関係"),
              GetDefaultReportText("", "H21標準様式", "価格の種類との関係"));
}

} // namespace
} // namespace doza
