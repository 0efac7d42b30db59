/*
 * Prints a site's picture pages into recorded jobs and checks which forms were chosen, which texts
 * were filled in and where the pictures ended up. Each test prepares its input in the stores it
 * needs: layout number and titles in the picture ini, site texts and picture paths in the drawing
 * database, further texts in the title, survey and register databases. print() then turns a site
 * key into a call, runs it, ends the job and hands back copies of the recorded pages. The ini, the
 * databases, the print job and the page sinks are shared state, so what one step of a test writes
 * still holds for its later prints until it is written again.
 */
#include <QDir>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "reports/CityMasters.h"
#include "exchange/DrawingRecords.h"
#include "lots/LotFixture.h"
#include "maps/DrawingDb.h"
#include "reports/appraisal/PicturePages.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "settings/PicturePageOptions.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/FolderSettings.h"
#include "storage/RegisterDb.h"
#include "support/RecordedPages.h"

using namespace doza;

namespace {

// The print job, the page sinks and the recorded jobs live outside the fixture object, so they are
// put back at both ends of a test; otherwise one test could see the pages or sinks of another.
class PicturePagesTest : public test::LotFixture {
protected:
    // The base class sets up first. Old jobs are cleared before recording is switched on, so a
    // test starts with an empty record.
    void SetUp() override {
        LotFixture::SetUp();
        ResetPrintJob();
        ClearRecordedJobs();
        RecordPrinterAndPreview();
    }
    // The form field check comes before the clearing, as it does in print(). Empty factories then
    // replace the ones for printer, preview and PDF, and the base class tears down last, mirroring
    // SetUp().
    void TearDown() override {
        test::ExpectOnlyFormFieldsFilled();
        ResetPrintJob();
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        SetPageSinkFactory(kPrintPdf, {});
        ClearRecordedJobs();
        LotFixture::TearDown();
    }

    // This only names the file. It comes into being through drawingRow() or through a print that
    // gets as far as the drawing data, and two tests check exactly that difference.
    QString drawingDb() const { return LotFilePath(QStringLiteral("GenkyoMap.mdb")); }

    // Numbers and switches are passed as text too, which lets a test store values such as "" or
    // "abc" for a layout.
    void ini(const QString &key, const QString &value) const { WriteIni(kPicIniSection, key, PicIniPath(1), value); }

    // The site's drawing row; numbers 2 and 3 of the drawing record are the key's 番号１ and 番号２.
    void drawingRow(const LotKey &key, const QVariantMap &values) {
        // Only the first row of a test creates the database; later calls add their sites to the
        // same file. A failed ASSERT leaves just this helper, and the calling test carries on.
        if (!FileExists(drawingDb()))
            ASSERT_TRUE(GenkyoDB_Create(drawingDb()));
        ClsTHyotaku row;
        const QVariantList keyValues = key.Values();
        const QStringList names = ClsTHyotaku::KeyNames();
        // Names and values are matched by position, so key.Values() must give its parts in the
        // order of KeyNames() and must not be shorter.
        for (int i = 0; i < names.size(); ++i)
            row.SetCOLDATA(names[i], keyValues[i]);
        // The caller's values go in after the key, so a column named like a key part would replace
        // that part.
        for (auto it = values.begin(); it != values.end(); ++it)
            row.SetCOLDATA(it.key(), it.value());
        Database db;
        ASSERT_TRUE(DB_Open(db, drawingDb()));
        // EXPECT rather than ASSERT, so that the database is still closed when the insert fails.
        EXPECT_TRUE(row.InsertRecNoCode(db));
        DB_Close(db);
    }

    // Only the size of the image matters, and its pixels are left uninitialised. The path is
    // appended directly to the work folder, whose name has to end in a separator, and the file
    // extension decides the image format.
    void picture(const QString &relative, int w, int h) const {
        const QString p = WorkFolderPath() + relative;
        QDir().mkpath(QFileInfo(p).absolutePath());
        ASSERT_TRUE(QImage(w, h, QImage::Format_RGB32).save(p));
    }

    void titleRow(const QVariantMap &values) {
        const QString p = LotFilePath(QStringLiteral("SI_01.MDB"));
        Database db;
        CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        // The page number is written before the caller's values, so a test that passes 頁番号 itself
        // would override the 1.
        rs.SetValue(QStringLiteral("頁番号"), 1);
        for (auto it = values.begin(); it != values.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }

    // Prints the site's picture pages in preview mode and gives the pages of the job.
    std::vector<ReportPage> print(const LotKey &key, int printPictures = 1, int mode = kPrintPreview,
                                  int cityNameOption = 0) {
        PicturePageCall call;
        call.dialogName = QStringLiteral("SI_prn_01");
        call.shikuNo = key.shikuNo;
        call.shiku = key.shiku;
        call.lotNo = key.lotNo;
        call.lotNo1 = key.lotNo1;
        call.lotNo2 = key.lotNo2;
        call.cityNameOption = cityNameOption;
        call.printPictures = printPictures;
        call.mode = mode;
        PrintPicturePages(call);
        // With pictures switched off or in workbook mode there may be no open job to end; the
        // result is then simply an empty vector.
        if (printJob().jobOpen)
            EndPrintJob(mode);
        std::vector<ReportPage> pages;
        test::ExpectOnlyFormFieldsFilled();
        // Pages of several jobs would be joined in order. They are copied, so they stay valid
        // after the jobs are cleared below.
        for (auto &job : recordedJobs())
            for (auto &p : job.pages)
                pages.push_back(p);
        // Without this a second print in the same test would return the pages of the first one
        // again.
        ClearRecordedJobs();
        return pages;
    }

    // The marker text separates a field that is missing from one that is empty, so a comparison
    // with QString() also proves that the form has the field.
    static QString text(const ReportPage &page, const char *field) {
        const ReportObject *o = page.object(QString::fromUtf8(field));
        return o ? o->text : QStringLiteral("<no field>");
    }
    // Only the file name is compared, which keeps the expectations free of the folder the forms
    // are read from.
    static QString formOf(const ReportPage &page) { return QFileInfo(page.path()).fileName(); }
};

TEST_F(PicturePagesTest, PhotoPageCarriesTheSiteTextsAndFitsItsPictures) {
    const LotKey a = lot("A", 1);
    ini("SHOSIKI", "2");
    ini("TITLE_ZU1", "北側から");
    ini("HYOTAKUNO_OLD_CHK", "1");
    picture("A/1.png", 400, 300);
    // The blanks around the location have to be trimmed, and the stored backslash has to match the
    // file saved as A/1.png. The second picture has no file on purpose.
    drawingRow(a, {{"F_SYOZAI", " 東町1-2 "},
                   {"F_JUKYO", "東町一丁目2番3号"},
                   {"F_NAME", ""},
                   {"F_TISEKI", 150.5},
                   {"F_PIC_PATH01", "A\\1.png"},
                   {"F_PIC_PATH02", "A\\無い.png"}});

    const auto pages = print(a);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(formOf(p), QStringLiteral("現況写真.crf"));
    EXPECT_EQ(text(p, "タイトル"), QStringLiteral("現況写真"));
    EXPECT_EQ(text(p, "図面タイトル1"), QStringLiteral("北側から"));
    // The second number part of the key is zero and is left out, so the text is A-1 and not A-1-0.
    EXPECT_EQ(text(p, "標宅番号"), QStringLiteral("A-1"));
    EXPECT_EQ(text(p, "所在"), QStringLiteral("東町1-2"));
    EXPECT_EQ(text(p, "住居"), QStringLiteral("東町一丁目2番3号"));
    EXPECT_EQ(text(p, "所有"), QString());
    EXPECT_EQ(text(p, "地積"), QStringLiteral("150.50"));

    // Picture 1 (4:3) fills the height of its wide frame and sits in the middle; the missing picture 2
    // keeps its frame.
    const ReportForm designed = *LoadReportForm(ReportFormPath(QStringLiteral("現況写真.crf")));
    const ReportObject *frame1 = designed.find(QStringLiteral("画像1"));
    const ReportObject *pic1 = p.object(QStringLiteral("画像1"));
    // Width × 3 greater than height × 4 means that the frame is wider than 4:3. The checks below
    // rely on it: in a narrower frame the width would be the limit and the picture would not reach
    // the full height.
    ASSERT_GT(frame1->width() * 3, frame1->height() * 4);
    EXPECT_TRUE(pic1->pictureFile.endsWith(QStringLiteral("A/1.png")));
    EXPECT_EQ(pic1->height(), frame1->height());
    EXPECT_EQ(pic1->startY, frame1->startY);
    // One unit of tolerance covers the rounding, as a third of the height and half of the
    // remaining width need not be whole numbers.
    EXPECT_NEAR(pic1->width(), frame1->height() * 4 / 3.0, 1);
    EXPECT_NEAR(pic1->startX, frame1->startX + (frame1->width() - pic1->width()) / 2.0, 1);
    const ReportObject *frame2 = designed.find(QStringLiteral("画像2"));
    const ReportObject *pic2 = p.object(QStringLiteral("画像2"));
    EXPECT_EQ(pic2->startY, frame2->startY);
    EXPECT_EQ(pic2->height(), frame2->height());
}

// The drawing row holds nothing but the key, so the forms depend on SHOSIKI alone.
TEST_F(PicturePagesTest, LayoutChoosesTheFormsInOrder) {
    const LotKey a = lot("A");
    drawingRow(a, {});
    // An empty, zero or non-numeric layout falls back to the basic form, and so do 13 and 31. From
    // 9 upwards the first form in these rows carries the layout number less 3, as 24 gives その他２１.
    // Layout 10 is the exception: it begins with その他５ and shares その他６ with layout 9.
    const struct {
        const char *shosiki;
        std::vector<const char *> forms;
    } cases[] = {
        {"", {"標宅２.crf"}},
        {"0", {"標宅２.crf"}},
        {"abc", {"標宅２.crf"}},
        {"3", {"位置図.crf"}},
        {"9", {"その他６.crf"}},
        {"10", {"その他５.crf", "その他６.crf"}},
        {"12", {"その他９.crf", "その他１０.crf"}},
        {"19", {"その他１６.crf", "その他１７.crf", "その他１８.crf"}},
        {"24", {"その他２１.crf"}},
        {"28", {"その他２５.crf"}},
        {"29", {"その他２６.crf", "その他２７.crf"}},
        {"13", {"標宅２.crf"}},
        {"31", {"標宅２.crf"}},
    };
    for (const auto &c : cases) {
        ini("SHOSIKI", QString::fromUtf8(c.shosiki));
        const auto pages = print(a);
        // This must stop the test on a mismatch, because the loop below indexes the expected forms
        // by page.
        ASSERT_EQ(pages.size(), c.forms.size()) << c.shosiki;
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(formOf(pages[i]), QString::fromUtf8(c.forms[i])) << c.shosiki;
    }
    // A number that is not offered prints the basic form untouched.
    ini("SHOSIKI", "13");
    // The number is switched on here, so an empty field shows that the fallback skips the filling
    // and does not merely follow the switch.
    ini("HYOTAKUNO_OLD_CHK", "1");
    EXPECT_EQ(text(print(a)[0], "標宅番号"), QString());
}

// The first half of the name is checked by collecting the forms of all layouts, the second half by
// the field check that print() runs each time.
TEST_F(PicturePagesTest, EveryPictureFormIsReachedAndFilledOnlyByItsOwnFields) {
    const LotKey a = lot("A");
    QVariantMap values;
    // Twelve paths with twelve files give the picture fields numbered up to 12 something to show.
    for (int n = 1; n <= 12; ++n)
        values.insert(QStringLiteral("[画像ﾊﾟｽ%1").arg(n), QStringLiteral("写真%1.png").arg(n));
    drawingRow(a, values);
    for (int n = 1; n <= 12; ++n)
        picture(QStringLiteral("写真%1.png").arg(n), 40, 30);
    QSet<QString> printed;
    // The range includes numbers that are not offered; they print the basic form again, which the
    // set absorbs.
    for (int layout = 0; layout <= 31; ++layout) {
        ini("SHOSIKI", QString::number(layout));
        for (const ReportPage &page : print(a))
            printed << formOf(page);
    }
    // The pages of the 2009 form set, the summary sheets, the separate sheet, the bulk display's page, the case cards
    // and lists, the point cards, the price lists, the option lists, the review's and the rate wizard's check lists,
    // the comparison tables and the factor-item sets have drawers of their own.
    const QStringList others{QStringLiteral("QvSI_"),  QStringLiteral("F-"),      QStringLiteral("F_"),
                             QStringLiteral("SI_02_"), QStringLiteral("SI_ALL_"), QStringLiteral("SI_OPT_"),
                             QStringLiteral("SI_03_"), QStringLiteral("SI_13."),  QStringLiteral("QvCrd_"),
                             QStringLiteral("MST_"),   QStringLiteral("SI_Chk_"), QStringLiteral("CheckList"),
                             QStringLiteral("SI_HJN_"), QStringLiteral("SI_YOU_")};
    // Forms are told apart by the start of their name, whatever its case.
    const auto drawnElsewhere = [&](const QString &form) {
        return std::any_of(others.begin(), others.end(),
                           [&](const QString &p) { return form.startsWith(p, Qt::CaseInsensitive); });
    };
    // The folder is the reference, so a newly added .crf fails here until a layout prints it or
    // its prefix joins the list above.
    for (const QString &form : QDir(ReportFormFolder()).entryList({QStringLiteral("*.crf")}, QDir::Files))
        if (!drawnElsewhere(form) && form != QLatin1String("SI_KOUJI.crf") && form != QLatin1String("SI_KIJUN.crf"))
            EXPECT_TRUE(printed.contains(form)) << form.toStdString();
}

TEST_F(PicturePagesTest, NothingIsPrintedOrCreatedWithoutPicturesOrInWorkbookMode) {
    ini("SHOSIKI", "2");
    EXPECT_TRUE(print(lot("A"), 0).empty());
    EXPECT_TRUE(print(lot("A"), 1, kPrintWorkbook).empty());
    // This has to come before any print that goes through, because such a print creates the
    // database on the way. Its absence shows that both calls above returned before touching the
    // drawing data.
    EXPECT_FALSE(FileExists(drawingDb()));
    // A missing form prints no page.
    QFile::remove(ReportFormPath(QStringLiteral("現況写真.crf")));
    EXPECT_TRUE(print(lot("A")).empty());
}

TEST_F(PicturePagesTest, SiteWithoutDrawingRowPrintsTitlesAndNumberOnly) {
    ini("SHOSIKI", "4");
    ini("TITLE", "図面");
    ini("HYOTAKUNO_OLD_CHK", "1");
    titleRow({{"県コード№", 13}});
    const auto pages = print(lot("B", 2, 3), 1, kPrintPreview, 1);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_TRUE(FileExists(drawingDb())); // made on the way
    EXPECT_EQ(text(p, "タイトル"), QStringLiteral("図面"));
    EXPECT_EQ(text(p, "図面タイトル3"), QString());
    EXPECT_EQ(text(p, "標宅番号"), QStringLiteral("B-2-3"));
    // Without a drawing row the area stays blank; it is not printed as 0.00.
    EXPECT_EQ(text(p, "地積"), QString());
    // Layout 4 shows pictures 3 and 4, hence the field numbers here and in the title check above.
    for (const char *name : {"画像3", "画像4"})
        EXPECT_TRUE(p.object(QString::fromUtf8(name))->pictureFile.isEmpty());
}

TEST_F(PicturePagesTest, NumberTextSkipsZeroPartsAndUsesTheAbbreviationWhenAsked) {
    ini("SHOSIKI", "7");
    ini("HYOTAKUNO_OLD_CHK", "1");
    // The middle part is zero, so the number reads 12-3 and not 12-0-3.
    const LotKey k{7, "東町", "12", 0, 3};
    drawingRow(k, {{"F_PIC_PATH01", "   "}});
    put(RegisterDbFileName(7), CreateRegister, k, {{"略称", "東-3"}});
    auto pages = print(k);
    EXPECT_EQ(text(pages[0], "標宅番号"), QStringLiteral("12-3"));
    EXPECT_TRUE(pages[0].object(QStringLiteral("画像1"))->pictureFile.isEmpty()); // blanks place nothing
    // With this setting at 1, layout 7 shows the register's 略称 in place of the number built from
    // the key.
    gtSettings().LotNumberAbbrev = 1;
    EXPECT_EQ(text(print(k)[0], "標宅番号"), QStringLiteral("東-3"));
    // Layout 11 puts the abbreviation into ID番号 and keeps the number.
    ini("SHOSIKI", "11");
    // The setting is still 1, so this shows that layout 11 keeps the built number regardless of
    // it.
    pages = print(k);
    EXPECT_EQ(text(pages[0], "ID番号"), QStringLiteral("東-3"));
    EXPECT_EQ(text(pages[0], "標宅番号"), QStringLiteral("12-3"));
}

TEST_F(PicturePagesTest, LocationMapWritesScaleAndHidesAnEmptyMapPage) {
    ini("SHOSIKI", "3");
    ini("KAZEI_YOTO_CHK", "1");
    const LotKey a = lot("A"), b = lot("B");
    drawingRow(a, {{"F_SCALE", 2500}, {"F_JYUPAGE", 12}, {"F_YOTO", "住宅地区"}});
    // Zero stands for no scale and no map page. F_YOTO is filled here although the site gets no
    // register row, so the empty use checked at the end proves that nothing falls back to the
    // drawing's value.
    drawingRow(b, {{"F_SCALE", 0}, {"F_JYUPAGE", 0}, {"F_YOTO", "住宅地区"}});
    put(RegisterDbFileName(7), CreateRegister, a, {{"予備文字", " 普通住宅 "}});

    // The page is copied out because the vector returned by print() is gone after this statement;
    // a reference to its element would dangle.
    const ReportPage pa = print(a)[0];
    EXPECT_EQ(text(pa, "縮尺"), QStringLiteral("1/2,500"));
    EXPECT_EQ(text(pa, "Page"), QStringLiteral("12"));
    EXPECT_TRUE(pa.object(QStringLiteral("住宅地図"))->visible);
    EXPECT_EQ(text(pa, "用途区分名"), QStringLiteral("普通住宅")); // the taxation use, trimmed

    const ReportPage pb = print(b)[0];
    EXPECT_EQ(text(pb, "縮尺"), QString());
    // With page number 0 both the caption and the number field are hidden, so no lone caption is
    // left on the page.
    EXPECT_FALSE(pb.object(QStringLiteral("住宅地図"))->visible);
    EXPECT_FALSE(pb.object(QStringLiteral("Page"))->visible);
    EXPECT_EQ(text(pb, "用途区分名"), QString()); // no register row: no spare text
}

TEST_F(PicturePagesTest, GeneratedTitleAndLongTextsOfTheMultiPages) {
    ini("SHOSIKI", "12");
    // The title takes the era without its trailing blank and the year plus one: 令和 and 5 become
    // 令和6年度.
    titleRow({{"価格時点", "令和 "}, {"価格年", 5}});
    const LotKey a = lot("A");
    // Lengths count two bytes for a full-width character and one for an ASCII digit, so 34 × 2 =
    // 68 and the added 1 makes 69. The two texts lie directly on either side of the limit for
    // narrower type.
    const QString long69 = QString(34, QChar(u'あ')) + QStringLiteral("1"); // 69 bytes
    const QString long68 = QString(34, QChar(u'あ'));                       // 68 bytes
    drawingRow(a, {{"F_SYOZAI", long69}, {"F_JUKYO", long68}});
    put(RegisterDbFileName(7), CreateRegister, a, {{"整理番号", 0}});

    const auto pages = print(a);
    ASSERT_EQ(pages.size(), 2u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(text(p, "タイトル"), QStringLiteral("令和6年度標準地（宅地）の図面"));
    EXPECT_EQ(p.object(QStringLiteral("タイトル"))->font.zenName, QStringLiteral("ＭＳ 明朝"));
    // A 整理番号 of 0 prints as blank.
    EXPECT_EQ(text(p, "ID番号"), QString());
    EXPECT_EQ(text(p, "標宅番号"), QStringLiteral("A"));
    // The 69-byte location is set at width 200 with pitch 250, while the 68-byte address stands at
    // width 300 and is printed uncut.
    EXPECT_EQ(p.object(QStringLiteral("所在"))->font.zenWidth, 200);
    EXPECT_EQ(p.object(QStringLiteral("所在"))->zenPitch, 250);
    EXPECT_EQ(p.object(QStringLiteral("住居表示"))->font.zenWidth, 300);
    EXPECT_EQ(text(p, "住居表示"), long68);

    // Layout 17 keeps its own title.
    ini("SHOSIKI", "17");
    ini("TITLE", "現況図");
    // The price date row is still there, so a generated title would read 令和6年度 again; the ini
    // title has to win.
    EXPECT_EQ(text(print(a)[0], "タイトル"), QStringLiteral("現況図"));
}

TEST_F(PicturePagesTest, SurveyDateAppraiserAndZoning) {
    const LotKey a = lot("A"), b = lot("B");
    drawingRow(a, {});
    drawingRow(b, {});
    // Full-width digits come out as ASCII ones and the trailing ほか is dropped. 未定 on the other
    // site holds no date and must leave the field empty.
    put("SI_10.MDB", CreateDb_SI_10, a, {{"調査日", "令和５年４月１日ほか"}});
    put("SI_10.MDB", CreateDb_SI_10, b, {{"調査日", "未定"}});
    titleRow({{"資格", "不動産鑑定士 "}, {"氏名", "山田太郎"}, {"名称", "山田鑑定"}});
    ini("SHOSIKI", "25");
    ReportPage p = print(a)[0];
    EXPECT_EQ(text(p, "調査年月日"), QStringLiteral("令和5年4月1日"));
    EXPECT_EQ(text(p, "資格"), QStringLiteral("不動産鑑定士"));
    EXPECT_EQ(text(p, "鑑定業者名称"), QStringLiteral("山田鑑定"));
    EXPECT_EQ(text(print(b)[0], "調査年月日"), QString());

    ini("SHOSIKI", "24");
    // The zoning text prefers 用途地域 and uses 区域 only while the former is empty; the second put
    // fills it and so switches the result.
    put(RegisterDbFileName(7), CreateRegister, a, {{"区域", "市街化区域"}, {"用途地域", ""}});
    EXPECT_EQ(text(print(a)[0], "用途地区"), QStringLiteral("市街化区域"));
    put(RegisterDbFileName(7), CreateRegister, a, {{"用途地域", "第一種住居地域"}});
    EXPECT_EQ(text(print(a)[0], "用途地区"), QStringLiteral("第一種住居地域"));
}

TEST_F(PicturePagesTest, TwoPageLayoutSplitsThePictures) {
    ini("SHOSIKI", "29");
    ini("TITLE_ZU3", "西側");
    const LotKey a = lot("A");
    for (int n = 1; n <= 4; ++n)
        picture(QStringLiteral("A/%1.png").arg(n), 300, 400);
    drawingRow(a, {{"F_PIC_PATH01", "A/1.png"},
                   {"F_PIC_PATH02", "A/2.png"},
                   {"F_PIC_PATH03", "A/3.png"},
                   {"F_PIC_PATH04", "A/4.png"}});
    const auto pages = print(a);
    ASSERT_EQ(pages.size(), 2u);
    for (int n = 1; n <= 4; ++n) {
        // Pictures 1 and 2 belong to the first page, 3 and 4 to the second.
        const ReportPage &p = pages[n <= 2 ? 0 : 1];
        const ReportObject *o = p.object(QStringLiteral("画像%1").arg(n));
        ASSERT_TRUE(o) << n;
        EXPECT_TRUE(o->pictureFile.endsWith(QStringLiteral("A/%1.png").arg(n))) << n;
        // The partner on the other page must be absent: n = 1 looks for 画像3 on the first page, n =
        // 3 for 画像1 on the second.
        EXPECT_EQ(p.object(QStringLiteral("画像%1").arg(n <= 2 ? n + 2 : n - 2)), nullptr);
    }
    EXPECT_EQ(text(pages[1], "図面タイトル3"), QStringLiteral("西側"));
}

// Style 4 lies between 3 and 5 yet takes the other drawer, so the choice goes by single values and
// not by a range. No database is needed, hence no fixture.
TEST(PicturePageTables, RecordDrawerFollowsThePrintStyle) {
    const struct {
        int style;
        LotRecordDrawer drawer;
    } cases[] = {{3, LotRecordDrawer::H24Form4},       {5, LotRecordDrawer::H24Form4},
                 {6, LotRecordDrawer::H24Form4Nouchi}, {0, LotRecordDrawer::H21LotRecord},
                 {4, LotRecordDrawer::H21LotRecord},   {9, LotRecordDrawer::H21LotRecord}};
    for (const auto &c : cases)
        EXPECT_EQ(LotRecordDrawerOf(c.style), c.drawer) << c.style;
}

} // namespace

namespace {

// The call is made directly because print() has no parameter for duplex; ending the job and
// clearing the record are therefore done by hand.
TEST_F(PicturePagesTest, PagesTakeTheDialogsPaperDuplexAndTheCityNameOfTheLocation) {
    // The paper is stored under the same dialog name that the call carries; that name links the
    // two.
    SavePrinterSettings(QStringLiteral("SI_prn_01"), QStringLiteral("B4"), 100, 0, 0);
    titleRow({{"県コード№", 13}});
    test::MakeTwoPrefectureCityMasters(path("CODE_SI"));
    const LotKey a{7, "東町", "A", 0, 0};
    drawingRow(a, {{"F_SYOZAI", "東町1-2"}});
    for (const char *layout : {"7", "22"}) {
        ini("SHOSIKI", layout);
        PicturePageCall call = PicturePageCallOf(QStringLiteral("SI_prn_01"), a);
        call.printPictures = 1;
        call.mode = kPrintPreview;
        call.duplex = true;
        call.cityNameOption = 1;
        PrintPicturePages(call);
        EndPrintJob(kPrintPreview);
        ASSERT_EQ(recordedJobs().size(), 1u) << layout;
        // The page is read in place from the recorded jobs, so they may be cleared only after the
        // last check of the turn. Without that clearing the second layout would find two jobs.
        const ReportPage &p = recordedJobs()[0].pages.at(0);
        EXPECT_EQ(p.output.paperName, QStringLiteral("B4")) << layout;
        EXPECT_EQ(p.output.duplex, 2) << layout;
        // With cityNameOption 1 the city name is put in front of the stored location, with no
        // separator.
        EXPECT_EQ(text(p, "所在"), QStringLiteral("千代田区東町1-2")) << layout;
        ClearRecordedJobs();
    }
}

TEST_F(PicturePagesTest, PairPagesFollowTheOldNumberChoiceAndMultiPagesDoNot) {
    const LotKey k{7, "東町", "12", 0, 3};
    drawingRow(k, {});
    ini("TITLE_ZU1", "");
    ini("TITLE_ZU2", "南側");
    // Layout 29 drops the number when the choice is 0, whereas layout 19 prints it even then.
    const struct {
        const char *layout, *oldChk, *number;
    } cases[] = {{"29", "1", "12-3"}, {"29", "0", ""}, {"10", "1", "12-3"}, {"19", "0", "12-3"}};
    for (const auto &c : cases) {
        ini("SHOSIKI", c.layout);
        ini("HYOTAKUNO_OLD_CHK", c.oldChk);
        const auto pages = print(k);
        // An empty result has to stop the test before the first page is accessed.
        ASSERT_FALSE(pages.empty()) << c.layout;
        EXPECT_EQ(text(pages[0], "標宅番号"), QString::fromUtf8(c.number)) << c.layout << c.oldChk;
    }
    // Layout 19 writes a picture title only when it has one.
    ini("SHOSIKI", "19");
    const auto pages = print(k);
    // Each of the first two pages has its own title field, so the empty first title and the filled
    // second one are looked up on different pages.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(text(pages[0], "タイトル1"), QString());
    EXPECT_EQ(text(pages[1], "タイトル2"), QStringLiteral("南側"));
}

} // namespace
