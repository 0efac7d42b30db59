#include "handover/prefecture/PrefExport.h"

namespace doza {

void ExportPriceList(const PrefExportRequest &) {}

} // namespace doza
