#include "app/ui/FrmConnect.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/VersionCheck.h"
#include "controls/FormHelpers.h"

namespace doza {

FrmConnect::FrmConnect(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    RegisterLoadedForm(this, QStringLiteral("FrmConnect"));
    setWindowTitle(QStringLiteral("接続確認"));

    Label1 = new QLabel(QStringLiteral("インターネットとの接続確認を行いますか？"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    Label1->setFont(big);
    Label1->setStyleSheet(QStringLiteral("color: #800000;"));

    Label2 = new QLabel(
        QStringLiteral("※このフォームは、前回の接続確認で「いいえ」を選択したか、インターネットとの接続が出来"
                       "なかった場合に表示されます。"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    const char *captions[2] = {"はい", "いいえ"};
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        SSCommand[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        SSCommand[i]->setObjectName(QStringLiteral("SSCommand(%1)").arg(i));
        SSCommand[i]->setAutoDefault(false);
        SSCommand[i]->setMinimumWidth(120);
        buttons->addWidget(SSCommand[i]);
        connect(SSCommand[i], &QPushButton::clicked, this, [this, i] { answer(i == 0 ? 1 : 0); });
    }
    buttons->addStretch();
    SSCommand[0]->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    setFixedWidth(560);
    setFixedHeight(sizeHint().height());
}

bool FrmConnect::Disp() {
    exec();
    return true;
}

void FrmConnect::answer(int select) {
    versionCheck().intSelect = select;
    accept();
}

} // namespace doza
