#include "cases/rates/ui/KAN_HENDO_IMP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/rates/RateExchangeMasters.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

KAN_HENDO_IMP::KAN_HENDO_IMP(QWidget *parent) : QDialog(parent) {
    frame.build(this, QStringLiteral("KAN_HENDO_IMP"), QStringLiteral("ファイル復元"), QStringLiteral("復元開始"));
    auto *marks = new QHBoxLayout;
    CSCmdBtn1_4 = new QPushButton(QStringLiteral("表示"), this);
    CSCmdBtn1_4->setObjectName(QStringLiteral("CSCmdBtn1_4"));
    Command1[0] = new QPushButton(QStringLiteral("全印On"), this);
    Command1[1] = new QPushButton(QStringLiteral("全印Oｆｆ"), this);
    for (int i = 0; i < 2; ++i)
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    for (QPushButton *b : {CSCmdBtn1_4, Command1[0], Command1[1]}) {
        b->setAutoDefault(false);
        marks->addWidget(b);
    }
    marks->addStretch();
    frame.body->addLayout(marks);
    SetupRateMasterList(grid);
    vaSpread1 = new SpreadWidget(this, &grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumHeight(240);
    frame.body->addWidget(vaSpread1);

    connect(CSCmdBtn1_4, &QPushButton::clicked, this, &KAN_HENDO_IMP::ShowList);
    connect(Command1[0], &QPushButton::clicked, this, [this] { Grid_CheckColumn(grid, 1, kMasterListTick); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Grid_CheckColumn(grid, 2, kMasterListTick); });
    connect(frame.CSCmdBtn1[0], &QPushButton::clicked, this, &KAN_HENDO_IMP::Restore);
}

void KAN_HENDO_IMP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void KAN_HENDO_IMP::ShowList() {
    ListRateMasters(grid, frame.ImText1[0]->text());
}

void KAN_HENDO_IMP::Restore() {
    frame.meter(int(TickedRows(grid, kMasterListTick).size()), 0);
    ImportRateMasters(grid, frame.ImText1[0]->text(), [this](int visited, const QString &copying) {
        frame.CSMeter1->setValue(visited);
        frame.Text1->setText(copying);
        frame.Text1->repaint();
    });
    frame.endRun();
}

void KAN_HENDO_IMP::done(int result) {
    frame.rememberFolder();
    QDialog::done(result);
}

} // namespace doza
