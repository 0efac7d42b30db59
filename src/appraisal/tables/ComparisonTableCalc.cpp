/*
 * Recalculates and reshapes the comparison grid in place. Column 1 holds the row titles, column 2
 * the differences, and title k owns matrix column k + 2, whose heading stands in row 0. The
 * recalculations read column 2 and write the matrix; inserting or deleting a row moves the
 * matching matrix column too, then rebuilds the headings through Set_Midasi.
 */
#include "appraisal/tables/ComparisonTableCalc.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr int kRows = HijunTable::kRows;
constexpr int kCols = HijunTable::kCols;
constexpr int kFirst = HijunTable::kFirstCellCol;

double Num(const GridModel &g, int col, int row) {
    return Val(g.GetText(col, row));
}

// Writing back what Num read turns an empty cell into 0, which matters wherever cells are moved
// this way.
void SetNum(GridModel &g, int col, int row, double value) {
    g.SetText(col, row, CStr(value));
}

double Round(const HijunTable &t, double value) {
    return HijunRound(value, t.Option(HijunTable::Option3), t.Option(HijunTable::Option4));
}

// Steps shared by both recalculations: N, or 0 when the grid holds nothing; the matrix and the headings
// cleared and the headings written again from the titles.
int PrepareRecalc(HijunTable &t) {
    GridModel &g = t.SS1();
    const int n = g.DataRowCnt();
    if (n == 0 && g.DataColCnt() == 0)
        return 0;
    // Clearing the whole matrix first removes results left from a longer list of titles. Columns 1
    // and 2 are the input and stay.
    g.ClearText(GridBlock(kFirst, 1, kCols, kRows));
    g.ClearText(GridBlock(1, 0, kCols, 0));
    g.SetText(2, 0, U("格差"));
    for (int k = 1; k <= kRows; ++k)
        if (!g.GetText(1, k).isEmpty())
            g.SetText(k + 2, 0, g.GetText(1, k));
    return n;
}

QString RowQuestion(int r, const char *verb) {
    return U("比準表の") + VbFormat(r, U("###")) + U("行目を") + U(verb) + U("してもいいですか？");
}

} // namespace

// An empty title empties its heading as well, so no old heading survives after rows have moved.
void Set_Midasi(HijunTable &table, int row) {
    GridModel &g = table.SS1();
    const int from = row == 0 ? 1 : row;
    const int to = row == 0 ? kRows : row;
    for (int r = from; r <= to && r + 2 <= kCols; ++r)
        g.SetText(r + 2, 0, g.GetText(1, r));
}

// Both triangles are computed, since the ratio is not symmetric. With differences 0 and 5, row 1
// column 4 gets (105 / 100 - 1) * 100 = 5, but row 2 column 3 gets (100 / 105 - 1) * 100, about
// -4.76 before rounding.
void Calc_HJN(HijunTable &table) {
    const int n = PrepareRecalc(table);
    GridModel &g = table.SS1();
    for (int k = 1; k <= n; ++k) {
        const double base = 100 + Num(g, 2, k);
        if (base == 0)
            continue; // a reference of -100 has no ratio
        for (int j = 1; j <= n; ++j)
            SetNum(g, j + 2, k, Round(table, ((100 + Num(g, 2, j)) / base - 1) * 100));
    }
}

void Calc_HJN2(HijunTable &table) {
    const int n = PrepareRecalc(table);
    if (n == 0)
        return;
    GridModel &g = table.SS1();
    // Differences 2 and 5 give 5 - 2 = 3 in row 1, column 4; the mirroring then puts -3 in row 2,
    // column 3. As it copies rounded values, the two halves are exact opposites.
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= j; ++k)
            SetNum(g, j + 2, k, Round(table, Num(g, 2, j) - Num(g, 2, k)));
    Calc_HANTEN(table, 2);
}

void Calc_HANTEN(HijunTable &table, int pattern) {
    if (pattern != 1 && pattern != 2)
        return;
    GridModel &g = table.SS1();
    const int n = g.DataRowCnt();
    // Row i, column j + 2 takes the negative of row j, column i + 2. The diagonal is left alone.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if ((pattern == 1 && i < j) || (pattern == 2 && i > j))
                SetNum(g, j + 2, i, -Num(g, i + 2, j));
}

bool InsertHjnRow(HijunTable &table, int r) {
    GridModel &g = table.SS1();
    const int n = g.DataRowCnt();
    const int last = g.DataColCnt();
    // Row 100 or column 102 in use: a further heading would push data off the grid.
    if (r < 1 || r > kRows || n == kRows || last == kCols)
        return false;
    if (MsgBox(RowQuestion(r, "挿入"), vbYesNo + vbQuestion) != vbYes)
        return false;
    // Runs from the bottom up so that no row is overwritten before it is copied. The refusal of a
    // full grid above guarantees that row + 1 and, further down, c + 1 still exist.
    for (int row = n; row >= r; --row) {
        g.SetText(1, row + 1, g.GetText(1, row));
        for (int c = 2; c <= last; ++c)
            SetNum(g, c, row + 1, Num(g, c, row));
    }
    g.ClearText(GridBlock(1, r, std::max(last, 1), r));
    const int rows = g.DataRowCnt();
    // The matrix column of title r is r + 2, so an insertion at row 2 moves columns 4 and up to
    // the right, last one first, and then clears column 4.
    for (int c = last; c >= r + 2; --c)
        for (int row = 1; row <= rows; ++row)
            SetNum(g, c + 1, row, Num(g, c, row));
    if (r + 2 <= kCols && rows > 0)
        g.ClearText(GridBlock(r + 2, 1, r + 2, rows));
    Set_Midasi(table);
    return true;
}

bool DeleteHjnRow(HijunTable &table, int r) {
    if (r < 1 || r > kRows)
        return false;
    if (MsgBox(RowQuestion(r, "削除"), vbYesNo + vbQuestion) != vbYes)
        return false;
    GridModel &g = table.SS1();
    const int n = g.DataRowCnt();
    const int last = g.DataColCnt();
    if (r <= n && last >= 1) {
        // Rows move up from the top, which leaves row n as a duplicate until it is cleared below.
        // A row past the data moves nothing and is only cleared.
        for (int row = r; row < n; ++row)
            for (int c = 1; c <= last; ++c)
                g.SetText(c, row, g.GetText(c, row + 1));
        // Columns past the last one holding data move in empty rather than as zeros.
        for (int c = r + 2; c <= std::min(n + 2, last); ++c)
            for (int row = 1; row <= n; ++row) {
                if (c + 1 <= last)
                    SetNum(g, c, row, Num(g, c + 1, row));
                else
                    g.SetText(c, row, QString());
            }
        g.ClearText(GridBlock(1, n, last, n));
        if (last >= r + 2 && n > 1)
            g.ClearText(GridBlock(last, 1, last, n - 1));
    } else if (last >= 1) {
        g.ClearText(GridBlock(1, r, last, r));
    }
    Set_Midasi(table);
    return true;
}

void ApplyHjnOptionStyle(HijunTable &table, HijunTable::Group group, int index) {
    GridModel &g = table.SS1();
    if (group == HijunTable::Option2) {
        const GridBlock titles(1, 1, 1, kRows);
        g.SetTypeEditCharSet(titles, index == 2 ? 3 : 0);
        g.SetTypeHAlign(titles, index == 2 ? 1 : 0);
    } else if (group == HijunTable::Option3 && index >= 1) {
        // Index 1 shows no decimals and index 3 shows two; index 0 leaves the format as it is.
        g.SetTypeFloatDecimalPlaces(GridBlock(2, 1, kCols, kRows), index - 1);
    }
}

} // namespace doza
