/*
 * Drives the connection question, the update dialog and the case-library login as a user would,
 * and checks what they return, store and open. The dialogs block their caller, so a test first
 * queues its clicks through whenShown and then makes the call that brings the dialog up. Addresses
 * the program would open land in a list kept by the fixture, and settings and version files are
 * written beforehand. Setup and teardown both reset the version-check state and the login hook, so
 * that no test inherits them from another.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/VersionCheck.h"
#include "app/ui/FrmConnect.h"
#include "app/ui/FrmVerCheck.h"
#include "app/ui/NetDialogs.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/SecretStore.h"
#include "platform/text/Cp932.h"
#include "shell/AppContext.h"
#include "shell/CaseServiceLogin.h"
#include "shell/ui/FrmCaselibLogin.h"
#include "support/LoopbackHttp.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class NetDialogs : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetVersionCheck();
        SetCaselibLoginDialog({});
        InstallNetDialogs();
        // Records the address and reports success, so tests compare what would have been opened
        // without starting a browser.
        SetUrlOpener([this](const QUrl &url) {
            opened.append(url.toString());
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpener({});
        SetCaselibLoginDialog({});
        ResetVersionCheck();
        UnloadAllForms();
        TestEnv::TearDown();
    }
    // Once the named dialog is up, lets the step act on it; a dialog that does not come up fails the test.
    template <class Form> void whenShown(const QString &name, std::function<void(Form &)> step) {
        // The zero timer fires once an event loop runs, which is inside the blocking dialog call,
        // so whenShown must come before that call. Name and step are captured by value because
        // whenShown has returned by then.
        QTimer::singleShot(0, [name, step] {
            auto *form = qobject_cast<Form *>(FindLoadedForm(name));
            if (!form || !form->isVisible()) {
                ADD_FAILURE() << name.toStdString() << " not shown";
                return;
            }
            step(*form);
        });
    }
    void publishLocal(const QString &lines) {
        // The given lines follow the section header of the standard edition, in CP932, and need
        // their own CRLF line ends.
        writeFile("QvVovov2027Ver.Ini", ToCp932("[" + StandardEditionName() + "]\r\n" + lines));
    }
    QStringList opened;
};

} // namespace

TEST_F(NetDialogs, TheConnectionQuestionAnswersOnlyByItsButtons) {
    for (int button : {1, 0}) {
        // Neither button yields 7, so a 1 or 0 afterwards proves that the dialog wrote the answer.
        versionCheck().intSelect = 7;
        whenShown<FrmConnect>("FrmConnect", [button](FrmConnect &f) {
            EXPECT_EQ(f.windowTitle(), "接続確認");
            EXPECT_EQ(f.Label1->text(), "インターネットとの接続確認を行いますか？");
            EXPECT_EQ(f.SSCommand[0]->text(), "はい");
            EXPECT_EQ(f.SSCommand[1]->text(), "いいえ");
            EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
            f.reject(); // Esc
            f.close();
            EXPECT_TRUE(f.isVisible());
            f.SSCommand[button]->click();
        });
        EXPECT_TRUE(versionCheckHooks().showConnectDialog());
        // Button index and answer run opposite ways: button 0 (はい) gives 1, button 1 (いいえ) gives
        // 0.
        EXPECT_EQ(versionCheck().intSelect, button == 0 ? 1 : 0);
    }
}

TEST_F(NetDialogs, TheUpdateDialogShowsTheMessageAndKeepsTheStartupSwitch) {
    // The file holds a backslash followed by the letter n, which the dialog must turn into a real
    // line break, hence two text blocks below.
    publishLocal("Msg=一行目\\n二行目\r\nDownloadUrl=https://example.com/setup\r\n");
    WriteIni("WebServers", "MakerHomePage", QString(), "https://home.test/");
    // Starts switched on so that the box comes up checked; unchecking it before the dialog ends
    // must then be stored as 0.
    SetUpdateDialogOffAtStartup(true);
    whenShown<FrmVerCheck>("FrmVerCheck", [this](FrmVerCheck &f) {
        EXPECT_EQ(f.windowTitle(), "最新バージョン情報");
        EXPECT_EQ(f.imTxt->toPlainText(), "一行目\n二行目");
        EXPECT_EQ(f.imTxt->document()->blockCount(), 2);
        EXPECT_TRUE(f.Chk->isChecked());
        EXPECT_TRUE(f.Cmd[2]->isEnabled());
        f.Cmd[0]->click(); // the home page; the dialog stays
        EXPECT_EQ(opened, QStringList{"https://home.test/"});
        EXPECT_TRUE(f.isVisible());
        f.Chk->setChecked(false);
        f.Cmd[1]->click();
    });
    FrmVerCheck dlg;
    EXPECT_EQ(dlg.Disp(kVerCheckStartup), -1);
    EXPECT_FALSE(UpdateDialogOffAtStartup());
    EXPECT_EQ(GetAppSetting("FrmVerCheck", "ExeOpen"), "0");
}

TEST_F(NetDialogs, TheDownloadAsksFirstThenOpensTheAddressAndClosesTheProgram) {
    // Both a plain and a numbered download address are present. The about mode must take the text
    // from Msg2 and the address from DownloadUrl2, so opening the old address would fail the test.
    publishLocal(
        "2=x\r\nMsg2=about\r\nDownloadUrl2=https://example.com/new\r\nDownloadUrl=https://example.com/old\r\n");
    MsgBoxResponder boxes;
    // The same question is asked twice and the answers are used in order: the first click is
    // cancelled, the second confirmed.
    boxes.answer(vbCancel, "先にシステムを終了します。").answer(vbOK, "先にシステムを終了します。");
    whenShown<FrmVerCheck>("FrmVerCheck", [this](FrmVerCheck &f) {
        EXPECT_EQ(f.imTxt->toPlainText(), "about");
        f.Cmd[2]->click(); // Cancel: stays
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(opened.isEmpty());
        f.Cmd[2]->click();
    });
    FrmVerCheck dlg;
    // Confirming the download ends the dialog with 0, whereas leaving it by Cmd[1] gives -1 in the
    // other tests.
    EXPECT_EQ(dlg.Disp(kVerCheckAbout), 0);
    EXPECT_EQ(opened, QStringList{"https://example.com/new"});
    EXPECT_EQ(boxes.calls()[0].buttons, vbOKCancel | vbQuestion);
}

TEST_F(NetDialogs, NoDownloadWhenAlreadyLatestOrTheAddressIsNotAWebPage) {
    // The address has the file scheme, so the download button must stay disabled even in startup
    // mode, where an https address enables it. In the latest mode the fixed text also replaces
    // Msg.
    publishLocal("Msg=m\r\nDownloadUrl=file:///usr/bin/env\r\n");
    for (int mode : {kVerCheckLatest, kVerCheckStartup}) {
        whenShown<FrmVerCheck>("FrmVerCheck", [mode](FrmVerCheck &f) {
            if (mode == kVerCheckLatest)
                EXPECT_EQ(f.imTxt->toPlainText(), "現在のバージョンは最新です。");
            EXPECT_FALSE(f.Cmd[2]->isEnabled());
            f.Cmd[1]->click();
        });
        FrmVerCheck dlg;
        EXPECT_EQ(dlg.Disp(mode), -1);
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(NetDialogs, TheLoginDialogValidatesRegistersProtectedAndTriesWithoutStoring) {
    WriteIni("WebServers", "CaselibServer", QString(), "https://caselib.test/");
    // A login stored beforehand shows that the fields are prefilled, and later that trying another
    // login leaves the stored one alone.
    ASSERT_TRUE(StoreCaselibLogin("stored", "storedpw"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "ログインIDが入力されていません。").answer(vbOK, "パスワードが入力されていません。");
    whenShown<FrmCaselibLogin>("FrmCaselibLogin", [this](FrmCaselibLogin &f) {
        EXPECT_EQ(f.windowTitle(), "事例ライブラリログイン情報");
        EXPECT_EQ(f.Txt[0]->text(), "stored");
        EXPECT_EQ(f.Txt[1]->text(), "storedpw");
        EXPECT_EQ(f.Txt[1]->echoMode(), QLineEdit::Password);
        // Blanks count as no input: two spaces as the ID bring the first message on registering,
        // one space as the password brings the second on trying.
        f.Txt[0]->setText("  ");
        f.Cmd[0]->click();
        f.Txt[0]->setText("typed");
        f.Txt[1]->setText(" ");
        f.Cmd[2]->click();
        EXPECT_TRUE(opened.isEmpty());
        f.Txt[1]->setText("typedpw");
        f.Cmd[2]->click(); // tries the typed login at the default centre
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0],
                  "https://caselib.test/app_map_disp.php?Id=typed&Password=typedpw&Lat=35.681382&Lon=139.766084");
        EXPECT_EQ(ReadCaselibLogin().id, "stored");
        // Only this click registers the typed login, and it ends the dialog with 1.
        f.Cmd[0]->click();
    });
    FrmCaselibLogin dlg;
    EXPECT_EQ(dlg.Disp(), 1);
    EXPECT_EQ(ReadCaselibLogin().id, "typed");
    EXPECT_EQ(ReadCaselibLogin().password, "typedpw");
    // The password must not stand in the settings file as readable text.
    EXPECT_FALSE(readFile("QvSystem.ini").contains("typedpw"));
}

TEST_F(NetDialogs, TheMapLinkWithoutALoginOffersTheDialog) {
    WriteIni("WebServers", "CaselibServer", QString(), "https://caselib.test/");
    // Cancelled, then closed by its close box: nothing opens.
    whenShown<FrmCaselibLogin>("FrmCaselibLogin", [](FrmCaselibLogin &f) { f.Cmd[1]->click(); });
    // No login is stored, so the map call shows the login dialog first. Neither way of leaving it
    // stores anything, which is why it comes up again for the next call.
    OpenCaselibMap("", "", "", "", "");
    whenShown<FrmCaselibLogin>("FrmCaselibLogin", [](FrmCaselibLogin &f) { f.close(); });
    OpenCaselibMap("", "", "", "", "");
    EXPECT_TRUE(opened.isEmpty());

    whenShown<FrmCaselibLogin>("FrmCaselibLogin", [](FrmCaselibLogin &f) {
        EXPECT_EQ(f.Txt[0]->text(), "");
        f.Txt[0]->setText("u");
        f.Txt[1]->setText("p");
        f.Cmd[0]->click();
    });
    // Once the login is registered the same call goes on to open the map, with the given 35 and
    // 139 in place of the default centre.
    OpenCaselibMap("", "", "35", "139", "");
    EXPECT_EQ(opened, QStringList{"https://caselib.test/app_map_disp.php?Id=u&Password=p&Lat=35&Lon=139"});
    EXPECT_TRUE(FindLoadedForm("FrmCaselibLogin") == nullptr);
}

TEST_F(NetDialogs, TheStartupStepAsksTheQuestionThroughItsDialog) {
    test::LoopbackHttp server;
    WriteIni("WebServers", "MakerServer", QString(), server.base());
    WriteIni("接続確認", "接続", ConnectIniFile(), "1");
    whenShown<FrmConnect>("FrmConnect", [](FrmConnect &f) { f.SSCommand[1]->click(); });
    MsgBoxResponder boxes;
    RunConnectionStep();
    // Answering いいえ must send no request to the local server and must leave the stored setting at
    // 1.
    EXPECT_TRUE(server.log().isEmpty());
    EXPECT_EQ(ReadIni("接続確認", "接続", ConnectIniFile()), "1");
}
