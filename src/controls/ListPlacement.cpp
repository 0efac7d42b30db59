#include "controls/ListPlacement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The controls of `window` that `keep` takes and the user sees, leaving out `list` and what it holds.
template <class Keep> QList<InputPlace> visibleControls(const QWidget *window, const QWidget *list, Keep keep) {
    QList<InputPlace> found;
    if (!window)
        return found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || insideInput(w, window) || !keep(w))
            continue;
        if (list && (w == list || list->isAncestorOf(w)))
            continue;
        // A control scrolled out of its panel is covered by nothing.
        const QRect seen = w->visibleRegion().boundingRect();
        if (!seen.isEmpty())
            found.push_back({w, QRect(w->mapToGlobal(seen.topLeft()), seen.size())});
    }
    return found;
}

} // namespace

QList<InputPlace> VisibleInputs(const QWidget *window, const QWidget *list) {
    return visibleControls(window, list, [](const QWidget *w) {
        // A button takes a click without taking the focus (a toolbar's).
        return isInput(w) && (w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(w));
    });
}

QList<InputPlace> VisibleCaptions(const QWidget *window, const QWidget *list) {
    return visibleControls(window, list, [](const QWidget *w) {
        const auto *label = qobject_cast<const QLabel *>(w);
        return label && !label->text().trimmed().isEmpty();
    });
}

QList<QWidget *> ControlsCoveredBy(const QWidget *window, const QRect &globalRect, const QWidget *list,
                                   const QList<const QWidget *> &spared) {
    QList<QWidget *> covered;
    for (const InputPlace &i : VisibleInputs(window, list))
        if (i.place.intersects(globalRect) && !isSpared(i.control, spared))
            covered << i.control;
    return covered;
}

qsizetype CoveredCount(const QList<InputPlace> &inputs, const QRect &place, const QList<const QWidget *> &spared) {
    qsizetype n = 0;
    for (const InputPlace &i : inputs)
        if (i.place.intersects(place) && !isSpared(i.control, spared))
            ++n;
    return n;
}

namespace {
// How much a place covers: the next input, and the row of the grid cell being edited, more than all others
// together.
qsizetype coverWeight(const QList<InputPlace> &inputs, const QRect &r, const QList<const QWidget *> &spared,
                      const QWidget *next, const QRect &row = QRect()) {
    const qsizetype heavy = inputs.size() + 1;
    qsizetype n = !row.isNull() && r.intersects(row) ? heavy : 0;
    for (const InputPlace &i : inputs)
        if (i.place.intersects(r) && !isSpared(i.control, spared))
            n += i.control == next ? heavy : 1;
    return n;
}

// The room between two rectangles across and down; 0 where they overlap that way.
int gapAcross(const QRect &a, const QRect &r) {
    return std::max({0, a.left() - r.right() - 1, r.left() - a.right() - 1});
}
int gapDown(const QRect &a, const QRect &r) {
    return std::max({0, a.top() - r.bottom() - 1, r.top() - a.bottom() - 1});
}

// A list further from its input than this is no longer read as its list.
constexpr int kTouching = 2;
// The rules' own place may keep a small gap (a list 80 or 200 twips above its input).
constexpr int kRuledGap = 16;

bool within(const QRect &a, const QRect &r, int gap) {
    return !r.intersects(a) && gapAcross(a, r) <= gap && gapDown(a, r) <= gap;
}
} // namespace

QRect LeastCoveringPlace(const QList<InputPlace> &inputs, const QList<QRect> &candidates,
                         const QList<const QWidget *> &spared, const QWidget *next) {
    QRect best;
    qsizetype fewest = -1;
    for (const QRect &r : candidates) {
        const qsizetype n = coverWeight(inputs, r, spared, next);
        if (fewest < 0 || n < fewest) {
            best = r;
            fewest = n;
        }
        if (n == 0)
            break;
    }
    return best;
}

namespace {

// The places of one size in the order they are tried.
class Places {
public:
    explicit Places(const ListPlaceRequest &r) : m_r(r) {}

    // The places touching the input, whole on the screen and never over it: where the rules put it (moved up or
    // down just clear of the input, or of a grid cell's row, where it reaches them), then below the input, above
    // it, on its right and on its left, each at the input's edge, at the rules' line and at the input's other
    // edge. A list over the input it serves hides what the user types; a list away from it is no one's.
    QList<QRect> beside(const QSize &size) const {
        QList<QRect> places;
        const QRect &a = m_r.anchor;
        const auto offer = [&](const QRect &r, int gap) {
            if (!r.isNull() && m_r.screen.contains(r) && within(a, r, gap) && !places.contains(r))
                places << r;
        };
        if (const QRect r = ruledBeside(size); !r.isNull()) {
            offer(r, kRuledGap);
            offer(clearOfRow(r), kTouching);
        }
        const QRect rules = ruled(size);
        // Along each edge: at the input's edge, at the rules' line and at the input's other edge; then slid to
        // the edges of the other inputs, where free room along that edge begins.
        QList<int> xs{a.left(), rules.x(), a.right() + 1 - size.width()};
        QList<int> ys{a.top(), rules.y(), a.bottom() + 1 - size.height()};
        const int firstX = xs.size();
        const int firstY = ys.size();
        for (const InputPlace &i : m_r.inputs + m_r.captions) {
            xs << i.place.right() + 1 << i.place.left() - size.width();
            ys << i.place.bottom() + 1 << i.place.top() - size.height();
        }
        const auto nearest = [](QList<int> &v, qsizetype from, int to) {
            std::stable_sort(v.begin() + from, v.end(),
                             [to](int p, int q) { return std::abs(p - to) < std::abs(q - to); });
        };
        nearest(xs, firstX, a.left());
        nearest(ys, firstY, a.top());
        // Slid along an edge it keeps touching it; only the rules' own line may take it round a corner.
        for (int y : {a.bottom() + 1, a.top() - size.height()})
            for (qsizetype i = 0; i < xs.size(); ++i)
                offer(onScreenAlong(QPoint(xs[i], y), size, Qt::Horizontal, i == 1), kTouching);
        for (int x : {a.right() + 1, a.left() - size.width()})
            for (qsizetype i = 0; i < ys.size(); ++i)
                offer(onScreenAlong(QPoint(x, ys[i]), size, Qt::Vertical, i == 1), kTouching);
        return places;
    }

    // Where the rules put it, moved up or down just clear of the input where it reaches it, if that is beside
    // the input (the rules' own small gap allowed) and whole on the screen; else null.
    QRect ruledBeside(const QSize &size) const {
        const QRect r = clearOfAnchor(ruled(size));
        return !r.isNull() && m_r.screen.contains(r) && within(m_r.anchor, r, kRuledGap) ? r : QRect();
    }

    // Where the rules put it, on the screen whole.
    QRect asked(const QSize &size) const { return onScreen(m_r.asked.topLeft(), size); }

    // Where the placing rules put it (where it was asked for unless told).
    QRect ruled(const QSize &size) const {
        return m_r.ruled.isNull() ? asked(size) : onScreen(m_r.ruled.topLeft(), size);
    }

private:
    // A place moved up or down just clear of the cell's row where it reaches it; null where that cannot be.
    QRect clearOfRow(const QRect &r) const {
        const QRect &row = m_r.row;
        if (row.isNull() || r.isNull() || !r.intersects(row))
            return r;
        const bool below = r.center().y() >= row.center().y();
        for (bool down : {below, !below}) {
            const QRect clear = onScreen(QPoint(r.x(), down ? row.bottom() + 1 : row.top() - r.height()), r.size());
            if (!clear.intersects(row) && !clear.intersects(m_r.anchor))
                return clear;
        }
        return QRect();
    }

    // A place moved up or down just clear of the input where it reaches it; null where that cannot be.
    QRect clearOfAnchor(const QRect &r) const {
        const QRect &a = m_r.anchor;
        if (!r.intersects(a))
            return r;
        const bool below = r.center().y() >= a.center().y();
        const QRect clear = onScreen(QPoint(r.x(), below ? a.bottom() + 1 : a.top() - r.height()), r.size());
        return clear.intersects(a) ? QRect() : clear;
    }

    QRect onScreen(QPoint topLeft, const QSize &size) const {
        const QRect &s = m_r.screen;
        topLeft.setX(std::clamp(topLeft.x(), s.left(), std::max(s.left(), s.right() + 1 - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), s.top(), std::max(s.top(), s.bottom() + 1 - size.height())));
        return QRect(topLeft, size);
    }
    // Pushed back onto the screen along the input's edge (a horizontal one: below or above it) only, still
    // sharing some of that edge unless `corner`; null where that cannot be.
    QRect onScreenAlong(QPoint topLeft, const QSize &size, Qt::Orientation edge, bool corner) const {
        const QRect r = onScreen(topLeft, size);
        const QRect &a = m_r.anchor;
        const bool horizontal = edge == Qt::Horizontal;
        if ((horizontal ? r.y() != topLeft.y() : r.x() != topLeft.x()) || !within(a, r, kTouching))
            return QRect();
        const bool shares = horizontal ? r.left() <= a.right() && r.right() >= a.left()
                                       : r.top() <= a.bottom() && r.bottom() >= a.top();
        return shares || corner ? r : QRect();
    }

    const ListPlaceRequest &m_r;
};

} // namespace

ListPlace ChooseListPlace(const ListPlaceRequest &request) {
    if (request.heights.isEmpty())
        return {request.asked, request.asked.height() - request.frame.height()};
    const auto sized = [&](int h) { return QSize(request.width + request.frame.width(), h + request.frame.height()); };
    const Places places(request);
    // A screen's own place for its list, wherever it stands, where it covers neither its input nor another.
    if (request.fixedPlace) {
        const QRect r = places.asked(sized(request.heights.front()));
        if (!r.intersects(request.anchor) && CoveredCount(request.inputs, r, request.spared) == 0)
            return {r, request.heights.front()};
    }
    // Carried by its scrolling screen to the screen's edge, it keeps the place it stands in beside the input,
    // shorter down to the shortest height it may take, while that covers no input there: flung round its input
    // at a step of the wheel, over the row the user fills, it would be lost.
    if (!request.screen.contains(QRect(request.asked.topLeft(), sized(request.heights.front()))))
        for (int h : request.heights.mid(1)) {
            const QRect r(request.asked.topLeft(), sized(h));
            if (request.screen.contains(r) && within(request.anchor, r, kRuledGap) && !r.intersects(request.row) &&
                CoveredCount(request.inputs, r, request.spared) == 0)
                return {r, h};
        }
    // At the height asked; a list of few rows at any height that shows them all; shorter only where no place
    // beside the input holds it on the screen.
    QList<int> heights = request.fewRows ? request.heights : QList<int>{request.heights.front()};
    if (std::all_of(heights.begin(), heights.end(), [&](int h) { return places.beside(sized(h)).isEmpty(); }))
        heights = request.heights;
    // Beside its input, a place covering no input comes first, one hiding no caption either before it. At a
    // grid cell, the cell's row counts as covered like the input the user goes on to: the user fills its next
    // cells.
    const QList<InputPlace> all = request.inputs + request.captions;
    const auto freeOf = [&](const QList<InputPlace> &kept) -> ListPlace {
        for (int h : heights)
            for (const QRect &r : places.beside(sized(h)))
                if (!r.intersects(request.row) && CoveredCount(kept, r, request.spared) == 0)
                    return {r, h};
        return {};
    };
    if (!request.captions.isEmpty())
        if (const ListPlace p = freeOf(all); !p.place.isNull())
            return p;
    if (const ListPlace p = freeOf(request.inputs); !p.place.isNull())
        return p;
    // Covering some input wherever it goes beside its input: where the rules put it (a list of few rows at the
    // height they need), unless it covers the input the user goes on to or the cell's row.
    const int first = request.fewRows ? heights.back() : heights.front();
    if (const QRect r = places.ruledBeside(sized(first));
        !r.isNull() && coverWeight(request.inputs, r, request.spared, request.next, request.row) <= request.inputs.size())
        return {r, first};
    // Else the place beside its input covering the fewest, the next input and the row kept free where any
    // place leaves them so.
    ListPlace best;
    qsizetype fewest = -1;
    for (int h : request.fewRows ? QList<int>{heights.back()} : heights) {
        for (const QRect &r : places.beside(sized(h))) {
            const qsizetype n = coverWeight(request.inputs, r, request.spared, request.next, request.row);
            if (fewest < 0 || n < fewest) {
                best = {r, h};
                fewest = n;
            }
        }
        if (!best.place.isNull())
            break; // the tallest height that has room
    }
    // No room on the screen beside its input at all (an input as large as the screen): where the rules put it.
    if (best.place.isNull())
        best = {places.asked(sized(request.heights.front())), request.heights.front()};
    return best;
}

namespace {
QRect screenRectOf(const QWidget *w) {
    return w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}
} // namespace

ListPlaceRequest ListPlaceRequestFor(QWidget *owner, const QWidget *list, const QRect &anchor) {
    QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    ListPlaceRequest request;
    request.anchor = anchor;
    request.screen = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    request.window = owner->window()->frameGeometry();
    request.inputs = VisibleInputs(owner->window(), list);
    request.captions = VisibleCaptions(owner->window(), list);
    request.spared = {owner};
    request.next = NextInput(owner, request.inputs);
    // A cell of a grid: the row it lies in, across what the grid shows.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(owner)) {
        QRect shown(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
        // The row ends with its last column, not with the empty room a narrow table leaves at its right.
        if (const auto *table = qobject_cast<const QTableView *>(view); table && table->model()) {
            int last = table->model()->columnCount() - 1;
            while (last >= 0 && table->isColumnHidden(last))
                --last;
            if (last >= 0 && table->model()->rowCount() > 0)
                shown.setWidth(std::clamp(table->visualRect(table->model()->index(0, last)).right() + 1, 0,
                                          shown.width()));
        }
        if (anchor.height() < shown.height() && shown.intersects(anchor))
            request.row = QRect(shown.left(), anchor.top(), shown.width(), anchor.height()).united(anchor);
    }
    return request;
}

bool ListCoversInputs(const QWidget *list, const QWidget *owner) {
    if (!list || !owner || !list->isVisible())
        return false;
    return !ControlsCoveredBy(owner->window(), screenRectOf(list), list, {owner}).isEmpty();
}

namespace {
// A floating list is a window of its own: it goes with its screen when the user moves that (a window, or a
// sub-window of the main window), placed again where the move would take it past the screen's edge, and closes
// when the screen closes or is minimised, as a list inside it would.
class OwnListFollower : public QObject {
public:
    explicit OwnListFollower(QAbstractItemView *list) : QObject(list), m_list(list) {
        setObjectName(QStringLiteral("OwnListFollower"));
        for (QWidget *w = list->parentWidget(); w; w = w->parentWidget())
            w->installEventFilter(this);
    }
    void setOwner(QWidget *owner) { m_owner = owner; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Move && m_list->isVisible()) {
            const auto *move = static_cast<QMoveEvent *>(event);
            const QPoint by = move->pos() - move->oldPos();
            const QRect moved = m_list->geometry().translated(by);
            const QScreen *screen = m_list->screen();
            if (m_owner && screen && !screen->geometry().contains(m_list->frameGeometry().translated(by)))
                PlaceOwnList(m_list, m_owner, moved);
            else
                m_list->move(m_list->pos() + by);
        } else if (event->type() == QEvent::Hide) {
            m_list->hide();
        }
        return false;
    }

private:
    QAbstractItemView *m_list;
    QPointer<QWidget> m_owner;
};

void FollowScreen(QAbstractItemView *list, QWidget *owner) {
    if (!list->parentWidget())
        return;
    auto *follower = static_cast<OwnListFollower *>(
        list->findChild<QObject *>(QStringLiteral("OwnListFollower"), Qt::FindDirectChildrenOnly));
    if (!follower)
        follower = new OwnListFollower(list);
    follower->setOwner(owner);
}
} // namespace

void PlaceOwnList(QAbstractItemView *list, QWidget *owner, const QRect &asked) {
    if (!list || !owner)
        return;
    FollowScreen(list, owner);
    if (!list->isWindow()) {
        // Floating as a window of its own it may stand beside its dialog; it never takes the focus from the input.
        const bool shown = list->isVisible();
        // A tool-tip window is never activated: the input keeps the keys while the list floats.
        list->setParent(list->parentWidget(), Qt::ToolTip | Qt::FramelessWindowHint);
        list->setAttribute(Qt::WA_ShowWithoutActivating);
        list->setFocusPolicy(Qt::NoFocus);
        list->setVisible(shown);
    }
    ListPlaceRequest request = ListPlaceRequestFor(owner, list, screenRectOf(owner));
    request.asked = asked;
    request.width = asked.width();
    request.heights = {asked.height()};
    request.fixedPlace = true;
    const int rows = list->model() ? list->model()->rowCount() : 0;
    const int rowHeight = rows > 0 ? list->sizeHintForRow(0) : 0;
    if (rowHeight > 0) {
        const int chrome = 2 * list->frameWidth() + 2;
        for (int n = rows; n >= std::min(rows, 5); --n)
            if (chrome + n * rowHeight < request.heights.back())
                request.heights << chrome + n * rowHeight;
    }
    request.fewRows = rows <= 5; // the shortest height shows them all
    const ListPlace chosen = ChooseListPlace(request);
    list->setGeometry(QRect(chosen.place.topLeft(), QSize(chosen.place.width(), chosen.height)));
}


const QWidget *NextInput(QWidget *owner, const QList<InputPlace> &inputs) {
    for (QWidget *w = owner->nextInFocusChain(); w && w != owner; w = w->nextInFocusChain())
        for (const InputPlace &i : inputs)
            if (i.control == w && !owner->isAncestorOf(w))
                return w;
    return nullptr;
}

} // namespace doza
