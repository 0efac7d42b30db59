// The two development print dialogs offscreen: the calling form decides what prints, the commands set the mode,
// the options go to "Vovov.ini" when the dialog unloads.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "cases/CaseCardSession.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/CardDialogFixture.h"
#include "reports/development/DevPrintFixture.h"
#include "reports/development/ui/Qv_SI_Z01_P01.h"
#include "reports/development/ui/Qv_SI_Z01_P02.h"
#include "reports/ui/PrinterOpt.h"

namespace doza::test {
namespace {

// Adds a calling form, held in `list`, and prepared answers for the file and printer questions,
// held in `pdf`. The form is either the case list or the development card screen, and most tests
// pass it to a dialog's constructor.
class DevPrintDialogsTest : public DevPrintFixture {
protected:
    void SetUp() override {
        DevPrintFixture::SetUp();
        pdf.install();
    }
    void TearDown() override {
        pdf.remove();
        list.reset();
        // The card session is shared between tests, and a dialog opened from the list sets this to
        // 1, so it is put back for the next test.
        developmentCardSession().cardState = 0;
        DevPrintFixture::TearDown();
    }
    // The case data list with `ticked` of `rows` rows ticked.
    QWidget *caseList(int rows, int ticked) {
        GridModel &model = MakeCaseListForm(list);
        GridModel &g = model;
        g.SetMaxCols(3);
        g.SetMaxRows(rows);
        // Rows count from 1. Column 1 is the tick, columns 2 and 3 the case key. Each row also
        // gets a card under that key, so the loader finds one for every ticked row: caseList(3, 2)
        // ticks 東1 and 東2 and leaves 東3.
        for (int r = 1; r <= rows; ++r) {
            g.SetText(1, r, r <= ticked ? U("1") : U("0"));
            g.SetText(2, r, U("東"));
            g.SetText(3, r, QString::number(r));
            addCase({U("東"), double(r)}, card({U("東"), double(r)}));
        }
        grid = &g;
        return list.get();
    }
    // Puts the shown case into the shared session as well as making the form, so a test without a
    // caller can call it just for the card. The text 造成 and the number 17 are the parts that the
    // caption shows in brackets.
    QWidget *developmentScreen() {
        list = std::make_unique<QWidget>();
        list->setObjectName(U("SI_Z01"));
        CardBuffer &c = developmentCardSession().card;
        c = card({U("中央"), 4});
        c.setText(U("ImT_Z01_1"), 2, U("造成"));
        c.setNumber(U("ImN_Z01_1"), 4, 17);
        return list.get();
    }
    static QString saved(const char *section, const char *key) { return ReadIni(U(section), U(key)); }

    std::unique_ptr<QWidget> list;
    GridModel *grid = nullptr;
    PdfSaveAnswer pdf;
};

TEST_F(DevPrintDialogsTest, ListCallerPreviewsTheTickedCasesAndSavesTheOptions) {
    auto *dialog = new Qv_SI_Z01_P01(caseList(3, 2));
    // The dialog may delete itself when it unloads. The guard then turns null, and the delete at
    // the end does nothing; otherwise that delete frees it.
    QPointer<Qv_SI_Z01_P01> guard(dialog);
    // A list caller has no single shown case: the state becomes 1 and the caption label is hidden.
    EXPECT_EQ(developmentCardSession().cardState, 1);
    EXPECT_TRUE(dialog->Label1->isHidden());
    // The defaults of a first start.
    EXPECT_TRUE(dialog->SSCheck[12]->isChecked());
    EXPECT_TRUE(dialog->SSOption5[0]->isChecked());
    EXPECT_EQ(dialog->imNumber2->value(), 2);
    EXPECT_EQ(dialog->Cbo[0]->count(), 2); // no map-data credit configured
    EXPECT_EQ(dialog->SSCheck[12]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
    dialog->SSOption2[1]->setChecked(true);
    dialog->SSOption3[1]->setChecked(true);
    dialog->SSCheck[8]->setChecked(true);
    EXPECT_TRUE(dialog->SSCheck[8]->styleSheet().contains(U("#c00000")));
    dialog->CSCmdBtn1[2]->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Two of the three rows are ticked, so two pages come out.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].path().endsWith(U("QvCrd_Z1_1_A4M_H28KO.crf")));
    // The preview leaves the ticks as they were.
    EXPECT_EQ(CountDevListTicks(*grid), 2);
    EXPECT_EQ(guard.data() == nullptr || !guard->isVisible(), true);
    // A ticked box is stored as -1 and an unticked one as 0.
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSCheck8"), U("-1"));
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSCheck2"), U("0"));
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "imNumber2(0)"), U("2"));
    delete guard.data();
}

TEST_F(DevPrintDialogsTest, ShownCaseToPdfClearsDuplexUnlessAllPagesPrint) {
    QWidget *screen = developmentScreen();
    auto dialog = std::make_unique<Qv_SI_Z01_P01>(screen);
    EXPECT_FALSE(dialog->Label1->isHidden());
    EXPECT_EQ(dialog->Label1->text(), U("中央－4 　(造成　17)"));
    dialog->SSCheck[2]->setChecked(true);
    dialog->SSOption2[1]->setChecked(true);
    // A cancelled file dialog prints nothing and keeps the dialog open.
    dialog->show();
    // `pdf.path` has not been set yet, which counts as cancelling the file dialog; `asked` shows
    // that the question was still put.
    dialog->CSCmdBtn1[3]->click();
    EXPECT_EQ(pdf.asked, 1);
    EXPECT_TRUE(dialog->isVisible());
    // Duplex is cleared even though the file dialog was cancelled, so the box has to be ticked
    // again below to show the clearing a second time.
    EXPECT_FALSE(dialog->SSCheck[2]->isChecked());

    pdf.path = homeFolder() + U("/z.pdf");
    dialog->SSCheck[2]->setChecked(true);
    MsgBoxResponder boxes;
    // The message about the finished file asks a question, and No ends it there.
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました"));
    dialog->CSCmdBtn1[3]->click();
    EXPECT_TRUE(QFile::exists(pdf.path));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSCheck2"), U("0"));
    // Read after closing: the test owns the dialog, so its controls still exist.
    EXPECT_EQ(dialog->Text1->text(), U("印刷終了しました！"));
}

TEST_F(DevPrintDialogsTest, MasterCopyModeKeepsTheDialogForItsPdfs) {
    // Called only to fill the session card; the dialog itself gets no caller.
    developmentScreen();
    WriteIni(U("Z01_地_MAP_SINSEI_NO"), U("HYOKA_Cbo(1)"), QString(), U("評価用"));
    auto dialog = std::make_unique<Qv_SI_Z01_P01>(nullptr);
    dialog->ShowCommandButtons(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dialog->CSCmdBtn1[i]->isHidden());
    EXPECT_FALSE(dialog->CSCmdBtn1[4]->isHidden());
    // The stored text is not shown on loading. It appears only once SetHyokaPrn(true) is called.
    EXPECT_EQ(dialog->Cbo[1]->currentText(), QString());
    dialog->SetHyokaPrn(true);
    EXPECT_EQ(dialog->Cbo[1]->currentText(), U("評価用"));
    dialog->SetHyokaPrn(false);
    dialog->SSCheck[13]->setChecked(false);
    dialog->show();
    dialog->CSCmdBtn1[4]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSCheck13"), U("0"));
    // In this mode button 4 saves the options and hides the dialog but keeps it loaded, so that
    // CreatePDF can still use its choices. When opened through Disp with 1, the same button
    // unloads it.
    EXPECT_TRUE(IsFormLoaded(U("Qv_SI_Z01_P01")));

    // An empty path is refused with false.
    EXPECT_FALSE(dialog->CreatePDF(QString()));
    const QString pdf = homeFolder() + U("/中央-4.PDF");
    MsgBoxResponder boxes; // no question about opening the file
    EXPECT_TRUE(dialog->CreatePDF(pdf));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST_F(DevPrintDialogsTest, ListPrintDialogPrintsAndClearsTicks) {
    auto *dialog = new Qv_SI_Z01_P02(caseList(9, 9));
    QPointer<Qv_SI_Z01_P02> guard(dialog);
    EXPECT_TRUE(dialog->SSCheck[1]->isChecked());
    EXPECT_FALSE(dialog->SSCheck[2]->isChecked());
    // Changed away from its default, so the saved 0 below can only come from this choice.
    dialog->SSCheck[1]->setChecked(false);
    dialog->CSCmdBtn1[0]->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Nine ticked cases fit on two pages, so a page of this list takes several cases, unlike the
    // card print with its page for each case.
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_EQ(CountDevListTicks(*grid), 0);
    EXPECT_EQ(saved("Qv_SI_Z01_P02", "SSCheck1"), U("0"));
    delete guard.data();
}

// The case data list opens it through Disp(0, 1); there 閉じる unloads it (set-up mode 1 shows only that button).
TEST_F(DevPrintDialogsTest, DispWithModalOneUnloadsOnClose) {
    auto dialog = std::make_unique<Qv_SI_Z01_P01>(caseList(1, 1));
    // Disp blocks until the dialog closes, so the click must be queued beforehand; it runs inside
    // the dialog's own event loop. Queued afterwards, it would never be reached.
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_TRUE(dialog->isVisible());
        dialog->CSCmdBtn1[4]->click();
    });
    ASSERT_TRUE(InvokeDisp(dialog.get(), {1, 1}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(LoadedForms().contains(dialog.get()));
    EXPECT_TRUE(recordedJobs().empty());
}

// The caption of a case without a case number, the colours of what is not chosen, and キャンセル, which unloads
// with the options saved and prints nothing.
TEST_F(DevPrintDialogsTest, CaptionColoursAndCancel) {
    QWidget *screen = developmentScreen();
    // With 0 as the number the caption leaves out the digits but keeps the wide space after 造成.
    developmentCardSession().card.setNumber(U("ImN_Z01_1"), 4, 0);
    auto dialog = std::make_unique<Qv_SI_Z01_P01>(screen);
    EXPECT_EQ(dialog->Label1->text(), U("中央－4 　(造成　)"));
    // The button colour depends on the style and platform, so it is read from the palette and not
    // written out.
    const QString face = QApplication::palette().color(QPalette::Button).name();
    // Unchosen check boxes get navy text and unchosen option buttons black; a chosen one of either
    // kind is white on red.
    EXPECT_EQ(dialog->SSCheck[8]->styleSheet(), U("background-color: %1; color: #000080;").arg(face));
    EXPECT_EQ(dialog->SSOption1[1]->styleSheet(), U("background-color: %1; color: #000000;").arg(face));
    EXPECT_EQ(dialog->SSOption1[0]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
    dialog->SSCheck[17]->setChecked(true);
    dialog->SSOption5[2]->setChecked(true);
    dialog->Cbo[0]->setEditText(U("手入力の表記"));
    dialog->show();
    dialog->CSCmdBtn1[1]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSCheck17"), U("-1"));
    // An option group is stored as the index of its chosen button, here 2 for SSOption5[2].
    EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSOption5"), U("2"));
    // The credit text goes to a section of its own, not the one under the dialog's name.
    EXPECT_EQ(saved("Z01_位_MAP_SINSEI_NO", "Cbo(0)"), U("手入力の表記"));
    // The next load shows them again, with one copy.
    Qv_SI_Z01_P01 again(screen);
    EXPECT_TRUE(again.SSCheck[17]->isChecked());
    EXPECT_TRUE(again.SSOption5[2]->isChecked());
    EXPECT_EQ(again.Cbo[0]->currentText(), U("手入力の表記"));
    EXPECT_EQ(again.ImNumber1->value(), 1);
}

// The list dialog's PDF: duplex is cleared, a cancelled file dialog keeps it open; nothing ticked prints nothing
// and the dialog unloads.
TEST_F(DevPrintDialogsTest, ListPrintDialogPdfAndNothingTicked) {
    auto dialog = std::make_unique<Qv_SI_Z01_P02>(caseList(2, 0));
    dialog->SSCheck[2]->setChecked(true);
    dialog->show();
    dialog->CSCmdBtn1[3]->click();
    EXPECT_EQ(pdf.asked, 1);
    EXPECT_TRUE(dialog->isVisible());
    // Cleared although the file dialog was cancelled, as in the card dialog.
    EXPECT_FALSE(dialog->SSCheck[2]->isChecked());
    // With no row ticked the dialog still closes and saves, so the cleared duplex box is stored as
    // 0.
    dialog->CSCmdBtn1[2]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(recordedJobs().empty());
    EXPECT_EQ(saved("Qv_SI_Z01_P02", "SSCheck2"), U("0"));
}

// A PDF level outside 0 to 4 in the settings is printed at 0, as the print job takes it, and is kept as 0.
TEST_F(DevPrintDialogsTest, PdfLevelOutsideTheRangeReadsAsZero) {
    // One level above the range and one below it. The setting is read while the dialog is built,
    // so each level needs a new dialog.
    for (const char *level : {"7", "-1"}) {
        WriteIni(U("Qv_SI_Z01_P01"), U("imNumber2(0)"), QString(), U(level));
        Qv_SI_Z01_P01 dialog(developmentScreen());
        EXPECT_EQ(dialog.imNumber2->value(), 0) << level;
    }
    // A level inside the range comes through unchanged, which shows that the 0 above is not given
    // for everything.
    WriteIni(U("Qv_SI_Z01_P01"), U("imNumber2(0)"), QString(), U("3"));
    Qv_SI_Z01_P01 dialog(developmentScreen());
    EXPECT_EQ(dialog.imNumber2->value(), 3);
}

// 終了 unloads the dialog, and the focus goes back to the development card's panel or to the list's grid.
TEST_F(DevPrintDialogsTest, EndMenuReturnsTheFocusToTheCaller) {
    for (const char *callerPart : {"SSPanel_Z01_1", "vaSpread1"}) {
        QWidget *caller = U(callerPart) == u"vaSpread1" ? caseList(1, 0) : developmentScreen();
        auto *layout = new QVBoxLayout(caller);
        auto *other = new QLineEdit(caller);
        layout->addWidget(other);
        QWidget *target = caller->findChild<QWidget *>(U(callerPart));
        // The part to focus is found by its object name, so a plain line edit with that name
        // serves when the form has none.
        if (!target) {
            target = new QLineEdit(caller);
            target->setObjectName(U(callerPart));
        }
        target->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(target);
        caller->show();
        QApplication::setActiveWindow(caller);
        // The focus starts on another field; otherwise the check below would pass without the
        // dialog moving it.
        other->setFocus();
        auto dialog = std::make_unique<Qv_SI_Z01_P01>(caller);
        dialog->SSCheck[9]->setChecked(true);
        dialog->menu01_01[5]->trigger();
        // focusWidget gives the child that holds the focus within its window, even while the
        // window is not the active one.
        EXPECT_EQ(caller->focusWidget(), target) << callerPart;
        EXPECT_EQ(saved("Qv_SI_Z01_P01", "SSCheck9"), U("-1"));
        EXPECT_FALSE(LoadedForms().contains(dialog.get()));
    }
}

// 印刷設定 keeps the paper under each dialog's own name; プリンターの設定 asks for the printer.
TEST_F(DevPrintDialogsTest, PrintSettingsAreKeptUnderTheDialogsName) {
    // The local `card` and `list` hide the fixture's members of the same names within this test;
    // caseList still fills the member.
    Qv_SI_Z01_P01 card(developmentScreen());
    Qv_SI_Z01_P02 list(caseList(1, 1));
    const std::pair<QDialog *, const char *> dialogs[] = {{&card, "B4"}, {&list, "A3"}};
    for (const auto &[dialog, paperName] : dialogs) {
        // The settings dialog is modal and menuCommand(1) waits for it, so the answer is queued
        // first and finds the dialog as the active modal widget.
        QTimer::singleShot(0, [paperName] {
            auto *opt = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget());
            ASSERT_NE(opt, nullptr);
            opt->Combo1->setCurrentText(U(paperName));
            opt->Command1[0]->click();
        });
        if (dialog == &card)
            card.menuCommand(1);
        else
            list.menuCommand(1);
        QString paper;
        int scale = 0;
        double x = 0, y = 0;
        // The papers differ, so a value left by the first dialog cannot pass for the second one's.
        LoadPrinterSettings(dialog->objectName(), paper, scale, x, y);
        EXPECT_EQ(paper, U(paperName)) << dialog->objectName().toStdString();
    }
    // プリンターの設定 asks for the printer and leaves the dialog open.
    card.menuCommand(3);
    list.menuCommand(3);
    // The same counter covers printer questions: one for each dialog.
    EXPECT_EQ(pdf.asked, 2);
    EXPECT_TRUE(LoadedForms().contains(&card));
    EXPECT_TRUE(LoadedForms().contains(&list));
}

// The credit lists: the two public credits, then the configured credit of the map data with its permission number.
TEST_F(DevPrintDialogsTest, CreditListsEndWithTheConfiguredMapCredit) {
    // Written before the dialog is built, since the lists are filled on loading. Without this key
    // they have two entries, with it three.
    WriteIni(U("Maker"), U("MapPermission"), QString(), U("地図データ 使用承認番号 第1号"));
    Qv_SI_Z01_P01 dialog(developmentScreen());
    for (QComboBox *c : dialog.Cbo) {
        ASSERT_EQ(c->count(), 3);
        EXPECT_EQ(c->itemText(0), U("(C)OpenStreetMap contributors"));
        EXPECT_EQ(c->itemText(1), U("地理院タイル"));
        EXPECT_EQ(c->itemText(2), U("地図データ 使用承認番号 第1号"));
        EXPECT_TRUE(c->isEditable());
    }
}

TEST_F(DevPrintDialogsTest, BothDialogsOpenByName) {
    // NewFormInstance looks forms up by name, so both must be registered first; the factories are
    // reset at the end so that other tests do not see them.
    RegisterQv_SI_Z01_P01();
    RegisterQv_SI_Z01_P02();
    for (const char *name : {"Qv_SI_Z01_P01", "Qv_SI_Z01_P02"}) {
        FormHold form(NewFormInstance(U(name)));
        ASSERT_TRUE(form) << name;
        EXPECT_EQ(form->objectName(), U(name));
        EXPECT_EQ(form->windowTitle(), U("【印刷】"));
    }
    ResetFormFactories();
}

} // namespace
} // namespace doza::test
