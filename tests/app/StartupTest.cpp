/*
 * Drives MduSIStartupMain through fake screens that log each call, and in the last two tests
 * through the real window screens, then checks the order of steps and the globals left behind. The
 * fixture gives each test a fresh application context, version check state and marker folder. The
 * splash wait is passed in as a callback, so nothing here waits for real. Keys and message box
 * answers are also supplied by the tests, and a marker holder plays the part of a first running
 * instance.
 */
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

#include "app/VersionCheck.h"
#include "app/ui/MDI.h"
#include "app/ui/SI_FILE.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "common/Paths.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "storage/LotMasterDbs.h"
#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/registry/SettingsStore.h"
#include "shell/AppContext.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/FolderSettings.h"
#include "support/MarkerHolder.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// Both times are whole seconds of the day. The wait is over once two second changes have passed:
// from 100 it is not over at 101 but is at 102. The start second may be almost used up already, so
// that makes one to two real seconds. Across midnight the difference wraps: from 86399 to 1 is 1 -
// 86399 + 86400 = 2, which is over, while 86399 to 0 is only 1.
TEST(SplashWaitTest, EndsOneToTwoSecondsLaterAlsoAcrossMidnight) {
    struct Case {
        int start, now;
        bool over;
    };
    const Case cases[] = {{100, 100, false}, {100, 101, false}, {100, 102, true}, {86399, 86399, false},
                          {86399, 0, false}, {86399, 1, true},  {86398, 0, true}};
    for (const Case &c : cases)
        EXPECT_EQ(SplashWaitOver(c.start, c.now), c.over) << c.start << " " << c.now;
}

// Records what the start-up asks of its screens.
class FakeScreens : public StartupScreens, public StatusSink {
public:
    // Names of the calls in the order they came. Tests compare the whole list or look for a single
    // name.
    QStringList steps;
    // Starts as true, so a test that expects false also proves that the rebuild dialog was really
    // run.
    bool dataFolderAtRebuild = true;
    bool windowMax = false;
    bool mainAllowed = true;
    bool prepareAllowed = true;
    // Run inside showSplash and dispMain after the step is logged. A hook may throw, which places
    // an error at exactly that point of the start-up.
    std::function<void()> onSplash;
    std::function<void()> onMain;

    void showSplash() override {
        steps << QStringLiteral("splash");
        if (onSplash)
            onSplash();
    }
    // The fake is its own status sink, so loading messages meant for the splash end in the empty
    // DispMsg.
    StatusSink *splash() override { return this; }
    void DispMsg(const QString &) override {}
    void closeSplash() override { steps << QStringLiteral("close"); }
    bool prepareMain() override {
        steps << QStringLiteral("prepare");
        // The step is logged before the answer is given, so a refused start still shows "prepare"
        // in the list.
        return prepareAllowed;
    }
    void runRebuildDialog() override {
        steps << QStringLiteral("rebuild");
        // Looked up at the moment of the call, because the start-up creates the folder later on.
        dataFolderAtRebuild = QDir(folders().gszDataPath).exists();
    }
    bool dispMain(bool max) override {
        steps << QStringLiteral("main");
        windowMax = max;
        if (onMain)
            onMain();
        return mainAllowed;
    }
};

class StartupTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The context and the version check state are shared by the whole process, so they are
        // cleared here and again in TearDown. Otherwise one test's edition or map switch would
        // reach the next.
        ResetAppContext();
        ResetVersionCheck();
        ASSERT_TRUE(m_markers.isValid());
        // Markers go to a temporary folder of this test, so an instance using another marker
        // folder is not taken for a running first one.
        SetInstanceMarkerFolder(m_markers.path());
        for (const char *sub : {"Bun", "Bun_Si", "Code", "Code_Si", "Data/kihon", "Mst", "Mst_Si"})
            QDir().mkpath(path(QStringLiteral("Kihon/") + QString::fromUtf8(sub)));
    }
    void TearDown() override {
        // What a start-up left to the event loop runs here, in this test's folders.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // Taken back only after the queued work above has run, and the base environment goes last.
        SetKeyStateSource(nullptr);
        SetInstanceMarkerFolder(QString());
        ResetAppContext();
        ResetVersionCheck();
        TestEnv::TearDown();
    }
    // Replaces the keyboard for the start-up: only Shift and Ctrl can read as held, any other key
    // code reads as up. The flags are captured by value, since the source is called after this
    // method has returned.
    void holdKeys(bool shift, bool ctrl) {
        SetKeyStateSource([shift, ctrl](int vk) { return (vk == kVkShift && shift) || (vk == kVkControl && ctrl); });
    }
    // The empty wait callback returns at once and logs nothing, which is why the expected steps of
    // tests using this helper have no "wait".
    bool run(FakeScreens &screens) {
        return MduSIStartupMain(screens, QStringLiteral("Doza2027"), [](int) {});
    }

    // Deletes the folder when the fixture is destroyed, by which time TearDown has already reset
    // the marker folder.
    QTemporaryDir m_markers;
};

TEST_F(StartupTest, RunsInOrderAndSetsTheGlobals) {
    holdKeys(false, false);
    FakeScreens screens;
    ASSERT_TRUE(run(screens));
    EXPECT_EQ(screens.steps, (QStringList{"splash", "prepare", "close", "main"}));
    EXPECT_FALSE(screens.windowMax);
    const AppContext &app = appContext();
    EXPECT_EQ(app.giSystemMode, 1);
    EXPECT_EQ(app.gszKihonPath, folders().gszDataPath + QStringLiteral("/Kihon/"));
    EXPECT_EQ(app.gszExcelPath, programFolder() + QStringLiteral("/Excel/"));
    EXPECT_EQ(app.gszMapSwitch, QStringLiteral("On"));
    EXPECT_EQ(app.gszEdition, QStringLiteral("Qv固定資産2027"));
    EXPECT_TRUE(QDir(folders().gszDataPath).exists());
    EXPECT_EQ(GetSetting(QStringLiteral("Vestrel"), QStringLiteral("Doza2027"), QStringLiteral("AppPath")),
              programFolder());
    // The version check sees the same edition and map switch.
    EXPECT_EQ(versionCheckHooks().edition(), app.gszEdition);
    // Clearing the switch through the hook must show up in the context itself, which proves that
    // the hook writes the shared value and not a copy.
    versionCheckHooks().setMapSwitch(QString());
    EXPECT_TRUE(appContext().gszMapSwitch.isEmpty());
}

// The splash covers the loading: the storage check and the built list come before its wait, which counts
// from the second the splash came up; a list that refuses the start ends it with the splash closed, unwaited.
TEST_F(StartupTest, TheWorkRunsBehindTheSplashAndItsWaitCountsFromItsShowing) {
    holdKeys(false, false);
    for (const bool allowed : {true, false}) {
        FakeScreens screens;
        screens.prepareAllowed = allowed;
        int shownSecond = -1;
        screens.onSplash = [&] { shownSecond = QTime::currentTime().msecsSinceStartOfDay() / 1000; };
        int waitedFrom = -1;
        bool storageReadyAtWait = false;
        // The callback stands in for the splash wait and logs itself among the screen steps, which
        // fixes its place between "prepare" and "close".
        const bool started = MduSIStartupMain(screens, QStringLiteral("Doza2027"), [&](int startSecond) {
            screens.steps << QStringLiteral("wait");
            waitedFrom = startSecond;
            storageReadyAtWait = QDir(folders().gszDataPath).exists() && !appContext().gszEdition.isEmpty();
        });
        EXPECT_EQ(started, allowed);
        if (!allowed) {
            EXPECT_EQ(screens.steps, (QStringList{"splash", "prepare", "close"}));
            // A refused start never reaches the wait, so the values recorded there have nothing to
            // say in this round.
            continue;
        }
        EXPECT_EQ(screens.steps, (QStringList{"splash", "prepare", "wait", "close", "main"}));
        EXPECT_TRUE(storageReadyAtWait);
        // Taken right after the splash came up (the clock may have turned one second meanwhile).
        EXPECT_TRUE(waitedFrom == shownSecond || waitedFrom == (shownSecond + 1) % 86400)
            << waitedFrom << " " << shownSecond;
    }
}

TEST_F(StartupTest, ShiftAndCtrlOfferTheRebuildBeforeTheStorageCheck) {
    struct Case {
        bool shift, ctrl, rebuild, max;
    };
    // Only both keys together bring the rebuild. Shift, with or without Ctrl, asks for the
    // maximised window; Ctrl alone changes nothing.
    const Case cases[] = {{true, true, true, true}, {true, false, false, true}, {false, true, false, false}};
    for (const Case &c : cases) {
        // Every round starts without the data folder. If the rebuild were offered after the
        // storage check, the folder would exist by then and the check below would fail.
        QDir(path(QStringLiteral("DATA"))).removeRecursively();
        holdKeys(c.shift, c.ctrl);
        FakeScreens screens;
        ASSERT_TRUE(run(screens));
        EXPECT_EQ(screens.steps.contains(QStringLiteral("rebuild")), c.rebuild) << c.shift << c.ctrl;
        EXPECT_EQ(screens.windowMax, c.max) << c.shift << c.ctrl;
        // Without the rebuild dialog the flag keeps its initial true, so it means something only
        // in rounds that ran the dialog.
        if (c.rebuild)
            EXPECT_FALSE(screens.dataFolderAtRebuild);
    }
}

TEST_F(StartupTest, EditionComesFromTheProgramFoldersSetting) {
    // Has to be written before the run, which reads the edition from it. The first test has no
    // such setting and gets Qv固定資産2027.
    WriteIni(QString::fromUtf8(kEditionSection), QString::fromUtf8(kEditionKey), path("Vovov.ini"),
             QStringLiteral("Qv東京主税局2027"));
    FakeScreens screens;
    ASSERT_TRUE(run(screens));
    EXPECT_EQ(appContext().gszEdition, TokyoBureauEditionName());
    EXPECT_EQ(versionCheckHooks().edition(), TokyoBureauEditionName());
}

TEST_F(StartupTest, ErrorsEndTheStartUpAfterTheNumberExceptTheDialogCancel) {
    {
        FakeScreens screens;
        // Thrown while the splash is up, so the main window must never be reached. The box has to
        // carry the error number 3049 with the text.
        screens.onSplash = [] { throw DbError(3049, QStringLiteral("壊れています")); };
        MsgBoxResponder responder;
        responder.answer(vbOK, QStringLiteral("ｴﾗｰ番号：3049 壊れています"));
        EXPECT_FALSE(run(screens));
        EXPECT_FALSE(screens.steps.contains(QStringLiteral("main")));
        EXPECT_TRUE(responder.allAnswered());
    }
    {
        FakeScreens screens;
        // The cancel number is the exception: no box is expected and the start still counts as
        // successful, although dispMain never returned a value.
        screens.onMain = [] { throw StartupError{kCancelErrorNumber, QStringLiteral("cancel")}; };
        EXPECT_TRUE(run(screens));
    }
}

TEST_F(StartupTest, UnmakeableFolderSettingFallsBackToTheDefaults) {
    // A plain file now has the name that the setting needs as a parent folder, so blocker/DATA
    // cannot be created. The start-up has to report this once and go on with the default folders.
    writeFile("blocker", "file");
    WriteIni(QStringLiteral("KAN_SETFOLDER"), QStringLiteral("固定データパス"), path("SETFOLDER.Ini"),
             path("blocker/DATA"));
    FakeScreens screens;
    MsgBoxResponder responder;
    responder.answer(vbOK, QStringLiteral("設定されているフォルダが作成できません。"));
    ASSERT_TRUE(run(screens));
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_TRUE(screens.steps.contains(QStringLiteral("main")));
    EXPECT_TRUE(QDir(folders().gszDataPath).exists());
    // The Kihon path must follow the folder finally chosen, not the refused setting.
    EXPECT_EQ(appContext().gszKihonPath, folders().gszDataPath + QStringLiteral("/Kihon/"));
}

// The public masters that earlier versions installed empty are filled once the list is up, from the event loop:
// nothing on the way to the list opens them.
TEST_F(StartupTest, EmptyPublicMastersAreFilledOnceTheListIsUp) {
    holdKeys(false, false);
    // The folders are made ahead of the run, so that an empty master can be put in place before
    // the start-up sees them.
    ReadFolderSettings();
    ASSERT_TRUE(MakeFolders());
    const QString prefectures = AddBackslash(folders().gszLotCodePath) + QStringLiteral("sicd_002.mdb");
    {
        Database db;
        CreateDb_LotCode(2, prefectures, db);
    }
    // Opens the file anew on each call, so the count is what the file holds at that moment.
    const auto rows = [&prefectures] {
        Database db = Database::OpenDatabase(prefectures, false, true);
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT count(*) FROM 主テーブル"));
        return rs.Value(0).toInt();
    };
    FakeScreens screens;
    int rowsWhenShown = -1;
    screens.onMain = [&] { rowsWhenShown = rows(); };
    ASSERT_TRUE(run(screens));
    EXPECT_EQ(rowsWhenShown, 0);
    // Still empty after the start-up has returned: the filling is queued for the event loop, not
    // done on the way.
    EXPECT_EQ(rows(), 0);
    // Several rounds, so that work which queues further work also gets its turn.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Japan has 47 prefectures, one row for each.
    EXPECT_EQ(rows(), 47);
}

TEST_F(StartupTest, SecondProcessStillStartsWhileTheFirstHoldsTheMarker) {
    test::MarkerHolder holder;
    holder.start(m_markers.path(), AppPath());

    // A held marker alone does not make MduSIStartupMain give up: with the fake screens, which
    // allow everything, it goes on to the main window. With the real screens the same situation
    // ends in a refusal, as the last test shows.
    FakeScreens screens;
    ASSERT_TRUE(run(screens));
    EXPECT_TRUE(screens.steps.contains(QStringLiteral("main")));
    EXPECT_TRUE(IsAnotherInstanceRunning(AppPath()));

    ASSERT_TRUE(holder.release());
    // The marker is free again although this process has started too, so its own start does not
    // count as another instance.
    EXPECT_FALSE(IsAnotherInstanceRunning(AppPath()));
}

// The program's screens build their main window and its list while the splash is up, and show nothing of them
// until the splash has gone.
TEST_F(StartupTest, TheMainWindowIsBuiltHiddenBehindTheSplash) {
    holdKeys(false, false);
    RegisterWorkFileListForm();
    MDI::setSkipConnectionStep(true);
    // Any box that comes up is answered No at once, so the test cannot hang on one. The handler
    // and the connection switch outlive this test and are therefore put back below.
    const MsgBoxHandler previous = SetMsgBoxHandler([](const MsgBoxCall &) { return int(vbNo); });
    WindowStartupScreens screens;
    bool builtHiddenAtWait = false;
    bool splashUpAtWait = false;
    // The wait is the moment when the window is already built and the splash still up, so both
    // states are sampled inside the callback and checked afterwards.
    EXPECT_TRUE(MduSIStartupMain(screens, QStringLiteral("Doza2027"), [&](int) {
        QWidget *list = FindLoadedForm(QStringLiteral("SI_FILE"));
        builtHiddenAtWait = screens.mainWindow() && !screens.mainWindow()->isVisible() && list && !list->isVisible();
        QWidget *splash = FindLoadedForm(QStringLiteral("SI_st"));
        splashUpAtWait = splash && splash->isVisible();
    }));
    SetMsgBoxHandler(previous);
    MDI::setSkipConnectionStep(false);
    EXPECT_TRUE(builtHiddenAtWait);
    EXPECT_TRUE(splashUpAtWait);
    // A QPointer becomes null when its window is deleted, which the last check relies on.
    QPointer<MDI> main = screens.mainWindow();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    QWidget *list = FindLoadedForm(QStringLiteral("SI_FILE"));
    EXPECT_TRUE(list && list->isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_st")));
    main->setDispCloseMsg(false);
    main->close();
    // No event loop is running, so the deletion that closing has only scheduled must be carried
    // out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main); // the window frees itself on closing, as the program's does
}

TEST_F(StartupTest, ARefusedSecondStartEndsBeforeTheMainWindowShows) {
    test::MarkerHolder holder;
    holder.start(m_markers.path(), AppPath());
    RegisterWorkFileListForm();
    MDI::setSkipConnectionStep(true); // were the main window shown, the network stays out of the test
    MDI window;
    // The screens get the test's own window, so its state can still be examined after the refusal.
    WindowStartupScreens screens(&window);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("「Doza2027」は既に起動されています。"));
        EXPECT_FALSE(MduSIStartupMain(screens, QStringLiteral("Doza2027"), [](int) {}));
        EXPECT_TRUE(boxes.allAnswered());
    }
    MDI::setSkipConnectionStep(false);
    // Nothing is left for an event loop to run: no window, no list, no queued request.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_FILE")));
    EXPECT_TRUE(LoadedForms().isEmpty());
    // The refused list saved no bookmark over the running instance's.
    bool bookmarked = false;
    // The bookmark would be row 0 of the catalogue. Finding no such row shows that the refused
    // start did not write one.
    WithOpenDatabase(CataloguePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 行番号 = 0"));
        bookmarked = !rs.IsEOF();
        rs.Close();
    });
    EXPECT_FALSE(bookmarked);
    ASSERT_TRUE(holder.release());
}

} // namespace
} // namespace doza
