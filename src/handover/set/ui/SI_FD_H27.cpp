/*
 * Passes true and its form name to the HandoverScreen constructor, and registers a factory that
 * creates the screen by name.
 */
#include "handover/set/ui/SI_FD_H27.h"

#include "controls/FormHelpers.h"

namespace doza {

const QString SI_FD_H27::kFormName = QStringLiteral("SI_FD_H27");

SI_FD_H27::SI_FD_H27(QWidget *parent) : HandoverScreen(true, kFormName, parent) {}

void RegisterSI_FD_H27() {
    RegisterFormFactory(SI_FD_H27::kFormName, [] { return new SI_FD_H27; });
}

} // namespace doza
