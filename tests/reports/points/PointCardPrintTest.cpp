// The point card print: three cards to a page from the ticked rows of the list or the point on screen, and what
// a card shows of its point.
#include "reports/points/PointCardPrint.h"

#include "PointPrintFixture.h"
#include "common/SettingsRecord.h"
#include "factors/FactorLookups.h"
#include "settings/DefaultInfo.h"

namespace doza::test {
namespace {

const QString kKouji = QStringLiteral("公示地");
const QString kKijun = QStringLiteral("基準地");

QString S(const char *s) {
    return QString::fromUtf8(s);
}

class PointCardPrintTest : public PointPrintFixture {
protected:
    // One card drawn at position 1 of a preview page.
    ReportPage card(const QString &kind, const PointKey &k) {
        PointCardPrinter printer;
        printer.kind = kind;
        printer.PrintShown(k, kPrintPreview);
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
};

TEST_F(PointCardPrintTest, TickedPointsFillThreeCardsToAPageAndLoseTheirTicks) {
    // Four ticked rows, the second of them not in the file, and one unticked row between.
    const PointKey a = key(1, S("中央"), 5, 1), missing = key(1, S("中央"), 5, 2), c = key(1, S("中央"), 5, 3),
                   d = key(1, S("中央"), 5, 4), unticked = key(1, S("中央"), 5, 9);
    for (const PointKey &k : {a, c, d, unticked})
        addPoint(kKouji, k, {{S("価格１"), 1000 * k.bangou2}});
    listRow(a, true);
    listRow(missing, true);
    listRow(unticked, false);
    listRow(c, true);
    listRow(d, true);

    PointCardPrinter printer;
    printer.PrintTicked(dataList(), kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();

    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(fileOf(pages[0]), S("SI_KOUJI.crf"));
    EXPECT_EQ(text(pages[0], S("頁")), S("1"));
    EXPECT_EQ(text(pages[1], S("頁")), S("2"));
    EXPECT_EQ(text(pages[0], S("価格1")), S("1,000"));
    EXPECT_EQ(text(pages[0], S("価格2")), QString()) << "a point not in the file keeps its position empty";
    EXPECT_EQ(text(pages[0], S("価格3")), S("3,000"));
    EXPECT_EQ(text(pages[1], S("価格1")), S("4,000"));
    EXPECT_EQ(text(pages[1], S("価格2")), QString());
    EXPECT_EQ(text(pages[0], S("LblEigyo3")), Get_ChiikiShubetsuName());
    for (int row : {1, 2, 4, 5})
        EXPECT_FALSE(ticked(row)) << row;
    EXPECT_EQ(dataList().list().GetText(1, 3), S("0"));
    EXPECT_EQ(printer.progress.status, S("印刷終了しました！"));
}

TEST_F(PointCardPrintTest, NotDrawingOrNothingTickedPrintsNoPage) {
    addPoint(kKouji, key(1, S("中央"), 5, 1));
    listRow(key(1, S("中央"), 5, 1), true);
    PointCardPrinter printer;
    printer.drawCards = false; // 印刷しない
    printer.PrintTicked(dataList(), kPrintPreview);
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_FALSE(ticked(1)) << "the tick is cleared also when no card is drawn";
    EXPECT_FALSE(printJob().jobOpen);

    printer.drawCards = true;
    printer.PrintTicked(dataList(), kPrintPreview); // no tick left: nothing, no message
    EXPECT_TRUE(TakeRecordedPages().empty());
}

TEST_F(PointCardPrintTest, TheNumberKeepsItsColumns) {
    defaultInfo().gaSetteiPrefCode[0] = 13;
    const struct {
        QString kind;
        PointKey key;
        QString expected;
    } cases[] = {
        // 24 bytes of name, then 番号１ in 4 characters (blank for 0), "-" and 番号２ in 6.
        {kKouji, key(1, S("中央"), 0, 12), S("中央") + QString(20, u' ') + S("     -    12")},
        {kKouji, key(1, S("港"), 5, 3), S("港") + QString(22, u' ') + S("    5-     3")},
        {kKijun, key(1, S("中央"), 20, 1), S("中央") + QString(20, u' ') + S("  (林)-     1")},
        {kKijun, key(1, S("中央"), 5, 1), S("中央(都)") + QString(16, u' ') + S("    5-     1")},
    };
    for (const auto &c : cases) {
        addPoint(c.kind, c.key);
        EXPECT_EQ(text(card(c.kind, c.key), S("番号1")), c.expected) << c.kind.toStdString();
    }
}

TEST_F(PointCardPrintTest, RatesBreakdownsAndPriceDate) {
    gtSettings().KijunPrintMinusTriangle = 1;
    gtSettings().KijunPrintPlusSign = 1;
    gtSettings().KijunPrintOneDecimal = 1;
    const PointKey k = key(1, S("中央"), 5, 1);
    addPoint(kKouji, k,
             {{S("和暦"), S("令和")},
              {S("年"), 1},
              {S("月"), 1},
              {S("価格１"), 250000},
              {S("時点"), 101.5},
              {S("標準化"), 0},
              {S("前年価格"), 240000},
              {S("対前年変動率"), 4.1666},
              {S("月率変動率"), 0.346},
              {S("標準化街路"), 2},
              {S("時点内訳1"), S("住宅地")},
              {S("時点格差1"), 1.5},
              {S("時点内訳2"), S("横ばい")},
              {S("時点格差2"), 0},
              {S("標準化内訳1"), S("角地")},
              {S("標準化格差1"), -2},
              {S("標準化条件1"), S("街路条件")},
              {S("標準化条件2"), S("その他")}});
    const ReportPage p = card(kKouji, k);
    EXPECT_EQ(text(p, S("価格時点1")), S("令和元年1月"));
    EXPECT_EQ(text(p, S("時点修正1")), S("101.5"));
    EXPECT_EQ(text(p, S("標準補正1")), QString()) << "0 leaves the form's content";
    EXPECT_EQ(text(p, S("前年価格1")), S("240,000"));
    EXPECT_EQ(text(p, S("対前年変動率1")), S("4.2"));
    EXPECT_EQ(text(p, S("月率変動率1")), S("0.35"));
    EXPECT_EQ(text(p, S("街路1")), S("2.0"));
    EXPECT_EQ(text(p, S("その他1")), S("0.0"));
    EXPECT_EQ(text(p, S("時点内訳率1-1")), S("+1.5"));
    EXPECT_EQ(text(p, S("時点内訳1-2")), S("横ばい"));
    EXPECT_EQ(text(p, S("時点内訳率1-2")), QString()) << "a rate of 0 prints nothing beside its text";
    EXPECT_EQ(text(p, S("標準内訳率1-1")), S("▲2.0"));
    EXPECT_EQ(text(p, S("記号1-1")), S("街"));
    EXPECT_EQ(text(p, S("記号1-2")), S("他"));

    // The month 0 is left out on the official card and printed on the benchmark card.
    const PointKey b = key(1, S("北"), 1, 1);
    for (const QString &kind : {kKouji, kKijun})
        addPoint(kind, b, {{S("和暦"), S("令和")}, {S("年"), 7}, {S("月"), 0}});
    EXPECT_EQ(text(card(kKouji, b), S("価格時点1")), S("令和7年月"));
    EXPECT_EQ(text(card(kKijun, b), S("価格時点1")), S("令和7年0月"));
}

TEST_F(PointCardPrintTest, ConditionRowsAreNumberedInOrderSkippingHeadingsAndMissingRows) {
    const PointKey k = key(1, S("中央"), 5, 1);
    std::map<int, QString> items;
    for (int r = 3; r <= 38; ++r)
        items[r] = S("r%1").arg(r);
    items[3] = S("6");
    items[9] = S("1500");
    items[10] = S("850");
    items[11] = S("0");
    items[27] = S("60");
    items[33] = S("中央駅");
    items[34] = S("中央停");
    items[14] = S("2000");
    items[38] = S("ＩＣ");
    items.erase(16); // 上水道 missing: every later condition moves up one field
    addPoint(kKouji, k, {}, items);
    const ReportPage p = card(kKouji, k);
    EXPECT_EQ(text(p, S("内容1-1")), S("6 ｍ"));
    EXPECT_EQ(text(p, S("内容1-5")), S("r7"));
    EXPECT_EQ(text(p, S("内容1-6")), S("中央駅1.5㎞")) << "row 8 is a heading and takes no number";
    EXPECT_EQ(text(p, S("内容1-7")), S("中央停850ｍ"));
    EXPECT_EQ(text(p, S("内容1-8")), QString()) << "a distance of 0 leaves the field but takes its number";
    EXPECT_EQ(text(p, S("内容1-11")), S("ＩＣ2㎞"));
    EXPECT_EQ(text(p, S("内容1-12")), S("r17"));
    EXPECT_EQ(text(p, S("内容1-21")), S("60 ％")); // row 27
    EXPECT_EQ(text(p, S("内容1-25")), S("r31"));
    EXPECT_EQ(text(p, S("内容1-26")), QString());
}

TEST_F(PointCardPrintTest, TheShownPointWithoutAFileStillGetsItsPage) {
    PointCardPrinter printer;
    printer.PrintShown(key(1, S("中央"), 5, 1), kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0], S("頁")), S("1"));
    EXPECT_EQ(text(pages[0], S("番号1")), QString());

    QFile::remove(path(S("Zav_U8/SI_KIJUN.crf")));
    printer.kind = kKijun;
    printer.PrintShown(key(1, S("中央"), 5, 1), kPrintPreview);
    EXPECT_TRUE(TakeRecordedPages().empty()) << "a missing form stops the run";
}

} // namespace
} // namespace doza::test
