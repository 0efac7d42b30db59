#include <QFileInfo>
#include <gtest/gtest.h>

#include "handover/tokyo/distributed/DistributedFixture.h"
#include "handover/tokyo/distributed/DistributedImport.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "storage/LotTreeDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"

namespace doza::tokyodist {
namespace {

class DistributedDeleteTest : public DistributedTestEnv {
protected:
    // Change code 3 marks the point as deleted. Tests for other codes start from this line and
    // overwrite the code.
    static DistLine deleted(const char *ward, const char *wardNo, const char *lot) {
        DistLine l;
        l.ward = QString::fromUtf8(ward);
        l.wardNo = QString::fromUtf8(wardNo);
        l.lot = QString::fromUtf8(lot);
        l.change = QStringLiteral("3");
        return l;
    }
    // The area of 50 is only a marker: reading 50 later shows that the row survived.
    static void registerRow(const LotKey &k) {
        test::PutLotRow(
            TokyoRegisterFile(k.shikuNo),
            [](long n, const QString &p, Database &db) { CreateDb_H(n, p, db, QFileInfo(p).fileName(), false); }, k,
            {{QStringLiteral("地積"), 50.0}});
    }
    // A lot-setting row: parent (親 1) or child of `parent`.
    static void treeRow(const LotKey &k, int isParent, int place, const LotKey &parent) {
        // The lot-setting file is made on the first call, and later calls add to it.
        if (!FileExists(LotFilePath("SI_04.MDB"))) {
            Database made;
            CreateDb_SI_04(1, LotFilePath("SI_04.MDB"), made);
        }
        test::InsertRow("SI_04.MDB", "主テーブル",
                        {{"親", double(isParent)},
                         {"位置", double(place)},
                         {"親市区町村№", parent.shikuNo},
                         {"親市区町村", parent.shiku},
                         {"親標準宅地番号", parent.lotNo},
                         {"親標準宅地番号１", parent.lotNo1},
                         {"親標準宅地番号２", parent.lotNo2}},
                        &k);
    }
    static int treeRows() {
        int n = 0;
        WithOpenDatabase(LotFilePath("SI_04.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM 主テーブル"), RecordsetType::Snapshot);
            n = rs.Value(0).toInt();
        });
        return n;
    }
};

// The deletion list and SI_02_DEL / SI_04_DEL: ticked 削除 rows only; a ward without a register is passed over;
// a parent loses its own row, its children keep theirs.
TEST_F(DistributedDeleteTest, RegisterAndLotSettingRowsOfTickedDeletedPoints) {
    const DistLine a = deleted("千代田", "1", "001"); // ward 101 has no register
    const DistLine b = deleted("新宿", "4", "002");
    const DistLine c = deleted("新宿", "4", "003"); // not ticked
    DistLine kept = deleted("新宿", "4", "004");
    kept.change = QStringLiteral("2,35");
    // The line for 千代田 gets no row, so no register exists for its ward and the functions have to
    // pass over it without failing.
    for (const DistLine &l : {b, c, kept})
        registerRow(KeyOf(l));
    const LotKey child{104, QStringLiteral("新宿区"), QStringLiteral("新宿"), 1, 9};
    // A parent row names itself as its parent. Three rows go in: b as a parent, a child under b,
    // and c as a parent of its own.
    treeRow(KeyOf(b), 1, 1, KeyOf(b));
    treeRow(child, 0, 2, KeyOf(b));
    treeRow(KeyOf(c), 1, 3, KeyOf(c));
    load({a, b, c, kept});
    // Column 2 is the tick and row 3 is line c, so c is unticked after loading.
    spread.CellValue(2, 3, QStringLiteral("0"));
    // Of the four lines only b is left: a has no register, c is not ticked, and the last one has
    // another change code.
    EXPECT_EQ(DeletedRegisterPointList(spread), QStringLiteral("01－002\r\n"));
    SI_02_DEL(spread);
    SI_04_DEL(spread);
    EXPECT_EQ(reg(KeyOf(b), "地積").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(reg(KeyOf(c), "地積").toDouble(), 50);
    EXPECT_EQ(reg(KeyOf(kept), "地積").toDouble(), 50);
    EXPECT_EQ(value("SI_04.MDB", "主テーブル", KeyOf(b), "親").toString(), QStringLiteral("<none>"));
    // The child still names the deleted lot 002 as its parent, so the 2 remains although that
    // parent's row is gone.
    EXPECT_EQ(value("SI_04.MDB", "主テーブル", child, "親標準宅地番号２").toDouble(), 2);
    // Three rows less that of b leave two.
    EXPECT_EQ(treeRows(), 2);
    // Nothing listed: no question follows.
    spread.CellValue(2, 2, QStringLiteral("0"));
    EXPECT_TRUE(DeletedRegisterPointList(spread).isEmpty());
}

TEST_F(DistributedDeleteTest, ThePointFileGoesToTheTrashAndComesBackWithTheNextImport) {
    EXPECT_FALSE(DeleteDistributedPointFile());
    DistLine l;
    l.kind = 1;
    load({l});
    // The run works on the fixture's spread, so each later load() changes what row 1 means for it.
    DistributedRun run{spread};
    ASSERT_TRUE(StoreDistributedPoint(run, 1));
    ASSERT_TRUE(FileExists(LotFilePath("SI_OPT_13.MDB")));
    EXPECT_TRUE(DeleteDistributedPointFile());
    EXPECT_FALSE(FileExists(LotFilePath("SI_OPT_13.MDB")));
    // A deletion without the file does nothing; a new point makes it again.
    l.change = QStringLiteral("3");
    load({l});
    // Storing a deletion counts as done even without a file, and must not create an empty one.
    EXPECT_TRUE(StoreDistributedPoint(run, 1));
    EXPECT_FALSE(FileExists(LotFilePath("SI_OPT_13.MDB")));
    l.change = QStringLiteral("1");
    load({l});
    EXPECT_TRUE(StoreDistributedPoint(run, 1));
    EXPECT_EQ(point(KeyOf(l), "区名").toString(), QStringLiteral("新宿"));
}

// What goes after the user's Yes is what the question listed: a 修正内容 that does not read as 3 ("3,5" reads
// 35) is neither listed nor deleted. A deleted child loses its own row; the memo prices stay.
TEST_F(DistributedDeleteTest, OnlyTheListedPointsLoseTheirRegisterRows) {
    const DistLine listed = deleted("新宿", "4", "001");
    DistLine odd = deleted("新宿", "4", "002");
    odd.change = QStringLiteral("3,5");
    for (const DistLine &l : {listed, odd})
        registerRow(KeyOf(l));
    const LotKey parent{104, QStringLiteral("新宿区"), QStringLiteral("新宿"), 1, 9};
    // The parent is not among the loaded lines, so its row has to outlast its child, which leaves
    // a count of 1 at the end.
    treeRow(parent, 1, 1, parent);
    treeRow(KeyOf(listed), 0, 2, parent);
    // A memo price under the same key as the deleted lot shows that the deletion stops at the
    // register and the lot settings.
    test::PutLotRow(MemoPriceDbFileName(104, MemoPriceDb::M),
                    [](long n, const QString &p, Database &db) { CreateDb_M(n, p, db, QFileInfo(p).fileName(), false); },
                    KeyOf(listed), {{QStringLiteral("前回標準価格B"), 7.0}});
    load({listed, odd});
    EXPECT_EQ(DeletedRegisterPointList(spread), QStringLiteral("01－001\r\n"));
    SI_02_DEL(spread);
    SI_04_DEL(spread);
    EXPECT_EQ(reg(KeyOf(listed), "地積").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(reg(KeyOf(odd), "地積").toDouble(), 50);
    EXPECT_EQ(memo(KeyOf(listed), "前回標準価格B").toDouble(), 7);
    EXPECT_EQ(value("SI_04.MDB", "主テーブル", KeyOf(listed), "親").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(treeRows(), 1);
}

// The whole point file goes to the user's trash; the register keeps its lots.
TEST_F(DistributedDeleteTest, ThePointFileInTheTrashLeavesTheRegister) {
    DistLine l;
    load({l});
    DistributedRun run{spread};
    ASSERT_TRUE(StoreDistributedPoint(run, 1));
    ASSERT_TRUE(DeleteDistributedPointFile());
    EXPECT_TRUE(QFileInfo::exists(homeFolder() + QStringLiteral("/.local/share/Trash/files/SI_OPT_13.MDB")));
    EXPECT_EQ(reg(KeyOf(l), "所在地番").toString(), QString());
    EXPECT_TRUE(exists(TokyoRegisterFile(104)));
}

} // namespace
} // namespace doza::tokyodist
