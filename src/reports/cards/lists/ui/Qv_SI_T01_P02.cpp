/*
 * Adds the choice of style to the common list print dialog and passes it to the T01ListRun, whose
 * row drawing depends on it.
 */
#include "reports/cards/lists/ui/Qv_SI_T01_P02.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/FormHelpers.h"
#include "reports/cards/lists/ListRows.h"

namespace doza {

Qv_SI_T01_P02::Qv_SI_T01_P02(QWidget *caller, QWidget *parent)
    : CaseListPrintDialog(std::make_unique<T01ListRun>(), caller, parent) {
    build([this](QVBoxLayout *layout) {
        auto *box = new QGroupBox(QStringLiteral("一覧印刷様式"), this);
        auto *row = new QHBoxLayout(box);
        for (int i = 0; i < 2; ++i) {
            SSOption1[i] = addOption(box, QStringLiteral("SSOption1"), i,
                                     i == 0 ? QStringLiteral("宅地") : QStringLiteral("宅地見込地"));
            row->addWidget(SSOption1[i]);
        }
        layout->addWidget(box);
    });
    // Must follow build, which creates the buttons through the callback.
    SSOption1[0]->setChecked(true);
}

void Qv_SI_T01_P02::readControls() {
    // The base reads the common options first; style is added here, so every run gets the current
    // choice.
    CaseListPrintDialog::readControls();
    run().options.style = SSOption1[1]->isChecked() ? 1 : 0;
}

void RegisterQv_SI_T01_P02() {
    RegisterFormFactory(QString::fromLatin1(kT01ListFrame.formName), [] { return new Qv_SI_T01_P02; });
}

} // namespace doza
