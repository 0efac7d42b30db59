#include <QDir>
#include <QFile>
#include <functional>

#include "common/IniFiles.h"
#include "platform/db/DbError.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"
#include "support/DbTestUtil.h"

using namespace doza;
using namespace doza::test;

namespace comparison_table_dbs_test {

class ComparisonTableDbs : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work());
    }
    QString work() const { return folders().gszDataPath + QStringLiteral("/0001"); }
    static void expectError(long number, const std::function<void()> &f) {
        try {
            f();
            ADD_FAILURE() << "no error, expected " << number;
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, number);
        }
    }
};

struct SetCase {
    const char *file;
    std::function<void(const QString &)> create;
    QStringList headerFields;
    QStringList rowFields;
    const char *itemField; // third key of IDX2
};

std::vector<SetCase> SetCases() {
    const QStringList header = Split("用途区域,書式名,用途区域番号");
    const QStringList factors = Split("用途区域,書式名,行番号,要因項目,標宅項目,比準方法");
    return {
        {"SI_YOU_1.MDB", [](const QString &p) { CreateDb_SI_YOU_1(QStringLiteral("SI_YOU_1"), 0, p); },
         header + QStringList{QStringLiteral("様式種類")}, factors, "要因項目"},
        {"SI_YOU_2.MDB", [](const QString &p) { CreateDb_SI_YOU_2(QStringLiteral("SI_YOU_2"), 0, p); }, header, factors,
         "要因項目"},
        {"SI_YOU_3.MDB", [](const QString &p) { CreateDb_SI_YOU_3(QStringLiteral("SI_YOU_3"), 0, p); }, header,
         Split("用途区域,書式名,行番号,比準項目,比準方法,項目名"), "比準項目"},
        {"SI_YOU_4.MDB", [](const QString &p) { CreateDb_SI_YOU_4(QStringLiteral("SI_YOU_4"), 0, p); }, header,
         Split("用途区域,書式名,行番号,比準項目,比準方法,項目名,標宅項目,取引項目,間接項目,造成項目,公基項目"),
         "比準項目"},
        // The template refresh's name for kind 4, and the path-only form.
        {"SI_YOU_4.MDB", [](const QString &p) { CreateDb_SI_YOU_4(QStringLiteral("SI_YOU"), 0, p); }, header,
         Split("用途区域,書式名,行番号,比準項目,比準方法,項目名,標宅項目,取引項目,間接項目,造成項目,公基項目"),
         "比準項目"},
        {"SI_YOU_2.MDB", [](const QString &p) { CreateDb_SI_YOU_2(p); }, header, factors, "要因項目"},
    };
}

TEST_F(ComparisonTableDbs, ComparisonTableLayout) {
    const QString p = work() + QStringLiteral("/SI_HJN.MDB");
    CreateDb_SI_HJN(QStringLiteral("si_hjn_1"), 0, p);

    const QString main = QStringLiteral("主テーブル");
    const QString heads = QStringLiteral("見出しテーブル");
    const QString cells = QStringLiteral("格差テーブル");
    const QStringList key4 = Split("用途区域,比準表名,条件,項目名");
    ExpectLayout(p, {{main, heads, cells},
                     {12, 7, 9},
                     {{main, QStringLiteral("用途区域"), DbType::Text, 100, kNoDefault, true},
                      {main, QStringLiteral("用途区域番号"), DbType::Double, 0, kZeroDefault, false},
                      {main, QStringLiteral("格差最大列数"), DbType::Double, 0, kZeroDefault, false},
                      {heads, QStringLiteral("行タイトル"), DbType::Text, 100, kNoDefault, true},
                      {heads, QStringLiteral("格差"), DbType::Double, 0, kZeroDefault, false},
                      {cells, QStringLiteral("用途区域"), DbType::Text, 100, kNoDefault, false},
                      {cells, QStringLiteral("比準表名"), DbType::Text, 100, kNoDefault, false},
                      {cells, QStringLiteral("条件"), DbType::Text, 100, kNoDefault, true},
                      {cells, QStringLiteral("列タイトル"), DbType::Text, 100, kNoDefault, true},
                      {cells, QStringLiteral("格差率"), DbType::Double, 0, kZeroDefault, false}},
                     {{main, QStringLiteral("IDX1"), key4, true, true},
                      {heads, QStringLiteral("IDX1"), key4 + Split("行番号"), true, true},
                      {cells, QStringLiteral("IDX1"), key4 + Split("行番号,列番号"), true, true},
                      {cells, QStringLiteral("IDX2"), key4 + Split("行タイトル,列タイトル"), false, false}},
                     {}});

    Database db = Database::OpenDatabase(p);
    EXPECT_EQ(FieldNames(db.GetTableDef(main)),
              Split("用途区域,用途区域番号,比準表名,条件番号,条件,項目名,カテゴリー,表示桁数,端数処理,見出最大行数,"
                    "格差最大行数,格差最大列数"));
    EXPECT_EQ(FieldNames(db.GetTableDef(cells)),
              Split("用途区域,比準表名,条件,項目名,行番号,列番号,行タイトル,列タイトル,格差率"));

    // Two cells may carry the same titles; a cell position is taken once.
    const QString cell = QString::fromUtf8("INSERT INTO 格差テーブル (用途区域, 比準表名, 条件, 項目名, 行番号, "
                                           "列番号, 行タイトル, 列タイトル) VALUES ('%1', '標準', '街路条件', "
                                           "'道路幅員', 1, %2, '4m', '6m')");
    db.Execute(cell.arg(QStringLiteral("普通住宅")).arg(3));
    db.Execute(cell.arg(QStringLiteral("普通住宅")).arg(4));
    expectError(dberr::DuplicateKey, [&] { db.Execute(cell.arg(QStringLiteral("普通住宅")).arg(3)); });
    // An empty use district has headings but no cells.
    expectError(dberr::ZeroLength, [&] { db.Execute(cell.arg(QString()).arg(5)); });
    db.Execute(QString::fromUtf8("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号) "
                                 "VALUES ('', '', '', '', 1)"));
    db.Close();

    EXPECT_TRUE(ReadSchemaStamp(work(), QStringLiteral("SI_HJN.MDB")).isEmpty());
    EXPECT_FALSE(QFile::exists(work() + QStringLiteral("/Vovov.ini")));
    // The password policy ran (the file keeps no password) and left its stamp.
    EXPECT_EQ(ReadIni(QStringLiteral("SI_HJN.MDB"), QStringLiteral("Ver"), work() + QStringLiteral("/VovovLock.Ini")),
              QStringLiteral("20260331"));
}

TEST_F(ComparisonTableDbs, FactorItemSetLayouts) {
    int n = 0;
    for (const SetCase &c : SetCases()) {
        const QString folder = work() + QStringLiteral("/k%1").arg(++n);
        QDir().mkpath(folder);
        const QString p = folder + "/" + QString::fromUtf8(c.file);
        SCOPED_TRACE(p.toStdString());
        c.create(p);

        const QString main = QStringLiteral("主テーブル");
        const QString rows = QStringLiteral("サブテーブル1");
        const QString item = QString::fromUtf8(c.itemField);
        ExpectLayout(p, {{main, rows},
                         {static_cast<int>(c.headerFields.size()), static_cast<int>(c.rowFields.size())},
                         {{main, QStringLiteral("書式名"), DbType::Text, 100, kNoDefault, true},
                          {main, QStringLiteral("用途区域番号"), DbType::Double, 0, kZeroDefault, false},
                          {rows, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false},
                          {rows, item, DbType::Text, 100, kNoDefault, true},
                          {rows, QStringLiteral("比準方法"), DbType::Text, 100, kNoDefault, true}},
                         {{main, QStringLiteral("IDX1"), Split("用途区域,書式名"), true, true},
                          {rows, QStringLiteral("IDX1"), Split("用途区域,書式名,行番号"), true, true},
                          {rows, QStringLiteral("IDX2"), Split("用途区域,書式名") << item, false, false}},
                         {}});

        Database db = Database::OpenDatabase(p);
        EXPECT_EQ(FieldNames(db.GetTableDef(main)), c.headerFields);
        EXPECT_EQ(FieldNames(db.GetTableDef(rows)), c.rowFields);
        // The rows' table answers to the full-width spelling too.
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル１"));
        rs.AddNew();
        test::FillKeyFields(db, rs, QStringLiteral("サブテーブル１"));
        rs.SetValue(QStringLiteral("行番号"), 0.0);
        rs.SetValue(item, QStringLiteral("83"));
        rs.Update();
        rs.Close();
        EXPECT_EQ(db.OpenRecordset(QStringLiteral("SELECT * FROM サブテーブル1")).RecordCount(), 1);
        db.Close();
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Vovov.ini")));
    }
}

TEST_F(ComparisonTableDbs, KindNamesAreTheRoutinesOwn) {
    using Creator = void (*)(const QString &, long, const QString &);
    struct KindCase {
        Creator create;
        const char *kind;
        bool accepted;
    };
    const KindCase cases[] = {
        {CreateDb_SI_HJN, "si_hjn_1", true},    {CreateDb_SI_HJN, "SI_HJN_1", false},
        {CreateDb_SI_HJN, "SI_HJN", false},     {CreateDb_SI_YOU_1, "SI_YOU_1", true},
        {CreateDb_SI_YOU_1, "SI_YOU_2", false}, {CreateDb_SI_YOU_1, "SI_YOU", false},
        {CreateDb_SI_YOU_3, "SI_YOU_3", true},  {CreateDb_SI_YOU_3, "si_you_3", false},
        {CreateDb_SI_YOU_4, "SI_YOU", true},    {CreateDb_SI_YOU_4, "SI_YOU_3", false},
        {CreateDb_SI_YOU_4, "", false},
    };
    int n = 0;
    for (const KindCase &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString p = work() + QStringLiteral("/file%1.MDB").arg(++n);
        if (c.accepted) {
            c.create(QString::fromUtf8(c.kind), 7, p);
            EXPECT_TRUE(QFile::exists(p));
        } else {
            expectError(dberr::ItemNotFound, [&] { c.create(QString::fromUtf8(c.kind), 0, p); });
            EXPECT_FALSE(QFile::exists(p));
        }
    }
}

TEST_F(ComparisonTableDbs, FailuresGoToTheCaller) {
    const QString p = work() + QStringLiteral("/SI_HJN.MDB");
    CreateDb_SI_HJN(p);
    // An existing file is not replaced, and its tables survive.
    EXPECT_THROW(CreateDb_SI_HJN(p), DbError);
    Database db = Database::OpenDatabase(p);
    EXPECT_EQ(db.TableDefs().size(), 3u);
    db.Close();
    // A folder that is not there.
    EXPECT_THROW(CreateDb_SI_YOU_1(path("NoSuch/SI_YOU_1.MDB")), DbError);
    EXPECT_FALSE(QFile::exists(path("NoSuch/SI_YOU_1.MDB")));
}

TEST(MapFactorRowNo, OldRowsInTheCurrentLayout) {
    struct Case {
        int oldRow;
        int mode;
        int want;
    };
    const Case cases[] = {
        {0, 1, 0},   {0, 0, 0},   {1, 1, 2},   {2, 0, 3},   {7, 1, 8},   {8, 1, 19},  {14, 0, 25},   {15, 1, 36},
        {23, 1, 44}, {24, 1, 55}, {31, 0, 62}, {32, 1, -1}, {33, 1, 9},  {42, 0, 18}, {43, 1, -1},   {44, 1, 26},
        {53, 0, 35}, {54, 1, -1}, {55, 1, 45}, {64, 0, 54}, {65, 1, 73}, {65, 0, -1}, {65, 2, -1},   {66, 1, 74},
        {66, 0, 63}, {75, 1, 83}, {75, 0, 72}, {75, 2, 72}, {76, 1, 77}, {76, 0, 77}, {100, 0, 101},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MapFactorRowNo(c.oldRow, c.mode), c.want) << c.oldRow << " mode " << c.mode;
}

} // namespace comparison_table_dbs_test
