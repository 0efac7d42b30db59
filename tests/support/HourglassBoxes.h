#pragma once
// The hourglass during long work, as a test sees it from a hook called in the middle of that work.
#include <QCursor>
#include <QGuiApplication>
#include <QString>
#include <utility>
#include <vector>

#include "platform/msgbox/MsgBox.h"

namespace doza::test {

// Whether the hourglass is up: the top pointer, or the one beneath the arrow that a box puts over it (the arrow is
// put back).
inline bool HourglassBeneath() {
    const QCursor *top = QGuiApplication::overrideCursor();
    if (top && top->shape() == Qt::ArrowCursor) {
        QGuiApplication::restoreOverrideCursor();
        const QCursor *below = QGuiApplication::overrideCursor();
        const bool waiting = below && below->shape() == Qt::WaitCursor;
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        return waiting;
    }
    return top && top->shape() == Qt::WaitCursor;
}

// For its lifetime records each box's prompt with whether the hourglass waited beneath it, answering はい to a
// Yes/No box and OK to any other.
class BoxesOverHourglass {
public:
    BoxesOverHourglass()
        : m_previous(SetMsgBoxHandler([this](const MsgBoxCall &call) {
              boxes.emplace_back(call.prompt, HourglassBeneath());
              return MsgBoxButtons(call.buttons) == vbYesNo ? int(vbYes) : int(vbOK);
          })) {}
    ~BoxesOverHourglass() { SetMsgBoxHandler(m_previous); }
    BoxesOverHourglass(const BoxesOverHourglass &) = delete;
    BoxesOverHourglass &operator=(const BoxesOverHourglass &) = delete;

    std::vector<std::pair<QString, bool>> boxes;

private:
    MsgBoxHandler m_previous;
};

} // namespace doza::test
