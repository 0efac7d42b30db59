/*
 * Draws the breakdown form for a parent lot and its children and compares headings, cells, fonts
 * and shading with rows stored beforehand. The tests store children, item names and grid cells
 * first, and then draw, since the pages are made from those rows. A child at position p is lot p +
 * 1, the parent being lot 1. The settings for group evaluation, layout and decimals decide how the
 * same rows come out.
 */
#include "reports/pages/BreakdownFixture.h"

#include "common/AddressText.h"

namespace doza::test {
namespace {

class GroupBreakdownTest : public BreakdownFixture {
protected:
    void SetUp() override {
        BreakdownFixture::SetUp();
        gtSettings().GroupEvaluation = 1;
    }
    // A cell of the difference grid (№ 2): a text in サブテーブル２, a number in サブテーブル.
    void cell(const LotKey &key, int col, int row, const QVariant &value) {
        // The type of the value picks the table, so a number passed as a string would land among
        // the texts.
        const bool isText = value.typeId() == QMetaType::QString;
        OpenDb(LotFilePath(U("SI_14.MDB")))
            .add(isText ? "サブテーブル２" : "サブテーブル",
                 {{"№", 2.0}, {"列", double(col)}, {"行", double(row)}, {"値", value}}, &key);
    }
    static QString heading(int sequence, const LotKey &k) {
        return U("子") + QString::number(sequence) + U(" : ") + LotNumberDisplay(k.lotNo, k.lotNo1, k.lotNo2);
    }
};

TEST_F(GroupBreakdownTest, FiveChildrenAPageNumberedAcrossPages) {
    addChildren({1, 2, 3, 4, 5, 6});
    PageDrawCall c = call();
    c.pageNo = U("3"); // not printed on this form
    const auto pages = draw(c);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].form().paperCode, kPaperA3);
    // Position i belongs to lot 1 + i; the sixth child moves to page two and keeps its number 6.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(text(pages[0], U("標準宅地番号") + QString::number(i)), heading(i, lot(1 + i)));
    // Column 0 is the parent's, repeated on the second page and without the 子 prefix.
    EXPECT_EQ(text(pages[1], U("標準宅地番号0")), LotNumberDisplay(U("A"), 1, 0));
    EXPECT_EQ(text(pages[1], U("標準宅地番号1")), heading(6, lot(7)));
    EXPECT_EQ(text(pages[1], U("標準宅地番号2")), QString());
    EXPECT_TRUE(pages[0].drawings().empty());
}

TEST_F(GroupBreakdownTest, OneChildAPageNumbersEveryChildOneAndStrikesTheRest) {
    addChildren({1, 2});
    gtSettings().OldBreakdownLayout = 2;
    const auto pages = draw();
    ASSERT_EQ(pages.size(), 2u);
    // In this layout the second child is again number 1, on a page of its own.
    EXPECT_EQ(text(pages[1], U("標準宅地番号1")), heading(1, lot(3)));
    expectSlashOverEmptyColumns(pages[1]);
}

TEST_F(GroupBreakdownTest, CellsComeFromTheChildsPositionColumns) {
    addChildren({2}); // 位置 2: texts in 列 8, rates in 列 9
    const LotKey child = lot(3);
    // Row 4 prints as item 1 and row 20 as item 16; rows 3 and 19 carry the rates of the groups.
    addItem("SI_YOU_4.MDB", 3, {{"項目名", U("街路条件")}});
    addItem("SI_YOU_4.MDB", 4, {{"項目名", U("幅員")}});
    addItem("SI_YOU_4.MDB", 20, {{"項目名", U("最寄駅までの距離と交通の便")}}); // 26 bytes
    cell(parent, 3, 4, U("普通"));
    cell(child, 8, 4, U("やや狭い"));
    cell(child, 8, 6, U("同等"));    // row 5 has no text: row 6 keeps index 3
    cell(child, 4, 7, U("別の列"));  // another position's column
    cell(child, 8, 73, U("その他")); // その他条件 is not printed
    // A row 4 figure prints as it is, -4.5; the group rate in row 3 prints as 100 - 4.5 = 95.5.
    cell(child, 9, 4, -4.5);
    cell(child, 9, 3, -4.5);
    cell(child, 9, 19, 0.0);
    OpenDb(LotFilePath(U("SI_14.MDB"))).add("主テーブル", {{"格差率合計１", 96.0}}, &child);
    // 95,000 x 98.5 / 100 = 93,575.
    addPrices(child, 95000, 98.5, 93575);

    // Draws the same rows twice; only the whole-number rates change, from 100 and 96 to 100.0 and
    // 96.0, while 98.5 stays.
    for (int oneDecimal : {0, 1}) {
        gtSettings().OldPrintOneDecimal = qint16(oneDecimal);
        const auto pages = draw();
        ASSERT_EQ(pages.size(), 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(text(p, U("要因項目1")), U("幅員"));
        // The long name in row 20 gets a smaller font instead of being cut.
        EXPECT_EQ(object(p, U("要因項目16")).font.zenHeight, 200);
        EXPECT_EQ(object(p, U("要因項目16")).font.hanWidth, 150);
        EXPECT_EQ(text(p, U("地域要因0_1")), U("普通"));
        EXPECT_EQ(text(p, U("地域要因1_1")), U("やや狭い"));
        EXPECT_EQ(text(p, U("地域要因1_2")), QString());
        EXPECT_EQ(text(p, U("地域要因1_3")), U("同等"));
        EXPECT_EQ(text(p, U("地域要因1_4")), QString());
        EXPECT_EQ(text(p, U("地域格差1_1")), U("-4.5"));
        EXPECT_EQ(text(p, U("地域格差率1_1")), U("95.5"));
        EXPECT_EQ(text(p, U("地域格差率1_2")), oneDecimal ? U("100.0") : U("100"));
        EXPECT_EQ(text(p, U("地域格差率1_3")), QString()); // no cell
        EXPECT_EQ(text(p, U("地域格差合計1")), oneDecimal ? U("96.0") : U("96"));
        EXPECT_EQ(text(p, U("個性率1")), U("98.5"));
        EXPECT_EQ(object(p, U("個性率1")).backColor, 0u);
        EXPECT_TRUE(shaded(p, U("標準価格1")));
        EXPECT_EQ(text(p, U("地域格差計算式")), U("(イ)×(ロ)×(ハ)×(ニ)"));
    }
}

} // namespace
} // namespace doza::test
