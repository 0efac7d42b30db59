/*
 * Checks the fillers that copy one lot's data out of its databases into a record with named
 * columns, for four file kinds. A test puts rows into databases of the test environment, picks a
 * kind with start, runs one or more fillers, then reads columns back by name or compares the whole
 * joined line. The fillers meet in two shared objects, rec and lot, and also depend on the title
 * and settings globals, so these must be set before a filler runs. A new pass needs start first,
 * because it binds the layout and clears what the previous pass left.
 */
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "handover/association/AssocFillLot.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

using namespace doza;
using test::InsertRow;
using test::PutLotRow;

namespace {

// Rows are stored under this key and lot.key starts out equal to it, so the fillers find them.
// Tests that need a lot without rows replace lot.key with 99 and 0 instead of deleting anything.
// The inputs 宅, 12 and 3 must agree with the text 宅 12－3 that SetUp puts in lot.designation.
const LotKey kAssocLot = LotKey::FromInputs(7, U("東町"), U("宅"), 12, 3);
// Indexed by file kind less one, so a kind has to lie between 1 and 4: kind 3 gives
// HYOUTAKU_30.TXT.
const char *const kAssocFiles[] = {"HYOUTAKU_10.TXT", "HYOUTAKU_20.TXT", "HYOUTAKU_30.TXT", "HYOUTAKU_40.TXT"};

// Adapts CreateDb_H to the maker shape that PutLotRow is given elsewhere, as with CreateDb_SI_10;
// the unnamed number is ignored. The 007 in the file name goes with the 7 passed to
// RegisterDbFileName.
void MakeAssocRegister(long, const QString &path, Database &db) {
    CreateDb_H(1, path, db, U("SI_007_H.MDB"), false);
}

void MakeAssocMemo(long, const QString &path, Database &db) {
    CreateDb_M(1, path, db, U("SI_007_M.MDB"), false);
}

class AssocFillLotTest : public test::LotTestEnv {
protected:
    ClsKyokaiFmt rec;
    AssocLot lot;

    // The base SetUp runs first, so the values below are laid over a prepared environment. 令和 8
    // here is what the heading test expects to see as the year 2026, and 11 with 203 as the code
    // 11203.
    void SetUp() override {
        LotTestEnv::SetUp();
        titleInfo().prefectureNo = 11;
        titleInfo().gszPriceEra = U("令和");
        titleInfo().gdPriceYear = 8;
        lot.key = kAssocLot;
        lot.workFolder = LotWorkFolder();
        lot.taxUse = U("普通住宅");
        lot.cityCode = 203;
        lot.appraiserNo = 7;
        lot.appraiserName = U("鑑定　一郎");
        lot.designation = U("宅 12－3");
    }
    // The record as a writer hands it to the fillers of file kind `kind`.
    void start(int kind) {
        ASSERT_TRUE(rec.InitClass(U(kAssocFiles[kind - 1]), 3));
        rec.ClearData();
        lot.pageKind = kind;
    }
    // A column of the current layout: a misspelt name, which the record passes over, fails here.
    QVariant col(const char16_t *name) const {
        EXPECT_NE(rec.Column(U(name)), nullptr) << QString::fromUtf16(name).toStdString();
        return rec.COLDATA(U(name));
    }
    QString text(const char16_t *name) const { return col(name).toString(); }
    // A cleared column and a stored zero both read as 0 here. Where the difference matters, the
    // tests compare RecordLine, which shows whether the field was written as 0 or left empty.
    double number(const char16_t *name) const { return col(name).toDouble(); }

    // The title row (頁番号 1 among the fields).
    void putTitle(test::InsertValues fields) {
        // The title row is found by 頁番号 and carries no lot key, unlike the rows written through
        // PutLotRow, so it does not depend on lot.key.
        Database made;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), made);
        InsertRow(U("SI_01.MDB"), "主テーブル", fields);
    }
    void putCover(const QVariantMap &values) { PutLotRow(U("SI_10.MDB"), CreateDb_SI_10, kAssocLot, values); }
    // Inserts into the sub table of SI_10.MDB without creating the file, so putCover has to be
    // called first. The row is keyed by 頁番号 1 and not by a lot, which makes its texts common to
    // the lots.
    void putCommonConditions() {
        InsertRow(U("SI_10.MDB"), "サブテーブル",
                  {{"頁番号", 1.0},
                   {"依頼目的", U("固定資産税評価")},
                   {"不動産の種別", U("宅地　更地")},
                   {"価格の種類", U("正常　価格")},
                   {"評価条件", U("なし")},
                   {"価格の種類との関係", U("関係の文")}});
    }
    void putPrices(const QVariantMap &values) { PutLotRow(U("SI_00.MDB"), CreateDb_SI_00, kAssocLot, values); }
    // Every filler of this file kind, in the writer's order.
    void fillAll() {
        PRN_COMMON(rec, lot);
        PRN_SI_01(rec, lot);
        PRN_SI_10(rec, lot);
        PRN_SI_02(rec, lot);
        PRN_SI_00(rec, lot);
    }
};

TEST_F(AssocFillLotTest, HeadingColumnsAreTheSameInTheFourFiles) {
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kAssocFiles[kind - 1]);
        start(kind);
        PRN_COMMON(rec, lot);
        // The key joins the five-digit municipality code, a slash and the designation. The code is
        // two digits of prefecture and three of city, so 11 and 203 give 11203.
        EXPECT_EQ(text(u"識別キー"), U("11203/宅 12－3"));
        EXPECT_EQ(text(u"市区町村コード"), U("11203"));
        EXPECT_EQ(text(u"標準宅地番号"), U("宅 12－3"));
        EXPECT_EQ(number(u"価格時点・年"), 2026);
        EXPECT_EQ(text(u"評価員番号"), U("00007"));
        EXPECT_EQ(text(u"評価員名"), U("鑑定　一郎"));
        EXPECT_EQ(text(u"課税用途区分"), U("普通住宅"));
        EXPECT_EQ(text(u"状況類似地域番号"), QString());
        // Checks what reading by name cannot show: the column order and the quoting. Texts are
        // quoted even when empty, while the year 2026 stands bare.
        EXPECT_TRUE(rec.RecordLine().startsWith(
            U("\"11203/宅 12－3\",\"11203\",\"宅 12－3\",2026,\"00007\",\"鑑定　一郎\",\"普通住宅\",\"\",")))
            << rec.RecordLine().toStdString();
    }
}

// Both parts of the code are padded with zeros: prefecture 1 becomes 01 and city 5 becomes 005,
// giving 01005. An era that is not known yields the year 0 and does not fall back to the bare year
// 8.
TEST_F(AssocFillLotTest, ASmallMunicipalityCodeAndAnUnknownEraKeepTheirDigits) {
    titleInfo().prefectureNo = 1;
    titleInfo().gszPriceEra = U("不明");
    lot.cityCode = 5;
    start(1);
    PRN_COMMON(rec, lot);
    EXPECT_EQ(text(u"識別キー"), U("01005/宅 12－3"));
    EXPECT_EQ(text(u"市区町村コード"), U("01005"));
    EXPECT_EQ(number(u"価格時点・年"), 0);
}

// Month and day are both optional. With both 0 only the year comes out, but if one of them is
// given the other counts as 1, so month 0 with day 15 gives 20260115. 平成 31 is 1988 + 31 = 2019,
// and an unknown or empty era gives an empty text.
TEST_F(AssocFillLotTest, EraDatesConvertToGregorian) {
    struct Case {
        const char16_t *era;
        qint32 year;
        qint16 month, day;
        const char *expected;
    };
    const Case cases[] = {
        {u"令和", 8, 0, 0, "2026"},       {u"令和", 8, 1, 1, "20260101"},
        {u"令和", 8, 1, 0, "20260101"},   {u"令和", 8, 0, 15, "20260115"},
        {u"平成", 31, 4, 30, "20190430"}, {u"昭和", 64, 1, 7, "19890107"},
        {u"不明", 8, 1, 1, ""},           {u"", 8, 0, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WarekiToSeireki(QString::fromUtf16(c.era), c.year, c.month, c.day), QString::fromUtf8(c.expected))
            << QString::fromUtf16(c.era).toStdString() << c.year << "/" << c.month << "/" << c.day;
}

// Full-width digits, surrounding blanks, era initials and 元年 for year 1 are accepted. A text must
// hold a complete date that exists in the calendar: 2026/2/30 and month 13 give an empty text, and
// so does 令和8年1月, since a missing day is not filled in here as WarekiToSeireki does. Eight digits
// without separators are not read as a date either.
TEST_F(AssocFillLotTest, DateTextsOfTheReportConditionsReadAsDates) {
    const std::pair<const char *, const char *> cases[] = {
        {"令和８年１月１５日", "20260115"},
        {"令和 8年 1月 15日", "20260115"},
        {"　令和8年1月15日　", "20260115"},
        {"R8.1.15", "20260115"},
        {"令和元年5月1日", "20190501"},
        {"平成31年4月30日", "20190430"},
        {"2026/1/15", "20260115"},
        {"2026-01-15", "20260115"},
        {"２０２６年１月１５日", "20260115"},
        {"", ""},
        {"　 ", ""},
        {"未定", ""},
        {"令和8年13月1日", ""},
        {"2026/2/30", ""},
        {"令和8年1月", ""},
        {"12345678", ""},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(DateTextToYmd(QString::fromUtf8(input)), QString::fromUtf8(expected)) << input;
}

// The title page and the report conditions carry different issue numbers and dates, so each result
// shows its source. The four cases cover both settings independently: with 0 and 1 the number is
// 第12号 from the title page and the date 20260201 from the conditions.
TEST_F(AssocFillLotTest, TitlePageFillsThePricePointIssuerAndAppraiser) {
    putTitle({{"頁番号", 1.0},
              {"価格時点", U("令和")},
              {"価格年", 8.0},
              {"価格月", 1.0},
              {"提出先", U("  東町長  ")},
              {"発行番号", U("第12号")},
              {"発行時点", U("令和")},
              {"発行年", 8.0},
              {"発行月", 3.0},
              {"発行日", 5.0},
              {"住所", U("東町1-1")},
              {"名称", U("東町鑑定")},
              {"資格", U("（不動産鑑定士）  ")},
              {"氏名", U("鑑定　一郎")}});
    putCover({{U("発行番号"), U("表紙10")}, {U("発行年月日"), U("令和8年2月1日")}});
    struct Case {
        qint16 noSource, dateSource;
        const char16_t *issueNo;
        double issueDate;
    };
    // 0 takes the number or date from the title page, 1 from the report conditions.
    const Case cases[] = {{0, 0, u"第12号", 20260305},
                          {1, 1, u"表紙10", 20260201},
                          {0, 1, u"第12号", 20260201},
                          {1, 0, u"表紙10", 20260305}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.noSource << c.dateSource);
        gtSettings().IssueNoSource = c.noSource;
        gtSettings().IssueDateSource = c.dateSource;
        start(1);
        PRN_SI_01(rec, lot);
        // The price point has no day in the title row, so the day counts as 1: 令和 8, month 1 gives
        // 20260101.
        EXPECT_EQ(number(u"価格時点"), 20260101);
        EXPECT_EQ(text(u"提出先"), U("東町長"));
        EXPECT_EQ(text(u"業者の住所・氏名"), U("東町1-1 東町鑑定"));
        EXPECT_EQ(text(u"資格"), U("不動産鑑定士"));
        EXPECT_EQ(text(u"氏名"), U("鑑定　一郎"));
        // The report conditions come after the title page and only set what the settings give them.
        PRN_SI_10(rec, lot);
        EXPECT_EQ(text(u"発行番号"), QString::fromUtf16(c.issueNo));
        EXPECT_EQ(number(u"発行年月日"), c.issueDate);
    }
}

TEST_F(AssocFillLotTest, ReportConditionsFillTheLotAndTheCommonTexts) {
    putCover({{U("縁故"), U("無")},
              {U("評価日"), U("令和８年１月１５日")},
              {U("調査日"), U("2026/1/10")},
              {U("資料"), U("登記簿")},
              {U("照合"), U("一致")},
              {U("その他評価条件"), U("追記の文")}});
    putCommonConditions();
    start(1);
    PRN_SI_10(rec, lot);
    EXPECT_EQ(text(u"利害関係"), U("無"));
    EXPECT_EQ(number(u"鑑定日"), 20260115);
    EXPECT_EQ(number(u"実地調査日"), 20260110);
    EXPECT_EQ(text(u"確認資料"), U("登記簿"));
    EXPECT_EQ(text(u"照合結果"), U("一致"));
    EXPECT_EQ(text(u"依頼目的"), U("固定資産税評価"));
    EXPECT_EQ(text(u"種別・類型"), U("宅地更地"));
    EXPECT_EQ(text(u"価格種類"), U("正常価格"));
    EXPECT_EQ(text(u"評価条件"), U("なし"));
    EXPECT_EQ(text(u"評価条件・追記"), U("追記の文"));
    EXPECT_EQ(text(u"関係文"), U("関係の文"));
}

// The two rows are not equal partners. Without the common row the lot's columns are still filled,
// but without the lot's row nothing is set, even though the common row exists.
TEST_F(AssocFillLotTest, ReportConditionsWithoutTheCommonRowOrTheLotsRow) {
    putCover({{U("評価日"), U("いつか")}, {U("照合"), U("一致")}});
    start(1);
    PRN_SI_10(rec, lot);
    // A date text that is no date: the number 0, which the sign rule writes as 0.
    EXPECT_EQ(number(u"鑑定日"), 0);
    EXPECT_EQ(text(u"照合結果"), U("一致"));
    EXPECT_EQ(text(u"依頼目的"), QString());
    EXPECT_EQ(text(u"関係文"), QString());

    // Another lot has no row: the common texts stay unset too.
    putCommonConditions();
    lot.key = LotKey::FromInputs(7, U("東町"), U("宅"), 99, 0);
    start(1);
    const QString cleared = rec.RecordLine();
    PRN_SI_10(rec, lot);
    EXPECT_EQ(rec.RecordLine(), cleared);
}

TEST_F(AssocFillLotTest, RegisterFillsByFileKind) {
    PutLotRow(RegisterDbFileName(7), MakeAssocRegister, kAssocLot,
              {{U("所在地番"), U("東町一丁目12番3")},
               {U("住居表示"), U("東町1-12-3")},
               {U("整理番号"), 45.0},
               {U("地積"), 150.25}});
    start(1);
    PRN_SI_02(rec, lot);
    EXPECT_EQ(text(u"市区町村名"), U("東町"));
    // The number 45.0 goes into a text column and must appear as 45, without a decimal part.
    EXPECT_EQ(text(u"メモ価格整理番号"), U("45"));
    EXPECT_EQ(text(u"所在及び地番"), U("東町一丁目12番3"));
    EXPECT_EQ(text(u"住居表示"), U("東町1-12-3"));

    start(2);
    PRN_SI_02(rec, lot);
    EXPECT_EQ(text(u"所在及び地番"), U("東町一丁目12番3"));
    EXPECT_EQ(number(u"地積"), 150.25);

    for (int kind : {3, 4}) {
        start(kind);
        const QString cleared = rec.RecordLine();
        PRN_SI_02(rec, lot);
        EXPECT_EQ(rec.RecordLine(), cleared) << kind;
    }
}

// The same summary row feeds different columns by kind, and kind 4 takes none of them. In kind 2
// the value of 積算価格 is written twice, to its own column and to 積算価格･単価.
TEST_F(AssocFillLotTest, PriceSummaryFillsByFileKind) {
    putPrices({{U("標準価格"), 120000.0},
               {U("総額"), 18000000.0},
               {U("鑑定価格"), 118000.0},
               {U("比準価格"), 121000.0},
               {U("収益価格"), 110000.0},
               {U("積算価格"), 125000.0},
               {U("個性率"), 103.5}});
    start(1);
    PRN_SI_00(rec, lot);
    EXPECT_EQ(number(u"標準価格"), 120000);
    EXPECT_EQ(number(u"鑑定価格・総額"), 18000000);
    EXPECT_EQ(number(u"鑑定価格"), 118000);

    start(2);
    PRN_SI_00(rec, lot);
    EXPECT_EQ(number(u"比準価格"), 121000);
    EXPECT_EQ(number(u"収益価格"), 110000);
    EXPECT_EQ(number(u"積算価格"), 125000);
    EXPECT_EQ(number(u"積算価格･単価"), 125000);

    start(3);
    PRN_SI_00(rec, lot);
    EXPECT_EQ(number(u"標準価格"), 120000);
    EXPECT_EQ(number(u"鑑定価格"), 118000);
    EXPECT_EQ(number(u"鑑定価格・総額"), 18000000);
    EXPECT_EQ(number(u"個性率"), 103.5);
    EXPECT_DOUBLE_EQ(number(u"個別・画地条件"), 3.5);

    start(4);
    const QString cleared = rec.RecordLine();
    PRN_SI_00(rec, lot);
    EXPECT_EQ(rec.RecordLine(), cleared);
}

// Only a rate above zero is lowered by 100: 103.5 gives 3.5 and 98 gives -2. Zero, which stands
// for no rate, stays 0 instead of becoming -100, and -5 passes through unchanged.
TEST_F(AssocFillLotTest, IndividualityConditionIsTheRateLessAHundredWhenThereIsARate) {
    for (const auto &[rate, expected] : {std::pair{103.5, 3.5}, {0.0, 0.0}, {98.0, -2.0}, {-5.0, -5.0}}) {
        putPrices({{U("個性率"), rate}});
        start(3);
        PRN_SI_00(rec, lot);
        EXPECT_DOUBLE_EQ(number(u"個別・画地条件"), expected) << rate;
    }
}

TEST_F(AssocFillLotTest, ANegativeOrMissingIncomePriceStaysCleared) {
    // The second value is a typed null, so the column is stored without a value, unlike the
    // explicit -1. 比準価格 is set beside it to show that the rest of the row is still taken.
    for (const QVariant &income : {QVariant(-1.0), QVariant(QMetaType(QMetaType::Double))}) {
        putPrices({{U("収益価格"), income}, {U("比準価格"), 5.0}});
        start(2);
        PRN_SI_00(rec, lot);
        EXPECT_EQ(number(u"収益価格"), 0) << income.toString().toStdString();
        EXPECT_EQ(number(u"比準価格"), 5);
    }
    // 比準価格, 収益価格 and 積算価格 are columns 12 to 14; the sign rule writes a cleared 0 as an empty field.
    const QStringList fields = rec.RecordLine().split(u',');
    ASSERT_GT(fields.size(), 13);
    EXPECT_EQ(fields.mid(11, 3), QStringList({U("5"), QString(), QString()}));
}

TEST_F(AssocFillLotTest, MemoPricesFillThePreviousValuesAndTheOpinion) {
    PutLotRow(MemoPriceDbFileName(7, MemoPriceDb::M), MakeAssocMemo, kAssocLot,
              {{U("前回標準価格B"), 115000.0}, {U("前回鑑定価格D"), 113000.0}, {U("代表不動産鑑定士意見"), U("妥当")}});
    MsgBoxResponder none;
    start(1);
    PRN_SI_03_3(rec, lot);
    EXPECT_EQ(number(u"前回標準価格"), 115000);
    EXPECT_EQ(number(u"前回鑑定価格"), 113000);
    EXPECT_EQ(text(u"ブロック幹事等意見"), U("妥当"));

    // A lot without a row: nothing set and nothing shown.
    lot.key = LotKey::FromInputs(7, U("東町"), U("宅"), 99, 0);
    start(1);
    const QString cleared = rec.RecordLine();
    PRN_SI_03_3(rec, lot);
    EXPECT_EQ(rec.RecordLine(), cleared);
}

// A missing memo-price file is the municipality whose memo prices were never entered: the run tells that once
// (AssocMemoPricesMissingText), the filler shows no error box.
TEST_F(AssocFillLotTest, MissingDatabasesLeaveTheColumnsClearedWithoutABox) {
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        start(kind);
        PRN_COMMON(rec, lot);
        // Taken after the heading is filled, so the comparison below shows that the remaining
        // fillers add nothing; running PRN_COMMON again inside fillAll writes the same heading.
        const QString headed = rec.RecordLine();
        MsgBoxResponder none;
        fillAll();
        EXPECT_EQ(rec.RecordLine(), headed);
    }

    start(1);
    const QString cleared = rec.RecordLine();
    MsgBoxResponder r;
    PRN_SI_03_3(rec, lot);
    EXPECT_TRUE(r.calls().empty());
    EXPECT_EQ(rec.RecordLine(), cleared);
    // The opener did not leave a file behind.
    EXPECT_FALSE(FileExists(LotFilePath(U("SI_007_M.MDB"))));
}

// Runs the fillers on one record, so a later filler that cleared or overwrote an earlier one's
// column would show up. The title row has no 発行番号, which leaves the cover row as the source of
// 表紙10.
TEST_F(AssocFillLotTest, AFullLotOfTheFirstFileIsWrittenInTheWritersOrder) {
    putTitle({{"頁番号", 1.0},
              {"価格時点", U("令和")},
              {"価格年", 8.0},
              {"価格月", 1.0},
              {"提出先", U("東町長")},
              {"氏名", U("鑑定")}});
    putCover({{U("評価日"), U("令和8年1月15日")}, {U("発行番号"), U("表紙10")}});
    PutLotRow(RegisterDbFileName(7), MakeAssocRegister, kAssocLot, {{U("所在地番"), U("東町12")}});
    putPrices({{U("標準価格"), 120000.0}});
    PutLotRow(MemoPriceDbFileName(7, MemoPriceDb::M), MakeAssocMemo, kAssocLot, {{U("前回標準価格B"), 115000.0}});
    MsgBoxResponder none;
    start(1);
    fillAll();
    PRN_SI_03_3(rec, lot);
    const QStringList fields = rec.RecordLine().split(u',');
    // Splitting at commas works because none of the texts used here contains one; an equal count
    // confirms that the zero-based positions below match the columns.
    ASSERT_EQ(fields.size(), rec.DataCnt());
    EXPECT_EQ(fields[8], U("20260101"));    // 価格時点
    EXPECT_EQ(fields[16], U("20260115"));   // 鑑定日
    EXPECT_EQ(fields[20], U("120000"));     // 標準価格
    EXPECT_EQ(fields[23], U("\"東町長\"")); // 提出先
    EXPECT_EQ(fields[24], U("\"表紙10\"")); // 発行番号
    EXPECT_EQ(fields[25], U("0"));          // 発行年月日: no date
    EXPECT_EQ(fields[30], U("\"東町12\"")); // 所在及び地番
    EXPECT_EQ(fields[33], U("115000"));     // 前回標準価格
    EXPECT_EQ(fields[36], U("\"\""));       // ブロック幹事等意見
}

} // namespace
