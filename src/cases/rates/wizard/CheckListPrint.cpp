/*
 * Keeps one replaceable print function for the whole program and passes the wizard's check list on
 * to it.
 */
#include "cases/rates/wizard/CheckListPrint.h"

#include <utility>

namespace doza {

namespace {

// A function-local static is built at its first use, so an early installer finds it ready.
WizardCheckListPrinter &printer() {
    static WizardCheckListPrinter p;
    return p;
}

} // namespace

void SetWizardCheckListPrinter(WizardCheckListPrinter p) {
    printer() = std::move(p);
}

bool PrintWizardCheckList(int mode, const GridModel &grid, const QString &pdfPath) {
    return printer() ? printer()(mode, grid, pdfPath) : false;
}

} // namespace doza
