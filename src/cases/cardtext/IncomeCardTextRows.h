#pragma once
// What the records of the two income-case kinds share: a record as one or more lines of layout rows, written
// always in this system's newest layout, read into the card with its loading flag set, and listed as the
// restore's candidate rows.
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "cases/cardtext/CardTextLayout.h"
#include "cases/cardtext/CaseCardTextTypes.h"

namespace doza {

class CaseCardSession;

struct IncomeCardText {
    std::span<const CardTextLayout> lines; // the record's lines in file order
    CaseCardSession &(*session)();         // the card's session, which holds its loading flag
    void (*clear)(CardBuffer &card);       // the card's clear, keeping the key
    const char *keyText;                   // the key inputs, index 0
    const char *keyNumber;
    QStringList (*listCells)(const CardBuffer &card); // the list's cells from column 4 on
};

// Writes the card's case in the newest layout, whatever the file's tag; each line ended.
void WriteIncomeRecord(const IncomeCardText &kind, const CardBuffer &card, const CaseKey &key, ClsTextFile &file);

// Clears the card and reads the next record of the tag's layout into it, the loading flag 1 meanwhile.
void ReadIncomeRecord(const IncomeCardText &kind, CardBuffer &card, const QString &tag, ClsTextFile &file,
                      const CaseCardTextOptions &options);

// Opens the file, reads the header (left in `header`) and then as many records as it counts; none for a
// count of 0 or less. Throws CardTextError for a file that cannot be opened or ends before its records do.
std::vector<CaseCardListRow> ListIncomeFile(const IncomeCardText &kind, const QString &path,
                                            const CaseCardTextOptions &options, CardTextHeader *header);

// A number cell of the candidate list as text.
QString CardListNumber(double v);

} // namespace doza
