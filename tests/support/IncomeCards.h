#pragma once
// The case masters built on the binder (direct, rental, development and indirect cards) by form name.
#include <QString>

#include "cases/development/ui/SI_Z01.h"
#include "cases/direct/ui/SI_S01.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/rental/ui/SI_S05.h"

namespace doza::test {

inline CaseMasterFrame *NewBoundCaseMaster(const QString &form) {
    if (form == u"SI_S01")
        return new SI_S01;
    if (form == u"SI_S05")
        return new SI_S05;
    if (form == u"SI_Z01")
        return new SI_Z01;
    return new SI_S02;
}

} // namespace doza::test
