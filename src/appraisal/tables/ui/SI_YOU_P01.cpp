/*
 * Runs the factor-item print job over a list grid that is passed in or looked up when the dialog
 * opens. The constructor adds two options to the frame of TablePrintDialog, and Disp settles grid
 * and kind before showing it. The base class's buttons then call PRN_MAIN, which hands both to
 * RunFactorPrintJob together with the state of the first option.
 */
#include "appraisal/tables/ui/SI_YOU_P01.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "appraisal/tables/FactorItemPrint.h"
#include "appraisal/tables/ui/TableListForm.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"

namespace doza {

SI_YOU_P01::SI_YOU_P01(GridModel *list, int kind, QWidget *owner)
    : TablePrintDialog(U("SI_YOU_P01"), U("　　要因項目設定　印刷"), owner), m_list(list), m_kind(kind) {
    setObjectName(QStringLiteral("SI_YOU_P01"));
    auto *frame = new QGroupBox(U("要因項目設定"), this);
    auto *frameLayout = new QVBoxLayout(frame);
    const char *captions[] = {"印刷する", "印刷しない"};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(U(captions[i]), frame);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        connect(Option1[i], &QRadioButton::clicked, this, &SI_YOU_P01::Paint);
        frameLayout->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    // QRadioButton::setChecked emits no clicked signal, so the first colouring needs its own call.
    Paint();
    optionsLayout()->addWidget(frame);
    DisableSpinButtons(this);
}

void SI_YOU_P01::Paint() {
    for (QRadioButton *option : Option1)
        PaintOption(option, QColor(Qt::black));
}

void SI_YOU_P01::changeEvent(QEvent *event) {
    TablePrintDialog::changeEvent(event);
    // The event comes on losing the focus as well, hence isActiveWindow. m_printing keeps the
    // status text when the window is activated while progress() runs pending events.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_printing)
        Text1->clear();
}

void SI_YOU_P01::Disp() {
    // A grid given to the constructor wins over the lookup. The grid belongs to the list form; the
    // dialog only points to it.
    if (!m_list)
        if (auto *owner = qobject_cast<TableListForm *>(FindLoadedForm(U("SI_YOU_0")))) {
            m_list = &owner->list().grid();
            m_kind = owner->list().Kind();
        }
    Text1->clear();
    exec();
}

void SI_YOU_P01::PRN_MAIN(int mode) {
    m_printing = true;
    RunJob(mode, [&](const std::function<void()> &begin) {
        // Without a grid the body never calls begin, so no print job starts, yet RunJob still
        // closes the dialog.
        if (m_list)
            RunFactorPrintJob(
                *m_list, m_kind, Option1[0]->isChecked(),
                [mode](const FactorPrintPage &page) { OutputFactorPage(page, mode); }, progress(), begin, mode);
    });
    m_printing = false;
}

void RegisterSI_YOU_P01() {
    RegisterFormFactory(QStringLiteral("SI_YOU_P01"), [] { return new SI_YOU_P01; });
}

} // namespace doza
