#include "publicfmt/write/MediaCopy.h"

namespace doza {

QString MediaCopyFileName(int) {
    return {};
}

void FD_COPY(const MediaCopyRequest &, const std::function<void(const QString &)> &, bool &) {}

} // namespace doza
