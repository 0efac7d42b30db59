/*
 * Computes derived values of the card and edits its cost grids, working on the record it is given.
 * The grid commands check the row, ask the user, shift the cells and then recompute the whole
 * card. The road width feeds the ratio hint. Z01_SetTimeCorrectionPeriod is different: it leaves
 * its result in the program-wide period record and caller name, so it has to run before the rate
 * table reads them.
 */
#include "cases/development/DevelopmentOps.h"

#include <algorithm>

#include "cases/CardBatchRun.h"
#include "cases/CaseCardStore.h"
#include "cases/calc/DevelopmentCalc.h"
#include "cases/calc/JitenPeriod.h"
#include "cases/calc/TimeAdjustment.h"
#include "common/LandType.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TimeCorrection.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kN1 = QStringLiteral("ImN_Z01_1");
const QString kN5 = QStringLiteral("ImN_Z01_5");
const QString kForm = QStringLiteral("SI_Z01");
// Item rows count from 1, so grid 0 lets rows 1 to 12 be inserted or deleted; rows below them are
// never moved.
constexpr int kItemRows[] = {12, 9, 7};

// Moves row `from` into row `to`: the item name as text, a 0 amount as the empty cell.
void copyRow(CardBuffer &card, const QString &grid, int from, int to) {
    card.setCell(grid, 1, to, card.cell(grid, 1, from));
    // The two amount columns pass through a number, which is what turns a 0 into an empty cell.
    // The source row stays as it was, so the caller has to empty the row left over.
    for (int col = 2; col <= 3; ++col)
        card.setCell(grid, col, to, CellText(CellNumber(card.cell(grid, col, from))));
}

void emptyRow(CardBuffer &card, const QString &grid, int row) {
    for (int col = 1; col <= 3; ++col)
        card.setCell(grid, col, row, QString());
}

// "###" prints no leading zeros and would print nothing for 0; both callers let only rows from 1
// upward get this far.
bool ask(int row, const char *question) {
    return MsgBox(VbFormat(row, QStringLiteral("###")) + QString::fromUtf8(question), vbOKCancel | vbQuestion) == vbOK;
}

// The rows of page 5's calculators: monthly rate, the date's era (page 1 code), its year, month and day.
struct CalculatorRow {
    const char *tag;
    int rate; // -1: none (page 1's time correction)
    int era;
    // Index of the year in ImN_Z01_1; month and day are read from the two indexes after it.
    int year;
};
constexpr CalculatorRow kCalculators[] = {
    {"SI_Z01_1", -1, 19, 27},
    {"SI_Z01_5_1", 2, 19, 27},
    {"SI_Z01_5_2", 7, 26, 37},
    {"SI_Z01_5_3", 12, 25, 34},
};

} // namespace

int Z01_CostGridItemRows(int grid) {
    // The 0 for an unknown grid makes the row commands refuse every row, since no row of 1 or more
    // fits.
    return grid >= 0 && grid <= 2 ? kItemRows[grid] : 0;
}

void Z01_EffectiveRatio(CardBuffer &card) {
    const double whole = card.number(kN1, 8);
    const double sellable = card.number(kN1, 9);
    // The zero test also prevents a division by 0. With 10000 in total and 6250 sellable the
    // result is 62.5.
    card.setNumber(kN1, 13, whole == 0 || sellable == 0 ? 0 : RoundValue(100 * sellable / whole, 1, -1));
}

void Z01_Recalc(CardBuffer &card) {
    Keisan_Card_Z01(card, kForm);
}

bool Z01_CostRowInsert(CardBuffer &card, int grid, int row) {
    const int last = Z01_CostGridItemRows(grid);
    if (row < 1 || row > last)
        return false;
    const bool ok = ask(row, "行目に行を挿入しても良いですか？");
    if (ok) {
        const QString name = DevelopmentCostGrid(grid);
        // Runs from the bottom up so that each row is copied before it is overwritten. Inserting
        // at row 5 of grid 2 moves 6 to 7 and 5 to 6, then empties 5; the former row 7 is lost.
        for (int r = last; r > row; --r)
            copyRow(card, name, r - 1, r);
        emptyRow(card, name, row);
    }
    Z01_Recalc(card);
    return ok;
}

bool Z01_CostRowDelete(CardBuffer &card, int grid, int row) {
    const int last = Z01_CostGridItemRows(grid);
    if (row < 1 || row > last)
        return false;
    const bool ok = ask(row, "行目を削除しても良いですか？");
    if (ok) {
        const QString name = DevelopmentCostGrid(grid);
        // Runs downward for the same reason: deleting row 5 of grid 2 moves 6 to 5 and 7 to 6,
        // then empties 7. For the last row the loop does nothing and the row is just emptied.
        for (int r = row; r < last; ++r)
            copyRow(card, name, r + 1, r);
        emptyRow(card, name, last);
    }
    Z01_Recalc(card);
    return ok;
}

double Z01_WidestRoad(const CardBuffer &card) {
    // Starting from at least 0 keeps a negative entry out. A front road of 6 with side roads 0, 8
    // and 4 gives 8.
    double widest = std::max(0.0, card.number(QStringLiteral("ImN_Z01_2"), 0));
    for (int i = 8; i <= 10; ++i)
        widest = std::max(widest, card.number(QStringLiteral("ImN_Z01_3"), i));
    return widest;
}

void Z01_RatioHint(CardBuffer &card) {
    double width = Z01_WidestRoad(card);
    const QString text = YousekiKouhoText(Trim(card.text(QStringLiteral("ImT_Z01_3"), 13)), width,
                                          card.number(QStringLiteral("ImN_Z01_3"), 13));
    if (!text.isEmpty())
        card.setText("Label_KYouseki_Z01_3", 0, QStringLiteral("※基準容積率の") + text);
}

bool Z01_TimeRateAuto() {
    return gtSettings().CostTimeRateAuto == 1;
}

void Z01_TimeCandidates(CardBuffer &card, bool withAuto) {
    Keisan_JitenSyuusei(card, kForm, withAuto && Z01_TimeRateAuto() ? 1 : 0);
}

QString Z01_TimeCalculatorTag(int row) {
    return row >= 0 && row <= 3 ? QString::fromUtf8(kCalculators[row].tag) : QString();
}

void Z01_SetTimeCorrectionPeriod(CardBuffer &card, int row) {
    // A row outside the table leaves the shared period and the caller name as the previous call
    // set them.
    if (row < 0 || row > 3)
        return;
    const CalculatorRow &c = kCalculators[row];
    TimeCorrectionPeriod &p = timeCorrectionPeriod();
    p.gdJitenGetsuritu = c.rate < 0 ? 0 : card.number(kN5, c.rate);
    // The era's code is added to the year within the era: code 2018 and year 6 give 2024.
    p.gdJitenFromYear = card.code(c.era, 1) + card.number(kN1, c.year);
    p.gdJitenFromMonth = card.number(kN1, c.year + 1);
    p.gdJitenFromDay = card.number(kN1, c.year + 2);
    // 価格年: the era's code is the year before its first year, so the sum is the Gregorian year.
    p.gdJitenToYear = card.code(1, 1) + card.number(kN1, 1);
    // The card holds no month or day for the price point, so the month comes from CardBatchRun and
    // the day is fixed at 1.
    p.gdJitenToMonth = CardBatchRun::PriceMonth();
    p.gdJitenToDay = 1;
    gszCallerName() = QString::fromUtf8(c.tag);
}

} // namespace doza
