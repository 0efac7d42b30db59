/*
 * Checks the wording of the conversion dialogs' questions and the rules that refuse an input
 * before a question is asked. The check functions return a message, and an empty string means that
 * the input passes. The question functions turn the same choices into the text to confirm. No
 * dialog or database is involved: each test fills a choice structure or passes plain values, and
 * compares the returned text.
 */
#include <gtest/gtest.h>

#include "cases/convert/ConvertTexts.h"
#include "cases/convert/ValueItems.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

TEST(ConvertTextsTest, TimeRateQuestionNamesTheRateChoice) {
    // `keepRates` is left at its default, which the first question shows to be true: it speaks of
    // keeping the existing rates.
    TimeRateChoice c;
    c.era = U("令和");
    c.year = 8;
    c.month = 4;
    EXPECT_EQ(TimeRateQuestion(c), U("価格時点を ＝令和8年\r\n\r\n月率変動率を ＝既存のままで再計算します。\r\n\r\n"
                                     "の設定で再計算します。\r\nよろしいですか？"));
    // Once the rates are not kept, the question quotes the typed rate, with its sign and decimals.
    c.keepRates = false;
    c.monthlyRate = -0.25;
    EXPECT_TRUE(TimeRateQuestion(c).contains(U("月率変動率を ＝『-0.25』\r\n")));
    // The price point's month is not part of either question.
    PricePointChoice p{U("令和"), 2018, 8, 4};
    EXPECT_EQ(PricePointQuestion(p), U("価格時点を ＝令和8年\r\n\r\n\r\nの設定で再計算します。\r\nよろしいですか？"));
}

TEST(ConvertTextsTest, YearChecksAndQuestionsByMode) {
    // Mode 0 asks for the year alone, mode 1 for a full date. A 0 or an empty era counts as left
    // out and gets the "may not be omitted" message. Values that are present but form no date of
    // that era get the "not right" message: 平成 31 is accepted up to 4月30日, and 令和 1 is refused for
    // that same day.
    struct Case {
        const char *era;
        int year, month, day, mode;
        const char *message;
    } cases[] = {
        {"令和", 8, 0, 0, 0, ""},                     // the year alone needs no month or day
        {"", 8, 0, 0, 0, "価格年は省略できません。"}, // no era
        {"令和", 0, 0, 0, 0, "価格年は省略できません。"},
        {"令和", 8, 4, 0, 1, "価格年は省略できません。"}, // full date without the day
        {"令和", 8, 0, 1, 1, "価格年は省略できません。"},
        {"令和", 8, 4, 1, 1, ""},
        // Numbers that give no date are refused before the question.
        {"令和", -3, 13, 45, 1, "価格年が正しくありません。"},
        {"令和", 8, 13, 1, 1, "価格年が正しくありません。"},
        {"令和", 8, 2, 30, 1, "価格年が正しくありません。"},
        {"令和", 8, -1, 1, 1, "価格年が正しくありません。"},
        {"令和", -3, 0, 0, 0, "価格年が正しくありません。"},
        {"令和", 100, 0, 0, 0, "価格年が正しくありません。"},
        {"平成", 31, 5, 1, 1, "価格年が正しくありません。"}, // 令和 had begun
        {"平成", 31, 4, 30, 1, ""},
        {"令和", 1, 4, 30, 1, "価格年が正しくありません。"},
        {"令和", 6, 2, 29, 1, ""}, // 2024 is a leap year
        {"令和", 7, 2, 29, 1, "価格年が正しくありません。"},
        {"令和  ", 8, 4, 1, 1, ""}, // the list's blank padding
        {"新元号", 3, 2, 30, 1, "価格年が正しくありません。"}, // an era the calendar does not know
        {"新元号", 3, 12, 31, 1, ""},
    };
    for (const Case &c : cases) {
        YearChoice y;
        y.era = U(c.era);
        y.year = c.year;
        y.month = c.month;
        y.day = c.day;
        // The caption passed in begins the message, so the expected texts start with 価格年.
        EXPECT_EQ(YearCheckMessage(U("価格年"), c.mode, y), U(c.message)) << c.era << c.year << c.month << c.day;
    }
    YearChoice y;
    y.era = U("令和");
    y.year = 8;
    y.month = 4;
    y.day = 1;
    // Month and day are filled in, yet mode 0 leaves them out of the question; mode 1 below adds
    // them on a line of their own.
    EXPECT_EQ(YearQuestion(U("価格年"), 0, y),
              U("選択した情報を\r\n\r\n価格年 ＝令和8年\r\n\r\nに変換します。よろしいですか？"));
    EXPECT_EQ(YearQuestion(U("調査年月日"), 1, y),
              U("選択した情報を\r\n\r\n調査年月日 ＝令和8年\r\n4月1日\r\nに変換します。よろしいですか？"));
    EXPECT_EQ(PointYearQuestion(), U("年度更新処理を行います。\r\n\r\nよろしいですか？"));
}

TEST(ConvertTextsTest, CommitteeChecksAndQuestionLines) {
    // The same choice is built up step by step, so each check sees the fields set before it.
    CommitteeChoice c;
    c.kenCode = 13;
    EXPECT_EQ(CommitteeCheckMessage(c), U("分科会・評価員がいずれも入力されていません！"));
    c.hyokain = U("鈴木");
    // One of the two is enough: with only the 評価員 filled in, the check passes and the question has
    // no 分科会 line.
    c.hyokainCode = 12;
    EXPECT_EQ(CommitteeCheckMessage(c), QString());
    EXPECT_EQ(CommitteeQuestion(c), U("分科会・評価員を変換します。\r\n　評価員：12鈴木\r\nよろしいですか？"));
    c.bunkakai = U("第一");
    c.bunkakaiCode = 3;
    // The code stands directly before the name, and 分科会 comes first although it was filled in
    // later.
    EXPECT_EQ(CommitteeQuestion(c),
              U("分科会・評価員を変換します。\r\n　分科会：3第一\r\n　評価員：12鈴木\r\nよろしいですか？"));
    // A prefecture code of 0 is refused even with both names present.
    c.kenCode = 0;
    EXPECT_EQ(CommitteeCheckMessage(c), U("県コードを指定して下さい！"));
}

TEST(ConvertTextsTest, ValueConversionChecksPerKind) {
    const QString none = U("変換したい値にチェックをつけて下さい！");
    const QString category = U("事例区分を選択して下さい！");
    const QString level = U("価格水準補正率を入力して下さい！");
    // `ticked` holds the item numbers, `values` the number typed for each, and `option` the chosen
    // category, 0 for none. Item 14 of 賃貸 and item 10 of 取引宅地 need a category, and item 15 of 取引宅地
    // a value other than 0. Elsewhere a 0 is accepted, as for items 13 and 11. With items 10 and
    // 15 ticked and category 3 chosen, the missing rate is still reported.
    struct Case {
        const char *kind;
        std::set<int> ticked;
        std::map<int, double> values;
        int option;
        QString message;
    } cases[] = {
        {"直接法", {}, {}, 0, none},
        {"直接法", {12}, {{12, 1}}, 0, none}, // an item of another kind does not count
        {"直接法", {17}, {{17, 250000}}, 0, QString()},
        {"賃貸", {14}, {{14, 0}}, 0, category},
        {"賃貸", {14}, {{14, 0}}, 4, QString()},
        {"賃貸", {13}, {{13, 0}}, 0, QString()},
        {"取引宅地", {10}, {{10, 0}}, 0, category},
        {"取引宅地", {15}, {{15, 0}}, 0, level},
        {"取引宅地", {15}, {{15, 1.25}}, 0, QString()},
        {"取引宅地", {10, 15}, {{10, 0}, {15, 0}}, 3, level},
        {"取引宅地", {11}, {{11, 0}}, 0, QString()},
        {"造成", {}, {}, 0, QString()}, // another kind passes
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueConversionCheck(U(c.kind), c.ticked, c.values, c.option), c.message) << c.kind;
}

} // namespace
