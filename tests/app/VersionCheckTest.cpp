/*
 * Runs the version check and the connection step against a loopback HTTP server and looks at what
 * is offered, whether maps stay on and what is stored for the next start. A test publishes an ini
 * section for an edition; the check downloads it to a local copy and reads its keys from there.
 * Hooks take the place of the dialogs, the checking panel, the map switch and the closing of the
 * program, and note their calls in the fixture. Connect.ini carries the decision whether to ask
 * first from one start to the next.
 */
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/VersionCheck.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"
#include "support/LoopbackHttp.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::LoopbackHttp;

namespace {

// These two lie far above and below the built-in version, so the comparisons keep their outcome
// when that version is raised.
const QString kNewer = QStringLiteral("9999.99.99");
const QString kOlder = QStringLiteral("2000.01.01");
// Must agree with the address the program builds; on any other path the server has no answer to
// give.
const QString kVersionPath = QStringLiteral("/VerCheck/QvVovov_2027/QvVovov2027Ver.Ini");

class VersionCheck : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetVersionCheck();
        pointAt(server.base());
        installed = GetInstalledVersion(ProgramFilePath());
        // The hooks capture this fixture, so they must not be called once the test is over.
        VersionCheckHooks &h = versionCheckHooks();
        h.mapSwitch = [this] { return mapSwitch; };
        h.setMapSwitch = [this](const QString &v) { mapSwitch = v; };
        h.showConnectDialog = [this] {
            ++connectAsked;
            // The dialog hands its answer over in intSelect: 1 goes on with the check, 0 declines
            // it.
            versionCheck().intSelect = connectAnswer;
            return true;
        };
        h.showCheckingPanel = [this](bool on) { panel.append(on); };
        h.showUpdateDialog = [this](int mode) {
            dialogModes.push_back(mode);
            // The result 0 means the user chose the download; the default -1 means they did not.
            return dialogResult;
        };
        h.closeProgram = [this] { ++closed; };
    }
    void TearDown() override {
        ResetVersionCheck();
        TestEnv::TearDown();
    }
    // The address is read from the settings at each check, so a test can change servers between
    // two runs.
    void pointAt(const QString &base) { WriteIni("WebServers", "MakerServer", QString(), base); }
    // Publishes the edition's section with the given lines.
    void publish(const QString &lines, const QString &edition = StandardEditionName()) {
        // Sent in CP932 under the edition's name. Publishing again replaces the earlier answer, so
        // it must hold every key the test needs.
        server.route(kVersionPath, {200, ToCp932(QStringLiteral("[%1]\r\n").arg(edition) + lines)});
    }
    // "1" makes the next start ask before connecting, "0" lets it check without a question.
    QString connect() const { return ReadIni("接続確認", "接続", ConnectIniFile()); }
    void setConnect(const QString &v) { WriteIni("接続確認", "接続", ConnectIniFile(), v); }

    LoopbackHttp server;
    QString installed;
    // "On" keeps the maps and an empty string switches them off.
    QString mapSwitch = QStringLiteral("On");
    int connectAnswer = 1;
    int connectAsked = 0;
    QList<bool> panel;
    std::vector<int> dialogModes; // not QList: Qt 6.4 compares empty QLists by memcmp on a null pointer
    int dialogResult = -1;
    int closed = 0;
};

} // namespace

TEST_F(VersionCheck, TheRunningProgramHasItsBuiltInVersion) {
    EXPECT_EQ(installed, "2027.01.00");
    // Only the running program's own path has a version; any other file gives an empty string.
    EXPECT_EQ(GetInstalledVersion(AppPath() + "/SomeOther.exe"), "");
    // The server's base address already ends with a slash, so the rest is joined without one.
    EXPECT_EQ(VersionFileAddress(), server.base() + "VerCheck/QvVovov_2027/QvVovov2027Ver.Ini");
}

TEST_F(VersionCheck, PublishedVersionsDecideWhatIsOffered) {
    // With a = 1 only key "1" counts, and no dialog comes unless it is newer. With a = 0 key "2"
    // decides and a dialog always comes: the offer when it is newer, else the notice that the
    // version is the latest. So a newer key "1" beside the installed version in key "2" still
    // gives kVerCheckLatest.
    struct Case {
        int a;
        QString key1, key2;
        std::vector<int> modes; // update dialogs shown
    } cases[] = {
        {1, kNewer, kOlder, {kVerCheckStartup}},
        {1, installed, kNewer, {}},
        {1, kOlder, kNewer, {}},
        {0, kNewer, kNewer, {kVerCheckAbout}},
        {0, kNewer, installed, {kVerCheckLatest}},
        {0, kOlder, kOlder, {kVerCheckLatest}},
        {1, "", kNewer, {}},
    };
    for (const Case &c : cases) {
        dialogModes.clear();
        publish("1=" + c.key1 + "\r\n2=" + c.key2 + "\r\n");
        // The return value is -1 in all rows, so only the recorded dialogs tell the outcomes
        // apart.
        EXPECT_EQ(RunVersionCheck(c.a), -1);
        EXPECT_EQ(dialogModes, c.modes) << c.a << " " << c.key1.toStdString() << " " << c.key2.toStdString();
        EXPECT_FALSE(versionCheck().gbVersionCheckFailed);
    }
    EXPECT_TRUE(versionCheck().gbServerReachable);
    EXPECT_EQ(closed, 0);
}

TEST_F(VersionCheck, ThePrefectureVersionIsOfferedWithItsOwnMessageAndAddress) {
    // Blanks around the P40 value must not disturb the comparison. The \n in Msg3 reaches the file
    // as a backslash and a letter, and only the program turns it into a line break.
    publish("1=" + kOlder + "\r\nP40= " + kNewer +
            " \r\nMsg=general\r\nMsg3=for the prefecture\\nsecond line\r\n"
            "DownloadUrl=https://example.com/g\r\nDownloadUrl3=https://example.com/p\r\n");
    // No prefecture is set yet, so P40 is ignored and the older key "1" offers nothing.
    EXPECT_EQ(CheckNewVersion(StandardEditionName(), ProgramFilePath(), kVerCheckStartup), 0);
    EXPECT_FALSE(IsPrefVersionNewer());
    EXPECT_EQ(UpdateDialogMessage(kVerCheckStartup), "general");

    // From here on P40 counts: the same file now gives an offer, and the message and address come
    // from the keys ending in 3.
    defaultInfo().gaSetteiPrefCode[0] = 40;
    EXPECT_EQ(CheckNewVersion(StandardEditionName(), ProgramFilePath(), kVerCheckStartup), -1);
    EXPECT_TRUE(IsPrefVersionNewer());
    EXPECT_EQ(UpdateDialogMessage(kVerCheckStartup), "for the prefecture\nsecond line");
    EXPECT_EQ(UpdateDownloadAddress(kVerCheckStartup), "https://example.com/p");
    EXPECT_EQ(UpdateDialogMessage(kVerCheckLatest), "現在のバージョンは最新です。");

    // Another edition's section is not read.
    EXPECT_EQ(CheckNewVersion("Qv東京主税局2027", ProgramFilePath(), kVerCheckStartup), 0);

    // Without key "1" nothing is offered, whatever the prefecture's version.
    publish("P40=" + kNewer + "\r\n");
    EXPECT_EQ(CheckNewVersion(StandardEditionName(), ProgramFilePath(), kVerCheckStartup), 0);
}

TEST_F(VersionCheck, TheStartupSwitchHidesTheOfferOnlyAtStartup) {
    publish("1=" + kNewer + "\r\n2=" + kNewer + "\r\n");
    SetUpdateDialogOffAtStartup(true);
    // The check itself runs and returns as before; only its dialog is held back.
    EXPECT_EQ(RunVersionCheck(1), -1);
    EXPECT_TRUE(dialogModes.empty());
    EXPECT_EQ(RunVersionCheck(0), -1);
    EXPECT_EQ(dialogModes, std::vector<int>{kVerCheckAbout});
}

TEST_F(VersionCheck, ChoosingTheDownloadClosesTheProgramAndTheNextStartAsks) {
    publish("1=" + kNewer + "\r\n");
    dialogResult = 0;
    MsgBoxResponder boxes;
    RunConnectionStep();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel, QList<bool>{true}); // left up: the program is closing
    // Since the program closes before the update is in place, the next start has to ask first.
    EXPECT_EQ(connect(), "1");
}

TEST_F(VersionCheck, AnAnsweredCheckClearsTheQuestionForTheNextStart) {
    publish("1=" + installed + "\r\n");
    MsgBoxResponder boxes;
    RunConnectionStep(); // no Connect.ini yet: written "0", so no question
    EXPECT_EQ(connectAsked, 0);
    // Shown before the check and taken down after it, exactly once each.
    EXPECT_EQ(panel, (QList<bool>{true, false}));
    EXPECT_EQ(connect(), "0");
    EXPECT_EQ(mapSwitch, "On");
    EXPECT_EQ(server.hits(kVersionPath), 1);
}

TEST_F(VersionCheck, DecliningTheQuestionSkipsTheCheckAndAsksAgainNextTime) {
    publish("1=" + kNewer + "\r\n");
    setConnect("1");
    // Declining must leave no trace: no request, no panel, and the stored "1" stays, so the next
    // start asks again.
    connectAnswer = 0;
    MsgBoxResponder boxes;
    RunConnectionStep();
    EXPECT_EQ(connectAsked, 1);
    EXPECT_EQ(server.hits(kVersionPath), 0);
    EXPECT_TRUE(panel.isEmpty());
    EXPECT_EQ(connect(), "1");
    EXPECT_EQ(mapSwitch, "On");

    // The stored "1" brings the question up again. This time it is accepted, the server is asked
    // once and "0" is stored.
    connectAnswer = 1;
    RunConnectionStep();
    EXPECT_EQ(server.hits(kVersionPath), 1);
    EXPECT_EQ(dialogModes, std::vector<int>{kVerCheckStartup});
    EXPECT_EQ(connect(), "0");
}

TEST_F(VersionCheck, AnErrorStatusFailsTheCheckButKeepsTheMaps) {
    MsgBoxResponder boxes; // no map question
    RunConnectionStep();   // nothing published: 404
    // A 404 is still an answer, so the server counts as reachable, the maps stay on and the next
    // start does not ask. Only the check itself is marked as failed.
    EXPECT_EQ(connect(), "0");
    EXPECT_EQ(mapSwitch, "On");
    EXPECT_TRUE(versionCheck().gbServerReachable);
    EXPECT_TRUE(versionCheck().gbVersionCheckFailed);
    // The body of an error answer must not be stored as the local copy.
    EXPECT_FALSE(QFileInfo::exists(VersionIniFile()));

    // At start-up the failure stayed silent; a check with 0 reports it in a box, which comes
    // instead of an update dialog.
    boxes.answer(vbOK, "確認がとれませんでした。");
    EXPECT_EQ(RunVersionCheck(0), -1);
    EXPECT_EQ(boxes.calls().back().prompt, "確認がとれませんでした。\r\nしばらくして、再度確認をしてください。\r\n");
    EXPECT_EQ(boxes.calls().back().buttons, vbInformation);
    EXPECT_TRUE(dialogModes.empty());
}

TEST_F(VersionCheck, NoServerSwitchesTheMapsOffUnlessTheUserKeepsThem) {
    LoopbackHttp silent;
    // This server never replies, so only the timeout can end the attempt.
    silent.route(kVersionPath, {200, "", 0, LoopbackHttp::Mode::Silent});
    const QString question =
        "ベストルサーバーとの接続確認がとれませんでした。\r\n正常に地図機能が動作しない可能性があります。"
        "\r\n地図機能を有効にしますか？\r\n";
    struct Case {
        QString base;
        int answer;
        QString map;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:1/"), vbNo, ""}, // refused
        {QStringLiteral("http://127.0.0.1:1/"), vbYes, "On"},
        {silent.base(), vbNo, ""},                      // never answers
        {QStringLiteral("http://bad host/"), vbNo, ""}, // no usable address
    };
    // Shortens the wait for the silent server. The limit of 3000 ms below leaves ample room for
    // slow machines.
    versionCheck().connectTimeoutMs = 300;
    for (const Case &c : cases) {
        pointAt(c.base);
        mapSwitch = "On";
        // Each round starts from "0", so the "1" found afterwards was written by this failed
        // connection.
        setConnect("0");
        MsgBoxResponder boxes;
        // Part of the text is enough to match the box; the full wording is compared further down.
        boxes.answer(c.answer, "地図機能を有効にしますか？");
        QElapsedTimer clock;
        clock.start();
        RunConnectionStep();
        EXPECT_LT(clock.elapsed(), 3000);
        ASSERT_EQ(boxes.calls().size(), 1u) << c.base.toStdString();
        EXPECT_EQ(boxes.calls()[0].prompt, question);
        EXPECT_EQ(boxes.calls()[0].buttons, vbYesNo);
        // The user's answer alone decides about the maps, whatever the reason for the failure.
        EXPECT_EQ(mapSwitch, c.map) << c.base.toStdString();
        EXPECT_EQ(connect(), "1");
        EXPECT_FALSE(versionCheck().gbServerReachable);
        EXPECT_TRUE(versionCheck().gbVersionCheckFailed);
    }
}

TEST_F(VersionCheck, TheListNoticeIsThePrefecturesLineElseTheGeneralOne) {
    writeFile("QvVovov2027Ver.Ini",
              ToCp932("[" + StandardEditionName() + "]\r\nM0=全国のお知らせ\r\nM40=福岡のお知らせ\r\nM13=\r\n"));
    const std::pair<double, const char *> cases[] = {
        {40, "福岡のお知らせ"}, {13, "全国のお知らせ"}, {1, "全国のお知らせ"}, {0, "全国のお知らせ"}};
    // Prefecture 40 has its own line. For 13 the key is there but empty, for 1 it is missing, and
    // 0 means no prefecture; these three fall back to M0.
    for (const auto &[pref, expected] : cases) {
        defaultInfo().gaSetteiPrefCode[0] = pref;
        EXPECT_EQ(ListNoticeLine(), QString::fromUtf8(expected)) << pref;
    }
    QFile::remove(VersionIniFile());
    // Without a local copy there is no notice, and no download is started for it here.
    EXPECT_EQ(ListNoticeLine(), QString());
}

TEST_F(VersionCheck, ADownloadReplacesTheWholeLocalCopy) {
    // An old copy much longer than the new one: 7 + 3000 + 2 = 3009 bytes. If the new text were
    // only written over its beginning, the rest would remain.
    writeFile("QvVovov2027Ver.Ini", QByteArray("[old]\r\n") + QByteArray(3000, 'o') + "\r\n");
    server.route(kVersionPath, {500, "oops"});
    // A server error returns 0 and leaves the old copy at its full length.
    EXPECT_EQ(DownloadVersionIni(), 0);
    EXPECT_EQ(readFile("QvVovov2027Ver.Ini").size(), 3009);

    publish("M0=" + QStringLiteral("お知らせ") + "\r\n");
    EXPECT_EQ(DownloadVersionIni(), -1);
    // The whole file is compared byte by byte, so no remainder of the old content can go
    // unnoticed.
    EXPECT_EQ(readFile("QvVovov2027Ver.Ini"), ToCp932("[" + StandardEditionName() + "]\r\nM0=お知らせ\r\n"));
    EXPECT_EQ(ReadVersionIni(StandardEditionName(), "M0"), "お知らせ");
    EXPECT_EQ(ReadVersionIni(StandardEditionName(), "none"), "");

    // The same answer again leaves the copy as it is; another answer replaces it.
    const auto inode = [] {
        // The inode tells whether the path still leads to the same file: putting a new file in its
        // place changes the number. A failed stat gives 0, which the check below rules out.
        struct stat st {};
        return ::stat(QFile::encodeName(VersionIniFile()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t kept = inode();
    ASSERT_NE(kept, ino_t(0));
    EXPECT_EQ(DownloadVersionIni(), -1);
    EXPECT_EQ(inode(), kept);
    publish("M0=" + QStringLiteral("次のお知らせ") + "\r\n");
    EXPECT_EQ(DownloadVersionIni(), -1);
    EXPECT_NE(inode(), kept);
    EXPECT_EQ(ReadVersionIni(StandardEditionName(), "M0"), "次のお知らせ");
}

TEST_F(VersionCheck, TheConnectionSettingIsReadByItsLeadingNumber) {
    publish("1=" + installed + "\r\n");
    // The value is read as far as it forms a number, so "1x", " 1" and "01" all count as 1 and
    // ask. "x1" and an empty value give no 1, and other numbers such as 2 do not ask either.
    const std::pair<const char *, bool> cases[] = {{"1", true},  {"1x", true},  {" 1", true}, {"01", true},
                                                   {"x1", false}, {"", false}, {"2", false}, {"0", false}};
    for (const auto &[value, asks] : cases) {
        setConnect(QString::fromUtf8(value));
        // Set back for each row, because the hook only counts upwards.
        connectAsked = 0;
        MsgBoxResponder boxes;
        RunConnectionStep();
        EXPECT_EQ(connectAsked, asks ? 1 : 0) << value;
        EXPECT_EQ(connect(), "0") << value; // answered: no question next time
    }
}
