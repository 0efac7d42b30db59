#pragma once
// What the records of the two income-case kinds share: the card's loading flag for the time of one record and
// the candidate listing of a whole file.
#include <QString>
#include <functional>
#include <vector>

#include "cases/cardtext/CaseCardTextTypes.h"

namespace doza {

class CaseCardSession;
class ClsTextFile;
struct CardTextHeader;

// Sets the session's loading flag for its lifetime, so that the card's change handlers skip their recalculation.
class CardTextLoading {
public:
    explicit CardTextLoading(CaseCardSession &session);
    ~CardTextLoading();
    CardTextLoading(const CardTextLoading &) = delete;
    CardTextLoading &operator=(const CardTextLoading &) = delete;

private:
    CaseCardSession &session_;
};

// Opens the file, reads the header (left in `header`) and then as many records as it counts, each through
// `readRow`; none for a count of 0 or less. Throws CardTextError for a file that cannot be opened or ends
// before its records do.
std::vector<CaseCardListRow> ListCardTextRecords(const QString &path, CardTextHeader *header,
                                                 const std::function<CaseCardListRow(ClsTextFile &, const QString &tag)> &readRow);

// A number cell of the candidate list as text.
QString CardListNumber(double v);

} // namespace doza
