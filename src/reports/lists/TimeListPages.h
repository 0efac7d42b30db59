#pragma once
// The pages of the time-correction rate list: the job over the chosen pages and one page in a standard form
// style ("SI_OPT_06_01.crf" to "_08").
#include "reports/lists/TimeListPrint.h"

namespace doza::time_list {

// Opens the page in the job that is open, fills it from the screen and closes it.
void DrawTimeListPage(const TimeListPrintState &state, const TimeListTitle &title, int page,
                      const TimeListPageForm &form, int mode);

// DrawTimeListPages: the pages from..to as one job (style 5: the Kumamoto job). False when no job ran.
bool DrawTimeListPages(const TimeListPrintState &state, int from, int to, int mode);

} // namespace doza::time_list
