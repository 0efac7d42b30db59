/*
 * Draws one direct-method case as two text lines on the A4 page. The row number and the lot name
 * are drawn in code, because the name depends on an option of the card; the remaining figures come
 * from a table that gives their source, format, line and column. Values are read from the card
 * while the row is drawn, so the card must already hold this row's case.
 */
#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "reports/SiteTexts.h"
#include "reports/cards/lists/ListRowPen.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

const QString T1 = QStringLiteral("ImT_S01_1");
const QString N1 = QStringLiteral("ImN_S01_1");
const QString N4 = QStringLiteral("ImN_S01_4");
const QString N6 = QStringLiteral("ImN_S01_6");

// A figure of the row: its input, whether it goes through FormatPrintNum (else the plain number format), the
// format, the line (1 or 2), the column's right edge and its left rule (a figure longer than its column is
// squeezed into it rather than printed across the rule).
struct S01Figure {
    const char *step;
    // Held by reference, so it has to name a string that outlives the table, such as the constants
    // above.
    const QString &array;
    int index;
    bool printNum;
    const char *format;
    int line;
    int edge;
    int from;
};
const S01Figure kFigures[] = {
    {"宅地番号3", N1, 5, false, "#", 2, 4500, 2100},
    {"総収益", N6, 0, false, "#,##0", 2, 7700, 4600},
    {"総費用", N6, 1, false, "#,##0", 2, 10200, 7800},
    {"純収益", N6, 2, false, "#,##0", 2, 12700, 10300},
    {"土地_建物に帰属する純収益", N6, 3, false, "#,##0", 2, 15200, 12800},
    {"土地に帰属する純収益", N6, 4, false, "#,##0", 2, 17700, 15300},
    {"未収入期間を考慮した修正率", N6, 6, true, "0.0000", 1, 20200, 17800},
    {"未収入期間を考慮した純収益", N6, 7, false, "#,##0", 2, 20200, 17800},
    {"基本利率", N4, 0, false, "0.0", 1, 21200, 20300},
    {"賃料の変動率", N4, 4, false, "0.0", 1, 22050, 21300},
    {"還元利回り", N6, 8, false, "0.0", 2, 22100, 21300},
    {"土地の収益価格", N6, 9, false, "#,##0", 2, 24900, 22150},
    {"土地の収益価格単価", N6, 10, true, "#,##0", 2, 27500, 25000},
};

bool Chosen(const CardBuffer &c, int option) {
    return c.number(QStringLiteral("SSOption_S01_1"), option) != 0;
}

} // namespace

void S01ListRun::drawRow(ReportPage &page, const CardBuffer &card, int slot, int pageNo) {
    PRN_01_1(page, card, slot, pageNo);
}

void S01ListRun::PRN_01_1(ReportPage &page, const CardBuffer &c, int slot, int pageNo) const {
    StepScope scope(QStringLiteral("PRN_01_1"));
    ListRowPen pen(page, slot);
    // Rows are 1000 apart: slot 1 has its lines at 3600 and 4100, slot 16 at 18600 and 19100.
    const int y1 = 1000 * slot + 2600, y2 = 1000 * slot + 3100;
    pen.defaultFont();
    // Numbering continues across pages: slot 3 of page 2 gives 3 + 16 * 1 = 19. The 16 must agree
    // with the frame's rows per page, or numbers would repeat or skip.
    pen.right("番号", 1900, y1, [&] { return FormatPrintNum(slot + 16 * (pageNo - 1), QStringLiteral("#")); });
    pen.step("宅地番号", [&] {
        const QString name = c.text(T1, 2);
        const double use = c.number(N1, 4);
        // The length is taken from the stored name, not from the text the options below put into
        // shown. More than 16 bytes, or eight double-byte characters, selects the narrower font.
        if (AnsiByteLen(name) > 16)
            pen.font(260, 300);
        QString shown = name, useText;
        // Option 1 is tested first and wins if both are set. With neither set, the stored name and
        // the bare number are printed.
        if (Chosen(c, 1)) {
            shown = CityNameWithPrefKind(name, use);
            useText = LotUseNoText(use);
        } else if (Chosen(c, 0)) {
            shown = CityNameText(name, use);
            useText = LotUseNoText2(use);
        } else {
            useText = CStr(use);
        }
        DrawTextBox(page, 2300, y1, 10000, 0, 1, shown);
        // The narrower font is for the name alone; the text below it and the figures after this
        // step use the default font.
        pen.defaultFont();
        DrawTextBox(page, 0, y2, 2800, 0, 2, useText);
    });
    for (const S01Figure &f : kFigures)
        pen.right(f.step, f.edge, f.line == 1 ? y1 : y2, f.from, [&] {
            const double v = c.number(f.array, f.index);
            const QString format = QString::fromLatin1(f.format);
            return f.printNum ? FormatPrintNum(v, format) : VbFormat(v, format);
        });
}

} // namespace doza
