// Search, list layout and row filler of the kind "直接法".
#include "cases/search/KindSearches.h"

namespace doza {

void Jirei_Search_S01(const GridModel &, GridModel &) {}
void Jirei_Layout_S01(GridModel &) {}
void Jirei_FillRow_S01(GridModel &, CaseReader &, int) {}

} // namespace doza
