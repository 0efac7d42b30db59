/*
 * Draws one rental case either at fixed positions on the A4 page or into the slot's named fields
 * on the B4 form. Both row drawers build their texts with the same helpers, so a change to a
 * helper shows on both papers. They differ in how long texts are narrowed: A4 changes the page
 * font and must restore it afterwards, while B4 changes the character widths of the single field.
 * The card must hold the row's case while it is drawn.
 */
#include "cases/CardBuffer.h"
#include "common/EraDate.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "common/TextBytes.h"
#include "common/TimeCorrection.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/lists/ListRowPen.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

const QString T1 = QStringLiteral("ImT_S05_1");
const QString T2 = QStringLiteral("ImT_S05_2");
const QString N1 = QStringLiteral("ImN_S05_1");
const QString N2 = QStringLiteral("ImN_S05_2");
const QString N3 = QStringLiteral("ImN_S05_3");

QString Num(const CardBuffer &c, const QString &array, int index, const char *format) {
    return FormatPrintNum(c.number(array, index), QString::fromLatin1(format));
}

// 建築和暦 + year + "年" + month + "月"; nothing without a year, a month and an era.
QString BuiltText(const CardBuffer &c) {
    const QString text = c.text(T2, 4) + EraYearText(qint32(c.number(N2, 3)), QStringLiteral("##")) +
                         QStringLiteral("年") + VbFormat(c.number(N2, 4), QStringLiteral("##")) + QStringLiteral("月");
    // Only a bare "年月" is dropped. If just one part is set, the text is kept: month 4 with no era
    // or year gives "年4月".
    return text.trimmed() == QStringLiteral("年月") ? QString() : text;
}

bool HasOtherStructure(const CardBuffer &c) {
    return !c.text(T2, 3).trimmed().isEmpty();
}

QString StructureText(const CardBuffer &c) {
    // Trailing blanks are cut so that the bracket follows the name directly and padding does not
    // count towards the length that selects the width.
    QString text = RTrimBlanks(c.text(T2, 2));
    if (HasOtherStructure(c))
        text += QStringLiteral("(") + RTrimBlanks(c.text(T2, 3)) + QStringLiteral(")");
    return text;
}

// The narrowed width of the structure, 0 when it keeps the default font.
int StructureWidth(const QString &text, bool other) {
    // Length is tested first, so a text over 16 bytes gets 220 with or without a second structure.
    // "鉄骨造(軽量)" has 12 bytes and gets 270 because of its bracketed part; "鉄骨造" alone gives 0.
    if (AnsiByteLen(text) > 16)
        return 220;
    return other ? 270 : 0;
}

QString AdjustedRent(const CardBuffer &c, int index) {
    // Index 0 is the 実質 rent and 1 the 実際 rent. Both are adjusted by the same elements 2, 4 and 5,
    // which the row also prints as 事情, 時点 and 標準.
    return FormatPrintNum(AdjustedPrice(c.number(N3, index), c.number(N3, 2), c.number(N3, 4), c.number(N3, 5)),
                          QStringLiteral("#,###"));
}

QString LocationText(const CardBuffer &c, bool cityName) {
    return CodePrintText(cityName ? 1 : 0, c.number(N1, 2), c.number(N1, 3), c.text(T1, 8));
}

QString MonthlyRateText(const CardBuffer &c) {
    return QStringLiteral("(") + VbFormat(c.number(N3, 3), QStringLiteral("0.00")) + QStringLiteral(")");
}

} // namespace

QString S05ListRun::pageForm() const {
    // Uses the same b4() test as drawRow, so form and drawer match as long as the options stay
    // unchanged between opening the page and drawing its rows.
    return b4() ? QStringLiteral("MST_S5_4B.crf") : QStringLiteral("MST_S5_4.crf");
}

void S05ListRun::drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) {
    // b4() also requires a dialog with a paper choice; without one the A4 row is drawn whatever
    // the option says.
    b4() ? PRN_01_1B(page, card, slot, pageNo) : PRN_01_1(page, card, slot, pageNo);
}

void S05ListRun::PRN_01_1(ReportPage &page, const CardBuffer &c, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_1"));
    ListRowPen pen(page, slot);
    // Slot 1 gives 3600, 4000 and 4100. The middle line is for 事情 and 標準, which have no second
    // value above or below them in their column.
    const int upper = 1000 * slot + 2600, middle = 1000 * slot + 3000, lower = 1000 * slot + 3100;
    // An item in a narrower font, the default font again after it.
    auto narrow = [&](const char *step, int width, const std::function<void()> &draw) {
        pen.step(step, [&] {
            // A width of 0 leaves the current font alone.
            if (width)
                pen.font(width, 300);
            draw();
        });
        // Restored outside the step, so a failure while drawing does not leave the narrow font on
        // for the items that follow.
        pen.defaultFont();
    };
    pen.defaultFont();
    // Slot 1 of page 2 gives 1 + 16 * 1 = 17; the 16 must agree with the frame's A4 rows per page.
    pen.right("番号", 1900, lower, [&] { return FormatPrintNum(slot + 16 * (pageNo - 1), QStringLiteral("#")); });
    pen.left("事例番号1", 2300, upper, [&] { return c.text(T1, 2); });
    pen.right("事例番号2", 3700, lower, [&] { return Num(c, N1, 4, "#"); });
    pen.step("所在", [&] {
        const QString location = LocationText(c, options.cityName);
        // More than 60 bytes, or 30 double-byte characters, selects the narrower font. The length
        // is that of the finished location, so the city name option can tip it over.
        if (AnsiByteLen(location) > 60)
            pen.font(230, 300);
        DrawTextBox(page, 5350, upper, 10000, 0, 1, location);
    });
    pen.defaultFont();
    pen.left("ビルアパート", 5350, lower, [&] { return c.text(T1, 10); });
    pen.left("契約用途", 11900, upper, [&] { return c.text(T1, 18); });
    pen.right("契約面積", 13900, lower, [&] { return Num(c, N1, 10, "#,##0.00"); });
    pen.left("賃貸時点", 16300, lower,
             [&] { return DottedNumText(c.number(N1, 11), c.number(N1, 12), c.number(N1, 13)); });
    narrow("建築時期", 200, [&] { DrawTextBox(page, 16300, upper, 3000, 0, 1, BuiltText(c)); });
    pen.step("構造", [&] {
        const QString text = StructureText(c);
        // StructureWidth returns 0 for a short text without a second structure, which then stays
        // in the default font.
        if (const int width = StructureWidth(text, HasOtherStructure(c)))
            pen.font(width, 300);
        DrawTextBox(page, 14100, upper, 3000, 0, 1, text);
    });
    pen.defaultFont();
    pen.right("延床面積", 16100, lower, [&] { return Num(c, N2, 2, "#,##0.00"); });
    // One narrow step covers both lines of this column: element 15 above and element 16 below.
    narrow("区域区分", 270, [&] {
        DrawTextBox(page, 17700, upper, 10000, 0, 1, c.text(T2, 15));
        DrawTextBox(page, 17700, lower, 10000, 0, 1, c.text(T2, 16));
    });
    pen.right("実質賃料", 22400, upper, [&] { return Num(c, N3, 0, "#,###"); });
    pen.right("実際賃料", 22400, lower, [&] { return Num(c, N3, 1, "#,###"); });
    // Elements 2, 4 and 5 are printed as stored; their effect on the rents appears in the last
    // column.
    pen.right("事情", 23700, middle, [&] { return Num(c, N3, 2, "0.0"); });
    pen.right("月率変動率", 24900, upper, [&] { return MonthlyRateText(c); });
    pen.right("時点", 24800, lower, [&] { return Num(c, N3, 4, "0.0"); });
    pen.right("標準", 25900, middle, [&] { return Num(c, N3, 5, "0.0"); });
    pen.right("実質補正後賃料", 28200, upper, [&] { return AdjustedRent(c, 0); });
    pen.right("実際補正後賃料", 28200, lower, [&] { return AdjustedRent(c, 1); });
}

void S05ListRun::PRN_01_1B(ReportPage &page, const CardBuffer &c, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_1B"));
    ListRowPen pen(page, slot);
    auto width = [&](const char *name, int w) {
        // Half-width characters get half the full width, so 230 gives 115. The field name carries
        // the slot number, so other rows keep their widths.
        SetFieldCharWidth(page, pen.fieldName(QString::fromUtf8(name)), w, w / 2);
    };
    pen.defaultFont();
    // The B4 page has 21 rows, so slot 1 of page 2 gives 22, where the A4 row gives 17.
    pen.field("番号", [&] { return FormatPrintNum(slot + 21 * (pageNo - 1), QStringLiteral("#")); });
    pen.field("事例番号1-", [&] { return c.text(T1, 2); });
    pen.field("事例番号2-", [&] { return Num(c, N1, 4, "#"); });
    pen.field("管理番号1-", [&] { return ManagementKeyText(c.text(T1, 0), c.number(N1, 0)); });
    pen.field("所在", [&] {
        const QString location = LocationText(c, options.cityName);
        // The callable runs before its result is written to the field, so the width is already
        // narrowed when the text is set. The limit is the same as on A4.
        if (AnsiByteLen(location) > 60)
            width("所在", 230);
        return location;
    });
    pen.field("ビルアパート", [&] { return c.text(T1, 10); });
    pen.field("契約用途", [&] { return c.text(T1, 18); });
    pen.field("契約面積", [&] { return Num(c, N1, 10, "#,##0.00"); });
    pen.field("賃貸時点", [&] { return DottedNumText(c.number(N1, 11), c.number(N1, 12), c.number(N1, 13)); });
    pen.field("建築時期", [&] { return BuiltText(c); });
    pen.field("構造", [&] {
        const QString text = StructureText(c);
        // Same widths as on A4, applied to the field; 0 keeps the width the form gives it.
        if (const int w = StructureWidth(text, HasOtherStructure(c)))
            width("構造", w);
        return text;
    });
    pen.field("延床面積", [&] { return Num(c, N2, 2, "#,##0.00"); });
    pen.field("区域区分", [&] {
        // Narrowed whatever the length. 用途地域 has a field of its own here and keeps the form's
        // width, whereas on A4 both texts share the narrow font.
        width("区域区分", 270);
        return c.text(T2, 15);
    });
    pen.field("用途地域", [&] { return c.text(T2, 16); });
    pen.field("実質賃料", [&] { return Num(c, N3, 0, "#,###"); });
    pen.field("実際賃料", [&] { return Num(c, N3, 1, "#,###"); });
    pen.field("事情", [&] { return Num(c, N3, 2, "0.0"); });
    pen.field("月率変動率", [&] { return MonthlyRateText(c); });
    pen.field("時点", [&] { return Num(c, N3, 4, "0.0"); });
    pen.field("標準", [&] { return Num(c, N3, 5, "0.0"); });
    // These last two fields take the same adjusted rents as the A4 row: 実質 from index 0, 実際 from
    // index 1.
    pen.field("実質補正後賃料", [&] { return AdjustedRent(c, 0); });
    pen.field("実際補正後賃料", [&] { return AdjustedRent(c, 1); });
}

} // namespace doza
