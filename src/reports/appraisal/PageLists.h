#pragma once
// The page lists of the report styles: which page columns the site grid and the page-number grid of the report
// print dialog have, which pages apply to each site and the default page number of each page.
#include <QString>
#include <QStringList>

namespace doza {

class GridModel;

// The page titles: the keys by which the run chooses a page drawer and page numbers are saved.
const QStringList &PageTitles2027(); // 様式１(表紙) … 補足４(直２), 要因別内訳
const QStringList &PageTitlesH21();  // H21様式１ … H21標準宅地調書
const QStringList &PageTitlesTokyo();

// The settings the page lists read (members of the work file's settings record).
struct PageListSettings {
    int style = 6;           // StyleVariant (SummaryStyleNo)
    int pageNumberStyle = 0; // PageNumberStyle (PageNumbering)
    int printStyle = 5;      // PrintStyle (PrintStyleNo)
    bool groupEvaluation = false;
    bool printChildSummary = true;
    bool printFactorSummary = false;
    int factorSummaryLayout = 1;
    int factorBreakdownLayout = 1;
    static PageListSettings FromSettings();
};

// What the dialog contributes: the page-numbering item of Cbo1 (-1 none selected), Check18 and the number of
// summary-sheet pages (the "まで（最大" box).
struct PageListChoice {
    int item = 0;
    bool check18 = false;
    int summaryPages = 0;
};

// What Set_Page sets on the dialog beside the grids: the frame "評価書の頁番号" and the state of Cbo1
// (item is -1 when the selection stays as it is).
struct PageListFrame {
    bool frameVisible = false;
    bool comboEnabled = true;
    int item = -1;
};

// Rebuilds the page list of every row of both grids from the databases of the open work folder (SI_06.MDB,
// SI_04.MDB and the municipality's register, each only when it exists). No page is ticked here.
PageListFrame Set_Page(GridModel &sites, GridModel &pages, const PageListSettings &settings,
                       const PageListChoice &choice);

} // namespace doza
