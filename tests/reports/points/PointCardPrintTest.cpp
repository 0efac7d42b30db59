// The point card print: three cards to a page from the ticked rows of the list or the point on screen, and what
// a card shows of its point.
#include "reports/points/PointCardPrint.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include "PointPrintFixture.h"
#include "common/SettingsRecord.h"
#include "factors/FactorLookups.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PdfSink.h"
#include "settings/DefaultInfo.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace point_card_print_test {

// The kind chooses both the point database, through dbPath, and the form of the card.
const QString kKouji = QStringLiteral("公示地");
const QString kKijun = QStringLiteral("基準地");

// Adds to the point fixture a helper for tests that look at a single card.
class PointCardPrintTest : public PointPrintFixture {
protected:
    // One card drawn at position 1 of a preview page.
    ReportPage card(const QString &kind, const PointKey &k) {
        // A new printer for each card, so that no state passes from one card to the next.
        PointCardPrinter printer;
        printer.kind = kind;
        printer.PrintShown(k, kPrintPreview);
        std::vector<ReportPage> pages = TakeRecordedPages();
        // ASSERT cannot be used in a function that returns a value. If no page came, the empty
        // page returned below keeps the caller from reading a missing element.
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
};

// Rows 1, 2 and 4 of the list take positions 1 to 3 of page 1, and row 5 starts page 2. Row 3 is
// unticked and takes no position, while row 2 is ticked and takes one although its point is not
// stored.
TEST_F(PointCardPrintTest, TickedPointsFillThreeCardsToAPageAndLoseTheirTicks) {
    // Four ticked rows, the second of them not in the file, and one unticked row between.
    const PointKey a = key(1, U("中央"), 5, 1), missing = key(1, U("中央"), 5, 2), c = key(1, U("中央"), 5, 3),
                   d = key(1, U("中央"), 5, 4), unticked = key(1, U("中央"), 5, 9);
    // The price is 1000 times 番号２, so it tells which point was drawn: 3,000 is point 5-3, and
    // 9,000 would mean that the unticked point was printed.
    for (const PointKey &k : {a, c, d, unticked})
        addPoint(kKouji, k, {{U("価格１"), 1000 * k.bangou2}});
    listRow(a, true);
    listRow(missing, true);
    listRow(unticked, false);
    listRow(c, true);
    listRow(d, true);

    PointCardPrinter printer;
    QStringList statuses;
    // Collects the status at each repaint while PrintTicked runs, since afterwards only the
    // closing text is left to read.
    printer.progress.repaint = [&] { statuses << printer.progress.status; };
    printer.PrintTicked(dataList(), kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.front(), U("ただ今、「中央 5－1」印刷中・・・"));

    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(fileOf(pages[0]), U("SI_KOUJI.crf"));
    EXPECT_EQ(text(pages[0], U("頁")), U("1"));
    EXPECT_EQ(text(pages[1], U("頁")), U("2"));
    EXPECT_EQ(text(pages[0], U("価格1")), U("1,000"));
    EXPECT_EQ(text(pages[0], U("価格2")), QString()) << "a point not in the file keeps its position empty";
    EXPECT_EQ(text(pages[0], U("価格3")), U("3,000"));
    EXPECT_EQ(text(pages[1], U("価格1")), U("4,000"));
    // The last page holds one card, and its second position must stay blank.
    EXPECT_EQ(text(pages[1], U("価格2")), QString());
    EXPECT_EQ(text(pages[0], U("LblEigyo3")), Get_ChiikiShubetsuName());
    // Row 2 loses its tick too, although its point was not found.
    for (int row : {1, 2, 4, 5})
        EXPECT_FALSE(ticked(row)) << row;
    // Row 3 keeps the "0" it was given.
    EXPECT_EQ(dataList().list().GetText(1, 3), U("0"));
    EXPECT_EQ(printer.progress.status, U("印刷終了しました！"));
}

// Clearing the ticks does not depend on drawing. The second run uses the same printer with drawing
// on, and gives no page because the first run already took the tick.
TEST_F(PointCardPrintTest, NotDrawingOrNothingTickedPrintsNoPage) {
    addPoint(kKouji, key(1, U("中央"), 5, 1));
    listRow(key(1, U("中央"), 5, 1), true);
    PointCardPrinter printer;
    printer.drawCards = false; // 印刷しない
    printer.PrintTicked(dataList(), kPrintPreview);
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_FALSE(ticked(1)) << "the tick is cleared also when no card is drawn";
    // A run without pages must not leave a print job open.
    EXPECT_FALSE(printJob().jobOpen);

    printer.drawCards = true;
    printer.PrintTicked(dataList(), kPrintPreview); // no tick left: nothing, no message
    EXPECT_TRUE(TakeRecordedPages().empty());
}

TEST_F(PointCardPrintTest, TheNumberKeepsItsColumns) {
    // Code 13 gives the mark (都) expected in the last case; the loop further down changes it.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    const struct {
        QString kind;
        PointKey key;
        QString expected;
    } cases[] = {
        // 24 bytes of name, then 番号１ in 4 characters (blank for 0), "-" and 番号２ in 6.
        {kKouji, key(1, U("中央"), 0, 12), U("中央") + QString(20, u' ') + U("     -    12")},
        {kKouji, key(1, U("港"), 5, 3), U("港") + QString(22, u' ') + U("    5-     3")},
        {kKijun, key(1, U("中央"), 20, 1), U("中央") + QString(20, u' ') + U("  (林)-     1")},
        {kKijun, key(1, U("中央"), 5, 1), U("中央(都)") + QString(16, u' ') + U("    5-     1")},
    };
    for (const auto &c : cases) {
        addPoint(c.kind, c.key);
        EXPECT_EQ(text(card(c.kind, c.key), U("番号1")), c.expected) << c.kind.toStdString();
    }
    // The prefecture mark of a benchmark point follows the prefecture of the settings.
    const std::pair<int, const char *> marks[] = {{1, "(道)"}, {26, "(府)"}, {27, "(府)"}, {40, "(県)"}};
    // Prints the benchmark point stored by the last case above again under other codes, so the
    // code has to be read at printing time. The padding is already checked, so the start of the
    // text is enough.
    for (const auto &[code, mark] : marks) {
        defaultInfo().gaSetteiPrefCode[0] = code;
        EXPECT_TRUE(text(card(kKijun, key(1, U("中央"), 5, 1)), U("番号1")).startsWith(U("中央") + U(mark))) << code;
    }
}

TEST_F(PointCardPrintTest, RatesBreakdownsAndPriceDate) {
    // With these three settings 1.5 is printed as +1.5 and -2 as ▲2.0 in the breakdown. The plus
    // sign does not reach the condition rates: 街路1 shows 2.0.
    gtSettings().KijunPrintMinusTriangle = 1;
    gtSettings().KijunPrintPlusSign = 1;
    gtSettings().KijunPrintOneDecimal = 1;
    const PointKey k = key(1, U("中央"), 5, 1);
    addPoint(kKouji, k,
             {{U("和暦"), U("令和")},
              {U("年"), 1},
              {U("月"), 1},
              {U("価格１"), 250000},
              {U("時点"), 101.5},
              {U("標準化"), 0},
              {U("前年価格"), 240000},
              {U("対前年変動率"), 4.1666},
              {U("月率変動率"), 0.346},
              {U("標準化街路"), 2},
              {U("時点内訳1"), U("住宅地")},
              {U("時点格差1"), 1.5},
              {U("時点内訳2"), U("横ばい")},
              {U("時点格差2"), 0},
              {U("標準化内訳1"), U("角地")},
              {U("標準化格差1"), -2},
              {U("標準化条件1"), U("街路条件")},
              {U("標準化条件2"), U("その他")}});
    const ReportPage p = card(kKouji, k);
    // Year 1 of an era is written 元年, not 1年.
    EXPECT_EQ(text(p, U("価格時点1")), U("令和元年1月"));
    EXPECT_EQ(text(p, U("時点修正1")), U("101.5"));
    EXPECT_EQ(text(p, U("標準補正1")), QString()) << "0 leaves the form's content";
    EXPECT_EQ(text(p, U("前年価格1")), U("240,000"));
    // The yearly rate is rounded to one decimal, 4.1666 to 4.2, and the monthly rate to two, 0.346
    // to 0.35.
    EXPECT_EQ(text(p, U("対前年変動率1")), U("4.2"));
    EXPECT_EQ(text(p, U("月率変動率1")), U("0.35"));
    EXPECT_EQ(text(p, U("街路1")), U("2.0"));
    // 標準化その他 was not stored, and a missing condition rate prints as 0.0, unlike the overall 標準化,
    // whose 0 prints nothing.
    EXPECT_EQ(text(p, U("その他1")), U("0.0"));
    EXPECT_EQ(text(p, U("時点内訳率1-1")), U("+1.5"));
    EXPECT_EQ(text(p, U("時点内訳1-2")), U("横ばい"));
    EXPECT_EQ(text(p, U("時点内訳率1-2")), QString()) << "a rate of 0 prints nothing beside its text";
    EXPECT_EQ(text(p, U("標準内訳率1-1")), U("▲2.0"));
    EXPECT_EQ(text(p, U("記号1-1")), U("街"));
    // その他 is shortened to 他, not to its first character. The mark is printed even though the
    // second breakdown has neither text nor rate.
    EXPECT_EQ(text(p, U("記号1-2")), U("他"));

    // The month 0 is left out on the official card and printed on the benchmark card.
    const PointKey b = key(1, U("北"), 1, 1);
    for (const QString &kind : {kKouji, kKijun})
        addPoint(kind, b, {{U("和暦"), U("令和")}, {U("年"), 7}, {U("月"), 0}});
    // Only the figure is dropped; the character 月 stays.
    EXPECT_EQ(text(card(kKouji, b), U("価格時点1")), U("令和7年月"));
    EXPECT_EQ(text(card(kKijun, b), U("価格時点1")), U("令和7年0月"));
}

TEST_F(PointCardPrintTest, ConditionRowsAreNumberedInOrderSkippingHeadingsAndMissingRows) {
    const PointKey k = key(1, U("中央"), 5, 1);
    // Each row holds its own number as text, so a field shows which row it came from: r17 is row
    // 17. The rows set below are those whose text is combined or given a unit.
    std::map<int, QString> items;
    for (int r = 3; r <= 38; ++r)
        items[r] = U("r%1").arg(r);
    items[3] = U("6");
    items[9] = U("1500");
    items[10] = U("850");
    items[11] = U("0");
    items[27] = U("60");
    items[33] = U("中央駅");
    items[34] = U("中央停");
    items[14] = U("2000");
    items[38] = U("ＩＣ");
    items.erase(16); // 上水道 missing: every later condition moves up one field
    addPoint(kKouji, k, {}, items);
    const ReportPage p = card(kKouji, k);
    EXPECT_EQ(text(p, U("内容1-1")), U("6 ｍ"));
    EXPECT_EQ(text(p, U("内容1-5")), U("r7"));
    // Rows 3 to 7 fill fields 1 to 5, so row 9 lands in field 6. Its distance of 1500 is joined to
    // the station name of row 33 and written as 1.5㎞, while 850 in the next field stays in metres.
    EXPECT_EQ(text(p, U("内容1-6")), U("中央駅1.5㎞")) << "row 8 is a heading and takes no number";
    EXPECT_EQ(text(p, U("内容1-7")), U("中央停850ｍ"));
    EXPECT_EQ(text(p, U("内容1-8")), QString()) << "a distance of 0 leaves the field but takes its number";
    EXPECT_EQ(text(p, U("内容1-11")), U("ＩＣ2㎞"));
    // Row 14 is in field 11 and row 17 in field 12: row 15 takes no number and row 16 was removed.
    // A missing row thus gives up its field, whereas the zero distance of row 11 keeps field 8.
    EXPECT_EQ(text(p, U("内容1-12")), U("r17"));
    EXPECT_EQ(text(p, U("内容1-21")), U("60 ％")); // row 27
    EXPECT_EQ(text(p, U("内容1-25")), U("r31"));
    // Numbering ends with row 31 in field 25. Rows 33, 34 and 38 appear only as names beside their
    // distances.
    EXPECT_EQ(text(p, U("内容1-26")), QString());
}

// Paints the recorded page into an image and measures the blank margins from its pixels, so a form
// that is shifted or too wide shows up for either kind.
TEST_F(PointCardPrintTest, CardsFitTheSheetWithEvenSideMargins) {
    for (const QString &kind : {kKouji, kKijun}) {
        const PointKey k = key(1, U("中央"), 5, 1);
        addPoint(kind, k, {{U("価格１"), 1000}});
        const ReportPage page = card(kind, k);
        const QSizeF sheet = PageLayoutOf(page.output).fullRect(QPageLayout::Millimeter).size();
        // Four pixels to a millimetre, so margins are measured in steps of 0.25 mm. The painting
        // scale of kPerMm / 100 turns hundredths of a millimetre into pixels.
        constexpr int kPerMm = 4;
        QImage image(int(sheet.width()) * kPerMm, int(sheet.height()) * kPerMm, QImage::Format_RGB32);
        // A new QImage has undefined content, which the scan below would take for ink.
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished before the pixels are
            // read.
            QPainter painter(&image);
            PaintReportPage(painter, page, kPerMm / 100.0);
        }
        // The outermost inked columns: the frames' left and right borders.
        int left = image.width(), right = -1;
        // Scans the whole image; a grey value below 240 counts as ink, so very faint pixels do not
        // move the borders.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 240) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The last inked pixel ends at right + 1. On a sheet 210 mm wide, left 40 gives 10 mm and
        // right 799 gives 210 - 800 / 4 = 10 mm.
        const double leftMm = double(left) / kPerMm, rightMm = sheet.width() - double(right + 1) / kPerMm;
        // A printer leaves about 5 mm of each edge unprinted.
        EXPECT_GE(leftMm, 5) << kind.toStdString();
        EXPECT_GE(rightMm, 5) << kind.toStdString();
        EXPECT_NEAR(leftMm, rightMm, 1.5) << kind.toStdString();
    }
}

// No point is added, so there is no record to read. PrintShown still gives one page with its page
// number and a blank card, whereas a missing form file gives no page.
TEST_F(PointCardPrintTest, TheShownPointWithoutAFileStillGetsItsPage) {
    PointCardPrinter printer;
    printer.PrintShown(key(1, U("中央"), 5, 1), kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], U("頁")), U("1"));
    EXPECT_EQ(text(pages[0], U("番号1")), QString());

    QFile::remove(path(U("Zav_U8/SI_KIJUN.crf")));
    // The kind must be changed with the deletion, because the removed form belongs to the
    // benchmark card.
    printer.kind = kKijun;
    printer.PrintShown(key(1, U("中央"), 5, 1), kPrintPreview);
    EXPECT_TRUE(TakeRecordedPages().empty()) << "a missing form stops the run";
}

} // namespace point_card_print_test
} // namespace doza::test
