#pragma once
// The printing of the marked rows of a correction-rate list on "SI_OPT_09_01.crf" (公示地) or
// "SI_OPT_09_02.crf" (基準地), ten lots a page.
#include <QString>

#include "reports/lists/RateListStore.h"

namespace doza {

class GridModel;
class ReportPage;

inline constexpr int kRateListSlots = 10;

// The list variant 1..4 of the kind and its chosen title option, and its title.
int RateListVariant(RateListKind kind, const RateListSettings &s);
QString RateListTitle(int variant);
QString RateListFormFile(RateListKind kind);

// The print button's checks before the output: a marked row, and for the printer and PDF the question.
// False when the print is not to go on.
bool ConfirmRateListPrint(const GridModel &list, RateListKind kind, const RateListSettings &s, int mode);

// Opt09_CorrectionRateList: the marked rows in one print job of the mode. False when nothing was printed.
bool Opt09_CorrectionRateList(const GridModel &list, RateListKind kind, int mode, const RateListSettings &s);

// One page's fields: the header, and the slots 1.. of the rows given (list row numbers).
void FillRateListHeader(ReportPage &page, RateListKind kind, const RateListSettings &s, int pageNo);
void FillRateListSlot(ReportPage &page, RateListKind kind, const GridModel &list, int row, int slot);

} // namespace doza
