/*
 * Keeps one program-wide caller name, empty until assigned through the returned reference.
 */
#include "cases/calc/JitenPeriod.h"

namespace doza {

QString &gszCallerName() {
    static QString name;
    return name;
}

} // namespace doza
