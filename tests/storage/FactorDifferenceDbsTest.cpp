#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace factor_difference_dbs_test {

using FactorCreator = void (*)(long, const QString &, Database &);

struct DbCase {
    FactorCreator create;
    const char *fileName;
    std::vector<std::pair<const char *, size_t>> tables; // name, field count
    const char *fileType;                                // empty = no property
    bool primaryKeys;
};

const DbCase kCases[] = {
    {CreateDb_SI_11, "SI_11.MDB", {{"主テーブル", 15}, {"サブテーブル１", 10}}, "", true},
    {CreateDb_SI_12, "SI_12.MDB", {{"主テーブル", 20}, {"サブテーブル１", 12}}, "", true},
    {CreateDb_SI_14, "SI_14.MDB", {{"主テーブル", 15}, {"サブテーブル", 9}, {"サブテーブル２", 9}}, "SI_14", true},
    {CreateDb_SI_HOSEI, "SI_HOSEI.MDB", {{"主テーブル", 7}}, "", false},
};

const QStringList kFactorLotKey = {U("市区町村№"), U("市区町村"), U("標準宅地番号"), U("標準宅地番号１"),
                             U("標準宅地番号２")};

class FactorDifferenceDbs : public test::TestEnv {
protected:
    void SetUp() override {
        test::TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(path("DATA/0012"));
    }
    QString work(const char *fileName) const { return path("DATA/0012/") + U(fileName); }
};

TEST_F(FactorDifferenceDbs, TablesKeysPropertyStampAndNoPassword) {
    for (const DbCase &c : kCases) {
        SCOPED_TRACE(c.fileName);
        const QString file = work(c.fileName);
        Database db;
        c.create(12, file, db);
        EXPECT_FALSE(db.IsOpen());

        Database check = Database::OpenDatabase(file);
        const std::vector<TableDef> tables = check.TableDefs();
        ASSERT_EQ(tables.size(), c.tables.size());
        for (size_t i = 0; i < tables.size(); ++i) {
            const TableDef &t = tables[i];
            EXPECT_EQ(t.name, U(c.tables[i].first));
            EXPECT_EQ(t.fields.size(), c.tables[i].second) << t.name.toStdString();
            for (const FieldDef &f : t.fields) {
                EXPECT_FALSE(f.required);
                if (f.type == DbType::Double)
                    EXPECT_EQ(f.defaultValue, QVariant(0.0)) << f.name.toStdString();
                else
                    EXPECT_TRUE(f.defaultValue.isNull() && f.allowZeroLength) << f.name.toStdString();
                if (f.type == DbType::Text)
                    EXPECT_EQ(f.size, 255);
            }
            const IndexDef *idx = t.index(QStringLiteral("IDX1"));
            ASSERT_NE(idx, nullptr);
            EXPECT_EQ(idx->primary, c.primaryKeys);
            EXPECT_EQ(idx->unique, c.primaryKeys);
            if (c.primaryKeys)
                EXPECT_EQ(idx->fields.mid(0, 5), kFactorLotKey);
            EXPECT_TRUE(check.OpenRecordset(t.name).IsEOF());
        }
        const QString fileType = U(c.fileType);
        EXPECT_EQ(check.HasProperty(U("ﾌｧｲﾙﾀｲﾌﾟ")), !fileType.isEmpty());
        if (!fileType.isEmpty())
            EXPECT_EQ(check.Property(U("ﾌｧｲﾙﾀｲﾌﾟ")), fileType);
        check.Close();

        EXPECT_EQ(DB_CheckPassword(file), dbNoPassword);
        EXPECT_EQ(ReadSchemaStamp(path("DATA/0012"), U(c.fileName)), ProgramVersionStamp());
        EXPECT_TRUE(ReadSchemaStamp(path("DATA"), U(c.fileName)).isEmpty());
    }
}

TEST_F(FactorDifferenceDbs, FieldOrderAndIndexKeys) {
    struct Layout {
        const DbCase &db;
        const char *table;
        const char *fields;
        const char *index;
    };
    const Layout layouts[] = {
        {kCases[0], "サブテーブル１",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,行番号,データ１,データ２,格差率１,格差率２",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,行番号"},
        {kCases[1], "主テーブル",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,用途区域番号,用途区域,標準価格,鑑定評価額１,"
         "鑑定評価額２,対象個性率１,対象個性率２,主税局街路,主税局交通,主税局環境,主税局行政,主税局その他,"
         "主税局個性率,主税局比準個性率,主税局内訳",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２"},
        {kCases[1], "サブテーブル１",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,行番号,標準データ１,標準データ２,"
         "対象データ１,対象データ２,対象格差率１,対象格差率２",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,行番号"},
        {kCases[2], "サブテーブル２", "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,№,列,行,値",
         "市区町村№,市区町村,標準宅地番号,標準宅地番号１,標準宅地番号２,№,列,行"},
        {kCases[3], "主テーブル", "種類,管理番号,番号１,番号２,条件,要因,内容",
         "種類,管理番号,番号１,番号２,条件,要因"},
    };
    for (const Layout &l : layouts) {
        SCOPED_TRACE(std::string(l.db.fileName) + " " + l.table);
        Database db;
        if (!QFileInfo::exists(work(l.db.fileName)))
            l.db.create(12, work(l.db.fileName), db);
        Database check = Database::OpenDatabase(work(l.db.fileName));
        const TableDef t = check.GetTableDef(U(l.table));
        QStringList names;
        for (const FieldDef &f : t.fields)
            names << f.name;
        EXPECT_EQ(names.join(','), U(l.fields));
        EXPECT_EQ(t.index(QStringLiteral("IDX1"))->fields.join(','), U(l.index));
    }

    // Types where the name alone does not tell.
    Database check = Database::OpenDatabase(work("SI_12.MDB"));
    const TableDef individuality = check.GetTableDef(U("主テーブル"));
    EXPECT_EQ(individuality.field(U("主税局内訳"))->type, DbType::Memo);
    EXPECT_EQ(individuality.field(U("用途区域"))->type, DbType::Text);
    EXPECT_EQ(individuality.field(U("入力済")), nullptr);
    check.Close();
    check = Database::OpenDatabase(work("SI_14.MDB"));
    EXPECT_EQ(check.GetTableDef(U("サブテーブル")).field(U("値"))->type, DbType::Double);
    EXPECT_EQ(check.GetTableDef(U("サブテーブル２")).field(U("値"))->type, DbType::Text);
}

TEST_F(FactorDifferenceDbs, RateTableAndParentChildShareTheirMainTable) {
    Database db;
    CreateDb_SI_11(12, work("SI_11.MDB"), db);
    CreateDb_SI_14(12, work("SI_14.MDB"), db);
    Database a = Database::OpenDatabase(work("SI_11.MDB"));
    Database b = Database::OpenDatabase(work("SI_14.MDB"));
    const TableDef ta = a.GetTableDef(U("主テーブル"));
    const TableDef tb = b.GetTableDef(U("主テーブル"));
    ASSERT_EQ(ta.fields.size(), tb.fields.size());
    for (size_t i = 0; i < ta.fields.size(); ++i) {
        EXPECT_EQ(ta.fields[i].name, tb.fields[i].name);
        EXPECT_EQ(ta.fields[i].type, tb.fields[i].type);
        EXPECT_EQ(ta.fields[i].size, tb.fields[i].size);
        EXPECT_EQ(ta.fields[i].defaultValue, tb.fields[i].defaultValue);
        EXPECT_EQ(ta.fields[i].allowZeroLength, tb.fields[i].allowZeroLength);
    }
    EXPECT_EQ(ta.fields[5].name, U("入力済"));
    EXPECT_EQ(ta.fields[14].name, U("個性率"));
}

// Every table but the correction table refuses a second row with the same key; keys are written with
// half-width digits as the savers do.
TEST_F(FactorDifferenceDbs, KeysRefuseDuplicatesExceptTheCorrections) {
    for (const DbCase &c : kCases) {
        Database db;
        c.create(12, work(c.fileName), db);
        Database check = Database::OpenDatabase(work(c.fileName));
        for (const auto &[table, count] : c.tables) {
            SCOPED_TRACE(std::string(c.fileName) + " " + table);
            const TableDef t = check.GetTableDef(U(table));
            Recordset rs = check.OpenRecordset(U(table));
            for (int row = 0; row < 2; ++row) {
                rs.AddNew();
                for (QString key : t.index(QStringLiteral("IDX1"))->fields) {
                    const bool text = t.field(key)->type == DbType::Text;
                    key.replace(QChar(0xFF11), QLatin1Char('1')).replace(QChar(0xFF12), QLatin1Char('2'));
                    rs.SetValue(key, text ? QVariant(U("中央区")) : QVariant(2.0));
                }
                if (row == 0 || !c.primaryKeys) {
                    rs.Update();
                    continue;
                }
                try {
                    rs.Update();
                    ADD_FAILURE() << "duplicate key accepted";
                } catch (const DbError &e) {
                    EXPECT_EQ(e.number, dberr::DuplicateKey);
                    rs.CancelUpdate();
                }
            }
            EXPECT_EQ(check.OpenRecordset(QStringLiteral("SELECT * FROM ") + t.name).RecordCount(),
                      c.primaryKeys ? 1 : 2);
        }
    }
}

TEST_F(FactorDifferenceDbs, BreakdownMemoTakesLongText) {
    Database db;
    CreateDb_SI_12(12, work("SI_12.MDB"), db);
    Database check = Database::OpenDatabase(work("SI_12.MDB"));
    Recordset rs = check.OpenRecordset(U("主テーブル"));
    const QString longText(300, QChar(0x8857)); // 街 x 300
    rs.AddNew();
    test::FillKeyFields(check, rs, U("主テーブル"));
    rs.SetValue(U("主税局内訳"), longText);
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value(U("主税局内訳")).toString(), longText);
}

TEST_F(FactorDifferenceDbs, CreatingOverAnExistingFileFailsAndLeavesItAlone) {
    for (const DbCase &c : kCases) {
        SCOPED_TRACE(c.fileName);
        const QString rel = QStringLiteral("DATA/0012/") + U(c.fileName);
        writeFile(rel, "keep me");
        Database db;
        EXPECT_THROW(c.create(12, work(c.fileName), db), DbError);
        EXPECT_EQ(readFile(rel), QByteArray("keep me"));
        EXPECT_TRUE(ReadSchemaStamp(path("DATA/0012"), U(c.fileName)).isEmpty());
    }
}

} // namespace factor_difference_dbs_test
