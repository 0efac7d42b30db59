// Placeholder bodies; the searches are written next.
#include "cases/datalist/ListSheets.h"

namespace doza::datalist {

void Jirei_Kensaku_T01(DataListState &, const GridModel &, GridModel &) {}
void Jirei_Kensaku_S01(DataListState &, const GridModel &, GridModel &) {}
void Jirei_Kensaku_S05(DataListState &, const GridModel &, GridModel &) {}
void Jirei_Kensaku_Z01(DataListState &, const GridModel &, GridModel &) {}
void Jirei_Kensaku_K01(DataListState &, const GridModel &, GridModel &) {}
void Jirei_Kensaku(DataListState &, const GridModel &, GridModel &) {}
void KanriBangou_Kensaku(DataListState &, const QString &, GridModel &, bool, int) {}
void Jirei_Kensaku_SaiyoJirei(DataListState &, GridModel &) {}
void Jirei_Kensaku_Shubetu(DataListState &, GridModel &) {}

} // namespace doza::datalist
