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

QList<QRect> PlacesAround(const QList<InputPlace> &inputs, const QSize &size, const QRect &anchor, const QRect &area,
                          int reach) {
    QList<int> xs{anchor.left(), anchor.right() + 1, anchor.left() - size.width(), area.left(),
                  area.right() + 1 - size.width()};
    QList<int> ys{anchor.top(), anchor.bottom() + 1, anchor.top() - size.height(), area.top(),
                  area.bottom() + 1 - size.height()};
    for (const InputPlace &i : inputs) {
        xs << i.place.right() + 1 << i.place.left() - size.width();
        ys << i.place.bottom() + 1 << i.place.top() - size.height();
    }
    for (QList<int> *v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // The gap between a place and the anchor, the lines up or down counting more than the way along its line,
    // then how far its corner lies from the anchor's
    // upper right, where a list beside it starts.
    struct Candidate {
        int gap;
        int offset;
        QRect place;
    };
    std::vector<Candidate> found;
    for (int y : ys) {
        if (y < area.top() || y + size.height() - 1 > area.bottom())
            continue;
        for (int x : xs) {
            const QRect r(QPoint(x, y), size);
            if (x < area.left() || r.right() > area.right() || r.intersects(anchor))
                continue;
            const int dx = std::max({0, anchor.left() - r.right() - 1, r.left() - anchor.right() - 1});
            const int dy = std::max({0, anchor.top() - r.bottom() - 1, r.top() - anchor.bottom() - 1});
            if (dy > reach)
                continue;
            found.push_back({dy * 4 + dx, std::abs(x - anchor.right() - 1) + std::abs(y - anchor.top()), r});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        return a.gap != b.gap ? a.gap < b.gap : a.offset < b.offset;
    });
    QList<QRect> places;
    places.reserve(qsizetype(found.size()));
    for (const Candidate &c : found)
        places << c.place;
    return places;
}

namespace {
// How much a place covers: the next input more than all others together.
qsizetype coverWeight(const QList<InputPlace> &inputs, const QRect &r, const QList<const QWidget *> &spared,
                      const QWidget *next) {
    qsizetype n = 0;
    for (const InputPlace &i : inputs)
        if (i.place.intersects(r) && !isSpared(i.control, spared))
            n += i.control == next ? inputs.size() + 1 : 1;
    return n;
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
    // The screen beside a dialog is room as free as its own: a list goes there before it covers an input.
    // Places start at the edges of the inputs and of their captions alike.
    Places(const ListPlaceRequest &r)
        : m_r(r), m_edges(r.inputs + r.captions), m_reach(3 * r.anchor.height()), m_within(r.screen) {
        for (const InputPlace &i : m_edges)
            if (i.place.right() > r.anchor.right())
                m_ends << i.place.right() + 1;
        std::sort(m_ends.begin(), m_ends.end());
        m_ends.erase(std::unique(m_ends.begin(), m_ends.end()), m_ends.end());
    }

    // Where the rules put it, frame and all on the screen; over its input (the rules' place above or below it
    // reaching it by the frame, or pushed back onto the screen), moved up or down just clear of it. Then beside
    // the input on the right, further right on its line past the end of another input (a code's name beside its
    // number), on the left, below and above; then any place near it within the window. None is over the input:
    // a list over the input it serves hides what the user types.
    QList<QRect> near(const QSize &size) const {
        QList<QRect> places;
        const QRect &a = m_r.anchor;
        if (const QRect r = clearOfAnchor(asked(size)); !r.isNull()) {
            places << r;
            if (const QRect off = clearOfRow(r); !off.isNull() && off != r)
                places << off;
        }
        const auto offer = [&](QPoint topLeft) {
            const QRect r = onScreen(topLeft, size);
            if (!r.intersects(a) && m_r.screen.contains(r) && isNear(r))
                places << r;
        };
        offer(QPoint(a.right() + 1, a.top()));
        for (int x : m_ends)
            offer(QPoint(x, a.top()));
        offer(QPoint(a.left() - size.width(), a.top()));
        offer(QPoint(a.left(), a.bottom() + 1));
        offer(QPoint(a.left(), a.top() - size.height()));
        for (const QRect &r : along(size))
            if (isNear(r))
                places << r;
        return places;
    }

    // Up to three input heights above or below the input, anywhere along those lines on the screen; with
    // `anywhere`, up to its own height away, nearest first: further off it would no longer be seen as the
    // input's list.
    QList<QRect> along(const QSize &size, bool anywhere = false) const {
        return PlacesAround(m_edges, size, m_r.anchor, m_within,
                            anywhere ? std::max(m_reach, size.height()) : m_reach);
    }

    // Near its input a list is seen as the input's: no further along the line than twice its own width.
    bool isNear(const QRect &r) const {
        const QRect &a = m_r.anchor;
        const int dx = std::max({0, a.left() - r.right() - 1, r.left() - a.right() - 1});
        const int dy = std::max({0, a.top() - r.bottom() - 1, r.top() - a.bottom() - 1});
        return dx <= 2 * r.width() && dy <= m_reach;
    }

    // Where the rules put it, on the screen whole.
    QRect asked(const QSize &size) const { return onScreen(m_r.asked.topLeft(), size); }

    // Where the placing rules put it (where it was asked for unless told), clear of its input; null where that
    // cannot be.
    QRect ruled(const QSize &size) const {
        return clearOfAnchor(m_r.ruled.isNull() ? asked(size) : onScreen(m_r.ruled.topLeft(), size));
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

    const ListPlaceRequest &m_r;
    const QList<InputPlace> m_edges;
    const int m_reach;
    const QRect m_within;
    QList<int> m_ends;
};

} // namespace

ListPlace ChooseListPlace(const ListPlaceRequest &request) {
    if (request.heights.isEmpty())
        return {request.asked, request.asked.height() - request.frame.height()};
    const auto sized = [&](int h) { return QSize(request.width + request.frame.width(), h + request.frame.height()); };
    const Places places(request);
    // At a grid cell, near it and off its row comes first: over the row the list hides the cells the user fills
    // next. Off the row, covering a caption is better than covering the row.
    if (!request.row.isNull()) {
        const QList<InputPlace> all = request.inputs + request.captions;
        for (const QList<InputPlace> *kept : {&all, &request.inputs})
            for (int h : request.heights)
                for (const QRect &r : places.near(sized(h)))
                    if (!r.intersects(request.row) && CoveredCount(*kept, r, request.spared) == 0)
                        return {r, h};
    }
    // Near its input, a place that hides no caption either comes first: further off, covering only a caption
    // is better than standing where the list is no longer seen as the input's.
    if (!request.captions.isEmpty()) {
        const QList<InputPlace> all = request.inputs + request.captions;
        for (int h : request.heights)
            for (const QRect &r : places.near(sized(h)))
                if (CoveredCount(all, r, request.spared) == 0)
                    return {r, h};
    }
    for (int h : request.heights)
        for (const QRect &r : places.near(sized(h)))
            if (CoveredCount(request.inputs, r, request.spared) == 0)
                return {r, h};
    for (bool anywhere : {false, true})
        for (int h : request.heights)
            for (const QRect &r : places.along(sized(h), anywhere))
                if (CoveredCount(request.inputs, r, request.spared) == 0)
                    return {r, h};
    // Covering some input wherever it goes: where the rules put it, beside its input and at the height asked (a
    // list of few rows at the height they need), unless it covers the input the user goes on to.
    const QList<int> heights = request.fewRows ? QList<int>{request.heights.back()} : request.heights;
    if (const QRect r = places.ruled(sized(heights.front()));
        !r.isNull() && places.isNear(r) &&
        coverWeight(request.inputs, r, request.spared, request.next) <= request.inputs.size())
        return {r, heights.front()};
    // Else the place near its input covering the fewest, at the height that covers the fewest there, shortened only
    // for that.
    ListPlace best;
    qsizetype fewest = -1;
    for (int h : heights) {
        // Where it stood before counts only near its input: a list over some input far off is no one's.
        QList<QRect> candidates = places.near(sized(h));
        if (candidates.size() > 1 && !places.isNear(candidates.front()))
            candidates.removeFirst();
        const QRect r = LeastCoveringPlace(request.inputs, candidates, request.spared, request.next);
        const qsizetype n = coverWeight(request.inputs, r, request.spared, request.next);
        if (!r.isNull() && (fewest < 0 || n < fewest)) {
            best = {r, h};
            fewest = n;
        }
    }
    // No room on the screen off its input at all (an input as large as the screen): where the rules put it.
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
