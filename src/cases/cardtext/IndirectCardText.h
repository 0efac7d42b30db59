#pragma once
// The indirect-method income case card (SI_S02) in the card text backup "SI_S02.TXT" / "S02.TXT": the record of one case in every
// layout the files carry, and the items of a record the restore's candidate list shows.
#include <QString>
#include <vector>

#include "cases/cardtext/CaseCardTextTypes.h"

namespace doza {

// Writes the card's case as one record (this system always writes the current layout) to `mainFile`, the key
// from `key`. Changes nothing on the card. Write failures are thrown as CardTextError.
void CardText_Write_S02(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &mainFile);

// Reads one record of the tag's layout into the card, cleared first (the key then replaced by the record's);
// the card's loading flag is 1 meanwhile. Throws CardTextError when the file ends inside the record.
void CardText_Read_S02(CardBuffer &card, const QString &tag, ClsTextFile &mainFile,
                        const CaseCardTextOptions &options = {});

// The candidate rows of a whole file in file order (LOAD_S02), the header left in `header`.
std::vector<CaseCardListRow> ListS02File(const QString &path, const CaseCardTextOptions &options,
                                          CardTextHeader *header = nullptr);

} // namespace doza
