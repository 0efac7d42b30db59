#pragma once
// Blocks that other blocks place inside their own area: the area-difference matrix (case comparison, cost,
// published points), the comparison-item block (case comparison, published points) and the case factor block
// of a case slot (case comparison on 補足2). Each is installed by its own module; a call while none is
// installed draws nothing.
#include "lots/LotKey.h"
#include "reports/pages/PageFrame.h"

#include <functional>

namespace doza {

// sourceKind 1 transaction cases, 3 cost approach, 4 published and benchmark points; mode 1 group totals,
// 2 group totals under the "-率合計" names and the factor-item lists.
using AreaDiffMatrixBlock = std::function<void(PageContext &, const LotKey &, int sourceKind, int mode)>;
// mode as the matrix; draws on 補足1 and 補足2 only.
using ComparisonItemBlock = std::function<void(PageContext &, const LotKey &, int mode)>;
// The case of slot n (1 to 4) by its key as the sales-comparison record keeps it (管理n, 番号n).
using CaseFactorBlock = std::function<void(PageContext &, const QString &kanri1, double kanri2, int slot)>;

void SetAreaDiffMatrixBlock(AreaDiffMatrixBlock block);
void SetComparisonItemBlock(ComparisonItemBlock block);
void SetCaseFactorBlock(CaseFactorBlock block);

void H24_AreaDiffMatrix(PageContext &ctx, const LotKey &lot, int sourceKind, int mode);
void H24_ComparisonItemBlock(PageContext &ctx, const LotKey &lot, int mode);
void H24_CaseFactorBlock(PageContext &ctx, const QString &kanri1, double kanri2, int slot);

} // namespace doza
