#include "common/SettingsRecord.h"
#include "reports/cards/s01/S01CardPrinter.h"
#include "reports/pages/DirectCapDetail.h"
#include "reports/pages/PageFrame.h"

namespace doza {

// "[補足-3]  総費用算出内訳～": the report's 補足4 page filled from the card's run.
void S01CardPrinter::PRN_01_2_H24(int duplex, bool & /*bStartDoc*/) {
    const QString form =
        gtSettings().SummaryStyleNo == kStyleTokyo ? QStringLiteral("QvSI_F-7_13.crf") : QStringLiteral("QvSI_F-7.crf");
    printSheet(QStringLiteral("PRN_01_2_H24"), form, &FillDirectExpenseSheet, duplex);
}

} // namespace doza
