// The import of a record's adopted transaction cases and of its income record with the direct-method case.
#include <QDir>
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportCaseSupport.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "storage/IncomeApproachDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/MasterDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"

using doza::U;

namespace doza::test {

namespace {

// One row of a code master with its three names for a code: content, report and gazette. Stores
// use different ones for different fields, so a test fills in the name it expects to see and may
// leave the others empty.
struct CodeRow {
    double code;
    const char *content;
    const char *report = "";
    const char *gazette = "";
};

// Holds the record, the lot key and helpers that build the masters a case needs. Masters are
// created by the tests themselves, so a test can leave one out to see what a store does without
// it.
class ImportCasesTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        // The work file's municipality is 7 東町 while the key below has 12 西町, so a row stored
        // under the wrong one can be told apart.
        titleInfo().gdShikuNo = 7;
        titleInfo().gszCityName = U("東町");
        // The folders have to be there before the helpers and the stores create databases in them.
        QDir().mkpath(WorkFolderPath());
        QDir().mkpath(path("MASTER"));
        QDir().mkpath(path("CODE"));
        rec.ClearData();
    }

    // Sets a column that must exist in the record.
    void set(const QString &name, const QVariant &value) {
        // Stops a misspelt name from being set without effect. The failure leaves this helper
        // only, so the test carries on after it.
        ASSERT_GT(rec.PositionOf(name), 0) << name.toStdString();
        rec.SetCOLDATA(name, value);
    }
    void slot(const char *suffix, const QVariant &value) { set(U("事例ａ") + U(suffix), value); }

    // Runs a store in a save of its own, committed as the store loop commits a lot.
    template <class F> void store(F &&run) {
        // Lot and transaction last for this one call. The commit comes after the store has
        // returned, and the files are read after the transaction has ended.
        LotTransaction tx;
        ImportLot lot{rec, key, tx, {}, {}};
        run(lot);
        ASSERT_TRUE(tx.Commit());
    }

    // Creates the master file and numbers its rows from 1 in the order given. Calling the creator
    // and then opening by path mirrors how the other helpers here work.
    void codeMaster(const char *file, const std::vector<CodeRow> &rows) {
        const QString p = path(U("CODE/") + U(file));
        Database db;
        Create_CodeDB(1, 0, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        double row = 0;
        for (const CodeRow &r : rows)
            db.Execute(U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (?, ?, ?, ?, ?)"),
                       {++row, r.code, U(r.content), U(r.report), U(r.gazette)});
        DB_Close(db);
    }
    // Knows two eras. 昭和 is missing, and the ordinary case uses that for an era whose code cannot
    // be found.
    void eraMaster() {
        const QString p = path("MASTER/MST_001.MDB");
        Database db;
        Create_MasterDB(1, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 1988, '平成'), (2, 2018, '令和')"));
        DB_Close(db);
    }
    // The prefecture is part of the file name: MST_004_13.MDB serves prefecture 13, so a record of
    // another prefecture finds no appraiser names here.
    void appraiserMaster(const char *file, double code, const char *name) {
        const QString p = path(U("MASTER/") + U(file));
        Database db;
        Create_MasterDB(2, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), {code, U(name)});
        DB_Close(db);
    }

    // One row of a case table by its key (and page and value number); nullopt when there is none.
    std::optional<QVariant> read(const QString &file, const char *table, const char *field, const QString &k1,
                                 double k2, std::optional<std::pair<double, double>> at = std::nullopt) {
        Database db;
        EXPECT_TRUE(DB_Open(db, file));
        // Table and field names are joined into the statement because SQL parameters can stand for
        // values only. The key and the page and value number are bound.
        QString sql = U("SELECT ") + U(field) + U(" FROM ") + U(table) + U(" WHERE 管理１ = ? AND 管理２ = ?");
        QVariantList params{k1, k2};
        if (at) {
            sql += U(" AND 頁番号 = ? AND 値番号 = ?");
            params << at->first << at->second;
        }
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        std::optional<QVariant> v;
        int rows = 0;
        // Walks through all matching rows and keeps the last value, so that a case stored twice
        // shows up in the count below.
        for (; !rs.IsEOF(); rs.MoveNext(), ++rows)
            v = rs.Value(0);
        rs.Close();
        DB_Close(db);
        EXPECT_LE(rows, 1) << "a pair is stored once";
        return v;
    }
    QString t01() const { return JireiDB_Path(QStringLiteral("T01.MDB")); }
    QString s01() const { return JireiDB_Path(QStringLiteral("S01.MDB")); }
    // Fixed to the case K-1 / 5 that fillSlot sets up. A missing row turns into an empty QVariant
    // and so looks like an empty field.
    QVariant head(const char *field) { return read(t01(), "取引宅地１", field, U("K-1"), 5).value_or(QVariant()); }
    QVariant hosei(const char *field) { return read(t01(), "取引宅地補正", field, U("K-1"), 5).value_or(QVariant()); }
    // Keeps a missing row (nullopt) apart from a stored 0, which matters because the stores write
    // zeros to some value numbers and no row at all to others.
    std::optional<double> num(double page, double number) {
        const auto v = read(t01(), "取引宅地２", "値", U("K-1"), 5, std::pair{page, number});
        return v ? std::optional<double>(v->toDouble()) : std::nullopt;
    }
    // The codes lie in a table of their own, with the same page and value number scheme as the
    // numbers.
    std::optional<double> code(double page, double number) {
        const auto v = read(t01(), "取引宅地３", "値", U("K-1"), 5, std::pair{page, number});
        return v ? std::optional<double>(v->toDouble()) : std::nullopt;
    }

    // A filled slot ａ: case K-1 / 5 of ordinary land with its price, corrections and codes.
    void fillSlot(const char *landCode) {
        // The land code decides which page and which correction fields the store uses. Everything
        // else is the same for both kinds of land, so differing results come from that code.
        eraMaster();
        codeMaster("CODE_106.MDB", {{11, "住宅地"}, {21, "宅地見込地"}});
        codeMaster("CODE_007.MDB", {{3, "南向き", "", "南"}});
        codeMaster("CODE_107.MDB", {{5, "準防火地域", "準防"}});
        codeMaster("CODE_026_010101.MDB", {{1112, "幅員"}});
        codeMaster("CODE_026_020101.MDB", {{2112, "地積過大"}});
        appraiserMaster("MST_004_13.MDB", 101, "山田太郎");
        set(U("価格時点(和暦)"), U("令和"));
        set(U("価格時点(和暦年)"), 7);
        slot("－管理番号1", U("K-1"));
        slot("－管理番号2", 5);
        slot("－事例番号1", U("T-100"));
        slot("－県コード", U("13"));
        slot("－評価員コード", U("101"));
        slot("－土地の種別", U(landCode));
        slot("－前面道路方位", U("3"));
        slot("－地域地区1", U("05"));
        slot("－登記原因日(和暦)", U("平成"));
        slot("－契約日(和暦)", U("昭和"));
        slot("－取引価格", 10000000);
        slot("－更地価格等補正", 0);
        slot("－事情補正", 100);
        slot("－時点修正", 102.5);
        slot("－建付減価", 80);
        slot("－標準化補正", 95);
        slot("－標準化補正画地", -3);
        slot("－建付チェック", 1);
        slot("－標準化補正内容1", U("1112"));
        slot("－標準化補正内容その他1", U("前面の幅員"));
        slot("－標準化補正格差1", -2);
        slot("－標準化補正内容2", U("2112"));
        slot("－標準化補正内容その他2", U("広い"));
        slot("－標準化補正内容3", U("1211"));
        slot("－標準化補正内容その他3", U("範囲外"));
    }

    // Income record of the direct method with the case key D-1 / 3. The three sets of area,
    // frontage and depth differ, so a test can see which one was chosen.
    void fillIncome() {
        eraMaster();
        codeMaster("CODE_042.MDB", {{2, "鉄筋コンクリート造", "", "RC"}});
        appraiserMaster("MST_004_13.MDB", 101, "山田太郎");
        set(U("価格時点(和暦)"), U("令和"));
        set(U("県コード"), U("13"));
        set(U("担当評価員コード"), U("101"));
        set(U("収益算定区分"), 1);
        set(U("直接－管理番号1"), U("D-1"));
        set(U("直接－管理番号2"), 3);
        set(U("直接－収益価格"), 50000000);
        set(U("直接－r基本利率"), 5);
        set(U("建物の状況－構造"), U("2"));
        set(U("総収益内訳－種別1"), U("住宅"));
        set(U("総収益内訳－用途1"), U("共同住宅"));
        set(U("総収益内訳－床面積1"), 100.5);
        set(U("総収益内訳－月額支払賃料1"), 100000);
        set(U("総収益内訳－保証金5"), 77);
        set(U("総収益－年額支払賃料"), 1200000);
        set(U("総収益－年額共益費"), 60000);
        set(U("総収益－その他収入計"), 24000);
        set(U("総収益－総収益総額"), 1500000);
        set(U("基本利率等－建物等の初期投資総額"), 300000000);
        set(U("総収益－空室率A"), 5);
        set(U("地積"), 200);
        set(U("画地－標準的画地地積"), 180);
        set(U("画地－標準的画地間口"), 10);
        set(U("画地－標準的画地奥行"), 18);
        set(U("画地－対象地地積"), 210);
        set(U("画地－対象地間口"), 12);
        set(U("画地－対象地奥行"), 17.5);
    }
    // Reads the numbers of case D-1 / 3, with nullopt for a value number that was not written.
    std::optional<double> direct(double page, double number) {
        const auto v = read(s01(), "直接法２", "値", U("D-1"), 3, std::pair{page, number});
        return v ? std::optional<double>(v->toDouble()) : std::nullopt;
    }
    // Reads the income row under the record's key. Without such a row the result is an invalid
    // QVariant, which compares as 0 or as empty text.
    QVariant incomeRow(const char *field) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("SI_06.MDB"))));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        QVariant v;
        if (SeekLot(rs, key))
            v = rs.Value(U(field));
        rs.Close();
        DB_Close(db);
        return v;
    }

    ClsTVovovFmt2024 rec;
    // The key under which a lot's rows are expected, in a municipality other than the work file's.
    LotKey key{12, U("西町"), U("A"), 5, 0};
};

} // namespace

// The column names are put together from a slot letter, and these letters are full-width. A name
// the record does not know would have position 0.
TEST_F(ImportCasesTest, EveryColumnTheStoresReadIsInTheRecord) {
    for (const char *letter : {"ａ", "ｂ", "ｃ", "ｄ", "ｅ"})
        for (const QString &name : TransactionCaseColumns(U(letter)))
            EXPECT_GT(rec.PositionOf(name), 0) << name.toStdString();
    for (const QString &name : DirectIncomeColumns())
        EXPECT_GT(rec.PositionOf(name), 0) << name.toStdString();
}

// The whole path of a new case: header, codes, numbers on two pages and correction texts, each
// looked up under the same key K-1 / 5.
TEST_F(ImportCasesTest, NewOrdinaryCaseBecomesACard) {
    fillSlot("11");
    store([](ImportLot &lot) { StoreTransactionCase(lot, U("ａ")); });

    // Header: names from the masters, texts as read.
    EXPECT_EQ(head("事例番号").toString(), U("T-100"));
    EXPECT_EQ(head("KEY和暦").toString(), U("令和"));
    EXPECT_EQ(head("評価員").toString(), U("山田太郎"));
    EXPECT_EQ(head("土地の種別").toString(), U("住宅地"));
    EXPECT_EQ(head("街路方位").toString(), U("南"));
    EXPECT_EQ(head("地域地区１").toString(), U("準防"));
    EXPECT_EQ(head("類型").toString(), QString()); // no master
    EXPECT_EQ(head("備考").toString(), QString());
    // Codes.
    EXPECT_EQ(code(1, 1), 2018);
    EXPECT_EQ(code(1, 3), 101);
    EXPECT_EQ(code(1, 11), 11);
    EXPECT_EQ(code(1, 20), 1988);
    EXPECT_EQ(code(1, 41), 0); // an era the master does not know
    EXPECT_EQ(code(2, 1), 3);
    EXPECT_EQ(code(3, 15), 5);
    // Numbers: the price after land corrections falls back to the transaction price, in the record too.
    EXPECT_EQ(num(1, 1), 7);
    EXPECT_EQ(num(1, 2), 13);
    EXPECT_EQ(num(1, 12), 10000000);
    EXPECT_EQ(num(1, 13), 10000000);
    EXPECT_EQ(rec.COLDATA(U("事例ａ－更地価格等補正")).toDouble(), 10000000);
    // Price page 4 with the estimated price: 10,000,000 × 1.025 × 100/80 × 100/95.
    EXPECT_EQ(num(4, 0), 10000000);
    EXPECT_EQ(num(4, 1), 10000000);
    EXPECT_EQ(num(4, 4), 102.5);
    EXPECT_EQ(num(4, 5), 80);
    EXPECT_EQ(num(4, 6), 95);
    // 10,250,000 × 1.25 / 0.95 is 13,486,842.1, stored as a whole number.
    EXPECT_EQ(num(4, 7), 13486842);
    EXPECT_EQ(num(4, 11), -3);
    // Correction row n starts at value number 100 × n: the factor code of row 1 is at 102 and its
    // difference at 105. Row 12, which was not filled, has a 0 at 1202.
    EXPECT_EQ(num(4, 102), 1112);
    EXPECT_EQ(num(4, 105), -2);
    EXPECT_EQ(num(4, 1202), 0);
    // The other page of a new case: the five common prices, then zeros.
    EXPECT_EQ(num(5, 0), 10000000);
    EXPECT_EQ(num(5, 4), 102.5);
    EXPECT_EQ(num(5, 5), 0);
    EXPECT_EQ(num(5, 9), 0);
    // The zeros end at 9. Number 10 has no row, which is not the same as a 0.
    EXPECT_EQ(num(5, 10), std::nullopt);
    EXPECT_EQ(num(5, 1205), 0);
    // Corrections of ordinary land; a factor code of another land kind's range still names its group.
    EXPECT_EQ(hosei("標準条件１").toString(), U("街路"));
    EXPECT_EQ(hosei("標準内容１").toString(), U("幅員"));
    EXPECT_EQ(hosei("標準その他内容１").toString(), U("前面の幅員"));
    EXPECT_EQ(hosei("標準条件２").toString(), U("画地"));
    EXPECT_EQ(hosei("標準内容２").toString(), U("地積過大"));
    // Code 1211 belongs to no factor group, so the free text given with it is dropped as well.
    EXPECT_EQ(hosei("標準条件３").toString(), QString());
    EXPECT_EQ(hosei("標準その他内容３").toString(), QString()); // outside every range
    EXPECT_EQ(hosei("見込地標準条件１").toString(), QString());
    EXPECT_EQ(hosei("建付スラッシュ").toInt(), 1);
}

// A building factor of 0 means there is none, and it must not be used as a divisor. 10,250,000 /
// 0.95 = 10,789,473.7, which is rounded up to 10,789,474.
TEST_F(ImportCasesTest, EstimatedPriceWithoutBuildingFactor) {
    fillSlot("11");
    slot("－建付減価", 0);
    store([](ImportLot &lot) { StoreTransactionCase(lot, U("ａ")); });
    EXPECT_EQ(num(4, 7), 10789474);
}

// Land code 21 swaps the roles of the pages: 5 takes the full set of prices and 4 the zeros. The
// corrections go to the fields with the prefix 見込地.
TEST_F(ImportCasesTest, ProspectiveLandWritesPageFive) {
    fillSlot("21");
    slot("－県コード", U("14")); // no appraiser master of prefecture 14
    store([](ImportLot &lot) { StoreTransactionCase(lot, U("ａ")); });

    EXPECT_EQ(head("土地の種別").toString(), U("宅地見込地"));
    EXPECT_EQ(head("評価員").toString(), QString());
    // The code is kept even though no name could be found for it.
    EXPECT_EQ(code(1, 3), 101);
    // Page 5 without the building factor: 10,000,000 × 1.025 × 100/95.
    EXPECT_EQ(num(5, 5), 95);
    // The factor of 80 is still in the record. Had it been applied, the result would be 13,486,842
    // as for ordinary land.
    EXPECT_EQ(num(5, 6), 10789474);
    EXPECT_EQ(num(5, 7), -3);
    EXPECT_EQ(num(5, 102), 1112);
    EXPECT_EQ(num(5, 10), std::nullopt);
    // The other page is 4, zero from 5 to 13.
    EXPECT_EQ(num(4, 0), 10000000);
    EXPECT_EQ(num(4, 5), 0);
    EXPECT_EQ(num(4, 13), 0);
    EXPECT_EQ(num(4, 102), 0);
    EXPECT_EQ(hosei("見込地標準条件１").toString(), U("街路"));
    EXPECT_EQ(hosei("見込地標準内容２").toString(), U("地積過大"));
    EXPECT_EQ(hosei("標準条件１").toString(), QString());
    // 建付チェック is set to 1 in the record, but the mark is not taken over for this kind of land.
    EXPECT_EQ(hosei("建付スラッシュ").toInt(), 0);
}

// The case already exists with old values, so the store has to change what the record carries and
// leave the rest of the card as it is.
TEST_F(ImportCasesTest, ExistingCaseIsEditedInPlace) {
    fillSlot("11");
    {
        Database made;
        Create_TorihikiDB(QStringLiteral("SI_T01"), t01(), made);
        Database db;
        ASSERT_TRUE(DB_Open(db, t01()));
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 土地の種別, 備考, 分科会, 事例番号) "
                     "VALUES ('K-1', 5, '旧', '残す', 'A会', '旧番号')"));
        // Three sorts of rows: 1 / 12 is written by the store, 1 / 99 is a number it does not use,
        // and 5 / 0 lies on the page that gets its zeros only with a new case.
        db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('K-1', 5, 1, 12, 1), "
                     "('K-1', 5, 1, 99, 7), ('K-1', 5, 5, 0, 123)"));
        db.Execute(U("INSERT INTO 取引宅地補正 (管理１, 管理２, 建付スラッシュ, 標準条件１, 見込地標準条件１) "
                     "VALUES ('K-1', 5, 0, '旧', '残す')"));
        DB_Close(db);
    }
    // Longer than the header field: that field is passed over, the rest of the case is written.
    slot("－事例番号1", QString(25, u'9'));
    // The land kind is still 11, so page 4 and the ordinary correction fields are the ones
    // written.
    store([](ImportLot &lot) { StoreTransactionCase(lot, U("ａ")); });

    EXPECT_EQ(head("事例番号").toString(), U("旧番号"));
    EXPECT_EQ(head("土地の種別").toString(), U("住宅地"));
    EXPECT_EQ(head("備考").toString(), U("残す"));
    EXPECT_EQ(head("分科会").toString(), U("A会"));
    EXPECT_EQ(num(1, 12), 10000000);
    EXPECT_EQ(num(1, 99), 7);
    EXPECT_EQ(num(5, 0), 123); // not a new case: the other page stays
    // Seeing that no zero row was added either shows that the other page was skipped as a whole.
    EXPECT_EQ(num(5, 5), std::nullopt);
    EXPECT_EQ(hosei("標準条件１").toString(), U("街路"));
    EXPECT_EQ(hosei("見込地標準条件１").toString(), U("残す"));
    EXPECT_EQ(hosei("建付スラッシュ").toInt(), 1);
}

// A case file of an older layout gets its postcode fields first; the key text is kept as the file gives it.
TEST_F(ImportCasesTest, AnOlderCaseFileGetsItsPostcodeFieldsAndTheKeyTextStaysUntrimmed) {
    {
        Database made;
        Create_TorihikiDB(QStringLiteral("SI_T01"), t01(), made);
        Database db;
        ASSERT_TRUE(DB_Open(db, t01()));
        // The definition is read first, stripped of three fields, and then used to create the
        // table again. Dropping the table loses its rows, which does no harm here as it is still
        // empty.
        TableDef def = db.GetTableDef(U("取引宅地１"));
        std::erase_if(def.fields, [](const FieldDef &f) {
            return f.name == U("郵便検索") || f.name == U("郵便番号") || f.name == U("特記事項");
        });
        db.DeleteTableDef(def.name);
        db.CreateTableDef(def);
        DB_Close(db);
    }
    set(U("事例ｂ－管理番号1"), U(" K-2 "));
    set(U("事例ｂ－規模区分"), U("2"));
    set(U("事例ｂ－取引価格"), 500);
    store([](ImportLot &lot) { StoreTransactionCase(lot, U("ｂ")); });
    // The key is searched with its blanks. Had the store trimmed it, no row would be found. The 0
    // as second part is fine because the text part is filled.
    EXPECT_EQ(read(t01(), "取引宅地１", "規模区分", U(" K-2 "), 0).value_or(QVariant()).toString(), U("2"));
    const auto postcode = read(t01(), "取引宅地１", "郵便検索", U(" K-2 "), 0);
    // A value that is present but empty means the field has been added to the table and the new
    // row holds an empty text in it.
    ASSERT_TRUE(postcode.has_value());
    EXPECT_EQ(postcode->toString(), QString());
    // No factor is set in this slot, so none changes the price and the estimate equals the
    // transaction price of 500.
    EXPECT_EQ(read(t01(), "取引宅地２", "値", U(" K-2 "), 0, std::pair{4.0, 7.0}).value_or(0).toDouble(), 500);
}

// Shows two ways to have no case: no slot letter, or a slot whose key is blank. In both, the case
// file must not even be created.
TEST_F(ImportCasesTest, NoCaseWithoutSlotOrKey) {
    fillSlot("11");
    store([](ImportLot &lot) { StoreTransactionCase(lot, QString()); });
    EXPECT_FALSE(FileExists(t01()));

    // A text of blanks counts as empty, and with 0 as the number there is no key. Either part
    // alone would have to be filled to make one.
    slot("－管理番号1", U("   "));
    slot("－管理番号2", 0);
    store([](ImportLot &lot) { StoreTransactionCase(lot, U("ａ")); });
    EXPECT_FALSE(FileExists(t01()));
}

TEST_F(ImportCasesTest, FactorGroupsByCodeRange) {
    // The codes sit on both sides of each boundary. A group runs up to the start of the next, so
    // 1120.5 still belongs to the one that begins at 1111. The master files do not follow the
    // order of the codes: 1161 uses the file ending in 07 and 1171 the one ending in 06.
    const std::vector<std::tuple<double, const char *, const char *>> cases = {
        {1110, "", ""},
        {1111, "街路", "CODE_026_010101.MDB"},
        {1120.5, "街路", "CODE_026_010101.MDB"},
        {1121, "交通接近", "CODE_026_010102.MDB"},
        {1131, "環境", "CODE_026_010103.MDB"},
        {1141, "画地", "CODE_026_010104.MDB"},
        {1160, "画地", "CODE_026_010104.MDB"},
        {1161, "行政", "CODE_026_010107.MDB"},
        {1171, "その他", "CODE_026_010106.MDB"},
        {1210, "その他", "CODE_026_010106.MDB"},
        {1211, "", ""},
        {2111, "画地", "CODE_026_020101.MDB"},
        {2121, "行政", "CODE_026_020102.MDB"},
        {2131, "その他", "CODE_026_020103.MDB"},
        {2211, "", ""},
        {3111, "交通接近", "CODE_026_030101.MDB"},
        {3121, "自然", "CODE_026_030102.MDB"},
        {3131, "宅地化", "CODE_026_030103.MDB"},
        {3141, "行政", "CODE_026_030104.MDB"},
        {3151, "その他", "CODE_026_030105.MDB"},
        {3210, "その他", "CODE_026_030105.MDB"},
        {3211, "", ""},
        {0, "", ""},
    };
    LotTransaction tx;
    // Starts with a leftover group and path. The first code, 1110, is outside the ranges and has
    // to clear both, or a correction would take over the group of the one before it.
    ImportLot lot{rec, key, tx, U("前の群"), U("前の表")};
    for (const auto &[code, group, master] : cases) {
        // The result is left in the lot itself, from where group name and master path are read.
        CODE_YOUIN(lot, code);
        EXPECT_EQ(lot.factorGroupName, U(group)) << code;
        EXPECT_EQ(lot.factorMasterPath, *master ? path(U("CODE/") + U(master)) : QString()) << code;
    }
}

// Follows one record into three files: the income row in SI_06, the price summary in SI_00 and the
// card of the direct case in S01.
TEST_F(ImportCasesTest, IncomeRecordAndDirectCase) {
    fillIncome();
    // The direct case names the area class by its gazette name, not by its content.
    codeMaster("CODE_041.MDB", {{2, "市街化区域", "", "市街化"}});
    set(U("行政－区域"), U("2"));
    store([](ImportLot &lot) { SI_06_put(lot); });

    EXPECT_EQ(incomeRow("算定方法").toDouble(), 1);
    EXPECT_EQ(incomeRow("直管理").toString(), U("D-1"));
    EXPECT_EQ(incomeRow("直番号").toDouble(), 3);
    EXPECT_EQ(incomeRow("収益価格").toDouble(), 50000000);
    // The one price of the record fills both fields of the income row, and it appears again on the
    // card as number 9 of page 6.
    EXPECT_EQ(incomeRow("直収益価格総額").toDouble(), 50000000);
    EXPECT_EQ(incomeRow("ｒ").toDouble(), 5);
    // The price summary row lies under the file's key, as the income row does; none under the work file's.
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("SI_00.MDB"))));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        EXPECT_FALSE(SeekLot(rs, LotKey{7, U("東町"), U("A"), 5, 0}));
        ASSERT_TRUE(SeekLot(rs, LotKey{12, U("西町"), U("A"), 5, 0}));
        EXPECT_EQ(rs.Value(U("収益価格")).toDouble(), 50000000);
        rs.Close();
        DB_Close(db);
    }
    const auto dh = [&](const char *field) {
        return read(s01(), "直接法１", field, U("D-1"), 3).value_or(QVariant()).toString();
    };
    // The structure is named by its report name "RC", not by its content.
    EXPECT_EQ(dh("構造２"), U("RC"));
    EXPECT_EQ(dh("区域区分"), U("市街化"));
    EXPECT_EQ(dh("評価員"), U("山田太郎"));
    EXPECT_EQ(dh("KEY和暦"), U("令和"));
    EXPECT_EQ(dh("宅地番号"), QString()); // 標準地番号1 is empty in this record
    EXPECT_EQ(dh("算出区分１"), U("住宅"));
    EXPECT_EQ(dh("収益用途１"), U("共同住宅"));
    EXPECT_EQ(read(s01(), "直接法３", "値", U("D-1"), 3, std::pair{1.0, 1.0}).value_or(0).toDouble(), 2018);
    // Besides the name shown above, the card keeps the area class as its code, 2.
    EXPECT_EQ(read(s01(), "直接法３", "値", U("D-1"), 3, std::pair{1.0, 8.0}).value_or(0).toDouble(), 2);
    EXPECT_EQ(direct(3, 106), 100.5);
    EXPECT_EQ(direct(3, 111), 100000);
    EXPECT_EQ(direct(3, 514), 77);
    EXPECT_EQ(direct(3, 102), std::nullopt);
    // Yearly rent and common charges together: 1,200,000 + 60,000 = 1,260,000.
    EXPECT_EQ(direct(3, 19), 1260000);
    EXPECT_EQ(direct(6, 9), 50000000);
    EXPECT_EQ(direct(4, 0), 5);
}

// Three combinations of settings, stored one after the other into the same card, so each round
// also has to replace the values of the round before.
TEST_F(ImportCasesTest, DirectCaseRowsBySettings) {
    fillIncome();
    // The digits in the names are page and value number: area17 is number 17 of page 1, base53
    // number 3 of page 5 and occupancy324 number 24 of page 3.
    struct Variant {
        qint16 area;
        qint16 oldExpenses;
        double vacancy;
        double area17, frontage18, depth19, base50, base53, occupancy324;
    };
    // The card keeps the vacancy rate in percent and the occupancy used in ⑯ as 100 less it, as its own
    // calculation does: a file the system wrote carries 5.0, never 0.05.
    const Variant variants[] = {
        {0, 0, 5, 200, 10, 18, 300000000, 1284000, 95},
        {1, 0, 12.3, 180, 10, 18, 300000000, 1284000, 87.7},
        {2, 1, 0, 210, 12, 17.5, 1500000, 1200000, 100},
    };
    for (const Variant &v : variants) {
        gtSettings().CalcAreaChoice = v.area;
        gtSettings().OldRepairCalc = v.oldExpenses;
        set(U("総収益－空室率A"), v.vacancy);
        store([](ImportLot &lot) { StoreDirectIncomeCase(lot); });
        EXPECT_EQ(direct(1, 17), v.area17) << v.area;
        EXPECT_EQ(direct(1, 18), v.frontage18) << v.area;
        EXPECT_EQ(direct(1, 19), v.depth19) << v.area;
        EXPECT_EQ(direct(5, 0), v.base50) << v.area;
        // Compared with a tolerance because a value such as 100 - 12.3 has no exact binary form.
        EXPECT_NEAR(*direct(5, 3), v.base53, 1e-6) << v.area;
        EXPECT_NEAR(*direct(3, 24), v.occupancy324, 1e-9) << v.area;
    }
}

// The income row is written in either case. The card needs both the direct method and a case key,
// and each half of the test takes one of them away.
TEST_F(ImportCasesTest, DirectCaseOnlyForTheDirectMethodAndAKey) {
    fillIncome();
    set(U("収益算定区分"), 2);
    store([](ImportLot &lot) { SI_06_put(lot); });
    EXPECT_EQ(incomeRow("算定方法").toDouble(), 2);
    // The income row keeps the reference to D-1 although no card is made for it.
    EXPECT_EQ(incomeRow("直管理").toString(), U("D-1"));
    EXPECT_FALSE(FileExists(s01()));

    set(U("収益算定区分"), 1);
    set(U("直接－管理番号1"), U(" "));
    set(U("直接－管理番号2"), 0);
    // The second call edits the income row of the first, so the method changes from 2 to 1 while
    // the card is still not created.
    store([](ImportLot &lot) { SI_06_put(lot); });
    EXPECT_EQ(incomeRow("算定方法").toDouble(), 1);
    EXPECT_FALSE(FileExists(s01()));
}

// Both the income row and the card exist beforehand, each with fields the store writes and fields
// it does not touch.
TEST_F(ImportCasesTest, ExistingIncomeRowAndDirectCaseKeepWhatTheFileLacks) {
    fillIncome();
    {
        Database made;
        CreateDb_SI_06(1, LotFilePath(QStringLiteral("SI_06.MDB")), made);
        Create_ShuekiDB(QStringLiteral("SI_S01"), s01(), made);
        Database db;
        ASSERT_TRUE(DB_Open(db, LotFilePath(QStringLiteral("SI_06.MDB"))));
        // The key values match the lot key of this class. With any other key the store would add a
        // second row, and the old values would not be put to the test.
        db.Execute(
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 目標価格, "
              "収益価格) VALUES (12, '西町', 'A', 5, 0, 777, 1)"));
        DB_Close(db);
        ASSERT_TRUE(DB_Open(db, s01()));
        db.Execute(
            U("INSERT INTO 直接法１ (管理１, 管理２, 構造２, 用途１, 備考) VALUES ('D-1', 3, '木造', '残す', '残す')"));
        // Number 5 of page 2 is not written by the store and must keep its 9. Number 9 of page 6
        // is the income price and must be replaced.
        db.Execute(U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D-1', 3, 2, 5, 9), "
                     "('D-1', 3, 6, 9, 1)"));
        DB_Close(db);
    }
    store([](ImportLot &lot) { SI_06_put(lot); });
    EXPECT_EQ(incomeRow("目標価格").toDouble(), 777);
    EXPECT_EQ(incomeRow("収益価格").toDouble(), 50000000);
    const auto dh = [&](const char *field) {
        return read(s01(), "直接法１", field, U("D-1"), 3).value_or(QVariant()).toString();
    };
    EXPECT_EQ(dh("構造２"), U("RC"));
    EXPECT_EQ(dh("用途１"), U("残す"));
    EXPECT_EQ(dh("備考"), U("残す"));
    EXPECT_EQ(direct(2, 5), 9);
    EXPECT_EQ(direct(6, 9), 50000000);
}

} // namespace doza::test
