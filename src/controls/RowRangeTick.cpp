#include "controls/RowRangeTick.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace doza {

RowRangeTick::RowRangeTick(std::initializer_list<QWidget *> surfaces, Rows rows)
    : QObject(surfaces.size() ? *surfaces.begin() : nullptr), m_rows(std::move(rows)) {
    for (QWidget *w : surfaces)
        if (w)
            w->installEventFilter(this);
}

void RowRangeTick::RowChanged(int rowLeft, int rowEntered) {
    // A move within the row keeps the range of the last row change.
    if (rowLeft == rowEntered)
        return;
    m_rowLeft = rowLeft;
    m_rowEntered = rowEntered;
}

int RowRangeTick::Release(Qt::KeyboardModifiers modifiers) {
    // Shift alone: Ctrl or Alt with it is some other gesture.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return 0;
    if (m_rowEntered < m_rowLeft || (m_rows.applies && !m_rows.applies()))
        return 0;
    int done = 0;
    const int last = std::min(m_rowEntered, m_rows.count ? m_rows.count() : 0);
    for (int r = std::max(m_rowLeft, 1); r <= last; ++r) {
        if (m_rows.ticked && m_rows.ticked(r))
            continue;
        m_rows.tick(r);
        ++done;
    }
    return done;
}

bool RowRangeTick::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Once more after the list has handled the release: a tick cell the list toggles on release flips the
        // row entered back.
        const Qt::KeyboardModifiers modifiers = static_cast<QMouseEvent *>(event)->modifiers();
        Release(modifiers);
        QTimer::singleShot(0, this, [this, modifiers] { Release(modifiers); });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace doza
