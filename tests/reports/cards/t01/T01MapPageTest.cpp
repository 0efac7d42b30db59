/*
 * Draws the map page of a transaction card with PRN_01_2 and checks its form fields, its two
 * pictures and the strip of drawings that SSCheck3 adds. The tests start from completeCase, where
 * a value tells which input it came from, change a few inputs or options and read the page back by
 * field name or drawn text. The page is made in two ways: drawOwn leaves opening and closing to
 * the drawer and collects the recorded result, while drawOnto opens the form first and hands it
 * over in crfrm. Comparing the two shows what moves when the map shares a sheet with its card.
 */
#include <QFile>

#include "common/IniFiles.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/cards/t01/T01SheetFixture.h"
#include "settings/MasterListSupport.h"
#include "storage/SentenceDbs.h"

namespace doza::test {
namespace {

class T01MapPageTest : public T01SheetFixture {
protected:
    // The map page drawn onto a page the caller opened, as on a one-sheet page.
    static ReportPage drawOnto(const CardBuffer &c, const TransactionCardOptions &o, const QString &cardForm = {}) {
        // The caller owns this page and the drawer only fills it through crfrm, so the result is
        // read from the object itself and not from the recorded pages. The return copies it before
        // the unique_ptr destroys it.
        std::unique_ptr<ReportPage> page = OpenReportForm(ReportFormPath(U(kT01MapForm)));
        EXPECT_TRUE(page);
        T01CardCall call;
        call.options = &o;
        call.card = &c;
        call.crfrm = page.get();
        call.text = cardForm;
        PRN_01_2(call);
        return *page;
    }
};

TEST_F(T01MapPageTest, CompleteCaseFillsEveryFieldOfItsOwnPage) {
    Database db;
    Create_MapDB(caseFolder + U("/SI_Map.mdb"), db);
    // The connection is closed before InsertRows reaches the same database by its path. The row
    // carries the key of completeCase, 中央 and 7, so its two file names belong to the card being
    // drawn.
    db.Close();
    InsertRows(caseFolder + U("/SI_Map.mdb"), U("INSERT INTO 図形１ VALUES (?, ?, ?, ?, ?, ?)"),
               {{U("取引(宅地・見込地)"), U("中央"), 7.0, 0.0, U("pos.jpg"), U("ter.pdf")}});
    // A drawing stored as a PDF file goes onto the page as well.
    for (const char *name : {"pos.jpg", "ter.pdf"}) {
        QFile f(caseFolder + U("/") + U(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file signature is all the content the pictures get. The JPEG literal mixes four
        // escaped bytes with four letters, hence the length 8; the letter after \xE0 must not be a
        // hex digit, or the compiler would read it as part of the escape. Each QFile is closed at
        // the end of its loop pass, so the bytes are on disk before the drawer runs.
        f.write(QByteArray(name).endsWith("jpg") ? QByteArray("\xFF\xD8\xFF\xE0xxxx", 8) : QByteArray("%PDF-1.4\n"));
    }
    TransactionCardOptions o;
    o.SSCheck1 = false;
    o.SSCheck22 = false;
    o.SSCheck5 = o.SSCheck12 = o.SSCheck20 = true;
    o.Cbo0 = U("地理院タイル");
    o.Cbo1 = U("(C)OpenStreetMap contributors");
    const std::vector<ReportPage> pages = drawOwn(PRN_01_2, completeCase(), o);
    ASSERT_EQ(pageForms(pages), QStringList{U(kT01MapForm)});
    const ReportPage &p = pages[0];
    // Most numbers can be traced through completeCase: 15 is 10 × 1 + 4 + 1, item 4 of ImN_T01_1,
    // and the latitude 56 is 10 × 3 + 25 + 1, item 25 of ImN_T01_3. The municipality code 13101
    // joins the 13 and 101 set in items 2 and 3.
    const std::pair<const char *, const char *> expected[] = {
        {"N2_事例区分", "秘"},
        {"T2_整理番号1", "中央"},
        {"N2_整理番号2", "7"},
        {"T2_事例番号1", "T1-2"},
        {"N2_事例番号2", "15"},
        {"N2_市区町村コード", "13101"},
        {"T2_作成者", "T1-3"},
        {"T2_所在及び地番", "T1-6T1-36T1-47"}, // joined without separators
        {"N2_位置図_縮尺", "53"},
        {"N2_地形図_縮尺", "54"},
        {"N2_緯度", "56.0000000"},
        {"N2_経度", "55.0000000"},
        {"T2_その他特記事項1", "T3-26"},
        {"T2_その他特記事項2", "T3-29"},
        {"T2_その他特記事項3", "T3-30"},
        {"T2_許諾番号", "地理院タイル"},
        {"T2_許諾番号2", "(C)OpenStreetMap contributors"},
        {"T2_備考", "T3-25"},
        {"T2_備考1", ""},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(FieldText(p, U(name)), U(text)) << name;
    EXPECT_TRUE(FieldVisible(p, U("事例区分_秘2")));
    EXPECT_EQ(QFileInfo(p.object(U("位置図"))->pictureFile).fileName(), U("pos.jpg"));
    EXPECT_EQ(QFileInfo(p.object(U("地形図"))->pictureFile).fileName(), U("ter.pdf"));
    EXPECT_TRUE(p.drawings().empty()); // no strip without SSCheck3
    EXPECT_EQ(p.output.paperName, U("A4"));
    ExpectNoSkippedSteps();
}

TEST_F(T01MapPageTest, OptionsLeaveTheirFieldsAsTheFormHasThem) {
    CardBuffer c = completeCase();
    c.setNumber(U("ImN_T01_3"), 25, 0); // latitude 0: no coordinate even with a longitude
    // Items 2 and 3 of SSOption_T01_1 work as a pair: completeCase sets 0 and 1 for a confidential
    // case, and swapping them makes it public, which removes both 秘 marks.
    c.setNumber(U("SSOption_T01_1"), 2, 1);
    c.setNumber(U("SSOption_T01_1"), 3, 0);
    c.setNumber(U("ImN_T01_1"), 2, 0);
    c.setNumber(U("ImN_T01_1"), 3, 0);
    TransactionCardOptions o;
    o.SSCheck16 = o.SSCheck19 = true;
    o.SSCheck22 = true;
    // A licence text is chosen here, yet both licence fields are expected to stay empty: a filled
    // Cbo0 is not enough to print it under these options.
    o.Cbo0 = U("x");
    const ReportPage p = drawOwn(PRN_01_2, c, o)[0];
    for (const char *name :
         {"N2_事例区分", "T2_整理番号1", "N2_整理番号2", "T2_事例番号1", "N2_事例番号2", "N2_市区町村コード",
          "N2_位置図_縮尺", "N2_地形図_縮尺", "N2_緯度", "N2_経度", "T2_許諾番号", "T2_許諾番号2"})
        EXPECT_EQ(FieldText(p, U(name)), QString()) << name;
    EXPECT_FALSE(FieldVisible(p, U("事例区分_秘2")));
    EXPECT_EQ(FieldText(p, U("T2_所在及び地番")), U("T1-6"));
    EXPECT_EQ(FieldText(p, U("T2_作成者")), U("T1-3"));
    ExpectNoSkippedSteps();
}

TEST_F(T01MapPageTest, LongLocationNarrowsItsField) {
    const std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(kT01MapForm)));
    ASSERT_TRUE(form);
    // This pointer looks into form, so form has to live until the loop ends. The untouched form
    // supplies the font values that a text within the limit must keep.
    const ReportObject *original = form->find(U("T2_所在及び地番"));
    ASSERT_TRUE(original);
    TransactionCardOptions o;
    o.SSCheck1 = false;
    for (int extra : {0, 1}) {
        CardBuffer c = completeCase();
        // A full-width character counts as two bytes: 30 of them make 60 and still fit, and one
        // more digit makes 61 and switches to the narrow font. The options leave T1-36 and T1-47
        // off the location, so nothing else adds to the length.
        c.setText(U("ImT_T01_1"), 6, QString(30, QChar(u'あ')) + QString(extra, u'1')); // 60, 61 bytes
        const ReportPage p = drawOwn(PRN_01_2, c, o)[0];
        const ReportObject *field = p.object(U("T2_所在及び地番"));
        EXPECT_EQ(field->font.zenWidth, extra ? 250 : original->font.zenWidth) << extra;
        EXPECT_EQ(field->font.zenHeight, extra ? 300 : original->font.zenHeight) << extra;
        EXPECT_EQ(field->defaultPitch, !extra) << extra;
    }
}

TEST_F(T01MapPageTest, StripOfResidentialLandOnItsOwnPage) {
    CardBuffer c = completeCase();
    // Column 3 holds the chosen content and column 4 the typed text. Row 2 has both and draws 角地,
    // even though its その他 ends in a blank; row 3 has no typed text and keeps その他.
    c.setCell(U("vaSpread_T01_4"), 3, 2, U("その他 "));
    c.setCell(U("vaSpread_T01_4"), 4, 2, U("角地"));
    c.setCell(U("vaSpread_T01_4"), 3, 3, U("その他"));
    c.setCell(U("vaSpread_T01_4"), 1, 8, QString()); // row 8 empty: skipped
    c.setNumber(U("SSCheck_T01_4"), 0, 1);
    TransactionCardOptions o;
    o.SSCheck3 = true;
    const ReportPage p = drawOwn(PRN_01_2, c, o)[0];
    EXPECT_EQ(FieldText(p, U("T2_備考")), QString()); // the strip stands in the remarks
    const QStringList texts = drawnTexts(p);
    ASSERT_GE(texts.size(), 12);
    // The figures come from ImN_T01_4, filled with 400 + item: 401 is item 1, 402.0 item 2, and
    // 407 item 7. Item 5, 405, does not show, because 建付減価 reads － in this case.
    EXPECT_EQ(texts.mid(0, 12), (QStringList{U("　　取引価格"), U("401"), U("　　事情補正"), U("×　100/402.0"),
                                             U("　　時点修正(月率変動率)"), U("×　404.0/100 (403.00%)"),
                                             U("　　建付減価"), U("×　100/ －"), U("　　標準化補正"), U("×　100/406.0"),
                                             U("　　推定価格(円/㎡) "), U("＝　407")}));
    const PageDrawing *price = drawn(p, U("401"));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->x + price->width, 3900);
    EXPECT_EQ(drawn(p, U("　　推定価格(円/㎡) "))->x, 13400);
    EXPECT_EQ(drawn(p, U("◆その他  413.0"))->x, 15700);
    // Seven rows on three lines (three, three, one); "その他" gives way to the typed text unless it is blank.
    EXPECT_EQ(drawn(p, U("･条件1"))->y, 27600);
    // Columns are measured from an anchor, 5400 for the first and 16200 for the third; a name
    // starts 2900 to its left and a rate ends 2300 to its right. Lines are 250 apart, so row 7
    // starts the third line at 27600 + 2 × 250 = 28100.
    EXPECT_EQ(drawn(p, U("･条件3"))->x, 16200 - 2900);
    EXPECT_EQ(drawn(p, U("･条件4"))->y, 27850);
    EXPECT_EQ(drawn(p, U("･条件7"))->y, 28100);
    EXPECT_EQ(drawn(p, U("･条件7"))->x, 5400 - 2900);
    EXPECT_TRUE(drawn(p, U("角地")));
    EXPECT_TRUE(drawn(p, U("その他")));
    // Row 1 has the rate 100 - 1, drawn with one decimal. Its right edge is compared, so the check
    // holds whatever the width of the box.
    const PageDrawing *rate = drawn(p, U("99.0"));
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->x + rate->width, 5400 + 2300);
    EXPECT_FALSE(drawn(p, U("･")));
    ExpectNoSkippedSteps();
}

TEST_F(T01MapPageTest, StripOnAGivenPageMovesRightAndFieldsStay) {
    CardBuffer c = completeCase();
    c.setText(U("ImT_T01_1"), 11, U("宅地見込地（森林）"));
    TransactionCardOptions o;
    o.SSCheck3 = true;
    const ReportPage own = drawOwn(PRN_01_2, c, o)[0];
    const ReportPage sheet = drawOnto(c, o);
    // Equal sizes are asserted first, because the loop uses one index for both lists.
    ASSERT_EQ(own.drawings().size(), sheet.drawings().size());
    for (size_t i = 0; i < own.drawings().size(); ++i) {
        const PageDrawing &a = own.drawings()[i].drawing, &b = sheet.drawings()[i].drawing;
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.x + b.width, a.x + a.width + kT01MapSheetShift) << a.text.toStdString();
    }
    // Only drawings are shifted. On the one-sheet forms the fields already stand in the right
    // half, so moving them as well would shift them twice.
    EXPECT_EQ(sheet.object(U("T2_整理番号1"))->startX, own.object(U("T2_整理番号1"))->startX);
    // Prospective land: tab 5, no 建付減価, the price two places left; three factors.
    EXPECT_EQ(drawn(own, U("　　推定価格(円/㎡) "))->x, 11400);
    // The land kind set above selects the second set of inputs: 506 is 500 + 6, item 6 of
    // ImN_T01_5, where residential land took 407 from ImN_T01_4.
    EXPECT_EQ(drawn(own, U("＝　506"))->x, 11400);
    EXPECT_FALSE(drawn(own, U("　　建付減価")));
    EXPECT_EQ(drawn(own, U("◆その他  509.0"))->x, 8200);
    EXPECT_FALSE(drawn(own, U("◆街路  508.0")));

    o.SSCheck14 = true; // no formula line: the strip starts with the factors
    const ReportPage plain = drawOwn(PRN_01_2, c, o)[0];
    // value(0) gives an empty string for an empty list, so a missing strip fails the comparison
    // instead of stopping the run.
    EXPECT_EQ(drawnTexts(plain).value(0), U("(相乗積)"));
}

TEST_F(T01MapPageTest, TheRemarksLineOfTheOldCardSheet) {
    TransactionCardOptions o;
    // The form name travels in call.text and decides about T2_備考1: this card form repeats the
    // remark there, while the H30CO sheet, like a map page drawn without a form name, leaves it
    // empty.
    const ReportPage p = drawOnto(completeCase(), o, U("QvCRD_T1_6.crf"));
    EXPECT_EQ(FieldText(p, U("T2_備考")), U("T3-25"));
    EXPECT_EQ(FieldText(p, U("T2_備考1")), U("T3-25"));
    EXPECT_EQ(FieldText(drawOnto(completeCase(), o, U("QvCrd_T1_3_A3T_H30CO.crf")), U("T2_備考1")), QString());
}

} // namespace
} // namespace doza::test
