#pragma once
// The case kinds of the card text backup, one row per kind: its card, its record writer and reader, and the
// candidate rows of a whole file. The master copy, the restore screens and the transfers find a kind here, so
// adding a kind's record is filling its row.
#include <QString>
#include <vector>

#include "cases/cardtext/CaseCardTextTypes.h"

namespace doza {

class CardBuffer;
struct CardKind;
class ClsTextFile;
struct CardTextHeader;
struct CaseKey;

struct CaseCardTextKind {
    const char *caller; // "SI_T01", "SI_S01" …
    const CardKind &(*card)();
    // Writes the card's case as one record (the tag of the file being written) to `main`; `second` is the
    // kind's companion file when it has one and it is open (transaction cases: the road-width file).
    void (*write)(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &main,
                  ClsTextFile *second);
    // Reads the next record of the tag's layout into the card (cleared first, the key replaced by the
    // record's). Throws CardTextError when the file ends inside the record.
    void (*read)(CardBuffer &card, const QString &tag, ClsTextFile &main, ClsTextFile *second,
                 const CaseCardTextOptions &options);
    // The candidate rows of a whole file in file order, the header left in `header`. Throws CardTextError for
    // a file that cannot be opened or ends before its records do.
    std::vector<CaseCardListRow> (*list)(const QString &path, const CaseCardTextOptions &options,
                                         CardTextHeader *header);
};

// The row of a case-kind caller name ("SI_T01", "SI_T01_1", "SI_S01" …); null for other names.
const CaseCardTextKind *FindCaseCardTextKind(const QString &caller);

} // namespace doza
