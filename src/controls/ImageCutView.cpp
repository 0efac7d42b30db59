/*
 * Keeps the picture and the frame's four corners in picture pixels, and converts to screen pixels
 * only for display and mouse input. The view owns the model and a canvas child that paints it;
 * mouse events on the canvas are caught by the view's event filter, divided by the scale and
 * turned into placeFrame or moveFrame calls. The model reports no changes itself, so a caller that
 * alters it through model() has to call redisplay. Frame size and resolution start at 0 and must
 * be set before a click can place a frame with any area.
 */
#include "controls/ImageCutView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace doza {

// The corners stay as they are, so a frame placed on the previous picture also applies to the new
// one; clear drops both.
void ImageCutModel::setImage(const QImage &image) {
    m_image = image;
}

void ImageCutModel::clear() {
    m_image = QImage();
    m_count = 0;
}

void ImageCutModel::setFrameSizeMm(double width, double height) {
    m_widthMm = width;
    m_heightMm = height;
}

// At 254 dpi a millimetre is 10 pixels, so a 30 mm wide frame centred on x = 500 runs from 350 to
// 650. The result is not held inside the picture; the next moveFrame does that.
QRect ImageCutModel::placeFrame(const QPointF &p) {
    const double r = m_dpi / 25.4;
    const auto edge = [](double v) { return int(std::nearbyint(v)); };
    const int left = edge(p.x() - r * m_widthMm / 2);
    const int top = edge(p.y() - r * m_heightMm / 2);
    const int right = edge(p.x() + r * m_widthMm / 2);
    const int bottom = edge(p.y() + r * m_heightMm / 2);
    m_corners = {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)};
    m_count = 4;
    return frame();
}

QRect ImageCutModel::moveFrame(const QPoint &delta) {
    if (m_count != 4)
        return {};
    const QRect f = frame();
    const auto clampAxis = [](int start, int move, int length, int room) {
        // The start may lie between 0 and room - length, or between room - length and 0 when the
        // frame is the longer one: length 500 in room 400 gives -100 to 0. A frame that begins
        // outside is pulled in: start -20 moved by 5 with length 100 ends at 0, a move of 20.
        const int lo = std::min(0, room - length), hi = std::max(0, room - length);
        return std::clamp(start + move, lo, hi) - start;
    };
    const int dx = m_image.isNull() ? delta.x() : clampAxis(f.left(), delta.x(), f.width(), m_image.width());
    const int dy = m_image.isNull() ? delta.y() : clampAxis(f.top(), delta.y(), f.height(), m_image.height());
    for (QPoint &c : m_corners)
        c += QPoint(dx, dy);
    return frame();
}

void ImageCutModel::setCorners(const std::array<QPoint, 4> &corners) {
    m_corners = corners;
    m_count = 4;
}

QRect ImageCutModel::frame() const {
    if (m_count != 4)
        return {};
    int left = m_corners[0].x(), right = left, top = m_corners[0].y(), bottom = top;
    for (const QPoint &c : m_corners) {
        left = std::min(left, c.x());
        right = std::max(right, c.x());
        top = std::min(top, c.y());
        bottom = std::max(bottom, c.y());
    }
    // The corners are edges, not the last pixels covered, so the width is right - left without the
    // + 1 of QRect's corner constructor: edges 350 and 650 give 300.
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

QImage ImageCutModel::cut() const {
    const QRect box = frame();
    if (m_image.isNull() || box.isEmpty())
        return {};
    QImage piece(box.size(), QImage::Format_RGB32);
    if (piece.isNull())
        return {};
    piece.fill(QColor(255, 255, 255));
    QPolygon area;
    // The piece has its origin at the box's top left, so the corners and, below, the picture are
    // shifted by the same amount.
    for (const QPoint &c : m_corners)
        area << c - box.topLeft();
    QPainterPath clip;
    clip.addPolygon(area);
    clip.closeSubpath();
    QPainter painter(&piece);
    painter.setClipPath(clip);
    painter.drawImage(-box.topLeft(), m_image);
    painter.end();
    // The picture's resolution is carried over so that the piece keeps its real size in
    // millimetres.
    piece.setDotsPerMeterX(m_image.dotsPerMeterX());
    piece.setDotsPerMeterY(m_image.dotsPerMeterY());
    return piece;
}

// Draws the picture at the view's scale with the frame over it.
class ImageCutView::Canvas : public QWidget {
public:
    explicit Canvas(ImageCutView *view) : QWidget(view), m_view(view) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const ImageCutModel &m = m_view->m_model;
        if (!m.hasImage())
            return;
        const double s = m_view->m_scale / 100.0;
        painter.scale(s, s);
        painter.drawImage(QPoint(0, 0), m.image());
        if (m.cornerCount() == 4) {
            QPen pen(QColor(0, 0, 255));
            // A cosmetic pen ignores the painter's scale, so the outline keeps its thickness at
            // any zoom.
            pen.setCosmetic(true);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            QPolygon area;
            for (const QPoint &c : m.corners())
                area << c;
            painter.drawPolygon(area);
        }
    }

private:
    ImageCutView *m_view;
};

ImageCutView::ImageCutView(QWidget *parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("ImageCutView"));
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The canvas keeps the size redisplay gives it, which is what the scroll range follows.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_canvas = new Canvas(this);
    m_canvas->installEventFilter(this);
    // Drags over the canvas pass on to the viewport, whose drag events reach the view's own
    // handlers.
    m_canvas->setAcceptDrops(false);
    setWidget(m_canvas);
    redisplay();
}

void ImageCutView::redisplay() {
    const QImage &image = m_model.image();
    const double s = m_scale / 100.0;
    // Rounded up so that a last partial pixel still shows: 333 pixels at 50 percent take 167. The
    // size never falls below 1.
    m_canvas->resize(image.isNull() ? QSize(1, 1)
                                    : QSize(std::max(1, int(std::ceil(image.width() * s))),
                                            std::max(1, int(std::ceil(image.height() * s)))));
    m_canvas->update();
}

void ImageCutView::setScalePercent(double percent) {
    // Written as a negation so that NaN is refused as well as 0 and negatives; the scale is a
    // divisor in toImage and eventFilter.
    if (!(percent > 0))
        return;
    m_scale = percent;
    redisplay();
}

QPointF ImageCutView::toImage(const QPoint &viewportPoint) const {
    // Mapping through the canvas takes the scroll offset into account; at 50 percent, canvas point
    // (100, 40) is picture point (200, 80).
    const QPoint onCanvas = m_canvas->mapFrom(viewport(), viewportPoint);
    return QPointF(onCanvas) * (100.0 / m_scale);
}

bool ImageCutView::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_canvas || !m_model.hasImage())
        return QScrollArea::eventFilter(watched, event);
    const double toPixels = 100.0 / m_scale;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        const QPointF p = e->position() * toPixels;
        // A press inside the frame only starts a drag; elsewhere it places the frame anew without
        // starting one.
        if (m_model.cornerCount() == 4 && m_model.frame().contains(p.toPoint())) {
            m_dragging = true;
            m_dragFrom = p;
        } else {
            Q_EMIT frameChanged(m_model.placeFrame(p));
            m_canvas->update();
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (!m_dragging)
            break;
        const QPointF p = e->position() * toPixels;
        const QPoint delta = (p - m_dragFrom).toPoint();
        if (!delta.isNull()) {
            const QRect before = m_model.frame();
            const QRect after = m_model.moveFrame(delta);
            // The start point advances by what the frame really moved, not by the pointer's way.
            // Fractions too small to move it add up over several events, and a frame stopped at
            // the picture's edge stays put until the pointer comes back to where it held the
            // frame.
            m_dragFrom += QPointF(after.topLeft() - before.topLeft());
            Q_EMIT frameChanged(after);
            m_canvas->update();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        break;
    }
    // Events not used here still go to the scroll area, which watches its widget for size changes.
    return QScrollArea::eventFilter(watched, event);
}

void ImageCutView::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ImageCutView::dropEvent(QDropEvent *event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts, and it must be a local file; further ones are ignored.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    Q_EMIT fileDropped(urls.first().toLocalFile());
}

} // namespace doza
