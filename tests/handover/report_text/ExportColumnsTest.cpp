/*
 * Checks the functions that fill a ClsTVovovFmt2024 record from a lot's work files, one group of
 * columns per function. A test writes a few rows into the databases, calls a Fill function with
 * the lot key and reads the columns back by name through text(), number() or col(). The record is
 * shared within a test, so ClearData comes before a second fill; otherwise values of the first lot
 * could pass for results of the second. The first test compares the mapped names with the record
 * and the table schemas, and the last one runs the groups together and writes the line to a file.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ExportColumns.h"
#include "handover/report_text/ExportReads.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"

using namespace doza;
using test::InsertRow;
using test::PutLotRow;

namespace export_columns_test {

const LotKey kLot = LotKey::FromInputs(7, U("東町"), U("A"), 1, 0);
const LotKey kOther = LotKey::FromInputs(7, U("東町"), U("A"), 2, 0);
// Differs from kLot only in the last input, 1 instead of 0; this is the child lot, with kLot as
// its parent.
const LotKey kChild = LotKey::FromInputs(7, U("東町"), U("A"), 1, 1);

// Leaves an existing file alone, so rows already written to it survive. InsertRow is given no
// creator, so a file it writes to has to be made first, here or by an earlier PutLotRow.
void MakeFile(const QString &file, const test::CreateLotDb &create) {
    if (FileExists(LotFilePath(file)))
        return;
    Database made;
    create(1, LotFilePath(file), made);
}

// This adapter and the two after it give differently shaped create functions the one signature
// that MakeFile and PutLotRow accept; the first argument is ignored.
void MakeRegister(long, const QString &path, Database &db) {
    CreateDb_H(1, path, db, U("SI_007_H.MDB"), false);
}

void MakeTransactionCases(long, const QString &path, Database &db) {
    Create_TorihikiDB(U("SI_T01"), path, db);
}

void MakeDirectCases(long, const QString &path, Database &db) {
    Create_ShuekiDB(U("SI_S01"), path, db);
}

// One value row of a case card's value table.
void PutCaseValue(const QString &file, const char *table, const QString &kanri1, double kanri2, double page,
                  double valueNo, double value) {
    // A value is found by the card's two-part key, the page and the value number. For example K1,
    // 5, page 4, number 2 holds the 95 that comes out as 事情補正.
    InsertRow(file, table,
              {{"管理１", kanri1}, {"管理２", kanri2}, {"頁番号", page}, {"値番号", valueNo}, {"値", value}});
}

// A grid cell of a lot's correction grid (the factor grid, № 2).
void PutCell(const QString &file, const LotKey &key, bool text, int column, int row, const QVariant &value) {
    // Text and number cells of one grid lie in two tables, サブテーブル２ for text and サブテーブル for
    // numbers. A breakdown row with a text and a figure therefore takes two calls, with
    // neighbouring columns.
    InsertRow(file, text ? "サブテーブル２" : "サブテーブル", {{"№", 2}, {"列", column}, {"行", row}, {"値", value}},
              &key);
}

class ExportColumnsTest : public test::LotTestEnv {
protected:
    ClsTVovovFmt2024 rec;

    void SetUp() override {
        LotTestEnv::SetUp();
        rec.ClearData();
    }
    // The position check makes a misspelt column name fail the test; without it the name could
    // read as an empty value and satisfy an expectation of empty or 0.
    QVariant col(const QString &name) const {
        EXPECT_NE(rec.PositionOf(name), 0) << name.toStdString();
        return rec.COLDATA(name);
    }
    // text() and number() turn a null into an empty string or 0. Where a test has to tell these
    // apart it compares the QVariant from col() instead. The QString overloads serve names put
    // together in loops.
    QString text(const char16_t *name) const { return col(U(name)).toString(); }
    double number(const char16_t *name) const { return col(U(name)).toDouble(); }
    QString text(const QString &name) const { return col(name).toString(); }
    double number(const QString &name) const { return col(name).toDouble(); }
};

// Every column a group writes is a column of the record, and every field it reads is a field of the table the
// work file's schema creates (a misspelt name would be passed over without a sound); a text field never goes into
// a number column, whose line could then not be written.
TEST_F(ExportColumnsTest, EveryMappedNameIsAColumnAndAField) {
    const std::pair<const char *, ExportMapListing> listings[] = {
        {"title", ListTitleCoverMaps()}, {"register", ListRegisterMaps()},     {"sales", ListSalesComparisonMaps()},
        {"cost", ListCostMaps()},        {"points", ListPublishedPointMaps()}, {"decision", ListDecisionMaps()},
        {"income", ListIncomeMaps()},
    };
    // The listings name their files, and each of those has to be created here, since DB_Open below
    // stops the test at a file that does not exist.
    const std::pair<const char *, test::CreateLotDb> files[] = {
        {"SI_01.MDB", CreateDb_SI_01},  {"SI_04.MDB", CreateDb_SI_04},        {"SI_05.MDB", CreateDb_SI_05},
        {"SI_06.MDB", CreateDb_SI_06},  {"SI_07.MDB", CreateDb_SI_07},        {"SI_08.MDB", CreateDb_SI_08},
        {"SI_09.MDB", CreateDb_SI_09},  {"SI_10.MDB", CreateDb_SI_10},        {"SI_12.MDB", CreateDb_SI_12},
        {"SI_000_H.MDB", MakeRegister}, {"SI_T01.MDB", MakeTransactionCases}, {"SI_S01.MDB", MakeDirectCases},
    };
    for (const auto &[file, create] : files)
        MakeFile(U(file), create);

    QSet<QString> written;
    for (const auto &[group, listing] : listings) {
        // An empty listing would pass the loops below without a single check, so it is refused
        // first.
        EXPECT_FALSE(listing.columns.empty()) << group;
        for (const QString &name : listing.columns) {
            EXPECT_NE(rec.PositionOf(name), 0) << group << ": column " << name.toStdString();
            written.insert(name);
        }
        for (const ExportFieldUse &use : listing.fields) {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath(use.file))) << use.file.toStdString();
            Recordset rs = db.OpenRecordset(use.table, RecordsetType::Table);
            // FieldIndex gives a negative number for an unknown name, so a misspelt field is
            // reported together with its group, file and table.
            const int ordinal = rs.FieldIndex(use.field);
            EXPECT_GE(ordinal, 0) << group << ": " << use.file.toStdString() << " " << use.table.toStdString() << "."
                                  << use.field.toStdString();
            // A field may be read without going straight into a column; its column name is then
            // empty and only its existence is checked.
            if (ordinal >= 0 && !use.column.isEmpty()) {
                const DbType type = rs.Field(ordinal).type;
                const bool textField = type == DbType::Text || type == DbType::Memo;
                EXPECT_FALSE(textField && !rec.Column(rec.PositionOf(use.column)).isText())
                    << group << ": text field " << use.field.toStdString() << " into number column "
                    << use.column.toStdString();
            }
            rs.Close();
            DB_Close(db);
        }
    }
    // Spot checks of generated names at the ends of their ranges.
    for (const char16_t *name :
         {u"事例ｅ－地域格差内訳格差84", u"事例ａ－標準化補正内容その他12", u"基準－地域格差内訳内容83",
          u"基準－標準化補正格差6", u"個別－比準格差10", u"総収益内訳－権利金5", u"総収益内訳－保証金(月数)3"})
        EXPECT_TRUE(written.contains(U(name))) << U(name).toStdString();
}

TEST_F(ExportColumnsTest, TitlePageAndCommonConditionsForEveryLotOfTheTreeAndTheLotsOwnCover) {
    // Both lots are entered in the lot tree, because the title and cover columns are filled only
    // for lots found there.
    for (const LotKey &k : {kLot, kOther})
        PutLotRow(U("SI_04.MDB"), CreateDb_SI_04, k, {{U("親"), 1}});
    MakeFile(U("SI_01.MDB"), CreateDb_SI_01);
    InsertRow(U("SI_01.MDB"), "主テーブル",
              {{"頁番号", 1},
               {"価格時点", U("令和")},
               {"価格年", 7},
               {"価格月", 1},
               {"県コード№", 13},
               {"県コード", U("東京都")},
               {"氏名№２", 42},
               {"氏名２", QVariant()}});
    MakeFile(U("SI_10.MDB"), CreateDb_SI_10);
    // This row has a page number but no lot key: its purpose and conditions hold for both lots,
    // while the rows after it belong to one lot each.
    InsertRow(U("SI_10.MDB"), "サブテーブル",
              {{"頁番号", 1}, {"依頼目的", U("固定資産税評価")}, {"評価条件別紙", U("別紙")}});
    PutLotRow(U("SI_10.MDB"), CreateDb_SI_10, kLot, {{U("縁故"), U("なし")}, {U("調査日"), U("令和6年")}});
    PutLotRow(U("SI_10.MDB"), CreateDb_SI_10, kOther, {{U("縁故"), U("あり")}});

    FillTitleCoverColumns(rec, kLot);
    EXPECT_EQ(text(u"価格時点(和暦)"), U("令和"));
    EXPECT_EQ(number(u"価格時点(和暦年)"), 7);
    EXPECT_EQ(number(u"価格時点(日)"), 1); // whatever the title page holds
    // The number comes from the field 県コード№, while the field 県コード holds the name and goes to 県名.
    EXPECT_EQ(number(u"県コード"), 13);
    EXPECT_EQ(text(u"県名"), U("東京都"));
    EXPECT_EQ(number(u"評価員コード2"), 42);
    EXPECT_EQ(text(u"評価員名2"), QString()); // null text
    EXPECT_EQ(text(u"鑑定評価の依頼目的"), U("固定資産税評価"));
    EXPECT_EQ(text(u"評価条件別紙"), U("別紙"));
    EXPECT_EQ(text(u"利害関係と縁故関係の有無"), U("なし"));
    EXPECT_EQ(text(u"実地調査日"), U("令和6年"));

    rec.ClearData();
    FillTitleCoverColumns(rec, kOther);
    EXPECT_EQ(text(u"価格時点(和暦)"), U("令和"));
    EXPECT_EQ(text(u"鑑定評価の依頼目的"), U("固定資産税評価"));
    EXPECT_EQ(text(u"利害関係と縁故関係の有無"), U("あり"));
    // kOther has no 調査日, so an empty result shows that nothing of kLot's row was carried over.
    EXPECT_EQ(text(u"実地調査日"), QString());

    // Not in the lot tree: nothing at all, not even the title page.
    rec.ClearData();
    FillTitleCoverColumns(rec, LotKey::FromInputs(7, U("東町"), U("B"), 1, 0));
    EXPECT_EQ(text(u"価格時点(和暦)"), QString());
    EXPECT_EQ(number(u"価格時点(日)"), 0);
    EXPECT_EQ(text(u"鑑定評価の依頼目的"), QString());
}

TEST_F(ExportColumnsTest, TitleColumnsWithoutTitlePageOrConditionsStayEmpty) {
    PutLotRow(U("SI_04.MDB"), CreateDb_SI_04, kLot, {{U("親"), 1}});
    FillTitleCoverColumns(rec, kLot);
    // The day is set as soon as the lot is in the tree, even though neither the title page file
    // nor the cover file exists here.
    EXPECT_EQ(number(u"価格時点(日)"), 1);
    EXPECT_EQ(text(u"価格時点(和暦)"), QString());
    EXPECT_EQ(text(u"利害関係と縁故関係の有無"), QString());
}

TEST_F(ExportColumnsTest, RegisterRowWithLatitudeAndLongitudeCrossed) {
    // The file name carries the municipality number of the lot key in three digits: 7 gives
    // SI_007_H.MDB.
    const QString reg = U("SI_007_H.MDB");
    PutLotRow(reg, MakeRegister, kLot,
              {{U("略称"), U("東1")},
               {U("地積"), 165.5},
               {U("緯度"), 35.68},
               {U("経度"), 139.76},
               {U("道路幅員"), 6},
               {U("最寄駅"), U("東駅")},
               {U("住居表示"), QVariant()},
               {U("標準比準高低差"), U("等高")},
               {U("対象階層Ｆ"), 3}});
    // The long texts lie in the register's サブテーブル.
    InsertRow(reg, "サブテーブル", {{"街路その他", U("歩道あり")}, {"対象その他", U("角地")}}, &kLot);
    FillRegisterColumns(rec, kLot);
    EXPECT_EQ(text(u"街路－その他"), U("歩道あり"));
    EXPECT_EQ(text(u"画地－対象地その他"), U("角地"));
    // The サブテーブル row exists but this field was not filled, so the column stays empty beside its
    // filled neighbours.
    EXPECT_EQ(text(u"交通－その他"), QString());
    EXPECT_EQ(text(u"略称"), U("東1"));
    EXPECT_EQ(number(u"地積"), 165.5);
    EXPECT_EQ(number(u"経度(世界測地系)"), 35.68);
    EXPECT_EQ(number(u"緯度(世界測地系)"), 139.76);
    EXPECT_EQ(number(u"街路－幅員"), 6);
    EXPECT_EQ(text(u"交通－最寄駅名"), U("東駅"));
    EXPECT_EQ(col(U("住居表示")), QVariant(QString())); // null text read as empty
    // Written though the import does not take it back.
    EXPECT_EQ(text(u"画地－標準的画地高低差比準"), U("等高"));
    EXPECT_EQ(number(u"画地－対象地構造F"), 3);

    rec.ClearData();
    // kOther has no register row, so the columns keep their cleared values, empty text and 0.
    FillRegisterColumns(rec, kOther);
    EXPECT_EQ(text(u"略称"), QString());
    EXPECT_EQ(number(u"地積"), 0);
}

// Adds the transaction case file and the sales-comparison file, both made empty in SetUp so that
// tests can insert rows directly. A test for the case where the case file does not exist has to
// remove it again.
class SalesExportTest : public ExportColumnsTest {
protected:
    const QString t01 = U("SI_T01.MDB");
    const QString si05 = U("SI_05.MDB");

    void SetUp() override {
        ExportColumnsTest::SetUp();
        MakeFile(t01, MakeTransactionCases);
        MakeFile(si05, CreateDb_SI_05);
    }
    // Writes the main row of a case card into 取引宅地１. The ASSERT inside leaves only this helper and
    // not the calling test.
    void PutCase(const QString &kanri1, double kanri2, const QString &landType, test::InsertValues more = {}) {
        std::vector<std::pair<const char *, QVariant>> fields{
            {"管理１", kanri1}, {"管理２", kanri2}, {"土地の種別", landType}};
        fields.insert(fields.end(), more.begin(), more.end());
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(t01)));
        QStringList names, marks;
        QVariantList values;
        // Names, marks and values are built side by side and must stay the same length: the three
        // fixed fields plus two in `more` give five names, five marks and five values.
        for (const auto &[n, v] : fields) {
            names << U(n);
            marks << U("?");
            values << v;
        }
        db.Execute(U("INSERT INTO 取引宅地１ (") + names.join(u',') + U(") VALUES (") + marks.join(u',') + U(")"),
                   values);
        DB_Close(db);
    }
};

TEST_F(SalesExportTest, SlotsCarryTheirCasesResultsAndBreakdown) {
    // The digit at the end of a field is the slot, and slots 1, 2 and 3 come out as 事例ａ, 事例ｂ and
    // 事例ｃ. Slot 1 is stored as "K1  " while its card is filed under K1, so the search must ignore
    // the trailing blanks. Slot 2 names no case.
    PutLotRow(si05, CreateDb_SI_05, kLot,
              {{U("管理1"), U("K1  ")},
               {U("番号1"), 5},
               {U("地域格差1"), 98.5},
               {U("地域印1"), 1},
               {U("補正後価格1"), 81000},
               {U("地域格差2"), 101},
               {U("目標格差2"), 99},
               {U("管理3"), U("P")},
               {U("番号3"), 1},
               {U("理由"), U("比準の理由")},
               {U("比準価格"), 80000}});
    PutCase(U("K1"), 5, U("宅地"),
            {{"事例番号", U("J-1")}, {"接面方位１", U("")}, {"接面方位２", U("東")}, {"事情の内容", U("売り急ぎ")}});
    InsertRow(t01, "取引宅地補正",
              {{"管理１", U("K1")},
               {"管理２", 5},
               {"建付スラッシュ", 1},
               {"標準条件１", U("角地")},
               {"標準その他内容１２", U("その他12")}});
    // Each entry is table, page, value number and value. For the standardisation rows on page 4
    // the number is 100 × row plus a position: 102 is row 1 and gives 内容1 = 7, while 1205 is row
    // 12 and gives 格差12 = 2.5.
    for (auto [table, page, no, value] : {std::tuple{"取引宅地２", 1, 2, 13.0},
                                          {"取引宅地３", 1, 23, 3.0},
                                          {"取引宅地３", 3, 5, 2.0},
                                          {"取引宅地３", 3, 7, 4.0},
                                          {"取引宅地２", 4, 2, 95.0},
                                          {"取引宅地２", 4, 5, 97.0},
                                          {"取引宅地２", 4, 8, 101.0},
                                          {"取引宅地２", 4, 102, 7.0},
                                          {"取引宅地２", 4, 1205, 2.5}})
        PutCaseValue(t01, table, U("K1"), 5, page, no, value);
    // A prospective case: page 5, no building discount and no street, traffic or environment totals.
    PutCase(U("P"), 1, U(" 宅地見込地 "));
    // Both kinds of condition are filled, so 見込条件 in the output proves that the prospective field
    // was chosen. The building mark is set too, although it must not come out for this type of
    // land.
    InsertRow(t01, "取引宅地補正",
              {{"管理１", U("P")},
               {"管理２", 1},
               {"建付スラッシュ", 1},
               {"標準条件１", U("角地")},
               {"見込地標準条件１", U("見込条件")}});
    // The page 4 values are decoys here: 95, 97 and 101 would appear if the case were read like
    // ordinary land. Expected are 90, 88 and 6 from page 5.
    for (auto [page, no, value] :
         {std::tuple{4, 2, 95.0}, {4, 5, 97.0}, {4, 8, 101.0}, {5, 2, 90.0}, {5, 7, 88.0}, {5, 102, 6.0}})
        PutCaseValue(t01, "取引宅地２", U("P"), 1, page, no, value);
    // The breakdown of slot 1: rows 1, 2 and 84 of column 4 (number cells in column 5), and a row 85.
    PutCell(si05, kLot, true, 4, 2, U("接近性"));
    // Row 1 is written after row 2, so the result has to follow the row number and not the order
    // of writing.
    PutCell(si05, kLot, true, 4, 1, U("街路"));
    PutCell(si05, kLot, false, 5, 1, 3.5);
    PutCell(si05, kLot, true, 4, 84, U("末行"));
    PutCell(si05, kLot, false, 5, 84, -1.5);
    // The record's breakdown ends at row 84, so this cell has no column to go to and must not
    // disturb row 84.
    PutCell(si05, kLot, true, 4, 85, U("越え"));
    // Slot 1 keeps its texts in column 4 and slot 2 in column 8, so a slot takes four grid
    // columns. Slot 2 gets its breakdown although it has no case.
    PutCell(si05, kLot, true, 8, 1, U("二番"));

    FillSalesComparisonColumns(rec, kLot);
    EXPECT_EQ(text(u"事例ａ－管理番号1"), U("K1  ")); // as stored
    EXPECT_EQ(number(u"事例ａ－管理番号2"), 5);
    EXPECT_EQ(text(u"事例ａ－事例番号1"), U("J-1"));
    // The card exists but has no row for this value, and a number without a row reads as 0.
    EXPECT_EQ(number(u"事例ａ－事例番号2"), 0); // no value row
    EXPECT_EQ(number(u"事例ａ－県コード"), 13);
    // The code 3 comes from 取引宅地３, page 1, number 23, and is passed on only because the text field
    // 事情の内容 of the card is filled.
    EXPECT_EQ(number(u"事例ａ－事情の内容"), 3);       // its text is filled
    EXPECT_EQ(text(u"事例ａ－側道１方位"), QString()); // 接面方位１ empty although the code is set
    EXPECT_EQ(number(u"事例ａ－側道２方位"), 4);
    EXPECT_EQ(number(u"事例ａ－事情補正"), 95);
    EXPECT_EQ(number(u"事例ａ－建付減価"), 97);
    EXPECT_EQ(number(u"事例ａ－建付チェック"), 1);
    EXPECT_EQ(number(u"事例ａ－標準化補正街路"), 101);
    EXPECT_EQ(text(u"事例ａ－標準化補正条件1"), U("角地"));
    EXPECT_EQ(number(u"事例ａ－標準化補正内容1"), 7);
    EXPECT_EQ(text(u"事例ａ－標準化補正内容その他12"), U("その他12"));
    EXPECT_EQ(number(u"事例ａ－標準化補正格差12"), 2.5);
    EXPECT_EQ(number(u"事例ａ－地域要因"), 98.5);
    EXPECT_EQ(number(u"事例ａ－地域チェック"), 1);
    EXPECT_EQ(number(u"事例ａ－補正後価格"), 81000);
    EXPECT_EQ(number(u"事例ａ－地域格差内訳行1"), 1);
    EXPECT_EQ(text(u"事例ａ－地域格差内訳内容1"), U("街路"));
    EXPECT_EQ(number(u"事例ａ－地域格差内訳格差1"), 3.5);
    EXPECT_EQ(number(u"事例ａ－地域格差内訳行2"), 2);
    EXPECT_EQ(text(u"事例ａ－地域格差内訳内容2"), U("接近性"));
    // Row 2 has a text cell only. Its figure must be a real number 0, which is why the variant
    // itself is compared.
    EXPECT_EQ(col(U("事例ａ－地域格差内訳格差2")), QVariant(0.0)); // no number cell
    EXPECT_EQ(text(u"事例ａ－地域格差内訳内容84"), U("末行"));
    EXPECT_EQ(number(u"事例ａ－地域格差内訳格差84"), -1.5);
    // No cell was written for row 3, so its row number stays 0 and is not filled in as 3.
    EXPECT_EQ(number(u"事例ａ－地域格差内訳行3"), 0);
    EXPECT_EQ(text(u"事例ｂ－地域格差内訳内容1"), U("二番"));

    // An empty slot: empty case columns, its own results.
    EXPECT_EQ(text(u"事例ｂ－管理番号1"), QString());
    EXPECT_EQ(text(u"事例ｂ－事例番号1"), QString());
    EXPECT_EQ(number(u"事例ｂ－事情補正"), 0);
    EXPECT_EQ(number(u"事例ｂ－地域要因"), 101);
    EXPECT_EQ(number(u"事例ｂ－目標格差"), 99);

    // The prospective case.
    EXPECT_EQ(number(u"事例ｃ－事情補正"), 90);
    EXPECT_EQ(number(u"事例ｃ－建付減価"), 0);
    EXPECT_EQ(number(u"事例ｃ－建付チェック"), 0);
    EXPECT_EQ(number(u"事例ｃ－標準化補正街路"), 0);
    EXPECT_EQ(number(u"事例ｃ－標準化補正画地"), 88);
    EXPECT_EQ(text(u"事例ｃ－標準化補正条件1"), U("見込条件"));
    EXPECT_EQ(number(u"事例ｃ－標準化補正内容1"), 6);

    EXPECT_EQ(text(u"比準価格決定の理由の要旨"), U("比準の理由"));
    EXPECT_EQ(number(u"比準価格"), 80000);

    // A lot without a sales-comparison row: nothing.
    rec.ClearData();
    FillSalesComparisonColumns(rec, kOther);
    // Slot results come from the lot's own sales-comparison row, and kOther has none even though
    // the cases exist.
    EXPECT_EQ(number(u"事例ｂ－地域要因"), 0);
    EXPECT_EQ(number(u"比準価格"), 0);
}

TEST_F(SalesExportTest, WithoutTheCaseDatabaseTheSlotsKeepTheirOwnColumns) {
    // SetUp has already made this file, so it is deleted to get the state without a case database.
    QFile::remove(LotFilePath(t01));
    PutLotRow(si05, CreateDb_SI_05, kLot, {{U("管理1"), U("K1")}, {U("番号1"), 5}, {U("地域格差1"), 98.5}});
    FillSalesComparisonColumns(rec, kLot);
    EXPECT_EQ(text(u"事例ａ－管理番号1"), U("K1"));
    EXPECT_EQ(text(u"事例ａ－事例番号1"), QString());
    EXPECT_EQ(number(u"事例ａ－地域要因"), 98.5);

    // A case database without its tables: the same.
    Database::CreateDatabase(LotFilePath(t01)).Close();
    // The file now opens but holds no tables. The record is cleared first, so the values below
    // must come from this second fill.
    rec.ClearData();
    FillSalesComparisonColumns(rec, kLot);
    EXPECT_EQ(text(u"事例ａ－管理番号1"), U("K1"));
    EXPECT_EQ(number(u"事例ａ－地域要因"), 98.5);
}

TEST_F(ExportColumnsTest, CaseValueAndTextIfFilled) {
    MakeFile(U("SI_T01.MDB"), MakeTransactionCases);
    PutCaseValue(U("SI_T01.MDB"), "取引宅地２", U("K"), 1, 4, 2, 95);
    // Declared before the table that reads through it, so it is destroyed after that table.
    ExportSources sources;
    CaseValueTable numbers(sources.Open(U("SI_T01.MDB")), U("取引宅地２"));
    // The arguments after the table are 管理１, 管理２, page and value number, as in PutCaseValue.
    EXPECT_EQ(CaseValue(numbers, U("K"), 1, 4, 2), QVariant(95.0));
    EXPECT_EQ(CaseValue(numbers, U("K"), 1, 4, 3), QVariant(0.0)); // missing row of a number table
    EXPECT_EQ(CaseValue(numbers, U("K"), 2, 4, 2), QVariant(0.0));
    // A table that was not opened on a database also answers 0, so callers need no branch of their
    // own for a case file that is not there.
    CaseValueTable none;
    EXPECT_EQ(CaseValue(none, U("K"), 1, 4, 2), QVariant(0.0));
    EXPECT_EQ(TextIfFilled(3.0, U("x")), QVariant(3.0));
    // The second argument only decides: empty text gives an empty string in place of the code, and
    // not 0.
    EXPECT_EQ(TextIfFilled(3.0, QString()), QVariant(QString()));
}

TEST_F(ExportColumnsTest, CostRowsOfParentAndChildLots) {
    PutLotRow(U("SI_07.MDB"), CreateDb_SI_07, kLot,
              {{U("算定方法"), 2}, {U("管理"), U("Z1")}, {U("積算価格"), 50000}, {U("理由"), U("造成事例なし")}});
    // The child has its own price and a null number, but no 管理, so the test can show whether
    // anything of the parent's row is carried over.
    PutLotRow(U("SI_07.MDB"), CreateDb_SI_07, kChild, {{U("積算価格"), 45000}, {U("有効宅地化率"), QVariant()}});
    FillCostColumns(rec, kLot);
    EXPECT_EQ(number(u"原価法算定区分"), 2);
    EXPECT_EQ(text(u"原価－管理番号1"), U("Z1"));
    EXPECT_EQ(number(u"原価－積算価格"), 50000);
    EXPECT_EQ(text(u"原価－求めることができなかった理由"), U("造成事例なし"));
    rec.ClearData();
    FillCostColumns(rec, kChild);
    // The child's own 45000, not the parent's 50000.
    EXPECT_EQ(number(u"原価－積算価格"), 45000);
    EXPECT_EQ(col(U("原価－有効宅地化率")), QVariant(0.0)); // null number read as 0
    EXPECT_EQ(text(u"原価－管理番号1"), QString());
    rec.ClearData();
    FillCostColumns(rec, kOther);
    EXPECT_EQ(number(u"原価－積算価格"), 0);
}

TEST_F(ExportColumnsTest, PublishedPointsOfBothPointsAndTheirBreakdown) {
    const QString si08 = U("SI_08.MDB");
    // Fields that begin with 公 feed the 公示 columns and those that begin with 基 feed the 基準
    // columns. Both points lie in the same row of the lot.
    PutLotRow(si08, CreateDb_SI_08, kLot,
              {{U("公番号"), U("東-1")},
               {U("公価格１"), 300000},
               {U("公地域格差"), 97},
               {U("公時点内訳3"), U("変動")},
               {U("公時点格差3"), 1.5},
               {U("公標準化条件6"), U("条件6")},
               {U("公地域格差5"), 2},
               {U("基価格１"), 280000},
               {U("基標準化格差6"), -3},
               {U("基連動"), 1}});
    // The two points use different columns of one grid: 32 for text and 33 for numbers under 公示,
    // 36 and 37 under 基準. Row 83 is the last one exported here, one fewer than in the sales
    // comparison, so row 84 lies beyond the end.
    PutCell(si08, kLot, true, 32, 1, U("街路"));
    PutCell(si08, kLot, false, 33, 1, 2.0);
    PutCell(si08, kLot, true, 32, 83, U("末行"));
    PutCell(si08, kLot, true, 32, 84, U("越え"));
    PutCell(si08, kLot, true, 36, 3, U("基の行"));
    PutCell(si08, kLot, false, 37, 3, -1.0);
    FillPublishedPointColumns(rec, kLot);
    EXPECT_EQ(text(u"公示－番号"), U("東-1"));
    EXPECT_EQ(number(u"公示－価格"), 300000);
    EXPECT_EQ(number(u"公示－地域要因"), 97);
    EXPECT_EQ(text(u"公示－時点修正内容3"), U("変動"));
    EXPECT_EQ(number(u"公示－時点修正格差3"), 1.5);
    EXPECT_EQ(text(u"公示－標準化補正条件6"), U("条件6"));
    EXPECT_EQ(number(u"公示－地域格差格差5"), 2);
    EXPECT_EQ(number(u"基準－価格"), 280000);
    EXPECT_EQ(number(u"基準－標準化補正格差6"), -3);
    EXPECT_EQ(number(u"基準－連動区分"), 1);
    EXPECT_EQ(text(u"公示－地域格差内訳内容1"), U("街路"));
    EXPECT_EQ(number(u"公示－地域格差内訳格差1"), 2);
    EXPECT_EQ(number(u"公示－地域格差内訳行83"), 83);
    EXPECT_EQ(text(u"公示－地域格差内訳内容83"), U("末行"));
    EXPECT_EQ(number(u"基準－地域格差内訳行3"), 3);
    EXPECT_EQ(number(u"基準－地域格差内訳格差3"), -1);
    // The only 基準 cells are in row 3 and come out under 3, so rows keep their own number and are
    // not moved up to fill the gap.
    EXPECT_EQ(text(u"基準－地域格差内訳内容1"), QString());

    rec.ClearData();
    FillPublishedPointColumns(rec, kOther);
    EXPECT_EQ(number(u"公示－価格"), 0);
    EXPECT_EQ(text(u"公示－番号"), QString());
}

TEST_F(ExportColumnsTest, DecisionWithTheFirstTenIndividualityRowsInOrder) {
    PutLotRow(
        U("SI_09.MDB"), CreateDb_SI_09, kLot,
        {{U("標準価格"), 100000}, {U("鑑定価格"), 95000}, {U("標準価格文章"), U("査定")}, {U("路線時価"), 120000}});
    MakeFile(U("SI_12.MDB"), CreateDb_SI_12);
    // Twelve rows, written in reverse: the export takes them by 行番号.
    for (int n = 12; n >= 1; --n)
        InsertRow(
            U("SI_12.MDB"), "サブテーブル１",
            {{"行番号", n}, {"標準データ１", U("標準%1").arg(n)}, {"対象格差率１", 100 - n}, {"対象格差率２", 200 - n}},
            &kLot);
    // The totals lie in the lot's main row and are not summed from the detail rows: 91 and 92 are
    // stored values.
    PutLotRow(U("SI_12.MDB"), CreateDb_SI_12, kLot, {{U("対象個性率１"), 91}, {U("対象個性率２"), 92}});
    // Rows of a lot without a decision record are not exported.
    InsertRow(U("SI_12.MDB"), "サブテーブル１", {{"行番号", 1}, {"対象格差率２", 5}}, &kOther);

    FillDecisionColumns(rec, kLot);
    EXPECT_EQ(number(u"標準価格"), 100000);
    EXPECT_EQ(text(u"試算価格の調整と標準価格の査定"), U("査定"));
    EXPECT_EQ(number(u"相続税路時価線価"), 120000);
    // Row x was written with 標準x, 100 - x and 200 - x, so for x = 3 the columns must hold 標準3, 97
    // and 197. Rows 11 and 12 are left out.
    for (int x = 1; x <= 10; ++x) {
        const QString n = QString::number(x);
        EXPECT_EQ(number(U("個別－行番号") + n), x);
        EXPECT_EQ(text(U("個別－標準内容文字") + n), U("標準%1").arg(x));
        EXPECT_EQ(number(U("個別－格差") + n), 100 - x);
        EXPECT_EQ(number(U("個別－比準格差") + n), 200 - x);
    }
    EXPECT_EQ(number(u"個別－格差計"), 91);
    EXPECT_EQ(number(u"個別－比準格差計"), 92);

    rec.ClearData();
    FillDecisionColumns(rec, kOther);
    // kOther does have an individuality row, but no row in SI_09.MDB, and without that decision
    // row the detail is not exported.
    EXPECT_EQ(number(u"個別－行番号1"), 0);
    EXPECT_EQ(number(u"個別－比準格差1"), 0);
}

TEST_F(ExportColumnsTest, DecisionWithFewIndividualityRowsLeavesTheRestCleared) {
    PutLotRow(U("SI_09.MDB"), CreateDb_SI_09, kLot, {{U("標準価格"), 100000}});
    MakeFile(U("SI_12.MDB"), CreateDb_SI_12);
    for (int n = 1; n <= 3; ++n)
        InsertRow(U("SI_12.MDB"), "サブテーブル１", {{"行番号", n}, {"対象格差率２", n}}, &kLot);
    FillDecisionColumns(rec, kLot);
    EXPECT_EQ(number(u"個別－比準格差3"), 3);
    EXPECT_EQ(number(u"個別－行番号4"), 0);
    EXPECT_EQ(text(u"個別－標準内容文字4"), QString());
    // Only detail rows were written to SI_12.MDB for this lot, without a main row, so the total
    // stays 0.
    EXPECT_EQ(number(u"個別－格差計"), 0);
}

TEST_F(ExportColumnsTest, IncomeRecordWithItsDirectMethodCase) {
    const QString s01 = U("SI_S01.MDB");
    MakeFile(s01, MakeDirectCases);
    // The case key is stored as "D1 " with a trailing blank while the card is filed under D1; the
    // column returns it as stored, yet the card must be found.
    PutLotRow(U("SI_06.MDB"), CreateDb_SI_06, kLot,
              {{U("算定方法"), 1},
               {U("直管理"), U("D1 ")},
               {U("直番号"), 2},
               {U("ｒ"), 5.5},
               {U("ｇ"), -0.5},
               {U("直収益価格総額"), 9000000}});
    PutLotRow(U("SI_06.MDB"), CreateDb_SI_06, kOther, {{U("直管理"), U("")}, {U("直総収益"), 77}});
    InsertRow(s01, "直接法１",
              {{"管理１", U("D1")},
               {"管理２", 2},
               {"宅地区分", 1},
               {"用途２", U("共同住宅")},
               {"地域地区", U("")},
               {"地域地区２", U("高度")},
               {"算出区分３", U("住宅")},
               {"公租公課", U("課税標準")}});
    // In the income breakdown the value number is again 100 × row plus a position: 301 gives
    // 基準階区分3 = 2 and 315 gives 権利金3 = 40000. 806 gives the floor area total of 500.
    for (auto [table, page, no, value] : {std::tuple{"直接法３", 1, 11, 5.0},
                                          {"直接法３", 1, 17, 7.0},
                                          {"直接法２", 3, 301, 2.0},
                                          {"直接法２", 3, 315, 40000.0},
                                          {"直接法２", 3, 601, 9.0},
                                          {"直接法２", 3, 806, 500.0},
                                          {"直接法２", 5, 24, 22.5},
                                          {"直接法２", 6, 10, 123456.0}})
        PutCaseValue(s01, table, U("D1"), 2, page, no, value);
    PutCaseValue(s01, "直接法２", U(""), 0, 3, 806, 1.0); // a stray row under the empty key

    FillIncomeColumns(rec, kLot);
    EXPECT_EQ(number(u"収益算定区分"), 1);
    EXPECT_EQ(text(u"直接－管理番号1"), U("D1 "));
    EXPECT_EQ(number(u"直接－r基本利率"), 5.5);
    EXPECT_EQ(number(u"直接－g賃料の変動率"), -0.5);
    EXPECT_EQ(number(u"直接－収益価格"), 9000000);
    EXPECT_EQ(number(u"宅地区分"), 1);
    EXPECT_EQ(text(u"建物の状況－用途"), U("共同住宅"));
    // A code 5 is stored for this column, but its text field 地域地区 is empty, so the column must be
    // an empty string. The next column has its text and gets its 7.
    EXPECT_EQ(col(U("建物の状況－その他地域地区等1")), QVariant(QString())); // 地域地区 empty
    EXPECT_EQ(number(u"建物の状況－その他地域地区等2"), 7);
    EXPECT_EQ(number(u"総収益内訳－基準階区分3"), 2);
    EXPECT_EQ(text(u"総収益内訳－種別3"), U("住宅"));
    EXPECT_EQ(number(u"総収益内訳－権利金3"), 40000);
    EXPECT_EQ(number(u"総収益内訳－基準階区分1"), 0);
    EXPECT_EQ(number(u"総収益内訳－床面積計"), 500);
    EXPECT_EQ(text(u"総費用－公租公課土地算出根拠"), U("課税標準"));
    EXPECT_EQ(number(u"総費用－経費率"), 22.5);
    EXPECT_EQ(number(u"直接－１㎡当たり収益価格"), 123456);

    // No adopted case: the income record, and nothing of any case.
    rec.ClearData();
    FillIncomeColumns(rec, kOther);
    EXPECT_EQ(number(u"直接－総収益"), 77);
    // The stray row under the empty key holds 1 for this total, so a 0 shows that an empty 直管理 is
    // not used to look for a case.
    EXPECT_EQ(number(u"総収益内訳－床面積計"), 0);
    EXPECT_EQ(number(u"宅地区分"), 0);
}

TEST_F(ExportColumnsTest, IncomeWithoutTheCaseDatabaseWritesTheRecordOnly) {
    PutLotRow(U("SI_06.MDB"), CreateDb_SI_06, kLot, {{U("直管理"), U("D1")}, {U("直番号"), 2}, {U("直総収益"), 10}});
    // Only SI_06.MDB exists here. The lot names case D1, but with no case file to look in, the
    // columns of the income record are still written.
    FillIncomeColumns(rec, kLot);
    EXPECT_EQ(number(u"直接－総収益"), 10);
    EXPECT_EQ(number(u"宅地区分"), 0);
    rec.ClearData();
    FillIncomeColumns(rec, kOther);
    EXPECT_EQ(number(u"直接－総収益"), 0);
}

// A record filled by every group is still one line the file can take.
TEST_F(SalesExportTest, AFilledRecordIsWritten) {
    // Some work files are left out here, so the groups have to cope with files that do not exist
    // while they fill one shared record.
    PutLotRow(U("SI_04.MDB"), CreateDb_SI_04, kLot, {{U("親"), 1}});
    PutLotRow(U("SI_007_H.MDB"), MakeRegister, kLot, {{U("略称"), U("東1")}, {U("最寄駅直線印刷"), 1}});
    PutLotRow(si05, CreateDb_SI_05, kLot, {{U("管理1"), U("K1")}, {U("番号1"), 5}});
    PutCase(U("K1"), 5, U("宅地"), {{"規模区分", 2}, {"街路接面道路", 1}});
    PutLotRow(U("SI_08.MDB"), CreateDb_SI_08, kLot, {{U("公番号１"), 3}});
    // The functions share one signature, which is what lets the list hold them as pointers. They
    // run one after another without ClearData, so each must leave the columns of the others alone.
    for (auto fill : {FillTitleCoverColumns, FillRegisterColumns, FillSalesComparisonColumns, FillCostColumns,
                      FillPublishedPointColumns, FillDecisionColumns, FillIncomeColumns})
        fill(rec, kLot);
    const QString out = path(U("out.txt"));
    ASSERT_TRUE(rec.FileWriteOpenText(out, true));
    // The file has to be opened before and closed after this call; 0 means that the line was
    // written, which needs values that fit their columns.
    EXPECT_EQ(rec.FileWrite(true), 0);
    EXPECT_TRUE(rec.FileCloseText());
}

} // namespace export_columns_test
