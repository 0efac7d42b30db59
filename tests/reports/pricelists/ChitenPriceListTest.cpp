// The assigned-point price list from a filled point list: six points a page, the header from the page's first
// point, the number formats, the expected-price labels and the frontage and depth display.
#include "GridPriceListFixture.h"

#include <QFile>

#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "reports/pricelists/ChitenPriceList.h"

namespace doza::test {
namespace chiten_price_list_test {

using namespace chiten_list;

// Each test builds a point list in memory, runs H21_ChitenPriceList as a print preview and reads
// the finished pages back as recorded fields. SetUp prepares an empty list and a title with known
// values, and point() appends rows whose numbers derive from n, so a printed value can be traced
// to its row. Settings and list changes have to be in place before the print call, because the
// assertions only see what that run recorded. The decimals test is the exception: it calls
// ChitenFrontDepthText directly and needs no list.
class ChitenPriceListTest : public GridPriceListFixture {
protected:
    void SetUp() override {
        // The base goes first because it starts the page recording that TakeRecordedPages later
        // reads.
        GridPriceListFixture::SetUp();
        list.SetMaxCols(58);
        title.eraName = U("令和");
        // A one-digit year and a two-digit code make the padding visible in the expected texts.
        title.eraYear = 8;
        title.appraiserCode = 12;
        title.appraiserName = U("鑑定太郎");
    }
    // A point whose values grow with n: ward, use district n, lot number n, kind 4, prices and frontage.
    int point(bool ticked, int n, const QString &ward = U("中央区")) {
        // Rows count from 1 and the list grows before any cell is written, so the first point of a
        // test is row 1.
        const int row = list.MaxRows() + 1;
        list.SetMaxRows(row);
        list.SetText(Tick, row, ticked ? U("1") : U("0"));
        list.SetText(Ward, row, ward);
        list.SetText(UseDistrict, row, QString::number(n));
        list.SetText(LotNo, row, QString::number(n));
        list.SetText(Town, row, U("銀座"));
        list.SetText(Chome, row, U("一丁目"));
        list.SetText(Banchi, row, QString::number(n));
        list.SetText(Go, row, QString());
        list.SetText(Kind, row, U("4"));
        list.SetText(StandardPrice, row, QString::number(1000000 + n));
        // Plain int arithmetic: n = 9 gives 9,180,000, and an n above 2105 would overflow a 32-bit
        // int.
        list.SetText(AppraisedPrice, row, QString::number(1020000 * n));
        list.SetText(Frontage, row, U("12"));
        list.SetText(Depth, row, U("20.5"));
        return row;
    }

    GridModel list;
    ChitenPriceListTitle title;
};

TEST_F(ChitenPriceListTest, SevenTickedPointsFillTwoPagesInListOrder) {
    point(true, 1);
    point(false, 2);
    for (int n = 3; n <= 7; ++n)
        point(true, n, U("港区"));
    point(false, 8);
    point(true, 9, U("港区"));
    title.nameByHand = true;
    H21_ChitenPriceList(list, title, kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    // Points 2 and 8 are unticked and take no slot, so 1 and 3 to 7 fill the first six and 9 opens
    // page two. A 0 stands for a slot that must stay empty.
    const int lots[2][6] = {{1, 3, 4, 5, 6, 7}, {9, 0, 0, 0, 0, 0}};
    for (int p = 0; p < 2; ++p) {
        const ReportPage &page = pages[size_t(p)];
        EXPECT_EQ(FieldText(page, U("タイトル")), U("鑑定価格一覧表"));
        EXPECT_EQ(FieldText(page, U("頁")), QString::number(p + 1));
        // Code 12 is padded with zeros to four digits.
        EXPECT_EQ(FieldText(page, U("評価員番号")), U("0012"));
        EXPECT_EQ(FieldText(page, U("評価員氏名")), QString()); // left for handwriting
        EXPECT_EQ(FieldText(page, U("Label107")), U("鑑定評価額"));
        for (int s = 1; s <= 6; ++s) {
            const QString n = QString::number(s);
            const int lot = lots[p][s - 1];
            EXPECT_EQ(FieldText(page, U("地番") + n), lot ? QString::number(lot) : QString()) << p << s;
            // The year is padded with a space to two places, and an empty slot must not show a
            // date either.
            EXPECT_EQ(FieldText(page, U("時点") + n), lot ? U("令和 8年1月1日時点") : QString());
        }
    }
    // The ward of each page's first point.
    EXPECT_EQ(FieldText(pages[0], U("事務所")), U("中央区"));
    // Page one mixes wards: lot 1 is in 中央区 and the other five in 港区, so a header taken from any
    // later point would fail the check above.
    EXPECT_EQ(FieldText(pages[1], U("事務所")), U("港区"));
    const ReportPage &first = pages[0];
    // The use district is padded to two digits and the lot number to three, so lot 3 in slot 2
    // reads 003.
    EXPECT_EQ(FieldText(first, U("用途区分1")), U("01"));
    EXPECT_EQ(FieldText(first, U("標準宅地番号2")), U("003"));
    EXPECT_EQ(FieldText(first, U("町名1")), U("銀座"));
    EXPECT_EQ(FieldText(first, U("丁目1")), U("一丁目"));
    EXPECT_EQ(FieldText(first, U("種類1")), U("4"));
    EXPECT_EQ(FieldText(first, U("鑑定価格1")), U("1,020,000"));
    EXPECT_EQ(FieldText(first, U("標準価格1")), U("1,000,001"));
    EXPECT_EQ(FieldText(first, U("間口1")), U("12"));
    EXPECT_EQ(FieldText(first, U("奥行1")), U("20.5"));
    EXPECT_EQ(printJob().giPageCount, 2); // counted from 0 by this run
}

TEST_F(ChitenPriceListTest, ZerosStayEmptyAndTheNamePrintsUnlessHandwritten) {
    const int row = point(true, 3);
    // Kind gets the text 0 while the other cells are emptied, so both a written zero and a missing
    // value must print as nothing.
    for (int col :
         {int(UseDistrict), int(LotNo), int(Kind), int(StandardPrice), int(AppraisedPrice), int(Frontage), int(Depth)})
        list.SetText(col, row, col == Kind ? U("0") : QString());
    H21_ChitenPriceList(list, title, kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("評価員氏名")), U("鑑定太郎"));
    for (const char *field : {"用途区分1", "標準宅地番号1", "種類1", "鑑定価格1", "標準価格1", "間口1", "奥行1"})
        EXPECT_EQ(FieldText(pages[0], U(field)), QString()) << field;
}

TEST_F(ChitenPriceListTest, ExpectedPricesPrefixEveryLabelOncePerPage) {
    for (int n = 1; n <= 7; ++n)
        point(true, n);
    title.expectedPrices = true;
    H21_ChitenPriceList(list, title, kPrintPreview);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    for (const ReportPage &page : pages) {
        EXPECT_EQ(FieldText(page, U("タイトル")), U("鑑定見込価格一覧表"));
        EXPECT_EQ(FieldText(page, U("Label107")), U("見　込　鑑定評価額"));
        for (int i = 106; i <= 117; ++i) {
            // The prefix is four characters long, two of them full-width spaces, so mid(4) is the
            // label after it. A prefix added again on page two would show up there.
            const QString text = FieldText(page, U("Label%1").arg(i));
            EXPECT_TRUE(text.startsWith(U("見　込　")) && !text.mid(4).startsWith(U("見　込　"))) << i;
        }
    }
}

TEST_F(ChitenPriceListTest, FrontageAndDepthFollowTheDisplaySettings) {
    struct Case {
        int print, style, twoDecimals;
        double value;
        const char *text;
    };
    // In these rows only print 1 fixes the decimals: two when twoDecimals is 1 and the style is 5
    // or 0, otherwise one. With print 0 or 2 the value keeps just the decimals it has, as in 12
    // and 12.5, with a thousands separator.
    const Case cases[] = {
        {1, 5, 0, 12, "12.0"}, {1, 5, 1, 12, "12.00"},  {1, 0, 1, 12.5, "12.50"},     {1, 1, 1, 12, "12.0"},
        {0, 5, 1, 12, "12"},   {2, 5, 1, 12.5, "12.5"}, {0, 5, 0, 1234.5, "1,234.5"}, {0, 5, 0, 0.5, "0.5"},
    };
    for (const Case &c : cases) {
        gtSettings().FrontDepthDecimals = qint16(c.print);
        gtSettings().PrintStyleNo = qint16(c.style);
        gtSettings().StandardFrontDepth2Dec = qint16(c.twoDecimals);
        EXPECT_EQ(ChitenFrontDepthText(c.value), U(c.text)) << c.print << " " << c.style << " " << c.twoDecimals;
    }
}

// Every page at offsets 0 and 500 on the screen's stored paper, in 300 x 300, one- or two-sided by the tick.
TEST_F(ChitenPriceListTest, PagesTakeTheOffsetsTheFontTheStoredPaperAndTheDuplexTick) {
    for (int n = 1; n <= 7; ++n)
        point(true, n);
    // Stored under the list's own screen key before the first run, since the paper name on the
    // pages is expected to come from there.
    SavePrinterSettings(kChitenPriceListScreen, U("B4"), 100, 0, 0);
    for (const bool duplex : {false, true}) {
        title.duplex = duplex;
        H21_ChitenPriceList(list, title, kPrintPreview);
        const std::vector<ReportPage> pages = TakeRecordedPages();
        // Two pages again on the second pass, so pages of the one-sided run must not linger in the
        // recording.
        ASSERT_EQ(pages.size(), 2u);
        for (const ReportPage &page : pages) {
            EXPECT_EQ(page.output.duplex, duplex ? 2 : 1);
            EXPECT_EQ(page.output.paperName, U("B4"));
            EXPECT_EQ(page.font.zenWidth, 300);
            EXPECT_EQ(page.font.zenHeight, 300);
            if (!duplex) {
                EXPECT_EQ(page.output.originX, 0);
                EXPECT_EQ(page.output.originY, 500);
            }
        }
    }
}

TEST_F(ChitenPriceListTest, NoTickedPointOrNoFormBeginsNoJob) {
    point(false, 1);
    H21_ChitenPriceList(list, title, kPrintPreview);
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(recordedJobs().empty());

    // With the point now ticked, the missing form is the only reason left for no job to begin.
    list.SetText(Tick, 1, U("1"));
    // Asserted because a form that stayed in place would let the run print, and the checks below
    // would fail for the wrong reason.
    ASSERT_TRUE(QFile::remove(ReportFormPath(U("SI_opt_13_CHITEN.crf"))));
    H21_ChitenPriceList(list, title, kPrintPreview);
    EXPECT_FALSE(printJob().jobOpen);
    EXPECT_TRUE(recordedJobs().empty());
}

} // namespace chiten_price_list_test
} // namespace doza::test
