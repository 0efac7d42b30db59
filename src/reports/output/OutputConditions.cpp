#include "reports/output/OutputConditions.h"

#include <QObject>
#include <QVariant>

#include "shell/ScreenSwitcher.h"
#include "lots/LotKey.h"

namespace doza {

PdfOutputConditions &pdfOutputConditions() {
    static PdfOutputConditions conditions;
    return conditions;
}

ExcelOutputConditions &excelOutputConditions() {
    static ExcelOutputConditions conditions;
    return conditions;
}

PdfOutputConditions AskPdfOutputConditions(QObject *owner, int mode) {
    pdfOutputConditions() = PdfOutputConditions();
    ScreenOpenRequest request{QString::fromLatin1(kFrmOutputPdf), {QVariant::fromValue(owner), mode}};
    request.modal = true;
    if (!ScreenAvailable(request.screen) || !OpenScreen(request))
        return PdfOutputConditions();
    return pdfOutputConditions();
}

ExcelOutputConditions AskExcelOutputConditions(QObject *owner) {
    excelOutputConditions() = ExcelOutputConditions();
    ScreenOpenRequest request{QString::fromLatin1(kFrmOutputExcel), {QVariant::fromValue(owner)}};
    request.modal = true;
    if (!ScreenAvailable(request.screen) || !OpenScreen(request))
        return ExcelOutputConditions();
    return excelOutputConditions();
}

QString PdfNumberSection(const QString &ownerName) {
    return ownerName == QLatin1String(kFrmExcelOut) ? QStringLiteral("SaveExcelHyokainNo")
                                                    : QStringLiteral("SavePdfHyokainNo");
}

QString PdfFolderSection(const QString &ownerName) {
    return ownerName == QLatin1String(kFrmExcelOut) ? QStringLiteral("SaveExcelFolder")
                                                    : QStringLiteral("SavePdfFolder");
}

QString ExcelOutputIniPath() {
    return LotFilePath(QStringLiteral("ExcelOutput.ini"));
}

} // namespace doza
