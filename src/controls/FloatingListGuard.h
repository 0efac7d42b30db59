#pragma once
// The rules that close a list floating over a screen beside the input it serves, for the shared pick-list
// window and for a screen's own list box alike: Esc on that screen, a click there beside the input, or the
// focus moving to another control of the screen; a modal box or dialog opening closes it as a click beside
// the input does. Left open, the list would cover the commands and inputs the
// user has moved on to.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace doza {

class FloatingListGuard : public QObject {
public:
    // `onEscape` runs for Esc (the key goes no further), `onLeave` for a click or a focus beside the input.
    FloatingListGuard(QWidget *list, std::function<void()> onEscape, std::function<void()> onLeave);
    // The usual pair: `close` for a click or a focus beside the input, and for Esc with the focus back on it.
    FloatingListGuard(QWidget *list, const std::function<void()> &close);
    ~FloatingListGuard() override;

    // The input (or grid) the list is shown for; none: nothing closes the list.
    void setOwner(QWidget *owner) { m_owner = owner; }
    QWidget *owner() const { return m_owner; }
    // Runs while the list is shown once its input has moved on the screen (its screen scrolled or moved), after
    // the moves of that step are done (a scroll into view moves across, then down), so that the list goes with
    // the input or closes.
    void setOnOwnerMoved(std::function<void()> moved) { m_onOwnerMoved = std::move(moved); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(bool on);

    QWidget *m_list;
    QPointer<QWidget> m_owner;
    std::function<void()> m_onEscape;
    std::function<void()> m_onLeave;
    std::function<void()> m_onOwnerMoved;
    bool m_movePending = false;
    bool m_watching = false;
};

} // namespace doza
