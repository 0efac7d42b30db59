#include "backup/restore/CaseKindRestore.h"

namespace doza {

namespace {

// The card text readers of the case kinds come with the card text frame.
const CaseKindRestore kKinds[] = {
    {"SI_S01"}, {"SI_S02"}, {"SI_S05"}, {"SI_T01"}, {"SI_Z01"},
};

} // namespace

const CaseKindRestore *FindCaseKindRestore(const QString &caller) {
    for (const CaseKindRestore &k : kKinds)
        if (caller == QLatin1String(k.caller))
            return &k;
    return nullptr;
}

} // namespace doza
