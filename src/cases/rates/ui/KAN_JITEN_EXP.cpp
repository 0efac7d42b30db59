/*
 * Exports the rate grid given at construction to the folder in the shared frame. The start button
 * runs Copy, and done stores the folder for the next time.
 */
#include "cases/rates/ui/KAN_JITEN_EXP.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "cases/rates/RateExchange.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"

namespace doza {

KAN_JITEN_EXP::KAN_JITEN_EXP(const GridModel &rates, QWidget *parent) : QDialog(parent), m_rates(rates) {
    frame.build(this, QStringLiteral("KAN_JITEN_EXP"), QStringLiteral("ファイル複写"), QStringLiteral("複写開始"));
    connect(frame.CSCmdBtn1[0], &QPushButton::clicked, this, &KAN_JITEN_EXP::Copy);
}

void KAN_JITEN_EXP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void KAN_JITEN_EXP::Copy() {
    frame.meter(m_rates.DataRowCnt(), 0);
    // The panel is shown from the progress callback, so it stays hidden until the export first
    // reports a row.
    ExportTimeRateTable(m_rates, frame.ImText1[0]->text(), [this](int written) {
        frame.SSPanel1[0]->show();
        frame.CSMeter1->setValue(written);
    });
    frame.endRun();
}

void KAN_JITEN_EXP::done(int result) {
    frame.rememberFolder();
    QDialog::done(result);
}

} // namespace doza
