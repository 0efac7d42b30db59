#pragma once
// The comparison-table difference of one factor row: the standard side's condition against the compared
// side's, read from the item's comparison table (SI_HJN.MDB) by matrix or by linear interpolation. The five
// screens that carry the lookup share it; they differ only in where the key and the two conditions stand,
// where the rate goes, and in a few guards, which the screen kinds below say.
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "factors/ComparisonTable.h"
#include "factors/FactorItemSet.h"

namespace doza {

class Database;
class GridModel;

// The screens that look rates up. List screens (determination, individuality, factor list) read the item
// and method from their grid and accept the method words "ﾏﾄﾘｸｽ", "ﾘﾆｱ"/"リニア", "ﾘﾆｱ差"/"リニア差";
// correction grids (parent/child, area correction) take them from the factor-item set, accept only the
// full-width words, and give 0 for an empty key part or an empty matrix condition.
enum class LookupScreen { Determination, Individuality, FactorList, ParentChild, AreaCorrection };
bool IsCorrectionGrid(LookupScreen screen);

// The method a word names on the screen; a word the screen does not accept is None.
HijunMethod LookupMethod(const QString &word, LookupScreen screen);

// One side of a comparison: the condition text, and the value read from it for numeric tables.
struct FactorSide {
    QString text;
    double value = 0;
};
// The value is the leading number of the trimmed value text (0 for an empty or non-numeric one).
FactorSide SideOf(const QString &text, const QString &valueText);
inline FactorSide SideOf(const QString &text) {
    return SideOf(text, text);
}

struct FactorQuery {
    HijunTableKey key;
    QString method;
    FactorSide standard; // the row headings of a matrix
    FactorSide compared; // the column headings
};

// The pure steps. A linear table's level at v: interpolated between the headings (in row order), beyond
// the last along the last two, below the first on the line through (0, 0); 0 without headings or when the
// two headings used are equal.
struct LinearPoint {
    double title;
    double rate;
};
double LinearLevel(std::span<const LinearPoint> headings, double v);
// "リニア": ((100 + gc) / (100 + gs) − 1) × 100; "リニア差": gc − gs; rounded by the table's 表示桁数 and
// 端数処理. Other methods 0.
double LinearRate(HijunMethod method, double gs, double gc, int digits, int rounding);
// A band cell (行タイトル, 列タイトル as numbers, rate): the rate of the band with the smallest row heading
// above vs, then the smallest column heading above vc; 0 when none is.
struct BandCell {
    double rowTitle;
    double colTitle;
    double rate;
};
double BandRate(std::span<const BandCell> cells, double vs, double vc);

// The rate of one cell from the open comparison-table file; 0 for anything missing.
double LookupFactorRate(Database &db, const FactorQuery &query, LookupScreen screen);
// The same for a method already read from its word, without the screens' key guard; `strictMatrix`: an
// empty matrix condition gives 0 (correction grids).
double TableRate(Database &db, const FactorQuery &query, HijunMethod method, bool strictMatrix = false);

// The rate as the result cell shows it: "0.0", 0 as the empty text.
QString RateCellText(double rate);

// Where a screen's lookup reads and writes in its factor grid.
struct LookupLayout {
    int firstRow;       // first factor row
    int lastRowFromMax; // last factor row = MaxRows − this
    int standardText;   // standard side's text column
    int standardValue;  // its value column (the text column when the side has one cell)
    int valueOffset;    // compared value column = group column + this (0: one cell per side)
    int resultOffset;   // result column = group column + this
};
LookupLayout LayoutOf(LookupScreen screen);
// The condition group of a factor row.
QString LookupCondition(LookupScreen screen, int row);
// The first columns of the compared groups, left to right.
std::vector<int> LookupGroups(LookupScreen screen, int maxCols);
// The group a col argument names (determination, individuality: the one group whatever col says).
int GroupOfColumn(LookupScreen screen, int col);

// One cell the pass computes: the group's first column and the row.
struct LookupCell {
    int group;
    int row;
};
// The cells of a calling mode (no argument: all; row: that row of each group; col: each row of the group;
// both: one cell), groups outer and rows inner. Correction grids: a given col or row of 0 or less gives none.
std::vector<LookupCell> LookupCells(LookupScreen screen, int maxCols, int maxRows, std::optional<int> col,
                                    std::optional<int> row);

// A screen's factor grid and what the screen adds to the lookup.
struct LookupTarget {
    LookupScreen screen;
    GridModel *grid = nullptr;
    QString useDistrict; // 用途区域
    QString tableName;   // 比準表名 (the settings' adopted table)
    // Correction grids: the factor item and method of a row (the factor-item set's arrays).
    std::function<std::pair<QString, QString>(int row)> itemOfRow;
    // Area correction: whether the case slot of a group holds a case; an empty slot is not looked up.
    std::function<bool(int group)> slotFilled;
    // Area correction: the result is copied to the decided column (group + 1) for rows with a method.
    bool copyToDecided = false;
    // The figure behind a value cell that shows it rounded, where the screen keeps one; else the cell's text counts.
    std::function<std::optional<double>(int col, int row)> figureOf;
};

// Get_Kakusa: one pass over the cells of the calling mode, opening SI_HJN.MDB of the work folder once.
// Without the file, list screens leave the grid and correction grids clear every result column from their
// first factor row down.
void Get_Kakusa(const LookupTarget &target, std::optional<int> col = std::nullopt,
                std::optional<int> row = std::nullopt);

} // namespace doza
