#include "cases/rates/ui/RateExchangeFrame.h"

#include <QDialog>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/ui/SI_JITEN_EXP.h"
#include "common/IniFiles.h"
#include "controls/FocusOrder.h"
#include "settings/ui/SI_SET_1_IMP.h"

namespace doza {

void RateExchangeFrame::build(QDialog *dialog, const QString &name, const QString &title,
                              const QString &startCaption) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    auto *root = new QVBoxLayout(dialog);
    auto *top = new QFrame(dialog);
    top->setObjectName(QStringLiteral("SSPanelTop"));
    lblTitle = new QLabel(title, top);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->addWidget(lblTitle);
    root->addWidget(top);
    AddSettingsTextFolderRow(dialog, root, ImText1[0], cmdTool1[0], cmdExp[0]);
    body = new QVBoxLayout;
    root->addLayout(body);
    SSPanel1[0] = new QLabel(QStringLiteral("複写しています...　"), dialog);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    SSPanel1[0]->hide();
    root->addWidget(SSPanel1[0]);
    CSMeter1 = new QProgressBar(dialog);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    meter(1, 0);
    root->addWidget(CSMeter1);
    Text1 = AddSettingsTextButtons(dialog, root, startCaption, CSCmdBtn1);
    ConnectRateFolderButtons(dialog, ImText1[0], cmdTool1[0], cmdExp[0]);
    QObject::connect(CSCmdBtn1[1], &QPushButton::clicked, dialog, &QDialog::reject);
    DisableSpinButtons(dialog);
    ImText1[0]->setText(DriveTxt_Read());
}

void RateExchangeFrame::meter(int maximum, int value) {
    CSMeter1->setRange(0, std::max(1, maximum));
    CSMeter1->setValue(value);
}

void RateExchangeFrame::endRun() {
    SSPanel1[0]->hide();
    SSPanel1[0]->repaint();
    Text1->clear();
    CSMeter1->setValue(0);
}

void RateExchangeFrame::rememberFolder() {
    DriveTxt_Write(ImText1[0]->text());
}

} // namespace doza
