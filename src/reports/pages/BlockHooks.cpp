/*
 * Holds one drawer per shared block and passes the H24_ calls on to it. Setting a block replaces
 * the earlier one. Each holder is a function-local static, built on first use, so a module may
 * install its block even during static initialisation.
 */
#include "reports/pages/BlockHooks.h"

namespace doza {

namespace {
AreaDiffMatrixBlock &matrix() {
    static AreaDiffMatrixBlock b;
    return b;
}
ComparisonItemBlock &items() {
    static ComparisonItemBlock b;
    return b;
}
CaseFactorBlock &caseFactors() {
    static CaseFactorBlock b;
    return b;
}
} // namespace

void SetAreaDiffMatrixBlock(AreaDiffMatrixBlock block) {
    matrix() = std::move(block);
}
void SetComparisonItemBlock(ComparisonItemBlock block) {
    items() = std::move(block);
}
void SetCaseFactorBlock(CaseFactorBlock block) {
    caseFactors() = std::move(block);
}

void H24_AreaDiffMatrix(PageContext &ctx, const LotKey &lot, int sourceKind, int mode) {
    // Calling an empty std::function would throw, hence the test first.
    if (matrix())
        matrix()(ctx, lot, sourceKind, mode);
}

void H24_ComparisonItemBlock(PageContext &ctx, const LotKey &lot, int mode) {
    if (items())
        items()(ctx, lot, mode);
}

void H24_CaseFactorBlock(PageContext &ctx, const QString &kanri1, double kanri2, int slot) {
    if (caseFactors())
        caseFactors()(ctx, kanri1, kanri2, slot);
}

} // namespace doza
