/*
 * Disp runs a whole capture in one blocking call: it finds the frame size for the format and slot,
 * takes the screen into m_snapshot and waits in exec(). Meanwhile the mouse handlers move m_point,
 * and letting the button go cuts m_piece out of the snapshot and sets m_done. Only with m_done set
 * does handBack write the piece to a temporary file and offer it to the opener. Disp resets both
 * flags at its start, so one window can serve several captures.
 */
#include "maps/ui/frmCapture.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "maps/DrawingLots.h"
#include "maps/ImageConvert.h"
#include "maps/ui/DrawingSlotHost.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QImage grabScreen() {
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return screen->grabWindow(0).toImage();
}

// Held in a function's static so that a source set through SetScreenSource stays in force for
// every later capture.
frmCapture::ScreenSource &screenSource() {
    static frmCapture::ScreenSource source = grabScreen;
    return source;
}

int sizeValue(const QString &section, const char *key) {
    const QString text = ReadIni(section, QString::fromLatin1(key), AppPath() + QStringLiteral("/GaikyoPic.ini"));
    return int(Val(text));
}

} // namespace

// The slot matters for formats 3 and 6 only, where any slot but 0 takes the second section. The
// empty result for other formats is what Disp tests before it touches the main window.
QString CaptureSection(int formatNo, int slot) {
    switch (formatNo) {
    case 1:
        return QStringLiteral("標準宅地調書その２");
    case 2:
    case 4:
        return QStringLiteral("現況写真");
    case 3:
        return slot == 0 ? QStringLiteral("標準位置図１") : QStringLiteral("標準位置図２");
    case 5:
    case 7:
        return QStringLiteral("位置図・公図");
    case 6:
        return slot == 0 ? QStringLiteral("その他３－１") : QStringLiteral("その他３－２");
    default:
        return {};
    }
}

// The half sizes of a standard layout are whole-number halves: a width of 401 gives 200. A section
// that no layout carries leaves the standard at zero, and CapturePiece then returns a null image.
CaptureSize CaptureSizeOf(const QString &section) {
    CaptureSize standard;
    for (const CaptureLayout &layout : kCaptureLayouts) {
        if (QString::fromUtf16(layout.section) == section)
            standard = {layout.width, layout.height, layout.width / 2, layout.height / 2};
    }
    // The file's four sizes stand or fall together: with a width of 400 and a height of 0 the half
    // sizes from the file are dropped too.
    CaptureSize size{sizeValue(section, "WIDTH"), sizeValue(section, "HEIGHT"), sizeValue(section, "HALFWIDTH"),
                     sizeValue(section, "HALFHEIGHT")};
    // A layout file without the section would give a piece of no size.
    if (size.width <= 0 || size.height <= 0)
        return standard;
    return size;
}

// With a snapshot of pixel ratio 1, the point (100, 80) and half sizes 200 and 150 give the corner
// (-100, -70). The painter shifts the picture by as much, so the left 100 columns and top 70 rows
// stay white.
QImage CapturePiece(const QImage &snapshot, const QPoint &point, const CaptureSize &size) {
    if (size.width <= 0 || size.height <= 0)
        return {};
    QImage piece(size.width, size.height, QImage::Format_RGB32);
    piece.fill(Qt::white);
    QPainter painter(&piece);
    const QPoint topLeft(point.x() - size.halfWidth, point.y() - size.halfHeight);
    painter.drawImage(QPoint(0, 0), snapshot, QRect(topLeft, QSize(size.width, size.height)));
    return piece;
}

frmCapture::frmCapture(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCapture"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    // Qt no longer clears the background with this set, so paintEvent has to cover the whole
    // window itself; its black fill does so where the snapshot does not reach.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

frmCapture::ScreenSource frmCapture::SetScreenSource(ScreenSource source) {
    ScreenSource old = std::move(screenSource());
    // An empty source brings grabScreen back, so Disp can call the source without a test.
    screenSource() = source ? std::move(source) : ScreenSource(grabScreen);
    return old;
}

void frmCapture::Disp(QWidget *mainWindow, DrawingSlotHost *opener, int formatNo, int slot) {
    // A window that frees itself on closing would be gone when the capture hands its piece back: it is freed
    // once the whole capture is over.
    const bool freeAfter = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    const auto release = qScopeGuard([this, freeAfter] {
        if (freeAfter)
            deleteLater();
    });
    // The main window is held by a QPointer, which turns null if the window is destroyed during
    // the event loops below, hence the repeated tests. The opener is a plain pointer and must live
    // until Disp returns.
    m_mainWindow = mainWindow;
    m_opener = opener;
    m_slot = slot;
    m_done = false;
    m_pressed = false;
    const QString section = CaptureSection(formatNo, slot);
    if (section.isEmpty()) {
        MsgBox(QStringLiteral("この様式には画面キャプチャの枠がありません。"), vbInformation);
        return;
    }
    m_size = CaptureSizeOf(section);
    if (m_mainWindow) {
        m_mainWindow->showMinimized();
        // The window manager takes its time to take the window off the screen; what lies beneath repaints
        // meanwhile.
        QApplication::processEvents();
        QThread::msleep(250);
        QApplication::processEvents();
    }
    // Taken before this window is shown, or the capture would picture itself.
    m_snapshot = screenSource()();
    if (m_snapshot.isNull()) {
        if (m_mainWindow)
            m_mainWindow->showNormal();
        MsgBox(QStringLiteral("画面を取り込めませんでした。"), vbExclamation);
        return;
    }
    resize(m_snapshot.deviceIndependentSize().toSize());
    setWindowState(Qt::WindowFullScreen);
    exec();
    // Out of the topmost layer before the slot's question.
    hide();
    if (m_done)
        handBack();
    m_snapshot = QImage();
    m_piece = QImage();
    if (m_mainWindow)
        m_mainWindow->showNormal();
}

void frmCapture::handBack() {
    if (!m_opener)
        return;
    const QString folder = AppPath() + QStringLiteral("/Tmp");
    MakeFolderTree(folder);
    // Only the name: the temporary file stays in the folder whatever the opener answers.
    const QString name = QFileInfo(QString(m_opener->GetPicName(m_slot)).replace(u'\\', u'/')).fileName();
    if (name.isEmpty())
        return;
    // An opener's name of "C:\Data\A1.bmp" becomes "Tmp/A1.bmp" under the program folder.
    const QString temp = folder + u'/' + name;
    if (!ConvImage_SaveImage(m_piece, temp, QStringLiteral("BMP"), 100)) {
        MsgBox(QStringLiteral("画像の保存に失敗しました。"), vbCritical);
        return;
    }
    // The opener must be done with the temporary file when SetPicFile returns, because it is
    // deleted next.
    m_opener->SetPicFile(temp, m_slot);
    ShellDelete(temp, kShellDeleteFlags);
}

// The corner is worked out as in CapturePiece; the two must agree, or the frame on the screen
// would not match the piece cut. The last frame stays readable after the capture, though
// paintEvent draws it only while the button is down.
QRect frmCapture::frameRect() const {
    if (!m_pressed && !m_done)
        return {};
    return QRect(m_point.x() - m_size.halfWidth, m_point.y() - m_size.halfHeight, m_size.width, m_size.height);
}

void frmCapture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), m_snapshot);
    if (m_pressed) {
        painter.setPen(QPen(QColor(0, 0, 255), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frameRect());
    }
}

void frmCapture::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::CrossCursor);
    m_pressed = true;
    m_point = event->position().toPoint();
    update();
}

void frmCapture::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    m_point = event->position().toPoint();
    update();
}

void frmCapture::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    unsetCursor();
    // The piece follows the point where the button is let go, even if no move event reported it.
    m_point = event->position().toPoint();
    m_piece = CapturePiece(m_snapshot, m_point, m_size);
    m_pressed = false;
    m_done = true;
    accept();
}

void frmCapture::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        m_done = false;
        reject();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace doza
