// Search, list layout and row filler of the kind "取引林地".
#include "cases/search/KindSearches.h"

namespace doza {

void Jirei_Search_T02(const GridModel &, GridModel &) {}
void Jirei_Layout_T02(GridModel &) {}
void Jirei_FillRow_T02(GridModel &, CaseReader &, int) {}

} // namespace doza
