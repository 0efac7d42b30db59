#pragma once
// The pages of the comparison-table printing: what each table page and graph page shows, laid out in 1/100 mm
// on the page, and the drawing of such a page on any painter (printer, PDF file, preview image).
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "appraisal/tables/ComparisonTableGraph.h"
#include "appraisal/tables/TickedRowsPrint.h"
#include "common/PickList.h"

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

// Puts the page out in the print job on its report form of "Zav_U8" (the paper of SI_HJN_P01): the named
// fields filled, the texts and the graph drawn on the layer "レイヤ1". False when the form file is missing
// (nothing is printed).
bool OutputHijunPage(const HijunPrintPage &page, int mode);

struct HijunPrintOptions {
    bool tables = true;    // "比準表を印刷する"
    bool graph = false;    // "グラフを印刷する"
    bool lastRank = false; // "(最終ランクまで)"
};

// The print job over the ticked rows of the table list (column 1 the tick, columns 2 to 5 用途区域, 比準表名,
// 条件 and 項目名), reading SI_HJN.MDB of the current folder: each page goes to `page` (a table or graph page whose
// report form file is missing is skipped, a table as a whole), each row is counted through `progress` (status
// text, rows done, rows ticked); begin runs once the rows are counted; the job of the mode is ended, and the
// rows unticked, as RunTickedRowsJob does.
// Returns the number of ticked rows; with none nothing is reported.
int RunHijunPrintJob(GridModel &list, const HijunPrintOptions &options,
                     const std::function<void(const HijunPrintPage &)> &page, const PrintProgress &progress,
                     const std::function<void()> &begin = {}, int mode = 0);

} // namespace doza
