#pragma once
// The grid's own printing: the visible cells laid out on pages with captions, grid lines, a header and a
// footer line, to any paged device (printer or PDF).
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;

namespace doza {

class GridModel;

struct GridPrintOptions {
    QString jobName;
    // Header and footer: "/l", "/c" and "/r" put the text that follows at the left, centre or right; "/p" is
    // the page number, "/d" today's date, "/t" the time, "/n" starts a new line.
    QString header;
    QString footer;
    // Margins in twips.
    int marginLeft = 720;
    int marginTop = 720;
    int marginRight = 720;
    int marginBottom = 720;
    bool border = true;     // a frame around the cells of each page
    bool colHeaders = true; // the caption row on every page
    bool rowHeaders = true; // the row captions on every page
    bool gridLines = true;
    bool shadows = true;       // captions on a grey ground
    bool color = false;        // cell colours; black on white when off
    bool usedAreaOnly = false; // up to the last row and column holding a value
    bool landscape = false;
    double zoom = 1.0;
    bool fitToPageWidth = false; // shrink so that every column fits the page width
    bool textOverflow = false;   // a left-aligned one-line text runs on over the empty cells to its right
    int pageStart = 0;           // first and last page to print; 0 for all
    int pageEnd = 0;
};

// One page: the grid rows and columns it shows.
struct GridPrintPage {
    int row1 = 1, row2 = 0;
    int col1 = 1, col2 = 0;
};

// The pages of the grid on a printable area of the given size in points, rows running down first.
std::vector<GridPrintPage> GridPrintPages(const GridModel &grid, const GridPrintOptions &options, double pageWidth,
                                          double pageHeight, double *scale = nullptr);

// The font a cell prints in: the base font (in painter units of points) with the cell's own face, size and
// weight.
QFont GridPrintFont(const QFont &base, const GridModel &grid, int col, int row);

// Prints the grid on the device (page size and orientation as the device has them, margins from the
// options); returns the number of pages printed.
int PrintGrid(const GridModel &grid, QPagedPaintDevice &device, const GridPrintOptions &options);

} // namespace doza
