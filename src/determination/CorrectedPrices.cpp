/*
 * Turns the totals in row kAreaMarkRow of the factor grid into corrected prices in the case lists.
 * The base price comes from the case's list row, the income and point lists first apply percentage
 * corrections from neighbouring columns, and WriteCorrected puts the total and the rounded price
 * back into the same row. The factor grid and the lists inside CorrectionScreen are the shared
 * state, so the totals must be current before a call. Averages and balance hints come last, as the
 * averages read the price columns just written.
 */
#include "determination/CorrectedPrices.h"

#include <cmath>

#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/PointCalc.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "lots/CheckChainSupport.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

constexpr int kHintRow = 36;
constexpr long kHintBackColor = 0xFFC0FF; // light magenta
constexpr long kBlack = 0x000000;
// Group rows of the four groups a hint keeps: 街路, 交通接近, 行政, 他 (環境 is what the hint proposes).
constexpr int kKeptGroupRows[] = {3, 19, 55, 73};

// Blank cells read as 0 through Val, and the formulas below take 0 as "no value" rather than as a
// figure to calculate with.
double Num(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

void SetNum(GridModel &grid, int col, int row, double value) {
    grid.SetText(col, row, CStr(value));
}

// A percentage correction applied as 100 / value (事情補正, 標準化補正); 1 for 0.
double Inverse(double value) {
    // The zero test keeps a blank cell from dividing by zero and leaves the price unchanged. A
    // value of 125 gives 0.8.
    return value == 0 ? 1 : 100 / value;
}
// 時点修正 applied as value / 100; 1 for 0.
double Direct(double value) {
    // A value of 98 gives 0.98; unlike Inverse, a figure above 100 raises the price.
    return value == 0 ? 1 : value / 100;
}

// The result keeps the order of kKeptGroupRows, whose four entries must match the array size. A
// blank subtotal arrives as 0.
std::array<double, 4> KeptGroups(const GridModel &factor, int decidedCol) {
    std::array<double, 4> e{};
    for (size_t k = 0; k < e.size(); ++k)
        e[k] = Num(factor, decidedCol, kKeptGroupRows[k]);
    return e;
}

// One corrected price per total: the total's text (row 2 of the difference column) copied into the list and
// the price by its factor written beside it.
struct TotalCopy {
    int factorCol; // difference column of the block
    int totalCol;  // list column that shows the total
    int priceCol;  // list column of the corrected price
};

// The rounding is passed in because the case kinds round differently. The total goes over as text,
// so the list shows what the factor grid shows, while the price uses its number: 210000 with a
// total of 105 gives 200000 before rounding.
template <class Round>
void WriteCorrected(const GridModel &factor, GridModel &list, int row, double price, const TotalCopy &copy,
                    Round round) {
    const QString total = factor.GetText(copy.factorCol, kAreaMarkRow);
    list.SetText(copy.totalCol, row, total);
    SetNum(list, copy.priceCol, row, round(price * AreaFactor(Val(total))));
}

// Rows without a price count neither in the sum nor in the divisor: 100, 0 and 200 average to 150,
// not 100. The test on sum also covers a count of 0.
double MeanOfNonZero(const GridModel &list, int col, int rows) {
    double sum = 0;
    int count = 0;
    for (int r = 1; r <= rows; ++r)
        if (const double v = Num(list, col, r); v != 0) {
            sum += v;
            ++count;
        }
    return sum == 0 ? 0 : RoundValue(sum / count, 1, 0);
}

// A ticked case without a price still puts its letter into the caption but stays out of the
// average. Ticks on ａ and ｃ with prices 100000 and 0 give "ａｃ事例平均" and 100000.
void TickedAverage(CorrectionScreen &hosei, const std::array<bool, 5> &ticks) {
    const GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    const QString fourth = gtSettings().SalesFourCases == 1 ? QStringLiteral("ｄ") : QStringLiteral("予1");
    const QString letters[5] = {QStringLiteral("ａ"), QStringLiteral("ｂ"), QStringLiteral("ｃ"), fourth,
                                QStringLiteral("予2")};
    QString caption;
    double sum = 0;
    int count = 0;
    for (int j = 1; j <= 5; ++j) {
        if (!ticks[size_t(j - 1)])
            continue;
        caption += letters[j - 1];
        if (const double v = Num(list, 10, j); v != 0) {
            sum += v;
            ++count;
        }
    }
    hosei.controls.setNumber(QStringLiteral("ImNumber1"), 5, sum == 0 ? 0 : RoundValue(sum / count, 1, 0));
    hosei.controls.setText(QStringLiteral("Label1"), 13,
                           (caption.isEmpty() ? QStringLiteral("チェック") : caption) + QStringLiteral("事例平均"));
}

} // namespace

double AreaFactor(double total) {
    return total == 0 ? 1 : 100 / total;
}

// The two early exits differ. A zero operand returns with write false, so the caller leaves the
// cell alone; the later one returns with write already true and no value, so the caller blanks it.
// A group rate of -100 leads there by making the product 0.
BalanceHint TargetBalanceHint(double a, double b, const std::array<double, 4> &e) {
    BalanceHint hint;
    if (a == 0 || b == 0)
        return hint;
    hint.write = true;
    double product = 100;
    for (double rate : e)
        if (rate != 0)
            product *= (100 + rate) / 100;
    const double p = RoundValue(product, 1, -2);
    if (p == 0)
        return hint;
    // With a = 121, b = 100 and a single group rate of 10, the product is 110, o is 1.21 / 1.1 =
    // 1.1 and the hint is 10.
    const double o = RoundValue(a / b / (p / 100), 1, -2);
    hint.value = RoundValue((o - 1) * 100, 1, -1);
    return hint;
}

QString BalanceHintText(double value) {
    return QStringLiteral("【目標=") + VbFormat(value, QStringLiteral("##0.0")) + QStringLiteral("】");
}

void WriteBalanceHint(GridModel &factor, int col, const std::optional<double> &value) {
    const GridBlock cell(col, kHintRow);
    if (value) {
        factor.SetText(cell, BalanceHintText(*value));
        factor.SetForeColor(cell, kBlack);
        factor.SetBackColor(cell, kHintBackColor);
    } else {
        factor.SetText(cell, QString());
        factor.SetBackColor(cell, factor.BackColor(3, kHintRow));
    }
}

void SalesCorrectedPrices(CorrectionScreen &hosei, const CorrectionSources &src) {
    const SettingsRecord &s = gtSettings();
    GridModel &factor = hosei.factor;
    GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    // RoundByMethodName gives three significant digits itself when the top-three option of the kind is on.
    const auto round = [](double v) { return RoundByMethodName(v, 4); };
    for (int j = 1; j <= 5; ++j) {
        const double p = Num(list, 8, j);
        // Row j owns the block that starts at column 4 * j, so row 3 starts at 12 and has its
        // decided, comparison and parent/child differences in 13, 14 and 15.
        const int c = 4 * j;
        WriteCorrected(factor, list, j, p, {c + 1, 9, 10}, round);
        WriteCorrected(factor, list, j, p, {c + 2, 11, 12}, round);
        WriteCorrected(factor, list, j, p, {c + 3, 18, 19}, round);
    }
    // Must follow the loop, which has just written the prices in columns 10 and 12.
    hosei.controls.setNumber(QStringLiteral("ImNumber1"), 1, MeanOfNonZero(list, 10, 5));
    hosei.controls.setNumber(QStringLiteral("ImNumber1"), 2, MeanOfNonZero(list, 12, 5));
    if (src.salesAverageTicks)
        TickedAverage(hosei, *src.salesAverageTicks);

    if (s.SalesBalanceSheet != 1)
        return;
    for (int j = 1; j <= list.MaxRows(); ++j) {
        // GET_MIKOMI10 loads columns 16 and 17. While either is 0 the hint cell keeps its present
        // content.
        const BalanceHint hint = TargetBalanceHint(Num(list, 16, j), Num(list, 17, j), KeptGroups(factor, 4 * j + 1));
        if (hint.write)
            WriteBalanceHint(factor, 4 * j, hint.value);
    }
}

void IncomeCorrectedPrices(CorrectionScreen &hosei) {
    GridModel &factor = hosei.factor;
    GridModel &list = hosei.cases[CorrectionScreen::kIncomeList];
    const double p = Num(list, 3, 1);
    // Columns 4 and 6 divide and column 5 multiplies: 100000 with 125, 90 and 100 becomes 100000 *
    // 0.8 * 0.9 * 1 = 72000.
    const double corrected = p * Inverse(Num(list, 4, 1)) * Direct(Num(list, 5, 1)) * Inverse(Num(list, 6, 1));
    const auto round = [](double v) { return RoundValue(v, 3, 0); };
    WriteCorrected(factor, list, 1, corrected, {25, 7, 8}, round);
    WriteCorrected(factor, list, 1, corrected, {26, 9, 10}, round);
    WriteCorrected(factor, list, 1, corrected, {27, 16, 17}, round);

    if (gtSettings().IncomeBalanceSheet != 1)
        return;
    const double n = RoundValue(corrected, 1, 0);
    const double y = Num(list, 15, 1);
    // From here a zero operand makes the next result 0 instead of dividing by it, and the zero
    // runs on until r is 0 and the hint empty. With n = 5000, y = 5 and fair = 100000, v is 100000
    // and q is 1; a lotPrice of 80000 then gives t = 4000 and r = 1.25, a hint of 25 when the kept
    // groups are 0.
    const double v = n == 0 || y == 0 ? 0 : RoundValue(n / (y / 100), 3, 0);
    const double fair = Num(list, 14, 1);
    const double q = v == 0 || fair == 0 ? 0 : RoundValue(v / fair, 1, -2);
    // The lot's appraised value per ㎡ without its individuality, from the summary row (個性率 (7, 3),
    // ㎡鑑定価格 (8, 3)).
    const double rate = Num(hosei.summary, 7, 3);
    const double appraised = Num(hosei.summary, 8, 3);
    const double k = appraised != 0 ? rate / 100 : 1;
    const double lotPrice = k == 0 ? 0 : RoundValue(appraised / k, 1, 0);
    const double t = lotPrice == 0 || q == 0 || y == 0 ? 0 : RoundValue(lotPrice * q * (y / 100), 1, 0);
    const double r = n == 0 || t == 0 ? 0 : RoundValue(n / t, 1, -3);
    double product = 100;
    for (double e : KeptGroups(factor, 25))
        product *= (100 + e) / 100;
    const double groups = RoundValue(product, 1, -1);
    std::optional<double> hint;
    // Adding 0.5 before floor rounds to a whole number with halves going up, also below zero: -2.5
    // becomes -2. Without a result the hint stays empty, and the call below clears an earlier one.
    if (r != 0 && groups != 0)
        hint = std::floor(r / (groups / 100) * 100 - 100 + 0.5);
    WriteBalanceHint(factor, 24, hint);
}

void DevelopmentCorrectedPrices(CorrectionScreen &hosei) {
    GridModel &factor = hosei.factor;
    GridModel &list = hosei.cases[CorrectionScreen::kCostList];
    const double p = Num(list, 3, 1);
    const auto round = [](double v) { return RoundValue(v, 1, 0); };
    WriteCorrected(factor, list, 1, p, {29, 4, 5}, round);
    WriteCorrected(factor, list, 1, p, {30, 6, 7}, round);
    WriteCorrected(factor, list, 1, p, {31, 12, 13}, round);
}

// Both points are priced again whichever slot is passed; the slot matters only for the hint. The
// array w keeps the prices before the area correction because the hint compares that level with
// the lot.
void PointCorrectedPrices(CorrectionScreen &hosei, int slot, const CorrectionSources &src) {
    const SettingsRecord &s = gtSettings();
    GridModel &factor = hosei.factor;
    GridModel &list = hosei.cases[CorrectionScreen::kPointList];
    std::array<double, 2> w{};
    for (int j = 1; j <= 2; ++j) {
        w[size_t(j - 1)] = Num(list, 5, j) * Direct(Num(list, 6, j)) * Inverse(Num(list, 7, j));
        const double price = w[size_t(j - 1)];
        const auto pointRound = [&s](double v) { return RoundPointPrice(v, s); };
        WriteCorrected(factor, list, j, price, {4 * j + 29, 8, 9}, pointRound);
        WriteCorrected(factor, list, j, price, {4 * j + 30, 10, 11}, pointRound);
        WriteCorrected(factor, list, j, price, {4 * j + 31, 15, 16}, [](double v) { return RoundValue(v, 3, 0); });
    }

    // The slot test also protects the index slot - 6 into the two-element array w.
    if (s.KijunBalanceSheet != 1 || (slot != 6 && slot != 7))
        return;
    const double x = w[size_t(slot - 6)];
    if (x == 0)
        return;
    // The lot's standard price: its appraised value without the individuality rate (0 counts as 100).
    double m = 0;
    // With an empty key or no appraised value m stays 0, and TargetBalanceHint then asks for no
    // write.
    if (!src.pointLot.IsEmpty()) {
        const double appraised = GetLotSummaryValue(QStringLiteral("鑑定価格"), src.pointLot);
        if (appraised != 0) {
            double rate = GetLotSummaryValue(QStringLiteral("個性率"), src.pointLot);
            if (rate == 0)
                rate = 100;
            m = RoundValue(appraised / (rate / 100), 1, 0);
        }
    }
    // Slot 6 gives decided column 33 and slot 7 gives 37; the hint goes one column to the left, to
    // the first column of the block.
    const int d = 4 * (slot + 1) + 5;
    const BalanceHint hint = TargetBalanceHint(x, m, KeptGroups(factor, d));
    if (hint.write)
        WriteBalanceHint(factor, d - 1, hint.value);
}

} // namespace doza
