/*
 * Checks the error boxes, the trace log, the passing over of ignored errors and the marker that
 * shows a running instance. Answers are queued in a MsgBoxResponder before the call, and it
 * records title, buttons and prompt. Log tests stop the clock with FixedClock, since both the file
 * name and the line stamp come from it. Marker tests need a second process, which MarkerHolder
 * starts with the disabled test here as its body.
 */
#include "common/ErrorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Context.h"
#include "common/IgnoringErrors.h"
#include "platform/instance/InstanceMarker.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/MarkerHolder.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

using test::TestEnv;

// Has only a number and a description and no tie to ErrInfo, to show that ShowErrorBox gets by
// with these two members.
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

    // With a path the box gains a sixth line in brackets. The CR LF after it leaves one empty part
    // at the end of the split.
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

// Stops the clock for the length of a scope. SetClock hands back the clock it replaces, and the
// destructor puts that one back. The installed lambda points at this object, so the object must
// stay in place until then; m_at is declared before m_old so that it is built before the lambda
// goes in.
class FixedClock {
public:
    explicit FixedClock(const QDateTime &at) : m_at(at), m_old(SetClock([this] { return m_at; })) {}
    ~FixedClock() { SetClock(std::move(m_old)); }
    // Works at once, as the lambda reads m_at on each call.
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
    // As the formats write them, whatever the clock says: short and long years, none at all.
    for (const QDateTime &at :
         {QDateTime(QDate(987, 6, 5), QTime(0, 0, 0)), QDateTime(QDate(12345, 1, 2), QTime(1, 2, 3)),
          QDateTime(QDate(-44, 3, 15), QTime(12, 0, 0)), QDateTime()}) {
        // The expected text is built by Qt's own formatting, so the odd years need no literals.
        // For the invalid QDateTime both formats give the empty text: NowText is a single blank
        // and the log name is Log_.txt.
        clock.set(at);
        EXPECT_EQ(NowText(), at.toString("yyyy/MM/dd") + " " + at.toString("H:mm:ss")) << at.toString().toStdString();
        EXPECT_TRUE(TraceLogPath().endsWith("/Log_" + at.toString("yyyyMMdd") + ".txt"))
            << TraceLogPath().toStdString();
    }
    EXPECT_TRUE(CheckOneDrivePath(QDir::homePath() + QStringLiteral("/OneDrive/Doza")));
    EXPECT_TRUE(CheckOneDrivePath(QString()));
}

class TraceLogTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("Data"));
        // The number becomes the four-digit folder 0007, which has to exist before the first line
        // because WriteTraceLog does not create it.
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

    // The true flag empties the day's log first, so the two lines above are gone. Half-width kana
    // take one byte each in CP932.
    clock.set(QDateTime(QDate(2027, 3, 4), QTime(14, 0, 0)));
    WriteTraceLog(QStringLiteral("ｶﾅ"), true);
    EXPECT_EQ(readFile(file), QByteArray("2027/03/04 14:00:00 : \xB6\xC5\r\n"));

    // The date in the file name is taken at each write, so the first line after midnight starts a
    // new file even without the flag.
    clock.set(QDateTime(QDate(2027, 3, 5), QTime(0, 0, 1)));
    WriteTraceLog(QStringLiteral("next day"), false);
    EXPECT_EQ(readFile(QStringLiteral("Data/0007/Log_20270305.txt")), QByteArray("2027/03/05 0:00:01 : next day\r\n"));
}

TEST_F(TraceLogTest, MissingWorkFolderReachesTheCaller) {
    // No folder 0012 was made. The error must come out as a TraceLogError, and the attempt must
    // not leave the folder behind.
    workFile().glFileNo = 12;
    try {
        WriteTraceLog(QStringLiteral("x"), false);
        FAIL() << "no error";
    } catch (const TraceLogError &e) {
        EXPECT_EQ(e.info().number, 76);
    }
    EXPECT_FALSE(QDir(path(QStringLiteral("Data/0012"))).exists());
}

// A log that cannot be opened for writing (a folder holds its name) reaches the caller, whichever way it opens.
TEST_F(TraceLogTest, ALogThatDoesNotOpenReachesTheCaller) {
    // Here the work folder exists and only the log itself cannot be opened, which gives 75 where
    // the missing folder gives 76.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Data/0007/Log_20270304.txt"))));
    for (bool startNew : {false, true}) {
        try {
            WriteTraceLog(QStringLiteral("x"), startNew);
            FAIL() << "no error, startNew " << startNew;
        } catch (const TraceLogError &e) {
            EXPECT_EQ(e.info().number, 75) << startNew;
        }
    }
}

TEST_F(TraceLogTest, WhatAnIgnoredStepSwallowsIsTraced) {
    ignoringErrors([] { throw std::runtime_error("held"); });
    // The name goes before the message in the log, and the false result tells the caller that the
    // step failed.
    EXPECT_FALSE(ignoringErrors(QStringLiteral("T_所在"), [] { throw std::runtime_error("no field"); }));
    ignoringErrors([] {}); // a step that succeeds leaves no line
    EXPECT_EQ(readFile(QStringLiteral("Data/0007/Log_20270304.txt")),
              ToCp932(QStringLiteral("2027/03/04 8:05:09 : 無視したエラー: held\r\n"
                                     "2027/03/04 8:05:09 : 無視したエラー: T_所在: no field\r\n")));

    // Writing the trace fails too in this case; that second error must not escape either.
    workFile().glFileNo = 12; // no work folder: the step is still passed over, quietly
    EXPECT_NO_THROW(ignoringErrors([] { throw std::runtime_error("x"); }));
}

// Run only as the child of the tests below (MarkerHolder): holds the marker of the given program folder until
// its standard input closes.
TEST(InstanceChild, DISABLED_HoldMarker) {
    // The DISABLED_ prefix keeps this test out of normal runs. Both folders come in by environment
    // variable, so that child and parent mean the same marker.
    SetInstanceMarkerFolder(qEnvironmentVariable("DOZA_MARKER_DIR"));
    ASSERT_TRUE(CreateInstanceMarker(qEnvironmentVariable("DOZA_PROGRAM_DIR")));
    // Goes out only once the marker is held, and endl flushes it, so whoever reads it can count on
    // the marker being there.
    std::cout << "ready" << std::endl;
    std::string line;
    // Blocks until a line or the end of input arrives, so the marker is also let go when the
    // parent just goes away.
    std::getline(std::cin, line);
    ReleaseInstanceMarker();
}

// Gives each test its own marker folder, so that a marker held elsewhere does not disturb it.
// TearDown passes the empty text to return to the default folder, as m_dir is deleted with the
// fixture.
class PrevInstanceTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        SetInstanceMarkerFolder(m_dir.path());
    }
    void TearDown() override {
        SetInstanceMarkerFolder(QString());
        TestEnv::TearDown();
    }

    QTemporaryDir m_dir;
};

TEST_F(PrevInstanceTest, SecondProcessIsRefusedUntilTheFirstEnds) {
    EXPECT_TRUE(CheckPrevInstance());

    test::MarkerHolder holder;
    holder.start(m_dir.path(), AppPath());
    {
        // The scope ends the responder before the checks below, which expect no box.
        MsgBoxResponder responder;
        responder.answer(vbOK, QStringLiteral("「Doza2027」は既に起動されています。"));
        EXPECT_FALSE(CheckPrevInstance());
        ASSERT_EQ(responder.calls().size(), 1u);
        EXPECT_EQ(responder.calls()[0].buttons, vbExclamation);
        EXPECT_FALSE(CreateInstanceMarker(AppPath()));
    }
    ASSERT_TRUE(holder.release());

    EXPECT_TRUE(CheckPrevInstance());
    // Once this process holds the marker, its own check still passes.
    ASSERT_TRUE(CreateInstanceMarker(AppPath()));
    EXPECT_TRUE(CheckPrevInstance());
    ReleaseInstanceMarker();
}

TEST_F(PrevInstanceTest, MarkerOfAKilledProcessDoesNotBlock) {
    test::MarkerHolder holder;
    holder.start(m_dir.path(), AppPath());
    EXPECT_TRUE(IsAnotherInstanceRunning(AppPath()));
    // A killed process has no chance to remove its file. The file is still there, yet the marker
    // counts as free, so its mere existence must not decide.
    holder.kill();
    EXPECT_TRUE(QFile::exists(InstanceMarkerPath(AppPath())));
    EXPECT_FALSE(IsAnotherInstanceRunning(AppPath()));
    EXPECT_TRUE(CheckPrevInstance());
}

TEST_F(PrevInstanceTest, AnInstanceOfAnotherProgramFolderDoesNotCount) {
    const QString other = path(QStringLiteral("other-install"));
    QDir().mkpath(other);
    test::MarkerHolder holder;
    holder.start(m_dir.path(), other);
    EXPECT_TRUE(IsAnotherInstanceRunning(other));
    // Another spelling of the same folder is the same program.
    EXPECT_TRUE(IsAnotherInstanceRunning(other + QStringLiteral("/../other-install/")));
    // Both programs use the same marker folder, so the program folder has to tell their markers
    // apart.
    EXPECT_FALSE(IsAnotherInstanceRunning(AppPath()));
    EXPECT_TRUE(CheckPrevInstance()); // no box
    ASSERT_TRUE(holder.release());
}

TEST_F(PrevInstanceTest, UnusableMarkerFolderShowsTheErrorBox) {
    // When the marker cannot be looked up, the check answers false, as for a running instance, but
    // with the error box in place of the notice.
    SetInstanceMarkerFolder(m_dir.path() + QStringLiteral("/missing"));
    MsgBoxResponder responder;
    responder.answer(vbOK, QStringLiteral("ｴﾗｰ番号："));
    EXPECT_FALSE(CheckPrevInstance());
    ASSERT_EQ(responder.calls().size(), 1u);
    EXPECT_EQ(responder.calls()[0].title, QStringLiteral("エラー"));
}

// The default marker folder, with the user's folders pointed into the test's own.
class MarkerFolderTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Must come before the first qputenv. qgetenv gives a null array for an unset variable,
        // which TearDown tells apart from one set to the empty text.
        for (const char *name : kVars)
            m_saved.push_back(qgetenv(name));
        qputenv("TMPDIR", path(QStringLiteral("tmp")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
        QDir().mkpath(path(QStringLiteral("tmp")));
        SetInstanceMarkerFolder(QString());
    }
    void TearDown() override {
        // The marker's path comes from these variables, so it is released before they change back.
        ReleaseInstanceMarker();
        for (size_t i = 0; i < std::size(kVars); ++i) {
            if (m_saved[i].isNull())
                qunsetenv(kVars[i]);
            else
                qputenv(kVars[i], m_saved[i]);
        }
        TestEnv::TearDown();
    }
    // lstat does not follow a link, so even a link to a good folder fails S_ISDIR. The mask 077
    // picks the rights of group and others: 0700 leaves 0 and passes, 0755 leaves 055 and fails.
    static bool isPrivateFolderOfMine(const QString &folder) {
        struct stat st {};
        return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
               st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
    }

    static constexpr const char *kVars[] = {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"};
    std::vector<QByteArray> m_saved;
};

TEST_F(MarkerFolderTest, TheMarkerLivesInTheUsersPrivateRuntimeFolder) {
    const QString runtime = path(QStringLiteral("run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    const QString marker = InstanceMarkerPath(AppPath());
    EXPECT_EQ(QFileInfo(marker).absolutePath(), QFileInfo(runtime).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(marker).fileName().startsWith(QStringLiteral("Ogqlmetdhflrepepbrv4861.")));
    ASSERT_TRUE(CreateInstanceMarker(AppPath()));
    EXPECT_TRUE(QFile::exists(marker));
    ReleaseInstanceMarker();

    // A link in its place could lead anywhere: the marker goes to a private folder of the user's own.
    const QString link = path(QStringLiteral("run-link"));
    // The link leads to the very folder accepted above, so being a link is the one reason left to
    // refuse it.
    ASSERT_TRUE(QFile::link(runtime, link));
    qputenv("XDG_RUNTIME_DIR", link.toLocal8Bit());
    const QString fallback = QFileInfo(InstanceMarkerPath(AppPath())).absolutePath();
    EXPECT_NE(fallback, link);
    EXPECT_TRUE(isPrivateFolderOfMine(fallback)) << fallback.toStdString();
}

TEST_F(MarkerFolderTest, ARuntimeFolderOfAnotherUserIsNotUsed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder away";
    // Another user's folders, named as this user's would be, where this user's marker would go.
    const QString theirs = path(QStringLiteral("run-theirs"));
    QDir().mkpath(theirs);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    ::chmod(QFile::encodeName(theirs).constData(), 0777);
    qputenv("XDG_RUNTIME_DIR", theirs.toLocal8Bit());
    // With the runtime folder refused, a fallback below TMPDIR would come next, and that name is
    // taken by the other user as well. Both folders have mode 0777, so a check for write access
    // alone would accept them.
    const QString planted = path(QStringLiteral("tmp/runtime-root"));
    QDir().mkpath(planted);
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    ::chmod(QFile::encodeName(planted).constData(), 0777);

    const QString folder = QFileInfo(InstanceMarkerPath(AppPath())).absolutePath();
    EXPECT_NE(folder, theirs);
    EXPECT_NE(folder, planted);
    EXPECT_TRUE(isPrivateFolderOfMine(folder)) << folder.toStdString();
    // The folder chosen instead must also work, and this process's own marker must not be taken
    // for another instance.
    ASSERT_TRUE(CreateInstanceMarker(AppPath()));
    EXPECT_FALSE(IsAnotherInstanceRunning(AppPath()));
}

} // namespace
} // namespace doza
