#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/DialogButtons.h"

namespace doza {
namespace {

// Enter in a key input of a dialog runs the input's own step and no button; a declared default still works.
TEST(DialogButtons, EnterInAnInputPressesOnlyADeclaredDefault) {
    InstallNoAutoDefaultButtons();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *input = new QLineEdit(&dialog);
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
    EXPECT_EQ(pressed, 1);
}

} // namespace
} // namespace doza
