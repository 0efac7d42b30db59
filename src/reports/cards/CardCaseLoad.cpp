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
    if (loaderSlot())
        return loaderSlot()(session, key);
    CardBuffer &card = session.card;
    card.setText(QString::fromUtf8(session.kind().keyTextArray), 0, key.kanri1);
    card.setNumber(QString::fromUtf8(session.kind().keyNumberArray), 0, key.kanri2);
    CaseLoadOptions load;
    load.noQuestion = !options.askWhenMissing;
    load.showPictures = true;
    ignoringErrors(QStringLiteral("card load ") + key.kanri1, [&] { session.Load(card, load); });
    return card;
}

} // namespace doza
