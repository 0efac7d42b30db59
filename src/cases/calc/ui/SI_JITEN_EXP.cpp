#include "cases/calc/ui/SI_JITEN_EXP.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/RateTableCopy.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "settings/ui/SI_SET_1_IMP.h"

namespace doza {

void ConnectRateFolderButtons(QDialog *dialog, QLineEdit *folder, QPushButton *browse, QPushButton *viewer) {
    QObject::connect(browse, &QPushButton::clicked, dialog, [dialog, folder] {
        BrowseIntoBox(dialog, folder);
    });
    QObject::connect(viewer, &QPushButton::clicked, dialog, [folder] { ShowFolderContents(folder->text()); });
}

SI_JITEN_EXP::SI_JITEN_EXP(const GridModel &rates, QWidget *parent) : QDialog(parent), m_rates(rates) {
    setObjectName(QStringLiteral("SI_JITEN_EXP"));
    setWindowTitle(QStringLiteral("ファイル複写"));
    auto *root = new QVBoxLayout(this);
    AddSettingsTextFolderRow(this, root, ImText1[0], cmdTool1[0], cmdExp[0]);
    SSPanel1[0] = new QLabel(QStringLiteral("複写しています"), this);
    SSPanel1[0]->setObjectName(QStringLiteral("SSPanel1_0"));
    SSPanel1[0]->hide();
    root->addWidget(SSPanel1[0]);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    root->addWidget(CSMeter1);
    Text1 = AddSettingsTextButtons(this, root, QStringLiteral("複写開始"), CSCmdBtn1);
    ConnectRateFolderButtons(this, ImText1[0], cmdTool1[0], cmdExp[0]);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_JITEN_EXP::Copy);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    DisableSpinButtons(this);
    ImText1[0]->setText(DriveTxt_Read());
}

void SI_JITEN_EXP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void SI_JITEN_EXP::Copy() {
    CSMeter1->setRange(0, std::max(1, m_rates.DataRowCnt()));
    CSMeter1->setValue(0);
    ExportRateTable(m_rates, ImText1[0]->text(), [this](int written) {
        SSPanel1[0]->show();
        CSMeter1->setValue(written);
    });
    SSPanel1[0]->hide();
    SSPanel1[0]->repaint();
    Text1->clear();
}

void SI_JITEN_EXP::done(int result) {
    DriveTxt_Write(ImText1[0]->text());
    QDialog::done(result);
}

} // namespace doza
