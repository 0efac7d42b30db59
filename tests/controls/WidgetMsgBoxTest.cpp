/*
 * Brings up real message boxes and checks their buttons, result, owner window, text and cursor.
 * The call that shows a box blocks until the box is answered, so each test first calls actOnBox,
 * whose timer fires inside the box's own event loop, records the box in a Seen and runs the test's
 * action. That action has to lead to the box closing, or the test never gets past the call. What
 * was recorded is checked after the call returns.
 */
#include "controls/WidgetMsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "controls/MainWindow.h"
#include "platform/cursor/Hourglass.h"
#include "support/WidgetKeys.h"

namespace doza {
namespace {

// What one box showed, taken before the test's action runs. Captions are appended, so each box
// needs a fresh Seen.
struct Seen {
    QStringList captions; // left to right
    QString defaultCaption;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Waits for the box to appear, records it, then acts on it.
void actOnBox(Seen &seen, std::function<void(QMessageBox *)> act) {
    // The timer has no parent and goes away by itself once it has found a box. It holds seen by
    // reference, so seen must live until the box is answered; act is copied.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, act] {
        // Until a visible message box is the active modal widget, a tick does nothing and the next
        // one comes 10 ms later.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before act runs, so that no further tick records the same box while it stays
        // open, as it does where the answer comes 500 ms later. The timer is still emitting its
        // signal here, hence deleteLater and not delete.
        timer->stop();
        timer->deleteLater();
        QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        // findChildren follows the object tree, not the screen, so the buttons are put in order of
        // their global x position.
        std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton *b : buttons) {
            if (b->isVisible())
                seen.captions << b->text();
        }
        // Without a default button the caption stays empty.
        if (box->defaultButton())
            seen.defaultCaption = box->defaultButton()->text();
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        act(box);
    });
    timer->start();
}

// Makes an action that presses the button with this caption. If there is none, it notes the
// failure and closes the box itself, because a box left open would block the test for good.
std::function<void(QMessageBox *)> click(const QString &caption) {
    return [caption](QMessageBox *box) {
        for (QPushButton *b : box->findChildren<QPushButton *>()) {
            if (b->text() == caption) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << caption.toStdString();
        box->done(0);
    };
}

// The events go straight to the widget, so the result does not depend on which window has the
// keyboard focus.
void pressKey(QWidget *w, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

std::function<void(QMessageBox *)> key(Qt::Key k) {
    return [k](QMessageBox *box) { pressKey(box, k); };
}

const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("キャンセル");
const QString kAbort = QStringLiteral("中止");
const QString kRetry = QStringLiteral("再試行");
const QString kIgnore = QStringLiteral("無視");
const QString kYes = QStringLiteral("はい");
const QString kNo = QStringLiteral("いいえ");

TEST(WidgetMsgBoxTest, ButtonSetsCaptionsOrderDefaultsAndResults) {
    struct Case {
        int style;
        QStringList captions;
        QString defaultCaption;
        QString press;
        int result;
    };
    // Default buttons count from the left: vbAbortRetryIgnore with vbDefaultButton2 makes 再試行 the
    // default. Several rows press a button other than the default, which shows that the result
    // follows the press: the second row has キャンセル as default, presses OK and expects vbOK.
    const Case cases[] = {
        {vbOKOnly, {kOk}, kOk, kOk, vbOK},
        {vbOKCancel | vbDefaultButton2, {kOk, kCancel}, kCancel, kOk, vbOK},
        {vbAbortRetryIgnore, {kAbort, kRetry, kIgnore}, kAbort, kIgnore, vbIgnore},
        {vbAbortRetryIgnore | vbDefaultButton2, {kAbort, kRetry, kIgnore}, kRetry, kRetry, vbRetry},
        {vbYesNoCancel | vbDefaultButton3, {kYes, kNo, kCancel}, kCancel, kNo, vbNo},
        {vbYesNo, {kYes, kNo}, kYes, kYes, vbYes},
        {vbYesNo | vbDefaultButton3, {kYes, kNo}, kYes, kNo, vbNo}, // out of range: the first
        {vbRetryCancel, {kRetry, kCancel}, kRetry, kCancel, vbCancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Seen seen;
        actOnBox(seen, click(c.press));
        EXPECT_EQ(ShowWidgetMsgBox({QStringLiteral("prompt"), c.style, QStringLiteral("t")}), c.result);
        EXPECT_EQ(seen.captions, c.captions);
        EXPECT_EQ(seen.defaultCaption, c.defaultCaption);
    }
}

TEST(WidgetMsgBoxTest, EnterPressesTheDefaultAndEscapeCancels) {
    struct Case {
        int style;
        Qt::Key key;
        int result;
    };
    // Return takes the default, here the second of はい, いいえ and キャンセル, so vbNo. Escape gives
    // vbCancel where the set has a cancel button, and vbOK where OK is the only button.
    const Case cases[] = {
        {vbYesNoCancel | vbDefaultButton2, Qt::Key_Return, vbNo},
        {vbYesNoCancel, Qt::Key_Escape, vbCancel},
        {vbOKCancel, Qt::Key_Escape, vbCancel},
        {vbRetryCancel, Qt::Key_Escape, vbCancel},
        {vbOKOnly, Qt::Key_Escape, vbOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Seen seen;
        actOnBox(seen, key(c.key));
        EXPECT_EQ(ShowWidgetMsgBox({QStringLiteral("p"), c.style, QStringLiteral("t")}), c.result);
    }
}

TEST(WidgetMsgBoxTest, EscapeDoesNothingWithoutCancel) {
    Seen seen;
    actOnBox(seen, [](QMessageBox *box) {
        // The visibility check tells Escape and the click apart, since the expected vbNo alone
        // would not show which of them closed the box.
        pressKey(box, Qt::Key_Escape);
        // Still open: answer it.
        EXPECT_TRUE(box->isVisible());
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("いいえ"))
                b->click();
    });
    EXPECT_EQ(ShowWidgetMsgBox({QStringLiteral("p"), vbYesNo | vbQuestion, QStringLiteral("t")}), vbNo);
}

// A window still named active after it was hidden (the splash at the first start) does not carry the box: the
// box stands over the shown main window.
TEST(WidgetMsgBoxTest, TheBoxStandsOverAShownWindowNotAHiddenActiveOne) {
    MainWindow main;
    main.show();
    QWidget splash;
    splash.show();
    QApplication::setActiveWindow(&splash);
    splash.hide();
    // Starts as the wrong answer, so the test fails if the action never stores the box's parent.
    QWidget *over = &splash;
    Seen seen;
    actOnBox(seen, [&over](QMessageBox *box) {
        over = box->parentWidget();
        box->done(0);
    });
    ShowWidgetMsgBox({QStringLiteral("p"), vbOKOnly, QStringLiteral("t")});
    EXPECT_EQ(over, &main);
}

// Between two boxes of one command (a question, then the count of what was done) the window manager has not yet
// handed the activation back to the screen, and no window is named active: the second box stands over the screen
// again, not over the main window, which would come to the front and hide the screen.
TEST(WidgetMsgBoxTest, TheNextBoxStandsOverTheScreenTheLastOneStoodOver) {
    MainWindow main;
    main.show();
    QWidget screen;
    screen.show();
    QApplication::setActiveWindow(&screen);
    QWidget *over[2] = {};
    // Each round writes its box's parent straight into its own element of over.
    for (QWidget *&o : over) {
        Seen seen;
        actOnBox(seen, [&o](QMessageBox *box) {
            o = box->parentWidget();
            box->done(0);
        });
        ShowWidgetMsgBox({QStringLiteral("p"), vbOKOnly, QStringLiteral("t")});
        // From here no window is active, so the second box has to find the screen through the one
        // before it.
        QApplication::setActiveWindow(nullptr);
    }
    EXPECT_EQ(over[0], &screen);
    EXPECT_EQ(over[1], &screen);
}

// A box asked for a screen (its folder dialog just closed, the main window named active or none) stands over that
// screen's window, so the main window does not come to the front over it.
TEST(WidgetMsgBoxTest, TheBoxStandsOverTheScreenThatAsks) {
    MainWindow main;
    main.show();
    QWidget screen;
    // The owner passed below is this child, yet the box is expected over the window that holds it.
    QWidget *input = new QWidget(&screen);
    screen.show();
    // The casts give both elements the same type, without which the braced list could not be
    // deduced.
    for (QWidget *active : {static_cast<QWidget *>(&main), static_cast<QWidget *>(nullptr)}) {
        QApplication::setActiveWindow(active);
        QWidget *over = nullptr;
        Seen seen;
        actOnBox(seen, [&over](QMessageBox *box) {
            over = box->parentWidget();
            box->done(0);
        });
        // The input is named both by this scope, which lasts until the end of the round, and in
        // the request itself.
        const MsgBoxOwnerScope scope(input);
        ShowWidgetMsgBox({QStringLiteral("p"), vbOKOnly, QStringLiteral("t"), input});
        EXPECT_EQ(over, &screen);
    }
}

// A click that arrives as the box comes up (meant for the window behind it) answers nothing; a click once the box
// has stood a moment answers it.
TEST(WidgetMsgBoxTest, AClickAsTheBoxComesUpAnswersNothing) {
    Seen seen;
    bool stillOpen = false;
    actOnBox(seen, [&stillOpen](QMessageBox *box) {
        QPushButton *yes = nullptr;
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("はい"))
                yes = b;
        ASSERT_NE(yes, nullptr);
        const auto clickYes = [yes] { test::ClickAsUser(yes); };
        // This click comes as soon as the timer has seen the box. Whether the box survived it must
        // be noted now, because the box is closed by the time the call returns.
        clickYes();
        stillOpen = box->isVisible();
        // This click answers the box. With box as its context it is dropped if the box is
        // destroyed first, so yes is not used after its owner is gone.
        QTimer::singleShot(500, box, clickYes);
    });
    EXPECT_EQ(ShowWidgetMsgBox({QStringLiteral("p"), vbYesNo | vbQuestion, QStringLiteral("t")}), vbYes);
    EXPECT_TRUE(stillOpen);
}

// A question whose いいえ leaves everything as it is takes Escape as いいえ.
TEST(WidgetMsgBoxTest, EscapeAnswersNoWhereTheQuestionAllowsIt) {
    Seen seen;
    actOnBox(seen, key(Qt::Key_Escape));
    EXPECT_EQ(ShowWidgetMsgBox({QStringLiteral("p"), vbYesNo | vbQuestion | kEscapeAnswersNo, QStringLiteral("t")}),
              vbNo);
    // The flag changes what Escape does and adds no button.
    EXPECT_EQ(seen.captions, (QStringList{kYes, kNo}));
}

TEST(WidgetMsgBoxTest, PromptTitleAndIcon) {
    struct Case {
        int icon;
        QMessageBox::Icon shown;
    };
    const Case cases[] = {{vbCritical, QMessageBox::Critical},
                          {vbQuestion, QMessageBox::Question},
                          {vbExclamation, QMessageBox::Warning},
                          {vbInformation, QMessageBox::Information},
                          {0, QMessageBox::NoIcon}};
    for (const Case &c : cases) {
        Seen seen;
        actOnBox(seen, click(kOk));
        // The CR LF breaks must come out as plain LF, and <二行目> must stay in the text as written.
        // An icon value of 0 leaves the style at vbOKOnly alone and shows no icon.
        ShowWidgetMsgBox({QStringLiteral("一行目\r\n<二行目>\r\n"), vbOKOnly | c.icon, QStringLiteral("確認")});
        EXPECT_EQ(seen.icon, c.shown);
        EXPECT_EQ(seen.title, QStringLiteral("確認"));
        EXPECT_EQ(seen.text, QStringLiteral("一行目\n<二行目>\n"));
    }
}

// A short prompt still leaves the title bar room for the whole title beside the window's icon and buttons.
TEST(WidgetMsgBoxTest, AShortPromptKeepsTheTitleWhole) {
    int width = 0;
    int titleWidth = 0;
    Seen seen;
    actOnBox(seen, [&](QMessageBox *box) {
        // The window manager draws the title bar, so the title's width is estimated with the box's
        // own font in bold.
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->frameGeometry().width();
        box->defaultButton()->click();
    });
    ShowWidgetMsgBox({QStringLiteral("完了しました。"), vbOKOnly | vbInformation, QStringLiteral("Doza2027")});
    // 120 pixels are kept for what stands beside the title: a title 80 wide needs a frame of at
    // least 200.
    EXPECT_GE(width, titleWidth + 120) << "title " << titleWidth;
}

TEST(WidgetMsgBoxTest, ALongListShowsItsHeadAndKeepsTheWholeTextBehindTheDetails) {
    QStringList names;
    for (int i = 1; i <= 200; ++i)
        names << QStringLiteral("MST_%1.MDB").arg(i, 3, 10, QLatin1Char('0'));
    // Two breaks after the heading and 199 between the names make 201 in all. The box itself must
    // show fewer than 30 of them, while the details hold the prompt unchanged.
    const QString prompt = QStringLiteral("復元終了しました！\n\n") + names.join(QLatin1Char('\n'));
    Seen seen;
    QString details;
    actOnBox(seen, [&details](QMessageBox *box) {
        details = box->detailedText();
        box->defaultButton()->click();
    });
    EXPECT_EQ(ShowWidgetMsgBox({prompt, vbOKOnly | vbInformation, QStringLiteral("t")}), vbOK);
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("復元終了しました！\n\nMST_001.MDB\n")));
    EXPECT_LT(seen.text.count(QLatin1Char('\n')), 30);
    EXPECT_EQ(details, prompt);
}

TEST(WidgetMsgBoxTest, InstalledServicesAnswerMsgBox) {
    // The handler is cleared first, so that the box below comes from what InstallWidgetServices
    // sets up. The earlier handler is kept and put back before the checks, so tests that run later
    // find it again.
    MsgBoxHandler previous = SetMsgBoxHandler(nullptr);
    InstallWidgetServices();
    Seen seen;
    actOnBox(seen, click(kYes));
    const int result = MsgBox(QStringLiteral("保存しますか？"), vbYesNo | vbQuestion);
    SetMsgBoxHandler(std::move(previous));
    EXPECT_EQ(result, vbYes);
    // The call gave no title, so this one is the default.
    EXPECT_EQ(seen.title, QStringLiteral("Doza2027"));
}

TEST(WidgetMsgBoxTest, ArrowPointerOverTheBoxDuringHourglass) {
    // Stays in force for the whole test. Qt keeps override cursors on a stack, so the box can lay
    // an arrow over the hourglass and must take it off again when it closes.
    HourglassCursor busy;
    Seen seen;
    // Starts as the wrong shape, so the check fails if the action never ran.
    Qt::CursorShape during = Qt::WaitCursor;
    actOnBox(seen, [&during](QMessageBox *box) {
        during = QGuiApplication::overrideCursor()->shape();
        box->defaultButton()->click();
    });
    ShowWidgetMsgBox({QStringLiteral("p"), vbOKOnly, QStringLiteral("t")});
    EXPECT_EQ(during, Qt::ArrowCursor);
    // overrideCursor gives null when no override is set, and the next line reads through it. Null
    // here would mean that the box had removed the hourglass along with its own arrow.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

} // namespace
} // namespace doza
