#include "controls/DialogButtons.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

namespace doza {

namespace {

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
