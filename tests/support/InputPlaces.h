#pragma once
// Whether the inputs of a shown form stay put while something on it changes (messages coming and going).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace doza::test {

// Object name → rectangle in the form's coordinates, of every visible line edit.
inline std::map<QString, QRect> InputPlaces(QWidget *form) {
    std::map<QString, QRect> at;
    for (QLineEdit *e : form->findChildren<QLineEdit *>())
        if (e->isVisible())
            at[e->objectName()] = QRect(e->mapTo(form, QPoint(0, 0)), e->size());
    return at;
}

// The names, space-separated, of the visible inputs that `change` moves, resizes or hides once the layouts
// have followed it.
inline std::string InputsMovedBy(QWidget *form, const std::function<void()> &change) {
    QApplication::processEvents();
    const auto before = InputPlaces(form);
    if (before.empty())
        return "(no inputs shown)";
    change();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const auto after = InputPlaces(form);
    QStringList moved;
    for (const auto &[name, at] : before)
        if (auto it = after.find(name); it == after.end() || it->second != at)
            moved << name;
    return moved.join(u' ').toStdString();
}

// The object names, space-separated, of the widgets of `row` that do not share a row with the first (the
// middle of each within the first's height) or are not shown; "" when all of them stand on its row.
inline std::string OffTheRowOf(QWidget *form, const std::vector<QWidget *> &row) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList off;
    if (row.empty() || !row.front() || !row.front()->isVisible())
        return "(first not shown)";
    const QRect first(row.front()->mapTo(form, QPoint(0, 0)), row.front()->size());
    for (QWidget *w : row) {
        if (!w) {
            off << QStringLiteral("(missing)");
            continue;
        }
        const int middle = w->mapTo(form, QPoint(0, w->height() / 2)).y();
        if (!w->isVisible() || middle < first.top() || middle > first.bottom())
            off << w->objectName();
    }
    return off.join(u' ').toStdString();
}

// The text of the visible label nearest to `input` on its row, just right of it (`right`, its unit) or just left
// of it (its caption or separator); "" when there is none within a few pixels (16 right, 60 left).
inline QString LabelBeside(const QWidget *input, bool right) {
    const QWidget *form = input->window();
    const QRect box(input->mapTo(form, QPoint(0, 0)), input->size());
    QString best;
    int bestGap = right ? 17 : 61;
    for (const QLabel *l : form->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty())
            continue;
        const QRect r(l->mapTo(form, QPoint(0, 0)), l->size());
        if (r.center().y() < box.top() || r.center().y() > box.bottom())
            continue;
        const int gap = right ? r.left() - box.right() : box.left() - r.right();
        if (gap >= -2 && gap < bestGap) {
            bestGap = gap;
            best = l->text();
        }
    }
    return best;
}

} // namespace doza::test
