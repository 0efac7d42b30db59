#include "publicfmt/import/PubImportRun.h"

namespace doza {

int JIREI_S05(const QString &, const QString &, PubImportRun &) {
    return 0;
}

} // namespace doza
