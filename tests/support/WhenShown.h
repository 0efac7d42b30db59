#pragma once
// Answers a modal Disp from a test: runs `act` on the modal window of type T once it is up.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace doza::test {

// Gives up after a few hundred turns of the event loop.
template <class T> void whenShown(std::function<void(T *)> act, int turns = 500) {
    QTimer::singleShot(0, [act, turns] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget())) {
            const QPointer<T> alive(w);
            act(w);
            // A dialog the answer left open would hold the test forever.
            if (alive && alive->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                alive->close();
            }
            return;
        }
        if (turns > 0)
            whenShown<T>(act, turns - 1);
        else
            ADD_FAILURE() << "the dialog did not show";
    });
}

} // namespace doza::test
