#include "publicfmt/write/RentalFile.h"

namespace doza {

bool JIREI_PCF(const QString &, const QString &, const std::vector<PubCaseKey> &, const PubRunHooks &) {
    return false;
}

} // namespace doza
