#pragma once
// The screen capture: the main window is minimised, a snapshot of the screen is shown over everything, and a
// frame of the drawing page's fixed size is placed with the left button; its piece becomes the slot's drawing.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <functional>

namespace doza {

class DrawingSlotHost;

// The section of the program folder's "GaikyoPic.ini" that holds the capture size of a drawing-page format and
// slot (0 to 3); empty for a format without a capture layout.
QString CaptureSection(int formatNo, int slot);

struct CaptureSize {
    int width = 0, height = 0, halfWidth = 0, halfHeight = 0;
};
// The sizes of the section from the program folder's "GaikyoPic.ini"; a size that reads as nothing takes the
// standard layout's.
CaptureSize CaptureSizeOf(const QString &section);

// The piece of the snapshot inside the frame around the point: width × height, its top-left corner at the point
// less the half sizes; what lies outside the snapshot stays white.
QImage CapturePiece(const QImage &snapshot, const QPoint &point, const CaptureSize &size);

class frmCapture : public QDialog {
    Q_OBJECT
public:
    explicit frmCapture(QWidget *parent = nullptr);

    // Runs the capture for the slot; the piece reaches the slot through the opener's SetPicFile.
    void Disp(QWidget *mainWindow, DrawingSlotHost *opener, int formatNo, int slot);

    // The snapshot of the screen; tests put a picture behind it. Returns the previous one.
    using ScreenSource = std::function<QImage()>;
    static ScreenSource SetScreenSource(ScreenSource source);

    // The frame now drawn (image pixels), empty before the first press.
    QRect frameRect() const;
    bool captured() const { return m_done; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void handBack();

    QPointer<QWidget> m_mainWindow;
    DrawingSlotHost *m_opener = nullptr;
    int m_slot = 0;
    CaptureSize m_size;
    QImage m_snapshot;
    QImage m_piece;
    QPoint m_point;
    bool m_pressed = false;
    bool m_done = false;
};

} // namespace doza
