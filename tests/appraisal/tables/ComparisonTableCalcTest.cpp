/*
 * Exercises the comparison-table calculations through a grid model, without any window. Tests type
 * titles and differences into a HijunTable, call a calculation, row operation or title setter, and
 * read the cells back. All of them share one layout: heading r has its title in column 1 and its
 * difference in column 2 of row r, and its own matrix column is r + 2, with the title repeated in
 * row 0. GetText and SetText take the column first, then the row. Where a question box is
 * expected, the answer is queued before the call that asks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

#include "appraisal/tables/ComparisonTableCalc.h"
#include "appraisal/tables/ComparisonTableTitles.h"
#include "common/Context.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Titles and differences of the headings; no matrix.
void Headings(HijunTable &t, const std::vector<std::pair<const char *, double>> &h) {
    for (int r = 1; r <= int(h.size()); ++r) {
        t.SS1().SetText(1, r, U(h[r - 1].first));
        if (h[r - 1].second != 0) // an empty difference counts 0
            t.SS1().SetText(2, r, QString::number(h[r - 1].second));
    }
}

// The matrix rows 1..n as numbers (empty cells as NaN so they show in failures).
std::vector<std::vector<double>> Matrix(const HijunTable &t, int n) {
    // The result is zero-based while the grid counts from 1, and two columns precede the matrix,
    // so the cell at column 4, row 1 becomes m[0][1].
    std::vector<std::vector<double>> m(size_t(n), std::vector<double>(size_t(n), 0.0));
    for (int k = 1; k <= n; ++k)
        for (int j = 1; j <= n; ++j) {
            const QString s = t.SS1().GetText(j + 2, k);
            m[size_t(k - 1)][size_t(j - 1)] = s.isEmpty() ? std::nan("") : s.toDouble();
        }
    return m;
}

using M = std::vector<std::vector<double>>;

class ComparisonTableCalcTest : public test::TestEnv {};

// Worked cases: headings 優る 10, 普通 0, 劣る -10 under several options and both forms. Rows are the
// reference grade, columns the subject grade.
TEST_F(ComparisonTableCalcTest, RecalculationsGiveTheWorkedMatrices) {
    // A NaN in expected stands for a cell that must be empty, which is different from a cell
    // holding 0.
    struct Case {
        const char *name;
        bool ratio;
        int digits, rounding;
        std::vector<std::pair<const char *, double>> headings;
        M expected;
    };
    // With differences d, the ratio form gives ((100 + subject) / (100 + reference) - 1) * 100.
    // Reference 優る and subject 普通 give 100 / 110, so -9.1, while the opposite cell gives 110 /
    // 100, so 10; the two triangles are therefore not mirrors. The difference form gives subject
    // minus reference, here 0 - 10 = -10, and 10 opposite.
    const std::vector<Case> cases = {
        {"ratio, 小数１位, 四捨五入",
         true,
         2,
         3,
         {{"優る", 10}, {"普通", 0}, {"劣る", -10}},
         {{0, -9.1, -18.2}, {10, 0, -10}, {22.2, 11.1, 0}}},
        {"difference, 整数, 切り捨て",
         false,
         1,
         1,
         {{"優る", 10}, {"普通", 0}, {"劣る", -10}},
         {{0, -10, -20}, {10, 0, -10}, {20, 10, 0}}},
        // Only the upper triangle is rounded (-1.5 to -2); the lower cell is its negated mirror 2, one unit
        // off from rounding its own difference 1.5 (1).
        {"difference, 整数, 切り捨て(int)", false, 1, 5, {{"a", 1.5}, {"b", 0}}, {{0, -2}, {2, 0}}},
        {"titles only", true, 1, 1, {{"a", 0}, {"b", 0}}, {{0, 0}, {0, 0}}},
        // A reference of -100 has no ratio: its row stays empty.
        {"ratio, reference -100", true, 1, 3, {{"a", 0}, {"b", -100}}, {{0, -100}, {std::nan(""), std::nan("")}}},
    };
    for (const Case &c : cases) {
        // A new table for each case keeps options and cells of the previous case out of the
        // result.
        HijunTable t;
        t.SelectOption(HijunTable::Option3, c.digits);
        t.SelectOption(HijunTable::Option4, c.rounding);
        Headings(t, c.headings);
        t.SS1().SetText(9, 1, U("5")); // a stray cell right of the headings goes
        c.ratio ? Calc_HJN(t) : Calc_HJN2(t);
        const M got = Matrix(t, int(c.headings.size()));
        for (size_t k = 0; k < got.size(); ++k)
            for (size_t j = 0; j < got.size(); ++j) {
                // NaN never equals itself, so an empty cell needs its own check; EXPECT_DOUBLE_EQ
                // would fail even when both sides are NaN.
                if (std::isnan(c.expected[k][j]))
                    EXPECT_TRUE(std::isnan(got[k][j])) << c.name << " " << k << "," << j;
                else
                    EXPECT_DOUBLE_EQ(got[k][j], c.expected[k][j]) << c.name << " " << k << "," << j;
            }
        EXPECT_EQ(t.SS1().GetText(9, 1), QString()) << c.name;
        // The calculation also writes the heading row: column 3 belongs to the first heading.
        EXPECT_EQ(t.SS1().GetText(3, 0), U(c.headings[0].first)) << c.name;
        EXPECT_EQ(t.SS1().GetText(2, 0), U("格差")) << c.name;
    }
}

TEST_F(ComparisonTableCalcTest, RecalculatingAnEmptyGridChangesNothing) {
    HijunTable t;
    t.SS1().SetText(5, 0, U("keep")); // a stale heading shows that nothing ran
    Calc_HJN(t);
    Calc_HJN2(t);
    EXPECT_EQ(t.SS1().GetText(5, 0), U("keep"));
    // The text in row 0 does not count as data, so the grid still reports no rows.
    EXPECT_EQ(t.SS1().DataRowCnt(), 0);
}

TEST_F(ComparisonTableCalcTest, InversionMirrorsOneTriangleNegated) {
    for (int pattern : {1, 2}) {
        HijunTable t;
        Headings(t, {{"a", 0}, {"b", 0}, {"c", 0}});
        GridModel &g = t.SS1();
        // Pattern 1 reads the lower triangle, pattern 2 the upper one; the other is typed as garbage.
        const bool lower = pattern == 1;
        // Column 3, row 2 is m[1][0] and column 4, row 1 is m[0][1]. These three values fill one
        // triangle, and each must appear negated at the place with row and heading column swapped,
        // so 4 in m[1][0] gives -4 in m[0][1].
        g.SetText(lower ? 3 : 4, lower ? 2 : 1, U("4"));
        g.SetText(lower ? 3 : 5, lower ? 3 : 1, U("6.5"));
        g.SetText(lower ? 4 : 5, lower ? 3 : 2, U("-2"));
        g.SetText(3, 1, U("1")); // the diagonal is not touched
        Calc_HANTEN(t, pattern);
        const M m = Matrix(t, 3);
        if (lower) {
            EXPECT_DOUBLE_EQ(m[0][1], -4);
            EXPECT_DOUBLE_EQ(m[0][2], -6.5);
            EXPECT_DOUBLE_EQ(m[1][2], 2);
        } else {
            EXPECT_DOUBLE_EQ(m[1][0], -4);
            EXPECT_DOUBLE_EQ(m[2][0], -6.5);
            EXPECT_DOUBLE_EQ(m[2][1], 2);
        }
        EXPECT_DOUBLE_EQ(m[0][0], 1);
    }
    // A pattern other than 1 or 2 does nothing: the 3 in m[1][0] must not reach its mirror cell,
    // column 4, row 1.
    HijunTable t;
    Headings(t, {{"a", 0}, {"b", 0}});
    t.SS1().SetText(3, 2, U("3"));
    Calc_HANTEN(t, 3);
    EXPECT_EQ(t.SS1().GetText(4, 1), QString());
}

class ComparisonTableRowsTest : public ComparisonTableCalcTest {
protected:
    // Three headings 優る 10, 普通 0, 劣る -10 with their difference-form matrix.
    void Three(HijunTable &t) {
        Headings(t, {{"優る", 10}, {"普通", 0}, {"劣る", -10}});
        Calc_HJN2(t);
    }
};

TEST_F(ComparisonTableRowsTest, InsertAtRowTwoOpensAnEmptyHeadingAndColumn) {
    HijunTable t;
    Three(t);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("比準表の2行目を挿入してもいいですか？"));
    ASSERT_TRUE(InsertHjnRow(t, 2));
    GridModel &g = t.SS1();
    EXPECT_EQ(g.DataRowCnt(), 4);
    // Four headings need 2 + 4 columns. Inserting only the row would break the rule that heading r
    // owns column r + 2.
    EXPECT_EQ(g.DataColCnt(), 6);
    const QStringList titles = {U("優る"), QString(), U("普通"), U("劣る")};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g.GetText(1, r), titles[r - 1]) << r;
        EXPECT_EQ(g.GetText(r + 2, 0), titles[r - 1]) << r;
        EXPECT_EQ(g.GetText(4, r), QString()) << "the new heading's column is empty, row " << r;
    }
    EXPECT_EQ(g.GetText(2, 2), QString());
    EXPECT_EQ(g.GetText(3, 2), QString()); // left of its own column: emptied row
    EXPECT_DOUBLE_EQ(g.GetText(5, 2).toDouble(), 0);
    EXPECT_FALSE(g.GetText(5, 2).isEmpty()); // moved cells of the new row read 0
    // The old cells keep their values: 普通 against 劣る, 劣る against 優る.
    EXPECT_DOUBLE_EQ(g.GetText(6, 3).toDouble(), -10);
    EXPECT_DOUBLE_EQ(g.GetText(3, 4).toDouble(), 20);
    // The difference of 劣る moved down from row 3 to row 4 together with its title.
    EXPECT_DOUBLE_EQ(g.GetText(2, 4).toDouble(), -10);
}

TEST_F(ComparisonTableRowsTest, DeleteRowTwoLeavesTheOtherHeadingsMatrix) {
    HijunTable t;
    Three(t);
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U("比準表の2行目を削除してもいいですか？"));
    ASSERT_TRUE(DeleteHjnRow(t, 2));
    GridModel &g = t.SS1();
    EXPECT_EQ(g.DataRowCnt(), 2);
    EXPECT_EQ(g.DataColCnt(), 4);
    // 劣る moves from row 3 and column 5 to row 2 and column 4, so its values against 優る, -20 and
    // 20, survive without a recalculation. The column it left must lose its title as well.
    EXPECT_EQ(g.GetText(1, 2), U("劣る"));
    EXPECT_EQ(g.GetText(4, 0), U("劣る"));
    EXPECT_EQ(g.GetText(5, 0), QString());
    EXPECT_EQ(Matrix(t, 2), (M{{0, -20}, {20, 0}}));
}

TEST_F(ComparisonTableRowsTest, DeleteKeepsDifferencesOfATableWithoutMatrix) {
    HijunTable t;
    Headings(t, {{"a", 1}, {"b", 2}, {"c", 3}});
    MsgBoxResponder boxes;
    boxes.answer(vbYes);
    // The column owned by heading 1 is column 3, which is empty here. The deletion must still move
    // titles and differences up together and must not take column 2 for a matrix column.
    ASSERT_TRUE(DeleteHjnRow(t, 1));
    EXPECT_EQ(t.SS1().GetText(1, 1), U("b"));
    EXPECT_EQ(t.SS1().GetText(2, 1), U("2"));
    EXPECT_EQ(t.SS1().GetText(2, 2), U("3"));
    EXPECT_EQ(t.SS1().DataColCnt(), 2);
}

TEST_F(ComparisonTableRowsTest, NoAndRowZeroChangeNothing) {
    HijunTable t;
    Three(t);
    MsgBoxResponder boxes;
    // Two answers serve four calls: row 0 is expected to be refused without a question, which
    // leaves both No answers for the calls on row 1.
    boxes.answer(vbNo).answer(vbNo);
    EXPECT_FALSE(InsertHjnRow(t, 0));
    EXPECT_FALSE(DeleteHjnRow(t, 0));
    EXPECT_FALSE(InsertHjnRow(t, 1));
    EXPECT_FALSE(DeleteHjnRow(t, 1));
    EXPECT_EQ(Matrix(t, 3), (M{{0, -10, -20}, {10, 0, -10}, {20, 10, 0}}));
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(ComparisonTableCalcTest, OptionsStyleTheGrid) {
    HijunTable t;
    ApplyHjnOptionStyle(t, HijunTable::Option2, 2);
    ApplyHjnOptionStyle(t, HijunTable::Option3, 3);
    EXPECT_EQ(t.SS1().TypeHAlign(1, 50), 1);
    EXPECT_EQ(t.SS1().TypeEditCharSet(1, 50), 3);
    // Column 102, row 100 is the diagonal cell of a hundredth heading, so the style has to reach
    // the far corner of the matrix. Choice 3 gives two decimal places, one less than its index,
    // just as choice 2 gives one in the worked cases.
    EXPECT_EQ(t.SS1().TypeFloatDecimalPlaces(102, 100), 2);
    ApplyHjnOptionStyle(t, HijunTable::Option2, 1);
    EXPECT_EQ(t.SS1().TypeHAlign(1, 1), 0);
}

// ---- Row titles

TEST_F(ComparisonTableCalcTest, GradeSetReplacesTitlesOnly) {
    HijunTable t;
    Headings(t, {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}});
    Calc_HJN2(t);
    // This set fills only the first two titles. The remaining old titles are blanked in column 1
    // and in row 0, while the differences stay, and those are what keep the row count at five.
    SetHjnTitles(t, HjnGradeTitles(1));
    GridModel &g = t.SS1();
    EXPECT_EQ(g.GetText(1, 1), U("有"));
    EXPECT_EQ(g.GetText(4, 0), U("無"));
    EXPECT_EQ(g.GetText(1, 3), QString());
    EXPECT_EQ(g.GetText(5, 0), QString());
    EXPECT_EQ(g.GetText(2, 5), U("5"));
    EXPECT_EQ(g.DataRowCnt(), 5); // still five heading rows when saved
    EXPECT_EQ(HjnGradeTitles(3).size(), 5);
}

TEST_F(ComparisonTableCalcTest, NumericSeriesTitles) {
    struct Case {
        double start, end, step;
        QStringList first;
        int count;
    };
    // The first case stops only at the limit of 100 rows, where row 100 reads 99 * 10 = 990. The
    // last one steps through 0.5, 1, 1.5 and 2, but titles are whole numbers with halves rounded
    // up, hence 1, 1, 2, 2.
    const std::vector<Case> cases = {
        {0, 0, 10, {U("0"), U("10")}, 100},
        {5, 20, 5, {U("5"), U("10"), U("15"), U("20")}, 4},
        {100, 0, -10, {}, 0},
        {0.5, 2, 0.5, {U("1"), U("1"), U("2"), U("2")}, 4},
    };
    for (const Case &c : cases) {
        HijunTable t;
        Headings(t, {{"old", 3}});
        ASSERT_TRUE(SetHjnSeriesTitles(t, c.start, c.end, c.step));
        int n = 0;
        // The limit is tested first, so a full series never reads row 101.
        while (n < 100 && !t.SS1().GetText(1, n + 1).isEmpty())
            ++n;
        EXPECT_EQ(n, c.count) << c.start;
        for (int i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(t.SS1().GetText(1, i + 1), c.first[i]) << c.start << " row " << i + 1;
        if (n == 100)
            EXPECT_EQ(t.SS1().GetText(1, 100), U("990"));
        EXPECT_EQ(t.SS1().GetText(2, 1), U("3")); // differences stay
    }
    HijunTable t;
    Headings(t, {{"old", 3}});
    // A step of 0 could never reach the end value; it is refused with a message before any title
    // changes.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("間隔は必ず入力して下さい！"));
    EXPECT_FALSE(SetHjnSeriesTitles(t, 1, 5, 0));
    EXPECT_EQ(t.SS1().GetText(1, 1), U("old"));
}

TEST_F(ComparisonTableCalcTest, MasterItemsBecomeTitles) {
    folders().gszLotMasterPath = path(U("MST"));
    QDir().mkpath(folders().gszLotMasterPath);
    // No value means that the item has no master at all, whereas an empty list means that its
    // master holds no entries yet.
    EXPECT_FALSE(HjnMasterItems(U("道路幅員")).has_value());
    ASSERT_TRUE(HjnMasterItems(U("形状")).has_value());
    EXPECT_TRUE(HjnMasterItems(U("形状"))->isEmpty()); // no file: an empty list
    const QString file = EnsureLotMaster(30);
    // Ten entries show that the list follows the item number: sorted as text, 形10 would come
    // straight after 形1 instead of last.
    for (int i = 1; i <= 10; ++i)
        LotMaster_AddItem(file, i, U("形") + QString::number(i));
    const QStringList items = *HjnMasterItems(U("形状"));
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[9], U("形10"));

    HijunTable t;
    Headings(t, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    // Column 6, row 4 is a matrix cell of the fourth heading, which gets no new title below. It
    // shows whether the old values are kept or cleared.
    t.SS1().SetText(6, 4, U("7"));
    MsgBoxResponder boxes;
    EXPECT_FALSE(SetHjnItemTitles(t, {})); // nothing ticked: no question, no change
    boxes.answer(vbNo, U("比準表の格差もクリアしますか？"));
    ASSERT_TRUE(SetHjnItemTitles(t, {items[1], items[4], items[7]}));
    EXPECT_EQ(t.SS1().GetText(1, 3), U("形8"));
    EXPECT_EQ(t.SS1().GetText(5, 0), U("形8"));
    EXPECT_EQ(t.SS1().GetText(1, 4), QString());
    EXPECT_EQ(t.SS1().GetText(2, 4), U("4"));
    EXPECT_EQ(t.SS1().GetText(6, 4), U("7"));
    boxes.answer(vbYes);
    ASSERT_TRUE(SetHjnItemTitles(t, {items[0]}));
    // After Yes only the new title is left. A surviving difference or the 7 in row 4 would keep
    // the count at four.
    EXPECT_EQ(t.SS1().DataRowCnt(), 1);
    EXPECT_EQ(t.SS1().GetText(2, 1), QString());
}

} // namespace
} // namespace doza
