#include <QDir>
#include <gtest/gtest.h>

#include "storage/DeterminationDbs.h"
#include "storage/LotDbLayoutCheck.h"
#include "support/TestEnv.h"

using namespace doza;

namespace determination_dbs_test {

using namespace doza::test::lotdb;

const char *const kDecisionLotKey = "市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２";

class DeterminationDbs : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return path("DATA/0001"); }
};

using DecisionCreator = void (*)(long, const QString &, Database &);

struct DecisionCase {
    DecisionCreator create;
    Expected want;
};

std::vector<DecisionCase> DecisionCases() {
    return {
        {CreateDb_SI_09,
         {"SI_09.MDB",
          "",
          {U("主テーブル")},
          {17},
          {
              {"主テーブル", "標準宅地番号１", DbType::Double, 0, 0.0, false},
              {"主テーブル", "標準価格文章", DbType::Memo, 0, {}, true},
              {"主テーブル", "市場の特性", DbType::Memo, 0, {}, true},
              {"主テーブル", "路線価比", DbType::Double, 0, 0.0, false},
          },
          {{"主テーブル", kDecisionLotKey, false, false}}}},
        {CreateDb_SI_10,
         {"SI_10.MDB",
          "",
          {U("主テーブル"), U("サブテーブル")},
          {17, 10},
          {
              {"主テーブル", "市区町村", DbType::Text, 255, {}, true},
              {"主テーブル", "できない理由", DbType::Text, 255, {}, true},
              {"主テーブル", "その他評価条件", DbType::Memo, 0, {}, true},
              {"サブテーブル", "頁番号", DbType::Double, 0, 0.0, false},
              {"サブテーブル", "評価条件別紙", DbType::Memo, 0, {}, true},
              {"サブテーブル", "評価員番号チェック", DbType::Double, 0, 0.0, false},
          },
          {{"主テーブル", kDecisionLotKey, false, false}, {"サブテーブル", "頁番号", true, true}}}},
    };
}

TEST_F(DeterminationDbs, LayoutsWithoutPropertyAndStamped) {
    for (const DecisionCase &c : DecisionCases()) {
        SCOPED_TRACE(c.want.fileName);
        const QString file = work() + "/" + U(c.want.fileName);
        Database db;
        c.create(1, file, db);
        EXPECT_FALSE(db.IsOpen());
        ExpectCreated(file, work(), c.want);
    }
}

TEST_F(DeterminationDbs, RepeatedLotsLongMemosAndTheOneConditionRow) {
    Database db;
    CreateDb_SI_09(1, work() + "/SI_09.MDB", db);
    CreateDb_SI_10(1, work() + "/SI_10.MDB", db);
    const auto cell = Cell(0, 0, 0);
    const std::vector<std::pair<const char *, QVariant>> lot(cell.begin(), cell.begin() + 5);
    const QString longText(300, QChar(u'文'));

    struct Memo {
        const char *file;
        const char *table;
        const char *field;
    };
    for (const Memo &m :
         {Memo{"SI_09.MDB", "主テーブル", "鑑定価格文章"}, Memo{"SI_10.MDB", "主テーブル", "その他評価条件"},
          Memo{"SI_10.MDB", "サブテーブル", "評価条件"}}) {
        SCOPED_TRACE(m.field);
        Database d = Database::OpenDatabase(work() + "/" + U(m.file));
        if (QString::fromUtf8(m.table) == U("主テーブル")) {
            AddRow(d, m.table, lot);
            AddRow(d, m.table, lot);
        }
        AddRow(d, m.table, {{m.field, longText}});
        Recordset rs =
            d.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%1] <> ''").arg(U(m.field), U(m.table)));
        EXPECT_EQ(rs.Value(0).toString(), longText);
    }

    Database d = Database::OpenDatabase(work() + "/SI_10.MDB");
    EXPECT_EQ(d.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 市区町村№ = 1")).RecordCount(), 2);
    EXPECT_NO_THROW(AddRow(d, "主テーブル", {{"発行番号", QString(255, QChar(u'番'))}}));
    try {
        AddRow(d, "主テーブル", {{"発行番号", QString(256, QChar(u'番'))}});
        ADD_FAILURE() << "256 characters stored in a Text(255) field";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::FieldTooSmall);
    }

    AddRow(d, "サブテーブル", {{"頁番号", 1.0}});
    try {
        AddRow(d, "サブテーブル", {{"頁番号", 1.0}});
        ADD_FAILURE() << "two condition rows with the same page";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DuplicateKey);
    }
}

} // namespace determination_dbs_test
