#include "cases/select/SelectSearch.h"

namespace doza {

void JireiSelect_Layout_T01(GridModel &) {}
void JireiSelect_Layout_S05(GridModel &) {}
int Jirei_Kensaku_T01(GridModel &, const SelectSearchInput &) {
    return -1;
}
int Jirei_Kensaku_S05(GridModel &, const SelectSearchInput &) {
    return -1;
}
void Jirei_Data_Disp_T01(GridModel &, CaseReader &, int) {}
void Jirei_Data_Disp_S05(GridModel &, CaseReader &, int) {}

} // namespace doza
