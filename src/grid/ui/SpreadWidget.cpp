#include "grid/ui/SpreadWidget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "controls/FocusOrder.h"
#include "controls/InputLimit.h"
#include "grid/GridViewMoves.h"
#include "grid/ui/SpanHeaderView.h"
#include "grid/ui/SpreadDelegate.h"

namespace doza {

namespace {

constexpr double kPixelsPerWidth = 8.0;          // one character of the grid's font
constexpr double kPixelsPerHeight = 96.0 / 72.0; // points at 96 dpi

// The row heading, whose width the grid fixes (see FixedHeadingHint).
class RowHeaderView : public QHeaderView {
public:
    explicit RowHeaderView(QWidget *parent) : QHeaderView(Qt::Vertical, parent) {
        setSectionsClickable(true); // as the table's own heading
    }
    QSize sizeHint() const override {
        const QSize fixed = FixedHeadingHint(*this);
        return fixed.isEmpty() ? QHeaderView::sizeHint() : fixed;
    }
};

bool IsTabHint(QAbstractItemDelegate::EndEditHint hint) {
    return hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
}

// The view of the frozen columns, over the scrolling one. Its editors are ended as the scrolling view's are.
class FrozenView : public QTableView {
public:
    using QTableView::QTableView;
    void endEditor(QWidget *editor) { closeEditor(editor, QAbstractItemDelegate::NoHint); }
    void commitEditor(QWidget *editor) { commitData(editor); }
    bool editHere(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
        return QTableView::edit(index, trigger, event);
    }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override {
        if (!ownEditor(editor))
            return;
        const bool hadFocus = editor->hasFocus();
        // Tab moves on in the grid it belongs to (SpreadWidget::closeEditor), which opens no editor there.
        QTableView::closeEditor(editor, IsTabHint(hint) ? QAbstractItemDelegate::NoHint : hint);
        // This view takes no focus: the keys go back to the grid it belongs to.
        if (hadFocus && parentWidget())
            parentWidget()->setFocus();
    }
    void commitData(QWidget *editor) override {
        if (ownEditor(editor))
            QTableView::commitData(editor);
    }

private:
    bool ownEditor(const QWidget *editor) const {
        const auto *d = qobject_cast<const SpreadDelegate *>(itemDelegate());
        return d && d->isOpenEditor(editor);
    }
};

} // namespace

int SpreadWidget::WidthToPixels(double width) {
    return int(std::lround(width * kPixelsPerWidth));
}

double SpreadWidget::PixelsToWidth(int pixels) {
    return pixels / kPixelsPerWidth;
}

int SpreadWidget::HeightToPixels(double height) {
    return int(std::lround(height * kPixelsPerHeight));
}

SpreadWidget::SpreadWidget(QWidget *parent, GridModel *grid)
    : QTableView(parent), m_grid(grid ? grid : new GridModel(this)), m_ownsGrid(grid == nullptr),
      m_delegate(new SpreadDelegate(m_grid, this)), m_frozenDelegate(new SpreadDelegate(m_grid, this)),
      m_frozen(new FrozenView(this)) {
    m_grid->attachView();
    // Before the views' own handlers, which would drop an editor whose cell goes without closing it.
    connect(m_grid, &QAbstractItemModel::modelAboutToBeReset, this, [this] { endEditorsIn(0, INT_MAX, 0, INT_MAX); });
    connect(m_grid, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { endEditorsIn(first, last, 0, INT_MAX); });
    connect(m_grid, &QAbstractItemModel::columnsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { endEditorsIn(0, INT_MAX, first, last); });
    // Headings first, the row heading at its width: the model's rows are measured by no one.
    setHorizontalHeader(new SpanHeaderView(m_grid, this));
    setVerticalHeader(new RowHeaderView(this));
    verticalHeader()->setFixedWidth(WidthToPixels(m_grid->ColWidth(0)));
    presetHeadingHeight(horizontalHeader());
    setModel(m_grid);
    setItemDelegate(m_delegate);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);

    m_frozen->verticalHeader()->hide();
    m_frozen->setHorizontalHeader(new SpanHeaderView(m_grid, m_frozen));
    presetHeadingHeight(m_frozen->horizontalHeader());
    m_frozen->setModel(m_grid);
    m_frozen->setItemDelegate(m_frozenDelegate);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    m_frozen->horizontalHeader()->setMinimumSectionSize(0);
    m_frozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->verticalHeader()->setMinimumSectionSize(1);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(ScrollPerItem);
    m_frozen->setEditTriggers(editTriggers());
    m_frozen->setWordWrap(false);
    m_frozen->hide();
    // Above the scrolling cells and above the heading made before it, so that its own heading shows over them.
    m_frozen->raise();
    m_frozen->viewport()->installEventFilter(this);

    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &SpreadWidget::onSectionResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { updateFrozenGeometry(); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { Q_EMIT Click(s + 1, 0); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { Q_EMIT Click(0, s + 1); });

    connect(m_grid, &QAbstractItemModel::modelReset, this, &SpreadWidget::syncAll);
    connect(m_grid, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        // Thousands of rows come in at once at the views' default height: only a row of another height is set, and
        // the frozen columns are placed once. Rows all plain, at the height the views give new rows, need nothing.
        ++m_syncing;
        const int plain = HeightToPixels(m_grid->RowHeight(kGridAll));
        const bool asMade = m_grid->RowsPlain(first + 1, last + 1) && verticalHeader()->defaultSectionSize() == plain &&
                            m_frozen->verticalHeader()->defaultSectionSize() == plain;
        for (int r = first + 1; r <= last + 1 && !asMade; ++r) {
            const int h = HeightToPixels(m_grid->RowHeight(r));
            for (QTableView *v : {static_cast<QTableView *>(this), m_frozen})
                if (v->rowHeight(r - 1) != h)
                    v->setRowHeight(r - 1, h);
            syncRowHidden(r);
        }
        --m_syncing;
        updateFrozenGeometry();
    });
    connect(m_grid, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        for (int c = first; c <= last; ++c) {
            syncColumnWidths(c + 1);
            syncColumnHidden(c + 1);
        }
        syncFrozen();
    });
    connect(m_grid, &GridModel::columnWidthChanged, this, &SpreadWidget::syncColumnWidths);
    connect(m_grid, &GridModel::rowHeightChanged, this, &SpreadWidget::syncRowHeights);
    connect(m_grid, &GridModel::columnHiddenChanged, this, &SpreadWidget::syncColumnHidden);
    connect(m_grid, &GridModel::rowHiddenChanged, this, &SpreadWidget::syncRowHidden);
    connect(m_grid, &GridModel::spansChanged, this, &SpreadWidget::syncSpans);
    connect(m_grid, &GridModel::UserPasteRefused, this, [this](int cells) {
        if (isVisible())
            ShowInputNote(viewport(),
                          QStringLiteral("入力できる文字数を超えるため、%1個のセルには貼り付けませんでした。").arg(cells));
    });
    connect(m_grid, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
        if (o == Qt::Horizontal)
            fitHeaderHeight();
    });
    connect(m_grid, &GridModel::frozenChanged, this, &SpreadWidget::syncFrozen);
    connect(m_grid, &GridModel::behaviourChanged, this, &SpreadWidget::syncBehaviour);
    connect(m_grid, &GridModel::activeCellChanged, this, &SpreadWidget::onActiveCellChanged);
    connect(m_grid, &GridModel::selBlockChanged, this, &SpreadWidget::syncSelBlock);
    connect(m_grid, &GridModel::showCellRequested, this, &SpreadWidget::onShowCell);
    // An editor of a frozen column closes in its own view first; then the grid's own close runs as for any other
    // cell, so that Enter there acts as in the main view, a screen's own Enter included.
    connect(m_frozenDelegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *editor, QAbstractItemDelegate::EndEditHint hint) { closeEditor(editor, hint); });

    syncAll();
}

SpreadWidget::~SpreadWidget() {
    // A given grid that its screen freed first has taken its views with it: nothing to detach.
    if (!m_grid)
        return;
    m_grid->detachView();
    if (!m_ownsGrid)
        setModel(nullptr);
}

QWidget *SpreadWidget::activeEditor() const {
    if (QWidget *e = m_delegate->activeEditor())
        return e;
    return m_frozenDelegate->activeEditor();
}

bool SpreadWidget::EndEdit() {
    bool ended = false;
    // A change handler of the committed cell may end or replace the editor itself.
    if (QPointer<QWidget> e = m_delegate->activeEditor()) {
        ended = true;
        QTableView::commitData(e);
        if (e && m_delegate->isOpenEditor(e))
            QTableView::closeEditor(e, QAbstractItemDelegate::NoHint);
    }
    if (QPointer<QWidget> e = m_frozenDelegate->activeEditor()) {
        ended = true;
        auto *frozen = static_cast<FrozenView *>(m_frozen);
        frozen->commitEditor(e);
        if (e && m_frozenDelegate->isOpenEditor(e))
            frozen->endEditor(e);
    }
    return ended;
}

void SpreadWidget::applyToViews(const std::function<void(QTableView *)> &fn) {
    fn(this);
    fn(m_frozen);
}

// ---- Model to view

void SpreadWidget::syncAll() {
    ++m_syncing;
    horizontalHeader()->setDefaultSectionSize(WidthToPixels(m_grid->ColWidth(kGridAll)));
    syncColumnWidths(kGridAll);
    syncRowHeights(kGridAll);
    syncRowHeights(0);
    syncColumnWidths(0);
    syncColumnHidden(kGridAll);
    syncColumnHidden(0);
    syncRowHidden(kGridAll);
    syncRowHidden(0);
    syncSpans();
    syncBehaviour();
    syncFrozen();
    syncActiveCell();
    syncSelBlock();
    --m_syncing;
}

void SpreadWidget::syncColumnWidths(int col) {
    ++m_syncing;
    if (col == 0) {
        verticalHeader()->setFixedWidth(WidthToPixels(m_grid->ColWidth(0)));
    } else if (col == kGridAll) {
        for (int c = 1; c <= m_grid->MaxCols(); ++c)
            applyToViews([&](QTableView *v) { v->setColumnWidth(c - 1, WidthToPixels(m_grid->ColWidth(c))); });
    } else if (col >= 1 && col <= m_grid->MaxCols()) {
        applyToViews([&](QTableView *v) { v->setColumnWidth(col - 1, WidthToPixels(m_grid->ColWidth(col))); });
    }
    --m_syncing;
    updateFrozenGeometry();
}

void SpreadWidget::syncRowHeights(int row) {
    ++m_syncing;
    if (row == 0) {
        fitHeaderHeight();
    } else if (row == kGridAll) {
        const double def = m_grid->RowHeight(kGridAll);
        const int px = HeightToPixels(def);
        applyToViews([&](QTableView *v) {
            if (v->verticalHeader()->defaultSectionSize() != px)
                v->verticalHeader()->setDefaultSectionSize(px);
        });
        for (int r = 1; r <= m_grid->MaxRows(); ++r) {
            const int h = HeightToPixels(m_grid->RowHeight(r));
            if (rowHeight(r - 1) != h)
                applyToViews([&](QTableView *v) { v->setRowHeight(r - 1, h); });
        }
    } else if (row >= 1 && row <= m_grid->MaxRows()) {
        const int h = HeightToPixels(m_grid->RowHeight(row));
        applyToViews([&](QTableView *v) { v->setRowHeight(row - 1, h); });
    }
    --m_syncing;
    updateFrozenGeometry();
}

void SpreadWidget::presetHeadingHeight(QHeaderView *heading) const {
    // Fixed at the row's height until the model is in and the captions' lines are known: left free, the
    // first layout would have Qt measure every caption in bold (loading a font only that measure uses).
    heading->setFixedHeight(HeightToPixels(m_grid->RowHeight(0)));
}

void SpreadWidget::fitHeaderHeight() {
    // The heading row grows to the lines its captions wrap to; both views keep one height.
    auto *header = qobject_cast<SpanHeaderView *>(horizontalHeader());
    if (!header || !m_grid) // while the view is still being built, or its grid is gone
        return;
    const int set = HeightToPixels(m_grid->RowHeight(0));
    const int h = std::max(set, header->wrappedHeight(set));
    applyToViews([&](QTableView *v) {
        if (v->horizontalHeader()->height() != h || v->horizontalHeader()->minimumHeight() != h)
            v->horizontalHeader()->setFixedHeight(h);
    });
}

void SpreadWidget::syncColumnHidden(int col) {
    const int frozen = m_grid->ColsFrozen();
    auto apply = [&](int c) {
        const bool hidden = m_grid->ColHidden(c);
        if (isColumnHidden(c - 1) != hidden)
            setColumnHidden(c - 1, hidden);
        const bool frozenHidden = hidden || c > frozen;
        if (m_frozen->isColumnHidden(c - 1) != frozenHidden)
            m_frozen->setColumnHidden(c - 1, frozenHidden);
    };
    if (col == 0) {
        verticalHeader()->setVisible(!m_grid->ColHidden(0));
    } else if (col == kGridAll) {
        for (int c = 1; c <= m_grid->MaxCols(); ++c)
            apply(c);
    } else if (col >= 1 && col <= m_grid->MaxCols()) {
        apply(col);
    }
    updateFrozenGeometry();
}

void SpreadWidget::syncRowHidden(int row) {
    auto apply = [&](int r) {
        const bool hidden = m_grid->RowHidden(r);
        if (isRowHidden(r - 1) != hidden)
            applyToViews([&](QTableView *v) { v->setRowHidden(r - 1, hidden); });
    };
    if (row == 0) {
        applyToViews([&](QTableView *v) { v->horizontalHeader()->setVisible(!m_grid->RowHidden(0)); });
    } else if (row == kGridAll) {
        for (int r = 1; r <= m_grid->MaxRows(); ++r)
            apply(r);
    } else if (row >= 1 && row <= m_grid->MaxRows()) {
        apply(row);
    }
}

void SpreadWidget::syncSpans() {
    applyToViews([&](QTableView *v) {
        v->clearSpans();
        for (const GridSpan &s : m_grid->Spans())
            if (s.row >= 1)
                v->setSpan(s.row - 1, s.col - 1, s.rows, s.cols);
        v->horizontalHeader()->viewport()->update();
    });
    fitHeaderHeight();
}

void SpreadWidget::syncFrozen() {
    syncColumnHidden(kGridAll);
    m_frozen->setVisible(m_grid->ColsFrozen() > 0 && m_grid->MaxCols() > 0);
    updateFrozenGeometry();
}

void SpreadWidget::syncBehaviour() {
    EditTriggers triggers = DoubleClicked | EditKeyPressed | AnyKeyPressed;
    switch (m_grid->OperationMode()) {
    case kOpReadOnly:
        setSelectionBehavior(SelectItems);
        setSelectionMode(ExtendedSelection);
        triggers = NoEditTriggers;
        break;
    case kOpRowMode:
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        break;
    case kOpSingleSelect:
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        triggers = NoEditTriggers;
        break;
    case kOpMultiSelect:
        setSelectionBehavior(SelectRows);
        setSelectionMode(MultiSelection);
        triggers = NoEditTriggers;
        break;
    case kOpExtendedSelect:
        setSelectionBehavior(SelectRows);
        setSelectionMode(ExtendedSelection);
        triggers = NoEditTriggers;
        break;
    default:
        setSelectionBehavior(SelectItems);
        setSelectionMode(ExtendedSelection);
        break;
    }
    setEditTriggers(triggers);
    m_frozen->setEditTriggers(triggers);
    m_frozen->setSelectionBehavior(selectionBehavior());
    m_frozen->setSelectionMode(selectionMode());
}

void SpreadWidget::syncActiveCell() {
    if (!m_grid)
        return;
    const int col = m_grid->ActiveCol();
    const int row = m_grid->ActiveRow();
    ++m_syncing;
    if (col >= 1 && row >= 1 && col <= m_grid->MaxCols() && row <= m_grid->MaxRows()) {
        const QModelIndex idx = m_grid->index(row - 1, col - 1);
        const auto flags = selectionBehavior() == SelectRows
                               ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                               : QItemSelectionModel::ClearAndSelect;
        selectionModel()->setCurrentIndex(idx, flags);
    } else {
        // No cell is active: none shows as selected either.
        selectionModel()->clearSelection();
        selectionModel()->clearCurrentIndex();
    }
    --m_syncing;
}

void SpreadWidget::syncSelBlock() {
    GridBlock b = m_grid->SelBlock();
    const int maxCol = m_grid->MaxCols();
    const int maxRow = m_grid->MaxRows();
    if (maxCol < 1 || maxRow < 1)
        return;
    if (b.col == kGridAll || b.col2 == kGridAll) {
        b.col = 1;
        b.col2 = maxCol;
    }
    if (b.row == kGridAll || b.row2 == kGridAll) {
        b.row = 1;
        b.row2 = maxRow;
    }
    b.col = std::clamp(b.col, 1, maxCol);
    b.col2 = std::clamp(b.col2, 1, maxCol);
    b.row = std::clamp(b.row, 1, maxRow);
    b.row2 = std::clamp(b.row2, 1, maxRow);
    ++m_syncing;
    selectionModel()->select(QItemSelection(m_grid->index(b.row - 1, b.col - 1), m_grid->index(b.row2 - 1, b.col2 - 1)),
                             QItemSelectionModel::ClearAndSelect);
    --m_syncing;
}

void SpreadWidget::onActiveCellChanged(int, int) {
    // A move the view made shows already; syncing it again would drop a range the user is extending.
    if (ActiveCellMovedByView(*m_grid))
        return;
    syncActiveCell();
    const QModelIndex idx = currentIndex();
    if (idx.isValid())
        scrollTo(idx);
}

void SpreadWidget::onShowCell(int col, int row, int position) {
    if (col < 1 || row < 1 || col > m_grid->MaxCols() || row > m_grid->MaxRows())
        return;
    ScrollHint hint = EnsureVisible;
    if (position == 1 || position == 2)
        hint = PositionAtTop;
    else if (position == 3)
        hint = PositionAtCenter;
    else if (position >= 4)
        hint = PositionAtBottom;
    scrollTo(m_grid->index(row - 1, col - 1), hint);
}

void SpreadWidget::onSectionResized(int logical, int, int newSize) {
    updateFrozenGeometry();
    if (m_syncing || !m_grid)
        return;
    const int col = logical + 1;
    m_grid->SetColWidthFromUser(col, PixelsToWidth(newSize));
    if (logical < m_grid->ColsFrozen())
        m_frozen->setColumnWidth(logical, newSize);
}

void SpreadWidget::updateFrozenGeometry() {
    if (!m_grid || (!m_frozen->isVisible() && m_grid->ColsFrozen() == 0))
        return;
    int width = 0;
    for (int c = 0; c < std::min(m_grid->ColsFrozen(), m_grid->MaxCols()); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    const int x = (verticalHeader()->isVisible() ? verticalHeader()->width() : 0) + frameWidth();
    const int headerHeight = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    m_frozen->setGeometry(x, frameWidth(), width + m_frozen->frameWidth() * 2, viewport()->height() + headerHeight);
}

// ---- View to model

void SpreadWidget::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    // The view switches its input method on for every editable cell it makes current: a screen's switch holds.
    RestoreInputMethodState(this);
    if (m_syncing || !current.isValid() || !m_grid)
        return;
    if (!m_grid->SetActiveCellFromView(current.column() + 1, current.row() + 1)) {
        // The screen kept the cursor where it was.
        QTimer::singleShot(0, this, [this] { syncActiveCell(); });
    }
}

void SpreadWidget::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (m_syncing || !m_grid)
        return;
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty()) {
        m_grid->SetSelBlock(GridBlock(m_grid->ActiveCol(), m_grid->ActiveRow()));
        return;
    }
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QItemSelectionRange &r : sel) {
        top = std::min(top, r.top());
        left = std::min(left, r.left());
        bottom = std::max(bottom, r.bottom());
        right = std::max(right, r.right());
    }
    GridBlock b(left + 1, top + 1, right + 1, bottom + 1);
    const int maxCol = m_grid->MaxCols();
    const int maxRow = m_grid->MaxRows();
    // Whole rows or columns (picked on a header or in row mode) are marked -1, as the pointer marks them.
    const bool wholeRows = left == 0 && right == maxCol - 1 &&
                           (selectionBehavior() == SelectRows || (maxCol > 1 && selectionModel()->isRowSelected(top)));
    const bool wholeCols = top == 0 && bottom == maxRow - 1 && maxRow > 1 && selectionModel()->isColumnSelected(left);
    if (wholeRows) {
        b.col = kGridAll;
        b.col2 = kGridAll;
    }
    if (wholeCols) {
        b.row = kGridAll;
        b.row2 = kGridAll;
    }
    m_grid->SetSelBlock(b);
}

void SpreadWidget::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
    // An editor whose cell went while it committed was ended then; the key that ended the edit still acts.
    const bool tab = IsTabHint(hint);
    if (m_delegate->isOpenEditor(editor))
        QTableView::closeEditor(editor, tab ? QAbstractItemDelegate::NoHint : hint);
    if (tab) {
        // Tab ends the edit and moves to the next cell, which is not opened for editing: its text is not taken
        // over by the arrows or by what is typed next unless the grid edits every cell it makes current.
        const QModelIndex next =
            moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
        if (next.isValid() && next != currentIndex())
            setCurrentIndex(next);
    }
    enterAfterEdit(hint);
}

void SpreadWidget::commitData(QWidget *editor) {
    if (m_delegate->isOpenEditor(editor))
        QTableView::commitData(editor);
    else if (m_frozenDelegate->isOpenEditor(editor))
        static_cast<FrozenView *>(m_frozen)->commitEditor(editor);
}

bool SpreadWidget::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
    // A frozen column's cell is edited in the view that shows it: beneath, its editor would be covered.
    if (m_grid && index.isValid() && index.column() < m_grid->ColsFrozen() && m_frozen->isVisible())
        return static_cast<FrozenView *>(m_frozen)->editHere(index, trigger, event);
    return QTableView::edit(index, trigger, event);
}

void SpreadWidget::endEditorsIn(int firstRow, int lastRow, int firstCol, int lastCol) {
    const auto affected = [&](const SpreadDelegate *d) {
        const QModelIndex i = d->editedIndex();
        return d->activeEditor() && (!i.isValid() || (i.row() >= firstRow && i.row() <= lastRow &&
                                                      i.column() >= firstCol && i.column() <= lastCol));
    };
    if (affected(m_delegate))
        QTableView::closeEditor(m_delegate->activeEditor(), QAbstractItemDelegate::NoHint);
    if (affected(m_frozenDelegate))
        static_cast<FrozenView *>(m_frozen)->endEditor(m_frozenDelegate->activeEditor());
}

void SpreadWidget::enterAfterEdit(QAbstractItemDelegate::EndEditHint hint) {
    if (hint != QAbstractItemDelegate::SubmitModelCache)
        return;
    MoveByEnterAction();
    Q_EMIT EnterPressed();
}

void SpreadWidget::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        MoveByEnterAction();
        event->accept();
        Q_EMIT EnterPressed();
        return;
    }
    const bool dropKey =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (dropKey && state() != EditingState && DropDownActiveCell()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

int SpreadWidget::ColumnsFitWidth() const {
    int pixels = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Before the view is laid out its heading has no width yet but its hint.
    if (!verticalHeader()->isHidden())
        pixels += std::max(verticalHeader()->width(), verticalHeader()->sizeHint().width());
    if (m_grid)
        for (int col = 1; col <= m_grid->MaxCols(); ++col)
            if (!m_grid->ColHidden(col))
                pixels += WidthToPixels(m_grid->ColWidth(col));
    return pixels;
}

bool SpreadWidget::DropDownActiveCell() {
    if (!m_grid)
        return false;
    const int col = m_grid->ActiveCol(), row = m_grid->ActiveRow();
    if (m_grid->CellType(col, row) != kCellTypeComboBox || !m_grid->IsEditable(col, row))
        return false;
    const QModelIndex index = model()->index(row - 1, col - 1);
    if (!index.isValid())
        return false;
    if (!activeEditor()) {
        setCurrentIndex(index);
        edit(index);
    }
    auto *cb = qobject_cast<QComboBox *>(activeEditor());
    if (!cb)
        return false;
    // A choice taken from the list is the cell's value at once and ends the edit (SpreadDelegate).
    cb->showPopup();
    return true;
}

void SpreadWidget::MoveByEnterAction() {
    if (!m_grid)
        return;
    int col = m_grid->ActiveCol();
    int row = m_grid->ActiveRow();
    const int maxCol = m_grid->MaxCols();
    const int maxRow = m_grid->MaxRows();
    auto visibleRow = [&](int r) { return r >= 1 && r <= maxRow && !m_grid->RowHidden(r); };
    auto visibleCol = [&](int c) { return c >= 1 && c <= maxCol && !m_grid->ColHidden(c); };
    switch (m_grid->EditEnterAction()) {
    case kEnterUp:
        for (int r = row - 1; r >= 1; --r)
            if (visibleRow(r)) {
                row = r;
                break;
            }
        break;
    case kEnterDown:
        for (int r = row + 1; r <= maxRow; ++r)
            if (visibleRow(r)) {
                row = r;
                break;
            }
        break;
    case kEnterLeft:
        for (int c = col - 1; c >= 1; --c)
            if (visibleCol(c)) {
                col = c;
                break;
            }
        break;
    case kEnterRight:
        for (int c = col + 1; c <= maxCol; ++c)
            if (visibleCol(c)) {
                col = c;
                break;
            }
        break;
    case kEnterNext: {
        int c = col, r = row;
        while (true) {
            if (++c > maxCol) {
                c = 1;
                ++r;
            }
            if (r > maxRow)
                break;
            if (visibleCol(c) && visibleRow(r)) {
                col = c;
                row = r;
                break;
            }
        }
        break;
    }
    default:
        return;
    }
    if (col != m_grid->ActiveCol() || row != m_grid->ActiveRow())
        m_grid->SetActiveCell(col, row);
}

void SpreadWidget::mousePressEvent(QMouseEvent *event) {
    const QModelIndex before = currentIndex();
    if (event->button() == Qt::RightButton)
        m_rowBeforeRightPress = before.isValid() ? before.row() + 1 : 0;
    QTableView::mousePressEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid() && event->button() == Qt::LeftButton) {
        // The painted arrow of the active drop-down cell opens its list (the delegate paints it 14 wide at the
        // right); on another cell the click only makes that cell active.
        const QRect cell = visualRect(idx);
        if (m_grid && idx == before && m_grid->CellType(idx.column() + 1, idx.row() + 1) == kCellTypeComboBox &&
            event->position().toPoint().x() >= cell.right() - std::min(14, cell.height()) - 2)
            DropDownActiveCell();
        Q_EMIT Click(idx.column() + 1, idx.row() + 1);
    }
}

void SpreadWidget::mouseDoubleClickEvent(QMouseEvent *event) {
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (idx.isValid()) {
        if (idx == currentIndex())
            DropDownActiveCell();
        Q_EMIT DblClick(idx.column() + 1, idx.row() + 1);
    }
}

void SpreadWidget::contextMenuEvent(QContextMenuEvent *event) {
    // A click's event comes through the viewport, in its coordinates; the menu key's comes to the view itself.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->pos() : viewport()->mapFrom(this, event->pos());
    const QModelIndex idx = indexAt(at);
    Q_EMIT RightClick(idx.isValid() ? idx.column() + 1 : 0, idx.isValid() ? idx.row() + 1 : 0, event->globalPos());
}

bool SpreadWidget::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_frozen->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto *me = static_cast<QMouseEvent *>(event);
            const QModelIndex idx = m_frozen->indexAt(me->position().toPoint());
            if (idx.isValid()) {
                if (event->type() == QEvent::MouseButtonDblClick)
                    QTimer::singleShot(0, this, [this, idx] { Q_EMIT DblClick(idx.column() + 1, idx.row() + 1); });
                else if (me->button() == Qt::LeftButton)
                    QTimer::singleShot(0, this, [this, idx] { Q_EMIT Click(idx.column() + 1, idx.row() + 1); });
            }
        }
        // A right click on the frozen columns would end at the scroll area, which drops a mouse's menu event.
        if (event->type() == QEvent::ContextMenu) {
            auto *ce = static_cast<QContextMenuEvent *>(event);
            const QModelIndex idx = m_frozen->indexAt(ce->pos());
            Q_EMIT RightClick(idx.isValid() ? idx.column() + 1 : 0, idx.isValid() ? idx.row() + 1 : 0, ce->globalPos());
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// ---- Frozen columns

// A grid whose active cell was put on its corner keeps it there when the focus comes back (a closed box, Tab):
// only a click or a key chooses a cell then.
void SpreadWidget::focusInEvent(QFocusEvent *event) {
    if (m_grid && (m_grid->ActiveCol() < 1 || m_grid->ActiveRow() < 1) && !currentIndex().isValid() &&
        event->reason() != Qt::MouseFocusReason) {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
        return;
    }
    QTableView::focusInEvent(event);
    // The view sets its input method by the current cell here too.
    RestoreInputMethodState(this);
}

void SpreadWidget::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

void SpreadWidget::updateGeometries() {
    QTableView::updateGeometries();
    // Column widths change the lines a caption wraps to; the table relays out after each change.
    fitHeaderHeight();
    updateFrozenGeometry();
}

QModelIndex SpreadWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.isValid())
        revealBesideFrozen(current);
    return current;
}

int SpreadWidget::frozenWidth() const {
    const int frozen = m_grid ? m_grid->ColsFrozen() : 0;
    int width = 0;
    for (int c = 0; c < frozen; ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

// The table scrolls a cell to the viewport's left edge, which the frozen columns cover: move it out from under.
void SpreadWidget::revealBesideFrozen(const QModelIndex &index) {
    if (!m_grid || index.column() < m_grid->ColsFrozen())
        return;
    const int x = visualRect(index).left(), covered = frozenWidth();
    if (x < covered)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - covered);
}

void SpreadWidget::scrollTo(const QModelIndex &index, ScrollHint hint) {
    if (!index.isValid() || !m_grid)
        return;
    const int frozen = m_grid->ColsFrozen();
    if (index.column() >= frozen) {
        QTableView::scrollTo(index, hint);
        revealBesideFrozen(index);
        return;
    }
    // A frozen column is always in view: scroll the rows only, the columns staying where they are. (Sent to the
    // first scrolling column, a viewport not yet laid out, hidden or at its first small size, scrolled it under
    // the frozen ones.) The table scrolls to no hidden column, so a hidden frozen one lends its row to a shown one.
    int col = index.column();
    if (isColumnHidden(col))
        col = columnAt(frozenWidth() + 1);
    QScrollBar *bar = horizontalScrollBar();
    const int kept = bar->value();
    QTableView::scrollTo(m_grid->index(index.row(), col >= 0 ? col : index.column()), hint);
    bar->setValue(kept);
}

} // namespace doza
