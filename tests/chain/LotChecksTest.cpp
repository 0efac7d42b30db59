#include <gtest/gtest.h>

#include "common/Rounding.h"
#include "chain/CheckChainFixture.h"
#include "chain/LotChecks.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"

namespace doza {
namespace {

class LotChecksTest : public test::CheckChainFixture {
protected:
    void title(const QVariantMap &fields) {
        const QString p = LotFilePath("SI_01.MDB");
        Database db;
        if (!FileExists(p))
            CreateDb_SI_01(1, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute("DELETE FROM 主テーブル");
        Recordset rs = db.OpenRecordset("主テーブル", RecordsetType::Table);
        rs.AddNew();
        rs.SetValue("頁番号", 1);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            rs.SetValue(it.key(), it.value());
        rs.Update();
        rs.Close();
        DB_Close(db);
    }
    static QVariantMap fullTitle() {
        return {{"価格時点", "令和"}, {"価格年", 9},        {"価格月", 1},      {"提出先", "東町長"},
                {"発行番号", "1"},    {"発行時点", "令和"}, {"発行年", 9},      {"発行月", 2},
                {"発行日", 3},        {"住所", "東町1"},    {"名称", "事務所"}, {"氏名", "鑑定士"}};
    }
    void cover(const LotKey &key, const QVariantMap &main, const std::optional<QVariantMap> &sub) {
        put("SI_10.MDB", CreateDb_SI_10, key, main);
        if (sub) {
            Database db = Database::OpenDatabase(LotFilePath("SI_10.MDB"));
            Recordset rs = db.OpenRecordset("サブテーブル", RecordsetType::Table);
            rs.AddNew();
            rs.SetValue("頁番号", 1);
            for (auto it = sub->begin(); it != sub->end(); ++it)
                rs.SetValue(it.key(), it.value());
            rs.Update();
        }
    }
    // A new cover file holding the full cover of the lot with the given changes.
    void freshCover(const LotKey &key, const QVariantMap &changes, const std::optional<QVariantMap> &sub) {
        QFile::remove(LotFilePath("SI_10.MDB"));
        QVariantMap main = fullCover();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            main[it.key()] = it.value();
        cover(key, main, sub);
    }
    static QVariantMap fullCover() {
        return {{"発行番号", "1"},      {"発行年月日", "R9.1.1"}, {"縁故", "無"},     {"評価日", "R9.1.1"},
                {"調査日", "R9.1.1"},   {"調査鑑定士", "甲"},     {"氏名職業", "乙"}, {"調査範囲", "全部"},
                {"できない理由", "無"}, {"資料", "登記簿"},       {"照合", "一致"}};
    }
};

TEST_F(LotChecksTest, TitleCheck) {
    const struct Case {
        const char *name;
        QVariantMap changes;
        int issueSource, companyChars, printMode;
        QStringList expected;
    } cases[] = {
        {"complete", {}, 1, 0, 0, {}},
        {"issue items are the cover's by default", {{"発行番号", ""}, {"発行日", 0}}, 1, 0, 0, {}},
        {"issue items of the title",
         {{"発行番号", ""}, {"発行日", 0}},
         0,
         0,
         0,
         {"[表題入力]発行番号が未入力です。", "[表題入力]発行時点が未入力です。"}},
        {"everything missing, in order",
         {{"価格月", 0}, {"提出先", "  "}, {"住所", ""}, {"名称", ""}, {"氏名", ""}},
         1,
         0,
         0,
         {"[表題入力]価格時点が未入力です。", "[表題入力]提出先が未入力です。", "[表題入力]住所が未入力です。",
          "[表題入力]名称が未入力です。", "[表題入力]氏名が未入力です。"}},
        {"office name in an Excel run", {{"名称", ""}}, 1, 1, 3, {"名称が未入力です。"}},
        {"office name outside an Excel run", {{"名称", ""}}, 1, 1, 0, {"[表題入力]名称が未入力です。"}},
        {"second name line stands for the name", {{"氏名", ""}, {"氏名２", "鑑定士"}}, 1, 0, 0, {}},
        {"a blank second line does not", {{"氏名", ""}, {"氏名２", "  "}}, 1, 0, 0, {"[表題入力]氏名が未入力です。"}},
        {"price point without its era", {{"価格時点", ""}}, 1, 0, 0, {"[表題入力]価格時点が未入力です。"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap fields = fullTitle();
        for (auto it = c.changes.begin(); it != c.changes.end(); ++it)
            fields[it.key()] = it.value();
        title(fields);
        gtSettings().IssueNoSource = gtSettings().IssueDateSource = static_cast<qint16>(c.issueSource);
        gtSettings().CompanySpecialChars = static_cast<qint16>(c.companyChars);
        grid.SetMaxRows(0);
        LotCheck_SI_01(&sink, c.printMode);
        EXPECT_EQ(messages(), c.expected);
    }
    exec("SI_01.MDB", CreateDb_SI_01, "DELETE FROM 主テーブル");
    grid.SetMaxRows(0);
    LotCheck_SI_01(&sink);
    EXPECT_EQ(messages(), QStringList{"[表題入力]データが存在しません。"});
}

TEST_F(LotChecksTest, RegisterCheckReadsTheAreaOfTheIncomeBasis) {
    const LotKey a = lot("A", 1);
    put(RegisterDbFileName(7), CreateRegister, a, {{"地積", 150}, {"標準規模", 0}});
    gtSettings().CalcAreaChoice = 1;
    LotCheck_SI_02(&sink, "A1", a);
    gtSettings().CalcAreaChoice = 0;
    LotCheck_SI_02(&sink, "A1", a); // area present: no message
    LotCheck_SI_02(&sink, "B1", lot("B", 1));
    EXPECT_EQ(messages(), (QStringList{"地積が未入力です。", "B1 の標準宅地調書データが存在しません。"}));

    // Municipality 5 reads SI_005_H.MDB, which does not exist: silence.
    grid.SetMaxRows(0);
    LotCheck_SI_02(&sink, "X", LotKey{5, "西町", "A", 1, 0});
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(QFileInfo(RegisterDbPath(5)).fileName(), "SI_005_H.MDB");
}

TEST_F(LotChecksTest, CoverCheck) {
    const LotKey a = lot("A", 1);
    const struct Case {
        const char *name;
        int format;
        QVariantMap mainChanges;
        std::optional<QVariantMap> sub;
        QStringList expected;
    } cases[] = {
        {"standard style: built-in texts cover an empty sub table", 6, {}, QVariantMap{}, {}},
        {"style implied by format 6 without a sub row", 6, {}, std::nullopt, {}},
        {"unknown style under format 6",
         6,
         {},
         QVariantMap{{"文章パターン", "独自様式"}},
         {"L の[表紙登録]依頼目的が未入力です。", "L の[表紙登録]不動産の種別が未入力です。",
          "L の[表紙登録]価格の種類が未入力です。", "L の[表紙登録]その他評価条件が未入力です。",
          "L の[表紙登録]価格の種類が未入力です。"}},
        {"H21 format asks neither conditions nor relation",
         0,
         {},
         QVariantMap{
             {"文章パターン", "独自様式"}, {"依頼目的", "課税"}, {"不動産の種別", "宅地"}, {"価格の種類", "正常"}},
         {}},
        {"blank 縁故 is empty, blank 評価日 is not",
         0,
         {{"縁故", "   "}, {"評価日", "  "}, {"照合", ""}},
         std::nullopt,
         {"L の[表紙登録]依頼目的が未入力です。", "L の[表紙登録]不動産の種別が未入力です。",
          "L の[表紙登録]価格の種類が未入力です。", "L の[表紙登録]縁故関係が未入力です。",
          "L の[表紙登録]照合結果が未入力です。"}},
        {"format 3 without sub row does not ask the appraiser number", 3, {}, std::nullopt, {}},
        {"format 3 with sub row asks it", 3, {}, QVariantMap{}, {"L の[表紙登録]評価員番号が未入力です。"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshCover(a, c.mainChanges, c.sub);
        gtSettings().SummaryStyleNo = static_cast<qint16>(c.format);
        grid.SetMaxRows(0);
        LotCheck_SI_10(&sink, "L", a);
        // Format 3's own style has built-in texts of its own; only the appraiser number matters there.
        QStringList got = messages();
        if (c.format == 3)
            got = got.filter("評価員番号");
        EXPECT_EQ(got, c.expected);
    }
    // No cover row for the lot: nothing to check.
    grid.SetMaxRows(0);
    LotCheck_SI_10(&sink, "L", lot("B", 1));
    EXPECT_TRUE(messages().isEmpty());
}

// The cover's own issue items by default, the register's 予備文字 standing in front of the property type, and
// the other conditions standing for an empty 評価条件.
TEST_F(LotChecksTest, CoverIssueItemsPropertyPrefixAndOtherConditions) {
    const LotKey a = lot("A", 1);
    put(RegisterDbFileName(7), CreateRegister, a, {{"地積", 100}, {"予備文字", "住宅"}});
    const QVariantMap sub{{"文章パターン", "独自様式"}, {"依頼目的", "課税"}, {"価格の種類", "正常"},
                          {"価格の種類との関係", "同じ"}};
    const struct Case {
        const char *name;
        int kindFromCover;
        QVariantMap mainChanges;
        QStringList expected;
    } cases[] = {
        {"issue items missing",
         1,
         {{"発行番号", ""}, {"発行年月日", ""}, {"その他評価条件", "特になし"}},
         {"L の[表紙登録]発行番号が未入力です。", "L の[表紙登録]発行年月日が未入力です。",
          "L の[表紙登録]不動産の種別が未入力です。"}},
        {"予備文字 in front of an empty type", 0, {{"その他評価条件", "特になし"}}, {}},
        {"no conditions at all", 0, {}, {"L の[表紙登録]その他評価条件が未入力です。"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshCover(a, c.mainChanges, sub);
        gtSettings().SummaryStyleNo = 6;
        gtSettings().IssueNoSource = gtSettings().IssueDateSource = 1;
        gtSettings().KindFromCover = static_cast<qint16>(c.kindFromCover);
        grid.SetMaxRows(0);
        LotCheck_SI_10(&sink, "L", a);
        EXPECT_EQ(messages(), c.expected);
    }
}

TEST_F(LotChecksTest, DecisionTotalIsTheRoundedProductOfUnitValueAndArea) {
    const LotKey a = lot("A", 1), b = lot("B", 1);
    put(RegisterDbFileName(7), CreateRegister, a, {{"地積", 100.5}});
    put("SI_09.MDB", CreateDb_SI_09, a, {{"標準価格", 120000}, {"個性率", 102.9}, {"鑑定価格", 123456}});
    put("SI_09.MDB", CreateDb_SI_09, b, {{"鑑定価格", 123456}, {"総額", 99}});
    gtSettings().ValuationAreaChoice = 0;
    LotRecalc_SI_09(&sink, "A1", a);
    LotRecalc_SI_09(&sink, "B1", b); // no register row: area 0
    LotRecalc_SI_09(&sink, "C1", lot("C", 1));
    const double expected = RoundByMethodName(123456 * 100.5, 3);
    EXPECT_NE(expected, 123456 * 100.5);
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", a, "総額").toDouble(), expected);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "総額").toDouble(), expected);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", a, "個性率").toDouble(), 102.9);
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", b, "総額").toDouble(), 0);
    EXPECT_EQ(messages(), QStringList{"C1 の標準価格・鑑定評価額の決定データが存在しません。"});
}

// The total's area is 対象規模 under the H21rur print style or the subject-scale basis, else 地積.
TEST_F(LotChecksTest, TheDecisionTotalTakesTheAreaTheSettingsName) {
    const LotKey a = lot("A", 1);
    put(RegisterDbFileName(7), CreateRegister, a, {{"地積", 100}, {"対象規模", 50}});
    put("SI_09.MDB", CreateDb_SI_09, a, {{"鑑定価格", 1000}});
    const struct {
        int printStyle, basis;
        double area;
    } cases[] = {{5, 0, 100}, {2, 0, 50}, {5, 1, 50}};
    for (const auto &c : cases) {
        gtSettings().PrintStyleNo = static_cast<qint16>(c.printStyle);
        gtSettings().ValuationAreaChoice = static_cast<qint16>(c.basis);
        LotRecalc_SI_09(&sink, "A1", a);
        EXPECT_DOUBLE_EQ(get("SI_09.MDB", a, "総額").toDouble(), RoundByMethodName(1000 * c.area, 3))
            << c.printStyle << "/" << c.basis;
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LotChecksTest, ALotOfAnotherWardKeepsItsOwnRegisterAndSummaryRow) {
    // The title is ward 7; the work file also holds a lot of ward 8 whose number ward 7 has too.
    const LotKey here = lot("A", 1);
    const LotKey there{8, "西町", "A", 1, 0};
    put(RegisterDbFileName(7), CreateRegister, here, {{"地積", 100}});
    put(RegisterDbFileName(8), CreateRegister, there, {{"地積", 200}});
    put("SI_09.MDB", CreateDb_SI_09, here, {{"鑑定価格", 1000}});
    put("SI_09.MDB", CreateDb_SI_09, there, {{"鑑定価格", 3000}});
    gtSettings().ValuationAreaChoice = 0;
    LotRecalc_SI_09(&sink, "A1", here);
    LotRecalc_SI_09(&sink, "A1", there);
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", here, "総額").toDouble(), 100000);
    EXPECT_DOUBLE_EQ(get("SI_09.MDB", there, "総額").toDouble(), 600000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", here, "総額").toDouble(), 100000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", there, "総額").toDouble(), 600000);
    EXPECT_DOUBLE_EQ(get("SI_00.MDB", there, "鑑定価格").toDouble(), 3000);
    EXPECT_TRUE(messages().isEmpty());
}

class LotCheckPricesTest : public LotChecksTest {
protected:
    void SetUp() override {
        LotChecksTest::SetUp();
        SettingsRecord &s = gtSettings();
        s.TopThreeDigits.fill(0);
        for (int c = 1; c <= 6; ++c)
            s.PriceRoundMethod[c] = "切り捨て";
        s.ValuationAreaChoice = 0;
        s.PrintStyleNo = 5;
    }
    void summary(const LotKey &k, double S, double K, double V, double T, double D = 0) {
        put("SI_00.MDB", CreateDb_SI_00, k,
            {{"標準価格", S}, {"個性率", K}, {"鑑定価格", V}, {"総額", T}, {"地域格差", D}});
    }
};

TEST_F(LotCheckPricesTest, ParentFigures) {
    const LotKey p = lot("P", 1);
    addParent(p, 1);
    put(RegisterDbFileName(7), CreateRegister, p, {{"地積", 100}});
    // A consistent lot gives nothing.
    const double v = RoundByMethodName(100000 * 0.98, 2);
    summary(p, 100000, 98, v, RoundByMethodName(v * 100, 3));
    LotCheck_Prices(&sink, "P1", p);
    EXPECT_TRUE(messages().isEmpty());

    // Rate 0 with a stored unit value.
    summary(p, 100000, 0, 98000, 0);
    LotCheck_Prices(&sink, "P1", p);
    EXPECT_EQ(
        messages(),
        (QStringList{"P1　の個性率が０になっています。",
                     "P1 の1m2価格が、 98,000円になっています。 → 標準価格 100,000円×個性率 0.0％ ＝ 0円です。"}));

    // No summary row: only the zero-rate message.
    grid.SetMaxRows(0);
    const LotKey q = lot("Q", 1);
    addParent(q, 2);
    LotCheck_Prices(&sink, "Q1", q);
    EXPECT_EQ(messages(), QStringList{"Q1　の個性率が０になっています。"});
}

// The parent's total message; a child whose second number is 0 keeps the dash of its label and is told its
// area difference's rounding and its zero rate; under group evaluation every lot is its own parent and no
// children are looked at; without the lot-setting file nothing is compared.
TEST_F(LotCheckPricesTest, TotalsChildLabelsAndGroupEvaluation) {
    const LotKey parent = lot("P", 2), c = lot("P", 1, 0);
    addParent(parent, 1);
    addChild(c, parent, 1);
    for (const LotKey &k : {parent, c})
        put(RegisterDbFileName(7), CreateRegister, k, {{"地積", 100}});
    summary(parent, 100000, 100, 100000, 5);
    summary(c, 90000, 0, 0, 0, 90.4);
    SettingsRecord &s = gtSettings();
    s.FactorRules(5, 2) = "整数";
    s.FactorRules(5, 3) = "四捨五入";
    GridModel print;
    const CheckSink dialog{CheckSink::Form::PrintDialog, &print};
    auto got = [&print] {
        QStringList list;
        for (int r = 1; r <= print.MaxRows(); ++r)
            list << print.GetText(1, r);
        print.SetMaxRows(0);
        return list;
    };
    LotCheck_Prices(&dialog, "P2", parent);
    EXPECT_EQ(got(),
              (QStringList{"P2 の総額が、 5円になっています。 → 1m2価格 100,000円×数量 100.00㎡ ＝ 10,000,000円です。",
                           "P1－　の地域格差が、90.4％ → 90.0％", "P1－　の個性率が０になっています。"}));

    s.GroupEvaluationInUse = 1;
    LotCheck_Prices(&dialog, "P2", parent); // the parent alone
    EXPECT_EQ(got().size(), 1);
    LotCheck_Prices(&dialog, "C", c); // the child as a lot of its own
    EXPECT_EQ(got(), QStringList{"C　の個性率が０になっています。"});

    QFile::remove(LotFilePath("SI_04.MDB"));
    LotCheck_Prices(&dialog, "P2", parent);
    EXPECT_TRUE(got().isEmpty());
}

TEST_F(LotCheckPricesTest, TheRivuviFormatRoundsTheParentsRateByTheAreaDifferenceColumn) {
    const LotKey p = lot("P", 1);
    addParent(p, 1);
    put(RegisterDbFileName(7), CreateRegister, p, {{"地積", 100}});
    summary(p, 100000, 98.5, 0, 0);
    SettingsRecord &s = gtSettings();
    s.FactorRules(5, 2) = "整数";
    s.FactorRules(6, 2) = "小数１位";
    s.FactorRules(5, 3) = s.FactorRules(6, 3) = "四捨五入";
    for (const int format : {0, 3}) {
        SCOPED_TRACE(format);
        s.SummaryStyleNo = static_cast<qint16>(format);
        grid.SetMaxRows(0);
        LotCheck_Prices(&sink, "P1", p);
        EXPECT_EQ(messages().filter("個性率が、"),
                  format == 3 ? QStringList{"P1 の個性率が、 98.5％ → 99.0％"} : QStringList{});
    }
}

TEST_F(LotCheckPricesTest, ChildrenAreComparedOnlyInThePrintDialog) {
    const LotKey parent = lot("P", 2), c = lot("P", 1, 0), c2 = lot("P", 1, 2);
    addParent(parent, 1);
    addChild(c, parent, 1);
    addChild(c2, parent, 2);
    for (const LotKey &k : {parent, c, c2})
        put(RegisterDbFileName(7), CreateRegister, k, {{"地積", 100}});
    summary(parent, 100000, 100, 100000, 10000000);
    summary(c, 90000, 100, 90000, 9000000, 90);  // consistent
    summary(c2, 95000, 100, 95000, 9500000, 90); // standard price should be 90,000
    GridModel print;
    const CheckSink dialog{CheckSink::Form::PrintDialog, &print};
    LotCheck_Prices(&dialog, "P2", parent);
    QStringList got;
    for (int r = 1; r <= print.MaxRows(); ++r)
        got << print.GetText(1, r);
    EXPECT_EQ(
        got,
        (QStringList{
            "P1－2 の標準価格が、 95,000円になっています。 → 親の標準価格 100,000円×地域格差 90.0％ ＝ 90,000円です。",
            "P1－2 の1m2価格が、 95,000円になっています。 → 標準価格 90,000円×個性率 100.0％ ＝ 90,000円です。",
            "P1－2 の総額が、 9,500,000円になっています。 → 1m2価格 90,000円×数量 100.00㎡ ＝ 9,000,000円です。"}));
    // The report check does not look at the children; a child's own run says nothing.
    LotCheck_Prices(&sink, "P2", parent);
    LotCheck_Prices(&dialog, "X", c2);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(print.MaxRows(), 3);
}

} // namespace
} // namespace doza
