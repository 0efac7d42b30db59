#include "app/ui/FrmVerCheck.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/VersionCheck.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"

namespace doza {

FrmVerCheck::FrmVerCheck(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    RegisterLoadedForm(this, QStringLiteral("FrmVerCheck"));
    setWindowTitle(QStringLiteral("最新バージョン情報"));

    imTxt = new QPlainTextEdit(this);
    imTxt->setObjectName(QStringLiteral("imTxt"));
    imTxt->setReadOnly(true);
    Chk = new QCheckBox(QStringLiteral("起動時に最新バージョン情報を表示しない"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    const char *captions[3] = {"ベストルホームページへ", "閉じる", "今すぐダウンロード"};
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        Cmd[i]->setAutoDefault(false);
    }
    connect(Cmd[0], &QPushButton::clicked, this, [] { ShellOpen(MakerHomePageAddress()); });
    connect(Cmd[1], &QPushButton::clicked, this, [this] {
        m_result = -1;
        accept();
    });
    connect(Cmd[2], &QPushButton::clicked, this, &FrmVerCheck::onDownload);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Cmd[0]);
    buttons->addStretch();
    buttons->addWidget(Cmd[2]);
    buttons->addWidget(Cmd[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imTxt);
    layout->addWidget(Chk);
    layout->addLayout(buttons);
    setFixedSize(520, 300);
}

int FrmVerCheck::Disp(int mode) {
    m_mode = mode;
    m_result = -1;
    imTxt->setPlainText(UpdateDialogMessage(mode));
    // Only a web address is handed to the browser: the version file comes from outside.
    Cmd[2]->setEnabled(mode != kVerCheckLatest && IsWebAddress(UpdateDownloadAddress(mode)));
    Chk->setChecked(UpdateDialogOffAtStartup());
    return ExecAndRead(this, [this] { return m_result; });
}

void FrmVerCheck::onDownload() {
    const QString address = UpdateDownloadAddress(m_mode);
    if (!IsWebAddress(address))
        return;
    if (MsgBox(QStringLiteral("先にシステムを終了します。"), vbOKCancel | vbQuestion) != vbOK)
        return;
    ShellOpen(address);
    m_result = 0;
    accept();
}

void FrmVerCheck::done(int r) {
    if (isVisible())
        SetUpdateDialogOffAtStartup(Chk->isChecked());
    QDialog::done(r);
}

} // namespace doza
