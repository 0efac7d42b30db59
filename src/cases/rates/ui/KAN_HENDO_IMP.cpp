/*
 * Lists the master files of a folder in a grid and restores the ticked ones. ShowList fills the
 * grid, and Restore takes its ticks from there but reads the folder text anew. Closing the dialog
 * stores the folder through the frame.
 */
#include "cases/rates/ui/KAN_HENDO_IMP.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "cases/rates/RateExchangeMasters.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"

namespace doza {

KAN_HENDO_IMP::KAN_HENDO_IMP(QWidget *parent) : QDialog(parent) {
    frame.build(this, QStringLiteral("KAN_HENDO_IMP"), QStringLiteral("ファイル復元"), QStringLiteral("復元開始"));
    SetupRateMasterList(grid);
    vaSpread1 = frame.addList(this, grid, CSCmdBtn1_4, Command1);

    connect(CSCmdBtn1_4, &QPushButton::clicked, this, &KAN_HENDO_IMP::ShowList);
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
    ImportRateMasters(grid, frame.ImText1[0]->text(), frame.copyProgress());
    frame.endRun();
}

void KAN_HENDO_IMP::done(int result) {
    // Accept, reject and the close box all end in done, so one call here covers them.
    frame.rememberFolder();
    QDialog::done(result);
}

} // namespace doza
