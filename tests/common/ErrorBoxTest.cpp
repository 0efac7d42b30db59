#include "common/ErrorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <iostream>
#include <string>

#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

using test::TestEnv;

struct DbLikeError {
    int number;
    QString description;
};

TEST(ErrorBoxTest, LinesTitleAndIconWithAndWithoutPath) {
    MsgBoxResponder responder;
    responder.answer(vbOK).answer(vbOK).answer(vbOK);
    ShowErrorBox(3024, QStringLiteral("ファイルが見つかりません。"));
    ShowErrorBox(ErrInfo{3044, QStringLiteral("無効なパスです。")}, QStringLiteral("/data/0001/SI_T01.MDB"));
    ShowErrorBox(DbLikeError{3051, QStringLiteral("開けません。")}, QStringLiteral("x.mdb"));
    ASSERT_EQ(responder.calls().size(), 3u);

    const MsgBoxCall &noPath = responder.calls()[0];
    EXPECT_EQ(noPath.title, QStringLiteral("エラー"));
    EXPECT_EQ(noPath.buttons, vbExclamation | vbOKOnly);
    EXPECT_EQ(noPath.prompt, QStringLiteral("このﾒｯｾｰｼﾞの内容を\r\n"
                                            "ﾍﾞｽﾄﾙｿﾌﾄｳｪｱ迄ご連絡ください。\r\n"
                                            "\r\n"
                                            "ｴﾗｰ番号：3024\r\n"
                                            "ｴﾗｰ原因：ファイルが見つかりません。\r\n"));

    const QStringList withPath = responder.calls()[1].prompt.split(QStringLiteral("\r\n"));
    ASSERT_EQ(withPath.size(), 7); // six lines, each ended by CR LF
    EXPECT_EQ(withPath[3], QStringLiteral("ｴﾗｰ番号：3044"));
    EXPECT_EQ(withPath[5], QStringLiteral("[/data/0001/SI_T01.MDB]"));
    EXPECT_TRUE(withPath[6].isEmpty());

    EXPECT_TRUE(
        responder.calls()[2].prompt.contains(QStringLiteral("ｴﾗｰ番号：3051\r\nｴﾗｰ原因：開けません。\r\n[x.mdb]")));
}

TEST(ErrorBoxTest, FatalBoxHasFiveLinesAndItsOwnTitle) {
    MsgBoxResponder responder;
    responder.answer(vbOK);
    ShowFatalErrorBox(ErrInfo{91, QStringLiteral("オブジェクト変数が設定されていません。")});
    ASSERT_EQ(responder.calls().size(), 1u);
    EXPECT_EQ(responder.calls()[0].title, QStringLiteral("致命的ｴﾗｰ"));
    EXPECT_EQ(responder.calls()[0].buttons, vbExclamation | vbOKOnly);
    const QStringList lines = responder.calls()[0].prompt.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("このﾒｯｾｰｼﾞの内容を"));
    EXPECT_EQ(lines[4], QStringLiteral("ｴﾗｰ原因：オブジェクト変数が設定されていません。"));
}

class FixedClock {
public:
    explicit FixedClock(const QDateTime &at) : m_at(at), m_old(SetClock([this] { return m_at; })) {}
    ~FixedClock() { SetClock(std::move(m_old)); }
    void set(const QDateTime &at) { m_at = at; }

private:
    QDateTime m_at;
    ClockFunction m_old;
};

TEST(ErrorBoxTest, DateAndTimeTexts) {
    FixedClock clock(QDateTime(QDate(2027, 1, 5), QTime(9, 3, 7)));
    EXPECT_EQ(TodayText(), QStringLiteral("2027/01/05"));
    EXPECT_EQ(NowText(), QStringLiteral("2027/01/05 9:03:07"));
    clock.set(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(NowText(), QStringLiteral("2027/12/31 23:59:59"));
    EXPECT_TRUE(CheckOneDrivePath(QDir::homePath() + QStringLiteral("/OneDrive/Doza")));
    EXPECT_TRUE(CheckOneDrivePath(QString()));
}

class TraceLogTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("Data"));
        workFile().glFileNo = 7;
        QDir().mkpath(path(QStringLiteral("Data/0007")));
    }
    FixedClock clock{QDateTime(QDate(2027, 3, 4), QTime(8, 5, 9))};
};

TEST_F(TraceLogTest, AppendCreatesStartNewEmptiesAndLinesAreCp932CrLf) {
    const QString file = QStringLiteral("Data/0007/Log_20270304.txt");
    EXPECT_EQ(TraceLogPath(), path(file));

    WriteTraceLog(QStringLiteral("比準表示 開始"), false); // first mark of the day, flag cleared
    WriteTraceLog(QStringLiteral("読込"), false);          // same second: same stamp
    EXPECT_EQ(readFile(file), ToCp932(QStringLiteral("2027/03/04 8:05:09 : 比準表示 開始\r\n"
                                                     "2027/03/04 8:05:09 : 読込\r\n")));

    clock.set(QDateTime(QDate(2027, 3, 4), QTime(14, 0, 0)));
    WriteTraceLog(QStringLiteral("ｶﾅ"), true);
    EXPECT_EQ(readFile(file), QByteArray("2027/03/04 14:00:00 : \xB6\xC5\r\n"));

    clock.set(QDateTime(QDate(2027, 3, 5), QTime(0, 0, 1)));
    WriteTraceLog(QStringLiteral("next day"), false);
    EXPECT_EQ(readFile(QStringLiteral("Data/0007/Log_20270305.txt")), QByteArray("2027/03/05 0:00:01 : next day\r\n"));
}

TEST_F(TraceLogTest, MissingWorkFolderReachesTheCaller) {
    workFile().glFileNo = 12;
    try {
        WriteTraceLog(QStringLiteral("x"), false);
        FAIL() << "no error";
    } catch (const TraceLogError &e) {
        EXPECT_EQ(e.info().number, 76);
    }
    EXPECT_FALSE(QDir(path(QStringLiteral("Data/0012"))).exists());
}

// Run only as the child of the test below: holds the marker until its standard input closes.
TEST(InstanceChild, DISABLED_HoldMarker) {
    SetInstanceMarkerFolder(qEnvironmentVariable("DOZA_MARKER_DIR"));
    ASSERT_TRUE(CreateInstanceMarker());
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    ReleaseInstanceMarker();
}

class PrevInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        SetInstanceMarkerFolder(m_dir.path());
    }
    void TearDown() override { SetInstanceMarkerFolder(QString()); }

    // Starts a second process that takes the marker and waits.
    void startHolder(QProcess &child) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DOZA_MARKER_DIR"), m_dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=InstanceChild.DISABLED_HoldMarker")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("ready") && child.waitForReadyRead(20000))
            out += child.readAllStandardOutput();
        ASSERT_TRUE(out.contains("ready")) << out.toStdString();
    }

    QTemporaryDir m_dir;
};

TEST_F(PrevInstanceTest, SecondProcessIsRefusedUntilTheFirstEnds) {
    EXPECT_TRUE(CheckPrevInstance());

    QProcess child;
    startHolder(child);
    {
        MsgBoxResponder responder;
        responder.answer(vbOK, QStringLiteral("「Doza2027」は既に起動されています。"));
        EXPECT_FALSE(CheckPrevInstance());
        ASSERT_EQ(responder.calls().size(), 1u);
        EXPECT_EQ(responder.calls()[0].buttons, vbExclamation);
        EXPECT_FALSE(CreateInstanceMarker());
    }
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_EQ(child.exitCode(), 0);

    EXPECT_TRUE(CheckPrevInstance());
    // Once this process holds the marker, its own check still passes.
    ASSERT_TRUE(CreateInstanceMarker());
    EXPECT_TRUE(CheckPrevInstance());
    ReleaseInstanceMarker();
}

TEST_F(PrevInstanceTest, MarkerOfAKilledProcessDoesNotBlock) {
    QProcess child;
    startHolder(child);
    EXPECT_TRUE(IsAnotherInstanceRunning());
    child.kill();
    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_TRUE(QFile::exists(InstanceMarkerPath()));
    EXPECT_FALSE(IsAnotherInstanceRunning());
    EXPECT_TRUE(CheckPrevInstance());
}

TEST_F(PrevInstanceTest, UnusableMarkerFolderShowsTheErrorBox) {
    SetInstanceMarkerFolder(m_dir.path() + QStringLiteral("/missing"));
    MsgBoxResponder responder;
    responder.answer(vbOK, QStringLiteral("ｴﾗｰ番号："));
    EXPECT_FALSE(CheckPrevInstance());
    ASSERT_EQ(responder.calls().size(), 1u);
    EXPECT_EQ(responder.calls()[0].title, QStringLiteral("エラー"));
}

} // namespace
} // namespace doza
