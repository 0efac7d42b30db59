#pragma once
// Pages recorded instead of printed, beeps counted, and the two grids the price-list prints read: the price
// list laid out as its screen lays it out, and a quick table with number cells that show separators.
#include <gtest/gtest.h>

#include <map>

#include "appraisal/pricelist/PriceListView.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "settings/ChoiceMasters.h"
#include "support/RecordedPages.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {

class GridPriceListFixture : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        StartRecordingPages();
        m_beep = SetBeepHandler([this] { ++beeps; });
    }
    void TearDown() override {
        SetBeepHandler(m_beep);
        StopRecordingPages();
        TestEnv::TearDown();
    }

    // A lot row at the end of the grid: the lot number in columns 3 to 5, then the cells given.
    static int addLot(GridModel &grid, bool ticked, const QString &name, double no1, double no2,
                      const std::map<int, QString> &cells = {}) {
        const int row = grid.MaxRows() + 1;
        grid.SetMaxRows(row);
        grid.SetText(1, row, ticked ? U("1") : U("0"));
        grid.SetText(3, row, name);
        grid.SetText(4, row, QString::number(no1));
        grid.SetText(5, row, QString::number(no2));
        for (const auto &[col, text] : cells)
            grid.SetText(col, row, text);
        return row;
    }
    static void priceListGrid(GridModel &grid) { SetUpPriceListGrid(grid); }
    // 35 columns: the tick, texts in 2 and 3, numbers elsewhere (one decimal in the ratio columns).
    static void quickTableGrid(GridModel &grid) {
        grid.SetMaxCols(35);
        grid.SetCellType(GridBlock(1, -1, 1, -1), kCellTypeCheckBox);
        for (int c = 4; c <= 35; ++c) {
            const GridBlock cells(c, -1, c, -1);
            grid.SetCellType(cells, kCellTypeFloat);
            grid.SetTypeFloatMax(cells, 1e15);
            grid.SetTypeFloatMin(cells, -1e15);
            grid.SetTypeFloatSeparator(cells, c > 5);
            const bool ratio = c == 9 || c == 11 || c == 13 || c == 16 || c == 21 || c == 26 || c == 28;
            grid.SetTypeFloatDecimalPlaces(cells, ratio ? 1 : c == 31 ? 2 : 0);
        }
        for (int c : {6, 14, 17, 22, 32, 34})
            grid.SetCellType(GridBlock(c, -1, c, -1), kCellTypeStaticText);
    }
    static int tickedRows(const GridModel &grid) {
        int n = 0;
        for (int r = 1; r <= grid.MaxRows(); ++r)
            n += grid.GetText(1, r) == u"1" ? 1 : 0;
        return n;
    }

    int beeps = 0;

private:
    BeepHandler m_beep;
};

} // namespace doza::test
