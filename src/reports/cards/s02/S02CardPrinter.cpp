/*
 * Turns the chosen options into a sequence of page draws for one case, passing each page the same
 * call record, and lets a replacement drawer take the place of the real ones.
 */
#include "reports/cards/s02/S02CardPrinter.h"

#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/s02/S02Pages34.h"

namespace doza {

namespace {

// A function-local static is built on first use, so setting a drawer does not depend on static
// initialization order.
S02PageDrawer &pageDrawer() {
    static S02PageDrawer drawer;
    return drawer;
}

} // namespace

void DrawS02Page(int page, const S02PageCall &call) {
    if (pageDrawer()) {
        pageDrawer()(page, call);
        return;
    }
    switch (page) {
    case 1:
        S02_PRN_01_1(call);
        break;
    case 5:
        S02_PRN_01_5(call);
        break;
    case 2:
        S02_PRN_01_2(call);
        break;
    case 3:
        S02_PRN_01_3(call);
        break;
    case 4:
        S02_PRN_01_4(call);
        break;
    default:
        break;
    }
}

S02PageDrawer SetS02PageDrawer(S02PageDrawer drawer) {
    return std::exchange(pageDrawer(), std::move(drawer));
}

S02CardPrinter::S02CardPrinter() : CardPrintRun(kS02Frame) {}

// The call only points at the options, the card and bStartDoc, so it must not outlive them.
S02PageCall S02CardPrinter::PageCall(CardBuffer &card, int duplex, bool &bStartDoc) const {
    S02PageCall call;
    call.options = &options;
    call.card = &card;
    call.duplex = duplex;
    call.bStartDoc = &bStartDoc;
    call.mode = state.mode;
    call.pdfQuality = state.pdfQuality;
    call.printerKey = QString::fromLatin1(kS02CardDialog);
    return call;
}

void S02CardPrinter::PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) {
    const S02PageCall call = PageCall(card, duplex, bStartDoc);
    auto print = [&](int page) {
        DrawS02Page(page, call);
        // The call points at this same flag: with page 1 switched off, page 2 still sees the
        // caller's value and pages 3 and 4 see false.
        bStartDoc = false;
    };
    if (options.SSOption1 == 0)
        print(options.SSCheck13 ? 5 : 1);
    if (options.SSOption2 == 0)
        print(2);
    if (options.SSOption3 == 0)
        print(3);
    if (options.SSOption4 == 0)
        print(4);
}

} // namespace doza
