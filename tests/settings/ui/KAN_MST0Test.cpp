/*
 * Drives the dialog that reads municipalities or appraisers from an archive on a disc into the
 * grid of the editor that opened it. Each test writes its own archives, sets the kind of master,
 * queues the answers to the message boxes and presses the dialog's start button. The first test
 * goes through the real standard-site editor; the others use a plain widget that offers the same
 * named inputs, so that the grid can be looked at before and after. The kind is a global value, so
 * it has to be set before the dialog runs.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CodeMasterEditor.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/discimport/DiscFixture.h"
#include "settings/ui/KAN_MST0.h"
#include "settings/ui/MasterEditorLayout.h"
#include "settings/ui/SI_code1.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace kan_mst0_test {

// A code master editor as the dialog sees it: the prefecture inputs and the grid, by name.
class EditorStandIn : public QWidget {
public:
    // The dialog gets at its caller through the object names, so these must match the real
    // editor's. Prefecture 13, 東京都, is what the disc is compared with.
    EditorStandIn(int kind, int rows) {
        code = new QLineEdit(QStringLiteral("13"), this);
        code->setObjectName(QStringLiteral("ImNumber1_0"));
        name = new QLineEdit(U("東京都"), this);
        name->setObjectName(QStringLiteral("ImText1_0"));
        spread = new SpreadWidget(this);
        spread->setObjectName(QStringLiteral("vaSpread2"));
        SetupCodeGrid(spread->grid(), LotCodeEditorColumns(kind), rows);
        // Row 1 starts filled, so a refused import can be told from one that emptied the grid.
        spread->grid()->SetText(1, 1, "7");
        spread->grid()->SetText(2, 1, U("前の内容"));
    }
    GridModel *grid() const { return spread->grid(); }
    QLineEdit *code;
    QLineEdit *name;
    SpreadWidget *spread;
};

class DiscImportDialog : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotCodePath);
        // Kind 3 stands for the municipalities in these tests. It is set again for every test
        // because the appraiser test changes it to 4.
        giCodeMasterKind() = 3;
    }
    QString disc() const { return path("DATA/Data13"); }
    // Runs 読込開始 on a dialog for the caller with the folder and password given.
    void run(QWidget *caller, const QString &folder, const QString &password = U(test::kDiscPassword),
             bool lzh = false) {
        KAN_MST0 dlg;
        dlg.Open(caller);
        dlg.ImTxtPath->setText(folder);
        // The spaces around the password check that the dialog trims it. An empty password
        // therefore arrives as two spaces and must still count as none.
        dlg.imTextPass->setText(QStringLiteral(" ") + password + QStringLiteral(" "));
        dlg.Option1[lzh ? 1 : 0]->setChecked(true);
        dlg.CSCmdBtn1[0]->click();
        // The status line is copied out because the dialog ends with this function.
        status = dlg.Text1->text();
    }
    QString status;
};

// The main road: the standard-site editor opens the dialog on its municipalities, the disc's list lands in its
// grid, and the folder is kept in both profiles.
TEST_F(DiscImportDialog, OpenedFromTheStandardSiteEditorFillsItsGrid) {
    RegisterKAN_MST0();
    // The destructor takes the form name out of the registry however the test ends, so a later
    // test cannot open this dialog by accident.
    struct Unregister {
        ~Unregister() { RegisterFormFactory("KAN_MST0", nullptr); }
    } unregister;
    test::WriteDisc(disc());
    // The folder stored here is what the dialog should offer when it opens; the callback below
    // checks it before pressing anything.
    WriteIni(U("国土庁CD"), "Path", QString(), disc());
    defaultInfo().gaSetteiPrefCode[0] = 13;
    defaultInfo().gszSetteiPrefName = U("東京都");
    SI_code1 editor;
    editor.Open(0);
    editor.SwitchKind(3);

    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込を開始します。よろしいですか？"));
    QString label;
    // The dialog is modal, and Command1_Click does not return until it closes. The work is
    // therefore queued first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, &editor, [&] {
        auto *dlg = qobject_cast<KAN_MST0 *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        label = dlg->Label1[0]->text();
        EXPECT_EQ(dlg->ImTxtPath->text(), disc());
        dlg->imTextPass->setText(U(test::kDiscPassword));
        dlg->CSCmdBtn1[0]->click();
        // The second button closes the dialog and so lets Command1_Click return.
        dlg->CSCmdBtn1[1]->click();
    });
    editor.Command1_Click(0);
    EXPECT_EQ(label, U("読込ファイル名：[SIKUCHOU.ZIP]"));
    GridModel *g = editor.vaSpread2()->grid();
    EXPECT_EQ(g->GetText(2, 1), U("区"));
    EXPECT_EQ(g->GetText(3, 2), U("中央区"));
    EXPECT_EQ(g->GetText(1, 3), "900");
    EXPECT_EQ(g->GetText(4, 3), U("東京"));
    // The disc's list has three entries, so row 4 stays empty.
    EXPECT_EQ(g->GetText(1, 4), "");
    EXPECT_EQ(ReadIni(U("国土交通省CD読み込み"), "Path", AppPath() + "/QvSystem.ini"), disc());
    EXPECT_EQ(ReadIni(U("国土庁CD"), "Path"), disc());
    // Nothing of the disc is left in the case-master folder or beside the archives.
    EXPECT_FALSE(QFileInfo::exists(path("MST/SIKUCHOU.TXT")));
    // Three files are what the disc folder holds without any unpacked text beside them.
    EXPECT_EQ(QDir(disc()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(answers.allAnswered());
}

// Every refusal keeps the grid as it was and the status line ends the run.
TEST_F(DiscImportDialog, RefusalsLeaveTheGridUntouched) {
    test::WriteDisc(disc());
    test::WriteDiscArchive(path("DATA/Data14"), 3, test::DiscMunicipalities("14"));
    test::WriteDiscArchive(path("DATA/Empty"), 3, QByteArray());
    const struct {
        const char *what;
        QString folder;
        QString password;
        // The boxes each case should raise, in order. A bad password is found before the start
        // question, so it raises one box; a wrong prefecture or an empty list is found after it
        // and raises two.
        std::vector<std::pair<int, QString>> boxes;
    } cases[] = {
        {"no folder", "", U(test::kDiscPassword), {{vbOK, U("『参照』ﾎﾞﾀﾝを押下して")}}},
        {"no archive",
         path("DATA"),
         U(test::kDiscPassword),
         {{vbOK, path("DATA") + U("に市区町村データが存在しません！")}}},
        {"wrong password", disc(), "wrong", {{vbOK, U("ﾌｧｲﾙの解凍に失敗しました。")}}},
        {"no password", disc(), "", {{vbOK, U("ﾌｧｲﾙの解凍に失敗しました。")}}},
        {"cancelled", disc(), U(test::kDiscPassword), {{vbCancel, U("読込を開始します。よろしいですか？")}}},
        {"other prefecture",
         path("DATA/Data14"),
         U(test::kDiscPassword),
         {{vbOK, U("読込を開始します。")}, {vbOK, U("このFD・CDは、東京都ではありません！")}}},
        {"empty file",
         path("DATA/Empty"),
         U(test::kDiscPassword),
         {{vbOK, U("読込を開始します。")}, {vbOK, U("データがありません。")}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case, so that one case cannot hide a change made by another.
        EditorStandIn editor(3, 200);
        MsgBoxResponder answers;
        for (const auto &[answer, text] : c.boxes)
            answers.answer(answer, text);
        run(&editor, c.folder, c.password);
        EXPECT_EQ(editor.grid()->GetText(2, 1), U("前の内容"));
        EXPECT_EQ(editor.grid()->GetText(1, 2), "");
        EXPECT_TRUE(answers.allAnswered());
        // Without a folder the run does not begin, so the closing status is not expected there.
        if (!c.folder.isEmpty())
            EXPECT_EQ(status, U("終了しました！"));
    }
}

// An LZH disc of more appraisers than the grid has rows: the grid grows and shows them all. A broken last
// record shows the error box and leaves the records before it.
TEST_F(DiscImportDialog, AppraisersFromAnLzhDiscFillAGrowingGrid) {
    giCodeMasterKind() = 4;
    QString text;
    // The record number is put in twice, as the code and as the end of the name: record 520 is
    // 評価員520.
    for (int i = 1; i <= 520; ++i)
        text += QStringLiteral("%1,13,1,カナ,評価員%1,,t,f,a,h,,,,\r\n").arg(i);
    test::WriteDiscArchive(disc(), 4, ToCp932(text), false);
    EditorStandIn editor(4, 500);
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込を開始します。"));
    run(&editor, disc(), QString(), true);
    // The grid started with 500 rows and has to grow by exactly the 20 that were missing.
    ASSERT_EQ(editor.grid()->MaxRows(), 520);
    EXPECT_EQ(editor.grid()->GetText(2, 520), U("評価員520"));
    EXPECT_EQ(editor.grid()->GetText(7, 1), "13");

    // Record 521 breaks off after its third field, while the 520 before it are complete.
    test::WriteDiscArchive(disc(), 4, ToCp932(text + "521,13,1"), false);
    // The start question comes first, and the error box only when the broken record is reached.
    answers.answer(vbOK, U("読込を開始します。")).answer(vbOK, U("原因不明のｴﾗｰが発生しました。"));
    run(&editor, disc(), QString(), true);
    EXPECT_EQ(answers.calls().back().title, U("原因不明ｴﾗｰ"));
    EXPECT_EQ(editor.grid()->GetText(2, 520), U("評価員520"));
    EXPECT_TRUE(answers.allAnswered());
}

} // namespace kan_mst0_test
} // namespace doza
