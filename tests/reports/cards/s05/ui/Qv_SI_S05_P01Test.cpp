// The rental card print dialog offscreen: options shown and saved, the paper rule, the copies check, the shown
// case and the master copy's PDF.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/cards/s05/S05PrintFixture.h"
#include "reports/cards/s05/ui/Qv_SI_S05_P01.h"

namespace doza::test {
namespace {

// Gives the dialog its two kinds of caller, a case list or the rental screen, told apart by object
// name. Both put their cards into rentalCardSession, which outlives a single test.
class Qv_SI_S05_P01Test : public S05PrintFixture {
protected:
    void TearDown() override {
        // A dialog opened from the list leaves cardState at 1 in the shared session, so it is set
        // back here for the next test.
        caller.reset();
        rentalCardSession().cardState = 0;
        S05PrintFixture::TearDown();
    }
    // Builds a list with every row ticked. The cases are numbered from 1 and are also added to the
    // session, so that the run can load each one by its key.
    QWidget *caseList(int rows) {
        caller = std::make_unique<QWidget>();
        caller->setObjectName(U("KAN_JireiIchiran"));
        auto *view = new SpreadWidget(caller.get());
        view->setObjectName(U("vaSpread1"));
        std::vector<CaseKey> keys;
        for (int r = 1; r <= rows; ++r) {
            keys.push_back({U("賃貸"), double(r)});
            addCase(rentalCardSession(), keys.back(), completeCase(keys.back()));
        }
        fillList(*view->grid(), keys, std::vector<bool>(size_t(rows), true));
        return caller.get();
    }
    // The shown case is the session's card; the widget itself supplies only the name.
    QWidget *rentalScreen() {
        caller = std::make_unique<QWidget>();
        caller->setObjectName(U("SI_S05"));
        rentalCardSession().card = completeCase();
        return caller.get();
    }
    static QString saved(const char *key) { return ReadIni(U("Qv_SI_S05_P01"), U(key)); }
    std::unique_ptr<QWidget> caller;
};

TEST_F(Qv_SI_S05_P01Test, ListCallerPreviewsEachTickedCaseAndSavesTheOptions) {
    auto *dialog = new Qv_SI_S05_P01(caseList(2));
    // Becomes null if the dialog deletes itself while printing, and the delete at the end is then
    // harmless instead of a second one.
    QPointer<Qv_SI_S05_P01> guard(dialog);
    EXPECT_EQ(rentalCardSession().cardState, 1);
    EXPECT_TRUE(dialog->Label1->isHidden());
    EXPECT_TRUE(dialog->SSCheck[12]->isChecked());
    EXPECT_TRUE(dialog->SSOptPaperSize[0]->isChecked());
    EXPECT_TRUE(dialog->SSOption5[0]->isChecked());
    EXPECT_EQ(dialog->imNumber2->value(), 2);
    EXPECT_EQ(dialog->Cbo[0]->itemText(1), U("地理院タイル"));
    EXPECT_TRUE(dialog->SSOption1[2]->isChecked());
    // The array SSOption1 holds two groups: 0 and 1 choose the H28 card, 2 and 3 the map. The
    // second group is what is saved as SSOption1-2, hence the 3 expected there after a click on
    // index 3.
    EXPECT_EQ(dialog->SSOption1[3]->objectName(), U("SSOption1_3"));

    // Both cards with the map: A4 only; one card and the map: the one-sheet papers come back.
    dialog->SSOption3[0]->click();
    EXPECT_FALSE(dialog->SSOptPaperSize[2]->isEnabled());
    dialog->SSOption1[1]->click();
    EXPECT_TRUE(dialog->SSOptPaperSize[2]->isEnabled());
    dialog->SSOption1[0]->click();
    dialog->SSOption3[1]->click();
    // Back to one card with the map on a one-sheet paper, so that the next click has a paper to
    // reset.
    dialog->SSOptPaperSize[2]->click();
    dialog->SSOption1[3]->click(); // the map option off: A4
    EXPECT_TRUE(dialog->SSOptPaperSize[0]->isChecked());
    EXPECT_TRUE(dialog->SSCheck[12]->styleSheet().contains(U("#c00000")));

    dialog->SSOption5[2]->click();
    dialog->CSCmdBtn1[2]->click();
    const std::vector<ReportPage> pages = TakeRecordedPages();
    // Two ticked cases with neither map nor H23 card give one page each.
    EXPECT_EQ(pageForms(pages), (QStringList{U("QvCRD_S5_1_A4M_H30CO.crf"), U("QvCRD_S5_1_A4M_H30CO.crf")}));
    for (const ReportPage &p : pages)
        EXPECT_EQ(FieldText(p, U("焼区分ラベル")), U("再"));
    ExpectNoSkippedSteps();
    EXPECT_EQ(saved("SSOption1-2"), U("3"));
    EXPECT_EQ(saved("SSOption5"), U("2"));
    EXPECT_EQ(saved("SSCheck12"), U("-1"));
    EXPECT_EQ(saved("imNumber1"), QString());
    delete guard.data();
}

TEST_F(Qv_SI_S05_P01Test, CopiesBelowOneAreRefusedAndTheDialogStays) {
    Qv_SI_S05_P01 dialog(rentalScreen());
    EXPECT_EQ(dialog.Label1->text(), U("賃貸－12 　(Ｒ　7)"));
    dialog.show();
    dialog.imNumber1->setValue(0);
    MsgBoxResponder boxes;
    // The answer must be queued before the click, because the message box opens inside it.
    boxes.answer(vbOK, U("印刷部数には1以上の数字を指定してください。"));
    dialog.CSCmdBtn1[0]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(recordedJobs().empty());

    dialog.imNumber1->setValue(2);
    dialog.CSCmdBtn1[0]->click();
    EXPECT_EQ(TakeRecordedPages().size(), 4u); // the ○ card and the map, twice
    EXPECT_EQ(dialog.Text1->text(), U("印刷終了しました！"));
}

TEST_F(Qv_SI_S05_P01Test, MasterCopyKeepsTheDialogAndWritesOnePdfPerCase) {
    // Called only to fill the session's card; the dialog below gets no caller at all.
    rentalScreen();
    WriteIni(U("S05_位_MAP_SINSEI_NO"), U("HYOKA_Cbo(0)"), QString(), U("評価用"));
    auto dialog = std::make_unique<Qv_SI_S05_P01>(nullptr);
    // Mode 1 hides the print button 0 and shows button 4 in its place.
    dialog->ShowCommandButtons(1);
    EXPECT_FALSE(dialog->CSCmdBtn1[4]->isHidden());
    EXPECT_TRUE(dialog->CSCmdBtn1[0]->isHidden());
    dialog->SetHyokaPrn(true);
    EXPECT_EQ(dialog->Cbo[0]->currentText(), U("評価用"));
    // The prefix is dropped again, so that saving and printing below work with the plain credit
    // keys.
    dialog->SetHyokaPrn(false);
    dialog->SSCheck[6]->setChecked(true);
    dialog->show();
    // Button 4 saves the options and hides the dialog but keeps it loaded, so CreatePDF can still
    // use it.
    dialog->CSCmdBtn1[4]->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(saved("SSCheck6"), U("-1"));
    EXPECT_TRUE(IsFormLoaded(U("Qv_SI_S05_P01")));

    RecordPrinterAndPreview(true);
    MsgBoxResponder boxes; // no question about opening the file
    EXPECT_TRUE(dialog->CreatePDF(homeFolder() + U("/賃貸-12.PDF")));
    EXPECT_TRUE(boxes.calls().empty());
    // The old map form proves that CreatePDF used the options left in the hidden dialog, with
    // SSCheck6 on.
    EXPECT_EQ(pageForms(TakeRecordedPages()),
              (QStringList{U("QvCRD_S5_1_A4M_H30CO.crf"), U("QvCrd_S5_2_A4T_H27KO.crf")}));
}

TEST_F(Qv_SI_S05_P01Test, OpensByName) {
    RegisterQv_SI_S05_P01();
    FormHold form(NewFormInstance(U("Qv_SI_S05_P01")));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->objectName(), U("Qv_SI_S05_P01"));
    EXPECT_EQ(form->windowTitle(), U("【印刷】"));
    // The registration is global, so it is removed again for the tests that follow.
    ResetFormFactories();
}

} // namespace
} // namespace doza::test
