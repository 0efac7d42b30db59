#include "publicfmt/import/PubImportRun.h"

namespace doza {

int JIREI_T01(const QString &, const QString &, PubImportRun &) {
    return 0;
}

} // namespace doza
