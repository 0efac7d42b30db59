#include "app/ui/SI_Ver.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/Startup.h"
#include "app/VersionCheck.h"
#include "app/ui/SI_st.h"
#include "common/ShellOps.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"

namespace doza {

namespace {

void makeBold(QLabel *label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace

SI_Ver::SI_Ver(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("SI_Ver"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setFixedSize(TwipsToPixels(6495), TwipsToPixels(5700));

    const MakerContacts contacts = ReadMakerContacts();
    auto *layout = new QVBoxLayout(this);
    auto *product = new QLabel(QStringLiteral("dorodazurizezirer"), this);
    QFont big = product->font();
    big.setPointSize(14);
    product->setFont(big);
    layout->addWidget(product);
    auto *versionRow = new QHBoxLayout;
    lblVersion[0] = new QLabel(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), this);
    lblVersion[1] = new QLabel(ProgramVersionText(), this);
    lblVersion[1]->setObjectName(QStringLiteral("lblVersion_1"));
    versionRow->addWidget(lblVersion[0]);
    versionRow->addWidget(lblVersion[1], 1);
    layout->addLayout(versionRow);
    for (const QString &office : contacts.offices)
        layout->addWidget(new QLabel(office, this));
    if (!contacts.mapPermission.isEmpty())
        layout->addWidget(new QLabel(contacts.mapPermission, this));

    auto *grid = new QGridLayout;
    Email = new QLabel(contacts.email, this);
    Email->setObjectName(QStringLiteral("Email"));
    URL = new QLabel(contacts.url, this);
    URL->setObjectName(QStringLiteral("URL"));
    for (QLabel *link : {Email, URL}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    grid->addWidget(new QLabel(QStringLiteral("E-mail："), this), 0, 0);
    grid->addWidget(Email, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("URL："), this), 1, 0);
    grid->addWidget(URL, 1, 1);
    layout->addLayout(grid);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    Command2 = new QPushButton(QStringLiteral("最新バージョンチェック"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("閉じる"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(Command2, &QPushButton::clicked, this, &SI_Ver::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    DisableSpinButtons(this);
    CenterFormOnScreen(this);
}

void SI_Ver::Disp() {
    exec();
}

void SI_Ver::Email_Click() {
    makeBold(Email);
    if (!Email->text().isEmpty())
        ShellOpen(QStringLiteral("mailto:") + Email->text());
}

void SI_Ver::URL_Click() {
    makeBold(URL);
    if (!URL->text().isEmpty())
        ShellOpen(URL->text());
}

void SI_Ver::Command2_Click() {
    // 0 means the program is closing for an update: the box goes with it.
    if (RunVersionCheck(0) == 0)
        reject();
}

bool SI_Ver::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Email)
            Email_Click();
        else if (watched == URL)
            URL_Click();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace doza
