/*
 * Finds the rate for the difference between a standard and a compared side of an item, and writes
 * it into the grid of the calling screen. Get_Kakusa selects the cells, builds a query from the
 * grid texts and the target's callbacks, and passes it to LookupFactorRate, which turns the method
 * word into a method. TableRate then reads the table header and takes an exact match, a band or an
 * interpolation. The grid is both input and output, and a rate that cannot be found comes back as
 * 0.
 */
#include "factors/FactorLookup.h"

#include "factors/FactorGridRows.h"
#include "factors/FactorLookups.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The area-correction grid's nine case slots, in the order its groups are walked.
constexpr int kCorrectionGroups[] = {4, 8, 12, 16, 20, 24, 28, 32, 36};

bool IsListScreen(LookupScreen screen) {
    return !IsCorrectionGrid(screen);
}

// Category 1 matches titles as text, so both sides must equal a stored title exactly. The key
// values have to follow the order of the index: table key, standard title, compared title.
double MatrixCell(Database &db, const FactorQuery &q) {
    Recordset cells = db.OpenRecordset(U("格差テーブル"), RecordsetType::Table);
    cells.SetIndex(U("IDX2"));
    QVariantList keys = HijunKeyValues(q.key);
    keys << q.standard.text << q.compared.text;
    cells.Seek(U("="), keys);
    return cells.NoMatch() ? 0 : Nz_Num(cells.Value(U("格差率")));
}

// Category 2 treats the titles as numeric upper limits. The cells are read without an order, which
// BandRate does not need.
double BandCellOf(Database &db, const FactorQuery &q) {
    Recordset rs =
        db.OpenRecordset(U("SELECT 行タイトル, 列タイトル, 格差率 FROM 格差テーブル WHERE ") + U(kHijunKeyWhere),
                         RecordsetType::Snapshot, HijunKeyValues(q.key));
    std::vector<BandCell> cells;
    for (; !rs.IsEOF(); rs.MoveNext())
        cells.push_back({Val(Nz_Str(rs.Value(0))), Val(Nz_Str(rs.Value(1))), Nz_Num(rs.Value(2))});
    return BandRate(cells, q.standard.value, q.compared.value);
}

// Both sides are placed on the same line of headings first; the method only decides how the two
// levels are combined.
double LinearOf(Database &db, const FactorQuery &q, HijunMethod method, const HijunTableHeader &header) {
    std::vector<LinearPoint> points;
    for (const HijunHeading &h : ReadHijunHeadings(db, q.key))
        points.push_back({Val(h.title), h.kakusa});
    return LinearRate(method, LinearLevel(points, q.standard.value), LinearLevel(points, q.compared.value),
                      header.digits, header.rounding);
}

void Write(GridModel &grid, int col, int row, const QString &text) {
    grid.SetText(col, row, text);
}

} // namespace

bool IsCorrectionGrid(LookupScreen screen) {
    return screen == LookupScreen::ParentChild || screen == LookupScreen::AreaCorrection;
}

// The accepted spellings depend on the screen and are narrower than those of ParseHijunMethod.
// Correction grids take the full-width words only; the list screens take the half-width words,
// plus the full-width forms of the two linear methods.
HijunMethod LookupMethod(const QString &word, LookupScreen screen) {
    if (IsCorrectionGrid(screen)) {
        if (word == U("マトリクス"))
            return HijunMethod::Matrix;
        if (word == U("リニア"))
            return HijunMethod::Linear;
        if (word == U("リニア差"))
            return HijunMethod::LinearDifference;
        return HijunMethod::None;
    }
    if (word == U("ﾏﾄﾘｸｽ"))
        return HijunMethod::Matrix;
    if (word == U("ﾘﾆｱ") || word == U("リニア"))
        return HijunMethod::Linear;
    if (word == U("ﾘﾆｱ差") || word == U("リニア差"))
        return HijunMethod::LinearDifference;
    return HijunMethod::None;
}

// The text is kept unchanged for exact matching, while the number serves bands and interpolation.
FactorSide SideOf(const QString &text, const QString &valueText) {
    return {text, Val(Trim(valueText))};
}

// Expects the headings in ascending order of title and does not sort them. With headings 10 at
// rate 2 and 20 at rate 6, the value 15 gives 6 + (15 - 20) * 4 / 10 = 4.
double LinearLevel(std::span<const LinearPoint> headings, double v) {
    if (headings.empty())
        return 0;
    size_t i = 0;
    // Stops at the first title above the value, so a value equal to a title falls into the segment
    // that starts there.
    while (i < headings.size() && !(headings[i].title > v))
        ++i;
    // Beyond the last title the last segment is extended: in the example above, 25 gives 6 + 5 *
    // 0.4 = 8.
    if (i == headings.size())
        i = headings.size() - 1;
    const double x1 = headings[i].title, y1 = headings[i].rate;
    // Below the first title the line runs from the origin, so 5 gives 2 + (5 - 10) * 2 / 10 = 1.
    const double x0 = i == 0 ? 0 : headings[i - 1].title;
    const double y0 = i == 0 ? 0 : headings[i - 1].rate;
    // Two equal titles, or a first title of 0, leave no segment to divide by.
    if (x1 == x0)
        return 0;
    return y1 + (v - x1) * (y1 - y0) / (x1 - x0);
}

// With a standard level of 5 and a compared level of 10, Linear gives (110 / 105 - 1) * 100, about
// 4.76, and LinearDifference gives 5, both before rounding by the table's own digits and mode.
double LinearRate(HijunMethod method, double gs, double gc, int digits, int rounding) {
    double raw = 0;
    if (method == HijunMethod::Linear)
        raw = ((100 + gc) / (100 + gs) - 1) * 100;
    else if (method == HijunMethod::LinearDifference)
        raw = gc - gs;
    else
        return 0;
    return HijunRound(raw, digits, rounding);
}

// Picks the lowest row title above the standard value, then the lowest column title above the
// compared value. With titles 10 and 20 both ways, the values 10 and 5 select row 20, column 10,
// since a limit itself belongs to the next band. A value at or above the highest title finds
// nothing and gives 0.
double BandRate(std::span<const BandCell> cells, double vs, double vc) {
    const BandCell *best = nullptr;
    for (const BandCell &c : cells) {
        if (!(c.rowTitle > vs) || !(c.colTitle > vc))
            continue;
        if (!best || c.rowTitle < best->rowTitle || (c.rowTitle == best->rowTitle && c.colTitle < best->colTitle))
            best = &c;
    }
    return best ? best->rate : 0;
}

// Correction grids need all four parts of the key; the list screens pass an incomplete key on and
// rely on the header not being found.
double LookupFactorRate(Database &db, const FactorQuery &q, LookupScreen screen) {
    const bool strict = IsCorrectionGrid(screen);
    const HijunTableKey &k = q.key;
    if (strict && (k.gszHjnYoutoKuiki.isEmpty() || k.gszHjnHijunName.isEmpty() || k.gszHjnJoken.isEmpty() ||
                   k.gszHjnKomokuName.isEmpty()))
        return 0;
    return TableRate(db, q, LookupMethod(q.method, screen), strict);
}

// The result 0 stands for a missing table, an unhandled category or method and a true rate of zero
// alike, so callers cannot tell them apart.
double TableRate(Database &db, const FactorQuery &q, HijunMethod method, bool strictMatrix) {
    const std::optional<HijunTableHeader> header = ReadHijunHeader(db, q.key);
    if (!header)
        return 0;
    if (method == HijunMethod::Matrix) {
        // With strictMatrix a blank side gives 0 at once; otherwise it would be sought as an empty
        // title or take part in a band as a number.
        if (strictMatrix && (q.standard.text.isEmpty() || q.compared.text.isEmpty()))
            return 0;
        if (header->category == 1)
            return MatrixCell(db, q);
        return header->category == 2 ? BandCellOf(db, q) : 0;
    }
    if (method == HijunMethod::None)
        return 0;
    return LinearOf(db, q, method, *header);
}

QString RateCellText(double rate) {
    return FormatPrintNum(rate, U("0.0"));
}

LookupLayout LayoutOf(LookupScreen screen) {
    switch (screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        return {5, 1, 5, 6, 1, 3}; // one group at column 7, result in 10
    case LookupScreen::FactorList:
        return {10, 3, 5, 6, 1, 3};
    case LookupScreen::ParentChild:
    case LookupScreen::AreaCorrection:
        return {3, 0, 3, 3, 0, 2};
    }
    return {};
}

// The text becomes part of the table key. The list screens have row ranges of their own, while the
// correction grids share the row map of the item sets; heading rows such as 16 or 24 of the factor
// list get the empty text.
QString LookupCondition(LookupScreen screen, int row) {
    switch (screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        return row >= 5 && row <= 14 ? U("画地条件") : QString();
    case LookupScreen::FactorList:
        if (row >= 10 && row <= 15)
            return U("街路条件");
        if (row >= 17 && row <= 23)
            return U("交通条件");
        if (row >= 25 && row <= 34)
            return U("環境条件");
        if (row >= 36 && row <= 42)
            return U("行政条件");
        return QString();
    case LookupScreen::ParentChild:
    case LookupScreen::AreaCorrection:
        return Get_JokenName(row);
    }
    return QString();
}

std::vector<int> LookupGroups(LookupScreen screen, int maxCols) {
    std::vector<int> groups;
    switch (screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        groups.push_back(7);
        break;
    case LookupScreen::FactorList:
        for (int g = 9; g <= maxCols; g += 4)
            groups.push_back(g);
        break;
    case LookupScreen::ParentChild:
        for (int g = 4; g <= maxCols; g += 4)
            groups.push_back(g);
        break;
    case LookupScreen::AreaCorrection:
        // Unlike the other repeating groups, these nine do not depend on the width of the grid.
        groups.assign(std::begin(kCorrectionGroups), std::end(kCorrectionGroups));
        break;
    }
    return groups;
}

int GroupOfColumn(LookupScreen screen, int col) {
    switch (screen) {
    case LookupScreen::Determination:
    case LookupScreen::Individuality:
        return 7;
    case LookupScreen::FactorList:
        // Brings any column of a four-column group back to its first: 9 to 12 give 9, and 13 gives
        // 13. The correction grids have no such step, so their callers must pass the group's own
        // column.
        return col - ((col - 1) % 4);
    case LookupScreen::ParentChild:
    case LookupScreen::AreaCorrection:
        return col;
    }
    return col;
}

std::vector<LookupCell> LookupCells(LookupScreen screen, int maxCols, int maxRows, std::optional<int> col,
                                    std::optional<int> row) {
    std::vector<LookupCell> cells;
    // On the correction grids a column or row of 0 or less selects nothing, not the whole grid;
    // only an absent value means all.
    if (IsCorrectionGrid(screen) && ((col && *col <= 0) || (row && *row <= 0)))
        return cells;
    const LookupLayout layout = LayoutOf(screen);
    const std::vector<int> groups = col ? std::vector<int>{GroupOfColumn(screen, *col)} : LookupGroups(screen, maxCols);
    const int first = row ? *row : layout.firstRow;
    const int last = row ? *row : maxRows - layout.lastRowFromMax;
    // Goes through a group from top to bottom before the next one, which is also the order in
    // which rates are written.
    for (int g : groups)
        for (int r = first; r <= last; ++r)
            cells.push_back({g, r});
    return cells;
}

void Get_Kakusa(const LookupTarget &t, std::optional<int> col, std::optional<int> row) {
    GridModel &grid = *t.grid;
    const LookupScreen screen = t.screen;
    const LookupLayout layout = LayoutOf(screen);
    const std::vector<LookupCell> cells = LookupCells(screen, grid.MaxCols(), grid.MaxRows(), col, row);
    const QString path = ComparisonTablePath();
    if (!FileExists(path)) {
        // Without the table file the correction grids lose the results of all groups, whatever
        // column or row was asked for; the list screens keep theirs.
        if (IsCorrectionGrid(screen))
            for (int g : LookupGroups(screen, grid.MaxCols()))
                for (int r = layout.firstRow; r <= grid.MaxRows(); ++r)
                    Write(grid, g + layout.resultOffset, r, QString());
        return;
    }
    // One cell or one column stops at an empty case slot; the whole grid and a row go on.
    const bool stopAtEmptySlot = col.has_value();
    try {
        WithOpenDatabase(path, [&](Database &db) {
            for (const LookupCell &cell : cells) {
                const int result = cell.group + layout.resultOffset;
                // Blanked before the slot check, so a case that has been emptied does not go on
                // showing its old rate.
                if (IsCorrectionGrid(screen))
                    Write(grid, result, cell.row, QString());
                if (t.slotFilled && !t.slotFilled(cell.group)) {
                    if (stopAtEmptySlot)
                        return;
                    continue;
                }
                FactorQuery q;
                QString item, method;
                if (IsListScreen(screen)) {
                    item = grid.GetText(2, cell.row);
                    method = grid.GetText(4, cell.row);
                } else if (t.itemOfRow) {
                    std::tie(item, method) = t.itemOfRow(cell.row);
                }
                q.key = {t.useDistrict, t.tableName, LookupCondition(screen, cell.row), item};
                q.method = method;
                const auto side = [&](int textCol, int valueCol) {
                    FactorSide s = SideOf(grid.GetText(textCol, cell.row), grid.GetText(valueCol, cell.row));
                    // A figure supplied by the screen replaces only the number; the text used for
                    // exact matches still comes from the cell. Without a figure the parsed cell
                    // value stands.
                    if (t.figureOf)
                        if (const std::optional<double> figure = t.figureOf(valueCol, cell.row))
                            s.value = *figure;
                    return s;
                };
                q.standard = side(layout.standardText, layout.standardValue);
                q.compared = side(cell.group, cell.group + layout.valueOffset);
                const QString text = RateCellText(LookupFactorRate(db, q, screen));
                Write(grid, result, cell.row, text);
                // A row without a method leaves the decided cell as it is, so the 0 from a lookup
                // that could not run does not overwrite it.
                if (t.copyToDecided && !method.isEmpty())
                    Write(grid, cell.group + 1, cell.row, text);
            }
        });
    } catch (const DbError &e) {
        // A table that cannot be read ends the pass with the standard error box, the cells done so far kept.
        ShowErrorBox(e, path);
    }
}

} // namespace doza
