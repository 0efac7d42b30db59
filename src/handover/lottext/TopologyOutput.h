#pragma once
// The topology output run: the lots' records read from the work file and written to 標準宅地.txt.
#include <QString>
#include <vector>

#include "lots/LotKey.h"

namespace doza {

enum class TopologyWrite {
    NotOpened, // a database could not be opened; its opener has shown the error box
    Failed,    // a read or the file failed, or a text the file cannot carry was named; an old file stays as it was
    Written,
};

// The heading line, then the line of each lot in the given order (a lot missing from the register gets none).
// Every line is made before the file is written, and the file takes the place of an old one only when whole.
TopologyWrite WriteTopologyText(const QString &target, const QString &registerPath, const QString &memoPath,
                                const QString &titlePath, const std::vector<LotKey> &lots);

} // namespace doza
