#include <QDir>
#include <QFile>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CreateDatabase.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/LotDbFixes.h"
#include "storage/LotTreeDbs.h"
#include "storage/PointApproachDb.h"
#include "storage/RateListDb.h"
#include "storage/RegisterDb.h"
#include "storage/SalesComparisonDb.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace lot_db_fixes_test {

class LotDbFixesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
    QString file(const char *name) const { return work() + "/" + U(name); }

    // Rewrites a table without the named fields, as an older edition made it (its rows are lost).
    static void dropFields(const QString &p, const char *table, const QStringList &names) {
        Database db = Database::OpenDatabase(p);
        TableDef def = db.GetTableDef(U(table));
        std::erase_if(def.fields, [&](const FieldDef &f) { return names.contains(f.name); });
        db.DeleteTableDef(def.name);
        db.CreateTableDef(def);
        db.Close();
    }
    static QStringList fieldNames(const QString &p, const char *table) {
        Database db = Database::OpenDatabase(p);
        QStringList out;
        for (const FieldDef &f : db.GetTableDef(U(table)).fields)
            out << f.name;
        return out;
    }
    static Database opened(const QString &p) {
        Database db;
        EXPECT_TRUE(DB_Open(db, p));
        return db;
    }
    // Every value of one field in the table's stored order, as text.
    static QStringList column(const QString &p, const QString &sql, const char *field) {
        Database db = Database::OpenDatabase(p);
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << Nz_Str(rs.Value(U(field)));
        return out;
    }
};

const QString kFixedLotKey = QStringLiteral("市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");

TEST_F(LotDbFixesTest, FieldAdditionsAppendOnlyTheMissingFieldsAndCloseTheDatabase) {
    struct Case {
        const char *file;
        std::function<void(const QString &)> create;
        const char *table;
        QStringList dropped; // fields an older edition lacked
        std::function<void(Database &)> step;
        QStringList expectedTail; // in the order they must end up
        DbType type;
    };
    const QStringList distances{U("最寄駅直線距離ｍ"),   U("最寄バス停直線距離ｍ"), U("圏域中心直線距離ｍ"),
                                U("商業中心直線距離ｍ"), U("幹線道路直線距離ｍ"),   U("特例的容積率")};
    QStringList quarters;
    for (int y = 1; y <= 3; ++y)
        for (int q = 1; q <= 4; ++q)
            quarters << U("四半期%1年-%2").arg(y).arg(q);
    const Case cases[] = {
        {"SI_013_H.MDB",
         [](const QString &p) {
             Database db;
             CreateDb_H(1, p, db, U("SI_013_H.MDB"), false);
         },
         "主テーブル", distances, AddDistanceFields_H, distances, DbType::Double},
        // Part of the group already there: only the rest is added, in the listed order.
        {"SI_014_H.MDB",
         [](const QString &p) {
             Database db;
             CreateDb_H(1, p, db, U("SI_014_H.MDB"), false);
         },
         "主テーブル",
         {distances[1], distances[4]},
         AddDistanceFields_H,
         {distances[1], distances[4]},
         DbType::Double},
        {"SI_PAGE.MDB",
         [](const QString &p) {
             Database db;
             CreateDb_SI_PAGE(1, p, db);
         },
         "主テーブル",
         {U("頁番号文字")},
         AddPageLabelField,
         {U("頁番号文字")},
         DbType::Text},
        {"SI_OPT_006.MDB",
         [](const QString &p) {
             Database db;
             CreateDb_SI_OPT_006(1, p, db);
         },
         "主テーブル",
         {U("価格計算方法")},
         AddPriceMethodField,
         {U("価格計算方法")},
         DbType::Double},
        {"SI_JITEN2.MDB",
         [](const QString &p) {
             Database db;
             CreateDatabaseFromSchema(p, db,
                                      {U("table 時点修正率表２\n行 | Double | 0 |\n地域名 | Text(20) | | allowed\n"
                                         "年3 | Double | 0 |\nindex IDX1 | primary | 行\n")});
         },
         "時点修正率表２",
         {},
         AddQuarterFields_Jiten2,
         quarters,
         DbType::Double},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString p = file(c.file);
        c.create(p);
        if (!c.dropped.isEmpty())
            dropFields(p, c.table, c.dropped);
        for (int run = 0; run < 2; ++run) { // the second run finds nothing to add
            Database db = opened(p);
            c.step(db);
            EXPECT_FALSE(db.IsOpen());
            QStringList names = fieldNames(p, c.table);
            EXPECT_EQ(names.mid(names.size() - c.expectedTail.size()), c.expectedTail);
            EXPECT_EQ(names.removeDuplicates(), 0);
        }
        Database db = Database::OpenDatabase(p);
        const TableDef def = db.GetTableDef(U(c.table));
        const FieldDef *f = def.field(c.expectedTail.first());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->type, c.type);
        if (c.type == DbType::Double) {
            EXPECT_EQ(f->defaultValue.toDouble(), 0);
            EXPECT_FALSE(f->defaultValue.isNull());
        } else {
            EXPECT_EQ(f->size, 10);
            EXPECT_TRUE(f->allowZeroLength);
        }
    }
}

TEST_F(LotDbFixesTest, ReportConditionsGainTheirFieldsTableAndCorrectedWordingOnce) {
    const QString p = file("SI_10.MDB");
    {
        Database db;
        CreateDb_SI_10(1, p, db);
    }
    dropFields(p, "主テーブル", {U("発行番号"), U("発行年月日"), U("その他評価条件")});
    {
        Database db = Database::OpenDatabase(p);
        db.DeleteTableDef(U("サブテーブル"));
        db.Close();
    }
    WriteSchemaStamp(work(), U("SI_10.MDB"), U("20170117"));

    Database db = opened(p);
    Upgrade_SI_10(db, work());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(fieldNames(p, "主テーブル").mid(fieldNames(p, "主テーブル").size() - 3),
              (QStringList{U("発行番号"), U("発行年月日"), U("その他評価条件")}));
    EXPECT_EQ(fieldNames(p, "サブテーブル"),
              (QStringList{U("頁番号"), U("文章パターン"), U("依頼目的"), U("不動産の種別"), U("価格の種類"),
                           U("評価条件"), U("価格の種類との関係"), U("評価員番号チェック"), U("評価員番号")}));
    {
        Database check = Database::OpenDatabase(p);
        const TableDef main = check.GetTableDef(U("主テーブル"));
        EXPECT_EQ(main.field(U("発行番号"))->size, 10);
        EXPECT_EQ(main.field(U("発行年月日"))->size, 40);
        EXPECT_EQ(main.field(U("その他評価条件"))->type, DbType::Memo);
        const TableDef shared = check.GetTableDef(U("サブテーブル"));
        const IndexDef *idx = shared.index(U("IDX1"));
        ASSERT_TRUE(idx);
        EXPECT_TRUE(idx->primary);
        EXPECT_EQ(idx->fields, QStringList{U("頁番号")});
    }
    EXPECT_EQ(ReadSchemaStamp(work(), U("SI_10.MDB")), U("20170118"));

    // An older file with the conditions stored: the wording is fixed in the one report style only.
    const auto fill = [&] {
        Database w = Database::OpenDatabase(p);
        w.Execute(U("DELETE FROM サブテーブル"));
        const QString ins = U("INSERT INTO サブテーブル (頁番号, 文章パターン, 評価条件) VALUES (?, ?, ?)");
        w.Execute(ins, {1, U("H30rivuvi様式"), U("埋葬文化財の有無、埋葬文化財包蔵地")});
        w.Execute(ins, {2, U("旧様式"), U("埋葬文化財")});
        w.Execute(ins, {3, U("H30rivuvi様式"), U("特になし")});
        w.Close();
    };
    const QString list = U("SELECT * FROM サブテーブル ORDER BY 頁番号");
    fill();
    WriteSchemaStamp(work(), U("SI_10.MDB"), QString());
    db = opened(p);
    Upgrade_SI_10(db, work());
    EXPECT_EQ(column(p, list, "評価条件"),
              (QStringList{U("埋蔵文化財の有無、埋蔵文化財包蔵地"), U("埋葬文化財"), U("特になし")}));
    EXPECT_EQ(ReadSchemaStamp(work(), U("SI_10.MDB")), U("20170118"));

    // Once stamped, the wording is left alone.
    fill();
    db = opened(p);
    Upgrade_SI_10(db, work());
    EXPECT_EQ(column(p, list, "評価条件").first(), U("埋葬文化財の有無、埋葬文化財包蔵地"));
}

TEST_F(LotDbFixesTest, TokyoFactorsGetBreakdownRowsForLotsWithoutThem) {
    const QString p = file("SI_12.MDB");
    {
        Database db;
        CreateDb_SI_12(1, p, db);
    }
    {
        Database db = Database::OpenDatabase(p);
        const QString ins =
            U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2, "
              "主税局街路, 主税局交通, 主税局環境, 主税局行政, 主税局その他) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        db.Execute(ins, {13, U("O'Hara区"), U("中央"), 1, 0, 3, 0, -2, 0, 0}); // apostrophe in the key
        db.Execute(ins, {13, U("港区"), U("中央"), 2, 0, 1, 1, 0, 0, 0});      // already has a breakdown
        db.Execute(ins, {13, U("港区"), U("中央"), 3, 0, 0, 0, 0, 0, 0});      // no factor
        db.Execute(U("INSERT INTO サブテーブル１ (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号1, 標準宅地番号2, "
                     "行番号, 標準データ1) VALUES (13, '港区', '中央', 2, 0, 101, '手入力')"));
        db.Close();
    }
    const QString list = U("SELECT * FROM サブテーブル１ ORDER BY 標準宅地番号1, 行番号");
    for (int run = 0; run < 2; ++run) { // the second run finds every lot done
        Database db = opened(p);
        Upgrade_SI_12_TokyoFactors(db);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(column(p, list, "行番号"), (QStringList{"101", "102", "101"}));
    }
    EXPECT_EQ(column(p, list, "市区町村").first(), U("O'Hara区"));
    EXPECT_EQ(column(p, list, "標準データ1"), (QStringList{U("街路"), U("環境"), U("手入力")}));
    EXPECT_EQ(column(p, list, "対象データ1").mid(0, 2), (QStringList{U("その他"), U("その他")}));
    EXPECT_EQ(column(p, list, "対象格差率1").mid(0, 2), (QStringList{"3", "-2"}));
}

TEST_F(LotDbFixesTest, AFailingStepLeavesTheFileAsItWasAndClosed) {
    // An older file lacking both the Tokyo fields and the breakdown table: nothing of the step may stay.
    const QString p = file("SI_12.MDB");
    {
        Database db;
        CreateDb_SI_12(1, p, db);
    }
    dropFields(p, "主テーブル", {U("主税局街路"), U("主税局内訳")});
    {
        Database db = Database::OpenDatabase(p);
        db.DeleteTableDef(U("サブテーブル１"));
        db.Close();
    }
    const QStringList before = fieldNames(p, "主テーブル");
    Database db = opened(p);
    EXPECT_THROW(Upgrade_SI_12_TokyoFactors(db), DbError);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(fieldNames(p, "主テーブル"), before);
}

TEST_F(LotDbFixesTest, GridTwoColumnsMoveToTheNewLayoutOnce) {
    const int expected[][2] = {{1, 1},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 8},   {8, 9},  {9, 10},
                               {10, 12}, {11, 13}, {12, 14}, {13, 24}, {14, 25}, {15, 26}, {16, 28}};
    for (const auto &e : expected)
        EXPECT_EQ(RenumberedGridColumn(e[0]), e[1]) << e[0];

    const QString p = file("SI_05.MDB");
    {
        Database db;
        CreateDb_SI_05(1, p, db);
    }
    {
        Database db = Database::OpenDatabase(p);
        const QString cell =
            U("INSERT INTO サブテーブル (%1, [№], 列, 行, 値) VALUES (1, 'A', 'X', 1, 0, ?, ?, 1, ?)").arg(kFixedLotKey);
        for (int c = 1; c <= 16; ++c)
            db.Execute(cell, {2, c, c});
        db.Execute(cell, {1, 7, 700}); // another grid
        db.Execute(U("INSERT INTO サブテーブル２ (%1, [№], 列, 行, 値) VALUES (1, 'A', 'X', 1, 0, 2, 13, 1, '十三')")
                       .arg(kFixedLotKey));
        db.Close();
    }
    const QString grid2 = U("SELECT * FROM サブテーブル WHERE [№] = 2 ORDER BY 値");
    const QStringList oldColumns = column(p, grid2, "列");

    // No stamp: an untouched file of unknown age is not renumbered.
    WriteSchemaStamp(work(), U("SI_05.MDB"), QString());
    RenumberGridColumns(work(), U("SI_05"));
    EXPECT_EQ(column(p, grid2, "列"), oldColumns);
    EXPECT_FALSE(QFileInfo::exists(file("SI_05_OLD.MDB")));

    WriteSchemaStamp(work(), U("SI_05.MDB"), U("20100627"));
    RenumberGridColumns(work(), U("SI_05"));
    QStringList want;
    for (int c = 1; c <= 16; ++c)
        want << QString::number(RenumberedGridColumn(c));
    EXPECT_EQ(column(p, grid2, "列"), want);
    EXPECT_EQ(column(p, U("SELECT * FROM サブテーブル WHERE [№] = 1"), "列"), QStringList{"7"});
    EXPECT_EQ(column(p, U("SELECT * FROM サブテーブル２"), "列"), QStringList{"24"});
    EXPECT_EQ(ReadSchemaStamp(work(), U("SI_05.MDB")), U("20100628"));
    EXPECT_EQ(column(file("SI_05_OLD.MDB"), grid2, "列"), oldColumns);

    RenumberGridColumns(work(), U("SI_05"));
    EXPECT_EQ(column(p, grid2, "列"), want);
}

TEST_F(LotDbFixesTest, StandardizationConditionsAreFilledWhereMissing) {
    QString layout = U("table 主テーブル\n番号 | Double | 0 |\n標準化 | Double | 0 |\n標準化画地 | Double | 0 |\n"
                       "for k = 1..6\n  標準化条件{k} | Text(20) | | allowed\n  標準化格差{k} | Double | 0 |\nend\n"
                       "index IDX1 | primary | 番号\n");
    const QString p = file("SI_KIJUN.MDB");
    {
        Database db;
        CreateDatabaseFromSchema(p, db, {layout});
        db = Database::OpenDatabase(p);
        const QString ins = U("INSERT INTO 主テーブル (番号, 標準化, 標準化画地, 標準化格差1, 標準化条件1, "
                              "標準化格差2, 標準化条件2) VALUES (?, ?, ?, ?, ?, ?, ?)");
        db.Execute(ins, {1, 95, 0, 0, U(""), 5, U("")});                  // the plain case
        db.Execute(ins, {2, 98, 4, 0, U(""), 3, QVariant()});             // lot difference already set
        db.Execute(ins, {3, 90, 0, 2, U("街路"), -1, U("")});             // a stored condition stays
        db.Execute(ins, {4, 90, 0, QVariant(), U(""), 0, U("")});         // no difference: untouched
        db.Execute(ins, {5, QVariant(), QVariant(), 1, U(""), 0, U("")}); // null standardization reads 0
        db.Close();
    }
    const QString all = U("SELECT * FROM 主テーブル ORDER BY 番号");
    for (int run = 0; run < 2; ++run) { // a second run changes nothing
        FixStandardizeConditions(p);
        EXPECT_EQ(column(p, all, "標準化画地"), (QStringList{"-5", "4", "-10", "0", "-100"}));
        EXPECT_EQ(column(p, all, "標準化条件1"), (QStringList{"", "", U("街路"), "", U("画地")}));
        EXPECT_EQ(column(p, all, "標準化条件2"), (QStringList{U("画地"), U("画地"), U("画地"), "", ""}));
    }
    FixStandardizeConditions(file("SI_KOUJI.MDB")); // missing file: nothing happens
    EXPECT_FALSE(QFileInfo::exists(file("SI_KOUJI.MDB")));
}

TEST_F(LotDbFixesTest, BothPointsOfTheApproachAreStandardizedSeparately) {
    const QString p = file("SI_08.MDB");
    {
        Database db;
        CreateDb_SI_08(1, p, db);
        db = Database::OpenDatabase(p);
        const QString ins =
            U("INSERT INTO 主テーブル (%1, 公標準化, 公標準化格差3, 公標準化条件3, 基標準化, 基標準化画地, "
              "基標準化格差1, 基標準化条件1) VALUES (1, 'A', 'X', ?, 0, ?, ?, ?, ?, ?, ?, ?)")
                .arg(kFixedLotKey);
        db.Execute(ins, {1, 97, 2, U(""), 92, 6, 4, U("行政")}); // only the official point lacks its condition
        db.Execute(ins, {2, 100, 0, U(""), 91, 0, 4, U("")});    // only the benchmark point
        db.Close();
    }
    const QString all = U("SELECT * FROM 主テーブル ORDER BY 標準宅地番号1");
    Upgrade_SI_08_Hyojunka(p);
    EXPECT_EQ(column(p, all, "公標準化画地"), (QStringList{"-3", "0"}));
    EXPECT_EQ(column(p, all, "公標準化条件3"), (QStringList{U("画地"), ""}));
    EXPECT_EQ(column(p, all, "基標準化画地"), (QStringList{"6", "-9"}));
    EXPECT_EQ(column(p, all, "基標準化条件1"), (QStringList{U("行政"), U("画地")}));
}

TEST_F(LotDbFixesTest, CoverageWordIsReplacedInTextFieldsAndStamped) {
    const QString layout = U("table 主テーブル\n番号 | Double | 0 |\n条件 | Text(50) | | allowed\n"
                             "備考 | Memo | | allowed\nindex IDX1 | primary | 条件, 番号\n"
                             "table 別表\n説明 | Text(255) | | allowed\n");
    const QString p = file("SI_HOSEI.MDB");
    const auto make = [&] {
        QFile::remove(p);
        Database db;
        CreateDatabaseFromSchema(p, db, {layout});
        db = Database::OpenDatabase(p);
        const QString ins = U("INSERT INTO 主テーブル (番号, 条件, 備考) VALUES (?, ?, ?)");
        db.Execute(ins, {1, U("建ぺい率"), U("建ぺい率")}); // an indexed field may move in the index order
        db.Execute(ins, {2, U("ア建ぺい率と建ぺい率"), U("")});
        db.Execute(ins, {3, U("容積率"), U("")});
        db.Execute(U("INSERT INTO 別表 (説明) VALUES ('指定建ぺい率')"));
        db.Close();
    };
    const QString main = U("SELECT * FROM 主テーブル ORDER BY 番号");
    const QString name = U("SI_HOSEI.MDB");

    make();
    FixCoverageWord(work(), name, U("20190531"), kFixGuarded);
    EXPECT_EQ(column(p, main, "条件"), (QStringList{U("建蔽率"), U("ア建蔽率と建蔽率"), U("容積率")}));
    EXPECT_EQ(column(p, main, "備考").first(), U("建ぺい率")); // Memo fields are left alone
    EXPECT_EQ(column(p, U("SELECT * FROM 別表"), "説明"), QStringList{U("指定建蔽率")});
    EXPECT_EQ(ReadSchemaStamp(work(), name), U("20190531"));

    // Guarded and already stamped: nothing.
    make();
    FixCoverageWord(work(), name, U("20190531"), kFixGuarded);
    EXPECT_EQ(column(p, main, "条件").first(), U("建ぺい率"));
    // Unguarded: fixes again, and a later stamp stays.
    WriteSchemaStamp(work(), name, U("20200101"));
    FixCoverageWord(work(), name, U("20190531"), kFixUnguarded);
    EXPECT_EQ(column(p, main, "条件").first(), U("建蔽率"));
    EXPECT_EQ(ReadSchemaStamp(work(), name), U("20200101"));

    // A missing file is stamped too, so a copy brought in later is not fixed by the guarded mode.
    FixCoverageWord(work(), U("SI_HJN.MDB"), U("20190531"), kFixGuarded);
    EXPECT_EQ(ReadSchemaStamp(work(), U("SI_HJN.MDB")), U("20190531"));

    // A file that is no database is damaged, not a password matter: left for the next opening, no stamp.
    writeFile("DATA/0001/SI_YOU_1.MDB", QByteArray(4096, 'x'));
    MsgBoxResponder boxes;
    FixCoverageWord(work(), U("SI_YOU_1.MDB"), U("20190531"), kFixGuarded);
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(ReadSchemaStamp(work(), U("SI_YOU_1.MDB")), QString());
}

struct RecordingStatus : UpgradeStatus {
    QStringList shown;
    void ShowConvertingFile(const QString &fileName) override { shown << fileName; }
};

TEST_F(LotDbFixesTest, SettingsValuesAreAdjustedOncePerStamp) {
    const QString p = file("SI_SET_1.MDB");
    const QString name = U("SI_SET_1.MDB");
    const QString layout = U("table 数値テーブル\n頁番号 | Double | 0 |\nインデックス番号 | Double | 0 |\n"
                             "データ | Double | 0 |\nindex IDX1 | primary | 頁番号, インデックス番号\n");
    const auto make = [&](double style) {
        QFile::remove(p);
        Database db;
        CreateDatabaseFromSchema(p, db, {layout});
        db = Database::OpenDatabase(p);
        const QString ins = U("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (?, ?, ?)");
        for (const auto &r :
             std::vector<std::array<double, 3>>{{1, 611, 5}, {2, 611, 5}, {1, 227, style}, {1, 243, 7}, {1, 244, 7}})
            db.Execute(ins, {r[0], r[1], r[2]});
        db.Close();
    };
    const QString all = U("SELECT * FROM 数値テーブル ORDER BY 頁番号, インデックス番号");

    RecordingStatus status;
    Upgrade_SI_SET_1_Values(&status, 1); // no file: nothing, not even a stamp
    EXPECT_EQ(ReadSchemaStamp(work(), name), QString());
    EXPECT_TRUE(status.shown.isEmpty());

    make(1);
    Upgrade_SI_SET_1_Values(&status, 1);
    // Rows ordered 1/227, 1/243, 1/244, 1/611, 2/611.
    EXPECT_EQ(column(p, all, "データ"), (QStringList{"1", "0", "-1", "0", "5"}));
    EXPECT_EQ(ReadSchemaStamp(work(), name), U("20170314"));
    EXPECT_EQ(status.shown, (QStringList{work(), work()}));

    // Stamped past the first date, style off: only the stamp moves on.
    make(0);
    WriteSchemaStamp(work(), name, U("20160707"));
    Upgrade_SI_SET_1_Values(nullptr, 1);
    EXPECT_EQ(column(p, all, "データ"), (QStringList{"0", "7", "7", "5", "5"}));
    EXPECT_EQ(ReadSchemaStamp(work(), name), U("20170314"));

    // A failure leaves the stamp where it was, so the step runs again next time.
    QFile::remove(p);
    {
        Database db;
        CreateDatabaseFromSchema(p, db, {U("table 別表\nA | Double | 0 |\n")});
    }
    WriteSchemaStamp(work(), name, QString());
    EXPECT_THROW(Upgrade_SI_SET_1_Values(nullptr, 1), DbError);
    EXPECT_EQ(ReadSchemaStamp(work(), name), QString());
}

} // namespace lot_db_fixes_test
