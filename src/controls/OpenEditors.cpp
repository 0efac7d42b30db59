#include "controls/OpenEditors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>

namespace doza {

namespace {

bool InsideEndingView(const QWidget *widget) {
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (dynamic_cast<const EditorEndingView *>(w))
            return true;
    return false;
}

bool InsideItemView(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
    return false;
}

// The view's state, which it keeps to itself.
struct ViewState : QAbstractItemView {
    static bool Editing(const QAbstractItemView *view) {
        State (QAbstractItemView::*state)() const = &ViewState::state;
        return (view->*state)() == EditingState;
    }
};

// Ends the editor as leaving its cell does: committed, then closed.
bool EndViewEditor(QAbstractItemView *itemView) {
    const QPointer<QAbstractItemView> view = itemView;
    // Only an edit being made: a widget that stands in its cell for good (a persistent editor) is no such edit.
    if (!ViewState::Editing(view))
        return false;
    const QModelIndex index = view->currentIndex();
    QPointer<QWidget> editor = view->indexWidget(index);
    if (!editor)
        return false;
    QMetaObject::invokeMethod(view.data(), "commitData", Qt::DirectConnection, Q_ARG(QWidget *, editor.data()));
    if (editor && view && view->indexWidget(index) == editor)
        QMetaObject::invokeMethod(view.data(), "closeEditor", Qt::DirectConnection, Q_ARG(QWidget *, editor.data()),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    return true;
}

bool IsPopup(const QWidget *window) {
    return window->windowType() == Qt::Popup;
}

// What a press in a popup (a menu, a combo box's list) acts from: the widget it dropped from.
QWidget *Origin(QWidget *widget) {
    while (IsPopup(widget->window()) && widget->window()->parentWidget())
        widget = widget->window()->parentWidget();
    return widget;
}

// The outermost item view holding the widget, else null.
QWidget *HoldingView(QWidget *widget) {
    QWidget *view = nullptr;
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w))
            view = w;
    return view;
}

bool IsCommandWidget(const QWidget *widget) {
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QMenuBar *>(widget) ||
           qobject_cast<const QMenu *>(widget) || qobject_cast<const QTabBar *>(widget) ||
           qobject_cast<const QComboBox *>(widget);
}

bool EndEditorsIn(QWidget *root, const QWidget *except) {
    if (!root)
        return false;
    bool ended = false;
    QList<QPointer<QAbstractItemView>> views;
    if (auto *self = qobject_cast<QAbstractItemView *>(root))
        views << self;
    for (QAbstractItemView *v : root->findChildren<QAbstractItemView *>())
        views << v;
    for (const QPointer<QAbstractItemView> &view : views) {
        // A change handler of a committed cell may have closed or rebuilt part of the screen.
        if (!view || InsideEndingView(view) || (except && (view == except || except->isAncestorOf(view))))
            continue;
        if (auto *ending = dynamic_cast<EditorEndingView *>(view.data()))
            ended = ending->EndEdit() || ended;
        else
            ended = EndViewEditor(view) || ended;
    }
    // A spin box takes its typed text on leaving or Enter; a command before either would read the old value.
    if (QWidget *focus = QApplication::focusWidget()) {
        QAbstractSpinBox *spin = qobject_cast<QAbstractSpinBox *>(focus);
        if (!spin && focus->parentWidget())
            spin = qobject_cast<QAbstractSpinBox *>(focus->parentWidget());
        if (spin && (spin == root || root->isAncestorOf(spin)) && !InsideItemView(spin))
            spin->interpretText();
    }
    return ended;
}

} // namespace

bool EndOpenEditors(QWidget *root) {
    return EndEditorsIn(root, nullptr);
}

void EndOpenEditorsBefore(QObject *receiver, const QEvent &event) {
    switch (event.type()) {
    case QEvent::Close:
        if (receiver->isWidgetType())
            EndOpenEditors(static_cast<QWidget *>(receiver));
        return;
    case QEvent::MouseButtonPress: {
        if (!receiver->isWidgetType())
            return;
        auto *widget = static_cast<QWidget *>(receiver);
        // A command beside the grid, or another grid or list, takes over from the edit; what belongs to the edit
        // (a cell's button, its editor's list or menu, the grid's own scroll bars) does not.
        if (!IsCommandWidget(widget) && !HoldingView(widget))
            return;
        QWidget *origin = Origin(widget);
        EndEditorsIn(origin->window(), HoldingView(origin));
        return;
    }
    case QEvent::KeyPress: {
        // A menu's command chosen by the keyboard, as by a click.
        auto *menu = qobject_cast<QMenu *>(receiver);
        const int key = static_cast<const QKeyEvent &>(event).key();
        if (!menu || (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space))
            return;
        QWidget *origin = Origin(menu);
        EndEditorsIn(origin->window(), HoldingView(origin));
        return;
    }
    case QEvent::Shortcut: {
        QWidget *owner = nullptr;
        if (receiver->isWidgetType())
            owner = static_cast<QWidget *>(receiver);
        else if (auto *action = qobject_cast<QAction *>(receiver)) {
            for (QObject *o : action->associatedObjects())
                if (o->isWidgetType()) {
                    owner = static_cast<QWidget *>(o);
                    break;
                }
        } else if (receiver->parent() && receiver->parent()->isWidgetType())
            owner = static_cast<QWidget *>(receiver->parent());
        if (owner && HoldingView(Origin(owner)))
            return;
        QWidget *focus = QApplication::focusWidget();
        EndOpenEditors(focus ? focus->window() : (owner ? Origin(owner)->window() : nullptr));
        return;
    }
    default:
        return;
    }
}

} // namespace doza
