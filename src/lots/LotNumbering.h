#pragma once
// Bulk numbering of new standard lots: a grid of new lots (one per row), its combo lists from the masters,
// the automatic numbering of a block and the save that inserts the rows whose key is new into the register
// database of the work file's municipality, refusing existing keys.
#include <QString>
#include <functional>
#include <utility>

namespace doza {

class GridModel;
struct GridBlock;

enum NumberingColumn : int {
    kNumMark = 1,      // check, hidden
    kNumLotNo = 2,     // 標準宅地番号, text of at most 20 characters
    kNumLotNo1 = 3,    // 標準宅地番号1, -9999 to 9999
    kNumLotNo2 = 4,    // 標準宅地番号2, -999999 to 999999
    kNumAbbrev = 5,    // 略称, at most 10 characters
    kNumSeiri = 6,     // 整理番号, -999999 to 999999
    kNumUse = 7,       // 用途区分 (combo)
    kNumBlock = 8,     // ﾌﾞﾛｯｸ名 (combo)
    kNumAppraiser = 9, // 担当鑑定評価員 (combo)
    kNumChanged = 10,  // the row's changed flag, hidden and locked
};
inline constexpr int kNumberingCols = 10;
inline constexpr int kNumberingRows = 1000;
inline constexpr long kNumberingRefusedColor = 0x0000FF; // red (&H000000FF)
inline constexpr long kNumberingRowColor = 0xFFFFFF;     // white

// Columns, cell types, limits, widths and headings of the grid with `rows` empty rows.
void SetupNumberingGrid(GridModel &grid, int rows = kNumberingRows);

// The three combo lists (items joined by tabs). A missing master tells "対象のファイルが存在しません！" and
// leaves its list empty.
struct NumberingLists {
    QString use;
    QString block;
    QString appraiser;
};
NumberingLists LoadNumberingLists();
// Gives the lists to columns 7 to 9 of every row; a default appraiser (not blank) is preselected in column 9.
void ApplyNumberingLists(GridModel &grid, const NumberingLists &lists, double appraiserNo,
                         const QString &appraiserName);
// A combo item: the number "####0" right-aligned in five characters (three with "##0" for 用途区分), "：" and
// the name.
QString NumberingComboItem(double number, const QString &name, int width);
// A combo value split at its first "：" into number and name; without "：" its numeric value and the text.
std::pair<double, QString> SplitComboValue(const QString &value);

// A user's change of a cell (any column but 1): flags the row, makes it white and, on the last row, adds a row
// and renumbers the headings ("*" on the last).
void NumberingCellChanged(GridModel &grid, int col, int row);
// A row with a key: 標準宅地番号 not blank after trimming, or one of the two numbers not 0.
bool NumberingRowHasKey(const GridModel &grid, int row);
bool NumberingRowChanged(const GridModel &grid, int row);
// Changed rows with a key: what leaving the screen offers to save.
int CountNumberingRowsToSave(const GridModel &grid);

// Inserts every changed row with a new key into the register database of the municipality (created when
// missing) in one transaction; existing keys are refused and their rows made red. Every changed row loses its
// flag. `progress` gets the running count and the number of changed rows. Returns the number of refused rows,
// or -1 when the register database could not be opened (nothing saved).
int SaveNumberingRows(GridModel &grid, double shikuNo, const QString &shiku,
                      const std::function<void(int, int)> &progress = {});

// Numbers the rows below the block's first row in each of the columns 2, 3, 4 and 6 that the block covers.
void AutoNumberBlock(GridModel &grid, const GridBlock &block);

} // namespace doza
