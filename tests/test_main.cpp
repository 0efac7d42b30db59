#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "app/CoreServices.h"
#include "controls/Application.h"
#include "controls/FormHelpers.h"
#include "maps/ui/WebMapPage.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace {

// Every test starts without the screens another test registered (stand-ins included), and without the screens
// it closed: a closed screen is deleted later, by the next event loop, which would be the next test's, where
// the window events queued for it still reach it.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { doza::ResetFormFactories(); }
    void OnTestEnd(const ::testing::TestInfo &) override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A suite's tests share one process, so one hung test would hold up the whole suite: any test that runs past
// the limit ends the process with its name.
class TestWatchdog : public ::testing::EmptyTestEventListener {
public:
    static constexpr std::chrono::seconds kLimit{300};

    TestWatchdog() : m_thread([this] { watch(); }) {}
    ~TestWatchdog() override {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void OnTestStart(const ::testing::TestInfo &info) override {
        std::lock_guard lock(m_mutex);
        m_name = std::string(info.test_suite_name()) + "." + info.name();
        m_deadline = std::chrono::steady_clock::now() + kLimit;
        m_running = true;
        m_wake.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo &) override {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_running) {
                m_wake.wait(lock);
                continue;
            }
            const auto deadline = m_deadline;
            if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_running &&
                m_deadline == deadline) {
                std::fprintf(stderr, "\n%s ran longer than %lld s: the run stops here\n", m_name.c_str(),
                             static_cast<long long>(kLimit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_name;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

int main(int argc, char **argv) {
    // Tests that write to the user's folders or the current folder without a fixture of their own write here,
    // never into the user's home or the folder the run was started from.
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 2;
    // One screen of the size the program is made for (the offscreen platform's own is 800×800), so that
    // screens placed or sized against it are tested as the user sees them.
    QFile screens(sandbox.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)"
                      R"({"name": "Screen", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96,)"
                      R"( "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 2;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    doza::test::UserFolders user(sandbox.path());
    // No test reaches the user's session bus: a test that needs one starts its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(sandbox.filePath("no-session-bus")));
    // The program's application object, so that events reach handlers through the same guarded dispatch.
    // The map tests' browser starts here too (as root, without a display).
    doza::WebMapPage::PrepareProcess();
    doza::Application app(argc, argv);
    // The program's call-backs from the lower folders, as its start-up installs them.
    doza::InstallCoreServices();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog);
    doza::MsgBoxResponder::setFailureReporter([](const QString &msg) { ADD_FAILURE() << msg.toStdString(); });
    // A box that no test expects fails the test instead of passing silently.
    doza::SetMsgBoxHandler([](const doza::MsgBoxCall &call) {
        ADD_FAILURE() << "unexpected message box: " << call.prompt.toStdString();
        return static_cast<int>(doza::vbCancel);
    });
    return RUN_ALL_TESTS();
}
