/*
 * Drives the main window, the splash, the about box and the overwrite question as real widgets and
 * checks what they show, ask and store. The fixture resets the shared application context and
 * version check around each test and puts an empty widget in the form registry where the main
 * window looks for its list. Message boxes get their answers beforehand from a MsgBoxResponder,
 * while the overwrite box is pressed by a timer queued before it opens. The window position
 * travels between windows through the file at WindowPosFile(), so a close in one step decides how
 * a later window opens.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/VersionCheck.h"
#include "app/ui/MDI.h"
#include "app/ui/SI_FILE.h"
#include "app/ui/SI_Ver.h"
#include "app/ui/SI_st.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"
#include "shell/ui/msg1.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class ShellWindowsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetAppContext();
        ResetVersionCheck();
        // A static switch, not a property of one window, so it outlives the test and TearDown has
        // to turn it off again.
        MDI::setSkipConnectionStep(true);
        // The shell is tested on its own: the list it opens is a bare stand-in here.
        RegisterFormFactory("SI_FILE", [] { return new QWidget; });
    }
    // The switch and the registry are shared by the whole test program. Without these steps the
    // empty SI_FILE widget and any open form would still be there for the next test. The base
    // class is torn down last, mirroring SetUp.
    void TearDown() override {
        MDI::setSkipConnectionStep(false);
        UnloadAllForms();
        ResetVersionCheck();
        ResetAppContext();
        RegisterWorkFileListForm();
        TestEnv::TearDown();
    }
};

// One window goes through all the screen names in turn, so every step also proves that tools shown
// for the screen before are hidden again.
TEST_F(ShellWindowsTest, ToolBarFollowsTheScreenInFront) {
    appContext().giSystemMode = 1;
    MDI window;
    window.show();
    // Each step checks this full list, so a tool that should be hidden but is not fails as surely
    // as a missing one.
    const QStringList all = {"ID_鑑定評価システム",
                             "ID_管理・事例番号置換",
                             "ID_印刷",
                             "ID_評価書より読込",
                             "ID_公・基準地データ管理システムデータ読込",
                             "ID_公・基準地カード文字列置換",
                             "ID_設定事項",
                             "ID_印刷所在一覧",
                             "ID_ｼｽﾃﾑﾃﾞｰﾀ読込",
                             "ID_公基準地カード印刷",
                             "ID_補正率印刷"};
    struct Case {
        const char *screen;
        // A QAction keeps its own visible flag whatever happens to the bar that holds it. That is
        // why SI_MENU1 expects both bars hidden while the three base tools still report visible.
        bool bars;
        QStringList visible;
    };
    const QStringList base = {"ID_鑑定評価システム", "ID_管理・事例番号置換", "ID_印刷"};
    const QStringList kouji = {"ID_公・基準地データ管理システムデータ読込", "ID_公・基準地カード文字列置換",
                               "ID_ｼｽﾃﾑﾃﾞｰﾀ読込", "ID_公基準地カード印刷", "ID_補正率印刷"};
    const Case cases[] = {
        {"SI_T01_1", true, base + QStringList{"ID_設定事項", "ID_印刷所在一覧"}},
        {"SI_S01_1", true, base},
        {"SI_Z01_1", true, base},
        {"SI_S05_1", true, base + QStringList{"ID_評価書より読込"}},
        {"SI_KIJUN", true, kouji},
        {"SI_MENU1", false, base},
        {"", false, base},
    };
    for (const Case &c : cases) {
        window.SetToolBar(QString::fromUtf8(c.screen));
        EXPECT_EQ(window.ToolBar1()->isVisible(), c.bars) << c.screen;
        EXPECT_EQ(window.menuBarControl()->isVisible(), c.bars) << c.screen;
        for (const QString &id : all)
            EXPECT_EQ(window.tool(id)->isVisible(), c.visible.contains(id)) << c.screen << " " << id.toStdString();
    }
    EXPECT_EQ(window.tool("ID_補正率印刷")->text(), QStringLiteral("補正率印刷"));
    // Enabling is a matter of giSystemMode, apart from visibility: mode 1 must enable the import,
    // mode 0 must disable the replacement. SetToolBar is called again after the mode changes so
    // that the new mode is applied.
    window.SetToolBar("SI_KOUJI");
    EXPECT_TRUE(window.tool("ID_公・基準地データ管理システムデータ読込")->isEnabled());
    appContext().giSystemMode = 0;
    window.SetToolBar("SI_KOUJI");
    EXPECT_FALSE(window.tool("ID_公・基準地カード文字列置換")->isEnabled());
    window.setDispCloseMsg(false);
}

TEST_F(ShellWindowsTest, CloseQuestionKeepsOrEndsAndSavesThePosition) {
    MDI window;
    window.Disp(false);
    // No position saved yet: the first start opens maximised.
    EXPECT_TRUE(window.isMaximized());
    auto *child = new QWidget;
    RegisterLoadedForm(child, "SI_S01");
    // Without this attribute Qt would only hide the child on closing, and the object would live on
    // as a loaded form when IsFormLoaded is checked at the end.
    child->setAttribute(Qt::WA_DeleteOnClose);
    window.mdiArea()->addSubWindow(child)->show();
    {
        MsgBoxResponder responder;
        responder.answer(vbNo, QStringLiteral("固定資産評価システムを終了しても良いですか？"));
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(responder.calls().size(), 1u);
        // The second button, No, is the default, so pressing Enter at once does not end the
        // program.
        EXPECT_EQ(responder.calls()[0].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_TRUE(IsFormLoaded("SI_S01"));
    }
    {
        MsgBoxResponder responder;
        responder.answer(vbYes);
        EXPECT_TRUE(window.close());
    }
    EXPECT_FALSE(IsFormLoaded("SI_S01"));
    EXPECT_TRUE(QFile::exists(WindowPosFile()));
}

// A screen that refuses every close, as one that keeps what was typed does.
class ShellRefusingScreen : public QWidget {
protected:
    // An ignored close event makes QWidget::close() return false and leaves the widget as it was.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

TEST_F(ShellWindowsTest, QuitPassesOverAHiddenScreenAndNamesAShownOneThatStays) {
    MDI window;
    window.Disp(false);
    auto *hidden = new ShellRefusingScreen;
    hidden->setWindowTitle(QStringLiteral("地域要因一覧補正入力"));
    QMdiSubWindow *hiddenFrame = window.mdiArea()->addSubWindow(hidden);
    // Shown once and then hidden, the frame stays in the MDI area's list without being visible,
    // which is the state that quitting must pass over.
    hiddenFrame->show();
    hiddenFrame->hide();
    auto *shown = new ShellRefusingScreen;
    shown->setWindowTitle(QStringLiteral("表題入力"));
    QMdiSubWindow *shownFrame = window.mdiArea()->addSubWindow(shown);
    shownFrame->show();
    // This one accepts closing. It opens after the refusing screen, so that screen is not in front
    // merely because it was opened last.
    auto *list = new QWidget;
    window.mdiArea()->addSubWindow(list)->show();
    {
        MsgBoxResponder responder;
        // Two boxes are expected in this order: the question, then the notice naming the blocking
        // screen by its window title.
        responder.answer(vbYes, QStringLiteral("固定資産評価システムを終了しても良いですか？"));
        responder.answer(vbOK, QStringLiteral("「表題入力」が閉じられないため、終了を中止しました。"));
        EXPECT_FALSE(window.close());
        EXPECT_EQ(responder.calls().size(), 2u);
    }
    EXPECT_TRUE(window.isVisible());
    // The flag must drop back after an abandoned close, because the window stays in use and is
    // closed again below.
    EXPECT_FALSE(window.ending());
    EXPECT_EQ(window.mdiArea()->activeSubWindow(), shownFrame);
    // Deleting the frame deletes the screen inside it. Only the hidden refusing screen is left,
    // and it must not stop the second close.
    delete shownFrame;
    {
        MsgBoxResponder responder;
        responder.answer(vbYes);
        EXPECT_TRUE(window.close());
    }
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ShellWindowsTest, SavedPositionIsRestoredUnlessShiftWasHeld) {
    {
        MDI first;
        first.Disp(false);
        // With no stored position Disp opens the window maximised, so it has to be made normal
        // before a size of its own can be set and stored.
        first.showNormal();
        first.setGeometry(40, 50, 640, 480);
        first.setDispCloseMsg(false);
        first.close();
    }
    MDI second;
    second.Disp(false);
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(second.size(), QSize(640, 480));
    second.setDispCloseMsg(false);
    second.close();

    // The same position file gave 640 by 480 just above; passing true must ignore it and open
    // maximised.
    MDI third;
    third.Disp(true);
    EXPECT_TRUE(third.isMaximized());
    third.setDispCloseMsg(false);
}

TEST_F(ShellWindowsTest, APositionFileWithoutTheMainWindowOpensItMaximised) {
    // Other screens stored their places; the main window never closed to store its own.
    WritePrivateProfileString(QStringLiteral("FrmCsvExp"), QStringLiteral("FormState"), QStringLiteral("2"),
                              WindowPosFile());
    MDI window;
    window.Disp(false);
    EXPECT_TRUE(window.isMaximized());
    window.setDispCloseMsg(false);
}

TEST_F(ShellWindowsTest, UpdatePathClosesWithoutTheQuestionAndTheListOpensThroughTheRegistry) {
    RegisterFormFactory("SI_FILE", [] { return new QWidget; });
    MDI window;
    window.Disp(false);
    // Disp opens the list by asking the registry for SI_FILE, so the empty widget becomes the
    // single sub-window counted next.
    ASSERT_TRUE(IsFormLoaded("SI_FILE"));
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
    // No box is expected: the test fails on any.
    versionCheckHooks().closeProgram();
    EXPECT_FALSE(window.isVisible());
    // The update path gets past the question by switching it off, not by answering it.
    EXPECT_FALSE(window.DispCloseMsg());
}

TEST_F(ShellWindowsTest, SplashAndAboutBoxShowTheSameVersion) {
    // On the heap because the key press below is expected to unload it; the pointer is not used
    // after that event.
    auto *splash = new SI_st;
    const QString version = ProgramVersionText();
    EXPECT_EQ(splash->lblVersion->text(), QStringLiteral("Ver.") + version);
    EXPECT_FALSE(version.contains(QStringLiteral(".0")) && version.contains(QStringLiteral("..")));
    EXPECT_EQ(splash->LblMsg->text(), QStringLiteral("ただ今起動中・・・"));
    splash->DispMsg("只今準備中です・・・(a.mdb:1/2)");
    EXPECT_EQ(splash->LblMsg->text(), QStringLiteral("只今準備中です・・・(a.mdb:1/2)"));
    splash->show();
    ASSERT_TRUE(IsFormLoaded("SI_st"));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(splash, &key);
    EXPECT_FALSE(IsFormLoaded("SI_st"));

    SI_Ver about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("バージョン情報"));
    // The splash writes Ver. before the number, while the about box shows the bare number in its
    // second label.
    EXPECT_EQ(about.lblVersion[1]->text(), version);
}

// The maker's contacts are the installation's settings; a click on an address opens it through the shell
// and shows it bold.
TEST_F(ShellWindowsTest, AboutBoxOpensTheConfiguredAddressesThroughTheShell) {
    // The settings must be in place before SI_Ver is built, since its labels are read straight
    // after construction.
    WriteIni(QStringLiteral("Maker"), QStringLiteral("Email"), QString(), QStringLiteral("info@example.jp"));
    WriteIni(QStringLiteral("Maker"), QStringLiteral("URL"), QString(), QStringLiteral("https://example.jp/"));
    QList<QUrl> opened;
    const UrlOpener old = SetUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    SI_Ver about;
    // At 96 dpi a pixel is 15 twips, which makes 433 by 380 pixels.
    EXPECT_EQ(about.size(), QSize(TwipsToPixels(6495), TwipsToPixels(5700)));
    EXPECT_FALSE(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.Email->text(), QStringLiteral("info@example.jp"));
    EXPECT_EQ(about.Command2->text(), QStringLiteral("最新バージョンチェック"));
    EXPECT_EQ(about.Command1->text(), QStringLiteral("閉じる"));
    for (QLabel *link : {about.Email, about.URL}) {
        EXPECT_FALSE(link->font().bold());
        // Only a release is sent, with no press before it, so the link has to react to the release
        // itself.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(link, &release);
        EXPECT_TRUE(link->font().bold());
    }
    // The opener is shared and the lambda refers to the local list, so the old one must be back
    // before this function returns.
    SetUrlOpener(old);
    ASSERT_EQ(opened.size(), 2);
    // The setting holds a bare mail address and the mailto: scheme is added on the way; the web
    // address goes out as stored.
    EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:info@example.jp"));
    EXPECT_EQ(opened[1].toString(), QStringLiteral("https://example.jp/"));

    msg1 box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("メッセージ"));
    QStringList captions;
    // The order matters: a button's index is the answer it gives, from 0 for はい to 3 for 中止.
    for (QPushButton *b : box.Command1)
        captions << b->text();
    EXPECT_EQ(captions, QStringList({"はい", "いいえ", "すべて上書き", "中止"}));
}

TEST_F(ShellWindowsTest, OverwriteQuestionAnswersByButtonAndOverwriteAllSkipsTheRest) {
    // A run over four records that asks before each overwrite, as the store routines do.
    int asked = 0;
    int written = 0;
    // The answer stays in the context from box to box, so a leftover 2 would keep even the first
    // record from asking.
    appContext().giMsg1Answer = 0;
    const int presses[] = {1, 2};
    for (int record = 0; record < 4; ++record) {
        if (appContext().giMsg1Answer != 2) {
            appContext().gszMsg1Text = QStringLiteral("上書きしますか？ %1").arg(record);
            msg1 box;
            const int press = presses[asked++];
            // Disp holds the caller until the box is answered, so the click is queued first and
            // fires once the box runs its event loop.
            QTimer::singleShot(0, &box, [&box, press, record] {
                EXPECT_EQ(box.Label1->text(), QStringLiteral("上書きしますか？ %1").arg(record));
                box.Command1[press]->click();
            });
            box.Disp();
        }
        if (appContext().giMsg1Answer == 3)
            break;
        // Traced: record 0 is answered いいえ (1) and not written; record 1 gets すべて上書き (2) and is
        // written; records 2 and 3 are written without asking. That makes two questions and three
        // writes.
        if (appContext().giMsg1Answer != 1)
            ++written;
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(written, 3);

    msg1 box;
    // Dismissing the box without a button must count as 中止, answer 3, which stops the run.
    QTimer::singleShot(0, &box, [&box] { box.reject(); });
    EXPECT_EQ(box.Disp(), 3);
}

} // namespace
} // namespace doza
