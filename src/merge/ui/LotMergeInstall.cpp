#include "merge/ui/LotMergeInstall.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "merge/LotMerge.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "merge/ui/SI_Import.h"

namespace doza {

void InstallLotMerge() {
    mergeSeams().mergeLots = [](const LotMergeRun &run) {
        SI_Import *screen = run.screen;
        MergeProgress progress;
        std::function<void(bool)> enable;
        if (screen) {
            QProgressBar *meter = screen->CSMeter1;
            progress.label = [screen](const QString &text) { screen->lblmsg->setText(text); };
            progress.restart = [meter](int maximum) {
                meter->setMinimum(0);
                meter->setMaximum(maximum);
                meter->setValue(0);
            };
            progress.advance = [meter] { meter->setValue(std::min(meter->value() + 1, meter->maximum())); };
            progress.repaint = [screen] {
                screen->repaint();
                QCoreApplication::processEvents();
            };
            enable = [screen](bool on) {
                screen->SSPanel1[1]->setEnabled(on);
                for (QLineEdit *e : screen->ImNumber2)
                    e->setEnabled(on);
                screen->CSCmdBtn1[5]->setEnabled(on);
                screen->CSCmdBtn1[3]->setEnabled(on);
                for (QPushButton *b : screen->SSCommand1)
                    b->setEnabled(on);
            };
        }
        Import_Data(run, progress, enable);
    };
}

} // namespace doza
