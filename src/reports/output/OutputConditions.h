#pragma once
// The answers of the two output-conditions dialogs: "FrmOutputPdf_SI_H24" (appraiser number, folder and file
// division of a PDF, CSV or workbook output) and "FrmOutputExcel" (the folder of the site workbooks). Callers
// open them by name through AskPdfOutputConditions / AskExcelOutputConditions and read the answer returned;
// the dialogs fill the records below while they are shown.
#include <QString>

class QObject;

namespace doza {

inline constexpr const char *kFrmOutputPdf = "FrmOutputPdf_SI_H24";
inline constexpr const char *kFrmOutputExcel = "FrmOutputExcel";
// The report data output screen: the conditions dialog is titled for it and remembers its own values.
inline constexpr const char *kFrmExcelOut = "FrmExcelOut";

struct PdfOutputConditions {
    int result = 2;            // 1 started, 2 cancelled or closed
    qint16 pu_iPdfKbn = 0;     // 0 one PDF per standard site, 1 one for all sites
    QString pu_sHyokainNo;     // appraiser number as typed
    QString pu_sPdfFolderPath; // output folder as typed
    bool started() const { return result == 1 && !pu_sHyokainNo.isEmpty() && !pu_sPdfFolderPath.isEmpty(); }
};

struct ExcelOutputConditions {
    int result = 2;          // 1 after OK, 2 otherwise
    QString folder;          // GetNewExcelPath: the folder as typed
    QString password;        // GetExcelPass: always empty
    bool updateFlag = false; // GetUpdateFlg: always false
};

// The answer of the dialog's current or last Disp.
PdfOutputConditions &pdfOutputConditions();
ExcelOutputConditions &excelOutputConditions();

// Opens the dialog modally for the owner form (its objectName tells the dialog who asks) and returns its
// answer; result 2 when the dialog is not part of the program. Mode: for "FrmExcelOut" 1 = CSV, other =
// workbook; every other owner passes 0.
PdfOutputConditions AskPdfOutputConditions(QObject *owner, int mode);
ExcelOutputConditions AskExcelOutputConditions(QObject *owner);

// "Vovov.ini" sections of the remembered appraiser number and folder for an owner form name (key: kFrmOutputPdf).
QString PdfNumberSection(const QString &ownerName);
QString PdfFolderSection(const QString &ownerName);
// "ExcelOutput.ini" in the open work folder; section = the owner form name, key "後フルパス".
QString ExcelOutputIniPath();
inline constexpr const char *kExcelFolderKey = "後フルパス";

} // namespace doza
