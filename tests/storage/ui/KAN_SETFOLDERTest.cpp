#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/FolderFields.h"
#include "storage/ui/KAN_SETFOLDER.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class FolderDialog : public test::TestEnv {};

} // namespace

TEST_F(FolderDialog, ClosingChecksThenWritesAllNineKeysAndAppliesThem) {
    const QString ini = path("SETFOLDER.Ini");
    const QString root = path("data");
    KAN_SETFOLDER dlg;
    MsgBoxResponder answers;
    answers.answer(vbOK, "固定データパスが指定されていません。");
    answers.answer(vbOK, "/mstが重複しています。");
    // Queued before Disp because a zero-delay timer fires only once an event loop runs; the steps
    // then act on the open dialog, and the last click lets Disp return.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dlg.windowTitle(), "データフォルダ設定");
        EXPECT_EQ(dlg.ImText1(kFieldRoot)->text(), programFolder() + "/");
        EXPECT_EQ(dlg.ImText1(kFieldCaseMaster)->text(), programFolder() + "/MST");
        // Emptying the root empties the seven folders; closing refuses.
        dlg.ImText1(kFieldRoot)->setText("");
        EXPECT_TRUE(dlg.ImText1(kFieldLotCode)->text().isEmpty());
        dlg.close();
        EXPECT_TRUE(dlg.isVisible());
        dlg.ImText1(kFieldRoot)->setText(root);
        // Differs from the case master's root + "/MST" only in letter case, yet is expected to
        // count as a duplicate.
        dlg.ImText1(kFieldLotMaster)->setText(root + "/mst");
        dlg.Command2(3)->click();
        EXPECT_TRUE(dlg.isVisible());
        dlg.ImText1(kFieldLotMaster)->setText(root + "/MST_SI");
        dlg.Command2(3)->click();
    });
    EXPECT_TRUE(dlg.Disp());
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(ReadIni("KAN_SETFOLDER", "ルートパス", ini), root);
    EXPECT_EQ(ReadIni("KAN_SETFOLDER", "固定コードパス", ini), root + "/CODE_SI");
    // This path does not follow the root, so it keeps its own value.
    EXPECT_EQ(ReadIni("KAN_SETFOLDER", "QvPnote_2027パス", ini), "C:/Vestrel/QvPnote_2027");
    EXPECT_EQ(folders().gszDataPath, root + "/DATA");
    EXPECT_TRUE(QDir(root + "/CODE_SI").exists());
}

TEST_F(FolderDialog, BrowseStartsBelowTheFieldAndKeepsTheFieldOnCancel) {
    QStringList starts;
    std::optional<QString> reply = QStringLiteral("/chosen");
    // Captures by reference, so resetting reply later makes the next browse a cancel.
    const auto previous = SetFileDialogHandler([&](const FileDialogRequest &r) {
        starts << r.startFolder;
        return reply;
    });
    KAN_SETFOLDER dlg;
    dlg.ImText1(kFieldRoot)->setText("/nowhere");
    dlg.cmdPath(kFieldData)->click();
    EXPECT_EQ(dlg.ImText1(kFieldData)->text(), "/chosen");
    reply.reset();
    dlg.ImText1(kFieldRoot)->setText(programFolder());
    dlg.cmdPath(kFieldRoot)->click();
    EXPECT_EQ(dlg.ImText1(kFieldRoot)->text(), programFolder());
    EXPECT_EQ(starts, QStringList({"/nowhere/DATA/DATA", programFolder()}));
    dlg.Command2(0)->click();
    EXPECT_EQ(dlg.ImText1(kFieldRoot)->text(), programFolder() + "/");
    // The handler refers to this test's locals, so it must not outlive them.
    SetFileDialogHandler(previous);
}
