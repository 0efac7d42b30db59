/*
 * Checks that pages drawn by a callback end up in a PDF file or go through the printer path, and
 * that the user is told when they cannot. The tests hand a draw function to PrintPagesToPdf or
 * PrintPagesOnPrinter, compare the page count that comes back and read the file from the test
 * folder. A MsgBoxResponder answers the message boxes, so an expected text is queued before the
 * call that raises it. Printer settings and the printer's output file outlive a single call, so
 * the fixture resets them around each test.
 */
#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/PrinterSettings.h"
#include "controls/PagePrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/ui/DevicePrint.h"
#include "reports/output/ui/PrinterSink.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Two pages with a line of text each.
int TwoPages(QPagedPaintDevice &device) {
    // One painter stays active across newPage, so both texts belong to the same run on the device.
    // The returned 2 is the page count the tests expect back from the print functions.
    QPainter painter(&device);
    painter.drawText(100, 100, QStringLiteral("one"));
    device.newPage();
    painter.drawText(100, 100, QStringLiteral("two"));
    return 2;
}

class DevicePrintTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrinterSettings();
    }
    void TearDown() override {
        // The empty name takes the redirect to a file away even when a test ended early, so the
        // next test does not print into an old path.
        SetPrinterOutputFile(QString());
        ResetPrinterSettings();
        TestEnv::TearDown();
    }
    static QByteArray read(const QString &file) {
        QFile f(file);
        // A file that cannot be opened reads as empty, so an absent PDF fails the %PDF check
        // instead of stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(DevicePrintTest, PdfIsPutInPlaceOnlyWhenCompleteAndAFailureIsTold) {
    const QString pdf = path(U("出力.pdf"));
    MsgBoxResponder boxes;
    EXPECT_EQ(PrintPagesToPdf(pdf, TwoPages), 2);
    EXPECT_TRUE(read(pdf).startsWith("%PDF"));
    // The pattern would also match a partial or temporary file whose name begins the same way, so
    // a single entry shows that nothing was left beside the PDF.
    EXPECT_EQ(QDir(path(QString())).entryList({U("出力*")}, QDir::Files), QStringList{U("出力.pdf")});

    // Nothing drawn: no file, and the one already there stays.
    const QByteArray before = read(pdf);
    EXPECT_EQ(PrintPagesToPdf(pdf, [](QPagedPaintDevice &) { return 0; }), 0);
    EXPECT_EQ(read(pdf), before);
    EXPECT_EQ(PrintPagesToPdf(path(U("空.pdf")), [](QPagedPaintDevice &) { return 0; }), 0);
    EXPECT_FALSE(QFile::exists(path(U("空.pdf"))));
    EXPECT_TRUE(boxes.calls().empty());

    // A folder that is not there: the user is told, nothing is drawn and no file is left.
    const QString lost = path(U("無い/出力.pdf"));
    bool drawn = false;
    // The expected text carries the full path between the brackets, so the message has to name the
    // file that could not be made.
    boxes.answer(vbOK, U("「") + lost + U("」\r\n\r\nＰＤＦファイルを作成できませんでした。"));
    EXPECT_EQ(PrintPagesToPdf(lost,
                              [&](QPagedPaintDevice &d) {
                                  drawn = true;
                                  return TwoPages(d);
                              }),
              0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(QFile::exists(lost));
}

// Ideographs whose glyph the face shares with a radical form are found in the text as typed.
TEST_F(DevicePrintTest, PdfTextIsFoundAsTyped) {
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = path(U("一覧.pdf"));
    ASSERT_EQ(PrintPagesToPdf(pdf,
                              [](QPagedPaintDevice &device) {
                                  QPainter painter(&device);
                                  painter.setFont(QFont(U("IPAexGothic"), 12));
                                  painter.drawText(100, 300, U("東町長 一丁目"));
                                  return 1;
                              }),
              1);
    QProcess p;
    // The "-" makes pdftotext write to standard output, which is read below as UTF-8.
    p.start(U("pdftotext"), {pdf, U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(U("東町長 一丁目"))) << text.toStdString();
}

// The wanted name wins only if it is in the installed list; otherwise the default is taken, and it
// too must be installed. With 撤去した wanted and 事務所 as default the answer is 事務所; with 撤去した as both
// it is empty.
TEST(ReportPrinterName, TheChosenPrinterWhileInstalledElseTheDefault) {
    const QStringList installed{U("事務所"), U("受付")};
    const struct {
        const char *wanted, *defaultPrinter, *printer;
    } cases[] = {
        {"受付", "事務所", "受付"},
        {"", "事務所", "事務所"},
        {"撤去した", "事務所", "事務所"},
        {"撤去した", "", ""},
        {"", "", ""},
        {"受付", "撤去した", "受付"},
        {"撤去した", "撤去した", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReportPrinterName(U(c.wanted), installed, U(c.defaultPrinter)), U(c.printer))
            << c.wanted << " / " << c.defaultPrinter;
    // With nothing installed, even a name that is both wanted and default gives an empty answer.
    EXPECT_EQ(ReportPrinterName(U("受付"), {}, U("受付")), QString());
}

TEST_F(DevicePrintTest, PrinterTakesTheFormsPrinterAndTellsWhenNoneIsThere) {
    const QString out = path(U("printer.pdf"));
    SetPrinterOutputFile(out);
    MsgBoxResponder boxes;
    EXPECT_EQ(PrintPagesOnPrinter(U("SI_BUN"), TwoPages), 2);
    EXPECT_TRUE(read(out).startsWith("%PDF"));
    EXPECT_TRUE(boxes.calls().empty());
    // The redirect has to go before the second half, because with it set the pages went to the
    // file and no message came up.
    SetPrinterOutputFile(QString());

    // Without a printer to take (the kept one gone, the default printer too) the user is told before drawing;
    // with a default printer the pages would go to it.
    if (!DefaultPrinterName().isEmpty())
        GTEST_SKIP() << "a default printer is installed";
    printerSettings().gszOutPrinterName = U("撤去したプリンタ");
    // The name is saved under the form's name and the settings in memory are then reset, so the
    // print call has to load the removed printer from what was saved.
    SavePrinterSettings(U("SI_T01_SAR"), U("A4"), 100, 0, 0);
    ResetPrinterSettings();
    // Which text appears depends on the machine: no printer at all, or printers of which none is
    // the default.
    boxes.answer(vbOK, InstalledPrinterNames().isEmpty() ? U("プリンタがインストールされていません。")
                                                         : U("通常使うプリンタが設定されていません。"));
    bool drawn = false;
    EXPECT_EQ(PrintPagesOnPrinter(U("SI_T01_SAR"),
                                  [&](QPagedPaintDevice &d) {
                                      drawn = true;
                                      return TwoPages(d);
                                  }),
              0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(drawn);
    EXPECT_EQ(printerSettings().gszOutPrinterName, U("撤去したプリンタ"));
}

} // namespace
