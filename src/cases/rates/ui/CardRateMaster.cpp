#include "cases/rates/ui/CardRateMaster.h"

#include "cases/CardBuffer.h"
#include "cases/rates/FluctuationMaster.h"
#include "cases/rates/ui/KAN_HENDO.h"
#include "cases/transaction/CardCommands.h"
#include "common/CaseDbLocation.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kKind = QStringLiteral("取引宅地");
const QString kHeadNumbers = QStringLiteral("ImN_T01_1");

} // namespace

bool TakeRatesFromMaster(QWidget *parent, CardBuffer &card, int page) {
    SetTimeCorrectionPeriodOfPage(card, page);
    const double pref = card.number(kHeadNumbers, 2);
    const double city = card.number(kHeadNumbers, 3);
    const QString jis = pref == 0 && city == 0 ? QString() : RateJisCode(pref, city);
    const QString keyText = card.text(QStringLiteral("ImT_T01_1"), 0);
    const double keyNumber = card.number(kHeadNumbers, 0);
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
