// A failure thrown by any kind of handler is caught in the application's dispatch of the event: one standard
// error box, no exception out of the event, and the window goes on working.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "controls/Application.h"
#include "controls/ToolBars.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsError.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

// A screen whose toolbar action, button, key filter, close handling and queued work all run one command,
// wired as the screens wire theirs: straight to the signal or the event, with no guard of their own.
class Screen : public QWidget {
public:
    Screen() {
        auto *layout = new QVBoxLayout(this);
        bar = new QToolBar(this);
        action = bar->addAction(QStringLiteral("実行"));
        QObject::connect(action, &QAction::triggered, this, [this] { run(); });
        button = new QPushButton(QStringLiteral("実行"), this);
        QObject::connect(button, &QPushButton::clicked, this, [this] { run(); });
        input = new QLineEdit(this);
        input->installEventFilter(this);
        layout->addWidget(bar);
        layout->addWidget(button);
        layout->addWidget(input);
        resize(300, 200);
    }
    void run() {
        ++runs;
        if (failure)
            std::rethrow_exception(std::exchange(failure, nullptr));
    }
    QToolBar *bar;
    QAction *action;
    QPushButton *button;
    QLineEdit *input;
    int runs = 0;
    std::exception_ptr failure; // thrown by the next run only
    QString closeFailure;       // thrown by every close while set
    QString focusFailure;       // thrown by every focus on the input while set

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == input && event->type() == QEvent::FocusIn && !focusFailure.isEmpty())
            throw DbError(dberr::Unrecognised, focusFailure);
        if (watched == input && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_F4) {
            run();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    void closeEvent(QCloseEvent *event) override {
        if (!closeFailure.isEmpty())
            throw DbError(dberr::Damaged, closeFailure);
        QWidget::closeEvent(event);
    }
};

void focusIn(QWidget *w, Qt::FocusReason reason) {
    QFocusEvent focus(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(w, &focus);
}

void pressF4(QWidget *w) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &key);
}

TEST(ApplicationTest, TheTestsRunInTheProgramsApplicationObject) {
    EXPECT_NE(dynamic_cast<Application *>(QCoreApplication::instance()), nullptr);
}

TEST(ApplicationTest, AFailureInAnyKindOfHandlerShowsOneErrorBoxAndTheScreenGoesOn) {
    struct Case {
        const char *kind;
        std::function<void(Screen &)> act;
    };
    const Case cases[] = {
        {"toolbar action", [](Screen &s) { test::ClickAsUser(s.bar->widgetForAction(s.action)); }},
        {"button", [](Screen &s) { test::ClickAsUser(s.button); }},
        {"event filter", [](Screen &s) { pressF4(s.input); }},
        {"queued call",
         [](Screen &s) {
             QTimer::singleShot(0, &s, [&s] { s.run(); });
             QCoreApplication::processEvents();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        Screen screen;
        screen.show();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Unrecognised));
        screen.failure = std::make_exception_ptr(DbError(dberr::Unrecognised, QStringLiteral("壊れています")));
        EXPECT_NO_THROW(c.act(screen));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(screen.runs, 1);

        // The same command works the next time, and the other controls still take input.
        c.act(screen);
        EXPECT_EQ(screen.runs, 2);
        EXPECT_EQ(boxes.calls().size(), 1u);
        test::TypeInto(screen.input, QStringLiteral("ab"));
        EXPECT_EQ(screen.input->text(), QStringLiteral("ab"));
        EXPECT_TRUE(screen.isVisible());
    }
}

// A close whose handling failed leaves the window open and working; closed again it goes, whether or not its
// handling fails again, so no window can hold the program.
TEST(ApplicationTest, AFailedCloseKeepsTheWindowOpenOnce) {
    for (const bool failsAgain : {false, true}) {
        SCOPED_TRACE(failsAgain);
        Screen screen;
        screen.show();
        screen.closeFailure = QStringLiteral("壊れています");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Damaged));
        bool closed = true;
        EXPECT_NO_THROW(closed = screen.close());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_FALSE(closed);
        EXPECT_TRUE(screen.isVisible());
        test::ClickAsUser(screen.button);
        EXPECT_EQ(screen.runs, 1);

        if (failsAgain)
            boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Damaged));
        else
            screen.closeFailure.clear();
        EXPECT_TRUE(screen.close());
        EXPECT_FALSE(screen.isVisible());
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), failsAgain ? 2u : 1u);
    }
}

// The focus that comes back to a window when its error box closes runs the failing focus handler again: the
// same box is not shown once more, which would never end, until the user's next key or click.
TEST(ApplicationTest, FocusComingBackAfterTheBoxDoesNotRepeatIt) {
    Screen screen;
    screen.show();
    screen.focusFailure = QStringLiteral("壊れています");
    QPushButton ok; // the box's button, clicked to close it
    QStringList shown;
    const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &box) {
        shown << box.prompt;
        test::ClickAsUser(&ok);
        return int(vbOK);
    });
    focusIn(screen.input, Qt::MouseFocusReason);
    EXPECT_EQ(shown.size(), 1);
    focusIn(screen.input, Qt::ActiveWindowFocusReason);
    focusIn(screen.input, Qt::PopupFocusReason);
    EXPECT_EQ(shown.size(), 1);

    // Another failure is shown at once; the same one again after the user has done something.
    screen.focusFailure = QStringLiteral("読めません");
    focusIn(screen.input, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(shown.size(), 2);
    test::ClickAsUser(screen.button);
    focusIn(screen.input, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(shown.size(), 3);
    SetMsgBoxHandler(previous);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("ｴﾗｰ原因：読めません")));
    EXPECT_EQ(shown[2], shown[1]);
}

// A command that reports its own failure through RunGuarded inside a handler leaves nothing for the dispatch:
// one box, not two.
TEST(ApplicationTest, AGuardedCommandInsideAHandlerGivesOneBox) {
    QPushButton button;
    bool after = false;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        RunGuarded([] { throw DbError(dberr::Damaged, QStringLiteral("x")); });
        after = true;
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：%1").arg(dberr::Damaged));
    test::ClickAsUser(&button);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_TRUE(after);
}

} // namespace
} // namespace doza
