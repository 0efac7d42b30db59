/*
 * Shifts, empties and copies rows in the card's two grids, and holds the section buttons that
 * clear or copy single inputs. The grid operations check the row, ask through askRow where a
 * question applies, then pair shiftDown or shiftUp with a write to the row that the shift left as
 * a duplicate. S02Recompute runs after these writes, so it sees no half-moved rows; the section
 * buttons do not call it.
 */
#include "cases/indirect/IndirectGrids.h"

#include "cases/indirect/IndirectEntryRules.h"
#include "common/AddressText.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kHosei = QString::fromLatin1(kS02HoseiGrid);
const QString kIncome = QString::fromLatin1(kS02IncomeGrid);
constexpr int kHoseiRows = 12;
constexpr int kHoseiCols = 5;
constexpr int kIncomeRows = 7; // row 8 holds the totals
constexpr int kIncomeCols = 13;

bool askRow(int row, const char *question) {
    return MsgBox(VbFormat(row, QStringLiteral("###")) + QString::fromUtf8(question), vbOKCancel | vbQuestion) == vbOK;
}

// A cell moving to another row: `asText` columns keep their text, the others keep it only when its number is
// not 0 (a 0 arrives as the empty cell).
void moveCell(CardBuffer &card, const QString &grid, int col, int from, int to, bool asText) {
    const QString t = card.cell(grid, col, from);
    card.setCell(grid, col, to, asText || Val(t) != 0 ? t : QString());
}

// Columns 2 and 5 count as numbers: a 0 in column 5 is emptied by a move, while a 0 in column 4
// stays.
bool hoseiText(int col) {
    return col == 1 || col == 3 || col == 4;
}
bool incomeText(int col) {
    return col == 1 || col == 2;
}

// Copies from the bottom up, so a row is read before it is overwritten: with row 3 and lastRow 12,
// row 11 goes to 12 first and row 3 to 4 last. Row 3 keeps its old contents until the caller
// writes it. With row equal to lastRow nothing moves.
void shiftDown(CardBuffer &card, const QString &grid, int row, int lastRow, int cols, bool (*asText)(int)) {
    for (int s = lastRow - 1; s >= row; --s)
        for (int c = 1; c <= cols; ++c)
            moveCell(card, grid, c, s, s + 1, asText(c));
}

// Copies from the top down for the same reason. lastRow still holds its old contents afterwards,
// so the callers empty it.
void shiftUp(CardBuffer &card, const QString &grid, int row, int lastRow, int cols, bool (*asText)(int)) {
    for (int s = row; s < lastRow; ++s)
        for (int c = 1; c <= cols; ++c)
            moveCell(card, grid, c, s + 1, s, asText(c));
}

void emptyRow(CardBuffer &card, const QString &grid, int row, int cols) {
    for (int c = 1; c <= cols; ++c)
        card.setCell(grid, c, row, QString());
}

} // namespace

void S02_HoseiRowInsert(CardBuffer &card, int row) {
    if (row < 1 || row > kHoseiRows)
        return;
    if (askRow(row, "行目に行を挿入しても良いですか？")) {
        shiftDown(card, kHosei, row, kHoseiRows, kHoseiCols, hoseiText);
        emptyRow(card, kHosei, row, kHoseiCols);
    }
    S02Recompute(card);
}

bool S02_HoseiRowDelete(CardBuffer &card, int row, bool ask) {
    if (row < 1 || row > kHoseiRows)
        return false;
    if (ask && !askRow(row, "行目を削除しても良いですか？"))
        return false;
    shiftUp(card, kHosei, row, kHoseiRows, kHoseiCols, hoseiText);
    emptyRow(card, kHosei, kHoseiRows, kHoseiCols);
    S02Recompute(card);
    return true;
}

void DeleteHoseiRow(CardBuffer &card, int row, bool &rowQuestion) {
    if (row < 1 || row > card.lastDataRow(kHosei))
        return;
    // The flag itself is passed as `ask`, so it has to be false before the call.
    rowQuestion = false;
    S02_HoseiRowDelete(card, row, rowQuestion);
    rowQuestion = true;
}

void S02_IncomeRowCommand(CardBuffer &card, S02IncomeRowCommand command, int row) {
    if (row < 1 || row > kIncomeRows)
        return;
    switch (command) {
    case S02IncomeRowCommand::Insert:
        if (askRow(row, "行目に行を挿入しても良いですか？")) {
            shiftDown(card, kIncome, row, kIncomeRows, kIncomeCols, incomeText);
            emptyRow(card, kIncome, row, kIncomeCols);
        }
        break;
    case S02IncomeRowCommand::Delete:
        if (askRow(row, "行目を削除しても良いですか？")) {
            shiftUp(card, kIncome, row, kIncomeRows, kIncomeCols, incomeText);
            emptyRow(card, kIncome, kIncomeRows, kIncomeCols);
        }
        break;
    case S02IncomeRowCommand::Ditto:
        // The question names the row copied from: at row 5 it asks about row 4. Row 1 has no row
        // above it, so nothing is asked.
        if (row >= 2 && askRow(row - 1, "行目のデータを複写しても良いですか？")) {
            // The shift writes rows row + 1 to 7, so the source row - 1 is still intact for the
            // copy below; the old row 7 is lost. The copy bypasses moveCell and keeps a 0 in a
            // number column.
            shiftDown(card, kIncome, row, kIncomeRows, kIncomeCols, incomeText);
            for (int c = 1; c <= kIncomeCols; ++c)
                card.setCell(kIncome, c, row, card.cell(kIncome, c, row - 1));
        }
        break;
    }
    S02Recompute(card, QStringLiteral("SI_S02_4"));
}

void S02_ClearNearbyPoint(CardBuffer &card, bool benchmark) {
    const int first = benchmark ? 19 : 15;
    for (int i = first; i < first + 4; ++i)
        card.setNumber(QStringLiteral("ImN_S02_1"), i, 0);
    const int text = benchmark ? 23 : 22;
    card.setText(QStringLiteral("ImT_S02_1"), text, QString());
    // The code element is addressed by text index and page, here page 1.
    card.setCode(text, 1, 0);
}

void S02_ClearSideRoads(CardBuffer &card) {
    for (int i = 8; i <= 10; ++i)
        card.setNumber(QStringLiteral("ImN_S02_3"), i, 0);
    for (int i = 4; i <= 10; ++i) {
        card.setText(QStringLiteral("ImT_S02_3"), i, QString());
        card.setCode(i, 3, 0);
    }
}

void S02_ExcludeLotNumber(CardBuffer &card) {
    card.setText(QStringLiteral("ImT_S02_1"), 30, AddressTownPart(card.text(QStringLiteral("ImT_S02_1"), 6)));
}

bool S02_KeyToCaseNumber(CardBuffer &card) {
    if (MsgBox(QStringLiteral("管理番号を事例番号へコピーします。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    card.setText(QStringLiteral("ImT_S02_1"), 2, card.text(QStringLiteral("ImT_S02_1"), 0));
    card.setNumber(QStringLiteral("ImN_S02_1"), 4, card.number(QStringLiteral("ImN_S02_1"), 0));
    return true;
}

} // namespace doza
