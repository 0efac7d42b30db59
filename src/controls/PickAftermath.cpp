#include "controls/PickAftermath.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <algorithm>

namespace doza {

namespace {

// A release that never comes (it went to another program) does not keep the screen's mouse away for long.
constexpr int kHeldLimitMs = 3000;
// The window system gives the screen back its activation at once; later activations are the user's own.
constexpr int kKeepMs = 1500;

QAbstractItemView *viewOf(QWidget *w) {
    for (; w; w = w->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return view;
    return nullptr;
}

// A cell editor of the grid: what has the focus inside its cells.
bool editorOf(const QAbstractItemView *view, const QWidget *w) {
    return w && view->viewport()->isAncestorOf(w);
}

} // namespace

PickAftermath::PickAftermath(QObject *parent) : QObject(parent) {
    m_swallowEnd.setSingleShot(true);
    connect(&m_swallowEnd, &QTimer::timeout, this, [this] { endSwallow(); });
    m_keepEnd.setSingleShot(true);
    m_keepEnd.setInterval(kKeepMs);
    connect(&m_keepEnd, &QTimer::timeout, this, [this] { endKeep(); });
}

PickAftermath::~PickAftermath() {
    if (m_listening)
        qApp->removeEventFilter(this);
}

void PickAftermath::listen() {
    const bool on = m_swallowing || m_keeping;
    if (on == m_listening)
        return;
    m_listening = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void PickAftermath::comeFirst() {
    // Installed again, a filter goes before the others.
    if (m_listening)
        qApp->installEventFilter(this);
}

void PickAftermath::swallowClickRest(const QPoint &global, bool buttonHeld) {
    m_swallowing = true;
    m_held = buttonHeld;
    m_at = global;
    m_since.start();
    m_swallowEnd.start(buttonHeld ? kHeldLimitMs : QApplication::doubleClickInterval());
    listen();
}

void PickAftermath::endSwallow() {
    m_swallowing = false;
    m_held = false;
    m_swallowEnd.stop();
    listen();
}

bool PickAftermath::swallowed(QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseMove)
        return m_held;
    if (type == QEvent::MouseButtonRelease) {
        if (!m_held)
            return false;
        if (mouse->button() == Qt::LeftButton)
            endSwallow();
        return true;
    }
    // A press: the double-click's second one, where the first was and in its time; any other ends the watch.
    const int distance = std::max(QGuiApplication::styleHints()->mouseDoubleClickDistance(), 4);
    const bool near = (mouse->globalPosition().toPoint() - m_at).manhattanLength() <= distance;
    const bool inTime = m_held || m_since.elapsed() <= QApplication::doubleClickInterval();
    if (mouse->button() == Qt::LeftButton && near && inTime) {
        if (!m_held) {
            m_held = true;
            m_swallowEnd.start(kHeldLimitMs);
        }
        return true;
    }
    endSwallow();
    return false;
}

void PickAftermath::keepFocus(QWidget *screen, QWidget *list) {
    endKeep();
    if (!screen)
        return;
    QWidget *active = QApplication::activeWindow();
    // Another window the pick opened (a question) keeps its activation; an active screen keeps its focus itself.
    if (active && active != list)
        return;
    m_target = screen->focusWidget();
    if (!m_target)
        return;
    m_screen = screen;
    m_view = viewOf(m_target);
    m_cell = m_view ? QPersistentModelIndex(m_view->currentIndex()) : QPersistentModelIndex();
    m_editing = m_view && editorOf(m_view, m_target);
    m_keeping = true;
    m_keepEnd.start();
    listen();
    screen->activateWindow();
    if (screen->isActiveWindow())
        restoreFocus();
}

void PickAftermath::endKeep() {
    m_keeping = false;
    m_restorePending = false;
    m_keepEnd.stop();
    m_screen = nullptr;
    m_target = nullptr;
    m_view = nullptr;
    m_cell = QPersistentModelIndex();
    listen();
}

void PickAftermath::restoreFocus() {
    m_restorePending = false;
    if (!m_keeping || !m_screen || !m_screen->isActiveWindow())
        return;
    // Done with this pick before the focus moves (its own focus events end nothing more).
    const QPointer<QWidget> target = m_target;
    const QPointer<QAbstractItemView> view = m_view;
    const QPersistentModelIndex cell = m_cell;
    const bool editing = m_editing;
    endKeep();
    QWidget *focus = QApplication::focusWidget();
    if (target && target->isVisible()) {
        if (focus != target)
            target->setFocus(Qt::OtherFocusReason);
    } else if (view && view->isVisible()) {
        if (focus != view && !view->isAncestorOf(focus))
            view->setFocus(Qt::OtherFocusReason);
        if (view && editing && cell.isValid() && !editorOf(view, QApplication::focusWidget())) {
            view->setCurrentIndex(cell);
            view->edit(cell);
        }
    }
}

bool PickAftermath::eventFilter(QObject *watched, QEvent *event) {
    if (!watched->isWidgetType())
        return false;
    if (m_swallowing && swallowed(event))
        return true;
    if (!m_keeping)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The user's click says where the focus goes.
        endKeep();
        break;
    case QEvent::KeyPress: {
        // A key typed on at once, before the focus is given back, goes where the rule put it; a later one goes
        // where the focus is.
        if (!m_restorePending || !m_screen || !m_screen->isActiveWindow()) {
            endKeep();
            break;
        }
        QWidget *before = QApplication::focusWidget();
        restoreFocus();
        QWidget *after = QApplication::focusWidget();
        if (after && after != before && widget == before) {
            const auto *key = static_cast<QKeyEvent *>(event);
            QKeyEvent again(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                            ushort(key->count()));
            QApplication::sendEvent(after, &again);
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (m_screen && widget->window() == m_screen) {
            // The toolkit's choice on the activation is checked; a focus the user or the program gives holds.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
                endKeep();
            else if (!m_restorePending) {
                // After the activation's own handlers and the toolkit's choice of focus.
                m_restorePending = true;
                QMetaObject::invokeMethod(this, [this] { restoreFocus(); }, Qt::QueuedConnection);
            }
        }
        break;
    case QEvent::WindowActivate:
        if (widget == m_screen && !m_restorePending) {
            m_restorePending = true;
            QMetaObject::invokeMethod(this, [this] { restoreFocus(); }, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace doza
