#include "cases/rates/ui/CardRateMaster.h"

#include "cases/CardBuffer.h"
#include "cases/TransactionCard.h"
#include "cases/rates/FluctuationMaster.h"
#include "cases/rates/ui/KAN_HENDO.h"
#include "cases/transaction/CardCommands.h"
#include "common/CaseDbLocation.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"

namespace doza {

namespace {

const QString kKind = QStringLiteral("取引宅地");
const QString kHeadNumbers = QStringLiteral("ImN_T01_1");

} // namespace

bool TakeRatesFromMaster(QWidget *parent, CardBuffer &card, int page) {
    SetTimeCorrectionPeriodOfPage(card, page);
    // The master runs to the work file's price point, whatever 価格年 the case carries.
    TimeCorrectionPeriod &period = timeCorrectionPeriod();
    period.gdJitenToYear = GetKakakuJiten(QStringLiteral("価格年"));
    period.gdJitenToMonth = GetKakakuJiten(QStringLiteral("価格月"));
    period.gdJitenToDay = 1;
    const double pref = card.number(kHeadNumbers, 2);
    const double city = card.number(kHeadNumbers, 3);
    // A code with a part missing names no municipality (13 with 0 is not "13000").
    const QString jis = pref == 0 || city == 0 ? QString() : RateJisCode(pref, city);
    // The area is kept for the case the card holds, not for a key typed over it.
    const CaseKey &shown = transactionCardSession().current;
    const QString keyText = shown.kanri1;
    const double keyNumber = shown.kanri2;
    const QString area = HendoName_Read(kKind, keyText, keyNumber);

    KAN_HENDO screen(parent);
    if (!screen.Disp(1, jis, area))
        return false;
    const QString items = QStringLiteral("ImN_T01_%1").arg(page);
    card.setNumber(items, 3, screen.HendoRitu());
    if (gtSettings().SalesTimeRateAuto == 0)
        card.setNumber(items, 4, screen.JitenRitu());
    HendoName_Write(kKind, keyText, keyNumber, screen.ChiikiName());
    return true;
}

} // namespace doza
