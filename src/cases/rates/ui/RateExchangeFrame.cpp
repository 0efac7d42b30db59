/*
 * Builds and runs the controls common to the rate exchange dialogs. A dialog calls build first,
 * since addList, meter and the rest use the widgets made there; an import dialog then adds its
 * list to the body. During a run the dialog sets the meter's range, moves it from a callback and
 * ends with endRun. The widgets belong to the dialog through Qt's parent chain, the frame only
 * points to them.
 */
#include "cases/rates/ui/RateExchangeFrame.h"

#include <QDialog>
#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/ui/SI_JITEN_EXP.h"
#include "common/IniFiles.h"
#include "controls/FocusOrder.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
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
    // An empty layout placed here keeps the spot under the folder row, so controls added after
    // build still come above the meter and buttons.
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

// The grid is held by reference in the button handlers and by pointer in the view, so it has to
// live as long as they are used. `show` is only created here; the dialog connects it.
SpreadWidget *RateExchangeFrame::addList(QDialog *dialog, GridModel &grid, QPushButton *&show,
                                         std::array<QPushButton *, 2> &marks) {
    auto *row = new QHBoxLayout;
    show = new QPushButton(QStringLiteral("表示"), dialog);
    show->setObjectName(QStringLiteral("CSCmdBtn1_4"));
    marks[0] = new QPushButton(QStringLiteral("全印On"), dialog);
    marks[1] = new QPushButton(QStringLiteral("全印Oｆｆ"), dialog);
    for (int i = 0; i < 2; ++i) {
        marks[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Button 0 passes mode 1, which ticks column 1, and button 1 passes mode 2, which clears
        // it.
        QObject::connect(marks[size_t(i)], &QPushButton::clicked, dialog,
                         [&grid, i] { Grid_CheckColumn(grid, i + 1, 1); });
    }
    for (QPushButton *b : {show, marks[0], marks[1]}) {
        // Push buttons in a QDialog are auto-default, so Enter could press one of these; that is
        // switched off.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    row->addStretch();
    body->addLayout(row);
    auto *view = new SpreadWidget(dialog, &grid);
    view->setObjectName(QStringLiteral("vaSpread1"));
    view->setMinimumHeight(240);
    body->addWidget(view);
    return view;
}

// The returned function keeps `this`, so it must not be called after the frame is gone.
std::function<void(int, const QString &)> RateExchangeFrame::copyProgress() {
    return [this](int visited, const QString &copying) {
        CSMeter1->setValue(visited);
        Text1->setText(copying);
        Text1->repaint();
    };
}

void RateExchangeFrame::meter(int maximum, int value) {
    // A QProgressBar with the range 0 to 0 shows a moving busy bar; the maximum of at least 1
    // keeps an empty run at a plain 0.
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
