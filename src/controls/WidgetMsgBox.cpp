#include "controls/WidgetMsgBox.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <utility>
#include <vector>

namespace doza {

namespace {

struct ButtonDef {
    int result;
    const char *caption;
};

std::vector<ButtonDef> buttonsFor(int style) {
    switch (MsgBoxButtons(style)) {
    case vbOKCancel:
        return {{vbOK, "OK"}, {vbCancel, "キャンセル"}};
    case vbAbortRetryIgnore:
        return {{vbAbort, "中止"}, {vbRetry, "再試行"}, {vbIgnore, "無視"}};
    case vbYesNoCancel:
        return {{vbYes, "はい"}, {vbNo, "いいえ"}, {vbCancel, "キャンセル"}};
    case vbYesNo:
        return {{vbYes, "はい"}, {vbNo, "いいえ"}};
    case vbRetryCancel:
        return {{vbRetry, "再試行"}, {vbCancel, "キャンセル"}};
    default:
        return {{vbOK, "OK"}};
    }
}

QMessageBox::Icon iconFor(int style) {
    switch (MsgBoxIcon(style)) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Room the window manager takes in the title bar beside the title: the window icon and its buttons.
constexpr int kTitleBarControls = 128;

// Qt sizes a box by its text and buttons: a short prompt leaves too narrow a title bar, and the window
// manager cuts the title. A row as wide as the title needs keeps it whole.
void keepTitleWhole(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true); // title bars draw their text bold
    int need = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
    if (const QScreen *screen = box.screen())
        need = std::min(need, screen->availableGeometry().width() / 2);
    const QMargins m = grid->contentsMargins();
    grid->addItem(new QSpacerItem(std::max(0, need - m.left() - m.right()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The window the last box stood over. Between two boxes of one command the window manager has not yet handed
// the activation back to it and no window is named active: a box over the main window would bring that to the
// front over the screen the user works on.
QPointer<QWidget> &lastBoxParent() {
    static QPointer<QWidget> window;
    return window;
}

// The window a box stands over. At the first start the window manager may still name the splash just closed
// as the active window: a box made its child stood unpainted and took no key or click. Only a shown window
// can carry a box; failing that, the last box's window, the main window, or none.
QWidget *boxParent(QObject *owner) {
    // The screen that asks, unless a dialog stands over everything.
    auto *screen = qobject_cast<QWidget *>(owner);
    for (QWidget *w : {QApplication::activeModalWidget(), screen ? screen->window() : nullptr,
                       QApplication::activeWindow(), lastBoxParent().data()})
        if (w && w->isVisible())
            return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return nullptr;
}

// A box that comes up while the user is clicking (the map question after the version check's wait) would take
// a click meant for the window behind it as its answer: clicks come to its buttons only once it has stood a
// moment.
class LateClicksOnly : public QObject {
public:
    explicit LateClicksOnly(QMessageBox *box) : QObject(box) {
        for (QPushButton *b : box->findChildren<QPushButton *>())
            b->installEventFilter(this);
    }
    void shown() { m_since.start(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_early = !m_since.isValid() || m_since.elapsed() < kSettleMs;
            return m_early;
        case QEvent::MouseButtonRelease:
            return m_early;
        default:
            return false;
        }
    }

private:
    static constexpr int kSettleMs = 400;
    QElapsedTimer m_since;
    bool m_early = false;
};

} // namespace

int ShowWidgetMsgBox(const MsgBoxCall &call) {
    const std::vector<ButtonDef> defs = buttonsFor(call.buttons);
    int defaultIndex = MsgBoxDefaultButton(call.buttons);
    if (defaultIndex < 0 || defaultIndex >= static_cast<int>(defs.size()))
        defaultIndex = 0;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return defs[defaultIndex].result;

    QWidget *parent = boxParent(call.owner);
    lastBoxParent() = parent;
    QMessageBox box(parent);
    box.setWindowTitle(call.title);
    box.setIcon(iconFor(call.buttons));
    // Prompts are plain text: "<" in data must not switch to rich text.
    box.setTextFormat(Qt::PlainText);
    QString prompt = call.prompt;
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A long list (the files of a restore) would grow the box past the screen: its head is shown, the whole
    // text behind the details button.
    constexpr int kShownLines = 24;
    const QStringList lines = prompt.split(QLatin1Char('\n'));
    if (lines.size() > kShownLines + 4) {
        box.setText(lines.mid(0, kShownLines).join(QLatin1Char('\n')) + QStringLiteral("\n…"));
        box.setDetailedText(prompt);
    } else {
        box.setText(prompt);
    }

    // One role for all buttons keeps them in the VB order on every platform layout.
    std::vector<std::pair<QPushButton *, int>> buttons;
    QPushButton *cancel = nullptr;
    for (const ButtonDef &s : defs) {
        QPushButton *b = box.addButton(QString::fromUtf8(s.caption), QMessageBox::ActionRole);
        buttons.emplace_back(b, s.result);
        if (s.result == vbCancel)
            cancel = b;
    }
    keepTitleWhole(box);
    box.setDefaultButton(buttons[defaultIndex].first);
    // Escape (and the close box) answer Cancel; a lone OK button is answered by Escape as well.
    if (cancel)
        box.setEscapeButton(cancel);
    else if (call.buttons & kEscapeAnswersNo)
        for (const auto &[button, result] : buttons)
            if (result == vbNo)
                box.setEscapeButton(button);
    else if (buttons.size() == 1)
        box.setEscapeButton(buttons.front().first);

    // The hourglass of a long job must not hide the pointer over the question.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    auto *guard = new LateClicksOnly(&box);
    QTimer::singleShot(0, guard, [guard] { guard->shown(); });
    box.exec();
    if (busy)
        QGuiApplication::restoreOverrideCursor();
    QAbstractButton *clicked = box.clickedButton();
    for (const auto &[button, result] : buttons) {
        if (button == clicked)
            return result;
    }
    if (!cancel && (call.buttons & kEscapeAnswersNo) && MsgBoxButtons(call.buttons) == vbYesNo)
        return vbNo;
    return cancel ? vbCancel : defs[defaultIndex].result;
}

} // namespace doza
