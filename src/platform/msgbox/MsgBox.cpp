/*
 * Sends each box to the one installed handler, or answers it from its style bits when there is
 * none. Handler, owner and failure callback are globals: MsgBoxOwnerScope and MsgBoxResponder
 * replace one while they live and put the previous one back, so they must end in reverse order of
 * creation.
 */
#include "platform/msgbox/MsgBox.h"

#include "platform/instance/ProgramFolder.h"

namespace doza {

namespace {
MsgBoxHandler g_handler;
QPointer<QObject> g_owner;
std::function<void(const QString &)> g_failure;

int defaultAnswer(int style)
{
    // Yes/No with the second button as default is 4 + 256 = 260: d is 1 and the answer vbNo. An
    // index beyond the box's buttons falls back to the first one.
    const int d = MsgBoxDefaultButton(style);
    switch (MsgBoxButtons(style)) {
    case vbOKCancel:
        return d == 1 ? vbCancel : vbOK;
    case vbAbortRetryIgnore:
        return d == 2 ? vbIgnore : d == 1 ? vbRetry : vbAbort;
    case vbYesNoCancel:
        return d == 2 ? vbCancel : d == 1 ? vbNo : vbYes;
    case vbYesNo:
        return d == 1 ? vbNo : vbYes;
    case vbRetryCancel:
        return d == 1 ? vbCancel : vbRetry;
    default:
        return vbOK;
    }
}
} // namespace

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    MsgBoxCall call{prompt, buttons, title.isEmpty() ? QString::fromUtf8(kAppTitle) : title, g_owner.data()};
    if (!g_handler)
        return defaultAnswer(buttons);
    return g_handler(call);
}

MsgBoxOwnerScope::MsgBoxOwnerScope(QObject *owner) : m_previous(g_owner) {
    g_owner = owner;
}

MsgBoxOwnerScope::~MsgBoxOwnerScope() {
    // If the earlier owner was destroyed meanwhile, its QPointer is already null and no dangling
    // owner comes back.
    g_owner = m_previous;
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler)
{
    MsgBoxHandler old = std::move(g_handler);
    g_handler = std::move(handler);
    return old;
}

MsgBoxResponder::MsgBoxResponder()
{
    // The handler captures this, which is why the class cannot be copied and its destructor takes
    // the handler out again.
    m_previous = SetMsgBoxHandler([this](const MsgBoxCall &call) {
        m_calls.push_back(call);
        if (m_queue.empty()) {
            if (g_failure)
                g_failure(QStringLiteral("unexpected message box: ") + call.prompt);
            return defaultAnswer(call.buttons);
        }
        Expected e = m_queue.front();
        m_queue.pop_front();
        // A wrong prompt is only reported; the queued answer is used up and returned all the same.
        if (!e.contains.isEmpty() && !call.prompt.contains(e.contains) && g_failure)
            g_failure(QStringLiteral("message box \"%1\" does not contain \"%2\"").arg(call.prompt, e.contains));
        return e.result;
    });
}

MsgBoxResponder::~MsgBoxResponder() { SetMsgBoxHandler(std::move(m_previous)); }

MsgBoxResponder &MsgBoxResponder::answer(int result, const QString &expectContains)
{
    m_queue.push_back({result, expectContains});
    return *this;
}

void MsgBoxResponder::setFailureReporter(std::function<void(const QString &)> report) { g_failure = std::move(report); }

} // namespace doza
