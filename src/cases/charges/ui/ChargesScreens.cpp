/*
 * Registers a factory for each of the three calculator dialogs under its class name, so that a
 * form can be made from that string.
 */
#include "cases/charges/ui/KAN_Kousokouka.h"
#include "cases/charges/ui/KAN_SETBK.h"
#include "cases/charges/ui/KAN_TOKU.h"
#include "controls/FormHelpers.h"

namespace doza {

void RegisterChargesScreens() {
    RegisterFormFactory(QStringLiteral("KAN_Kousokouka"), [] { return new KAN_Kousokouka; });
    RegisterFormFactory(QStringLiteral("KAN_TOKU"), [] { return new KAN_TOKU; });
    RegisterFormFactory(QStringLiteral("KAN_SETBK"), [] { return new KAN_SETBK; });
}

} // namespace doza
