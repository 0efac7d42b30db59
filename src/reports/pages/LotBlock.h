#pragma once
// The lot block (number, location, residence indication, area) and the decision block (the prices of the
// price summary row) that most pages of the current form set share; both tell the pages apart by giPageKind.
#include "lots/LotKey.h"
#include "reports/pages/PageFrame.h"

namespace doza {

// Fills the lot fields of page kinds 1 to 8 from the municipality's register.
void H24_LotBlock(PageContext &ctx);
// Fills the price fields of page kinds 1 to 4 from "SI_00.MDB"; other kinds get nothing.
void H24_DecisionBlock(PageContext &ctx);
// True when the lot's prices or area are too long for the proportional pitch of the decision fields.
bool H24_HasLargeFigures(const LotKey &key);

} // namespace doza
