// The development case pages as they are painted: each value inside the cell of the form's rules that its
// caption heads, on the list and on the back of a duplex sheet.
#include "grid/GridModel.h"
#include "reports/development/DevCardPage1.h"
#include "reports/development/DevCardPage1Maru.h"
#include "reports/development/DevCardPage2.h"
#include "reports/development/DevCardPage2Maru.h"
#include "reports/development/DevCardPage3.h"
#include "reports/development/DevListPrint.h"
#include "reports/development/DevPrintFixture.h"
#include "support/PageCells.h"

namespace doza::test {
namespace {

// Gives the cell checks a case with all the items filled, since a blank item would leave its cell
// untested.
class DevPageCellsTest : public DevPrintFixture {
protected:
    // A case with every item the list line prints, figures of their usual size.
    static CardBuffer completeCase(const CaseKey &key) {
        CardBuffer c = card(key);
        c.setText(U("ImT_Z01_1"), 2, U("造成"));
        c.setNumber(U("ImN_Z01_1"), 4, 12);
        c.setText(U("ImT_Z01_1"), 6, U("緑町二丁目3番4"));
        c.setNumber(U("ImN_Z01_1"), 8, 12345.67);
        // Seventeen figures for items 0 to 16, all different, so a printed text points to one
        // item. Items 2 and 7 are rates and print with a sign and two decimals: 0.25 as +0.25,
        // -0.5 as -0.50.
        const double figures[] = {21000, 101.5, 0.25, 102.5, 22000, 15000, 98.5, -0.5, 99.5, 14500,
                                  3000,  97.5,  0.75, 96.5,  2900,  72.5,  33000};
        for (int i = 0; i <= 16; ++i)
            c.setNumber(U("ImN_Z01_5"), i, figures[i]);
        for (int i = 0; i <= 5; ++i)
            c.setText(U("ImT_Z01_4"), i, U("内容%1").arg(i + 1));
        // Seven figures against six texts: 90 to 92 go with 内容1 to 内容3 and 94 to 96 with 内容4 to
        // 内容6. Item 3, the 93, belongs to neither group and isn't looked for.
        for (int i = 0; i <= 6; ++i)
            c.setNumber(U("ImN_Z01_4"), i, 90 + i);
        return c;
    }
};

constexpr CellOf kColumn = CellOf::Column, kSame = CellOf::Same, kWith = CellOf::WithValue, kApart = CellOf::Apart;

TEST_F(DevPageCellsTest, ListLinesStandUnderTheirHeadingsOnBothSidesOfTheSheet) {
    GridModel list;
    list.SetMaxCols(3);
    // A page holds eight lines, so the ninth case is what brings a second page, the back of the
    // sheet.
    list.SetMaxRows(9);
    for (int r = 1; r <= 9; ++r) {
        list.SetText(1, r, U("1"));
        list.SetText(2, r, U("中央"));
        list.SetText(3, r, QString::number(r));
        // All nine cases carry the same figures, so one table of expectations serves the full
        // front and the single line on the back.
        addCase({U("中央"), double(r)}, completeCase({U("中央"), double(r)}));
    }
    DevListPrinter printer;
    printer.options.mode = kPrintPreview;
    printer.options.SSCheck1 = false;
    printer.PRN_MAIN(list, 1);
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    // Each entry names a printed text, a second text to measure it against, and how their cells
    // relate. In the kWith and kApart rows the second text is itself a value: 90.0 has to stand
    // with 内容1 and away from 内容2, which catches a figure that slips to the neighbouring item.
    const std::vector<ValueAt> values = {
        {U("造成"), U("事例番号"), kColumn},
        {U("12"), U("事例番号"), kColumn},
        {U("緑町二丁目3番4"), U("所在地番／造成全面積(㎡)"), kColumn},
        {U("12,345.67"), U("所在地番／造成全面積(㎡)"), kColumn},
        {U("21,000"), U("素地価格(円/㎡)／補正後"), kColumn},
        {U("22,000"), U("素地価格(円/㎡)／補正後"), kColumn},
        {U("101.5"), U("事情・時点／変動率"), kColumn},
        {U("102.5"), U("事情・時点／変動率"), kColumn},
        {U("+0.25"), U("事情・時点／変動率"), kColumn},
        {U("15,000"), U("造成工事費／補正後"), kColumn},
        {U("14,500"), U("造成工事費／補正後"), kColumn},
        {U("98.5"), U("標準化・時点／変動率"), kColumn},
        {U("99.5"), U("標準化・時点／変動率"), kColumn},
        {U("-0.50"), U("標準化・時点／変動率"), kColumn},
        {U("3,000"), U("付帯費用／補正後"), kColumn},
        {U("2,900"), U("付帯費用／補正後"), kColumn},
        {U("72.5"), U("有効宅地化率／再調達原価"), kColumn},
        {U("33,000"), U("有効宅地化率／再調達原価"), kColumn},
        {U("内容1"), U("造成標準化"), kSame},
        {U("90.0"), U("内容1"), kWith},
        {U("90.0"), U("内容2"), kApart},
        {U("91.0"), U("内容2"), kWith},
        {U("91.0"), U("内容3"), kApart},
        {U("92.0"), U("内容3"), kWith},
        {U("内容4"), U("付帯標準化"), kSame},
        {U("94.0"), U("内容4"), kWith},
        {U("94.0"), U("内容5"), kApart},
        {U("95.0"), U("内容5"), kWith},
        {U("95.0"), U("内容6"), kApart},
        {U("96.0"), U("内容6"), kWith},
    };
    for (const ReportPage &p : pages) {
        // Comparing addresses works because the loop takes the pages by reference; a copy would be
        // reported as the back every time.
        SCOPED_TRACE(&p == &pages.front() ? "front" : "back");
        ExpectValuesInTheirCells(p, values);
    }
}

// The three card pages of a confidential case, plain and with ○ marks: no value over a rule or a caption (the
// ringed 秘 of page 2 clear of the page's title).
TEST_F(DevPageCellsTest, CardPagesKeepTheirValuesInTheirCells) {
    CardBuffer c = completeCase({U("中央"), 4});
    // Cleared together with setting item 3, so the two options are never on at once, whatever
    // card() put there.
    c.setNumber(U("SSOption_Z01_1"), 2, 0);
    c.setNumber(U("SSOption_Z01_1"), 3, 1); // 9.非公開
    // Pairs each form with the function that draws it. Pages 1 and 2 come in a plain and a ○ form,
    // page 3 in one form.
    const std::pair<const char *, void (*)(const DevCardPageCall &)> pages[] = {
        {kDevPage1Form, PRN_01_1}, {kDevPage1MaruForm, PRN_01_4}, {kDevPage2Form, PRN_01_2},
        {kDevPage2MaruForm, PRN_01_5}, {kDevPage3Form, PRN_01_3}};
    for (const auto &[form, drawer] : pages) {
        SCOPED_TRACE(form);
        const ReportPage p = draw(drawer, c);
        // Confirms the form first, because the cells checked next are those of that form's rules.
        EXPECT_EQ(QFileInfo(p.path()).fileName(), U(form));
        // With no expected pairs, just the general check on values against rules and captions is
        // left, so the texts needn't be listed for each form.
        ExpectValuesInTheirCells(p, {});
    }
}

} // namespace
} // namespace doza::test
