#pragma once
// What the print dialogs of the table lists share: texts placed as DrawTextBox places them, the job that walks
// the ticked rows of a list grid, and the opening of their report-form pages in the print job.
#include "grid/ColumnLayout.h" // IsListRowTicked

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace doza {

class GridModel;
class ReportPage;

// A text drawn as DrawTextBox draws it: in the box from x to x + width at y, flush left (1) or flush right (2).
struct PrintTextBox {
    double x = 0, y = 0, width = 0;
    int align = 1;
    QString text;
    double fontWidth = 300, fontHeight = 300;
};

// Opens the report form file of "Zav_U8" as a page of the print job: offsets 500 and 500, no duplex, the paper
// stored for the dialog's form name in "QvPrinter.ini", the layer "レイヤ1" active and the font 300 × 300 in the
// default face. None when the form file is missing.
std::unique_ptr<ReportPage> OpenTablePrintPage(const QString &formFile, int mode, const QString &dialogFormName);

// Draws the texts on the page with DrawTextBox, each in its own font size.
void DrawPrintTexts(ReportPage &page, const std::vector<PrintTextBox> &texts);

// The status texts and meter of a job: (status or empty, rows done, rows ticked).
using PrintProgress = std::function<void(const QString &status, int done, int total)>;
using PrintStatus = std::function<void(const QString &status)>;
// Hands each ticked row of the list, from the top, to printRow (which may show a status through the
// function it gets) and counts it, then ends the job of the mode (EndPrintRun, with the PDF-open offer and one
// preview copy): once its document is complete it says "印刷終了しました！" and, but in a preview, unticks the rows.
// begin runs once the ticked rows are counted, before the first of them. Returns the number of ticked rows;
// with none nothing is reported and begin does not run.
int RunTickedRowsJob(GridModel &list, const std::function<void(int row, const PrintStatus &status)> &printRow,
                     const PrintProgress &progress, const std::function<void()> &begin, int mode = 0 /*printer*/);

} // namespace doza
