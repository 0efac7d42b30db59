#include <QStringList>
#include <gtest/gtest.h>

#include "cases/points/PointCard.h"
#include "cases/points/PointCardText.h"
#include "cases/points/PointItems.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/Cp932.h"
#include "support/QuotedTextCases.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

class PointCardTextTest : public TestEnv {
protected:
    // A card with a distinct value in every slot: number n = 1000 + n, text n = "t" + n, item row r = "r" + r
    // (numeric rows hold r as their cells show it).
    static PointCard filledCard() {
        PointCard c;
        for (int i = 0; i < kPointNumbers; ++i)
            c.number[i] = 1000 + i + 0.5;
        for (int i = 0; i < kPointTexts; ++i)
            c.text[i] = QStringLiteral("t%1").arg(i);
        for (int r = 1; r <= kPointRows; ++r)
            c.row[r] = PointItemNumeric(r) ? PointItemCellText(r, r) : QStringLiteral("r%1").arg(r);
        c.current = {11, QStringLiteral("中央"), 5, 12};
        return c;
    }
    // A card that every read should leave alone where the layout has no value.
    static PointCard previousCard() {
        PointCard c;
        for (int i = 0; i < kPointNumbers; ++i)
            c.number[i] = -1;
        for (int i = 0; i < kPointTexts; ++i)
            c.text[i] = QStringLiteral("old");
        for (int r = 1; r <= kPointRows; ++r)
            c.row[r] = QStringLiteral("old");
        c.confirmed = true;
        return c;
    }
    bool read(PointCard &card, const QString &version, const QString &mainText, const QString *companionText) {
        writeFile(QStringLiteral("in.txt"), ToCp932(mainText));
        writeFile(QStringLiteral("in2.txt"), ToCp932(companionText ? *companionText : QString()));
        ClsTextFile mainFile, companion;
        EXPECT_TRUE(mainFile.ReadOpenText(path(QStringLiteral("in.txt"))));
        EXPECT_TRUE(companion.ReadOpenText(path(QStringLiteral("in2.txt"))));
        return KJN_ReadCardText(card, version, mainFile, companionText ? &companion : nullptr);
    }
    // The card's two records into SI_KOUJI.TXT and SI_KOUJI2.TXT.
    void writeCard(const PointCard &c) {
        ClsTextFile mainFile, companion;
        ASSERT_TRUE(mainFile.WriteOpenText(path(QStringLiteral("SI_KOUJI.TXT")), true));
        ASSERT_TRUE(companion.WriteOpenText(path(QStringLiteral("SI_KOUJI2.TXT")), true));
        KJN_WriteCardText(c, mainFile, companion);
        mainFile.CloseText();
        companion.CloseText();
    }
    // n values "v1".."vn" as quoted texts, numbers at the given positions (1-based) as n itself.
    static QString record(int n, const std::vector<std::pair<int, int>> &numberRanges) {
        QStringList values;
        for (int i = 1; i <= n; ++i) {
            bool number = false;
            for (const auto &[from, to] : numberRanges)
                number = number || (i >= from && i <= to);
            values << (number ? QString::number(i) : QStringLiteral("\"v%1\"").arg(i));
        }
        return values.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
};

TEST_F(PointCardTextTest, ACurrentRecordRestoresEverySlotAndAll48Rows) {
    PointCard c = filledCard();
    c.text[19] = QStringLiteral("一行目\r\n二行目, \"引用\"");
    c.row[9] = QString(); // a numeric row written as 0 reads back empty
    writeCard(c);
    const QString written = FromCp932(readFile(QStringLiteral("SI_KOUJI.TXT")));
    EXPECT_TRUE(written.startsWith(QStringLiteral("11,\"中央\",5,12,\"t1\",")));
    EXPECT_TRUE(written.endsWith(QStringLiteral(",1041.5,1042.5\r\n")));
    EXPECT_EQ(FromCp932(readFile(QStringLiteral("SI_KOUJI2.TXT"))).count(QLatin1Char(',')), 16);

    PointCard back = previousCard();
    back.confirmed = false;
    ClsTextFile mainFile, companion;
    ASSERT_TRUE(mainFile.ReadOpenText(path(QStringLiteral("SI_KOUJI.TXT"))));
    ASSERT_TRUE(companion.ReadOpenText(path(QStringLiteral("SI_KOUJI2.TXT"))));
    ASSERT_TRUE(KJN_ReadCardText(back, PointCardTextVersion(), mainFile, &companion));

    EXPECT_EQ(back.current, c.current);
    EXPECT_EQ(back.keyInputs(), c.current);
    for (int i = 3; i < kPointNumbers; ++i)
        EXPECT_EQ(back.number[i], c.number[i]) << "number " << i;
    for (int i = 1; i < kPointTexts; ++i)
        if (i != 19)
            EXPECT_EQ(back.text[i], c.text[i]) << "text " << i;
    EXPECT_EQ(back.text[19], QStringLiteral("一行目\r\n二行目, \"引用\""));
    for (int r = 1; r <= kPointRows; ++r)
        EXPECT_EQ(back.row[r], c.row[r]) << "row " << r;
    EXPECT_FALSE(back.confirmed) << "確定フラグ is not part of the record";
}

// Texts with quotes, commas and line breaks: each comes back exactly, or the check names it with the point and
// the item before anything is written.
TEST_F(PointCardTextTest, EveryTextReadsBackOrIsNamed) {
    int textRow = 32; // a text row of the companion record
    while (PointItemNumeric(textRow))
        ++textRow;
    for (const auto &k : test::kItemReaderTextCases) {
        PointCard c = filledCard();
        c.text[19] = QString::fromUtf8(k.text);
        c.row[textRow] = QString::fromUtf8(k.text);
        UncarriedTexts uncarried;
        EXPECT_EQ(KJN_CheckCardText(c, uncarried), !k.named) << k.text;
        if (k.named) {
            EXPECT_EQ(uncarried.size(), 2) << k.text;
            const QString box = uncarried.message(QStringLiteral("SI_KOUJI.TXT"));
            EXPECT_TRUE(box.contains(PointNumberText(c.current)) && box.contains(QStringLiteral("文字項目19")) &&
                        box.contains(QStringLiteral("項目%1行").arg(textRow)))
                << box.toStdString();
            continue;
        }
        writeCard(c);
        ClsTextFile mainFile, companion;
        PointCard back = previousCard();
        ASSERT_TRUE(mainFile.ReadOpenText(path(QStringLiteral("SI_KOUJI.TXT"))));
        ASSERT_TRUE(companion.ReadOpenText(path(QStringLiteral("SI_KOUJI2.TXT"))));
        ASSERT_TRUE(KJN_ReadCardText(back, PointCardTextVersion(), mainFile, &companion)) << k.text;
        EXPECT_EQ(back.text[19], c.text[19]) << k.text;
        EXPECT_EQ(back.row[textRow], c.row[textRow]) << k.text;
        EXPECT_EQ(back.number[41], c.number[41]) << k.text;
    }
}

TEST_F(PointCardTextTest, AnOldRecordFillsOnlyItsSlots) {
    // Before "H24固定": key, 11 texts, 26 numbers, 31 rows; the companion has rows 32 to 38.
    PointCard c = previousCard();
    const QString companion = record(7, {});
    ASSERT_TRUE(read(c, QStringLiteral("H23KO"), record(72, {{1, 1}, {3, 4}, {16, 41}}), &companion));
    EXPECT_EQ(c.current, (PointKey{1, QStringLiteral("v2"), 3, 4}));
    EXPECT_EQ(c.text[1], QStringLiteral("v5"));
    EXPECT_EQ(c.text[11], QStringLiteral("v15"));
    EXPECT_EQ(c.number[3], 16);
    EXPECT_EQ(c.number[23], 36);
    EXPECT_EQ(c.number[24], -1) << "standardization row 6 is not in the layout";
    EXPECT_EQ(c.number[25], 37);
    EXPECT_EQ(c.number[29], 41);
    for (int kept : {12, 13, 18, 19, 20, 23})
        EXPECT_EQ(c.text[kept], QStringLiteral("old")) << "text " << kept;
    for (int kept : {30, 31, 36, 37, 38, 39, 40, 41, 42})
        EXPECT_EQ(c.number[kept], -1) << "number " << kept;
    EXPECT_EQ(c.row[1], QStringLiteral("v42"));
    EXPECT_EQ(c.row[3], QString()) << "a numeric row takes the number of the text (0 here)";
    EXPECT_EQ(c.row[31], QStringLiteral("v72"));
    EXPECT_EQ(c.row[32], QStringLiteral("v1"));
    EXPECT_EQ(c.row[38], QStringLiteral("v7"));
    EXPECT_EQ(c.row[39], QStringLiteral("old"));
    EXPECT_TRUE(c.confirmed);
}

TEST_F(PointCardTextTest, AnH24RecordStopsBeforeTheLocationAndAShortRecordFails) {
    PointCard c = previousCard();
    const QString companion = record(7, {});
    ASSERT_TRUE(read(c, QStringLiteral("H26固定"),
                     record(104, {{1, 1}, {3, 4}, {23, 59}, {91, 99}, {101, 101}, {103, 103}}), &companion));
    EXPECT_EQ(c.text[18], QStringLiteral("v100")) << "read again from the repeated positions";
    EXPECT_EQ(c.number[24], 101);
    EXPECT_EQ(c.text[12], QStringLiteral("v102"));
    EXPECT_EQ(c.number[30], 103);
    EXPECT_EQ(c.text[19], QStringLiteral("v104"));
    EXPECT_EQ(c.number[37], 91);
    EXPECT_EQ(c.number[36], 99);
    EXPECT_EQ(c.text[20], QStringLiteral("old"));
    EXPECT_EQ(c.number[42], -1);
    EXPECT_EQ(c.row[39], QStringLiteral("old"));

    PointCard s = previousCard();
    EXPECT_FALSE(read(s, QStringLiteral("固定2024"), record(104, {{1, 1}, {3, 4}, {23, 59}}), nullptr));
    EXPECT_EQ(s.current, (PointKey{1, QStringLiteral("v2"), 3, 4}));
    // Without a companion file the rows 32 to 48 stay.
    PointCard n = previousCard();
    EXPECT_TRUE(read(n, QStringLiteral("KO2022"), record(111, {{1, 1}, {3, 4}, {23, 59}}), nullptr));
    EXPECT_EQ(n.text[23], QStringLiteral("v109"));
    EXPECT_EQ(n.row[32], QStringLiteral("old"));
}

} // namespace
} // namespace doza::test
