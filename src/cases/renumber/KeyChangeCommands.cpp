/*
 * Fills, clears and marks the new-number cells of the renumbering grid, working on cell text alone
 * and touching no database. The replace, prefix, renumber and marked-row commands ask first and
 * leave the grid as it is when the answer is not a yes. Commands for marked rows share
 * onMarkedRows, which does the check, the question and the loop. The mark column is the state they
 * have in common: "1" selects a row, and KeyChangeMarkRow derives it from the new cells. Filling a
 * new cell does not by itself refresh the mark.
 */
#include "cases/renumber/KeyChangeCommands.h"

#include <algorithm>
#include <functional>

#include "cases/renumber/KeyChangeKinds.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool askYesNo(const QString &question) {
    return MsgBox(question, vbYesNo | vbQuestion) == vbYes;
}

QString text(const GridModel &g, int col, int row) {
    return g.GetText(col, row);
}

void setNewKey(GridModel &g, int row, const QString &k1, const QString &k2) {
    g.SetText(KeyCol::NewKey1, row, k1);
    g.SetText(KeyCol::NewKey2, row, k2);
}
void setNewCase(GridModel &g, int row, const QString &t, const QString &n) {
    g.SetText(KeyCol::NewCase, row, t);
    g.SetText(KeyCol::NewCaseNo, row, n);
}
// Relies on the four new-number columns standing side by side, from NewKey1 to NewCaseNo; a column
// put between them would be emptied too.
void clearNewCells(GridModel &g, int row) {
    for (int c = KeyCol::NewKey1; c <= KeyCol::NewCaseNo; ++c)
        g.SetText(c, row, QString());
}

// The commands on marked rows: a message when none is marked, then the question; `each` runs on the rows
// marked "1".
void onMarkedRows(GridModel &g, const QString &line1, const QString &line2, const std::function<void(int)> &each) {
    // Blank and "0" both read as 0 here, so neither counts as marked.
    int marked = 0;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (KeyCellNumber(g, KeyCol::Mark, r) != 0)
            ++marked;
    if (marked == 0) {
        MsgBox(QStringLiteral("対象事例に印をつけてください。"), vbExclamation);
        return;
    }
    if (MsgBox(line1 + kCrLf + line2, vbYesNo | vbInformation) != vbYes)
        return;
    // The mark is read just before the callback runs, so a callback may change the mark of its own
    // row without disturbing the loop.
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (text(g, KeyCol::Mark, r) == u"1")
            each(r);
}

} // namespace

// Val reads the leading number and gives 0 for blank text, so a blank cell and a "0" cannot be
// told apart through this.
double KeyCellNumber(const GridModel &g, int col, int row) {
    return Val(g.GetText(col, row));
}

// A text cell counts as soon as it is not empty, a number cell only when it is not 0. A row with
// nothing but "0" in NewKey2 therefore has no entry.
bool KeyChangeRowHasEntry(const GridModel &g, int row) {
    return !text(g, KeyCol::NewKey1, row).isEmpty() || KeyCellNumber(g, KeyCol::NewKey2, row) != 0 ||
           !text(g, KeyCol::NewCase, row).isEmpty() || KeyCellNumber(g, KeyCol::NewCaseNo, row) != 0;
}

// A row outside 1 to MaxRows is ignored. A row without an entry gets an empty mark, not "0".
void KeyChangeMarkRow(GridModel &g, int row) {
    if (row < 1 || row > g.MaxRows())
        return;
    g.SetText(KeyCol::Mark, row, KeyChangeRowHasEntry(g, row) ? QStringLiteral("1") : QString());
}

void KeyChangeSetAllMarks(GridModel &g, bool on) {
    for (int r = 1; r <= g.MaxRows(); ++r)
        g.SetText(KeyCol::Mark, r, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void KeyChangeClearAll(GridModel &g) {
    if (!askYesNo(QStringLiteral("変更する内容欄をクリアしても良いですか？")))
        return;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.SetText(KeyCol::Mark, r, QString());
        clearNewCells(g, r);
    }
}

// Compares the whole key text exactly and carries the number over: replacing A by B turns the
// current key A/12 into the new key B/12. Marks play no part and are not changed.
void KeyChangeReplaceKey(GridModel &g, const QString &from, const QString &to) {
    if (!askYesNo(from + QStringLiteral(" の管理番号を「") + to + QStringLiteral("」に置き換えますか？")))
        return;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (text(g, KeyCol::CurKey1, r) == from)
            setNewKey(g, r, to, text(g, KeyCol::CurKey2, r));
}

void KeyChangeReplaceCase(GridModel &g, const QString &from, const QString &to) {
    if (!askYesNo(from + QStringLiteral(" の事例番号を「") + to + QStringLiteral("」に置き換えますか？")))
        return;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (text(g, KeyCol::CurCase, r) == from)
            setNewCase(g, r, to, text(g, KeyCol::CurCaseNo, r));
}

// Works on every row, marked or not, and starts from the current values, so running it twice does
// not add the prefix twice. With prefix H, the key A/3 gets the new key HA/3.
void KeyChangePrefix(GridModel &g, const QString &prefix, bool key, bool caseNumber) {
    QString target;
    if (key)
        target += QStringLiteral("管理番号　");
    if (caseNumber)
        target += QStringLiteral("事例番号　");
    // The text built for the question doubles as the test that at least one of the two boxes was
    // chosen.
    if (target.isEmpty()) {
        MsgBox(QStringLiteral("□管理番号,□事例番号を選択してください。"), vbInformation);
        return;
    }
    if (prefix.isEmpty()) {
        MsgBox(QStringLiteral("追加する文字を入力してください"), vbInformation);
        return;
    }
    if (!askYesNo(target + QStringLiteral("の頭に「") + prefix + QStringLiteral("」を追加しても良いですか？")))
        return;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        if (key)
            setNewKey(g, r, prefix + text(g, KeyCol::CurKey1, r), text(g, KeyCol::CurKey2, r));
        if (caseNumber)
            setNewCase(g, r, prefix + text(g, KeyCol::CurCase, r), text(g, KeyCol::CurCaseNo, r));
    }
}

void KeyChangeCaseToKey(GridModel &g) {
    onMarkedRows(g, QStringLiteral("印のついている事例の「事例番号」を「管理番号番号」に"),
                 QStringLiteral("複写しても良いですか？"), [&g](int r) {
                     const QString caseText = Trim(text(g, KeyCol::CurCase, r));
                     const double caseNo = KeyCellNumber(g, KeyCol::CurCaseNo, r);
                     // Blank means no text and a number of 0; a case with only one of them is
                     // still copied.
                     const bool empty = caseText.isEmpty() && caseNo == 0;
                     const bool same = caseText == Trim(text(g, KeyCol::CurKey1, r)) &&
                                       caseNo == KeyCellNumber(g, KeyCol::CurKey2, r);
                     // A row with nothing to copy, or whose case number already equals its key, is
                     // unmarked instead of filled. Trimming serves only the comparison: the copied
                     // text keeps its spaces, while the number is written anew, so "007" becomes
                     // "7".
                     if (empty || same)
                         g.SetText(KeyCol::Mark, r, QStringLiteral("0"));
                     else
                         setNewKey(g, r, text(g, KeyCol::CurCase, r), CStr(caseNo));
                 });
}

// Without caseNumbers the new case cells keep what they hold. The number cells are copied as text,
// unlike in KeyChangeCopyRow.
void KeyChangeMarkedCopy(GridModel &g, bool caseNumbers) {
    onMarkedRows(g, QStringLiteral("印のついている事例の「変更前番号」を「変更後番号」に"),
                 QStringLiteral("複写しても良いですか？"), [&g, caseNumbers](int r) {
                     setNewKey(g, r, text(g, KeyCol::CurKey1, r), text(g, KeyCol::CurKey2, r));
                     if (caseNumbers)
                         setNewCase(g, r, text(g, KeyCol::CurCase, r), text(g, KeyCol::CurCaseNo, r));
                 });
}

void KeyChangeMarkedClear(GridModel &g) {
    onMarkedRows(g, QStringLiteral("印のついている「変更後番号」を"), QStringLiteral("消去しても良いですか？"),
                 [&g](int r) {
                     clearNewCells(g, r);
                     // The new cells are empty by now, so this takes the mark away as well.
                     KeyChangeMarkRow(g, r);
                 });
}

// Asks nothing and leaves the mark alone. The numbers pass through CStr, so a blank current number
// arrives as "0".
void KeyChangeCopyRow(GridModel &g, int row, bool caseNumbers) {
    setNewKey(g, row, text(g, KeyCol::CurKey1, row), CStr(KeyCellNumber(g, KeyCol::CurKey2, row)));
    if (caseNumbers)
        setNewCase(g, row, text(g, KeyCol::CurCase, row), CStr(KeyCellNumber(g, KeyCol::CurCaseNo, row)));
}

void KeyChangeClearRow(GridModel &g, int row) {
    clearNewCells(g, row);
}

void KeyChangeRenumberDown(GridModel &g, const GridBlock &sel) {
    if (sel.col < 1 || sel.col != sel.col2) {
        MsgBox(QStringLiteral("複数の列を選択できません! 番号の列のみ範囲指定をしてください。"), vbInformation);
        return;
    }
    // A selection without a row, given as a value below 1, stands for the whole column.
    const bool wholeColumn = sel.row < 1 || sel.row2 < 1;
    const int first = wholeColumn ? 1 : std::min(sel.row, sel.row2);
    const int last = wholeColumn ? g.MaxRows() : std::max(sel.row, sel.row2);
    // The first cell supplies the starting number and is not rewritten. With 5 in row 3 and a
    // selection down to row 6, rows 4 to 6 receive 6, 7 and 8.
    double number = KeyCellNumber(g, sel.col, first);
    if (MsgBox(QStringLiteral("「") + VbFormat(number, QStringLiteral("######")) +
                   QStringLiteral("」から自動的に番号を振りなおしてもよいですか？"),
               vbOKCancel) != vbOK)
        return;
    for (int r = first + 1; r <= last; ++r) {
        number += 1;
        // Numbers of more than six digits are not written. Starting from 999998, the next row gets
        // 999999 and the rows after it keep their contents.
        if (number <= 999999)
            g.SetText(sel.col, r, CStr(number));
    }
}

void KeyChangePasteText(GridModel &g, const GridBlock &sel, const QString &clip) {
    // A selection may have been drawn upwards or to the left, so its ends are sorted; a start
    // below 1 means all rows, or all columns.
    const int row1 = sel.row < 1 ? 1 : std::min(sel.row, sel.row2);
    const int row2 = sel.row < 1 ? g.MaxRows() : std::max(sel.row, sel.row2);
    const int col1 = sel.col < 1 ? 1 : std::min(sel.col, sel.col2);
    const int col2 = sel.col < 1 ? g.MaxCols() : std::max(sel.col, sel.col2);
    if (row1 == row2) {
        // In a single row, text with line breaks is left to the grid's own paste, while text
        // without them goes whole into each editable cell selected.
        if (clip.contains(kCrLf)) {
            g.PasteTextAsUser(GridBlock(col1, row1, col2, row1), clip);
            return;
        }
        int refused = 0;
        for (int c = col1; c <= col2; ++c) {
            if (!g.IsEditable(c, row1))
                continue;
            if (g.EditCellLimit(c, row1).fits(clip))
                g.SetText(c, row1, clip);
            else
                ++refused;
        }
        // Cells whose limit the text exceeds keep their contents and are reported once, as a
        // total, after the loop.
        if (refused > 0)
            Q_EMIT g.UserPasteRefused(refused);
        return;
    }
    // Each selected row is handed the whole clipboard text as a block of its own.
    for (int r = row1; r <= row2; ++r)
        g.PasteTextAsUser(GridBlock(col1, r, col2, r), clip);
}

// Enter walks the four new cells from left to right and then goes to NewKey1 of the next row; in
// other columns it stays put. There is no grid here to check against, so from the last row the
// result lies one row below it.
GridBlock KeyChangeEnterStep(int col, int row) {
    if (col >= KeyCol::NewKey1 && col < KeyCol::NewCaseNo)
        return GridBlock(col + 1, row);
    if (col == KeyCol::NewCaseNo)
        return GridBlock(KeyCol::NewKey1, row + 1);
    return GridBlock(col, row);
}

} // namespace doza
