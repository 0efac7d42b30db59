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
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "common/PrinterSettings.h"
#include "controls/Twips.h"
#include "reports/ui/PrinterOpt.h"
#include "reports/pricelists/PriceListFixture.h"
#include "reports/pricelists/ui/SI_prn_03.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "common/DbOpener.h"
#include "support/LayoutCheck.h"
#include "support/RefusedDocuments.h"
#include "support/WidgetKeys.h"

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

// Sized by its layout as it opens, the dialog with a window title bar (up to 40 pixels with the frame) stays
// inside a 768-pixel-high screen, so its foot with the status field is whole.
TEST_F(SI_prn_03Test, FitsAScreen768PixelsHigh) {
    SI_prn_03 &d = open();
    CenterFormOnScreen(&d);
    EXPECT_LE(d.height() + 40, 768);
    EXPECT_TRUE(CheckLayout(&d).empty());
}

// The window ends 1600 twips below the top of the status line, as it opens and when it is made taller.
TEST_F(SI_prn_03Test, TheWindowEnds1600TwipsBelowTheStatusLine) {
    SI_prn_03 &d = open();
    d.show();
    QApplication::processEvents();
    const auto below = [&] { return d.height() - d.Text1->mapTo(&d, QPoint()).y(); };
    EXPECT_EQ(below(), TwipsToPixels(1600));
    d.resize(d.width(), d.height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(below(), TwipsToPixels(1600));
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

// Keys, Enter and the pick list as the user drives them, and a missing code master.
TEST_F(SI_prn_03Test, KeysMoveTheFocusAlongTheFieldsAndAMissingMasterIsSaid) {
    folders().gszLotCodePath = path("code");
    QDir().mkpath(folders().gszLotCodePath);
    SI_prn_03 &d = open();
    d.show();
    // A key in an era-name field moves on at once and types nothing.
    for (const auto &[from, to] : {std::pair{1, 2}, std::pair{4, 4}}) {
        d.ImText1[size_t(from)]->setText("令和");
        d.ImText1[size_t(from)]->setFocus();
        TypeInto(d.ImText1[size_t(from)], "a");
        EXPECT_EQ(d.focusWidget(), d.ImNumber1[size_t(to)]) << from;
        EXPECT_EQ(d.ImText1[size_t(from)]->text(), "令和") << from;
    }
    // Enter in each number field: where the focus goes (2 to the block code, 6 nowhere).
    const struct {
        int from;
        QWidget *to;
    } moves[] = {{0, d.ImText1[0]},    {2, d.ImNumber1[0]}, {4, d.ImNumber1[5]},
                 {5, d.ImNumber1[6]}, {6, d.ImNumber1[6]}};
    for (const auto &m : moves) {
        d.ImNumber1[size_t(m.from)]->setFocus();
        PressEnter(d.ImNumber1[size_t(m.from)]);
        EXPECT_EQ(d.focusWidget(), m.to) << m.from;
    }
    d.Option1[13]->click(); // 栃木県: the year's Enter ends in 団体名
    d.ImNumber1[2]->setFocus();
    PressEnter(d.ImNumber1[2]);
    EXPECT_EQ(d.focusWidget(), d.ImText1[5]);
    // The era master missing: said on the focus, no list, and a changed code empties the name.
    d.ImText1[1]->setText("令和");
    {
        MsgBoxResponder r;
        r.answer(vbOK, "対象のファイルが存在しません！");
        d.CodeFocused(1);
    }
    EXPECT_FALSE(d.List1->isVisible());
    d.ImNumber1[1]->setText("2019");
    d.CodeEntered(1);
    EXPECT_EQ(d.ImText1[1]->text(), "");
    EXPECT_EQ(d.focusWidget(), d.ImText1[1]);
    // With the master the list stands at 7000, 200 twips, 2000 × 4000, teal.
    LotCode_SaveGrid(LotCodeEra, 0, {{"2018", "令和"}});
    d.CodeFocused(3);
    EXPECT_TRUE(d.List1->isVisible());
    EXPECT_EQ(d.List1->geometry(),
              QRect(TwipsToPixels(7000), TwipsToPixels(200), TwipsToPixels(2000), TwipsToPixels(4000)));
    EXPECT_TRUE(d.List1->styleSheet().contains("#008080"));
    QFocusEvent in(QEvent::FocusIn); // an option button taking the focus hides it
    QCoreApplication::sendEvent(d.Option2[1], &in);
    EXPECT_FALSE(d.List1->isVisible());
    // The print-name grid taking the focus hides it too.
    d.CodeFocused(3);
    ASSERT_TRUE(d.List1->isVisible());
    QCoreApplication::sendEvent(d.vaSpread3, &in);
    EXPECT_FALSE(d.List1->isVisible());
}

TEST_F(SI_prn_03Test, ChoicesAreColouredAndThePrinterToolsOpen) {
    SI_prn_03 &d = open();
    d.Check1[2]->click();
    EXPECT_TRUE(d.Check1[2]->styleSheet().contains("#c00000"));
    EXPECT_TRUE(d.Check1[2]->styleSheet().contains("#ffffff"));
    EXPECT_TRUE(d.Check1[3]->styleSheet().contains("#000080"));
    d.Option3[1]->click();
    EXPECT_TRUE(d.Option3[1]->styleSheet().contains("#c00000"));
    EXPECT_TRUE(d.Option3[0]->styleSheet().contains("#000000"));
    // 印刷設定 keeps the paper under this dialog's name; プリンターの設定 asks the printer.
    QTimer::singleShot(0, [] {
        auto *opt = qobject_cast<PrinterOpt *>(QApplication::activeModalWidget());
        ASSERT_NE(opt, nullptr);
        opt->Combo1->setCurrentText("A3");
        opt->Command1[0]->click();
    });
    d.tool("ID_印刷設定")->trigger();
    QString paper;
    int scale = 0;
    double x = 0, y = 0;
    LoadPrinterSettings("SI_prn_03", paper, scale, x, y);
    EXPECT_EQ(paper, "A3");
    QString asked;
    const FileDialogHandler fixture = SetFileDialogHandler([&asked](const FileDialogRequest &r) -> std::optional<QString> {
        if (r.kind == FileDialogRequest::PrinterSetup)
            asked = r.title;
        return std::nullopt;
    });
    d.tool("ID_プリンターの設定")->trigger();
    SetFileDialogHandler(fixture);
    EXPECT_TRUE(asked.startsWith("プリンタの設定")) << asked.toStdString();
    // 印刷 prints and closes.
    addLots(1);
    d.Tool_Command("ID_印刷");
    EXPECT_FALSE(TakeRecordedPages().empty());
    EXPECT_FALSE(LoadedForms().contains(&d));
}

// Column 1 holds the master's use districts, refilled at each opening: it takes no typing; column 2 does.
TEST_F(SI_prn_03Test, OnlyThePrintNamesOfTheUseDistrictsAreTyped) {
    SI_prn_03 &d = open();
    const QAbstractItemModel *model = d.vaSpread3->model();
    for (int row : {1, 2, 30}) {
        EXPECT_FALSE(model->flags(model->index(row - 1, 0)).testFlag(Qt::ItemIsEditable)) << row;
        EXPECT_TRUE(model->flags(model->index(row - 1, 1)).testFlag(Qt::ItemIsEditable)) << row;
    }
}

TEST_F(SI_prn_03Test, LayoutsCaptionsUseDistrictsAndTheRunsMessages) {
    const struct {
        const char *caption;
        int code;
    } layouts[] = {{"メ モ 価 格 一 覧 表", 1},
                   {"鑑定価格一覧表　(メモ価格用)", 8},
                   {"鑑定価格一覧表　(最終価格用)", 11},
                   {"鑑定価格一覧表　(千葉県メモ価格用)", 12},
                   {"鑑定価格一覧表　(千葉県最終価格用)", 13},
                   {"鑑定価格一覧表　(長崎県メモ価格用)", 9},
                   {"鑑定価格一覧表　(長崎県最終価格用)", 10},
                   {"鑑定価格一覧表　(鹿児島県メモ価格用)", 14},
                   {"鑑定価格一覧表　(鹿児島県最終価格用)", 15},
                   {"R9鑑定評価価格一覧表　(メモ価格用)", 21},
                   {"R9鑑定評価価格一覧表　(最終価格用)", 22},
                   {"鑑定価格一覧表　(rurメモ価格用)", 16},
                   {"鑑定価格一覧表　(rur最終価格用)", 17},
                   {"鑑定価格一覧表　(栃木県メモ価格用)", 18},
                   {"鑑定価格一覧表　(栃木県最終価格用)", 19}};
    // The use districts of choice master 2: each row by its 行番号, trimmed; a gap and a blank item stay empty.
    const QString master = EnsureLotMaster(2);
    Database db;
    ASSERT_TRUE(DB_Open(db, master));
    db.Execute("DELETE FROM 主テーブル");
    DB_Close(db);
    LotMaster_AddItem(master, 1, " 住宅 ");
    LotMaster_AddItem(master, 3, "商業");
    LotMaster_AddItem(master, 4, " ");
    SI_prn_03 &d = open();
    for (int i = 0; i < int(std::size(layouts)); ++i) {
        EXPECT_EQ(d.Option1[size_t(i)]->text(), layouts[i].caption) << i;
        EXPECT_EQ(PriceListLayoutCode(i), layouts[i].code) << i;
    }
    const char *outputs[] = {"両方印刷", "（１）価格のみ", "（２）調書のみ"};
    const char *numbering[] = {"印刷する宅地の順番。", "整理番号は行番号で印刷する。",
                               "標準宅地調書の整理番号で印刷する。"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.Option2[size_t(i)]->text(), outputs[i]);
        EXPECT_EQ(d.Option3[size_t(i)]->text(), numbering[i]);
    }
    EXPECT_EQ(d.Check1[7]->text(), "(2)調書の宅地番号は半角で印刷する。");
    EXPECT_EQ(d.Check1[9]->text(), "不動産鑑定士名は印刷しない(手書きする)");
    EXPECT_EQ(d.useNames.GetText(1, 1), "住宅");
    EXPECT_EQ(d.useNames.GetText(1, 2), "");
    EXPECT_EQ(d.useNames.GetText(1, 3), "商業");
    EXPECT_EQ(d.useNames.GetText(1, 4), "");

    // Both databases missing: both said, nothing printed, the run still ends with its status and the meter at 0.
    {
        MsgBoxResponder r;
        r.answer(vbOK, "東町の標準宅地調書ファィルが存在しません！");
        r.answer(vbOK, "東町のメモ価格ファィルが存在しません！");
        d.PRN_MAIN(kPrintPreview);
    }
    EXPECT_TRUE(TakeRecordedPages().empty());
    EXPECT_EQ(d.Text1->text(), "印刷終了しました！");
    EXPECT_EQ(d.CSMeter1->value(), 0);
    // While a municipality prints, the status names it with the block.
    addLots(1);
    // The dialog's run, watched through its progress.
    SitePrintProgress progress;
    QString during;
    progress.repaint = [&] {
        if (during.isEmpty())
            during = progress.status;
    };
    d.options().imText1[0] = "第1分科会";
    AppraisedPriceListRun run(d.options(), d.work, progress);
    MemoPriceSource source;
    source.grid = &memo;
    source.cityNo = 7;
    source.cityName = "東町";
    PrintAppraisedPriceList(d.options(), d.cities, run, progress, source, kPrintPreview);
    EXPECT_FALSE(TakeRecordedPages().empty());
    EXPECT_EQ(progress.status, "印刷終了しました！");
    EXPECT_EQ(progress.meterValue, 0);
    EXPECT_EQ(during, "ただ今、「東町－第1分科会」印刷中・・・");
}

TEST_F(SI_prn_03Test, AMunicipalityWhoseDocumentThePrinterRefusesTellsNoEnd) {
    addLots(2);
    SI_prn_03 &d = open();
    SitePrintProgress progress;
    AppraisedPriceListRun run(d.options(), d.work, progress);
    MemoPriceSource source;
    source.grid = &memo;
    source.cityNo = 7;
    source.cityName = "東町";
    RefusedDocuments refused;
    MsgBoxResponder r;
    r.answer(vbOK, RefusedDocumentText());
    PrintAppraisedPriceList(d.options(), d.cities, run, progress, source, kPrintPrinter);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_NE(progress.status, PrintEndStatus());
}

} // namespace
} // namespace doza::test
