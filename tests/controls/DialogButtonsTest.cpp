/*
 * Checks which button, if any, the Enter key presses in a dialog and on a plain window once
 * InstallNoAutoDefaultButtons has been called. Key events are sent straight to the input or to the
 * focused button, and counters on the click signals tell what was pressed. Both tests make the
 * install call themselves, so either can run alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

#include "controls/DialogButtons.h"

namespace doza {
namespace {

// Enter in a key input of a dialog runs the input's own step and no button; a declared default still works.
TEST(DialogButtons, EnterInAnInputPressesOnlyADeclaredDefault) {
    InstallNoAutoDefaultButtons();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *input = new QLineEdit(&dialog);
    // Qt makes a push button inside a dialog an automatic default, so without the install call
    // Enter in the input would press this one.
    auto *first = new QPushButton(QStringLiteral("抽出"), &dialog);
    layout->addWidget(input);
    layout->addWidget(first);
    int pressed = 0, entered = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++pressed; });
    QObject::connect(input, &QLineEdit::returnPressed, [&] { ++entered; });
    dialog.show();
    input->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(input, &enter);
    // The line edit emits returnPressed and then lets the key go on to the dialog, so both
    // counters are needed to tell the two effects apart.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(pressed, 0);

    QDialog declared;
    auto *layout2 = new QVBoxLayout(&declared);
    auto *input2 = new QLineEdit(&declared);
    auto *ok = new QPushButton(QStringLiteral("OK"), &declared);
    ok->setDefault(true);
    layout2->addWidget(input2);
    layout2->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    declared.show();
    input2->setFocus();
    QKeyEvent enter2(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(input2, &enter2);
    // The counter is shared with the first dialog and was still 0, so this one press comes from
    // the declared default.
    EXPECT_EQ(pressed, 1);
}

// Enter on the button that has the focus presses it, in a dialog and on a screen alike; not a check box, a
// disabled button or a button without the focus.
TEST(DialogButtons, EnterPressesTheFocusedCommandButtonOnEveryKindOfWindow) {
    InstallNoAutoDefaultButtons();
    struct Case {
        const char *what;
        // Called with null, since the window made here is the top level; the test owns it and
        // deletes it with its children.
        std::function<QWidget *(QWidget *)> window; // the top level holding the page
        std::function<QAbstractButton *(QWidget *)> button;
        bool pressed;
    };
    const auto pushButton = [](QWidget *page) { return new QPushButton(QStringLiteral("実行"), page); };
    const auto dialog = [](QWidget *) -> QWidget * { return new QDialog; };
    const auto screen = [](QWidget *) -> QWidget * { return new QWidget; };
    const std::vector<Case> cases = {
        {"dialog", dialog, pushButton, true},
        {"screen", screen, pushButton, true},
        {"tool button", screen,
         [](QWidget *page) -> QAbstractButton * {
             auto *b = new QToolButton(page);
             b->setText(QStringLiteral("印刷"));
             b->setFocusPolicy(Qt::StrongFocus);
             return b;
         },
         true},
        {"check box", dialog, [](QWidget *page) -> QAbstractButton * { return new QCheckBox(page); }, false},
        {"disabled", screen,
         [](QWidget *page) -> QAbstractButton * {
             auto *b = new QPushButton(QStringLiteral("保存"), page);
             b->setEnabled(false);
             return b;
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QWidget> top(c.window(nullptr));
        auto *layout = new QVBoxLayout(top.get());
        auto *input = new QLineEdit(top.get());
        QAbstractButton *button = c.button(top.get());
        // A second push button that never has the focus: a click on it would mean that Enter had
        // fallen through to some other button of the window.
        auto *other = new QPushButton(QStringLiteral("戻る"), top.get());
        layout->addWidget(input);
        layout->addWidget(button);
        layout->addWidget(other);
        int pressed = 0, otherPressed = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++pressed; });
        QObject::connect(other, &QAbstractButton::clicked, [&] { ++otherPressed; });
        top->show();
        // A widget reports the focus only while its window is the active one.
        QApplication::setActiveWindow(top.get());
        button->setFocus();
        // The disabled button cannot take the focus, so in that case the key goes to the input,
        // where a user's key would go.
        QWidget *target = button->hasFocus() ? static_cast<QWidget *>(button) : input;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_EQ(pressed, c.pressed ? 1 : 0);
        EXPECT_EQ(otherPressed, 0);
        // Enter in the input still belongs to the input.
        input->setFocus();
        // The keypad's Enter is a different key code from Return, and this covers it as well. The
        // counts must stay as they were after the first key.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::sendEvent(input, &again);
        EXPECT_EQ(pressed, c.pressed ? 1 : 0);
        EXPECT_EQ(otherPressed, 0);
    }
}

} // namespace
} // namespace doza
