// The work-file list's commands: what each tool, menu panel and button opens and hands over, the web pages,
// the window-position reset and the general settings line.
#include "app/ui/SI_FILE.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <utility>

#include "app/VersionCheck.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "storage/SentenceDbs.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// The list is a function-local static, so what one test leaves in it is still there for the next
// one. SetUp clears it, and a test that checks a single command clears it again just before that
// command.
QList<QVariantList> &opened() {
    static QList<QVariantList> calls;
    return calls;
}

// Stands in for every screen the list opens: records its name and what its Disp was handed (a window as
// "<window>"), or that it was only shown.
class ScreenStandIn : public QWidget {
    Q_OBJECT
public:
    explicit ScreenStandIn(QString name) : m_name(std::move(name)) { setAttribute(Qt::WA_DeleteOnClose); }
    // Taking one QVariantList lets the same class stand in for screens whose Disp differ in number
    // and type of arguments, from SI_Ver with none to KAN_BAKREST with three.
    Q_INVOKABLE void Disp(const QVariantList &args) {
        QVariantList call{m_name};
        // A widget pointer differs from run to run, so it is replaced by a fixed text that an
        // expected list can name.
        for (const QVariant &a : args)
            call << (a.metaType() == QMetaType::fromType<QWidget *>() ? QVariant(QStringLiteral("<window>")) : a);
        // The name comes first and the arguments follow in order, so copying slot 7 is recorded as
        // KAN_COPY, 固定資産, 7, 0.
        opened() << call;
        close();
    }

protected:
    // Catches a screen that is opened without Disp, such as KAN_CODE1. A screen that was shown
    // first and then handed arguments would leave two entries and fail the tests that demand
    // exactly one.
    void showEvent(QShowEvent *) override { opened() << QVariantList{m_name, QStringLiteral("<shown>")}; }

private:
    QString m_name;
};

const char *const kScreens[] = {"KAN_BAKREST", "KAN_COPY",      "SI_Import",        "KAN_MST1",     "KAN_MST2",
                                "SI_code1",    "SI_mst1",       "KAN_WizMST1",      "KAN_CODE1",    "KAN_CODE2",
                                "SI_Ver",      "SI_HJN_1",      "SI_YOU_1",         "SI_YOU_2",     "SI_YOU_3",
                                "SI_YOU_4",    "KAN_SETFOLDER", "frmDlgFileRemake", "FrmCaselibLogin", "KAN_EXP",
                                "KAN_SET",     "FrmPost"};

class SI_FILECommandsTest : public test::TestEnv {
protected:
    // The folders have to be set before a test builds its SI_FILE, because the list reads its
    // catalogue and settings from them while it is being built.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("Data"));
        folders().gszCaseMasterPath = path(QStringLiteral("MST"));
        QDir().mkpath(path(QStringLiteral("MST")));
        SetDuplicateStartCheck(false);
        for (const char *name : kScreens) {
            const QString n = QString::fromUtf8(name);
            // The factory runs long after this loop pass has ended, so it keeps its own copy of
            // the name.
            RegisterFormFactory(n, [n] { return new ScreenStandIn(n); });
        }
        opened().clear();
    }
    void TearDown() override {
        UnloadAllForms();
        for (const char *name : kScreens)
            RegisterFormFactory(QString::fromUtf8(name), nullptr);
        TestEnv::TearDown();
    }
    QString mst(const QString &name) const { return path(QStringLiteral("MST/") + name); }
    // General settings: prefecture 13 東京都, appraiser 7 青木, subcommittee 3 第三分科会.
    void writeGeneralSettings() {
        // The list made empty ones when it first showed the settings.
        for (const char *name : {"SET_001.MDB", "SET_002.MDB", "SET_003.MDB", "MST_002.MDB", "MST_004_13.MDB",
                                 "MST_005_13.MDB"})
            QFile::remove(mst(QString::fromUtf8(name)));
        Database db;
        // The kind is also the last digit of the file name, so kind 2 creates SET_002.MDB.
        for (int kind : {1, 2, 3})
            Create_SettingDB(kind, mst(QStringLiteral("SET_00%1.MDB").arg(kind)), db);
        // The prefecture is stored as a bare code. Its name comes from MST_002.MDB below, where
        // code 13 is 東京都.
        test::InsertRows(mst(QStringLiteral("SET_001.MDB")),
                         QStringLiteral("INSERT INTO 設定事項 (行番号, 内容) VALUES (0, 13)"), {{}});
        // 内容 is 0 here, so the 7 in "[7]青木" can come only from the row in MST_004_13.MDB that
        // carries the same name. The two spellings have to stay identical.
        test::InsertRows(mst(QStringLiteral("SET_002.MDB")),
                         QStringLiteral("INSERT INTO 設定事項 (行番号, 内容, 名前) VALUES (0, 0, ?)"),
                         {{QStringLiteral("青木")}});
        // The subcommittee works the same way: the stored name matches code 3 in MST_005_13.MDB,
        // which the settings line shows as "[03]".
        test::InsertRows(mst(QStringLiteral("SET_003.MDB")),
                         QStringLiteral("INSERT INTO 設定事項 (行番号, 内容, 名前) VALUES (0, 0, ?)"),
                         {{QStringLiteral("第三分科会")}});
        Create_MasterDB(1, 40, mst(QStringLiteral("MST_002.MDB")), db);
        test::InsertRows(mst(QStringLiteral("MST_002.MDB")),
                         QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 13, ?)"),
                         {{QStringLiteral("東京都")}});
        // The 13 in this file name and in the next one is the prefecture code. Changing the
        // prefecture in SET_001.MDB means renaming both files too.
        Create_MasterDB(2, 0, mst(QStringLiteral("MST_004_13.MDB")), db);
        test::InsertRows(mst(QStringLiteral("MST_004_13.MDB")),
                         QStringLiteral("INSERT INTO マスタ (コード, 評価員) VALUES (7, ?)"), {{QStringLiteral("青木")}});
        Create_MasterDB(1, 40, mst(QStringLiteral("MST_005_13.MDB")), db);
        test::InsertRows(mst(QStringLiteral("MST_005_13.MDB")),
                         QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 3, ?)"),
                         {{QStringLiteral("第三分科会")}});
    }
};

// Runs the commands through one list and checks three things after each: the recorded call,
// whether the work path became the basic folder, and whether the settings line was written again.
TEST_F(SI_FILECommandsTest, EveryCommandOpensItsScreenWithWhatTheTableGives) {
    SI_FILE list;
    // Column 1, row 7. The 7 in the expected copy and merge calls and in folder7 comes from this
    // row.
    list.grid().SetActiveCell(1, 7);
    const QString kihon = KihonFolder();
    const QString folder7 = WorkFolderOfSlot(7);
    QDir().mkpath(folder7); // the folder view needs it; empty, so the restore is let through
    // The two flags are compared in both directions, so a case that leaves them false also checks
    // that the command does not have that side effect.
    struct Case {
        const char *id;
        QVariantList call;
        bool kihonFolder = false;
        bool settingsAfter = false;
    };
    const QString none;
    const std::vector<Case> cases = {
        {"ID_全マスタバックアップ", {"KAN_BAKREST", "バックアップ", "ALL", -1}},
        {"ID_全マスタ復元", {"KAN_BAKREST", "復 元", "ALL", -1}, false, true},
        {"ID_ﾊﾞｯｸｱｯﾌﾟ", {"KAN_BAKREST", "バックアップ", "SI_FILE", -1}},
        {"ID_復元", {"KAN_BAKREST", "復 元", "SI_FILE", -1}},
        {"ID_ﾃﾞｰﾀ複写", {"KAN_COPY", "固定資産", 7, 0}},
        {"ID_ﾃﾞｰﾀ結合", {"SI_Import", 7}},
        {"ID_事例コード", {"KAN_MST1", 0}},
        {"ID_事例マスタ", {"KAN_MST2", 1}},
        {"ID_事例マスタバックアップ", {"KAN_BAKREST", "バックアップ", "MST", -1}},
        {"ID_事例マスタ復元", {"KAN_BAKREST", "復 元", "MST", -1}, false, true},
        {"ID_事例マスタ文章バックアップ", {"KAN_BAKREST", "バックアップ", "BUN", -1}},
        {"ID_事例マスタ文章復元", {"KAN_BAKREST", "復 元", "BUN", -1}},
        {"ID_固評コード", {"SI_code1", 0}},
        {"ID_固評コードバックアップ", {"KAN_BAKREST", "バックアップ", "CODE_SI", -1}},
        {"ID_固評コード復元", {"KAN_BAKREST", "復 元", "CODE_SI", -1}},
        {"ID_固評マスタ", {"SI_mst1", 1}},
        {"ID_固評マスタバックアップ", {"KAN_BAKREST", "バックアップ", "MST_SI", -1}},
        {"ID_固評マスタ復元", {"KAN_BAKREST", "復 元", "MST_SI", -1}},
        {"ID_旧CD取込ウィザード", {"KAN_WizMST1", 0, 0}},
        {"ID_国土交通省　事例コード１", {"KAN_CODE1", "<shown>"}},
        {"ID_国土交通省　事例コード２", {"KAN_CODE2", "<shown>"}},
        {"ID_国土交通省　事例コードバックアップ", {"KAN_BAKREST", "バックアップ", "CODE", -1}},
        {"ID_国土交通省　事例コード復元", {"KAN_BAKREST", "復 元", "CODE", -1}},
        {"ID_評価書文章バックアップ", {"KAN_BAKREST", "バックアップ", "BUN_SI", -1}},
        {"ID_評価書文章復元", {"KAN_BAKREST", "復 元", "BUN_SI", -1}},
        {"ID_ﾊﾞｰｼﾞｮﾝ情報", {"SI_Ver"}},
        {"ID_比準表", {"SI_HJN_1", "<window>", none, none, none, none}, true},
        {"ID_要因項目地域要因", {"SI_YOU_1"}, true},
        {"ID_要因項目個性率", {"SI_YOU_2"}, true},
        {"ID_地域格差比準項目4", {"SI_YOU_4"}, true},
        {"ID_地域格差比準項目", {"SI_YOU_3"}, true},
        {"ID_基本マスタバックアップ", {"KAN_BAKREST", "バックアップ", "KIHON", -1}, true},
        {"ID_基本マスタ復元", {"KAN_BAKREST", "復 元", "KIHON", -1}, true},
        {"ID_ﾌｫﾙﾀﾞ表示", {"KAN_EXP", folder7}},
        {"ID_旧システム移行ツール", {"KAN_BAKREST", "移行ツール", "SI_FILE", -1}, false, true},
        {"ID_ﾌｫﾙﾀﾞ設定", {"KAN_SETFOLDER"}, true, true}, // the list's catalogue is made ready again
        {"ID_FILEREMAKE", {"frmDlgFileRemake"}},
        {"ID_事例ライブラリログイン情報", {"FrmCaselibLogin"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        opened().clear();
        // The shared state is filled with values no command would produce, so that a change made
        // by this command shows and nothing carries over from the case before.
        workFile().gszWorkPath = path(QStringLiteral("elsewhere"));
        workFile().glFileNo = 99;
        pickList().hjnKey.gszHjnHijunName = QStringLiteral("前の比準表");
        list.LabelKen->setText(QStringLiteral("古い表示"));
        list.Command(QString::fromUtf8(c.id));
        ASSERT_EQ(opened().size(), 1);
        EXPECT_EQ(opened()[0], c.call);
        EXPECT_EQ(workFile().gszWorkPath == kihon, c.kihonFolder);
        // The marker text survives unless the command writes the settings line again. That is
        // expected after a restore of the masters, the migration tool and the folder settings.
        EXPECT_EQ(list.LabelKen->text() != QStringLiteral("古い表示"), c.settingsAfter);
    }
    // The rebuild dialog works on the active row; the comparison-table editor opens without a table.
    list.Command(QStringLiteral("ID_FILEREMAKE"));
    // The last pass of the loop left 99 here, so the 7 must have been put there by this command
    // from the active row.
    EXPECT_EQ(workFile().glFileNo, 7);
    list.Command(QStringLiteral("ID_比準表"));
    // The loop had also left a table name in the key, and the command has to empty it before the
    // editor opens.
    EXPECT_TRUE(pickList().hjnKey.gszHjnHijunName.isEmpty());
}

// Clicks the six panels with the settings in place. The wizard now receives prefecture 13 where
// the test above, without settings, expects 0.
TEST_F(SI_FILECommandsTest, MenuPanelsOpenTheirScreens) {
    writeGeneralSettings();
    SI_FILE list;
    const QList<QVariantList> expected = {{QStringLiteral("KAN_SET"), 13},     {QStringLiteral("SI_code1"), 0},
                                          {QStringLiteral("SI_mst1"), 1},      {QStringLiteral("KAN_WizMST1"), 13, 0},
                                          {QStringLiteral("KAN_MST1"), 0},     {QStringLiteral("KAN_MST2"), 1}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        opened().clear();
        // The order of expected is the order of the panels, so SSMenu[3] has to open KAN_WizMST1.
        list.SSMenu[i]->click();
        ASSERT_EQ(opened().size(), 1);
        EXPECT_EQ(opened()[0], expected[i]);
    }
    // The postal-code editor gets the prefecture, the case-master folder and the list.
    opened().clear();
    list.Command(QStringLiteral("ID_郵便番号編集"));
    EXPECT_EQ(opened(), QList<QVariantList>({{QStringLiteral("FrmPost"), 13,
                                              AddBackslash(folders().gszCaseMasterPath), QStringLiteral("<window>")}}));
}

// The list is built before the settings exist and shows them as unset. Writing the files changes
// nothing on the screen until Disp_SET reads them again.
TEST_F(SI_FILECommandsTest, TheSettingsLineShowsCodesAndNames) {
    SI_FILE list;
    EXPECT_EQ(list.LabelKen->text(), QStringLiteral("規定県コード：未設定"));
    EXPECT_EQ(list.LabelName->text(), QStringLiteral("未設定"));
    EXPECT_EQ(list.LabelBun->text(), QStringLiteral("未設定"));
    writeGeneralSettings();
    list.Disp_SET();
    EXPECT_EQ(list.LabelKen->text(), QStringLiteral("規定県コード：[13]東京都"));
    EXPECT_EQ(list.LabelName->text(), QStringLiteral("[7]青木"));
    // The subcommittee code is padded to two digits, 3 becoming 03, while the appraiser's 7 above
    // is shown as it is.
    EXPECT_EQ(list.LabelBun->text(), QStringLiteral("[03]第三分科会"));
    EXPECT_EQ(folders().giJireiStoreMode, 3);
}

// The first activation shows the notice of the user's prefecture, else the general one.
TEST_F(SI_FILECommandsTest, TheNoticeLineIsThePrefecturesOwnWhenItHasOne) {
    writeGeneralSettings();
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own);
        // M0 is the general notice and M13 the one for prefecture 13. With both present the second
        // must win, and without M13 the list falls back to M0.
        writeFile(QStringLiteral("QvVovov2027Ver.Ini"),
                  ToCp932(QStringLiteral("[%1]\r\nM0=全国のお知らせ\r\n%2").arg(StandardEditionName(),
                                                                             own ? QStringLiteral("M13=東京都のお知らせ\r\n") : QString())));
        // The first pass sets this flag for the whole run. Without the reset the second list would
        // not count as the first activation.
        appContext().settingsCheckedThisRun = false;
        SI_FILE list;
        MsgBoxResponder none; // everything is set: nothing is asked
        list.Activate();
        EXPECT_TRUE(none.calls().empty());
        EXPECT_EQ(list.SSPanelMsg->text(), own ? QStringLiteral("東京都のお知らせ") : QStringLiteral("全国のお知らせ"));
    }
}

// With the prefecture set and no appraiser, the check asks only for the appraiser; Yes leads to the settings.
TEST_F(SI_FILECommandsTest, AMissingAppraiserAloneLeadsToTheSettings) {
    writeGeneralSettings();
    // Emptying only the name keeps prefecture 13 valid, so the check passes its first question and
    // stops at the second.
    test::InsertRows(mst(QStringLiteral("SET_002.MDB")), QStringLiteral("UPDATE 設定事項 SET 名前 = ''"), {{}});
    SI_FILE list;
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("【規定評価員名】が未設定です。"))
        .answer(vbOK, QStringLiteral("規定情報設定を行いました！"));
    opened().clear();
    // 2 stands for the missing appraiser. A missing prefecture answered with Yes gives 1.
    EXPECT_EQ(list.SET_Check(), 2);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(opened(), QList<QVariantList>({{QStringLiteral("KAN_SET"), 13}}));
}

TEST_F(SI_FILECommandsTest, WebPagesAndTheWindowPositionReset) {
    QList<QUrl> urls;
    // The opener is shared by the whole program and this one refers to the local urls. It is put
    // back before the first assertion that can leave the test early.
    const UrlOpener previous = SetUrlOpener([&](const QUrl &u) {
        urls << u;
        return true;
    });
    SI_FILE list;
    list.Command(QStringLiteral("ID_お問い合わせ"));
    list.Command(QStringLiteral("ID_マニュアル"));
    list.SSCommand1[1]->click();
    SetUrlOpener(previous);
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(urls[0].path(), QStringLiteral("/VireraInq/"));
    EXPECT_TRUE(urls[0].query().startsWith(QStringLiteral("Item=VOVOV&Ver=2027.")));
    EXPECT_EQ(urls[1].path(), QStringLiteral("/dl/QvVovov_2027/manual/QvVovov_2027.pdf"));
    EXPECT_EQ(urls[2].path(), QStringLiteral("/~jirei/ViVev2027/QvMapLogin.html"));

    {
        // The inner block closes the file before the reset tries to delete it.
        QFile pos(WindowPosFile());
        ASSERT_TRUE(pos.open(QIODevice::WriteOnly));
        pos.write("[SI_FILE]\r\nLeft=5\r\n");
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, QStringLiteral("全ての画面の位置をリセットします。よろしいですか？"));
        list.Command(QStringLiteral("ID_画面の位置をリセット"));
        // The second of the two buttons is Cancel, so pressing Enter by habit keeps the saved
        // positions.
        EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion | vbDefaultButton2);
    }
    EXPECT_TRUE(QFile::exists(WindowPosFile()));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        list.Command(QStringLiteral("ID_画面の位置をリセット"));
    }
    EXPECT_FALSE(QFile::exists(WindowPosFile()));
}

// The memo-price program found where the folder settings point is started.
TEST_F(SI_FILECommandsTest, TheMemoProgramIsStartedFromItsConfiguredFolder) {
    const QString folder = path(QStringLiteral("Memo"));
    const QString marker = path(QStringLiteral("started"));
    // The program is replaced by a shell script that creates the marker file, which proves that it
    // was really run and not just found.
    writeFile(QStringLiteral("Memo/QvPnote_2027.exe"), QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(folder + QStringLiteral("/QvPnote_2027.exe"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    WriteIni(QStringLiteral("KAN_SETFOLDER"), QStringLiteral("QvPnote_2027パス"),
             AddBackslash(AppPath()) + QStringLiteral("SETFOLDER.Ini"), folder);
    SI_FILE list;
    list.SSCommand1[0]->click(); // no box: the program is there
    // The script runs in a process of its own and may finish later than the click. The wait ends
    // as soon as the marker exists and gives up after 100 times 50 ms, about 5 seconds.
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(marker));
}

// A new data folder chosen in the folder settings gets its catalogue, and the list shows it.
TEST_F(SI_FILECommandsTest, TheFolderSettingsMoveTheListToTheNewDataFolder) {
    SI_FILE list;
    const QString moved = path(QStringLiteral("Moved"));
    RegisterFormFactory(QStringLiteral("KAN_SETFOLDER"), [moved] {
        folders().gszDataPath = moved;
        return new ScreenStandIn(QStringLiteral("KAN_SETFOLDER"));
    });
    // Written only into the grid, so it disappears only if the list is filled again from the
    // catalogue in the new folder.
    list.grid().SetText(3, 4, QStringLiteral("旧フォルダの行"));
    list.Command(QStringLiteral("ID_ﾌｫﾙﾀﾞ設定"));
    EXPECT_TRUE(QFile::exists(moved + QStringLiteral("/SI_FILE.MDB")));
    EXPECT_EQ(list.grid().GetText(3, 4), QString());
}

TEST_F(SI_FILECommandsTest, AFailedHandOverNamesTheStepAndTheWayOut) {
    workFile().glFileNo = 5; // its folder is not there
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("パスワードの再設定に失敗しました。\r\n先に[ファイル][データベース(*.MDB)の再作成]で"
                                      "[MDB再作成 ]を実行して下さい！"));
    EXPECT_FALSE(HandOverWorkFile());
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls()[0].buttons, vbCritical);
}

// The merge can change what the slots show: its cells are painted again when it returns.
TEST_F(SI_FILECommandsTest, TheGridIsPaintedAgainAfterAMerge) {
    // With all settings present, showing the list raises no question that would need an answer.
    writeGeneralSettings();
    SI_FILE list;
    list.resize(1000, 700);
    list.show();
    QCoreApplication::processEvents();
    list.grid().SetActiveCell(1, 7);
    // The filter adds one for each paint event and returns false, so the events still reach the
    // grid.
    struct PaintCount : QObject {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    // The cells are drawn on the viewport, so paint events for them arrive there and not at the
    // grid widget itself.
    list.vaSpread1->viewport()->installEventFilter(&paints);
    QCoreApplication::processEvents();
    // Showing the list and moving the active cell cause paints of their own. They are processed
    // first and then dropped from the count.
    paints.n = 0;
    list.Command(QStringLiteral("ID_ﾃﾞｰﾀ結合"));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened(), QList<QVariantList>({{QStringLiteral("SI_Import"), 7}}));
    // Qt may join several update requests into one paint, so the test asks for at least one and
    // not for an exact number.
    EXPECT_GE(paints.n, 1);
}

} // namespace
} // namespace doza

#include "SI_FILECommandsTest.moc"
