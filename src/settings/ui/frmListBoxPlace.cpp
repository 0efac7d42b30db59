// Where the pick list stands and how large it is: beside its input or grid cell, off the inputs of its screen and
// on the screen, as wide as its title and rows need.
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "controls/ListPlacement.h"
#include "controls/PickRowDelegate.h"
#include "controls/Twips.h"
#include "settings/ui/frmListBox.h"

namespace doza {

namespace {

QRect screenTwips(const QWidget *control) {
    QScreen *screen = control ? control->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect px = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    return QRect(PixelsToTwips(px.x()), PixelsToTwips(px.y()), PixelsToTwips(px.width()), PixelsToTwips(px.height()));
}

// A grid cell (counted from 1; below 1 the current one).
QModelIndex gridIndex(QAbstractItemView *grid, int column, int row) {
    const QModelIndex current = grid->currentIndex();
    if (column < 1)
        column = current.isValid() ? current.column() + 1 : 1;
    if (row < 1)
        row = current.isValid() ? current.row() + 1 : 1;
    return grid->model() ? grid->model()->index(row - 1, column - 1) : QModelIndex();
}

// The same in pixels relative to the grid.
QRect gridCell(QAbstractItemView *grid, int column, int row) {
    const QModelIndex cell = gridIndex(grid, column, row);
    if (!cell.isValid())
        return QRect();
    return grid->visualRect(cell).translated(grid->viewport()->mapTo(grid, QPoint(0, 0)));
}

// What the window system adds around a list (its title bar), once known from a list shown before.
QSize g_frameExtra;

} // namespace

void frmListBox::placeAgain(bool shown) {
    if (!fitContents(shown))
        keepClearOfInputs();
}

void frmListBox::SetPos(QWidget *control, bool blnRight, int column, int row, int width, int height,
                        bool bTopLeftOnly) {
    if (!control)
        return;
    setOwner(control); // placed before its screen is active, it may be shown while no control has the focus
    const QPoint origin = control->mapToGlobal(QPoint(0, 0));
    int left = PixelsToTwips(origin.x());
    int top = PixelsToTwips(origin.y());
    const int controlWidth = PixelsToTwips(control->width());
    const int controlHeight = PixelsToTwips(control->height());

    auto *grid = qobject_cast<QAbstractItemView *>(control);
    int cellWidth = 0;
    int cellHeight = 0;
    if (grid) {
        const QRect cell = gridCell(grid, column, row);
        left += PixelsToTwips(cell.x());
        top += PixelsToTwips(cell.y());
        cellWidth = PixelsToTwips(cell.width());
        cellHeight = PixelsToTwips(cell.height());
        if (blnRight)
            left += cellWidth;
        else
            top += cellHeight;
    } else if (blnRight) {
        left += controlWidth;
    } else {
        top += controlHeight;
    }
    if (left < 0 && top < 0)
        return;

    if (!bTopLeftOnly) {
        int h = 3240;
        int w = grid ? cellWidth : qMax(1900, controlWidth);
        if (height != 0)
            h = height;
        if (width != 0)
            w = width;
        w = qMax(w, grid ? 2500 : 1900);
        h = qMax(h, 2500);
        setWidth(w);
        setHeight(h);
    }

    const QRect screen = screenTwips(control);
    const int h = Height();
    const int below = top;
    if (grid) {
        if (top + h > screen.height())
            top = top - h - cellHeight - 200;
    } else if (top + controlHeight > screen.height() - 3000) {
        top = top - h - controlHeight - 80;
    }
    if (left + Width() > screen.width())
        left = screen.width() - Width();
    // The list stays on the screen whole: one with no room above its input (a tall input, or one scrolled
    // up out of view) goes below it instead, and none starts off the screen's top, bottom or left edge.
    if (top < screen.top())
        top = below;
    top = std::clamp(top, screen.top(), std::max(screen.top(), screen.y() + screen.height() - h));
    left = std::max(left, screen.left());
    setLeft(left);
    setTop(top);
    m_ruledAt = QPoint(TwipsToPixels(left), TwipsToPixels(top));
    // The input, or the grid cell, the list serves, in screen pixels.
    m_anchor = QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    QModelIndex served;
    if (grid) {
        const QRect cell = gridCell(grid, column, row);
        m_anchor = QRect(control->mapToGlobal(cell.topLeft()), cell.size());
        served = gridIndex(grid, column, row);
        // A grid offers its list cell by cell: the user entering another cell asks for it anew.
        if (m_heldFor == control && m_anchor != m_heldAt)
            releaseHold();
    }
    followCell(grid, served);
    if (!fitContents())
        keepClearOfInputs();
}

void frmListBox::SizeAndPlaceAtCell(QWidget *window, int heightTwips, int widthTwips, QAbstractItemView *grid,
                                    bool blnRight, int column, int row) {
    ScreenHeight(window, heightTwips);
    ScreenWidth(window, widthTwips);
    SetPos(grid, blnRight, column, row, 0, 0, true);
}

void frmListBox::followCell(QAbstractItemView *grid, const QModelIndex &cell) {
    for (QMetaObject::Connection &c : m_cellScrolls)
        disconnect(c);
    m_cell = cell;
    if (!grid || !cell.isValid())
        return;
    m_cellScrolls = {connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followCellScroll(); }),
                     connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                             [this] { followCellScroll(); })};
}

void frmListBox::followCellScroll() {
    auto *grid = qobject_cast<QAbstractItemView *>(m_owner.data());
    if (!grid || !isVisible() || !m_cell.isValid() || m_cell.model() != grid->model() || m_anchor.isEmpty())
        return;
    const QRect cell = grid->visualRect(m_cell);
    // Scrolled out of the grid's view: the list serves nothing the user sees.
    if (!grid->viewport()->rect().intersects(cell)) {
        hide();
        return;
    }
    const QPoint by = grid->viewport()->mapToGlobal(cell.topLeft()) - m_anchor.topLeft();
    if (by.isNull())
        return;
    m_anchor.translate(by);
    m_ruledAt += by;
    setLeft(PixelsToTwips(x() + by.x()));
    setTop(PixelsToTwips(y() + by.y()));
    keepClearOfInputs();
}

QSize frmListBox::frameExtra() {
    const QSize extra = frameGeometry().size() - size();
    if (extra.isEmpty() && !g_frameExtra.isEmpty())
        return g_frameExtra; // a hidden list's frame is known only some time after it is shown
    if (!extra.isEmpty())
        g_frameExtra = extra;
    return extra.expandedTo(QSize(0, 0));
}

void frmListBox::keepClearOfInputs() {
    QWidget *owner = m_owner;
    if (!owner || m_anchor.isEmpty())
        return;
    // Its input may have moved since it was placed for it while hidden (its window placed by the window system).
    if (!isVisible())
        if (const QPoint by = owner->mapToGlobal(QPoint(0, 0)) - m_ownerAt; !by.isNull()) {
            m_ownerAt += by;
            m_anchor.translate(by);
            m_ruledAt += by;
        }
    ListPlaceRequest request = ListPlaceRequestFor(owner, this, m_anchor);
    request.frame = frameExtra();
    request.asked = QRect(frameGeometry().topLeft(), size() + request.frame);
    // Covering some input wherever it goes, it stands where the rules put it, whatever place an earlier size took.
    request.ruled = QRect(m_ruledAt, request.asked.size());
    request.width = width();
    request.heights = heightsToTry();
    request.fewRows = m_list->count() <= 5; // the shortest height shows them all
    const ListPlace chosen = ChooseListPlace(request);
    if (chosen.height != height())
        resize(width(), chosen.height);
    if (chosen.place.topLeft() != frameGeometry().topLeft()) {
        setLeft(PixelsToTwips(chosen.place.x()));
        setTop(PixelsToTwips(chosen.place.y()));
    }
}

int frmListBox::TitleWidth() {
    // The window's icon and its three buttons, each about as wide as the bar is high, with their gaps: some 112
    // pixels beside the title under the usual themes.
    constexpr int kTitleBarButtons = 120;
    return fontMetrics().horizontalAdvance(windowTitle()) + std::max(kTitleBarButtons, 5 * frameExtra().height());
}

int frmListBox::WidthForContents() {
    return TwipsToPixels(contentsTwips());
}

int frmListBox::contentsTwips() {
    int need = TitleWidth();
    const QRect screen = screenTwips(this);
    if (m_list->count() > 0)
        need = std::max(need, PickListWidthForRows(m_list) + TwipsToPixels(300));
    else if (!m_emptyHint->isHidden()) { // an empty master's hint is read whole, its lines in the list's height
        // A hidden list lays its inside out only when shown: the hint is measured at the list's present size, not
        // in the room a shorter list shown before left it, where no width holds its lines.
        layoutControls();
        const int extra = width() - m_emptyHint->width();
        int w = m_emptyHint->width();
        while (w + extra < TwipsToPixels(screen.width()) && m_emptyHint->heightForWidth(w) > m_emptyHint->height())
            w += 10;
        // Lines that no width on the screen holds in the list's height keep the list's width.
        if (m_emptyHint->heightForWidth(w) <= m_emptyHint->height())
            need = std::max(need, w + extra);
    }
    return std::min(PixelsToTwips(need) + 15, screen.width());
}

// A filled list grows (never shrinks) to show its rows and its title whole, within the screen; an empty one
// being shown grows for its title, so that an empty master's list still names its master.
bool frmListBox::fitContents(bool shown) {
    if (m_list->count() == 0 && !shown)
        return false;
    const QRect screen = screenTwips(this);
    const int twips = contentsTwips();
    if (twips <= Width())
        return false;
    setWidth(twips);
    // Its frame too stays on the screen.
    const int frameWidth = PixelsToTwips(frameExtra().width());
    if (Left() + Width() + frameWidth > screen.x() + screen.width())
        setLeft(std::max(screen.left(), screen.x() + screen.width() - Width() - frameWidth));
    // Wider now, it may reach inputs it cleared before.
    keepClearOfInputs();
    return true;
}

} // namespace doza
