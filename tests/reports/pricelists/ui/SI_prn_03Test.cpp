// The appraised-price list dialog offscreen, opened over a stand-in memo-price screen: layouts and panels,
// the title record, the code fields, the print commands and the remembered choices.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/pricelists/PriceListFixture.h"
#include "reports/pricelists/ui/SI_prn_03.h"
#include "settings/CodeMasters.h"
#include "support/LayoutCheck.h"

namespace doza::test {
namespace {

class SI_prn_03Test : public PriceListFixture {
protected:
    void SetUp() override {
        PriceListFixture::SetUp();
        previousDialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            if (r.kind != FileDialogRequest::SaveFile || pdfAnswer.isEmpty())
                return std::nullopt;
            return pdfAnswer;
        });
        // The memo-price screen: its list and header as the dialog finds them by name.
        screen = std::make_unique<QWidget>();
        screen->setObjectName("SI_03");
        auto *view = new SpreadWidget(screen.get(), &memo);
        view->setObjectName("vaSpread1");
        auto *cityNo = new QLineEdit("7", screen.get());
        cityNo->setObjectName("ImNumber1_0");
        auto *city = new QLineEdit("東町", screen.get());
        city->setObjectName("ImText1_0");
    }
    void TearDown() override {
        dialog.reset();
        screen.reset();
        SetFileDialogHandler(previousDialogs);
        PriceListFixture::TearDown();
    }
    SI_prn_03 &open() {
        dialog = std::make_unique<SI_prn_03>();
        dialog->Prepare(screen.get());
        return *dialog;
    }
    static QString saved(const char *key) { return ReadIni("SI_prn_03", key, LotFilePath("Vovov.ini")); }

    std::unique_ptr<QWidget> screen;
    std::unique_ptr<SI_prn_03> dialog;
    QString pdfAnswer;
    FileDialogHandler previousDialogs;
};

TEST_F(SI_prn_03Test, FirstUseChoosesTheR9MemoLayoutAndListsTheWorkFilesMunicipality) {
    SI_prn_03 &d = open();
    EXPECT_TRUE(d.Option1[9]->isChecked());
    EXPECT_TRUE(d.Option2[0]->isChecked());
    EXPECT_TRUE(d.Option3[0]->isChecked());
    EXPECT_EQ(d.cities.GetText(1, 1), "1");
    EXPECT_EQ(d.cities.GetText(2, 1), "7");
    EXPECT_EQ(d.cities.GetText(3, 1), "東町");
}

TEST_F(SI_prn_03Test, OpensModallyFromTheMemoScreenAndFitsTheScreen) {
    RegisterSI_prn_03();
    std::vector<LayoutIssue> issues;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<SI_prn_03 *>(QApplication::activeModalWidget())) {
            shown = true;
            issues = CheckLayout(d);
            d->Tool_Command("ID_戻る");
        }
    });
    EXPECT_TRUE(DispFormByName("SI_prn_03", {QVariant::fromValue<QObject *>(screen.get())}));
    EXPECT_TRUE(shown);
    for (const LayoutIssue &i : issues)
        ADD_FAILURE() << i.describe().toStdString();
}

TEST_F(SI_prn_03Test, RurForcesPricePagesOnlyAndTochigiFillsTheAssociation) {
    SI_prn_03 &d = open();
    d.Option1[11]->click();
    EXPECT_TRUE(d.Option2[1]->isChecked());
    EXPECT_FALSE(d.Option2[0]->isEnabled());
    EXPECT_FALSE(d.Option2[2]->isEnabled());
    EXPECT_TRUE(d.SSPanelDate->isVisibleTo(&d));
    d.Option1[0]->click();
    EXPECT_TRUE(d.Option2[0]->isEnabled());
    EXPECT_TRUE(d.Option2[1]->isChecked());
    EXPECT_FALSE(d.SSPanelDate->isVisibleTo(&d));

    d.Option1[13]->click();
    EXPECT_TRUE(d.SSPanelTochigi->isVisibleTo(&d));
    EXPECT_FALSE(d.lblBlock->isVisibleTo(&d));
    EXPECT_FALSE(d.ImNumber1[0]->isVisibleTo(&d));
    EXPECT_EQ(d.ImText1[5]->text(), "社団法人　栃木県不動産鑑定士協会");
    d.ImText1[5]->setText("栃木協会");
    d.Option1[14]->click();
    EXPECT_EQ(d.ImText1[5]->text(), "栃木協会");
    d.Option1[1]->click();
    EXPECT_TRUE(d.ImText1[0]->isVisibleTo(&d));
    EXPECT_FALSE(d.SSPanelTochigi->isVisibleTo(&d));
}

TEST_F(SI_prn_03Test, TitleRecordFillsThePricePointAndWarnsOfAnotherYear) {
    title({{"氏名", "鑑定 太郎 "}, {"価格時点", "令和"}, {"価格年", 9}, {"価格時点№", 2018}});
    WriteIni("SI_prn_03", "ImNumber1_02", LotFilePath("Vovov.ini"), "8");
    SI_prn_03 &d = open();
    EXPECT_EQ(d.ImText1[1]->text(), "令和");
    EXPECT_EQ(d.ImNumber1[1]->text(), "2018");
    EXPECT_EQ(d.ImNumber1[2]->text(), "8"); // remembered wins
    EXPECT_TRUE(d.SSPanelNendo->isVisibleTo(&d));
    d.ImNumber1[2]->setText("9");
    d.CodeEntered(2);
    EXPECT_FALSE(d.SSPanelNendo->isVisibleTo(&d));
    EXPECT_EQ(d.title().appraiser, "鑑定 太郎");

    // Laid out at its own size, the era code and the year are readable whole.
    d.adjustSize();
    d.layout()->activate();
    for (QLineEdit *e : {d.ImNumber1[1], d.ImNumber1[2]}) {
        e->setText(e == d.ImNumber1[1] ? "2018" : "99");
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8)
            << e->objectName().toStdString() << " is " << e->width() << " px";
    }
}

TEST_F(SI_prn_03Test, PreviewPrintsTheTickedLotsStaysOpenAndReadsTheAppraiserAgain) {
    title({{"氏名", "鑑定 太郎"}, {"価格年", 9}});
    addLots(3);
    SI_prn_03 &d = open();
    d.Tool_Command("ID_プレビュー");
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(formOf(pages[0]), "QvSI_03_11.crf");
    EXPECT_EQ(formOf(pages[1]), "QvSI_03_12.crf");
    EXPECT_EQ(FieldText(pages[0], "担当不動産鑑定士"), "鑑定 太郎");
    EXPECT_EQ(d.Text1->text(), "印刷終了しました！");
    EXPECT_EQ(d.work.MaxRows(), 3);
    EXPECT_TRUE(LoadedForms().contains(&d));

    d.Check1[9]->click();
    d.Option2[1]->click();
    d.Tool_Command("ID_プレビュー");
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(FieldText(pages[0], "担当不動産鑑定士"), "");
}

TEST_F(SI_prn_03Test, MissingTicksAndDatabasesAreReported) {
    SI_prn_03 &d = open();
    d.cities.SetText(1, 1, "0");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "印刷したい市区町村に印をつけて下さい。");
        d.PRN_MAIN(kPrintPreview);
    }
    d.cities.SetText(1, 1, "1");
    make(registerFile());
    {
        MsgBoxResponder r;
        r.answer(vbOK, "東町のメモ価格ファィルが存在しません！");
        d.PRN_MAIN(kPrintPreview);
    }
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_EQ(d.Text1->text(), "印刷終了しました！");
}

TEST_F(SI_prn_03Test, PdfGoesToTheChosenFileAndClosesTheDialog) {
    addLots(1);
    SI_prn_03 &d = open();
    d.Tool_Command("ID_PDF出力"); // cancelled: nothing, still open
    EXPECT_TRUE(LoadedForms().contains(&d));
    pdfAnswer = QDir(homeFolder()).filePath("list.pdf");
    MsgBoxResponder r;
    r.answer(vbNo, "ＰＤＦファイルを作成しました。");
    d.Tool_Command("ID_PDF出力");
    EXPECT_TRUE(QFileInfo::exists(pdfAnswer));
    EXPECT_FALSE(LoadedForms().contains(&d));
}

TEST_F(SI_prn_03Test, ClosingRemembersTheChoicesForTheNextOpening) {
    SI_prn_03 &d = open();
    d.Option1[3]->click();
    d.Option3[2]->click();
    d.Check1[4]->click();
    d.ImText1[2]->setText("一覧");
    d.useNames.SetText(2, 1, "住");
    d.Tool_Command("ID_戻る");
    EXPECT_EQ(saved("Option1"), "3");
    EXPECT_EQ(saved("Option3"), "2");
    EXPECT_EQ(saved("Check1_04"), "1");
    EXPECT_EQ(saved("ImText1_02"), "一覧");
    EXPECT_EQ(saved("vaSpread3_01"), "住");

    SI_prn_03 &again = open();
    EXPECT_TRUE(again.Option1[3]->isChecked());
    EXPECT_TRUE(again.Option3[2]->isChecked());
    EXPECT_TRUE(again.Check1[4]->isChecked());
    EXPECT_EQ(again.ImText1[2]->text(), "一覧");
    EXPECT_EQ(again.useNames.GetText(2, 1), "住");
}

TEST_F(SI_prn_03Test, EraCodeEnteredFillsTheSubmissionEraName) {
    folders().gszLotCodePath = path("code");
    QDir().mkpath(folders().gszLotCodePath);
    LotCode_SaveGrid(LotCodeEra, 0, {{"2018", "令和"}, {"1988", "平成"}});
    SI_prn_03 &d = open();
    d.CodeFocused(3);
    EXPECT_EQ(d.List1->count(), 2);
    d.ImNumber1[3]->setText("1988");
    d.CodeEntered(3);
    EXPECT_EQ(d.ImText1[4]->text(), "平成");
    // Unchanged since the focus came: the name stays.
    d.CodeFocused(3);
    d.ImText1[4]->setText("手入力");
    d.CodeEntered(3);
    EXPECT_EQ(d.ImText1[4]->text(), "手入力");
    // The pick list's first row.
    d.CodeFocused(1);
    d.ListChosen(0);
    EXPECT_EQ(d.ImNumber1[1]->text(), "2018");
    EXPECT_EQ(d.ImText1[1]->text(), "令和");
}

// The block list and the name typed by code come from the block master of the work file's prefecture, the one
// the register keeps; the price year names no master.
TEST_F(SI_prn_03Test, TheBlockMasterIsThePrefecturesOne) {
    folders().gszLotCodePath = path("code");
    QDir().mkpath(folders().gszLotCodePath);
    title({{"価格時点", "令和"}, {"価格年", 8}, {"価格時点№", 2018}, {"県コード№", 13}});
    titleInfo().prefectureNo = 13;
    LotCode_SaveGrid(LotCodeBlock, 13, {{"1", "城東分科会"}, {"2", "城西分科会"}});
    LotCode_SaveGrid(LotCodeBlock, 8, {{"1", "別の県の分科会"}});
    SI_prn_03 &d = open();
    d.CodeFocused(0);
    ASSERT_EQ(d.List1->count(), 2);
    d.ImNumber1[0]->setText("2");
    d.CodeEntered(0);
    EXPECT_EQ(d.ImText1[0]->text(), "城西分科会");
    d.CodeFocused(0);
    d.ListChosen(0);
    EXPECT_EQ(d.ImNumber1[0]->text(), "1");
    EXPECT_EQ(d.ImText1[0]->text(), "城東分科会");
}

} // namespace
} // namespace doza::test
