/*
 * Draws one indirect-method case as a block 2000 high: two main lines, smaller lines for address
 * and area, and below them the breakdown of the standardisation correction. Most figures come from
 * two tables drawn before and after the circumstances text, which needs a narrower font. The
 * breakdown is read from the card's grid, two grid rows to a column. The fonts are set on the page
 * in sequence, so the order of the steps matters.
 */
#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "reports/PrintTexts.h"
#include "reports/cards/lists/ListRowPen.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

const QString T1 = QStringLiteral("ImT_S02_1");
const QString N1 = QStringLiteral("ImN_S02_1");
const QString N3 = QStringLiteral("ImN_S02_3");
const QString N8 = QStringLiteral("ImN_S02_8");
const QString kGrid = QStringLiteral("vaSpread_S02_8");

// Chooses the formatter in FigureText. Print and Signed use the figure's format string; Rate does
// not, which is why its table entries hold nullptr there.
enum class S02Rule { Print, Signed, Rate };
struct S02Figure {
    const char *step;
    int index; // of ImN_S02_8
    S02Rule rule;
    const char *format;
    bool lineA;
    int edge;
};
// In drawing order; 事情の内容 goes between 標準化補正 and 月率変動率.
const S02Figure kBefore[] = {
    {"土地に帰属する純収益", 0, S02Rule::Print, "#,###", true, 16400},
    {"修正率", 1, S02Rule::Print, "0.0000", true, 18900},
    {"未収入期間後の純収益", 2, S02Rule::Print, "#,###", false, 18900},
    {"事情補正", 3, S02Rule::Print, "0.0", true, 20300},
    {"時点修正", 5, S02Rule::Print, "0.0", false, 20300},
    {"標準化補正", 6, S02Rule::Print, "0.0", true, 21500},
};
// Factors are paired in columns, one above the other at the same edge: 街路 (index 7) stands over 画地
// (index 10) at 24700. The indexes therefore do not run in order.
const S02Figure kAfter[] = {
    {"月率変動率", 4, S02Rule::Signed, "0.00", false, 23300}, {"街路", 7, S02Rule::Rate, nullptr, true, 24700},
    {"画地", 10, S02Rule::Rate, nullptr, false, 24700},       {"交通接近", 8, S02Rule::Rate, nullptr, true, 26100},
    {"行政", 11, S02Rule::Rate, nullptr, false, 26100},       {"環境", 9, S02Rule::Rate, nullptr, true, 27400},
    {"その他", 12, S02Rule::Rate, nullptr, false, 27400},
};

QString FigureText(const CardBuffer &c, const S02Figure &f) {
    const double v = c.number(N8, f.index);
    switch (f.rule) {
    case S02Rule::Print:
        return FormatPrintNum(v, QString::fromLatin1(f.format));
    case S02Rule::Signed:
        return SignedText(v, 0, QString::fromLatin1(f.format));
    case S02Rule::Rate:
        return SignedRateText(v, 1);
    }
    // Reached only by a rule value outside the enum.
    return {};
}

} // namespace

void S02ListRun::drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) {
    PRN_01_1(page, card, slot, pageNo);
}

void S02ListRun::PRN_01_1(ReportPage &page, const CardBuffer &c, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_1"));
    ListRowPen pen(page, slot);
    const int base = 2000 * slot;
    // Slot 1 has base 2000, giving lines at 3600, 3900, 4100 and 4200. Its breakdown lines follow
    // at 4600 and 5100, and slot 2 starts at 5600.
    const int lineA = base + 1600, note = base + 1900, lineB = base + 2100, areaLine = base + 2200;
    pen.defaultFont();
    // Eight rows to a page: slot 2 of page 3 gives 2 + 8 * 2 = 18. The 8 must agree with the
    // frame's rows per page.
    pen.right("番号", 1900, lineB, [&] { return FormatPrintNum(slot + 8 * (pageNo - 1), QStringLiteral("#")); });
    pen.left("事例番号1", 2300, lineA, [&] { return c.text(T1, 2); });
    pen.right("事例番号2", 4800, lineB, [&] { return FormatPrintNum(c.number(N1, 4), QStringLiteral("#")); });
    pen.left("所在", 5350, lineA,
             [&] { return CodePrintText(options.cityName ? 1 : 0, c.number(N1, 2), c.number(N1, 3), c.text(T1, 6)); });
    // Text 7 takes precedence and is shown in 「」; text 8 is used only when 7 is empty, in （）. With
    // both empty, a blank text is drawn.
    pen.left("住居表示", 5350, note, [&] {
        if (!c.text(T1, 7).isEmpty())
            return QStringLiteral("「") + c.text(T1, 7) + QStringLiteral("」");
        if (!c.text(T1, 8).isEmpty())
            return QStringLiteral("（") + c.text(T1, 8) + QStringLiteral("）");
        return QString();
    });
    // Read once for both the label and the area, so that 公簿 goes with element 0 and 実測 with
    // element 1.
    const bool byRegister = c.number(QStringLiteral("SSOption_S02_3"), 0) != 0;
    pen.left("規模区分", 6600, areaLine, [&] { return byRegister ? QStringLiteral("公簿") : QStringLiteral("実測"); });
    pen.right("地積", 9700, areaLine,
              [&] { return FormatPrintNum(c.number(N3, byRegister ? 0 : 1), QStringLiteral("#,##0.00")); });
    pen.right("計算に用いる規模", 13800, areaLine,
              [&] { return FormatPrintNum(c.number(N3, 2), QStringLiteral("#,##0.00")); });
    for (const S02Figure &f : kBefore)
        pen.right(f.step, f.edge, f.lineA ? lineA : lineB, [&] { return FigureText(c, f); });
    pen.font(210, 300);
    pen.left("事情の内容", 21650, lineA, [&] { return c.text(T1, 18); });
    // Ends the narrower font before the second table is drawn.
    pen.font(300, 300);
    for (const S02Figure &f : kAfter)
        pen.right(f.step, f.edge, f.lineA ? lineA : lineB, [&] { return FigureText(c, f); });
    // Two rows to a column of 4200, without a last column.
    const int rows = c.lastDataRow(kGrid);
    // Odd grid rows open a new column and even rows go beneath them. Rows 1 and 2 share column 1
    // (a = 4200); row 5 is the upper line of column 3 (a = 12600).
    int column = 0;
    for (int r = 1; r <= rows; ++r) {
        if (r % 2 == 1)
            ++column;
        const int y = r % 2 == 1 ? base + 2600 : base + 3100;
        const int a = 4200 * column;
        pen.step("標準化補正の内訳", [&] {
            // Set again for each grid row, because the default font is restored within the step
            // before the rate is drawn.
            pen.font(180, 280);
            DrawTextBox(page, a - 1900, y, 10000, 0, 1, FactorKindText(c.cell(kGrid, 1, r)));
            DrawTextBox(page, a - 1400, y, 10000, 0, 1, SecondIfSet(c.cell(kGrid, 3, r), c.cell(kGrid, 4, r)));
            pen.defaultFont();
            // Right-aligned to end at a + 2000. In column 1 the kind starts at 2300, the item at
            // 2800 and the rate ends at 6200, just short of column 2, which starts at 6500.
            DrawTextBox(page, 0, y, a + 2000, 0, 2, SignedRateText(c.cell(kGrid, 5, r).toDouble(), 0));
        });
    }
}

} // namespace doza
