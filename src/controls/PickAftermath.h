#pragma once
// What a floating list leaves behind when it hides itself at a pick. Its window goes at once, so the rest of the
// click that picked (the second press and the release of a double-click) would reach the control under the
// pointer: another cell of the grid, another input. And a click into the list may have made the list's window
// the active one, so the focus the screen's rule gave after the pick waits for a window that is gone; when the
// screen becomes active again, its own handlers may have dropped that focus (an editor closed by a re-display),
// and the toolkit then falls back to the screen's first input.
#include <QElapsedTimer>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QAbstractItemView;
class QWidget;

namespace doza {

class PickAftermath : public QObject {
public:
    explicit PickAftermath(QObject *parent = nullptr);
    ~PickAftermath() override;

    // A pick by the mouse at `global` (screen pixels). `buttonHeld`: it came with a press (the double-click), so
    // only its release is still to come; otherwise a second press there within the double-click time, and its
    // release, belong to the same click. They reach nothing.
    void swallowClickRest(const QPoint &global, bool buttonHeld);
    // The screen's rule has put its focus for the pick. When `list` (or no window) is the active one, the screen
    // is made active again, and the focus goes back where the rule put it once the screen is active: to the same
    // control, or, when that was a grid's editor that is gone, to the grid editing the same cell.
    void keepFocus(QWidget *screen, QWidget *list);

    // Watches before the application's other event filters installed since (a list shown again and its guard).
    void comeFirst();

    bool swallowing() const { return m_swallowing; }
    bool keepingFocus() const { return m_keeping; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool swallowed(QEvent *event);
    void endSwallow();
    void endKeep();
    void restoreFocus();
    void listen();

    bool m_swallowing = false;
    bool m_held = false;
    QPoint m_at;
    QElapsedTimer m_since;
    QTimer m_swallowEnd;

    bool m_keeping = false;
    bool m_restorePending = false;
    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_target;
    QPointer<QAbstractItemView> m_view;
    QPersistentModelIndex m_cell;
    bool m_editing = false;
    QTimer m_keepEnd;

    bool m_listening = false;
};

} // namespace doza
