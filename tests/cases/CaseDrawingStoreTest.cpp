/*
 * Runs the drawing list of a case folder, the 図形１ table in SI_MAP.MDB, through naming, saving,
 * loading, orphan removal and file clean-up. The fixture sets the data path and work file so that
 * the functions under test resolve to data/0001, and the helpers fill that folder with databases
 * and small files. Results are checked by reading the table back as text or by looking at the
 * files on disk. Message boxes go to a test handler or to scripted answers, so their number and
 * wording are checked too.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "cases/CaseDrawingStore.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "maps/DrawingDb.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/MasterListSupport.h"
#include "storage/CaseKinds.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/RentalCaseDb.h"
#include "storage/SentenceDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/DbTestUtil.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

const QString kT01 = QStringLiteral("取引(宅地・見込地)");
const QString kT02 = QStringLiteral("取引(林地)");
const QString kS05 = QStringLiteral("賃貸事例");
const QString kZ01 = QStringLiteral("造成事例");

// A case folder (work file 1) holding SI_MAP.MDB and, when asked, the case databases.
class CaseDrawingStoreTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        folder = path("data/0001");
        QDir().mkpath(folder);
        // Calls such as CaseDrawing_SaveList take no folder and work it out from the settings
        // above. Without this match they would act on another folder than the one file() and the
        // helpers use.
        ASSERT_EQ(JireiDB_Folder(), folder);
    }
    QString file(const QString &name) const { return folder + QLatin1Char('/') + name; }
    // A failed ASSERT ends only this helper, not the calling test. The name may include a
    // subfolder, which must already exist.
    void write(const QString &name, const QByteArray &bytes) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Each row gives five values: kind, the two key columns, location file and terrain file. The
    // fourth column of the table is fixed at 0 by the statement.
    void makeMap(const std::vector<QVariantList> &rows) const {
        Database db;
        Create_MapDB(file(U("SI_MAP.MDB")), db);
        if (!rows.empty())
            test::InsertRows(file(U("SI_MAP.MDB")), U("INSERT INTO 図形１ VALUES (?, ?, ?, 0, ?, ?)"), rows);
    }
    // Case databases of T01, T02, S05 and Z01 with the cases given as (管理１, 管理２) pairs.
    void makeCases(const char *code, const std::vector<QVariantList> &keys) const {
        // The code selects both the creator and the table that receives the keys. A code other
        // than T01, T02 or S05 takes the last branch and gets the Z01 layout.
        Database db;
        const QString name = U("SI_") + U(code);
        const QString path = file(name + U(".MDB"));
        QString header;
        if (QString(U(code)) == U("T01") || QString(U(code)) == U("T02")) {
            Create_TorihikiDB(name, path, db);
            header = QString(U(code)) == U("T01") ? U("取引宅地１") : U("取引林地１");
        } else if (QString(U(code)) == U("S05")) {
            Create_ChintaiDB(name, 0, path, db);
            header = U("賃貸事例１");
        } else {
            Create_ZouseiDB(name, 0, path, db);
            header = U("造成１");
        }
        if (!keys.empty())
            test::InsertRows(path, U("INSERT INTO ") + header + U(" (管理１, 管理２) VALUES (?, ?)"), keys);
    }
    // The sort lets tests address rows by position, whatever order they were inserted in. Values
    // become text, so a key stored as 1.0 compares as "1".
    std::vector<QStringList> mapRows() const {
        std::vector<QStringList> out;
        Database db = Database::OpenDatabase(file(U("SI_MAP.MDB")));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 図形１ ORDER BY 事例区分, 管理番号, 管理番号１"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            out.push_back({rs.Value(0).toString(), rs.Value(1).toString(), rs.Value(2).toString(),
                           rs.Value(3).toString(), rs.Value(4).toString(), rs.Value(5).toString()});
        return out;
    }
    QString folder;
};

// Just the two signature bytes and filler: enough to be told apart by leading bytes, but not a
// picture that could be decoded.
QByteArray Bmp() {
    return QByteArray("BM") + QByteArray(30, 'x');
}
QByteArray Jpeg() {
    return QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(30, 'x');
}

TEST_F(CaseDrawingStoreTest, KindsAndStandardNames) {
    ASSERT_EQ(CaseDrawingKinds().size(), 5u);
    QStringList offered;
    for (const CaseDrawingKind &k : CaseDrawingKinds())
        if (k.offered)
            offered << QString::fromUtf16(k.name);
    // 林地 and 収益(間接) are missing here although both are known kinds: the table below gets file
    // names for them. Being known and being offered are separate properties.
    EXPECT_EQ(offered, (QStringList{kT01, kS05, kZ01}));
    EXPECT_EQ(CaseKindText(CaseDrawingKindByCode(U("S02"))->row->header), U("間接法１"));
    EXPECT_EQ(CaseDrawingKindByName(U("直接法")), nullptr);

    struct Case {
        const char *pixelType; // empty: no setting
        QString kind;
        const char *kanri1;
        double kanri2;
        int picture;
        const char *extension;
        const char *expected;
    };
    // A name is built as key, hyphen, number, underscore, code, then 位 for picture 1 or 地 for
    // picture 2. With no extension passed, pixel types 1 and 3 give .jpg, while 0, 2 and no
    // setting give .bmp: B7, 12, 賃貸事例, picture 2 under type 1 becomes B7-12_S05地.jpg. A passed
    // extension wins, with or without its dot. Picture 3 and an unknown kind give an empty name.
    const Case cases[] = {
        {"", kT01, "A12", 3, 1, "", "A12-3_T01位.bmp"},
        {"0", kT02, "A12", 3, 2, "", "A12-3_T02地.bmp"},
        {"2", U("収益(間接)"), "K", 10, 1, "", "K-10_S02位.bmp"},
        {"1", kS05, "B7", 12, 2, "", "B7-12_S05地.jpg"},
        {"3", kZ01, "Z", 1.5, 1, "", "Z-1.5_Z01位.jpg"},
        {"1", kT01, "A", 1, 1, "png", "A-1_T01位.png"}, // a renamed file keeps its own extension
        {"", kT01, "A", 1, 2, ".pdf", "A-1_T01地.pdf"},
        {"", kT01, "A", 1, 3, "", ""},
        {"", U("直接法"), "A", 1, 1, "", ""},
    };
    for (const Case &c : cases) {
        // The setting outlives a single pass, so it is rewritten for each case; otherwise a case
        // would be named under the pixel type of the one before it.
        WriteIni(U("スキャナ設定"), U("ピクセルタイプ"), QString(), U(c.pixelType));
        EXPECT_EQ(CaseDrawing_FileName(c.kind, U(c.kanri1), c.kanri2, c.picture, U(c.extension)), U(c.expected))
            << c.expected;
    }

    CaseDrawingList list{{{U("A"), 1}, {U("B"), 2}}, kS05};
    WriteIni(U("スキャナ設定"), U("ピクセルタイプ"), QString(), U("0"));
    // Rows count from 0, so row 1 is case B-2, and the code S05 comes from the kind of the list.
    // Pictures count from 1, which makes 0 and 3 the values just outside the range.
    EXPECT_EQ(CaseDrawing_RowFileName(list, 1, 2), U("B-2_S05位.bmp"));
    EXPECT_EQ(CaseDrawing_RowFileName(list, 1, 0), QString());
    EXPECT_EQ(CaseDrawing_RowFileName(list, 1, 3), QString());
}

TEST_F(CaseDrawingStoreTest, SaveAndLoadTheList) {
    CaseDrawingList list{{{U("A"), 1, U("A-1_T01位.bmp"), U("")}, {U("A"), 2}, {U("B"), 1}}, QString()};
    // Nothing listed yet under a kind: nothing written, not even the file.
    EXPECT_TRUE(CaseDrawing_SaveList(list));
    EXPECT_FALSE(QFile::exists(file(U("SI_MAP.MDB"))));

    list.listKind = kT01;
    ASSERT_TRUE(CaseDrawing_SaveList(list)); // the list is made when missing
    // Each case gets a row even when it has no drawing at all; A-2 and B-1 are stored with two
    // empty names.
    EXPECT_EQ(mapRows(), (std::vector<QStringList>{{kT01, U("A"), U("1"), U("0"), U("A-1_T01位.bmp"), U("")},
                                                   {kT01, U("A"), U("2"), U("0"), U(""), U("")},
                                                   {kT01, U("B"), U("1"), U("0"), U(""), U("")}}));

    // Saved again with other names: the rows are edited, not added.
    list.rows[1].terrain = U("x.jpg");
    ASSERT_TRUE(CaseDrawing_SaveList(list));
    EXPECT_EQ(mapRows().size(), 3u);
    // Position 1 is A-2 in the sorted result, the row edited above. Kind and both keys together
    // identify a row, so the second save finds all three again.
    EXPECT_EQ(mapRows()[1][5], U("x.jpg"));

    // Loading under another kind (trailing blanks dropped) looks rows up there and leaves the others alone.
    ASSERT_TRUE(CaseDrawing_Write(folder, {kS05, U("A"), 2, U("r.bmp"), U("")}));
    CaseDrawingList shown{{{U("A"), 1, U("keep"), U("keep")}, {U("A"), 2, U("old"), U("old")}}, kT01};
    ASSERT_TRUE(CaseDrawing_LoadList(shown, kS05 + U("  ")));
    EXPECT_EQ(shown.listKind, kS05);
    // Only A-2 was stored under 賃貸事例. Row 0 finds no match and keeps its names, while row 1 takes
    // both stored names, so the empty terrain name replaces "old".
    EXPECT_EQ(shown.rows[0].location, U("keep"));
    EXPECT_EQ(shown.rows[1].location, U("r.bmp"));
    EXPECT_EQ(shown.rows[1].terrain, U(""));

    // An empty kind text or an empty list changes nothing.
    ASSERT_TRUE(CaseDrawing_LoadList(shown, U("  ")));
    EXPECT_EQ(shown.listKind, kS05);
    CaseDrawingList empty;
    ASSERT_TRUE(CaseDrawing_LoadList(empty, kT01));
    EXPECT_EQ(empty.listKind, QString());

    auto row = CaseDrawing_Read(folder, kT01, U("A"), 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->location, U("A-1_T01位.bmp"));
}

// A folder without SI_MAP.MDB reads like a list with no rows: loading succeeds and takes over the
// new kind, reading gives nothing, and neither one creates the file. CaseDrawing_EnsureStore then
// makes it with an empty table.
TEST_F(CaseDrawingStoreTest, MissingListReadsNothingAndIsMadeOnDemand) {
    CaseDrawingList list{{{U("A"), 1, U("keep"), U("")}}, QString()};
    ASSERT_TRUE(CaseDrawing_LoadList(list, kT01));
    EXPECT_EQ(list.rows[0].location, U("keep"));
    EXPECT_EQ(list.listKind, kT01);
    EXPECT_FALSE(CaseDrawing_Read(folder, kT01, U("A"), 1));
    EXPECT_FALSE(QFile::exists(file(U("SI_MAP.MDB"))));
    ASSERT_TRUE(CaseDrawing_EnsureStore());
    EXPECT_TRUE(QFile::exists(file(U("SI_MAP.MDB"))));
    EXPECT_TRUE(mapRows().empty());
}

TEST_F(CaseDrawingStoreTest, DamagedListIsReportedAndLeftAlone) {
    ASSERT_TRUE(test::WriteNoiseFile(file(U("SI_MAP.MDB"))));
    const QByteArray before = readFile(U("data/0001/SI_MAP.MDB"));
    std::vector<MsgBoxCall> calls;
    // Yes/no questions are answered with yes, so the clean-up further down gets past its
    // confirmation and reaches the damaged list.
    MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        calls.push_back(c);
        return MsgBoxButtons(c.buttons) == vbYesNo ? vbYes : vbOK;
    });
    CaseDrawingList list{{{U("A"), 1, U("keep"), U("")}}, kT01};
    EXPECT_FALSE(CaseDrawing_LoadList(list, kT01));
    EXPECT_EQ(list.rows[0].location, U("keep"));
    EXPECT_FALSE(CaseDrawing_SaveList(list));
    EXPECT_FALSE(CaseDrawing_Read(folder, kT01, U("A"), 1));
    ASSERT_EQ(calls.size(), 3u); // one per operation, naming the file
    EXPECT_TRUE(calls[0].prompt.contains(U("SI_MAP.MDB")));
    EXPECT_EQ(MsgBoxIcon(calls[0].buttons), vbCritical);
    // The clean-up of files cannot tell what is in use: it moves nothing.
    write(U("A-1_T01位.bmp"), Bmp());
    calls.clear();
    // The result is true although no file was moved, so the return value alone does not tell; the
    // last message box carries that news.
    EXPECT_TRUE(CaseDrawing_DeleteUnusedFiles(folder));
    EXPECT_TRUE(QFile::exists(file(U("A-1_T01位.bmp"))));
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back().prompt.contains(U("移動しませんでした"))) << calls.back().prompt.toStdString();
    SetMsgBoxHandler(old);
    EXPECT_EQ(readFile(U("data/0001/SI_MAP.MDB")), before);
}

TEST_F(CaseDrawingStoreTest, ListHeldOpenElsewhereIsReported) {
    makeMap({{kT01, U("A"), 1.0, U("a.bmp"), U("")}});
    std::vector<MsgBoxCall> calls;
    MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &c) {
        calls.push_back(c);
        // Cancel ends a retry prompt at once. The save then fails after a single box instead of
        // trying the held file again.
        return MsgBoxButtons(c.buttons) == vbRetryCancel || MsgBoxButtons(c.buttons) == vbOKCancel ? vbCancel : vbOK;
    });
    bool saved = true;
    {
        // The block keeps this second handle open for the length of the save only. It has to be
        // closed before mapRows opens the same file below.
        Database other = Database::OpenDatabase(file(U("SI_MAP.MDB")));
        saved = CaseDrawing_SaveList({{{U("A"), 1, U("new.bmp"), U("")}}, kT01});
    }
    // Put back before the checks, because a failed ASSERT returns immediately and the handler
    // refers to the local vector.
    SetMsgBoxHandler(old);
    EXPECT_FALSE(saved);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].prompt.contains(U("3045"))); // the opener's box
    EXPECT_EQ(mapRows()[0][4], U("a.bmp"));
}

TEST_F(CaseDrawingStoreTest, OrphanRowsOfThreeKindsAreRemoved) {
    makeMap({{kT01, U("A"), 1.0, U("a1.bmp"), U("")},
             {kT01, U("A"), 2.0, U("a2.bmp"), U("")}, // case gone
             {kT02, U("F"), 1.0, U("f.bmp"), U("")},  // 林地 rows stay whatever happens
             {kS05, U("R"), 1.0, U(""), U("")},       // case gone
             {kZ01, U("Z"), 1.0, U("z.bmp"), U("")}}); // no SI_Z01.MDB: passed over
    makeCases("T01", {{U("A"), 1.0}});
    makeCases("T02", {});
    makeCases("S05", {{U("R"), 2.0}});
    write(U("a2.bmp"), Bmp());
    // T01 holds only A-1 and S05 only R-2, so the rows for A-2 and R-1 go, which makes two. F-1
    // has no case in the empty T02 database either, yet its row stays.
    EXPECT_EQ(CaseDrawing_RemoveOrphanRows(), 2);
    QStringList left;
    for (const QStringList &r : mapRows())
        left << r[0] + r[1] + r[2];
    EXPECT_EQ(left, (QStringList{kT01 + U("A1"), kT02 + U("F1"), kZ01 + U("Z1")}));
    EXPECT_TRUE(QFile::exists(file(U("a2.bmp")))); // the files of removed rows stay
}

TEST_F(CaseDrawingStoreTest, UnusedFilesGoToTheTrash) {
    makeMap({{kT01, U("A"), 1.0, U("A-1_T01位.bmp"), U("a-ter.JPG")},
             {kT01, U("A"), 9.0, U("orphan.bmp"), U("")}, // its case is gone: the file goes too
             {kT02, U("F"), 1.0, U(""), U("f.jpg")}});
    makeCases("T01", {{U("A"), 1.0}});
    ASSERT_TRUE(GenkyoDB_Create(file(U("GenkyoMap.mdb"))));
    {
        Database db = Database::OpenDatabase(file(U("GenkyoMap.mdb")));
        Recordset rs = db.OpenRecordset(U("T_HYOTAKU"), RecordsetType::Table);
        rs.AddNew();
        test::FillKeyFields(db, rs, U("T_HYOTAKU"));
        // No row of the drawing list names lot-01.bmp. This field is the only reference that keeps
        // it out of the trash.
        rs.SetValue(U("F_PIC_PATH03"), U("lot-01.bmp"));
        rs.Update();
    }
    write(U("A-1_T01位.bmp"), Bmp());
    write(U("a-ter.jpg"), Jpeg()); // named in another letter case
    write(U("f.jpg"), Jpeg());
    write(U("lot-01.bmp"), Bmp()); // a current-state drawing
    write(U("orphan.bmp"), Bmp());
    write(U("stray.bmp"), Jpeg()); // JPEG data named .bmp
    write(U("plan.pdf"), QByteArray("%PDF-1.4 xx"));
    write(U("scan.tif"), QByteArray("II*\0xxxxxxxx", 12)); // no candidate kind
    write(U("note.txt"), QByteArray("text"));
    QDir().mkpath(file(U("sub")));
    write(U("sub/deep.bmp"), Bmp());

    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("設定されていない図面ファイルを"));
    // Answering no returns false and touches nothing. The three rows are still there, so orphan
    // rows are removed only after the question is accepted.
    EXPECT_FALSE(CaseDrawing_DeleteUnusedFiles());
    EXPECT_TRUE(QFile::exists(file(U("stray.bmp"))));
    EXPECT_EQ(mapRows().size(), 3u);

    int refreshed = 0;
    boxes.answer(vbYes, U("実行しても良いですか？")).answer(vbOK, U("処理は終了しました。"));
    // An empty folder argument stands for the current case folder, as in the call above without
    // arguments. The callback runs once for the whole clean-up, not once per moved file.
    EXPECT_TRUE(CaseDrawing_DeleteUnusedFiles(QString(), [&] { ++refreshed; }));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(refreshed, 1);
    // Call 0 is the question refused earlier; 1 and 2 are the accepted question and the closing
    // message.
    EXPECT_EQ(boxes.calls()[1].buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(boxes.calls()[2].buttons, vbInformation);
    QStringList trashed = trashedNames();
    trashed.sort();
    // orphan.bmp is named by the row for A-9, but T01 has no such case, so the row is dropped
    // first and its file then counts as unused. f.jpg stays because 林地 rows are kept.
    EXPECT_EQ(trashed, (QStringList{U("orphan.bmp"), U("plan.pdf"), U("stray.bmp")}));
    // sub/deep.bmp is named nowhere but survives, since the clean-up does not reach into
    // subfolders.
    for (const char *kept : {"A-1_T01位.bmp", "a-ter.jpg", "f.jpg", "lot-01.bmp", "scan.tif", "note.txt",
                             "sub/deep.bmp", "SI_MAP.MDB", "GenkyoMap.mdb", "SI_T01.MDB"})
        EXPECT_TRUE(QFile::exists(file(U(kept)))) << kept;
    EXPECT_EQ(mapRows().size(), 2u);
}

} // namespace
