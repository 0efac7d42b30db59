// The map page's image printed through the report engine: the paper and shifts of the print settings, the
// printer, preview and PDF, and the choice that follows the print settings.
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "common/PrinterSettings.h"
#include "controls/FileDialogs.h"
#include "controls/PagePrinter.h"
#include "maps/ui/MapPrint.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/ui/PageSinks.h"
#include "reports/ui/MapImagePrint.h"
#include "support/RecordedPages.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// Printer output is sent to a file in the test's own folder, so whether something was printed
// shows in the file being there, and the paper in its page size.
class MapPrintTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrintJob();
        ResetPrinterSettings();
        // The previous output file is kept so that TearDown can put it back; the setting outlives
        // the fixture.
        m_previous = SetPrinterOutputFile(pdf());
        RegisterPageSinks();
    }
    void TearDown() override {
        test::StopRecordingPages();
        SetPrinterOutputFile(m_previous);
        // A handler may hold references to local variables of the test that set it, so it must not
        // stay installed once that test is over.
        SetFileDialogHandler({});
        SetMapPrintHooks({});
        TestEnv::TearDown();
    }
    QString pdf() const { return path(U("map.pdf")); }
    // Width and height of the first page of a PDF file in points.
    static QSizeF pageSize(const QString &file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression box(U("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
        // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset
        // the search for the text of the page box.
        const auto m = box.match(QString::fromLatin1(f.readAll()));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
    static QImage picture() {
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }

private:
    QString m_previous;
};

TEST_F(MapPrintTest, ThePaperOfTheSettingsInLandscapeOnThePrinter) {
    // The sizes are landscape: A3 is 420 mm wide, and 420 / 25.4 * 72 = 1190.55 points. B5 is
    // expected to come out on a sheet of A4 size.
    const struct {
        const char *paper;
        double width, height; // points
    } papers[] = {{"A3", 1190.55, 841.89}, {"B4", 1031.81, 728.5}, {"A4", 841.89, 595.28}, {"B5", 841.89, 595.28}};
    for (const auto &p : papers) {
        SavePrinterSettings(U("FrmMapDisp"), U(p.paper), 100, 10, 5);
        // Without this a round that wrote nothing could pass on the file left by the round before.
        QFile::remove(pdf());
        ASSERT_TRUE(MapImage_Print(picture(), kPrintPrinter)) << p.paper;
        const QSizeF size = pageSize(pdf());
        EXPECT_NEAR(size.width(), p.width, 1.0) << p.paper;
        EXPECT_NEAR(size.height(), p.height, 1.0) << p.paper;
    }
}

TEST_F(MapPrintTest, OnePagePictureOverTheSheetMovedByTheShiftsScaleUnused) {
    // All three numbers differ from the neutral values, so each one shows whether it reaches the
    // page: the scale of 250 must be ignored and recorded as 100, while the shifts arrive times
    // 100, 12.5 as 1250 and -3 as -300.
    SavePrinterSettings(U("FrmMapDisp"), U("B4"), 250, 12.5, -3);
    test::StartRecordingPages();
    ASSERT_TRUE(MapImage_Print(picture(), kPrintPreview));
    const std::vector<ReportPage> pages = test::TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &page = pages[0];
    EXPECT_EQ(page.output.paperCode, kPaperB4);
    EXPECT_EQ(page.output.orientation, 2);
    EXPECT_EQ(page.output.scale, 100);
    EXPECT_DOUBLE_EQ(page.output.originX, 1250);
    EXPECT_DOUBLE_EQ(page.output.originY, -300);
    ASSERT_EQ(page.objects().size(), 1u);
    const ReportObject &o = page.objects()[0];
    EXPECT_EQ(o.kind, ReportObjectKind::Picture);
    // B4 in landscape is 364 by 257 mm, here in hundredths of a millimetre. The object covers all
    // of it although the picture is 160 by 90, and its start stays at 0, 0 because the shifts are
    // carried by the page's origin.
    EXPECT_EQ(QRect(o.startX, o.startY, o.width(), o.height()), QRect(0, 0, 36400, 25700));
}

TEST_F(MapPrintTest, PdfFileOfThePage) {
    const QString file = path(U("地図.pdf"));
    // The target file is passed through the shared print job, not as an argument, so it has to be
    // set before the call.
    printJob().gszPdfPath = file;
    MsgBoxResponder boxes;
    boxes.answer(vbNo); // not opened afterwards
    ASSERT_TRUE(MapImage_Print(picture(), kPrintPdf));
    // This test saves no print settings, and the page comes out as A4 landscape.
    EXPECT_NEAR(pageSize(file).width(), 841.89, 1.0);
    EXPECT_FALSE(QFile::exists(pdf())); // nothing went to the printer
}

TEST_F(MapPrintTest, AnEmptyPagePicturePrintsNothing) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("地図の画像"));
    EXPECT_FALSE(MapImage_Print(QImage(), kPrintPrinter));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(boxes.allAnswered());
}

// The installed hooks: after the print settings the choice decides where the page goes; キャンセル prints
// nothing and is no failure; a PDF whose file dialog is cancelled stays in the choice.
TEST_F(MapPrintTest, TheChoiceAfterThePrintSettings) {
    InstallMapPrinting();
    const MapPrintHooks &hooks = mapPrintHooks();
    ASSERT_TRUE(hooks.settings && hooks.print);
    test::StartRecordingPages();
    // Button 0 prints, 2 previews and 1 cancels. Button 3, the PDF, is tried separately below
    // because it also needs a file dialog.
    const struct {
        int button;
        int mode; // -1 nothing recorded
    } cases[] = {{0, kPrintPrinter}, {2, kPrintPreview}, {1, -1}};
    for (const auto &c : cases) {
        // The click has to be arranged before print is called, since the choice is opened inside
        // that call and waits there for a button.
        test::whenShown<MapPrintChoice>([&](MapPrintChoice *d) { d->CSCmdBtn1[size_t(c.button)]->click(); });
        EXPECT_TRUE(hooks.print(nullptr, picture(), U("FrmMapDisp"))) << c.button;
        ASSERT_EQ(recordedJobs().size(), c.mode < 0 ? 0u : 1u) << c.button;
        if (c.mode >= 0)
            EXPECT_EQ(recordedJobs()[0].mode, c.mode);
        // The next round expects exactly one job or none, so the job of this round must not be
        // carried over.
        ClearRecordedJobs();
    }

    int asked = 0;
    // Returning no path stands for a cancelled file dialog; the counter shows that the dialog
    // really came up, and only once.
    SetFileDialogHandler([&](const FileDialogRequest &) -> std::optional<QString> {
        ++asked;
        return std::nullopt;
    });
    test::whenShown<MapPrintChoice>([](MapPrintChoice *d) {
        // After the cancelled PDF the choice must still be open, so the test leaves it through
        // button 1; otherwise print would go on waiting.
        d->CSCmdBtn1[3]->click();
        EXPECT_TRUE(d->isVisible());
        d->CSCmdBtn1[1]->click();
    });
    EXPECT_TRUE(hooks.print(nullptr, picture(), U("FrmMapDisp")));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(recordedJobs().empty());
}

} // namespace
