#pragma once
// Range ticking of the list grids with a tick column: every move of the active row keeps the row left and the
// row entered; a mouse release over the list with Shift alone then ticks each unticked row from the row left
// down to the row entered, and again once the list has handled the release. Nothing is ticked when the row
// entered lies above the row left.
#include <QObject>
#include <functional>

class QWidget;

namespace doza {

class RowRangeTick : public QObject {
public:
    struct Rows {
        std::function<int()> count;      // the data rows of the list
        std::function<bool(int)> ticked; // row from 1
        std::function<void(int)> tick;   // ticks one row
        std::function<bool()> applies;   // optional: whether a release may tick at all (e.g. the tick column active)
    };

    // Watches the mouse releases over each of the surfaces (a list's viewports); owned by the first one.
    RowRangeTick(std::initializer_list<QWidget *> surfaces, Rows rows);

    void RowChanged(int rowLeft, int rowEntered);
    // The release itself: the rows it ticked.
    int Release(Qt::KeyboardModifiers modifiers);
    int rowLeft() const { return m_rowLeft; }
    int rowEntered() const { return m_rowEntered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Rows m_rows;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
};

} // namespace doza
