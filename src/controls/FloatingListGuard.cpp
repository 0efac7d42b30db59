#include "controls/FloatingListGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace doza {

FloatingListGuard::FloatingListGuard(QWidget *list, std::function<void()> onEscape, std::function<void()> onLeave)
    : QObject(list), m_list(list), m_onEscape(std::move(onEscape)), m_onLeave(std::move(onLeave)) {
    list->installEventFilter(this);
    watch(list->isVisible());
}

FloatingListGuard::FloatingListGuard(QWidget *list, const std::function<void()> &close)
    : FloatingListGuard(list, nullptr, close) {
    m_onEscape = [this, close] {
        // The focus goes back first: a screen that opens its list on the input's focus then has it closed.
        if (QWidget *owner = m_owner)
            owner->setFocus(Qt::OtherFocusReason);
        close();
    };
}

FloatingListGuard::~FloatingListGuard() {
    watch(false);
}

void FloatingListGuard::watch(bool on) {
    if (on == m_watching)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool FloatingListGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_list) {
        if (event->type() == QEvent::Show)
            watch(true);
        else if (event->type() == QEvent::Hide)
            watch(false);
        // The list's own Esc is handled below, with the others.
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::Show && watched != m_list && m_list->isVisible()) {
        // A box or dialog the screen opens over itself closes the list: a list floating above every window
        // would stand over the box and hide its text.
        auto *shown = qobject_cast<QWidget *>(watched);
        if (shown && shown->isWindow() && shown->windowModality() != Qt::NonModal && !shown->isAncestorOf(m_list) &&
            m_onLeave)
            m_onLeave();
        return false;
    }
    if (type == QEvent::Move) {
        auto *moved = qobject_cast<QWidget *>(watched);
        if (moved && m_onOwnerMoved && m_owner && m_list->isVisible() && !m_movePending &&
            (moved == m_owner || moved->isAncestorOf(m_owner))) {
            m_movePending = true;
            QTimer::singleShot(0, this, [this] {
                m_movePending = false;
                if (m_owner && m_list->isVisible())
                    m_onOwnerMoved();
            });
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::FocusIn)
        return false;
    // The focus coming back with its window has not moved: a grid's list shown for a cell the screen entered
    // while a button kept the focus stays open.
    if (type == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || !m_owner || !m_list->isVisible())
        return false;
    const bool inList = target == m_list || m_list->isAncestorOf(target);
    if (!inList && target->window() != m_owner->window())
        return false;
    if (type == QEvent::KeyPress) {
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        if (m_onEscape)
            m_onEscape();
        return true;
    }
    if (inList || target == m_owner || m_owner->isAncestorOf(target))
        return false;
    // The click goes on to what it was meant for (保存, another input); the focus stays where it went.
    if (m_onLeave)
        m_onLeave();
    return false;
}

} // namespace doza
