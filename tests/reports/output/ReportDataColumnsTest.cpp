/*
 * Checks the columns of the appraisal data output one cell at a time. A test puts field values
 * into `site` under a data source, sets switches in `st` and `ctx`, and reads a column by its
 * 1-based number through `cell()` or `text()`, which run `ComposeDataCell` on the column's entry
 * in `AppraisalDataColumns()`. Nothing is cached in the fixture, so a cell reflects whatever was
 * set before the read. Values stay in place until the test overwrites them, so the order of the
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/PrintFormat.h"
#include "lots/ReportConditionTexts.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/ReportDataColumns.h"
#include "common/SettingsRecord.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

using S = DataSource;

class ReportDataColumnsTest : public test::TestEnv {
protected:
    // The derived clean-up goes first and the base fixture's last, the reverse of how a fixture is
    // built up.
    void TearDown() override {
        ResetSettings();
        test::TestEnv::TearDown();
    }
    // The cell of grid column `no` (1-based).
    DataCell cell(int no) const { return ComposeDataCell(AppraisalDataColumns().at(size_t(no - 1)), site, ctx, st); }
    // Drops the numeric flag and the decimals. Tests that care whether a cell is a number compare
    // the whole `DataCell` from `cell()` instead.
    QString text(int no) const { return cell(no).text; }

    // The three inputs of `ComposeDataCell`. GoogleTest builds a new fixture for each test, so
    // they start out fresh there and carry nothing over from another test.
    SiteValues site;
    AppraisalDataContext ctx;
    SettingsRecord st;
};

// The other tests address columns by bare number, so a column inserted or removed would shift what
// they read. The sample includes both sides of several boundaries, such as 145 and 146 between the
// two kinds of point and 196 and 197 between 様式3 and 様式4, so that a shift shows near the place
// where it starts.
TEST_F(ReportDataColumnsTest, HeadingsFollowTheFormsInOrder) {
    const auto &c = AppraisalDataColumns();
    // Fatal on purpose: the loop below indexes the list up to 256 without a range check.
    ASSERT_EQ(c.size(), 257u);
    const std::pair<int, const char *> expected[] = {
        {1, "提出先"},
        {23, "様式1－(1)標準宅地番号"},
        {34, "様式2－取引事例比較法ａ－(4)所在"},
        {41, "様式2－取引事例比較法ａ－(11)事例地の個別的要因の標準化補正"},
        {52, "様式2－取引事例比較法ｂ－(11)事例等の個別的要因の標準化補正"},
        {66, "様式2－取引事例比較法ｃ－(14)比準した価格"},
        {76, "様式2－収益還元法－(23)還元利回り - ｒ"},
        {102, "様式2－原価法－(46)1㎡当たり積算価格"},
        {107, "様式3－標準地－(47)標準地番号"},
        {111, "様式3－標準地－(49)時点修正－内訳1"},
        {133, "様式3－標準地－(50)標準化補正－格差6"},
        {145, "様式3－標準地－(52)規準価格(円/㎡)"},
        {146, "様式3－基準地－(47)基準地番号"},
        {184, "様式3－基準地－(52)比準価格(円/㎡)"},
        {196, "様式3－鑑定評価額－(58) 1平方メートル当たり価格(円/㎡)"},
        {197, "様式4－(1)標準宅地番号"},
        {209, "様式4－交通・接近条件－(10)最寄駅への距離－駅"},
        {223, "様式4－交通・接近条件－(14)幹線道路への距離(工業地域)－道路・直線"},
        {257, "様式4－(43)最有効使用"},
    };
    for (const auto &[no, heading] : expected)
        EXPECT_EQ(c[size_t(no - 1)].heading, QString::fromUtf8(heading)) << no;
}

// A site number leaves out its empty parts: a zero number goes together with its hyphen, and an
// empty name goes together with its space. So ("", 0, 3) gives "3" and ("中央", 12, 0) gives "中央
// 12".
TEST_F(ReportDataColumnsTest, SiteNumberAndFieldCells) {
    EXPECT_EQ(SiteNumberJoin("", 0, 3), "3");
    EXPECT_EQ(SiteNumberJoin("中央", 1, 2), "中央 1-2");
    EXPECT_EQ(SiteNumberJoin("", 12, 0), "12");
    EXPECT_EQ(SiteNumberJoin("中央", 12, 0), "中央 12");

    // 様式1 to 様式3 number the site by the list's key, 様式4 by the register's own row.
    site.set(S::Lot, "標準宅地番号", "中央");
    site.set(S::Lot, "標準宅地番号１", 1.0);
    site.set(S::Lot, "標準宅地番号２", 2.0);
    for (int no : {23, 30, 103})
        EXPECT_EQ(text(no), "中央 1-2") << no;
    EXPECT_EQ(text(197), "") << "no register row";
    site.set(S::Register, "標準宅地番号", "中央");
    site.set(S::Register, "標準宅地番号１", 1.0);
    site.set(S::Register, "標準宅地番号２", 2.0);
    EXPECT_EQ(text(197), "中央 1-2");

    // A null, a zero and a text that is "0" once its spaces are ignored all become the default
    // empty cell. The decimals of a number travel beside the text and do not pad it: 1234.5 with 2
    // stays "1234.5". A text is not turned into a number even when it looks like one, and its
    // decimals fall back to 0.
    EXPECT_EQ(FieldCell(QVariant(), 0), DataCell{});
    EXPECT_EQ(FieldCell(0.0, 1), DataCell{});
    EXPECT_EQ(FieldCell(QString(" 0 "), 0), DataCell{});
    EXPECT_EQ(FieldCell(1234.5, 2), (DataCell{"1234.5", true, 2}));
    EXPECT_EQ(FieldCell(QString("12"), 2), (DataCell{"12", false, 0}));
}

TEST_F(ReportDataColumnsTest, CaseColumns) {
    const struct {
        QVariant year, month;
        const char *expected;
    } times[] = {{5, 10, "5．10"}, {0, 10, ""}, {5, 0, ""}, {QVariant(), 3, ""}};
    // Year and month are printed as a pair joined by a full-width point. A zero or null in either
    // one empties the cell, so no half date such as "5．" appears.
    for (const auto &t : times) {
        site.set(S::Sales, "年1", t.year);
        site.set(S::Sales, "月1", t.month);
        EXPECT_EQ(text(36), t.expected);
    }
    site.set(S::Sales, "所在1", "東町一丁目  ");
    site.set(S::Sales, "所在2", "");
    EXPECT_EQ(text(34), "東町一丁目  ");
    // Case value rows exist, but none for this case: its location goes without a municipality name.
    ctx.caseValuesPresent = true;
    site.set(S::Sales, "管理1", "K9");
    site.set(S::Sales, "番号1", 4.0);
    EXPECT_EQ(text(34), "東町一丁目  ");
    // With the suffix switched on, the trailing spaces of the location are cut before 地内 is added;
    // without it the spaces are kept, as the checks above show. Column 45 is the same item for the
    // second case, whose 所在2 was set empty, and it gets no suffix on its own.
    st.SalesAddChinai = 1;
    EXPECT_EQ(text(34), "東町一丁目地内");
    EXPECT_EQ(text(45), "") << "an empty location stays empty";
    // A correction of 0 counts as not entered and gives the empty cell, while 102 gives a numeric
    // cell with one decimal whose text is still "102".
    site.set(S::Sales, "事情補正1", 0.0);
    EXPECT_EQ(cell(38), DataCell{});
    site.set(S::Sales, "事情補正1", 102.0);
    EXPECT_EQ(cell(38), (DataCell{"102", true, 1}));
}

// A zero difference is treated in two ways. The time difference is blank at 0, but a
// standardisation difference of 0 is printed when its item is named, because the named item shows
// that 0 was meant. The price is set first since the whole point depends on it.
TEST_F(ReportDataColumnsTest, PointDifferences) {
    site.set(S::Point, "公価格１", 100000.0);
    site.set(S::Point, "公時点格差1", 0.0);
    site.set(S::Point, "公標準化内訳1", "方位");
    site.set(S::Point, "公標準化格差1", 0.0);
    site.set(S::Point, "公標準化内訳2", "");
    site.set(S::Point, "公標準化格差2", 0.0);
    site.set(S::Point, "公地域内訳1", "行政条件");
    site.set(S::Point, "公地域内訳2", "行政条件等");
    site.set(S::Point, "公地域格差1", -2.04);
    site.set(S::Point, "公番号", "東町");
    site.set(S::Point, "公番号１", 5.0);
    site.set(S::Point, "公番号２", 0.0);
    EXPECT_EQ(text(112), "") << "time difference 0";
    EXPECT_EQ(text(123), "0") << "standardisation 0 with its item";
    EXPECT_EQ(text(125), "") << "standardisation 0 without its item";
    // The renaming applies to the exact text 行政条件 only; 行政条件等, which merely begins with it, passes
    // through unchanged.
    EXPECT_EQ(text(135), "行政的条件");
    EXPECT_EQ(text(137), "行政条件等");
    // The stored -2.04 must come out like -2.0, so the value is rounded to one decimal before the
    // sign and the format are applied.
    EXPECT_EQ(text(136), SignedNumText(-2.0, st.KijunPrintMinusTriangle, st.KijunPrintPlusSign, 0, false));
    // The second number is 0 and is left out together with its hyphen.
    EXPECT_EQ(text(107), "東町 5");
    st.KijunPrintOneDecimal = 1;
    EXPECT_EQ(text(123), "0.0");

    // Without a price every cell of the point is empty.
    site.set(S::Point, "公価格１", 0.0);
    for (int no = 107; no <= 145; ++no)
        EXPECT_EQ(cell(no), DataCell{}) << no;
}

// Shows how one value can blank a whole block of columns. Each block is first filled completely,
// so that a column missing afterwards was removed by the rule under test and not by lack of data.
TEST_F(ReportDataColumnsTest, IncomeAndCostGuards) {
    // The field names come from the column table itself. Columns that read another source are not
    // reached by this loop, which is why the summary price and the register's area are set
    // separately below.
    for (int no = 69; no <= 82; ++no)
        site.set(S::Income, AppraisalDataColumns()[size_t(no - 1)].field, 10.0);
    site.set(S::Income, "理由", "理由あり");
    site.set(S::Summary, "収益価格", 10.0);
    site.set(S::Register, "標準規模", 150.0);
    // Returns the numbers of the columns in the range that have text, so a failure prints exactly
    // which columns were kept or dropped.
    auto filled = [&](int from, int to) {
        QList<int> cols;
        for (int no = from; no <= to; ++no)
            if (!text(no).isEmpty())
                cols << no;
        return cols;
    };
    const QList<int> all{69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82};
    EXPECT_EQ(filled(69, 82), all);
    // A negative total leaves column 80 alone, unless `IncomePrintNegative` is set, in which case
    // the full block returns.
    site.set(S::Income, "直純収益総額", -5.0);
    EXPECT_EQ(filled(69, 82), QList<int>{80}) << "rule A";
    st.IncomePrintNegative = 1;
    EXPECT_EQ(filled(69, 82), all);
    // The switch must go back to 0 and the total back above zero, or rule A would hide rule B.
    // With only 直画地純収益 negative, columns 74 to 79 and 81 go blank and the rest stay.
    st.IncomePrintNegative = 0;
    site.set(S::Income, "直純収益総額", 5.0);
    site.set(S::Income, "直画地純収益", -5.0);
    EXPECT_EQ(filled(69, 82), (QList<int>{69, 70, 71, 72, 73, 80, 82})) << "rule B";

    // The value 1.0 suits both kinds of field here: it is a non-zero amount, and as the
    // calculation method it selects 直接法 in column 83.
    for (int no = 83; no <= 102; ++no)
        site.set(S::Cost, AppraisalDataColumns()[size_t(no - 1)].field, 1.0);
    site.set(S::Cost, "理由", "理由");
    site.set(S::Summary, "積算価格", 1.0);
    EXPECT_EQ(filled(83, 102).size(), 20);
    EXPECT_EQ(text(83), "直接法");
    // Without the land acquisition cost the cost block keeps just its method and column 101,
    // although the other fields still hold their values.
    site.set(S::Cost, "素地取得原価", 0.0);
    EXPECT_EQ(filled(83, 102), (QList<int>{83, 101}));
}

// Covers register cells whose text depends on several fields at once. The sections follow one
// another on the same `site` and `st`, so a later section starts with the switches left by an
// earlier one.
TEST_F(ReportDataColumnsTest, RegisterTexts) {
    // Road width.
    site.set(S::Register, "道路幅員", 0.0);
    site.set(S::Register, "道路方位", "駅前");
    // A width of 0 normally gives an empty cell, but the bearing 駅前 turns it into 駅前広場.
    EXPECT_EQ(text(203), "駅前広場");
    site.set(S::Register, "道路方位", "北");
    EXPECT_EQ(text(203), "");
    site.set(S::Register, "道路幅員", 6.0);
    EXPECT_EQ(text(203), "6.0");
    // With both switches on, the bearing comes first and 約 stands directly before the number, not
    // before the bearing.
    st.WidthWithBearing = 1;
    st.ApproxBeforeWidth = 1;
    EXPECT_EQ(text(203), "北 約6.0");

    // Distances: the straight-line flag chooses the distance and the kind.
    site.set(S::Register, "最寄駅m", 800.0);
    site.set(S::Register, "最寄駅直線距離m", 600.0);
    site.set(S::Register, "最寄駅直線印刷", 1.0);
    // The expected text comes from `DistanceText` itself, so these checks are about which of the
    // two distances is chosen, 600 or 800, and not about how it is formatted.
    double straight = 600;
    EXPECT_EQ(text(210), DistanceText(straight));
    EXPECT_EQ(text(211), "直線");
    site.set(S::Register, "最寄駅直線印刷", 0.0);
    double road = 800;
    EXPECT_EQ(text(210), DistanceText(road));
    EXPECT_EQ(text(211), "道路");
    // The flag now selects the road distance, which is 0. Distance and kind both go blank; the
    // straight distance of 600 is still stored but is not used as a substitute.
    site.set(S::Register, "最寄駅m", 0.0);
    EXPECT_EQ(text(210), "");
    EXPECT_EQ(text(211), "");

    // Frontage and depth of the standard parcel, automatic "約".
    st.AutoApproxFrontDepth = 1;
    site.set(S::Register, "標準間口", 10.0);
    site.set(S::Register, "標準奥行", 16.5);
    site.set(S::Register, "標準規模", 165.0);
    // The automatic 約 compares frontage times depth with the area: 10 × 16.5 = 165 matches, so
    // neither figure is marked. Raising the area to 170 breaks the match and marks both.
    EXPECT_EQ(text(243), "10");
    EXPECT_EQ(text(245), "16.5");
    site.set(S::Register, "標準規模", 170.0);
    EXPECT_EQ(text(243), "約 10");
    EXPECT_EQ(text(245), "約 16.5");
    // Fixed decimals 2: the subject parcel gets one decimal, the standard one stays free.
    st.AutoApproxFrontDepth = 0;
    st.FrontDepthDecimals = 2;
    site.set(S::Register, "対象間口", 12.0);
    EXPECT_EQ(text(251), "12.0");
    EXPECT_EQ(text(243), "10");

    // Use with structure: each part on its own condition.
    site.set(S::Register, "対象利用現況", "住宅");
    site.set(S::Register, "対象構造", "");
    site.set(S::Register, "対象階層F", 3.0);
    site.set(S::Register, "対象階層B", 0.0);
    // Structure and storeys are ignored until `UseWithStructure` is set. After that an empty
    // structure still lets the storeys through, a basement count of 0 is dropped, and the
    // structure loses its trailing spaces: "ＲＣ  " with 3 and 1 gives "ＲＣ3Ｆ 1Ｂ ". The final space
    // belongs to the storey text and is expected.
    EXPECT_EQ(text(256), "住宅");
    st.UseWithStructure = 1;
    EXPECT_EQ(text(256), "住宅　3Ｆ ");
    site.set(S::Register, "対象構造", "ＲＣ  ");
    site.set(S::Register, "対象階層B", 1.0);
    EXPECT_EQ(text(256), "住宅　ＲＣ3Ｆ 1Ｂ ");
}

// Covers cells that take either a stored text or a fixed one, depending on a setting.
// `KumamotoBreakdownText` replaces the stored sentence altogether, although 個性率文章 is still filled.
TEST_F(ReportDataColumnsTest, IndividualityTextAndConditions) {
    site.set(S::Decision, "個性率文章", "文章です  ");
    EXPECT_EQ(text(194), "文章です");
    st.KumamotoBreakdownText = 1;
    EXPECT_EQ(text(194), "　接面街路方位及び画地条件等については価格形成\r\n"
                         "要因から除外した想定標準宅地としての評価であり、\r\n"
                         "個性率は100/100とした。");
    site.set(S::Condition, "依頼目的", "課税のため");
    EXPECT_EQ(text(9), "課税のため");
    // Setting 0 prints the fixed title without looking at the title record; setting 1 prints the
    // record's 資格.
    st.AppraiserTitle = 0;
    EXPECT_EQ(text(6), "不動産鑑定士(補)");
    site.set(S::Title, "資格", "不動産鑑定士");
    st.AppraiserTitle = 1;
    EXPECT_EQ(text(6), "不動産鑑定士");
    site.set(S::Title, "価格時点", "令和");
    site.set(S::Title, "価格年", 9.0);
    site.set(S::Title, "価格月", 1.0);
    // The record supplies era, year and month only; the day is filled in as 1.
    EXPECT_EQ(text(8), "令和9年1月1日");
    st.IssueDateSource = 0;
    site.set(S::Title, "発行時点", "令和");
    site.set(S::Title, "発行年", 8.0);
    site.set(S::Title, "発行月", 12.0);
    site.set(S::Title, "発行日", 0.0);
    // The issue date uses full-width digits and spaces. A day of 0 leaves its place blank before 日
    // instead of printing a zero.
    EXPECT_EQ(text(3), "令和　８年　１２月　日　");
}

// Follows each cell to the record it is taken from, and checks what remains when that record is
// absent or incomplete.
TEST_F(ReportDataColumnsTest, TitleCoverAndLocationSources) {
    // Issue number and date: the cover's or the title's by the settings.
    site.set(S::Cover, "発行番号", "表紙-1");
    site.set(S::Cover, "発行年月日", "令和9年1月5日");
    site.set(S::Title, "発行番号", "表題-1");
    st.IssueNoSource = 1;
    EXPECT_EQ(text(2), "表紙-1");
    st.IssueNoSource = 0;
    EXPECT_EQ(text(2), "表題-1");
    st.IssueDateSource = 1;
    EXPECT_EQ(text(3), "令和9年1月5日");
    st.IssueDateSource = 0;
    EXPECT_EQ(text(3), "") << "no title record";
    st.AppraiserTitle = 0;
    EXPECT_EQ(text(6), "不動産鑑定士(補)") << "no title record";
    EXPECT_EQ(text(8), "");

    // Conditions: an empty item takes the style's default text; a style without texts gives nothing.
    st.SummaryStyleNo = 6;
    const QString purpose = GetDefaultReportText(QString(), "2027標準様式", "依頼目的");
    // Fatal, because an empty default text would let the comparisons below pass by matching empty
    // with empty.
    ASSERT_FALSE(purpose.isEmpty());
    EXPECT_EQ(text(9), purpose) << "no condition row";
    site.set(S::Condition, "文章パターン", "");
    site.set(S::Condition, "依頼目的", "");
    EXPECT_EQ(text(9), purpose);
    // The pattern named in the condition row is empty here, so the style number decides, and style
    // 2 has no texts. The next step names a pattern in the row, and that one wins over the style.
    st.SummaryStyleNo = 2;
    EXPECT_EQ(text(9), "");
    site.set(S::Condition, "文章パターン", "2027標準様式");
    EXPECT_EQ(text(13), GetDefaultReportText(QString(), "2027標準様式", "価格の種類との関係"));

    // Location: the municipality's print name in front when the option is ticked; 様式4 shows it alone.
    ctx.masterPrintName = "中央区";
    // The municipality name alone does not make a location: without a register address the cell
    // stays empty.
    EXPECT_EQ(text(24), "") << "no register row";
    site.set(S::Register, "所在地番", "東町1番2");
    for (int no : {24, 31, 104})
        EXPECT_EQ(text(no), "中央区東町1番2") << no;
    EXPECT_EQ(text(198), "東町1番2");
    // The checks above rely on `locationWithCity` being on by default; switching it off leaves the
    // bare address.
    ctx.locationWithCity = false;
    EXPECT_EQ(text(24), "東町1番2");
}

TEST_F(ReportDataColumnsTest, FormattedNumberRules) {
    const auto &columns = AppraisalDataColumns();
    // Cost: the method, and the factors by the one-decimal rule.
    site.set(S::Cost, "素地取得原価", 5000.0);
    const struct {
        double method;
        const char *expected;
    } methods[] = {{1, "直接法"}, {2, "間接法"}, {3, ""}, {0, ""}};
    // Only 1 and 2 name a method. Other codes give an empty cell, not a fallback.
    for (const auto &m : methods) {
        site.set(S::Cost, "算定方法", m.method);
        EXPECT_EQ(text(83), m.expected) << m.method;
    }
    const struct {
        double value;
        qint16 oneDecimal;
        const char *expected;
    } factors[] = {{100, 0, "100"}, {99.5, 0, "99.5"}, {0, 0, ""}, {100, 1, "100.0"}, {0, 1, "0.0"}};
    // A zero factor is blank in the plain format but printed as "0.0" when one decimal is forced.
    // The cost columns follow `CostPrintOneDecimal` and column 190 follows `PrintRateOneDecimal`,
    // so both settings are changed together to run the same cases through both.
    for (const auto &f : factors) {
        st.CostPrintOneDecimal = f.oneDecimal;
        for (int no : {85, 96, 100}) {
            site.set(S::Cost, columns[size_t(no - 1)].field, f.value);
            EXPECT_EQ(text(no), f.expected) << no << " " << f.value;
        }
        site.set(S::Summary, "個性率", f.value);
        st.PrintRateOneDecimal = f.oneDecimal;
        EXPECT_EQ(text(190), f.expected) << f.value;
    }

    // The standard parcel's area, in column 81 and in 様式4.
    site.set(S::Register, "標準規模", 1234.5);
    // The setting is a switch and not a count of decimals: 1 yields two decimals. Column 81 goes
    // without digit groups and, as the later check shows, without 約 even while `ApproxBeforeArea`
    // is on; column 241 takes both.
    st.StandardScaleDecimals = 1;
    EXPECT_EQ(text(81), "1234.50");
    EXPECT_EQ(text(241), "1,234.50");
    st.ApproxBeforeArea = 1;
    EXPECT_EQ(text(241), "約 1,234.50");
    st.StandardScaleDecimals = 0;
    EXPECT_EQ(text(81), FormatDecimalText(1234.5, 0));
    EXPECT_EQ(text(241), "約 " + FormatDecimalText(1234.5, 0));
    // An area of 0 empties the cell completely, so 約 does not stand alone although its switch is
    // still on.
    site.set(S::Register, "標準規模", 0.0);
    EXPECT_EQ(text(241), "");

    // Frontage: two decimals only under the two standard styles.
    site.set(S::Register, "標準間口", 10.0);
    // Style 5 gives two decimals. Under style 3 the same `StandardFrontDepth2Dec` has no effect
    // and `FrontDepthDecimals` gives one.
    st.FrontDepthDecimals = 1;
    st.StandardFrontDepth2Dec = 1;
    st.PrintStyleNo = 5;
    EXPECT_EQ(text(243), "10.00");
    st.PrintStyleNo = 3;
    EXPECT_EQ(text(243), "10.0");
    st.AlwaysApproxFrontDepth = 1;
    EXPECT_EQ(text(243), "約 10.0");
    st.FrontDepthDecimals = 0;
    EXPECT_EQ(text(243), "約 10");
    site.set(S::Register, "標準間口", 0.0);
    EXPECT_EQ(text(243), "");

    // Road width without a decimal: a whole number keeps its point beside the direction only.
    site.set(S::Register, "道路幅員", 6.0);
    site.set(S::Register, "道路方位", " 北 ");
    // The bearing is stored as " 北 " and printed without its outer spaces. A width of 6 gives "6"
    // alone but "北 6." beside the bearing, while 6.5 keeps its decimal despite the switch.
    st.WidthNoDecimal = 1;
    EXPECT_EQ(text(203), "6");
    st.WidthWithBearing = 1;
    EXPECT_EQ(text(203), "北 6.");
    site.set(S::Register, "道路幅員", 6.5);
    EXPECT_EQ(text(203), "北 6.5");
}

TEST_F(ReportDataColumnsTest, PointNumbersSignsAndRegisterTexts) {
    site.set(S::Point, "基価格１", 50000.0);
    site.set(S::Point, "基番号", "東町");
    site.set(S::Point, "基番号１", 3.0);
    site.set(S::Point, "基番号２", 2.0);
    // The name of this kind of point is passed through `CityNameWithPrefKind` with its first
    // number, unlike column 107, which prints the name as stored.
    EXPECT_EQ(text(146), CityNameWithPrefKind("東町", 3) + " 3-2");
    site.set(S::Point, "基時点格差1", "-2.5  ");
    site.set(S::Point, "基標準化内訳1", "方位");
    site.set(S::Point, "基標準化格差1", 1.26);
    site.set(S::Point, "基地域格差1", 3.0);
    // The stored differences are a text with trailing spaces, "-2.5  ", and numbers; both are read
    // as numbers and rounded to one decimal, so 1.26 gives 1.3. The two switches then change the
    // signs only: ▲ for minus and + for plus.
    st.KijunPrintMinusTriangle = 0;
    st.KijunPrintPlusSign = 0;
    EXPECT_EQ(text(151), "-2.5");
    EXPECT_EQ(text(162), "1.3");
    st.KijunPrintMinusTriangle = 1;
    st.KijunPrintPlusSign = 1;
    EXPECT_EQ(text(151), "▲2.5");
    EXPECT_EQ(text(162), "+1.3");
    EXPECT_EQ(text(175), "+3");
    site.set(S::Point, "基価格１", 0.0);
    EXPECT_EQ(text(146), "");

    site.set(S::Register, "最寄幹線", "ＪＲ");
    site.set(S::Register, "最寄駅", "東駅");
    EXPECT_EQ(text(209), "ＪＲ東駅");
    site.set(S::Register, "幹線道路m", 1500.0);
    st.ApproxBeforeDistance = 1;
    double d = 1500;
    EXPECT_EQ(text(222), DistanceText(d, 0, "約 ", st.DistanceAllMetres, st.DistanceAllKm));
    EXPECT_EQ(text(223), "道路");
    // A shape made of spaces counts as empty, but a real one keeps its trailing space, unlike the
    // market text in column 185, which is trimmed.
    site.set(S::Register, "対象形状", "  ");
    EXPECT_EQ(text(250), "");
    site.set(S::Register, "対象形状", "長方形 ");
    EXPECT_EQ(text(250), "長方形 ");
    site.set(S::Register, "対象規模", 200.0);
    EXPECT_EQ(text(249), AreaText2(200.0));
    site.set(S::Register, "標準高低差区分", "高低差");
    site.set(S::Register, "標準高低差1", 1.0);
    site.set(S::Register, "標準高低差2", 2.0);
    site.set(S::Register, "標準高低差", "高い");
    EXPECT_EQ(text(246), HeightDiffText("高低差", 1, 2, "高い"));
    site.set(S::Decision, "市場の特性", "需要は堅調  ");
    EXPECT_EQ(text(185), "需要は堅調");
}

} // namespace
} // namespace doza
