/*
 * Builds the rental case list dialog from the common controls alone, around an S05ListRun, and
 * registers its factory under the frame's form name.
 */
#include "reports/cards/lists/ui/Qv_SI_S05_P02.h"

#include "controls/FormHelpers.h"
#include "reports/cards/lists/ListRows.h"

namespace doza {

Qv_SI_S05_P02::Qv_SI_S05_P02(QWidget *caller, QWidget *parent)
    : CaseListPrintDialog(std::make_unique<S05ListRun>(), caller, parent) {
    build();
}

void RegisterQv_SI_S05_P02() {
    RegisterFormFactory(QString::fromLatin1(kS05ListFrame.formName), [] { return new Qv_SI_S05_P02; });
}

} // namespace doza
