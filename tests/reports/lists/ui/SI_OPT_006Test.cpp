#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/WidgetMsgBox.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/TimeListFixture.h"
#include "reports/lists/ui/SI_OPT_006.h"
#include "reports/output/RecordingSink.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "storage/RateListDb.h"
#include "support/LayoutCheck.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace si_opt_006_test {

using namespace time_list;
using namespace time_rate_list;

class SI_OPT_006Test : public TimeListFixture {
protected:
    void SetUp() override {
        TimeListFixture::SetUp();
        RecordPrinterAndPreview(false);
        putTitle();
        putTree(lot("A", 1), 2);
        putTree(lot("B"), 1, lot("A", 1));
        putLot(registerFile(), lot("A", 1), {{"整理番号", 2}, {"所在地番", "東町1-1"}, {"略称", "東A"}});
        putLot(registerFile(), lot("B"), {{"整理番号", 1}, {"所在地番", "東町2-2"}});
        putLot(file("SI_00.MDB"), lot("A", 1), {{"標準価格", 123456}, {"鑑定価格", 150000}});
        putLot(file("SI_00.MDB"), lot("B"), {{"標準価格", 100000}, {"鑑定価格", 110000}});
        Database db;
        CreateDb_SI_OPT_006(1, file("SI_OPT_006.MDB"), db);
        putLot(file("SI_OPT_006.MDB"), lot("A", 1), {{"印", 1}, {"時点修正率1", 98.5}, {"時点修正率2", 101.2}},
               "サブテーブル");
        ReturnToMenu(SI_OPT_006::kFormName) = [this] { ++menuShown; };
    }
    void TearDown() override {
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_006::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        TimeListFixture::TearDown();
    }
    SI_OPT_006 *open() {
        RegisterSI_OPT_006();
        EXPECT_TRUE(DispFormByName("SI_OPT_006"));
        for (QWidget *w : LoadedForms())
            if (auto *s = qobject_cast<SI_OPT_006 *>(w))
                return s;
        ADD_FAILURE() << "SI_OPT_006 not open";
        return nullptr;
    }
    static void tool(SI_OPT_006 *s, const char *id) {
        QAction *a = s->tool(QString::fromUtf8(id));
        ASSERT_TRUE(a) << id;
        a->trigger();
    }
    QString ini(const char *key) const { return ReadIni(kScreenName, QString::fromUtf8(key), WorkFolderVovovIni()); }
    int menuShown = 0;
};

TEST_F(SI_OPT_006Test, OpensWithTheDefaultsLoadsTheRowsComputesAndSavesOnClosing) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->SSPanel1[0]->isVisible());
    EXPECT_FALSE(s->SSPanel1[1]->isVisible());
    EXPECT_TRUE(s->Option1[0]->isChecked());     // 親子設定順
    EXPECT_TRUE(s->Option1[2]->isChecked());     // 修正率を相乗積にする
    EXPECT_TRUE(s->Option1[4]->isChecked());     // 四捨五入
    EXPECT_TRUE(s->OptionN[5][0]->isChecked());  // 評価書
    EXPECT_TRUE(s->OptionN[6][0]->isChecked());  // １列
    EXPECT_TRUE(s->OptionN[14][1]->isChecked()); // 主区分 印刷しない
    EXPECT_TRUE(s->OptionN[16][1]->isChecked()); // 2枚目以降の記載要領欄 印刷しない
    EXPECT_FALSE(s->tool("ID_価格情報ﾃｷｽﾄ出力")->isVisible());

    GridModel &g = s->grid();
    ASSERT_EQ(g.MaxRows(), 2);
    EXPECT_EQ(g.GetText(LotNo, 1), "A");
    EXPECT_EQ(g.GetText(Abbrev, 1), "東A");
    EXPECT_EQ(g.GetText(Price1, 1), "122000"); // computed on opening
    EXPECT_EQ(g.GetText(Price1 + 2, 1), "123000");

    // Another rounding on the list tab recomputes every row.
    s->ChooseTab(1);
    s->Option1[11]->click();
    EXPECT_EQ(g.GetText(Price1 + 2, 1), "123100");
    // A typed rate recomputes its row.
    g.SetText(Rate1, 2, "110");
    Q_EMIT g.Change(Rate1, 2);
    EXPECT_EQ(g.GetText(Price1, 2), "110000");

    s->ImText1[0]->setText("東町長");
    s->OptionN[6][4]->click(); // 熊本県仕様 shows its frame
    EXPECT_FALSE(s->FraKumamoto->isHidden());
    s->OptionN[15][1]->setChecked(true);
    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(LoadedForms().isEmpty());
    EXPECT_EQ(value(file("SI_OPT_006.MDB"), {1.0}, "提出先").toString(), "東町長");
    EXPECT_EQ(value(file("SI_OPT_006.MDB"), {1.0}, "設定6").toDouble(), 4);
    EXPECT_EQ(value(file("SI_OPT_006.MDB"), lot("B").Values(), "価格1", "サブテーブル").toDouble(), 110000);
    EXPECT_EQ(ini("HasuOpt"), "11");
    EXPECT_EQ(ini("KumamotoOpt"), "1");
    EXPECT_EQ(ini("Chiyuui"), "1");

    // Closed again with the frame hidden: "KumamotoOpt" stays as it was.
    WriteIni(kScreenName, "KumamotoOpt", WorkFolderVovovIni(), "0");
    s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->OptionN[6][4]->isChecked());
    EXPECT_FALSE(s->FraKumamoto->isHidden());
    EXPECT_TRUE(s->OptionN[15][0]->isChecked());
    s->OptionN[6][0]->click();
    s->OptionN[15][2]->setChecked(true);
    s->close();
    EXPECT_EQ(ini("KumamotoOpt"), "0");
}

TEST_F(SI_OPT_006Test, ButtonsTickAndClearAfterTheirQuestions) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    s->CSCmdBtn1[1]->click(); // 全OFF
    EXPECT_EQ(g.GetText(Mark, 1) + g.GetText(Mark, 2), "00");
    g.SetText(Mark, 2, "1");
    s->CSCmdBtn1[5]->click(); // ①に変更ON keeps the other ticks
    EXPECT_EQ(g.GetText(Mark, 1) + g.GetText(Mark, 2), "11");

    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, "①の修正率と価格をクリアしても良いですか？");
        s->CSCmdBtn1[9]->click();
        EXPECT_EQ(boxes.calls().at(0).buttons, vbYesNo | vbQuestion | vbDefaultButton2);
    }
    EXPECT_EQ(g.GetText(Rate1, 1), "98.5");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "①の修正率と価格をクリアしても良いですか？");
        s->CSCmdBtn1[9]->click();
    }
    EXPECT_EQ(g.GetText(Rate1, 1), "");
    EXPECT_EQ(g.GetText(Price1, 1), "");
    EXPECT_EQ(g.GetText(Price1 + 2, 1), "125000"); // ② from S × f2 alone

    s->ImNumber1[5]->setText("2018");
    s->ImText1[3]->setText("令和");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, "①時点修正期間をクリアしても良いですか？");
        s->CSCmdBtn1[14]->click();
    }
    EXPECT_EQ(s->ImNumber1[5]->text(), "");
    EXPECT_EQ(s->ImText1[3]->text(), "");
}

TEST_F(SI_OPT_006Test, PrintsTheTickedRowsToPreviewAndPdfAndAsksForAPageRange) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    s->CSCmdBtn1[1]->click(); // nothing ticked
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "頁指定を確認して下さい！");
        tool(s, "ID_プレビュー");
        EXPECT_EQ(MsgBoxIcon(boxes.calls().at(0).buttons), vbExclamation);
    }
    EXPECT_TRUE(s->SSPanel1[2]->isVisible());
    EXPECT_TRUE(recordedJobs().empty());

    s->CSCmdBtn1[2]->click(); // 全ON
    s->ChooseTab(0);
    tool(s, "ID_プレビュー");
    std::vector<ReportPage> pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), "SI_OPT_06_01.crf");
    EXPECT_EQ(FieldText(pages[0], "宅地1-1"), "A");
    EXPECT_EQ(FieldText(pages[0], "備考4_1"), "");
    EXPECT_EQ(FieldText(pages[0], "修正率1_1"), "98.5");

    // A page range typed on the form tab stays in force.
    s->ChooseTab(2);
    s->ImNumber1[29]->setText("2");
    s->ImNumber1[30]->setText("2");
    tool(s, "ID_プレビュー");
    pages = TakeRecordedPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(QFileInfo(pages[0].path()).fileName(), "SI_OPT_06_02.crf");
    EXPECT_EQ(FieldText(pages[0], "宅地1-1"), "");

    std::optional<QString> answer;
    SetFileDialogHandler([&answer](const FileDialogRequest &) { return answer; });
    s->ChooseTab(0);
    tool(s, "ID_PDF出力"); // cancelled
    EXPECT_TRUE(recordedJobs().empty());

    SetPageSinkFactory(kPrintPdf, {}); // the real PDF writer
    answer = path("時点.pdf");
    MsgBoxResponder boxes;
    boxes.answer(vbNo, "ＰＤＦファイルを作成しました。");
    tool(s, "ID_PDF出力");
    ASSERT_TRUE(QFileInfo::exists(path("時点.pdf")));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start("pdftotext", {path("時点.pdf"), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("標準宅地の時点修正率一覧表")) << text.toStdString();
    EXPECT_TRUE(text.contains("東町1-1")) << text.toStdString();
}

TEST_F(SI_OPT_006Test, CsvToolWritesIntoTheChosenFolder) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    QDir().mkpath(path("csv"));
    SetUrlOpener([](const QUrl &) { return true; });
    SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
        EXPECT_EQ(r.kind, FileDialogRequest::Folder);
        return path("csv");
    });
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "完了しました！");
    tool(s, "ID_CSV出力");
    SetUrlOpener({});
    EXPECT_TRUE(QFileInfo::exists(path("csv/標準宅地の時点修正率一覧表.CSV")));
    EXPECT_EQ(ini("CSVPath"), path("csv"));

    // The next time the browser starts at the stored folder; a cancelled choice asks and writes nothing.
    ASSERT_TRUE(QFile::remove(path("csv/標準宅地の時点修正率一覧表.CSV")));
    QString startedAt;
    SetFileDialogHandler([&](const FileDialogRequest &r) -> std::optional<QString> {
        startedAt = r.startFolder;
        return std::nullopt;
    });
    MsgBoxResponder none;
    tool(s, "ID_CSV出力");
    EXPECT_EQ(startedAt, path("csv"));
    EXPECT_TRUE(none.calls().empty());
    EXPECT_FALSE(QFileInfo::exists(path("csv/標準宅地の時点修正率一覧表.CSV")));
}

TEST_F(SI_OPT_006Test, EraCodesComeFromThePickListOrByTheirCode) {
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotCodePath);
    LotCode_SaveGrid(LotCodeEra, 0, {{"1988", "平成"}, {"2018", "令和"}});
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->mst_name(1), path("CODE_SI/sicd_001.MDB"));
    EXPECT_EQ(s->mst_name(6), "");
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(s->ImNumber1[5], &in);
    ASSERT_TRUE(s->listBox()->isVisible());
    ASSERT_EQ(s->listBox()->List1()->count(), 2);
    s->listBox()->List1()->setCurrentRow(1);
    s->pr_fmListBox_ListEnter(s->listBox()->List1()->item(1)->text());
    EXPECT_FALSE(s->listBox()->isVisible());
    EXPECT_EQ(s->ImNumber1[5]->text(), "2018");
    EXPECT_EQ(s->ImText1[3]->text(), "令和");

    QCoreApplication::sendEvent(s->ImNumber1[9], &in);
    s->ImNumber1[9]->setText("1988");
    Q_EMIT s->ImNumber1[9]->returnPressed();
    EXPECT_EQ(s->ImText1[4]->text(), "平成");
    QCoreApplication::sendEvent(s->ImNumber1[10], &in); // the year has no list
    EXPECT_FALSE(s->listBox()->isVisible());
}

TEST_F(SI_OPT_006Test, KeypadPlusRegistersTheAddresseeEnterMovesDownTheRatesLeavingHidesTheList) {
    folders().gszLotMasterPath = path("MST_SI");
    QDir().mkpath(folders().gszLotMasterPath);
    const QString master = EnsureLotMaster(39);
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    auto plus = [](QWidget *w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(w, &key);
    };
    auto focus = [](QWidget *w, QEvent::Type type) {
        QFocusEvent e(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &e);
    };
    const struct {
        const char *code;
        bool registered;
    } cases[] = {{"0", false}, {"7", true}};
    for (const auto &c : cases) {
        s->ImText1[1]->setFocus();
        focus(s->ImNumber1[0], QEvent::FocusIn);
        ASSERT_TRUE(s->listBox()->isVisible()) << c.code;
        s->ImNumber1[0]->setText(QString::fromUtf8(c.code));
        plus(s->ImNumber1[0]);
        EXPECT_EQ(s->focusWidget() == s->ImText1[0], c.registered) << c.code;
        s->ImText1[0]->setText(QStringLiteral("東京都知事"));
        focus(s->ImText1[0], QEvent::FocusOut);
        EXPECT_EQ(LotMaster_Lookup(master, 7) == QStringLiteral("東京都知事"), c.registered) << c.code;
    }

    // The pick list goes when the screen is left.
    focus(s->ImNumber1[0], QEvent::FocusIn);
    QCoreApplication::processEvents();
    s->listBox()->show(); // as the input shows it, whatever the window system did meanwhile
    ASSERT_TRUE(s->listBox()->isVisible());
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->listBox()->isVisible());

    // Enter goes down in the rates and prices of ① to ③ and stays elsewhere.
    ASSERT_GE(s->grid().MaxRows(), 2);
    for (const auto &[col, row] :
         {std::pair{int(Rate1), 2}, std::pair{Rate1 + 5, 2}, std::pair{Rate1 + 6, 1}, std::pair{int(Note), 1}}) {
        s->grid().SetActiveCell(col, 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(s->vaSpread1, &enter);
        EXPECT_EQ(s->grid().ActiveRow(), row) << col;
        EXPECT_EQ(s->grid().ActiveCol(), col);
    }
}

TEST_F(SI_OPT_006Test, PrefectureElevenHasBorderMarksAndThePriceTextTool) {
    titleInfo().prefectureNo = 11;
    RegisterFormFactory("SI_OPT_006_T", [] { return new QWidget; });
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    EXPECT_EQ(g.GetText(15, 0), "ﾎﾞｰﾀﾞｰﾏｰｸ");
    EXPECT_EQ(g.TypeComboBoxList(15, 1), "P\tD\tPD");
    EXPECT_TRUE(s->tool("ID_価格情報ﾃｷｽﾄ出力")->isVisible());
    s->CSCmdBtn1[1]->click();
    g.SetText(Note, 2, "境");
    s->CSCmdBtn1[8]->click(); // ﾎﾞｰﾀﾞｰﾏｰｸON ticks the rows with a remark
    EXPECT_EQ(g.GetText(Mark, 1) + g.GetText(Mark, 2), "01");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "時点修正期間が入力されていません。");
        tool(s, "ID_価格情報ﾃｷｽﾄ出力");
    }
    g.SetText(Mark, 2, "0");
    MsgBoxResponder boxes;
    boxes.answer(vbOK, "対象データにチェックをつけてください。");
    tool(s, "ID_価格情報ﾃｷｽﾄ出力");
    EXPECT_TRUE(boxes.allAnswered());
}

// The list is a window of its own over the main window. Its box about the missing parent-child file comes up
// while it opens; once the box is answered the list is the active window, not the main window under it.
TEST_F(SI_OPT_006Test, IsTheActiveWindowAfterTheBoxOfItsOpening) {
    ASSERT_TRUE(QFile::remove(LotTreeDbPath()));
    QWidget main;
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &main);
    const MsgBoxHandler previous = SetMsgBoxHandler(&ShowWidgetMsgBox);
    QString said;
    test::whenShown<QMessageBox>([&said](QMessageBox *box) {
        said = box->text();
        box->buttons().constFirst()->click();
    });
    SI_OPT_006 *s = open();
    SetMsgBoxHandler(previous);
    ASSERT_TRUE(s);
    EXPECT_EQ(said, "親子設定のファィルが存在しません！");
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), s);
}

TEST_F(SI_OPT_006Test, LaysOutOnTheScreenSize) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    for (int tab = 0; tab < 3; ++tab) {
        s->ChooseTab(tab);
        s->resize(test::kLayoutScreen - (s->frameGeometry().size() - s->size()));
        for (const test::LayoutIssue &issue : test::CheckLayout(s, test::LayoutRules::All))
            ADD_FAILURE() << "tab " << tab << ": " << issue.describe().toStdString();
    }
}

// Each date of the cover tab reads as era, year 年, month 月, day, and its boxes name the date in their tooltips.
TEST_F(SI_OPT_006Test, TheDatesOfTheCoverShowTheirUnitsAndNameTheirBoxes) {
    SI_OPT_006 *s = open();
    ASSERT_TRUE(s);
    s->ChooseTab(0);
    auto *grid = qobject_cast<QGridLayout *>(s->ImNumber1[2]->parentWidget()->layout());
    ASSERT_TRUE(grid);
    auto after = [&](QWidget *w) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        QLayoutItem *next = grid->itemAtPosition(r, c + cs);
        auto *label = next ? qobject_cast<QLabel *>(next->widget()) : nullptr;
        return label ? label->text() : QString(U("<none>"));
    };
    struct Date {
        int code, name, year;
        const char *tip, *day;
    };
    const Date dates[] = {
        {1, 2, 2, "発行年月日", "日"},
        {5, 3, 6, "①時点修正期間 始期", "日から"},
        {9, 4, 10, "①時点修正期間 終期", "日まで"},
        {13, 5, 14, "②時点修正期間 始期", "日から"},
        {17, 6, 18, "②時点修正期間 終期", "日まで"},
        {21, 7, 22, "③時点修正期間 始期", "日から"},
        {25, 8, 26, "③時点修正期間 終期", "日まで"},
    };
    for (const Date &d : dates) {
        SCOPED_TRACE(d.tip);
        EXPECT_EQ(after(s->ImNumber1[size_t(d.year)]), U("年"));
        EXPECT_EQ(after(s->ImNumber1[size_t(d.year + 1)]), U("月"));
        EXPECT_EQ(after(s->ImNumber1[size_t(d.year + 2)]), U(d.day));
        const QWidget *boxes[] = {s->ImNumber1[size_t(d.code)], s->ImText1[size_t(d.name)],
                                  s->ImNumber1[size_t(d.year)], s->ImNumber1[size_t(d.year + 1)],
                                  s->ImNumber1[size_t(d.year + 2)]};
        for (const QWidget *box : boxes)
            EXPECT_TRUE(box->toolTip().startsWith(U(d.tip))) << box->objectName().toStdString();
    }
}

} // namespace si_opt_006_test
} // namespace doza::test
