#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

#include "common/AddressText.h"
#include "common/SettingsRecord.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/report_text/ExportRun.h"
#include "handover/report_text/ExportWorkFile.h"
#include "handover/report_text/ui/SI_WizVovov.h"
#include "handover/report_text/ui/SI_WizVovovExport.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "support/LotTestEnv.h"

namespace doza {
namespace wiz_vovov_export_test {

class SI_WizVovovExportTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        gtSettings().AdoptedTableName = U("2027標準");
        defaultInfo().gaSetteiPrefCode[0] = 13;
        test::MakeExportWorkFile();
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
    }
    void TearDown() override {
        UnloadAllForms();
        form.reset();
        SetFileDialogHandler(m_dialogs);
        ResetSettings();
        LotTestEnv::TearDown();
    }
    SI_WizVovovExport &open() {
        form = std::make_unique<SI_WizVovovExport>();
        form->Disp({});
        return *form;
    }
    QAction *tool(const char *id) {
        QAction *a = form->findChild<QAction *>(U(id));
        EXPECT_TRUE(a) << id;
        return a;
    }

    std::unique_ptr<SI_WizVovovExport> form;
    std::vector<FileDialogRequest> requests;
    QString answer;

private:
    FileDialogHandler m_dialogs;
};

TEST_F(SI_WizVovovExportTest, ShowsTheTitleAndListsTheParents) {
    SI_WizVovovExport &w = open();
    EXPECT_EQ(w.windowTitle(), U("固定資産評価書フォーマット出力"));
    EXPECT_EQ(w.ImText1[0]->text(), U("鑑定　一郎"));
    EXPECT_EQ(w.ImText1[1]->text(), U("令和"));
    EXPECT_EQ(w.ImNumber1[0]->text(), U("8"));
    EXPECT_EQ(w.ImNumber1[1]->text(), U("7"));
    EXPECT_EQ(w.ImText1[3]->text(), U("東町"));
    EXPECT_TRUE(w.ImNumber1[2]->text().isEmpty());
    ASSERT_EQ(w.lots.MaxRows(), 2);
    EXPECT_EQ(w.lots.GetText(export_list::kLabel, 1), U("20"));
    EXPECT_EQ(w.lots.ActiveCol(), 1);
    EXPECT_EQ(w.lots.ActiveRow(), 1);
    EXPECT_TRUE(w.ImText2_1->text().isEmpty()); // a list with lots needs no hint
}

TEST_F(SI_WizVovovExportTest, NothingTickedIsToldAndNoDialogOpens) {
    SI_WizVovovExport &w = open();
    tool("ID_全ON")->trigger();
    EXPECT_EQ(CountTickedLots(w.lots), 2);
    tool("ID_全OFF")->trigger();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("出力したいデータの印欄に、チェックを入れてください。"));
    w.Command1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
    EXPECT_TRUE(requests.empty());
}

// Before the lot setting is done the list is empty: the screen says why and where to set the lots.
TEST_F(SI_WizVovovExportTest, AnEmptyListSaysWhereItsLotsAreSet) {
    const QString hint = U("[評価宅地設定(親子）]で主たる標準宅地に設定してください。");
    for (const bool treeFile : {false, true}) {
        SCOPED_TRACE(treeFile ? "lot setting without lots" : "no lot setting");
        QFile::remove(LotFilePath(U("SI_04.MDB")));
        if (treeFile) {
            Database db;
            CreateDb_SI_04(1, LotFilePath(U("SI_04.MDB")), db);
        }
        SI_WizVovovExport &w = open();
        ASSERT_EQ(w.lots.MaxRows(), 0);
        EXPECT_TRUE(w.ImText2_1->text().contains(hint)) << w.ImText2_1->text().toStdString();
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("出力したいデータの印欄に、チェックを入れてください。"));
        w.Command1[2]->click();
        ASSERT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(boxes.calls().at(0).prompt.contains(hint));
        EXPECT_TRUE(requests.empty());
    }
}

// On a 1024×768 screen the screen fits its width: the empty-list hint is read whole and ジャンプ stays on it.
TEST_F(SI_WizVovovExportTest, TheEmptyListHintAndTheButtonsFitASmallScreen) {
    QFile::remove(LotFilePath(U("SI_04.MDB")));
    SI_WizVovovExport &w = open();
    ASSERT_EQ(w.lots.MaxRows(), 0);
    EXPECT_LE(w.minimumSizeHint().width(), 1000);
    w.showNormal();
    w.resize(1000, 700);
    QApplication::processEvents();
    QLabel *hint = w.ImText2_1;
    EXPECT_TRUE(hint->wordWrap() || hint->sizeHint().width() <= hint->width());
    EXPECT_LE(hint->fontMetrics().boundingRect(QRect(0, 0, hint->width(), 10000), Qt::TextWordWrap, hint->text()).height(),
              hint->contentsRect().height());
    EXPECT_TRUE(w.rect().contains(QRect(w.Command1[3]->mapTo(&w, QPoint(0, 0)), w.Command1[3]->size())));
}

TEST_F(SI_WizVovovExportTest, ExportsTheTickedLotsWithTheNamesLine) {
    SI_WizVovovExport &w = open();
    w.GridClicked(1, 1);
    w.GridClicked(1, 2);
    w.GridClicked(1, 2); // ticked again is unticked
    w.GridClicked(3, 2); // not the tick column
    EXPECT_EQ(CountTickedLots(w.lots), 1);
    w.Check1[0]->setChecked(true);
    answer = path("out.txt");
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("完了しました。"));
    w.Command1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, FileDialogRequest::SaveFile);
    EXPECT_TRUE(requests[0].fileName.startsWith(U("QvSI_TAKU_13007東町")));
    EXPECT_TRUE(requests[0].filter.contains(U("テキスト ファイル (*.txt)")));
    const QList<QByteArray> lines = readFile("out.txt").split('\n');
    ASSERT_EQ(lines.size(), 4); // header, names, one record and the end
    EXPECT_TRUE(lines[0].startsWith("\"SI2024\"|1|1|"));
    EXPECT_TRUE(w.ImText2_1->text().isEmpty());
    EXPECT_TRUE(w.Command1[2]->isEnabled());
    EXPECT_FALSE(w.Running());
}

// A real click on a tick cell turns it over once; a click on another cell changes nothing.
TEST_F(SI_WizVovovExportTest, AClickOnTheTickCellTurnsItOverOnce) {
    SI_WizVovovExport &w = open();
    w.resize(1200, 800);
    QApplication::processEvents();
    QTableView *view = w.ssHyotaku;
    const auto click = [&](int col, int row) {
        const QPoint at = view->visualRect(view->model()->index(row - 1, col - 1)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &e);
        }
        QCoreApplication::processEvents();
    };
    click(export_list::kTick, 2);
    EXPECT_TRUE(IsListRowTicked(w.lots, 2, export_list::kTick));
    EXPECT_EQ(CountTickedLots(w.lots), 1);
    click(export_list::kLabel, 2);
    click(export_list::kLabel, 1);
    EXPECT_EQ(CountTickedLots(w.lots), 1);
    click(export_list::kTick, 2);
    EXPECT_EQ(CountTickedLots(w.lots), 0);
}

TEST_F(SI_WizVovovExportTest, JumpMovesToTheColumnAfterTheTwoLeadingOnes) {
    SI_WizVovovExport &w = open();
    w.imNumber2->setText(U("0"));
    w.Command1[3]->click();
    EXPECT_EQ(w.lots.ActiveCol(), 2);
    w.imNumber2->setText(U("4"));
    w.Command1[3]->click();
    EXPECT_EQ(w.lots.ActiveCol(), 6);
    w.imNumber2->setText(QString::number(w.lots.MaxCols() - 1));
    w.Command1[3]->click();
    EXPECT_EQ(w.lots.ActiveCol(), 6);
    // Enter in the column box goes on to the jump button, without jumping.
    w.imNumber2->setFocus();
    w.imNumber2->setText(U("1"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.imNumber2, &enter);
    EXPECT_EQ(w.focusWidget(), w.Command1[3]);
    EXPECT_EQ(w.lots.ActiveCol(), 6);
}

// Without the title page the fields stay empty, the lots are listed by number only, and the run names the missing
// title page instead of writing lots under municipality 0.
TEST_F(SI_WizVovovExportTest, WithoutTheTitlePageTheRunNamesItAndWritesNothing) {
    QFile::remove(LotFilePath(U("SI_01.MDB")));
    SI_WizVovovExport &w = open();
    for (QLineEdit *box : {w.ImText1[0], w.ImText1[1], w.ImNumber1[0], w.ImNumber1[1], w.ImText1[3]})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    ASSERT_EQ(w.lots.MaxRows(), 2);
    EXPECT_EQ(w.lots.GetText(export_list::kLabel, 1), U("20"));
    EXPECT_TRUE(w.lots.GetText(export_list::kShikuNo, 1).isEmpty());
    tool("ID_全ON")->trigger();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表題入力が存在しません。"));
    boxes.answer(vbOK, U("出力する評価書データが不足しています。"));
    w.Command1[2]->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(requests.empty());
}

TEST_F(SI_WizVovovExportTest, BackClosesTheWizard) {
    open();
    ASSERT_TRUE(FindLoadedForm(SI_WizVovovExport::kFormName));
    tool("ID_戻る")->trigger();
    EXPECT_FALSE(FindLoadedForm(SI_WizVovovExport::kFormName));
}

// The main menu as far as the hub touches it.
class FakeMainMenu : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void ReDispInfo() { ++redisplays; }
    int redisplays = 0;
};

// The hub: which exchanges it opens, and the Tokyo import only for Tokyo's wards.
class SI_WizVovovTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        ResetSettings();
        m_opener = SetScreenOpener([this](const ScreenOpenRequest &r) {
            opened.push_back(r);
            return false;
        });
    }
    void TearDown() override {
        UnloadAllForms();
        hub.reset();
        SetScreenOpener(m_opener);
        ResetSettings();
        LotTestEnv::TearDown();
    }
    SI_WizVovov &open() {
        hub = std::make_unique<SI_WizVovov>();
        hub->Disp();
        return *hub;
    }
    void title(double pref, double city, double page = 1) {
        QFile::remove(LotFilePath(U("SI_01.MDB")));
        Database db;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), db);
        test::InsertRow(U("SI_01.MDB"), "主テーブル",
                        {{"頁番号", page}, {"県コード№", pref}, {"市区町村コード№", city}});
    }

    std::unique_ptr<SI_WizVovov> hub;
    std::vector<ScreenOpenRequest> opened;

private:
    ScreenOpener m_opener;
};

TEST_F(SI_WizVovovTest, TokyoImportOnlyForTheTwentyThreeWards) {
    EXPECT_FALSE(open().SSCommand1.at(0)->isEnabled()); // no title page
    UnloadAllForms();
    struct Case {
        double pref, city;
        bool enabled;
    };
    for (const Case c : {Case{13, 101, true}, Case{13, 123, true}, Case{13, 110, true}, Case{13, 100, false},
                         Case{13, 124, false}, Case{14, 101, false}}) {
        SCOPED_TRACE(c.city);
        title(c.pref, c.city);
        EXPECT_EQ(open().SSCommand1.at(0)->isEnabled(), c.enabled);
        UnloadAllForms();
    }
    // Ward codes on another page than the title page, or a title file that cannot be read: disabled, hub open.
    title(13, 101, 2);
    EXPECT_FALSE(open().SSCommand1.at(0)->isEnabled());
    UnloadAllForms();
    QFile::remove(LotFilePath(U("SI_01.MDB")));
    {
        QFile junk(LotFilePath(U("SI_01.MDB")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a database");
    }
    SI_WizVovov &h = open();
    EXPECT_FALSE(h.SSCommand1.at(0)->isEnabled());
    EXPECT_TRUE(h.isVisible());
}

TEST_F(SI_WizVovovTest, ButtonsOpenTheirScreensByName) {
    SI_WizVovov &h = open();
    EXPECT_EQ(h.windowTitle(), U("鑑定評価書ＴＸＴ授受ナビ"));
    EXPECT_EQ(h.SSCommand1.at(49)->text(), U("　Ｑｖ標準書式　TXT出力"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("[評価書作成]-[表題入力]を登録してください。"));
        h.SSCommand1_Click(0);
        EXPECT_TRUE(boxes.allAnswered());
    }
    title(13, 101);
    for (int i : {0, 37, 49, 50})
        h.SSCommand1_Click(i);
    QStringList names;
    for (const ScreenOpenRequest &r : opened)
        names << r.screen;
    EXPECT_EQ(names, QStringList({U("SI_OPT_13_INPUT_HYOKA"), U("KAN_HIJUN_FD"), U("SI_WizVovovExport"),
                                  U("SI_WizVovovInport")}));
    EXPECT_EQ(opened[2].args.value(0).value<QObject *>(), &h);
}

TEST_F(SI_WizVovovTest, SettingsAreReloadedAfterTheDialogEvenWhenCancelled) {
    SI_WizVovov &h = open();
    gtSettings().SummaryStyleNo = 3;
    h.SSCommand1_Click(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, U("SI_SET_1"));
    EXPECT_TRUE(opened[0].modal);
    EXPECT_EQ(opened[0].args, QVariantList({0, 0}));
    EXPECT_EQ(gtSettings().SummaryStyleNo, 6);
}

TEST_F(SI_WizVovovTest, ClosingRefreshesTheMainMenuAndGoesBackToIt) {
    FakeMainMenu menu;
    RegisterLoadedForm(&menu, U("SI_MENU1"));
    int shown = 0;
    const MainMenuShower previous = SetMainMenuShower([&] { ++shown; });
    open().HubToolbarCommand(U("ID_戻る"));
    SetMainMenuShower(previous);
    ForgetLoadedForm(&menu);
    EXPECT_EQ(menu.redisplays, 1);
    EXPECT_EQ(shown, 1);
}

} // namespace wiz_vovov_export_test
} // namespace doza

#include "SI_WizVovovExportTest.moc"
