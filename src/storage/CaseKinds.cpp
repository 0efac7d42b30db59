#include "storage/CaseKinds.h"

namespace doza {

namespace {

template <class Pick> const CaseKindRow *findBy(QStringView text, Pick pick) {
    for (const CaseKindRow *k : kCaseKinds)
        if (text == QString::fromUtf8(pick(*k)))
            return k;
    return nullptr;
}

} // namespace

const CaseKindRow *FindCaseKind(QStringView name) {
    return findBy(name, [](const CaseKindRow &k) { return k.name; });
}

const CaseKindRow *FindCaseKindByCode(QStringView code) {
    return findBy(code, [](const CaseKindRow &k) { return k.code; });
}

const CaseKindRow *FindCaseKindByForm(QStringView form) {
    // a page "SI_T01_1" … "SI_T01_9" belongs to its card
    if (form.size() == 8 && form[6] == u'_' && form[7] >= u'1' && form[7] <= u'9')
        form = form.left(6);
    return findBy(form, [](const CaseKindRow &k) { return k.form; });
}

} // namespace doza
