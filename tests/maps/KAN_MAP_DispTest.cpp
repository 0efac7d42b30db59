/*
 * Drives the tool that cuts a framed part out of a scanned drawing, from opening a picture to
 * handing the piece to its opener. Each dialog test registers a callback with whenShown and then
 * calls Disp, which returns only after the callback has closed the tool, so the order of these two
 * steps matters. Inside the callback the test acts as the user through clicks, spin boxes and
 * RunTool. What was handed over is read afterwards from the fake host's clips. Frame sizes, the
 * quality caption and the stored resolution are also tested as plain functions.
 */
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/ImageCutView.h"
#include "maps/FakeSlotHost.h"
#include "maps/ScanSettings.h"
#include "maps/ui/KAN_MAP_Disp.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza {
namespace {

class KAN_MAP_DispTest : public test::TestEnv {
protected:
    // A PNG of the size and resolution.
    QString picture(const QString &name, QSize size, int dpi) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        // Qt stores the resolution per metre: 200 DPI becomes 200 / 0.0254 = 7874.02, rounded to
        // 7874. Reading it back gives 199.9996, so the reader has to round as well to show 200.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }
    // Sends a left click straight to the canvas inside the view. The point is in canvas
    // coordinates, that is, in the scaled display and not in image pixels. sendEvent returns after
    // the event is handled, so the frame can be checked at once.
    static void clickImage(KAN_MAP_Disp *w, QPoint canvasPoint) {
        QWidget *canvas = w->ImgView->widget();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the button is still named as the cause, but it no longer counts among the
            // buttons held down.
            QMouseEvent e(t, QPointF(canvasPoint), QPointF(canvas->mapToGlobal(canvasPoint)), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &e);
        }
    }
    // Takes the place of the opener and collects the pieces handed to it. GoogleTest builds a new
    // fixture for each test, so the list starts empty.
    test::FakeSlotHost host;
};

// Sizes are in millimetres. The slot matters within some layouts: layout 3 gives 121 x 145 for
// slot 0 but 117 x 76 for slot 1. Layouts outside the list (0, 23, 105) give a zero size, not an
// error.
TEST(CutFrameTest, FrameSizesByLayoutAndSlot) {
    struct Case {
        int layout, slot;
        double w, h;
    } cases[] = {
        {1, 3, 131, 85},  {2, 0, 123, 95},    {3, 0, 121, 145},  {3, 1, 117, 76},    {4, 0, 123, 95},
        {7, 0, 123, 95},  {13, 2, 123, 95},   {15, 0, 123, 95},  {21, 3, 123, 95},   {5, 0, 123, 133},
        {6, 0, 125, 166}, {6, 2, 127, 81},    {14, 0, 142, 120}, {22, 0, 125, 166},  {22, 1, 125, 166},
        {22, 2, 145, 95}, {101, 0, 145, 100}, {102, 1, 145, 95}, {103, 0, 153, 188}, {104, 0, 153, 240},
        {0, 0, 0, 0},     {23, 0, 0, 0},      {105, 0, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CutFrameSizeMm(c.layout, c.slot), QSizeF(c.w, c.h)) << c.layout << "/" << c.slot;
}

// The percentage appears only when compression is "1" and the quality lies within 15 to 100, both
// ends included. Outside that range, or with no quality, the caption is empty; with compression
// off or unset it is the bare heading.
TEST_F(KAN_MAP_DispTest, QualityLabel) {
    struct Case {
        const char *compress, *quality, *caption;
    } cases[] = {{"", "80", "クオリティー設定："},
                 {"0", "80", "クオリティー設定："},
                 {"1", "80", "クオリティー:80%"},
                 {"1", "100", "クオリティー:100%"},
                 {"1", "120", ""},
                 {"1", "14", ""},
                 {"1", "15", "クオリティー:15%"},
                 {"1", "", ""}};
    for (const Case &c : cases) {
        WriteIni(ScanSettingsSection(), QStringLiteral("圧縮"), QString(), QString::fromUtf8(c.compress));
        WriteIni(ScanSettingsSection(), QStringLiteral("クオリティー"), QString(), QString::fromUtf8(c.quality));
        EXPECT_EQ(CutQualityCaption(), QString::fromUtf8(c.caption)) << c.compress << "/" << c.quality;
    }
}

TEST_F(KAN_MAP_DispTest, ScaleByResolution) {
    // The expected ratio is 7200 / DPI, so that scans of any resolution appear at the same
    // physical size: 7200 / 200 = 36 % and 7200 / 300 = 24 %.
    const std::pair<int, double> cases[] = {{200, 36.0}, {300, 24.0}, {96, 75.0}, {400, 18.0}};
    for (const auto &[dpi, scale] : cases) {
        KAN_MAP_Disp tool;
        test::whenShown<KAN_MAP_Disp>([dpi, scale](KAN_MAP_Disp *w) {
            EXPECT_EQ(w->imnDPI->value(), dpi);
            EXPECT_DOUBLE_EQ(w->imnScale->value(), scale) << dpi;
            EXPECT_TRUE(w->cmdCut->isEnabled());
            // Closes the tool; the pending Disp call can then return, with false because nothing
            // was cut.
            w->RunTool(QStringLiteral("ID_戻る"));
        });
        EXPECT_FALSE(tool.Disp(&host, 1, 0, picture(QStringLiteral("p.png"), QSize(300, 200), dpi)));
        EXPECT_TRUE(host.clips.empty());
    }
}

TEST_F(KAN_MAP_DispTest, CutHandsTheFramedPartToTheOpenerOnceAndCloses) {
    const QString file = picture(QStringLiteral("scan.png"), QSize(2000, 1500), 200);
    KAN_MAP_Disp tool;
    test::whenShown<KAN_MAP_Disp>([&file](KAN_MAP_Disp *w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("図面切取ツール-2-") + file);
        // Image pixel (1000, 800) at 36 %.
        clickImage(w, QPoint(360, 288));
        // The frame is 145 x 100 mm; at 200 DPI that is 1141.7 x 787.4 pixels, covered by 1142 x
        // 788 whole ones.
        EXPECT_EQ(w->ImgView->model().frame().size(), QSize(1142, 788));
        w->cmdCut->click();
    });
    EXPECT_TRUE(tool.Disp(&host, 101, 2, file));
    ASSERT_EQ(host.clips.size(), 1u);
    // The slot given to Disp comes back with the piece, so the opener knows where it belongs.
    EXPECT_EQ(host.clips[0].slot, 2);
    EXPECT_EQ(host.clips[0].image.size(), QSize(1142, 788));
    EXPECT_EQ(host.clips[0].image.pixel(10, 10), qRgb(10, 20, 30));
    EXPECT_FALSE(tool.isVisible());
    // Closing also drops the placed frame, so a tool object that is opened again starts without
    // corners.
    EXPECT_EQ(tool.ImgView->model().cornerCount(), 0);
}

TEST_F(KAN_MAP_DispTest, UnreadableFileLeavesTheCutDisabledWithoutAMessage) {
    writeFile(QStringLiteral("bad.bmp"), QByteArray("not a picture"));
    KAN_MAP_Disp tool;
    test::whenShown<KAN_MAP_Disp>([](KAN_MAP_Disp *w) {
        EXPECT_FALSE(w->cmdCut->isEnabled());
        EXPECT_FALSE(w->ImgView->model().hasImage());
        // Called directly because a click on the disabled button would not reach it.
        w->Cut(); // nothing without a picture
        EXPECT_TRUE(w->isVisible());
        w->RunTool(QStringLiteral("ID_戻る"));
    });
    // Created before Disp, since a box would appear while that call is running.
    MsgBoxResponder boxes; // any box fails the test
    EXPECT_FALSE(tool.Disp(&host, 102, 0, path(QStringLiteral("bad.bmp"))));
    EXPECT_TRUE(host.clips.empty());
}

TEST_F(KAN_MAP_DispTest, PictureWithoutAResolutionAsksForItAndTheTypedOneSizesTheFrame) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    // 39 dots per metre are 39 * 0.0254 = 0.99 DPI, which is treated as no resolution. The picture
    // itself is still loaded and shown.
    image.setDotsPerMeterX(39); // under 1 DPI
    image.setDotsPerMeterY(39);
    ASSERT_TRUE(image.save(path(QStringLiteral("nodpi.png")), "PNG"));
    KAN_MAP_Disp tool;
    test::whenShown<KAN_MAP_Disp>([](KAN_MAP_Disp *w) {
        EXPECT_FALSE(w->cmdCut->isEnabled());
        EXPECT_TRUE(w->ImgView->model().hasImage());
        w->imnDPI->setValue(254); // 10 pixels a millimetre
        clickImage(w, QPoint(200, 150));
        // Layout 1 has a frame of 131 x 85 mm, here at 10 pixels each. It keeps its full size
        // although the picture is only 400 x 300.
        EXPECT_EQ(w->ImgView->model().frame().size(), QSize(1310, 850));
        // Typing a resolution sizes the frame but does not enable the cut button.
        EXPECT_FALSE(w->cmdCut->isEnabled());
        w->RunTool(QStringLiteral("ID_戻る"));
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("解像度を入力してください。"));
    EXPECT_FALSE(tool.Disp(&host, 1, 0, path(QStringLiteral("nodpi.png"))));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
}

// StoredImageDpi separates two failures: 0 means a readable picture without a resolution, -1 a
// file that is missing or is no picture.
TEST_F(KAN_MAP_DispTest, ResolutionAsTheFileStoresIt) {
    const auto save = [this](const char *name, const char *format, int dpi) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        EXPECT_TRUE(image.save(path(QString::fromUtf8(name)), format));
        return path(QString::fromUtf8(name));
    };
    EXPECT_EQ(StoredImageDpi(save("a.bmp", "BMP", 200)), 200);
    EXPECT_EQ(StoredImageDpi(save("a.jpg", "JPEG", 300)), 300);
    EXPECT_EQ(StoredImageDpi(save("a.png", "PNG", 96)), 96);
    // A bitmap that stores no resolution (as many old scans do).
    QByteArray bmp = readFile(QStringLiteral("a.bmp"));
    // The horizontal and vertical pixels per metre, four bytes each, start at offset 38 of a BMP:
    // 14 bytes of file header plus 24 into the info header.
    bmp.replace(38, 8, QByteArray(8, '\0'));
    writeFile(QStringLiteral("zero.bmp"), bmp);
    EXPECT_EQ(StoredImageDpi(path(QStringLiteral("zero.bmp"))), 0);
    writeFile(QStringLiteral("text.bmp"), QByteArray("plain text"));
    EXPECT_EQ(StoredImageDpi(path(QStringLiteral("text.bmp"))), -1);
    EXPECT_EQ(StoredImageDpi(path(QStringLiteral("missing.bmp"))), -1);

    KAN_MAP_Disp tool;
    test::whenShown<KAN_MAP_Disp>([](KAN_MAP_Disp *w) {
        EXPECT_EQ(w->imnDPI->value(), 0);
        EXPECT_FALSE(w->cmdCut->isEnabled());
        w->RunTool(QStringLiteral("ID_戻る"));
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("解像度を入力してください。"));
    EXPECT_FALSE(tool.Disp(&host, 1, 0, path(QStringLiteral("zero.bmp"))));
    EXPECT_TRUE(boxes.allAnswered());
}


// Opened without a file, the tool loads one through its file tool; the ratio scales the display (an empty
// ratio is ignored); a frame past the picture's edge is cut with white outside it; a dropped file replaces the
// picture and leaves resolution, ratio and 切り取り as they were.
TEST_F(KAN_MAP_DispTest, OpenRatioEdgeAndDrop) {
    const QString scan = picture(QStringLiteral("scan.png"), QSize(800, 600), 200);
    const QString dropped = picture(QStringLiteral("other.png"), QSize(100, 80), 300);
    // Replaces the file dialog by one that answers at once with the scan. The handler outlives the
    // test and refers to a local variable, so the old one must be put back at the end.
    const FileDialogHandler oldDialog = SetFileDialogHandler([&scan](const FileDialogRequest &) { return scan; });
    KAN_MAP_Disp tool;
    test::whenShown<KAN_MAP_Disp>([&](KAN_MAP_Disp *w) {
        EXPECT_FALSE(w->ImgView->model().hasImage());
        EXPECT_FALSE(w->cmdCut->isEnabled());
        w->RunTool(QStringLiteral("ID_ファイルを開く"));
        EXPECT_TRUE(w->cmdCut->isEnabled());
        EXPECT_DOUBLE_EQ(w->imnScale->value(), 36.0);
        w->imnScale->setValue(50);
        EXPECT_EQ(w->ImgView->widget()->size(), QSize(400, 300));
        w->imnScale->setValue(0);
        EXPECT_EQ(w->ImgView->widget()->size(), QSize(400, 300));
        w->imnScale->setValue(50);
        // At 50 % the canvas point (5, 5) is twice as far into the picture.
        clickImage(w, QPoint(5, 5)); // pixel (10, 10): the frame reaches far past the top left
        const QRect frame = w->ImgView->model().frame();
        // Stops here if the frame does not pass the edge, because the pixel positions below are
        // derived from a negative left side.
        ASSERT_LT(frame.left(), 0);
        const QImage piece = w->ImgView->model().cut();
        EXPECT_EQ(piece.pixel(0, 0), qRgb(255, 255, 255));
        // The offset by -left and -top leads back to the picture's own origin, so this is picture
        // pixel (2, 2), just inside the edge.
        EXPECT_EQ(piece.pixel(-frame.left() + 2, -frame.top() + 2), qRgb(10, 20, 30));
        Q_EMIT w->ImgView->fileDropped(dropped);
        EXPECT_EQ(w->ImgView->model().image().size(), QSize(100, 80));
        // The dropped file stores 300 DPI; reading that would have given 300 here and a ratio of
        // 24 %.
        EXPECT_EQ(w->imnDPI->value(), 200);
        EXPECT_DOUBLE_EQ(w->imnScale->value(), 50.0);
        EXPECT_TRUE(w->cmdCut->isEnabled());
        w->RunTool(QStringLiteral("ID_戻る"));
    });
    EXPECT_FALSE(tool.Disp(&host, 101, 1, QString()));
    EXPECT_EQ(tool.windowTitle(), QStringLiteral("図面切取ツール-1-"));
    EXPECT_FALSE(tool.ImgView->model().hasImage()); // closing frees the picture
    SetFileDialogHandler(oldDialog);
}

// The tool opens maximised and its display follows the form's size. A cut that yields nothing (no frame placed,
// or the zero-size frame of an unlisted layout) keeps the tool open and hands nothing back.
TEST_F(KAN_MAP_DispTest, OpensMaximisedAndAFailedCutKeepsTheToolOpen) {
    const QString scan = picture(QStringLiteral("scan.png"), QSize(800, 600), 200);
    // A marker text that shows whether a failed cut touched the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    for (const int layout : {101, 999}) {
        SCOPED_TRACE(layout);
        KAN_MAP_Disp tool;
        test::whenShown<KAN_MAP_Disp>([&](KAN_MAP_Disp *w) {
            EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMaximized));
            ASSERT_TRUE(w->cmdCut->isEnabled());
            // Layout 101 is cut without any click. Layout 999 gets its click, so four corners
            // exist, but they enclose a frame of zero size.
            if (layout == 999)
                clickImage(w, QPoint(100, 100));
            w->cmdCut->click();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->ImgView->model().cornerCount(), layout == 999 ? 4 : 0);
            // The window has to leave the maximised state first, so that the sizes set below
            // apply.
            w->setWindowState(Qt::WindowNoState);
            // Both sizes lie above the minimum, so the full 200 pixels of growth must reach the
            // view and none is lost to a size limit.
            const QSize small = w->minimumSizeHint() + QSize(100, 100);
            w->resize(small);
            // Applies the new geometry now instead of waiting for the event loop, so that the
            // width can be read in the next step.
            w->layout()->activate();
            const int before = w->ImgView->width();
            w->resize(small + QSize(200, 200));
            w->layout()->activate();
            EXPECT_EQ(w->ImgView->width() - before, 200);
            EXPECT_GT(w->ImgView->height(), 0);
            w->RunTool(QStringLiteral("ID_戻る"));
        });
        EXPECT_FALSE(tool.Disp(&host, layout, 0, scan));
    }
    EXPECT_TRUE(host.clips.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

} // namespace
} // namespace doza
