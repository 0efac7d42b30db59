#include "reports/cards/t01/T01CardOptions.h"

#include "reports/cards/t01/T01Drawers.h"

namespace doza {

bool TransactionCardOptions::Prints(const QString &group) const {
    if (group == u"SSOption1")
        return SSOption1 == 0;
    if (group == u"SSOption2")
        return SSOption2 == 0;
    if (group == u"SSOption3")
        return SSOption3 == 0;
    if (group == u"SSOption4")
        return SSOption4 == 0;
    if (group == u"SSOption6")
        return SSOption6 == 0;
    return false;
}

QString PartyNameForPrint(const QString &name, const QString &, int) {
    return name;
}

QString OtherKindText(const QString &text, const QString &other) {
    return text == u"その他" ? other : text;
}

} // namespace doza
