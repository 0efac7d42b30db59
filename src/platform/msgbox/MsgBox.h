#pragma once
// The VB message box, reachable from logic code that has no widgets. The user interface installs the
// real box at start-up; tests install a MsgBoxResponder that answers boxes in order.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace doza {

enum VbMsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    // Not of VB: Escape answers いいえ (a Yes/No box otherwise takes no Escape), for a question whose いいえ
    // leaves everything as it is.
    kEscapeAnswersNo = 0x10000,
};

enum VbMsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

inline int MsgBoxButtons(int style) { return style & 0x0F; }
inline int MsgBoxIcon(int style) { return style & 0xF0; }
inline int MsgBoxDefaultButton(int style) { return (style & 0xF00) / 256; } // 0-based

struct MsgBoxCall {
    QString prompt;
    int buttons = vbOKOnly;
    QString title; // already defaulted to the program title
    // The screen that asks (MsgBoxOwnerScope), nullptr when none: the box stands over its window.
    QObject *owner = nullptr;
};

// While one lives, the boxes asked name `owner` as the screen they stand over: right after a dialog of the
// screen closes the window manager may not yet have handed the activation back to it, and a box over the main
// window would bring that to the front over the screen. Scopes nest; a destroyed owner counts as none.
class MsgBoxOwnerScope {
public:
    explicit MsgBoxOwnerScope(QObject *owner);
    ~MsgBoxOwnerScope();
    MsgBoxOwnerScope(const MsgBoxOwnerScope &) = delete;
    MsgBoxOwnerScope &operator=(const MsgBoxOwnerScope &) = delete;

private:
    QPointer<QObject> m_previous;
};

using MsgBoxHandler = std::function<int(const MsgBoxCall &)>;

// Shows a box and returns the VB result. The empty title means the program title.
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = QString());

// Installs the handler that shows boxes; returns the previous one. An empty handler answers every box
// with its default button without showing anything.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

// Test helper: answers the boxes in the order queued; an unexpected box fails the test through the
// failure callback (set by the test framework glue) and is answered with its default button.
class MsgBoxResponder {
public:
    MsgBoxResponder();
    ~MsgBoxResponder();
    MsgBoxResponder(const MsgBoxResponder &) = delete;
    MsgBoxResponder &operator=(const MsgBoxResponder &) = delete;

    // Queues an answer; the optional text must be contained in the box's prompt.
    MsgBoxResponder &answer(int result, const QString &expectContains = QString());
    const std::vector<MsgBoxCall> &calls() const { return m_calls; }
    bool allAnswered() const { return m_queue.empty(); }

    static void setFailureReporter(std::function<void(const QString &)> report);

private:
    struct Expected {
        int result;
        QString contains;
    };
    std::deque<Expected> m_queue;
    std::vector<MsgBoxCall> m_calls;
    MsgBoxHandler m_previous;
};

} // namespace doza
