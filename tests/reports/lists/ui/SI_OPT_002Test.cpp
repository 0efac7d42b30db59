#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <optional>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/IncomeListFixture.h"
#include "reports/lists/IncomeListStore.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/ui/SI_OPT_002.h"
#include "reports/output/RecordingSink.h"
#include "settings/ui/frmListBox.h"
#include "common/Context.h"
#include "common/PickList.h"
#include <QListWidget>
#include "support/ListCover.h"
#include "support/LayoutCheck.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"

namespace doza::test {
namespace si_opt_002_test {

using namespace incomelist;

class SI_OPT_002Test : public IncomeListFixture {
protected:
    void SetUp() override {
        IncomeListFixture::SetUp();
        RecordPrinterAndPreview(true);
        addCase(U("D"), 1, lot(U("A"), 1), {{6, 10, 500000}}, {{U("構造１"), U("その他")}});
        addCase(U("D"), 2, lot(U("B"), 2));
        ReturnToMenu(SI_OPT_002::kFormName) = [this] { ++menuShown; };
    }
    void TearDown() override {
        SetFileDialogHandler({});
        ReturnToMenu(SI_OPT_002::kFormName) = {};
        UnloadAllForms();
        ResetFormFactories();
        IncomeListFixture::TearDown();
    }
    SI_OPT_002 *open() {
        RegisterSI_OPT_002();
        EXPECT_TRUE(DispFormByName(U("SI_OPT_002")));
        for (QWidget *w : LoadedForms())
            if (auto *s = qobject_cast<SI_OPT_002 *>(w))
                return s;
        ADD_FAILURE() << "SI_OPT_002 not open";
        return nullptr;
    }
    // Opened, shown and the active window, as the user has it.
    SI_OPT_002 *openActive() {
        SI_OPT_002 *s = open();
        if (!s)
            return nullptr;
        s->show();
        QApplication::setActiveWindow(s->window());
        QCoreApplication::processEvents();
        return s;
    }
    static void tool(SI_OPT_002 *s, const char *id) {
        QAction *a = s->tool(U(id));
        ASSERT_TRUE(a) << id;
        a->trigger();
    }
    static QString ticks(SI_OPT_002 *s) {
        QString out;
        for (int r = 1; r <= s->grid().MaxRows(); ++r)
            out += s->grid().GetText(kColTick, r).isEmpty() ? U("_") : s->grid().GetText(kColTick, r);
        return out;
    }
    int menuShown = 0;
};

TEST_F(SI_OPT_002Test, OpensFillsTicksByUseAndKeepsItsInputsWhenClosed) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(FileExists(IncomeStorePath()));
    ASSERT_EQ(s->grid().MaxRows(), 2);
    EXPECT_EQ(s->grid().GetText(kColLotNo, 2), U("B"));
    s->resize(kLayoutScreen);
    for (const LayoutIssue &issue : CheckLayout(s))
        ADD_FAILURE() << issue.describe().toStdString();

    s->grid().SetText(kColUse, 1, U("住宅"));
    s->grid().SetText(kColUse, 2, U("商業"));
    s->Option1[1]->click();
    EXPECT_EQ(ticks(s), U("01"));
    EXPECT_EQ(s->UseHint(), U("商業"));
    tool(s, "ID_選択の反転");
    EXPECT_EQ(ticks(s), U("10"));
    s->grid().SetSelBlock(GridBlock(5, 2, 9, 2));
    tool(s, "ID_選択ON");
    EXPECT_EQ(ticks(s), U("11"));
    tool(s, "ID_全OFF");
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("チェックしたい宅地に印をつけて下さい"));
        tool(s, "ID_収益チェック");
    }
    // ID_クリア answered with Cancel changes nothing.
    s->grid().SetSelBlock(GridBlock(kColUse, 1, kColUse, 2));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("指定した範囲の内容をクリアしても良いですか？"));
        tool(s, "ID_クリア");
    }
    EXPECT_EQ(s->grid().GetText(kColUse, 2), U("商業"));

    s->ImNumber1[0]->setText(U("5"));
    s->ImNumber1[1]->setText(U("7"));
    s->ImText1[2]->setText(U("東町"));
    s->ImText1[0]->setText(U("第１"));
    s->ImText1[1]->setText(U("鈴木"));
    s->grid().SetText(kColExpected, 1, U("400000"));
    s->grid().SetText(kColActualStructure, 1, U("木造"));
    tool(s, "ID_戻る");
    EXPECT_EQ(menuShown, 1);
    EXPECT_TRUE(LoadedForms().isEmpty());
    EXPECT_EQ(ReadIni(U("SI_OPT_002"), U("市区町村コード"), WorkFolderVovovIni()), U("7"));
    EXPECT_EQ(ReadIni(U("SI_OPT_002"), U("市区町村名"), WorkFolderVovovIni()), U("東町"));

    // Opened again: the header, the use class, the uses, the typed structure and the expected price are back.
    s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ImNumber1[0]->text(), U("5"));
    EXPECT_EQ(s->ImNumber1[1]->text(), U("7"));
    EXPECT_EQ(s->ImText1[0]->text(), U("第１"));
    EXPECT_EQ(s->ImText1[1]->text(), U("鈴木"));
    EXPECT_TRUE(s->Option1[1]->isChecked());
    EXPECT_EQ(ticks(s), U("01"));
    EXPECT_EQ(s->grid().GetText(kColActualStructure, 1), U("木造"));
    EXPECT_EQ(s->grid().GetText(kColExpected, 1), U("400000"));
    EXPECT_EQ(s->grid().GetText(kColExpectedShare, 1), U("125"));

    // The reload shows the case's structure again; the expected price comes back from the store.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("表をクリアして再読込を行います。\n見込価格もクリアしますが良いですか？"));
        s->CSCmdBtn1[0]->click();
    }
    EXPECT_EQ(s->grid().GetText(kColActualStructure, 1), U("その他"));
    EXPECT_EQ(s->grid().GetText(kColExpected, 1), U("400000"));
    EXPECT_EQ(s->ImText1[0]->text(), U("第１"));
}

// Typing past what the store keeps stops at 16 characters for 所属分科会 and 20 for 評価員名; what was typed
// comes back whole after closing and opening again.
TEST_F(SI_OPT_002Test, TypedHeaderTextsStopAtWhatTheStoreKeeps) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    const QString longText = QString(25, QChar(0x5206)); // 分 × 25
    const struct {
        QLineEdit *edit;
        int kept;
    } inputs[] = {{s->ImText1[0], 16}, {s->ImText1[1], 20}};
    for (const auto &in : inputs) {
        for (const QChar c : longText) { // typed key by key
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(in.edit, &key);
        }
        EXPECT_EQ(in.edit->text(), longText.left(in.kept));
    }
    tool(s, "ID_戻る");
    s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ImText1[0]->text(), longText.left(16));
    EXPECT_EQ(s->ImText1[1]->text(), longText.left(20));
}

// ID_記憶 of one 商業 cell and ID_貼り付け over rows 1 and 2 of column 2 fill both; with neither use chosen the
// check gets no use hint.
TEST_F(SI_OPT_002Test, CopiedUsePastesOverTheSelectedRows) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    g.SetText(kColUse, 2, U("商業"));
    g.SetSelBlock(GridBlock(kColUse, 2, kColUse, 2));
    tool(s, "ID_記憶");
    g.SetSelBlock(GridBlock(kColUse, 1, kColUse, 2));
    tool(s, "ID_貼り付け");
    EXPECT_EQ(g.GetText(kColUse, 1), U("商業"));
    EXPECT_EQ(g.GetText(kColUse, 2), U("商業"));
    s->Option1[0]->setAutoExclusive(false);
    s->Option1[1]->setAutoExclusive(false);
    s->Option1[0]->setChecked(false);
    s->Option1[1]->setChecked(false);
    EXPECT_EQ(s->UseHint(), QString());
}

// Enter in the list works the figures of the active row again.
TEST_F(SI_OPT_002Test, EnterInTheListWorksTheActiveRowsFigures) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    GridModel &g = s->grid();
    g.SetText(kColExpected, 1, U("400000"));
    g.SetActiveCell(kColExpected, 1);
    EXPECT_NE(g.GetText(kColExpectedShare, 1), U("125"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(s->vaSpread1, &enter);
    EXPECT_EQ(g.GetText(kColExpectedShare, 1), U("125"));
}

// Enter walks the header inputs into the grid; activation focuses 県ｺｰﾄﾞ while it is 0, else the municipality
// code; a pick-list choice reads the code from the line's last five characters only.
TEST_F(SI_OPT_002Test, EnterActivationAndPickListChoicesMoveTheFocus) {
    SI_OPT_002 *s = openActive();
    ASSERT_TRUE(s);
    QWidget *frame = s->window();
    auto focused = [] { return QApplication::focusWidget(); };

    for (const auto &[code, expected] : {std::pair{"0", 0}, std::pair{"5", 1}}) {
        s->ImNumber1[0]->setText(U(code));
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(frame);
        QCoreApplication::processEvents();
        EXPECT_EQ(focused(), s->ImNumber1[size_t(expected)]) << code;
    }

    const std::pair<QWidget *, QWidget *> steps[] = {
        {s->ImNumber1[0], s->ImNumber1[1]}, {s->ImNumber1[1], s->ImText1[0]}, {s->ImText1[2], s->ImText1[0]},
        {s->ImText1[0], s->ImText1[1]},     {s->ImText1[1], s->vaSpread1},
    };
    for (const auto &[from, to] : steps) {
        from->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &enter);
        EXPECT_EQ(focused(), to) << from->objectName().toStdString();
    }

    const std::pair<const char *, const char *> lines[] = {
        {"東京都              00013", "13"}, {"北海道        1", "1"}, {"12345  北海道", "0"}, {"神奈川県", "0"}};
    for (const auto &[line, code] : lines) {
        s->ImText1[0]->setFocus();
        s->ImNumber1[0]->setFocus(); // the prefecture list serves it
        s->pr_fmListBox_ListEnter(U(line));
        EXPECT_EQ(Val(s->ImNumber1[0]->text()), Val(U(code))) << line;
        EXPECT_EQ(focused(), s->ImText1[0]) << line;
    }
    s->ImNumber1[1]->setFocus();
    s->pr_fmListBox_ListEnter(U("千代田区            00101"));
    EXPECT_EQ(s->ImNumber1[1]->text(), U("101"));
    EXPECT_EQ(s->ImText1[2]->text(), U("千代田区"));
    EXPECT_EQ(focused(), s->ImText1[0]);
}

// Each header input with a list opens it beside itself, teal, filled from its own master of the prefecture
// (missing here: the list stays empty), sized by the input; the municipality name has none.
TEST_F(SI_OPT_002Test, EachPickListServesItsInputFromItsMaster) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    folders().gszCaseMasterPath = path(U("MST"));
    s->ImNumber1[0]->setText(U("5"));
    struct Input {
        QLineEdit *input;
        const char *master;
    };
    const Input inputs[] = {{s->ImNumber1[0], "MST_002.MDB"},
                            {s->ImNumber1[1], "MST_003_05.MDB"},
                            {s->ImText1[0], "MST_005_05.MDB"},
                            {s->ImText1[1], "MST_004_05.MDB"}};
    std::vector<QSize> sizes;
    for (const Input &i : inputs) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(i.input, &in);
        frmListBox *list = s->listBox();
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->isVisible()) << i.master;
        EXPECT_EQ(pickList().gszMdbPath, path(U("MST/") + U(i.master)));
        EXPECT_EQ(pickList().gszPickListCaller, U("SI_OPT_002"));
        EXPECT_EQ(list->ListBackColor(), qRgb(0, 128, 128));
        EXPECT_EQ(list->List1()->count(), 0);
        // Beside its input, whatever it covers there (an empty list in the room of its hint).
        test::ExpectListNextTo(list, QRect(i.input->mapToGlobal(QPoint(0, 0)), i.input->size()));
        sizes.push_back(QSize(list->width(), list->AskedHeight()));
    }
    // Heights 3840, 5500, 3840, 3840 twips asked (the widths asked, 1200 to 1700, all take the list's least width).
    EXPECT_EQ(sizes[0].height(), sizes[2].height());
    EXPECT_GT(sizes[1].height(), sizes[0].height());
    EXPECT_EQ(sizes[2], sizes[3]);

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(s->ImText1[2], &in);
    EXPECT_FALSE(s->listBox()->isVisible());

    // Clearing the municipality code by typing empties its name too; clearing the name leaves the code.
    s->ImNumber1[1]->setText(U("101"));
    s->ImText1[2]->setText(U("千代田区"));
    Q_EMIT s->ImText1[2]->textEdited(QString());
    EXPECT_EQ(s->ImNumber1[1]->text(), U("101"));
    Q_EMIT s->ImNumber1[1]->textEdited(QString());
    EXPECT_EQ(s->ImText1[2]->text(), QString());
    EXPECT_TRUE(s->windowState() & Qt::WindowMaximized);
}

// Tokyo's municipalities in the case-master folder.
static void makeCityMaster(const QString &folder) {
    QDir().mkpath(folder);
    Database cities;
    Create_MasterDB(5, 40, folder + U("/MST_003_13.MDB"), cities);
    InsertRows(folder + U("/MST_003_13.MDB"), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
               {{1.0, 101.0, U("千代田区")}, {2.0, 102.0, U("中央区")}, {3.0, 104.0, U("新宿区")}});
}

// The user clicks 新宿区 in the municipality list and OK; the screen, active again once the list hides, keeps
// the focus the pick gave, so the list is not offered again with its first row highlighted for a second OK
// to write 千代田区 over the choice. A typed code takes its name from the master when it leaves the input
// (Enter or Tab); a code the master lacks leaves no stale name beside it. Both reach "Vovov.ini".
TEST_F(SI_OPT_002Test, APickIsKeptAndATypedCodeTakesItsName) {
    folders().gszCaseMasterPath = path(U("MST"));
    makeCityMaster(path(U("MST")));
    SI_OPT_002 *s = openActive();
    ASSERT_TRUE(s);
    QWidget *frame = s->window();
    s->ImNumber1[0]->setText(U("13"));
    s->ImNumber1[1]->setFocus();
    frmListBox *list = s->listBox();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->List1()->count(), 3);
    QApplication::setActiveWindow(list);
    QCoreApplication::processEvents();
    list->List1()->setCurrentRow(2);
    list->cmdOK()->click();
    QApplication::setActiveWindow(frame);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s->ImText1[0]);
    EXPECT_NE(pickList().gszMdbPath, path(U("MST/MST_003_13.MDB")));
    if (list->isVisible())
        list->cmdOK()->click(); // what the list now serves is 所属分科会's
    EXPECT_EQ(s->ImNumber1[1]->text(), U("104"));
    EXPECT_EQ(s->ImText1[2]->text(), U("新宿区"));
    // Back in the code, its list opens on 新宿区: OK without a choice keeps it.
    s->ImNumber1[1]->setFocus();
    ASSERT_TRUE(list->isVisible());
    list->cmdOK()->click();
    EXPECT_EQ(s->ImNumber1[1]->text(), U("104"));
    EXPECT_EQ(s->ImText1[2]->text(), U("新宿区"));

    const auto type = [](QWidget *w, int key, const QString &text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::processEvents();
    };
    struct Typed {
        const char *code;
        int key;
        const char *name;
    };
    for (const Typed &t : {Typed{"102", Qt::Key_Return, "中央区"}, Typed{"101", Qt::Key_Tab, "千代田区"},
                           Typed{"999", Qt::Key_Return, ""}, Typed{"104", Qt::Key_Tab, "新宿区"}}) {
        s->ImNumber1[1]->setFocus();
        s->ImNumber1[1]->selectAll();
        for (const QChar c : U(t.code))
            type(s->ImNumber1[1], Qt::Key_0 + c.digitValue(), QString(c));
        type(s->ImNumber1[1], t.key);
        EXPECT_EQ(s->ImNumber1[1]->text(), U(t.code));
        EXPECT_EQ(s->ImText1[2]->text(), U(t.name)) << t.code;
        EXPECT_NE(QApplication::focusWidget(), s->ImNumber1[1]) << t.code;
    }
    tool(s, "ID_戻る");
    EXPECT_EQ(ReadIni(U("SI_OPT_002"), U("市区町村コード"), WorkFolderVovovIni()), U("104"));
    EXPECT_EQ(ReadIni(U("SI_OPT_002"), U("市区町村名"), WorkFolderVovovIni()), U("新宿区"));
}

// Closed, the screen lives on until its deletion runs: a focus that still reaches one of its inputs (an
// activation queued before the close) opens no list.
TEST_F(SI_OPT_002Test, AFocusAfterTheCloseDoesNothing) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    const QPointer<SI_OPT_002> closed(s);
    tool(s, "ID_戻る");
    ASSERT_TRUE(closed);
    EXPECT_EQ(s->listBox(), nullptr);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(s->ImNumber1[0], &focusIn);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(s->ImNumber1[0], &enter);
    EXPECT_EQ(s->listBox(), nullptr);
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_OPT_002Test, PrintsPreviewsAndWritesThePdfOfTheTickedRows) {
    SI_OPT_002 *s = open();
    ASSERT_TRUE(s);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("印刷したい宅地に印をつけて下さい"));
        tool(s, "ID_プレビュー");
    }
    EXPECT_TRUE(recordedJobs().empty());
    s->ImText1[0]->setText(U("第２"));
    tool(s, "ID_全ON");
    tool(s, "ID_プレビュー");
    ASSERT_EQ(recordedJobs().size(), 1u);
    EXPECT_EQ(recordedJobs()[0].mode, kPrintPreview);
    EXPECT_EQ(recordedJobs()[0].pages.size(), 1u);
    EXPECT_EQ(s->Text1->text(), U("印刷終了しました！"));
    ExpectOnlyFormFieldsFilled();
    ClearRecordedJobs();
    // The store was written before the output.
    {
        IncomeListHeader header;
        GridModel other;
        SetUpIncomeGrid(other);
        LoadIncomeList(header, other, true, false);
        EXPECT_EQ(header.subcommittee, U("第２"));
    }

    std::optional<QString> answer;
    SetFileDialogHandler([&answer](const FileDialogRequest &) { return answer; });
    tool(s, "ID_PDF出力");
    EXPECT_TRUE(recordedJobs().empty());

    // A real PDF through the built-in writer.
    SetPageSinkFactory(kPrintPdf, {});
    answer = path(U("収益.pdf"));
    MsgBoxResponder boxes;
    boxes.answer(vbNo, U("ＰＤＦファイルを作成しました。"));
    tool(s, "ID_PDF出力");
    ASSERT_TRUE(QFileInfo(path(U("収益.pdf"))).size() > 0);
    if (QStandardPaths::findExecutable(U("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(U("pdftotext"), {path(U("収益.pdf")), U("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(U("収益価格算定内訳一覧表"))) << text.toStdString();
    EXPECT_TRUE(text.contains(U("第２分科会"))) << text.toStdString();
}

} // namespace si_opt_002_test
} // namespace doza::test
