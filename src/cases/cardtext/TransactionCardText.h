#pragma once
// The transaction case card (SI_T01) in the card text backup "SI_T01.TXT" / "T01.TXT": the record of one case
// in every layout the files carry, the road-width record of "SI_T01_9.TXT", and the few items of a record
// the restore's candidate list shows.
#include <QString>
#include <vector>

#include "cases/cardtext/CardTextLayout.h"
#include "cases/cardtext/CaseCardTextTypes.h"

namespace doza {

// The table of the record, in file order, with the tags each row belongs to.
CardTextLayout TransactionCardTextLayout();

// Writes the card's case as one record of the tag's layout (this system always writes "固定2024") to `mainFile`,
// the key from `key`; then, when `roadWidth` is given (the file is open), the road-width record there. Changes
// nothing on the card. Write failures are thrown as CardTextError.
void CardText_Write_T01(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &mainFile,
                        ClsTextFile *roadWidth = nullptr);

struct T01ReadOptions {
    bool siblingNaming = false; // giCaseFileFormat = 1: the sibling system's backups
    int splitChoice = 0;        // 0 keeps 所在及び地番, 1 splits it with the 小字 in the lot number
};

// Reads one record of the tag's layout into the card, the road-width record too when `roadWidth` is given and
// the tag's layout has one. The card is cleared first (key kept, then replaced by the record's), so that no
// value of the case before stays where an older layout has no item. The transaction card's loading flag is 1
// meanwhile. Throws CardTextError when the file ends inside the record; the files are left at the next record.
void CardText_Read_T01(CardBuffer &card, const QString &tag, ClsTextFile &mainFile, ClsTextFile *roadWidth = nullptr,
                       const T01ReadOptions &options = {});

// Whether the allocation file ("SI_T01_DENTAKU.TXT") carries the sheets with their text cells: the tag at least
// "H31KO1" and the first sheet, from its lines up to the first ending in a quote and a comma, split at commas
// (quotes removed) into more than 70 parts. False for a file that cannot be read.
bool IsNewAllocationLayout(const QString &path);

// What the candidate list shows of a record (columns 2 to 9 of the transaction grid).
struct T01ListRow {
    QString kanri1;
    double kanri2 = 0;
    QString caseNo;          // 事例番号
    double caseNoNumber = 0; // the number part of 事例番号
    QString location;        // 所在地番, with 地番 appended when the layout carries it
    QString postcode;        // 郵便番号
    QString appraiser;       // 評価員
    double appraiserCode = 0;
    bool hidden = false; // the sibling naming lists only the cases of their own (no 事例番号)
};
// Reads the next record as the restore reads it and returns the listed items; nothing goes on the card.
T01ListRow ReadT01ListRow(ClsTextFile &mainFile, const QString &tag, bool siblingNaming);
// The candidate rows of a whole file in file order: the header by the header rule (left in `header`), then as
// many records as it counts; none for a count of 0 or less. Throws CardTextError for a file that cannot be
// opened or ends before its records do.
std::vector<T01ListRow> ListT01File(const QString &path, bool siblingNaming, CardTextHeader *header = nullptr);

} // namespace doza
