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

// Each visible input of the window with what the user sees of it, in screen pixels: a control scrolled out of
// its panel is covered by nothing.
template <class F> void forEachInput(const QWidget *window, const QWidget *list, F &&f) {
    if (!window)
        return;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!isInput(w) || !w->isVisible() || w->focusPolicy() == Qt::NoFocus || insideInput(w, window))
            continue;
        if (list && (w == list || list->isAncestorOf(w)))
            continue;
        const QRect seen = w->visibleRegion().boundingRect();
        if (!seen.isEmpty())
            f(w, QRect(w->mapToGlobal(seen.topLeft()), seen.size()));
    }
}

} // namespace

QList<QWidget *> ControlsCoveredBy(const QWidget *window, const QRect &globalRect, const QWidget *list,
                                   const QList<const QWidget *> &spared) {
    QList<QWidget *> covered;
    forEachInput(window, list, [&](QWidget *w, const QRect &seen) {
        if (seen.intersects(globalRect) && !isSpared(w, spared))
            covered << w;
    });
    return covered;
}

QList<QRect> InputPlaces(const QWidget *window, const QWidget *list) {
    QList<QRect> places;
    forEachInput(window, list, [&](QWidget *, const QRect &seen) { places << seen; });
    return places;
}

QRect LeastCoveringPlace(const QWidget *window, const QList<QRect> &candidates, const QWidget *list,
                         const QList<const QWidget *> &spared) {
    // The inputs are looked up once for all the candidates.
    QList<QRect> inputs;
    forEachInput(window, list, [&](QWidget *w, const QRect &seen) {
        if (!isSpared(w, spared))
            inputs << seen;
    });
    QRect best;
    qsizetype fewest = -1;
    for (const QRect &r : candidates) {
        const qsizetype n = std::count_if(inputs.begin(), inputs.end(), [&r](const QRect &i) { return i.intersects(r); });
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
