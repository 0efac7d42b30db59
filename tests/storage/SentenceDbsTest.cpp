/*
 * Checks the creators of the smaller databases: setting lists, sentence masters, the form state
 * store and the drawing list. The fixture gives each family its own folder. The tests create a
 * file, compare its tables, fields and indexes with a written-out layout, and then look for the
 * marker in VovovLock.Ini. The setting and sentence files must have no marker, while the form
 * state and drawing files must have one. Kinds a creator does not know have to pass quietly
 * without making a file.
 */
#include <QDir>
#include <QFileInfo>

#include "common/IniFiles.h"
#include "storage/CreatedLayoutCheck.h"
#include "storage/SentenceDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using namespace doza::test;

namespace sentence_dbs_test {

class SentenceDbs : public TestEnv {
protected:
    // The four paths have to be set before the loop reads them back to make the folders, and the
    // base SetUp has to come before both.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
        folders().gszCaseSentencePath = path("BUN");
        folders().gszLotSentencePath = path("BUN_SI");
        folders().gszDataPath = path("DATA");
        for (const QString &f : {folders().gszCaseMasterPath, folders().gszCaseSentencePath,
                                 folders().gszLotSentencePath, folders().gszDataPath})
            QDir().mkpath(f);
    }
    static QString join(const QString &folder, const char *name) { return folder + u'/' + QString::fromUtf8(name); }
    // Reads the Ver entry filed under the file name; empty means that none was written.
    static QString marker(const QString &folder, const char *name) {
        return ReadIni(QString::fromUtf8(name), QStringLiteral("Ver"), folder + QStringLiteral("/VovovLock.Ini"));
    }
};

// Turns a table into a list of name:type:size texts, so two files can be compared with one
// EXPECT_EQ and a mismatch is readable. Defaults and indexes are not part of the result.
QStringList Shape(const QString &file, const QString &table) {
    Database db = Database::OpenDatabase(file);
    QStringList out;
    for (const FieldDef &f : db.GetTableDef(table).fields)
        out << QStringLiteral("%1:%2:%3").arg(f.name).arg(static_cast<int>(f.type)).arg(f.size);
    db.Close();
    return out;
}

TEST_F(SentenceDbs, SettingListsByKind) {
    const QString t = QStringLiteral("設定事項");
    // These expected spots are shared by the cases below, so a change here applies to all four
    // files.
    const FieldSpot row{t, QStringLiteral("行番号"), DbType::Double, 0, kZeroDefault, false};
    const FieldSpot value{t, QStringLiteral("内容"), DbType::Double, 0, kZeroDefault, false};
    const FieldSpot name{t, QStringLiteral("名前"), DbType::Text, 40, kNoDefault, true};
    const IndexSpot key{t, QStringLiteral("IDX1"), Split("行番号"), true, true};
    // Kind 3 appears twice with different file names, which shows that the layout follows the kind
    // and not the name.
    const struct {
        int kind;
        const char *file;
        Layout layout;
    } cases[] = {
        {1, "SET_001.MDB", {{t}, {2}, {row, value}, {key}, {}}},
        {2, "SET_002.MDB", {{t}, {3}, {row, value, name}, {key}, {}}},
        {3, "SET_003.MDB", {{t}, {3}, {row, value, name}, {key}, {}}},
        {3, "SET_004.MDB", {{t}, {3}, {row, value, name}, {key}, {}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        Database db;
        Create_SettingDB(c.kind, join(folders().gszCaseMasterPath, c.file), db);
        // The creator closes the handle itself, and ExpectLayout is then given the path alone.
        EXPECT_FALSE(db.IsOpen());
        ExpectLayout(join(folders().gszCaseMasterPath, c.file), c.layout);
        EXPECT_TRUE(marker(folders().gszCaseMasterPath, c.file).isEmpty());
    }
    // Kinds 2 and 3 have to stay identical in field order, types and sizes, which the spot checks
    // above do not cover by themselves.
    EXPECT_EQ(Shape(join(folders().gszCaseMasterPath, "SET_002.MDB"), t),
              Shape(join(folders().gszCaseMasterPath, "SET_003.MDB"), t));

    Database db;
    // Kind 4 is unknown. The call must return without throwing, as an exception would fail the
    // test, and the folder must stay without the file.
    Create_SettingDB(4, join(folders().gszCaseMasterPath, "SET_005.MDB"), db);
    EXPECT_FALSE(QFileInfo::exists(join(folders().gszCaseMasterPath, "SET_005.MDB")));
}

TEST_F(SentenceDbs, SentenceMastersKeepTitlesUniqueAndRowNumbersFree) {
    // The table name is left empty here and filled in for each case, because the two creators use
    // different table names.
    const FieldSpot title{{}, QStringLiteral("タイトル"), DbType::Text, 20, kNoDefault, true};
    const FieldSpot row{{}, QStringLiteral("行番号"), DbType::Double, 0, kNoDefault, false};
    const struct {
        const char *label;
        // Both creators take kind, length, path and database in the same order, so one pointer
        // type lets a single loop drive them.
        void (*create)(int, int, const QString &, Database &);
        QString folder;
        const char *file;
        const char *table;
        int kind;
        // The length matters for kind 1, where 199 and 60 become the width of the text. With kind
        // 2 the body is a Memo of size 0 whether the length passed is 200 or 0.
        int len;
        DbType bodyType;
        int bodySize;
    } cases[] = {
        {"case, text", Create_BunshoDB, folders().gszCaseSentencePath, "BUN_001.MDB", "文章", 1, 199, DbType::Text,
         199},
        {"case, memo", Create_BunshoDB, folders().gszCaseSentencePath, "BUN_002.MDB", "文章", 2, 200, DbType::Memo, 0},
        {"lot, memo", CreateDb_Bun, folders().gszLotSentencePath, "sibn_011.MDB", "主テーブル", 2, 0, DbType::Memo, 0},
        {"lot, text", CreateDb_Bun, folders().gszLotSentencePath, "sibn_012.MDB", "主テーブル", 1, 60, DbType::Text,
         60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString t = QString::fromUtf8(c.table);
        const QString file = join(c.folder, c.file);
        Database db;
        c.create(c.kind, c.len, file, db);
        EXPECT_FALSE(db.IsOpen());
        // Copies are taken because the shared spots are const and have no table name yet.
        FieldSpot ti = title, ro = row;
        ti.table = ro.table = t;
        // Three fields, of which the body is the one that varies. IDX1 makes the title the primary
        // key, while IDX2 orders by row number and is not unique.
        ExpectLayout(file, {{t},
                            {3},
                            {ti, {t, QStringLiteral("内容"), c.bodyType, c.bodySize, kNoDefault, true}, ro},
                            {{t, QStringLiteral("IDX1"), Split("タイトル"), true, true},
                             {t, QStringLiteral("IDX2"), Split("行番号,タイトル"), false, false}},
                            {}});
        EXPECT_TRUE(marker(c.folder, c.file).isEmpty());

        db = Database::OpenDatabase(file);
        const QString insert = QStringLiteral("INSERT INTO [%1] (タイトル, 内容, 行番号) VALUES (?, ?, ?)").arg(t);
        db.Execute(insert, {QStringLiteral("眺望"), QStringLiteral("良好"), 1.0});
        // Has the same row number, 1, as the row before it. This has to be accepted, since IDX2
        // allows repeats.
        db.Execute(insert, {QStringLiteral("日照"), QStringLiteral("普通"), 1.0});
        try {
            // The body and the row number are new and the title alone repeats, so the refusal has
            // to come from IDX1.
            db.Execute(insert, {QStringLiteral("眺望"), QStringLiteral("別"), 2.0});
            ADD_FAILURE() << "repeated title accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number, dberr::DuplicateKey);
        }
        // The handle is closed before the loop goes on to the next file.
        db.Close();
    }

    Database db;
    // Kind 3 and, on the next line, kind 0 lie on either side of the accepted 1 and 2. Neither
    // call may throw or leave a file.
    Create_BunshoDB(3, 20, join(folders().gszCaseSentencePath, "BUN_009.MDB"), db);
    CreateDb_Bun(0, 20, join(folders().gszLotSentencePath, "sibn_009.MDB"), db);
    EXPECT_FALSE(QFileInfo::exists(join(folders().gszCaseSentencePath, "BUN_009.MDB")));
    EXPECT_FALSE(QFileInfo::exists(join(folders().gszLotSentencePath, "sibn_009.MDB")));
}

TEST_F(SentenceDbs, FormStateDatabaseKeysEveryFieldButTheValue) {
    const QString text = QStringLiteral("文字テーブル");
    const QString num = QStringLiteral("数値テーブル");
    const QString ssText = QStringLiteral("SS文字テーブル");
    const QString ssNum = QStringLiteral("SS数値テーブル");
    // Six fields form this key; with データ added they make the 7 fields of the plain tables.
    const QStringList single = Split("項目,番号1,番号2,番号3,コントロール名,インデックス番号");
    // The grid key adds row and column, so it has 8 fields and the SS tables have 9.
    const QStringList grid = single + Split("行番号,列番号");
    const QString file = join(folders().gszDataPath, "SI_DENTAKU.MDB");
    Database db;
    Create_DentakuDB(file, db);
    EXPECT_FALSE(db.IsOpen());
    // The four tables differ in two ways: text or number in データ, and with or without a grid
    // position. In each, データ is the one field outside the primary key, so a control has one stored
    // value per key. The closing entry gives the full-width and half-width spelling of one field
    // together with a value.
    ExpectLayout(file, {{text, num, ssText, ssNum},
                        {7, 7, 9, 9},
                        {{text, QStringLiteral("項目"), DbType::Text, 20, kNoDefault, true},
                         {text, QStringLiteral("番号1"), DbType::Text, 60, kNoDefault, true},
                         {text, QStringLiteral("番号2"), DbType::Double, 0, kNoDefault, false},
                         {text, QStringLiteral("データ"), DbType::Text, 100, kNoDefault, true},
                         {num, QStringLiteral("データ"), DbType::Double, 0, kNoDefault, false},
                         {ssText, QStringLiteral("列番号"), DbType::Double, 0, kNoDefault, false},
                         {ssText, QStringLiteral("データ"), DbType::Text, 100, kNoDefault, true},
                         {ssNum, QStringLiteral("データ"), DbType::Double, 0, kNoDefault, false}},
                        {{text, QStringLiteral("IDX1"), single, true, true},
                         {num, QStringLiteral("IDX1"), single, true, true},
                         {ssText, QStringLiteral("IDX1"), grid, true, true},
                         {ssNum, QStringLiteral("IDX1"), grid, true, true}},
                        {{text, QStringLiteral("番号１"), QStringLiteral("番号1"), QStringLiteral("A-1")}}});
    // Unlike the setting and sentence files, this one must leave its marker in the data folder.
    EXPECT_EQ(marker(folders().gszDataPath, "SI_DENTAKU.MDB"), QStringLiteral("20260331"));
}

TEST_F(SentenceDbs, DrawingListCarriesNoPasswordAndHasItsMarker) {
    const QString t = QStringLiteral("図形１");
    // The creator receives no kind, so both names must give the same layout, each with a marker
    // under its own name.
    for (const char *name : {"SI_MAP.MDB", "KO_MAP.MDB"}) {
        SCOPED_TRACE(name);
        const QString file = join(folders().gszDataPath, name);
        Database db;
        Create_MapDB(file, db);
        EXPECT_FALSE(db.IsOpen());
        // The key covers four of the six fields, and 地形図 lies outside it. The last entry pairs the
        // two spellings of 管理番号２ with the number 7.0.
        ExpectLayout(file, {{t},
                            {6},
                            {{t, QStringLiteral("事例区分"), DbType::Text, 30, kNoDefault, true},
                             {t, QStringLiteral("管理番号"), DbType::Text, 40, kNoDefault, true},
                             {t, QStringLiteral("管理番号１"), DbType::Double, 0, kNoDefault, false},
                             {t, QStringLiteral("地形図"), DbType::Text, 60, kNoDefault, true}},
                            {{t, QStringLiteral("IDX1"), Split("事例区分,管理番号,管理番号１,管理番号２"), true, true}},
                            {{t, QStringLiteral("管理番号2"), QStringLiteral("管理番号２"), 7.0}}});
        EXPECT_EQ(marker(folders().gszDataPath, name), QStringLiteral("20260331"));
    }
}

} // namespace sentence_dbs_test
