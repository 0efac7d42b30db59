/*
 * Drives the table-exchange wizard the way a user does, with button clicks, grid edits and list
 * signals, and then checks the target databases, the calling editor's record and the saved ini
 * choices. Sources are written into the fixture's folders, Prepare() picks the kind of data and
 * the first page, and CmdOK does the copying. Pages are counted from 0, so currentStep() 2 is the
 * page called STEP 3. Message boxes are answered through MsgBoxResponder, whose expected text has
 * to be queued before the click that raises it. The last test puts both wizards through the same
 * checks of their filter lists.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/TableExchangeFixture.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "appraisal/tables/ui/SI_WizHijun.h"
#include "appraisal/tables/ui/SI_WizHijunAll.h"
#include "cases/calc/JitenPeriod.h"
#include "common/IniFiles.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {
namespace {

class SI_WizHijunTest : public test::TableExchangeFixture {
protected:
    void TearDown() override {
        // The caller name is global and outlives the forms: the editor command test leaves
        // "SI_HJN" in it. Emptying it here keeps that name from reaching the next test.
        gszCallerName().clear();
        TableExchangeFixture::TearDown();
    }
};

// The main road through the pages: STEP 2 preset, STEP 3 lists the source, a row unmarked, a name mapped on
// STEP 4, 開始 copies, ｷｬﾝｾﾙ closes and writes the choices.
TEST_F(SI_WizHijunTest, WalksThePagesAndCopiesTheMarkedTables) {
    const QString kihon = folder(U("kihon"));
    const QString work = folder(U("0001"));
    makeTable(kihon, U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 2, 2);
    makeTable(kihon, U("住宅"), 1, U("2027標準"), U("環境条件"), 3, U("日照"), 1, 1);
    makeTable(kihon, U("商業"), 3, U("旧標準"), U("街路条件"), 1, U("道路幅員"), 1, 1);
    // The target gets a table of its own so that STEP 4 has a name to offer: 自社 is the single
    // entry of the drop-down in grid2 below.
    makeTable(work, U("工業"), 7, U("自社"), U("街路条件"), 1, U("道路幅員"), 1, 1);

    HijunTable editor;
    SI_WizHijun form;
    form.Prepare(0, &editor);
    EXPECT_EQ(workFile().gvBatchMode, 1);
    // Preparing with a given kind skips the first page. Index 1 is the page the title calls Step
    // 2/5, and the tick of the kind is set and locked.
    EXPECT_EQ(form.currentStep(), 1);
    EXPECT_EQ(form.windowTitle(), U("比準表・要因項目データ授受ウィザード　 Step 2/5"));
    EXPECT_EQ(form.lblTitle->text(), U("比準表データ授受"));
    EXPECT_TRUE(form.Check1[0]->isChecked());
    EXPECT_FALSE(form.Check1[0]->isEnabled());
    EXPECT_TRUE(form.SSOption1[0]->isChecked());
    EXPECT_TRUE(form.SSOption1[1]->isEnabled());

    form.CmdNext->click();
    ASSERT_EQ(form.currentStep(), 2);
    ASSERT_EQ(form.grid1.MaxRows(), 3);
    EXPECT_EQ(form.grid1.GetText(3, 3), U("旧標準"));
    // The 3 is the number stored with 環境条件, the second 住宅 table; that table's district number is
    // 1, so the two columns cannot be mixed up unnoticed.
    EXPECT_EQ(form.grid1.GetText(7, 2), U("3"));
    EXPECT_FALSE(form.grid1.ColHidden(5));
    // Three source rows make two lines here because both 2027標準 tables share one. Unmarking row 3,
    // the one 旧標準 table, therefore takes a whole line away and leaves 1.
    EXPECT_EQ(form.grid2.MaxRows(), 2);
    // Entered as a user edit, and grid2 has to follow at once, without a page change in between.
    form.grid1.SetTextFromUser(1, 3, U("0"));
    EXPECT_EQ(form.grid2.MaxRows(), 1);

    form.CmdNext->click();
    ASSERT_EQ(form.currentStep(), 3);
    EXPECT_EQ(form.grid2.ComboItems(3, 1), QStringList{U("自社")});
    form.grid2.SetTextFromUser(3, 1, U("自社"));
    form.CmdNext->click();
    EXPECT_FALSE(form.CmdNext->isEnabled());

    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("完了しました。"));
    form.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    // One 自社 table was in the work file from the start and the two 2027標準 tables arrive under that
    // name, so 1 + 2 = 3. The unmarked 商業 table must not arrive at all.
    EXPECT_EQ(scalar(hjn(work), U("SELECT Count(*) FROM 主テーブル WHERE 比準表名 = '自社'")).toInt(), 3);
    EXPECT_EQ(scalar(hjn(work), U("SELECT Count(*) FROM 主テーブル WHERE 用途区域 = '商業'")).toInt(), 0);
    // The editor handed to Prepare() is given the name used in the target, not the source's
    // 2027標準.
    EXPECT_EQ(editor.ImText1[3], U("自社"));
    EXPECT_TRUE(form.CmdOK->isVisibleTo(&form));
    EXPECT_TRUE(form.CmdCancel->isEnabled());

    form.CmdCancel->click();
    EXPECT_EQ(workFile().gvBatchMode, 0);
    EXPECT_EQ(ReadIni(U("SI_WizHijun"), U("SSOption1"), work + U("/Vovov.ini")), U("0"));
}

// Without a work file another file is the only source; 開始 without a chosen file stops on STEP 2, and a
// chosen file's sets arrive in the basic master. The filter's drop list offers the source's names.
TEST_F(SI_WizHijunTest, AnotherFileMustBeChosenBeforeStarting) {
    exec(CataloguePath(), U("INSERT INTO 主テーブル (行番号, タイトル, 年) VALUES (2, '作業B', 0)"));
    makeSet(folder(U("0002")), 4, U("住宅"), U("S"), 1, {U("v")});
    makeSet(folder(U("0002")), 4, U("住宅"), U("T"), 1, {U("w")});
    // Pointing the work path at the basic master's folder is how the state without a work file is
    // made. Option 0 would then copy the folder onto itself; it is disabled and option 2 is
    // preselected.
    workFile().gszWorkPath = KihonFolder();

    SI_WizHijun form;
    form.Prepare(4, nullptr);
    EXPECT_FALSE(form.SSOption1[0]->isEnabled());
    EXPECT_TRUE(form.SSOption1[2]->isChecked());
    EXPECT_TRUE(form.grid1.ColHidden(4));
    ASSERT_EQ(form.Combo1_1->count(), 2);

    // Jumping to the last page leaves Combo1_1 untouched, so the check under test is the one CmdOK
    // makes itself. It has to return to index 1, where the file can be chosen.
    form.GoToStep(4);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("読み込み元のファイル選択行が指定されていません。"));
    form.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(form.currentStep(), 1);

    form.Combo1_1->setCurrentIndex(1);
    form.CmdNext->click();
    ASSERT_EQ(form.grid1.MaxRows(), 2);
    QFocusEvent focus(QEvent::FocusIn);
    // The form has not been shown, so the focus arrives as a sent event. For the same reason
    // isVisibleTo() is asked: it tells whether the list would appear with its form, where
    // isVisible() would be false.
    QApplication::sendEvent(form.ImText1[3], &focus);
    ASSERT_TRUE(form.List1->isVisibleTo(&form));
    ASSERT_EQ(form.List1->count(), 2);
    Q_EMIT form.List1->itemClicked(form.List1->item(1));
    EXPECT_EQ(form.ImText1[3]->text(), U("T"));
    form.CSCmdBtn1[2]->click(); // 抽出
    ASSERT_EQ(form.grid1.MaxRows(), 1);

    form.GoToStep(4);
    boxes.answer(vbOK, U("完了しました。"));
    form.CmdOK->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(setItem(KihonFolder(), 4, U("住宅"), U("T"), 1).toString(), U("w"));
    EXPECT_EQ(setItem(KihonFolder(), 4, U("住宅"), U("S"), 1).toString(), U("<none>"));
    // QDialog's own close handling calls reject() only while the dialog is visible, so a hidden
    // form would not go through the same path as the close box.
    form.show(); // the close box
    form.close();
    EXPECT_EQ(ReadIni(U("SI_WizHijun"), U("比準表名"), KihonFolder() + U("/Vovov.ini")), U("T"));
}

// "データ授受..." of the comparison-table editor opens the wizard on its own record: afterwards the editor shows
// the last table copied.
TEST_F(SI_WizHijunTest, EditorCommandCopiesThroughTheEditor) {
    makeTable(folder(U("kihon")), U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 2, 2);
    RegisterSI_WizHijun();
    SI_HJN_1 editor;
    editor.Prepare({});
    QAction *command = editor.tool(U("ID_データ授受"));
    ASSERT_TRUE(command->isEnabled());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("完了しました。"));
    bool shown = false;
    // trigger() does not return while the modal wizard is open. The steps are queued first and run
    // inside the wizard's event loop; the final click on CmdCancel ends that loop.
    QTimer::singleShot(0, &editor, [&] {
        auto *wizard = qobject_cast<SI_WizHijun *>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        shown = wizard->Check1[0]->isChecked();
        // Index 2 is entered before the jump to the end because the source tables are listed
        // there.
        wizard->GoToStep(2);
        wizard->GoToStep(4);
        wizard->CmdOK->click();
        wizard->CmdCancel->click();
    });
    command->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(gszCallerName(), U("SI_HJN"));
    EXPECT_EQ(workFile().gvBatchMode, 0);
    EXPECT_EQ(editor.ImText1[2]->text(), U("道路幅員"));
    EXPECT_EQ(scalar(hjn(folder(U("0001"))), U("SELECT Count(*) FROM 見出しテーブル")).toInt(), 2);
    editor.close();
}

// A wizard shown on STEP 3, with its two filter inputs and their drop list.
struct WizStep3 {
    // Owns the widgets the raw pointers below refer to, so those are valid only as long as this
    // form lives.
    std::unique_ptr<QDialog> form;
    QLineEdit *district = nullptr; // 用途区分
    QLineEdit *name = nullptr;     // 比準表名
    QListWidget *list = nullptr;
};

// STEP 3 of both wizards over a basic master that holds no table yet: each filter's drop list names the
// screen that keeps its entries; the note goes once a table is there.
TEST_F(SI_WizHijunTest, EmptyFilterListsOfBothWizardsNameTheScreensThatKeepThem) {
    const QString kihon = folder(U("kihon"));
    CreateDb_SI_HJN(hjn(kihon));
    const struct {
        const char *wizard;
        std::function<WizStep3()> open;
    } wizards[] = {
        {"SI_WizHijun",
         [] {
             auto form = std::make_unique<SI_WizHijun>();
             form->Prepare(0, nullptr);
             form->GoToStep(2);
             // The plain pointer is taken before the move: the braces are evaluated from left to
             // right, so form is already empty when the later members are read.
             auto *f = form.get();
             return WizStep3{std::move(form), f->ImText1[2], f->ImText1[3], f->List1};
         }},
        {"SI_WizHijunAll",
         [] {
             auto form = std::make_unique<SI_WizHijunAll>();
             form->Prepare(-1);
             form->CmdNext->click();
             form->CmdNext->click();
             EXPECT_EQ(form->page(), 2);
             auto *f = form.get();
             return WizStep3{std::move(form), f->ImText1[2], f->ImText1[3], f->List1};
         }},
    };
    // Gives the text of the note only while the list reports that it shows one. A label that still
    // exists but is switched off counts as no note, which is what the "" checks after makeTable
    // rely on.
    const auto hintOf = [](const WizStep3 &s) {
        const auto *label = s.list->findChild<QLabel *>(U("EmptyHint"));
        return (ListShowsEmptyHint(s.list) && label ? label->text() : QString()).toStdString();
    };
    const auto focus = [](QWidget *w) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w, &in);
    };
    for (const auto &w : wizards) {
        SCOPED_TRACE(w.wizard);
        // The first round leaves a table in the basic master, so the database is made anew;
        // otherwise the second wizard would start with filled lists.
        QFile::remove(hjn(kihon));
        CreateDb_SI_HJN(hjn(kihon));
        WizStep3 s = w.open();
        focus(s.district);
        ASSERT_TRUE(s.list->isVisibleTo(s.form.get()));
        EXPECT_EQ(s.list->count(), 0);
        EXPECT_EQ(hintOf(s), "※このリストは未登録です。「比準表作成」で登録してください。");
        focus(s.name);
        ASSERT_TRUE(s.list->isVisibleTo(s.form.get()));
        EXPECT_EQ(s.list->count(), 0);
        EXPECT_EQ(hintOf(s), "※このリストは未登録です。「比準表作成」で登録してください。");

        // The table is added while the wizard stays open. The next focus must read the source
        // again, turning 0 entries with a note into 1 entry without it.
        makeTable(kihon, U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 2, 2);
        focus(s.district);
        EXPECT_EQ(s.list->count(), 1);
        EXPECT_EQ(hintOf(s), "");
        focus(s.name);
        EXPECT_EQ(s.list->count(), 1);
        EXPECT_EQ(hintOf(s), "");
        s.form->reject();
    }

    // Another file not chosen yet, as from the basic master's own editor before any work file exists.
    SI_WizHijun form;
    form.Prepare(0, nullptr);
    form.SSOption1[2]->click();
    form.GoToStep(2);
    focus(form.ImText1[3]);
    ASSERT_TRUE(form.List1->isVisibleTo(&form));
    // hintOf() reads nothing but the list, so a null form is enough here and the local form keeps
    // its own widgets.
    EXPECT_EQ(hintOf({nullptr, form.ImText1[2], form.ImText1[3], form.List1}),
              "※このリストは未登録です。「比準表作成」で登録してください。");
    form.reject();
}

} // namespace
} // namespace doza
