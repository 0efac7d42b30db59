// The points of the point-map folder: the point-map program's own Access files only read, ours beside them,
// and the points earlier versions kept in a work folder carried over once.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/Paths.h"
#include "maps/PointMapDb.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// Answers "マスタ" of any file from rows held here; counts the reads.
class StandInPointFiles : public ForeignMdbReader {
public:
    std::vector<QVariantMap> rows;
    QStringList read;
    bool ReadTable(const QString &path, const QString &table, std::vector<QVariantMap> &out) override {
        read << path;
        if (table != U("マスタ"))
            return false;
        out = rows;
        return true;
    }
};

QVariantMap programPoint(double code, double rowNo, const char *kind, const char *name, const char *name2, double lat,
                         double lon) {
    return {{U("F_CODE"), code},       {U("行番号"), rowNo},          {U("大分類"), U(kind)},
            {U("小分類"), U("鹿児島本線")}, {U("内容"), U(name)},         {U("内容2"), U(name2)},
            {U("所在"), QVariant()},    {U("緯度"), lat},             {U("経度"), lon},
            {U("県コード"), 40.0},       {U("市区町村コード"), 106.0}};
}

QByteArray digest(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

class PointMapSharedTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(U("data"));
        workFile().glFileNo = 4;
        QDir().mkpath(path(U("data/0004")));
        folder = path(U("pm"));
        QDir().mkpath(folder + U("/DATA"));
        reader = std::make_shared<StandInPointFiles>();
        previous = SetForeignMdbReader(reader);
    }
    void TearDown() override {
        SetForeignMdbReader(previous);
        TestEnv::TearDown();
    }
    // The point-map program's station file: an Access header, its rows answered by the stand-in reader.
    QString programFile() {
        writeFile(U("pm/DATA/PM_001.MDB"), QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(4096, '\0'));
        return path(U("pm/DATA/PM_001.MDB"));
    }
    static PointMapRecord point(const char *name, const char *name2, double lat = 33.886, double lon = 130.882) {
        PointMapRecord p;
        p.prefCode = 40;
        p.cityCode = 106;
        p.line = U("鹿児島本線");
        p.name = U(name);
        p.name2 = U(name2);
        p.lat = lat;
        p.lon = lon;
        return p;
    }
    // A point file as earlier versions wrote it in the work folder: this program's format, the file's own name.
    void oldWorkFolderFile(const QString &file, const std::vector<std::pair<const char *, PointMapRecord>> &points) {
        const QString dir = WorkFolderPointFolder() + U("/DATA");
        QDir().mkpath(dir);
        ASSERT_TRUE(CreatePointDb(dir + u'/' + file));
        Database db = Database::OpenDatabase(dir + u'/' + file);
        double code = 1;
        for (const auto &[kind, p] : points)
            db.Execute(U("INSERT INTO マスタ (F_CODE, 行番号, 大分類, 小分類, 内容, 内容2, 転送内容, 所在, 緯度, 経度, "
                         "規定チェック, 県コード, 県名, 市区町村コード, 市区町村名) VALUES (?, 0, ?, ?, ?, ?, ?, '', ?, ?, 0, ?, "
                         "'福岡県', ?, '北九州市小倉北区')"),
                       {code++, U(kind), p.line, p.name, p.name2, p.name, p.lat, p.lon, p.prefCode, p.cityCode});
        db.Close();
    }
    std::vector<PointMapRecord> all(const char *kind) {
        return ReadKindPoints(folder, U(kind), 0, 90, 0, 180, false, 0, 0);
    }
    QString folder;
    std::shared_ptr<StandInPointFiles> reader;
    std::shared_ptr<ForeignMdbReader> previous;
};

TEST_F(PointMapSharedTest, ProgramPointsAreReadWithOursInRowOrderAndTheirFileIsNeverWritten) {
    const QString theirs = programFile();
    reader->rows = {programPoint(11, 2, "駅", "小倉", "北口", 33.8866, 130.8826),
                    programPoint(12, 1, "駅", "西小倉", "", 33.8862, 130.8744),
                    programPoint(13, 3, "駅", "", "", 33.8866, 130.8826),        // no name: not a point
                    programPoint(14, 4, "駅", "門司", "", 33.9, 130.9)};          // outside the box
    const QByteArray before = digest(theirs);
    PointMapRecord ours = point("小倉", "南口");
    ASSERT_TRUE(SavePointRecord(folder, U("駅"), ours));

    const auto found = ReadKindPoints(folder, U("駅"), 33.88, 33.89, 130.87, 130.89, false, 0, 0);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name2, U("南口")); // ours, row number 0
    EXPECT_FALSE(found[0].fromProgram);
    EXPECT_EQ(found[1].name, U("西小倉"));
    EXPECT_TRUE(found[1].fromProgram);
    EXPECT_EQ(found[1].code, 12);
    EXPECT_EQ(found[2].name2, U("北口"));
    EXPECT_EQ(found[2].location, QString()); // Null read as the empty text
    EXPECT_TRUE(ReadKindPoints(folder, U("駅"), 33.88, 33.89, 130.87, 130.89, true, 40, 101).empty());
    EXPECT_EQ(reader->read.size(), 2);
    EXPECT_TRUE(reader->read[0].endsWith(U("/DATA/PM_001.MDB")));

    // Their points count as stored ones for the duplicate check; a leave-out code is one of ours only.
    EXPECT_TRUE(KindPointExists(folder, U("駅"), point("小倉", "北口"), 0));
    EXPECT_TRUE(KindPointExists(folder, U("駅"), point("小倉", "北口"), 11));
    EXPECT_FALSE(KindPointExists(folder, U("バス停"), point("小倉", "北口"), 0));
    EXPECT_FALSE(KindPointExists(folder, U("駅"), point("小倉", "東口"), 0));

    // Saving and deleting ours leaves their file as it was; ours is a file of our own format beside it.
    ASSERT_TRUE(DeletePointRecord(PointMapDbPath(folder, U("駅")), U("駅"), ours.code));
    EXPECT_EQ(digest(theirs), before);
    EXPECT_TRUE(Database::IsPlainSqliteFile(PointMapDbPath(folder, U("駅"))));
    EXPECT_FALSE(IsAccessFile(PointMapDbPath(folder, U("駅"))));
}

TEST_F(PointMapSharedTest, AFileThatIsNoAccessFileOrHasNoTableGivesNoProgramPoints) {
    reader->rows = {programPoint(1, 1, "駅", "小倉", "", 33.8866, 130.8826)};
    writeFile(U("pm/DATA/PM_001.MDB"), "not a database");
    EXPECT_TRUE(ReadProgramPoints(folder, U("駅")).empty());
    EXPECT_TRUE(reader->read.isEmpty());

    // The real reader on a real Access file without "マスタ": no points, nothing told, the file unchanged.
    SetForeignMdbReader(nullptr);
    const QString fixture = QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb");
    QFile::remove(path(U("pm/DATA/PM_001.MDB")));
    ASSERT_TRUE(QFile::copy(fixture, path(U("pm/DATA/PM_001.MDB"))));
    const QByteArray before = digest(path(U("pm/DATA/PM_001.MDB")));
    MsgBoxResponder boxes;
    EXPECT_TRUE(ReadProgramPoints(folder, U("駅")).empty());
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(digest(path(U("pm/DATA/PM_001.MDB"))), before);
}

TEST_F(PointMapSharedTest, WorkFolderPointsAreCarriedOnceAndACarryThatFailedIsRetried) {
    oldWorkFolderFile(U("PM_001.MDB"), {{"駅", point("小倉", "北口")}, {"駅", point("小倉", "南口")}});
    oldWorkFolderFile(U("PM_004.MDB"), {{"商業施設", point("百貨店", "")}, {"幹線道路", point("小倉IC", "")}});
    const QString old = WorkFolderPointFolder() + U("/DATA/PM_001.MDB");

    // No folder to carry into yet: nothing carried, nothing marked.
    EXPECT_EQ(CarryWorkFolderPoints(WorkFolderPointFolder(), PointMapProgramFolder()), 0);
    EXPECT_TRUE(FileExists(old));

    // A carry cut short: one point was already written before.
    PointMapRecord north = point("小倉", "北口");
    ASSERT_TRUE(SavePointRecord(folder, U("駅"), north));
    EXPECT_EQ(CarryWorkFolderPoints(WorkFolderPointFolder(), folder), 3);
    EXPECT_EQ(all("駅").size(), 2u);
    const auto shops = all("商業施設");
    ASSERT_EQ(shops.size(), 2u); // the file of three kinds, carried whole with each point's kind
    EXPECT_EQ(shops[1].kind, U("幹線道路"));
    EXPECT_FALSE(FileExists(old));
    EXPECT_TRUE(FileExists(old + U(".carried")));
    EXPECT_TRUE(FileExists(WorkFolderPointFolder() + U("/DATA/PM_004.MDB.carried")));

    // A second opening carries nothing more; the carried points keep their names and get codes of their own.
    EXPECT_EQ(CarryWorkFolderPoints(WorkFolderPointFolder(), folder), 0);
    const auto stations = all("駅");
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_NE(stations[0].code, stations[1].code);
    {
        Database db = Database::OpenDatabase(PointMapDbPath(folder, U("駅")));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM マスタ WHERE 内容2 = '南口'"), RecordsetType::Snapshot);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(Nz_Str(rs.Value(U("県名"))), U("福岡県"));
        EXPECT_EQ(Nz_Str(rs.Value(U("転送内容"))), U("小倉"));
        rs.Close();
        db.Close();
    }

    // The point-map program's Access file in a work folder was never ours: neither carried nor renamed.
    writeFile(U("data/0004/PointMap/DATA/PM_002.MDB"), QByteArray("\0\1\0\0Standard Jet DB\0", 20));
    EXPECT_EQ(CarryWorkFolderPoints(WorkFolderPointFolder(), folder), 0);
    EXPECT_TRUE(FileExists(WorkFolderPointFolder() + U("/DATA/PM_002.MDB")));
    EXPECT_EQ(CarryWorkFolderPoints(QString(), folder), 0);
}

} // namespace
} // namespace doza
