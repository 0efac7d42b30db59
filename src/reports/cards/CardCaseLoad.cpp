/*
 * Puts a case key into the session's card inputs and has the session load that case for printing.
 * A loader installed through SetCardPrintLoader takes over the whole step. Errors in the load are
 * absorbed, so callers get the card either way.
 */
#include "reports/cards/CardCaseLoad.h"

#include <utility>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseCardStore.h"
#include "common/IgnoringErrors.h"

namespace doza {

namespace {

CardPrintLoader &loaderSlot() {
    static CardPrintLoader loader;
    return loader;
}

} // namespace

CardPrintLoader SetCardPrintLoader(CardPrintLoader loader) {
    return std::exchange(loaderSlot(), std::move(loader));
}

CardBuffer &LoadCaseForPrint(CaseCardSession &session, const CaseKey &key, const PrintLoadOptions &options) {
    // A replacement receives neither the options nor a card with the key already written.
    if (loaderSlot())
        return loaderSlot()(session, key);
    CardBuffer &card = session.card;
    card.setText(QString::fromUtf8(session.kind().keyTextArray), 0, key.kanri1);
    card.setNumber(QString::fromUtf8(session.kind().keyNumberArray), 0, key.kanri2);
    CaseLoadOptions load;
    load.noQuestion = !options.askWhenMissing;
    load.showPictures = options.showPictures;
    const int state = session.cardState;
    if (options.unsaved)
        session.cardState = 1;
    ignoringErrors(QStringLiteral("card load ") + key.kanri1, [&] { session.Load(card, load); });
    if (options.unsaved)
        session.cardState = state;
    return card;
}

} // namespace doza
