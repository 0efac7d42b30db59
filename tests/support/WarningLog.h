#pragma once
// The warnings Qt prints while a test step runs (a view handed an editor it does not own, for one).
#include <QStringList>
#include <QtGlobal>

namespace doza::test {

// Collects the warnings printed while it lives; debug and info messages pass on as before.
class WarningLog {
public:
    WarningLog() {
        s_log = this;
        m_previous = qInstallMessageHandler(&WarningLog::handle);
    }
    ~WarningLog() {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &msg) {
        if (s_log && type != QtDebugMsg && type != QtInfoMsg)
            s_log->warnings << msg;
        else if (s_log && s_log->m_previous)
            s_log->m_previous(type, context, msg);
    }
    static inline WarningLog *s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
};

} // namespace doza::test
