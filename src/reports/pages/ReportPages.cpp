/*
 * Gathers the installers of the separate page modules behind one call; a page module added later
 * needs its header included here and its installer added to the list, as nothing here finds
 * modules by itself.
 */
#include "reports/pages/ReportPages.h"

#include "reports/pages/CaseCard.h"
#include "reports/pages/CaseComparison.h"
#include "reports/pages/CostBlock.h"
#include "reports/pages/CoverPage.h"
#include "reports/pages/FactorBreakdown.h"
#include "reports/pages/Form3Texts.h"
#include "reports/pages/H21Pages.h"
#include "reports/pages/IncomeBlock.h"
#include "reports/pages/LotRecordPage.h"
#include "reports/pages/PageFrame.h"

namespace doza {

void InstallReportPages() {
    InstallFormSetPages();
    InstallCaseCardBlocks();
    InstallCaseComparisonBlocks();
    InstallCostAndPointBlocks();
    InstallCoverBlocks();
    InstallFactorBreakdownPages();
    InstallForm3TextBlocks();
    InstallH21Pages();
    InstallIncomeBlocks();
    InstallLotRecordPages();
}

} // namespace doza
