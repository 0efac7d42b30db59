#pragma once
// The pages of the comparison-table printing: what each table page and graph page shows, laid out in 1/100 mm
// on the page, and the drawing of such a page on any painter (printer, PDF file, preview image).
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "appraisal/tables/ComparisonTableGraph.h"
#include "appraisal/tables/TickedRowsPrint.h"
#include "common/PickList.h"

class QPainter;
class QPagedPaintDevice;

namespace doza {

class Database;
class GridModel;

using HijunPrintText = PrintTextBox;

struct HijunPrintPage {
    QString form; // the report form, e.g. "SI_HJN_1.crf"
    int number = 1, count = 1;
    std::pair<int, int> rows{0, 0}, cols{0, 0};      // the row and column blocks of a table page
    std::vector<std::pair<QString, QString>> fields; // named fields of the form and their texts
    std::vector<HijunPrintText> texts;
    std::optional<std::vector<HijunGraphPoint>> graph; // the graph of a graph page
};

// The value format of a table's 表示桁数 (1 "0", 2 "0.0", 3 "0.00"); empty for any other value.
QString HijunValueFormat(int digits);
// Whether any heading of the table's use district, table name and item, under any condition, has a non-zero
// difference.
bool HijunHeadingDifferencesShown(Database &db, const HijunTableKey &key);

// The table pages of the table of the key; none when the key's texts are all empty, the table is missing or
// its heading rows are not 1 to 100.
std::vector<HijunPrintPage> HijunTablePages(Database &db, const HijunTableKey &key);
// The graph page of the table of the key; none unless the table exists and its category type is numeric.
std::optional<HijunPrintPage> HijunGraphPage(Database &db, const HijunTableKey &key, bool lastRank);

// Draws the page's texts and graph with its 1/100 mm space (A4 landscape) mapped onto target. The report
// form's own drawing and named fields are not drawn.
void DrawHijunPrintPage(QPainter &painter, const QRectF &target, const HijunPrintPage &page);

struct HijunPrintOptions {
    bool tables = true;    // "比準表を印刷する"
    bool graph = false;    // "グラフを印刷する"
    bool lastRank = false; // "(最終ランクまで)"
};

// The print job over the ticked rows of the table list (column 1 the tick, columns 2 to 5 用途区域, 比準表名,
// 条件 and 項目名), reading SI_HJN.MDB of the current folder: each page goes to `page`, each row is unticked and
// counted through `progress` (status text, rows done, rows ticked). Returns the number of ticked rows; with
// none nothing is reported.
int RunHijunPrintJob(GridModel &list, const HijunPrintOptions &options,
                     const std::function<void(const HijunPrintPage &)> &page,
                     const std::function<void(const QString &status, int done, int total)> &progress);

// Prints the pages one after another on A4 landscape (a printer, or a PDF file through QPdfWriter).
void PrintHijunPages(QPagedPaintDevice &device, const std::vector<HijunPrintPage> &pages);

} // namespace doza
