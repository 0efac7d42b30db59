#include <QApplication>
#include <gtest/gtest.h>

#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"

namespace {

// Every test starts without the screens another test registered (stand-ins included).
class ProcessStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override { doza::ResetFormFactories(); }
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
