#include "controls/ListPlacement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace doza {

namespace {

bool isInput(const QWidget *w) {
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w);
}

// Part of a compound input (a spin box's text, a grid's editor or scroll bar): the compound counts.
bool insideInput(const QWidget *w, const QWidget *window) {
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isInput(p))
            return true;
    return false;
}

bool related(const QWidget *w, const QWidget *other) {
    return w == other || w->isAncestorOf(other) || other->isAncestorOf(w);
}

bool isSpared(const QWidget *w, const QList<const QWidget *> &controls) {
    return std::any_of(controls.begin(), controls.end(), [w](const QWidget *s) { return s && related(w, s); });
}

} // namespace

namespace {

} // namespace

QList<InputPlace> VisibleInputs(const QWidget *window, const QWidget *list) {
    QList<InputPlace> inputs;
    if (!window)
        return inputs;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!isInput(w) || !w->isVisible() || w->focusPolicy() == Qt::NoFocus || insideInput(w, window))
            continue;
        if (list && (w == list || list->isAncestorOf(w)))
            continue;
        // A control scrolled out of its panel is covered by nothing.
        const QRect seen = w->visibleRegion().boundingRect();
        if (!seen.isEmpty())
            inputs.push_back({w, QRect(w->mapToGlobal(seen.topLeft()), seen.size())});
    }
    return inputs;
}

QList<QWidget *> ControlsCoveredBy(const QWidget *window, const QRect &globalRect, const QWidget *list,
                                   const QList<const QWidget *> &spared) {
    QList<QWidget *> covered;
    for (const InputPlace &i : VisibleInputs(window, list))
        if (i.place.intersects(globalRect) && !isSpared(i.control, spared))
            covered << i.control;
    return covered;
}

QRect LeastCoveringPlace(const QList<InputPlace> &inputs, const QList<QRect> &candidates,
                         const QList<const QWidget *> &spared, const QWidget *next) {
    QRect best;
    qsizetype fewest = -1;
    for (const QRect &r : candidates) {
        qsizetype n = 0;
        for (const InputPlace &i : inputs)
            if (i.place.intersects(r) && !isSpared(i.control, spared))
                n += i.control == next ? inputs.size() + 1 : 1;
        if (fewest < 0 || n < fewest) {
            best = r;
            fewest = n;
        }
        if (n == 0)
            break;
    }
    return best;
}

} // namespace doza
