#include <gtest/gtest.h>

#include <QFile>

#include "common/PrinterSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/arealists/BalancePrint.h"
#include "support/LotTestEnv.h"
#include "support/RecordedPages.h"
#include "support/RefusedDocuments.h"

namespace doza {
namespace {

class BalancePrintTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        test::StartRecordingPages();
    }
    void TearDown() override {
        test::StopRecordingPages();
        LotTestEnv::TearDown();
    }

    // A target grid of `rows` rows, lot "L<row>" with 番 1 and 号 0, case "K" 3, A = 1000 × row.
    static void fill(BalanceReview &r, int rows) {
        r.targets.SetMaxRows(rows);
        for (int row = 1; row <= rows; ++row) {
            r.targets.SetText(2, row, QStringLiteral("L%1").arg(row));
            r.targets.SetText(3, row, "1");
            r.targets.SetText(5, row, "K");
            r.targets.SetText(6, row, "3");
            r.targets.SetText(7, row, QString::number(1000 * row));
        }
    }
    // The drawn texts of a page by their line's y (the header at 1500).
    static std::map<int, QStringList> lines(const ReportPage &p) {
        std::map<int, QStringList> out;
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox)
                out[d.drawing.y] << d.drawing.text;
        return out;
    }
    static const PageDrawing *drawn(const ReportPage &p, const QString &text) {
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.text == text)
                return &d.drawing;
        return nullptr;
    }

    SitePrintProgress progress;
};

TEST_F(BalancePrintTest, TwentySevenLinesAPageEachWithItsHeader) {
    BalanceReview r(BalanceKind::Transaction);
    fill(r, 30);
    BalanceReview::SetTicks(r.targets, true);
    r.targets.SetText(1, 2, "0"); // 28 ticked
    r.targets.SetText(1, 30, "0");
    QStringList statuses;
    progress.repaint = [&] { statuses << progress.status; };
    BalancePRN_MAIN(BalanceKind::Transaction, r.targets, kPrintPreview, progress);
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].path().endsWith("SI_OPT_10.crf"));
    const auto first = lines(pages[0]), second = lines(pages[1]);
    EXPECT_EQ(first.size(), 28u); // header + 27 lines
    EXPECT_EQ(first.at(1500), QStringList{"Page: 1"});
    // Line 1 is grid row 1, line 2 grid row 3: the unticked row 2 is passed over.
    EXPECT_EQ(first.at(3700), QStringList({"1", "L1 1", "K", "－", "3", "1,000"}));
    EXPECT_EQ(first.at(4300).front(), "3");
    EXPECT_EQ(first.at(3100 + 600 * 27).front(), "28");
    ASSERT_EQ(second.size(), 2u); // header and row 29; the unticked row 30 is passed over
    EXPECT_EQ(second.at(1500), QStringList{"Page: 2"});
    EXPECT_EQ(second.at(3700).front(), "29");
    EXPECT_TRUE(statuses.contains("ただ今、「L11－ 【地域格差バランス検討表】 」印刷中・・・"));
    EXPECT_EQ(statuses.back(), "印刷終了しました！");
    EXPECT_EQ(progress.meterValue, 0);
    EXPECT_EQ(progress.meterMax, 28);
}

TEST_F(BalancePrintTest, ValuesAreDrawnInTheirFormatsAndZerosLeftBlank) {
    BalanceReview r(BalanceKind::Transaction);
    fill(r, 1);
    r.targets.SetText(1, 1, "1");
    r.targets.SetText(5, 1, "ABCDEFGHIJKLMNO"); // 15 bytes: the smaller font
    const char *values[] = {"123456", "130000", "1.0531", "98765", "2",      "-3",    "0",    "",
                            "6",      "5",      "104.9",  "0",     "114000", "0.923", "98000"};
    for (int i = 0; i < 15; ++i)
        r.targets.SetText(7 + i, 1, values[i]);
    BalancePRN_MAIN(BalanceKind::Transaction, r.targets, kPrintPreview, progress);
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(lines(pages[0]).at(3700),
              QStringList({"1", "L1 1", "ABCDEFGHIJKLMNO", "－", "3", "123,456", "130,000", "1.0531", "98,765", "2.0",
                           "-3.0", "6.0", "5.0", "104.9", "114,000", "0.92", "98,000"}));
    const PageDrawing *key = drawn(pages[0], "ABCDEFGHIJKLMNO");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->font.zenWidth, 210);
    EXPECT_EQ(key->font.zenHeight, 300);
    const PageDrawing *price = drawn(pages[0], "98,000");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->x + price->width, 28300);
    EXPECT_EQ(price->font.zenWidth, 330);
    EXPECT_EQ(drawn(pages[0], "L1 1")->font.zenWidth, 300);
    // Every item at its edge: left edges for the lot and the key, right edges for the rest.
    std::vector<int> edges;
    for (const ReportPage::Placed &d : pages[0].drawings())
        if (d.drawing.kind == PageDrawing::TextBox && d.drawing.y == 3700)
            edges.push_back(d.drawing.alignment == kAlignRight ? d.drawing.x + d.drawing.width : d.drawing.x);
    EXPECT_EQ(edges, (std::vector<int>{1900, 2200, 5200, 7600, 8300, 10000, 11700, 12950, 14500, 15500, 16400,
                                       19400, 20700, 22200, 25400, 26600, 28300}));
}

TEST_F(BalancePrintTest, IndirectLineUsesItsOwnColumns) {
    BalanceReview r(BalanceKind::Indirect);
    fill(r, 1);
    r.targets.SetText(1, 1, "1");
    r.targets.SetText(12, 1, "0.833");
    r.targets.SetText(22, 1, "25000");
    BalancePRN_MAIN(BalanceKind::Indirect, r.targets, kPrintPreview, progress);
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].path().endsWith("SI_OPT_11.crf"));
    const PageDrawing *f = drawn(pages[0], "0.833");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->x + f->width, 16800);
    const PageDrawing *level = drawn(pages[0], "25,000");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->x + level->width, 28300);
}

// A line with a value in every column: each item's text at its edge on both tables, the page at offsets 500
// and 500 on the paper stored for the screen.
TEST_F(BalancePrintTest, EveryItemOfAFullLineAtItsEdge) {
    struct Table {
        BalanceKind kind;
        std::vector<const char *> values; // columns 7 on
        QStringList texts;
        std::vector<int> edges;
    };
    const Table tables[] = {
        {BalanceKind::Transaction,
         {"123456", "130000", "1.0531", "98765", "1", "2", "3", "4", "5", "6", "7", "8", "114000", "0.923", "98000"},
         {"1", "L1 1", "K", "－", "3", "123,456", "130,000", "1.0531", "98,765", "1.0", "2.0", "3.0", "4.0", "5.0",
          "6.0", "7.0", "8.0", "114,000", "0.92", "98,000"},
         {1900, 2200, 5200, 7600, 8300, 10000, 11700, 12950, 14500, 15500, 16400, 17300, 18200, 19400, 20700, 22200,
          23700, 25400, 26600, 28300}},
        {BalanceKind::Indirect,
         {"5000", "125000", "1.25", "98765", "6000", "0.833", "1", "2", "3", "4", "5", "6", "7", "8", "9", "25000"},
         {"1", "L1 1", "K", "－", "3", "5,000", "125,000", "1.2500", "98,765", "6,000", "0.833", "1.0", "2.0", "3.0",
          "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "25,000"},
         {1900, 2200, 5200, 7600, 8300, 10000, 11600, 12800, 14100, 15600, 16800, 17900, 18800, 19700, 20600, 21800,
          23000, 23950, 25600, 26700, 28300}},
    };
    for (const Table &t : tables) {
        SavePrinterSettings(BalanceFormName(t.kind), "B4", 100, 0, 0);
        BalanceReview r(t.kind);
        fill(r, 1);
        r.targets.SetText(1, 1, "1");
        for (size_t i = 0; i < t.values.size(); ++i)
            r.targets.SetText(7 + int(i), 1, t.values[i]);
        BalancePRN_MAIN(t.kind, r.targets, kPrintPreview, progress);
        const std::vector<ReportPage> pages = test::TakeRecordedPages();
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(lines(pages[0]).at(3700), t.texts);
        std::vector<int> edges;
        for (const ReportPage::Placed &d : pages[0].drawings())
            if (d.drawing.kind == PageDrawing::TextBox && d.drawing.y == 3700)
                edges.push_back(d.drawing.alignment == kAlignRight ? d.drawing.x + d.drawing.width : d.drawing.x);
        EXPECT_EQ(edges, t.edges);
        EXPECT_EQ(pages[0].output.paperName, "B4");
        EXPECT_EQ(pages[0].output.originX, 500);
        EXPECT_EQ(pages[0].output.originY, 500);
    }
}

TEST_F(BalancePrintTest, NothingTickedOrNoFormPrintsNothing) {
    BalanceReview r(BalanceKind::Transaction);
    {
        MsgBoxResponder box; // an empty list
        box.answer(vbOK, "目標地域格差一覧表で印刷したい宅地に印をつけて下さい");
        BalancePRN_MAIN(BalanceKind::Transaction, r.targets, kPrintPreview, progress);
        EXPECT_TRUE(box.allAnswered());
    }
    fill(r, 2);
    {
        MsgBoxResponder box; // rows but no tick
        box.answer(vbOK, "目標地域格差一覧表で印刷したい宅地に印をつけて下さい");
        BalancePRN_MAIN(BalanceKind::Transaction, r.targets, kPrintPreview, progress);
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_FALSE(printJob().jobOpen);
    r.targets.SetText(1, 1, "1");
    QFile::remove(ReportFormPath("SI_OPT_10.crf"));
    MsgBoxResponder none;
    BalancePRN_MAIN(BalanceKind::Transaction, r.targets, kPrintPreview, progress);
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(test::TakeRecordedPages().empty());
}

TEST_F(BalancePrintTest, ADocumentThePrinterRefusesTellsNoEnd) {
    BalanceReview r(BalanceKind::Transaction);
    fill(r, 3);
    BalanceReview::SetTicks(r.targets, true);
    test::RefusedDocuments refused;
    MsgBoxResponder box;
    box.answer(vbOK, test::RefusedDocumentText());
    BalancePRN_MAIN(BalanceKind::Transaction, r.targets, kPrintPrinter, progress);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_NE(progress.status, PrintEndStatus());
}

} // namespace
} // namespace doza
