/*
 * Exercises the catalogue of work files, a database whose row 0 keeps the bookmark and whose rows
 * 1 to 300 describe the slots, each with a four-digit folder beside it. PrepareCatalogue has to
 * run before rows are loaded, saved, deleted or rebuilt, and the current slot is passed along in
 * the global workFile().glFileNo. The tests write and read rows directly in the database, so that
 * loading and saving are each checked against the stored data. A second fixture covers the refusal
 * of a duplicate start.
 */
#include "shell/WorkFileCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "support/MarkerHolder.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class WorkFileCatalogueTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The data folder is only named here, not made, so that PrepareCatalogue has to create it.
        folders().gszDataPath = path(QStringLiteral("Data"));
    }
    QString dataFile(const QString &name) const { return folders().gszDataPath + QLatin1Char('/') + name; }

    // Adds a row without looking for an existing one, so a test that wants to replace a row has to
    // delete it first. Row number 0 is the bookmark, with the slot number as text in the title
    // field.
    void putRow(double n, const QString &era, double year, const QString &title) {
        Database db = Database::OpenDatabase(CataloguePath());
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(QStringLiteral("行番号"), n);
        rs.SetValue(QStringLiteral("和暦"), era);
        rs.SetValue(QStringLiteral("年"), year);
        rs.SetValue(QStringLiteral("タイトル"), title);
        rs.Update();
        rs.Close();
        db.Close();
    }
    // Row n as stored: absent → nullopt-like empty list.
    QStringList storedRow(double n) {
        Database db = Database::OpenDatabase(CataloguePath());
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek works on a table-type recordset and needs its index chosen first.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), n);
        QStringList out;
        // An emptied slot still has its row and gives five values, so the size of the list tells
        // it apart from an absent row.
        if (!rs.NoMatch()) {
            for (const char *f : {"和暦", "年", "タイトル", "市区町村", "担当不動産鑑定士"})
                out << rs.Value(QString::fromUtf8(f)).toString();
        }
        rs.Close();
        db.Close();
        return out;
    }
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
    void prepare() { ASSERT_TRUE(PrepareCatalogue()); }
};

TEST_F(WorkFileCatalogueTest, EmptyCatalogueIsMadeWithFoldersAndSelectsSlotOne) {
    prepare();
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("SI_FILE.MDB"))));
    EXPECT_TRUE(QDir(dataFile(QStringLiteral("kihon"))).exists());
    EXPECT_EQ(workFile().gszWorkPath, dataFile(QStringLiteral("kihon")));
    EXPECT_EQ(folders().giJireiStoreMode, 3);
    // A value other than the expected one, so the 1 below proves that loading sets the slot when
    // there is no bookmark.
    workFile().glFileNo = 42;
    const CatalogueRows rows = LoadCatalogue();
    // Rows are indexed by slot number: 300 slots and the entry 0, which is no slot.
    ASSERT_EQ(rows.size(), 301u);
    for (const CatalogueRow &r : rows)
        EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(workFile().glFileNo, 1);
    EXPECT_EQ(InitialActiveRow(workFile().glFileNo, rows), 1);
}

TEST_F(WorkFileCatalogueTest, SlotsAndBookmarkRoundTrip) {
    prepare();
    putRow(5, QStringLiteral("令和"), 0, QStringLiteral("五番"));
    putRow(300, QStringLiteral("令和"), 7, QStringLiteral("最後"));
    workFile().glFileNo = 300;
    ASSERT_TRUE(SaveBookmark());
    ASSERT_TRUE(SaveBookmark()); // a second save updates the same row
    // Forgotten in memory, so that 300 has to come back from the stored bookmark.
    workFile().glFileNo = 0;
    const CatalogueRows rows = LoadCatalogue();
    EXPECT_EQ(workFile().glFileNo, 300);
    EXPECT_EQ(rows[5].columnText(1), QStringLiteral("令和"));
    EXPECT_EQ(rows[5].columnText(2), QString()); // year 0 shows empty
    EXPECT_EQ(rows[5].columnText(3), QStringLiteral("五番"));
    EXPECT_EQ(rows[300].columnText(2), QStringLiteral("7"));
    EXPECT_TRUE(rows[6].isEmpty());
    // The bookmark is the slot number as text in row 0's title field.
    EXPECT_EQ(storedRow(0).value(2), QStringLiteral("300"));
}

TEST_F(WorkFileCatalogueTest, BookmarkThatIsNoSlotSelectsLastRowWithData) {
    prepare();
    putRow(3, QString(), 0, QStringLiteral("三"));
    putRow(12, QString(), 0, QStringLiteral("十二"));
    for (const QString &mark : {QStringLiteral("0"), QStringLiteral("abc")}) {
        Database db = Database::OpenDatabase(CataloguePath());
        // The previous round's bookmark has to go first, since putRow always adds. In the first
        // round there is nothing to delete.
        db.Execute(QStringLiteral("DELETE FROM 主テーブル WHERE 行番号 = 0"));
        db.Close();
        putRow(0, QString(), 0, mark);
        const CatalogueRows rows = LoadCatalogue();
        // Both a stored 0 and a text that is no number load as 0. The active row is then the last
        // one with data, 12 and not 3.
        EXPECT_EQ(workFile().glFileNo, 0) << mark.toStdString();
        EXPECT_EQ(InitialActiveRow(workFile().glFileNo, rows), 12) << mark.toStdString();
    }
    // Numbers past either end of 1 to 300, and 0, fall back to row 1 when no row has data.
    EXPECT_EQ(InitialActiveRow(301, CatalogueRows(301)), 1);
    EXPECT_EQ(InitialActiveRow(-4, CatalogueRows(301)), 1);
    EXPECT_EQ(InitialActiveRow(0, CatalogueRows(301)), 1);
}

TEST_F(WorkFileCatalogueTest, CorruptCatalogueIsReportedAndLeavesEmptyRows) {
    QDir().mkpath(folders().gszDataPath);
    QFile f(dataFile(QStringLiteral("SI_FILE.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These bytes are no database, so opening the catalogue fails while the file itself exists.
    f.write(QByteArray(4096, 'x'));
    f.close();
    prepare(); // an existing file is not replaced
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("が壊れているため")); // damaged, not a password matter
    workFile().glFileNo = 9;
    const CatalogueRows rows = LoadCatalogue();
    EXPECT_EQ(rows.size(), 301u);
    // A failed load leaves the current slot alone, unlike an empty catalogue, which sets it to 1.
    EXPECT_EQ(workFile().glFileNo, 9);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(QFileInfo(f.fileName()).size(), 4096); // nothing lost
}

TEST_F(WorkFileCatalogueTest, DataFolderThatCannotBeMadeIsReported) {
    // A plain file stands where a folder is needed, so the path below it cannot be created.
    writeFile(QStringLiteral("blocker"), "file");
    folders().gszDataPath = path(QStringLiteral("blocker/Data"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("blocker"));
    EXPECT_FALSE(PrepareCatalogue());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(WorkFileCatalogueTest, DeleteAsksTwiceAndEmptiesTheSlot) {
    prepare();
    putRow(4, QStringLiteral("令和"), 5, QStringLiteral("四番"));
    writeFile(QStringLiteral("Data/0004/SI_01.MDB"), "x");
    {
        MsgBoxResponder boxes;
        // Cancelling the second question has to leave both the folder and the row, so nothing may
        // be deleted between the two boxes.
        boxes.answer(vbOK, QStringLiteral("4行目のデーターを全て削除しても良いですか？")).answer(vbCancel, QStringLiteral("【再確認！】"));
        EXPECT_FALSE(DeleteWorkFileSlot(4));
        // The second button is Cancel, so pressing Enter without reading does not delete.
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("0004/SI_01.MDB"))));
    EXPECT_EQ(storedRow(4).value(2), QStringLiteral("四番"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK);
        EXPECT_TRUE(DeleteWorkFileSlot(4));
    }
    EXPECT_FALSE(QDir(dataFile(QStringLiteral("0004"))).exists());
    // The row is kept and its fields are emptied. The year is a number and becomes 0, hence the
    // text "0" among empty ones.
    EXPECT_EQ(storedRow(4), (QStringList{QString(), QStringLiteral("0"), QString(), QString(), QString()}));
    // A slot without folder or row still gets its empty row.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK);
        EXPECT_TRUE(DeleteWorkFileSlot(9));
    }
    EXPECT_EQ(storedRow(9).size(), 5);
}

TEST_F(WorkFileCatalogueTest, DeleteKeepsTheSlotWhenTheTrashCannotTakeItAndTheUserKeepsIt) {
    prepare();
    putRow(4, QStringLiteral("令和"), 5, QStringLiteral("四番"));
    writeFile(QStringLiteral("Data/0004/SI_01.MDB"), "x");
    // The user's trash lies below ~/.local on Linux, and a plain file of that name keeps its
    // folders from being made. The temporary QFile closes at the end of the statement and leaves
    // the empty file behind.
    ASSERT_TRUE(QFile(homeFolder() + QStringLiteral("/.local")).open(QIODevice::WriteOnly)); // no trash to be had
    {
        MsgBoxResponder boxes;
        // A third question follows the two confirmations when the trash fails. No here has to keep
        // the row as well as the folder, or the catalogue would lose a work file that still
        // exists.
        boxes.answer(vbOK).answer(vbOK).answer(vbNo, QStringLiteral("ごみ箱を使わずに完全に削除しますか？"));
        EXPECT_FALSE(DeleteWorkFileSlot(4));
    }
    EXPECT_TRUE(QFile::exists(dataFile(QStringLiteral("0004/SI_01.MDB"))));
    EXPECT_EQ(storedRow(4).value(2), QStringLiteral("四番"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK).answer(vbYes);
        EXPECT_TRUE(DeleteWorkFileSlot(4));
    }
    EXPECT_FALSE(QDir(dataFile(QStringLiteral("0004"))).exists());
    EXPECT_EQ(storedRow(4).value(2), QString());
}

TEST_F(WorkFileCatalogueTest, RebuildReadsTitlePagesAndDropsTheBookmark) {
    prepare();
    // This slot has a row but no folder, so a rebuild from the folders has no source for it.
    putRow(8, QString(), 0, QStringLiteral("stale"));
    workFile().glFileNo = 8;
    ASSERT_TRUE(SaveBookmark());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, QStringLiteral("ファイル選択のタイトルを再構築します。"));
        EXPECT_FALSE(RebuildCatalogue());
        EXPECT_EQ(boxes.calls()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(storedRow(8).value(2), QStringLiteral("stale"));

    // Slot 2 has a title page; slot 8 is gone.
    QDir().mkpath(dataFile(QStringLiteral("0002")));
    const QString titlePath = dataFile(QStringLiteral("0002/SI_01.MDB"));
    {
        Database db;
        CreateDb_SI_01(2, titlePath, db);
        // Opens the new file for the row added below, whatever state the creator left db in.
        db = Database::OpenDatabase(titlePath);
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(QStringLiteral("頁番号"), 1.0);
        // The blanks at the end of this text and of the municipality are there on purpose: the
        // rebuilt row has to hold both without them.
        rs.SetValue(QStringLiteral("タイトル"), QStringLiteral("二番の件  "));
        rs.SetValue(QStringLiteral("価格時点"), QStringLiteral("令和"));
        rs.SetValue(QStringLiteral("価格年"), 6.0);
        rs.SetValue(QStringLiteral("市区町村コード"), QStringLiteral("港区 "));
        rs.SetValue(QStringLiteral("氏名"), QStringLiteral("鑑定 太郎"));
        rs.Update();
        rs.Close();
        db.Close();
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes).answer(vbOK, QStringLiteral("処理は終了しました。"));
        EXPECT_TRUE(RebuildCatalogue());
    }
    const CatalogueRows rows = LoadCatalogue();
    // The bookmark pointed to slot 8 and is gone with the old catalogue, so loading selects slot
    // 1.
    EXPECT_EQ(workFile().glFileNo, 1);
    EXPECT_EQ(rows[2].title, QStringLiteral("二番の件"));
    EXPECT_EQ(rows[2].era, QStringLiteral("令和"));
    EXPECT_EQ(rows[2].year, 6);
    EXPECT_EQ(rows[2].city, QStringLiteral("港区"));
    EXPECT_EQ(rows[2].appraiser, QStringLiteral("鑑定 太郎"));
    EXPECT_TRUE(rows[8].isEmpty());
}

// Where the trash cannot take the old catalogue and the user keeps it, the rebuild stops there: the catalogue
// stays as it was and no error box follows.
TEST_F(WorkFileCatalogueTest, RebuildStopsWhenTheUserKeepsTheOldCatalogue) {
    prepare();
    putRow(8, QString(), 0, QStringLiteral("残す"));
    ASSERT_TRUE(QFile(homeFolder() + QStringLiteral("/.local")).open(QIODevice::WriteOnly)); // no trash to be had
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, QStringLiteral("ファイル選択のタイトルを再構築します。"))
            .answer(vbNo, QStringLiteral("ごみ箱を使わずに完全に削除しますか？"));
        EXPECT_FALSE(RebuildCatalogue());
        EXPECT_TRUE(boxes.allAnswered());
        // Just the question and the trash box; a completion or error box would make it three.
        EXPECT_EQ(boxes.calls().size(), 2u);
    }
    EXPECT_EQ(storedRow(8).value(2), QStringLiteral("残す"));
}

TEST_F(WorkFileCatalogueTest, RestoreIsRefusedOnlyIntoAFolderHoldingFiles) {
    prepare();
    EXPECT_FALSE(RestoreTargetIsTaken(3));
    QDir().mkpath(dataFile(QStringLiteral("0003")));
    // An existing but empty folder is still free. One file in it is enough to refuse the restore.
    EXPECT_FALSE(RestoreTargetIsTaken(3));
    writeFile(QStringLiteral("Data/0003/a.txt"), "a");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("2.現在指定の行を [ﾃﾞｰﾀ削除] する。"));
    EXPECT_TRUE(RestoreTargetIsTaken(3));
    EXPECT_EQ(boxes.calls()[0].buttons, vbExclamation);
}

TEST_F(WorkFileCatalogueTest, OpeningSlot300MakesItsFolderAndHandsOver) {
    prepare();
    ASSERT_TRUE(PrepareWorkFile(300, QStringLiteral("題"), nullptr));
    // The folder name is the slot number filled with zeros to four digits, so 300 becomes 0300.
    EXPECT_TRUE(QDir(dataFile(QStringLiteral("0300"))).exists());
    EXPECT_EQ(workFile().glFileNo, 300);
    EXPECT_EQ(workFile().gszWorkPath, dataFile(QStringLiteral("0300")));
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("題"));
    EXPECT_TRUE(HandOverWorkFile());
    // Slot 0 is the bookmark's row and cannot be opened. The refusal leaves the slot opened before
    // as the current one.
    EXPECT_FALSE(PrepareWorkFile(0, QString(), nullptr));
    EXPECT_EQ(workFile().glFileNo, 300);
}

TEST_F(WorkFileCatalogueTest, SearchWalksAndWraps) {
    // Cells: "c<col>r<row>", with a few marked texts.
    auto cell = [](int col, int row) -> QString {
        if (col == 4 && row == 300)
            return QStringLiteral("End市");
        if (col == 3 && row == 10)
            return QStringLiteral("Alpha");
        if (col == 1 && row == 2)
            return QStringLiteral("Hidden");
        return QStringLiteral("c%1r%2").arg(col).arg(row);
    };
    struct Case {
        int active;
        CatalogueSearch search;
        std::optional<GridCell> expected;
    };
    // The first flag means forward, so a start at row 20 passes row 300 and wraps to reach row 10,
    // and a backward start at row 5 wraps the other way. The second takes in the other columns
    // besides the title. The third asks for the whole cell: "End" finds "End市" without it, while
    // "Alph" misses "Alpha" with it.
    const std::vector<Case> cases = {
        {1, {QStringLiteral("End"), true, true, false}, GridCell{4, 300}},
        {1, {QStringLiteral("End"), false, true, false}, GridCell{4, 300}},
        {300, {QStringLiteral("c2r1"), true, true, true}, GridCell{2, 1}},  // wraps to row 1 at column 2
        {1, {QStringLiteral("c5r300"), false, true, true}, GridCell{5, 300}},
        {20, {QStringLiteral("Alpha"), true, false, true}, GridCell{3, 10}},
        {5, {QStringLiteral("Alpha"), false, false, false}, GridCell{3, 10}},
        {1, {QStringLiteral("alpha"), true, false, false}, std::nullopt}, // case counts
        {1, {QStringLiteral("Alph"), true, false, true}, std::nullopt},   // whole cell only
        {1, {QStringLiteral("Hidden"), true, true, false}, std::nullopt}, // column 1 is not searched
        {10, {QStringLiteral("Alpha"), true, false, true}, std::nullopt}, // the start cell is not a match
    };
    for (const Case &c : cases) {
        MsgBoxResponder boxes;
        // A box is expected only when nothing is found, so a successful search has to stay silent.
        if (!c.expected)
            boxes.answer(vbOK, QStringLiteral("検索文字列は見付かりませんでした。"));
        EXPECT_EQ(SearchCatalogueGrid(cell, c.active, c.search), c.expected) << c.search.text.toStdString();
        EXPECT_TRUE(boxes.allAnswered());
    }
}

TEST_F(WorkFileCatalogueTest, SearchOfAllCellsFromRow300VisitsEveryRowBeforeGivingUp) {
    int visits = 0;
    bool sawRow1 = false;
    bool sawRow300 = false;
    auto cell = [&](int col, int row) {
        ++visits;
        sawRow1 |= row == 1;
        // Column 2 of the start row has to be visited too, not only the rows after the wrap.
        sawRow300 |= row == 300 && col == 2;
        return QString();
    };
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    EXPECT_FALSE(SearchCatalogueGrid(cell, 300, {QStringLiteral("x"), true, true, false}));
    EXPECT_TRUE(sawRow1);
    EXPECT_TRUE(sawRow300);
    // 300 rows of the four searched columns, 2 to 5, are 1200 cells. The start cell is left out,
    // which gives 1199 and shows that the walk ends after one round.
    EXPECT_EQ(visits, 300 * 4 - 1);
}

// Duplicate start: another process holding the instance marker.
class DuplicateStartTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ASSERT_TRUE(m_marker.isValid());
        // Keeps the marker in a folder of this test's own, so a running copy of the program cannot
        // affect the result.
        SetInstanceMarkerFolder(m_marker.path());
    }
    void TearDown() override {
        // The setting is undone before m_marker is destroyed, which deletes the folder it points
        // to.
        SetInstanceMarkerFolder(QString());
        TestEnv::TearDown();
    }
    QTemporaryDir m_marker;
};

TEST_F(DuplicateStartTest, SwitchDecidesWhetherASecondProcessIsRefused) {
    EXPECT_TRUE(DuplicateStartCheckOn()); // missing key counts as on
    EXPECT_TRUE(PassDuplicateStartCheck());

    test::MarkerHolder holder;
    // The holder uses the same marker folder and application path as this process, so both compete
    // for the same marker.
    holder.start(m_marker.path(), AppPath());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("」は既に起動されています。"));
        EXPECT_FALSE(PassDuplicateStartCheck());
    }
    SetDuplicateStartCheck(false);
    EXPECT_EQ(ReadIni(QStringLiteral("SI_FILE"), QStringLiteral("ZIRUVIDCHECK")), QStringLiteral("0"));
    // The other process still holds the marker here; the check passes only because the switch is
    // off.
    EXPECT_TRUE(PassDuplicateStartCheck()); // no box
    SetDuplicateStartCheck(true);
    EXPECT_EQ(ReadIni(QStringLiteral("SI_FILE"), QStringLiteral("ZIRUVIDCHECK")), QStringLiteral("1"));

    // The switch is on again, so the pass below is due to the released marker alone.
    ASSERT_TRUE(holder.release());
    EXPECT_TRUE(PassDuplicateStartCheck());
}

} // namespace
} // namespace doza
