/*
 * Fixes the shared hand-over screen to its 2027 variant and registers a factory under its form
 * name.
 */
#include "handover/set/ui/SI_FD_2027.h"

#include "controls/FormHelpers.h"

namespace doza {

const QString SI_FD_2027::kFormName = QStringLiteral("SI_FD_2027");

SI_FD_2027::SI_FD_2027(QWidget *parent) : HandoverScreen(false, kFormName, parent) {}

void RegisterSI_FD_2027() {
    RegisterFormFactory(SI_FD_2027::kFormName, [] { return new SI_FD_2027; });
}

} // namespace doza
