/*
 * Runs the settings import dialog against a USB folder holding a prepared settings text and checks
 * what arrives in the caller's form. A restore has two stages: the file is copied into the work
 * folder, then that copy is read into the form. The tests stop it at different points, by a
 * cancelled question, a missing file, a missing target or a failed copy, and expect the form to
 * stay untouched each time.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "backup/browser/ui/KAN_EXP.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FileAttr.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsText.h"
#include "settings/ui/SI_SET_1_IMP.h"
#include "platform/text/TextLiterals.h"
#include "support/WhenShown.h"

using namespace doza;
using namespace doza::test;

namespace {

class ImportDialog : public SettingsWorkFile {
protected:
    void SetUp() override {
        SettingsWorkFile::SetUp();
        folders().giJireiStoreMode = 3; // the work folder holds the cases
        QDir().mkpath(path(QStringLiteral("USB")));
        SettingsForm sent;
        SetSettingsDefaults(sent, std::nullopt, kTokyoStyle2027);
        // This text marks a restore: the forms under test start with an empty item 0, so finding
        // it there means the file was read.
        sent.SetText(0, U("許諾第9号"));
        // The file is made directly from a form, so these tests do not depend on the export
        // dialog.
        writeFile(QStringLiteral("USB/SI_SET_1.TXT"), SettingsTextBytes(sent));
    }
};

TEST_F(ImportDialog, RestoresIntoControlsAfterQuestion) {
    SettingsForm form;
    SetSettingsDefaults(form, std::nullopt, kStandardStyle2027);
    SI_SET_1_IMP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("復元します。よろしいですか？"));
        dlg.CSCmdBtn1[0]->click();
    }
    EXPECT_TRUE(form.Text(0).isEmpty());
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元します。よろしいですか？")).answer(vbOK, U("復元しました！"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(form.Text(0), U("許諾第9号"));
    // The form began with the standard preset; option 27 comes with the Tokyo preset in the file.
    EXPECT_TRUE(form.Option(27));
    EXPECT_TRUE(dlg.Text1->text().isEmpty());

    // The folder shown is remembered for the next exchange.
    dlg.CSCmdBtn1[1]->click();
    SI_SET_1_IMP next(form);
    EXPECT_EQ(QDir::cleanPath(next.ImText1[0]->text()), QDir::cleanPath(path(QStringLiteral("USB"))));
}

TEST_F(ImportDialog, FolderWithoutFileOrMissingTarget) {
    SettingsForm form;
    SI_SET_1_IMP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("DATA")));
    {
        // No file: told so, nothing restored.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("/SI_SET_1.TXT]が見つかりません。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(form.Text(0).isEmpty());

    // The target is changed after the dialog was built and is still noticed, so it is checked at
    // the click.
    folders().gszDataPath = path(QStringLiteral("gone"));
    // The source folder is valid this time, which leaves the missing target as the only ground for
    // the refusal.
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元先が存在しないか無効です！"));
    dlg.CSCmdBtn1[0]->click();
    EXPECT_TRUE(form.Text(0).isEmpty());
}

// A copy that fails restores nothing: the work folder's older copy is not read in its place, and nothing is
// reported as restored.
TEST_F(ImportDialog, AFailedCopyRestoresNothing) {
    SettingsForm old;
    SetSettingsDefaults(old, std::nullopt, kStandardStyle2027);
    old.SetText(0, U("古い写し"));
    writeFile(QStringLiteral("DATA/0001/SI_SET_1.TXT"), SettingsTextBytes(old));
    // The older copy is made read-only, so the new file cannot replace it and the copying stage
    // fails.
    ASSERT_TRUE(SetAttr(work() + QStringLiteral("/SI_SET_1.TXT"), vbReadOnly));
    SettingsForm form;
    SI_SET_1_IMP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元します。よろしいですか？"))
        .answer(vbNo, U("書き込みできません。"))
        .answer(vbOK, U("正常に複写できませんでした。"));
    dlg.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    for (const MsgBoxCall &call : boxes.calls())
        EXPECT_FALSE(call.prompt.contains(U("復元しました！")));
    // Empty means that neither the text from USB nor 古い写し from the older copy was taken over.
    EXPECT_TRUE(form.Text(0).isEmpty());
    EXPECT_TRUE(dlg.Meter->isHidden());
}

TEST_F(ImportDialog, TheContentsButtonShowsTheFolder) {
    // The viewer is opened through its registered form factory, so this has to come before the
    // click.
    RegisterKAN_EXP();
    SettingsForm form;
    SI_SET_1_IMP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    ASSERT_TRUE(dlg.cmdExp[0]->isEnabled());
    QString shown;
    // Set up before the click, because the viewer appears while the click is being handled.
    // Closing it here is what leaves no KAN_EXP loaded at the end.
    whenShown<KAN_EXP>([&](KAN_EXP *viewer) {
        shown = viewer->ImTxtDrive->text();
        viewer->close();
    });
    dlg.cmdExp[0]->click();
    EXPECT_EQ(QDir(shown).canonicalPath(), QDir(path(QStringLiteral("USB"))).canonicalPath());
    EXPECT_EQ(FindLoadedForm(U("KAN_EXP")), nullptr);
}

} // namespace
