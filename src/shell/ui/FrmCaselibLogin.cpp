#include "shell/ui/FrmCaselibLogin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/CaseServiceLogin.h"

namespace doza {

FrmCaselibLogin::FrmCaselibLogin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    RegisterLoadedForm(this, QStringLiteral("FrmCaselibLogin"));
    setWindowTitle(QStringLiteral("事例ライブラリログイン情報"));

    for (int i = 0; i < 2; ++i) {
        Txt[i] = new QLineEdit(this);
        Txt[i]->setObjectName(QStringLiteral("Txt(%1)").arg(i));
    }
    Txt[1]->setEchoMode(QLineEdit::Password);
    Txt[1]->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    const char *captions[3] = {"登録", "キャンセル", "ログイン確認"};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        Cmd[i]->setAutoDefault(false);
    }
    connect(Cmd[0], &QPushButton::clicked, this, &FrmCaselibLogin::onRegister);
    connect(Cmd[1], &QPushButton::clicked, this, [this] {
        m_result = 2;
        hide();
    });
    connect(Cmd[2], &QPushButton::clicked, this, &FrmCaselibLogin::onTry);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("ログインID"), this), 0, 0);
    grid->addWidget(Txt[0], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("パスワード"), this), 1, 0);
    grid->addWidget(Txt[1], 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Cmd[2]);
    buttons->addStretch();
    buttons->addWidget(Cmd[0]);
    buttons->addWidget(Cmd[1]);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setMinimumWidth(420);
}

int FrmCaselibLogin::Disp() {
    m_result = 2;
    const CaselibLogin login = ReadCaselibLogin();
    Txt[0]->setText(login.id);
    Txt[1]->setText(login.password);
    // The close box and Esc only hide the dialog; the result keeps its last value.
    return ExecAndRead(this, [this] { return m_result; });
}

bool FrmCaselibLogin::validate() {
    if (Trim(Txt[0]->text()).isEmpty()) {
        MsgBox(QStringLiteral("ログインIDが入力されていません。"), vbInformation);
        return false;
    }
    if (Trim(Txt[1]->text()).isEmpty()) {
        MsgBox(QStringLiteral("パスワードが入力されていません。"), vbInformation);
        return false;
    }
    return true;
}

void FrmCaselibLogin::onRegister() {
    if (!validate())
        return;
    if (!StoreCaselibLogin(Txt[0]->text(), Txt[1]->text())) {
        MsgBox(QStringLiteral("ログイン情報を保存できませんでした。"), vbExclamation);
        return;
    }
    m_result = 1;
    hide();
}

void FrmCaselibLogin::onTry() {
    if (validate())
        OpenCaselibMap(Txt[0]->text(), Txt[1]->text(), QString(), QString(), QString());
}

} // namespace doza
