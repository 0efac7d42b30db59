/*
 * Exercises the two dialogs that ask for output conditions, one for PDF and data output and one
 * for workbooks: what they refuse, what they remember and what the caller gets. Disp is modal, so
 * the steps of a test are queued beforehand and act while the dialog's event loop runs, whereas
 * Prepare fills a dialog without showing it. Answers come back through the result, the shared
 * condition records or the dialog's getters, and typed values pass through profile files to the
 * next dialog. Handlers and form factories are shared too, so the fixture clears them after each
 * test.
 */
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "shell/ScreenSwitcher.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/ui/FrmOutputExcel.h"
#include "reports/output/ui/FrmOutputPdf_SI_H24.h"
#include "support/LotTestEnv.h"

using namespace doza;

namespace {

// The form name serves twice: as the name its factory is registered under, and as the key in the
// profile, where the section names the value.
const QString kPdf = QStringLiteral("FrmOutputPdf_SI_H24");

class OutputConditionsDialogs : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        // These records are shared by the whole program, so they are emptied first; otherwise an
        // answer from an earlier test could pass for one given in this test.
        pdfOutputConditions() = PdfOutputConditions();
        excelOutputConditions() = ExcelOutputConditions();
        out = path(QStringLiteral("out"));
        QDir().mkpath(out);
    }
    // Handlers and factories go first and the loaded forms after them. The owner widgets are
    // members and live until the fixture is destroyed, so they outlast the forms unloaded here.
    void TearDown() override {
        SetFileDialogHandler({});
        SetScreenOpener({});
        SetScreenCheck({});
        RegisterFormFactory(kPdf, {});
        RegisterFormFactory(QStringLiteral("FrmOutputExcel"), {});
        UnloadAllForms();
        LotTestEnv::TearDown();
    }
    // A stand-in for the calling form, known by its form name.
    QWidget *owner(const QString &name) {
        auto *w = new QWidget;
        w->setObjectName(name);
        m_owners.emplace_back(w);
        return w;
    }
    // Runs the modal call; once the dialog is up the step acts on it.
    template <class Dialog, class Call> int run(Dialog &dlg, std::function<void()> step, Call call) {
        // The timer is set before the modal call and fires from the event loop that call starts.
        // The dialog is its context object, so the step is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, &dlg, [&dlg, step] {
            if (!dlg.isVisible()) {
                ADD_FAILURE() << "dialog not shown";
                return;
            }
            step();
            // A step that ends early, through a failed ASSERT for instance, leaves only its own
            // lambda. The dialog is then closed with done(0), so the test fails instead of waiting
            // forever.
            if (dlg.isVisible()) {
                ADD_FAILURE() << "dialog still open";
                dlg.done(0);
            }
        });
        return call();
    }
    static QString ini(const char *section) { return ReadIni(QString::fromUtf8(section), kPdf); }

    QString out;
    std::vector<std::unique_ptr<QWidget>> m_owners;
};

TEST_F(OutputConditionsDialogs, PdfStartRefusesBlankOrMissingInputsThenRemembersWhatWasTyped) {
    struct Case {
        const char *number, *folder, *message;
    };
    const QString missing = path(QStringLiteral("nowhere"));
    // An empty folder in this table stands for the path that does not exist, put in by the loop
    // below. The first row shows the order of checks: "x" is no folder made here, yet the message
    // is about the blank number.
    const Case refusals[] = {{"  ", "x", "評価員番号を指定してください。"},
                             {"12", " ", "保存先フォルダを指定してください。"},
                             {"12", "", "有効な保存先フォルダを指定してください。"}};
    FrmOutputPdf_SI_H24 dlg;
    QWidget *prn = owner(QStringLiteral("SI_prn_01"));
    const int result = run(
        dlg,
        [&] {
            for (const Case &c : refusals) {
                MsgBoxResponder boxes;
                boxes.answer(vbOK, QString::fromUtf8(c.message));
                dlg.imTxt[0]->setText(QString::fromUtf8(c.number));
                dlg.imTxt[1]->setText(*c.folder ? QString::fromUtf8(c.folder) : missing);
                dlg.Cmd[0]->click();
                EXPECT_TRUE(boxes.allAnswered()) << c.message;
                ASSERT_EQ(boxes.calls().size(), 1u);
                EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbExclamation);
                EXPECT_TRUE(dlg.isVisible());
            }
            // A refused start must not save anything, so the section is still empty after three
            // refusals.
            EXPECT_TRUE(ini("SavePdfHyokainNo").isEmpty());
            // The blank in front is deliberate: the caller gets " 12" as typed, while the profile
            // gives back "12" to the next dialog.
            dlg.imTxt[0]->setText(QStringLiteral(" 12"));
            dlg.imTxt[1]->setText(out);
            dlg.Opt[1]->click();
            dlg.Cmd[0]->click();
        },
        [&] { return dlg.Disp(prn, 0); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(pdfOutputConditions().pu_iPdfKbn, 1);
    EXPECT_EQ(pdfOutputConditions().pu_sHyokainNo, " 12");
    EXPECT_EQ(pdfOutputConditions().pu_sPdfFolderPath, out);
    EXPECT_EQ(dlg.windowTitle(), "PDF出力条件");
    EXPECT_EQ(dlg.Cmd[0]->text(), "ＰＤＦ出力開始");
    EXPECT_EQ(ReadIni("SavePdfFolder", kPdf), out);
    // With SI_prn_01 as owner only the SavePdf sections are written; the SaveExcel ones belong to
    // the data output screen.
    EXPECT_TRUE(ReadIni("SaveExcelFolder", kPdf).isEmpty());

    // Opened again: the remembered values come back, and "標準宅地毎" is chosen whatever was chosen last.
    FrmOutputPdf_SI_H24 again;
    again.Prepare(prn, 0);
    EXPECT_EQ(again.imTxt[0]->text(), "12"); // the profile file drops the blanks around a value
    EXPECT_EQ(again.imTxt[1]->text(), out);
    EXPECT_TRUE(again.Opt[0]->isChecked());
    EXPECT_TRUE(again.Frame1->isVisibleTo(&again));
}

TEST_F(OutputConditionsDialogs, PdfCancelOrCloseBoxAnswersTwoWithEverythingEmpty) {
    WriteIni("SavePdfHyokainNo", kPdf, QString(), "   ");
    WriteIni("SavePdfFolder", kPdf, QString(), out);
    // Both ways out have to answer alike. Opt[1] is chosen first, so a kind of 0 afterwards shows
    // that the choice was dropped and not that none was made.
    for (bool closeBox : {false, true}) {
        FrmOutputPdf_SI_H24 dlg;
        const int result = run(
            dlg,
            [&] {
                EXPECT_TRUE(dlg.imTxt[0]->text().isEmpty()); // blanks only read as empty
                EXPECT_EQ(dlg.imTxt[1]->text(), out);
                dlg.Opt[1]->click();
                if (closeBox)
                    dlg.close();
                else
                    dlg.Cmd[1]->click();
            },
            [&] { return dlg.Disp(owner(QStringLiteral("SI_prn_01")), 0); });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(pdfOutputConditions().pu_iPdfKbn, 0);
        EXPECT_TRUE(pdfOutputConditions().pu_sHyokainNo.isEmpty());
        EXPECT_TRUE(pdfOutputConditions().pu_sPdfFolderPath.isEmpty());
    }
}

TEST_F(OutputConditionsDialogs, DataOutputOwnerIsTitledByModeAndKeepsItsOwnValues) {
    // Different numbers in the two sections show which one is read: the data output owner has to
    // get 0002 and never 0001.
    WriteIni("SavePdfHyokainNo", kPdf, QString(), "0001");
    WriteIni("SaveExcelHyokainNo", kPdf, QString(), "0002");
    QWidget *data = owner(QStringLiteral("FrmExcelOut"));
    struct Case {
        int mode;
        const char *caption, *start;
    };
    // With FrmExcelOut as owner the mode selects the wording, 1 for CSV and 0 for a workbook. The
    // number shown and the hidden frame are the same in both.
    for (const Case &c : {Case{1, "CSV出力条件", "CSV出力開始"}, Case{0, "エクセル出力条件", "エクセル出力開始"}}) {
        FrmOutputPdf_SI_H24 dlg;
        dlg.Prepare(data, c.mode);
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dlg.Cmd[0]->text(), QString::fromUtf8(c.start));
        EXPECT_FALSE(dlg.Frame1->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.Image1[0]->isVisibleTo(&dlg));
        EXPECT_TRUE(dlg.Image1[1]->isVisibleTo(&dlg));
        EXPECT_EQ(dlg.imTxt[0]->text(), "0002");
    }
    FrmOutputPdf_SI_H24 dlg;
    run(
        dlg,
        [&] {
            dlg.imTxt[0]->setText("0077");
            dlg.imTxt[1]->setText(out);
            dlg.Cmd[0]->click();
        },
        [&] { return dlg.Disp(data, 1); });
    // Frame1 is hidden for this owner, so the kind stays 0. The checks below show that 0077
    // replaced 0002 in its own section while the PDF number is still 0001.
    EXPECT_EQ(pdfOutputConditions().pu_iPdfKbn, 0);
    EXPECT_EQ(ReadIni("SaveExcelHyokainNo", kPdf), "0077");
    EXPECT_EQ(ReadIni("SaveExcelFolder", kPdf), out);
    EXPECT_EQ(ReadIni("SavePdfHyokainNo", kPdf), "0001");
    EXPECT_TRUE(ReadIni("SavePdfFolder", kPdf).isEmpty());
}

TEST_F(OutputConditionsDialogs, PdfNoteShowsOnlyWhenThePrintDialogAsksForAHandwrittenName) {
    QWidget *prn = owner(QStringLiteral("SI_prn_01"));
    // The check box is a child of the owner and is found by its object name. Its state is taken
    // when Prepare runs, so the test prepares the dialog again after ticking it.
    auto *check2 = new QCheckBox(prn);
    check2->setObjectName(QStringLiteral("Check2"));
    FrmOutputPdf_SI_H24 dlg;
    dlg.Prepare(prn, 0);
    EXPECT_FALSE(dlg.Label1_2->isVisibleTo(&dlg));
    check2->setChecked(true);
    dlg.Prepare(prn, 0);
    EXPECT_TRUE(dlg.Label1_2->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.Label1_2->text(), "※[詳細設定]にて、\r\n　様式１の不動産鑑定士名は印刷しない(手書きする)\r\n"
                                    "　に設定されています。");
    // Another dialog with the same check box name is not the report print dialog.
    QWidget *other = owner(QStringLiteral("SI_prn_02"));
    (new QCheckBox(other))->setObjectName(QStringLiteral("Check2"));
    other->findChild<QCheckBox *>()->setChecked(true);
    dlg.Prepare(other, 0);
    EXPECT_FALSE(dlg.Label1_2->isVisibleTo(&dlg));
    // A print dialog that keeps its options in a record tells it through a property.
    QWidget *record = owner(QStringLiteral("SI_prn_01"));
    record->setProperty("Check2", 1);
    dlg.Prepare(record, 0);
    EXPECT_TRUE(dlg.Label1_2->isVisibleTo(&dlg));
}

TEST_F(OutputConditionsDialogs, BrowseStartsAtAnExistingFolderOnlyAndACancelKeepsTheText) {
    std::vector<FileDialogRequest> asked;
    // An empty optional is what a cancelled folder dialog returns; the lambda reads this variable
    // at each call, so the answer can be changed between clicks.
    std::optional<QString> answer;
    SetFileDialogHandler([&](const FileDialogRequest &r) {
        asked.push_back(r);
        return answer;
    });
    FrmOutputPdf_SI_H24 pdf;
    pdf.Prepare(owner(QStringLiteral("SI_prn_01")), 0);
    // This folder was never made, so the request has to come without a start folder. The second
    // click, with the existing out, passes it on.
    pdf.imTxt[1]->setText(path(QStringLiteral("nowhere")));
    pdf.Cmd[2]->click();
    pdf.imTxt[1]->setText(out);
    answer = path(QStringLiteral("chosen"));
    pdf.Cmd[2]->click();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].startFolder.isEmpty());
    EXPECT_EQ(asked[1].startFolder, out);
    EXPECT_EQ(pdf.imTxt[1]->text(), path(QStringLiteral("chosen")));

    // The workbook dialog starts at the folder part of the text (up to its last separator).
    asked.clear();
    answer.reset();
    FrmOutputExcel xls;
    xls.Prepare(owner(QStringLiteral("SI_prn_01")));
    // None of these folders is made here: the start is cut from the text alone, unlike in the PDF
    // dialog. Both kinds of separator count, and "out", which has none, gives an empty start.
    for (const char *text : {"C:\\out\\2027", "/home/a/out", "out"}) {
        xls.imTxt1->setText(QString::fromUtf8(text));
        xls.Command1->click();
        EXPECT_EQ(xls.imTxt1->text(), QString::fromUtf8(text));
    }
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].startFolder, "C:\\out\\");
    EXPECT_EQ(asked[1].startFolder, "/home/a/");
    EXPECT_TRUE(asked[2].startFolder.isEmpty());
    EXPECT_EQ(asked[0].title, "作成するExcelファイルの出力フォルダを指定して下さい。");
    answer = path(QStringLiteral("chosen"));
    xls.Command1->click();
    EXPECT_EQ(xls.imTxt1->text(), path(QStringLiteral("chosen")));
}

TEST_F(OutputConditionsDialogs, ExcelOkRefusesBlankOrMissingFoldersAndAnswersTheFolderAsTyped) {
    FrmOutputExcel dlg;
    const int result = run(
        dlg,
        [&] {
            const std::pair<QString, const char *> refusals[] = {
                {QStringLiteral("   "), "エクセルの出力先を指定してください。"},
                {path(QStringLiteral("nowhere")),
                 "エクセルの出力先が見つかりません。\r\nフォルダを再度選択してください。"}};
            for (const auto &[text, message] : refusals) {
                MsgBoxResponder boxes;
                boxes.answer(vbOK, QString::fromUtf8(message));
                dlg.imTxt1->setText(text);
                dlg.CmdOk->click();
                EXPECT_TRUE(boxes.allAnswered()) << message;
                EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
            }
            // Only the folder without the blank at the end was made, yet the input is accepted,
            // and the path handed back still has the blank.
            dlg.imTxt1->setText(out + QStringLiteral(" "));
            dlg.CmdOk->click();
        },
        [&] { return dlg.Disp(owner(QStringLiteral("SI_prn_01"))); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dlg.GetNewExcelPath(), out + QStringLiteral(" "));
    EXPECT_TRUE(dlg.GetExcelPass().isEmpty());
    EXPECT_FALSE(dlg.GetUpdateFlg());
}

TEST_F(OutputConditionsDialogs, ExcelOpensOnTheFolderInputAndACloseFromOutsideAnswersTwo) {
    FrmOutputExcel dlg;
    const int result = run(
        dlg,
        [&] {
            EXPECT_TRUE(dlg.imTxt1->text().isEmpty()) << "no remembered folder";
            EXPECT_EQ(dlg.focusWidget(), dlg.imTxt1);
            // A valid folder is typed before closing, so the empty path afterwards shows that the
            // close threw the input away and did not just find none.
            dlg.imTxt1->setText(out);
            dlg.close(); // as Alt+F4 asks
        },
        [&] { return dlg.Disp(owner(QStringLiteral("SI_prn_01"))); });
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(dlg.GetNewExcelPath().isEmpty());
}

TEST_F(OutputConditionsDialogs, ExcelFolderIsRememberedPerCallerAtEveryUnloadEvenAfterCancel) {
    const QString other = path(QStringLiteral("other"));
    QDir().mkpath(other);
    struct Case {
        const char *caller;
        QString folder;
        bool ok;
    };
    // The first caller cancels and the second confirms, each with its own folder, so the profile
    // shows both that a cancel still saves and that the callers do not overwrite each other.
    for (const Case &c : {Case{"SI_prn_01", out, false}, Case{"SI_prn_02", other, true}}) {
        auto *dlg = new FrmOutputExcel;
        const int result = run(
            *dlg,
            [&] {
                dlg->imTxt1->setText(c.folder);
                (c.ok ? dlg->CmdOk : dlg->CmdCancel)->click();
            },
            [&] { return dlg->Disp(owner(QString::fromUtf8(c.caller))); });
        EXPECT_EQ(result, c.ok ? 1 : 2);
        // The dialog is unloaded before it is deleted, and the profile is read only after that, as
        // the folder is kept at the unload.
        UnloadForm(dlg);
        delete dlg;
    }
    // Here the section is the caller's form name, and the file is ExcelOutput.ini among the lot
    // files, not the profile used by the PDF dialog.
    EXPECT_EQ(ReadIni("SI_prn_01", "後フルパス", LotFilePath("ExcelOutput.ini")), out);
    EXPECT_EQ(ReadIni("SI_prn_02", "後フルパス", LotFilePath("ExcelOutput.ini")), other);
    FrmOutputExcel again;
    again.Prepare(owner(QStringLiteral("SI_prn_02")));
    EXPECT_EQ(again.imTxt1->text(), other);
}

TEST_F(OutputConditionsDialogs, CallersOpenBothDialogsByNameAndReadTheAnswer) {
    RegisterFormFactory(kPdf, [] { return new FrmOutputPdf_SI_H24; });
    RegisterFormFactory(QStringLiteral("FrmOutputExcel"), [] { return new FrmOutputExcel; });
    // A screen counts as present while a factory is registered for its name, which is what the
    // last step takes away.
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    // As the main window opens a modal screen: the form's Disp with the arguments, then the unload.
    SetScreenOpener([](const ScreenOpenRequest &r) {
        QWidget *form = NewFormInstance(r.screen);
        // The operation is called by name and is modal, so this returns only after the dialog has
        // closed; the unload that follows therefore comes after the user's answer.
        const bool ran = InvokeFormOperation(form, r.operation.toLatin1(), r.args);
        EXPECT_TRUE(ran) << r.screen.toStdString();
        UnloadFormSafe(FindLoadedForm(r.screen)); // gone already when closing deleted it
        return ran;
    });
    QWidget *prn = owner(QStringLiteral("SI_prn_01"));
    // The dialog is created inside the Ask call, so the test has no pointer to it. The timer is
    // queued first and looks the form up by name once the modal loop runs.
    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<FrmOutputPdf_SI_H24 *>(FindLoadedForm(kPdf));
        ASSERT_TRUE(dlg);
        dlg->imTxt[0]->setText("0012");
        dlg->imTxt[1]->setText(out);
        dlg->Cmd[0]->click();
    });
    const PdfOutputConditions pdf = AskPdfOutputConditions(prn, 0);
    EXPECT_TRUE(pdf.started());
    EXPECT_EQ(pdf.pu_sHyokainNo, "0012");

    QTimer::singleShot(0, [&] {
        auto *dlg = qobject_cast<FrmOutputExcel *>(FindLoadedForm("FrmOutputExcel"));
        ASSERT_TRUE(dlg);
        dlg->imTxt1->setText(out);
        dlg->CmdOk->click();
    });
    const ExcelOutputConditions xls = AskExcelOutputConditions(prn);
    EXPECT_EQ(xls.result, 1);
    EXPECT_EQ(xls.folder, out);
    // The opener unloads the form before it returns, so the folder is already in the profile when
    // the answer arrives.
    EXPECT_EQ(ReadIni("SI_prn_01", "後フルパス", LotFilePath("ExcelOutput.ini")), out);

    // Without the dialog in the program the output is not started.
    RegisterFormFactory(kPdf, {});
    EXPECT_EQ(AskPdfOutputConditions(prn, 0).result, 2);
}

} // namespace
