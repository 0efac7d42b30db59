#pragma once
// 現況図オプション印刷: the picture pages (photographs, location map, other drawings) of the standard sites ticked
// in the picture entry screen's list, without the report, to the printer, the preview or a PDF file.
#include <QString>

#include "lots/LotKey.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/appraisal/SitePrintProgress.h"

namespace doza {

class GridModel;

inline constexpr const char *kPictureOptionPrintForm = "SI_prn_02_2";

// The duplex choice (Check12) of the work folder's "Vovov.ini" [SI_prn_02_2]; 0 when missing.
int LoadDuplexOption(const QString &iniFile = ReportPrintIniFile());
void SaveDuplexOption(int duplex, const QString &iniFile = ReportPrintIniFile());

struct PictureOptionPrintRun : SitePrintProgress {
    GridModel *list = nullptr; // the picture entry screen's list (SpdList)
    LotKey key;                // overwritten row by row
    int Check12 = 0;           // duplex
    int Check1 = 1;            // municipality name in front of the location
};

// 標準宅地番号, 番号１ by "######", "－", 番号２ by "######" (the "－" always; 0 gives an empty part).
QString PictureOptionSiteText(const QString &lotNo, double no1, double no2);

// The run: nPrintKbn 0 printer, 1 preview, 2 PDF (gszPdfPath set).
void PrintPictureOptionPages(PictureOptionPrintRun &run, int nPrintKbn);

} // namespace doza
