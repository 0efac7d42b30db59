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

} // namespace

QList<QWidget *> ControlsCoveredBy(const QWidget *window, const QRect &globalRect, const QWidget *list,
                                   const QList<const QWidget *> &spared) {
    QList<QWidget *> covered;
    if (!window)
        return covered;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!isInput(w) || !w->isVisible() || w->focusPolicy() == Qt::NoFocus || insideInput(w, window))
            continue;
        if (list && (w == list || list->isAncestorOf(w)))
            continue;
        if (std::any_of(spared.begin(), spared.end(), [w](const QWidget *s) { return s && related(w, s); }))
            continue;
        // What the user sees of it: a control scrolled out of its panel is covered by nothing.
        const QRect seen = w->visibleRegion().boundingRect();
        if (seen.isEmpty())
            continue;
        if (QRect(w->mapToGlobal(seen.topLeft()), seen.size()).intersects(globalRect))
            covered << w;
    }
    return covered;
}

QRect LeastCoveringPlace(const QWidget *window, const QList<QRect> &candidates, const QWidget *list,
                         const QList<const QWidget *> &spared) {
    QRect best;
    qsizetype fewest = -1;
    for (const QRect &r : candidates) {
        const qsizetype n = ControlsCoveredBy(window, r, list, spared).size();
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
