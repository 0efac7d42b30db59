/*
 * Draws Form 3 from a lot's databases and checks its sentences, price points, prices and factor
 * list on the recorded page; the last test runs the PDF writer instead. SetUp creates the files
 * with empty tables, fullLot() fills them, and a test then changes single columns by SQL or
 * settings and draws again. Such changes add up within a test, so later expectations rest on the
 * earlier updates as well. Three sources must agree for the factor list to get its names: the use
 * in the register, the table name in the settings, and both of these in the name rows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "common/DbOpener.h"
#include "common/SettingsRecord.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/H21Form3.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/H21PointBlock.h"
#include "settings/DefaultInfo.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/PageCells.h"
#include "support/RecordedPages.h"

namespace doza::test {
namespace {

// Unlike a missing file, the empty tables made here open normally and simply hold no record for
// the lot. The tests on missing or unreadable files remove them first.
class H21Form3Test : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        gtSettings().SummaryStyleNo = kH21SumStandard;
        gtSettings().PrintStyleNo = kH21PrintStandard;
        // Factor names are filed under a use and a table name. This setting has to equal the 書式名
        // of the name rows that fullLot() and the list tests insert.
        gtSettings().AdoptedTableName = U("H21標準");
        // The prefecture is kept in the default information and not in the settings record, so it
        // is saved here and put back in TearDown; several tests set it to 13.
        savedPref = defaultInfo().gaSetteiPrefCode[0];
        StartRecordingPages();
        Database db;
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_08(1, LotFilePath(U("SI_08.MDB")), db);
        CreateDb_SI_09(1, LotFilePath(U("SI_09.MDB")), db);
        CreateDb_SI_12(1, LotFilePath(U("SI_12.MDB")), db);
        CreateDb_SI_YOU_2(LotFilePath(U("SI_YOU_2.MDB")));
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    }
    // Recording, prefecture and settings are all global, so each is restored before the base
    // fixture is taken down.
    void TearDown() override {
        StopRecordingPages();
        defaultInfo().gaSetteiPrefCode[0] = savedPref;
        ResetSettings();
        LotTestEnv::TearDown();
    }

    // Adds one record for the lot in kKey. It does not replace an earlier one, so a test that
    // fills the lot repeatedly has to empty the tables or recreate the files in between.
    static void insert(const char *file, const char *table, InsertValues fields) {
        InsertRow(U(file), table, fields, &kKey);
    }
    // A lot with both points used, its sentences, prices, register row and three rated factors.
    void fullLot() {
        // The prices differ from each other, so a value printed in the wrong field is noticed. The
        // sentences below repeat some of them through macros.
        insert("SI_00.MDB", "主テーブル",
               {{"標準価格", 120000},
                {"公示価格", 121000},
                {"基準価格", 119000},
                {"個性率", 95.5},
                {"鑑定価格", 114600},
                {"総額", 18966300}});
        // The pointer from toUtf8().constData() belongs to a temporary that lives to the end of
        // this full expression, long enough for the call. Kept in a variable, the pointer would
        // dangle.
        insert(RegisterDbFileName(7).toUtf8().constData(), "主テーブル",
               {{"用途区分", U("住宅")}, {"対象間口", 12.5}, {"対象奥行", 15}, {"地積", 165.5}});
        // The macros ＄Ｈ, ＄Ｋ and ＄Ｒ are replaced by the standard price, the appraisal price and the
        // individuality rate of the price summary. The blanks after the first sentence check the
        // trimming.
        insert("SI_09.MDB", "主テーブル",
               {{"標準価格文章", U("標準価格は＄Ｈ円と決定した。  ")},
                {"鑑定価格文章", U("鑑定評価額は＄Ｋ円とした。")},
                {"個性率文章", U("個性率は＄Ｒとした。")}});
        // Columns beginning with 公 describe the official point, those with 基 the benchmark point.
        // Both carry the same time difference, 2.36, because the two print it differently: +2.36
        // and +2.4. The benchmark number 20 gives the (林) mark, and its area difference of 0 the
        // separator.
        insert("SI_08.MDB", "主テーブル",
               {{"公番号", U("東町")},
                {"公番号１", 5},
                {"公番号２", 3},
                {"公年", 9},
                {"公月", 1},
                {"公価格１", 130000},
                {"公価格２", 121000},
                {"公時点", 101.2},
                {"公標準化", 98},
                {"公地域格差", 95},
                {"公時点内訳1", U("変動率")},
                {"公時点格差1", 2.36},
                {"公標準化内訳1", U("方位  ")},
                {"公標準化格差1", -2},
                {"公地域内訳1", U("街路条件")},
                {"公地域格差1", -2},
                {"公地域内訳2", U("行政条件")},
                {"公地域格差2", -3},
                {"基番号", U("東町")},
                {"基番号１", 20},
                {"基番号２", 1},
                {"基年", 8},
                {"基月", 7},
                {"基価格１", 125000},
                {"基価格２", 119000},
                {"基時点", 100.5},
                {"基標準化", 100},
                {"基地域格差", 0},
                {"基時点内訳1", U("変動率")},
                {"基時点格差1", 2.36}});
        // Row 6 has data but a rate of 0 and must not appear in the list; the other three do, in
        // row order.
        const struct {
            int row;
            double rate;
            const char16_t *data;
        } rows[] = {{5, -3, u"北"}, {6, 0, u"中間画地"}, {7, -1.5, u"不整形"}, {9, 2, u"角地"}};
        for (const auto &r : rows)
            InsertRow(U("SI_12.MDB"), "サブテーブル１",
                      {{"行番号", r.row}, {"対象格差率1", r.rate}, {"対象データ1", QString::fromUtf16(r.data)}}, &kKey);
        const char16_t *names[] = {u"方位", u"接面関係", u"形状", u"x", u"接面関係"};
        // Name row n belongs to factor row n + 4: 形状 in row 3 names 不整形 in row 7, and the second
        // 接面関係, row 5, names 角地 in row 9. The name rows are inserted without the lot key, since
        // they belong to a use and a table and not to a lot.
        for (int n = 1; n <= 5; ++n)
            InsertRow(U("SI_YOU_2.MDB"), "サブテーブル1",
                      {{"用途区域", U("住宅")},
                       {"書式名", U("H21標準")},
                       {"行番号", n},
                       {"要因項目", QString::fromUtf16(names[n - 1])}});
    }

    // The options are handed over by pointer and belong to the fixture. The mode is a parameter
    // for the sake of the PDF test; the others draw as a preview.
    PageDrawCall call(int mode = kPrintPreview) {
        PageDrawCall c;
        c.options = &options;
        c.mode = mode;
        c.key = kKey;
        return c;
    }
    // Form 3 through its drawer; the recorded page, or an empty one when none was drawn.
    ReportPage print(std::optional<QString> pageNo = std::nullopt) {
        // Calls the page function directly, so nothing needs to be installed first. An empty form
        // stands in when no page came out, which lets the remaining checks run and fail one by
        // one.
        PageDrawCall c = call();
        c.pageNo = pageNo;
        H21_Form3(c);
        const std::vector<ReportPage> out = TakeRecordedPages();
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? ReportPage(ReportForm{}) : out.back();
    }
    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    // A list missing from the form is reported as a failure here. Without that check, its empty
    // text could pass for a line that was left blank.
    static QString listLine(const ReportPage &p, const char *name, int line) {
        const ReportObject *o = p.object(U(name));
        EXPECT_TRUE(o) << name;
        return o ? o->listText(0, line) : QString();
    }
    static std::vector<PageDrawing> lines(const ReportPage &p) {
        std::vector<PageDrawing> out;
        for (const auto &d : p.drawings())
            if (d.drawing.kind == PageDrawing::Line)
                out.push_back(d.drawing);
        return out;
    }
    // Compares both end points in drawing direction. Width and height may be negative: the slash
    // from (3000, 11100) to (27900, 7900) has a height of -3200, and the same line drawn from the
    // other end would not match.
    static bool hasLine(const ReportPage &p, int x1, int y1, int x2, int y2) {
        for (const PageDrawing &d : lines(p))
            if (d.x == x1 && d.y == y1 && d.x + d.width == x2 && d.y + d.height == y2)
                return true;
        return false;
    }

    static inline const LotKey kKey{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0};
    ReportPrintOptions options;
    double savedPref = 0;
};

TEST_F(H21Form3Test, StandardPageCarriesPointsSentencesPricesAndFactors) {
    fullLot();
    // Prefecture 13 yields a mark of its own for an ordinary benchmark number, as
    // PointBlockSettings shows with 東町(都). It is set here to prove that the (林) number goes
    // without it.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    const ReportPage p = print(U("7"));
    EXPECT_TRUE(p.path().endsWith(U("F-3.crf")));
    EXPECT_EQ(text(p, "頁"), U("7"));
    EXPECT_EQ(text(p, "宅地1"), U("A"));
    // Sentences, trimmed, with their macros.
    EXPECT_EQ(text(p, "標準文章"), U("標準価格は120,000円と決定した。"));
    EXPECT_EQ(text(p, "鑑定文章"), U("鑑定評価額は114,600円とした。"));
    EXPECT_TRUE(text(p, "個性文章").startsWith(U("個性率は95.5"))) << text(p, "個性文章").toStdString();
    EXPECT_EQ(text(p, "個性文章１"), QString());
    // The official point.
    EXPECT_EQ(text(p, "公示番号1"), U("東町"));
    EXPECT_EQ(text(p, "公示番号2"), U("5"));
    EXPECT_EQ(text(p, "公示番号3"), U("3"));
    EXPECT_EQ(text(p, "公示年"), U("9"));
    EXPECT_EQ(text(p, "公示月"), U("1"));
    EXPECT_EQ(text(p, "公示価格"), U("130,000"));
    EXPECT_EQ(text(p, "公示53"), U("101.2"));
    EXPECT_EQ(text(p, "公示54"), U("98"));
    EXPECT_EQ(text(p, "公示55"), U("95"));
    EXPECT_EQ(text(p, "公示53-1-1"), U("変動率"));
    EXPECT_EQ(text(p, "公示53-1-2"), U("+2.36")); // the official value as stored
    EXPECT_EQ(text(p, "公示54-1-1"), U("方位"));
    EXPECT_EQ(text(p, "公示54-1-2"), U("-2"));
    // The stored group name 行政条件 is printed as 行政的条件, so the text on the page and the name in the
    // record are not the same.
    EXPECT_EQ(text(p, "公示55-2-1"), U("行政的条件"));
    EXPECT_EQ(text(p, "公示55-2-2"), U("-3"));
    EXPECT_EQ(text(p, "公示53-2-2"), QString()); // 0 prints empty
    // The benchmark point: the forest mark and no prefecture mark; the value rounded; the separator.
    EXPECT_EQ(text(p, "基準番号1"), U("東町"));
    EXPECT_EQ(text(p, "基準番号2"), U("(林)"));
    EXPECT_EQ(text(p, "基準月"), U("7"));
    EXPECT_EQ(text(p, "基準53-1-2"), U("+2.4"));
    EXPECT_EQ(text(p, "基準55"), U(" ／ "));
    EXPECT_TRUE(lines(p).size() == 1u && hasLine(p, 18000, 18000, 18900, 18000)); // only the fraction mark
    // Prices.
    EXPECT_EQ(text(p, "標準価格"), U("120,000"));
    EXPECT_EQ(text(p, "規準価格"), U("121,000"));
    EXPECT_EQ(text(p, "(比)準価格"), U("119,000"));
    EXPECT_EQ(text(p, "個性率"), U("95.5"));
    EXPECT_EQ(text(p, "鑑定価格"), U("114,600"));
    EXPECT_EQ(text(p, "鑑定総額"), U("18,966,300"));
    // Factors with a rate (row 6 has none), indented to the longest text, 14 bytes.
    const QString indent(4, u' ');
    EXPECT_EQ(listLine(p, "要因項目リスト1", 0), indent + U("方位　北"));
    EXPECT_EQ(listLine(p, "要因項目リスト1", 1), indent + U("形状　不整形"));
    EXPECT_EQ(listLine(p, "要因項目リスト1", 2), indent + U("接面関係　角地"));
    EXPECT_EQ(listLine(p, "個性率リスト1", 0), U("-3.0"));
    EXPECT_EQ(listLine(p, "個性率リスト1", 1), U("-1.5"));
    EXPECT_EQ(listLine(p, "個性率リスト1", 2), U("+2.0"));
    EXPECT_EQ(listLine(p, "個性率リスト1", 3), QString());
    EXPECT_EQ(text(p, "個性率分母"), U("100"));
    EXPECT_EQ(text(p, "個性率カッコ"), U("[]"));
}

TEST_F(H21Form3Test, PointBlockSettings) {
    fullLot();
    {
        Database db;
        // The update below clears both prices of the official point, which is what makes it
        // unused. It also leaves its area item 2 blank between items 1 and 3, and lowers the
        // benchmark number from 20 to 5.
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_08.MDB"))));
        // The official point unused; area items 1 and 3 with a gap; a benchmark group.
        db.Execute(U("UPDATE 主テーブル SET 公価格１ = 0, 公価格２ = 0, 公地域格差 = 0, 公地域内訳2 = NULL, "
                     "公地域格差2 = 0, 公地域内訳3 = '環境条件', 公地域格差3 = 1.26, 基地域格差 = 95, "
                     "基地域内訳1 = '交通接近条件', 基地域格差1 = -5, 基地域格差5 = 1, 基番号１ = 5"));
        DB_Close(db);
    }
    gtSettings().SlashAsDash = 1;
    gtSettings().KijunOptionAsOther = 1;
    defaultInfo().gaSetteiPrefCode[0] = 13;
    gtSettings().KijunPrintMinusTriangle = 1;
    ReportPage p = print();
    // The official point's slash rises from 11100 to 7900. The benchmark's would run from 14300 to
    // 11100 and must be absent, since that point still has its prices.
    EXPECT_TRUE(hasLine(p, 3000, 11100, 27900, 7900));
    EXPECT_FALSE(hasLine(p, 3000, 14300, 27900, 11100));
    EXPECT_EQ(text(p, "公示月"), QString()); // not written for an unused point
    EXPECT_EQ(text(p, "公示55"), QString());
    EXPECT_EQ(text(p, "公示55-1-1"), U("街路条件"));
    EXPECT_EQ(text(p, "公示55-1-2"), U("▲2"));
    // Item 3 moves up to printed row 2, because the blank item 2 takes no row. Its 1.26 prints as
    // +1.3: area differences are shown to one decimal, unlike the official time difference, which
    // keeps both.
    EXPECT_EQ(text(p, "公示55-2-1"), U("環境条件"));
    EXPECT_EQ(text(p, "公示55-2-2"), U("+1.3"));
    EXPECT_EQ(text(p, "公示55-3-1"), QString());
    EXPECT_EQ(text(p, "基準55"), U("95"));
    // With the number 5 the point shows the prefecture mark behind its name and the number itself,
    // where 20 gave (林) and no prefecture mark.
    EXPECT_EQ(text(p, "基準番号1"), U("東町(都)"));
    EXPECT_EQ(text(p, "基準番号2"), U("5"));

    // Item 185: one row for the whole area difference; item 152: one decimal.
    gtSettings().KijunNoConditionDetail = 1;
    gtSettings().KijunPrintOneDecimal = 1;
    gtSettings().KijunPrintSlashWhenNone = 0;
    p = print();
    EXPECT_TRUE(lines(p).size() == 1u); // the fraction mark only
    EXPECT_EQ(text(p, "基準55"), U("95.0"));
    EXPECT_EQ(text(p, "基準55-1-1"), U("地域要因"));
    // The single row shows the distance of the total from 100: 95 - 100 = -5, printed as ▲5.0 with
    // the triangle and one decimal.
    EXPECT_EQ(text(p, "基準55-1-2"), U("▲5.0"));
    EXPECT_EQ(text(p, "公示55-1-1"), QString()); // an unused point has none
    EXPECT_EQ(text(p, "基準55-2-1"), QString());

    // The Yokohama print style: group differences instead of rows, the fifth with the option.
    gtSettings().KijunNoConditionDetail = 0;
    gtSettings().KijunPrintOneDecimal = 0;
    // In the 公基内訳 names the first digit is the point, 1 official and 2 benchmark, and the second
    // the condition group, so 2-2 is the benchmark's 交通接近条件.
    gtSettings().PrintStyleNo = kH21PrintYokohama;
    p = print();
    EXPECT_TRUE(p.path().endsWith(U("F-3-6.crf")));
    EXPECT_EQ(text(p, "公基内訳2-1"), U("0"));  // 街路条件 is not among the items
    EXPECT_EQ(text(p, "公基内訳2-2"), U("▲5")); // 交通接近条件
    // Item 5 has a value but no name and still counts as the fifth group. Switching the option off
    // below empties the field while the record stays the same.
    EXPECT_EQ(text(p, "公基内訳2-5"), U("+1"));
    EXPECT_EQ(text(p, "公基内訳1-1"), QString()); // the unused point
    gtSettings().KijunOptionAsOther = 0;
    EXPECT_EQ(text(print(), "公基内訳2-5"), QString());
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_08.MDB"))));
        db.Execute(U("UPDATE 主テーブル SET 基地域格差 = 0"));
        DB_Close(db);
    }
    EXPECT_EQ(text(print(), "基準55"), U(" － ")); // a used point without an area difference

    // The group text alone, forced, with one decimal.
    gtSettings().KijunPrintOneDecimal = 1;
    Database db;
    ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_08.MDB"))));
    Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    // The function reads from the record the set stands on, so the lot has to be found first; the
    // test stops here if it is not.
    ASSERT_TRUE(SeekLot(rs, kKey));
    EXPECT_EQ(H21_PointGroupDiffText(rs, U("行政条件"), 1), U("0.0"));
    EXPECT_EQ(H21_PointGroupDiffText(rs, U("交通接近条件"), 1), U("▲5.0"));
    rs.Close();
    DB_Close(db);

    // A damaged record without the later item columns: the group found so far, its value never read, prints 0.
    const QString damaged = path(U("damaged.mdb"));
    Database broken = Database::CreateDatabase(damaged);
    broken.Execute(U("CREATE TABLE 主テーブル (基地域内訳1 TEXT(255), 基地域格差1 DOUBLE)"));
    broken.Execute(U("INSERT INTO 主テーブル (基地域内訳1, 基地域格差1) VALUES ('街路条件', -2)"));
    Recordset row = broken.OpenRecordset(U("主テーブル"));
    // The result is 0.0 although the matching item holds -2: the search fails on the first absent
    // column before the value is read.
    EXPECT_EQ(H21_PointGroupDiffText(row, U("街路条件"), 1), U("0.0"));
    EXPECT_EQ(H21_PointGroupDiffText(row, U("その他条件"), 1), U("0.0"));
    row.Close();
    broken.Close();
}

TEST_F(H21Form3Test, PointBlockFormatsAndRowRules) {
    fullLot();
    // The assertion leaves only the lambda when the file cannot be opened, and the test itself
    // goes on. The lambda has to return void for ASSERT_TRUE to compile. The updates have no
    // condition, as the table holds one record.
    const auto update = [](const char *sql) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_08.MDB"))));
        db.Execute(U(sql));
        DB_Close(db);
    };
    SettingsRecord &s = gtSettings();
    // Without the plus sign: the official value as stored, the benchmark's to one decimal; the time-rate option
    // reaches the time corrections only.
    s.KijunPrintPlusSign = 0;
    // Makes 101 print as 101.0 for the time correction, while the standardization rate 98 stays
    // without a decimal.
    s.TimeRateOneDecimal = 1;
    update("UPDATE 主テーブル SET 公時点 = 101, 基番号 = NULL, 基番号２ = 0, 公年 = 0");
    defaultInfo().gaSetteiPrefCode[0] = 13;
    ReportPage p = print();
    EXPECT_EQ(text(p, "公示53-1-2"), U("2.36"));
    EXPECT_EQ(text(p, "基準53-1-2"), U("2.4"));
    EXPECT_EQ(text(p, "公示53"), U("101.0"));
    EXPECT_EQ(text(p, "基準53"), U("100.5"));
    EXPECT_EQ(text(p, "公示54"), U("98"));
    EXPECT_EQ(text(p, "公示年"), QString());
    EXPECT_EQ(text(p, "基準年"), U("8"));
    EXPECT_EQ(text(p, "基準番号1"), QString()); // no name, no prefecture mark
    // A second benchmark number of 0 prints nothing, as the year 0 of the official point does; a 0
    // here means no entry.
    EXPECT_EQ(text(p, "基準番号3"), QString());

    // Zero totals print nothing; the area rows: an item without a name but with a value keeps its place.
    s.TimeRateOneDecimal = 0;
    s.KijunOptionAsOther = 1;
    // Empties area item 1 altogether and gives item 4 a value without a name. Item 2 then takes
    // row 1, and item 4 takes row 2 with a blank name. An item is skipped only when it has neither
    // name nor value.
    update("UPDATE 主テーブル SET 公時点 = 0, 公標準化 = 0, 公地域内訳1 = NULL, 公地域格差1 = 0, "
           "公地域格差4 = 1.5");
    p = print();
    EXPECT_EQ(text(p, "公示53"), QString());
    EXPECT_EQ(text(p, "公示54"), QString());
    EXPECT_EQ(text(p, "公示55-1-1"), U("行政的条件"));
    EXPECT_EQ(text(p, "公示55-1-2"), U("-3"));
    EXPECT_EQ(text(p, "公示55-2-1"), QString());
    EXPECT_EQ(text(p, "公示55-2-2"), U("1.5"));
    EXPECT_EQ(text(p, "公示55-3-2"), QString());

    // One row for the whole area difference: -5 without the triangle, nothing for 100 or an unpriced point.
    s.KijunOptionAsOther = 0;
    s.KijunNoConditionDetail = 1;
    // A total of 100 means no difference, so the benchmark gets no row of its own, though 100
    // still prints as its total. The official point keeps 95 and shows 95 - 100 = -5.
    update("UPDATE 主テーブル SET 基地域格差 = 100");
    p = print();
    EXPECT_EQ(text(p, "公示55-1-1"), U("地域要因"));
    EXPECT_EQ(text(p, "公示55-1-2"), U("-5"));
    EXPECT_EQ(text(p, "公示55-2-1"), QString());
    EXPECT_EQ(text(p, "基準55-1-1"), QString());
    EXPECT_EQ(text(p, "基準55-1-2"), QString());
    EXPECT_EQ(text(p, "基準55"), U("100"));
    // Only the first of the two official prices goes. The second, 121000, keeps the point in use,
    // so month and total still print and no slash is drawn, but the row for the whole difference
    // depends on the first price and disappears.
    update("UPDATE 主テーブル SET 公価格１ = 0");
    p = print();
    EXPECT_EQ(text(p, "公示55-1-1"), QString());
    EXPECT_EQ(text(p, "公示55"), U("95"));
    EXPECT_EQ(text(p, "公示月"), U("1")); // still used through its second price
    EXPECT_TRUE(lines(p).size() == 1u);   // no slash for a used point

    // The Yokohama style prints no area rows; the slash for an unused point with the solid pen.
    s.KijunNoConditionDetail = 0;
    s.KijunPrintSlashWhenNone = 1;
    s.PrintStyleNo = kH21PrintYokohama;
    // Both benchmark prices have to be 0 before the point counts as unused; one price left would
    // suppress the slash, as just seen for the official point.
    update("UPDATE 主テーブル SET 基価格１ = 0, 基価格２ = 0");
    p = print();
    EXPECT_EQ(text(p, "公示55-1-1"), QString());
    // This style leaves out the area rows alone. The rows of the time correction still print, and
    // the area differences appear by group, with -3 in the fourth group for 行政条件.
    EXPECT_EQ(text(p, "公示53-1-1"), U("変動率"));
    EXPECT_EQ(text(p, "公基内訳1-4"), U("-3"));
    EXPECT_EQ(text(p, "公基内訳2-1"), QString()); // the unused benchmark point
    EXPECT_EQ(text(p, "基準月"), QString());
    bool slash = false;
    // The line is searched for by its end points because its pen is checked as well. The flag
    // makes the test fail when no line matches and the checks inside were not reached.
    for (const PageDrawing &d : lines(p))
        if (d.x == 3000 && d.y == 14300 && d.x + d.width == 27900 && d.y + d.height == 11100) {
            slash = true;
            EXPECT_EQ(d.lineStyle, 1);
            EXPECT_EQ(d.lineWidth, 10);
            EXPECT_EQ(d.lineColor, 0u);
        }
    EXPECT_TRUE(slash);
    EXPECT_FALSE(hasLine(p, 3000, 11100, 27900, 7900));
}

TEST_F(H21Form3Test, PointBlockKeepsThePagesFont) {
    fullLot();
    PageDrawCall c = call();
    // Runs the point block alone on an opened page. The width is set to 200 beforehand, so a block
    // that sets the font without putting it back is noticed; the price check proves that the block
    // did its work.
    EXPECT_TRUE(H21_DrawPage(c, kH21Form3, U("F-3.crf"), [](H21Page &p) {
        p.page->font.zenWidth = 200; // what an earlier block left
        H21_PublishedPointBlock(p);
        EXPECT_EQ(p.page->font.zenWidth, 200);
        EXPECT_EQ(FieldText(*p.page, U("公示価格")), U("130,000"));
    }));
    TakeRecordedPages();
}

TEST_F(H21Form3Test, TaxBureauFactorsOfTheTokyoStyle) {
    fullLot();
    // 画地 is derived from 対象個性率1 as 95 - 100 = -5, while the other rates print as stored. The text
    // is 50 full-width characters, 100 bytes, the longest that keeps the form's character size.
    insert("SI_12.MDB", "主テーブル",
           {{"主税局街路", -2},
            {"主税局交通", 0},
            {"主税局環境", 1.5},
            {"主税局行政", 0},
            {"主税局その他", -1},
            {"対象個性率1", 95},
            {"主税局内訳", QString(U("あ")).repeated(50)}});
    gtSettings().SummaryStyleNo = kH21SumTokyo;
    gtSettings().PrintMinusTriangle = 1;
    ReportPage p = print();
    EXPECT_TRUE(p.path().endsWith(U("F-3-2.crf")));
    EXPECT_EQ(text(p, "街路"), U("▲2.0"));
    // A stored 0 prints as nothing here, not as 0.0.
    EXPECT_EQ(text(p, "交通"), QString());
    EXPECT_EQ(text(p, "環境"), U("+1.5"));
    EXPECT_EQ(text(p, "画地"), U("▲5.0"));
    EXPECT_EQ(text(p, "その他"), U("▲1.0"));
    EXPECT_EQ(p.object(U("主税局文章"))->font.zenHeight, 280); // 100 bytes keep the form's size
    EXPECT_EQ(text(p, "個性文章"), QString());                 // no individuality sentence under this style
    // Neither the fraction mark of the individuality rate nor a slash is expected: this style
    // leaves the first out, and both points are in use.
    EXPECT_TRUE(lines(p).empty());
    gtSettings().PrintMinusTriangle = 0;
    gtSettings().PrintRateOneDecimal = 0;
    gtSettings().PrintPlusSign = 0;
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_12.MDB"))));
        // One half-width letter brings the text to 101 bytes, just over the limit. The characters
        // then shrink from 280 to 240, and the pitches change with them, the half-width pitch of
        // 125 being half the full-width 250.
        db.Execute(U("UPDATE 主テーブル SET 主税局内訳 = ?"), {QString(U("あ")).repeated(50) + U("a")});
        DB_Close(db);
    }
    p = print();
    EXPECT_EQ(text(p, "画地"), U("-5"));
    EXPECT_EQ(text(p, "環境"), U("1.5"));
    const ReportObject *tax = p.object(U("主税局文章"));
    EXPECT_EQ(tax->font.zenHeight, 240);
    EXPECT_EQ(tax->font.hanHeight, 240);
    EXPECT_EQ(tax->linePitch, 250);
    EXPECT_EQ(tax->zenPitch, 250);
    EXPECT_EQ(tax->hanPitch, 125);
    // 100 with a rated factor row prints 0.0; without one the field stays empty.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_12.MDB"))));
        // 100 - 100 leaves 0, which is ambiguous. With rated factor rows in the lot it is a real
        // result and prints 0.0; once the update further down sets their rates to 0, the field
        // stays empty.
        db.Execute(U("UPDATE 主テーブル SET 対象個性率1 = 100"));
        DB_Close(db);
    }
    EXPECT_EQ(text(print(), "画地"), U("0.0"));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_12.MDB"))));
        db.Execute(U("UPDATE サブテーブル１ SET 対象格差率1 = 0"));
        DB_Close(db);
    }
    EXPECT_EQ(text(print(), "画地"), QString());
}

TEST_F(H21Form3Test, RurStyleMovesTheAppraisalSentenceAndHidesTheRate) {
    fullLot();
    gtSettings().SummaryStyleNo = kH21SumRur;
    ReportPage p = print();
    EXPECT_TRUE(p.path().endsWith(U("F-3.crf")));
    EXPECT_EQ(text(p, "鑑定文章"), QString());
    // Under this style the sentence is built from the register's frontage 12.5 and depth 15, and
    // the stored appraisal sentence is not used while that row can be found.
    EXPECT_EQ(text(p, "鑑定文章２"), U("間口 12.5ｍ、奥行 15ｍの標準宅地としての評価である。"));
    EXPECT_TRUE(text(p, "個性文章３").startsWith(U("　接面街路方位及び画地条件等")));
    for (const char *f : {"個性率", "個性率分母", "個性率カッコ"})
        EXPECT_FALSE(FieldVisible(p, U(f))) << f;
    EXPECT_EQ(text(p, "個性率"), QString());
    EXPECT_TRUE(lines(p).empty()); // no fraction mark
    // A lot missing from the register keeps the appraisal sentence, in the second field.
    QFile::remove(RegisterDbPath(7));
    Database db;
    // The register is created again without a row: the file opens, but the lot is not in it. There
    // is then no frontage or depth to build a sentence from, and the stored one is used.
    CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    p = print();
    EXPECT_EQ(text(p, "鑑定文章２"), U("鑑定評価額は114,600円とした。"));
    EXPECT_EQ(text(p, "鑑定文章"), QString());
}

// Every form of Form 3 as it is painted, with the individuality breakdown of its style: no value over a rule or a
// caption (on the Yokohama form the factor list and the tax-bureau rates share the breakdown's place).
TEST_F(H21Form3Test, EveryFormKeepsItsValuesInTheirCells) {
    const struct {
        int summary, print;
        const char *file;
    } cases[] = {{kH21SumStandard, kH21PrintStandard, "F-3.crf"},
                 {kH21SumStandard, kH21PrintYokohama, "F-3-6.crf"},
                 {kH21SumTokyo, kH21PrintYokohama, "F-3-6.crf"},
                 {kH21SumTokyo, kH21PrintStandard, "F-3-2.crf"}};
    fullLot();
    // Gives the tax-bureau fields values as well, since the Tokyo style prints them and an empty
    // field could not overrun its cell.
    insert("SI_12.MDB", "主テーブル", {{"主税局街路", -2}, {"主税局環境", 1.5}, {"主税局その他", -1}});
    gtSettings().PrintIndividualityBreakdown = 1;
    // The lot is filled once, before the loop. The passes differ in their styles alone and read
    // the same records.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.summary) + " " + c.file);
        gtSettings().SummaryStyleNo = c.summary;
        gtSettings().PrintStyleNo = c.print;
        const ReportPage p = print();
        ASSERT_TRUE(p.path().endsWith(QString::fromUtf8(c.file)));
        ExpectValuesInTheirCells(p, {});
    }
}

TEST_F(H21Form3Test, FormFileByStylesAndListSets) {
    const struct {
        int summary, print;
        const char *file;
    } cases[] = {{0, 0, "F-3.crf"},   {4, 2, "F-3.crf"},   {6, 5, "F-3.crf"},  {3, 0, "F-3-2.crf"},
                 {3, 4, "F-3-6.crf"}, {0, 4, "F-3-6.crf"}, {7, 4, "F-3-6.crf"}};
    // Print style 4 gives F-3-6.crf under each summary style tried. Otherwise summary style 3
    // gives F-3-2.crf and the rest F-3.crf. A full lot is drawn each time, so fields that exist on
    // one form only are written there too.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(H21_Form3File(c.summary, c.print), QString::fromUtf8(c.file));
        gtSettings().SummaryStyleNo = c.summary;
        gtSettings().PrintStyleNo = c.print;
        fullLot();
        EXPECT_TRUE(print().path().endsWith(QString::fromUtf8(c.file))); // every field written is on the form
        const struct {
            QString file;
            const char *table;
        } tables[] = {{LotFilePath(U("SI_00.MDB")), "主テーブル"},
                      {LotFilePath(U("SI_08.MDB")), "主テーブル"},
                      {LotFilePath(U("SI_09.MDB")), "主テーブル"},
                      {LotFilePath(U("SI_12.MDB")), "主テーブル"},
                      {LotFilePath(U("SI_12.MDB")), "サブテーブル１"},
                      {LotFilePath(U("SI_YOU_2.MDB")), "サブテーブル1"},
                      {RegisterDbPath(7), "主テーブル"}};
        // fullLot() adds rows without looking for old ones, so the tables it fills are emptied
        // before the next pass. A table it starts to fill has to be added to the list above.
        for (const auto &t : tables) {
            Database db;
            ASSERT_TRUE(DB_Open(db, t.file));
            db.Execute(U("DELETE FROM ") + QString::fromUtf8(t.table));
            DB_Close(db);
        }
    }
    InstallH21Form3();
    EXPECT_TRUE(PageDrawerOf(U("H21_Form3")));
    // Eight rated rows use the second list set, without names and without indent for long data.
    gtSettings().SummaryStyleNo = kH21SumStandard;
    gtSettings().PrintStyleNo = kH21PrintStandard;
    insert(RegisterDbFileName(7).toUtf8().constData(), "主テーブル", {{"用途区分", U("住宅")}});
    // Eight rated rows are one more than the first list set takes. No name rows exist at this
    // point, so the data stands alone, and at 20 bytes it exceeds the 18 bytes up to which lines
    // are indented.
    for (int r = 5; r <= 12; ++r)
        InsertRow(U("SI_12.MDB"), "サブテーブル１",
                  {{"行番号", r}, {"対象格差率1", 1}, {"対象データ1", U("データ%1がとても長い").arg(r)}}, &kKey);
    ReportPage p = print();
    EXPECT_EQ(listLine(p, "要因項目リスト2", 7), U("データ12がとても長い"));
    EXPECT_EQ(listLine(p, "要因項目リスト1", 0), QString());
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_12.MDB"))));
        db.Execute(U("DELETE FROM サブテーブル１ WHERE 行番号 = 12"));
        DB_Close(db);
    }
    EXPECT_EQ(listLine(print(), "要因項目リスト1", 6), U("データ11がとても長い"));
}

// The indent of the list follows the longest measured text; the rates follow the sign settings.
TEST_F(H21Form3Test, FactorListIndentAndSigns) {
    // The use 住宅 must equal the 用途区域 of the name rows inserted in the loop, or the names would not
    // be found.
    insert(RegisterDbFileName(7).toUtf8().constData(), "主テーブル", {{"用途区分", U("住宅")}});
    struct Row {
        const char *name, *data;
        double rate;
    };
    // The blanks follow from 18 less the longest measured text: 狭い小 has 6 bytes and gets 12, 形状
    // has 4 and gets 14. The third case prints only 角地 but still gets 4, because the name left out
    // is measured with it (14 bytes). In the fifth, the data 北方位 already contains the name 方位 and
    // prints alone. With autoAdjust 0 there is no indent.
    const struct {
        std::vector<Row> rows;
        int autoAdjust, frontagePair, noFrontageName, shapePair, minus, plus;
        int spaces;
        const char *firstLine, *firstRate;
    } cases[] = {
        {{{"", "狭い小", 2}}, 1, 1, 0, 1, 0, 1, 12, "狭い小", "+2.0"},
        {{{"間口  ", "狭い", -3}}, 1, 1, 0, 1, 1, 1, 14, "間口  ", "▲3.0"},
        {{{"接面関係", "角地", 1}}, 1, 1, 1, 1, 0, 0, 4, "角地", "1.0"},
        {{{"形状", "不整形", 1}}, 1, 1, 0, 0, 0, 1, 14, "形状", "+1.0"},
        {{{"方位", "北方位", -1}, {"", "狭い", 1}}, 1, 1, 0, 1, 0, 1, 12, "北方位", "-1.0"},
        {{{"", "狭い小", 2}}, 0, 1, 0, 1, 0, 1, 0, "狭い小", "+2.0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstLine);
        for (const auto &[file, table] :
             {std::pair{"SI_12.MDB", "サブテーブル１"}, std::pair{"SI_YOU_2.MDB", "サブテーブル1"}}) {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath(U(file))));
            db.Execute(U("DELETE FROM ") + U(table));
            DB_Close(db);
        }
        // Names count from 1 and factor rows from 5, so entry i lands in name row i + 1 and factor
        // row i + 5. Changing one offset alone would pair the data with the wrong names.
        for (size_t i = 0; i < c.rows.size(); ++i) {
            InsertRow(U("SI_YOU_2.MDB"), "サブテーブル1",
                      {{"用途区域", U("住宅")},
                       {"書式名", U("H21標準")},
                       {"行番号", int(i) + 1},
                       {"要因項目", U(c.rows[i].name)}});
            InsertRow(U("SI_12.MDB"), "サブテーブル１",
                      {{"行番号", int(i) + 5}, {"対象格差率1", c.rows[i].rate}, {"対象データ1", U(c.rows[i].data)}},
                      &kKey);
        }
        gtSettings().AutoAdjustBreakdown = c.autoAdjust;
        gtSettings().PrintFrontagePair = c.frontagePair;
        gtSettings().NoFrontageItemName = c.noFrontageName;
        gtSettings().PrintShapePair = c.shapePair;
        gtSettings().PrintMinusTriangle = c.minus;
        gtSettings().PrintPlusSign = c.plus;
        const ReportPage p = print();
        EXPECT_EQ(listLine(p, "要因項目リスト1", 0), QString(c.spaces, u' ') + U(c.firstLine));
        EXPECT_EQ(listLine(p, "個性率リスト1", 0), U(c.firstRate));
        const std::vector<PageDrawing> mark = lines(p);
        ASSERT_EQ(mark.size(), 1u);
        // The fraction mark is drawn with width 20, the slash of an unused point with width 10.
        // The tables of the points are empty here, and the mark is the only line on the page.
        EXPECT_EQ(mark[0].lineWidth, 20);
    }
}

// The individuality sentence without the breakdown, the remaining tax-bureau fields and the titles of style 0 only.
TEST_F(H21Form3Test, SentenceWithoutBreakdownTaxTextAndTitlesOfTheStandardStyleOnly) {
    fullLot();
    // The setting also decides which field takes the sentence: with the breakdown it is 個性文章,
    // without it 個性文章１, and the other one stays empty.
    gtSettings().PrintIndividualityBreakdown = 0;
    ReportPage p = print();
    EXPECT_EQ(text(p, "個性文章"), QString());
    EXPECT_TRUE(text(p, "個性文章１").startsWith(U("個性率は95.5")));
    // 主税局その他 is stored as null and prints nothing, like the 0 in the Tokyo style test.
    insert("SI_12.MDB", "主テーブル",
           {{"主税局行政", -0.5}, {"主税局その他", QVariant()}, {"対象個性率1", 0}, {"主税局内訳", U("内訳の文")}});
    gtSettings().SummaryStyleNo = kH21SumTokyo;
    p = print();
    EXPECT_EQ(text(p, "行政"), U("-0.5"));
    EXPECT_EQ(text(p, "その他"), QString());
    EXPECT_EQ(text(p, "画地"), U("+100.0"));
    EXPECT_EQ(text(p, "主税局文章"), U("内訳の文"));
    gtSettings().OpinionTitle = 1;
    for (int style : {kH21SumStandard, kH21SumRur, kH21SumTokyo}) {
        gtSettings().SummaryStyleNo = style;
        // Compares two truth values, so the loop checks both directions: the title must appear
        // under the standard style and must not appear under the other two.
        EXPECT_EQ(text(print(), "Label55") == U("査定額の決定"), style == kH21SumStandard) << style;
    }
}

TEST_F(H21Form3Test, MissingDataLeavesTheFormAsItIs) {
    for (const char *f : {"SI_00.MDB", "SI_08.MDB", "SI_09.MDB", "SI_12.MDB", "SI_YOU_2.MDB"})
        QFile::remove(LotFilePath(U(f)));
    QFile::remove(RegisterDbPath(7));
    ReportPage p = print();
    EXPECT_EQ(text(p, "頁"), QString());
    EXPECT_EQ(text(p, "宅地1"), QString());
    EXPECT_EQ(text(p, "標準文章"), QString());
    EXPECT_EQ(text(p, "公示番号1"), QString());
    EXPECT_EQ(text(p, "標準価格"), QString());
    EXPECT_EQ(text(p, "個性率分母"), QString()); // the list block draws no fraction mark either
    EXPECT_TRUE(lines(p).empty());
    // Without the breakdown setting the page draws the fraction mark itself.
    gtSettings().PrintIndividualityBreakdown = 0;
    p = print();
    EXPECT_TRUE(hasLine(p, 18000, 18000, 18900, 18000));
    EXPECT_EQ(text(p, "個性率分母"), U("100"));
    // Opinion titles under the standard style.
    gtSettings().OpinionTitle = 1;
    p = print();
    EXPECT_EQ(text(p, "Label2"), U("標準宅地価格査定の内訳（その２）"));
    EXPECT_EQ(text(p, "Label55"), U("査定額の決定"));
    EXPECT_EQ(text(p, "Label44"), U("査定額"));
}

// A file that opens but cannot be read (a database without its tables) is told with its path, once within the
// print run's scope, and the page is still drawn from the other files. (An unreadable register fails the
// sentence macros first.)
TEST_F(H21Form3Test, AFileThatOpensButCannotBeReadIsToldWithItsPath) {
    gtSettings().PrintIndividualityBreakdown = 1;
    // Each unreadable file is paired with a field that is filled from another one: 標準価格 comes from
    // the price summary, 標準文章 from the sentence file. A field that needs the broken file would be
    // empty and prove nothing.
    const struct Case {
        QString path;
        const char *stillDrawn;
    } cases[] = {
        {LotFilePath(U("SI_09.MDB")), "標準価格"},
        {LotFilePath(U("SI_12.MDB")), "標準文章"},
        {LotFilePath(U("SI_YOU_2.MDB")), "標準文章"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        fullLot();
        ASSERT_TRUE(QFile::remove(c.path));
        // Creates a valid database without tables, so opening succeeds and the first read fails.
        // This is another path than the junk bytes of the Form 2 test, which are not a database at
        // all.
        Database::CreateDatabase(c.path, DbLocale::Japanese).Close();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, c.path);
        // The page is assigned inside the inner block and read after it, when the scope object is
        // already gone; the optional carries it across.
        std::optional<ReportPage> p;
        {
            // Limits the report to one box for as long as the object lives. The count of one box
            // below depends on the whole draw lying inside this block.
            DbRefusalToldOnceScope run;
            p = print();
        }
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_FALSE(text(*p, c.stillDrawn).isEmpty()) << c.stillDrawn;
        // The next case starts from whole files again.
        for (const char *f : {"SI_00.MDB", "SI_08.MDB", "SI_09.MDB", "SI_12.MDB", "SI_YOU_2.MDB"})
            QFile::remove(LotFilePath(U(f)));
        // The remaining files are removed and created empty, because the next pass calls fullLot()
        // again and would otherwise add second rows for the same lot.
        QFile::remove(RegisterDbPath(7));
        Database db;
        CreateDb_SI_00(1, LotFilePath(U("SI_00.MDB")), db);
        CreateDb_SI_08(1, LotFilePath(U("SI_08.MDB")), db);
        CreateDb_SI_09(1, LotFilePath(U("SI_09.MDB")), db);
        CreateDb_SI_12(1, LotFilePath(U("SI_12.MDB")), db);
        CreateDb_SI_YOU_2(LotFilePath(U("SI_YOU_2.MDB")));
        CreateDb_H(1, RegisterDbPath(7), db, RegisterDbFileName(7), true);
    }
}

TEST_F(H21Form3Test, FormThreeReachesThePdf) {
    fullLot();
    // From here the page goes to the PDF writer and is not recorded, so print() and its page count
    // cannot be used in this test.
    StopRecordingPages(); // the real PDF writer
    const QString pdf = path(U("様式3.pdf"));
    printJob().gszPdfPath = pdf;
    PageDrawCall c = call(kPrintPdf);
    c.pageNo = U("3");
    H21_Form3(c);
    // The job has to be ended before the file is read: pdftotext needs the finished document.
    ASSERT_TRUE(EndPrintJob(kPrintPdf));
    QProcess proc;
    // The pdftotext program must be installed on the machine that runs the test. If it cannot be
    // started, waitForFinished returns false and the test stops at the next line. The "-" sends
    // the text to standard output, where it is read as UTF-8.
    proc.start(U("pdftotext"), {U("-layout"), pdf, U("-")});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString out = QString::fromUtf8(proc.readAllStandardOutput());
    // The samples cover a sentence with its macro replaced, a point price, the row captions, the
    // prices and a line of the factor list, so a block that fails to reach the file is noticed.
    // Positions are not checked.
    for (const char16_t *expected : {u"標準価格は120,000円と決定した。", u"130,000", u"変動率", u"行政的条件",
                                     u"114,600", u"18,966,300", u"不整形"})
        EXPECT_TRUE(out.contains(U(expected))) << QString::fromUtf16(expected).toStdString() << "\n"
                                               << out.toStdString();
}

} // namespace
} // namespace doza::test
