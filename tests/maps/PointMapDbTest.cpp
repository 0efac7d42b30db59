#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "maps/PointMapDb.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/registry/SettingsStore.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class PointMapDbTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        workFile().glFileNo = 2;
        QDir().mkpath(path(QStringLiteral("data/0002")));
        folder = path(QStringLiteral("pm"));
    }
    static PointMapRecord point(const QString &name, const QString &name2) {
        PointMapRecord p;
        p.prefCode = 13;
        p.cityCode = 101;
        p.line = QStringLiteral("山手線");
        p.name = name;
        p.name2 = name2;
        p.location = QStringLiteral("丸の内1");
        p.lat = 35.68;
        p.lon = 139.76;
        return p;
    }
    QString folder;
};

TEST_F(PointMapDbTest, FilesByKindLieInThePointMapFolder) {
    EXPECT_TRUE(WorkFolderPointFolder().endsWith(QStringLiteral("data/0002/PointMap")));
    for (const auto &[kind, file] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("駅"), QStringLiteral("PM_001.MDB")},
             {QStringLiteral("バス停"), QStringLiteral("PM_002.MDB")},
             {QStringLiteral("公共施設"), QStringLiteral("PM_003.MDB")},
             {QStringLiteral("商業施設"), QStringLiteral("PM_004.MDB")},
             {QStringLiteral("圏域の中心"), QStringLiteral("PM_004.MDB")},
             {QStringLiteral("幹線道路"), QStringLiteral("PM_004.MDB")},
             {QStringLiteral("その他"), QStringLiteral("PM_005.MDB")},
             {QStringLiteral("病院"), QString()}})
        EXPECT_EQ(PointMapDbFileName(kind), file) << kind.toStdString();
    // Ours lie beside the point-map program's files, never in their place.
    EXPECT_EQ(OwnPointDbFileName(QStringLiteral("その他")), QStringLiteral("PM_005_DOZA.MDB"));
    EXPECT_EQ(OwnPointDbFileName(QStringLiteral("病院")), QString());
    EXPECT_EQ(PointMapDbPath(folder, QStringLiteral("駅")), folder + QStringLiteral("/DATA/PM_001_DOZA.MDB"));
    EXPECT_EQ(ProgramPointDbPath(folder, QStringLiteral("駅")), folder + QStringLiteral("/DATA/PM_001.MDB"));
    EXPECT_EQ(ProgramPointDbPath(QString(), QStringLiteral("駅")), QString());
    EXPECT_EQ(PointMapProgramFolder(), QStringLiteral("C:\\Vestrel\\VaRizadIdu"));
    ASSERT_TRUE(SaveSetting(QStringLiteral("Vestrel"), QStringLiteral("VaRizadIdu"), QStringLiteral("AppPath"),
                            QStringLiteral("/opt/pm")));
    EXPECT_EQ(PointMapProgramFolder(), QStringLiteral("/opt/pm"));
}

TEST_F(PointMapDbTest, FirstSaveCreatesTheFileAndLaterPointsGetTheNextCode) {
    const QString kind = QStringLiteral("圏域の中心");
    const QString file = PointMapDbPath(folder, kind);
    EXPECT_EQ(NextPointCode(file), 1);
    PointMapRecord a = point(QStringLiteral("中心A"), QString());
    ASSERT_TRUE(SavePointRecord(folder, kind, a));
    EXPECT_EQ(a.code, 1);
    ASSERT_TRUE(FileExists(file));
    {
        Database db = Database::OpenDatabase(file);
        const TableDef t = db.GetTableDef(QStringLiteral("マスタ"));
        EXPECT_EQ(t.fields.size(), 15u);
        ASSERT_NE(t.index(QStringLiteral("IDX1")), nullptr);
        EXPECT_TRUE(t.index(QStringLiteral("IDX1"))->primary);
        ASSERT_NE(t.index(QStringLiteral("IDX2")), nullptr);
        EXPECT_EQ(t.index(QStringLiteral("IDX2"))->fields.size(), 6);
    }
    PointMapRecord b = point(QStringLiteral("中心B"), QString());
    ASSERT_TRUE(SavePointRecord(folder, kind, b));
    EXPECT_EQ(b.code, 2);
    EXPECT_EQ(NextPointCode(file), 3);

    // A 商業施設 search reads the same file, whatever the kind.
    const auto found = ReadPointsInBox(PointMapDbPath(folder, QStringLiteral("商業施設")), 35.7, 35.6, 139.8, 139.7,
                                       false, 0, 0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].kind, kind);
    EXPECT_EQ(found[0].rowNo, 0);
    EXPECT_EQ(found[1].name, QStringLiteral("中心B"));
    EXPECT_TRUE(ReadPointsInBox(file, 35.0, 35.1, 139.0, 139.1, false, 0, 0).empty());
    EXPECT_TRUE(ReadPointsInBox(file, 35.6, 35.7, 139.7, 139.8, true, 13, 102).empty());
}

TEST_F(PointMapDbTest, DuplicatesAreTheSameCodesKindAndNames) {
    const QString kind = QStringLiteral("駅");
    const QString file = PointMapDbPath(folder, kind);
    EXPECT_FALSE(PointExists(file, kind, point(QStringLiteral("東京"), QStringLiteral("北口")), 0));
    PointMapRecord a = point(QStringLiteral("東京"), QStringLiteral("北口"));
    ASSERT_TRUE(SavePointRecord(folder, kind, a));
    EXPECT_TRUE(PointExists(file, kind, point(QStringLiteral("東京"), QStringLiteral("北口")), 0));
    EXPECT_FALSE(PointExists(file, kind, point(QStringLiteral("東京"), QStringLiteral("南口")), 0));
    EXPECT_FALSE(PointExists(file, kind, point(QStringLiteral("東京"), QStringLiteral("北口")), a.code));
    EXPECT_FALSE(PointExists(file, QString(), a, 0));
    // Quotes in a name are data, not statement text.
    EXPECT_FALSE(PointExists(file, kind, point(QStringLiteral("x' OR '1'='1"), QStringLiteral("北口")), 0));

    // Changing a stored point keeps its code and its row number.
    a.location = QStringLiteral("丸の内2");
    ASSERT_TRUE(SavePointRecord(folder, kind, a));
    EXPECT_EQ(a.code, 1);
    const auto all = ReadPointsInBox(file, 0, 90, 0, 180, false, 0, 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].location, QStringLiteral("丸の内2"));

    EXPECT_EQ(DuplicateMessage(kind),
              QStringLiteral("同一の駅名は登録出来ません。\n駅名2に区分を入力してください。\n（例）北口／南口"));
    EXPECT_TRUE(DuplicateMessage(QStringLiteral("バス停")).endsWith(QStringLiteral("（例）上り／下り")));
    EXPECT_TRUE(DuplicateMessage(QStringLiteral("その他")).startsWith(QStringLiteral("同一の施設名")));
}

TEST_F(PointMapDbTest, RowsAreSavedWithTheirCodeAndDeleted) {
    const QString kind = QStringLiteral("バス停");
    GridModel grid;
    grid.SetMaxCols(15);
    grid.SetMaxRows(1);
    EXPECT_TRUE(SavePointRow(grid, 0, folder, kind)); // nothing to do
    CopyPointToRow(grid, 1, point(QStringLiteral("駅前"), QStringLiteral("上り")));
    EXPECT_EQ(grid.GetText(PointCol::Mark, 1), QStringLiteral("★"));
    ASSERT_TRUE(SavePointRow(grid, 1, folder, kind));
    EXPECT_EQ(grid.GetText(PointCol::FCode, 1), QStringLiteral("1"));
    const QString file = PointMapDbPath(folder, kind);
    EXPECT_TRUE(DeletePointRecord(file, kind, 0));
    EXPECT_EQ(ReadPointsInBox(file, 0, 90, 0, 180, false, 0, 0).size(), 1u);
    EXPECT_TRUE(DeletePointRecord(file, kind, 1));
    EXPECT_TRUE(ReadPointsInBox(file, 0, 90, 0, 180, false, 0, 0).empty());
}

// A master that is there but cannot be read fails the save: no point is stored without its names.
TEST_F(PointMapDbTest, AnUnreadableCodeMasterFailsTheSave) {
    folders().gszCaseMasterPath = path(QStringLiteral("MASTER"));
    QDir().mkpath(path(QStringLiteral("MASTER")));
    const auto masterWithoutTable = [&](const QString &name) {
        // Reading a name from it fails with a database error.
        Database db;
        Create_MasterDB(1, 4, path(QStringLiteral("MASTER/") + name), db);
        ASSERT_TRUE(DB_Open(db, path(QStringLiteral("MASTER/") + name)));
        db.Execute(QStringLiteral("DROP TABLE マスタ"));
        DB_Close(db);
    };
    const QString kind = QStringLiteral("駅");
    for (const QString name : {QStringLiteral("MST_002.MDB"), QStringLiteral("MST_003_13.MDB")}) {
        SCOPED_TRACE(name.toStdString());
        QDir(path(QStringLiteral("MASTER"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("MASTER")));
        masterWithoutTable(name);
        PointMapRecord p = point(QStringLiteral("東京"), QString());
        bool saved = true;
        EXPECT_NO_THROW(saved = SavePointRecord(folder, kind, p));
        EXPECT_FALSE(saved);
        EXPECT_EQ(p.code, 0);
        EXPECT_TRUE(ReadPointsInBox(PointMapDbPath(folder, kind), 0, 90, 0, 180, false, 0, 0).empty());
    }
    // Without the masters the point is stored with empty names.
    QDir(path(QStringLiteral("MASTER"))).removeRecursively();
    PointMapRecord p = point(QStringLiteral("東京"), QString());
    EXPECT_TRUE(SavePointRecord(folder, kind, p));
    EXPECT_EQ(ReadPointsInBox(PointMapDbPath(folder, kind), 0, 90, 0, 180, false, 0, 0).size(), 1u);
}

TEST_F(PointMapDbTest, AFolderThatCannotBeMadeStopsTheSave) {
    writeFile(QStringLiteral("pm"), "a file in the folder's place");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("DATAが作成できないため保存できません！"));
    PointMapRecord p = point(QStringLiteral("A"), QString());
    EXPECT_FALSE(SavePointRecord(folder, QStringLiteral("駅"), p));
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].buttons & 0xF0, int(vbCritical));
}

TEST_F(PointMapDbTest, WithoutAWorkFilePointsAreKeptAndNoFolderOrARelativeOneKeepsNothing) {
    workFile().glFileNo = 0;
    EXPECT_EQ(WorkFolderPointFolder(), QString());
    PointMapRecord p = point(QStringLiteral("A"), QString());
    ASSERT_TRUE(SavePointRecord(folder, QStringLiteral("駅"), p));
    EXPECT_EQ(ReadKindPoints(folder, QStringLiteral("駅"), 0, 90, 0, 180, false, 0, 0).size(), 1u);
    EXPECT_FALSE(QDir(path(QStringLiteral("data/0000"))).exists());

    // No folder named: told, nothing written; a folder that is no absolute path would land beside the
    // current folder and is one that cannot be made.
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("VaRizadIduの場所を指定してください！"));
    boxes.answer(vbOK, QStringLiteral("C:\\Vestrel\\VaRizadIdu/DATAが作成できないため保存できません！"));
    PointMapRecord q = point(QStringLiteral("B"), QString());
    EXPECT_FALSE(SavePointRecord(QString(), QStringLiteral("駅"), q));
    EXPECT_FALSE(SavePointRecord(PointMapProgramFolder(), QStringLiteral("駅"), q));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QDir(QStringLiteral("DATA")).exists());
    EXPECT_FALSE(QDir(QStringLiteral("C:")).exists());
    // The search's reader has no file to read and no failure to report.
    bool ok = false;
    EXPECT_TRUE(ReadKindPoints(QString(), QStringLiteral("駅"), 0, 90, 0, 180, false, 0, 0, &ok).empty());
    EXPECT_TRUE(ok);
}

TEST_F(PointMapDbTest, StoredFieldsInTheirOrderAndAFileThatCannotBeMade) {
    folders().gszCaseMasterPath = path(QStringLiteral("MASTER"));
    QDir().mkpath(path(QStringLiteral("MASTER")));
    const auto master = [this](const QString &file, double code, const QString &name) {
        Database db = Database::CreateDatabase(path(QStringLiteral("MASTER/") + file));
        db.CreateTableDef({QStringLiteral("マスタ"), 0,
                           {FieldDef::Of(QStringLiteral("コード"), DbType::Double), FieldDef::Text(QStringLiteral("内容"), 255),
                            FieldDef::Text(QStringLiteral("印刷内容"), 255)},
                           {{QStringLiteral("IDX1"), {QStringLiteral("コード")}, true, true}}});
        db.Execute(QStringLiteral("INSERT INTO マスタ (コード, 内容, 印刷内容) VALUES (?, ?, ?)"), {code, name, name + QStringLiteral("*")});
        db.Close();
    };
    master(QStringLiteral("MST_002.MDB"), 13, QStringLiteral("東京都"));
    master(QStringLiteral("MST_003_13.MDB"), 101, QStringLiteral("千代田区"));
    const QString kind = QStringLiteral("公共施設");
    PointMapRecord p = point(QStringLiteral("区役所"), QStringLiteral("本庁舎"));
    ASSERT_TRUE(SavePointRecord(folder, kind, p));
    const QString file = PointMapDbPath(folder, kind);
    {
        Database db = Database::OpenDatabase(file);
        QStringList names;
        for (const FieldDef &f : db.GetTableDef(QStringLiteral("マスタ")).fields)
            names << f.name;
        EXPECT_EQ(names.join(QLatin1Char(',')),
                  QStringLiteral("F_CODE,行番号,大分類,小分類,内容,内容2,転送内容,所在,緯度,経度,規定チェック,県コード,県名,"
                                 "市区町村コード,市区町村名"));
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM マスタ"), RecordsetType::Snapshot);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(Nz_Str(rs.Value(QStringLiteral("大分類"))), kind);
        EXPECT_EQ(Nz_Str(rs.Value(QStringLiteral("転送内容"))), QStringLiteral("区役所"));
        EXPECT_EQ(Nz_Str(rs.Value(QStringLiteral("県名"))), QStringLiteral("東京都"));
        EXPECT_EQ(Nz_Str(rs.Value(QStringLiteral("市区町村名"))), QStringLiteral("千代田区*")); // 印刷内容
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("規定チェック"))), 0);
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("緯度"))), 35.68);
        rs.Close();
        // A row number given by the point-map program stays when the point is changed here.
        db.Execute(QStringLiteral("UPDATE マスタ SET 行番号 = 7"));
        db.Close();
    }
    p.name2 = QStringLiteral("別館");
    ASSERT_TRUE(SavePointRecord(folder, kind, p));
    const auto all = ReadPointsInBox(file, 0, 90, 0, 180, false, 0, 0);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].rowNo, 7);
    EXPECT_EQ(all[0].name2, QStringLiteral("別館"));

    // A folder in the file's place: the file cannot be made, nothing is saved.
    QDir().mkpath(PointMapDbPath(folder, QStringLiteral("その他")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("[") + PointMapDbPath(folder, QStringLiteral("その他")) +
                           QStringLiteral("] ファイルが作成できません！"));
    PointMapRecord q = point(QStringLiteral("A"), QString());
    EXPECT_FALSE(SavePointRecord(folder, QStringLiteral("その他"), q));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
