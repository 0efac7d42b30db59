/*
 * Lays a wrapped note over an empty list widget. The label is a direct child of the list and is
 * found again by its object name, so a second call reuses it and callers keep no pointer.
 */
#include "settings/ui/ListEmptyHint.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace doza {

namespace {

const QString kHintName = QStringLiteral("EmptyHint");

// Keeps the note on the list's rows area and takes it away when the list is cleared or filled.
class HintLabel : public QLabel {
public:
    explicit HintLabel(QListWidget *list) : QLabel(list), m_list(list) {
        setObjectName(kHintName);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Clicks go through to the list below, as if the note were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        list->installEventFilter(this);
        QAbstractItemModel *model = list->model();
        connect(model, &QAbstractItemModel::modelReset, this, &QWidget::hide);
        // The note is hidden, not deleted, so the next call only has to set its text.
        connect(model, &QAbstractItemModel::rowsInserted, this, &QWidget::hide);
        hide();
    }
    void place() { setGeometry(m_list->contentsRect().adjusted(4, 4, -4, -4)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_list && event->type() == QEvent::Resize)
            place();
        return QLabel::eventFilter(watched, event);
    }

private:
    QListWidget *m_list;
};

} // namespace

void ShowListEmptyHint(QListWidget *list, const QString &hint) {
    if (!list)
        return;
    auto *label =
        dynamic_cast<HintLabel *>(list->findChild<QLabel *>(kHintName, Qt::FindDirectChildrenOnly));
    if (!label) {
        if (hint.isEmpty())
            return;
        label = new HintLabel(list);
    }
    label->setText(hint);
    label->place();
    label->setVisible(!hint.isEmpty() && list->count() == 0);
}

bool ListShowsEmptyHint(const QListWidget *list) {
    if (!list || list->count() != 0)
        return false;
    const auto *label = list->findChild<QLabel *>(kHintName, Qt::FindDirectChildrenOnly);
    // isHidden asks for the label's own state, so the answer is right even while the list itself
    // is not on screen yet, where isVisible would say false.
    return label && !label->text().isEmpty() && !label->isHidden();
}

} // namespace doza
