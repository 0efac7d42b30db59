/*
 * Draws page 2 of the card: first the heading, then the rent table row by row, then the income and
 * expense block, and last the layer shift and the close. The block comes from two tables, kItems
 * for the numbers and kTexts for the texts, which one loop in S02_PRN_01_2 merges into a single
 * drawing order. Positions, formats and the rules for blank values are kept in those tables. Each
 * number and text of the block is a step of its own, so a value that fails leaves a gap and the
 * page still reaches CloseCardPage.
 */
#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kRentGrid = QStringLiteral("vaSpread_S02_4");
// The rent grid's rows: seven rent rows, then the totals row.
constexpr int kRentGridRows = 8;
// Rows whose column 1 is the 基準階 check box.
constexpr int kRentCheckRows = 7;

// One item of the income and expense block: "Format" items print 0 as "0".
struct Item {
    const char *step;
    int page; // 4 ImN_S02_4, 6 ImN_S02_6
    int index;
    const char *format;
    int edge;
    int y;
    bool keepZero = false;
    int onlyWithIndex = -1; // drawn only when that input of the same page is not 0
};

// The place of an item in this list counts, because kTexts refers to it: an item added or removed
// here shifts the afterItem of the texts behind it. Input 4 of page 4 shows how the blank rules
// combine. When it is 0, ⑦計 and 保証金等運用利回り are left out through onlyWithIndex, while 保証金等の運用益,
// which prints input 4 itself, still shows "0" through keepZero.
constexpr Item kItems[] = {
    {"⑤計", 4, 0, "#,###", 11200, 12200},
    {"年額支払賃料", 4, 1, "#,###", 19000, 12200},
    {"⑦計", 4, 2, "#,###", 11200, 12900, false, 4},
    {"保証金等運用利回り", 4, 3, "0.00", 13300, 12900, false, 4},
    {"保証金等の運用益", 4, 4, "#,##0", 19000, 12900, true},
    {"償却年数", 4, 5, "##", 11600, 13600, false, 9},
    {"運用利回り", 4, 6, "0.00", 15600, 13600, false, 9},
    {"⑧計", 4, 7, "#,###", 11200, 14000, false, 9},
    {"権利金等の係数", 4, 8, "0.0000", 14300, 14000, false, 9},
    {"権利金等の運用益及び償却額", 4, 9, "#,##0", 19000, 14000, true},
    {"その他収入", 4, 10, "#,##0", 19000, 14700, true},
    {"総収益", 4, 11, "#,###", 12000, 15400},
    {"総収益㎡当たり", 4, 12, "#,###", 16800, 15400},
    {"期間自年", 4, 13, "#", 4600, 16100},
    {"期間自月", 4, 14, "#", 5150, 16100},
    {"期間自日", 4, 15, "#", 5750, 16100},
    {"期間至年", 4, 16, "#", 6550, 16100},
    {"期間至月", 4, 17, "#", 7150, 16100},
    {"期間至日", 4, 18, "#", 7700, 16100},
    {"賃料水準", 4, 19, "#,###", 17600, 16100},
    {"新築時総収益", 4, 20, "#,###", 9300, 17000},
    {"新築修正", 4, 21, "#", 12400, 16700},
    {"修正後の総収益", 4, 22, "#,###", 18100, 17000},
    {"修繕費", 6, 2, "#,##0", 9800, 19300, true},
    {"修繕費基礎", 6, 0, "#,###", 13900, 19300},
    {"修繕費率", 6, 1, "0.00", 16400, 19300},
    {"維持管理費", 6, 6, "#,##0", 9800, 20000, true},
    {"維持管理費基礎", 6, 3, "#,###", 13900, 20000},
    {"維持管理費係数", 6, 4, "#", 15500, 20000},
    {"維持管理費率", 6, 5, "0.0", 18800, 20000},
    {"公租公課土地", 6, 7, "#,##0", 9800, 20700, true},
    {"公租公課建物", 6, 11, "#,##0", 9800, 21400, true},
    {"建物等初期投資額", 6, 8, "#,###", 13900, 21400},
    {"公租公課建物率", 6, 9, "0.0", 15100, 21400},
    {"公租公課税率", 6, 10, "0.00", 17000, 21400},
    {"損害保険料", 6, 14, "#,##0", 9800, 22100, true},
    {"損害保険料基礎", 6, 12, "#,###", 13900, 22100},
    {"損害保険料率", 6, 13, "0.00", 16400, 22100},
    {"貸倒れ準備費", 6, 15, "#,##0", 9800, 22800, true},
    {"空室等による損失相当額", 6, 18, "#,##0", 9800, 23500, true},
    {"空室損失基礎", 6, 16, "#,###", 13900, 23500},
    {"空室損失除数", 6, 17, "#", 16800, 23500},
    {"取壊費用の積立金", 6, 21, "#,##0", 9800, 24200, true},
    {"取壊費用基礎", 6, 19, "#,###", 13900, 24200},
    {"取壊費用率", 6, 20, "0.00", 16400, 24200},
    {"その他費用", 6, 22, "#,##0", 9800, 24900, true},
    {"総費用", 6, 23, "#,##0", 9800, 25900, true},
    {"総費用㎡当たり", 6, 24, "#,###", 13700, 25900},
    {"経費率", 6, 25, "0.0", 18600, 25900},
};

// The texts of the block, drawn between the numbers in the block's order.
struct TextItem {
    const char *step;
    int page;
    int index;
    int x;
    int y;
    // Measured in Shift-JIS bytes, two for a full-width character: with 56, a text of 28 such
    // characters keeps its font and one of 29 (58 bytes) is narrowed. 0 turns the check off.
    int shrinkLimit = 0; // a longer text gets the narrower font
    int shrinkWidth = 0;
    int afterItem = 0; // drawn after this many number items
};

// Must stay sorted by afterItem, since the drawing loop only moves forward through it. An entry
// out of order would hold itself and those behind it back until all the numbers are drawn. With
// 10, その他収入摘要 comes after the ten items 0 to 9 and just before その他収入.
constexpr TextItem kTexts[] = {
    {"その他収入摘要", 4, 0, 8100, 14700, 56, 270, 10},   {"支払時期", 4, 3, 9400, 16100, 18, 280, 19},
    {"公租公課税種別", 6, 0, 10700, 20700, 0, 0, 31},     {"貸倒れ準備金算出根拠", 6, 1, 10700, 22800, 0, 0, 39},
    {"その他費用算出根拠", 6, 2, 10700, 24900, 0, 0, 46},
};

QString Cell(const CardBuffer &card, int col, int row) {
    return card.cell(kRentGrid, col, row);
}

// Rows are 1100 apart, so row 1 has its base line at 3800 and the totals row 8 at 11500. Columns 2
// and 10 sit 400 above that line, which puts column 10 directly over column 11 at the same right
// edge.
void DrawRentRow(ReportPage &page, const CardBuffer &card, int r) {
    const int y = 3800 + 1100 * (r - 1);
    auto num = [&](int col, const char *format) {
        return FormatPrintNum(Val(Cell(card, col, r)), QString::fromLatin1(format));
    };
    if (r <= kRentCheckRows) {
        const QString tick = Cell(card, 1, r).trimmed();
        // The check cell may hold a number or the word True. Val finds no number in the word, so
        // it is compared as text, in either case of letters.
        const bool ticked = Val(tick) != 0 || tick.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
        S02Left(page, 1600, y - 400, (ticked ? QStringLiteral("○ ") : QString()) + Cell(card, 2, r));
    }
    S02Right(page, 2000, y, num(3, "#"));
    S02Right(page, 2900, y, num(4, "#"));
    S02Right(page, 4700, y, num(5, "#,##0.00"));
    S02Right(page, 5800, y, num(6, "##0.0"));
    S02Right(page, 7800, y, num(7, "#,##0.00"));
    // The totals row has no column 8; its other number columns print as in the rent rows.
    if (r != kRentGridRows)
        S02Right(page, 9400, y, num(8, "#,###"));
    S02Right(page, 11900, y, num(9, "#,###"));
    S02Right(page, 13500, y - 400, num(10, "#0.0"));
    S02Right(page, 13500, y, num(11, "#0.0"));
    S02Right(page, 16400, y, num(12, "#,###"));
    S02Right(page, 19400, y, num(13, "#,###"));
}

// The font goes back to the default only when S02ShrinkFor changed it, so that a narrowed text
// does not narrow what follows. The step covers the reading of the text too.
void DrawText(ReportPage &page, const CardBuffer &card, const TextItem &t) {
    ignoringErrors(QString::fromUtf8(t.step), [&] {
        const QString text = card.text(QStringLiteral("ImT_S02_%1").arg(t.page), t.index);
        const bool shrunk = t.shrinkLimit > 0 && S02ShrinkFor(page, text, t.shrinkLimit, t.shrinkWidth, 300);
        S02Left(page, t.x, t.y, text);
        if (shrunk)
            SetDefaultFont(page);
    });
}

} // namespace

// Page 2: the rent table, the gross income and the expenses, as the card shows them.
void S02_PRN_01_2(const S02PageCall &call) {
    StepScope scope(QStringLiteral("PRN_01_2"));
    std::unique_ptr<ReportPage> page = OpenS02Page(call, kS02Page2Form, 1000);
    if (!page)
        return;
    const CardBuffer &card = *call.card;
    DrawS02SecretMark(*page, *call.options);
    // The empty face name stands for the default face. This comes after the 秘 mark because
    // DrawS02SecretMark leaves the default font behind it.
    ignoringErrors(QStringLiteral("ページフォント"), [&] {
        QString face;
        SetPrintFont(*page, 300, 300, face);
    });
    if (call.options->SSCheck9)
        DrawS02Key(*page, card, 0);
    ignoringErrors(QStringLiteral("事例番号"), [&] {
        S02Left(*page, 14000, 500, card.text(QStringLiteral("ImT_S02_1"), 2));
        S02RightBox(*page, 17300, 500, 1000,
                    FormatPrintNum(card.number(QStringLiteral("ImN_S02_1"), 4), QStringLiteral("#")));
    });
    // The table is one step as a whole: an error in one row also drops the rows after it, but the
    // block below is still drawn.
    ignoringErrors(QStringLiteral("賃料表"), [&] {
        const int rows = card.lastDataRow(kRentGrid);
        for (int r = 1; r <= rows; ++r)
            DrawRentRow(*page, card, r);
    });
    const TextItem *text = std::begin(kTexts);
    for (int i = 0; i < int(std::size(kItems)); ++i) {
        // Draws the texts due before item i. At i = 31, for example, 公租公課税種別 is drawn between
        // 公租公課土地 (item 30) and 公租公課建物 (item 31).
        for (; text != std::end(kTexts) && text->afterItem == i; ++text)
            DrawText(*page, card, *text);
        const Item &it = kItems[size_t(i)];
        ignoringErrors(QString::fromUtf8(it.step), [&] {
            const QString array = QStringLiteral("ImN_S02_%1").arg(it.page);
            // Leaves only this item's step; the loop goes on with the next one.
            if (it.onlyWithIndex >= 0 && card.number(array, it.onlyWithIndex) == 0)
                return;
            S02Right(*page, it.edge, it.y,
                     FormatPrintNum(card.number(array, it.index), QString::fromLatin1(it.format), it.keepZero ? 1 : 0));
        });
    }
    // Takes the texts whose afterItem equals or exceeds the number of items, which the loop above
    // cannot reach.
    for (; text != std::end(kTexts); ++text)
        DrawText(*page, card, *text);
    ignoringErrors(QStringLiteral("レイヤ1"), [&] { ShiftLayerPos(*page, QStringLiteral("レイヤ1"), 0, 400, 0); });
    CloseCardPage(page, call.mode);
}

} // namespace doza
