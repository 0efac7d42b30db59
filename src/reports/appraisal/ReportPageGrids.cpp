/*
 * Cell operations on two grids that share their row and column numbers. The state lives in the
 * cells themselves: a tick box means the page can be chosen for that site, a static cell that it
 * cannot, and the text "1" means ticked. InitPageGrid comes first, AddSiteRow then appends the
 * sites, and the Set_Cell functions give the page cells their type. The Check functions all end in
 * Check_Column, which changes tick boxes only.
 */
#include "reports/appraisal/ReportPageGrids.h"

#include <QStringList>
#include <utility>

#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "grid/GridPictures.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

int checkPicture(GridModel &grid, bool ticked) {
    // The grid keeps the pictures it was given; add each once per grid.
    const char *property = ticked ? "prnCheckOn" : "prnCheckOff";
    // The picture number is stored as a property on the grid itself, so each grid has its own. A
    // failed load is stored too, as -1, and is not tried again.
    const QVariant known = grid.property(property);
    if (known.isValid())
        return known.toInt();
    const QImage image = LoadBitmapResource(ticked ? QStringLiteral("BMP_CHECK_ON") : QStringLiteral("BMP_CHECK_OFF"));
    const int id = image.isNull() ? -1 : grid.AddPicture(image);
    grid.setProperty(property, id);
    return id;
}

} // namespace

void InitPageGrid(GridModel &grid) {
    grid.SetMaxRows(0);
    grid.SetMaxCols(kPageGridCols);
    grid.ClearText(GridBlock(kGridAll, kGridAll));
    grid.SetBackColor(GridBlock(kGridAll, kGridAll), kColorWindow);
    // The key columns carry their own headings; the page columns get their titles from the page lists.
    static const std::pair<int, const char *> headings[] = {
        {kColRowOn, "ON"},      {kColRowOff, "OFF"},       {kColLotNo, "標準宅地番号"}, {kColLotNo1, "番号１"},
        {kColLotNo2, "番号２"}, {kColCityNo, "市区町村№"}, {kColCity, "市区町村"}};
    for (const auto &[col, text] : headings)
        grid.SetText(col, 0, QString::fromUtf8(text));
}

int LastPageColumn(const GridModel &grid) {
    // With the 22 columns of InitPageGrid this gives 20, the last column before the municipality's
    // number and name.
    return grid.MaxCols() - 2;
}

int AddSiteRow(GridModel &grid, const LotKey &key, bool zeroNo2) {
    const int row = grid.MaxRows() + 1;
    grid.SetMaxRows(row);
    grid.SetText(kColCityNo, row, numberText(key.shikuNo));
    grid.SetText(kColCity, row, key.shiku);
    grid.SetText(kColLotNo, row, key.lotNo);
    if (key.lotNo1 != 0)
        grid.SetText(kColLotNo1, row, numberText(key.lotNo1));
    // With zeroNo2 a second number of 0 appears as "0" instead of an empty cell; the first number
    // has no such option.
    if (key.lotNo2 != 0 || zeroNo2)
        grid.SetText(kColLotNo2, row, numberText(key.lotNo2));
    return row;
}

LotKey SiteRowKey(const GridModel &grid, int row) {
    return LotKey::FromInputs(Nz_Num(grid.GetText(kColCityNo, row)), grid.GetText(kColCity, row),
                              grid.GetText(kColLotNo, row), Nz_Num(grid.GetText(kColLotNo1, row)),
                              Nz_Num(grid.GetText(kColLotNo2, row)));
}

void Set_CellStatic(GridModel &grid, int col, int row, int col2, int row2) {
    const GridBlock block = col2 == 0 && row2 == 0 ? GridBlock(col, row) : GridBlock(col, row, col2, row2);
    grid.SetCellType(block, kCellTypeStaticText);
    // Clearing the text also removes a "1" left over from a former tick box.
    grid.ClearText(block);
}

void Set_CellCheck(GridModel &grid, int col, int row) {
    const GridBlock b(col, row);
    grid.SetCellType(b, kCellTypeCheckBox);
    grid.SetTypeCheckCenter(b, true);
    grid.SetTypeCheckText(b, QString());
    // A negative number means the bitmap could not be loaded; the box is then left without a
    // picture of ours for that state.
    if (const int off = checkPicture(grid, false); off >= 0)
        grid.SetTypeCheckPicture(b, false, off);
    if (const int on = checkPicture(grid, true); on >= 0)
        grid.SetTypeCheckPicture(b, true, on);
    grid.ClearText(b);
}

bool IsTickBox(const GridModel &grid, int col, int row) {
    return grid.CellType(col, row) == kCellTypeCheckBox;
}

bool IsTicked(const GridModel &grid, int col, int row) {
    // The type is tested as well, so a static cell holding "1" does not count as ticked.
    return IsTickBox(grid, col, row) && grid.GetText(col, row) == u"1";
}

int PageColumnOf(const GridModel &grid, const QString &title) {
    // Without this an empty title would match the first page column that has no heading.
    if (title.isEmpty())
        return 0;
    for (int col = kFirstPageCol; col <= LastPageColumn(grid); ++col)
        if (grid.GetText(col, 0) == title)
            return col;
    return 0;
}

int Find_CurrentRow(const GridModel &grid, const LotKey &current) {
    // A wholly blank key stops here, as it could otherwise match a row whose key cells are blank.
    if (current.shikuNo == 0 && RTrimBlanks(current.shiku).isEmpty() && current.IsEmpty())
        return 0;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (Nz_Num(grid.GetText(kColCityNo, row)) == current.shikuNo &&
            Nz_Num(grid.GetText(kColLotNo1, row)) == current.lotNo1 &&
            Nz_Num(grid.GetText(kColLotNo2, row)) == current.lotNo2 &&
            RTrimBlanks(grid.GetText(kColCity, row)) == RTrimBlanks(current.shiku) &&
            RTrimBlanks(grid.GetText(kColLotNo, row)) == RTrimBlanks(current.lotNo))
            return row;
    }
    return 0;
}

void Mark_CurrentRow(GridModel &sites, GridModel &pages, int row) {
    if (row < 1)
        return;
    for (GridModel *g : {&sites, &pages})
        if (row <= g->MaxRows())
            g->SetBackColor(GridBlock(kGridAll, row), kCurrentRowBack);
}

void Check_Column(GridModel &sites, int col, int value, int row) {
    // Row 0 becomes the range 1 to MaxRows; in a grid without sites that is 1 to 0, and the loop
    // does not run.
    const int first = row == 0 ? 1 : row;
    const int last = row == 0 ? sites.MaxRows() : row;
    for (int r = first; r <= last; ++r)
        if (IsTickBox(sites, col, r))
            sites.SetText(col, r, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void Check_Row(GridModel &sites, int row, int value) {
    // The row is passed on unchanged, so row 0 reaches every site through Check_Column.
    for (int col = kFirstPageCol; col <= LastPageColumn(sites); ++col)
        Check_Column(sites, col, value, row);
}

void Check_Selection(GridModel &sites, int value) {
    const GridBlock sel = sites.SelBlock();
    int c1 = sel.col, c2 = sel.col2;
    // A selection of whole rows has no column numbers of its own and is taken as all page columns.
    if (c1 == kGridAll || c2 == kGridAll) {
        c1 = kFirstPageCol;
        c2 = LastPageColumn(sites);
    }
    if (c1 > c2)
        std::swap(c1, c2);
    // The limits keep the key columns out: a selection from column 3 to 8 changes columns 6 to 8.
    // The swap above is needed because a block given as 8 to 3 would leave this loop empty.
    for (int col = std::max(c1, kFirstPageCol); col <= std::min(c2, LastPageColumn(sites)); ++col)
        Check_Column(sites, col, value, 0);
}

void Check_PresetPages(GridModel &sites, int row, const QString &presetPages) {
    if (presetPages.isEmpty() || row == 0)
        return;
    const QStringList titles = presetPages.split(QLatin1Char(','));
    // Titles are compared whole, so a listed "A" does not tick a page called "A2". Ticks already
    // set on other pages stay.
    for (int col = kFirstPageCol; col <= kLastPageCol && col <= LastPageColumn(sites); ++col)
        if (titles.contains(sites.GetText(col, 0)))
            Check_Column(sites, col, 1, row);
}

void ClearPageNumbers(GridModel &pages) {
    // Without a site row or a page column the block below would end before it starts.
    if (pages.MaxRows() < 1 || LastPageColumn(pages) < kFirstPageCol)
        return;
    pages.ClearText(GridBlock(kFirstPageCol, 1, LastPageColumn(pages), pages.MaxRows()));
}

void PageNumberEnter(GridModel &pages) {
    int col = pages.ActiveCol() + 1;
    int row = pages.ActiveRow();
    // From column 19 of row 2 the next column is 20, so the cursor goes to column 6 of row 3. In
    // the last row the row number stays, and Enter returns to column 6 of that same row.
    if (col > 19 || pages.GetText(col, 0).isEmpty()) {
        col = kFirstPageCol;
        if (row < pages.MaxRows())
            ++row;
    }
    pages.SetActiveCell(col, row);
}

} // namespace doza
