#pragma once
// The transaction case card (residential and prospective residential lots, SI_T01.MDB): its item map and the
// operations on the card that need no database.
#include <QString>
#include <span>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"

namespace doza {

class AllocationSheet;

const CardKind &TransactionCardKind();

// One text or number input of the card as the screen shows it: its array and index (the key of the kind's
// storage tables), the page it stands on (not always the page of its storage: ImT_T01_1(15) stands on page 3,
// the coordinates ImN_T01_3(24) to (29) on page 1), its caption and, for a byte-limited text, the limit in
// Shift-JIS bytes (0 = none).
struct TransactionCardItem {
    const char *array;
    int index;
    int page;
    const char *caption;
    int byteLimit = 0;
};
// Every text and number input of the card, page by page.
std::span<const TransactionCardItem> TransactionCardItems();

// True for the land types entered on page 5 (宅地見込地, 宅地見込地（森林）), compared after trimming.
bool IsProspectiveLandType(const QString &landType);

// Returns the card to its empty state; the key inputs keep their values. Ends with the identification colours.
void ClearTransactionCard(CardBuffer &card);

// The association's extra items of a case (SI_DOZA): the case class follows the storage mode (1 or 2; other
// modes leave it), the kana and place texts become empty, latitude and longitude 0, 公開サイン unticked.
void ClearAssociationItems(CardBuffer &card);

// The shown case becomes a new case under a key that has no row yet: the case number, the viewing record and
// the viewing appraiser's code are emptied, everything else stays. No database is touched.
void StartNewTransactionCase(CardBuffer &card);

// Back colours of the case-number and viewing-record inputs: grey without a case number, else light yellow and
// light blue. Only the kind "取引宅地" is coloured.
void SetTransactionIdColours(CardBuffer &card, const QString &kindName);

// The labels that follow the loaded values: lblHyokainCD (the viewing appraiser's code, "00000") and
// LabelNobeyuka (延床面積, "###,##0.00").
void RefreshTransactionLabels(CardBuffer &card);

// Opens the transaction ("取引宅地", T01) or forest ("取引林地", T02) case database of the current storage mode
// into the rate wizard's slot. False for another kind, a missing file or an open the opener refused.
bool WizHendo_OpenCaseDB(const QString &kindName);

// Recomputes the whole card whatever page (the tag of the page whose input changed) is named; does nothing
// while a case is being loaded into the card.
void Keisan_Card_T01(CardBuffer &card, const QString &pageName = QString());

// The load and save protocol of the transaction card (current key, card state, loading flag), with the kind's
// new-case step and its labels and colours after each load.
CaseCardSession &transactionCardSession();

// The allocation-method sheet the card keeps loaded with its case: loaded after every load that shows a case,
// saved after every save, cleared with the card. It lives as long as the card's session.
AllocationSheet &transactionAllocationSheet();

} // namespace doza
