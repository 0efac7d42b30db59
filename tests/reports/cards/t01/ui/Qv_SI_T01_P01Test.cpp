// The transaction card print dialog offscreen: what its caller makes it print, the option interplay and colours,
// the options it leaves in "Vovov.ini", the PDF run and the report's opening in report mode.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "cases/TransactionCard.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/CardDialogFixture.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/t01/T01StubDrawers.h"
#include "reports/cards/t01/ui/Qv_SI_T01_P01.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "support/ReportFormFiles.h"

namespace doza::test {
namespace {

// The stub drawers leave the print form and the case key in the field 管理, such as "PRN_01_5_M:東1".
// The tests can therefore check which card was drawn for which case, and in what order, without
// depending on the real layouts.
class Qv_SI_T01_P01Test : public CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        InstallStubT01Drawers();
        pdf.install();
    }
    // Undoes SetUp in reverse order. The caller's form goes before the base fixture is torn down,
    // so no widget is left when the base cleans up.
    void TearDown() override {
        pdf.remove();
        RemoveStubT01Drawers();
        form.reset();
        CardPrintFixture::TearDown();
    }
    // The case data list with the first `ticked` of `rows` rows ticked.
    QWidget *caseList(int rows, int ticked) {
        GridModel &model = MakeCaseListForm(form);
        std::vector<CaseKey> keys;
        std::vector<bool> ticks;
        for (int r = 1; r <= rows; ++r) {
            keys.push_back({U("東%1").arg(r), double(r)});
            ticks.push_back(r <= ticked);
            // Each row is also stored as a case under the same key, since a run from the list has
            // to load the ticked cases by the keys in the grid.
            addCase(transactionCardSession(), keys.back(), card(transactionCardSession(), keys.back()));
        }
        fillList(model, keys, ticks);
        return form.get();
    }
    // Stands for the case screen as the caller: a bare widget recognised by its object name, with
    // the case placed in the session's card. Nothing is stored with addCase, so the dialog has to
    // work from the card in memory.
    QWidget *caseScreen() {
        form = std::make_unique<QWidget>();
        form->setObjectName(U("SI_T01"));
        // This is a reference, so the texts and numbers set below go straight into the session's
        // card.
        CardBuffer &c = transactionCardSession().card;
        c = card(transactionCardSession(), {U("中央"), 4});
        c.setText(U("ImT_T01_1"), 2, U("取引"));
        c.setNumber(U("ImN_T01_1"), 4, 17);
        return form.get();
    }
    static QStringList printed(const std::vector<ReportPage> &pages) {
        QStringList out;
        for (const ReportPage &p : pages)
            out << FieldText(p, U("管理"));
        return out;
    }
    // A key that was never written reads as an empty string, which the report mode test uses to
    // show that a set was left alone.
    static QString saved(const char *key, const char *section = "Qv_SI_T01_P01") { return ReadIni(U(section), U(key)); }

    std::unique_ptr<QWidget> form;
    PdfSaveAnswer pdf;
};

TEST_F(Qv_SI_T01_P01Test, ListCallerPrintsTheTickedRowsAndKeepsTheOptions) {
    // Starts from 0 so that the 1 checked after construction must come from the dialog.
    transactionCardSession().cardState = 0;
    auto *dialog = new Qv_SI_T01_P01(caseList(3, 2));
    // The dialog may be deleted when it closes. The guard then turns null, which lets the checks
    // accept both a deleted and a hidden dialog and makes the final delete harmless.
    QPointer<Qv_SI_T01_P01> guard(dialog);
    EXPECT_EQ(transactionCardSession().cardState, 1);
    EXPECT_TRUE(dialog->Label1->isHidden());
    EXPECT_EQ(dialog->windowTitle(), U("【印刷】"));
    // A first start: the form's defaults, chosen ones white on red.
    EXPECT_TRUE(dialog->SSCheck[13]->isChecked());
    EXPECT_TRUE(dialog->SSCheck[22]->isChecked());
    EXPECT_EQ(dialog->SSCheck[13]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
    EXPECT_TRUE(dialog->SSCheck[8]->styleSheet().contains(U("#000080")));
    EXPECT_TRUE(dialog->SSOption1[0]->styleSheet().contains(U("#c00000")));
    EXPECT_TRUE(dialog->SSOption1[1]->styleSheet().contains(U("#000000")));
    EXPECT_FALSE(dialog->PanelErr->isHidden()); // 全て印刷する
    EXPECT_TRUE(dialog->PanelErr2->isHidden());
    EXPECT_TRUE(dialog->FraRecord->isHidden());
    EXPECT_TRUE(dialog->FraCard3->isHidden());
    EXPECT_EQ(dialog->imNumber2->value(), 2);
    // The formulas box depends on SSCheck 3, which starts unticked; ticking that box further down
    // enables it.
    EXPECT_FALSE(dialog->SSCheck[14]->isEnabled());
    EXPECT_TRUE(dialog->CSCmdBtn1[4]->isHidden());

    // B4 is offered for the card and the map; without the map it falls back to A4 and is no longer offered.
    dialog->SSOptPaperSize[1]->click();
    dialog->SSOption2[1]->click();
    EXPECT_TRUE(dialog->SSOptPaperSize[0]->isChecked());
    // The three sizes after plain A4 put the card and the map on one page, so they have no use
    // when the map is not printed.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(dialog->SSOptPaperSize[size_t(i)]->isEnabled());
    // Both cards: still not offered.
    dialog->SSOption2[0]->click();
    dialog->SSOption3[0]->click();
    EXPECT_FALSE(dialog->SSOptPaperSize[1]->isEnabled());
    dialog->SSOption3[1]->click();
    EXPECT_TRUE(dialog->SSOptPaperSize[1]->isEnabled());

    dialog->SSCheck[22]->setChecked(false);
    EXPECT_FALSE(dialog->PanelErr2->isHidden());
    dialog->SSCheck[3]->setChecked(true);
    EXPECT_TRUE(dialog->SSCheck[14]->isEnabled());
    // The first panel goes with 全て印刷する, so choosing another entry of the group takes it away.
    dialog->Option1[2]->setChecked(true);
    EXPECT_TRUE(dialog->PanelErr->isHidden());
    dialog->Cbo[0]->setEditText(U("手入力の表記"));
    dialog->SSOption2[1]->click(); // the card alone: no duplex
    // Ticked on purpose although the map is off: the run must drop it, and the value saved below
    // is 0.
    dialog->SSCheck[4]->setChecked(true);
    dialog->imNumber1->setValue(2);

    dialog->CSCmdBtn1[0]->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Two copies of two cases come out as complete sets, 東1 東2 東1 東2, and not as 東1 東1 東2 東2.
    EXPECT_EQ(printed(pages),
              (QStringList{U("PRN_01_5_M:東1"), U("PRN_01_5_M:東2"), U("PRN_01_5_M:東1"), U("PRN_01_5_M:東2")}));
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
    EXPECT_EQ(saved("SSCheck4"), U("0"));
    EXPECT_EQ(saved("SSCheck22"), U("0"));
    // A radio group is saved as the index of the chosen button, while a check box is saved as -1
    // or 0.
    EXPECT_EQ(saved("SSOption2"), U("1"));
    EXPECT_EQ(saved("Option1"), U("2"));
    // The map credit has a section of its own, apart from the dialog's other options.
    EXPECT_EQ(saved("Cbo(0)", "T01_位_MAP_SINSEI_NO"), U("手入力の表記"));
    delete guard.data();

    // Reopened: 地番 left out again, the typed credit offered again, copies back to 1.
    Qv_SI_T01_P01 again(form.get());
    EXPECT_TRUE(again.SSCheck[22]->isChecked());
    EXPECT_EQ(again.Cbo[0]->currentText(), U("手入力の表記"));
    EXPECT_EQ(again.imNumber1->value(), 1);
    EXPECT_TRUE(again.Option1[2]->isChecked());
    ExpectNoSkippedSteps();
}

TEST_F(Qv_SI_T01_P01Test, LoadCentresTheDialogWithoutSpinButtonsAndShowingEmptiesTheStatus) {
    Qv_SI_T01_P01 dialog(caseList(1, 1));
    const QList<QAbstractSpinBox *> spins = dialog.findChildren<QAbstractSpinBox *>();
    // Without this check an empty list would let the loop below pass with nothing examined.
    ASSERT_FALSE(spins.isEmpty());
    for (QAbstractSpinBox *box : spins)
        EXPECT_EQ(box->buttonSymbols(), QAbstractSpinBox::NoButtons) << box->objectName().toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centre = dialog.frameGeometry().center();
    // Centres are computed in whole pixels, so halving odd sizes can shift them slightly; two
    // pixels are allowed.
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 2);
    dialog.Text1->setText(U("前の表示"));
    dialog.show();
    EXPECT_TRUE(dialog.Text1->text().isEmpty());
}

// The file menu: 印刷設定 shows the print settings, 終了 and キャンセル unload the dialog, which keeps its options and
// gives the focus back to the list's grid.
TEST_F(Qv_SI_T01_P01Test, MenuAndCancelUnloadKeepingTheOptions) {
    QWidget *list = caseList(1, 1);
    {
        // The inner block ends this dialog before the second one is built, so the second starts as
        // a newly loaded form.
        Qv_SI_T01_P01 dialog(list);
        EXPECT_EQ(dialog.menu01_01[1]->text(), U("印刷設定"));
        EXPECT_EQ(dialog.menu01_01[3]->text(), U("プリンターの設定"));
        EXPECT_EQ(dialog.menu01_01[5]->text(), U("終了"));
        QString shownTitle;
        // Has to be queued before the menu entry is triggered, because the print settings run
        // modally and trigger() does not return until they close. The timer fires inside that
        // modal loop, notes the title and closes the window. With no modal widget the title stays
        // empty and the check below fails.
        QTimer::singleShot(0, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                shownTitle = w->windowTitle();
                w->close();
            }
        });
        dialog.show();
        dialog.menu01_01[1]->trigger();
        EXPECT_EQ(shownTitle, U("印刷設定"));
        EXPECT_TRUE(dialog.isVisible());
        // プリンターの設定 asks for the printer in the system's dialog.
        std::optional<FileDialogRequest::Kind> asked;
        // The handler notes the kind of dialog asked for and answers with no value, as a cancelled
        // dialog would. The previous handler is put back right after the call so that later
        // requests do not reach this lambda and its local variable.
        const FileDialogHandler before = SetFileDialogHandler([&](const FileDialogRequest &r) {
            asked = r.kind;
            return std::optional<QString>();
        });
        dialog.menu01_01[3]->trigger();
        SetFileDialogHandler(before);
        EXPECT_EQ(asked, FileDialogRequest::PrinterSetup);
        EXPECT_TRUE(dialog.isVisible());
        dialog.menu01_01[5]->trigger();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(saved("SSCheck13"), U("-1"));
    }
    // Empties the value saved by the first dialog, so the "0" checked at the end can come just
    // from the second one.
    WriteIni(U("Qv_SI_T01_P01"), U("SSCheck13"), QString(), QString());
    list->show();
    auto *dialog = new Qv_SI_T01_P01(list);
    QPointer<Qv_SI_T01_P01> guard(dialog);
    dialog->SSCheck[13]->setChecked(false);
    dialog->show();
    dialog->CSCmdBtn1[1]->click();
    EXPECT_TRUE(guard.isNull() || guard->isHidden());
    EXPECT_EQ(saved("SSCheck13"), U("0"));
    // focusWidget() names the child that holds the focus within the list's window even when that
    // window is not the active one, so this also works offscreen.
    EXPECT_EQ(list->focusWidget(), list->findChild<QWidget *>(U("vaSpread1")));
    delete guard.data();
}

TEST_F(Qv_SI_T01_P01Test, ShownCaseToPdf) {
    Qv_SI_T01_P01 dialog(caseScreen());
    EXPECT_FALSE(dialog.Label1->isHidden());
    // The caption is built from the card: the key 中央 and 4, then text 2 and number 4 in brackets,
    // 取引 and 17.
    EXPECT_EQ(dialog.Label1->text(), U("中央－4 　(取引－17)"));
    dialog.SSCheck[4]->setChecked(true);
    // A cancelled file dialog prints nothing and keeps the dialog open; the duplex box is cleared for PDF.
    dialog.show();
    dialog.CSCmdBtn1[3]->click();
    // No path has been set yet, so the save request is answered as cancelled. The count proves
    // that the request was made at all.
    EXPECT_EQ(pdf.asked, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.SSCheck[4]->isChecked());

    // With a path given, the same button now runs to the end, writes the file and hides the
    // dialog.
    pdf.path = homeFolder() + U("/t.pdf");
    MsgBoxResponder boxes; // a dialog freshly loaded never offers to open the file
    dialog.CSCmdBtn1[3]->click();
    EXPECT_TRUE(QFile::exists(pdf.path));
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_FALSE(dialog.isVisible());
    // The dialog lives on the stack, so its status text can still be read after it has been
    // hidden.
    EXPECT_EQ(dialog.Text1->text(), U("印刷終了しました！"));
    EXPECT_TRUE(loaded.empty()); // the shown case is printed as it stands
}

TEST_F(Qv_SI_T01_P01Test, ReportOpensItInReportModeAndClosingKeepsIt) {
    // Gives the report's set values that differ from the dialog's own: SSCheck 13 is off here,
    // while the plain key is not written and the form's default is on. The box therefore shows
    // which of the two sets was read.
    WriteIni(U("Qv_SI_T01_P01"), U("HYOKA_SSCheck1"), QString(), U("-1"));
    WriteIni(U("Qv_SI_T01_P01"), U("HYOKA_SSCheck13"), QString(), U("0"));
    // Makes the form known by its name, which NewFormInstance needs on the next line.
    RegisterQv_SI_T01_P01();
    QWidget *made = NewFormInstance(U("Qv_SI_T01_P01"));
    auto *dialog = qobject_cast<Qv_SI_T01_P01 *>(made);
    ASSERT_TRUE(dialog);
    // Before Disp runs, the dialog still shows its own set.
    EXPECT_TRUE(dialog->SSCheck[13]->isChecked());
    bool onlyClose = false, reportSet = false;
    // Disp blocks until the dialog closes, so the state inside report mode is looked at from this
    // timer and kept in two flags. The click at its end is what lets the modal run return.
    QTimer::singleShot(0, dialog, [&] {
        onlyClose =
            dialog->CSCmdBtn1[0]->isHidden() && dialog->CSCmdBtn1[3]->isHidden() && !dialog->CSCmdBtn1[4]->isHidden();
        // The report's own set, read when report mode was set.
        reportSet = dialog->HyokaPrn() && dialog->GetHyokaKey() == U("HYOKA_") && !dialog->SSCheck[13]->isChecked();
        // Changes one box during the run, so the saved keys tell which set the closing wrote to.
        dialog->SSCheck[19]->setChecked(true);
        dialog->CSCmdBtn1[4]->click();
    });
    QPointer<QWidget> guard(dialog);
    ASSERT_TRUE(InvokeDisp(dialog, {1, 0, true}));
    EXPECT_TRUE(onlyClose);
    EXPECT_TRUE(reportSet);
    // 閉じる with close mode 0 saved the report's set; the dialog made by name goes with the end of its modal run.
    EXPECT_EQ(saved("HYOKA_SSCheck19"), U("-1"));
    EXPECT_EQ(saved("SSCheck19"), QString());
    EXPECT_TRUE(guard.isNull());

    // A caller that holds the dialog keeps it loaded and hidden; close mode 1 unloads it.
    Qv_SI_T01_P01 held(caseList(1, 1));
    QTimer::singleShot(0, &held, [&] { held.CSCmdBtn1[4]->click(); });
    held.Disp(1, 0);
    EXPECT_FALSE(held.isVisible());
    // Close mode 0 hides the dialog but leaves it among the loaded forms, so it can be shown
    // again, as the second Disp does.
    EXPECT_EQ(FindLoadedForm(U("Qv_SI_T01_P01")), &held);
    QTimer::singleShot(0, &held, [&] { held.CSCmdBtn1[4]->click(); });
    held.Disp(1, 1);
    // After close mode 1 the dialog is no longer found by name, although the object itself lives
    // on until the test ends.
    EXPECT_EQ(FindLoadedForm(U("Qv_SI_T01_P01")), nullptr);
}

TEST_F(Qv_SI_T01_P01Test, CaptionsAndNotesOfTheForm) {
    Qv_SI_T01_P01 dialog(caseList(1, 1));
    // The number is the index in SSCheck. Several boxes share one caption, so a failure prints the
    // index and not the text.
    const struct {
        int n;
        const char *caption;
    } checks[] = {
        {13, "○付け様式（標準）"},
        {8, "右上に【管理番号】を印刷する。"},
        {10, "右上に【管理番号】を印刷する。"},
        {7, "事例番号・整理番号を印刷をしない"},
        {6, "所有者の印刷をしない"},
        {11, "右上に【管理番号】を印刷する。"},
        {16, "事例番号・整理番号の印刷をしない"},
        {17, "作成者の印刷をしない"},
        {9, "右上に【管理番号】を印刷する。"},
        {15, "右上に【管理番号】を印刷する。"},
        {1, "市区町村名＋所在地で印刷する"},
        {22, "地番・住居表示・仮換地番号・その他特記事項４は印刷しない"},
        {2, "事例区分により、『秘』を印字する"},
        {3, "特記事項に補正の内容を印字する"},
        {14, "計算式は印刷しない"},
        {21, "価格水準の計算式を印字する（１枚目）"},
        {18, "更地価格補正がなくても、類型が゛底地・借地権の場合印刷する。"},
        {5, "位置図も印刷する"},
        {19, "縮尺を印刷しない"},
        {12, "位置図に印刷する"},
        {20, "地形図に印刷する"},
        {4, "両面印刷する(両面印刷可能なﾌﾟﾘﾝﾀに限る)"},
    };
    for (const auto &c : checks)
        EXPECT_EQ(dialog.SSCheck[c.n]->text(), U(c.caption)) << c.n;
    const std::pair<QGroupBox *, const char *> frames[] = {
        {dialog.FraH28, "[H28様式]　取引事例カード"},          {dialog.FraH23, "[H23様式]　取引事例カードオリジナル"},
        {dialog.FraRecord, "取引事例調書"},                     {dialog.FraMap, "[H23様式]　事例位置図"},
        {dialog.FraCard3, "取引事例カード"},                    {dialog.FraLabel, "○ラベル印字"},
        {dialog.FraParty, "取引事例の取引当事者（売主・買主）"}, {dialog.FraPaper, "用紙設定"},
        {dialog.FraCredit, "地図クレジット表記"},
    };
    for (const auto &[frame, title] : frames)
        EXPECT_EQ(frame->title(), U(title));
    const auto captions = [](const std::vector<QRadioButton *> &group) {
        QStringList out;
        for (QRadioButton *b : group)
            out << b->text();
        return out;
    };
    EXPECT_EQ(captions(dialog.SSOption5), (QStringList{U("印刷しない"), U("『焼』を印字"), U("『再』を印字")}));
    EXPECT_EQ(captions(dialog.Option1), (QStringList{U("全て印刷する"), U("属性が【個人】の場合のみ印刷しない（提出時）"),
                                                     U("全て印刷しない")}));
    EXPECT_EQ(captions(dialog.SSOptPaperSize), (QStringList{U("A4"), U("B4(ｶｰﾄﾞ・位置図を1頁)"),
                                                            U("A3(ｶｰﾄﾞ・位置図を1頁)"), U("A4(ｶｰﾄﾞ・位置図を1頁)")}));
    for (const auto *group : {&dialog.SSOption1, &dialog.SSOption2, &dialog.SSOption3, &dialog.SSOption4})
        EXPECT_EQ(captions(*group), (QStringList{U("印刷する"), U("印刷しない")}));
    // Notes are looked up by their text among all labels of the dialog, so their place and object
    // name do not matter here.
    QStringList labels;
    for (const QLabel *l : dialog.findChildren<QLabel *>())
        labels << l->text();
    for (const char *note : {"※東京区部第１～第３分科会", "両面　98％印刷", "地図複製利用許諾申請番号", "注意！",
                             "※注意　両面印刷を行う場合で、「白紙の節約」や「逆順印刷」",
                             "の設定を行っている場合は、一度システムを終了し",
                             "ｺﾝﾄﾛｰﾙﾊﾟﾈﾙのプリンター設定にて解除してください。"})
        EXPECT_TRUE(labels.contains(U(note))) << note;
    // The credit lists offer the two public credits first; "（0:高～4:低）" stands beside the PDF level.
    for (QComboBox *c : dialog.Cbo) {
        EXPECT_TRUE(c->isEditable());
        EXPECT_EQ(c->itemText(0), U("(C)OpenStreetMap contributors"));
        EXPECT_EQ(c->itemText(1), U("地理院タイル"));
    }
    EXPECT_TRUE(labels.contains(U("（0:高～4:低）")));

    // The formulas follow the corrections box.
    for (const bool ticked : {true, false}) {
        // The box starts unticked, so the first click ticks it and enables both dependants, and
        // the second click disables them again.
        dialog.SSCheck[3]->click();
        EXPECT_EQ(dialog.SSCheck[14]->isEnabled(), ticked);
        EXPECT_EQ(dialog.SSCheck[21]->isEnabled(), ticked);
    }
}

TEST_F(Qv_SI_T01_P01Test, Style3OffersOnlyItsOwnCard) {
    // Has to be set before the dialog is constructed, because the groups are already hidden or
    // shown when the constructor returns.
    gtSettings().SummaryStyleNo = 3;
    Qv_SI_T01_P01 dialog(caseList(1, 1));
    EXPECT_FALSE(dialog.FraCard3->isHidden());
    for (QGroupBox *g : {dialog.FraH28, dialog.FraH23, dialog.FraMap, dialog.FraPaper, dialog.FraCredit,
                         dialog.FraParty, dialog.FraLabel})
        EXPECT_TRUE(g->isHidden()) << g->title().toStdString();
    for (int n : {3, 5, 12, 22, 14, 21, 19, 18})
        EXPECT_TRUE(dialog.SSCheck[n]->isHidden()) << n;
    EXPECT_FALSE(dialog.SSCheck[1]->isHidden());
    // The list caller shows this panel in the other style when SSCheck 22 is unticked; here that
    // box is hidden and the panel stays away too.
    EXPECT_TRUE(dialog.PanelErr2->isHidden());
    dialog.CSCmdBtn1[2]->click();
    // The single ticked case goes to PRN_01_6 instead of the PRN_01_5_M seen in the first test.
    EXPECT_EQ(printed(TakeRecordedPages()), QStringList{U("PRN_01_6:東1")});
}

} // namespace
} // namespace doza::test
