#include "common/SettingsRecord.h"
#include "reports/cards/s01/S01CardPrinter.h"
#include "reports/pages/DirectCapDetail.h"
#include "reports/pages/PageFrame.h"

namespace doza {

// "[補足-3]　最有効使用の判定～": the report's 補足3 page filled from the card's run.
void S01CardPrinter::PRN_01_1_H24(int duplex, bool & /*bStartDoc*/) {
    const QString form =
        gtSettings().SummaryStyleNo == kStyleTokyo ? QStringLiteral("QvSI_F-6_13.crf") : QStringLiteral("QvSI_F-6.crf");
    printSheet(QStringLiteral("PRN_01_1_H24"), form, &FillDirectIncomeSheet, duplex);
}

} // namespace doza
