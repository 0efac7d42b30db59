// Search, list layout and row filler of the kind "間接法".
#include "cases/search/KindSearches.h"

namespace doza {

void Jirei_Search_S02(const GridModel &, GridModel &) {}
void Jirei_Layout_S02(GridModel &) {}
void Jirei_FillRow_S02(GridModel &, CaseReader &, int) {}

} // namespace doza
