#pragma once
// What the print dialogs of the table lists share: texts placed as DrawTextBox places them, the job that walks
// the ticked rows of a list grid, and the output of A4 landscape pages in 1/100 mm on any paged device.
#include "grid/ColumnLayout.h" // IsListRowTicked

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace doza {

class GridModel;

// A text drawn as DrawTextBox draws it: in the box from x to x + width at y, flush left (1) or flush right (2).
struct PrintTextBox {
    double x = 0, y = 0, width = 0;
    int align = 1;
    QString text;
    double fontWidth = 300, fontHeight = 300;
};

// The page of the print dialogs: A4 landscape, 29700 x 21000 (1/100 mm).
QSizeF PrintPageUnits();

// Draws the texts with the page's 1/100 mm mapped onto target.
void DrawPrintTexts(QPainter &painter, const QRectF &target, const std::vector<PrintTextBox> &texts);

// The status texts and meter of a job: (status or empty, rows done, rows ticked).
using PrintProgress = std::function<void(const QString &status, int done, int total)>;
using PrintStatus = std::function<void(const QString &status)>;
// Hands each ticked row of the list, from the top, to printRow (which may show a status through the
// function it gets), then unticks it and counts it; ends with "印刷終了しました！". Returns the number of
// ticked rows; with none nothing is reported at all.
int RunTickedRowsJob(GridModel &list, const std::function<void(int row, const PrintStatus &status)> &printRow,
                     const PrintProgress &progress);

// Prints count pages one after another on A4 landscape (a printer, or a PDF file through QPdfWriter); draw
// paints page i into the rectangle of the whole page. Nothing happens for no page.
void PrintLandscapePages(QPagedPaintDevice &device, int count,
                         const std::function<void(QPainter &, const QRectF &, int)> &draw);

} // namespace doza
