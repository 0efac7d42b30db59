#pragma once
// A picture shown at a set scale with a frame of a fixed real size (millimetres at the picture's resolution):
// a click centres the frame on the point, a drag inside it moves it, and the framed part can be cut out.
// ImageCutModel holds the picture, the frame and the cut without any display.
#include <QImage>
#include <QRect>
#include <QScrollArea>
#include <array>

namespace doza {

class ImageCutModel {
public:
    void setImage(const QImage &image);
    void clear();
    const QImage &image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

    // The frame's real size and the resolution that turns it into pixels.
    void setFrameSizeMm(double width, double height);
    void setDpi(double dpi) { m_dpi = dpi; }
    double dpi() const { return m_dpi; }

    // Centres the frame on the point (picture pixels): each edge is the point ± resolution / 25.4 × half the
    // size, rounded to the nearest whole number (halves to the even number). Gives the frame.
    QRect placeFrame(const QPointF &point);
    // Moves the frame, kept inside the picture along each side it fits in (a larger frame keeps covering it).
    QRect moveFrame(const QPoint &delta);
    // Four corners of the area to cut (a frame moved by other means); any four-point area.
    void setCorners(const std::array<QPoint, 4> &corners);
    void clearCorners() { m_count = 0; }
    int cornerCount() const { return m_count; }
    const std::array<QPoint, 4> &corners() const { return m_corners; }
    // The bounding box of the corners; empty without them.
    QRect frame() const;

    // The part inside the four corners, as large as their bounding box, white outside the area and outside the
    // picture. A null picture without an image or corners.
    QImage cut() const;

private:
    QImage m_image;
    double m_widthMm = 0, m_heightMm = 0, m_dpi = 0;
    std::array<QPoint, 4> m_corners{};
    int m_count = 0;
};

class ImageCutView : public QScrollArea {
    Q_OBJECT
public:
    explicit ImageCutView(QWidget *parent = nullptr);

    ImageCutModel &model() { return m_model; }
    // Shows the model's picture (again) at the scale.
    void redisplay();
    // The display scale in percent of the picture's pixels.
    void setScalePercent(double percent);
    double scalePercent() const { return m_scale; }

    // The picture pixel under a point of the view's viewport.
    QPointF toImage(const QPoint &viewportPoint) const;

Q_SIGNALS:
    void frameChanged(const QRect &frame);
    void fileDropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    class Canvas;
    ImageCutModel m_model;
    Canvas *m_canvas = nullptr;
    double m_scale = 100.0;
    bool m_dragging = false;
    QPointF m_dragFrom;
};

} // namespace doza
