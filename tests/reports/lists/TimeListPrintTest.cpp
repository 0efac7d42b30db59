/*
 * Prints the time-correction list from an in-memory grid and compares the recorded pages with the
 * expected forms, field texts, drawn lines and text boxes. A test fills the title page, the grid
 * rows and the screen's options, then the fixture's print sets the style, works out the ticked
 * rows and page range, draws, and takes the pages. Styles 1 to 4 share one layout logic with a
 * first and a later form, while style 5 has a single form with seven lots a page. The grid, screen
 * and print state live for a whole test, so an option set for one print still holds for the next.
 * The last tests check the lot number text and the conditions for the price text without printing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/TimeListFixture.h"
#include "reports/lists/TimeListKumamoto.h"
#include "reports/lists/TimeListPages.h"
#include "reports/lists/TimeListPrint.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PrintJob.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/RecordingSink.h"
#include "storage/LotMasterDbs.h"

namespace doza::test {
namespace time_list_print_test {

using namespace time_list;
using namespace time_rate_list;

// Form fields are read with FieldText, whereas lines and texts look only at what was drawn on top
// of the form.
class TimeListPrintTest : public TimeListFixture {
protected:
    // Prints pages from..to in the style (1 to 5) and hands over the recorded pages.
    std::vector<ReportPage> print(int style, int from = 1, int to = 0) {
        // Styles count from 1 here but the option counts from 0, so style 5 is stored as 4.
        list.options[GroupFormStyle] = style - 1;
        // Collects the ticked rows and the page range anew, so changes to the grid or the options
        // have to be made before print is called. With to left at 0, the last page comes from this
        // step.
        SetTimeListPages(state);
        EXPECT_TRUE(DrawTimeListPages(state, from, to == 0 ? state.pageTo : to, kPrintPreview));
        // Taking the pages also empties the record; otherwise the next print in the same test
        // would return these pages again.
        return TakeRecordedPages();
    }
    static QString form(const ReportPage &p) { return QFileInfo(p.path()).fileName(); }
    static int lines(const ReportPage &p) {
        int n = 0;
        for (const ReportPage::Placed &d : p.drawings())
            n += d.drawing.kind == PageDrawing::Line;
        return n;
    }
    // The texts come in drawing order: the page number first, if printed, then the 区分 text of each
    // row.
    static QStringList texts(const ReportPage &p) {
        QStringList out;
        for (const ReportPage::Placed &d : p.drawings())
            if (d.drawing.kind == PageDrawing::TextBox)
                out << d.drawing.text;
        return out;
    }
};

// Styles 1 to 3 hold 3 rows on the first page and 8 on each later one, so 11 rows fill 2 pages and
// 12 need a third. Style 4 holds 5 and then 10, style 5 holds 7 on every page.
TEST_F(TimeListPrintTest, PagesOfTheTickedRowsByStyle) {
    const struct {
        int ticked, style, pages;
    } cases[] = {{0, 1, 0}, {3, 1, 1},  {4, 1, 2},  {11, 1, 2}, {12, 1, 3}, {5, 4, 1},
                 {6, 4, 2}, {15, 4, 2}, {16, 4, 3}, {7, 5, 1},  {8, 5, 2},  {12, 3, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(TimeListPageCount(c.ticked, c.style), c.pages) << c.ticked << " rows, style " << c.style;

    fillRows(5);
    // Both "0" and an empty mark count as not ticked.
    grid.SetText(Mark, 2, QStringLiteral("0"));
    grid.SetText(Mark, 4, QString());
    SetTimeListPages(state);
    // The list holds grid row numbers, counted from 1, not positions among the ticked rows.
    EXPECT_EQ(state.ticked, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(state.pageFrom, 1);
    EXPECT_EQ(state.pageTo, 1);
    // With no row ticked the range becomes 0 to 0 instead of 1 to 0.
    for (int r = 1; r <= 5; ++r)
        grid.SetText(Mark, r, QString());
    SetTimeListPages(state);
    EXPECT_EQ(state.pageFrom, 0);
    EXPECT_EQ(state.pageTo, 0);
}

TEST_F(TimeListPrintTest, StandardStylesFillEveryFormAndPlaceTheTickedRowsOnTheirPages) {
    putTitle();
    // 16 rows give three pages in each of the four styles: rows 1–3, 4–11 and 12–16 in styles 1 to
    // 3, and rows 1–5, 6–15 and 16 in style 4.
    fillRows(16);
    // Texts 0 to 2 are the recipient, the issue number and the issue era, with the issue year and
    // month in numbers 2 and 3. Text 3 and number 6 are the era and year of the start of ①.
    list.imText[0] = QStringLiteral("東町長");
    list.imText[1] = QStringLiteral("12");
    list.imText[2] = QStringLiteral("令和");
    list.imNumber[2] = 1;
    list.imNumber[3] = 4;
    list.imText[3] = QStringLiteral("平成");
    list.imNumber[6] = 31;
    list.options[GroupRemarkPrice] = 5;
    list.options[GroupMainMark] = 1;
    const struct {
        int style;
        std::vector<const char *> forms;
        // The slot is also the number of rows a later page holds, so page 2 is full in each style.
        int lastRowOnPage2;     // slot of the last ticked row on page 2
        const char *page2First; // lot number of page 2's first row
    } cases[] = {{1, {"SI_OPT_06_01.crf", "SI_OPT_06_02.crf", "SI_OPT_06_02.crf"}, 8, "4"},
                 {2, {"SI_OPT_06_03.crf", "SI_OPT_06_04.crf", "SI_OPT_06_04.crf"}, 8, "4"},
                 {3, {"SI_OPT_06_05.crf", "SI_OPT_06_06.crf", "SI_OPT_06_06.crf"}, 8, "4"},
                 {4, {"SI_OPT_06_07.crf", "SI_OPT_06_08.crf", "SI_OPT_06_08.crf"}, 10, "6"}};
    for (const auto &c : cases) {
        const std::vector<ReportPage> pages = print(c.style);
        ASSERT_EQ(pages.size(), c.forms.size()) << c.style;
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(form(pages[i]), QString::fromUtf8(c.forms[i]));
        // The price point's "日現在" keeps to one line after the day.
        for (const ReportPage &p : pages)
            for (const ReportObject &o : p.objects())
                if (o.text == QStringLiteral("日現在"))
                    EXPECT_EQ(ReportTextLines(o.text, o.font, o.width(), o.height(), o.linePitch, o.zenPitch,
                                              o.hanPitch)
                                  .size(),
                              1)
                        << form(p).toStdString();
        const ReportPage &p1 = pages[0];
        EXPECT_EQ(FieldText(p1, "市区町村"), "東町");
        EXPECT_EQ(FieldText(p1, "提出先"), "東町長");
        EXPECT_EQ(FieldText(p1, "発行年"), "元"); // year 1 of an era
        EXPECT_EQ(FieldText(p1, "発行月"), "4");
        EXPECT_EQ(FieldText(p1, "不動産名称"), "東町鑑定");
        EXPECT_EQ(FieldText(p1, "和暦2"), "平成");
        EXPECT_EQ(FieldText(p1, "年2"), "31");
        // putTitle gives a year and a month but no day; the price date still prints as the 1st.
        EXPECT_EQ(FieldText(p1, "日1"), "1");
        EXPECT_TRUE(FieldText(p1, "特記2").contains("「(3)令和 元年 7月 1日現在標準価格、鑑定価格」"));
        EXPECT_EQ(FieldText(p1, "標準価格1"), "100,001");
        EXPECT_EQ(FieldText(p1, "修正率1_1"), "101.5");
        // Remark choice 5 puts the prices of ①, ② and ③ into remark fields 1 to 3 and the row's
        // own note into field 4, so field 0 is left as it was.
        EXPECT_EQ(FieldText(p1, "備考1_1"), "101,500");
        EXPECT_EQ(FieldText(p1, "備考3_1"), "126,000");
        EXPECT_EQ(FieldText(p1, "備考4_1"), "備1");
        EXPECT_EQ(FieldText(p1, "備考0_1"), ""); // stays as the form has it
        if (c.style >= 2)
            EXPECT_EQ(FieldText(p1, "修正率2_1"), "");  // 0.04 prints as 0.0, which reads as 0
        EXPECT_EQ(texts(p1), QStringList({"Page: 1"})); // 主区分 印刷しない
        const ReportPage &p2 = pages[1];
        EXPECT_EQ(FieldText(p2, "宅地1-1"), QString::fromUtf8(c.page2First));
        EXPECT_EQ(FieldText(p2, "氏名"), "鑑定太郎");
        EXPECT_EQ(FieldText(p2, "特記1"), ""); // 2枚目以降の記載要領欄 印刷しない
        // The last slot of page 2 must hold a lot; a page that broke one row early would leave it
        // blank.
        const QString last = QStringLiteral("宅地%1-1").arg(c.lastRowOnPage2);
        EXPECT_FALSE(FieldText(p2, last).isEmpty()) << c.style;
        // The third page holds the rest, its later slots blank.
        EXPECT_TRUE(FieldText(pages[2], "宅地8-1").isEmpty()) << c.style;
        // The municipality is repeated on later pages here because the option that drops it is not
        // set.
        EXPECT_EQ(FieldText(pages[2], "市区町村"), "東町");
    }
}

TEST_F(TimeListPrintTest, OptionsOfTheHeadsNotesAndQualification) {
    putTitle();
    fillRows(2);
    // A single remark price goes into remark field 0: choice 2 gives the ② price, 102,000.
    list.options[GroupRemarkPrice] = 2; // ②価格のみ
    list.options[GroupNameInBlock] = 1; // 氏名 printed
    list.options[GroupMainMark] = 0;    // 主 printed
    list.options[GroupPageNumber] = 1;  // no page number
    list.options[GroupLocation] = 0;
    state.ini.remarkTitle = 1;
    state.ini.seal = 1;
    // The first entry belongs to ①, whose rate is then left blank even though the grid holds
    // 101.5.
    state.ini.skipRate = {true, false, false};
    // The end of ② is text 6 with numbers 18 to 20. With remarkTitle at 1 it becomes the heading
    // over the remark price.
    list.imText[6] = QStringLiteral("令和"); // end of ②
    list.imNumber[18] = 2;
    list.imNumber[19] = 12;
    list.imNumber[20] = 31;
    gtSettings().IssueNoNoDaiGo = 1;
    std::vector<ReportPage> pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(FieldText(p, "Bikou1"), "(5)令和2年12月31日現在");
    EXPECT_TRUE(FieldVisible(p, "Bikou1"));
    EXPECT_EQ(FieldText(p, "Bikou2"), "標準価格");
    // IssueNoNoDaiGo hides the 第 label and the seal option shows Label29.
    EXPECT_FALSE(FieldVisible(p, "Label第"));
    EXPECT_TRUE(FieldVisible(p, "Label29"));
    EXPECT_EQ(FieldText(p, "氏名"), "鑑定太郎");
    EXPECT_EQ(FieldText(p, "備考0_1"), "102,000");
    EXPECT_EQ(FieldText(p, "修正率1_1"), ""); // １回目印刷しない
    // A text box is drawn for row 2 as well, though its 区分 is empty; the page number box is gone.
    EXPECT_EQ(texts(p), QStringList({"主", ""}));
    // 補 struck out: the dashed rules plus two strike lines.
    const int struck = lines(p);

    // putTitle creates the file only when it is absent. Deleting it first leaves the new title row
    // as the only one.
    QFile::remove(file("SI_01.MDB"));
    putTitle(QStringLiteral("不動産鑑定士"));
    pages = print(1);
    // A full 不動産鑑定士 has no 補 to strike out, so two lines fewer are drawn and the label itself is
    // not changed.
    EXPECT_EQ(lines(pages[0]), struck - 2);
    EXPECT_EQ(FieldText(pages[0], "Label28"), "不動産鑑定士補"); // as the form has it

    QFile::remove(file("SI_01.MDB"));
    putTitle();
    state.ini.qualification = 1; // 補は印刷しない
    pages = print(1);
    EXPECT_EQ(lines(pages[0]), struck - 2);
    // Here 補 is not struck out but taken out of the label, with full-width spaces after the
    // remaining text, so the strike lines are missing again.
    EXPECT_EQ(FieldText(pages[0], "Label28"), "不動産鑑定士　　　");

    QFile::remove(file("SI_01.MDB")); // no title page: the issuer block stays as the form has it
    pages = print(1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], "提出先"), "");
    // The rows do not depend on the title page and are filled without it.
    EXPECT_EQ(FieldText(pages[0], "標準価格2"), "100,002");
}

// Every drawn rule and text of pages 1 and 2 at its place with its pen: the page-number and title rules, the
// dashed rules of styles 1 to 3, the remark rules of style 4, the strike-out of 補 and the 区分 text of each row.
TEST_F(TimeListPrintTest, RulesAndRowTextsAtTheirPlacesByStyleAndPage) {
    putTitle();
    fillRows(16);
    // Each row has its own 区分 text, so a text drawn in the wrong slot or taken from the wrong row
    // is noticed.
    for (int r = 1; r <= 16; ++r)
        grid.SetText(Kubun, r, QStringLiteral("主%1").arg(r));
    list.options[GroupRemarkPrice] = 5;               // ①＋②＋③: style 4 draws its remark rules
    list.options[GroupMainMark] = 0;                  // 主区分 印刷する
    using Line = std::tuple<int, int, int, int, int>; // from x, y, to x, y, pen width
    // a and b bound the starts of the horizontal dashes in x, c is the x of the vertical dashed
    // line.
    struct Dashes {
        int a, b, c;
    };
    const Dashes dashes[] = {{12300, 19300, 15900}, {11500, 17800, 14700}, {10800, 16300, 13600}};
    for (int style = 1; style <= 4; ++style) {
        const std::vector<ReportPage> pages = print(style, 1, 2);
        ASSERT_EQ(pages.size(), 2u);
        for (int p = 1; p <= 2; ++p) {
            SCOPED_TRACE(QStringLiteral("style %1 page %2").arg(style).arg(p).toStdString());
            const ReportPage &page = pages[size_t(p - 1)];
            // A multiset, so that a rule drawn twice fails as well as a missing one. The first
            // entry is the rule under the page number, which is on both pages.
            std::multiset<Line> expected{{25800, 1900, 27800, 1900, 5}};
            // Only later pages have the municipality title and the name at their head, each with
            // its own rule.
            if (p == 2) {
                expected.insert({2200, 1900, 5500, 1900, 5});
                expected.insert({20000, 1900, 24300, 1900, 5});
            }
            if (style <= 3) {
                const Dashes &d = dashes[style - 1];
                // h is the height of the horizontal line and the top of the vertical one; e is the
                // limit for the start of the last vertical dash.
                const int h = p == 1 ? 10300 : 3000, e = p == 1 ? 17800 : 19100;
                // Dashes are 100 long and start every 200. Style 1 has 36 across, from 12300 to
                // 19300. Down page 1 the starts run from 10300 to 17700, since the next, 17900,
                // would pass 17800.
                for (int x = d.a; x <= d.b; x += 200)
                    expected.insert({x, h, x + 100, h, 10});
                for (int y = h; y <= e; y += 200)
                    expected.insert({d.c, y, d.c, y + 100, 10});
            } else {
                for (int j = 1; j <= (p == 1 ? 5 : 10); ++j)
                    for (int m = 1; m <= 4; ++m) {
                        // Four rules 400 apart for each row of 1600. On page 1 the first row has
                        // them at 10400, 10800, 11200 and 11600, the last being the row's lower
                        // edge.
                        const int y = (p == 1 ? 10000 : 3400) + 1600 * (j - 1) + 400 * m;
                        expected.insert({24800, y, 28100, y, 5});
                    }
            }
            // Two short thick lines, 100 apart, strike out 補 in the issuer block, which only page
            // 1 has; in style 4 the block sits 600 higher.
            if (p == 1)
                for (int y : style == 4 ? std::vector<int>{6400, 6500} : std::vector<int>{7000, 7100})
                    expected.insert({24500, y, 25000, y, 30});
            std::multiset<Line> drawn;
            std::vector<std::pair<QString, std::pair<int, int>>> boxes;
            for (const ReportPage::Placed &d : page.drawings()) {
                const PageDrawing &g = d.drawing;
                if (g.kind == PageDrawing::Line) {
                    // A line is recorded as a start with a width and height, while the expected
                    // tuples hold both end points.
                    drawn.insert({g.x, g.y, g.x + g.width, g.y + g.height, g.lineWidth});
                    EXPECT_EQ(g.lineStyle, PageLineStyle(1)); // every pen of the page: style 1, colour 0
                    EXPECT_EQ(g.lineColor, 0u);
                }
                else
                    boxes.push_back({g.text, {g.x, g.y}});
            }
            // This compares the whole set, so an additional line fails too, but the order of
            // drawing does not matter.
            EXPECT_EQ(drawn, expected);
            // The 区分 of slot k at y(k); the page number at 26100, 1500.
            const int slots = style == 4 ? (p == 1 ? 5 : 10) : (p == 1 ? 3 : 8);
            // Ten slots occur only on page 2 of style 4, which begins with row 6; page 2 of the
            // other styles begins with row 4.
            const int first = p == 1 ? 1 : slots == 10 ? 6 : 4;
            // One box for each slot and one for the page number; the texts, unlike the lines, are
            // compared in drawing order.
            ASSERT_EQ(boxes.size(), size_t(slots + 1));
            EXPECT_EQ(boxes[0],
                      (std::pair<QString, std::pair<int, int>>{QStringLiteral("Page: %1").arg(p), {26100, 1500}}));
            for (int k = 1; k <= slots; ++k) {
                // For example, slot 8 on page 2 of style 1 lies at 4500 + 1900 × 7 = 17800 and
                // shows 主11, because 4 + 8 - 1 = 11.
                const int y = style == 4 ? (p == 1 ? 10300 : 3700) + 1600 * (k - 1)
                                         : (p == 1 ? 12000 + 2100 * (k - 1) : 4500 + 1900 * (k - 1));
                EXPECT_EQ(boxes[size_t(k)], (std::pair<QString, std::pair<int, int>>{
                                                QStringLiteral("主%1").arg(first + k - 1), {1700, y}}))
                    << k;
            }
            // Shifts 500 / 500; a later page with its notes printed has no vertical shift.
            EXPECT_DOUBLE_EQ(page.output.originX, 500);
            EXPECT_DOUBLE_EQ(page.output.originY, 500);
        }
    }
    // 0 means that the notes are printed on later pages, so page 2 then carries them and loses its
    // vertical shift while page 1 keeps its own.
    state.ini.laterNotes = 0;
    const std::vector<ReportPage> pages = print(1, 1, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_DOUBLE_EQ(pages[0].output.originY, 500);
    EXPECT_DOUBLE_EQ(pages[1].output.originY, 0);
    EXPECT_TRUE(FieldText(pages[1], "特記1").startsWith("（注１）"));
}

// The remark prices and the remark heading by their options, the skipped rates, the location with the
// municipality, the printed name of an abbreviating work file and an empty price.
TEST_F(TimeListPrintTest, RowFieldsAndTheRemarkHeadingByTheirOptions) {
    putTitle();
    fillRows(1);
    state.ini.remarkTitle = 1; // 価格時点＋標準価格(円/㎡)
    // Fills the end dates of ①, ② and ③. For n = 2 that is text 6 and numbers 18, 19 and 20. The
    // year equals n, so the heading shows which period it was taken from.
    for (int n = 1; n <= 3; ++n) {
        list.imText[size_t(2 * n + 2)] = QStringLiteral("令和");
        list.imNumber[size_t(8 * n + 2)] = n;
        list.imNumber[size_t(8 * n + 3)] = 3;
        list.imNumber[size_t(8 * n + 4)] = 31;
    }
    // Choices 1 to 3 print one price in field 0 under a dated heading. Choices 4 and 5 spread two
    // or three prices over fields 1 to 3 and have no dated heading, as one date could not cover
    // them.
    const struct {
        int remark;
        const char *note0, *note1, *note2, *note3, *heading;
    } remarks[] = {
        {0, "", "", "", "", nullptr},
        {1, "101,500", "", "", "", "(5)令和元年3月31日現在"},
        {2, "102,000", "", "", "", "(5)令和2年3月31日現在"},
        {3, "126,000", "", "", "", "(5)令和3年3月31日現在"},
        {4, "", "101,500", "102,000", "", nullptr},
        {5, "", "101,500", "102,000", "126,000", nullptr},
    };
    for (const auto &c : remarks) {
        SCOPED_TRACE(c.remark);
        list.options[GroupRemarkPrice] = c.remark;
        const std::vector<ReportPage> pages = print(1);
        ASSERT_EQ(pages.size(), 1u);
        const ReportPage &p = pages[0];
        EXPECT_EQ(FieldText(p, "備考0_1"), c.note0);
        EXPECT_EQ(FieldText(p, "備考1_1"), c.note1);
        EXPECT_EQ(FieldText(p, "備考2_1"), c.note2);
        EXPECT_EQ(FieldText(p, "備考3_1"), c.note3);
        EXPECT_EQ(FieldText(p, "備考4_1"), "備1");
        // Bikou1 and Bikou3 appear and vanish together with the dated heading, while Bikou2
        // changes its text between 標準価格 and 備考.
        EXPECT_EQ(FieldVisible(p, "Bikou1"), c.heading != nullptr);
        EXPECT_EQ(FieldVisible(p, "Bikou3"), c.heading != nullptr);
        EXPECT_EQ(FieldText(p, "Bikou2"), c.heading ? "標準価格" : "備考");
        if (c.heading)
            EXPECT_EQ(FieldText(p, "Bikou1"), c.heading);
    }
    // With remarkTitle at 0 the dated heading is absent even for choice 1, which showed it in the
    // table above.
    state.ini.remarkTitle = 0;
    list.options[GroupRemarkPrice] = 1;
    std::vector<ReportPage> pages = print(1);
    EXPECT_FALSE(FieldVisible(pages[0], "Bikou1")) << "the standard heading";

    const struct {
        std::array<bool, 3> skip;
        const char *rate1, *rate3;
    } skips[] = {{{false, false, false}, "101.5", "99.0"}, {{false, true, true}, "101.5", ""}};
    for (const auto &c : skips) {
        state.ini.skipRate = c.skip;
        // Replaces the 0.04 from fillRows, which prints blank anyway and so could not show whether
        // the ② rate was skipped.
        grid.SetText(Rate1 + 2, 1, QStringLiteral("100"));
        pages = print(3);
        // Rates print with one decimal, so the grid's 99 becomes 99.0; a skipped rate leaves its
        // field blank.
        EXPECT_EQ(FieldText(pages[0], "修正率1_1"), c.rate1);
        EXPECT_EQ(FieldText(pages[0], "修正率2_1"), c.skip[1] ? "" : "100.0");
        EXPECT_EQ(FieldText(pages[0], "修正率3_1"), c.rate3);
    }

    // The municipality name is looked up in a code table for the prefecture, so the prefecture
    // number, the folder and the file made below have to agree.
    titleInfo().prefectureNo = 13;
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotCodePath);
    {
        const QString codes = path("CODE_SI/sicd_313.MDB");
        Database db;
        CreateDb_LotCode(3, codes, db);
        ASSERT_TRUE(DB_Open(db, codes));
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２) VALUES (1, 7, '東', '東町')"));
        DB_Close(db);
    }
    // The looked-up name for code 7 is put before the location: 東町 and 東町1番 give 東町東町1番.
    list.options[GroupLocation] = 1; // 市区町村名＋所在
    gtSettings().LotNumberAbbrev = 1;
    grid.SetText(Abbrev, 1, QStringLiteral("東A"));
    // An appraised price of 0 prints as an empty field, not as a 0.
    grid.SetText(AppraisedPrice, 1, QStringLiteral("0"));
    pages = print(1);
    EXPECT_EQ(FieldText(pages[0], "所在地番1"), "東町東町1番");
    EXPECT_EQ(FieldText(pages[0], "鑑定価格1"), "");
    EXPECT_EQ(FieldText(pages[0], "標準価格1"), "100,001");
    EXPECT_EQ(FieldText(pages[0], "宅地1-1"), "東A"); // the printed name in place of the number
    list.options[GroupLocation] = 0;
    grid.SetText(AppraisedPrice, 1, QStringLiteral("150000"));
    pages = print(1);
    EXPECT_EQ(FieldText(pages[0], "所在地番1"), "東町1番");
    EXPECT_EQ(FieldText(pages[0], "鑑定価格1"), "150,000");
}

// The first page's issuer block, the seal and name options, the notes, and the later pages' title and name.
TEST_F(TimeListPrintTest, IssuerBlockNotesAndTheLaterPagesHeads) {
    putTitle();
    // Four rows in style 1 leave one for page 2, enough to check the head of a later page.
    fillRows(4);
    list.imText[0] = QStringLiteral("東町長");
    list.imText[1] = QStringLiteral("77");
    list.imText[2] = QStringLiteral("令和");
    list.imNumber[2] = 2;
    list.imNumber[3] = 11;
    list.imNumber[4] = 3;
    list.options[GroupNotes] = 1;      // 記載要領欄 印刷しない
    list.options[GroupLaterCity] = 1;  // ２枚目以降の市区町村タイトル 印刷しない
    list.options[GroupLaterName] = 1;  // ２枚目以降の鑑定士名 印刷しない
    // The name is left blank for writing by hand, although the title page has one.
    list.options[GroupNameInBlock] = 0; // 手書きする
    state.ini.seal = 0;
    std::vector<ReportPage> pages = print(1);
    ASSERT_EQ(pages.size(), 2u);
    const ReportPage &p1 = pages[0];
    EXPECT_EQ(FieldText(p1, "発行番号"), "77");
    EXPECT_EQ(FieldText(p1, "発行和暦"), "令和");
    EXPECT_EQ(FieldText(p1, "発行年"), "2");
    EXPECT_EQ(FieldText(p1, "発行月"), "11");
    EXPECT_EQ(FieldText(p1, "発行日"), "3");
    EXPECT_EQ(FieldText(p1, "不動産住所"), "東町1-2-3");
    EXPECT_TRUE(FieldVisible(p1, "Label第"));
    EXPECT_FALSE(FieldVisible(p1, "Label29"));
    EXPECT_EQ(FieldText(p1, "氏名"), "");
    EXPECT_EQ(FieldText(p1, "特記1"), "");
    // The era, year and month come from the title page row; year 1 prints as 元, while the issue
    // year 2 above prints as a digit.
    EXPECT_EQ(FieldText(p1, "和暦1"), "令和");
    EXPECT_EQ(FieldText(p1, "年1"), "元");
    EXPECT_EQ(FieldText(p1, "月1"), "7");
    const ReportPage &p2 = pages[1];
    // Both heads are switched off by the two options for later pages, and their rules at height
    // 1900 must go with them.
    EXPECT_EQ(FieldText(p2, "市区町村"), "");
    EXPECT_EQ(FieldText(p2, "氏名"), "");
    // Only the page number's rule is left at the head.
    for (const ReportPage::Placed &d : p2.drawings())
        if (d.drawing.kind == PageDrawing::Line && d.drawing.y == 1900)
            EXPECT_EQ(d.drawing.x, 25800);
}

// The first page was already drawn when the form of the second is found missing, so the call still
// reports success (print checks that) and keeps page 1. The Kumamoto test below shows the other
// case, where not even one page was drawn.
TEST_F(TimeListPrintTest, AMissingFormEndsTheJobWithThePagesDrawn) {
    fillRows(5);
    QFile::remove(ReportFormPath("SI_OPT_06_02.crf"));
    const std::vector<ReportPage> pages = print(1, 1, 2);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(form(pages[0]), "SI_OPT_06_01.crf");
}

TEST_F(TimeListPrintTest, KumamotoPagesSevenLotsEachWithRatiosAndTheFirstMemoKind) {
    putTitle();
    fillRows(8);
    // The key has to match the grid row: municipality 7, 東町, the lot number and the sub-number 2
    // that fillRows writes. Lots 3 to 8 have no register row here and still print.
    putLot(registerFile(), {7, "東町", "1", 2, 0}, {{"分科会", "第3分科会"}, {"用途区分", "住宅地"}});
    putLot(registerFile(), {7, "東町", "2", 2, 0}, {{"分科会", "第9分科会"}});
    putLot(memoFile(), {7, "東町", "1", 2, 0}, {{"代表不動産鑑定士意見", "妥当"}});
    // The start of ① is text 3 with numbers 6 to 8 for year, month and day.
    list.imText[3] = QStringLiteral("令和");
    list.imNumber[6] = 1;
    list.imNumber[7] = 1;
    list.imNumber[8] = 1;
    state.ini.kumamoto = 0; // ﾒﾓ価格用
    std::vector<ReportPage> pages = print(5);
    ASSERT_EQ(pages.size(), 2u);
    const ReportPage &p = pages[0];
    EXPECT_EQ(form(p), "SI_OPT_06_kuma.crf");
    EXPECT_EQ(FieldText(p, "種類"), "（１）");
    EXPECT_EQ(FieldText(p, "メモ・最終"), "メモ価格用");
    EXPECT_EQ(FieldText(p, "期間ａ開始"), "令和元年1月1日");
    EXPECT_EQ(FieldText(p, "現在"), "令和元年7月1日");
    EXPECT_EQ(FieldText(p, "路線タイトル"), "(令和元年相当時価路線価)");
    EXPECT_EQ(FieldText(p, "ブロック名"), "第3分科会"); // the first found is kept
    EXPECT_EQ(FieldText(p, "評価員名"), "鑑定太郎");
    EXPECT_EQ(FieldText(p, "標宅番号Ａ１"), "1 2");
    EXPECT_EQ(FieldText(p, "用途地区１"), "住宅地");
    EXPECT_EQ(FieldText(p, "Ａ価格１"), "100,001");
    // Unlike in the other styles, a rate that rounds to 0 prints here as 0.0 instead of a blank.
    EXPECT_EQ(FieldText(p, "ｂ修正率１"), "0.0");
    // The Ｂ price is the ③ price of the grid, 126,000, and not the ② price of 102,000.
    EXPECT_EQ(FieldText(p, "Ｂ価格１"), "126,000");
    // The ratio is taken to the appraised price: 126,000 / 150,000 = 84.0 percent.
    EXPECT_EQ(FieldText(p, "ＢＣ率１"), "84.0");
    EXPECT_EQ(FieldText(p, "意見１"), "妥当");
    EXPECT_EQ(FieldText(p, "標宅番号Ａ７"), "7 2");
    // Slot 7 closes the first page, so row 8 opens the second and the slot after it stays blank.
    EXPECT_EQ(FieldText(pages[1], "標宅番号Ａ１"), "8 2");
    EXPECT_EQ(FieldText(pages[1], "標宅番号Ａ２"), "");

    // Chosen for the ＡＣ ratio further down: 120,000 / 150,000 = 80.0 percent. Under kind 2 the
    // same ratio must stay blank.
    grid.SetText(StandardPrice, 8, QStringLiteral("120000"));
    state.ini.kumamoto = 2; // 第一回ﾒﾓ用: heads as ﾒﾓ価格用, only the lot, its district, the block and C
    pages = print(5, 2, 2);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], "種類"), "（１）");
    EXPECT_EQ(FieldText(pages[0], "標宅番号Ａ１"), "8 2");
    EXPECT_EQ(FieldText(pages[0], "Ｃ価格１"), "150,000");
    EXPECT_EQ(FieldText(pages[0], "Ａ価格１"), "");
    EXPECT_EQ(FieldText(pages[0], "ＡＣ率１"), "");

    state.ini.kumamoto = 1;
    pages = print(5, 2, 2);
    EXPECT_EQ(FieldText(pages[0], "メモ・最終"), "最終価格用");
    EXPECT_EQ(FieldText(pages[0], "ＡＣ率１"), "80.0");

    list.options[GroupFormStyle] = 4;
    // A range past the last lot is not a failure: the call returns true, with nothing recorded.
    EXPECT_TRUE(DrawTimeListPages(state, 3, 3, kPrintPreview)); // beyond the ticked lots: a job without a page
    EXPECT_TRUE(TakeRecordedPages().empty());
    QFile::remove(ReportFormPath("SI_OPT_06_kuma.crf"));
    // The missing form stops the job before its first page, so the call returns false and no job
    // is recorded.
    EXPECT_FALSE(DrawTimeListPages(state, 1, 2, kPrintPreview));
    EXPECT_TRUE(recordedJobs().empty());
}

TEST_F(TimeListPrintTest, KumamotoPeriodHeadsAndThePdfOfferAtTheEnd) {
    putTitle();
    fillRows(1);
    // The starts and ends of the three periods, each its own era and date.
    const struct {
        // era is the place in imText and first the place of the year in imNumber, followed by
        // month and day. The years lie 4 apart, from 6 to 26, since each date also has a number
        // for its era code before the year.
        int era, first;
        const char *eraName;
        int y, m, d;
        const char *field, *text;
    } periods[] = {{3, 6, "平成", 30, 1, 2, "期間ａ開始", "平成30年1月2日"},
                   {4, 10, "平成", 31, 4, 30, "期間ａ終了", "平成31年4月30日"},
                   {5, 14, "令和", 1, 5, 1, "期間ｂ開始", "令和元年5月1日"},
                   {6, 18, "令和", 2, 6, 3, "期間ｂ終了", "令和2年6月3日"},
                   {7, 22, "令和", 3, 7, 4, "期間ｃ開始", "令和3年7月4日"},
                   {8, 26, "令和", 4, 12, 31, "期間ｃ終了", "令和4年12月31日"}};
    for (const auto &c : periods) {
        list.imText[size_t(c.era)] = QString::fromUtf8(c.eraName);
        list.imNumber[size_t(c.first)] = c.y;
        list.imNumber[size_t(c.first + 1)] = c.m;
        list.imNumber[size_t(c.first + 2)] = c.d;
    }
    state.ini.kumamoto = 1;
    const QString pdf = file("kuma.pdf");
    printJob().gszPdfPath = pdf;
    RecordPrinterAndPreview(true);
    MsgBoxResponder boxes;
    // The box at the end of the job is answered with No; the call must still return true.
    boxes.answer(vbNo, QStringLiteral("ＰＤＦファイルを作成しました。"));
    list.options[GroupFormStyle] = 4;
    // The steps of print are repeated by hand because print draws in preview mode only.
    SetTimeListPages(state);
    EXPECT_TRUE(DrawTimeListPages(state, 1, 1, kPrintPdf));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPdf);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    // 期間Ａ repeats the start of ①, the same date as 期間ａ開始.
    EXPECT_EQ(FieldText(pages[0], "期間Ａ"), "平成30年1月2日");
    for (const auto &c : periods)
        EXPECT_EQ(FieldText(pages[0], c.field), QString::fromUtf8(c.text)) << c.field;
    EXPECT_EQ(FieldText(pages[0], "メモ・最終"), "最終価格用");
    // Kind 1, the final price, is headed （２）, whereas kinds 0 and 2 are headed （１）.
    EXPECT_EQ(FieldText(pages[0], "種類"), "（２）");
}

// The lot number and the first sub-number are joined by a space, which stays even when the lot
// number is empty (" 3"); a second sub-number follows after a full-width dash. In these cases
// sideA is true exactly when there is a lot number.
TEST(TimeListKumamotoTest, LotNumberTextAndItsField) {
    const struct {
        const char *lotNo;
        double no1, no2;
        const char *text;
        bool sideA;
    } cases[] = {{"12", 0, 0, "12", true},
                 {"12", 3, 0, "12 3", true},
                 {"", 0, 5, "5", false},
                 {"", 3, 0, " 3", false},
                 {"12", 3, 5, "12 3－5", true}};
    for (const auto &c : cases) {
        const KumamotoLotNumber n = KumamotoLotNumberText(QString::fromUtf8(c.lotNo), c.no1, c.no2);
        EXPECT_EQ(n.text, QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(n.sideA, c.sideA) << c.text;
    }
}

} // namespace time_list_print_test
} // namespace doza::test

namespace doza::test {
namespace {

using namespace time_list;

// The price-information text needs a ticked row and the era code, year and month of the start of ① or the end
// of ①, ② or ③.
TEST(TimeListPriceTextCheck, NeedsATickAndOneDateOfThePeriods) {
    // Column 1 holds the tick, as the change to "0" at the end shows.
    GridModel grid;
    grid.SetMaxCols(22);
    grid.SetMaxRows(1);
    grid.SetText(1, 1, QStringLiteral("1"));
    const struct {
        // Each date begins at 5, 9, 13, 17, 21 or 25 with era code, year and month; the day at the
        // fourth place is not required. Starts of ② and ③ (13 and 21) do not count, nor does a
        // date that lacks its year, as in {9, 11}, or its month, as in {5, 6}.
        std::vector<size_t> set; // inputs given a value
        bool ready;
    } cases[] = {
        {{5, 6, 7}, true},     {{9, 10, 11}, true}, {{17, 18, 19}, true}, {{25, 26, 27}, true}, {{13, 14, 15}, false},
        {{21, 22, 23}, false}, {{5, 6}, false},     {{9, 11}, false},     {{}, false},
    };
    for (const auto &c : cases) {
        // A new screen for each case, so dates set by an earlier case cannot make a later one
        // ready.
        TimeRateListScreen screen;
        screen.grid = &grid;
        for (size_t i : c.set)
            screen.imNumber[i] = 1;
        MsgBoxResponder boxes;
        if (!c.ready)
            boxes.answer(vbOK, QStringLiteral("時点修正期間が入力されていません。"));
        EXPECT_EQ(CheckPriceTextReady(screen), c.ready) << c.set.size() << " from " << (c.set.empty() ? 0 : c.set[0]);
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The date is complete this time, so the missing tick alone has to cause the refusal, with its
    // own message.
    grid.SetText(1, 1, QStringLiteral("0"));
    TimeRateListScreen screen;
    screen.grid = &grid;
    screen.imNumber[5] = screen.imNumber[6] = screen.imNumber[7] = 1;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("対象データにチェックをつけてください。"));
    EXPECT_FALSE(CheckPriceTextReady(screen));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza::test
