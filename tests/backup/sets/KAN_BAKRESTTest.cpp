/*
 * Drives the backup, restore and migration dialog through its widgets and compares the resulting
 * files, catalogue entries and texts with what went in. Tests either open the dialog by a list
 * command or DispBackupDialog, with a whenShown callback queued beforehand to fill and click it,
 * or build it directly and call Prepare first. Message boxes are answered by a MsgBoxResponder
 * that must exist before the click that raises them. Work folders, the backup folder and the
 * catalogue come from the fixture, so a backup made early in a test is the input of its later
 * restore.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/ui/SI_FILE.h"
#include "backup/sets/WorkSetBackup.h"
#include "backup/sets/ui/KAN_BAKREST.h"
#include "common/DbOpener.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/archive/LzhArchive.h"
#include "common/IniFiles.h"
#include "settings/ui/BackupDialog.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CatalogueDbs.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"
#include "WorkSetFixture.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Looks the widget up by object name at any depth below w. A wrong name or type is recorded as a
// failure carrying the name, but EXPECT does not end the test and the null pointer is still
// returned; callers use the result at once, so names here must match the form exactly.
template <class T> T *child(QWidget *w, const char *name) {
    T *c = w->findChild<T *>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

class KAN_BAKRESTTest : public test::WorkSetFixture {
protected:
    void SetUp() override {
        WorkSetFixture::SetUp();
        SetDuplicateStartCheck(false);
        ASSERT_TRUE(PrepareCatalogue());
        RegisterKAN_BAKREST();
    }
    // Forms go first, while the factory and the fixture's folders still exist; the null factory
    // then replaces the registration from SetUp so that it does not outlast the test.
    void TearDown() override {
        UnloadAllForms();
        RegisterFormFactory(QStringLiteral("KAN_BAKREST"), nullptr);
        WorkSetFixture::TearDown();
    }
    // A title page the catalogue row is made from.
    void titlePage(int row, const char *title) const {
        // fillWork or PutFile may have left plain bytes under this name, and a real database has
        // to take their place. Removing a file that is not there merely returns false.
        QFile::remove(work(row) + QStringLiteral("/SI_01.MDB"));
        Database db;
        CreateDb_SI_01(row, work(row) + QStringLiteral("/SI_01.MDB"), db);
        db.Close();
        Database page = Database::OpenDatabase(work(row) + QStringLiteral("/SI_01.MDB"));
        // Clears whatever rows the new database starts with, so the page inserted next is the only
        // one. The three placeholders take title, era and name in that order; page number 1 and
        // year 7 are fixed.
        page.Execute(QStringLiteral("DELETE FROM 主テーブル"));
        page.Execute(QStringLiteral("INSERT INTO 主テーブル (頁番号, タイトル, 価格時点, 価格年, 氏名) VALUES (1, ?, ?, 7, ?)"),
                     {U(title), U("令和"), U("鑑定士")});
        page.Close();
    }
    // The list with the row active and the settings questions declined.
    void showList(SI_FILE &list, int row) const {
        // The responder lives only until this function returns, so a test installs its own
        // afterwards. It has to stand before show(), which is where the two questions come up.
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("【規定県コード】")).answer(vbNo, U("【規定評価員名】"));
        list.show();
        // Lets the events queued by show() run before the active row is set, so that the row
        // chosen here is the one the next list command acts on.
        QCoreApplication::processEvents();
        list.grid().SetActiveCell(1, row);
    }
};

TEST_F(KAN_BAKRESTTest, ListBacksUpItsActiveRowAndRestoresItIntoAnEmptyRow) {
    fillWork(3);
    QFile::remove(work(3) + QStringLiteral("/SI_T01.MDB")); // no database, only its name
    titlePage(3, "三番");
    // Taken after the row's files have their final content, because this map is the yardstick for
    // the restore. The PDF is dropped from the map only, not from the disk: it is not expected to
    // come back.
    auto backedUp = test::Snapshot(work(3));
    backedUp.remove(QStringLiteral("PDF/card.pdf"));
    SI_FILE list;
    showList(list, 3);
    ASSERT_TRUE(list.findChild<QAction *>(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"))->isEnabled());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("バックアップしました。"));
        // Queued before the command is issued: the callback does the typing and clicking while
        // Command runs, and the checks after Command rely on the backup being finished by then.
        test::whenShown<KAN_BAKREST>([&](KAN_BAKREST *d) {
            EXPECT_EQ(child<QLabel>(d, "lblRow_0")->text(), QStringLiteral("3"));
            EXPECT_EQ(child<QLabel>(d, "LabelBackName")->text(), QStringLiteral("Qv_Vovov_2027_Bk"));
            EXPECT_TRUE(child<QWidget>(d, "SSPanel3_0")->isVisible());
            child<QLineEdit>(d, "ImTxtDrive_0")->setText(usb());
            child<QPushButton>(d, "Command1_0")->click();
        });
        list.Command(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(QFile::exists(usb() + QStringLiteral("/Qv_Vovov_2027_Bk.LST")));

    // Row 8 is empty: the restore fills it and registers it in the catalogue and the list.
    list.grid().SetActiveCell(1, 8);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("1枚目のディスクをセットして")).answer(vbOK, U("復元終了しました！"));
        test::whenShown<KAN_BAKREST>([&](KAN_BAKREST *d) {
            EXPECT_EQ(child<QLabel>(d, "lblRow_1")->text(), QStringLiteral("8"));
            // Drive.txt brought the folder of the backup.
            EXPECT_EQ(child<QLineEdit>(d, "ImTxtDrive_1")->text(), usb());
            child<QPushButton>(d, "Command1_2")->click();
        });
        list.Command(QStringLiteral("ID_復元"));
        EXPECT_TRUE(boxes.allAnswered());
    }
    const auto restored = test::Snapshot(work(8));
    // Walks the expected files only, so extra files in row 8 do not fail the test. A file that did
    // not come back yields an empty value and differs from its original.
    for (auto it = backedUp.cbegin(); it != backedUp.cend(); ++it)
        EXPECT_EQ(restored.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(list.grid().GetText(3, 8), U("三番"));
    EXPECT_EQ(LoadCatalogue()[8].title, U("三番"));
    // Preparing the dialog can set this to 1, as the migration case further down shows; after both
    // dialogs have closed it must be back at 0.
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

// The destination typed into the box is the one used: a folder that is not there is named and nothing is
// written; once it is there the backup goes to it, and the closing message names every file the set holds.
TEST_F(KAN_BAKRESTTest, TypedDestinationIsUsedAndTheClosingListNamesTheWholeSet) {
    QStringList names = {"QvSystem.ini", "SI_01.MDB",    "SI_HJN.MDB",   "si_MENU1.MDB", "SI_SET_1.MDB",
                         "SI_YOU_1.MDB", "SI_YOU_2.MDB", "SI_YOU_3.MDB", "SI_YOU_4.MDB", "Vovov.ini",
                         "VovovLock.Ini", "Log_20261228.txt", "SI_T01.MDB", "SI_S01.MDB", "SI_S02.MDB",
                         "SI_Z01.MDB",   "SI_05.MDB",    "SI_06.MDB",    "SI_07.MDB",    "SI_08.MDB"};
    // Each file holds its own name as content, enough for a test that compares names only.
    // titlePage must follow the loop, since it swaps the SI_01.MDB written here for a real
    // database.
    for (const QString &name : names)
        test::PutFile(work(4) + QStringLiteral("/") + name, name.toUtf8());
    titlePage(4, "四番");
    SI_FILE list;
    showList(list, 4);
    const QString typed = path(QStringLiteral("typed/backups"));
    QString closing;
    test::whenShown<KAN_BAKREST>([&](KAN_BAKREST *d) {
        d->ImTxtDrive[0]->setText(typed);
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。\r\n【Path】： "));
            d->Command1[0]->click();
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_TRUE(boxes.calls().front().prompt.contains(typed));
        }
        EXPECT_FALSE(QDir(typed).exists());
        EXPECT_TRUE(d->isVisible());
        QDir().mkpath(typed);
        // A responder only matches expected text, whereas here the whole prompt is needed, so a
        // handler stores it and answers OK. The previous handler is put back right after the
        // click, before the captured locals go away.
        const MsgBoxHandler previous = SetMsgBoxHandler([&](const MsgBoxCall &call) {
            closing = call.prompt;
            return int(vbOK);
        });
        d->Command1[0]->click();
        SetMsgBoxHandler(previous);
    });
    list.Command(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"));
    ASSERT_TRUE(closing.startsWith(U("バックアップしました。"))) << closing.toStdString();
    EXPECT_FALSE(QFile::exists(usb() + QStringLiteral("/Qv_Vovov_2027_Bk.000")));
    QStringList held;
    // The archive itself supplies the expected list. Extracted entries are reduced to bare file
    // names, because the message shows no folders.
    ASSERT_TRUE(ExtractLzhArchive(typed + QStringLiteral("/Qv_Vovov_2027_Bk.000"), path(QStringLiteral("held")), &held).ok());
    for (QString &file : held)
        file = QFileInfo(file).fileName();
    // The first two lines of the message are not file names: the list starts at index 2. Both
    // lists are sorted because the order of the archive and of the message need not agree.
    QStringList shown = closing.split(QStringLiteral("\r\n")).mid(2);
    held.sort();
    shown.sort();
    EXPECT_EQ(shown, held);
    EXPECT_TRUE(shown.contains(QStringLiteral("VovovLock.Ini")));
    EXPECT_EQ(DriveTxt_Read(), typed);
}

// On the 1280×1024 screen the folder of a set several levels down a medium shows whole in both panels, and
// each folder box is captioned.
TEST_F(KAN_BAKRESTTest, TheFolderBoxesShowALongFolderWholeAndAreCaptioned) {
    const QString folder =
        path(QStringLiteral("media/USB-DISK/固定資産評価/令和9年度/第4期分/作業ファイルの控え/2026-12-28"));
    QDir().mkpath(folder);
    // Written before any dialog is prepared, since Prepare fills the folder box from it.
    DriveTxt_Write(folder);
    for (const char *mode : {"復 元", "バックアップ"}) {
        for (const char *set : {"SI_FILE", "MST"}) {
            KAN_BAKREST d;
            d.Prepare(U(mode), QString::fromUtf8(set), true);
            d.show();
            QCoreApplication::processEvents();
            // Box 1 belongs to the restore panel and box 0 to the backup panel, the same indices
            // the object names ImTxtDrive_1 and ImTxtDrive_0 carry.
            QLineEdit *box = d.ImTxtDrive[QString::fromUtf8(mode) == U("復 元") ? 1 : 0];
            EXPECT_EQ(box->text(), folder);
            // Issues are gathered as text so that one failure lists them all, together with the
            // mode and set it occurred in.
            std::vector<QString> found;
            for (const test::LayoutIssue &issue : test::CheckLayout(&d, test::LayoutRules::All))
                found.push_back(issue.describe());
            EXPECT_TRUE(found.empty()) << mode << " " << set << ": " << QStringList(found.begin(), found.end()).join(QStringLiteral("; ")).toStdString();
        }
    }
}

TEST_F(KAN_BAKRESTTest, MasterScreenRestoreKeepsFilesTheArchiveLacks) {
    const QString mst = path(QStringLiteral("MST"));
    test::PutFile(mst + QStringLiteral("/MST_002.dat"), "backed up");
    ASSERT_EQ(BackupWorkSet({mst + QStringLiteral("/"), QStringLiteral("Qv_Vovov_2027_Mst_Bk"), usb(), false, false}, {}),
              WorkSetBackupResult::Done);
    // One file is altered and one added after the backup. The restore must bring the first back to
    // "backed up" and leave the second, which the archive does not hold, as it is.
    test::PutFile(mst + QStringLiteral("/MST_002.dat"), "changed");
    test::PutFile(mst + QStringLiteral("/MST_009.dat"), "added later");
    ASSERT_TRUE(BackupDialogAvailable());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("1枚目")).answer(vbOK, U("復元終了しました！"));
    test::whenShown<KAN_BAKREST>([&](KAN_BAKREST *d) {
        EXPECT_FALSE(child<QLabel>(d, "lblRow_1")->isVisible());
        EXPECT_EQ(child<QLabel>(d, "SSPanel5_0")->text(), U("事例マスタ"));
        EXPECT_EQ(d->windowTitle(), U("復元"));
        child<QLineEdit>(d, "ImTxtDrive_1")->setText(usb());
        child<QPushButton>(d, "Command1_2")->click();
    });
    EXPECT_TRUE(DispBackupDialog({U("復 元"), QStringLiteral("MST"), 0}));
    EXPECT_TRUE(boxes.allAnswered());
    const auto files = test::Snapshot(mst);
    EXPECT_EQ(files.value(QStringLiteral("MST_002.dat")), "backed up");
    EXPECT_EQ(files.value(QStringLiteral("MST_009.dat")), "added later");
}

TEST_F(KAN_BAKRESTTest, AllMasterRestoreTakesTheSetsItFindsAndSkipsTheRest) {
    const QString mst = path(QStringLiteral("MST"));
    test::PutFile(mst + QStringLiteral("/MST_002.dat"), "master");
    ASSERT_EQ(BackupWorkSet({mst + QStringLiteral("/"), QStringLiteral("Qv_Vovov_2027_Mst_Bk"), usb(), false, false}, {}),
              WorkSetBackupResult::Done);
    // With the folder gone, MST_002.dat can only reappear out of the archive. No other set was
    // backed up, so the closing message also proves that the absent ones do not stop the run.
    QDir(mst).removeRecursively();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元しました！"));
    test::whenShown<KAN_BAKREST>([&](KAN_BAKREST *d) {
        child<QLineEdit>(d, "ImTxtDrive_1")->setText(usb());
        child<QPushButton>(d, "Command1_2")->click();
    });
    EXPECT_TRUE(DispBackupDialog({U("復 元"), QStringLiteral("ALL"), -1}));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(test::Snapshot(mst).value(QStringLiteral("MST_002.dat")), "master");

    // A folder without any set says so and stays open.
    QDir(usb()).removeRecursively();
    QDir().mkpath(usb());
    KAN_BAKREST d;
    d.Prepare(U("復 元"), QStringLiteral("ALL"), true);
    d.ImTxtDrive[1]->setText(usb());
    MsgBoxResponder none;
    none.answer(vbOK, U("バックアップファイルが存在しませんでした！"));
    d.Command1[2]->click();
    EXPECT_TRUE(none.allAnswered());
}

TEST_F(KAN_BAKRESTTest, PanelsAndBaseNameFollowModeAndOptions) {
    KAN_BAKREST d;
    d.Prepare(U("復 元"), QStringLiteral("CODE_SI"), false);
    EXPECT_EQ(d.LabelBackName->text(), QStringLiteral("Qv_Vovov_2027_CODESI_Bk"));
    // The tick changes only the year in the base name, 2027 to 2024; the set part CODESI, written
    // without the underscore of CODE_SI, stays.
    d.CheckOldVovov->click();
    EXPECT_EQ(d.LabelBackName->text(), QStringLiteral("Qv_Vovov_2024_CODESI_Bk"));
    EXPECT_EQ(d.Label3->text(), U("復  元"));

    KAN_BAKREST all;
    all.Prepare(U("バックアップ"), QStringLiteral("ALL"), true);
    // isHidden() is used because this dialog is never shown: isVisible() would be false for every
    // child, while isHidden() still tells which ones were hidden explicitly.
    EXPECT_FALSE(all.lblMsg1->isHidden());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("『参照』ﾎﾞﾀﾝを押してﾊﾞｯｸｱｯﾌﾟ先を指定してください。"));
    all.ImTxtDrive[0]->clear();
    all.Command1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());

    KAN_BAKREST move;
    move.Prepare(U("移行ツール"), QStringLiteral("SI_FILE"), true);
    EXPECT_FALSE(move.SSPanel3[2]->isHidden());
    EXPECT_TRUE(move.SSPanel3[0]->isHidden());
    EXPECT_TRUE(move.CSMeter1->isHidden());
    EXPECT_TRUE(move.KanDataCheck[0]->isChecked());
    EXPECT_EQ(move.Combo1[1]->itemText(0), U("（ファイルを選択してください）"));
    EXPECT_EQ(workFile().gvBatchMode, 1);
}

// The panels' texts, and the restore's checks of its source before anything is touched.
TEST_F(KAN_BAKRESTTest, PanelTextsAndTheRestoreSourceChecks) {
    // Joins the texts of all labels below the panel with a bar, so a phrase is found only if it
    // lies whole within one label, whichever label that is.
    const auto texts = [](QWidget *w) {
        QStringList out;
        for (const QLabel *l : w->findChildren<QLabel *>())
            out << l->text();
        return out.join(u'|');
    };
    KAN_BAKREST backup;
    backup.Prepare(U("バックアップ"), QStringLiteral("SI_FILE"), true);
    const QString b = texts(backup.SSPanel3[0]);
    for (const char *t : {"行目のデータをバックアップします。", "に複写します。", "変更する場合は『参照』で変更してください。"})
        EXPECT_TRUE(b.contains(U(t))) << t;
    EXPECT_TRUE(backup.lblMsg1->isHidden());
    EXPECT_EQ(backup.Check1[0]->text(), U("ファイルの拡張子が画像ファイル(BMP/TIF/JPG/JPEG)の場合はバックアップしない。"));

    KAN_BAKREST d;
    d.Prepare(U("復 元"), QStringLiteral("MST"), false);
    const QString r = texts(d.SSPanel3[1]);
    for (const char *t : {"にあるﾌｧｲﾙを当ｼｽﾃﾑに復元します。", "変更する場合は『参照』で変更してください。", "慎重に行ってください・・・・・"})
        EXPECT_TRUE(r.contains(U(t))) << t;
    test::PutFile(path(QStringLiteral("MST/MST_002.dat")), "kept");
    const struct {
        QString source;
        const char *message;
    } cases[] = {
        {QString(), "『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"},
        {path(QStringLiteral("nowhere")), "指定先にはファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"},
        {usb(), "にはバックアップファイルは存在しないか、１枚目のディスクではありません！"},
    };
    // One dialog serves all three cases, so each refusal must leave it usable for the next: an
    // empty box, a folder that does not exist, and an existing folder without a backup. After
    // each, the master file is unchanged and has not turned up under restbak.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        d.ImTxtDrive[1]->setText(c.source);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U(c.message));
        d.Command1[2]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(test::Snapshot(path(QStringLiteral("MST"))).value(QStringLiteral("MST_002.dat")), "kept");
        EXPECT_FALSE(QDir(path(QStringLiteral("restbak"))).exists(QStringLiteral("MST_002.dat")));
    }
}

// The migration panel: its caption and starting ticks, the old folder from the settings (or the default),
// the list refilled whenever the folder changes (typed or picked) and the folder kept when it closes.
TEST_F(KAN_BAKRESTTest, TheMigrationPanelListsTheOldFolderAndKeepsIt) {
    QDir().mkpath(path("old/data"));
    {
        Database db;
        CreateDb_SI_FILE(QStringLiteral("si_file"), path("old/data/SI_file.MDB"), db);
        db.Close();
        Database c = Database::OpenDatabase(path("old/data/SI_file.MDB"));
        // Row 5, era 令和, year 6 and title A市 are what the list entry is built from: the row padded
        // to four digits, then the title, then era and year in brackets, giving "0005 A市［令和6年］".
        c.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (5, '令和', 6, 'A市')"));
        c.Close();
    }
    const auto entries = [](const KAN_BAKREST &d) {
        QStringList out;
        for (int i = 0; i < d.Combo1[1]->count(); ++i)
            out << d.Combo1[1]->itemText(i);
        return out;
    };
    std::optional<QString> picked = path("old");
    // The handler answers every folder request with the value of a local captured by reference, so
    // it is reset further down before that local ends.
    SetFileDialogHandler([&](const FileDialogRequest &) { return picked; });
    {
        KAN_BAKREST d;
        d.Prepare(U("移行ツール"), QStringLiteral("SI_FILE"), true);
        EXPECT_EQ(d.windowTitle(), U("移行ツール"));
        EXPECT_EQ(d.Label3->text(), U("移行ツール"));
        EXPECT_EQ(d.ImTxtPath->text(), U("C:\\Vestrel\\QvVovov_2024"));
        for (QCheckBox *c : d.KanMstCheck)
            EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
        EXPECT_EQ(entries(d), QStringList{U("（ファイルを選択してください）")});
        d.Command1[8]->click(); // 参照
        EXPECT_EQ(d.ImTxtPath->text(), path("old"));
        EXPECT_EQ(entries(d), (QStringList{U("（ファイルを選択してください）"), U("0005 A市［令和6年］")}));
        EXPECT_EQ(d.Combo1[1]->currentIndex(), 0);
        // setText() emits the same textChanged signal as typing, so it stands in for the user's
        // input. A folder without a list leaves just the prompt entry, hence a count of 1.
        d.ImTxtPath->setText(path("none"));
        EXPECT_EQ(d.Combo1[1]->count(), 1);
        d.ImTxtPath->setText(path("old"));
        d.show();
        d.Command1[7]->click(); // キャンセル
    }
    SetFileDialogHandler({});
    EXPECT_EQ(ReadIni(U("旧ｼｽﾃﾑﾊﾟｽ"), QStringLiteral("ImTxtPath")), path("old"));
    KAN_BAKREST again;
    again.Prepare(U("移行ツール"), QStringLiteral("SI_FILE"), true);
    // The new dialog is given no folder; two entries, the prompt and row 5, show that it read the
    // stored path and filled the list from it during Prepare.
    EXPECT_EQ(again.Combo1[1]->count(), 2);
}

} // namespace
} // namespace doza
