#pragma once
// A scroll bar that keeps what the style last drew for it and draws that again while nothing the style reads has
// changed: the style draws its lines pixel by pixel, and a long bar's lines go out to the painting threads and
// back at every paint, though a screen opened again shows its bars exactly as before.
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionSlider>

class QAbstractScrollArea;

namespace doza {

class CachedScrollBar : public QScrollBar {
public:
    explicit CachedScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Times the style drew the bar (not a kept drawing), for tests.
    int styleDraws() const { return m_draws; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStyleOptionSlider m_drawn; // what the kept drawing was drawn from
    const QStyle *m_drawnStyle = nullptr;
    QPixmap m_drawing;
    int m_draws = 0;
};

// The area's scroll bars of those orientations replaced by cached ones, before anything links to them.
void UseCachedScrollBars(QAbstractScrollArea *area, Qt::Orientations which);

} // namespace doza
