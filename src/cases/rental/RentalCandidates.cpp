/*
 * Copies computed candidate rents into the rental card's input fields, recomputes the card and
 * sets up the time-correction period from it. DainyuChinKoho checks the kind, lets putCandidate
 * ask and copy, and then recomputes; SetChinKoho does the same without a question. S05Recalc and
 * S05TimeRecompute both finish with S05_SheetLabels, because the labels are derived from card
 * fields.
 */
#include "cases/rental/RentalCandidates.h"

#include "cases/CardBatchRun.h"
#include "cases/RentalCard.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/RentalCalc.h"
#include "cases/calc/TimeAdjustment.h"
#include "common/PrintFormat.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kN1 = QStringLiteral("ImN_S05_1");
const QString kN3 = QStringLiteral("ImN_S05_3");
const QString kForm = QStringLiteral("SI_S05");

const QString kPaidKind = QStringLiteral("支払賃料候補値代入");
const QString kEffectiveKind = QStringLiteral("支払実質候補値代入");

QString candidateQuestion(double candidate, const char *confirm, const char *target) {
    return QStringLiteral("候補値 ") + VbFormat(candidate, QStringLiteral("###,###,###,##0")) +
           QString::fromUtf8(confirm) + QStringLiteral("\r\n\r\n") + QString::fromUtf8(target) +
           QStringLiteral("\r\n\r\n");
}

bool putCandidate(CardBuffer &card, const QString &kind, bool ask) {
    if (kind == kPaidKind) {
        const double candidate = card.number(kN1, 26);
        if (ask && MsgBox(candidateQuestion(candidate, "円に確定し、", "月額支払賃料に代入しても良いですか？"),
                          vbYesNo + vbQuestion) != vbYes)
            return false;
        card.setNumber(kN1, 17, candidate);
        return true;
    }
    if (kind == kEffectiveKind) {
        const double candidate = card.number(kN1, 27);
        if (ask && MsgBox(candidateQuestion(candidate, "円を、", "月額実質賃料に代入しても良いですか？"),
                          vbYesNo + vbQuestion) != vbYes)
            return false;
        card.setNumber(kN1, 19, candidate);
        const double area = card.number(kN1, 10);
        // Field 20 is field 19 per unit of area: 100000 over an area of 40 gives 2500. A zero area
        // or candidate leaves the old value in place.
        if (area != 0 && candidate != 0)
            card.setNumber(kN1, 20, RoundValue(candidate / area, 1, 0, 0));
        return true;
    }
    return false;
}

} // namespace

void S05_SheetLabels(CardBuffer &card) {
    // Both labels use the same factors, fields 2, 4 and 5, and differ only in the price field, 0
    // or 1.
    auto label = [&](int priceIndex) {
        const double price =
            AdjustedPrice(card.number(kN3, priceIndex), card.number(kN3, 2), card.number(kN3, 4), card.number(kN3, 5));
        return FormatPrintNum(price, QStringLiteral("#,###"));
    };
    card.setText("Label2_S05_3", 0, label(0));
    card.setText("Label2_S05_3", 1, label(1));
}

void S05Recalc(CardBuffer &card, const QString &page) {
    Keisan_Card_S05(card, page);
    S05_SheetLabels(card);
}

bool DainyuChinKoho(CardBuffer &card, const QString &kind, bool ask) {
    // An unknown kind returns before any question or recomputation, and a refused question leaves
    // the card unchanged.
    if (kind != kPaidKind && kind != kEffectiveKind)
        return false;
    if (!putCandidate(card, kind, ask))
        return false;
    S05Recalc(card);
    return true;
}

void SetChinKoho(CardBuffer &card, const QString &kind) {
    // Without a question, false can only mean an unknown kind. The card is therefore recomputed
    // exactly once on either path.
    if (!DainyuChinKoho(card, kind, false))
        S05Recalc(card);
}

bool S05TimeCorrectionComputed() {
    return gtSettings().RentalTimeRateAuto == 1;
}

void S05TimeRecompute(CardBuffer &card) {
    // Does nothing while the session is marked as loading a card.
    if (rentalCardSession().loading == 1)
        return;
    Keisan_JitenSyuusei(card, kForm, gtSettings().RentalTimeRateAuto);
    S05_SheetLabels(card);
}

void S05TimeLabel(CardBuffer &card) {
    // Passes 0 whatever the setting says, and leaves the sheet labels alone.
    Keisan_JitenSyuusei(card, kForm, 0);
}

void S05SetTimePeriod(CardBuffer &card) {
    TimeCorrectionPeriod &p = timeCorrectionPeriod();
    p.gdJitenGetsuritu = card.number(kN3, 3);
    p.gdJitenFromYear = card.number(kN1, 11) + card.code(17, 1);
    p.gdJitenFromMonth = card.number(kN1, 12);
    p.gdJitenFromDay = card.number(kN1, 13);
    p.gdJitenToYear = card.number(kN1, 1) + card.code(1, 1);
    // The start date comes wholly from card fields, but the end month comes from CardBatchRun and
    // the end day is fixed at 1.
    p.gdJitenToMonth = CardBatchRun::PriceMonth();
    p.gdJitenToDay = 1;
    // The period and the caller name are shared state, so the next caller to set them replaces
    // these values.
    gszCallerName() = kForm;
}

} // namespace doza
