// The renumbering grid's commands on a grid without a window: the mark rule, replace, prefix, the commands on
// marked rows, the row buttons, the automatic renumbering, the paste and the Enter walk; and the kinds by the
// calling form's name.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "cases/renumber/KeyChangeCommands.h"
#include "cases/renumber/KeyChangeKinds.h"
#include "cases/renumber/KeyChangeList.h"
#include "platform/text/TextLiterals.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"

namespace doza::test {
namespace key_change_commands_test {

// One row: mark, current key, current case number, new key, new case number.
struct Row {
    // The first five strings go to columns 1 to 5 in this order, so k1 and k2 are the current key
    // in columns 2 and 3. n1 to n4 go to the four columns that start at KeyCol::NewKey1.
    const char *mark, *k1, *k2, *c1, *c2, *n1, *n2, *n3, *n4;
};

// GoogleTest builds a new fixture for each TEST_F, so marks and new numbers never carry over
// between tests. Within one test they do, and later expectations build on earlier commands.
class KeyChangeGrid : public ::testing::Test {
protected:
    void fill(std::initializer_list<Row> rows) {
        LayOutKeyChangeGrid(g, KeyChangeKindByWord(U("造成")));
        g.SetMaxRows(int(rows.size()));
        int r = 0;
        for (const Row &row : rows) {
            ++r;
            // Rows and columns count from 1 in the grid, the array from 0, hence c + 1.
            const char *cells[] = {row.mark, row.k1, row.k2, row.c1, row.c2};
            for (int c = 0; c < 5; ++c)
                g.SetText(c + 1, r, U(cells[c]));
            const char *fresh[] = {row.n1, row.n2, row.n3, row.n4};
            for (int c = 0; c < 4; ++c)
                g.SetText(KeyCol::NewKey1 + c, r, U(fresh[c]));
        }
    }
    // Mark and the four new cells of a row, joined by "|".
    QString after(int row) const {
        // Gives five fields whatever is filled: an untouched row reads "||||", and a marked row
        // with new key B/7 and no new case number reads "1|B|7||".
        QStringList out{g.GetText(KeyCol::Mark, row)};
        for (int c = KeyCol::NewKey1; c <= KeyCol::NewCaseNo; ++c)
            out << g.GetText(c, row);
        return out.join(u'|');
    }
    GridModel g;
};

// The mark is worked out afresh from the four new cells, whatever it was. Row 4 gets its mark from
// the text "x" although its number is 0. Row 6 holds only zeros, which count as no entry, so its
// old "1" is removed; row 1 loses its "0" the same way.
TEST_F(KeyChangeGrid, MarkRuleMarksRowsWithAnyEntry) {
    fill({{"0", "A", "1", "", "", "", "", "", ""},
          {"", "A", "2", "", "", "B", "", "", ""},
          {"", "A", "3", "", "", "", "5", "", ""},
          {"", "A", "4", "", "", "", "0", "x", ""},
          {"", "A", "5", "", "", "", "", "", "7"},
          {"1", "A", "6", "", "", "", "0", "", "0"}});
    const char *expected[] = {"", "1", "1", "1", "1", ""};
    for (int r = 1; r <= 6; ++r) {
        KeyChangeMarkRow(g, r);
        EXPECT_EQ(g.GetText(KeyCol::Mark, r), U(expected[r - 1])) << r;
    }
    KeyChangeMarkRow(g, 7); // outside the rows: ignored
    EXPECT_EQ(g.MaxRows(), 6);
}

TEST_F(KeyChangeGrid, ReplaceAndPrefixFillTheNewCellsFromTheCurrentOnes) {
    fill({{"", "A", "1", "X", "10", "", "", "", ""}, {"", "AB", "2", "Y", "20", "", "", "", ""}});
    // The replies are queued in the order in which the boxes must appear, each with a piece of the
    // text expected in its box.
    MsgBoxResponder box;
    box.answer(vbYes, U("A の管理番号を「C」に置き換えますか？"))
        .answer(vbYes, U("Y の事例番号を「Z」に"))
        .answer(vbNo, U("管理番号　事例番号　の頭に「P」を追加しても良いですか？"));
    KeyChangeReplaceKey(g, U("A"), U("C")); // exact: "AB" is not "A"
    KeyChangeReplaceCase(g, U("Y"), U("Z"));
    KeyChangePrefix(g, U("P"), true, true); // No: nothing
    // A replacement carries the current number along with the new text: A/1 becomes C/1, and Y/20
    // becomes Z/20 in row 2. Neither command sets the mark.
    EXPECT_EQ(after(1), U("|C|1||"));
    EXPECT_EQ(after(2), U("|||Z|20"));

    box.answer(vbYes, U("管理番号　の頭に「P」"));
    KeyChangePrefix(g, U("P"), true, false);
    // The prefix goes on the current key and not on a new one already entered: row 1 held C and
    // now reads PA, not PC. With the case number switched off, Z/20 in row 2 stays.
    EXPECT_EQ(after(1), U("|PA|1||"));
    EXPECT_EQ(after(2), U("|PAB|2|Z|20"));

    // With no column chosen, or with an empty text, the command stops at a message and never
    // reaches its question.
    box.answer(vbOK, U("□管理番号,□事例番号を選択してください。")).answer(vbOK, U("追加する文字を入力してください"));
    KeyChangePrefix(g, U("Q"), false, false);
    KeyChangePrefix(g, QString(), true, false);
    // X is row 1's current case text and not a key, so nothing matches; the question is asked all
    // the same.
    box.answer(vbYes, U("X の管理番号"));
    KeyChangeReplaceKey(g, U("X"), U("C")); // a source no row has: nothing
    EXPECT_EQ(after(1), U("|PA|1||"));
    EXPECT_TRUE(box.allAnswered());
}

TEST_F(KeyChangeGrid, CommandsOnMarkedRows) {
    fill({{"1", "A", "1", "B", "7", "", "", "", ""},  // case number into key
          {"1", "A", "2", "A", "2", "", "", "", ""},  // case number equals the key: mark 0
          {"1", "A", "3", "", "0", "", "", "", ""},   // no case number: mark 0
          {"", "A", "4", "C", "9", "", "", "", ""}}); // not marked
    MsgBoxResponder box;
    box.answer(vbYes, U("印のついている事例の「事例番号」を「管理番号番号」に\r\n複写しても良いですか？"));
    KeyChangeCaseToKey(g);
    // Row 1 takes its case number B/7 as the new key and keeps its mark. Row 2 would get A/2, the
    // key it already has, so its mark drops to 0 and its new cells stay empty.
    EXPECT_EQ(after(1), U("1|B|7||"));
    EXPECT_EQ(after(2), U("0||||"));
    EXPECT_EQ(after(3), U("0||||"));
    EXPECT_EQ(after(4), U("||||"));

    box.answer(vbYes, U("「変更前番号」を「変更後番号」に"));
    KeyChangeMarkedCopy(g, true);
    // With true, key and case number are both copied, and the B/7 entered before is overwritten by
    // A/1. Marks of 0 count as unmarked, so row 1 is the one row concerned.
    EXPECT_EQ(after(1), U("1|A|1|B|7"));
    g.SetText(KeyCol::Mark, 4, U("1"));
    box.answer(vbYes);
    // With false only the key is copied, so the case cells of row 4 stay empty.
    KeyChangeMarkedCopy(g, false);
    EXPECT_EQ(after(4), U("1|A|4||"));

    box.answer(vbYes, U("印のついている「変更後番号」を\r\n消去しても良いですか？"));
    KeyChangeMarkedClear(g);
    // Clearing removes the mark together with the four new cells, which is why the next command
    // finds no marked row.
    EXPECT_EQ(after(1), U("||||"));
    EXPECT_EQ(after(4), U("||||"));

    // Nothing marked now (0 and empty): the message and no question.
    box.answer(vbOK, U("対象事例に印をつけてください。"));
    KeyChangeMarkedCopy(g, true);
    EXPECT_TRUE(box.allAnswered());
}

TEST_F(KeyChangeGrid, ClearAllAndTheRowButtons) {
    fill({{"1", "A", "1", "", "", "B", "2", "x", "3"}, {"", "C", "5", "K", "", "", "", "", ""}});
    // The row buttons take a row number and work on an unmarked row. They run before any replies
    // are queued, since they ask nothing.
    KeyChangeCopyRow(g, 2, false);
    EXPECT_EQ(after(2), U("|C|5||"));
    KeyChangeCopyRow(g, 2, true); // an empty case number part copies as 0
    EXPECT_EQ(after(2), U("|C|5|K|0"));
    KeyChangeClearRow(g, 2);
    EXPECT_EQ(after(2), U("||||"));
    MsgBoxResponder box;
    box.answer(vbNo, U("変更する内容欄をクリアしても良いですか？")).answer(vbYes);
    KeyChangeClearAll(g);
    // No leaves row 1 as it was, mark included; the second call, answered Yes, empties mark and
    // new cells.
    EXPECT_EQ(after(1), U("1|B|2|x|3"));
    KeyChangeClearAll(g);
    EXPECT_EQ(after(1), U("||||"));
}

TEST_F(KeyChangeGrid, AutomaticRenumberingDownOneColumn) {
    struct Case {
        const char *start;
        int first, last;
        const char *question;
        std::vector<const char *> below; // rows first+1 .. last afterwards
    };
    // The first selected cell is the start, and each cell below gets one more. Counting ends at
    // 999999, so after 999998 only one row changes and the other three keep 55. An empty start
    // counts as 0 and gives 1, 2, 3. A selection of one row still asks but writes nothing.
    const Case cases[] = {
        {"120", 5, 9, "「120」から自動的に", {"121", "122", "123", "124"}},
        {"999998", 5, 9, "「999998」から", {"999999", "55", "55", "55"}},
        {"", 5, 8, "「」から", {"1", "2", "3"}},
        {"7", 5, 5, "「7」から", {}},
    };
    for (const Case &c : cases) {
        fill({});
        g.SetMaxRows(9);
        // Every row is reset to 55, so a cell the command did not write is recognisable and
        // nothing is left from the previous case.
        for (int r = 1; r <= 9; ++r)
            g.SetText(KeyCol::NewKey2, r, U("55"));
        g.SetText(KeyCol::NewKey2, c.first, U(c.start));
        MsgBoxResponder box;
        box.answer(vbOK, U(c.question));
        KeyChangeRenumberDown(g, GridBlock(KeyCol::NewKey2, c.first, KeyCol::NewKey2, c.last));
        EXPECT_EQ(g.GetText(KeyCol::NewKey2, c.first), U(c.start)) << c.start;
        for (size_t i = 0; i < c.below.size(); ++i)
            EXPECT_EQ(g.GetText(KeyCol::NewKey2, c.first + 1 + int(i)), U(c.below[i])) << c.start << " " << i;
        // The row under the selection must keep its 55; a selection ending in row 9 has no such
        // row.
        if (c.last < 9)
            EXPECT_EQ(g.GetText(KeyCol::NewKey2, c.last + 1), U("55"));
        EXPECT_TRUE(box.allAnswered());
    }
    // Cancel, and a selection over two columns.
    MsgBoxResponder box;
    box.answer(vbCancel).answer(vbOK, U("複数の列を選択できません! 番号の列のみ範囲指定をしてください。"));
    // With 5 in row 1 a completed run would put 6 in row 2, so the 55 found there shows that both
    // calls wrote nothing.
    g.SetText(KeyCol::NewKey2, 1, U("5"));
    KeyChangeRenumberDown(g, GridBlock(KeyCol::NewKey2, 1, KeyCol::NewKey2, 3));
    KeyChangeRenumberDown(g, GridBlock(KeyCol::NewKey2, 1, KeyCol::NewCase, 3));
    EXPECT_EQ(g.GetText(KeyCol::NewKey2, 2), U("55"));
    // The mask keeps the icon bits of the box's flags and drops the button set.
    EXPECT_EQ(box.calls().back().buttons & 0xF0, vbInformation);
}

TEST_F(KeyChangeGrid, PasteFillsOneRowOrRepeatsTheBlockOnEachRow) {
    fill({{"", "A", "1", "", "", "", "", "", ""},
          {"", "A", "2", "", "", "", "", "", ""},
          {"", "A", "3", "", "", "", "", "", ""}});
    // A single text without tab or line break goes into every selected cell of the row.
    KeyChangePasteText(g, GridBlock(KeyCol::NewKey1, 1, KeyCol::NewKey2, 1), U("9"));
    EXPECT_EQ(after(1), U("|9|9||"));
    // The line has two cells and the selection three rows, so Q and 4 are repeated on each row,
    // replacing the 9s.
    KeyChangePasteText(g, GridBlock(KeyCol::NewKey1, 1, KeyCol::NewKey2, 3), U("Q\t4\r\n"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(after(r), U("|Q|4||")) << r;
    // One row, a text with a line break: pasted as a block from the first cell on.
    KeyChangePasteText(g, GridBlock(KeyCol::NewCase, 2, KeyCol::NewCaseNo, 2), U("S\t8\r\n"));
    EXPECT_EQ(after(2), U("|Q|4|S|8"));
}

// Enter moves right through columns 7 to 10, then to column 7 of the next row; from a column
// outside that range it stays put. No grid is passed, so the step does not depend on the number of
// rows.
TEST(KeyChangeEnter, WalksTheNewCells) {
    struct Step {
        int col, row, toCol, toRow;
    };
    const Step steps[] = {{7, 3, 8, 3}, {8, 3, 9, 3}, {9, 3, 10, 3}, {10, 3, 7, 4}, {2, 3, 2, 3}, {11, 1, 11, 1}};
    for (const Step &s : steps) {
        const GridBlock b = KeyChangeEnterStep(s.col, s.row);
        EXPECT_EQ(b.col, s.toCol) << s.col;
        EXPECT_EQ(b.row, s.toRow) << s.col;
    }
}

TEST(KeyChangeKindsTest, KindByCallingFormName) {
    struct Case {
        const char *form, *word;
    };
    // A null word means that no kind may be found. The bare name is not enough for each form:
    // SI_T01 is known, SI_T02 only with its suffix. The suffixes _0 and _10 are refused in the
    // names tried here.
    const Case cases[] = {{"SI_T01", "取引宅地"}, {"SI_T01_9", "取引宅地"}, {"SI_MENU1", "取引宅地"},
                          {"SI_T02", nullptr},    {"SI_T02_1", "取引林地"}, {"SI_S01", "直接法"},
                          {"SI_S02_3", "間接法"}, {"SI_S05", "賃貸事例"},   {"SI_Z01_2", "造成"},
                          {"SI_Z01_10", nullptr}, {"SI_T01_0", nullptr},    {"KAN_JireiIchiran", nullptr}};
    for (const Case &c : cases) {
        const KeyChangeKind *k = KeyChangeKindForForm(U(c.form));
        const QString word = k ? QString::fromUtf16(k->word) : QString();
        EXPECT_EQ(word, c.word ? U(c.word) : QString()) << c.form;
    }
    // Addresses are compared, so each word must lead back to its own entry in the list, not to a
    // copy or to another entry with the same word.
    for (const KeyChangeKind &k : KeyChangeKinds())
        EXPECT_EQ(KeyChangeKindByWord(QString::fromUtf16(k.word)), &k);
}

} // namespace key_change_commands_test
} // namespace doza::test
