/*
 * Tests report forms from their text files through to printed jobs, PDF files and workbook sheets.
 * A typical test writes a small form into the test's report folder, opens a page with
 * OpenReportPage, fills or draws on it, hands it over with CloseReportPage and finishes with
 * EndPrintJob. What arrived is then read from recordedJobs() for the printer, or from the file on
 * disk for a PDF. Lower-level tests call the form parser, the scale and origin arithmetic, the
 * painter and the text wrapping directly. The job, the printer settings and the sink factories are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/Workbook.h"
#include "common/SettingsRecord.h"
#include "support/ReportFormFiles.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// The form stored for each test as QvSI_F-2.crf. It holds one object of each kind the tests look
// up: a fixed text, a right-aligned field, a plain field, a list of 4 rows by 2 columns, and a
// second layer with a field of its own. Coordinates are in hundredths of a millimetre, so w=19000
// is 190 mm. Several tests look objects up by these names or expect these sizes, so a change here
// reaches them.
const char *kForm = R"(DOZA-REPORT-FORM 2
page paper=A4 orientation=1
layer name="レイヤ1"
box x=1000 y=1000 w=19000 h=27700 width=20
text x=1000 y=1500 w=19000 h=800 size=600x600 hansize=300x600 align=centre text="鑑定評価書"
field name="頁" x=17000 y=1000 w=3000 h=500 align=right
field name="鑑定評価額の決定-地積" x=2000 y=5000 w=5000 h=500
list name="公示-標準-街路-要因" x=2000 y=6000 w=8000 h=2000 rows=4 cols=2
layer name="印"
field name="秘" x=1000 y=9000 w=500 h=500
END
)";

// Fixture that gives each test a fresh job, default printer settings, an empty list of recorded
// jobs and one usable form on disk. Printer and preview output is recorded in memory; a test that
// wants a real PDF clears the PDF sink factory itself.
class PrintJobTest : public test::TestEnv {
protected:
    // The base SetUp runs first because the lines after it write into the folders of the test
    // environment. The form is written last, once its folder has been made.
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrintJob();
        ResetPrinterSettings();
        ClearRecordedJobs();
        RecordPrinterAndPreview();
        QDir().mkpath(ReportFormFolder());
        writeForm(QStringLiteral("QvSI_F-2.crf"), kForm);
    }
    // Job, sink factories and recorded jobs outlive the fixture object, so they are put back here
    // or the next test would inherit them. The base TearDown comes last, mirroring SetUp.
    void TearDown() override {
        ResetPrintJob();
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        SetPageSinkFactory(kPrintPdf, {});
        ClearRecordedJobs();
        TestEnv::TearDown();
    }
    void writeForm(const QString &name, const QByteArray &text) const { test::WriteReportForm(name, text); }
    // Arguments for opening one page, with the members left out keeping their defaults. beginJob
    // is set, so a test may open a page without calling BeginPrintJob; a further page opened with
    // the same arguments joins the job already running. formName is the key under which the
    // per-form paper shift is looked up in the settings file.
    OpenPageArgs args(const QString &form = QStringLiteral("QvSI_F-2.crf"), int mode = kPrintPrinter) const {
        OpenPageArgs a;
        a.formPath = ReportFormPath(form);
        a.mode = mode;
        a.beginJob = true;
        a.formName = QStringLiteral("SI_prn_01");
        return a;
    }
};

// Parses the sample form, checks some of its objects, and then writes it out and parses it again.
// The second half feeds the parser broken texts and checks the reason it gives.
TEST_F(PrintJobTest, FormsParseAndWriteBackTheSame) {
    QString error;
    const auto form = ParseReportForm(QString::fromUtf8(kForm), &error);
    ASSERT_TRUE(form) << error.toStdString();
    EXPECT_EQ(form->layers.size(), 2u);
    const ReportObject *list = form->find(QStringLiteral("公示-標準-街路-要因"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rows, 4);
    // The w=8000 of the form line comes back as the distance between the stored left and right
    // edges.
    EXPECT_EQ(list->width(), 8000);
    // An object belongs to the layer line that precedes it, here the second one.
    EXPECT_EQ(form->find(QStringLiteral("秘"))->layer, QStringLiteral("印"));
    // The comparison is between two written texts, not with the sample itself, because the writer
    // need not reproduce its spacing or the order of its settings. Equal texts show that a round
    // trip loses nothing the writer puts down.
    const auto again = ParseReportForm(ReportFormText(*form), &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(ReportFormText(*again), ReportFormText(*form));
    EXPECT_EQ(again->find(QStringLiteral("頁"))->alignment, kAlignRight);

    // Each row pairs a faulty text with a fragment of the message expected for it. Only a fragment
    // is compared, so the messages may carry more detail, such as the place of the fault.
    const struct {
        const char *text;
        const char *why;
    } bad[] = {
        {"field name=x", "帳票定義ファイルではありません"},
        {"DOZA-REPORT-FORM 9\nEND", "この版"},
        {"DOZA-REPORT-FORM 1\nfield name=a\nEND", "この版"}, // had no end line, so a cut one looked whole
        {"DOZA-REPORT-FORM 2\nfield name=a x=1\nfield name=a x=2\nEND", "重複"},
        {"DOZA-REPORT-FORM 2\nfield name=a layer=無い\nEND", "レイヤがありません"},
        {"DOZA-REPORT-FORM 2\nfield name=\"a\nEND", "引用符"},
        {"DOZA-REPORT-FORM 2\nfield name=a x=1mm\nEND", "指定が正しくありません"},
        {"DOZA-REPORT-FORM 2\nEND now", "余分な指定"},
        {"DOZA-REPORT-FORM 2\nEND\nfield name=a", "後に行があります"},
    };
    for (const auto &b : bad) {
        EXPECT_FALSE(ParseReportForm(QString::fromUtf8(b.text), &error)) << b.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(b.why))) << error.toStdString();
    }
}

// Covers a part file pulled into a page by an include line: its objects move by the include's x
// and y, its layers come along, and the form cache notices when the part changes.
TEST_F(PrintJobTest, IncludedPartsAreShiftedAndFollowedByTheCache) {
    QDir().mkpath(ReportFormFolder() + QStringLiteral("/部品"));
    writeForm(QStringLiteral("部品/lot.crfp"), "DOZA-REPORT-PART 2\n"
                                               "field name=\"所在\" x=100 y=200 w=3000 h=500\n"
                                               "layer name=\"斜線\" visible=0\n"
                                               "line name=\"斜線1\" x1=0 y1=0 x2=1000 y2=1000\nEND\n");
    writeForm(QStringLiteral("page.crf"), "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\n"
                                          "include file=\"部品/lot.crfp\" x=1000 y=2000\n"
                                          "field name=\"頁\" x=17000 y=1000 w=3000 h=500\nEND\n");
    // A form named in other letter case is the same file, as on the old file system.
    EXPECT_TRUE(OpenReportForm(ReportFormPath(QStringLiteral("PAGE.CRF"))));
    // The include adds 1000 to each x and 2000 to each y of the part. The field at x=100 therefore
    // starts at 1100, its lower edge is 200 + 500 + 2000 = 2700, and the line ending at x2=1000
    // ends at 2000.
    auto page = OpenReportForm(ReportFormPath(QStringLiteral("page.crf")));
    ASSERT_TRUE(page);
    const ReportObject *lot = page->object(QStringLiteral("所在"));
    ASSERT_TRUE(lot);
    EXPECT_EQ(lot->startX, 1100);
    EXPECT_EQ(lot->endY, 2700);
    EXPECT_EQ(page->object(QStringLiteral("斜線1"))->endX, 2000);
    // The part's own layer arrives in the page with its visible=0 kept.
    ASSERT_TRUE(page->layer(QStringLiteral("斜線")));
    EXPECT_FALSE(page->layer(QStringLiteral("斜線"))->visible);

    // A changed part is read again although the page file itself did not change.
    writeForm(QStringLiteral("部品/lot.crfp"), "DOZA-REPORT-PART 2\nfield name=\"所在2\" x=0 y=0 w=10 h=10\nEND\n");
    {
        // The modification time is pushed five seconds ahead, since two writes in quick succession
        // can carry the same time stamp and the change would then be invisible to a check by time.
        // The inner block closes the file before the form is opened again.
        QFile part(ReportFormPath(QStringLiteral("部品/lot.crfp")));
        ASSERT_TRUE(part.open(QIODevice::ReadWrite));
        part.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    }
    page = OpenReportForm(ReportFormPath(QStringLiteral("page.crf")));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->object(QStringLiteral("所在2")));

    QString error;
    // Faults around include lines: a part that is not there, a path leading out of the folder, a
    // whole form used where a part is expected, and a name used both in the page and in the part.
    // The last row relies on the rewritten part above, which now holds 所在2.
    const struct {
        const char *text;
        const char *why;
    } bad[] = {
        {"DOZA-REPORT-FORM 2\ninclude file=\"無い.crfp\"\nEND", "部品ファイルが開けません"},
        {"DOZA-REPORT-FORM 2\ninclude file=\"../x.crfp\"\nEND", "include 行"},
        {"DOZA-REPORT-FORM 2\ninclude file=\"page.crf\"\nEND", "帳票定義ファイルではありません"},
        {"DOZA-REPORT-FORM 2\nfield name=\"所在2\"\ninclude file=\"部品/lot.crfp\"\nEND", "重複"},
    };
    for (const auto &b : bad) {
        // The third argument is the folder that include paths are resolved against.
        EXPECT_FALSE(ParseReportForm(QString::fromUtf8(b.text), &error, ReportFormFolder())) << b.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(b.why))) << error.toStdString();
    }
}

// Table test of the percentage a page is drawn at, worked out from the saved scale, the
// orientation, the form's paper and an optional paper chosen instead.
TEST_F(PrintJobTest, PageScaleFollowsPaperAndOrientation) {
    // A saved scale of 0 behaves as 100, and 30 and 450 fall back to 100 as well, while 120 is
    // taken as it is. A landscape A4 page at 100 comes out at 98. Otherwise the papers decide: an
    // A4 form sent to B4 is enlarged to 122 and to A3 to 141, and an A3 form shrinks to 69 on
    // landscape A4 and to 86 on B4.
    const struct {
        int saved;
        bool landscape;
        int formPaper;
        const char *over;
        int expected;
    } cases[] = {
        {100, true, kPaperA4, "", 98},     {0, true, kPaperA4, "", 98},     {120, true, kPaperA4, "", 120},
        {30, false, kPaperA4, "", 100},    {450, false, kPaperA4, "", 100}, {100, false, kPaperA4, "B4", 122},
        {100, false, kPaperA4, "A3", 141}, {100, true, kPaperA3, "A4", 69}, {100, false, kPaperA3, "B4", 86},
        {100, false, kPaperB4, "", 122},   {100, false, kPaperA3, "", 141}, {100, false, kPaperB4, "A4", 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageScale(c.saved, c.landscape, c.formPaper, QString::fromUtf8(c.over)), c.expected)
            << c.saved << " " << c.formPaper << " " << c.over;
}

// Follows one set of arguments through the odd side, the even side, landscape, an unknown
// orientation and the fitted case. The same OriginArgs object is changed step by step, so each
// block depends on the ones before it.
TEST_F(PrintJobTest, DuplexPagesMirrorTheirOrigin) {
    OriginArgs a;
    a.offsetX = 500;
    a.offsetY = 400;
    // The shifts are in millimetres while the offsets are in hundredths, so 2 counts as 200 and -1
    // as -100.
    a.shiftX = 2; // mm
    a.shiftY = -1;
    a.tableOffset = -1100;
    a.formWidth = 21000;
    a.duplex = true;
    a.paperScale = 90;
    double x = 0, y = 0;
    ASSERT_TRUE(PageOrigin(a, x, y));
    // 500 + 200 = 700 across and 400 - 100 = 300 down. Both are divided by the scale of 0.9, so
    // that they come out at full size once the page is drawn at 90 percent.
    EXPECT_DOUBLE_EQ(x, 700 / 0.9);
    EXPECT_DOUBLE_EQ(y, 300 / 0.9);
    a.oddPage = false;
    ASSERT_TRUE(PageOrigin(a, x, y));
    EXPECT_DOUBLE_EQ(x, (-700 - 1100 + 2100) / 0.9); // the width lost by scaling is 2100
    // In landscape the vertical axis is the mirrored one: x returns to its plain 700, and y takes
    // the negated 300, the table offset and the lost 2100.
    a.orientation = 2;
    ASSERT_TRUE(PageOrigin(a, x, y));
    EXPECT_DOUBLE_EQ(x, 700 / 0.9);
    EXPECT_DOUBLE_EQ(y, (-300 - 1100 + 2100) / 0.9);
    // With duplex on, an orientation other than 1 or 2 gives no origin, and the caller learns it
    // from the return value.
    a.orientation = 3;
    EXPECT_FALSE(PageOrigin(a, x, y));
    a.duplex = false;
    // The fitted origin is a fixed 900 by 1100. Offsets, shifts and scale are all still set here
    // and none of them shows in the result.
    a.fit = true;
    ASSERT_TRUE(PageOrigin(a, x, y));
    EXPECT_EQ(x, 900);
    EXPECT_EQ(y, 1100);

    // The table offset is found by file name: these two forms have entries of their own, and a
    // form without one gets 0.
    EXPECT_EQ(DuplexFormOffset(ReportFormPath(QStringLiteral("QvSI_F-2.crf"))), -1100);
    EXPECT_EQ(DuplexFormOffset(ReportFormPath(QStringLiteral("その他１２.crf"))), -2000);
    // Another letter case names the same file, which keeps its own entry.
    EXPECT_EQ(DuplexFormOffset(ReportFormPath(QStringLiteral("qvsi_f-2.crf"))), -1100);
    // The lookup also depends on the path. The lower-case name put together by hand, without
    // ReportFormPath, finds no entry, and neither does the right name in another folder.
    EXPECT_EQ(DuplexFormOffset(ReportFormFolder() + QStringLiteral("/qvsi_f-2.crf")), 0);
    EXPECT_EQ(DuplexFormOffset(homeFolder() + QStringLiteral("/QvSI_F-2.crf")), 0);
    EXPECT_EQ(DuplexFormOffset(ReportFormPath(QStringLiteral("新しい.crf"))), 0);
}

// Runs a two-page duplex job on the recording sink and checks what reached it: page count, copies,
// origins, sides, texts and fonts. It ends by showing that workbook mode goes through the same
// calls without adding a job.
TEST_F(PrintJobTest, AJobPrintsItsPagesWithTheSettingsOfTheScreen) {
    // A stored horizontal shift of 3 mm for this form name. It has to be written before the page
    // is opened, because the origin is settled there.
    WriteIni(QStringLiteral("PaperXidou"), QStringLiteral("SI_prn_01"), PrinterSettingsFile(), QStringLiteral("3"));
    printerSettings().giPaperScale = 100;
    gtSettings().MinchoFont = 0;
    OpenPageArgs a = args();
    a.duplex = 1;
    a.offsetX = 500;
    for (int i = 0; i < 2; ++i) {
        // beginJob is still set for the second page, yet both pages end up in one recorded job.
        auto page = OpenReportPage(nullptr, a);
        ASSERT_TRUE(page);
        SetObjText(*page, QStringLiteral("頁"), QString::number(i + 1));
        // Closing takes the page by reference and leaves the pointer empty, so a closed page
        // cannot be filled any further by mistake.
        CloseReportPage(page, kPrintPrinter);
        EXPECT_FALSE(page);
    }
    EXPECT_TRUE(EndPrintJob(kPrintPrinter, false, 2));
    ASSERT_EQ(recordedJobs().size(), 1u);
    const RecordedJob &job = recordedJobs()[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.copies, 2);
    EXPECT_EQ(printJob().giPageCount, 2);
    // 500 of offset plus the 3 mm shift, 300, gives 800. The scale is 100, so nothing is divided.
    EXPECT_DOUBLE_EQ(job.pages[0].output.originX, 800);
    // The second page is an even side: 800 changes sign and the form's table offset of -1100 is
    // added. No width is lost at a scale of 100, so that term is 0.
    EXPECT_DOUBLE_EQ(job.pages[1].output.originX, -800 - 1100);
    EXPECT_EQ(job.pages[1].output.duplex, 2);
    EXPECT_EQ(job.pages[1].object(QStringLiteral("頁"))->text, QStringLiteral("2"));
    EXPECT_EQ(job.pages[0].object(QStringLiteral("頁"))->font.zenName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(job.pages[0].font.zenName, QStringLiteral("ＭＳ ゴシック")); // drawings before any font call

    // Workbook mode: the four calls leave the job alone.
    EXPECT_TRUE(BeginPrintJob(kPrintWorkbook));
    // Beginning in workbook mode reports success without opening a print job. Closing an empty
    // page pointer is accepted as well, which lets report code run the same sequence in either
    // mode.
    EXPECT_FALSE(printJob().jobOpen);
    std::unique_ptr<ReportPage> none;
    CloseReportPage(none, kPrintWorkbook);
    EXPECT_TRUE(EndPrintJob(kPrintWorkbook));
    EXPECT_EQ(recordedJobs().size(), 1u);
}

// One job takes four pages of different papers: an A3 landscape form put on A4 twice, then a
// fitted B5 page and an A5 page.
TEST_F(PrintJobTest, PaperCodesFittedOriginAndMirroredLandscapeShift) {
    writeForm(QStringLiteral("横.crf"), "DOZA-REPORT-FORM 2\npage paper=A3 orientation=2\nlayer name=\"レイヤ1\"\n"
                                        "field name=\"頁\" x=17000 y=1000 w=3000 h=500\nEND\n");
    // The stored shift carries a unit in its text. Only the leading number, -1.5, is used.
    WriteIni(QStringLiteral("PaperYidou"), QStringLiteral("X1"), PrinterSettingsFile(), QStringLiteral("-1.5mm"));
    printerSettings().giPaperScale = 0;
    gtSettings().MinchoFont = 1;
    OpenPageArgs a = args(QStringLiteral("横.crf"));
    a.paper = QStringLiteral("A4");
    a.formName = QStringLiteral("X1");
    a.offsetY = 400;
    a.duplex = 1;
    auto p = OpenReportPage(nullptr, a);
    ASSERT_TRUE(p);
    EXPECT_EQ(printerSettings().giPaperScale, 100); // 0 is stored as 100
    // The A3 form is reduced to 69 for the A4 paper, and the output names the paper actually used,
    // not the form's own.
    EXPECT_EQ(p->output.scale, 69);
    EXPECT_EQ(p->output.paperName, QStringLiteral("A4"));
    EXPECT_EQ(p->output.paperCode, kPaperA4);
    EXPECT_EQ(p->output.orientation, 2);
    // 400 - 150 = 250. The origin is not divided by the 69 percent, since only the saved paper
    // scale of 100 enters it.
    EXPECT_DOUBLE_EQ(p->output.originY, 250); // the leading number of the shift, in mm
    EXPECT_EQ(p->object(QStringLiteral("頁"))->font.hanName, QStringLiteral("ＭＳ 明朝"));
    CloseReportPage(p, kPrintPrinter);
    // The form has no entry in the duplex table and no height is lost at 100, so the mirrored
    // origin is plainly -250. Whether a side is odd or even follows from the pages already in the
    // job, so this page has to be the second.
    p = OpenReportPage(nullptr, a); // the even side of a landscape form mirrors its vertical shift
    EXPECT_DOUBLE_EQ(p->output.originY, -250);
    CloseReportPage(p, kPrintPrinter);

    const struct {
        const char *paper;
        bool fit;
        int code, scale;
    } papers[] = {{"B5", true, 13, 98}, {"A5", false, 11, 100}};
    for (const auto &c : papers) {
        // Starting again from args() drops the duplex, offset and form name of the landscape
        // pages. That is why the output below is one-sided, with a duplex value of 1.
        a = args();
        a.paper = QString::fromUtf8(c.paper);
        a.fit = c.fit;
        p = OpenReportPage(nullptr, a);
        EXPECT_EQ(p->output.paperCode, c.code) << c.paper;
        EXPECT_EQ(p->output.scale, c.scale) << c.paper;
        EXPECT_EQ(p->output.duplex, 1);
        if (c.fit) {
            EXPECT_DOUBLE_EQ(p->output.originX, 900);
            EXPECT_DOUBLE_EQ(p->output.originY, 1100);
        }
        CloseReportPage(p, kPrintPrinter);
    }
    EXPECT_TRUE(EndPrintJob(kPrintPrinter));
    // The change of paper and of form in between did not split the job.
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 4u);
}

// A form that is missing, unnamed or damaged gives no page; for the damaged one the user is told.
TEST_F(PrintJobTest, MissingAndDamagedFormsGiveNoPage) {
    EXPECT_FALSE(OpenReportForm(ReportFormPath(QStringLiteral("無い.crf"))));
    EXPECT_FALSE(OpenReportForm(QString()));
    writeForm(QStringLiteral("壊れ.crf"), "DOZA-REPORT-FORM 2\nbox x=\nEND\n");
    MsgBoxResponder boxes;
    // One answer is queued although the damaged form is opened twice, because the second refusal
    // is silent.
    boxes.answer(vbOK, QStringLiteral("壊れ.crfが開けませんでした。"));
    EXPECT_FALSE(OpenReportForm(ReportFormPath(QStringLiteral("壊れ.crf"))));
    EXPECT_FALSE(OpenReportForm(ReportFormPath(QStringLiteral("壊れ.crf")))); // told once
    EXPECT_TRUE(boxes.allAnswered());
}

// A form or part cut short (a copy broken off) is refused with the cannot-open box, not printed short.
TEST_F(PrintJobTest, FormsCutShortAreRefused) {
    // Reads a form file from the resources. A file that cannot be opened yields an empty array,
    // which the check of the endings below turns into a failure.
    const auto shipped = [](const char *name) {
        QFile f(QStringLiteral(DOZA_RESOURCES_DIR "/Zav_U8/") + QString::fromUtf8(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray page = shipped("QvSI_02_1.crf"), withPart = shipped("QvSI_F-2.crf");
    const QByteArray part = shipped("部品/DecisionBlock/QvSI_F-2.crfp");
    // The cuts below count bytes from the end, so both texts must really finish with an END line
    // and a newline.
    ASSERT_TRUE(page.endsWith("\nEND\n") && part.endsWith("\nEND\n"));
    // Taking off four bytes removes END and its newline and leaves the last object line whole.
    // Only the missing end line can then tell that the text is incomplete.
    const QByteArray lastLineCut = page.left(page.size() - 4); // through the last object, without "END"
    // The cuts fall at a line end near the middle, inside a line, before END, inside END and at
    // the very start; the last row has a whole form with a cut part. Each row has a file name of
    // its own, since a file already refused once would not raise its box again.
    const struct {
        const char *file;
        QByteArray form, part;
    } cut[] = {
        {"中程.crf", page.left(page.indexOf('\n', page.size() / 2) + 1), part},
        {"行の途中.crf", page.left(page.size() / 2), part},
        {"終わり前.crf", lastLineCut, part},
        {"終わりの途中.crf", page.left(page.size() - 2), part},
        {"空.crf", QByteArray(), part},
        {"部品切れ.crf", withPart, part.left(part.size() - 4)},
    };
    QDir().mkpath(ReportFormFolder() + QStringLiteral("/部品/DecisionBlock"));
    for (const auto &c : cut) {
        // The part is written anew for each row, so the cut one of the last row stays out of the
        // others.
        writeForm(QStringLiteral("部品/DecisionBlock/QvSI_F-2.crfp"), c.part);
        writeForm(QString::fromUtf8(c.file), c.form);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("が開けませんでした。"));
        EXPECT_FALSE(OpenReportForm(ReportFormPath(QString::fromUtf8(c.file)))) << c.file;
        EXPECT_TRUE(boxes.allAnswered()) << c.file;
        // Exactly one box appears, and it names the form that was opened, even where the fault
        // lies in the part it includes.
        ASSERT_EQ(boxes.calls().size(), 1u) << c.file;
        EXPECT_TRUE(boxes.calls()[0].prompt.contains(QString::fromUtf8(c.file))) << c.file;
    }
    // The same files whole open, and a cut part names itself in the reason.
    writeForm(QStringLiteral("部品/DecisionBlock/QvSI_F-2.crfp"), part);
    // Control case: the same form and part, both whole, open under a new name. Without it the
    // refusals above could come from something other than the cut.
    writeForm(QStringLiteral("whole.crf"), withPart);
    EXPECT_TRUE(OpenReportForm(ReportFormPath(QStringLiteral("whole.crf"))));
    QString error;
    // Parsing directly gives access to the detailed reason, which names the part.
    writeForm(QStringLiteral("部品/DecisionBlock/QvSI_F-2.crfp"), part.left(part.size() / 2));
    EXPECT_FALSE(ParseReportForm(QString::fromUtf8(withPart), &error, ReportFormFolder()));
    EXPECT_TRUE(error.contains(QStringLiteral("QvSI_F-2.crfp"))) << error.toStdString();
}

// Prints a real PDF and reads it back with outside tools, so that the filled texts are known to be
// searchable and the fonts embedded. The test is skipped where pdftotext is not installed.
TEST_F(PrintJobTest, PdfHoldsTheFilledTextsAndIsOfferedToOpen) {
    // An empty factory selects the sink that writes a real file. The path has to be set before the
    // page is opened, since opening it begins the job.
    SetPageSinkFactory(kPrintPdf, {});
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    printJob().gszPdfPath = homeFolder() + QStringLiteral("/評価書.pdf");
    auto page = OpenReportPage(nullptr, args(QStringLiteral("QvSI_F-2.crf"), kPrintPdf));
    ASSERT_TRUE(page);
    SetObjText(*page, QStringLiteral("鑑定評価額の決定-地積"), QStringLiteral("165.29㎡"));
    // Row 1, column 2 of the list, counted from 1.
    page->object(QStringLiteral("公示-標準-街路-要因"))->setListText(1, 2, QStringLiteral("幅員６ｍ"));
    SetDefaultFont(*page);
    DrawTextBox(*page, 2000, 12000, 6000, 0, 3, QStringLiteral("標準宅地"));
    // Ideographs whose glyph the faces share with a radical form are found as typed.
    DrawTextBox(*page, 2000, 13000, 9000, 0, 3, QStringLiteral("東町長　東町一丁目1番"));
    CloseReportPage(page, kPrintPdf);
    MsgBoxResponder boxes;
    // Answering No must leave the opener untouched. The opener only collects addresses, so the
    // test starts no viewer even if that goes wrong.
    boxes.answer(vbNo, QStringLiteral("ＰＤＦファイルを作成しました。"));
    QStringList opened;
    SetUrlOpener([&](const QUrl &u) {
        opened << u.toString();
        return true;
    });
    ASSERT_TRUE(EndPrintJob(kPrintPdf, true));
    SetUrlOpener({});
    EXPECT_TRUE(opened.isEmpty());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {printJob().gszPdfPath, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Spaces are removed because the tool may put them between characters that were placed one by
    // one. The full-width space inside the last drawn text is a different character and stays,
    // which is why its two halves are looked for separately.
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).remove(u' ');
    for (const char *t : {"鑑定評価書", "165.29", "幅員６ｍ", "標準宅地", "東町長", "東町一丁目1番"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {printJob().gszPdfPath});
    fonts.waitForFinished(30000);
    const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(list.contains(QStringLiteral("IPAexGothic"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("yes"))); // embedded
}

// A character the IPAex faces lack (𠮷 of a name, beyond the basic plane) is drawn by the Noto face standing
// behind them and found again in the text; a document without one embeds the IPAex face alone.
TEST_F(PrintJobTest, ACharacterBeyondTheReportFacesIsDrawnAndFoundInThePdf) {
    // A real file is needed here too, and both tools must be present, or the test is skipped.
    SetPageSinkFactory(kPrintPdf, {});
    for (const char *tool : {"pdftotext", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    // Runs a tool and returns what it printed. A tool that fails gives an empty text, and the
    // searches for an expected font or name then fail.
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess p;
        p.start(program, arguments);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // Names with one, two and five characters outside the basic plane, and one with none. The last
    // row makes sure the second font is embedded only where it is needed.
    const struct {
        const char *name;
        bool fallback;
    } cases[] = {{"𠮷田一郎", true}, {"𠮷田𩸽子", true}, {"𠂉𡈽𠮟𠮷𪚲", true}, {"吉田一郎", false}};
    for (const auto &c : cases) {
        printJob().gszPdfPath = homeFolder() + QStringLiteral("/%1.pdf").arg(QString::fromUtf8(c.name));
        auto page = OpenReportPage(nullptr, args(QStringLiteral("QvSI_F-2.crf"), kPrintPdf));
        ASSERT_TRUE(page);
        SetObjText(*page, QStringLiteral("鑑定評価額の決定-地積"), QString::fromUtf8(c.name));
        CloseReportPage(page, kPrintPdf);
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("ＰＤＦファイルを作成しました。"));
        ASSERT_TRUE(EndPrintJob(kPrintPdf, true));
        const QString fonts = run(QStringLiteral("pdffonts"), {printJob().gszPdfPath});
        EXPECT_TRUE(fonts.contains(QStringLiteral("IPAexGothic"))) << fonts.toStdString();
        // Compared with the flag and not merely expected, so a fallback font in the plain name's
        // file is a failure as well.
        EXPECT_EQ(fonts.contains(QStringLiteral("NotoSansCJKjp")), c.fallback) << fonts.toStdString();
        const QString text = run(QStringLiteral("pdftotext"), {printJob().gszPdfPath, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.name))) << c.name << "\n" << text.toStdString();
        // Every offset of the cross-reference table still finds its object.
        QFile file(printJob().gszPdfPath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // The number after the last startxref is the byte offset of the cross-reference table; the
        // 10 skipped below is the length of that word with its newline.
        const qsizetype start = pdf.lastIndexOf("startxref\n");
        const qsizetype xref = pdf.mid(start + 10).split('\n').value(0).trimmed().toLongLong();
        ASSERT_EQ(pdf.mid(xref, 5), "xref\n") << c.name;
        const QList<QByteArray> lines = pdf.mid(xref).split('\n');
        const int count = lines.value(1).split(' ').value(1).toInt();
        ASSERT_GT(count, 1);
        for (int k = 1; k < count; ++k) {
            const QByteArray line = lines.value(2 + k);
            // An entry marked n is in use and begins with a ten-digit offset, at which the text "k
            // 0 obj" must stand. Entries marked f are free and have no object to look for.
            if (line.contains(" n"))
                EXPECT_TRUE(pdf.mid(line.left(10).toLongLong()).startsWith(QByteArray::number(k) + " 0 obj"))
                    << c.name << " object " << k;
        }
    }
}

// Goes through a whole PDF job whose target cannot be created, then through one with no path at
// all.
TEST_F(PrintJobTest, APdfThatCannotBeWrittenLeavesNoFile) {
    SetPageSinkFactory(kPrintPdf, {});
    // A folder that is not there cannot take the file, whatever rights the run has.
    const QString folder = homeFolder() + QStringLiteral("/無いフォルダ");
    printJob().gszPdfPath = folder + QStringLiteral("/a.pdf");
    MsgBoxResponder boxes;
    // A single answer is queued although begin, open, close and end all follow: the failure is
    // reported in one box and the later calls add none.
    boxes.answer(vbOK, QStringLiteral("ＰＤＦファイルを作成できませんでした。"));
    EXPECT_FALSE(BeginPrintJob(kPrintPdf));
    // The page calls are made even though the job did not begin, as report code would do. They
    // must get through without a job, and the end must still report failure.
    auto page = OpenReportPage(nullptr, args(QStringLiteral("QvSI_F-2.crf"), kPrintPdf));
    CloseReportPage(page, kPrintPdf);
    EXPECT_FALSE(EndPrintJob(kPrintPdf, true));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(printJob().gszPdfPath));

    // No file chosen: the job ends quietly.
    printJob().gszPdfPath.clear();
    // Nothing is queued here. Having no path counts as a job not wanted, so both calls return
    // false and no box is shown.
    MsgBoxResponder quiet;
    EXPECT_FALSE(BeginPrintJob(kPrintPdf));
    EXPECT_FALSE(EndPrintJob(kPrintPdf, true));
    EXPECT_TRUE(quiet.calls().empty());
}

// Counterpart of the No answer in the earlier PDF test: Yes passes the finished file, as a local
// path, to the opener exactly once.
TEST_F(PrintJobTest, YesToTheFinishedPdfOpensIt) {
    SetPageSinkFactory(kPrintPdf, {});
    printJob().gszPdfPath = homeFolder() + QStringLiteral("/a.pdf");
    auto page = OpenReportPage(nullptr, args(QStringLiteral("QvSI_F-2.crf"), kPrintPdf));
    CloseReportPage(page, kPrintPdf);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("このまま、PDFファイルを開きますか？"));
    QStringList opened;
    SetUrlOpener([&](const QUrl &u) {
        opened << u.toLocalFile();
        return true;
    });
    EXPECT_TRUE(EndPrintJob(kPrintPdf, true));
    // The opener holds a reference to the local list, so it is taken out before the list goes
    // away.
    SetUrlOpener({});
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(opened, QStringList{printJob().gszPdfPath});
}

// A run that names its PDF files itself asks before one replaces a file: いいえ keeps it, すべて上書き holds for
// the rest of the run, 中止 ends the run's writing. Outside such a run (a save dialog has asked) nothing is asked.
TEST_F(PrintJobTest, ARunAsksBeforeItsPdfReplacesAFile) {
    SetPageSinkFactory(kPrintPdf, {});
    const auto file = [&](const char *name) { return homeFolder() + u'/' + QString::fromUtf8(name); };
    // The first five bytes are enough to tell an untouched file, which holds "old", from a new
    // PDF, which starts with "%PDF-".
    const auto content = [&](const char *name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().left(5) : QByteArray();
    };
    // Prints one page to the named file and returns what BeginPrintJob said, which is where the
    // question is asked. The remaining calls are made after a refusal too, so they are also shown
    // to leave the old file alone.
    const auto printTo = [&](const char *name) {
        printJob().gszPdfPath = file(name);
        const bool begun = BeginPrintJob(kPrintPdf);
        auto page = OpenReportPage(nullptr, args(QStringLiteral("QvSI_F-2.crf"), kPrintPdf));
        CloseReportPage(page, kPrintPdf);
        EndPrintJob(kPrintPdf, false);
        return begun;
    };
    // Four of the files exist beforehand; e.pdf and f.pdf do not.
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf"}) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    std::vector<int> answers;
    QStringList asked;
    // Stands in for the dialog: it notes the message and returns the next queued answer, with 0
    // for yes, 1 for no, 2 for all and 3 for stop. With the queue empty it returns 3, so a
    // question that was not expected stops the run and makes the checks after it fail.
    const OverwriteQuestion previous = SetOverwriteQuestion([&] {
        asked << appContext().gszMsg1Text;
        const int answer = answers.empty() ? 3 : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return answer;
    });
    {
        const PdfOverwriteScope run;
        // No to a.pdf applies to that file alone, yes to b.pdf likewise, and the answer for c.pdf
        // also covers d.pdf.
        answers = {1, 0, 2};
        EXPECT_FALSE(printTo("a.pdf")); // いいえ
        EXPECT_TRUE(printTo("b.pdf"));  // はい
        EXPECT_TRUE(printTo("c.pdf"));  // すべて上書き
        EXPECT_TRUE(printTo("d.pdf"));  // not asked again
        EXPECT_TRUE(printTo("e.pdf"));  // a new file is not asked about
        EXPECT_FALSE(PdfRunStopped());
    }
    // Asked for a.pdf, b.pdf and c.pdf only: d.pdf was covered by the earlier answer and e.pdf did
    // not exist.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(asked.value(0),
              QStringLiteral("「") + file("a.pdf") + QStringLiteral("」は既に存在します。上書きしますか？"));
    EXPECT_EQ(content("a.pdf"), QByteArray("old"));
    for (const char *name : {"b.pdf", "c.pdf", "d.pdf", "e.pdf"})
        EXPECT_EQ(content(name), QByteArray("%PDF-")) << name;
    {
        const PdfOverwriteScope run; // a new run asks again
        answers = {3};
        EXPECT_FALSE(printTo("b.pdf")); // 中止
        EXPECT_TRUE(PdfRunStopped());
        EXPECT_FALSE(printTo("f.pdf")); // nothing more is written
    }
    // Only b.pdf added a question. After the stop, f.pdf was refused without asking.
    EXPECT_EQ(asked.size(), 4);
    EXPECT_FALSE(QFile::exists(file("f.pdf")));
    EXPECT_TRUE(printTo("a.pdf")); // no run: the save dialog asked
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(content("a.pdf"), QByteArray("%PDF-"));
    // The function in place refers to locals of this test, so the earlier one is put back before
    // they go.
    SetOverwriteQuestion(previous);
}

// Checks what the drawing calls leave behind on the page: alignment, font, line style and layer
// shift. It also checks which of the calls do nothing in workbook mode.
TEST_F(PrintJobTest, DrawingPrimitivesKeepTheirState) {
    auto page = OpenReportForm(ReportFormPath(QStringLiteral("QvSI_F-2.crf")));
    ASSERT_TRUE(page);
    // The sixth argument is the alignment code. The third text passes 0 and is expected
    // right-aligned after the codes 2 and 4.
    DrawTextBox(*page, 0, 0, 1000, 0, 2, QStringLiteral("a"));
    DrawTextBox(*page, 0, 0, 1000, 0, 4, QStringLiteral("b"));
    DrawTextBox(*page, 0, 0, 1000, 0, 0, QStringLiteral("c"));
    ASSERT_EQ(page->drawings().size(), 3u);
    EXPECT_EQ(page->drawings()[2].drawing.alignment, kAlignRight);

    gtSettings().MinchoFont = 1;
    QString name;
    // The name is filled in by the call with the face chosen through the MinchoFont setting. The
    // 400 is the full width that is looked at again further down.
    SetPrintFont(*page, 400, 500, name, true);
    EXPECT_EQ(name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(page->font.bold);

    // SetLineStyle translates its code into the page's own style number: 0 becomes 1, 1 becomes 2,
    // 2 becomes 0 and 4 becomes 5, while 3 stays.
    const struct { int code, page; } styles[] = {{0, 1}, {1, 2}, {2, 0}, {4, 5}, {3, 3}};
    for (const auto &s : styles) {
        SetLineStyle(*page, s.code, 20, 0);
        EXPECT_EQ(page->lineStyle, s.page) << s.code;
    }
    // This variant stores the number untranslated: 2 stays 2, where SetLineStyle would have made
    // it 0. The two cannot be swapped for one another.
    SetLineStyleUnlessExcel(*page, 2, 20, 0);
    EXPECT_EQ(page->lineStyle, 2);
    // In workbook mode neither the line style nor the font changes. The style stays 2 and the
    // width stays 400 although 4 and 300 are passed.
    printJob().giRptPrintMode = kPrintWorkbook;
    SetLineStyleUnlessExcel(*page, 4, 20, 0);
    QString other = QStringLiteral("x");
    SetPrintFont(*page, 300, 300, other);
    EXPECT_EQ(page->lineStyle, 2);
    EXPECT_EQ(page->font.zenWidth, 400);
    // Back to a printing mode before the circles are drawn, so that they are not affected by the
    // workbook setting.
    printJob().giRptPrintMode = 0;

    CircleWord(*page, 5000, 3000, 300);
    CircleWord(*page, 5000, 3000, 300, true);
    CircleWord(*page, 5000, 3000, 300, false, 150.0);
    const auto &d = page->drawings();
    // The three texts come first, so the circles are the drawings 3, 4 and 5.
    ASSERT_EQ(d.size(), 6u);
    // Centred on x = 5000, 250 to either side, and starting 200 above the given y. With the flag
    // set, as in the next check, the shape is 400 by 400 around the same x.
    EXPECT_EQ(QRect(d[3].drawing.x, d[3].drawing.y, d[3].drawing.width, d[3].drawing.height),
              QRect(4750, 2800, 500, 450));
    EXPECT_EQ(QRect(d[4].drawing.x, d[4].drawing.y, d[4].drawing.width, d[4].drawing.height),
              QRect(4800, 2800, 400, 400));
    // The explicit 150 is half the height: the top is 3000 - 150 = 2850 and the height is 300.
    EXPECT_EQ(d[5].drawing.y, 2850);
    EXPECT_EQ(d[5].drawing.height, 300);

    // A shift applies to what is drawn after it; the layer's objects take the shift the page is closed with.
    ShiftLayerPos(*page, kFirstLayer, 0, -1500, 0);
    DrawTextBox(*page, 0, 0, 1000, 0, 1, QStringLiteral("d"));
    ShiftLayerPos(*page, kFirstLayer, 0, 0, 0);
    // The drawing keeps the shift in force when it was made, although the layer itself has gone
    // back to 0 since.
    EXPECT_EQ(page->drawings().back().shiftX, -1500);
    EXPECT_EQ(page->layer(kFirstLayer)->shiftX, 0);
}

// Paints a page holding a single picture onto a small image and samples two pixels, for a PNG, a
// PDF and a PDF that cannot be read.
TEST_F(PrintJobTest, PicturesDrawImagesAndTheFirstPageOfAPdf) {
    // Each file's left half is black: a picture drawn shows it in the left half of its box.
    const QString png = path(QStringLiteral("map.png")), pdf = path(QStringLiteral("map.pdf")),
                  broken = path(QStringLiteral("broken.pdf"));
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the drawing is finished before
    // the image is saved.
    QPainter(&image).fillRect(0, 0, 100, 100, Qt::black);
    ASSERT_TRUE(image.save(png));
    {
        // The block matters: the painter is destroyed before the writer, and both are gone before
        // the file is read, so the PDF is complete by then.
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, writer.width() / 2, writer.height()), Qt::black);
    }
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("%PDF-1.4\ngarbage");
    bad.close();
    const struct {
        QString file;
        bool drawn;
    } cases[] = {{png, true}, {pdf, true}, {broken, false}};
    for (const auto &c : cases) {
        ReportForm form;
        form.layers.push_back({kFirstLayer});
        ReportObject o;
        o.kind = ReportObjectKind::Picture;
        o.layer = kFirstLayer;
        // The box runs from 10 mm to 110 mm both ways, so its middle is at 60 mm.
        o.startX = 1000;
        o.startY = 1000;
        o.endX = 11000;
        o.endY = 11000;
        o.pictureFile = c.file;
        form.objects.push_back(o);
        const ReportPage page(form);
        QImage sheet(210, 297, QImage::Format_RGB32); // 1 pixel a millimetre
        sheet.fill(Qt::white);
        for (int pass = 0; pass < 2; ++pass) { // the preview paints again: the same drawing
            QPainter painter(&sheet);
            PaintReportPage(painter, page, 1 / 100.0);
        }
        // At one pixel a millimetre, x = 30 lies in the left half of the box and x = 90 in the
        // right half, both at mid-height. A drawn picture is dark at the first and white at the
        // second; for the broken file the first must not be dark either.
        EXPECT_EQ(qGray(sheet.pixel(30, 60)) < 60, c.drawn) << c.file.toStdString();
        EXPECT_GT(qGray(sheet.pixel(90, 60)), 200) << c.file.toStdString();
    }
}

// Measures texts and breaks them into lines using the default font, whose widths the numbers below
// rest on.
TEST_F(PrintJobTest, TextsWrapInTallBoxesAndStayOnOneLineInFlatOnes) {
    ReportFont f; // 300 full width, 150 half width
    // Two full-width characters of 300 and two half-width ones of 150 make 900.
    EXPECT_EQ(ReportTextWidth(QStringLiteral("地積12"), f), 900);
    // A box 900 wide has room for three characters. At a height of 300 the text is not wrapped and
    // runs over the edge; at 600 there is room for a second line and it splits into three and two.
    EXPECT_EQ(ReportTextLines(QStringLiteral("あいうえお"), f, 900, 300, 0), QStringList{QStringLiteral("あいうえお")});
    EXPECT_EQ(ReportTextLines(QStringLiteral("あいうえお"), f, 900, 600, 0),
              (QStringList{QStringLiteral("あいう"), QStringLiteral("えお")}));
    // A line break in the text itself counts even in a flat box.
    EXPECT_EQ(ReportTextLines(QStringLiteral("あ\r\nい"), f, 900, 300, 0),
              (QStringList{QStringLiteral("あ"), QStringLiteral("い")}));
    // A character pitch is the distance from one character to the next, not a space added to the width.
    EXPECT_EQ(ReportTextWidth(QStringLiteral("地積12"), f, 250, 100), 700);
    // A pitch of 0 leaves the font's own width in force: 2 x 300 + 2 x 100 = 800. In the line
    // above, both are given: 2 x 250 + 2 x 100 = 700.
    EXPECT_EQ(ReportTextWidth(QStringLiteral("地積12"), f, 0, 100), 800);
    // At a pitch of 200 four characters take 800 of the 900, and a fifth would need 1000.
    EXPECT_EQ(ReportTextLines(QStringLiteral("あいうえお"), f, 900, 600, 0, 200),
              (QStringList{QStringLiteral("あいうえ"), QStringLiteral("お")}));
}

} // namespace

// Every form and part shipped beside the program reads, and the report workbook's sheets come out of them.
TEST_F(PrintJobTest, ShippedFormsAndTheReportWorkbookRead) {
    // The pattern matches whole file names, so parts ending in .crfp are left to the second loop.
    QDirIterator it(QStringLiteral(DOZA_RESOURCES_DIR "/Zav_U8"), {QStringLiteral("*.crf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int forms = 0;
    QSet<QString> included;
    while (it.hasNext()) {
        const QString path = it.next();
        QString error;
        QStringList parts;
        EXPECT_TRUE(LoadReportForm(path, &error, &parts)) << path.toStdString() << " " << error.toStdString();
        // Paths are made canonical because the same part may be reached by differently written
        // paths, and the set is compared with paths from another directory walk.
        for (const QString &part : parts)
            included.insert(QFileInfo(part).canonicalFilePath());
        ++forms;
        // Cut in half (at a line end, so that what is left is well formed), the form is refused.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QByteArray half = text.left(text.indexOf('\n', text.size() / 2) + 1);
        EXPECT_FALSE(ParseReportForm(QString::fromUtf8(half), &error, QFileInfo(path).absolutePath()))
            << path.toStdString();
    }
    // Guards against a wrong or empty folder, with which the loop would pass without having read
    // anything.
    EXPECT_GT(forms, 30);
    // Every shipped part is read by some form, so the loop above has read them all.
    QDirIterator partIt(QStringLiteral(DOZA_RESOURCES_DIR "/Zav_U8"), {QStringLiteral("*.crfp")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (partIt.hasNext()) {
        const QString part = QFileInfo(partIt.next()).canonicalFilePath();
        EXPECT_TRUE(included.contains(part)) << part.toStdString();
    }
    QString error;
    // The last argument is the folder of the forms, from which the sheets are made.
    const auto book = LoadWorkbookTemplate(QStringLiteral(DOZA_RESOURCES_DIR "/Excel/2027標準様式.xls"), &error,
                                           QStringLiteral(DOZA_RESOURCES_DIR "/Zav_U8"));
    ASSERT_TRUE(book) << error.toStdString();
    for (const char *sheet : {"様式1", "様式2", "様式3", "補足1", "補足2", "補足3", "補足4", "様式4", "様式4丸"})
        EXPECT_TRUE(const_cast<Workbook &>(*book).sheet(QString::fromUtf8(sheet))) << sheet;
}

// Every field of the report workbook that stands clear of the others on its page keeps a cell that shows (the
// first cell of its own merge, or a cell outside every merge), so the value written to it reaches the file.
TEST_F(PrintJobTest, FieldsClearOfOthersOnThePageShowInTheReportWorkbook) {
    // The same form folder serves twice: for building the workbook and for reading the forms it is
    // compared with.
    const QString formFolder = QStringLiteral(DOZA_RESOURCES_DIR "/Zav_U8");
    const auto book =
        LoadWorkbookTemplate(QStringLiteral(DOZA_RESOURCES_DIR "/Excel/2027標準様式.xls"), nullptr, formFolder);
    ASSERT_TRUE(book);
    const struct {
        const char *sheet, *form;
    } sheets[] = {{"様式1", "QvSI_F-1_H30.crf"}, {"様式2", "QvSI_F-2.crf"}, {"様式3", "QvSI_F-3.crf"},
                  {"補足1", "QvSI_F-4.crf"},     {"補足2", "QvSI_F-5.crf"}, {"補足3", "QvSI_F-6.crf"},
                  {"補足4", "QvSI_F-7.crf"},     {"様式4", "QvSI_02_1.crf"}};
    // Edges that merely touch do not overlap: a field ending at x = 3000 and one starting there
    // stand clear of each other.
    const auto overlap = [](const ReportObject &a, const ReportObject &b) {
        return a.startX < b.endX && b.startX < a.endX && a.startY < b.endY && b.startY < a.endY;
    };
    for (const auto &s : sheets) {
        const WorksheetModel *sheet = const_cast<Workbook &>(*book).sheet(QString::fromUtf8(s.sheet));
        const auto form = LoadReportForm(formFolder + u'/' + QString::fromUtf8(s.form));
        ASSERT_TRUE(sheet && form) << s.sheet;
        for (const ReportObject &o : form->objects) {
            // Only named fields and texts are looked for; lists, lines, boxes and pictures are
            // passed over.
            if (o.name.isEmpty() || (o.kind != ReportObjectKind::Field && o.kind != ReportObjectKind::Text))
                continue;
            // Skips an object that shares space with another one carrying text, as the two may
            // compete for the same cells. The object is told from the others by its address, so it
            // is not compared with itself.
            if (std::any_of(form->objects.begin(), form->objects.end(), [&](const ReportObject &other) {
                    return &other != &o && other.carriesText() && overlap(o, other);
                }))
                continue;
            QString name = o.name;
            // The workbook's names are looked up without hyphens and parentheses: 鑑定評価額の決定-地積
            // becomes 鑑定評価額の決定地積.
            name.remove(u'-').remove(u'(').remove(u')');
            const auto r = book->resolve(*sheet, name);
            ASSERT_TRUE(r) << s.sheet << " " << name.toStdString();
            // A merged range shows only its top-left cell. For a merge over rows 2 to 3 and
            // columns 4 to 6, a name that starts at row 2, column 4 passes, while one at row 2,
            // column 5 fails because its value would be hidden.
            for (const CellRange &m : sheet->merges)
                EXPECT_FALSE(m.row1 <= r->row1 && r->row1 <= m.row2 && m.col1 <= r->col1 && r->col1 <= m.col2 &&
                             (m.row1 != r->row1 || m.col1 != r->col1))
                    << s.sheet << " " << name.toStdString();
        }
    }
}
