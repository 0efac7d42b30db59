/*
 * Clicks through the settings export dialog in a work folder and compares the bytes it leaves in
 * USB/SI_SET_1.TXT with SettingsTextBytes of the form it was given. Plain message boxes get their
 * answers in advance from MsgBoxResponder. The overwrite question is a msg1 window that the
 * settings dialog hooks bring up, so a test that meets an existing file has to arrange its answer
 * before the click. The hooks and the application context outlive a single dialog, so the fixture
 * resets both around each test.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ui/Screens.h"
#include "platform/fs/FileAttr.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsPresets.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsText.h"
#include "settings/ui/SI_SET_1_EXP.h"
#include "settings/ui/SettingsDialogHooks.h"
#include "shell/AppContext.h"
#include "shell/ui/msg1.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using namespace doza::test;

namespace {

class ExportDialog : public SettingsWorkFile {
protected:
    void SetUp() override {
        // The base fixture goes first here and last in TearDown, so the hooks and the context are
        // reset while its folders are still in place.
        SettingsWorkFile::SetUp();
        ResetAppContext();
        InstallSettingsDialogHooks();
        QDir().mkpath(path(QStringLiteral("USB")));
        SetSettingsDefaults(form, std::nullopt, kStandardStyle2027);
        // Typed full-width text on top of the preset, so the byte comparison covers entered text
        // as well as preset values.
        form.SetText(0, U("許諾第5号"));
    }
    void TearDown() override {
        // Emptying the hooks also drops lambdas that hold references to locals of a test that has
        // already returned.
        settingsDialogHooks() = {};
        ResetAppContext();
        SettingsWorkFile::TearDown();
    }
    QString target() const { return path(QStringLiteral("USB/SI_SET_1.TXT")); }
    // A file that cannot be opened gives the same empty array as an empty file, so checks for
    // absence use QFile::exists instead.
    QByteArray targetBytes() const {
        QFile f(target());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Answers the next overwrite question with the button of that index.
    static void pressOverwrite(int button) {
        // The click that opens the box returns only once the box is closed, so this has to be
        // called before the click. The zero timer then fires inside the box's own event loop.
        QTimer::singleShot(0, [button] {
            auto *box = qobject_cast<msg1 *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->Label1->text().endsWith(U("SI_SET_1.TXT]は既に存在します。上書きしてもよろしいですか？")));
            // In these tests 0 and 2 let the copy go on, 1 leaves the old file and 3 stops the
            // run.
            box->Command1[button]->click();
        });
    }

    SettingsForm form;
};

TEST_F(ExportDialog, CopiesTheControlsAfterAsking) {
    SI_SET_1_EXP dlg(form);
    EXPECT_EQ(dlg.windowTitle(), U("ファイル複写"));
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    {
        // Each click gets a responder of its own, so answers meant for one run cannot serve the
        // next.
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("' に複写しても良いですか？"));
        dlg.CSCmdBtn1[0]->click();
    }
    EXPECT_FALSE(QFile::exists(target()));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("' に複写しても良いですか？")).answer(vbOK, U("複写しました！"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(targetBytes(), SettingsTextBytes(form));
    // A finished copy also leaves the text in the work folder, beside the one in the target
    // folder.
    EXPECT_TRUE(QFile::exists(work() + QStringLiteral("/SI_SET_1.TXT")));
    EXPECT_TRUE(dlg.PanProgress->isHidden());
    EXPECT_TRUE(dlg.Text1->text().isEmpty());

    // The folder shown is remembered.
    dlg.CSCmdBtn1[1]->click();
    // The new dialog is built only after the second button of the first was pressed. Both paths
    // are cleaned, so a trailing or doubled separator makes no difference.
    SI_SET_1_EXP next(form);
    EXPECT_EQ(QDir::cleanPath(next.ImText1[0]->text()), QDir::cleanPath(path(QStringLiteral("USB"))));
}

TEST_F(ExportDialog, MissingFolderIsRefused) {
    SI_SET_1_EXP dlg(form);
    // An empty name and a folder that does not exist get the same refusal, and it comes in place
    // of the copy question.
    for (const QString &folder : {QString(), path(QStringLiteral("gone"))}) {
        dlg.ImText1[0]->setText(folder);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("複写先が存在しないか無効です！"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
}

TEST_F(ExportDialog, OverwriteQuestionDecides) {
    SI_SET_1_EXP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    const QByteArray old("old");
    auto putOld = [&] {
        QFile f(target());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(old);
    };
    putOld();
    {
        // "いいえ": nothing written, no completion message.
        MsgBoxResponder boxes;
        // The copy itself is agreed to, so only the overwrite answer decides what happens to the
        // old file.
        boxes.answer(vbOK, U("に複写しても良いですか？"));
        pressOverwrite(1);
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(targetBytes(), old);
    {
        // "中止": told and nothing written.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("処理を中止しました。"));
        pressOverwrite(3);
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(targetBytes(), old);
    {
        // "すべて上書き" writes.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("複写しました！"));
        pressOverwrite(2);
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(targetBytes(), SettingsTextBytes(form));
}

TEST_F(ExportDialog, TheOverwriteQuestionIsTheProgramsOne) {
    SI_SET_1_EXP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    {
        QFile f(target());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        // Without the program's question the copy stops, as when the box is closed.
        settingsDialogHooks() = {};
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("処理を中止しました。"));
        dlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(targetBytes(), QByteArray("old"));

    int runs = 0;
    QWidget *askedOver = nullptr;
    QString asked;
    // The hooks are set after the dialog was built and still take effect, so the dialog looks them
    // up when it runs and not when it is constructed.
    settingsDialogHooks().startOverwriteRun = [&] { ++runs; };
    settingsDialogHooks().askOverwrite = [&](QWidget *parent, const QString &text) {
        askedOver = parent;
        asked = text;
        // The result counts as a button index, as in pressOverwrite: 0 goes on with the copy.
        return 0;
    };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("複写しました！"));
    dlg.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(askedOver, &dlg);
    // The folder in the middle depends on the test environment, so only the two ends of the text
    // are compared.
    EXPECT_TRUE(asked.startsWith(U("[")) &&
                asked.endsWith(U("/SI_SET_1.TXT]は既に存在します。上書きしてもよろしいですか？")))
        << asked.toStdString();
    EXPECT_EQ(targetBytes(), SettingsTextBytes(form));
}

// A run that wrote nothing says so and never "複写しました！": a text Shift-JIS cannot hold, a copy refused.
TEST_F(ExportDialog, AFailedWriteIsNotReportedAsCopied) {
    SI_SET_1_EXP dlg(form);
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    {
        // A copy of the form takes the unwritable text, which leaves the fixture's form usable for
        // the second half.
        SettingsForm odd = form;
        odd.SetText(1, U("\xF0\xA0\xAE\xB7"));
        SI_SET_1_EXP oddDlg(odd);
        oddDlg.ImText1[0]->setText(path(QStringLiteral("USB")));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？")).answer(vbOK, U("Shift-JISで書けない文字"));
        oddDlg.CSCmdBtn1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        for (const MsgBoxCall &call : boxes.calls())
            EXPECT_FALSE(call.prompt.contains(U("複写しました！")));
        // The refusal comes before anything reaches the target, so the second half starts without
        // a file there.
        EXPECT_FALSE(QFile::exists(target()));
    }
    {
        QFile f(target());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // The read-only mark makes the write fail after the user has agreed to overwrite, so the
    // failure cannot be mistaken for a refusal.
    ASSERT_TRUE(SetAttr(target(), vbReadOnly));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("に複写しても良いですか？"))
        .answer(vbNo, U("書き込みできません。"))
        .answer(vbOK, U("正常に複写できませんでした。"));
    pressOverwrite(0);
    dlg.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    for (const MsgBoxCall &call : boxes.calls())
        EXPECT_FALSE(call.prompt.contains(U("複写しました！")));
    EXPECT_EQ(targetBytes(), QByteArray("old"));
    EXPECT_TRUE(dlg.PanProgress->isHidden());
}

TEST_F(ExportDialog, OnItsOwnItWritesTheStoredSettings) {
    SettingsForm saved;
    SetSettingsDefaults(saved, std::nullopt, kTokyoStyle2027);
    SaveSettingsDb(saved);
    // Without a form the dialog takes its values from the settings database, so SaveSettingsDb has
    // to run first.
    SI_SET_1_EXP dlg;
    dlg.ImText1[0]->setText(path(QStringLiteral("USB")));
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK, U("複写しました！"));
    dlg.CSCmdBtn1[0]->click();
    SettingsForm back;
    ReadSettingsTextBytes(back, targetBytes());
    // Option 27 is on in the preset that was saved, and it comes back through the written text.
    EXPECT_TRUE(back.Option(27));
}

} // namespace
