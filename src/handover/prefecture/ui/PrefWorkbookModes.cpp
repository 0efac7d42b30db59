/*
 * Registers the two workbook imports, modes 0 and 1, with the import screen. Two constant tables
 * describe the grids, and layOut turns a table into titles, widths and cell types. The position of
 * a table row decides its grid column, so the tables must keep the order in which the readers fill
 * the grid. Reading goes through readOrEnd, which stops the step with an exception when no sheet
 * was accepted; storing works from the grid alone.
 */
#include "handover/prefecture/ui/PrefWorkbookModes.h"

#include <stdexcept>
#include <vector>

#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/prefecture/PrefBookImport.h"
#include "handover/prefecture/PrefPriceListStore.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// One grid column after the tick column. Table row i describes grid column i + 2.
struct WorkbookGridColumn {
    const char16_t *title;
    char cell; // 'R' or 'L' a text cell so aligned, 'N' a number cell
    double width;
};

// Grid columns 2 to 49, in the price-list workbook's column order.
constexpr WorkbookGridColumn kPriceListColumns[] = {
    {u"整理番号", 'R', 5},      {u"標準宅地番号", 'L', 7},  {u"適用地区", 'R', 8},      {u"字名地番", 'L', 30},
    {u"用途地区", 'L', 8},      {u"今回標準価格A", 'N', 8}, {u"前回標準価格B", 'N', 8}, {u"今回鑑定価格C", 'N', 8},
    {u"前回鑑定価格D", 'N', 8}, {u"A/B", 'R', 6},           {u"C/D", 'R', 6},           {u"道路幅員", 'R', 8},
    {u"道路方位", 'L', 8},      {u"舗装有無", 'L', 8},      {u"道路種別", 'L', 8},      {u"系統連続性", 'L', 8},
    {u"最寄駅", 'L', 8},        {u"最寄駅距離", 'R', 8},    {u"最寄バス停", 'L', 8},    {u"バス停距離", 'R', 8},
    {u"上水道", 'L', 8},        {u"下水道", 'L', 8},        {u"都市ガス", 'L', 8},      {u"区域", 'L', 12},
    {u"用途地域", 'L', 12},     {u"指定建ぺい率", 'R', 8},  {u"指定容積率", 'R', 8},    {u"基準建ぺい率", 'R', 8},
    {u"基準容積率", 'R', 8},    {u"標準規模", 'R', 8},      {u"標準形状", 'L', 12},     {u"標準間口", 'R', 8},
    {u"標準奥行", 'R', 8},      {u"標準高低差", 'L', 8},    {u"標準接面関係", 'L', 12}, {u"標準的使用", 'L', 12},
    {u"規模", 'R', 8},          {u"形状", 'L', 12},         {u"間口", 'R', 8},          {u"奥行", 'R', 8},
    {u"高低差", 'L', 12},       {u"接面関係", 'L', 12},     {u"利用の現況", 'L', 15},   {u"最有効使用", 'L', 15},
    {u"備考", 'L', 15},         {u"鑑定士", 'L', 12},       {u"緯度", 'R', 10},         {u"経度", 'R', 10},
};
// Catches a dropped or doubled entry at build time; the 48 entries fill columns 2 to 49. It cannot
// notice two entries that changed places.
static_assert(std::size(kPriceListColumns) == 48);

// Grid columns 2 to 13, in the rates workbook's column order.
constexpr WorkbookGridColumn kRateColumns[] = {
    {u"整理番号", 'R', 7},  {u"標準宅地番号", 'L', 10}, {u"所在及び地番", 'L', 25}, {u"標準価格", 'N', 10},
    {u"鑑定価格", 'N', 10}, {u"時点修正率1", 'R', 10},  {u"時点修正率2", 'R', 10},  {u"時点修正率3", 'R', 10},
    {u"備考", 'L', 25},     {u"鑑定士", 'L', 10},       {u"緯度", 'R', 10},         {u"経度", 'R', 10},
};
static_assert(std::size(kRateColumns) == 12);

// Sets the titles and widths first, then types the columns one by one. The array is taken by
// reference so that its length is known to the compiler.
template <size_t N> void layOut(GridModel &grid, const WorkbookGridColumn (&columns)[N]) {
    std::vector<std::pair<QString, double>> titles;
    for (const WorkbookGridColumn &c : columns)
        titles.emplace_back(U(c.title), c.width);
    // Holds back repainting until the function returns, so the grid is not redrawn for each
    // column.
    const GridRedrawOff hold(&grid);
    SetUpPrefImportGrid(grid, titles);
    // Relies on SetUpPrefImportGrid having made exactly one column more than there are titles; a
    // larger MaxCols would read past the table. Column 7, for example, takes entry 5, 今回標準価格A.
    for (int col = 2; col <= grid.MaxCols(); ++col) {
        const WorkbookGridColumn &c = columns[size_t(col - 2)];
        const GridBlock cells(col, kGridAll, col, kGridAll);
        // Only prices are number cells. Ratios, widths and coordinates are marked 'R': they stay
        // text as read and are merely aligned right, so their decimals are not cut by the
        // whole-number display.
        if (c.cell == 'N') {
            grid.SetCellType(cells, kCellTypeFloat);
            grid.SetTypeFloatDecimalPlaces(cells, 0);
            grid.SetTypeFloatMin(cells, -999999999);
            grid.SetTypeFloatMax(cells, 999999999);
            grid.SetTypeFloatSeparator(cells, true);
            grid.SetTypeHAlign(cells, 1);
            // A price is stored as the book holds it; the cell shows whole yen.
            grid.SetTypeFloatKeepsDigits(cells, true);
        } else {
            grid.SetCellType(cells, kCellTypeEdit);
            grid.SetTypeMaxEditLen(cells, 255);
            // A letter other than 'N' or 'R' ends up as left-aligned text.
            grid.SetTypeHAlign(cells, c.cell == 'R' ? 1 : 0);
        }
    }
    // Locked last and for the whole grid, the tick column included. Ticks are changed by the
    // screen's own handlers through the grid model, not by typing.
    grid.SetLock(GridBlock(kGridAll, kGridAll, kGridAll, kGridAll), true);
}

// A read that accepted no sheet ends the step, so the next 次へ reads the file again.
void readOrEnd(SI_IMP_XLS &form, const QString &path, bool (*reader)(GridModel &, const QString &)) {
    // The reader's verdict is kept while the rows are coloured, so the grid is in its final look
    // before the exception leaves the step.
    const bool accepted = reader(form.grid(), path);
    ColourPrefImportRows(form.grid());
    if (!accepted)
        throw std::runtime_error("no sheet of the workbook was read");
}

} // namespace

void InitPriceListGrid(GridModel &grid) {
    layOut(grid, kPriceListColumns);
}

void InitRateImportGrid(GridModel &grid) {
    layOut(grid, kRateColumns);
}

// The modes differ only in table, reader and store function. Unlike the text imports, they pass no
// skipped lines on to the store.
void InstallPrefWorkbookModes() {
    SetPrefImportMode(0, {InitPriceListGrid,
                          [](SI_IMP_XLS &form, const QString &path) { readOrEnd(form, path, ReadPriceListWorkbook); },
                          [](SI_IMP_XLS &form) { ImportPriceList(form.grid()); }});
    SetPrefImportMode(1, {InitRateImportGrid,
                          [](SI_IMP_XLS &form, const QString &path) { readOrEnd(form, path, ReadTimeRateWorkbook); },
                          [](SI_IMP_XLS &form) { StoreTimeRates(form.grid()); }});
}

} // namespace doza
