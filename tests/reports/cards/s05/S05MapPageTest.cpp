/*
 * Checks the position-map page in both styles by reading fields, free drawings and painted pixels
 * from the recorded page. Most tests call a map drawer directly through draw, without a printer,
 * so the map page is the only one recorded. The one-sheet test goes through S05CardPrinter
 * instead, because there the map shares its page with the card. The last test paints the page into
 * an image, since proportions cannot be read from the fields.
 */
#include <QPainter>

#include "reports/cards/s05/S05PrintFixture.h"
#include "reports/output/PagePainter.h"
#include "settings/MasterListSupport.h"
#include "storage/SentenceDbs.h"
#include "support/TestPictures.h"

namespace doza::test {
namespace {

class S05MapPageTest : public S05PrintFixture {
protected:
    // Runs one map drawer and returns the page it recorded. The form check also fails when there
    // are no pages or more than one; an empty page is then returned, so the caller goes on without
    // reading the front of an empty vector.
    ReportPage draw(bool old, const CardBuffer &c, const S05CardOptions &o) {
        S05DrawCall call = drawCall(o, c);
        old ? S05_PRN_01_2(call) : S05_PRN_01_5(call);
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pageForms(pages), QStringList{old ? U("QvCrd_S5_2_A4T_H27KO.crf") : U("QvCrd_S5_2_A4T_H27CO.crf")});
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
    struct Drawn {
        int x, width;
        QString text;
    };
    // Keeps the order in which the texts were drawn, because the tests pick them by index.
    static std::vector<Drawn> drawn(const ReportPage &page) {
        std::vector<Drawn> out;
        for (const ReportPage::Placed &p : page.drawings())
            out.push_back({p.drawing.x, p.drawing.width, p.drawing.text});
        return out;
    }
};

TEST_F(S05MapPageTest, BothStylesPrintKeyLocationScalesAndCredits) {
    const CardBuffer c = completeCase();
    const S05CardOptions o = allItems();
    for (bool old : {false, true}) {
        const ReportPage page = draw(old, c, o);
        ExpectNoSkippedSteps();
        EXPECT_EQ(FieldText(page, U("N_事例区分2")), U("秘"));
        EXPECT_TRUE(FieldVisible(page, U("事例区分_秘2")));
        EXPECT_EQ(FieldText(page, U("T_整理番号2")), U("賃貸"));
        EXPECT_EQ(FieldText(page, U("N_事例番号2")), U("7"));
        EXPECT_FALSE(FieldVisible(page, U("Line斜線事例番号2")));
        EXPECT_EQ(FieldText(page, U("N_市区町村コード2")), U("13101"));
        EXPECT_EQ(FieldText(page, U("T_作成者2")), U("鑑定太郎"));
        EXPECT_EQ(FieldText(page, U("備考")), U("備考の文"));
        // No drawing list: no picture, so the old style puts the first credit beside the large map.
        EXPECT_EQ(FieldText(page, U("許諾番号")), U("地理院タイル"));
        EXPECT_EQ(FieldText(page, U("許諾番号2")), old ? QString() : U("(C)OpenStreetMap contributors"));
        // The scales come from numbers 23 and 24 of ImN_S05_2, so 2500 prints as 2,500. They are
        // checked on the new style only, like the second credit that stands there.
        if (!old) {
            EXPECT_EQ(FieldText(page, U("N2_位置図_縮尺")), U("2,500"));
            EXPECT_EQ(FieldText(page, U("N2_地形図_縮尺")), U("10,000"));
        }
    }
}

TEST_F(S05MapPageTest, RemarksGiveWayToTheH23CardOrToTheCorrectionSummary) {
    CardBuffer c = card(rentalCardSession(), {U("賃貸"), 1}); // rents and corrections all 0
    c.setNumber(U("ImN_S05_3"), 4, 0);
    c.setNumber(U("ImN_S05_3"), 5, 0);
    c.setText(U("ImT_S05_2"), 20, U("備考の文"));
    S05CardOptions o;
    // With the H23 card printed too, the map page shows neither the remarks nor the correction
    // summary. Once that card is off, SSCheck4 puts ten summary texts where the remarks would be.
    o.SSOption3 = 0;
    o.SSCheck4 = true;
    ReportPage page = draw(false, c, o);
    EXPECT_EQ(FieldText(page, U("備考")), QString());
    EXPECT_TRUE(page.drawings().empty());

    o.SSOption3 = 1;
    page = draw(false, c, o);
    EXPECT_EQ(FieldText(page, U("備考")), QString());
    const std::vector<Drawn> texts = drawn(page);
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0].text, U("　実質賃料(支払賃料)円/㎡"));
    EXPECT_EQ(texts[1].text, U("0 (0)"));
    // The text is placed by its right edge, so the sum is what counts, not x alone.
    EXPECT_EQ(texts[1].x + texts[1].width, 5000);
    // A correction of 0 is printed as it is, as 100/0.0, and nothing is divided by it.
    EXPECT_EQ(texts[3].text, U("×　100/0.0"));
    EXPECT_EQ(texts[5].text, U("×　0.0/100 (0.00%)"));
    // This card has no corrected prices in Label2_S05_3, so only the frame of the text remains.
    EXPECT_EQ(texts[9].text, U("＝　 ()"));
}

TEST_F(S05MapPageTest, OnOneSheetTheSummaryMovesRightAndShowsTheCorrectedPrices) {
    S05CardPrinter printer;
    printer.options.SSCheck4 = true;
    printer.options.SSCheck12 = true;
    printer.options.SSOptPaperSize = 2;
    CardBuffer shown = completeCase();
    shown.setNumber(U("ImN_S05_3"), 0, 3200);
    shown.setNumber(U("ImN_S05_3"), 1, 3000);
    printer.PrepareRun(kPrintPreview);
    printer.PRN_MAIN2(shown, 0);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<Drawn> texts = drawn(pages[0]);
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0].x, 22900);
    // The right edge is now 3000 + 22900 = 25900, against 5000 on the A4 page: the summary has
    // moved 20900 units to the right.
    EXPECT_EQ(texts[1].x, 3000);
    EXPECT_EQ(texts[1].width, 22900);
    EXPECT_EQ(texts[1].text, U("3,200 (3,000)"));
    EXPECT_EQ(texts[8].x, 33900);
    // The corrected prices are the ready texts of Label2_S05_3 in the complete case, not a result
    // worked out from 3200 and 3000.
    EXPECT_EQ(texts[9].text, U("＝　3,100 (2,980)"));
}

TEST_F(S05MapPageTest, WithoutMapsAndOptionsTheItemsStayAsDesigned) {
    CardBuffer c = completeCase();
    // Numbers 2 and 3 together make the city code, 13 and 101 giving 13101. With both at 0 the
    // field stays empty.
    c.setNumber(U("ImN_S05_1"), 2, 0);
    c.setNumber(U("ImN_S05_1"), 3, 0);
    S05CardOptions o;
    o.SSCheck3 = false;
    o.SSCheck13 = o.SSCheck17 = o.SSCheck15 = true;
    const ReportPage page = draw(false, c, o);
    for (const char *f : {"N_市区町村コード2", "T_整理番号2", "T_作成者2", "N2_位置図_縮尺", "T_事例番号2", "許諾番号"})
        EXPECT_EQ(FieldText(page, U(f)), QString()) << f;
    // The reverse of the complete page, where number 7 is printed and the slash stays hidden.
    EXPECT_TRUE(FieldVisible(page, U("Line斜線事例番号2")));
    EXPECT_FALSE(FieldVisible(page, U("Label事例番号ﾊｲﾌﾝ")));
}

TEST_F(S05MapPageTest, CaseDrawingsKeepTheirProportionsInTheMapFrames) {
    // A round site plan of 300 × 300 pixels whose file records 300 dpi across and 100 dpi down, as both maps.
    ASSERT_TRUE(RedDiscUnequalResolutions().save(caseFolder + U("/disc.png")));
    Database db;
    Create_MapDB(caseFolder + U("/SI_MAP.MDB"), db);
    db.Close();
    // The key 賃貸 and 12 is the default key of completeCase, which is how the drawer finds this
    // row. Both picture columns name the same file, so one disc serves both maps.
    InsertRows(caseFolder + U("/SI_MAP.MDB"), U("INSERT INTO 図形１ VALUES (?, ?, ?, ?, ?, ?)"),
               {{U("賃貸事例"), U("賃貸"), 12.0, 0.0, U("disc.png"), U("disc.png")}});
    S05CardOptions o = allItems();
    o.SSCheck3 = true;
    const ReportPage page = draw(false, completeCase(), o);
    ASSERT_EQ(page.object(U("位置図1"))->pictureFile, caseFolder + U("/disc.png"));
    // Painted at 1 pixel for 10 units, each map alone: the disc is as high as its frame and as wide as high
    // (within the blur of its edge).
    for (const char *map : {"位置図1", "地形図1"}) {
        // Works on a copy with everything else hidden, so that the red box found below belongs to
        // this map only.
        ReportPage alone = page;
        for (ReportObject &obj : alone.objects())
            obj.visible = obj.name == U(map);
        QImage sheet(2100, 2970, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter p(&sheet);
            PaintReportPage(p, alone, 0.1);
        }
        const ReportObject *frame = alone.object(U(map));
        const QRect box = ColouredBox(sheet, Qt::red);
        // At scale 0.1 a frame height in page units becomes pixels when divided by 10. If the
        // recorded resolution were followed, 300 pixels would be 1 inch across but 3 inches down,
        // and the disc would come out three times as high as wide.
        EXPECT_NEAR(box.height(), frame->height() / 10, 10) << map;
        EXPECT_NEAR(box.width(), box.height(), 10) << map;
    }
}

} // namespace
} // namespace doza::test
