#pragma once
// The duplicate-use list: the rental cases that several direct-method cards adopt, among the cards of the
// standard sites of the open work file, each with every card that adopts it. Reads the municipality's register,
// SI_06.MDB and SI_S01.MDB of the work folder; writes nothing.
#include <QString>
#include <vector>

namespace doza {

// One line of the list: the adopted rental case (shown on the first line of its cards only), the adopting card,
// the card's site number and its appraiser number.
struct DuplicateUseRow {
    bool caseShown = false;
    QString caseKanri1;
    double caseKanri2 = 0;
    QString caseNoText;
    double caseNo = 0;
    QString cardKanri1;
    double cardKanri2 = 0;
    QString lotNo;
    double lotNo1 = 0;
    double lotNo2 = 0;
    double appraiserNo = 0;
};

struct DuplicateUseList {
    std::vector<DuplicateUseRow> rows;
    // True when no direct-method database was there to read (the list then says nothing); a missing register
    // or SI_06.MDB leaves it false.
    bool noDirectCases = false;
};

// The site-key text of a site: the text part, "-", the two number parts in plain decimal form.
QString DuplicateUseSiteText(const QString &lotNo, double lotNo1, double lotNo2);

// Builds the list in the order it is shown (by the rental case's key, then the card's site number and the
// appraiser number). Database failures reach the caller.
DuplicateUseList Jufuku_List();

} // namespace doza
