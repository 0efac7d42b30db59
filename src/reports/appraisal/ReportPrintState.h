#pragma once
// The working record of the report print dialog "SI_prn_01": its two page grids, its options, the site it was
// opened for and the choices kept between runs. The form binds its controls to it; the print run, the page
// drawers and the tests use it without a window.
#include <QString>
#include <functional>

#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "reports/appraisal/PageLists.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/appraisal/SummaryTabState.h"

namespace doza {

// Page titles, separated by ",", that the next opening ticks in the row of the current site (gszPrnPresetPages).
QString &gszPrnPresetPages();

// The callers that "評価書へ戻る" returns to.
bool IsReturnableCaller(const QString &callerName);

enum class SiteListResult {
    Loaded,
    FileMissing, // reported; the grids keep their content
    NoSites,     // reported; the dialog closes
};

struct ReportPrintState {
    ReportPrintState();

    GridModel vaSpread1; // sites and their page ticks
    GridModel vaSpread2; // the page numbers
    ReportPrintOptions options;

    QString callerName; // the form that opened the dialog ("" none)
    LotKey current;     // the site the caller showed (parts 3 to 5 empty and 0 from the main menu)
    int bPreview = 0;   // -1: preview the ticked pages as soon as the dialog is active
    int returnFlag = 0; // 1 once "評価書へ戻る" was chosen
    int rememberedCbo1 = 0;
    int caseAreaRounding = 0; // item data of Combo1
    int summaryPages = 0;     // the summary tab's "まで（最大" box (ImNumber1(2)), set by LOAD_SOK
    SummaryTabState summary;  // the summary tab's lists, group choice and page range
    PageListFrame pageFrame;  // what the last Set_Page set on the page-number tab

    // Choices of the PDF output conditions, kept for the next run.
    int pu_iPdfKbn = 0;
    QString pu_sHyokainNo;
    QString pu_sPdfFolderPath;
    // Choices of the Excel output conditions for a workbook run.
    QString excelFolder;
    QString excelPassword;
    bool excelUpdate = false;
    int giPrntKbn = 0; // output mode of the adopted-case printing: 1 preview and 2 PDF do not yield during a run

    // The run's check list (ssCheck, one text column), status line and progress meter.
    GridModel ssCheck;
    QString status;
    int meterMax = 0;
    int meterValue = 0;
    bool running = false;
    // The form's repaint after each page and its tab choice (the check list after a run with messages).
    std::function<void()> repaint;
    std::function<void(int)> selectTab;

    // The site list of both grids, the summary list (LOAD_SOK, before the page lists: the 2009 numbering starts
    // after the summary pages), the page lists and the ticks of the current site's row (all its pages, or the
    // preset ones, after which the preset list is emptied). Messages and storage errors are shown here.
    SiteListResult LOAD_DATA();
    // Rebuilds the page lists with the current options; a storage error is shown and leaves the grids as they are.
    void Set_Page();
    int currentRow() const { return Find_CurrentRowOf(current); }
    int Find_CurrentRowOf(const LotKey &key) const;

    // Recomputes the page numbers after "頁番号を再計算しても良いですか？" (Yes: true).
    bool Recalculate();
    // Changing the page-numbering list: recomputes after the question when the index differs from the remembered
    // one, and remembers the new index either way.
    void Cbo1Changed(int index);
};

// The label text of the cover's appraiser number in the Tokyo style ("表紙登録の評価員番号：" and the number or
// "(未入力)"); empty when the label stays hidden.
QString TokyoAppraiserNumberLabel();

} // namespace doza
