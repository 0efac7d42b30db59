/*
 * Drives the dialog that checks, rebuilds and re-fetches the .mdb files of eight folder kinds,
 * numbered 0 to 7, by clicking its buttons against real files in a test folder. The fixture points
 * the shared folder settings at that folder, and the helpers write databases, read them back and
 * read the version stamps. A test lays out its files, builds the dialog, ticks kinds and clicks.
 * Message boxes and the folder chooser are answered by handlers set up before the click, so the
 * expected answers also fix the order in which the dialog speaks.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "app/ui/MDI.h"
#include "backup/ui/frmDlgFileRemake.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/Version.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/WorkFileCatalogue.h"
#include "support/NoiseFile.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// The folder settings are shared state that the dialog reads, so a test that wants a different
// folder must change them before it uses the dialog, as the test of every kind does.
class RemakeDialog : public test::TestEnv {
protected:
    // Only the settings are filled in here; no folder is created. A test makes the folders it
    // needs and leaves out those that are to be reported as missing.
    void SetUp() override {
        TestEnv::SetUp();
        FolderContext &f = folders();
        f.gszRootPath = path("root");
        f.gszDataPath = path("root/DATA");
        f.gszLotMasterPath = path("root/MST_SI");
        f.gszCaseMasterPath = path("root/MST");
        f.gszLotSentencePath = path("root/BUN_SI");
        f.gszCaseSentencePath = path("root/BUN");
        f.gszLotCodePath = path("root/CODE_SI");
        f.gszUnifiedCodePath = path("root/CODE");
    }
    // Forms go before the base class tears down, the reverse of the set-up order, so no dialog
    // outlives the environment it was opened in.
    void TearDown() override {
        UnloadAllForms();
        TestEnv::TearDown();
    }

    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the
    // calling test carries on and then fails on its own expectations.
    void makeCatalogue() {
        ASSERT_TRUE(PrepareCatalogue());
        Database db = Database::OpenDatabase(CataloguePath());
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Five rows go in and three reach the dialog's list. Row 0 is dropped although it has a
        // title, and row 20, with neither title nor era, is dropped too. Row 21 has no title but
        // stays because of its era, as "0021 ［平成30年］".
        struct Row {
            double no;
            const char *title;
            const char *era;
            double year;
        };
        // Out of order on purpose: the list follows the row numbers.
        const Row rows[] = {
            {12, "十二", "", 0}, {0, "7", "", 0}, {7, "七番の仕事", "令和", 5}, {20, "", "", 0}, {21, "", "平成", 30}};
        for (const Row &r : rows) {
            rs.AddNew();
            rs.SetValue(QStringLiteral("行番号"), r.no);
            rs.SetValue(QStringLiteral("タイトル"), QString::fromUtf8(r.title));
            rs.SetValue(QStringLiteral("和暦"), QString::fromUtf8(r.era));
            rs.SetValue(QStringLiteral("年"), r.year);
            rs.Update();
        }
        // Both handles are closed before returning, so the dialog opens the catalogue with no
        // other user on it.
        rs.Close();
        db.Close();
    }

    // A database with one table holding one row, or with no table at all.
    static void makeDb(const QString &file, bool withTable = true) {
        // The parent folders must exist before the file can be created; this lets callers name
        // nested paths such as sub/deeper. A folder that is already there is no error.
        QDir().mkpath(QFileInfo(file).path());
        Database db = Database::CreateDatabase(file);
        // Without the table the file still opens, which separates the "no table" error from the
        // "does not open" error in the check.
        if (withTable) {
            db.CreateTableDef({QStringLiteral("主テーブル"), 0, {FieldDef::Text(QStringLiteral("名前"), 20)}, {}});
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (名前) VALUES ('東町')"));
        }
        db.Close();
    }
    // Reads back the row that makeDb wrote: 東町 shows that the contents survived a rebuild or came
    // over with a fetch. A table without rows gives an empty string.
    static QString firstName(const QString &file) {
        Database db = Database::OpenDatabase(file);
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Snapshot);
        const QString name = rs.IsEOF() ? QString() : rs.Value(QStringLiteral("名前")).toString();
        rs.Close();
        db.Close();
        return name;
    }
    // Joins each entry's text and its data, so one comparison covers wording, order and file
    // number: the entry for row 12 becomes "0012 十二=12".
    static QStringList comboTexts(const QComboBox *combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        return texts;
    }
    // An unstamped folder gives an empty string, which the test of the failed file relies on.
    static QString stamp(const QString &folder, const QString &key) {
        return ReadIni(QStringLiteral("ReMake"), key, folder + QStringLiteral("/QvSystem.ini"));
    }
};

// Two clicks cover both starts. A box naming a missing folder sends an empty start folder; a box
// naming an existing one sends that folder, with a different title.
TEST_F(RemakeDialog, BrowseStartsAtAnExistingLocationOnly) {
    QStringList asked;
    std::optional<QString> reply = path("chosen");
    // The handler holds reply by reference, so the later reset() turns the same handler from a
    // choice into a cancel.
    const auto previous = SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked << r.startFolder + "|" + r.title;
        return reply;
    });
    frmDlgFileRemake dlg;
    dlg.imTxt1->setText(path("nowhere"));
    dlg.Cmd[2]->click();
    EXPECT_EQ(dlg.imTxt1->text(), path("chosen"));
    dlg.imTxt1->setText(programFolder());
    reply.reset();
    dlg.Cmd[2]->click();
    EXPECT_EQ(dlg.imTxt1->text(), programFolder()) << "a cancelled choice keeps the box";
    EXPECT_EQ(asked, QStringList({"|ﾌｫﾙﾀﾞを選択してください", programFolder() + "|該当のﾌｫﾙﾀﾞを選択して下さい。"}));
    // The handler refers to this test's local variables, so it must be taken out before they go.
    SetFileDialogHandler(previous);
}

TEST_F(RemakeDialog, TheWorkFileListFollowsTheCatalogueAndPicksTheCurrentFile) {
    // Without a catalogue only the first entry is there.
    {
        frmDlgFileRemake dlg;
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ファイルが見つかりません。\r\n[") + path("root/DATA") +
                               QStringLiteral("/SI_FILE.MDB]"));
        dlg.Prepare();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(comboTexts(dlg.Combo1_1), QStringList({"（ファイルを選択してください）=0"}));
        EXPECT_EQ(dlg.windowTitle(), "データベースの再作成");
        EXPECT_EQ(dlg.Cmd[0]->text(), "MDB再作成 ");
    }
    makeCatalogue();
    // Numbers are padded to four digits, and the era and year appear in brackets only when there
    // is an era: row 7 gives "0007 七番の仕事［令和5年］", row 12 just "0012 十二". The data behind an entry
    // is the plain row number.
    const QStringList listed = {"（ファイルを選択してください）=0", "0007 七番の仕事［令和5年］=7", "0012 十二=12",
                                "0021 ［平成30年］=21"};
    struct Case {
        long fileNo;
        int selected;
    };
    // The file number is set before Prepare, which picks the matching entry. Number 0 matches no
    // listed file and stays on the first entry, whose data is 0.
    for (const Case c : {Case{12, 12}, Case{0, 0}}) {
        workFile().glFileNo = c.fileNo;
        frmDlgFileRemake dlg;
        dlg.Prepare();
        EXPECT_EQ(comboTexts(dlg.Combo1_1), listed);
        EXPECT_EQ(dlg.Combo1_1->currentData().toInt(), c.selected);
        EXPECT_FALSE(dlg.Check1[0]->isChecked()) << "filling leaves the data folder unticked";
        EXPECT_EQ(dlg.lblRoot->text(), path("root"));
        // Index 1 differs from the current index in both cases (2 for file 12, 0 for file 0), so
        // the combo box reports a change, and that change ticks the data folder.
        dlg.Combo1_1->setCurrentIndex(1);
        EXPECT_TRUE(dlg.Check1[0]->isChecked());
        EXPECT_EQ(dlg.KindFolder(0), path("root/DATA/0007"));
        // The kind buttons leave the data folder alone and tick the system data never.
        dlg.Check1[7]->setChecked(true);
        // The first button clears: it takes off the tick just set by hand on kind 7 but not the
        // one on kind 0. The second ticks kinds 1 to 6.
        dlg.cmdCheck[0]->click();
        EXPECT_TRUE(dlg.Check1[0]->isChecked());
        EXPECT_FALSE(dlg.Check1[7]->isChecked());
        dlg.cmdCheck[1]->click();
        for (int i = 1; i <= 6; ++i)
            EXPECT_TRUE(dlg.Check1[size_t(i)]->isChecked()) << i;
        EXPECT_FALSE(dlg.Check1[7]->isChecked());
    }
}

TEST_F(RemakeDialog, CheckListsFilesThatDoNotOpenOrHoldNoTable) {
    const QString mst = path("root/MST_SI");
    // The three databases spell their extension .mdb, .MDB and .Mdb and all count, while notes.txt
    // does not: hence the 3 in the closing message, which includes the files that failed.
    makeDb(mst + "/good.mdb");
    makeDb(mst + "/sub/deeper/empty.MDB", false);
    ASSERT_TRUE(test::WriteNoiseFile(mst + "/sub/broken.Mdb"));
    writeFile("root/MST_SI/notes.txt", "x");
    QDir().mkpath(path("root/MST")); // holds no database: counted 0 without a word

    frmDlgFileRemake dlg;
    {
        MsgBoxResponder boxes;
        // The question comes before the test for ticked kinds, so even an empty selection has to
        // be confirmed first. The same question is matched by its first line here and by its last
        // line below: a part of the prompt is enough.
        boxes.answer(vbOK, "データベースのチェックを行います。").answer(vbOK, "対象の種類にチェックをつけてください！");
        dlg.CSCmdBtn1_6->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // The three kinds cover a folder with files, an empty folder and a missing one (BUN_SI), in
    // that order.
    for (int kind : {1, 2, 3})
        dlg.Check1[size_t(kind)]->setChecked(true);
    // Cancel at the question changes nothing.
    dlg.ZpfErrListAdd(0, "前の行", mst + "/good.mdb", 1);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, "よろしいですか？");
        dlg.CSCmdBtn1_6->click();
        EXPECT_TRUE(boxes.allAnswered());
        // The row added by hand must survive the cancel. After the confirmed run it is gone and
        // only the two failures are listed, so a run starts with an empty list.
        EXPECT_EQ(dlg.vaSpread3.MaxRows(), 1);
        EXPECT_EQ(dlg.vaSpread3.GetText(2, 1), "前の行");
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "データベースのチェックを行います。\r\nよろしいですか？")
        .answer(vbOK, path("root/BUN_SI") + "が有効ではないか存在しません！")
        .answer(vbOK, "3個のファイルをチェックしました！");
    dlg.CSCmdBtn1_6->click();
    EXPECT_TRUE(boxes.allAnswered());
    // Asserted rather than expected, because the cell checks below make sense only with both rows
    // present. good.mdb passes the check and gets no row.
    ASSERT_EQ(dlg.vaSpread3.MaxRows(), 2);
    // Subfolders come first, deepest first.
    EXPECT_EQ(dlg.vaSpread3.GetText(2, 1), "Err(-1) テーブル作成エラー");
    EXPECT_EQ(dlg.vaSpread3.GetText(3, 1), mst + "/sub/deeper/empty.MDB");
    EXPECT_EQ(dlg.vaSpread3.GetText(2, 2), "Err(-1) オープンエラー");
    EXPECT_EQ(dlg.vaSpread3.GetText(3, 2), mst + "/sub/broken.Mdb");
    for (int row : {1, 2}) {
        // Column 1 is the tick, off for a new row; column 4 is the kind the file belongs to, which
        // the fetch needs later.
        EXPECT_EQ(dlg.vaSpread3.GetText(1, row), "0");
        EXPECT_EQ(dlg.vaSpread3.GetText(4, row), "1");
    }
    // The box ends on the folder of kind 3, the last one ticked and the one reported as missing.
    EXPECT_EQ(dlg.imTxt1->text(), path("root/BUN_SI"));
    EXPECT_EQ(dlg.result(), frmDlgFileRemake::kLoaded);
}

TEST_F(RemakeDialog, RebuildStampsEveryVisitedFolderAndUpperCasesTheNames) {
    // The dialog reaches this folder as kind 7, the Kihon folder beneath the program folder.
    const QString kihon = path("Kihon");
    makeDb(kihon + "/GenkyoMap.mdb");
    makeDb(kihon + "/Sub/si_mst.mdb");
    QDir().mkpath(kihon + "/Empty");
    frmDlgFileRemake dlg;
    {
        // No catalogue: the data folder offers only the first entry.
        MsgBoxResponder missing;
        missing.answer(vbOK, "ファイルが見つかりません。");
        dlg.Prepare();
    }
    // With the first entry selected the file number is 0, so kind 0 points at root/DATA/0000,
    // which does not exist. The run reports it and goes on to kind 7.
    dlg.Check1[0]->setChecked(true);
    dlg.Check1[7]->setChecked(true);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印のついたフォルダ内のデータベース(*.mdb)を再作成します。\r\nよろしいですか？")
        .answer(vbOK, path("root/DATA/0000") + "が有効ではないか存在しません！")
        .answer(vbOK, "2個のファイルを再作成しました！");
    dlg.Cmd[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(dlg.vaSpread3.MaxRows(), 0);
    // The listing is compared whole, so it also shows that neither the old spelling nor a working
    // copy is left beside the rebuilt file.
    EXPECT_EQ(QDir(kihon).entryList(QDir::Files), QStringList({"GENKYOMAP.MDB", "QvSystem.ini"}));
    EXPECT_EQ(QDir(kihon + "/Sub").entryList(QDir::Files), QStringList({"QvSystem.ini", "SI_MST.MDB"}));
    EXPECT_EQ(firstName(kihon + "/GENKYOMAP.MDB"), "東町");
    EXPECT_EQ(firstName(kihon + "/Sub/SI_MST.MDB"), "東町");
    const ProgramVersionInfo v = ProgramVersion();
    const QString version = VersionKeyText(v.major, v.minor, v.revision);
    // Pins the length so that an empty version text cannot match the empty string of a missing
    // stamp in the loop below.
    ASSERT_EQ(version.size(), 12);
    // Subfolders are stamped under the key of their kind, not under their own name, and the folder
    // without a database is stamped as well.
    for (const QString &folder : {kihon, kihon + "/Sub", kihon + "/Empty"})
        EXPECT_EQ(stamp(folder, "Kihon"), version) << folder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("root/DATA/0000")));
    EXPECT_EQ(dlg.result(), frmDlgFileRemake::kRebuilt);

    // A master folder with no database still gets its stamp, under its own key.
    QDir().mkpath(path("root/CODE_SI"));
    // Kind 7 has to be unticked, or its two files would be rebuilt again and the message for
    // "nothing to rebuild" would not come.
    dlg.Check1[0]->setChecked(false);
    dlg.Check1[7]->setChecked(false);
    dlg.Check1[5]->setChecked(true);
    MsgBoxResponder again;
    again.answer(vbOK, "よろしいですか？").answer(vbOK, "再作成するファイルはありません！");
    dlg.Cmd[0]->click();
    EXPECT_TRUE(again.allAnswered());
    EXPECT_EQ(stamp(path("root/CODE_SI"), "Code_SI"), version);
}

// The stamp records a rebuilt folder: a folder where a file could not be rebuilt gets none, its neighbours do.
TEST_F(RemakeDialog, AFolderWithAFileThatFailedGetsNoStamp) {
    const QString kihon = path("Kihon");
    makeDb(kihon + "/GenkyoMap.mdb");
    QDir().mkpath(kihon + "/Sub");
    ASSERT_TRUE(test::WriteNoiseFile(kihon + "/Sub/broken.mdb"));
    frmDlgFileRemake dlg;
    {
        MsgBoxResponder missing;
        missing.answer(vbOK, "ファイルが見つかりません。");
        dlg.Prepare();
    }
    dlg.Check1[7]->setChecked(true);
    MsgBoxResponder boxes;
    // The rebuild total counts successes only: two files were visited and one is reported. The
    // check, by contrast, counts every file it looked at.
    boxes.answer(vbOK, "再作成します。").answer(vbOK, "1個のファイルを再作成しました！");
    dlg.Cmd[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(dlg.vaSpread3.MaxRows(), 1);
    // Only the wording is compared; the error number in front of it is left open.
    EXPECT_TRUE(dlg.vaSpread3.GetText(2, 1).endsWith("データベース再作成エラー"));
    const ProgramVersionInfo v = ProgramVersion();
    EXPECT_EQ(stamp(kihon, "Kihon"), VersionKeyText(v.major, v.minor, v.revision));
    EXPECT_EQ(stamp(kihon + "/Sub", "Kihon"), "");
}

TEST_F(RemakeDialog, FetchFromKihonReplacesTickedMasterFilesOnly) {
    // The target and its template share the path below their roots, MST_SI/sub/SI_MST.MDB, and
    // that is how one is found from the other.
    const QString target = path("root/MST_SI/sub/SI_MST.MDB");
    QDir().mkpath(path("root/MST_SI/sub"));
    ASSERT_TRUE(test::WriteNoiseFile(target));
    const QString templ = path("Kihon/MST_SI/sub/SI_MST.MDB");
    makeDb(templ);
    // The template is made read-only so that the isWritable() check further down shows the fetched
    // file does not inherit this.
    QFile::setPermissions(templ, QFile::ReadOwner | QFile::ReadUser);
    const QString systemFile = path("Kihon/SI_SYS.MDB");
    // This file and the work file below are 100 bytes long; the same size at the end shows that
    // the fetch left them alone.
    ASSERT_TRUE(test::WriteNoiseFile(systemFile, 100, 2));
    const QString work = path("root/DATA/0001/SI_01.MDB");
    QDir().mkpath(path("root/DATA/0001"));
    ASSERT_TRUE(test::WriteNoiseFile(work, 100, 3));
    const QString gone = path("root/MST/gone.mdb");

    EXPECT_EQ(frmDlgFileRemake::KihonSourcePath(1, target), templ);
    // No template exists for this file, so the result is an empty path and its row is passed over
    // by the fetch.
    EXPECT_EQ(frmDlgFileRemake::KihonSourcePath(2, gone), QString());

    frmDlgFileRemake dlg;
    // One row can be fetched and three cannot: system data (kind 7), a work file (kind 0) and a
    // master file without a template. Code 0 lists the bare text, while other codes put "Err(n)"
    // in front, as with 3 in the third row.
    dlg.ZpfErrListAdd(-1, "オープンエラー", target, 1);
    dlg.ZpfErrListAdd(-1, "オープンエラー", systemFile, 7);
    dlg.ZpfErrListAdd(3, "データベース再作成エラー", work, 0);
    dlg.ZpfErrListAdd(0, "消えた", gone, 2);
    EXPECT_EQ(dlg.vaSpread3.GetText(2, 3), "Err(3) データベース再作成エラー");
    EXPECT_EQ(dlg.vaSpread3.GetText(2, 4), "消えた");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "印をつけたファイルを基本から再取得します。")
            .answer(vbOK,
                    "対象の行に印をつけてください！\r\n基本フォルダに無いデータ・システム基本データは対象外です。");
        dlg.CSCmdBtn1_0->click(); // nothing ticked
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Ticks all four rows, yet the total below is 1, because rows that cannot be fetched are
    // skipped without stopping the run.
    dlg.cmdCheck2[0]->click();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "印をつけたファイルを基本から再取得します。\r\nよろしいですか？")
        .answer(vbOK, "1個のファイルを取得しました！");
    dlg.CSCmdBtn1_0->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(firstName(target), "東町");
    EXPECT_TRUE(QFileInfo(target).isWritable());
    // A fetched row loses its tick and the skipped ones keep theirs, so a second click tries only
    // what is left.
    EXPECT_EQ(dlg.vaSpread3.GetText(1, 1), "0");
    for (int row : {2, 3, 4})
        EXPECT_EQ(dlg.vaSpread3.GetText(1, row), "1") << row;
    EXPECT_EQ(readFile("Kihon/SI_SYS.MDB").size(), 100);
    EXPECT_EQ(readFile("root/DATA/0001/SI_01.MDB").size(), 100);
    // Those left ticked are excluded again.
    MsgBoxResponder excluded;
    excluded.answer(vbOK, "よろしいですか？")
        .answer(vbOK, "基本フォルダに無いデータ・システム基本データは対象外です。");
    dlg.CSCmdBtn1_0->click();
    EXPECT_TRUE(excluded.allAnswered());
    dlg.cmdCheck2[1]->click();
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(dlg.vaSpread3.GetText(1, row), "0");
}

// Each kind's caption, label, folder and stamp key; a kind without a folder is named and the rest still run.
TEST_F(RemakeDialog, EveryKindRebuildsItsOwnFolderUnderItsOwnKey) {
    makeCatalogue();
    // Cleared to give kind 4 no folder at all, which is reported differently from a folder that is
    // set but missing.
    folders().gszCaseSentencePath.clear();
    frmDlgFileRemake dlg;
    dlg.Prepare();
    dlg.Combo1_1->setCurrentIndex(1); // work file 7
    QDir().mkpath(path("root/DATA/0007"));
    // The position in the table is the kind number. A null label or folder skips that check, and a
    // null key skips the stamp check: kind 4 has no folder here, and kind 7 is compared
    // separately.
    const struct {
        const char *caption, *label, *folder, *key;
    } kinds[] = {
        {"データフォルダ", nullptr, "root/DATA/0007", "Data"},
        {"固評マスタ", "\\MST_SI", "root/MST_SI", "MST_SI"},
        {"マスタ", "\\MST", "root/MST", "Mst"},
        {"固評文章マスタ", "\\BUN_SI", "root/BUN_SI", "BUN_SI"},
        {"文章マスタ", "\\BUN", nullptr, nullptr},
        {"固評コード", "\\CODE_SI", "root/CODE_SI", "Code_SI"},
        {"コード", "\\CODE", "root/CODE", "Code"},
        {"システム基本データ", "\\KIHON", nullptr, nullptr},
    };
    QStringList labels;
    for (QLabel *l : dlg.findChildren<QLabel *>())
        labels << l->text();
    for (int i = 0; i < 8; ++i) {
        const auto &k = kinds[i];
        SCOPED_TRACE(k.caption);
        EXPECT_EQ(dlg.Check1[size_t(i)]->text(), QString::fromUtf8(k.caption));
        if (k.label)
            EXPECT_TRUE(labels.contains(QString::fromUtf8(k.label)));
        // Each folder is created so that kind 4 is the only one to raise a box of its own;
        // otherwise more than three prompts would be recorded.
        if (k.folder) {
            EXPECT_EQ(dlg.KindFolder(i), path(k.folder));
            QDir().mkpath(path(k.folder));
        }
    }
    EXPECT_EQ(dlg.KindFolder(4), QString());
    EXPECT_EQ(QDir::cleanPath(dlg.KindFolder(7)), QDir::cleanPath(AddBackslash(AppPath()) + "Kihon"));
    // Row 0 of the grid is its heading, and columns count from 1, hence the c - 1 into the list.
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(dlg.vaSpread3.GetText(c, 0), QStringList({"印", "内容", "ファイル名", "CheckIndex"})[c - 1]);
    makeDb(path("root/MST/one.mdb"));

    dlg.cmdCheck[1]->click(); // kinds 1 to 6, with the data folder still ticked
    QStringList seen;
    // The label and meter are captured while a box is open, because the label is empty again by
    // the time the click returns.
    const auto previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        seen << call.prompt + " | " + dlg.LblMsg->text() + " | " + QString::number(dlg.CSMeter1->maximum());
        return vbOK;
    });
    dlg.Cmd[0]->click();
    SetMsgBoxHandler(previous);
    // Three prompts: the question, the missing folder of kind 4 and the total.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_TRUE(seen[1].startsWith("フォルダを指定してください。 | ")) << seen[1].toStdString();
    // The last kind shows its folder and a meter of its files plus three when the total is told.
    EXPECT_EQ(seen[2], "1個のファイルを再作成しました！ | コード[" + path("root/CODE") + "]を再作成しています... | 3");
    // The text is cleared only after the total has been confirmed, which is why the last kind
    // could still be read in that box.
    EXPECT_TRUE(dlg.LblMsg->text().isEmpty());
    const ProgramVersionInfo v = ProgramVersion();
    // Five of these six folders hold no database and are stamped all the same.
    for (const auto &k : kinds)
        if (k.key)
            EXPECT_EQ(stamp(path(k.folder), k.key), VersionKeyText(v.major, v.minor, v.revision)) << k.key;
    EXPECT_TRUE(QFileInfo::exists(path("root/MST/ONE.MDB")));
    // The check sets its meter to the files of a kind and clears the text after each kind.
    seen.clear();
    const auto before = SetMsgBoxHandler([&](const MsgBoxCall &call) {
        seen << call.prompt + " | " + dlg.LblMsg->text() + " | " + QString::number(dlg.CSMeter1->maximum()) + "/" +
                    QString::number(dlg.CSMeter1->value());
        return vbOK;
    });
    dlg.CSCmdBtn1_6->click();
    SetMsgBoxHandler(before);
    ASSERT_EQ(seen.size(), 3);
    // ONE.MDB is the only file, so the meter reads 1 of 1 at the end, though the last kind
    // checked, root/CODE, is empty.
    EXPECT_EQ(seen[2], "1個のファイルをチェックしました！ |  | 1/1");

    // A click on a row's tick cell turns it over, as the grid's check cell does.
    dlg.ZpfErrListAdd(-1, "オープンエラー", path("root/MST/ONE.MDB"), 2);
    // The model index counts from 0 and GetText from 1, so index(0, 0) and GetText(1, 1) are the
    // same cell.
    const QModelIndex tick = dlg.vaSpread3.index(0, 0);
    for (const char *expected : {"1", "0"}) {
        const bool ticked = dlg.vaSpread3.data(tick, Qt::CheckStateRole).toInt() == Qt::Checked;
        dlg.vaSpread3.setData(tick, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(dlg.vaSpread3.GetText(1, 1), expected);
    }
    // Cancelling replaces the result that the earlier rebuild left behind.
    dlg.Cmd[1]->click();
    EXPECT_EQ(dlg.result(), frmDlgFileRemake::kClosed);
    EXPECT_FALSE(dlg.isVisible());
}

// The work-file list's command and the start-up with Shift and Ctrl both open the dialog by name and get
// it back closed; the close box works as キャンセル.
TEST_F(RemakeDialog, BothOpeningsShowTheDialogUntilItIsCancelled) {
    makeCatalogue();
    // Both openings find the dialog by its name, so it has to be registered before either is
    // tried.
    RegisterfrmDlgFileRemake();
    struct Opening {
        long fileNo;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {12, [] { EXPECT_TRUE(DispFormByName(QStringLiteral("frmDlgFileRemake"))); }},
        {0, [] { WindowStartupScreens(nullptr).runRebuildDialog(); }},
    };
    for (const Opening &o : openings) {
        workFile().glFileNo = o.fileNo;
        int shown = 0;
        // Queued before the dialog opens, because the opening call does not return until the
        // dialog is closed. The timer fires inside the dialog's own event loop, checks it there
        // and closes it.
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<frmDlgFileRemake *>(FindLoadedForm(QStringLiteral("frmDlgFileRemake")));
            ASSERT_NE(dlg, nullptr);
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_TRUE(dlg->isModal());
            EXPECT_EQ(dlg->Combo1_1->currentData().toInt(), o.fileNo);
            ++shown;
            dlg->close(); // the close box
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(dlg->result(), frmDlgFileRemake::kClosed);
        });
        o.open();
        // Shows that the timer ran during the opening; without this, an opening that returned at
        // once would pass unnoticed.
        EXPECT_EQ(shown, 1);
        // No event loop runs in the test body, so the posted deletion has to be delivered by hand
        // before the form can be expected to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FindLoadedForm(QStringLiteral("frmDlgFileRemake")), nullptr);
    }
    // The window position file is there once the dialog has been shown and closed.
    EXPECT_TRUE(QFileInfo::exists(WindowPosFile()));
}

} // namespace
