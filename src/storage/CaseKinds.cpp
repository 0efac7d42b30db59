#include "storage/CaseKinds.h"

#include <array>
#include <iterator>

namespace doza {

namespace {

constexpr std::size_t kKindCount = std::size(kCaseKinds);

// Lookups run per listed case, so each column is read into QStrings once.
template <const char *CaseKindRow::*Column> const CaseKindRow *findBy(QStringView text) {
    static const std::array<QString, kKindCount> texts = [] {
        std::array<QString, kKindCount> t;
        for (std::size_t i = 0; i < kKindCount; ++i)
            t[i] = QString::fromUtf8(kCaseKinds[i]->*Column);
        return t;
    }();
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (text == texts[i])
            return kCaseKinds[i];
    return nullptr;
}

} // namespace

const CaseKindRow *FindCaseKind(QStringView name) {
    return findBy<&CaseKindRow::name>(name);
}

const CaseKindRow *FindCaseKindByCode(QStringView code) {
    return findBy<&CaseKindRow::code>(code);
}

const CaseKindRow *FindCaseKindByForm(QStringView form) {
    // a page "SI_T01_1" … "SI_T01_9" belongs to its card
    if (form.size() == 8 && form[6] == u'_' && form[7] >= u'1' && form[7] <= u'9')
        form = form.left(6);
    return findBy<&CaseKindRow::form>(form);
}

} // namespace doza
