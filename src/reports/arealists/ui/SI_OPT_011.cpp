/*
 * Sets up the balance screen for the indirect kind and registers a factory building it by name.
 */
#include "reports/arealists/ui/SI_OPT_011.h"

#include "controls/FormHelpers.h"

namespace doza {

SI_OPT_011::SI_OPT_011(QWidget *parent) : BalanceScreen(BalanceKind::Indirect, parent) {}

void RegisterSI_OPT_011() {
    RegisterFormFactory(QStringLiteral("SI_OPT_011"), [] { return new SI_OPT_011; });
}

} // namespace doza
