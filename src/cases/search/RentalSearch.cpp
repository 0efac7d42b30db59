// Search, list layout and row filler of the kind "賃貸".
#include "cases/search/KindSearches.h"

namespace doza {

void Jirei_Search_S05(const GridModel &, GridModel &) {}
void Jirei_Layout_S05(GridModel &) {}
void Jirei_FillRow_S05(GridModel &, CaseReader &, int) {}

} // namespace doza
