#pragma once
// The grid control that screens place on their forms: a table view over a GridModel that paints typed
// cells through one delegate (editors only while a cell is edited), keeps frozen columns in a second view
// over the first, uses fixed row heights and follows the model's batched changes.
//
// Ownership: a grid the view is given belongs to the screen that gave it, and the screen may free it before
// its child views (a member grid dies before the widget's children do). The view holds it through a
// QPointer, detaches from it only while it lives, and once it is gone does nothing with it.
#include <QPointer>
#include <QTableView>

#include "controls/OpenEditors.h"
#include "grid/GridModel.h"

namespace doza {

class SpreadDelegate;

class SpreadWidget : public QTableView, public EditorEndingView {
    Q_OBJECT
public:
    // Shows its own new grid, or the one given (which it then does not own and may outlive).
    explicit SpreadWidget(QWidget *parent = nullptr, GridModel *grid = nullptr);
    ~SpreadWidget() override;

    GridModel *grid() const { return m_grid; }
    // The editor while a cell is being edited, else null.
    QWidget *activeEditor() const;
    // Ends the open cell editor, its text going into its cell as leaving the cell puts it (the cell's own rules
    // and change handlers included), before what the grid holds is saved, printed or left; false when none was open.
    bool EndEdit() override;
    QTableView *frozenView() const { return m_frozen; }
    using QTableView::edit;

    // Grid units: widths in characters, heights in points.
    static int WidthToPixels(double width);
    static double PixelsToWidth(int pixels);
    static int HeightToPixels(double height);

    // Moves the active cell as Enter does (EditEnterAction).
    void MoveByEnterAction();
    // Opens the list of the active cell when it is an editable drop-down cell (as F4 or Alt+Down do);
    // false when it is not one.
    bool DropDownActiveCell();
    // The width that shows every visible column beside the row heading and a vertical scroll bar.
    int ColumnsFitWidth() const;
    // The row that was active before the last right button press moved the active cell (0 for none): the row a
    // right click's command works from, where the clicked row is its other end.
    int RowActiveBeforeRightPress() const { return m_rowBeforeRightPress; }

Q_SIGNALS:
    void Click(int col, int row);
    void DblClick(int col, int row);
    void RightClick(int col, int row, const QPoint &globalPos);
    // Enter was pressed, in a cell's editor (after its commit) or on the grid, and the Enter action has run.
    void EnterPressed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget *editor) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterAfterEdit(QAbstractItemDelegate::EndEditHint hint);
    // Ends, in its own view, an editor whose cell lies in the range (0-based) or is gone already.
    void endEditorsIn(int firstRow, int lastRow, int firstCol, int lastCol);
    void syncAll();
    void syncColumnWidths(int col);
    void syncRowHeights(int row);
    void presetHeadingHeight(QHeaderView *heading) const;
    void fitHeaderHeight();
    void syncColumnHidden(int col);
    void syncRowHidden(int row);
    void syncSpans();
    void syncFrozen();
    void syncBehaviour();
    void syncActiveCell();
    void syncSelBlock();
    void updateFrozenGeometry();
    int frozenWidth() const;
    void revealBesideFrozen(const QModelIndex &index);
    void onActiveCellChanged(int col, int row);
    void onShowCell(int col, int row, int position);
    void onSectionResized(int logical, int oldSize, int newSize);
    void applyToViews(const std::function<void(QTableView *)> &fn);

    QPointer<GridModel> m_grid;
    bool m_ownsGrid;
    SpreadDelegate *m_delegate;
    SpreadDelegate *m_frozenDelegate; // each view needs its own: a delegate's signals go to every view using it
    QTableView *m_frozen;
    int m_syncing = 0;
    int m_rowBeforeRightPress = 0;
};

} // namespace doza
