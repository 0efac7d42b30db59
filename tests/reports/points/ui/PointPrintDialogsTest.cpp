// The two point print dialogs offscreen: the buttons choose the output and whether the dialog stays, the options
// of the rate list go to the work folder's "Vovov.ini".
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/points/PointPrintFixture.h"
#include "reports/points/ui/SI_KJN_P01.h"
#include "reports/points/ui/SI_KJN_P02.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

// Puts one 公示地 point on the point card and answers file dialogs itself, so the dialogs run without
// a user. The card and the file dialog handler are global and are put back in TearDown.
class PointPrintDialogsTest : public PointPrintFixture {
protected:
    void SetUp() override {
        PointPrintFixture::SetUp();
        titleInfo().gszPriceEra = U("令和");
        titleInfo().gdPriceYear = 8;
        // An empty pdfAnswer, or a request other than saving a file, counts as a cancelled dialog.
        // The handler captures this fixture, so it must not stay installed after the test.
        previousDialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            if (r.kind != FileDialogRequest::SaveFile || pdfAnswer.isEmpty())
                return std::nullopt;
            return pdfAnswer;
        });
        shown = key(1, U("中央"), 5, 1);
        addPoint(U("公示地"), shown, {{U("価格１"), 120000}});
        pointMasterCard().setKeyInputs(shown);
        // Era, year and month of the shown point. 令和8 January is what the default 公示地 form
        // expects, so the rate list prints it without asking.
        pointMasterCard().text[1] = U("令和");
        pointMasterCard().number[4] = 8;
        pointMasterCard().number[5] = 1;
    }
    void TearDown() override {
        SetFileDialogHandler(previousDialogs);
        ResetPointMasterCard();
        PointPrintFixture::TearDown();
    }
    QString saved(const char *k) { return ReadIni(U("SI_KJN_P02"), U(k), PointRateListIni()); }

    PointKey shown;
    QString pdfAnswer;
    FileDialogHandler previousDialogs;
};

TEST_F(PointPrintDialogsTest, CardPrintPreviewStaysOpenPdfAsksForItsFileAndPrintingCloses) {
    SI_KJN_P01 dialog;
    // The second argument chooses the source: 1 prints the point on the card, 0 the ticked rows of
    // the list.
    dialog.Prepare(U("公示地"), 1);
    dialog.show();
    // The buttons go by index: 0 prints, 1 previews, 2 cancels and 3 writes a PDF. The rate list
    // dialog uses 1, 2 and 3 in the same way.
    dialog.CSCmdBtn1.at(1)->click(); // プレビュー
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("価格1")), U("120,000"));
    EXPECT_TRUE(dialog.isVisible());

    dialog.CSCmdBtn1.at(3)->click(); // PDF出力, file dialog cancelled
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_TRUE(dialog.isVisible());

    pdfAnswer = path(U("out/card.pdf"));
    // The folder is made first so that the PDF has somewhere to go.
    QDir().mkpath(path(U("out")));
    {
        MsgBoxResponder boxes;
        // Once the PDF is written the dialog asks whether to open it; no keeps a viewer from being
        // started.
        boxes.answer(vbNo, U("PDFファイルを開きますか"));
        dialog.CSCmdBtn1.at(3)->click();
    }
    EXPECT_TRUE(QFile::exists(pdfAnswer));
    EXPECT_TRUE(dialog.isVisible());

    dialog.CSCmdBtn1.at(0)->click(); // 印刷開始
    EXPECT_EQ(TakeRecordedPages().size(), 1u);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PointPrintDialogsTest, CardPrintOfTickedRowsFollowsTheDrawOption) {
    listRow(shown, true);
    SI_KJN_P01 dialog;
    dialog.Prepare(U("公示地"), 0);
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
    dialog.Option1[1]->setChecked(true); // 印刷しない
    // A ticked row is worked through even when nothing is to be drawn: no page is recorded, yet
    // its tick is gone afterwards.
    dialog.CSCmdBtn1.at(1)->click();
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_FALSE(ticked(1));
    // The chosen option shows white on dark red, the other not; the point on screen is drawn whatever is chosen.
    EXPECT_EQ(dialog.Option1[1]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
    EXPECT_TRUE(dialog.Option1[0]->styleSheet().endsWith(U("color: #000000;")));
    // Preparing the same dialog again switches it to the shown point while 印刷しない stays chosen.
    dialog.Prepare(U("公示地"), 1);
    dialog.CSCmdBtn1.at(1)->click();
    EXPECT_EQ(TakeRecordedPages().size(), 1u);
    dialog.show();
    dialog.tools.at(U("ID_戻る"))->trigger();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PointPrintDialogsTest, RateListOptionsAreSavedOnClosingAndRestored) {
    {
        SI_KJN_P02 dialog;
        dialog.Prepare(U("公示地"), 1);
        // The dialog is not shown in this test, so isVisible would be false for every control;
        // isHidden tells whether the frame itself was hidden.
        EXPECT_FALSE(dialog.frameOfficial->isHidden());
        EXPECT_EQ(dialog.Option1[2]->text(), U("令和8年公示地用（時点修正なし）総務省"));
        EXPECT_EQ(dialog.Option1[3]->text(), U("令和7年公示地用（時点修正あり）青森市"));
        EXPECT_TRUE(dialog.Option1[2]->isChecked() && dialog.Option1[5]->isChecked() && dialog.Check[2]->isChecked());
        // The radio buttons form three groups, 0 to 1, 2 to 4 and 5 to 7, and choosing one clears
        // the others of its group. That leaves 0, 4 and 7 chosen for the colour checks.
        dialog.Option1[4]->setChecked(true);
        dialog.Option1[7]->setChecked(true);
        dialog.imTxt->setText(U("別紙１"));
        dialog.Check[2]->setChecked(false);
        // Ticked boxes and chosen options white on dark red, in each group; an unticked box navy.
        EXPECT_EQ(dialog.Check[1]->styleSheet(), U("background-color: #c00000; color: #ffffff;"));
        EXPECT_TRUE(dialog.Check[2]->styleSheet().endsWith(U("color: #000080;")));
        for (int i : {0, 4, 7})
            EXPECT_EQ(dialog.Option1[i]->styleSheet(), U("background-color: #c00000; color: #ffffff;")) << i;
        for (int i : {1, 2, 3, 5, 6})
            EXPECT_TRUE(dialog.Option1[i]->styleSheet().endsWith(U("color: #000000;"))) << i;
        dialog.CSCmdBtn1.at(2)->click(); // キャンセル closes and keeps the options
    }
    // Radio buttons are saved as True or False, check boxes as 1 or 0.
    EXPECT_EQ(saved("Option1(4)"), U("True"));
    EXPECT_EQ(saved("Option1(2)"), U("False"));
    EXPECT_EQ(saved("Check2"), U("0"));
    EXPECT_EQ(saved("Check1"), U("1"));
    EXPECT_EQ(saved("imTxt"), U("別紙１"));

    SI_KJN_P02 again;
    // The second dialog gets its state from the ini file alone. For 基準地 the frame with the
    // official forms is hidden and the form number reads ４, yet the hidden choice 4 is restored
    // all the same.
    again.Prepare(U("基準地"), 0);
    EXPECT_TRUE(again.frameOfficial->isHidden());
    EXPECT_EQ(again.Option1[6]->text(), U("（別紙様式４）"));
    EXPECT_TRUE(again.Option1[4]->isChecked());
    EXPECT_TRUE(again.Option1[7]->isChecked());
    EXPECT_FALSE(again.Check[2]->isChecked());
    EXPECT_EQ(again.imTxt->text(), U("別紙１"));
}

TEST_F(PointPrintDialogsTest, RateListPrintsTheShownPointAndCloses) {
    SI_KJN_P02 dialog;
    dialog.Prepare(U("公示地"), 1);
    dialog.show();
    dialog.CSCmdBtn1.at(3)->click(); // PDF, cancelled: stays open
    EXPECT_TRUE(dialog.isVisible());
    // Unlike the card print, a preview from this dialog closes it.
    dialog.CSCmdBtn1.at(1)->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], U("公示価格1")), U("120,000"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PointPrintDialogsTest, TheDialogsOpenWithTheArgumentsTheCallersPass) {
    listRow(shown, true);
    SI_KJN_P01 cards;
    // The timer is set before Disp because Disp keeps control until the dialog ends; the clicks
    // run from its event loop, and the cancel click is what lets it return.
    QTimer::singleShot(0, &cards, [&] {
        cards.CSCmdBtn1.at(1)->click();
        cards.CSCmdBtn1.at(2)->click();
    });
    ASSERT_TRUE(InvokeFormOperation(&cards, "Disp", {U("公示地"), 0}));
    EXPECT_EQ(cards.mode(), 0);
    EXPECT_EQ(TakeRecordedPages().size(), 1u);

    listRow(shown, true);
    SI_KJN_P02 list;
    QTimer::singleShot(0, &list, [&] { list.CSCmdBtn1.at(2)->click(); });
    // The operation is called by name with its arguments as a list of variants, so their count and
    // order are checked only when the call is made. The kind has to arrive in the printer.
    ASSERT_TRUE(InvokeFormOperation(&list, "Disp", {U("基準地"), 0, true, QString()}));
    EXPECT_EQ(list.printer().kind, U("基準地"));
}

TEST_F(PointPrintDialogsTest, ClosingIsRefusedWhileARunGoesAndSavesTheOptionsOnceAfter) {
    SI_KJN_P02 list;
    list.Prepare(U("公示地"), 1);
    list.show();
    list.imTxt->setText(U("別紙２"));
    // The running flag stands in for a print in progress. While it is set, close is turned down
    // and nothing is written to the ini file.
    list.printer().progress.running = true;
    list.close();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(saved("imTxt").isEmpty());

    list.printer().progress.running = false;
    list.close();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(saved("imTxt"), U("別紙２"));
    // Ending the dialog after it was closed does not read the controls again.
    list.imTxt->setText(U("別紙３"));
    list.reject();
    EXPECT_EQ(saved("imTxt"), U("別紙２"));

    SI_KJN_P01 cards;
    cards.Prepare(U("公示地"), 1);
    cards.show();
    // The card dialog holds to the same rule through its own printer.
    cards.printer().progress.running = true;
    cards.close();
    EXPECT_TRUE(cards.isVisible());
    cards.printer().progress.running = false;
    cards.close();
    EXPECT_FALSE(cards.isVisible());
}

} // namespace
} // namespace doza::test
