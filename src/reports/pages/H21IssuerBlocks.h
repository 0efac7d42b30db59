#pragma once
// The issuer block (price point, addressee, issue number and date, office and appraiser of the title page
// "SI_01.MDB") and the conditions block (the lot's cover registration "SI_10.MDB" with the default texts of its
// sentence pattern, the circled interest mark) of the 2009 form set's first page, summary and cover pages.
#include "reports/pages/H21Frame.h"

namespace doza {

void H21_IssuerBlock(const H21Page &p);
void H21_ConditionsBlock(const H21Page &p);

// The centre of the interest mark's left word ("無") for a summary style; "有" is 950 to the right.
struct MarkPoint {
    int x;
    int y;
};
MarkPoint H21_InterestMarkPoint(int summaryStyle);

} // namespace doza
