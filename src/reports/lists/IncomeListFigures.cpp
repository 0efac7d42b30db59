/*
 * Works out the four derived figures of a list row and prepares the empty grid they are shown in.
 * SetUpIncomeGrid comes first, as it gives the columns their headers, cell types and locks. Once a
 * row holds its case values, KEISAN reads seven of its cells, passes them to ComputeRowFigures and
 * writes the four results back as text. The arithmetic itself never touches the grid.
 */
#include "reports/lists/IncomeListFigures.h"

#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza::incomelist {

namespace {

// In column order: entry 0 heads column 1 and entry 15 heads column 16 (kColFulfilment), so a
// column moved among the kCol constants must move here too.
const char16_t *const kHeaders[kCols] = {u"印",
                                         u"用途区分",
                                         u"標準地番号",
                                         u"区分",
                                         u"番号",
                                         u"地積(㎡)",
                                         u"延床面積(㎡)",
                                         u"有効面積(㎡)",
                                         u"現実構造",
                                         u"Ｆ",
                                         u"Ｂ",
                                         u"想定建物構造",
                                         u"Ｆ",
                                         u"Ｂ",
                                         u"基準容積率",
                                         u"※1容積充足率",
                                         u"※2ﾚﾝﾀﾌﾞﾙ比",
                                         u"総収益 (円)",
                                         u"総費用 (円)",
                                         u"基準階支払賃料",
                                         u"※3平均実質賃料",
                                         u"※4経費率",
                                         u"基本利率",
                                         u"賃料変動率",
                                         u"建物初期投資額",
                                         u"収益価格(円)",
                                         u"収益価格(円／㎡)",
                                         u"※5容積1%当たり収益価格",
                                         u"鑑定見込価格",
                                         u"対見込価格割合",
                                         u"管　　理",
                                         u"番号",
                                         u"市区町村"};

double round(double value, int digits) {
    return RoundValue(value, 1, digits, 0);
}

} // namespace

// A figure whose divisor is 0 keeps its initial 0, so a half-filled row never divides by zero.
RowFigures ComputeRowFigures(const FigureInputs &in) {
    RowFigures out;
    // The ratio is a percentage: 200 ㎡ at 200 allows 400 ㎡ of floor, so a floor area of 300 gives
    // 75.
    if (in.area != 0 && in.ratio != 0)
        out.fulfilment = round(in.floorArea / (in.area * (in.ratio / 100)) * 100, -1);
    // The factor is one twelfth, from a year to a month: 2,400,000 over 100 ㎡ is 24,000 a year,
    // giving 2,000.
    if (in.effectiveArea != 0)
        out.averageRent = round(in.grossIncome / in.effectiveArea * 0.08333333333333333, 0);
    // Divides by the floor area ratio the building really uses, not by the standard one: 300,000
    // per ㎡ with 200 ㎡ of land and 300 ㎡ of floor (150%) gives 2,000.
    if (in.floorArea != 0)
        out.incomePerRatio = round(in.incomePerArea * (in.area / in.floorArea) * 0.01, 0);
    if (in.expected != 0)
        out.expectedShare = round(in.incomePerArea / in.expected * 100, -1);
    return out;
}

// None of the four cells written is among the seven read, so running it again on an unchanged row
// gives the same result.
void KEISAN(GridModel &grid, int row) {
    const auto num = [&](int col) { return Val(grid.GetText(col, row)); };
    // The values are matched to FigureInputs by position and all are doubles, so a swapped pair
    // would still compile.
    const RowFigures f = ComputeRowFigures({num(kColArea), num(kColFloorArea), num(kColEffectiveArea), num(kColRatio),
                                            num(kColGrossIncome), num(kColIncomePerArea), num(kColExpected)});
    grid.SetText(kColFulfilment, row, CStr(f.fulfilment));
    grid.SetText(kColAverageRent, row, CStr(f.averageRent));
    grid.SetText(kColIncomePerRatio, row, CStr(f.incomePerRatio));
    grid.SetText(kColExpectedShare, row, CStr(f.expectedShare));
}

void SetUpIncomeGrid(GridModel &grid) {
    grid.SetMaxCols(kCols);
    grid.SetMaxRows(0);
    for (int c = 1; c <= kCols; ++c)
        grid.SetText(c, 0, QString::fromUtf16(kHeaders[c - 1]));
    grid.SetCellType(GridBlock(kColTick, kGridAll, kColTick, kGridAll), kCellTypeCheckBox);
    grid.SetCellType(GridBlock(kColUse, kGridAll, kColUse, kGridAll), kCellTypeComboBox);
    // TickByUse compares the cell with these two words exactly; a changed item would no longer be
    // ticked.
    grid.SetTypeComboBoxList(GridBlock(kColUse, kGridAll, kColUse, kGridAll), QStringLiteral("住宅\t商業"));
    // The case figures come from the case cards; the user keeps the tick, the use, the expected price and
    // the structures typed over "その他" (the store keeps them in 6 characters).
    grid.SetLock(GridBlock(kColLotNo, kGridAll, kCols, kGridAll), true);
    // Column 29 lies inside the block locked just before, so this unlock has to come after it.
    grid.SetLock(GridBlock(kColExpected, kGridAll, kColExpected, kGridAll), false);
    // Both structure columns are still locked here; putRows unlocks them row by row where the case
    // says "その他".
    grid.SetTypeMaxEditLen(GridBlock(kColActualStructure, kGridAll, kColActualStructure, kGridAll), 6);
    grid.SetTypeMaxEditLen(GridBlock(kColAssumedStructure, kGridAll, kColAssumedStructure, kGridAll), 6);
}

} // namespace doza::incomelist
