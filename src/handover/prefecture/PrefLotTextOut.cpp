#include "handover/prefecture/PrefExport.h"

namespace doza {

void ExportTakuchiText(const PrefExportRequest &) {}

} // namespace doza
