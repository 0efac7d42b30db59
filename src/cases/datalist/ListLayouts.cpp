// Placeholder bodies; the layouts and row fillers are written next.
#include "cases/datalist/ListSheets.h"

namespace doza::datalist {

void ZpfSetupSpd_T01(GridModel &) {}
void ZpfSetupSpd_T02(GridModel &) {}
void ZpfSetupSpd_S01(GridModel &) {}
void ZpfSetupSpd_S02(GridModel &) {}
void ZpfSetupSpd_S05(GridModel &) {}
void ZpfSetupSpd_Z01(GridModel &) {}
void ZpfSetupSpd_K01(GridModel &, const QString &) {}
void ZpfSetupSpd(const DataListState &, GridModel &) {}
void Jirei_Data_Disp(const DataListState &, Database &, GridModel &, int, std::span<const ListRowKey>) {}
void ZpfSpdSort(GridModel &, const QString &, const QString &) {}

} // namespace doza::datalist
