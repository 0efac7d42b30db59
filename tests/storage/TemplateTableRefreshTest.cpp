/*
 * Exercises the refreshes that bring the comparison table SI_YOU_3.MDB up to the current row
 * layout and build the factor-item set SI_YOU_4.MDB from it, together with the repairs that add
 * item names and correct a word. The version stamp in the folder's QvSystem.ini steers both
 * refreshes, so a test creates the databases, sets the stamp, calls the refresh and then looks at
 * rows, files and stamp. An empty folder argument means the template folder DATA/KIHON. Tests that
 * swap a global hook put the real one back through a local guard object.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "factors/FactorItemArrays.h"
#include "factors/ItemNameMappers.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/FolderSettings.h"
#include "storage/SchemaVersion.h"
#include "storage/TemplateTableRefresh.h"
#include "storage/UpgradeEngine.h"
#include "settings/SettingsLoader.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// The folder settings are read before MakeFolders and before the tests use the template folder,
// which is then created in case it is not there yet.
class TemplateTableRefresh : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ReadFolderSettings();
        MakeFolders();
        QDir().mkpath(kihon());
    }
    QString kihon() const { return path("DATA/KIHON"); }
    QString stamp() const { return ReadIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), "Data\\kihon", kihon() + "/QvSystem.ini"); }
    void setStamp(const QString &v) const {
        WriteIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), "Data\\kihon", kihon() + "/QvSystem.ini", v);
    }
    // A group of SI_YOU_3 whose head says how many rows its layout has, with the given rows.
    void addGroup(const QString &style, int count, std::initializer_list<int> rows) const {
        Database db = Database::OpenDatabase(kihon() + "/SI_YOU_3.MDB");
        db.Execute(QString::fromUtf8("INSERT INTO 主テーブル (用途区域, 書式名, 用途区域番号) VALUES ('住宅', ?, 1)"),
                   {style});
        // Row 0 is the head and carries the row count as its item, for example "73". Another row
        // carries its starting number in its item, for example "item65", so after a conversion the
        // text still tells where the row came from.
        for (int r : rows)
            db.Execute(
                QString::fromUtf8("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 比準方法, 項目名) "
                                  "VALUES ('住宅', ?, ?, ?, 'm', 'n')"),
                {style, r, r == 0 ? QString::number(count) : QString("item%1").arg(r)});
        db.Close();
    }
    // Returns "item|name" by row number. The map sorts its keys, so the query needs no order, but
    // two rows with one number would show up as a single entry.
    QMap<int, QString> rows(const QString &file, const QString &style) const {
        Database db = Database::OpenDatabase(kihon() + "/" + file);
        Recordset rs = db.OpenRecordset(
            QString::fromUtf8("SELECT 行番号, 比準項目, 項目名 FROM サブテーブル1 WHERE 書式名 = ?"), {}, {style});
        QMap<int, QString> out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out.insert(rs.Value(0).toInt(), rs.Value(1).toString() + "|" + rs.Value(2).toString());
        return out;
    }
};

} // namespace

TEST_F(TemplateTableRefresh, OldGroupsMoveToTheCurrentRowsOnce) {
    CreateDb_SI_YOU_3(kihon() + "/SI_YOU_3.MDB");
    addGroup("old", 73, {0, 1, 32, 43, 54, 65, 66});
    addGroup("new", 83, {0, 1, 32});
    // Lies below 200700080001, the stamp from which on the conversion is no longer done.
    setStamp("200600010001");
    RefreshYou3FromKihon(QString());

    const QMap<int, QString> old = rows("SI_YOU_3.MDB", "old");
    // Seven rows go in and four row numbers come out. The head stays at 0 with its count raised
    // from 73 to 83, the old row 65 lies in row 73 under a new name, and 32, 43 and 54 are no
    // longer among the numbers.
    EXPECT_EQ(old.keys(), QList<int>({0, 2, 73, 74}));
    EXPECT_EQ(old[0], "83|n");
    EXPECT_EQ(old[73], QString::fromUtf8("item65|【その他条件】"));
    // A head of 83 already names the current layout, so this group keeps its rows although it lies
    // in the same file as a group that is converted.
    EXPECT_EQ(rows("SI_YOU_3.MDB", "new").keys(), QList<int>({0, 1, 32}));
    EXPECT_TRUE(QFile::exists(kihon() + "/SI_YOU_3_OLD.MDB"));
    // Compares text, which orders like the numbers as long as both have twelve digits.
    EXPECT_GE(stamp(), "200700080001");

    // Once converted, the stamp stops a second conversion.
    RefreshYou3FromKihon(QString());
    EXPECT_EQ(rows("SI_YOU_3.MDB", "old").keys(), QList<int>({0, 2, 73, 74}));
}

TEST_F(TemplateTableRefresh, FactorItemSetIsMadeFromTheComparisonItems) {
    CreateDb_SI_YOU_3(kihon() + "/SI_YOU_3.MDB");
    addGroup("s", 83, {0, 1, 73});
    setStamp("201500010001");
    RefreshYou34FromKihon(QString());
    // The new set has the same style and the same row numbers as the comparison table it was made
    // from.
    EXPECT_EQ(rows("SI_YOU_4.MDB", "s").keys(), QList<int>({0, 1, 73}));
    EXPECT_GE(stamp(), "201600060023");

    // Fills the shared arrays of factorItems(), where the index is the row number: row 73 of the
    // database lands in element 73.
    LoadAry_YOU_4(QString::fromUtf8("住宅"), "s", kihon());
    EXPECT_EQ(factorItems().gaszYouHikakuKomoku[73], "item73");
    EXPECT_EQ(factorItems().gaszFactorItemNames[1], "n");
    // A style without rows must clear the arrays, otherwise item73 of the style loaded before
    // would still be seen.
    LoadAry_YOU_4(QString::fromUtf8("住宅"), "other", kihon());
    EXPECT_TRUE(factorItems().gaszYouHikakuKomoku[73].isEmpty());
}

TEST_F(TemplateTableRefresh, FactorItemSetGetsTheDefaultLinksOfItsRows) {
    CreateDb_SI_YOU_3(kihon() + "/SI_YOU_3.MDB");
    addGroup("s", 83, {0, 4, 12});
    setStamp("201500010001");
    RefreshYou34FromKihon(QString());
    Database db = Database::OpenDatabase(kihon() + "/SI_YOU_4.MDB");
    // Sorted by row number, because the result is compared as a list.
    Recordset rs = db.OpenRecordset(
        QString::fromUtf8("SELECT 行番号, 標宅項目, 取引項目, 公基項目 FROM サブテーブル1 ORDER BY 行番号"));
    QStringList links;
    for (; !rs.IsEOF(); rs.MoveNext())
        links << QString("%1:%2/%3/%4")
                     .arg(rs.Value(0).toInt())
                     .arg(rs.Value(1).toString(), rs.Value(2).toString(), rs.Value(3).toString());
    // Row 4 is a street row with links of every kind (the points take its item name); row 12 has none.
    EXPECT_EQ(links, QStringList({"0://", QString::fromUtf8("4:道路幅員/道路幅員/n"), "12://"}));
}

TEST_F(TemplateTableRefresh, AnExistingFactorItemSetIsLeftAloneWithItsStamp) {
    CreateDb_SI_YOU_3(kihon() + "/SI_YOU_3.MDB");
    // The set exists but is empty. Its mere presence stops the refresh, which neither fills it nor
    // moves the stamp forward.
    CreateDb_SI_YOU_4(kihon() + "/SI_YOU_4.MDB");
    addGroup("s", 83, {0});
    setStamp("201500010001");
    RefreshYou34FromKihon(QString());
    EXPECT_EQ(stamp(), "201500010001");
    EXPECT_TRUE(rows("SI_YOU_4.MDB", "s").isEmpty());
}

TEST_F(TemplateTableRefresh, ItemNamesAndFileTypeAreGivenOnce) {
    // An older template without the item-name column.
    {
        Database db = Database::CreateDatabase(kihon() + "/SI_YOU_3.MDB");
        db.CreateTableDef({QString::fromUtf8("サブテーブル1"),
                           0,
                           {FieldDef::Text(QString::fromUtf8("書式名"), 100),
                            FieldDef::Of(QString::fromUtf8("行番号"), DbType::Double),
                            FieldDef::Text(QString::fromUtf8("比準項目"), 100)},
                           {}});
        // Rows 32 and 65 have fixed names to receive, while row 70 shows that another row gets the
        // new column without a name.
        for (int r : {32, 65, 70})
            db.Execute(QString::fromUtf8("INSERT INTO サブテーブル1 (書式名, 行番号, 比準項目) VALUES ('x', ?, 'i')"),
                       {r});
        db.Close();
    }
    AddItemNameToKihonYou3();
    EXPECT_EQ(Db_GetFileType(kihon() + "/SI_YOU_3.MDB"), "SI_YOU3");
    QMap<int, QString> r = rows("SI_YOU_3.MDB", "x");
    EXPECT_EQ(r[32], QString::fromUtf8("i|【街路条件その他】"));
    EXPECT_EQ(r[65], QString::fromUtf8("i|【行政的条件その他】"));
    EXPECT_EQ(r[70], "i|");
    // The file found done is not opened again while it stays as it is.
    const QString you3 = kihon() + "/SI_YOU_3.MDB";
    EXPECT_EQ(ReadIni("SI_YOU_3.MDB", "ItemNamesChecked", kihon() + "/Vovov.ini"), FileFingerprint(you3));
    // Taken after the checks above, since rows() opens the database itself and would count.
    const long opens = Database::OpensForTests();
    AddItemNameToKihonYou3();
    EXPECT_EQ(Database::OpensForTests(), opens);

    {
        Database db = Database::OpenDatabase(kihon() + "/SI_YOU_3.MDB");
        // Names already in place must survive another call, so row 32 has to read "kept" and not
        // its standard name.
        db.Execute(QString::fromUtf8("UPDATE サブテーブル1 SET 項目名 = 'kept'"));
        db.Close();
    }
    AddItemNameToKihonYou3();
    EXPECT_EQ(rows("SI_YOU_3.MDB", "x")[32], "i|kept");
}

// The stamp decides for both refreshes: empty (a fresh installation) changes nothing, a current one or a missing
// table changes nothing; a conversion replaces an older backup and reads the settings again.
TEST_F(TemplateTableRefresh, StampDecidesWhatTheRefreshesDo) {
    int reloads = 0;
    SetSettingsReload([&] { ++reloads; });
    // The hook set above refers to the local counter. The destructor puts the real reload back
    // even when the test ends early, so the hook never outlives what it refers to.
    const struct Restore {
        ~Restore() { InstallSettingsReload(); }
    } restore;
    const auto you3Groups = [&] { return rows("SI_YOU_3.MDB", "old").keys(); };

    // No table yet, an old stamp: nothing happens, the stamp stays.
    setStamp("200600010001");
    RefreshYou3FromKihon(QString());
    RefreshYou34FromKihon(QString());
    EXPECT_EQ(stamp(), "200600010001");
    EXPECT_FALSE(QFile::exists(kihon() + "/SI_YOU_4.MDB"));
    EXPECT_EQ(reloads, 0);

    CreateDb_SI_YOU_3(kihon() + "/SI_YOU_3.MDB");
    addGroup("old", 73, {0, 32, 65});
    // The first stamp is exactly the conversion's own, the second far later. A group with the old
    // count of 73 is present both times, so it is the stamp alone that prevents the conversion.
    for (const char *current : {"200700080001", "209900010001"}) {
        setStamp(current);
        RefreshYou3FromKihon(QString());
        EXPECT_EQ(you3Groups(), QList<int>({0, 32, 65})) << current;
    }
    EXPECT_EQ(reloads, 0);

    // An empty stamp: nothing to convert. The template folder's stamp is left for the installer to write;
    // another folder gets the program's version.
    setStamp("");
    RefreshYou3FromKihon(QString());
    RefreshYou34FromKihon(QString());
    EXPECT_EQ(you3Groups(), QList<int>({0, 32, 65}));
    EXPECT_FALSE(QFile::exists(kihon() + "/SI_YOU_4.MDB"));
    EXPECT_EQ(stamp(), "");
    // Each of the two refreshes read the settings again although neither had anything to convert.
    EXPECT_EQ(reloads, 2);
    QDir().mkpath(path("DATA/0001"));
    for (const auto refresh : {RefreshYou3FromKihon, RefreshYou34FromKihon}) {
        // Removed before each call, so that each refresh has to write the stamp itself and cannot
        // profit from the one before.
        QFile::remove(path("DATA/0001/QvSystem.ini"));
        refresh(path("DATA/0001"));
        EXPECT_FALSE(ReadIni(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ"), "Data\\kihon", path("DATA/0001/QvSystem.ini")).isEmpty());
    }
    EXPECT_EQ(reloads, 4);

    // No database at all. Reading rows from the backup afterwards therefore proves that it was
    // replaced, and the old row numbers 0, 32 and 65 show that it was taken before the conversion.
    writeFile("DATA/KIHON/SI_YOU_3_OLD.MDB", "older backup");
    setStamp("200600010001");
    RefreshYou3FromKihon(QString());
    EXPECT_EQ(you3Groups(), QList<int>({0, 73}));
    EXPECT_EQ(rows("SI_YOU_3_OLD.MDB", "old").keys(), QList<int>({0, 32, 65}));
    EXPECT_EQ(reloads, 5);
}

// Each database the folder holds gets the word fixed under its own date; one it lacks gets no stamp.
TEST_F(TemplateTableRefresh, CoverageWordIsFixedInTheFilesTheFolderHolds) {
    const std::pair<const char *, const char *> present[] = {{"SI_YOU_3.MDB", "20190531"}, {"SI_12.MDB", "20190716"}};
    for (const auto &[name, date] : present) {
        Database db = Database::CreateDatabase(kihon() + "/" + name);
        // Table and field have names found nowhere else in these tests, and the word stands inside
        // a longer value, so the fix has to search the contents: 指定建ぺい率 becomes 指定建蔽率.
        db.CreateTableDef({QString::fromUtf8("表"), 0, {FieldDef::Text(QString::fromUtf8("条件"), 20)}, {}});
        db.Execute(QString::fromUtf8("INSERT INTO 表 (条件) VALUES ('指定建ぺい率')"));
        db.Close();
    }
    FixCoverageWordInFolder(kihon(), -1);
    for (const auto &[name, date] : present) {
        EXPECT_EQ(ReadSchemaStamp(kihon(), name), date) << name;
        Database db = Database::OpenDatabase(kihon() + "/" + name);
        Recordset rs = db.OpenRecordset(QString::fromUtf8("SELECT 条件 FROM 表"));
        EXPECT_EQ(rs.Value(0).toString(), QString::fromUtf8("指定建蔽率")) << name;
    }
    for (const char *absent : {"SI_HJN.MDB", "SI_YOU_4.MDB", "SI_T01.MDB"})
        EXPECT_EQ(ReadSchemaStamp(kihon(), absent), "") << absent;
}

// A factor-item set that failed half-way is not kept: it would stop every later refresh with the pairs it lacks.
TEST_F(TemplateTableRefresh, AFactorItemSetLeftHalfMadeIsMadeAgain) {
    CreateDb_SI_YOU_3(kihon() + "/SI_YOU_3.MDB");
    addGroup("a", 83, {0, 1});
    addGroup("b", 83, {0, 1});
    setStamp("201500010001");
    const struct Restore {
        ~Restore() { InstallFactorSetDefaults(); }
    } restore;
    // Stands in for the lookup of the default links: style "a" gets empty links, style "b" fails,
    // so the set breaks off while it is being made.
    SetFactorSetDefaults([](const QString &folder, const QString &, const QString &style) -> FactorSetLinks {
        if (style == "b")
            throw DbError::make(dberr::CannotOpen, folder);
        return {};
    });
    EXPECT_THROW(RefreshYou34FromKihon(QString()), DbError);
    EXPECT_FALSE(QFile::exists(kihon() + "/SI_YOU_4.MDB"));
    // File and stamp must both be as before the call. A leftover file would block the next
    // attempt, and so would a stamp that had moved on.
    EXPECT_EQ(stamp(), "201500010001");

    InstallFactorSetDefaults();
    RefreshYou34FromKihon(QString());
    EXPECT_EQ(rows("SI_YOU_4.MDB", "a").keys(), QList<int>({0, 1}));
    EXPECT_EQ(rows("SI_YOU_4.MDB", "b").keys(), QList<int>({0, 1}));
    EXPECT_GE(stamp(), "201600060023");
}
