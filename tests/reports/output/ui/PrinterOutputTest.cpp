/*
 * Prints report pages and screen copies into a PDF and reads it back with the poppler tools, to
 * check texts, sheet sizes and image resolution. The output file must be set before a job starts,
 * and the document can be read only after the job has ended; tests that need the tools are skipped
 * where they are not installed. The remaining tests follow the messages and return values when a
 * printer is missing, and check the placement of a screen copy by numbers alone.
 */
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/PrinterSettings.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ui/PageSinks.h"
#include "reports/output/ui/PrinterSink.h"
#include "controls/ScreenCopy.h"
#include "settings/SettingsTestSupport.h"
#include "settings/ui/SI_SET_1.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Waits up to 30 seconds and returns what came on standard output. A tool that does not start
// gives an empty text, so the caller's checks fail rather than the helper.
QString RunTool(const QString &tool, const QStringList &args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool HaveTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}

// The images of a PDF file: width and height in pixels and the horizontal resolution they print at.
struct PdfImage {
    int width = 0, height = 0, xppi = 0;
};
// Reads the table of pdfimages -list, one row for each image below two heading lines. A row
// starting "1 0 image 200 100" with 96 in its thirteenth column becomes {200, 100, 96}. Empty
// output gives an empty list.
std::vector<PdfImage> Images(const QString &pdf) {
    std::vector<PdfImage> images;
    const QStringList lines = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        // The columns are padded with runs of spaces, which simplified() reduces to one so that
        // the positions hold.
        const QStringList f = line.simplified().split(u' ');
        // Other kinds of row, such as the soft mask of a transparent image, are left out, so one
        // picture counts once.
        if (f.size() >= 14 && f[2] == u"image")
            images.push_back({f[3].toInt(), f[4].toInt(), f[12].toInt()});
    }
    return images;
}

class PrinterOutput : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrintJob();
        ResetPrinterSettings();
        // Installs the program's own sinks, so these jobs pass through real printing and not a
        // recorder.
        RegisterPageSinks();
        QDir().mkpath(ReportFormFolder());
    }
    void TearDown() override {
        ResetPrintJob();
        // The output file holds for the whole process; left set, it would catch the printing of
        // later tests.
        SetPrinterOutputFile(QString());
        SetPageSinkFactory(kPrintPrinter, {});
        SetPageSinkFactory(kPrintPreview, {});
        UnloadAllForms();
        ResetPrinterSettings();
        TestEnv::TearDown();
    }
    // The width is the sheet's, in hundredths of a millimetre. The field starts at 2000 and is
    // 4000 narrower than the sheet, which leaves 2000 at each side: 17000 on a 21000 sheet, 38000
    // on a 42000 one.
    void writeForm(const char *name, const char *paper, int orientation, int width) const {
        QFile f(ReportFormPath(U(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("DOZA-REPORT-FORM 2\npage paper=%1 orientation=%2\nlayer name=\"レイヤ1\"\n"
                               "field name=\"頁\" x=2000 y=2000 w=%3 h=800 size=500x500 hansize=250x500\nEND\n")
                    .arg(U(paper))
                    .arg(orientation)
                    .arg(width - 4000)
                    .toUtf8());
    }
    // Adds one page to the printer job, and the first call starts it. The caller ends the job with
    // EndPrintJob once all its pages are in.
    void printPage(const char *form, const char *text) {
        OpenPageArgs a;
        a.formPath = ReportFormPath(U(form));
        a.mode = kPrintPrinter;
        a.beginJob = true;
        auto page = OpenReportPage(nullptr, a);
        ASSERT_TRUE(page);
        SetObjText(*page, U("頁"), U(text));
        CloseReportPage(page, kPrintPrinter);
    }
};

} // namespace

TEST_F(PrinterOutput, PrinterJobKeepsEachPagesPaperAndTexts) {
    if (!HaveTools())
        GTEST_SKIP() << "poppler tools are not installed";
    const QString pdf = homeFolder() + QStringLiteral("/printer.pdf");
    SetPrinterOutputFile(pdf);
    writeForm("縦.crf", "A4", 1, 21000);
    writeForm("横.crf", "A3", 2, 42000);
    printPage("縦.crf", "標準宅地その１");
    printPage("横.crf", "鑑定評価額その２");
    ASSERT_TRUE(EndPrintJob(kPrintPrinter));

    // pdftotext may put spaces between widely set characters, so they are removed before
    // comparing.
    const QString text = RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).remove(u' ');
    EXPECT_TRUE(text.contains(U("標準宅地その１"))) << text.toStdString();
    EXPECT_TRUE(text.contains(U("鑑定評価額その２"))) << text.toStdString();
    // The page range makes pdfinfo give a size for each page; without it only the first page's
    // size appears.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("2"), pdf});
    // Sizes are in points: 210 x 297 mm is about 595.3 x 841.9, and the 420 mm of the second page
    // about 1190.6. The patterns accept either rounding.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d+)? x 84[12]"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +119[01](\\.\\d+)? x 84[12]"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Doza2027"))) << info.toStdString();
}

TEST_F(PrinterOutput, WithoutAPrinterNothingStartsAndTheUserIsTold) {
    if (!InstalledPrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    writeForm("縦.crf", "A4", 1, 21000);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("プリンタがインストールされていません。"));
        // The message appears here, and only here: the page and the end of the job that follow
        // stay silent, which the count of one call confirms. Pages can still be opened and closed
        // without a printer.
        EXPECT_FALSE(BeginPrintJob(kPrintPrinter));
        printPage("縦.crf", "一枚目");
        EXPECT_FALSE(EndPrintJob(kPrintPrinter));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
    }
    // The preview shows the pages; its print says the same and prints nothing.
    MsgBoxResponder boxes;
    // The question about the copies comes first; the missing printer is reported only after the
    // user has agreed to print.
    boxes.answer(vbYes, U("全ページを［1部］")).answer(vbOK, U("プリンタがインストールされていません。"));
    OpenPageArgs a;
    a.formPath = ReportFormPath(U("縦.crf"));
    a.mode = kPrintPreview;
    a.beginJob = true;
    auto page = OpenReportPage(nullptr, a);
    ASSERT_TRUE(page);
    CloseReportPage(page, kPrintPreview);
    QTimer::singleShot(0, [] {
        auto *w = qobject_cast<SI_Preview *>(FindLoadedForm(SI_Preview::kFormName));
        ASSERT_TRUE(w);
        w->CsCmdPrintAll->click();
        w->cmdClose->click();
    });
    // True although nothing was printed: the job's target was the preview, and that was shown.
    EXPECT_TRUE(EndPrintJob(kPrintPreview, false, 1));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST(ScreenCopyPlacement, OwnSizeAtOneCentimetreOrReducedToTheSheet) {
    // Sheet sizes in twips, 1440 to the inch, so a centimetre is 567. With that margin on both
    // sides the portrait room is 11906 - 1134 = 10772 by 16838 - 1134 = 15704. A picture 45000
    // wide on the landscape sheet shrinks by 15704 / 45000, which takes its height from 6000 to
    // 2094.
    const QSize a4(11906, 16838), a4Landscape(16838, 11906);
    const struct {
        QSize picture, sheet;
        QRect expected;
    } cases[] = {
        {{3000, 1500}, a4, {567, 567, 3000, 1500}},              // smaller: its own size
        {{10772, 15704}, a4, {567, 567, 10772, 15704}},          // exactly the room: unchanged
        {{45000, 6000}, a4Landscape, {567, 567, 15704, 2094}},   // too wide: width to the room
        {{9000, 21544}, a4, {567, 567, 6560, 15704}},            // too tall: height to the room
        {{30000, 30000}, a4Landscape, {567, 567, 10772, 10772}}, // both: the smaller factor
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScreenCopyRect(c.picture, c.sheet), c.expected) << c.picture.width() << "x" << c.picture.height();
}

TEST_F(PrinterOutput, ScreenCopyPrintsTheWindowOnA4) {
    if (!HaveTools())
        GTEST_SKIP() << "poppler tools are not installed";
    const QString pdf = homeFolder() + QStringLiteral("/copy.pdf");
    SetPrinterOutputFile(pdf);

    // Nothing to copy: no document.
    PrintScreenCopy(nullptr, true, false);
    EXPECT_FALSE(QFile::exists(pdf));

    // A window 200 pixels wide takes 3000 twips and keeps its size, at 1440 / 15 = 96 ppi. One of
    // 3000 pixels takes 45000 twips and is pressed into 15704, so the resolution rises to 96 x
    // 45000 / 15704, about 275.
    const struct {
        QSize window;
        bool landscape;
        int xppi; // 15 twips a pixel print at 96 ppi; a reduced copy at more
        const char *sheet;
    } cases[] = {
        {{200, 100}, false, 96, "595(\\.\\d+)? x 84[12]"},
        {{3000, 400}, true, 275, "84[12](\\.\\d+)? x 595"}, // 45000 twips into 15704
    };
    for (const auto &c : cases) {
        // Without this, a copy that printed nothing could pass on the file left by the case
        // before.
        QFile::remove(pdf);
        QLabel window(U("評価書の画面"));
        window.resize(c.window);
        PrintScreenCopy(&window, true, c.landscape);
        const std::vector<PdfImage> images = Images(pdf);
        ASSERT_EQ(images.size(), 1u);
        // The picture keeps all the window's pixels even when reduced; only the size they print at
        // changes.
        EXPECT_EQ(images[0].width, c.window.width());
        EXPECT_NEAR(images[0].xppi, c.xppi, 1);
        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(U("Page size: +") + U(c.sheet)))) << info.toStdString();
    }
}

TEST_F(PrinterOutput, MakeDefaultPrinterNeedsAnInstalledPrinter) {
    // A known name to start from, so that a refused change can be seen to leave it alone.
    printerSettings().gszOutPrinterName = U("事務所のプリンタ");
    MsgBoxResponder boxes;
    // An empty name is refused without a message; a name that is not installed is refused with
    // one. Both return 0, while success returns -1.
    EXPECT_EQ(MakeDefaultPrinter(QString()), 0);
    EXPECT_TRUE(boxes.calls().empty());
    boxes.answer(vbOK, U("撤去したプリンタプリンタが存在しません！"));
    EXPECT_EQ(MakeDefaultPrinter(U("撤去したプリンタ")), 0);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbCritical);
    EXPECT_EQ(printerSettings().gszOutPrinterName, U("事務所のプリンタ"));

    const QStringList installed = InstalledPrinterNames();
    if (!installed.isEmpty()) {
        EXPECT_EQ(MakeDefaultPrinter(installed.first()), -1);
        EXPECT_EQ(printerSettings().gszOutPrinterName, installed.first());
    }
}

namespace {

class SettingsScreenCopy : public test::SettingsWorkFile {
protected:
    void SetUp() override {
        SettingsWorkFile::SetUp();
        // The setter returns the printer function in force before, which TearDown puts back. With
        // null set, the copy goes through the real printing and ends in the PDF.
        m_previous = SetScreenCopyPrinter(nullptr);
    }
    void TearDown() override {
        SetScreenCopyPrinter(m_previous);
        SetPrinterOutputFile(QString());
        UnloadAllForms();
        SettingsWorkFile::TearDown();
    }
    ScreenCopyPrinter m_previous;
};

} // namespace

TEST_F(SettingsScreenCopy, SettingsScreenPrintsItsCopyOnThePrinter) {
    if (!HaveTools())
        GTEST_SKIP() << "poppler tools are not installed";
    const QString pdf = homeFolder() + QStringLiteral("/settings.pdf");
    SetPrinterOutputFile(pdf);
    SI_SET_1 dlg;
    dlg.Prepare(0);
    // 640 x 480 pixels at 15 twips each are 9600 x 7200, inside the portrait room of 10772 x
    // 15704, so no reduction takes place.
    dlg.resize(640, 480);
    MsgBoxResponder boxes;
    // The question comes up inside ToolClick, so its answer must be ready beforehand. No selects
    // portrait, which the sheet size at the end confirms.
    boxes.answer(vbNo, U("[いいえ]・・縦印刷"));
    dlg.ToolClick(U("ID_画面印刷"));
    const std::vector<PdfImage> images = Images(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].xppi, 96, 1); // a 640-pixel window fits the portrait sheet at its own size
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(U("Page size: +595(\\.\\d+)? x 84[12]"))));
}
