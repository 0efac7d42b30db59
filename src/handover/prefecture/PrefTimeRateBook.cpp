#include "handover/prefecture/PrefExport.h"

namespace doza {

void ExportTimeRateList(const PrefExportRequest &) {}

} // namespace doza
