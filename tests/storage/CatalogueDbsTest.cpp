#include <QDir>
#include <QFile>
#include <functional>

#include "storage/CatalogueDbs.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace {

class CatalogueDbs : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString data() const { return folders().gszDataPath; }
    QString work() const { return data() + QStringLiteral("/0003"); }
};

struct CatalogueCase {
    const char *label;
    std::function<void(const QString &, Database &)> create;
    const char *folder; // "data" or "work"
    const char *file;
    Layout layout;
    bool stamped;
};

std::vector<CatalogueCase> CatalogueCases() {
    const QString main = QStringLiteral("主テーブル");
    const QString list1 = QStringLiteral("収益価格算定内訳一覧表１");
    const QString list2 = QStringLiteral("収益価格算定内訳一覧表２");
    const QString menu = QStringLiteral("固定資産メニュー");
    const QString balance = QStringLiteral("地域格差バランス検討");
    const Layout balanceLayout{
        {balance},
        {5},
        {{balance, QStringLiteral("管理番号１"), DbType::Text, 40, kNoDefault, true},
         {balance, QStringLiteral("管理番号２"), DbType::Double, 0, kNoDefault, false},
         {balance, QStringLiteral("値"), DbType::Double, 0, kNoDefault, false}},
        {{balance, QStringLiteral("IDX1"), Split("管理番号１,管理番号２,頁番号,値番号"), true, true}},
        {}};
    return {
        {"catalogue",
         [](const QString &p, Database &db) { CreateDb_SI_FILE(QStringLiteral("si_file"), p, db); },
         "data",
         "SI_FILE.MDB",
         {{main},
          {6},
          {{main, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false},
           {main, QStringLiteral("和暦"), DbType::Text, 255, kNoDefault, true},
           {main, QStringLiteral("年"), DbType::Double, 0, kZeroDefault, false},
           {main, QStringLiteral("タイトル"), DbType::Text, 255, kNoDefault, true},
           {main, QStringLiteral("市区町村"), DbType::Text, 255, kNoDefault, true},
           {main, QStringLiteral("担当不動産鑑定士"), DbType::Text, 255, kNoDefault, true}},
          {{main, QStringLiteral("IDX1"), Split("行番号"), true, true}},
          {}},
         false},
        {"income list options",
         [](const QString &p, Database &db) { CreateDb_SI_FILE(QStringLiteral("SI_OPT_002"), p, db); },
         "work",
         "SI_OPT_2.MDB",
         {{list1, list2},
          {5, 6},
          {{list1, QStringLiteral("所属分科会"), DbType::Text, 16, kNoDefault, true},
           {list1, QStringLiteral("氏名"), DbType::Text, 20, kNoDefault, true},
           {list1, QStringLiteral("区分"), DbType::Integer, 0, kNoDefault, false},
           {list2, QStringLiteral("管理番号１"), DbType::Text, 40, kNoDefault, true},
           {list2, QStringLiteral("用途記号"), DbType::Text, 4, kNoDefault, true},
           {list2, QStringLiteral("構造1"), DbType::Text, 6, kNoDefault, true},
           {list2, QStringLiteral("見込価格"), DbType::Double, 0, kZeroDefault, false}},
          {{list1, QStringLiteral("IDX1"), Split("頁番号"), true, true},
           {list2, QStringLiteral("IDX1"), Split("管理番号１,管理番号２"), true, true}},
          {{list2, QStringLiteral("管理番号1"), QStringLiteral("管理番号１"), QStringLiteral("K-1")}}},
         false},
        {"title page",
         [](const QString &p, Database &db) { CreateDb_SI_01(3, p, db); },
         "work",
         "SI_01.MDB",
         {{main},
          {25},
          {{main, QStringLiteral("頁番号"), DbType::Double, 0, kZeroDefault, false},
           {main, QStringLiteral("市区町村コード"), DbType::Text, 255, kNoDefault, true},
           {main, QStringLiteral("氏名№２"), DbType::Double, 0, kZeroDefault, false},
           {main, QStringLiteral("氏名２"), DbType::Text, 255, kNoDefault, true}},
          {{main, QStringLiteral("IDX1"), Split("頁番号"), true, true}},
          {{main, QStringLiteral("氏名№2"), QStringLiteral("氏名№２"), QVariant(12.0)},
           {main, QStringLiteral("氏名2"), QStringLiteral("氏名２"), QStringLiteral("鑑定 次郎")}}},
         true},
        {"main-menu state",
         [](const QString &p, Database &db) { Create_MenuDB(QStringLiteral("si_MENU1"), p, db); },
         "work",
         "si_MENU1.MDB",
         {{menu},
          {4},
          {{menu, QStringLiteral("メニュー番号"), DbType::Double, 0, kZeroDefault, false},
           {menu, QStringLiteral("機能"), DbType::Double, 0, kZeroDefault, false}},
          {{menu, QStringLiteral("IDX1"), Split("メニュー番号"), true, true}},
          {}},
         false},
        {"balance review 10",
         [](const QString &p, Database &db) { Create_MenuDB(QStringLiteral("SI_OPT_010"), 1, p, db); }, "work",
         "SI_OPT_10.MDB", balanceLayout, false},
        {"balance review 11",
         [](const QString &p, Database &db) { Create_MenuDB(QStringLiteral("SI_OPT_011"), p, db); }, "work",
         "SI_OPT_11.MDB", balanceLayout, false},
    };
}

} // namespace

TEST_F(CatalogueDbs, EachKindHasItsLayoutAndOnlyTheTitlePageIsStamped) {
    for (CatalogueCase &c : CatalogueCases()) {
        SCOPED_TRACE(c.label);
        const QString folder = QLatin1String(c.folder) == QLatin1String("data") ? data() : work();
        const QString file = QString::fromUtf8(c.file);
        const QString p = folder + u'/' + file;
        Database db;
        c.create(p, db);
        EXPECT_FALSE(db.IsOpen());
        ExpectLayout(p, c.layout);
        EXPECT_EQ(ReadSchemaStamp(folder, file), c.stamped ? ProgramVersionStamp() : QString());
    }
    EXPECT_EQ(ProgramVersionStamp().size(), 8);
}

TEST_F(CatalogueDbs, TablesWithFullWidthDigitsResolveByEitherSpelling) {
    Database db;
    CreateDb_SI_FILE(QStringLiteral("SI_OPT_002"), work() + QStringLiteral("/SI_OPT_2.MDB"), db);
    db = Database::OpenDatabase(work() + QStringLiteral("/SI_OPT_2.MDB"));
    EXPECT_TRUE(db.HasTable(QStringLiteral("収益価格算定内訳一覧表1")));
    EXPECT_TRUE(db.HasTable(QStringLiteral("収益価格算定内訳一覧表2")));
    db.Close();
}

TEST_F(CatalogueDbs, AnExistingFileStaysAsItWas) {
    const QString p = data() + QStringLiteral("/SI_FILE.MDB");
    Database db;
    CreateDb_SI_FILE(QStringLiteral("si_file"), p, db);
    db = Database::OpenDatabase(p);
    db.Execute(QStringLiteral("INSERT INTO 主テーブル (行番号, タイトル) VALUES (?, ?)"),
               {1.0, QStringLiteral("令和9年度")});
    db.Close();

    try {
        CreateDb_SI_FILE(QStringLiteral("si_file"), p, db);
        ADD_FAILURE() << "created over an existing file";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number, dberr::DatabaseExists);
    }
    EXPECT_FALSE(db.IsOpen());
    db = Database::OpenDatabase(p);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Value(QStringLiteral("タイトル")).toString(), QStringLiteral("令和9年度"));
    db.Close();
}

TEST_F(CatalogueDbs, KindsCompareExactlyAndAnUnknownKindMakesNoFile) {
    struct Bad {
        std::function<void(const QString &, Database &)> create;
    };
    const Bad bad[] = {
        {[](const QString &p, Database &db) { CreateDb_SI_FILE(QStringLiteral("SI_FILE"), p, db); }},
        {[](const QString &p, Database &db) { CreateDb_SI_FILE(QStringLiteral("si_opt_002"), p, db); }},
        {[](const QString &p, Database &db) { Create_MenuDB(QStringLiteral("SI_MENU1"), p, db); }},
        {[](const QString &p, Database &db) { Create_MenuDB(QStringLiteral("SI_OPT_10"), 1, p, db); }},
    };
    const QString p = work() + QStringLiteral("/X.MDB");
    for (const Bad &b : bad) {
        Database db;
        try {
            b.create(p, db);
            ADD_FAILURE() << "unknown kind accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::ItemNotFound);
        }
        EXPECT_FALSE(QFile::exists(p));
    }
}

TEST_F(CatalogueDbs, AMissingFolderFailsToTheCaller) {
    Database db;
    EXPECT_THROW(CreateDb_SI_01(9, data() + QStringLiteral("/0009/SI_01.MDB"), db), DbError);
    EXPECT_EQ(ReadSchemaStamp(data() + QStringLiteral("/0009"), QStringLiteral("SI_01.MDB")), QString());
}
