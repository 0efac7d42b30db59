#include "controls/CachedScrollBar.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>

namespace doza {

namespace {

// Every field of the option the style's scroll bar drawing reads.
bool SameDrawing(const QStyleOptionSlider &a, const QStyleOptionSlider &b) {
    return a.rect == b.rect && a.state == b.state && a.direction == b.direction && a.palette == b.palette &&
           a.palette.cacheKey() == b.palette.cacheKey() && a.subControls == b.subControls &&
           a.activeSubControls == b.activeSubControls && a.orientation == b.orientation && a.minimum == b.minimum &&
           a.maximum == b.maximum && a.sliderPosition == b.sliderPosition && a.sliderValue == b.sliderValue &&
           a.singleStep == b.singleStep && a.pageStep == b.pageStep && a.upsideDown == b.upsideDown &&
           a.tickPosition == b.tickPosition && a.tickInterval == b.tickInterval && a.notchTarget == b.notchTarget &&
           a.dialWrapping == b.dialWrapping;
}

} // namespace

CachedScrollBar::CachedScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent) {}

void CachedScrollBar::paintEvent(QPaintEvent *event) {
    // Hovered or pressed, the bar shows a part as active, which only QScrollBar itself knows; a style sheet's
    // style reads the widget too, and a fading bar its animation.
    const bool plain = !underMouse() && !isSliderDown() && QGuiApplication::mouseButtons() == Qt::NoButton &&
                       !style()->inherits("QStyleSheetStyle") &&
                       !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
    if (!plain) {
        m_drawing = QPixmap();
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal ratio = devicePixelRatioF();
    if (m_drawing.isNull() || m_drawnStyle != style() || m_drawing.devicePixelRatio() != ratio ||
        !SameDrawing(option, m_drawn)) {
        QPixmap drawing(option.rect.size() * ratio);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(Qt::transparent);
        {
            QPainter p(&drawing);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &p, this);
        }
        ++m_draws;
        m_drawing = drawing;
        m_drawn = option;
        m_drawnStyle = style();
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_drawing);
}

void UseCachedScrollBars(QAbstractScrollArea *area, Qt::Orientations which) {
    // The area carries its bar's range, steps and value over; an item view's own links to its bars are made again.
    auto *view = qobject_cast<QAbstractItemView *>(area);
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        if (!(which & o))
            continue;
        auto *bar = new CachedScrollBar(o);
        const bool horizontal = o == Qt::Horizontal;
        if (horizontal)
            area->setHorizontalScrollBar(bar);
        else
            area->setVerticalScrollBar(bar);
        if (!view)
            continue;
        QObject::connect(bar, SIGNAL(actionTriggered(int)), view,
                         horizontal ? SLOT(horizontalScrollbarAction(int)) : SLOT(verticalScrollbarAction(int)));
        QObject::connect(bar, SIGNAL(valueChanged(int)), view,
                         horizontal ? SLOT(horizontalScrollbarValueChanged(int))
                                    : SLOT(verticalScrollbarValueChanged(int)));
    }
}

} // namespace doza
