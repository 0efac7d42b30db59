/*
 * Draws one transaction case as one row of a list page, reading everything from the card buffer
 * that holds the case. drawRow picks one of four PRN methods by style and paper, and each hands
 * the correction page of its style to DrawA4Row or FillB4Row. The A4 drawer places text at
 * coordinates worked out from the slot; the B4 drawer writes into form fields named by label and
 * slot. Both take their texts from the same small helpers, so a change in a helper shows on both
 * papers. In the A4 drawer a font set on the pen serves the calls after it, so the order of the
 * calls matters.
 */
#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "common/TextBytes.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/lists/ListRowPen.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

const QString T1 = QStringLiteral("ImT_T01_1");
const QString N1 = QStringLiteral("ImN_T01_1");

// Where the correction page of a style keeps its items: 宅地 page 4, 宅地見込地 page 5.
struct CorrectionPage {
    QString inputs; // ImN_T01_4 / ImN_T01_5
    QString grid;   // vaSpread_T01_4 / vaSpread_T01_5
    // The three numbers are indexes into the inputs array, not values; the two pages number the
    // same items differently.
    int standard;   // 標準化補正
    int estimate;   // 推定価格
    int land;       // the factor 画地 (宅地: the factors 街路 … その他 are 8 to 13)
};
const CorrectionPage kPage4{QStringLiteral("ImN_T01_4"), QStringLiteral("vaSpread_T01_4"), 6, 7, 11};
const CorrectionPage kPage5{QStringLiteral("ImN_T01_5"), QStringLiteral("vaSpread_T01_5"), 5, 6, 7};

// The pattern goes through fromLatin1, so it must stay within Latin-1; Japanese text in it would
// be garbled.
QString Num(const CardBuffer &c, const QString &array, int index, const char *format) {
    return FormatPrintNum(c.number(array, index), QString::fromLatin1(format));
}

// Texts 6 and 36 are joined without a separator, and cityName only changes the first argument of
// CodePrintText.
QString AddressText(const CardBuffer &c, bool cityName) {
    return CodePrintText(cityName ? 1 : 0, c.number(N1, 2), c.number(N1, 3), c.text(T1, 6) + c.text(T1, 36));
}

// 「住居表示」, else （仮換地）, else nothing; the second is placed further left.
QString NoteText(const CardBuffer &c, bool *byLot = nullptr) {
    // Cleared first, so that the caller has a defined value on every return path, also when there
    // is no note.
    if (byLot)
        *byLot = false;
    // Text 7 wins when both texts are set, and byLot then stays false.
    if (!c.text(T1, 7).isEmpty())
        return QStringLiteral("「") + c.text(T1, 7) + QStringLiteral("」");
    if (c.text(T1, 8).isEmpty())
        return {};
    if (byLot)
        *byLot = true;
    return QStringLiteral("（") + c.text(T1, 8) + QStringLiteral("）");
}

// By the contract date when it is complete, else by the registration date ("登 " only before a date).
QString TradeTimeText(const CardBuffer &c) {
    const QString era = c.text(T1, 41);
    // The indexes are not in date order: the first part is number 38, the second 37, the third 39.
    const double y = c.number(N1, 38), m = c.number(N1, 37), d = c.number(N1, 39);
    // One missing part is enough to fall back: an era with a day of 0 gives the registration date.
    if (!era.isEmpty() && y != 0 && m != 0 && d != 0)
        return QStringLiteral("契 ") + era + DottedNumText(y, m, d);
    const QString date = DottedNumText(c.number(N1, 24), c.number(N1, 25), c.number(N1, 26));
    // A date of blanks only is returned as it is, so neither the prefix nor text 20 stands alone
    // in the row.
    if (date.trimmed().isEmpty())
        return date;
    return QStringLiteral("登 ") + c.text(T1, 20) + date;
}

// AreaKindText and AreaText both ask here, so the printed kind and the printed area cannot
// disagree.
bool ByRegister(const CardBuffer &c) {
    return c.number(QStringLiteral("SSOption_T01_1"), 0) != 0;
}

QString AreaKindText(const CardBuffer &c) {
    return ByRegister(c) ? QStringLiteral("公簿") : QStringLiteral("実測");
}

QString AreaText(const CardBuffer &c) {
    return Num(c, N1, ByRegister(c) ? 8 : 9, "#,##0.00");
}

QString CircumstanceText(const CardBuffer &c) {
    const QString other = c.text(T1, 25);
    return other.isEmpty() ? c.text(T1, 23) : other;
}

// An exact comparison of the two stored prices. The row drawers show price 1 only when it differs:
// 10000 and 9500 print both, 10000 twice prints one.
bool PriceChanged(const CardBuffer &c, const CorrectionPage &k) {
    return c.number(k.inputs, 1) != c.number(k.inputs, 0);
}

QString Rate(const CardBuffer &c, const QString &array, int index) {
    return SignedRateText(c.number(array, index), 1);
}

// Numbering starts at 1 only when slot and page both count from 1: slot 3 of page 2 with 8 rows
// gives 3 + 8 = 11.
QString RunningNumber(int slot, int pageNo, int rows) {
    return FormatPrintNum(slot + (pageNo - 1) * rows, QStringLiteral("#"));
}

// A condition row of the correction grid: its factor word, its content and its rate.
struct Condition {
    QString factor, content, rate;
};
Condition ConditionAt(const CardBuffer &c, const QString &grid, int row) {
    return {FactorKindText(c.cell(grid, 1, row)), SecondIfSet(c.cell(grid, 3, row), c.cell(grid, 4, row)),
            SignedRateText(c.cell(grid, 5, row).toDouble(), 1)};
}

// The A4 row of either style (page 5: 宅地見込地).
void DrawA4Row(ReportPage &page, const CardBuffer &c, int slot, int pageNo, bool cityName, const CorrectionPage &k) {
    // The style is told by the address of the argument, not by its content, so callers must pass
    // kPage5 itself; a copy would be drawn as 宅地.
    const bool prospective = &k == &kPage5;
    ListRowPen pen(page, slot);
    const int base = slot * 2000;
    // Slots are 2000 apart. Slot 1 has base 2000 and its lines at 3600, 3700, 3950, 4000 and 4300;
    // slot 2 starts its first line at 5600.
    const int l1 = base + 1600, l1u = base + 1700, l2 = base + 1950, mid = base + 2000, l3 = base + 2300;
    const QString &n = k.inputs;
    pen.font(300, 300);
    pen.right("番号", 1900, l3, [&] { return RunningNumber(slot, pageNo, 8); });
    pen.left("事例番号1", 2300, l1, [&] { return c.text(T1, 2); });
    pen.right("事例番号2", 6600, l1, [&] { return Num(c, N1, 4, "#"); });
    pen.left("管理番号", 7000, l1, [&] { return ManagementKeyText(c.text(T1, 0), c.number(N1, 0)); });
    pen.step("所在", [&] {
        const QString address = AddressText(c, cityName);
        // The limit counts bytes of the ANSI text, not characters: at two bytes for a full-width
        // character, 31 of them are the first to get the narrower font.
        if (AnsiByteLen(address) > 60)
            pen.font(250, 300);
        DrawTextBox(page, 2300, l2, 10000, 0, 1, address);
    });
    // Set again whether or not the address was narrowed, so the note does not depend on the
    // address length.
    pen.font(250, 300);
    pen.step("住居表示", [&] {
        bool byLot = false;
        const QString note = NoteText(c, &byLot);
        if (!note.isEmpty())
            DrawTextBox(page, byLot ? 10000 : 11200, l2, 10000, 0, 1, note);
    });
    pen.left("取引時点", 2300, l3, [&] { return TradeTimeText(c); });
    pen.font(250, 280);
    pen.left("土地の種別", 4200, l3, [&] { return c.text(T1, 11); });
    pen.font(250, 280, QStringLiteral("ＭＳ 明朝"));
    pen.left("地積区分", 6500, l3, [&] { return AreaKindText(c); });
    pen.font(300, 300);
    pen.right("地積", 8600, l3, [&] { return AreaText(c); });
    pen.right("私道", 12300, l3, [&] { return Num(c, N1, 10, "#,##0.00"); });
    pen.left("評価員", 13300, l1, [&] { return c.text(T1, 3); });
    pen.left("前面道路方位", 13300, l3, [&] { return c.text(QStringLiteral("ImT_T01_2"), 1); });
    pen.right("取引価格", 17500, l1u, [&] { return Num(c, n, 0, "#,###"); });
    pen.step("権利等補正後", [&] {
        // The box starts at 0 and is 17500 wide, so with alignment 2 the corrected price ends at
        // the same right edge as 取引価格 above it.
        if (PriceChanged(c, k))
            DrawTextBox(page, 0, l2, 17500, 0, 2, Num(c, n, 1, "#,###"));
    });
    pen.left("類型", 15500, l3, [&] { return c.text(T1, 12); });
    pen.right("事情", 18600, l1u, [&] { return Num(c, n, 2, "0.0"); });
    pen.right("時点", 18600, l3, [&] { return Num(c, n, 4, "0.0"); });
    // 宅地見込地 has no 建付, so 標準 moves up to the line that 建付 takes in the other style.
    if (prospective) {
        pen.right("標準", 19700, l1u, [&] { return Num(c, n, k.standard, "0.0"); });
    } else {
        pen.step("建付", [&] {
            // The check replaces the rate by a slash, whatever input 5 holds. The slash is placed
            // by its left edge, the rate by its right edge.
            if (c.number(QStringLiteral("SSCheck_T01_4"), 0) != 0)
                DrawTextBox(page, 19200, l1u, 10000, 0, 1, QStringLiteral("／"));
            else
                DrawTextBox(page, 0, l1u, 19700, 0, 2, Num(c, n, 5, "0.0"));
        });
        pen.right("標準", 19700, l3, [&] { return Num(c, n, k.standard, "0.0"); });
    }
    pen.right("推定価格", 21600, l1, [&] { return Num(c, n, k.estimate, "#,###"); });
    // Inputs 0 to 4, 21 and 22 have the same index on both correction pages, which is why
    // CorrectionPage does not list them.
    pen.right("価格水準", 21600, l2, [&] { return Num(c, n, 21, "#,###"); });
    pen.right("価格比", 21600, l3, [&] { return Num(c, n, 22, "0.00"); });
    pen.left("事情の内容", 21800, l1u, [&] { return CircumstanceText(c); });
    pen.right("月率変動率", 23000, l3, [&] { return SignedText(c.number(n, 3), 1, QStringLiteral("0.00")); });
    // Three factors fit on the middle line, six need two lines. The literal indexes for 画地, 行政 and
    // その他 match k.land to k.land + 2 in FillB4Row; keep the two in step.
    if (prospective) {
        pen.right("画地", 25200, mid, [&] { return Rate(c, n, 7); });
        pen.right("行政", 26400, mid, [&] { return Rate(c, n, 8); });
        pen.right("その他", 27600, mid, [&] { return Rate(c, n, 9); });
    } else {
        pen.right("街路", 25200, l1u, [&] { return Rate(c, n, 8); });
        pen.right("画地", 25200, l3, [&] { return Rate(c, n, 11); });
        pen.right("交通", 26400, l1u, [&] { return Rate(c, n, 9); });
        pen.right("行政", 26400, l3, [&] { return Rate(c, n, 12); });
        pen.right("環境", 27600, l1u, [&] { return Rate(c, n, 10); });
        pen.right("その他", 27600, l3, [&] { return Rate(c, n, 13); });
    }
    // Two conditions to a column of 4200, without a last column.
    const int rows = c.lastDataRow(k.grid);
    int column = 0;
    for (int i = 1; i <= rows; ++i) {
        // Odd rows open a new column and even rows go below them: row 3 gives column 2 with a =
        // 8400 on the upper line, row 4 the same column on the lower line.
        if (i % 2 == 1)
            ++column;
        // Both lines lie between this slot's l3 (base + 2300) and the next slot's first line (base
        // + 3600).
        const int y = i % 2 == 1 ? base + 2800 : base + 3150;
        const int a = column * 4200;
        pen.step("補正条件", [&] {
            const Condition cond = ConditionAt(c, k.grid, i);
            // Each pass sets its own font, because the step ends on the default font and the rate
            // is drawn in another font than the words.
            pen.font(prospective ? 200 : 180, 300);
            DrawTextBox(page, a - (prospective ? 1900 : 1890), y, 10000, 0, 1, cond.factor);
            DrawTextBox(page, a - (prospective ? 1300 : 1290), y, 10000, 0, 1, cond.content);
            pen.defaultFont();
            if (!prospective)
                pen.font(260, 300);
            // For 宅地見込地 the first column has its factor at 2300, its content at 2900 and its rate
            // ending at 6200, just short of the second column's factor at 6500.
            DrawTextBox(page, 0, y, a + (prospective ? 2000 : 2010), 0, 2, cond.rate);
            pen.defaultFont();
        });
    }
}

// Appends a line to the slot's field (CR LF before it when the field holds text).
void AppendLine(ReportPage &page, const QString &name, const QString &line) {
    // A field that is not found counts as empty, so the line is then passed on without a line
    // break before it.
    const ReportObject *o = std::as_const(page).object(name);
    const QString before = o ? o->text : QString();
    SetObjText(page, name, before.isEmpty() ? line : before + QStringLiteral("\r\n") + line);
}

// Fills the row through the form's own fields, which fix the positions. It must read the same
// inputs as DrawA4Row, or the two papers would show different values for one case.
void FillB4Row(ReportPage &page, const CardBuffer &c, int slot, int pageNo, bool cityName, const CorrectionPage &k) {
    const bool prospective = &k == &kPage5;
    ListRowPen pen(page, slot);
    const QString &n = k.inputs;
    pen.font(300, 300);
    // The B4 page holds 14 rows, so slot 1 of page 2 is number 15, where A4 gives 9.
    pen.field("番号", [&] { return RunningNumber(slot, pageNo, 14); });
    pen.field("事例番号1-", [&] { return c.text(T1, 2); });
    pen.field("事例番号2-", [&] { return Num(c, N1, 4, "#"); });
    pen.field("管理番号1-", [&] { return ManagementKeyText(c.text(T1, 0), c.number(N1, 0)); });
    pen.field("所在", [&] {
        const QString address = AddressText(c, cityName);
        // The width is changed inside the step, before the returned address is written to the
        // field.
        if (AnsiByteLen(address) > 60)
            SetFieldCharWidth(page, pen.fieldName(QStringLiteral("所在")), 250, 125);
        return address;
    });
    pen.step("住居表示", [&] {
        const QString name = pen.fieldName(QStringLiteral("住居表示"));
        SetFieldCharWidth(page, name, 250, 125);
        // No byLot here: both kinds of note go into the same field, so there is no position to
        // choose.
        const QString note = NoteText(c);
        if (!note.isEmpty())
            SetObjText(page, name, note);
    });
    pen.field("取引時点", [&] { return TradeTimeText(c); });
    pen.field("土地の種別", [&] {
        SetFieldCharWidth(page, pen.fieldName(QStringLiteral("土地の種別")), 250, 125);
        return c.text(T1, 11);
    });
    pen.field("地積区分", [&] {
        SetFieldCharWidth(page, pen.fieldName(QStringLiteral("地積区分")), 250, 125);
        return AreaKindText(c);
    });
    pen.field("地積", [&] { return AreaText(c); });
    pen.field("私道", [&] { return Num(c, N1, 10, "#,##0.00"); });
    pen.field("評価員", [&] { return c.text(T1, 3); });
    pen.field("前面道路方位", [&] { return c.text(QStringLiteral("ImT_T01_2"), 1); });
    pen.field("取引価格", [&] { return Num(c, n, 0, "#,###"); });
    // When the prices agree the field is not touched at all.
    if (PriceChanged(c, k))
        pen.field("権利等補正後", [&] { return Num(c, n, 1, "#,###"); });
    pen.field("類型", [&] { return c.text(T1, 12); });
    pen.field("事情", [&] { return Num(c, n, 2, "0.0"); });
    pen.field("時点", [&] { return Num(c, n, 4, "0.0"); });
    // Input 5 is 建付 only on the 宅地 page; on the other page the same index is 標準, so this must not
    // run for it.
    if (!prospective)
        pen.field("建付", [&] {
            return c.number(QStringLiteral("SSCheck_T01_4"), 0) != 0 ? QStringLiteral("／") : Num(c, n, 5, "0.0");
        });
    pen.field("標準", [&] { return Num(c, n, k.standard, "0.0"); });
    pen.field("推定価格", [&] { return Num(c, n, k.estimate, "#,###"); });
    pen.field("価格水準", [&] { return Num(c, n, 21, "#,###"); });
    pen.field("価格比", [&] { return Num(c, n, 22, "0.00"); });
    pen.field("事情の内容", [&] { return CircumstanceText(c); });
    pen.field("月率変動率", [&] { return SignedText(c.number(n, 3), 1, QStringLiteral("0.00")); });
    // Inputs 8 to 10 mean these factors only for 宅地; for 宅地見込地, 8 and 9 are 行政 and その他, written
    // below.
    if (!prospective) {
        pen.field("街路", [&] { return Rate(c, n, 8); });
        pen.field("交通", [&] { return Rate(c, n, 9); });
        pen.field("環境", [&] { return Rate(c, n, 10); });
    }
    // Three consecutive inputs: 11, 12, 13 for 宅地 and 7, 8, 9 for 宅地見込地.
    pen.field("画地", [&] { return Rate(c, n, k.land); });
    pen.field("行政", [&] { return Rate(c, n, k.land + 1); });
    pen.field("その他", [&] { return Rate(c, n, k.land + 2); });
    // Rows 1 to 6 in group 1, the rest in group 2, one line each.
    const int rows = c.lastDataRow(k.grid);
    for (int i = 1; i <= rows; ++i) {
        // Row 7 of slot 3 gives "2-3", so its texts go to 条件2-3, 内容2-3 and 補正率2-3.
        const QString tail = QStringLiteral("%1-%2").arg(i <= 6 ? 1 : 2).arg(slot);
        pen.step("補正条件", [&] {
            const Condition cond = ConditionAt(c, k.grid, i);
            for (const char *name : {"条件", "内容"})
                SetFieldCharWidth(page, QString::fromUtf8(name) + tail, 180, 180);
            // One line goes to each of the three fields per condition, so that a factor, its
            // content and its rate stand side by side.
            AppendLine(page, QStringLiteral("条件") + tail, cond.factor);
            AppendLine(page, QStringLiteral("内容") + tail, cond.content.trimmed());
            AppendLine(page, QStringLiteral("補正率") + tail, cond.rate);
        });
    }
}

} // namespace

// Layout code 2 would give "MST_T1_2.crf" for A4 and "MST_T1_2B.crf" for B4.
QString T01ListForm(int layoutCode, bool b4) {
    return QStringLiteral("MST_T1_%1%2.crf").arg(layoutCode).arg(b4 ? QStringLiteral("B") : QString());
}

QString T01ListRun::pageForm() const {
    return T01ListForm(layoutCode(), b4());
}

// Style 0 is 宅地; any other value is drawn as 宅地見込地.
void T01ListRun::drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) {
    if (options.style == 0)
        b4() ? PRN_01_7B(page, card, slot, pageNo) : PRN_01_7(page, card, slot, pageNo);
    else
        b4() ? PRN_01_8B(page, card, slot, pageNo) : PRN_01_8(page, card, slot, pageNo);
}

// The four PRN methods differ only in step name, drawer and correction page; the scope lasts until
// the row is done.
void T01ListRun::PRN_01_7(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_7"));
    DrawA4Row(page, card, slot, pageNo, options.cityName, kPage4);
}

void T01ListRun::PRN_01_7B(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_7B"));
    FillB4Row(page, card, slot, pageNo, options.cityName, kPage4);
}

void T01ListRun::PRN_01_8(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_8"));
    DrawA4Row(page, card, slot, pageNo, options.cityName, kPage5);
}

void T01ListRun::PRN_01_8B(ReportPage &page, const CardBuffer &card, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_8B"));
    FillB4Row(page, card, slot, pageNo, options.cityName, kPage5);
}

} // namespace doza
