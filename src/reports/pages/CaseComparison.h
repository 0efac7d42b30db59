#pragma once
// The transaction-case section of 様式2 and 補足2: per adopted case slot of the lot's sales-comparison record
// its location, area, transaction time, price, corrections and corrected price as the sales-comparison screen
// stored them; on 様式2 the reason, on 補足2 the case factors and the area-difference totals. Also the
// comparison-item block that draws the area-difference breakdown on 補足1 and 補足2.
#include "lots/LotKey.h"
#include "reports/pages/PageFrame.h"

#include <QString>

namespace doza {

// Draws the section on 様式2 (page kind 2) or 補足2 (kind 5); ctx.formPath is the page's form file.
void H24_TransactionCaseBlock(PageContext &ctx);
// mode as the matrix (1 group totals, 2 factor-item lists); draws on 補足1 and 補足2 only.
void DrawComparisonItemBlock(PageContext &ctx, const LotKey &lot, int mode);

// Rebuilds the report's factor-item tables (reportFactorItems()) for the use district and comparison table
// from the work folder's "SI_YOU_4.MDB" and "SI_HJN.MDB"; left empty when either file is missing.
void H24_LoadFactorItems(const QString &useDistrict, const QString &tableName);
// The lot's per-row flags of rows 3 to 83 from column 2 of its area-difference grid in "SI_05.MDB".
void H24_LoadFactorItemFlags(const LotKey &lot);

// Installs the page block "CaseComparison" and the area-difference matrix and comparison-item hooks.
void InstallCaseComparisonBlocks();

} // namespace doza
