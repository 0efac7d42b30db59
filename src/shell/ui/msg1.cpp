#include "shell/ui/msg1.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"

namespace doza {

msg1::msg1(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("msg1"));
    setWindowTitle(QStringLiteral("メッセージ"));
    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(Label1, 1);
    auto *buttons = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("はい"), QStringLiteral("いいえ"), QStringLiteral("すべて上書き"),
                                QStringLiteral("中止")};
    for (int i = 0; i < 4; ++i) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { answer(i); });
        buttons->addWidget(Command1[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    Label1->setText(appContext().gszMsg1Text);
}

int msg1::Disp() {
    if (!appContext().gszMsg1Caption.isEmpty())
        setWindowTitle(appContext().gszMsg1Caption);
    // Closing the window any other way stops the run rather than overwriting.
    appContext().giMsg1Answer = 3;
    exec();
    return appContext().giMsg1Answer;
}

bool msg1::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Label1->setText(appContext().gszMsg1Text);
    return QDialog::event(e);
}

void msg1::answer(int index) {
    appContext().giMsg1Answer = index;
    accept();
}

void InstallOverwriteQuestion() {
    SetOverwriteQuestion([] {
        msg1 box(QApplication::activeWindow());
        return box.Disp();
    });
}

} // namespace doza
