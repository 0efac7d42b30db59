#pragma once
// The indirect-method case-card print without its window: the dialog's options and the pages of one case in the
// order they choose (page 1 plain or ○, page 2, 3, 4), over the run shared by the card dialogs. The dialog owns
// one; the 2009 report pages call the page drawers with their own S02PageCall.
#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/s02/S02CardOptions.h"

namespace doza {

struct S02PageCall;

class S02CardPrinter : public CardPrintRun {
public:
    S02CardPrinter();

    S02CardOptions options;

    void LoadPrintOptions(const QString &iniFile = QString()) { LoadS02CardOptions(options, iniFile); }
    void SavePrintOptions(const QString &iniFile = QString()) const { SaveS02CardOptions(options, iniFile); }

    // The call each page of the case is drawn with (the run's mode and the dialog's printer key).
    S02PageCall PageCall(CardBuffer &card, int duplex, bool &bStartDoc) const;
    void PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) override;
};

// Page 1 (5: page 1 with ○ marks), 2, 3 or 4 of the case, by a test's drawer when one is set.
void DrawS02Page(int page, const S02PageCall &call);

// The pages of one case drawn by a test instead of the real drawers (page 1, 5 = 1 ○, 2, 3, 4); an empty
// function restores them. Returns the previous one.
using S02PageDrawer = std::function<void(int page, const S02PageCall &call)>;
S02PageDrawer SetS02PageDrawer(S02PageDrawer drawer);

} // namespace doza
