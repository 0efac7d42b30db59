// Search, list layout and row filler of the kind "造成".
#include "cases/search/KindSearches.h"

namespace doza {

void Jirei_Search_Z01(const GridModel &, GridModel &) {}
void Jirei_Layout_Z01(GridModel &) {}
void Jirei_FillRow_Z01(GridModel &, CaseReader &, int) {}

} // namespace doza
