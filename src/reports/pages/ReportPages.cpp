#include "reports/pages/ReportPages.h"

#include "reports/pages/CostBlock.h"
#include "reports/pages/FactorBreakdown.h"
#include "reports/pages/IncomeBlock.h"
#include "reports/pages/LotRecordPage.h"
#include "reports/pages/PageFrame.h"

namespace doza {

void InstallReportPages() {
    InstallFormSetPages();
    InstallCostAndPointBlocks();
    InstallFactorBreakdownPages();
    InstallIncomeBlocks();
    InstallLotRecordPages();
}

} // namespace doza
