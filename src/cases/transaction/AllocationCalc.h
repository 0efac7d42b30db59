#pragma once
// The calculation of the allocation-method sheet: the full pass after every change, the present-value block
// and the partial steps that an edited row needs first. Amounts round half away from zero to whole yen; the
// present-value rates to the digits the sheet's 現価率桁数 chooses.
#include <QString>

namespace doza {

class AllocationSheet;

// The full recalculation, in the sheet's order; never stops on a value it cannot use (0 divisors give 0).
void Keisan_SAR(AllocationSheet &sheet);
// Shows the present-value rates (rows 28 to 31, 33, 42, 44) with the decimals of a 現価率桁数 text.
void SetPresentValuePlaces(AllocationSheet &sheet, const QString &digits);
// Rows 27 to 33 (only once the sheet has been active; before that the values it holds are used).
void Keisan_Genkaritsu(AllocationSheet &sheet);
// ［6］ from ［5］ (amountRow 5) or ［8］ from ［7］ (amountRow 7): the tax within a tax-inclusive amount; then
// ［10］ = ［6］ + ［8］.
void RecalcTax(AllocationSheet &sheet, int amountRow);
// The steps an edit of a value in `row` needs before the full recalculation, then the recalculation.
void RecalcAfterEdit(AllocationSheet &sheet, int row);

} // namespace doza
