/*
 * Builds the dialog, restores its two stored check boxes and turns button clicks into print runs.
 * The printer member holds both the options and the progress state. A run copies the check boxes
 * into those options, passes the caller's grid to PRN_MAIN and then closes the dialog. On unload
 * the options are stored and the focus goes back to the caller's grid.
 */
#include "reports/development/ui/Qv_SI_Z01_P02.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "cases/DevelopmentCard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

const QString kFormName = QString::fromLatin1(kDevListPrintForm);

} // namespace

Qv_SI_Z01_P02::Qv_SI_Z01_P02(QWidget *caller, QWidget *parent) : PrintRunDialog(kFormName, caller, parent) {
    auto *layout = new QVBoxLayout(this);
    menu01_01 = AddPrintFileMenu(this, layout, [this](int i) { menuCommand(i); });
    AddPrintTitle(this, layout, QStringLiteral("Label2"), QStringLiteral("造成事例　一覧印刷"));
    addChecks(layout,
              {{1, QStringLiteral("市区町村名＋所在地で印刷する")},
               {2, QStringLiteral("両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)")}},
              true);
    CSCmdBtn1 = AddPrintButtons(
        this, layout, [this](int i) { command(i); }, false);
    AddPrintStatus(this, layout, Text1, CSMeter1);

    DisableSpinButtons(this);
    developmentCardSession().cardState = 1;
    LoadDevListPrintOptions(m_printer.options);
    for (const auto &[index, on] :
         {std::pair{1, m_printer.options.SSCheck1}, std::pair{2, m_printer.options.SSCheck2}}) {
        SSCheck[index]->setChecked(on);
        PaintPrintChoice(SSCheck[index], on, true);
    }
    finishBuild();
}

Qv_SI_Z01_P02::~Qv_SI_Z01_P02() {
    // m_printer is a member and outlives this body, so its repaint callback is cleared before the
    // rest of the dialog is torn down.
    m_printer.progress.repaint = nullptr;
}

void Qv_SI_Z01_P02::command(int index) {
    const int mode = printMode(index, SSCheck[2]);
    // A negative mode means this button starts no run; the options stay untouched.
    if (mode < 0)
        return;
    DevListPrintOptions &o = m_printer.options;
    o.mode = mode;
    o.SSCheck1 = SSCheck[1]->isChecked();
    o.SSCheck2 = SSCheck[2]->isChecked();
    // With no "vaSpread1" on the caller nothing is printed, but the dialog still closes.
    if (GridModel *list = FormGrid(caller(), QStringLiteral("vaSpread1")))
        m_printer.PRN_MAIN(*list, o.SSCheck2 ? 1 : 0);
    close();
}

void Qv_SI_Z01_P02::menuCommand(int index) {
    if (!m_printer.progress.running)
        PrintFileMenuCommand(this, kFormName, index);
}

// The boxes are read again here, so a choice changed without printing is stored too.
void Qv_SI_Z01_P02::unload() {
    m_printer.options.SSCheck1 = SSCheck[1]->isChecked();
    m_printer.options.SSCheck2 = SSCheck[2]->isChecked();
    SaveDevListPrintOptions(m_printer.options);
    if (caller())
        SetFocusPair(caller(), caller()->findChild<QWidget *>(QStringLiteral("vaSpread1")));
}

void RegisterQv_SI_Z01_P02() {
    RegisterFormFactory(kFormName, [] { return new Qv_SI_Z01_P02; });
}

} // namespace doza
