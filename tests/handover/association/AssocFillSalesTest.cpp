/*
 * Runs PRN_SI_05 over a small set of databases and compares the columns it leaves in the exchange
 * record. SetUp stores one lot row with its grid cells, a case database and the city master; each
 * test changes one input or option, calls run, and reads the result through col and changed. A
 * slot's values come from two places: its own columns from the lot row and grid, and its details
 * from the case that the row's 管理 and 番号 point to. The tests keep these apart, because the slot
 * columns must survive when the case cannot be read.
 */
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "handover/association/AssocApproachFixture.h"
#include "handover/association/AssocFillReaders.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

using namespace doza;

namespace {

class AssocFillSalesTest : public test::AssocApproachFixture {
protected:
    // Slot 1 adopts case K1/1, slot 2 case K2/2 (not in the case database), slot 3 is empty; slot 4 only
    // feeds the reason's macro.
    void SetUp() override {
        AssocApproachFixture::SetUp();
        // Some texts carry trailing blanks on purpose: "K1  " must still find the case stored as
        // K1, the blank behind 丸の内一丁目 must go before 地内 is added, and the reason must end at its
        // last 円.
        putLot({{U("管理1"), U("K1  ")},
                {U("番号1"), 1.0},
                {U("所在1"), U("丸の内一丁目 ")},
                {U("地積1"), 123.45},
                {U("和暦1"), U("令和")},
                {U("年1"), 5.0},
                {U("月1"), 4.0},
                {U("取引価格1"), 900000.0},
                {U("事情補正1"), 100.0},
                {U("時点修正1"), 101.5},
                {U("建付減価1"), 97.0},
                {U("標準補正1"), 102.0},
                {U("推定価格1"), 880000.0},
                {U("地域格差1"), 98.5},
                {U("補正後価格1"), 893000.0},
                {U("管理2"), U("K2")},
                {U("番号2"), 2.0},
                {U("取引価格2"), 500000.0},
                {U("補正後価格2"), 510000.0},
                {U("補正後価格4"), 85000.0},
                {U("平均価格"), 700000.0},
                {U("比準価格"), 701000.0},
                {U("理由"), U("平均＄Ｄ円、予備＄予備１円、比準＄Ｊ円  ")}});
        // Slot 1 reads grid column 5 and slot 2 column 8. Rows 3, 19, 36 and 55 are the street,
        // access, environment and administrative conditions; row 73 is the other conditions,
        // written only under its option.
        for (const auto &[row, value] : {std::pair{3, 1.5}, {19, -2.0}, {36, 3.0}, {55, 4.0}, {73, 9.0}})
            gridCell(5, row, value);
        gridCell(8, 3, 7.0);
        Database db;
        Create_TorihikiDB(U("SI_T01"), LotFilePath(U("SI_T01.MDB")), db);
        // Each number is {{page, value number}, value}. Values 2 and 3 of page 1 join into the
        // municipality code: 13 and 101 give 13101. Value 8 less value 10 is the area, 250 - 10 =
        // 240, since no measured area (value 9) is stored here.
        addCase(U("SI_T01.MDB"), U("取引宅地"), U("K1"), 1,
                {{U("事例番号"), U("A12")},
                 {U("類型"), U("建付地")},
                 {U("事情の有無"), U("無")},
                 {U("事情の内容"), U("売り急ぎ")},
                 {U("接面状況"), U("中間画地")},
                 {U("所在地番"), U("丸の内一丁目1番")},
                 {U("最寄り駅"), U("東京")},
                 {U("区域区分"), U("市街化区域")},
                 {U("主たる用途地域"), U("商業")}},
                {{{1, 2}, 13},
                 {{1, 3}, 101},
                 {{1, 4}, 3},
                 {{1, 8}, 250},
                 {{1, 10}, 10},
                 {{1, 26}, 15},
                 {{2, 0}, 6},
                 {{2, 2}, 800},
                 {{3, 20}, 200},
                 {{3, 21}, 160},
                 {{4, 8}, 101},
                 {{4, 9}, 102},
                 {{4, 10}, 103},
                 {{4, 11}, 104},
                 {{4, 12}, 105},
                 {{4, 13}, 106}});
        cityMaster();
        // Case details are read only with this option on, so a test of the slot columns alone has
        // to switch it off.
        gtSettings().SalesCardAddCity = 1;
    }
    // Only the columns named are changed; the rest of the stored row stays, which lets a test
    // alter one value and still expect SetUp's prices.
    void putLot(const QVariantMap &values) { put(U("SI_05.MDB"), CreateDb_SI_05, key, values); }
    void gridCell(int column, int row, double value) {
        test::InsertRow(U("SI_05.MDB"), "サブテーブル",
                        {{"№", 2.0}, {"列", double(column)}, {"行", double(row)}, {"値", value}}, &key);
    }
    // Any kind but 1 gets a HYOUTAKU_20 record, so run(3) offers a record that could be filled and
    // leaves the kind alone to refuse it.
    void run(int kind) {
        init(kind == 1 ? "HYOUTAKU_10.TXT" : "HYOUTAKU_20.TXT");
        PRN_SI_05(rec, assocLot(kind));
    }
    // The columns a slot always gets from the lot's row and its grid.
    static QStringList slotColumns(const QString &letter) {
        // These are written for an empty slot too, as zeros or empty text. The day of the
        // transaction is not among them: the lot row has no day, so it comes from the case.
        QStringList names;
        for (const char *n : {"印刷用所在地", "印刷用地積", "取引時点・年", "取引時点・月", "取引価格", "事情補正率",
                              "時点修正率", "建付減価スラッシュ", "建付補正率", "標準化補正率", "補正後価格",
                              "地域補正率", "試算価格", "地域街路条件", "地域接近条件", "地域環境条件", "地域行政条件"})
            names << letter + U(n);
        return names;
    }
};

TEST_F(AssocFillSalesTest, FillsTheCaseBlocksOfHyoutaku20) {
    gtSettings().SalesAddChinai = 1;
    run(2);
    // Two price names cross over: ａ補正後価格 takes the lot's 推定価格1 (880000), while ａ試算価格 takes its
    // 補正後価格1 (893000). The slash column is 0 where a 建付減価 is given and 1 where it is missing, as
    // in slots ｂ and ｃ.
    const struct {
        const char *column;
        QVariant value;
    } expected[] = {
        {"ａ取引事例番号１", U("A12")},
        {"ａ取引事例番号２", 3.0},
        {"ａ市区町村コード", U("13101")},
        {"ａ市区町村名", U("千代田区")},
        {"ａ印刷用所在地", U("丸の内一丁目地内")},
        {"ａ印刷用地積", 123.45},
        {"ａ取引時点・年", 2023.0},
        {"ａ取引時点・月", 4.0},
        {"ａ取引時点・日", 15.0},
        {"ａ取引価格", 900000.0},
        {"ａ事情補正率", 100.0},
        {"ａ時点修正率", 101.5},
        {"ａ建付減価スラッシュ", 0.0},
        {"ａ建付補正率", 97.0},
        {"ａ標準化補正率", 102.0},
        {"ａ補正後価格", 880000.0},
        {"ａ地域補正率", 98.5},
        {"ａ試算価格", 893000.0},
        {"ａ標準化街路条件", 101.0},
        {"ａ標準化接近条件", 102.0},
        {"ａ標準化環境条件", 103.0},
        {"ａ標準化画地条件", 104.0},
        {"ａ標準化行政条件", 105.0},
        {"ａ標準化その他条件", 106.0},
        {"ａ地域街路条件", 1.5},
        {"ａ地域接近条件", -2.0},
        {"ａ地域環境条件", 3.0},
        {"ａ地域行政条件", 4.0},
        {"ａ類型", U("建付地")},
        {"ａ道路の幅員", 6.0},
        {"ａ事情の有無", U("無")},
        {"ａ事情の内容", U("売り急ぎ")},
        {"ａ接面関係", U("中間画地")},
        {"ａ所在地", U("丸の内一丁目1番")},
        {"ａ地積", 240.0},
        {"ａ最寄駅・駅名", U("東京")},
        {"ａ最寄駅・距離", 800.0},
        {"ａ区域区分", U("市街化区域")},
        {"ａ用途地域", U("商業")},
        {"ａ基準容積率", 160.0},
        {"ａ指定容積率", 200.0},
        // Slot ｂ's case is gone from the case database: only its own columns.
        {"ｂ取引価格", 500000.0},
        {"ｂ試算価格", 510000.0},
        {"ｂ建付減価スラッシュ", 1.0},
        {"ｂ地域街路条件", 7.0},
        // An empty slot: no "地内" behind an empty location, no year without an era.
        {"ｃ建付減価スラッシュ", 1.0},
        {"ｃ取引時点・年", 0.0},
        {"ｃ印刷用所在地", QString()},
        {"比準価格決定理由", U("平均700,000円、予備85,000円、比準701,000円")},
    };
    for (const auto &e : expected)
        EXPECT_EQ(col(U(e.column)), e.value) << e.column;

    // Slot ａ: all 43 columns but the scale correction and the other conditions (option off).
    QStringList written;
    for (const ColumnDef &c : rec.Columns())
        if (c.ColName.startsWith(U("ａ")) && c.ColName != U("ａ規模修正率") && c.ColName != U("ａ地域その他条件"))
            written << c.ColName;
    // The expected list is built from the record's own columns, so the count guards against a
    // definition that lost or gained one unnoticed.
    ASSERT_EQ(written.size(), 41);
    written << slotColumns(U("ｂ")) << slotColumns(U("ｃ"));
    EXPECT_EQ(joined(changed()), joined(QStringList{U("比準価格決定理由")} + written));
    EXPECT_FALSE(heldOpen(U("SI_05.MDB")));
    EXPECT_FALSE(heldOpen(U("SI_T01.MDB")));
}

TEST_F(AssocFillSalesTest, ProspectiveLandCasesGiveTheStandardisationOfTheirOwnPage) {
    // Slot ｂ's case is prospective land: its correction is on page 5, which has only the lot, administrative
    // and other totals; page 4 holds figures from when the case was entered as an ordinary lot.
    addCase(U("SI_T01.MDB"), U("取引宅地"), U("K2"), 2, {{U("事例番号"), U("B7")}, {U("土地の種別"), U("宅地見込地 ")}},
            {{{4, 8}, 1}, {{4, 9}, 2}, {{4, 10}, 3}, {{4, 11}, 4}, {{4, 12}, 5}, {{4, 13}, 6},
             {{5, 7}, 95}, {{5, 8}, 97}, {{5, 9}, 99}});
    run(2);
    const struct {
        const char *group;
        double ordinary;
        double prospective;
    } expected[] = {{"街路", 101, 0}, {"接近", 102, 0},   {"環境", 103, 0},
                    {"画地", 104, 95}, {"行政", 105, 97}, {"その他", 106, 99}};
    // Slot ａ has no 土地の種別 and reads page 4. Slot ｂ must show 0 for the three groups page 5 lacks,
    // not the 1, 2 and 3 left on page 4.
    for (const auto &e : expected) {
        const QString column = U("標準化") + U(e.group) + U("条件");
        EXPECT_EQ(col(U("ａ") + column), e.ordinary) << e.group;
        EXPECT_EQ(col(U("ｂ") + column), e.prospective) << e.group;
    }
}

TEST_F(AssocFillSalesTest, WritesTheAdoptedCaseNumbersOfHyoutaku10) {
    run(1);
    EXPECT_EQ(joined(changed()), joined(QStringList{U("採用取引事例番号ａ")}));
    // The case number and value 4 of page 1 are joined by a hyphen: A12 and 3. Slot ｂ gets no
    // column because its case is not stored.
    EXPECT_EQ(col(U("採用取引事例番号ａ")), U("A12-3"));

    gtSettings().SalesCardAddCity = 0;
    run(1);
    EXPECT_EQ(joined(changed()), "");
}

TEST_F(AssocFillSalesTest, WithoutCaseDetailsOnlyTheSlotColumnsAreWritten) {
    const auto slotOnly = [&](const char *what) {
        run(2);
        EXPECT_EQ(joined(changed()), joined(QStringList{U("比準価格決定理由")} + slotColumns(U("ａ")) +
                                            slotColumns(U("ｂ")) + slotColumns(U("ｃ"))))
            << what;
        EXPECT_EQ(col(U("ａ取引価格")), 900000.0) << what;
        EXPECT_EQ(col(U("ａ試算価格")), 893000.0) << what;
        EXPECT_EQ(col(U("ａ地域環境条件")), 3.0) << what;
    };
    gtSettings().SalesCardAddCity = 0;
    slotOnly("option off");
    // The option has to be on again before the file is removed, or the next two checks would pass
    // merely because details are off.
    gtSettings().SalesCardAddCity = 1;
    QFile::remove(LotFilePath(U("SI_T01.MDB")));
    slotOnly("no case database");
    damage(U("SI_T01.MDB"));
    slotOnly("a damaged case database");
}

TEST_F(AssocFillSalesTest, OtherConditionsFollowTheOption) {
    gtSettings().SalesOptionAsOther = 1;
    run(2);
    EXPECT_EQ(col(U("ａ地域その他条件")), 9.0);
    EXPECT_EQ(col(U("ｂ地域その他条件")), 0.0); // a missing cell reads 0
}

TEST_F(AssocFillSalesTest, PrintAreaIsRoundedByTheAreaOption) {
    // Option 0 keeps the area, 1 cuts the fraction, 2 rounds to a whole number and 3 to tens:
    // 125.5 gives 125.5, 125, 126 and 130.
    const struct {
        double area;
        int option;
        double printed;
    } cases[] = {
        {123.45, 0, 123.45}, {123.45, 1, 123}, {123.45, 2, 123}, {123.45, 3, 120},
        {125.5, 0, 125.5},   {125.5, 1, 125},  {125.5, 2, 126},  {125.5, 3, 130},
    };
    for (const auto &c : cases) {
        putLot({{U("地積1"), c.area}});
        gtSettings().SalesAreaRounding = qint16(c.option);
        run(2);
        EXPECT_EQ(col(U("ａ印刷用地積")), c.printed) << c.area << " option " << c.option;
    }
}

TEST_F(AssocFillSalesTest, CaseAreaIsTheMeasuredOrTheRegisterAreaLessThePrivateRoad) {
    // Register area 250 and private road 10 are in the case; the measured area varies.
    const struct {
        // A measured area of 245 gives 245 - 10 = 235. With 0 there is none, and with 10 nothing
        // would remain after the road, so both fall back to 250 - 10 = 240.
        double measured;
        double area;
    } cases[] = {{0, 240}, {245, 235}, {10, 240}};
    for (const auto &c : cases) {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(U("SI_T01.MDB"))));
        // Takes out the previous round's measured area, so that the insert below leaves exactly
        // one such value for the case.
        db.Execute(U("DELETE FROM 取引宅地２ WHERE 頁番号 = 1 AND 値番号 = 9"));
        DB_Close(db);
        insert(U("SI_T01.MDB"), U("取引宅地２"),
               {{U("管理１"), U("K1")},
                {U("管理２"), 1.0},
                {U("頁番号"), 1.0},
                {U("値番号"), 9.0},
                {U("値"), c.measured}});
        run(2);
        EXPECT_EQ(col(U("ａ地積")), c.area) << "measured " << c.measured;
    }
}

TEST_F(AssocFillSalesTest, EraYearsBecomeGregorianYears) {
    // The year is counted from the one before the era began: 2018 + 5, 1988 + 31, 1925 + 64. An
    // empty or unlisted era, or year 0, gives 0.
    const struct {
        const char16_t *era;
        double year;
        double gregorian;
    } cases[] = {{u"令和", 5, 2023}, {u"平成", 31, 2019}, {u"昭和", 64, 1989},
                 {u"", 5, 0},        {u"令和", 0, 0},     {u"天平", 3, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(Get_SeirekiYear(U(c.era), c.year), c.gregorian) << U(c.era).toStdString() << c.year;
}

TEST_F(AssocFillSalesTest, NothingIsSetWithoutTheDatabaseOrTheLotRow) {
    run(3); // not a file of this filler
    EXPECT_EQ(joined(changed()), "");

    const LotKey stored = key;
    // No row is stored under this key, although the database itself is sound; both files must
    // still be released.
    key = lot(U("B"), 2, 0);
    run(2);
    EXPECT_EQ(joined(changed()), "");
    EXPECT_FALSE(heldOpen(U("SI_05.MDB")));
    EXPECT_FALSE(heldOpen(U("SI_T01.MDB")));

    key = stored;
    damage(U("SI_05.MDB"));
    run(2);
    EXPECT_EQ(joined(changed()), "");
    QFile::remove(LotFilePath(U("SI_05.MDB")));
    run(2);
    EXPECT_EQ(joined(changed()), "");
}

} // namespace

namespace {

// The price macros of the reason take slots 1 to 3 too; a case without a prefecture or municipality code, or
// without the city master, has no municipality name but keeps its code; HYOUTAKU_10 passes over a deleted case.
TEST_F(AssocFillSalesTest, SlotPricesInTheReasonAndCasesWithoutAName) {
    putLot({{U("理由"), U("Ａ＄Ａ、Ｂ＄Ｂ、Ｃ＄Ｃ")}, {U("管理3"), U("K3")}, {U("番号3"), 3.0}});
    // With no prefecture value the code is padded to 00101, and with no value 4 the case number
    // ends in -0.
    addCase(U("SI_T01.MDB"), U("取引宅地"), U("K3"), 3, {{U("事例番号"), U("C5")}}, {{{1, 3}, 101}});
    run(2);
    // Slot 3 has a case but no 補正後価格3, so its macro prints 0 instead of staying in the text.
    EXPECT_EQ(col(U("比準価格決定理由")), U("Ａ893,000、Ｂ510,000、Ｃ0"));
    EXPECT_EQ(col(U("ｃ市区町村コード")), U("00101"));
    EXPECT_EQ(col(U("ｃ市区町村名")), QString());
    EXPECT_EQ(col(U("ａ市区町村名")), U("千代田区"));

    QFile::remove(path(U("MST/MST_003_13.MDB")));
    run(2);
    EXPECT_EQ(col(U("ａ市区町村コード")), U("13101"));
    EXPECT_EQ(col(U("ａ市区町村名")), QString());

    run(1);
    // Columns keep the slot's letter: the missing case of slot 2 leaves a gap, and slot 3 does not
    // move up to ｂ.
    EXPECT_EQ(joined(changed()), joined(QStringList{U("採用取引事例番号ａ"), U("採用取引事例番号ｃ")}));
    EXPECT_EQ(col(U("採用取引事例番号ｃ")), U("C5-0"));
}

} // namespace
