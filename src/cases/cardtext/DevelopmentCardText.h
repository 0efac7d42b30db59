#pragma once
// The land-development case card (SI_Z01) in the card text backup "SI_Z01.TXT" / "Z01.TXT": the record of one case in
// every layout the files carry, and the items of a record the restore's candidate list shows.
#include <QString>
#include <vector>

#include "cases/cardtext/CardTextLayout.h"
#include "cases/cardtext/CaseCardTextTypes.h"

namespace doza {

// The table of the record, in file order, with the tags (and the naming) each row belongs to.
CardTextLayout DevelopmentCardTextLayout();

// Writes the card's case as one record (this system always writes the current layout) to `mainFile`, the key
// from `key`, every item followed by a comma and no line end. Changes nothing on the card. Write failures are thrown as
// CardTextError.
void CardText_Write_Z01(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &mainFile);

// Reads one record of the tag's layout into the card, cleared first (the key then replaced by the record's);
// the card's loading flag is 1 meanwhile. Throws CardTextError when the file ends inside the record.
void CardText_Read_Z01(CardBuffer &card, const QString &tag, ClsTextFile &mainFile,
                       const CaseCardTextOptions &options = {});

// The candidate rows of a whole file in file order (LOAD_Z01), the header left in `header`.
std::vector<CaseCardListRow> ListZ01File(const QString &path, const CaseCardTextOptions &options,
                                         CardTextHeader *header = nullptr);

} // namespace doza
