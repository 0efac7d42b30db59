#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/CoreServices.h"
#include "controls/Application.h"
#include "controls/FormHelpers.h"
#include "maps/ui/WebMapPage.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace {

// Every test starts without the screens another test registered (stand-ins included).
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { doza::ResetFormFactories(); }
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests that write to the user's folders or the current folder without a fixture of their own write here,
    // never into the user's home or the folder the run was started from.
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 2;
    doza::test::UserFolders user(sandbox.path());
    // The program's application object, so that events reach handlers through the same guarded dispatch.
    // The map tests' browser starts here too (as root, without a display).
    doza::WebMapPage::PrepareProcess();
    doza::Application app(argc, argv);
    // The program's call-backs from the lower folders, as its start-up installs them.
    doza::InstallCoreServices();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    doza::MsgBoxResponder::setFailureReporter([](const QString &msg) { ADD_FAILURE() << msg.toStdString(); });
    // A box that no test expects fails the test instead of passing silently.
    doza::SetMsgBoxHandler([](const doza::MsgBoxCall &call) {
        ADD_FAILURE() << "unexpected message box: " << call.prompt.toStdString();
        return static_cast<int>(doza::vbCancel);
    });
    return RUN_ALL_TESTS();
}
