#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>

#include "grid/GridModel.h"
#include "grid/SortKeys.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace grid_model_test {

// A grid of cols x rows whose cell (c, r) holds "r-c".
void fill(GridModel &g, int cols, int rows) {
    g.SetMaxCols(cols);
    g.SetMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            g.SetText(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
}

QStringList column(const GridModel &g, int c) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r)
        out << g.GetText(c, r);
    return out;
}

TEST(GridModel, TheLatestSettingThatCoversACellWins) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetMaxRows(4);
    g.SetBackColor(GridBlock(kGridAll, kGridAll), 0x111111); // sheet
    g.SetBackColor(GridBlock(kGridAll, 2), 0x222222);        // row 2
    g.SetBackColor(GridBlock(2, kGridAll), 0x333333);        // column 2, after the row
    g.SetBackColor(GridBlock(3, 3), 0x444444);               // one cell
    EXPECT_EQ(g.BackColor(1, 1), 0x111111);
    EXPECT_EQ(g.BackColor(1, 2), 0x222222);
    EXPECT_EQ(g.BackColor(2, 2), 0x333333); // the column came later than the row
    EXPECT_EQ(g.BackColor(3, 3), 0x444444);
    g.SetBackColor(GridBlock(kGridAll, 3), 0x555555); // the row now covers the earlier cell setting
    EXPECT_EQ(g.BackColor(3, 3), 0x555555);
    EXPECT_EQ(g.BackColor(2, 3), 0x555555);
    // Settings of the whole column or row read back with -1; the caption row keeps its own look.
    EXPECT_EQ(g.BackColor(2, kGridAll), 0x333333);
    EXPECT_EQ(g.BackColor(2, 0), kColorWindow);
    // Rows added later take the column's setting.
    g.SetMaxRows(6);
    EXPECT_EQ(g.BackColor(2, 6), 0x333333);
    EXPECT_EQ(g.BackColor(1, 6), 0x111111);
    // A whole-sheet setting made last covers everything again.
    g.SetBackColor(GridBlock(kGridAll, kGridAll), 0x666666);
    EXPECT_EQ(g.BackColor(2, 2), 0x666666);
    EXPECT_EQ(g.BackColor(3, 3), 0x666666);
}

// A float cell set to keep its digits stores the number as written and rounds only what it shows; a cell without
// the setting, and an integer cell with it, keep the rounded number.
TEST(GridModel, AFloatCellThatKeepsItsDigitsRoundsOnlyWhatItShows) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetMaxRows(1);
    g.SetCellType(GridBlock(kGridAll, kGridAll), kCellTypeFloat);
    g.SetTypeFloatDecimalPlaces(GridBlock(kGridAll, kGridAll), 2);
    g.SetTypeFloatKeepsDigits(GridBlock(1, kGridAll), true);
    g.SetCellType(GridBlock(3, kGridAll), kCellTypeInteger);
    g.SetTypeFloatKeepsDigits(GridBlock(3, kGridAll), true);
    EXPECT_TRUE(g.TypeFloatKeepsDigits(1, 1));
    EXPECT_FALSE(g.TypeFloatKeepsDigits(2, 1));
    struct Case {
        int col;
        const char *in, *stored, *shown;
    } cases[] = {
        {1, "0.124", "0.124", "0.12"},   {1, "1,234.5678", "1234.5678", "1234.57"}, {1, "2", "2", "2.00"},
        {1, "abc", "", ""},              {2, "0.124", "0.12", "0.12"},              {3, "2.5", "3", "3"},
    };
    for (const Case &c : cases) {
        g.SetText(c.col, 1, QString::fromUtf8(c.in));
        EXPECT_EQ(g.GetText(c.col, 1), QString::fromUtf8(c.stored)) << c.col << " " << c.in;
        EXPECT_EQ(g.DisplayText(c.col, 1), QString::fromUtf8(c.shown)) << c.col << " " << c.in;
    }
}

TEST(GridModel, ValuesAreKeptInTheFormOfTheirCellType) {
    GridModel g;
    g.SetMaxCols(5);
    g.SetMaxRows(2);
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeFloat);
    g.SetTypeFloatDecimalPlaces(GridBlock(1, kGridAll), 1);
    g.SetTypeFloatSeparator(GridBlock(1, kGridAll), true);
    g.SetCellType(GridBlock(2, kGridAll), kCellTypeCheckBox);
    g.SetCellType(GridBlock(3, kGridAll), kCellTypeInteger);
    g.SetCellType(GridBlock(4, kGridAll), kCellTypeComboBox);
    g.SetTypeComboBoxList(GridBlock(4, kGridAll), QStringLiteral("\tA\tB"));

    struct Case {
        int col;
        QString in;
        QString stored;
        QString shown;
    } cases[] = {
        {1, "1,234.56", "1234.6", "1,234.6"},
        {1, "-0.04", "0", "0.0"},
        {1, "abc", "", ""},
        {1, "", "", ""},
        {2, "True", "1", ""},
        {2, "-1", "1", ""},
        {2, "0", "0", ""},
        {3, "2.5", "3", "3"},
        {4, "B", "B", "B"},
        {5, "free text", "free text", "free text"},
    };
    for (const Case &c : cases) {
        g.SetText(c.col, 1, c.in);
        EXPECT_EQ(g.GetText(c.col, 1), c.stored) << c.col << " " << c.in.toStdString();
        EXPECT_EQ(g.DisplayText(c.col, 1), c.shown) << c.col << " " << c.in.toStdString();
    }
    g.SetText(4, 1, QStringLiteral("B"));
    EXPECT_EQ(g.ComboSelIndex(4, 1), 2);
    g.SetComboSelIndex(GridBlock(4, 1), 1);
    EXPECT_EQ(g.GetText(4, 1), "A");
    g.SetComboSelIndex(GridBlock(4, 1), -1);
    EXPECT_EQ(g.ComboSelIndex(4, 1), -1);

    g.SetTypeFloatMoney(GridBlock(1, kGridAll), true);
    g.SetText(1, 2, QStringLiteral("-1234"));
    EXPECT_EQ(g.DisplayText(1, 2), QStringLiteral("-¥1,234.0"));
}

TEST(GridModel, InsertAndDeleteKeepTheCountAndMoveSettingsWithTheRows) {
    GridModel g;
    fill(g, 2, 4);
    g.SetForeColor(GridBlock(kGridAll, 3), 0xFF);
    g.SetRowHidden(4, true);
    g.InsertRows(2, 1);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(column(g, 1), QStringList({"1-1", "", "2-1", "3-1"}));
    EXPECT_EQ(g.ForeColor(1, 4), 0xFF); // row 3 moved down with its colour
    EXPECT_FALSE(g.RowHidden(4));       // the hidden last row was pushed out
    g.DeleteRows(1, 2);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(column(g, 1), QStringList({"2-1", "3-1", "", ""}));

    fill(g, 4, 1);
    g.SetCellType(GridBlock(2, kGridAll), kCellTypeCheckBox);
    g.DeleteCols(1, 1);
    EXPECT_EQ(g.GetText(1, 1), "1-2");
    EXPECT_EQ(g.CellType(1, 1), kCellTypeCheckBox); // the column's type moved with it
    EXPECT_EQ(g.GetText(3, 1), "1-4");
    EXPECT_EQ(g.GetText(4, 1), "");
    g.InsertCols(1, 1);
    EXPECT_EQ(g.CellType(2, 1), kCellTypeCheckBox);
    EXPECT_EQ(g.GetText(4, 1), "1-4");
    // Out of range does nothing.
    g.InsertRows(0, 1);
    g.DeleteRows(9, 1);
    EXPECT_EQ(g.GetText(4, 1), "1-4");
}

TEST(GridModel, SortIsStableAndComparesNumbersAsNumbersAndTextInShiftJisOrder) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetMaxRows(6);
    g.SetCellType(GridBlock(2, kGridAll), kCellTypeFloat);
    const char *names[] = {"か", "あ", "", "か", "ｱ", "あ"};
    const char *nums[] = {"10", "9", "1", "2", "5", "9"};
    for (int r = 1; r <= 6; ++r) {
        g.SetText(1, r, QString::fromUtf8(names[r - 1]));
        g.SetText(2, r, QString::fromUtf8(nums[r - 1]));
        g.SetText(3, r, QString::number(r));
    }
    g.SetBackColor(GridBlock(kGridAll, 1), 0x123456);
    g.Sort(GridBlock(kGridAll, kGridAll), kSortByRow, {{1, kSortAscending}, {2, kSortDescending}});
    // Empty first, double-byte kana before half-width kana (their Shift-JIS bytes), equal keys in their
    // former order.
    EXPECT_EQ(column(g, 3), QStringList({"3", "2", "6", "1", "4", "5"}));
    EXPECT_EQ(g.BackColor(1, 4), 0x123456); // row colours move with whole rows
    EXPECT_EQ(g.BackColor(1, 1), kColorWindow);
    g.Sort(GridBlock(kGridAll, kGridAll), kSortByRow, {{2, kSortAscending}});
    EXPECT_EQ(column(g, 2), QStringList({"1", "2", "5", "9", "9", "10"}));
    // Sorting a part of the columns leaves the others where they are.
    g.Sort(GridBlock(2, 1, 2, 6), kSortByRow, {{2, kSortDescending}});
    EXPECT_EQ(column(g, 2), QStringList({"10", "9", "9", "5", "2", "1"}));
    EXPECT_EQ(column(g, 3), QStringList({"3", "4", "5", "2", "6", "1"}));
}

// Many rows whose keys share long heads, negative numbers, -0, texts beyond ASCII and empty cells, sorted by
// rows and by columns on two keys: the order is the plain one (empty, numbers by value, texts by their
// Shift-JIS bytes; equal keys in their former order).
TEST(GridModel, LargeSortsGiveThePlainOrder) {
    const QStringList texts = {QStringLiteral("東町0012丁目    A"),
                               QStringLiteral("東町0012丁目    B"),
                               QStringLiteral("東町0012丁目"),
                               QStringLiteral("東町0012丁目    A "),
                               QStringLiteral("ｱ"),
                               QStringLiteral("あ"),
                               QStringLiteral("abcdefghijklmnop1"),
                               QStringLiteral("abcdefghijklmnop"),
                               QString(),
                               QStringLiteral("髙"),
                               // Long keys agreeing beyond one and two heads, one ending where another goes on
                               // with a NUL, and padding all share.
                               QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEF"),
                               QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEF") + QChar(0),
                               QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFG"),
                               QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN"),
                               QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMO"),
                               QString(60, QChar(u'東')) + QStringLiteral("1") + QString(30, QLatin1Char(' ')),
                               QString(60, QChar(u'東')) + QStringLiteral("2"),
                               QString(60, QChar(u'東')) + QStringLiteral("1") + QString(29, QLatin1Char(' '))};
    const QStringList numbers = {
        QStringLiteral("-1.5"), QStringLiteral("-0"),   QStringLiteral("0"), QStringLiteral("2"),
        QStringLiteral("10"),   QStringLiteral("-100"), QString(),           QStringLiteral("1e300")};
    auto plain = [](const QString &a, const QString &b, bool number) {
        if (a.isEmpty() || b.isEmpty())
            return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
        if (number) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const QByteArray x = ToCp932(a), y = ToCp932(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    // The larger grid makes ties of more lines than are sorted on whole keys at once.
    for (const auto &[byRow, n] : {std::pair{true, 3000}, std::pair{false, 3000}, std::pair{true, 40000}}) {
        GridModel g;
        g.SetMaxCols(byRow ? 3 : n);
        g.SetMaxRows(byRow ? n : 3);
        g.SetCellType(byRow ? GridBlock(2, kGridAll) : GridBlock(kGridAll, 2), kCellTypeFloat);
        QStringList key1, key2;
        for (int i = 0; i < n; ++i) {
            key1 << texts[(i * 7) % texts.size()];
            key2 << numbers[(i * 5 + i / 10) % numbers.size()];
            const int c1 = byRow ? 1 : i + 1, r1 = byRow ? i + 1 : 1;
            g.SetText(c1, r1, key1.back());
            g.SetText(byRow ? 2 : i + 1, byRow ? i + 1 : 2, key2.back());
            g.SetText(byRow ? 3 : i + 1, byRow ? i + 1 : 3, QString::number(i));
            key2.back() = byRow ? g.GetText(2, i + 1) : g.GetText(i + 1, 2); // as the number cell keeps it
        }
        // One after another, so that the later sorts read rows that have moved; the last by the numbers first.
        for (const int pass : {0, 1, 2}) {
            std::vector<int> expected(n);
            for (int i = 0; i < n; ++i)
                expected[size_t(i)] = (byRow ? g.GetText(3, i + 1) : g.GetText(i + 1, 3)).toInt();
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                if (pass == 2) {
                    const int c = plain(key2[a], key2[b], true);
                    return c != 0 ? c < 0 : plain(key1[a], key1[b], false) < 0;
                }
                int c = plain(key1[a], key1[b], false);
                if (pass == 1)
                    c = -c;
                if (c != 0)
                    return c < 0;
                return plain(key2[a], key2[b], true) > 0;
            });
            const std::vector<GridSortKey> keys =
                pass == 2
                    ? std::vector<GridSortKey>{{2, kSortAscending}, {1, kSortAscending}}
                    : std::vector<GridSortKey>{{1, pass == 0 ? kSortAscending : kSortDescending}, {2, kSortDescending}};
            g.Sort(GridBlock(kGridAll, kGridAll), byRow ? kSortByRow : kSortByCol, keys);
            int differ = 0;
            for (int i = 0; i < n; ++i) {
                const int got = (byRow ? g.GetText(3, i + 1) : g.GetText(i + 1, 3)).toInt();
                if (got != expected[size_t(i)] && ++differ <= 3)
                    ADD_FAILURE() << (byRow ? "row " : "column ") << i + 1 << " pass " << pass << ": " << got
                                  << " instead of " << expected[size_t(i)];
            }
            EXPECT_EQ(differ, 0);
        }
    }
}

// A cell's own type counts over its column's: a text in a number column sorts after the numbers.
TEST(GridModel, SortTakesACellsOwnTypeOverItsColumns) {
    GridModel g;
    g.SetMaxCols(1);
    g.SetMaxRows(4);
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeFloat);
    g.SetCellType(GridBlock(1, 2), kCellTypeEdit);
    const QStringList values = {"10", "9", "2", "1"};
    for (int r = 1; r <= 4; ++r)
        g.SetText(1, r, values[r - 1]);
    g.Sort(GridBlock(kGridAll, kGridAll), kSortByRow, {{1, kSortAscending}});
    EXPECT_EQ(column(g, 1), QStringList({"1", "2", "10", "9"}));
}

TEST(GridModel, ClipboardTextRoundTripsAndFillsBlocks) {
    GridModel g;
    fill(g, 3, 3);
    g.SetText(2, 2, QStringLiteral("two\nlines"));
    const QString text = g.CopyText(GridBlock(kGridAll, 2, kGridAll, 3));
    EXPECT_EQ(text, QStringLiteral("2-1\t\"two\nlines\"\t2-3\r\n3-1\t3-2\t3-3\r\n"));

    GridModel h;
    h.SetMaxCols(3);
    h.SetMaxRows(4);
    h.SetLock(GridBlock(3, 4), true);
    // One cell: the whole text from there on, cut at the grid's edge.
    EXPECT_TRUE(h.PasteText(GridBlock(2, 3), text));
    EXPECT_EQ(h.GetText(2, 3), "2-1");
    EXPECT_EQ(h.GetText(3, 3), "two\nlines");
    EXPECT_EQ(h.GetText(3, 4), ""); // locked
    EXPECT_EQ(h.GetText(2, 4), "3-1");
    // One copied row repeats into every row of a larger block.
    EXPECT_TRUE(h.PasteText(GridBlock(1, 1, 2, 2), QStringLiteral("x\ty\r\n")));
    EXPECT_EQ(h.CopyText(GridBlock(1, 1, 2, 2)), QStringLiteral("x\ty\r\nx\ty\r\n"));
    EXPECT_FALSE(h.PasteText(GridBlock(1, 1), QString()));
}

// The user's paste takes no more into an edit cell than typing does (characters, or bytes where the cell counts
// them): such a cell keeps its text and the grid says how many did; the program's own paste is not limited.
TEST(GridModel, AUsersPasteKeepsCellsWhoseTextWouldPassTheirLength) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetMaxRows(2);
    g.SetCellType(GridBlock(kGridAll, kGridAll), kCellTypeEdit);
    g.SetTypeMaxEditLen(GridBlock(1, kGridAll), 4);
    g.SetTypeMaxEditLen(GridBlock(2, kGridAll), 4);
    g.SetTypeMaxEditLenInBytes(GridBlock(2, kGridAll), true);
    g.SetCellType(GridBlock(3, kGridAll), kCellTypeStaticText);
    for (int c = 1; c <= 3; ++c)
        g.SetText(c, 1, QStringLiteral("元"));
    std::vector<int> refused;
    QObject::connect(&g, &GridModel::UserPasteRefused, [&](int cells) { refused.push_back(cells); });
    EXPECT_TRUE(g.PasteTextAsUser(GridBlock(1, 1), QStringLiteral("住宅地区\t住宅地区\t住宅地区住宅地区\r\n商業\t商業\r\n")));
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("住宅地区"));
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("元")); // 8 bytes into 4
    EXPECT_EQ(g.GetText(3, 1), QStringLiteral("住宅地区住宅地区")); // not an edit cell
    EXPECT_EQ(g.GetText(1, 2), QStringLiteral("商業"));
    EXPECT_EQ(g.GetText(2, 2), QStringLiteral("商業"));
    EXPECT_EQ(refused, std::vector<int>{1});
    EXPECT_TRUE(g.PasteText(GridBlock(2, 1), QStringLiteral("住宅地区")));
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("住宅地区"));
    EXPECT_EQ(refused, std::vector<int>{1});
}

TEST(GridModel, CopyRangeTakesValuesAndLooks) {
    GridModel g;
    fill(g, 3, 2);
    g.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    g.SetText(1, 1, "1");
    g.SetForeColor(GridBlock(1, 1), 0xFF);
    g.CopyRange(GridBlock(1, 1, 1, 2), 3, 1);
    EXPECT_EQ(g.CellType(3, 1), kCellTypeCheckBox);
    EXPECT_EQ(g.GetText(3, 1), "1");
    EXPECT_EQ(g.ForeColor(3, 1), 0xFF);
    EXPECT_EQ(g.GetText(3, 2), "2-1"); // values move as they are kept
    // A later column setting still reaches the copied cells.
    g.SetCellType(GridBlock(3, kGridAll), kCellTypeEdit);
    EXPECT_EQ(g.CellType(3, 1), kCellTypeEdit);
}

TEST(GridModel, CountsAndDataExtent) {
    GridModel g;
    EXPECT_EQ(g.DataRowCnt(), 0);
    fill(g, 4, 5);
    g.SetText(4, 5, QString());
    g.SetText(3, 5, QString());
    EXPECT_EQ(g.DataRowCnt(), 5);
    EXPECT_EQ(g.DataColCnt(), 4);
    g.SetMaxRows(2);
    g.SetMaxRows(5);
    EXPECT_EQ(g.GetText(1, 5), ""); // shrinking dropped the rows
    EXPECT_EQ(g.DataRowCnt(), 2);
    // Writes beyond the grid are ignored.
    g.SetText(9, 9, "x");
    g.SetLock(GridBlock(9, 9), true);
    EXPECT_EQ(g.GetText(9, 9), "");
    EXPECT_FALSE(g.Lock(9, 9));
}

TEST(GridModel, ViewsSeeNothingWhileRedrawIsOffAndOneResetAfter) {
    GridModel g;
    g.attachView();
    fill(g, 3, 3);
    QCoreApplication::processEvents();
    int resets = 0, inserted = 0;
    std::vector<std::pair<QModelIndex, QModelIndex>> changed;
    QObject::connect(&g, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&g, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&g, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &a, const QModelIndex &b) { changed.emplace_back(a, b); });
    g.SetReDraw(false);
    for (int i = 0; i < 100; ++i) {
        g.SetMaxRows(g.MaxRows() + 1);
        g.SetText(1, g.MaxRows(), "x");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(inserted, 0);
    EXPECT_TRUE(changed.empty());
    g.SetReDraw(true);
    EXPECT_EQ(resets, 1);
    // With redraw on, changes are merged into one signal per turn of the event loop.
    g.SetText(1, 1, "a");
    g.SetText(3, 2, "b");
    EXPECT_TRUE(changed.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].first, g.index(0, 0));
    EXPECT_EQ(changed[0].second, g.index(1, 2));
    // Structural changes are told at once.
    g.SetMaxRows(g.MaxRows() + 1);
    EXPECT_EQ(inserted, 1);
    g.detachView();
}

TEST(GridModel, LeaveCellCanKeepTheActiveCell) {
    GridModel g;
    fill(g, 3, 3);
    QObject::connect(&g, &GridModel::LeaveCell, [](int, int, int newCol, int, bool *cancel) {
        if (newCol == 3)
            *cancel = true;
    });
    g.SetActiveCell(2, 2);
    EXPECT_EQ(g.ActiveCol(), 2);
    g.SetActiveCell(3, 1);
    EXPECT_EQ(g.ActiveCol(), 2);
    EXPECT_EQ(g.ActiveRow(), 2);
}

TEST(GridModel, RandomSettingsAlwaysShowTheLatestWriteThatCoversTheCell) {
    // Against a plain list of writes: a cell shows the latest write of the sheet, its row, its column or the
    // cell itself; clearing a block forgets the writes made to its cells.
    struct Op {
        bool clear;
        int c1, r1, c2, r2; // -1 for every column / row
        long value;
    };
    std::vector<Op> ops;
    GridModel g;
    g.SetMaxCols(5);
    g.SetMaxRows(5);
    auto covers = [](const Op &o, int c, int r) {
        const bool inCols = o.c1 == kGridAll || (c >= o.c1 && c <= o.c2);
        const bool inRows = o.r1 == kGridAll || (r >= o.r1 && r <= o.r2);
        return inCols && inRows;
    };
    auto expected = [&](int c, int r) {
        for (size_t i = ops.size(); i-- > 0;) {
            const Op &o = ops[i];
            if (o.clear || !covers(o, c, r))
                continue;
            const bool cellWrite = o.c1 != kGridAll && o.r1 != kGridAll;
            if (cellWrite) {
                bool cleared = false;
                for (size_t j = i + 1; j < ops.size() && !cleared; ++j)
                    cleared = ops[j].clear && covers(ops[j], c, r);
                if (cleared)
                    continue;
            }
            return o.value;
        }
        return kColorWindow;
    };
    std::srand(7);
    auto pick = [](int n) { return std::rand() % n; };
    for (int step = 0; step < 1500; ++step) {
        Op o{};
        const int kind = pick(10);
        auto range = [&](int &a, int &b) {
            a = 1 + pick(5);
            b = std::min(5, a + pick(3));
        };
        o.clear = kind == 9;
        o.value = 0x100 + step;
        if (kind == 0) {
            o.c1 = o.c2 = o.r1 = o.r2 = kGridAll;
        } else if (kind <= 2) {
            o.c1 = o.c2 = kGridAll;
            range(o.r1, o.r2);
        } else if (kind <= 4) {
            o.r1 = o.r2 = kGridAll;
            range(o.c1, o.c2);
        } else {
            range(o.c1, o.c2);
            range(o.r1, o.r2);
        }
        if (o.clear) {
            range(o.c1, o.c2);
            range(o.r1, o.r2);
            g.Clear(GridBlock(o.c1, o.r1, o.c2, o.r2));
        } else {
            g.SetBackColor(GridBlock(o.c1, o.r1, o.c2, o.r2), o.value);
        }
        ops.push_back(o);
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                ASSERT_EQ(g.BackColor(c, r), expected(c, r)) << "step " << step << " cell " << c << "," << r << [&] {
                    std::string h;
                    for (const Op &x : ops)
                        h += (x.clear ? " clear " : " set ") + std::to_string(x.c1) + "," + std::to_string(x.r1) + "-" +
                             std::to_string(x.c2) + "," + std::to_string(x.r2) + "=" + std::to_string(x.value) + "\n";
                    return h;
                }();
    }
}

TEST(GridModel, ColumnSettingsReachEveryCellAfterRowsAndColumnsMoved) {
    GridModel g;
    g.SetMaxCols(6);
    g.SetMaxRows(6);
    std::srand(11);
    auto pick = [](int n) { return std::rand() % n; };
    for (int round = 0; round < 200; ++round) {
        for (int step = 0; step < 30; ++step) {
            const int c = 1 + pick(g.MaxCols()), r = 1 + pick(g.MaxRows());
            switch (pick(9)) {
            case 0:
                g.InsertRows(r, 1 + pick(2));
                break;
            case 1:
                g.DeleteRows(r, 1 + pick(2));
                break;
            case 2:
                g.InsertCols(c, 1);
                break;
            case 3:
                g.DeleteCols(c, 1);
                break;
            case 4:
                g.SetMaxRows(3 + pick(5));
                break;
            case 5:
                g.SetMaxCols(3 + pick(5));
                break;
            case 6:
                g.Sort(GridBlock(kGridAll, kGridAll), pick(2), {{1 + pick(3), kSortAscending}});
                break;
            default:
                g.SetForeColor(GridBlock(c, r), 0x100 + step);
                g.SetText(c, r, QString::number(pick(100)));
                break;
            }
        }
        const int col = 1 + pick(g.MaxCols());
        g.SetForeColor(GridBlock(col, kGridAll), 0x77);
        for (int r = 1; r <= g.MaxRows(); ++r)
            ASSERT_EQ(g.ForeColor(col, r), 0x77) << "round " << round << " cell " << col << "," << r;
    }
}

TEST(SortKeys, SortsRowsByNamedColumnsInJapaneseOrder) {
    GridModel g;
    g.SetMaxCols(3);
    g.SetMaxRows(6);
    g.SetText(1, 0, U("名称"));
    g.SetText(2, 0, U("所在及び　地番"));
    g.SetText(3, 0, U("価格"));
    g.SetCellType(GridBlock(3, kGridAll), kCellTypeFloat);
    const char *names[] = {"い", "ｱ", "あ", "", "イ", "*"};
    const char *prices[] = {"5", "10", "9", "1", "7", ""};
    for (int r = 1; r <= 6; ++r) {
        g.SetText(1, r, U(names[r - 1]));
        g.SetText(2, r, QString::number(r));
        g.SetText(3, r, U(prices[r - 1]));
    }
    // Kana of either kind and width compare alike (byte order would put ｱ last); equal names go by price
    // descending; an unknown caption is skipped; the new-row line (row 6) is left out by the range.
    EXPECT_EQ(SortRowsByKeyNames(g, 1, 5, {{U("名称"), true}, {U("無い列"), true}, {U("価格"), false}}), 2);
    EXPECT_EQ(column(g, 1), QStringList({"", U("ｱ"), U("あ"), U("イ"), U("い"), "*"}));
    EXPECT_EQ(column(g, 3), QStringList({"1", "10", "9", "7", "5", ""}));

    // Captions compared without blanks when asked.
    EXPECT_EQ(FindColumnByTitle(g, U("所在及び地番")), 0);
    EXPECT_EQ(FindColumnByTitle(g, U("所在及び地番"), true), 2);
    EXPECT_EQ(SortRowsByKeyNames(g, 1, 5, {{U("所在及び地番"), false}}, true), 1);
    EXPECT_EQ(column(g, 2), QStringList({"5", "4", "3", "2", "1", "6"}));
}

// "Every row" of a grid that has none touches no cell, least of all the captions.
TEST(GridModel, WholeGridOperationsOnAnEmptyGridLeaveTheCaptions) {
    GridModel g;
    g.SetMaxCols(2);
    g.SetText(1, 0, QStringLiteral("印"));
    g.SetText(2, 0, QStringLiteral("標準宅地番号"));
    g.ClearText(GridBlock(kGridAll, kGridAll));
    g.Clear(GridBlock(kGridAll, kGridAll));
    EXPECT_EQ(g.GetText(1, 0), QStringLiteral("印"));
    EXPECT_EQ(g.GetText(2, 0), QStringLiteral("標準宅地番号"));
}

// A column grows to its longest text (full-width characters count twice); a wider one keeps its width.
TEST(GridModel, WidenColToTextGrowsOnlyANarrowerColumn) {
    GridModel g;
    g.SetMaxCols(2);
    g.SetMaxRows(2);
    g.SetText(1, 1, U("東京都東町一丁目１番３"));
    g.SetText(1, 2, QStringLiteral("12"));
    g.SetColWidth(1, 4);
    g.SetColWidth(2, 30);
    g.SetText(2, 1, QStringLiteral("abc"));
    g.WidenColToText(1);
    g.WidenColToText(2);
    g.WidenColToText(3); // past the last column: nothing
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 23);
    EXPECT_DOUBLE_EQ(g.ColWidth(2), 30);
}

TEST(GridModel, RowsDroppedToBeReleasedLaterLeaveTheGridAsAShrinkToNoRows) {
    // Two grids with the same cells, column and cell settings: one shrunk to no rows, one dropped for a later
    // release; grown again, both read alike.
    GridModel shrunk, dropped;
    for (GridModel *g : {&shrunk, &dropped}) {
        fill(*g, 3, 4);
        g->SetLock(GridBlock(2, -1), true);
        g->SetLock(GridBlock(3, 2), true);
        g->SetActiveCell(2, 4);
    }
    int removed[2] = {0, 0};
    QObject::connect(&shrunk, &QAbstractItemModel::rowsRemoved, [&] { ++removed[0]; });
    QObject::connect(&dropped, &QAbstractItemModel::rowsRemoved, [&] { ++removed[1]; });
    shrunk.SetMaxRows(0);
    dropped.DropRowsReleasingLater();
    EXPECT_EQ(removed[1], removed[0]); // views are told as of a shrink
    EXPECT_EQ(dropped.MaxRows(), 0);
    dropped.DropRowsReleasingLater(); // nothing left to drop
    for (GridModel *g : {&shrunk, &dropped})
        g->SetMaxRows(4);
    dropped.ReleaseDroppedRows();
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(dropped.GetText(c, r), shrunk.GetText(c, r)) << c << "," << r;
            EXPECT_EQ(dropped.Lock(c, r), shrunk.Lock(c, r)) << c << "," << r;
        }
    EXPECT_EQ(dropped.GetText(1, 1), "");
    EXPECT_TRUE(dropped.Lock(2, 3)); // the column's setting stays
    EXPECT_EQ(dropped.ActiveRow(), shrunk.ActiveRow());
    // Dropped again while rows wait for their release: both sets go.
    fill(dropped, 3, 2);
    dropped.DropRowsReleasingLater();
    dropped.SetMaxRows(1);
    EXPECT_EQ(dropped.GetText(1, 1), "");
}

// The cells as a grid of one QString a cell kept them: the reference the packed row must read as.
struct RowTextsReference {
    std::vector<QString> cells;
    QString at(qsizetype c) const { return c < qsizetype(cells.size()) ? cells[size_t(c)] : QString(); }
};

TEST(GridRowTexts, EveryEditReadsAsOneTextACellWould) {
    GridRowTexts row;
    RowTextsReference ref;
    const QString samples[] = {QString(), U("0"), U("千代田"), U("a,b"), U("長い住所の文字列です１２３"), U("x")};
    quint32 seed = 12345;
    const auto next = [&](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const qsizetype width = 40;
    for (int step = 0; step < 4000; ++step) {
        const qsizetype col = qsizetype(next(width));
        const qsizetype count = qsizetype(next(5)) + 1;
        switch (next(6)) {
        case 0:
        case 1: {
            const QString &t = samples[next(std::size(samples))];
            row.set(col, t, width);
            if (col >= qsizetype(ref.cells.size()) && !t.isEmpty())
                ref.cells.resize(size_t(col) + 1);
            if (col < qsizetype(ref.cells.size()))
                ref.cells[size_t(col)] = t;
            break;
        }
        case 2:
            row.truncate(col);
            if (col < qsizetype(ref.cells.size()))
                ref.cells.resize(size_t(col));
            break;
        case 3:
            row.insertEmpty(col, count);
            if (col < qsizetype(ref.cells.size()))
                ref.cells.insert(ref.cells.begin() + col, size_t(count), QString());
            break;
        case 4:
            row.erase(col, count);
            if (col < qsizetype(ref.cells.size()))
                ref.cells.erase(ref.cells.begin() + col,
                                ref.cells.begin() + std::min<qsizetype>(col + count, ref.cells.size()));
            break;
        default:
            row.clear(col, col + count - 1);
            for (qsizetype c = col; c < col + count && c < qsizetype(ref.cells.size()); ++c)
                ref.cells[size_t(c)].clear();
        }
        ASSERT_EQ(row.size(), qsizetype(ref.cells.size())) << "step " << step;
        qsizetype last = -1;
        for (qsizetype c = 0; c < qsizetype(ref.cells.size()) + 2; ++c) {
            ASSERT_EQ(row.at(c), ref.at(c)) << "step " << step << ", column " << c;
            ASSERT_EQ(row.isEmpty(c), ref.at(c).isEmpty());
            if (!ref.at(c).isEmpty())
                last = c;
        }
        ASSERT_EQ(row.lastWithText(), last);
        ASSERT_EQ(row.anyText(), last >= 0);
    }
}

} // namespace grid_model_test
