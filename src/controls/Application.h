#pragma once
// The application object of the program and of the tests. Every event passes through its dispatch, so a
// failure thrown by an event handler, an event filter, a slot that a signal runs inside one or a queued call
// shows the standard error box there (as RunGuarded shows it) and the event counts as handled: no exception
// reaches the event loop.
#include <QApplication>
#include <QPointer>

namespace doza {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    QPointer<QObject> m_keptOpen; // the window whose last close failed and was refused
};

} // namespace doza
