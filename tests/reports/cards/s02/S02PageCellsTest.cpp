// Pages 2 and 3 of the indirect-method card as they are painted: every value in the cell of the form's caption
// it belongs to, and no cell holding the values of two captions.
#include <map>
#include <span>

#include "common/PrintFormat.h"
#include "reports/cards/s02/S02CardFixture.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02Pages34.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

// A drawn value and the caption of its row.
struct InRow {
    // The value is the text exactly as printed, format included: "100.0" and "100" would be two
    // different texts.
    const char *value;
    const char *caption;
};

// Looks at the page as painted: a caption's text is located on the form, the ruled cell around it
// is found, and the drawn value must lie within that cell.
class S02PageCellsTest : public S02CardFixture {
protected:
    // Each value lies in the cell of its caption, and a caption's cell holds no value of another caption.
    static void expectInCaptionCells(const ReportPage &p, std::span<const InRow> items) {
        // All the cells are collected before any value is checked, since each value is also
        // compared with the cells of the other captions. A caption listed several times just
        // stores the same cell again.
        std::map<QString, QRectF> cells;
        for (const InRow &i : items) {
            const std::optional<QRectF> caption = CaptionRect(p, U(i.caption));
            // ASSERT leaves only this helper, not the test that called it, so the checks after the
            // call still run.
            ASSERT_TRUE(caption) << i.caption;
            cells[U(i.caption)] = CellAround(p, caption->center());
        }
        for (const InRow &i : items) {
            // Values are found by their text alone, so a number must not appear twice on the page;
            // the tests fill separate ranges for this reason.
            const std::optional<QRectF> value = DrawnTextRect(p, U(i.value));
            ASSERT_TRUE(value) << i.value;
            EXPECT_TRUE(Holds(cells[U(i.caption)], *value)) << i.value << " is not in the cell of " << i.caption;
            // Captions that share one ruled cell would fail here even with their values in place,
            // so a table names one caption for each cell. The centre is enough for this check,
            // while the value's own cell must hold it whole.
            for (const auto &[caption, cell] : cells)
                if (caption != U(i.caption))
                    EXPECT_FALSE(cell.contains(value->center()))
                        << i.value << " (" << i.caption << ") is in the cell of " << caption.toStdString();
        }
    }
};

TEST_F(S02PageCellsTest, PageThreeValuesSitInTheRowsOfTheirCaptions) {
    CardBuffer c = completeCase(key);
    // The ranges 100 to 118, 1000 to 1010 and 200 to 212 do not meet, so a printed number leads
    // back to one field: "111" is ImN_S02_5(11).
    for (int i = 0; i <= 18; ++i)
        c.setNumber(U("ImN_S02_5"), i, 100 + i);
    for (int i = 0; i <= 10; ++i)
        c.setNumber(U("ImN_S02_7"), i, 1000 + i);
    for (int i = 0; i <= 12; ++i)
        c.setNumber(U("ImN_S02_8"), i, 200 + i);
    c.setText(U("ImT_S02_7"), 0, U("前面道路の拡幅予定あり"));
    // Five rows spread over two lines of the breakdown, three on the first and two on the second;
    // their rates are 91 to 95.
    for (int r = 1; r <= 5; ++r) {
        c.setCell(U("vaSpread_S02_8"), 1, r, U("条件%1").arg(r));
        c.setCell(U("vaSpread_S02_8"), 3, r, U("内容%1").arg(r));
        c.setCell(U("vaSpread_S02_8"), 5, r, QString::number(90 + r));
    }
    options.SSCheck4 = true;
    const ReportPage p = draw(S02_PRN_01_3, c);
    const InRow items[] = {
        {"100.0", "①ｒ：基本利率（％）"},
        {"101", "②ａ：躯体割合（％）"},
        {"102", "③ｂ：設備割合（％）"},
        {"103.0", "④ｍ：未収入期間（年）"},
        {"104.0", "⑤ｇ：賃料の変動率（％）"},
        {"105", "⑥ｎａ：躯体の経済的耐用年数（年）"},
        {"106", "⑦ｎｂ：設備の経済的耐用年数（年）"},
        {"107.0000", "⑧α：未収入期間を考慮した修正率"},
        {"111", "①建物等の初期投資額（円）"},
        {"108", "①建物等の初期投資額（円）"},
        {"109.00", "①建物等の初期投資額（円）"},
        {"110.00", "①建物等の初期投資額（円）"},
        {"116.0000", "②元利逓増償還率"},
        {"112.0000", "②元利逓増償還率"},
        {"113", "②元利逓増償還率"},
        {"114.0000", "②元利逓増償還率"},
        {"115", "②元利逓増償還率"},
        {"117", "③建物等に帰属する純収益（①×②）（円）"},
        {"118", "③建物等に帰属する純収益（①×②）（円）"},
        {"1,000", "①総収益（円）"},
        {"1,001", "②総費用（円）"},
        {"1,002", "③純収益（①－②）（円）"},
        {"1,003", "④建物等に帰属する純収益（円）"},
        {"1,004", "⑤土地に帰属する純収益（③－④）（円）"},
        {"1,005", "⑥未収入期間を考慮した土地に帰属する純収益（⑤×α）（円）"},
        {"1,007", "　　　　　　〃　　　　　　（円/㎡）"},
        {"1008.00", "還元利回り（ｒ－ｇ）（％）"},
        {"1,009", "土地の収益価格（円）"},
        {"1,010", "〃（円/㎡）"},
        {"前面道路の拡幅予定あり", "［その他特記事項］"},
    };
    expectInCaptionCells(p, items);

    // The correction summary and its breakdown fill the box under its caption.
    const std::optional<QRectF> caption = CaptionRect(p, U("［補正の内容］"));
    ASSERT_TRUE(caption);
    // The point 150 below the caption picks the cell that holds the summary under it.
    const QRectF box = CellAround(p, QPointF(caption->center().x(), caption->bottom() + 150));
    int summary = 0;
    for (const ReportPage::Placed &d : p.drawings())
        if (d.drawing.kind == PageDrawing::TextBox && d.drawing.y >= 18000 && !d.drawing.text.isEmpty()) {
            // Counting guards the loop: without it, a summary that was not drawn would pass with
            // nothing to check.
            ++summary;
            const QRectF r = TextLineRect(d.drawing.text, d.drawing.font, d.drawing.x, d.drawing.y, d.drawing.width,
                                          d.drawing.alignment);
            EXPECT_TRUE(Holds(box, r)) << d.drawing.text.toStdString();
        }
    // Without the grid there are 18 texts: five headings, five values under them, (相乗積), six ◆
    // factors and (標準化補正). Five rows of condition, content and rate add 15, giving 33.
    EXPECT_EQ(summary, 18 + 5 * 3);
}

TEST_F(S02PageCellsTest, PageTwoValuesSitInTheirColumnsAndRows) {
    CardBuffer c = completeCase(key);
    const QString grid = U("vaSpread_S02_4");
    // Rows 1 to 7 are floors and row 8 is the totals row, which has no mark and no floor name. The
    // 1 in column 1 of row 1 makes it the floor printed with ○.
    for (int r = 1; r <= 8; ++r) {
        c.setCell(grid, 1, r, r <= 7 ? (r == 1 ? U("1") : U("0")) : U(""));
        c.setCell(grid, 2, r, r <= 7 ? U("%1階").arg(r) : U(""));
        // Column and row can be read from the number: column 5, row 3 holds 503. The table's 301
        // to 1308 stay clear of the income's 10 to 32 and the expenses' 100 to 125, so a search by
        // text finds the right value.
        for (int col = 3; col <= 13; ++col)
            c.setCell(grid, col, r, QString::number(col * 100 + r));
    }
    const ReportPage p = draw(S02_PRN_01_2, c);

    // The rent table: each value in the column of its heading, the rows stacked under the headings.
    const std::pair<int, const char *> columns[] = {
        {3, "下階"},          {4, "上階"},           {5, "①床面積(㎡)"},     {6, "②有効率(％)"},
        {7, "③有効面積(㎡)"}, {8, "④㎡当たり月額支払賃料(円)"}, {9, "⑤月額支払賃料(円)"},
        {10, "⑥保証金等・権利金等(月数)"}, {11, "⑥保証金等・権利金等(月数)"}, {12, "⑦保証金等(円)"},
        {13, "⑧権利金等(円)"},
    };
    // Runs parallel to columns, entry for entry; a column added to one array needs its format in
    // the other, since both are read with the same index k.
    const char *formats[] = {"#", "#", "#,##0.00", "##0.0", "#,##0.00", "#,###", "#,###", "#0.0", "#0.0", "#,###",
                             "#,###"};
    for (size_t k = 0; k < std::size(columns); ++k) {
        const auto &[col, heading] = columns[k];
        const std::optional<QRectF> caption = CaptionRect(p, U(heading));
        ASSERT_TRUE(caption) << heading;
        const QRectF head = CellAround(p, caption->center());
        // Starts at the foot of the heading and moves down with each row, so a row drawn over the
        // one before it, or in the heading, fails.
        double above = head.bottom();
        for (int r = 1; r <= 8; ++r) {
            if (col == 8 && r == 8)
                continue; // the totals row prints no ④
            // The expected text goes through the column's format: column 5, row 3 gives "503.00"
            // and column 12, row 3 gives "1,203".
            const QString text = FormatPrintNum(col * 100 + r, U(formats[k]));
            const std::optional<QRectF> value = DrawnTextRect(p, text);
            ASSERT_TRUE(value) << text.toStdString();
            const QRectF cell = CellAround(p, value->center());
            EXPECT_TRUE(Holds(cell, *value)) << text.toStdString();
            // Equal left and right edges mean the value is in the heading's column; a cell merged
            // across two columns would differ.
            EXPECT_EQ(std::pair(cell.left(), cell.right()), std::pair(head.left(), head.right()))
                << text.toStdString() << " is not under " << heading;
            if (col != 10) { // ⑥'s two values share the row
                EXPECT_GE(cell.top(), above) << text.toStdString();
                // The limit on height catches a missing rule between rows, where several rows
                // would form one tall cell that still holds the value.
                EXPECT_LE(cell.height(), 1100) << text.toStdString() << " is not in one row of the table";
                above = cell.bottom();
            }
        }
    }
    // 区分 above the floors, in the column of its heading.
    const QRectF kubunHead = CellAround(p, CaptionRect(p, U("基準階・区分"))->center());
    // Stops at 7 because the totals row has no 区分. Row 1 is searched for as "○ 1階", the mark and
    // the name being drawn as one text.
    for (int r = 1; r <= 7; ++r) {
        const QString text = (r == 1 ? U("○ ") : U("")) + U("%1階").arg(r);
        const std::optional<QRectF> value = DrawnTextRect(p, text);
        ASSERT_TRUE(value) << text.toStdString();
        const QRectF cell = CellAround(p, value->center());
        EXPECT_TRUE(Holds(cell, *value)) << text.toStdString();
        EXPECT_EQ(std::pair(cell.left(), cell.right()), std::pair(kubunHead.left(), kubunHead.right()));
    }

    // The income and the expenses: each value in the row of its caption. ImN_S02_4(i) holds 10 + i,
    // ImN_S02_6(i) 100 + i.
    const InRow items[] = {
        {"10", "⑤計・年額支払賃料（×12ヶ月）"},
        {"11", "⑤計・年額支払賃料（×12ヶ月）"},
        {"12", "保証金等の運用益"},
        {"13.00", "保証金等の運用益"},
        {"14", "保証金等の運用益"},
        {"15", "権利金等の運用益及び償却額"},
        {"16.00", "権利金等の運用益及び償却額"},
        {"17", "権利金等の運用益及び償却額"},
        {"18.0000", "権利金等の運用益及び償却額"},
        {"19", "権利金等の運用益及び償却額"},
        {"駐車場", "その他収入"},
        {"20", "その他収入"},
        {"21", "総収益（円）・㎡当たり（円/㎡）"},
        {"22", "総収益（円）・㎡当たり（円/㎡）"},
        {"23", "収入の期間・支払時期・賃料水準"},
        {"28", "収入の期間・支払時期・賃料水準"},
        {"月末", "収入の期間・支払時期・賃料水準"},
        {"29", "収入の期間・支払時期・賃料水準"},
        {"30", "新築時の総収益・新築修正"},
        {"31", "新築時の総収益・新築修正"},
        {"32", "新築時の総収益・新築修正"},
        {"102", "①修繕費"},
        {"101.00", "①修繕費"},
        {"106", "②維持管理費"},
        {"105.0", "②維持管理費"},
        {"107", "③公租公課（土地）"},
        {"固定資産税", "③公租公課（土地）"},
        {"111", "③公租公課（建物）"},
        {"110.00", "③公租公課（建物）"},
        {"114", "④損害保険料"},
        {"113.00", "④損害保険料"},
        {"115", "⑤貸倒れ準備費"},
        {"賃料の1ヶ月分", "⑤貸倒れ準備費"},
        {"118", "⑥空室等による損失相当額"},
        {"117", "⑥空室等による損失相当額"},
        {"121", "⑦建物等の取壊費用の積立金"},
        {"120.00", "⑦建物等の取壊費用の積立金"},
        {"122", "⑧その他費用"},
        {"清掃費", "⑧その他費用"},
        {"123", "⑨総費用（①～⑧）・経費率"},
        {"124", "⑨総費用（①～⑧）・経費率"},
        {"125.0", "⑨総費用（①～⑧）・経費率"},
    };
    expectInCaptionCells(p, items);
}

} // namespace
} // namespace doza::test
