#pragma once
// The transaction case card page (取引事例補足資料ａ, ｂ, ｃ): the title of the page and the card of the case
// adopted in the page's slot of the lot's sales-comparison record.
#include "reports/pages/PageFrame.h"

namespace doza {

// "Label1" = "取引事例カードａ" .. "ｃ" by the page's case slot; the card overwrites it when it finds the case.
void H24_CaseSuppTitle(PageContext &ctx);
// The card of slot 1 to 3; a check print (testPrint) adds the items an ordinary print leaves out. Draws nothing
// when "SI_T01.MDB" or "SI_05.MDB" is missing, the lot has no row, or the slot's case has no card.
void H24_CaseCardPage(PageContext &ctx, int slot, bool testPrint);

// Installs the blocks "CaseSuppTitle" and "CaseCard" and the case factor block of 補足2.
void InstallCaseCardBlocks();

} // namespace doza
