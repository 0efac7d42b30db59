#include "controls/DialogButtons.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace doza {

namespace {

// A command button that has the focus: a check box or a toggled tool button is not pressed by Enter.
QAbstractButton *focusedCommandButton(QObject *watched) {
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)))
        return nullptr;
    if (button->isCheckable() || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
        return nullptr;
    return button;
}

class NoAutoDefault : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && !qobject_cast<QMessageBox *>(dialog))
                for (QPushButton *b : dialog->findChildren<QPushButton *>())
                    if (!b->isDefault())
                        b->setAutoDefault(false);
        } else if (event->type() == QEvent::KeyPress) {
            // Without automatic default Qt ignores Enter on a focused button; the screens are used as on
            // Windows, where Enter presses the button that has the focus.
            auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && !key->isAutoRepeat() && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                if (QAbstractButton *button = focusedCommandButton(watched)) {
                    button->click();
                    return true;
                }
        }
        return false;
    }
};

} // namespace

void InstallNoAutoDefaultButtons() {
    static NoAutoDefault *filter = nullptr;
    if (!filter) {
        filter = new NoAutoDefault(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace doza
