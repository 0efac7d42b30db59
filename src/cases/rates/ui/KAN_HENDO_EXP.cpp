/*
 * Copies the master files of the areas ticked in the rate-master screen into the folder typed in
 * the frame. The start button runs Copy, which sizes the meter from the ticked rows, gives the
 * export a progress callback and then ends the run.
 */
#include "cases/rates/ui/KAN_HENDO_EXP.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"

namespace doza {

KAN_HENDO_EXP::KAN_HENDO_EXP(RateAreaSource areas, QWidget *parent) : QDialog(parent), m_areas(std::move(areas)) {
    frame.build(this, QStringLiteral("KAN_HENDO_EXP"), QStringLiteral("ファイル複写"), QStringLiteral("複写開始"));
    connect(frame.CSCmdBtn1[0], &QPushButton::clicked, this, &KAN_HENDO_EXP::Copy);
}

void KAN_HENDO_EXP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void KAN_HENDO_EXP::Copy() {
    // Without a list the meter gets a total of 0 and nothing is exported, yet endRun is still
    // reached.
    frame.meter(m_areas.list ? int(TickedRows(*m_areas.list, kMasterListTick).size()) : 0, 0);
    if (m_areas.list)
        ExportRateMasters(m_areas, frame.ImText1[0]->text(),
                          [this, show = frame.copyProgress()](int visited, const QString &copying) {
                              frame.SSPanel1[0]->show();
                              show(visited, copying);
                          });
    frame.endRun();
}

void KAN_HENDO_EXP::done(int result) {
    frame.rememberFolder();
    QDialog::done(result);
}

} // namespace doza
