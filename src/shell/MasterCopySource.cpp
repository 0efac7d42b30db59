#include "shell/MasterCopySource.h"

#include <utility>

namespace doza {

namespace {
MasterCopySource &slot() {
    static MasterCopySource source;
    return source;
}
} // namespace

void SetMasterCopySource(MasterCopySource source) {
    slot() = std::move(source);
}

MasterCopySource &CurrentMasterCopySource() {
    return slot();
}

void ClearMasterCopySource() {
    slot() = MasterCopySource{};
}

bool CopySourceTicked(const GridModel &list, int row, int col) {
    const QString t = list.GetText(col, row).trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

} // namespace doza
