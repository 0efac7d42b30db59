/*
 * Checks the pages that the bulk print draws for a lot by reading back what a recorder caught
 * instead of the paper. A fake panel holds grid cells and field texts by name; PRN_SI_ALL turns it
 * into one page, and PRN_MAIN runs that over the rows of a fake lot list. The recorded jobs are
 * shared state, so the fixture empties them around each test, and a page can be read only after
 * its job has been recorded. Most input values are chosen so that the printed text shows which
 * column it came from and which formatting or blanking rule was applied.
 */
#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "appraisal/bulk/BulkPrint.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "support/RecordedPages.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// The screen's panel as the page reads it.
class FakeView : public BulkDisplayView {
public:
    // A cell that was never set reads as an empty string, since QHash::value returns a default and
    // inserts nothing. That is what lets an empty FakeView stand for an empty panel.
    QString cell(const QString &grid, int col, int row) const override {
        return cells.value(grid + QLatin1Char('|') + QString::number(col) + QLatin1Char('|') + QString::number(row));
    }
    QString field(const QString &control) const override { return fields.value(control); }

    // Builds the key exactly as cell() does, for example "vaSpread2(0)|3|2" for column 3 of row 2;
    // if the two differ, lookups silently come back empty. Setting the same cell again replaces
    // its text, which is how tests alter single cells of fullLot().
    void set(const QString &grid, int col, int row, const QString &text) {
        cells.insert(grid + QLatin1Char('|') + QString::number(col) + QLatin1Char('|') + QString::number(row), text);
    }
    QHash<QString, QString> cells;
    QHash<QString, QString> fields;
};

using Expected = std::vector<std::pair<const char *, const char *>>;

// Gives each test an idle print job and an empty record of jobs. printOne() expects exactly one
// recorded job, so anything left over from another test would make it fail.
class BulkPrintTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrintJob();
        ClearRecordedJobs();
        RecordPrinterAndPreview(true);
    }
    // Clears the job and the record before the base class takes its environment down, the reverse
    // of the order in SetUp().
    void TearDown() override {
        ResetPrintJob();
        ClearRecordedJobs();
        TestEnv::TearDown();
    }

    // One lot with every section of the panel filled.
    static FakeView fullLot() {
        FakeView v;
        const QString price = QStringLiteral("vaSpread2(0)");
        v.fields = {{"ImTxt02(1)", "中央区1-2-3"}, {"ImTxt02(3)", "山田太郎"},   {"ImTxt02(4)", "普通住宅地区"},
                    {"ImNum02(0)", "165.5"},       {"ImNum02(1)", "150"},        {"ImNum02(2)", "0"},
                    {"ImNum12(0)", "98.5"},        {"ImNum09(0)", "33,000,000"}, {"ImNum05(0)", "201,000"},
                    {"ImNum05(1)", "200,000"},     {"ImNum05(2)", "199,500"},    {"Label3(37)", "重視ab平均"},
                    {"SSOpt1_06(0)", "True"},      {"SSOpt1_07(1)", "1"}};
        // Columns 1 to 9 take entries 0 to 8, so column 3 holds 102.5, expected at Ａ／Ｂ. The "0"
        // entries are there to show that a zero amount prints as blank.
        const char *row2[] = {"205,000", "200,000", "102.5", "210,000", "200,000", "180,000", "0", "215,000", ""};
        for (int c = 1; c <= 9; ++c)
            v.set(price, c, 2, QString::fromUtf8(row2[c - 1]));
        const char *row4[] = {"0", "0", "0", "230,000", "105.0", "85.7", "", "102.4", ""};
        for (int c = 1; c <= 9; ++c)
            v.set(price, c, 4, QString::fromUtf8(row4[c - 1]));
        // Case a with both marks set, case b plain, case c empty of price.
        const QString cases = QStringLiteral("vaSpread2(1)");
        // Column c takes a[c - 1]: column 10 is the price 190,000, columns 13 and 18 are the rates
        // 95.0 and 98.0, and columns 14 and 19 are their marks, both "1" here. The spaces around
        // some texts check that they are trimmed on the page.
        const char *a[] = {"",       " 住A ",   "12",      "",      "",      "北区5-6 ", "180.25",
                           "R05/04", "更地 ",   "190,000", "100.0", "101.2", "95.0",     "1",
                           "102.0",  "196,000", "",        "98.0",  "1",     "200,000",  "100.0"};
        for (int c = 2; c <= 21; ++c) {
            v.set(cases, c, 1, QString::fromUtf8(a[c - 1]));
            v.set(cases, c, 2, QString::fromUtf8(a[c - 1]));
        }
        // With both marks off, row 2 prints the rates 95.0 and 98.0 where row 1, otherwise the
        // same, prints the slash.
        v.set(cases, 14, 2, "0");
        v.set(cases, 19, 2, "0");
        // Row 3 has a number but a zero price, so the expected blank at 取引管理-3 comes from the
        // price rule and not from missing data.
        v.set(cases, 2, 3, "C-9");
        v.set(cases, 10, 3, "0");
        const QString std = QStringLiteral("vaSpread2(7)");
        for (int n = 1; n <= 3; ++n) {
            // Each case owns five columns, starting at 1, 6 and 11 for n = 1, 2 and 3. The third
            // block is filled although case c has no price, so a blank 取引標準区分3-1 proves that the
            // standardization is held back together with its case.
            const int b = 5 * n - 4;
            v.set(std, b, 1, "街路");
            v.set(std, b + 1, 1, "101.0");
            v.set(std, b + 2, 1, "方位");
            v.set(std, b + 3, 1, " 南向き ");
            v.set(std, b + 4, 1, "3.0");
            v.set(std, b + 2, 12, "その他");
            v.set(std, b + 4, 12, "0");
        }
        const QString direct = QStringLiteral("vaSpread2(2)");
        // Indexed by the column itself, hence the two unused entries in front. Columns 2 and 3 go
        // to 直接法-1 and -2, and from 直接法-3 on field n shows column n + 3: 直接法-8 is column 11,
        // 0.9512.
        const char *d[] = {"",           "",          " K-1 ",     "7",         "",          "",
                           "12,000,000", "3,000,000", "9,000,000", "1,000,000", "8,000,000", "0.9512",
                           "7,609,600",  "5.0",       "0.5",       "4.5",       "160.5",     "190,000"};
        for (int c = 2; c <= 17; ++c)
            v.set(direct, c, 2, QString::fromUtf8(d[c]));
        const QString cost = QStringLiteral("vaSpread2(6)");
        // Each column holds ten times its number, so a printed value names its source: "220" at
        // 造成-19 can only be column 22. The cells set below replace a few of these.
        for (int c = 2; c <= 24; ++c)
            v.set(cost, c, 2, QString::number(c * 10));
        v.set(cost, 2, 2, " Z-1 ");
        v.set(cost, 18, 2, "0.75");
        // This mark makes 造成-17 print the slash in place of a number.
        v.set(cost, 21, 2, "1");
        const QString points = QStringLiteral("vaSpread2(4)");
        // Row 1 is the official point and row 2 the benchmark point. They hold the same texts, so
        // tests tell them apart by the field names. Column 13 is the ratio to the standard price,
        // and a zero there blanks the whole point.
        for (int row = 1; row <= 2; ++row) {
            v.set(points, 3, row, "中央");
            v.set(points, 4, row, "5");
            v.set(points, 5, row, "3");
            v.set(points, 6, row, " R06/01 ");
            v.set(points, 7, row, "250,000");
            v.set(points, 8, row, "101.0");
            v.set(points, 9, row, "100.0");
            v.set(points, 10, row, "95.5");
            v.set(points, 12, row, "240,000");
            v.set(points, 13, row, "104.3");
        }
        // The official point's breakdown starts at column 1 and the benchmark's at column 7. The
        // benchmark entry with rate "0" keeps its label 基準変動 and loses only the rate.
        const QString breakdown = QStringLiteral("vaSpread2(5)");
        v.set(breakdown, 1, 1, "変動率");
        v.set(breakdown, 2, 1, "1.0");
        v.set(breakdown, 7, 2, "基準変動");
        v.set(breakdown, 8, 2, "0");
        v.set(breakdown, 12, 5, "-2.5");
        const QString ind = QStringLiteral("vaSpread2(8)");
        v.set(ind, 1, 1, "間口");
        v.set(ind, 2, 1, " 狭小 ");
        // Prints with two decimals as 12.35, so the half is rounded up.
        v.set(ind, 3, 1, "12.345");
        v.set(ind, 4, 1, "97.0");
        v.set(ind, 1, 2, "画地");
        v.set(ind, 3, 2, "0");
        v.set(ind, 4, 2, "0");
        return v;
    }

    // Draws one page of the view in a job of its own and hands it back.
    const ReportPage &printOne(const FakeView &view, const BulkLotKey &key = {QStringLiteral("住"), 3, 0}) {
        // The page is drawn between the begin and the end of a job, and the mode starts at 0 so
        // that the check below proves PRN_SI_ALL set it.
        BeginPrintJob(kPrintPreview);
        int mode = 0;
        EXPECT_TRUE(PRN_SI_ALL(view, key, &mode));
        EXPECT_EQ(mode, kPrintPreview);
        EndPrintJob(kPrintPreview);
        // Exactly one job may be on record, so a second call within a test fails here unless the
        // record is cleared in between.
        EXPECT_EQ(recordedJobs().size(), 1u);
        EXPECT_EQ(recordedJobs().back().pages.size(), 1u);
        test::ExpectOnlyFormFieldsFilled();
        // Refers into the recorded jobs, so the page must not be used once they are cleared.
        return recordedJobs().back().pages.back();
    }

    // A field the form lacks gives "<missing>" rather than an empty text; otherwise a misspelt
    // name would pass wherever a blank is expected.
    static QString text(const ReportPage &page, const QString &name) {
        const ReportObject *o = page.object(name);
        return o ? o->text : QStringLiteral("<missing>");
    }
    static void expectFields(const ReportPage &page, const Expected &expected) {
        for (const auto &[name, value] : expected)
            EXPECT_EQ(text(page, QString::fromUtf8(name)), QString::fromUtf8(value)) << name;
    }
};

TEST_F(BulkPrintTest, PageOfALotCarriesWhatTheScreenShows) {
    gtSettings().SummaryStyleNo = 6;
    // With this setting on, the size 150 is expected as 150.00; with 0 it keeps the digits it has.
    gtSettings().StandardScaleDecimals = 1;
    gtSettings().AreaNoDecimals = 0;
    const ReportPage &page = printOne(fullLot());
    EXPECT_TRUE(page.path().endsWith(QStringLiteral("/SI_ALL_1.crf")));
    expectFields(page, {
                           {"宅地1", "住"},
                           {"所在", "中央区1-2-3"},
                           {"所有", "山田太郎"},
                           {"用途区分", "普通住宅地区"},
                           {"地積", "165.50"},
                           {"標準的画地の規模", "150.00"},
                           {"標準価格Ａ", "205,000"},
                           {"Ａ／Ｂ", "102.5"},
                           {"表－積算価格", ""},
                           {"表－公示価格", "215,000"},
                           {"表－個性率", "98.5"},
                           {"鑑定価格Ｃ", ""},
                           {"Ｃ／Ｄ", ""},
                           {"鑑定価格", "230,000"},
                           {"標準価格／比準", "105.0"},
                           {"積算／標準価格", ""},
                           {"表－鑑定評価額", "33,000,000"},
                           {"中庸値", "201,000"},
                           {"Label254", "重視ab平均"},
                           {"重視平均", "199,500"},
                           {"比準価格率", "(105.0)"},
                           // Case a: its marks print the slash in place of the rates.
                           {"取引管理-1", "住A"},
                           {"取引番号-1", "12"},
                           {"取引所在-1", "北区5-6"},
                           {"取引地積-1", "180.25"},
                           {"取引類型-1", "更地"},
                           {"取引価格-1", "190,000"},
                           {"取引建付-1", "／"},
                           {"取引地域-1", "／"},
                           {"取引推定標準-1", "200,000"},
                           {"取引建付-2", "95.0"},
                           {"取引地域-2", "98.0"},
                           // Case c has no price: nothing of it, its standardization neither.
                           {"取引管理-3", ""},
                           {"取引標準区分3-1", ""},
                           {"取引標準条件1-1", "街路"},
                           {"取引標準格差2-1", "101.0"},
                           {"取引標準区分1-1", "方位"},
                           {"取引標準内訳1-1", "南向き"},
                           {"取引標準率1-1", "3.0"},
                           {"取引標準区分1-12", "その他"},
                           {"取引標準率1-12", ""},
                           {"直接法-1", "K-1"},
                           {"直接法-2", "7"},
                           {"直接法-3", "12,000,000"},
                           {"直接法-8", "0.9512"},
                           {"直接法-12", "4.5"},
                           {"直接法-13", "160.50"},
                           {"直接法-14", "190,000"},
                           {"間接法-1", ""},
                           {"造成-1", "Z-1"},
                           {"造成-2", "30"},
                           {"造成-3", "60"},
                           {"造成-4", "70.0"},
                           {"造成-15", "0.750"},
                           {"造成-16", "190"},
                           {"造成-17", "／"},
                           {"造成-19", "220"},
                           {"造成-21", "240"},
                           {"公示－番号1", "中央"},
                           {"公示－番号2", "5"},
                           {"公示－番号3", "3"},
                           {"公示－発表時点", "R06/01"},
                           {"公示－価格／標準価格", "104.3"},
                           {"公示時点内訳1", "変動率"},
                           {"公示時点率-1", "1.0"},
                           {"基準時点内訳1", ""},
                           {"基準時点内訳2", "基準変動"},
                           {"基準時点率-2", ""},
                           {"基準地域率-5", "-2.5"},
                           {"基準－発表価格", "250,000"},
                           {"個性率要因-1", "間口"},
                           {"個性率内訳-1", "狭小"},
                           {"個性率距離-1", "12.35"},
                           {"個性率-1", "97.0"},
                           {"個性率要因-2", "画地"},
                           {"個性率距離-2", ""},
                           {"個性率-2", ""},
                           {"個性率", "98.5"},
                       });
    // The benchmark point names its municipality with the prefecture kind.
    EXPECT_EQ(text(page, QStringLiteral("基準－番号1")), QStringLiteral("中央(県)"));
    EXPECT_EQ(text(page, QStringLiteral("基準－番号2")), QStringLiteral("5"));
}

// Some rates print even from nothing: 比準価格率 gives "(0.0)" and 表－個性率 gives "0.0", while 個性率 from
// the same empty panel stays blank.
TEST_F(BulkPrintTest, EmptyPanelPrintsOnlyWhatAlwaysPrints) {
    const ReportPage &page = printOne(FakeView{}, {});
    expectFields(page, {{"標準価格Ａ", ""},
                        {"Ａ／Ｂ", ""},
                        {"標準価格／比準", ""},
                        {"比準価格率", "(0.0)"},
                        {"表－個性率", "0.0"},
                        {"個性率", ""},
                        {"取引管理-1", ""},
                        {"直接法-1", ""},
                        {"造成-1", ""},
                        {"公示－価格", ""},
                        {"標準的画地の規模", ""}});
}

TEST_F(BulkPrintTest, IndirectIncomeUnavailableCostAndMissingBenchmark) {
    FakeView view = fullLot();
    // Switches the lot from the direct to the indirect method and the cost approach to
    // unavailable. The values "True", "true", "1" and "-1" all have to count as a chosen option,
    // and "0" as not chosen. The direct and cost grids stay filled, so their blanks come from the
    // options alone.
    view.fields.remove("SSOpt1_06(0)");
    view.fields.remove("SSOpt1_07(1)");
    view.fields.insert("SSOpt1_06(1)", "-1");
    view.fields.insert("SSOpt1_07(2)", "true");
    view.fields.insert("SSOpt1_07(0)", "0");
    const QString indirect = QStringLiteral("vaSpread2(3)");
    // Column c takes d[c - 2]. As in the direct grid, columns 4 and 5 are not printed and 間接法-3
    // shows column 6, 500,000.
    const char *d[] = {" M-2 ", "8",    "",     "",        "500,000", "0.95", "475,000", "100",
                       "101.5", "99.0", "97.5", "470,000", "5.0",     "0.5",  "4.5",     "180,000"};
    for (int c = 2; c <= 17; ++c)
        view.set(indirect, c, 2, QString::fromUtf8(d[c - 2]));
    view.set(QStringLiteral("vaSpread2(4)"), 13, 2, "0");
    const ReportPage &page = printOne(view);
    expectFields(page, {{"直接法-1", ""},
                        {"間接法-1", "M-2"},
                        {"間接法-2", "8"},
                        {"間接法-3", "500,000"},
                        {"間接法-4", "0.9500"},
                        {"間接法-7", "101.5"},
                        {"間接法-10", "470,000"},
                        {"間接法-13", "4.5"},
                        {"間接法-14", "180,000"},
                        {"造成-1", "不適用"},
                        {"造成-2", ""},
                        {"造成-17", ""},
                        {"公示－価格", "240,000"},
                        {"基準－番号1", ""},
                        {"基準－価格", ""},
                        {"基準地域率-5", ""}});
}

TEST_F(BulkPrintTest, FarmlandStyleUsesItsFormAndFarmlandGrid) {
    gtSettings().SummaryStyleNo = 7;
    FakeView view = fullLot();
    const QString farm = QStringLiteral("vaSpread2(9)");
    // Columns 6 to 15 feed 直接法-1 to -10, the fields that otherwise show the direct method grid.
    // That grid is still filled by fullLot(), so "1,234.50" instead of "K-1" proves the switch.
    // 1334.5 must give 1,335: rounding halves to even would give 1,334.
    const char *d[] = {"1234.5", "100", "1334.5", "800", "120.25", "414.2", "5.0", "0.5", "4.5", "9205.1"};
    for (int c = 6; c <= 15; ++c)
        view.set(farm, c, 2, QString::fromUtf8(d[c - 6]));
    const ReportPage &page = printOne(view);
    EXPECT_TRUE(page.path().endsWith(QStringLiteral("/SI_ALL_1_Nouchi.crf")));
    expectFields(page, {{"直接法-1", "1,234.50"},
                        {"直接法-2", "100.00"},
                        {"直接法-3", "1,335"},
                        {"直接法-5", "120.25"},
                        {"直接法-6", "414"},
                        {"直接法-7", "5.0"},
                        {"直接法-10", "9,205"},
                        {"所在", "中央区1-2-3"}});
}

// Without its decimals setting the standard size prints by its own digits; an official point without a ratio
// to the standard price prints nothing of itself.
TEST_F(BulkPrintTest, StandardSizeByItsDigitsAndAnOfficialPointWithoutRatio) {
    gtSettings().StandardScaleDecimals = 0;
    FakeView view = fullLot();
    view.fields.insert("ImNum02(1)", "1234.5");
    // Only the official point loses its ratio; the benchmark in row 2 keeps 104.3 and must still
    // print.
    view.set(QStringLiteral("vaSpread2(4)"), 13, 1, "0");
    const ReportPage &page = printOne(view);
    expectFields(page, {{"標準的画地の規模", "1,234.5"},
                        {"公示－番号1", ""},
                        {"公示－価格", ""},
                        {"公示時点内訳1", ""},
                        {"基準－発表価格", "250,000"}});
}

// The lot list of the print run: which rows are ticked, what each row's lot shows once loaded.
struct FakeScreen {
    FakeView view;
    std::vector<bool> ticks;
    // Rows asked for through the loadRow callback, in order. A direct show() is not noted here, so
    // a test can set its starting lot without adding an entry.
    std::vector<int> loads;
    std::vector<std::pair<int, int>> meter;
    int shown = 1;
    int mode = 0;

    // Writes the row into the address, so each printed page tells which lot was on the panel when
    // it was drawn.
    void show(int row) {
        shown = row;
        view.fields.insert("ImTxt02(1)", QStringLiteral("所在%1").arg(row));
    }
    // The callbacks and pointers refer to this object, so it must outlive the run. The row count
    // and active row are copied, so ticks and the shown lot have to be set before the call.
    BulkPrintRun run() {
        BulkPrintRun r;
        r.rowCount = int(ticks.size());
        r.activeRow = shown;
        // Rows count from 1 and the vector from 0; a row outside 1 to rowCount would read past its
        // ends.
        r.ticked = [this](int row) { return ticks[size_t(row - 1)]; };
        r.rowKey = [](int row) { return BulkLotKey{QStringLiteral("住"), double(row), 0}; };
        r.loadRow = [this](int row) {
            loads.push_back(row);
            show(row);
        };
        r.view = &view;
        r.meter = [this](int value, int maximum) { meter.emplace_back(value, maximum); };
        r.printMode = &mode;
        return r;
    }
};

// Does not check for an absent object, so the field must exist on the form of every page in the
// job.
QStringList PageTexts(const RecordedJob &job, const QString &field) {
    QStringList out;
    for (const ReportPage &page : job.pages)
        out << page.object(field)->text;
    return out;
}

TEST_F(BulkPrintTest, TickedLotsAreLoadedPrintedAndTheShownLotComesBack) {
    FakeScreen screen;
    screen.ticks = {true, false, true, true};
    screen.show(1);
    EXPECT_EQ(PRN_MAIN(screen.run()), 3);
    // Row 1 is on the screen already: printed as shown, not reloaded; row 1 comes back at the end.
    EXPECT_EQ(screen.loads, (std::vector<int>{3, 4, 1}));
    EXPECT_EQ(screen.shown, 1);
    EXPECT_EQ(screen.mode, kPrintPreview);
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    EXPECT_EQ(PageTexts(recordedJobs()[0], QStringLiteral("所在")), (QStringList{"所在1", "所在3", "所在4"}));
    EXPECT_EQ(PageTexts(recordedJobs()[0], QStringLiteral("宅地2")), (QStringList{"1", "3", "4"}));
    // Starts at 0 of 3, moves once per ticked lot rather than per list row, and returns to 0 with
    // the maximum kept.
    EXPECT_EQ(screen.meter, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {0, 3}}));
    EXPECT_EQ(screen.ticks, (std::vector<bool>{true, false, true, true}));
}

// With no row ticked the run takes the shown row as its only lot. It is already on the panel, so
// nothing is loaded, neither before printing nor to restore it.
TEST_F(BulkPrintTest, WithoutTicksTheLotOnTheScreenIsPrintedOnce) {
    FakeScreen screen;
    screen.ticks = {false, false, false};
    screen.show(2);
    EXPECT_EQ(PRN_MAIN(screen.run()), 1);
    EXPECT_TRUE(screen.loads.empty());
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(PageTexts(recordedJobs()[0], QStringLiteral("所在")), QStringList{"所在2"});
    EXPECT_EQ(PageTexts(recordedJobs()[0], QStringLiteral("宅地2")), QStringList{"2"});
    EXPECT_EQ(screen.meter, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {0, 1}}));
}

TEST_F(BulkPrintTest, MissingFormSkipsThePagesButTheRunGoesOn) {
    // Without the form file no page can be drawn, yet row 2 is still loaded, row 1 is brought back
    // and the meter returns to 0. The result is 0 because it counts printed pages, not visited
    // lots.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Zav_U8/SI_ALL_1.crf"))));
    FakeScreen screen;
    screen.ticks = {false, true};
    screen.show(1);
    EXPECT_EQ(PRN_MAIN(screen.run()), 0);
    EXPECT_EQ(screen.loads, (std::vector<int>{2, 1}));
    EXPECT_EQ(screen.meter.back(), std::make_pair(0, 1));
    // Holds both when no job was recorded and when a job without pages was.
    for (const RecordedJob &job : recordedJobs())
        EXPECT_TRUE(job.pages.empty());
}

} // namespace
} // namespace doza
