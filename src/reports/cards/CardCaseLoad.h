#pragma once
// A case brought onto its kind's card for a print: the key goes into the card's key inputs and the card loads it
// as the case screen would. While the card state is 0 the load first stores the case the card holds (the
// session's own rule), so a print from a dialog opened elsewhere keeps what the screen showed; the dialogs set the
// state to 1 when they open, which leaves it unsaved.
#include <functional>

namespace doza {

class CardBuffer;
class CaseCardSession;
struct CaseKey;

struct PrintLoadOptions {
    bool askWhenMissing = true; // a key without a case brings the card's own question; false: a cleared card
    bool showPictures = true;   // the case's drawings are read onto the card too
    bool unsaved = false;       // the load runs at card state 1: nothing of what the card showed is stored first
};

// Returns the session's card. A load that fails leaves the card as it stands (recorded as a skipped step).
CardBuffer &LoadCaseForPrint(CaseCardSession &session, const CaseKey &key, const PrintLoadOptions &options = {});

// Tests replace the load (the session and key given); returns the previous replacement.
using CardPrintLoader = std::function<CardBuffer &(CaseCardSession &, const CaseKey &)>;
CardPrintLoader SetCardPrintLoader(CardPrintLoader loader);

} // namespace doza
