#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "factors/FactorItemArrays.h"
#include "platform/text/TextLiterals.h"
#include "common/TitleInfo.h"
#include "lots/LotFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/pages/AreaDiffMatrix.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/CaseComparison.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/ComparisonTableFixture.h"
#include "support/PageCells.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace {

class CaseComparisonTest : public LotFixture {
protected:
    void SetUp() override {
        LotFixture::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        StartRecordingPages();
        ResetPageBlocks();
        reportFactorItems().Clear();
        gtSettings().SummaryStyleNo = kStyleStandard;
        InstallCaseComparisonBlocks();
        // Notes key, number and slot of each call as "K1/11/1" instead of drawing. The block holds
        // a pointer to this fixture, so TearDown has to take it out before the fixture is
        // destroyed.
        SetCaseFactorBlock([this](PageContext &, const QString &k1, double k2, int slot) {
            factorCalls << QStringLiteral("%1/%2/%3").arg(k1).arg(k2).arg(slot);
        });
    }
    void TearDown() override {
        H24_CloseCache();
        ResetPageBlocks();
        SetAreaDiffMatrixBlock({});
        SetComparisonItemBlock({});
        SetCaseFactorBlock({});
        StopRecordingPages();
        ResetTitleInfo();
        LotFixture::TearDown();
    }

    const LotKey key = lot("A", 1);

    void sales(const QVariantMap &values) { put("SI_05.MDB", CreateDb_SI_05, key, values); }
    // A cell of the lot's area-difference grid (№ 2).
    void grid(const QString &file, int col, int row, double value) {
        // The row goes into the table of a database that must already be there, so sales or put
        // has to run first for the same file. The bound values follow the column list: the lot
        // key, № 2, then column, row and value.
        Database db = Database::OpenDatabase(LotFilePath(file));
        QVariantList v = key.Values();
        v << 2.0 << double(col) << double(row) << value;
        db.Execute(QStringLiteral("INSERT INTO サブテーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                  "標準宅地番号２, №, 列, 行, 値) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   v);
    }
    // A case of the case card database with values of page 1.
    void card(const QString &kanri1, double kanri2, const QVariantMap &header, const std::map<int, double> &values) {
        // The first card of a test creates the database and later ones add to it, so K1 and K2 can
        // stand side by side. A test that never calls this runs without the file.
        const QString p = LotFilePath("SI_T01.MDB");
        Database db;
        if (!QFile::exists(p))
            Create_TorihikiDB("SI_T01", p, db);
        ASSERT_TRUE(DB_Open(db, p));
        Recordset rs = db.OpenRecordset("取引宅地１", RecordsetType::Table);
        rs.AddNew();
        rs.SetValue("管理１", kanri1);
        rs.SetValue("管理２", kanri2);
        for (auto it = header.begin(); it != header.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        for (const auto &[n, value] : values)
            db.Execute(
                QStringLiteral("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, ?, ?)"),
                {kanri1, kanri2, double(n), value});
        DB_Close(db);
    }

    PageDrawCall call() {
        PageDrawCall c;
        c.options = &options;
        c.mode = kPrintPreview;
        c.key = key;
        return c;
    }
    // Closing the cache after each page lets a test store a new record or more rates and draw
    // again within the same test.
    std::vector<ReportPage> draw(FormSetPage which) {
        EXPECT_TRUE(DrawFormSetPage(call(), which));
        H24_CloseCache(); // as the print dialog after the lot
        return TakeRecordedPages();
    }
    static QString text(const ReportPage &p, const QString &name) {
        const ReportObject *o = p.object(name);
        return o ? o->text : QStringLiteral("<none>");
    }
    // A name the form lacks gives false just like a hidden object; use text or object where the
    // two must be told apart.
    static bool visible(const ReportPage &p, const QString &name) {
        const ReportObject *o = p.object(name);
        return o && o->visible;
    }

    // A page with every field and list of the published-point matrix.
    static void writeMatrixForm() {
        // Writes a form with two points, five words and four objects for each pair, 40 objects in
        // all. Since y grows by 100 before each use, they lie from y=100 to y=4000 without
        // overlapping. The lists have 12 rows, which sets the limit that the matrix test runs
        // into.
        QFile f(ReportFormPath(U("MatrixTest.crf")));
        f.open(QIODevice::WriteOnly);
        QByteArray form = "DOZA-REPORT-FORM 2\npage paper=A4 orientation=1\nlayer name=\"レイヤ1\"\n";
        int y = 0;
        for (const char *point : {"公示", "基準"})
            for (const char *word : {"街路", "交通", "環境", "行政", "その他"}) {
                const QByteArray base = QByteArray(point) + "-地域-" + word;
                for (const char *tail : {"", "-率合計"})
                    form +=
                        "field name=\"" + base + tail + "\" x=0 y=" + QByteArray::number(y += 100) + " w=100 h=100\n";
                for (const char *tail : {"-要因", "-率"})
                    form += "list name=\"" + base + tail + "\" x=0 y=" + QByteArray::number(y += 100) +
                            " w=100 h=100 rows=12 cols=1\n";
            }
        f.write(form + "END\n");
        f.close();
    }
    // Opens the page outside DrawFormSetPage and starts a print job with it, so writeMatrixForm
    // must have run before, and the caller ends with CloseReportPage.
    static std::unique_ptr<ReportPage> openMatrixPage() {
        OpenPageArgs args;
        args.formPath = ReportFormPath(QStringLiteral("MatrixTest.crf"));
        args.mode = kPrintPreview;
        args.beginJob = true;
        return OpenReportPage(nullptr, args);
    }

    ReportPrintOptions options;
    QStringList factorCalls;
};

// Three adopted cases as the sales-comparison screen stored them.
QVariantMap threeCases() {
    // The digit ending a name is the slot. Slot 1 has a key padded with spaces and 建付減価 0, slot 2
    // has 事情補正 and 地域格差 0, and slot 3 has a key but no price. 補正後価格4 is stored without a key for
    // slot 4. The reason holds the marks ＄Ａ and ＄Ｊ, which are replaced by prices when it is
    // printed.
    return {{"管理1", "K1  "},     {"番号1", 11},         {"所在1", "東町一丁目１番"},
            {"地積1", 165.4},      {"取引価格1", 123456}, {"事情補正1", 100},
            {"時点修正1", 102},    {"建付減価1", 0},      {"標準補正1", 97.5},
            {"推定価格1", 130000}, {"地域格差1", 98.5},   {"補正後価格1", 132000},
            {"管理2", "K2"},       {"番号2", 12},         {"所在2", "西町２番"},
            {"地積2", 200},        {"取引価格2", 100000}, {"事情補正2", 0},
            {"時点修正2", 98.5},   {"建付減価2", 95},     {"標準補正2", 100},
            {"推定価格2", 98000},  {"地域格差2", 0},      {"補正後価格2", 98000},
            {"管理3", "K3"},       {"番号3", 13},         {"所在3", "北町３番"},
            {"地積3", 99.99},      {"補正後価格4", 77},   {"理由", "ａは＄Ａ円、比準価格＄Ｊ円  "},
            {"平均価格", 115000},  {"比準価格", 115000}};
}

TEST_F(CaseComparisonTest, Form2PrintsTheStoredCasesPricesAndReason) {
    sales(threeCases());
    const auto p = draw(FormSetPage::Form2);
    ASSERT_EQ(p.size(), 1u);
    const ReportPage &page = p[0];
    EXPECT_EQ(text(page, U("取引所在1")), U("東町一丁目１番"));
    EXPECT_EQ(text(page, U("取引地積1")), U("165.40"));
    EXPECT_EQ(text(page, U("取引価格1")), U("123,456"));
    EXPECT_EQ(text(page, U("取引事情1")), U("100"));
    EXPECT_EQ(text(page, U("取引時点1")), U("102"));
    // A correction of 0 is not shown alike in every column: 建付 and 地域 print a slash, while 事情
    // stays empty.
    EXPECT_EQ(text(page, U("取引建付1")), U(" ／ "));
    EXPECT_EQ(text(page, U("取引標準1")), U("97.5"));
    EXPECT_EQ(text(page, U("取引推定1")), U("130,000"));
    EXPECT_EQ(text(page, U("取引地域1")), U("98.5"));
    EXPECT_EQ(text(page, U("取引金額1")), U("132,000"));
    EXPECT_EQ(text(page, U("取引事情2")), U(""));
    EXPECT_EQ(text(page, U("取引時点2")), U("98.5"));
    EXPECT_EQ(text(page, U("取引建付2")), U("95"));
    EXPECT_EQ(text(page, U("取引地域2")), U(" ／ "));
    // A slot with a key but no price: location and area, the price fields as the form has them.
    EXPECT_EQ(text(page, U("取引所在3")), U("北町３番"));
    EXPECT_EQ(text(page, U("取引地積3")), U("99.99"));
    EXPECT_EQ(text(page, U("取引価格3")), U(""));
    EXPECT_EQ(text(page, U("取引建付3")), U(""));
    // ＄Ａ becomes 補正後価格1, 132,000, and ＄Ｊ becomes 比準価格, 115,000; the two spaces at the end of the
    // stored reason are dropped.
    EXPECT_EQ(text(page, U("取引理由")), U("ａは132,000円、比準価格115,000円"));
    EXPECT_FALSE(visible(page, U("Line取引")));
    EXPECT_TRUE(factorCalls.isEmpty()); // case factors belong to 補足2
    EXPECT_EQ(giPageKind(), kPageForm2);
}

// The prices and every correction of a case stand alike against the right rule of their column.
TEST_F(CaseComparisonTest, Form2FiguresStandAgainstTheirColumnsRightRule) {
    sales(threeCases());
    const auto p = draw(FormSetPage::Form2);
    ASSERT_EQ(p.size(), 1u);
    // Only cells containing a digit are measured, which passes over the slash in 取引建付1 and the
    // blank 取引事情2. The distance to the rule may be 0 to 100 form units; a negative one would mean
    // the figure crosses it.
    for (const char *column : {"価格", "事情", "時点", "建付", "標準", "推定", "地域", "金額"})
        for (int n : {1, 2})
            if (const QString name = U("取引") + U(column) + QString::number(n);
                text(p[0], name).contains(QRegularExpression(QStringLiteral("[0-9]")))) {
                const double gap = GapToRightRule(p[0], name);
                EXPECT_TRUE(gap >= 0 && gap <= 100) << name.toStdString() << " stands " << gap << " off its rule";
            }
}

TEST_F(CaseComparisonTest, CorrectionFormatsFollowTheDecimalAndSlashSettings) {
    sales(threeCases());
    // By default a decimal shows only where there is one: 102 stays "102" and 98.5 keeps its half.
    // The first setting gives the corrections a fixed decimal, turning the blank 0 into "0.0"; the
    // second does so for the time correction alone, and the third swaps the slash for a dash.
    const struct {
        int oneDecimal, timeDecimal, dash;
        const char *jijo2, *jiten1, *jiten2, *tatetsuke1, *hyojun2;
    } cases[] = {
        {0, 0, 0, "", "102", "98.5", " ／ ", "100"},
        {1, 0, 0, "0.0", "102.0", "98.5", " ／ ", "100.0"},
        {0, 1, 1, "", "102.0", "98.5", " － ", "100"},
    };
    for (const auto &c : cases) {
        // The settings are global and outlast a draw, so each round sets all three, including
        // those that are 0.
        gtSettings().SalesPrintOneDecimal = c.oneDecimal;
        gtSettings().TimeRateOneDecimal = c.timeDecimal;
        gtSettings().SlashAsDash = c.dash;
        const auto p = draw(FormSetPage::Form2);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(text(p[0], U("取引事情2")), U(c.jijo2)) << c.oneDecimal << c.timeDecimal;
        EXPECT_EQ(text(p[0], U("取引時点1")), U(c.jiten1)) << c.oneDecimal << c.timeDecimal;
        EXPECT_EQ(text(p[0], U("取引時点2")), U(c.jiten2));
        EXPECT_EQ(text(p[0], U("取引建付1")), U(c.tatetsuke1));
        EXPECT_EQ(text(p[0], U("取引標準2")), U(c.hyojun2));
    }
}

TEST_F(CaseComparisonTest, LocationOptionsAndLongLocationsOnForm2Only) {
    QVariantMap v = threeCases();
    // Full-width characters count two bytes. 22 of them with Ａ make 46 and 地内 adds 4, giving 50;
    // without Ａ the sum is 48. The font is reduced for the first and not for the second, so the
    // limit lies between them.
    v["所在1"] = QString(22, QChar(u'東')) + U("Ａ"); // 50 bytes with 地内
    v["所在2"] = QString(22, QChar(u'西'));           // 48 bytes with 地内
    // The location is cut before the block number, numeral included: 南町三丁目５番 is reduced to 南町
    // before 地内 is added.
    v["所在3"] = U("南町三丁目５番");
    sales(v);
    options.SetCheck(17, 1);
    gtSettings().SalesAddChinai = 1;
    auto p = draw(FormSetPage::Form2);
    ASSERT_EQ(p.size(), 1u);
    const ReportObject *longOne = p[0].object(U("取引所在1"));
    const ReportObject *fits = p[0].object(U("取引所在2"));
    ASSERT_TRUE(longOne && fits);
    EXPECT_EQ(longOne->font.zenHeight, 200);
    EXPECT_EQ(longOne->font.hanHeight, 100);
    EXPECT_NE(fits->font.zenHeight, 200);
    EXPECT_EQ(text(p[0], U("取引所在3")), U("南町地内")); // before 丁目, then 地内
    // 補足2 keeps the form's font whatever the length.
    p = draw(FormSetPage::Supp2);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NE(p[0].object(U("取引所在1"))->font.zenHeight, 200);
}

TEST_F(CaseComparisonTest, FourCasesOnlyOnTheStandardStyleWithoutTheYokohamaLayout) {
    QVariantMap v = threeCases();
    // Slot 4 now has a key, a location and prices of its own, and slot 3 gets the price it lacked,
    // so four complete cases are there to be printed.
    v["管理4"] = "K4";
    v["所在4"] = U("予備町");
    v["取引価格4"] = 50000;
    v["補正後価格4"] = 51000;
    v["取引価格3"] = 1000;
    sales(v);
    // Slot n has its rates in column 1 + 4n, here 5, 9, 13 and 17, with -2.5 to -10 in row 3. Slot
    // 3 therefore shows ▲7.5 further down.
    for (int n = 1; n <= 4; ++n)
        grid("SI_05.MDB", 1 + 4 * n, 3, -2.5 * n);
    gtSettings().SalesFourCases = 1;
    // The same record is drawn for two price years: 茨城県用 shows in year 8 and is hidden in year 9.
    titleInfo().gdPriceYear = 8;
    auto p = draw(FormSetPage::Form2); // QvSI_F-2_08.crf
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(text(p[0], U("取引所在4")), U("予備町"));
    EXPECT_EQ(text(p[0], U("取引金額4")), U("51,000"));
    EXPECT_TRUE(visible(p[0], U("茨城県用")));
    titleInfo().gdPriceYear = 9;
    p = draw(FormSetPage::Form2);
    EXPECT_FALSE(visible(p[0], U("茨城県用")));

    // The Yokohama 2024 layout: three slots, the matrix of the three below them, and the option stays cleared.
    options.SetCheck(10, 1);
    gtSettings().SalesPrintMinusTriangle = 1;
    p = draw(FormSetPage::Form2); // QvSI_F-2_14.crf
    ASSERT_EQ(p.size(), 1u);
    // Drawing with this layout changes the global setting itself, so later pages are limited to
    // three cases too until the setting is made again.
    EXPECT_EQ(gtSettings().SalesFourCases, 0);
    EXPECT_EQ(text(p[0], U("取引-地域-街路1")), U("▲2.5"));
    EXPECT_EQ(text(p[0], U("取引-地域-街路3")), U("▲7.5"));
    EXPECT_EQ(text(p[0], U("取引-地域-交通1")), U("0.0"));
    EXPECT_EQ(p[0].object(U("取引所在4")), nullptr);
}

TEST_F(CaseComparisonTest, Supp2DrawsCaseFactorsTimesAndTheAreaDifferenceTotals) {
    QVariantMap v = threeCases();
    // The price decides whether a slot's totals are printed, not the presence of rates. The 9
    // stored for slot 3 below must therefore not appear.
    v["取引価格3"] = 0; // no price: its totals are skipped although the grid holds rates
    sales(v);
    card("K1", 11, {{"取引和暦", U("令和")}}, {{24, 5}, {25, 3}, {26, 20}});
    // Columns 5, 9 and 13 are slots 1 to 3, and the rows used are 3 for 街路, 19 for 交通, 36 for 環境
    // and 55 for 行政. 0.04 must print as "0.0" without a plus sign, and 1.25 as "+1.3".
    grid("SI_05.MDB", 5, 3, -2.5);
    grid("SI_05.MDB", 5, 19, 3);
    grid("SI_05.MDB", 5, 36, 0.04);
    grid("SI_05.MDB", 9, 55, 1.25);
    grid("SI_05.MDB", 13, 3, 9);
    options.SetCheck(15, 1);
    gtSettings().SalesPrintMinusTriangle = 1;
    gtSettings().SalesPrintPlusSign = 1;
    auto p = draw(FormSetPage::Supp2);
    ASSERT_EQ(p.size(), 1u);
    // The factor block is called for slot 3 as well, although its price is 0: having a key is
    // enough. K1 arrives without the spaces it was stored with.
    EXPECT_EQ(factorCalls.join(','), U("K1/11/1,K2/12/2,K3/13/3"));
    // 20 March carries to April (the month of the time correction).
    EXPECT_EQ(text(p[0], U("取引取引時点1")), U("R5．4"));
    EXPECT_EQ(text(p[0], U("取引取引時点2")), U(""));
    EXPECT_EQ(text(p[0], U("取引-地域-街路1")), U("▲2.5"));
    EXPECT_EQ(text(p[0], U("取引-地域-交通1")), U("+3.0"));
    EXPECT_EQ(text(p[0], U("取引-地域-環境1")), U("0.0"));
    EXPECT_EQ(text(p[0], U("取引-地域-行政2")), U("+1.3"));
    EXPECT_EQ(text(p[0], U("取引-地域-その他2")), U("0.0"));
    EXPECT_EQ(text(p[0], U("取引-地域-街路3")), U(""));
    for (const char *line : {"Line取引1", "Line取引2", "Line取引3"})
        EXPECT_FALSE(visible(p[0], U(line)));

    // Without the fixed decimal and the signs; the contract-date choice keeps the month.
    gtSettings().SalesSupplementNoPointZero = 1;
    gtSettings().SalesPrintMinusTriangle = 0;
    gtSettings().SalesPrintPlusSign = 0;
    gtSettings().SalesUseContractDate = 1;
    // Clearing option 15 removes the R before the year, and the contract-date setting keeps month
    // 3 although the day is the 20th, so "R5．4" becomes "5．3".
    options.SetCheck(15, 0);
    p = draw(FormSetPage::Supp2);
    EXPECT_EQ(text(p[0], U("取引取引時点1")), U("5．3"));
    // The setting drops the decimal only from whole numbers: 3 and 0 lose it, -2.5 keeps it.
    EXPECT_EQ(text(p[0], U("取引-地域-街路1")), U("-2.5"));
    EXPECT_EQ(text(p[0], U("取引-地域-交通1")), U("3"));
    EXPECT_EQ(text(p[0], U("取引-地域-環境1")), U("0"));
}

TEST_F(CaseComparisonTest, SlashLinesWhenNeitherReasonNorPrice) {
    // The lines need both conditions. A reason made only of spaces, a full-width one among them,
    // counts as none, but a comparison price of 1000 or a real reason is enough to keep the lines
    // hidden.
    const struct {
        const char *reason;
        double comparison;
        bool slashed;
    } cases[] = {{"  　", 0, true}, {"", 1000, false}, {"理由あり", 0, false}};
    gtSettings().SalesSlashWhenNoReason = 1;
    for (const auto &c : cases) {
        // The record is stored anew for each round, and both pages are drawn from it, since Form2
        // has one line and Supp2 one for each of three slots.
        sales({{"理由", U(c.reason)}, {"平均価格", 0}, {"比準価格", c.comparison}});
        auto p = draw(FormSetPage::Form2);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(visible(p[0], U("Line取引")), c.slashed) << c.reason;
        p = draw(FormSetPage::Supp2);
        ASSERT_EQ(p.size(), 1u);
        for (const char *line : {"Line取引1", "Line取引2", "Line取引3"})
            EXPECT_EQ(visible(p[0], U(line)), c.slashed) << c.reason << line;
    }
    // Without the setting the lines stay hidden.
    gtSettings().SalesSlashWhenNoReason = 0;
    EXPECT_FALSE(visible(draw(FormSetPage::Form2)[0], U("Line取引")));
}

TEST_F(CaseComparisonTest, CaseCardAreaUnderItsSettingAndTheDateFromTheSameDatabase) {
    sales(threeCases());
    // 規模区分 chooses which area is read: 2 takes value 9, so K1 prints 222.50 and not 111. Under the
    // setting the area comes from the card alone, and slot 3, which has no card, prints nothing
    // although the record holds 99.99.
    card("K1", 11, {{"規模区分", 2}, {"取引和暦", U("令和")}}, {{8, 111}, {9, 222.5}, {24, 5}, {25, 2}, {26, 15}});
    card("K2", 12, {{"規模区分", 3}}, {{8, 333}});
    gtSettings().SalesAreaKeepPrivateRoad = 1;
    auto p = draw(FormSetPage::Form2);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(text(p[0], U("取引地積1")), U("222.50"));
    EXPECT_EQ(text(p[0], U("取引地積2")), U("")); // neither scale: no area
    EXPECT_EQ(text(p[0], U("取引地積3")), U("")); // no card row
    // 15 February carries to March.
    EXPECT_EQ(text(p[0], U("取引年1")), U("R5")); // the era letter is ticked by default
    EXPECT_EQ(text(p[0], U("取引月1")), U("3"));
    // Without the card database the areas print empty under the setting.
    H24_CloseCache();
    QFile::remove(LotFilePath("SI_T01.MDB"));
    // Without the card file the area is blank, while the location is still printed because it
    // comes from the lot's own record.
    p = draw(FormSetPage::Form2);
    EXPECT_EQ(text(p[0], U("取引地積1")), U(""));
    EXPECT_EQ(text(p[0], U("取引所在1")), U("東町一丁目１番"));
}

TEST_F(CaseComparisonTest, MissingRecordLeavesTheFormAndStillHidesTheLines) {
    // No answer is prepared, and at the end no box may have been shown: a missing record has to
    // pass without a message.
    MsgBoxResponder quiet;
    auto p = draw(FormSetPage::Form2); // no SI_05.MDB at all
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(text(p[0], U("取引所在1")), U(""));
    EXPECT_FALSE(visible(p[0], U("Line取引")));
    // Now the database exists but holds only lot B. Drawing lot A must not pick up that row, and
    // with no keys read the factor block is not called.
    put("SI_05.MDB", CreateDb_SI_05, lot("B"), {{"所在1", "他の標準地"}});
    p = draw(FormSetPage::Supp2);
    EXPECT_EQ(text(p[0], U("取引所在1")), U(""));
    EXPECT_TRUE(factorCalls.isEmpty());
    EXPECT_TRUE(quiet.calls().empty());
}

// The published-point matrix in mode 2 on a page of its own: item lists of at most 12 lines.
TEST_F(CaseComparisonTest, PointMatrixListsFactorItemsUnderTheRateTotals) {
    writeMatrixForm();

    put("SI_08.MDB", CreateDb_SI_08, key, {{"公価格1", 50000}, {"基価格1", 0}});
    // Row r gets the rate r - 3, so row 4 holds 1 and row 18 holds 15, except row 5 with 0.04.
    // That leaves 14 items to list, two more than the list has lines.
    for (int row = 4; row <= 18; ++row)
        grid("SI_08.MDB", 33, row, row == 5 ? 0.04 : row - 3.0);
    // Row 3 is the stored total. The page prints it as ▲1.5 although the items below it are
    // positive, so the total is read and not summed.
    grid("SI_08.MDB", 33, 3, -1.5);
    grid("SI_08.MDB", 37, 3, 4); // the benchmark point is not adopted
    for (int row = 4; row <= 18; ++row)
        reportFactorItems().gaszFactorItemNames[row] = QStringLiteral("項目%1").arg(row);
    gtSettings().KijunPrintMinusTriangle = 1;
    gtSettings().KijunPrintPlusSign = 1;
    gtSettings().KijunPrintOneDecimal = 0;

    // The matrix is called without DrawFormSetPage, so the context needs its page and mode set by
    // hand before the first call.
    std::unique_ptr<ReportPage> page = openMatrixPage();
    ASSERT_TRUE(page);
    PageDrawCall c = call();
    PageContext ctx{c};
    ctx.page = page.get();
    ctx.mode = kPrintPreview;
    H24_AreaDiffMatrix(ctx, key, 2, 2); // unknown kinds draw nothing
    H24_AreaDiffMatrix(ctx, key, 5, 2);
    H24_AreaDiffMatrix(ctx, key, 4, 2);

    const ReportObject *names = page->object(U("公示-地域-街路-要因"));
    const ReportObject *rates = page->object(U("公示-地域-街路-率"));
    ASSERT_TRUE(names && rates);
    // Rows 4, 6 .. 16 (0.04 reads back as 0 and is left out); rows 17 and 18 are past the twelfth line.
    EXPECT_EQ(names->listText(0, 0), U("項目4"));
    EXPECT_EQ(rates->listText(0, 0), U("+1"));
    EXPECT_EQ(names->listText(0, 1), U("項目6"));
    EXPECT_EQ(rates->listText(0, 1), U("+3"));
    EXPECT_EQ(names->listText(0, 11), U("項目16"));
    EXPECT_EQ(text(*page, U("公示-地域-街路-率合計")), U("▲1.5"));
    EXPECT_EQ(text(*page, U("公示-地域-交通-率合計")), U("0.0"));
    // In this mode the total goes to the 率合計 field, and the plain field of the same name stays
    // blank.
    EXPECT_EQ(text(*page, U("公示-地域-街路")), U(""));
    // The rate 4 is stored for the benchmark point, but its price 基価格1 is 0, so none of its totals
    // are printed.
    EXPECT_EQ(text(*page, U("基準-地域-街路-率合計")), U(""));
    CloseReportPage(page, kPrintPreview);
}

TEST_F(CaseComparisonTest, FactorItemLoaderKeepsTheScreensArraysAndReadsTheLotFlags) {
    MakeFactorItemSets(U("間口"), U("間口"), U("幅員"), U("幅員の項目"));
    Database::OpenDatabase(LotFilePath("SI_YOU_4.MDB"))
        .Execute(QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) "
                                "VALUES ('住宅', '2027標準', 0, '1')"));
    // The screen and the report keep separate item arrays. This name is planted in the screen's
    // array and must still be there after the report's array has been loaded twice.
    factorItems().gaszFactorItemNames[1] = U("画面の項目");
    H24_LoadFactorItems(U("住宅"), U("2027標準"));
    // No SI_HJN.MDB: the tables stay empty.
    EXPECT_EQ(reportFactorItems().gaszFactorItemNames[1], U(""));
    // The item sets were already there for the first load; only the comparison table was missing.
    // Once it exists, the same call fills both the printed name and the factor name.
    MakeComparisonTable(1, U("街路条件"), U("幅員"), {});
    H24_LoadFactorItems(U("住宅"), U("2027標準"));
    EXPECT_EQ(reportFactorItems().gaszFactorItemNames[1], U("幅員の項目"));
    EXPECT_EQ(reportFactorItems().gaFactorItemName[1], U("幅員"));
    EXPECT_EQ(factorItems().gaszFactorItemNames[1], U("画面の項目"));

    // The record is stored mainly so that the database exists when grid adds its rows.
    sales({{"取引価格1", 1}});
    grid("SI_05.MDB", 2, 4, 1);
    // Flags are read from column 2, one row per item. The stored 2.7 comes back as 2, cut and not
    // rounded, and row 5, which has no cell, reads as 0.
    grid("SI_05.MDB", 2, 83, 2.7);
    H24_LoadFactorItemFlags(key);
    EXPECT_EQ(reportFactorItems().gaFactorItemFlag[4], 1);
    EXPECT_EQ(reportFactorItems().gaFactorItemFlag[83], 2);
    EXPECT_EQ(reportFactorItems().gaFactorItemFlag[5], 0);
}

TEST_F(CaseComparisonTest, Supp1ItemsComeFromTheLotsUseDistrictInTheRegister) {
    writeMatrixForm();
    put("SI_08.MDB", CreateDb_SI_08, key, {{"公価格1", 50000}});
    grid("SI_08.MDB", 33, 3, 2);
    grid("SI_08.MDB", 33, 4, 2);
    std::unique_ptr<ReportPage> page = openMatrixPage();
    ASSERT_TRUE(page);
    PageDrawCall c = call();
    PageContext ctx{c};
    ctx.page = page.get();
    ctx.mode = kPrintPreview;
    // The page kind is global and normally belongs to the page being drawn; as the block is called
    // directly here, it is set by hand.
    giPageKind() = kPageSupp1;
    // The prices and rates are already stored, yet even the total stays blank: without the
    // register the lot's use district is unknown and the block stops before the matrix.
    H24_ComparisonItemBlock(ctx, key, 2); // no register: nothing
    EXPECT_EQ(text(*page, U("公示-地域-街路-率合計")), U(""));

    // 用途区分 住宅 in the register is what selects the item rows stored below under 用途区域 住宅.
    put(RegisterDbFileName(7), CreateRegister, key, {{"用途区分", "住宅"}});
    MakeFactorItemSets(U("間口"), U("間口"), U("幅員"), U("幅員の項目"));
    Database::OpenDatabase(LotFilePath("SI_YOU_4.MDB"))
        .Execute(QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) VALUES "
                                "('住宅', '2027標準', 0, '4', ''), ('住宅', '2027標準', 4, '幅員', '幅員の項目')"));
    MakeComparisonTable(1, U("街路条件"), U("幅員"), {});
    H24_ComparisonItemBlock(ctx, key, 2);
    EXPECT_EQ(page->object(U("公示-地域-街路-要因"))->listText(0, 0), U("幅員の項目"));
    // Both cells hold 2, but they are formatted differently: the item in row 4 prints as "+2" in
    // the list, and the total in row 3 as "+2.0".
    EXPECT_EQ(page->object(U("公示-地域-街路-率"))->listText(0, 0), U("+2"));
    EXPECT_EQ(text(*page, U("公示-地域-街路-率合計")), U("+2.0"));
    CloseReportPage(page, kPrintPreview);
}

} // namespace
} // namespace doza::test
