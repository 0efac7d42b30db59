/*
 * Draws page 4 of the card through S02_PRN_01_4 and checks its heading, scales, remarks, map
 * credit and the two map pictures. Besides card c and options o, the page depends on state outside
 * the test: the permit number in gtSettings(), the ini setting behind it and the map database with
 * its pictures in the case folder. Each test prepares these first and then calls print(), which
 * expects one page on the form QvCRD_S2_4.crf. Texts filled into form objects are read by object
 * name, drawn texts by their height.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "cases/IndirectCard.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "settings/MasterListSupport.h"
#include "storage/SentenceDbs.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/s02/S02Pages34.h"

namespace doza {
namespace s02_page4_test {

using doza::U;

class S02Page4Test : public test::CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        c = card(indirectCardSession(), CaseKey{"間", 7});
        c.setText("ImT_S02_1", 2, "A");
        c.setText("ImT_S02_1", 3, U("評価太郎"));
        // 13 and 101 are printed joined, as the city code "13101" in the heading.
        c.setNumber("ImN_S02_1", 2, 13);
        c.setNumber("ImN_S02_1", 3, 101);
        c.setNumber("ImN_S02_1", 4, 12);
        c.setText("ImT_S02_3", 25, U("備考です"));
        gtSettings().MapPermitNo = U("承認番号１２３");
        o.SSCheck11 = true;
        o.SSCheck12 = true;
    }
    // gtSettings() outlives the test object, so the permit number is cleared here; otherwise it
    // would carry over to tests that run later in the same process.
    void TearDown() override {
        gtSettings().MapPermitNo.clear();
        CardPrintFixture::TearDown();
    }
    ReportPage print() {
        S02PageCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        S02_PRN_01_4(call);
        std::vector<ReportPage> pages = test::TakeRecordedPages();
        EXPECT_EQ(pageForms(pages), QStringList{"QvCRD_S2_4.crf"});
        return pages.empty() ? ReportPage(ReportForm{}) : pages[0];
    }
    // The right edge of the text drawn at that height, or -1.
    static int edgeAt(const ReportPage &p, int y, QString *text = nullptr) {
        // The first text box at that height wins. When there is none, *text is left as it was, so
        // a caller can preset a value to tell a missing box from an empty one.
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox && d.drawing.y == y) {
                if (text)
                    *text = d.drawing.text;
                return d.drawing.x + d.drawing.width;
            }
        return -1;
    }

    CardBuffer c;
    S02CardOptions o;
};

TEST_F(S02Page4Test, HeadingScalesRemarksAndCredit) {
    // Index 22 is the scale drawn at y 2900 and index 23 the one at y 14900; the second shows the
    // thousands separator.
    c.setNumber("ImN_S02_3", 22, 500);
    c.setNumber("ImN_S02_3", 23, 2500);
    const ReportPage p = print();
    QStringList heading;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.y == 1400)
            heading << d.drawing.text;
    EXPECT_EQ(heading, (QStringList{"A", "12", "13101", U("評価太郎")}));
    QString text;
    EXPECT_EQ(edgeAt(p, 2900, &text), 18100);
    EXPECT_EQ(text, "500");
    EXPECT_EQ(edgeAt(p, 14900, &text), 18300);
    EXPECT_EQ(text, "2,500");
    EXPECT_EQ(test::FieldText(p, "備考"), U("備考です"));
    EXPECT_EQ(test::FieldText(p, "許諾番号"), U("承認番号１２３"));
    EXPECT_EQ(p.layers().front().shiftX, 400);
    EXPECT_EQ(edgeAt(p, 100, &text), 18800);
    EXPECT_EQ(text, U("【 間 － 7 】"));
    test::ExpectNoSkippedSteps();
}

// The three options take away the credit text, the case key and the pictures, but the form's own
// objects stay on the page, so they are looked up and found empty.
TEST_F(S02Page4Test, ClearedOptionsLeaveCreditKeyAndPictures) {
    o.SSCheck11 = false;
    o.SSCheck12 = false;
    o.SSCheck3 = false;
    // A drawing list would give pictures; with 位置図も印刷する clear it is not read.
    QFile(caseFolder + "/SI_Map.mdb").open(QIODevice::WriteOnly);
    const ReportPage p = print();
    const ReportObject *credit = p.object(U("許諾番号"));
    ASSERT_TRUE(credit);
    EXPECT_TRUE(credit->text.isEmpty());
    EXPECT_EQ(edgeAt(p, 100), -1);
    // The preset "?" would survive if no box were drawn at y 2900, so an empty result proves that
    // the box is there without text.
    QString scale = "?";
    edgeAt(p, 2900, &scale);
    EXPECT_TRUE(scale.isEmpty()); // a scale of 0 prints nothing
    EXPECT_TRUE(p.object(U("位置図"))->pictureFile.isEmpty());
    EXPECT_TRUE(p.object(U("地形図"))->pictureFile.isEmpty());
    test::ExpectNoSkippedSteps();
}

TEST_F(S02Page4Test, TickedMapsPutTheCasesPicturesOnThePage) {
    // The database is created and closed before InsertRows opens the same file by its path.
    Database db;
    Create_MapDB(caseFolder + U("/SI_MAP.MDB"), db);
    db.Close();
    // The second row differs in kind and in number (8), which lets the end of the test ask for a
    // key that exists only under another kind.
    test::InsertRows(caseFolder + U("/SI_MAP.MDB"), U("INSERT INTO 図形１ VALUES (?, ?, ?, ?, ?, ?)"),
                     {{U("収益(間接)"), U("間"), 7.0, 0.0, U("pos.jpg"), U("ter.bmp")},
                      {U("収益(直接)"), U("間"), 8.0, 0.0, U("pos.jpg"), U("ter.bmp")}});
    for (const auto &[name, bytes] : {std::pair{"pos.jpg", QByteArray("\xFF\xD8\xFF\xE0xxxx", 8)},
                                      std::pair{"ter.bmp", QByteArray("BMxxxxxxxxxxxx")}}) {
        // The file object ends with each round, which closes the file and writes its bytes out
        // before the page is printed.
        QFile f(caseFolder + QLatin1Char('/') + U(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    o.SSCheck3 = true;
    // 999 and 1000 lie on the two sides of the thousands separator, yet the right edges must equal
    // those for 500 and 2,500.
    c.setNumber("ImN_S02_3", 22, 999);
    c.setNumber("ImN_S02_3", 23, 1000);
    const ReportPage p = print();
    EXPECT_EQ(QFileInfo(p.object(U("位置図"))->pictureFile).fileName(), "pos.jpg");
    EXPECT_EQ(QFileInfo(p.object(U("地形図"))->pictureFile).fileName(), "ter.bmp");
    EXPECT_EQ(std::pair(p.output.originX, p.output.originY), std::pair(500.0, 800.0));
    EXPECT_EQ(edgeAt(p, 2900), 18100);
    EXPECT_EQ(edgeAt(p, 14900), 18300);
    QString mark;
    edgeAt(p, 400, &mark);
    EXPECT_EQ(mark, U("秘"));
    // Another case's key (管理２ 8 is another kind's row) finds no row: the page prints without pictures.
    c.setNumber("ImN_S02_1", 0, 8);
    // The remarks come from the card and not from the map database, so they must still print when
    // no row is found.
    const ReportPage other = print();
    EXPECT_TRUE(other.object(U("位置図"))->pictureFile.isEmpty());
    EXPECT_EQ(test::FieldText(other, "備考"), U("備考です"));
    test::ExpectNoSkippedSteps();
    // Without its form nothing is drawn.
    ASSERT_TRUE(QFile::remove(path(U("Zav_U8/QvCRD_S2_4.crf"))));
    // The drawer is called directly because print() expects the form's page and would fail here.
    S02PageCall call;
    call.options = &o;
    call.card = &c;
    call.mode = kPrintPreview;
    S02_PRN_01_4(call);
    EXPECT_TRUE(test::TakeRecordedPages().empty());
}

// A setting of one space counts as empty, so the ini value is used, and its surrounding spaces are
// trimmed before printing.
TEST_F(S02Page4Test, AnEmptyCreditSettingTakesTheConfiguredText) {
    gtSettings().MapPermitNo = U(" ");
    WriteIni("Maker", "MapPermission", QString(), U(" 設定の許諾番号 "));
    EXPECT_EQ(test::FieldText(print(), "許諾番号"), U("設定の許諾番号"));
}

} // namespace s02_page4_test
} // namespace doza
