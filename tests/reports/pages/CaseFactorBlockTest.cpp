/*
 * Draws the case factor block into one numbered case slot of the 補足2 page and compares the field
 * texts with exact strings. A test stores its case rows first; drawSlot then sets the style, loads
 * a new form, draws and returns the page. Style and print options live in the global gtSettings(),
 * so a change made in a test also holds for its later draws. The last two tests do without
 * drawSlot: one goes through the installed hook, the other writes to a workbook sheet.
 */
#include "reports/pages/CaseFactorBlock.h"

#include "CaseCardFixture.h"
#include "reports/output/ReportForm.h"
#include "reports/output/Workbook.h"
#include "reports/pages/CaseCard.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace {

// The block is drawn straight onto a copy of the shipped 補足2 form whose fields all start as "form", so a
// field the block leaves alone is told apart from one it empties.
class CaseFactorBlockTest : public CaseCardFixture {
protected:
    void SetUp() override {
        CaseCardFixture::SetUp();
        createCaseDb();
        giPageKind() = kPageSupp2;
    }
    // Loads the form anew on each call, so text drawn for an earlier slot cannot show up in a
    // later page. If the form does not load, the error is reported as a test failure and an empty
    // pointer comes back.
    std::unique_ptr<ReportPage> drawSlot(const QString &formFile, int style, const QString &kanri1, double kanri2,
                                         int slot) {
        gtSettings().SummaryStyleNo = style;
        QString error;
        std::optional<ReportForm> form = LoadReportForm(ReportFormPath(formFile), &error);
        EXPECT_TRUE(form) << error.toStdString();
        if (!form)
            return {};
        for (ReportObject &o : form->objects)
            if (o.kind == ReportObjectKind::Field)
                o.text = U("form");
        // The ruled lines of the case columns belong to the case comparison's part of the page.
        for (const char *line : {"Line取引1", "Line取引2", "Line取引3"}) {
            ReportObject o;
            o.kind = ReportObjectKind::Line;
            o.name = U(line);
            form->objects.push_back(o);
        }
        auto page = std::make_unique<ReportPage>(*form, ReportFormPath(formFile));
        PageDrawCall call;
        call.key = lot();
        PageContext ctx{call};
        ctx.page = page.get();
        ctx.mode = kPrintPreview;
        DrawCaseFactorBlock(ctx, kanri1, kanri2, slot);
        EXPECT_TRUE(page->unknownNames().isEmpty()) << page->unknownNames().join(',').toStdString();
        return page;
    }
    static QString text(const ReportPage &page, const QString &field) { return FieldText(page, field); }
};

TEST_F(CaseFactorBlockTest, StandardStyleFrontageLinesAndConditions) {
    // 街路接面道路 set to 1 gives the no-road text. With no figures stored, the monthly rate and the
    // factor print as 0.00 and 0.0.
    addCase(U("N"), 1, {{"街路接面道路", 1}, {"類型", "建付地"}, {"その他類型", ""}, {"事情の有無", "無"}}, {});
    // The last number of each triple is the value, the first two select the item: {2, 0, 6} comes
    // out as 6 m on the first line, {3, 8, 4} as 4 m on the second and {4, 8, -2.5} as the 街路
    // factor. その他 for 街路駅前区分 prints nothing.
    addCase(U("F3"), 1,
            {{"街路方位", "南"},
             {"街路駅前区分", "その他"},
             {"舗装の状態", "未舗装"},
             {"街路種類", "市道"},
             {"接面方位1", "東"},
             {"接面状況", "角地"},
             {"限定価格", "隣地併合"}},
            {{2, 0, 6}, {3, 8, 4}, {4, 3, 0.25}, {4, 8, -2.5}, {4, 9, 3}});
    addCase(U("F4"), 1,
            {{"街路方位", "北"},
             {"街路駅前区分", "駅前広場"},
             {"舗装の状態", "舗装"},
             {"接面方位3", "西"},
             {"接面状況", "中間画地"}},
            {{3, 10, 1500}});
    auto none = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, U("N"), 1, 1);
    EXPECT_EQ(text(*none, U("取引接面道路1_1")), U("接面道路なし"));
    for (const char *suffix : {"_2", "_3", "_4", "_5"})
        EXPECT_EQ(text(*none, U("取引接面道路1") + U(suffix)), U("form")) << suffix;
    EXPECT_EQ(text(*none, U("取引類型1")), U("建付地"));
    EXPECT_EQ(text(*none, U("取引事情内容1")), U("正常"));
    EXPECT_EQ(text(*none, U("取引月率変動率1")), U("0.00"));
    EXPECT_EQ(text(*none, U("取引-標準-街路1")), U("0.0"));

    auto three = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, U("F3"), 1, 2);
    const char *lines3[] = {"南6 m未舗装市道", "東4 m", "", "角地", "form"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text(*three, U("取引接面道路2_") + QString::number(i + 1)), U(lines3[i])) << i;
    EXPECT_EQ(text(*three, U("取引事情内容2")), U("隣地併合"));
    EXPECT_EQ(text(*three, U("取引月率変動率2")), U("+0.25"));
    EXPECT_EQ(text(*three, U("取引-標準-街路2")), U("-2.5"));
    EXPECT_EQ(text(*three, U("取引-標準-交通2")), U("+3.0"));

    // Set after the first two draws, whose expected -2.5 and 0.0 belong to the settings the
    // fixture leaves. With SalesSupplementNoPointZero on, the zero factor below prints as 0.
    gtSettings().SalesPrintMinusTriangle = 1;
    gtSettings().SalesSupplementNoPointZero = 1;
    auto four = drawSlot(U("QvSI_F-5_08.crf"), kStyleStandard, U("F4"), 1, 4);
    const char *lines4[] = {"北駅前広場", "", "", "西1.5 ㎞", ""}; // the middle lot leaves _5 empty
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text(*four, U("取引接面道路4_") + QString::number(i + 1)), U(lines4[i])) << i;
    EXPECT_EQ(text(*four, U("取引-標準-街路4")), U("0"));
}

TEST_F(CaseFactorBlockTest, StandardStyleTrafficAndZoningLines) {
    addCase(U("T0"), 1, {{"防火地域", "準防火地域"}, {"自然公園法", "国立公園"}, {"主たる用途地域", "無"}}, {});
    // 市街化調整区域 shortens to a bracketed prefix on the zone name, {3, 18, 50} and {3, 20, 100} share
    // one line as (50,100), and {3, 12, 1} with {3, 13, 10} complete 高度地区 to 高度地区1種10m. The
    // entries of 無 print nothing.
    addCase(U("T1"), 1,
            {{"最寄り駅", "東町"},
             {"最寄り駅方位", "北"},
             {"最寄り駅近接区分", "近接"},
             {"区域区分", "市街化調整区域"},
             {"主たる用途地域", "１低専"},
             {"防火地域", "無"},
             {"地域地区1", "高度地区"},
             {"地域地区高度1", "無"}},
            {{2, 2, 800}, {3, 18, 50}, {3, 20, 100}, {3, 12, 1}, {3, 13, 10}});
    addCase(U("T2"), 1, {{"最寄りバス停", "東町"}, {"最寄りバス停方位", "南"}}, {{2, 4, 250}});

    auto zoning = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, U("T0"), 1, 1);
    EXPECT_EQ(text(*zoning, U("取引交通施設1")), U("form")); // no station, no bus stop
    // A zone of 無 takes no line, so the fire zone moves up to the first. The park name loses its
    // last character, and unused lines are emptied.
    const char *law0[] = {"準防火地域", "国立公", "", "", "", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(*zoning, U("取引法令規制1_") + QString::number(i + 1)), U(law0[i])) << i;

    auto station = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, U("T1"), 1, 2);
    // Name, 駅, direction and 方 form the first line; distance and 近接 follow, each after a blank
    // line. A missing part takes its blank line with it, as in the bus stop text below.
    EXPECT_EQ(text(*station, U("取引交通施設2")), U("東町駅北方\r\n\r\n800 m\r\n\r\n近接"));
    const char *law1[] = {"｢調区｣１低専", "(50,100)", "高度地区1種10m", "", "", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(*station, U("取引法令規制2_") + QString::number(i + 1)), U(law1[i])) << i;

    auto bus = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, U("T2"), 1, 3);
    EXPECT_EQ(text(*bus, U("取引交通施設3")), U("東町停留所南方\r\n\r\n250 m"));

    gtSettings().SalesSupplementAlwaysBusStop = 1; // the bus stop even without one: its distance only
    auto always = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, U("T0"), 1, 1);
    EXPECT_EQ(text(*always, U("取引交通施設1")), U(""));
}

TEST_F(CaseFactorBlockTest, TokyoStyleItems) {
    // Where 類型 or 地域地区2 is その他, the text stored beside it prints in its place: 底地 and 景観地区. With
    // 規模区分 at 1, 基準容積率 shows the 300 of {3, 26, 300}, not the 200 of {3, 21, 200}; case T in the
    // next test has no 規模区分 and shows its {3, 21} value.
    addCase(U("R"), 1,
            {{"類型", "その他"},
             {"その他類型", "底地"},
             {"街路接面道路", 1},
             {"街路駅前区分", "駅前"},
             {"高低差", "高低差"},
             {"最寄り駅線", "東西"},
             {"最寄り駅", "東町"},
             {"最寄り駅近接区分", "駅前広場接面"},
             {"地域地区1", "高度地区"},
             {"地域地区高度1", "最高限"},
             {"地域地区2", "その他"},
             {"その他の時2", "景観地区"},
             {"規模区分", 1}},
            {{2, 0, 5.5}, {3, 5, 1.5}, {3, 6, 3}, {3, 0, 123.45}, {3, 21, 200}, {3, 26, 300}, {3, 13, 20}});
    addCase(U("S"), 1, {{"高低差", "高低差"}, {"最寄り駅", ""}}, {{3, 6, 2}, {2, 3, 0}, {2, 2, 450}});
    auto page = drawSlot(U("QvSI_F-5_13_2024.crf"), kStyleTokyo, U("R"), 1, 1);
    const struct {
        const char *field, *text;
    } expected[] = {
        {"類型1", "底地"},
        {"接面方位1", "接面道路なし"},
        {"幅員1", "駅前5.5"},
        {"高低差1", "高低差(1.5～3m)"},
        {"地積1", "123.45"},
        {"最寄駅1", "東西線東町駅"},
        {"直線距離1", "駅前広場接面"},
        {"道路距離1", "form"},
        {"基準容積率1", "300"},
        {"その他地域等1", "高度地区最高限20 m\r\n景観地区"},
        {"取引-標準-街路1", "0.0"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(text(*page, U(e.field)), U(e.text)) << e.field;
    // For 駅前広場接面 the distance field carries words instead of a number, and the block changes its
    // alignment and character width too.
    const ReportObject *near = page->object(U("直線距離1"));
    EXPECT_EQ(near->alignment, kAlignCentre);
    EXPECT_EQ(near->font.zenWidth, 210);
    for (const char *line : {"Line取引1", "Line取引2", "Line取引3"})
        EXPECT_FALSE(page->object(U(line))->visible) << line;

    auto zero = drawSlot(U("QvSI_F-5_13_2024.crf"), kStyleTokyo, U("S"), 1, 2);
    EXPECT_EQ(text(*zero, U("高低差2")), U("高低差(0～2m)")); // a zero bound is printed
    EXPECT_EQ(text(*zero, U("直線距離2")), U("form"));        // no station and no distance
    EXPECT_EQ(text(*zero, U("道路距離2")), U("450"));
}

TEST_F(CaseFactorBlockTest, TokyoStyleFrontagesZoningAndRatiosPrintTheirZerosAsTheirFormatsGive) {
    // 接面方位1 to 3 print one field further on, in 接面方位2 to 4, and the widths go with them: {3, 10,
    // 2.56} rounds to 2.6 in 幅員4. The second frontage has no stored width, so 幅員3 reads 0.0.
    addCase(U("T"), 1,
            {{"接面方位1", "東"},
             {"接面方位2", "西"},
             {"接面方位3", "北"},
             {"セットバック", "要"},
             {"主たる用途地域", "1住"},
             {"防火地域", "準防"}},
            {{3, 3, 12.34},
             {3, 8, 4},
             {3, 10, 2.56},
             {3, 2, 15.5},
             {3, 11, 1234.5},
             {3, 18, 60},
             {3, 19, 70},
             {3, 20, 200},
             {3, 21, 160},
             {2, 1, 35.24},
             {2, 2, 450},
             {2, 3, 380}});
    // The station name also makes the distances print as 0; case S, which has no station, left its
    // zero 直線距離 untouched.
    addCase(U("Z"), 1, {{"最寄り駅", "東町"}}, {});
    auto page = drawSlot(U("QvSI_F-5_13_2024.crf"), kStyleTokyo, U("T"), 1, 1);
    auto zero = drawSlot(U("QvSI_F-5_13_2024.crf"), kStyleTokyo, U("Z"), 1, 2);
    // A missing value ends in one of three ways: a zero in the field's own format (0.0, 0.00 or
    // 0), an emptied field, or, for 特定道路, a field left alone. One shared rule for zeros would
    // break this table.
    const struct {
        const char *field, *text, *zeroText;
    } expected[] = {
        {"間口", "12.3", "0.0"},
        {"奥行", "0.0", "0.0"},
        {"接面方位2", "東", ""},
        {"接面方位3", "西", ""},
        {"接面方位4", "北", ""},
        {"幅員2", "4.0", "0.0"},
        {"幅員3", "0.0", "0.0"},
        {"幅員4", "2.6", "0.0"},
        {"私道", "15.50", ""},
        {"ｾｯﾄﾊﾞｯｸ", "要", ""},
        {"ｾｯﾄﾊﾞｯｸ地積", "1,234.50", "0.00"},
        {"用途地域", "1住", ""},
        {"防火規制", "準防", ""},
        {"指定建蔽率", "60", ""},
        {"基準建蔽率", "70", ""},
        {"指定容積率", "200", ""},
        {"基準容積率", "160", ""},
        {"特定道路", "35.2", "form"},
        {"直線距離", "380", "0"},
        {"道路距離", "450", "0"},
    };
    for (const auto &e : expected) {
        // The table names omit the slot digit: 接面方位2 becomes 接面方位21 here, which is item 2 of slot
        // 1.
        EXPECT_EQ(text(*page, U(e.field) + "1"), U(e.text)) << e.field;
        EXPECT_EQ(text(*zero, U(e.field) + "2"), U(e.zeroText)) << e.field;
    }
}

TEST_F(CaseFactorBlockTest, OtherStylesGetTheCommonItemsOnlyAndAMissingCaseNothing) {
    addCase(U("C"), 1, {{"類型", "更地"}, {"事情の内容", "売り急ぎ"}}, {{4, 13, 1.25}});
    auto farm = drawSlot(U("QvSI_F-5.crf"), kStyleFarmland, U("C"), 1, 1);
    EXPECT_EQ(text(*farm, U("取引類型1")), U("form"));
    EXPECT_EQ(text(*farm, U("取引事情内容1")), U("売り急ぎ"));
    // 1.25 is exact in binary, so this tie must round away from zero; rounding ties to even would
    // give +1.2.
    EXPECT_EQ(text(*farm, U("取引-標準-その他1")), U("+1.3"));

    // A blank key and a key without a stored row both leave the field untouched, not emptied.
    for (const auto &[kanri1, kanri2] : {std::pair{U("  "), 0.0}, std::pair{U("nokey"), 9.0}}) {
        auto nothing = drawSlot(U("QvSI_F-5.crf"), kStyleStandard, kanri1, kanri2, 1);
        EXPECT_EQ(text(*nothing, U("取引事情内容1")), U("form"));
    }
}

TEST_F(CaseFactorBlockTest, InstallerPutsTheBlockBehindTheHook) {
    addCase(U("C"), 1, {{"事情の内容", "売り急ぎ"}}, {});
    // Has to run before H24_CaseFactorBlock, which reaches the block through the hook set here.
    InstallCaseCardBlocks();
    gtSettings().SummaryStyleNo = kStyleStandard;
    std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U("QvSI_F-5.crf")));
    ASSERT_TRUE(form);
    ReportPage page(*form);
    PageDrawCall call;
    PageContext ctx{call};
    ctx.page = &page;
    ctx.mode = kPrintPreview;
    H24_CaseFactorBlock(ctx, U("C"), 1, 3);
    EXPECT_EQ(page.object(U("取引事情内容3"))->text, U("売り急ぎ"));
}

} // namespace
} // namespace doza::test

namespace doza::test {
namespace {

// In print mode 3 the block fills the 補足2 sheet of the shipped workbook, whose names come from the page form.
TEST_F(CaseFactorBlockTest, WorkbookModeFillsTheSupplementSheet) {
    addCase(U("W"), 1, {{"形状", "長方形"}, {"事情の有無", "無"}}, {{4, 10, -1.5}});
    gtSettings().SummaryStyleNo = kStyleStandard;
    std::unique_ptr<Workbook> book;
    ASSERT_TRUE(Excel_OpenWorkbook(book, ExcelFolder() + U("/2027標準様式.xls")));
    SheetRef sheet;
    ASSERT_TRUE(Excel_GetSheet(book.get(), sheet, U("補足2")));
    PageDrawCall call;
    call.mode = kPrintWorkbook;
    PageContext ctx{call};
    ctx.sheet = sheet;
    ctx.mode = kPrintWorkbook;
    DrawCaseFactorBlock(ctx, U("W"), 1, 2);
    // Follows a field to its cell: the mapped name, the named range, then the range's first cell.
    // Both indexes are raised by one for Excel_CellText, which takes the column before the row.
    auto cellOf = [&](const QString &field) {
        const QString name = Excel_MapFieldName(sheet, field);
        EXPECT_FALSE(name.isEmpty()) << field.toStdString();
        const CellRange r = sheet.get()->localNames.value(name);
        return Excel_CellText(sheet, r.col1 + 1, r.row1 + 1);
    };
    EXPECT_EQ(cellOf(U("取引形状2")), U("長方形"));
    EXPECT_EQ(cellOf(U("取引事情内容2")), U("正常"));
    EXPECT_EQ(cellOf(U("取引-標準-環境2")), U("-1.5"));
}

} // namespace
} // namespace doza::test
