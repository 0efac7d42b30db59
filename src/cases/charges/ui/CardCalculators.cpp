/*
 * Opens the two road calculators on a card and stores what they yield. The ratio dialog's results
 * are copied into the card here, whereas the setback dialog writes its own area, from which this
 * code then derives the 有/無 box.
 */
#include "cases/charges/ui/CardCalculators.h"

#include "cases/CardBuffer.h"
#include "cases/charges/ui/KAN_SETBK.h"
#include "cases/charges/ui/KAN_TOKU.h"

namespace doza {

namespace {

const QString kN2 = QStringLiteral("ImN_T01_2");
const QString kN3 = QStringLiteral("ImN_T01_3");
const QString kT3 = QStringLiteral("ImT_T01_3");

} // namespace

bool T01_FloorAreaRatio(CardBuffer &card, QWidget *parent) {
    KAN_TOKU calc(parent);
    if (calc.Disp(card.number(kN3, 21), card.number(kN2, 0), card.number(kN2, 1), card.text(kT3, 14),
                  card.code(14, 3), card.number(kN3, 20)) != -1)
        return false;
    card.setNumber(kN3, 21, calc.YousekiRatio());
    card.setText(kT3, 14, calc.Youto());
    card.setCode(14, 3, calc.YoutoCode());
    card.setNumber(kN2, 1, calc.TokuteiDouro());
    return true;
}

void T01_Setback(CardBuffer &card, QWidget *parent) {
    KAN_SETBK calc(parent);
    calc.Disp(card);
    // Read after Disp() whether or not the dialog was confirmed, so a cancel sets the box from the
    // area already stored.
    const bool some = card.number(kN3, 11) != 0;
    card.setText(kT3, 11, some ? QStringLiteral("有") : QStringLiteral("無"));
    card.setCode(11, 3, some ? 1 : 0);
}

} // namespace doza
