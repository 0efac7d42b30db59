#pragma once
// 標準宅地調書印刷: the record page (標準宅地調書) of standard sites without the rest of the report, each followed by
// the site's location map and picture pages when asked; one site from the register screen or the ticked rows of
// the register list, to the printer, the preview, a PDF file or one workbook per site.
#include <QString>

#include "lots/LotKey.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class GridModel;

inline constexpr const char *kLotRecordPrintForm = "SI_prn_02";
// The register list: a caller of that form name prints the ticked rows of its grid.
inline constexpr const char *kRegisterListForm = "SI_02_0";

// The options of the dialog by its control names, kept in the work folder's "Vovov.ini" [SI_prn_02].
struct LotRecordPrintOptions {
    int SSOption1 = 1; // page-number place: 0 nothing, 1 整理番号, 2 略称
    int Check4 = 1;    // location map and picture pages after the record page
    int Check3 = 1;    // leave out the traffic and access conditions and the road continuity (H21rur様式)
    int Check1 = 1;    // municipality name in front of the location
};

// A missing or empty key keeps the value given; options read "True" / "False", check boxes a number.
LotRecordPrintOptions ReadLotRecordPrintOptions(LotRecordPrintOptions options = {},
                                                const QString &iniFile = ReportPrintIniFile());
// Options as "True" / "False", check boxes as "0" / "1".
void WriteLotRecordPrintOptions(const LotRecordPrintOptions &options, const QString &iniFile = ReportPrintIniFile());

// What a run works on; it shows its status line and meter through the progress.
struct LotRecordPrintRun : SitePrintProgress {
    QString callerName;        // the calling form's name
    GridModel *list = nullptr; // the register list's grid when the caller is the list
    LotKey key;                // the site of a one-site run; a list run overwrites it row by row
    LotRecordPrintOptions options;
    QString excelFolder; // mode 3: the chosen folder and password
    QString excelPassword;
    bool excelUpdate = false;
    int giPrntKbn = 0;
};

// 標準宅地番号, 番号１ by "######" (empty when 0) and, when 番号２ is not 0, "－" and 番号２ by "######".
QString LotRecordSiteText(const QString &lotNo, double no1, double no2);
// The workbook sheet a site's workbook keeps: the one the record page fills, "様式4丸" for the circled form of
// 2027標準様式, else "様式4".
QString LotRecordSheetName(int printStyleNo, int circledForm);

// The run: nPrintKbn 0 printer, 1 preview, 2 PDF (gszPdfPath set), 3 workbook (folder and password in the run).
void PrintLotRecords(LotRecordPrintRun &run, int nPrintKbn);

} // namespace doza
