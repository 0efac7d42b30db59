/*
 * Builds the texts and the printing that the check runs share. A lot's label goes into the running
 * text and the messages, and the test for data decides whether printing is offered at all.
 */
#include "appraisal/checks/CheckRun.h"

#include "grid/GridModel.h"
#include "grid/GridPrint.h"
#include "lots/CheckChainSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/output/ui/DevicePrint.h"

namespace doza {

QString CheckLotLabel(const QString &lotNo, double lotNo1, double lotNo2) {
    return lotNo + FormatNo6(lotNo1) + QStringLiteral("－") + FormatNo6(lotNo2);
}

QString CheckingText(const QString &label) {
    return QStringLiteral("ただ今、「") + label + QStringLiteral("」チェック中・・・");
}

// The closing "0" of the format keeps a digit, so a run over no rows reads "0件".
QString CheckedCountText(int count) {
    return VbFormat(count, QStringLiteral("###0")) + QStringLiteral("件のデータをチェックしました。");
}

// Header row 0 is left out, so captions alone do not count as data; a cell holding "0" does.
bool GridHasData(const GridModel &grid) {
    for (int row = 1; row <= grid.MaxRows(); ++row)
        for (int col = 1; col <= grid.MaxCols(); ++col)
            if (!grid.GetText(col, row).isEmpty())
                return true;
    return false;
}

bool PrintCheckGrid(const GridModel &grid, const QString &formName, bool color) {
    if (!GridHasData(grid)) {
        MsgBox(QStringLiteral("印刷対象のデータがありません！"), vbInformation);
        return false;
    }
    if (MsgBox(QStringLiteral("表示されている内容を印刷しますか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    GridPrintOptions options;
    options.color = color;
    // A result of 0 or less from the printer call reads as not printed.
    return PrintPagesOnPrinter(formName, [&](QPagedPaintDevice &device) { return PrintGrid(grid, device, options); }) >
           0;
}

} // namespace doza
