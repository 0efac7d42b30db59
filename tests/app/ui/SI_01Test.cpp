#include "app/ui/SI_01.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

#include "../MenuFixture.h"
#include "../TitleMasters.h"
#include "app/ui/MDI.h"
#include "app/ui/SI_MENU1.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "support/ListCover.h"
#include "settings/SettingsFormStore.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "settings/ChoiceMasters.h"
#include "storage/SettingsDb.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A form that opened the page and is shown again when it closes.
class Opener : public QWidget {
    Q_OBJECT
public:
    int shown = 0;
    Q_INVOKABLE void Disp() { ++shown; }
};

class SI_01Test : public test::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ResetTitleInfo();
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszLotCodePath = path("CODE");
        folders().gszLotMasterPath = path("LOTMST");
        for (const char *d : {"MASTER", "CODE", "LOTMST"})
            QDir().mkpath(path(d));
        Database catalogue;
        CreateDb_SI_FILE(QStringLiteral("si_file"), path("DATA/SI_FILE.MDB"), catalogue);
        makeEraMaster();
        RegisterSI_01();
        RegisterSI_MENU1();
    }
    void TearDown() override {
        // Closing the menu would open the work-file list.
        SetScreenOpener({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        // Later tests of other screens expect neither form to be registered.
        RegisterFormFactory(QStringLiteral("SI_01"), {});
        RegisterFormFactory(QStringLiteral("SI_MENU1"), {});
        ResetTitleInfo();
        MenuFixture::TearDown();
    }
    void makeEraMaster() { test::MakeEraMaster(path("MASTER/MST_001.MDB")); }
    void makeCode(int kind, int pref, const std::vector<std::pair<double, QString>> &rows) {
        test::MakeLotCodeMaster(path("CODE"), kind, pref, rows);
    }
    QVariant stored(const char *field) {
        QVariant v;
        WithOpenDatabase(work("SI_01.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 頁番号 = 1"), RecordsetType::Snapshot);
            if (!rs.IsEOF())
                v = rs.Value(U(field));
            rs.Close();
        });
        return v;
    }
    QVariant catalogue(const char *field) {
        QVariant v;
        WithOpenDatabase(path("DATA/SI_FILE.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 行番号 = 3"), RecordsetType::Snapshot);
            if (!rs.IsEOF())
                v = rs.Value(U(field));
            rs.Close();
        });
        return v;
    }
    static void key(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, k, m);
        QApplication::sendEvent(w, &press);
    }
    static void focusByUser(QWidget *w) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    static SI_01 *open(QWidget *caller = nullptr) {
        auto *page = qobject_cast<SI_01 *>(NewFormInstance(QStringLiteral("SI_01")));
        page->Disp(caller);
        QApplication::setActiveWindow(page);
        return page;
    }
    // A stored title row with the price point 令和8年1月 (issue date alike) and the codes given.
    static void saveTitleRow(double pref, double city, const QString &prefName = QString()) {
        EnsureTitlePage();
        TitlePageValues before;
        before.numbers = {2018, 8, 1, pref, city, 0, 2018, 8, 1, 1, 0, 0};
        before.texts[0] = U("令和");
        before.texts[1] = prefName;
        before.texts[6] = U("令和");
        ASSERT_TRUE(SaveTitleValues(before));
    }
    // A price point that passes the check on leaving.
    static void fillPricePoint(SI_01 *page) {
        page->ImNumber1[0]->setText(QStringLiteral("2018"));
        page->ImText1[0]->setText(U("令和"));
        page->ImNumber1[1]->setText(QStringLiteral("8"));
        page->ImNumber1[2]->setText(QStringLiteral("1"));
    }
};

TEST_F(SI_01Test, NewWorkFileOpensWithTodaysEraAndTheDefaultPrefecture) {
    makeCode(LotCodePrefecture, 0, {{1, U("北海道")}, {13, U("東京都")}});
    defaultInfo().gaSetteiPrefCode[0] = 13;
    SI_01 *page = open();
    EXPECT_EQ(page->windowTitle(), U("表題入力"));
    EXPECT_TRUE(QFile::exists(work("SI_01.MDB")));
    EXPECT_EQ(page->ImText1[0]->text(), U("令和"));
    EXPECT_EQ(page->ImNumber1[0]->text(), QStringLiteral("2018"));
    EXPECT_EQ(page->ImNumber1[1]->text(), QStringLiteral("8"));
    EXPECT_EQ(page->ImNumber1[2]->text(), QStringLiteral("1"));
    EXPECT_EQ(page->ImText1[6]->text(), U("令和"));
    EXPECT_EQ(page->ImNumber1[3]->text(), QStringLiteral("13"));
    EXPECT_EQ(page->ImText1[1]->text(), U("東京都"));
    // Default settings: both notes beside the issue fields, the second appraiser shown.
    EXPECT_FALSE(page->Label_No->isHidden());
    EXPECT_TRUE(page->Label_No->text().contains(U("発行番号")));
    EXPECT_FALSE(page->Label_Date->isHidden());
    EXPECT_FALSE(page->ImNumber1[11]->isHidden());
    EXPECT_TRUE(page->MsgPanel[0]->isHidden());
    // The defaults are not stored until the page is left.
    EXPECT_EQ(stored("価格年").toDouble(), 0);
    MsgBoxResponder boxes; // leaving must pass without a question
    page->close();
    EXPECT_EQ(stored("価格年").toDouble(), 8);
}

TEST_F(SI_01Test, LeavingChecksThePricePointThenSavesAndReturnsToTheMenu) {
    SI_01 *page = open();
    page->ImNumber1[1]->setText(QStringLiteral("0"));
    page->ImText1[3]->setText(U("令和８年度評価"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("価格時点を正しく入力してください。"));
        EXPECT_FALSE(page->close());
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_01")));
    EXPECT_TRUE(stored("タイトル").isNull() || stored("タイトル").toString().isEmpty());

    // 平成 has no 35th year: warned while editing and refused on leaving.
    page->ImText1[0]->setText(U("平成"));
    page->ImNumber1[1]->setText(QStringLiteral("35"));
    EXPECT_FALSE(page->MsgPanel[0]->isHidden());
    EXPECT_EQ(page->MsgPanel[0]->text(), U("注：和暦が正しくありません！"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("和暦が正しくありません。"));
        EXPECT_FALSE(page->close());
        EXPECT_TRUE(boxes.allAnswered());
    }

    fillPricePoint(page);
    EXPECT_TRUE(page->MsgPanel[0]->isHidden());
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    page->ImNumber1[4]->setText(QStringLiteral("201"));
    page->ImText1[2]->setText(U("堺市"));
    page->ImText1[7]->setText(U("鑑定一郎"));
    page->ImText1[8]->setText(U("大阪府堺市1-1   "));
    page->Combo1[0]->setCurrentText(U("不動産鑑定士"));
    QPointer<SI_01> alive(page);
    EXPECT_TRUE(page->close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_01")));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmListBox")));

    EXPECT_EQ(stored("タイトル").toString(), U("令和８年度評価"));
    EXPECT_EQ(stored("住所").toString(), U("大阪府堺市1-1   ")); // stored as entered
    EXPECT_EQ(stored("資格").toString(), U("不動産鑑定士"));
    EXPECT_EQ(catalogue("タイトル").toString(), U("令和８年度評価"));
    EXPECT_EQ(catalogue("和暦").toString(), U("令和"));
    EXPECT_EQ(catalogue("担当不動産鑑定士").toString(), U("鑑定一郎"));
    // The title globals and the caption follow the saved page.
    EXPECT_EQ(titleInfo().prefectureNo, 27);
    EXPECT_EQ(titleInfo().gdShikuNo, 201);
    EXPECT_TRUE(titleInfo().gszWorkFileTitle.contains(U("令和８年度評価")));
}

TEST_F(SI_01Test, AFormThatOpenedThePageIsShownAgainInsteadOfTheMenu) {
    Opener caller;
    SI_01 *page = open(&caller);
    fillPricePoint(page);
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    EXPECT_TRUE(page->close());
    EXPECT_EQ(caller.shown, 1);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
}

TEST_F(SI_01Test, TheMenuOpensThePageWhenThePrefectureIsMissing) {
    SI_MENU1 *menu = nullptr;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("表題入力にて県コードが未登録です。"));
        menu = SI_MENU1::Disp();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(menu, nullptr); // the menu closed for the title page
    auto *page = qobject_cast<SI_01 *>(FindLoadedForm(QStringLiteral("SI_01")));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->caller(), nullptr);

    fillPricePoint(page);
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    page->ImNumber1[4]->setText(QStringLiteral("201"));
    EXPECT_TRUE(page->close());
    QCoreApplication::processEvents();
    menu = qobject_cast<SI_MENU1 *>(FindLoadedForm(QStringLiteral("SI_MENU1")));
    ASSERT_NE(menu, nullptr);
    // Button 0 opens the page again now that it is registered.
    ASSERT_TRUE(menu->commandButton(0)->isEnabled());
    menu->commandButton(0)->click();
    QCoreApplication::processEvents();
    page = qobject_cast<SI_01 *>(FindLoadedForm(QStringLiteral("SI_01")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ImNumber1[4]->text(), QStringLiteral("201"));
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_TRUE(page->close());
}

// The page opens with the focus in 市区町村 and its list shown; a deactivation its own activation follows (the
// menu closing as the page opens, the window system's first activation) leaves the list shown, and coming back
// from another window shows the list of the input that has the focus again.
TEST_F(SI_01Test, TheListOfTheFocusedInputShowsWhenThePageOpens) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    makeCode(LotCodePrefecture, 0, {{27, U("大阪府")}});
    makeCode(LotCodeCity, 27, {{201, U("堺市")}, {202, U("岸和田市")}});
    defaultInfo().gaSetteiPrefCode[0] = 27;
    SI_01 *page = open();
    QApplication::processEvents();
    frmListBox *list = page->listBox();
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused, page->ImNumber1[4]) << focused->objectName().toStdString();
    EXPECT_TRUE(list->isVisible());
    // It covers no input or caption where room near the input spares them.
    test::ExpectNothingCoveredWhereRoomIs(list->List1(), list, focused);
    for (const bool backFromElsewhere : {false, true}) {
        SCOPED_TRACE(backFromElsewhere ? "back from another window" : "activation right after");
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(page, &deactivate);
        if (backFromElsewhere)
            QApplication::processEvents();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(page, &activate);
        QApplication::processEvents();
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(page->listIndex(), 4);
    }
    list->hide();
    UnloadAllForms();
    QCoreApplication::processEvents();
}

TEST_F(SI_01Test, PickListsFillTheNumberAndItsName) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    makeCode(LotCodeCity, 27, {{201, U("堺市")}, {202, U("岸和田市")}});
    SI_01 *page = open();
    page->ImNumber1[3]->setText(QStringLiteral("27"));

    // The municipality list follows the prefecture on the page.
    focusByUser(page->ImNumber1[4]);
    frmListBox *list = page->listBox();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(page->listIndex(), 4);
    ASSERT_EQ(list->List1()->count(), 2);
    list->List1()->setCurrentRow(1);
    list->Pick();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(page->ImNumber1[4]->text(), QStringLiteral("202"));
    EXPECT_EQ(page->ImText1[2]->text(), U("岸和田市"));
    EXPECT_TRUE(page->ImText1[3]->hasFocus()); // a municipality was chosen: on to the title

    // Enter after typing another code looks the name up.
    focusByUser(page->ImNumber1[4]);
    ASSERT_TRUE(list->isVisible());
    {
        // 逆登録 tells that the page registers nothing, and changes nothing.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("この項目は逆登録できません！"));
        list->cmdAdd(0)->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(page->ImNumber1[4]->text(), QStringLiteral("202"));
    }
    page->ImNumber1[4]->setText(QStringLiteral("201"));
    key(page->ImNumber1[4], Qt::Key_Return);
    EXPECT_EQ(page->ImText1[2]->text(), U("堺市"));

    // A text input hides the list; a field without a master shows none.
    focusByUser(page->ImNumber1[0]);
    EXPECT_TRUE(list->isVisible());
    focusByUser(page->ImText1[3]);
    EXPECT_FALSE(list->isVisible());
    focusByUser(page->ImNumber1[5]); // the addressee master is missing
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(page->listIndex(), -1);
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

// Master files that cannot be read are told with the error box, and the inputs keep what they show: the era names
// filled on opening (told once, the era list the focus opens then says nothing more), a pick, a code left or
// entered with Enter, and the list filled on every focus (told once while the master keeps failing).
static void spoil(const QString &file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a database");
}

TEST_F(SI_01Test, AnUnreadableEraMasterIsToldOnceWhenThePageOpens) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    EnsureTitlePage();
    TitlePageValues stored;
    stored.numbers = {2018, 8, 1, 0, 0, 0, 1988, 30, 4, 1, 0, 0};
    ASSERT_TRUE(SaveTitleValues(stored));
    spoil(LotCodePath(LotCodeEra, 0));
    SI_01 *page = nullptr;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        page = open();
        QApplication::processEvents();
        EXPECT_TRUE(boxes.allAnswered());
        focusByUser(page->ImNumber1[0]);
        focusByUser(page->ImNumber1[6]);
    }
    EXPECT_EQ(page->ImNumber1[0]->text(), QStringLiteral("2018"));
    EXPECT_EQ(page->ImText1[0]->text(), QString());
    EXPECT_FALSE(page->listBox()->isVisible());
    fillPricePoint(page);
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

TEST_F(SI_01Test, AnUnreadableMunicipalityMasterIsToldAndTheInputsKeepWhatTheyShow) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    makeCode(LotCodeCity, 27, {{201, U("堺市")}, {202, U("岸和田市")}});
    const QString master = LotCodePath(LotCodeCity, 27);
    const QString kept = path("city.mdb");
    ASSERT_TRUE(QFile::copy(master, kept));
    SI_01 *page = open();
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    frmListBox *list = page->listBox();
    focusByUser(page->ImNumber1[4]);
    ASSERT_TRUE(list->isVisible());
    list->List1()->setCurrentRow(0);
    list->Pick();
    ASSERT_EQ(page->ImText1[2]->text(), U("堺市"));
    auto expectKept = [&] {
        EXPECT_EQ(page->ImNumber1[4]->text(), QStringLiteral("201"));
        EXPECT_EQ(page->ImText1[2]->text(), U("堺市"));
    };
    // A pick.
    focusByUser(page->ImNumber1[4]);
    ASSERT_TRUE(list->isVisible());
    list->List1()->setCurrentRow(1);
    spoil(master);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        list->Pick();
        EXPECT_TRUE(boxes.allAnswered());
    }
    expectKept();
    // Told once: the list on focus and a code left say nothing more while the master keeps failing.
    {
        MsgBoxResponder boxes;
        focusByUser(page->ImNumber1[4]);
        EXPECT_FALSE(list->isVisible());
        page->ImNumber1[4]->setText(QStringLiteral("202"));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(page->ImNumber1[4], &out);
    }
    EXPECT_EQ(page->ImText1[2]->text(), U("堺市")); // the code typed keeps the name shown
    // Enter: one box, and leaving the box after it asks the master no more.
    page->ImNumber1[4]->setText(QStringLiteral("201"));
    ASSERT_TRUE(QFile::remove(master) && QFile::copy(kept, master));
    focusByUser(page->ImNumber1[4]);
    ASSERT_TRUE(list->isVisible());
    spoil(master);
    page->ImNumber1[4]->setText(QStringLiteral("202"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        key(page->ImNumber1[4], Qt::Key_Return);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(page->ImNumber1[4], &out);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(page->ImText1[2]->text(), U("堺市"));
    {
        MsgBoxResponder boxes;
        focusByUser(page->ImNumber1[4]);
        EXPECT_FALSE(list->isVisible());
    }
    list->hide();
    UnloadAllForms();
    QCoreApplication::processEvents();
}

// The era boxes hold the code (令和 is 2018 in the era master); the name beside always shows the era: taken from
// the master for a stored code without a name and when a changed code is left, while the stored code stays.
TEST_F(SI_01Test, TheEraNameBesideFollowsItsCode) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    EnsureTitlePage();
    TitlePageValues stored;
    stored.numbers = {2018, 8, 1, 0, 0, 0, 1988, 30, 4, 1, 0, 0};
    ASSERT_TRUE(SaveTitleValues(stored));
    SI_01 *page = open();
    EXPECT_EQ(page->ImNumber1[0]->text(), QStringLiteral("2018"));
    EXPECT_EQ(page->ImText1[0]->text(), U("令和"));
    EXPECT_EQ(page->ImNumber1[6]->text(), QStringLiteral("1988"));
    EXPECT_EQ(page->ImText1[6]->text(), U("平成"));

    // A code typed and left without Enter brings its name.
    focusByUser(page->ImNumber1[6]);
    page->ImNumber1[6]->setText(QStringLiteral("2018"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(page->ImNumber1[6], &out);
    EXPECT_EQ(page->ImText1[6]->text(), U("令和"));

    page->ImNumber1[3]->setText(QStringLiteral("27"));
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
    EXPECT_EQ(this->stored("価格時点№").toDouble(), 2018);
    EXPECT_EQ(this->stored("価格時点").toString(), U("令和"));
    EXPECT_EQ(this->stored("発行時点№").toDouble(), 2018);
    EXPECT_EQ(this->stored("発行時点").toString(), U("令和"));
}

// An era code the master lacks, typed over 令和 and left by Tab or Enter, leaves no name beside it: the page
// cannot be left with it, and what was stored stays.
TEST_F(SI_01Test, AnEraCodeTheMasterLacksLeavesNoName) {
    makeCode(LotCodeEra, 0, {{1988, U("平成")}, {2018, U("令和")}});
    for (const bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "Tab" : "Enter");
        saveTitleRow(27, 0);
        SI_01 *page = open();
        QLineEdit *code = page->ImNumber1[0];
        code->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(code->hasFocus());
        code->setText(QStringLiteral("2017"));
        key(code, tab ? Qt::Key_Tab : Qt::Key_Return);
        EXPECT_FALSE(code->hasFocus());
        EXPECT_EQ(page->ImText1[0]->text(), QString());
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, U("価格時点を正しく入力してください。"));
            EXPECT_FALSE(page->close());
            EXPECT_TRUE(boxes.allAnswered());
        }
        EXPECT_EQ(stored("価格時点№").toDouble(), 2018);
        EXPECT_EQ(stored("価格時点").toString(), U("令和"));
        // A code the master has brings its name back.
        code->setFocus(Qt::TabFocusReason);
        code->setText(QStringLiteral("1988"));
        key(code, Qt::Key_Tab);
        EXPECT_EQ(page->ImText1[0]->text(), U("平成"));
        MsgBoxResponder boxes;
        EXPECT_TRUE(page->close());
        QCoreApplication::processEvents();
        EXPECT_EQ(stored("価格時点№").toDouble(), 1988);
        EXPECT_EQ(stored("価格時点").toString(), U("平成"));
        UnloadAllForms();
        QCoreApplication::processEvents();
    }
}

// The appraiser picked with the list's OK: the list window had the activation, and the page taking it back
// keeps the focus where the pick sent it (住所, as Enter would), not on the first input of the page.
TEST_F(SI_01Test, AnAppraiserPickedWithTheListsOkMovesOnToTheAddress) {
    makeCode(LotCodeAppraiser, 27, {{501, U("鑑定一郎")}, {502, U("鑑定二郎")}});
    saveTitleRow(27, 201);
    MainWindow main;
    main.show();
    SI_01 *page = open();
    main.activateWindow();
    QCoreApplication::processEvents();
    QLineEdit *field = page->ImNumber1[10];
    field->setFocus(Qt::TabFocusReason);
    frmListBox *list = page->listBox();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->List1()->count(), 2);
    // The click on the list activates its window.
    list->activateWindow();
    QCoreApplication::processEvents();
    list->List1()->setCurrentRow(1);
    list->cmdOK()->click();
    main.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->ImNumber1[10]->text(), QStringLiteral("502"));
    EXPECT_EQ(page->ImText1[7]->text(), U("鑑定二郎"));
    EXPECT_EQ(QApplication::focusWidget(), page->ImText1[8]);
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

// The prefecture typed over another one brings its own name however its box is left, and the page stores the
// pair: Tab, Enter while the list is hidden, a click into another box, or leaving the page from the box.
TEST_F(SI_01Test, ThePrefectureNameFollowsTheCodeOnEveryWayOfLeavingItsBox) {
    makeCode(LotCodePrefecture, 0, {{13, U("東京都")}, {34, U("広島県")}});
    const char *ways[] = {"Tab", "Enter without the list", "a click elsewhere", "leaving the page"};
    for (const char *way : ways) {
        SCOPED_TRACE(way);
        saveTitleRow(34, 0, U("広島県"));
        SI_01 *page = open();
        QLineEdit *code = page->ImNumber1[3];
        code->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(code->hasFocus());
        code->setText(QStringLiteral("13"));
        const QString how = QString::fromLatin1(way);
        if (how == u"Tab") {
            key(code, Qt::Key_Tab);
        } else if (how == u"Enter without the list") {
            page->listBox()->hide();
            key(code, Qt::Key_Return);
        } else if (how == u"a click elsewhere") {
            page->ImText1[3]->setFocus(Qt::MouseFocusReason);
        }
        EXPECT_EQ(code->hasFocus(), how == u"leaving the page");
        if (!code->hasFocus())
            EXPECT_EQ(page->ImText1[1]->text(), U("東京都"));
        MsgBoxResponder boxes;
        EXPECT_TRUE(page->close());
        QCoreApplication::processEvents();
        EXPECT_EQ(stored("県コード№").toDouble(), 13);
        EXPECT_EQ(stored("県コード").toString(), U("東京都"));
        UnloadAllForms();
        QCoreApplication::processEvents();
    }
}

TEST_F(SI_01Test, ThePickListBelongsToThePageAndOpensBesideItsField) {
    makeCode(LotCodeCity, 27, {{201, U("堺市")}, {202, U("岸和田市")}});
    MainWindow main;
    main.show();
    SI_01 *page = open();
    ASSERT_EQ(page->window(), &main);
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    QLineEdit *field = page->ImNumber1[4];
    field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(field->hasFocus());
    frmListBox *list = page->listBox();
    ASSERT_TRUE(list->isVisible());
    // A window of its own that the page owns: the window system keeps it above the main window.
    EXPECT_EQ(list->parentWidget(), page);
    EXPECT_TRUE(list->isWindow());
    ASSERT_NE(list->windowHandle(), nullptr);
    EXPECT_EQ(list->windowHandle()->transientParent(), main.windowHandle());
    // 3000 × 3000 twips asked through the list's own sizing, widened only for its title or rows.
    EXPECT_EQ(list->AskedHeight(), 4200);
    EXPECT_EQ(list->width(), std::max(TwipsToPixels(3200), list->WidthForContents()));
    // Next to the field, touching it, off the input the user goes on to; covering another input only where
    // every place beside the field does.
    const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
    test::ExpectListNextTo(list, at);
    test::ExpectNothingCoveredWhereRoomIs(list->List1(), list, field);
    const QList<InputPlace> inputs = VisibleInputs(&main, list);
    if (const QWidget *next = NextInput(field, inputs))
        for (const InputPlace &i : inputs)
            if (i.control == next)
                EXPECT_FALSE(list->frameGeometry().intersects(i.place)) << "over the next input";
    EXPECT_FALSE(QApplication::focusWidget() && QApplication::focusWidget()->window() == list);
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

// A title file that cannot be read or written: leaving asks first, and what was typed stays until the
// user chooses to leave without it.
TEST_F(SI_01Test, AFailedSaveAsksBeforeLeavingWithoutSaving) {
    const QString file = work("SI_01.MDB");
    const QString question = U("保存できませんでした。保存せずに閉じますか？");
    struct Case {
        const char *name;
        bool emptyFile;       // zero bytes from the start: the page cannot even read it
        bool journalObstacle; // after opening, the engine can no longer write beside it
        const char *error;
    };
    const Case cases[] = {
        {"zero-length", true, false, "ｴﾗｰ番号：3343"},
        {"unwritable", false, true, "ｴﾗｰ番号：3043"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (c.emptyFile)
            writeFile(QStringLiteral("DATA/0003/SI_01.MDB"), QByteArray());
        Opener caller;
        SI_01 *page = nullptr;
        {
            MsgBoxResponder boxes;
            if (c.emptyFile)
                boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：3343"));
            page = open(&caller);
            EXPECT_TRUE(boxes.allAnswered());
        }
        fillPricePoint(page);
        page->ImNumber1[3]->setText(QStringLiteral("27"));
        page->ImText1[3]->setText(U("未保存の表題"));
        if (c.journalObstacle)
            QDir().mkpath(file + QStringLiteral("-journal"));

        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, QString::fromUtf8(c.error)).answer(vbNo, question);
            EXPECT_FALSE(page->close());
            ASSERT_TRUE(boxes.allAnswered());
            EXPECT_TRUE(boxes.calls()[0].prompt.contains(QFileInfo(file).fileName(), Qt::CaseInsensitive));
            EXPECT_FALSE(boxes.calls()[0].prompt.contains(QStringLiteral("''")));
            EXPECT_EQ(boxes.calls()[1].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
        }
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_01")));
        EXPECT_EQ(page->ImText1[3]->text(), U("未保存の表題"));
        EXPECT_EQ(caller.shown, 0);

        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK, QString::fromUtf8(c.error)).answer(vbYes, question);
            EXPECT_TRUE(page->close());
            EXPECT_TRUE(boxes.allAnswered());
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_01")));
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmListBox")));
        EXPECT_EQ(caller.shown, 1);
        // Neither the title nor the catalogue row took any of it.
        EXPECT_TRUE(catalogue("タイトル").isNull());
        QDir(file + QStringLiteral("-journal")).removeRecursively();
        if (!c.emptyFile)
            EXPECT_TRUE(stored("タイトル").toString().isEmpty());
    }
}

// Closing the program asks the page as well: a page that could not save keeps the program open, with what
// was typed, until its user agrees to leave it.
TEST_F(SI_01Test, ClosingTheProgramKeepsAPageThatCouldNotSave) {
    const QString question = U("保存できませんでした。保存せずに閉じますか？");
    writeFile(QStringLiteral("DATA/0003/SI_01.MDB"), QByteArray());
    MDI main;
    main.setDispCloseMsg(false);
    main.show();
    Opener caller;
    SI_01 *page = nullptr;
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：3343"));
        page = open(&caller);
    }
    ASSERT_EQ(page->window(), &main);
    fillPricePoint(page);
    page->ImText1[3]->setText(U("未保存の表題"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：3343")).answer(vbNo, question);
        EXPECT_FALSE(main.close());
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(main.isVisible());
    ASSERT_TRUE(IsFormLoaded(QStringLiteral("SI_01")));
    EXPECT_EQ(page->ImText1[3]->text(), U("未保存の表題"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号：3343")).answer(vbYes, question);
        EXPECT_TRUE(main.close());
        EXPECT_TRUE(boxes.allAnswered());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_01")));
}

// The opener clears a read-only mark (as it does for every database), so such a page saves as usual.
TEST_F(SI_01Test, AReadOnlyTitleFileIsSavedAsUsual) {
    makeTitle(27, 201);
    QFile::setPermissions(work("SI_01.MDB"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    SI_01 *page = open();
    fillPricePoint(page);
    page->ImText1[3]->setText(U("読み取り専用だった表題"));
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
    EXPECT_EQ(stored("タイトル").toString(), U("読み取り専用だった表題"));
    EXPECT_EQ(catalogue("タイトル").toString(), U("読み取り専用だった表題"));
}

TEST_F(SI_01Test, TokyoWardsShowTheStyleNoticeOrTheWardCodeNote) {
    SI_01 *page = open();
    ASSERT_EQ(gtSettings().SummaryStyleNo, 6);
    page->ImNumber1[3]->setText(QStringLiteral("13"));
    page->ImNumber1[4]->setText(QStringLiteral("101"));
    EXPECT_FALSE(page->MsgPanel[1]->isHidden());
    EXPECT_FALSE(page->MsgPanel[2]->isHidden());
    EXPECT_TRUE(page->MsgPanel[3]->isHidden());
    page->ImNumber1[3]->setText(QStringLiteral("14"));
    EXPECT_TRUE(page->MsgPanel[1]->isHidden());
    fillPricePoint(page);
    EXPECT_TRUE(page->close());
    QCoreApplication::processEvents();

    ASSERT_EQ(WriteSettingsPreset(2), 1);
    ASSERT_EQ(gtSettings().SummaryStyleNo, 3);
    page = open();
    page->ImNumber1[3]->setText(QStringLiteral("13"));
    page->ImNumber1[4]->setText(QStringLiteral("101"));
    EXPECT_TRUE(page->MsgPanel[1]->isHidden());
    EXPECT_FALSE(page->MsgPanel[3]->isHidden());
    EXPECT_EQ(page->MsgPanel[3]->text(), U("東京都評価員コードを入力してください。（手入力可）"));
    EXPECT_TRUE(page->ImNumber1[11]->isHidden());
    EXPECT_TRUE(page->ImText1[10]->isHidden());
    EXPECT_TRUE(page->Label_Name2->isHidden());
    EXPECT_TRUE(page->ImNumber1[10]->styleSheet().contains(QStringLiteral("244, 196, 28")));
    EXPECT_EQ(page->ImText1[8]->width(), 260); // 3900 twips
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

// With the Tokyo notices shown, on a 1024-wide screen the notes beside the issue number and date stay whole.
TEST_F(SI_01Test, TheIssueNotesStayWholeBesideTheTokyoNotices) {
    SI_01 *page = open();
    page->ImNumber1[3]->setText(QStringLiteral("13"));
    page->ImNumber1[4]->setText(QStringLiteral("101"));
    ASSERT_FALSE(page->MsgPanel[1]->isHidden());
    EXPECT_LE(page->minimumSizeHint().width(), 1020);
    page->resize(1020, 700);
    page->show();
    QCoreApplication::processEvents();
    for (QLabel *note : {page->Label_No, page->Label_Date}) {
        SCOPED_TRACE(note->objectName().toStdString());
        ASSERT_TRUE(note->isVisible());
        EXPECT_GE(note->width(), note->sizeHint().width());
    }
    // Without the notices their column takes no room: the title runs on across the page.
    page->ImNumber1[3]->setText(QStringLiteral("14"));
    ASSERT_TRUE(page->MsgPanel[1]->isHidden());
    QCoreApplication::processEvents();
    EXPECT_GT(page->ImText1[3]->mapTo(page, QPoint(page->ImText1[3]->width(), 0)).x(), page->width() * 8 / 10);
    fillPricePoint(page);
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

TEST_F(SI_01Test, EnterFollowsTheFixedOrderAndAddressLimitsCountBytes) {
    SI_01 *page = open();
    ASSERT_TRUE(page->isActiveWindow());
    page->ImNumber1[5]->setText(QStringLiteral("3"));
    key(page->ImNumber1[5], Qt::Key_Return);
    EXPECT_TRUE(page->ImText1[5]->hasFocus());
    key(page->ImNumber1[5], Qt::Key_Plus, Qt::KeypadModifier); // numeric-pad plus: the addressee by hand
    EXPECT_TRUE(page->ImText1[4]->hasFocus());
    key(page->ImText1[5], Qt::Key_Return);
    EXPECT_TRUE(page->ImNumber1[6]->hasFocus());
    key(page->Combo1[0], Qt::Key_Enter);
    EXPECT_TRUE(page->ImNumber1[10]->hasFocus());

    // Style 6: 72 bytes, so 36 full-width characters fit and a 37th does not.
    const QString full(36, QChar(0x3042));
    page->ImText1[8]->setText(QString());
    page->ImText1[8]->insert(full);
    page->ImText1[8]->insert(QStringLiteral("x"));
    EXPECT_EQ(page->ImText1[8]->text(), full);
    page->ImNumber1[3]->setText(QStringLiteral("27"));
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

// An appraiser's code typed and entered brings the office address their master row holds; a row without one
// leaves the address the page has.
TEST_F(SI_01Test, AnAppraiserCodeEnteredBringsTheOfficeAddressOfTheMaster) {
    makeCode(LotCodeAppraiser, 27, {{501, U("鑑定一郎")}, {502, U("鑑定二郎")}});
    WithOpenDatabase(path("CODE/") + LotCodeFileName(LotCodeAppraiser, 27), [](Database &db) {
        db.Execute(U("UPDATE 主テーブル SET 項目３ = '大阪市北区1-1  ' WHERE コード = 501"));
    });
    saveTitleRow(27, 201);
    SI_01 *page = open();
    struct Step {
        const char *code;
        const char *name;
        const char *address;
    } steps[] = {{"501", "鑑定一郎", "大阪市北区1-1  "}, {"502", "鑑定二郎", "自分の事務所"}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.code);
        if (QString::fromLatin1(step.code) == u"502")
            page->ImText1[8]->setText(U("自分の事務所"));
        QLineEdit *field = page->ImNumber1[10];
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(page->listBox()->isVisible());
        field->setText(QString::fromLatin1(step.code));
        key(field, Qt::Key_Return);
        EXPECT_EQ(page->ImText1[7]->text(), U(step.name));
        EXPECT_EQ(page->ImText1[8]->text(), U(step.address));
        EXPECT_EQ(QApplication::focusWidget(), page->ImText1[8]);
    }
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
    EXPECT_EQ(stored("氏名").toString(), U("鑑定二郎"));
    EXPECT_EQ(stored("住所").toString(), U("自分の事務所"));
}

// Stored settings: the issue-number note without the issue-date note, and the H21 style's narrower office
// inputs of 60 bytes; a stored Tokyo ward shows its notice as the page opens.
TEST_F(SI_01Test, TheIssueNotesAndTheOfficeInputsFollowTheStoredSettings) {
    ASSERT_EQ(WriteSettingsPreset(1), 1);
    WithOpenDatabase(SettingsDbPath(), [](Database &db) {
        // Option1(19)/(20) issue number, (28)/(29) issue date, (12) and (73) the summary styles.
        for (const auto &[item, data] : {std::pair{219, 0}, {220, -1}, {228, -1}, {229, 0}, {212, -1}, {273, 0}})
            db.Execute(U("UPDATE 数値テーブル SET データ = ? WHERE 頁番号 = 1 AND インデックス番号 = ?"), {data, item});
    });
    makeTitle(13, 101);
    SI_01 *page = open();
    ASSERT_EQ(gtSettings().IssueNoSource, 1);
    ASSERT_EQ(gtSettings().IssueDateSource, 0);
    ASSERT_EQ(gtSettings().SummaryStyleNo, 0);
    EXPECT_FALSE(page->Label_No->isHidden());
    EXPECT_FALSE(page->Picture_No->isHidden());
    EXPECT_EQ(page->Label_No->text(),
              U("※評価書印刷時の発行番号は、「評価書表紙登録」で入力した番号に設定されています。"));
    EXPECT_TRUE(page->Label_Date->isHidden());
    EXPECT_TRUE(page->Picture_Date->isHidden());
    EXPECT_FALSE(page->MsgPanel[1]->isHidden());
    EXPECT_FALSE(page->MsgPanel[2]->isHidden());
    EXPECT_FALSE(page->ImNumber1[11]->isHidden());
    for (QLineEdit *office : {page->ImText1[8], page->ImText1[9]}) {
        EXPECT_EQ(office->width(), 204); // 3060 twips
        EXPECT_EQ(office->height(), 33); // 495 twips
        const QString full(30, QChar(0x3042));
        office->setText(QString());
        office->insert(full);
        office->insert(QStringLiteral("x"));
        EXPECT_EQ(office->text(), full);
    }
    fillPricePoint(page);
    MsgBoxResponder boxes;
    EXPECT_TRUE(page->close());
}

// The addressee list of the choice master: page keys move its selection 30 rows, a pick takes the row
// number and its text, and 戻る leaves the page for the menu.
TEST_F(SI_01Test, TheAddresseeListMovesByThirtyRowsAndGivesItsRowNumber) {
    const QString master = EnsureLotMaster(39);
    for (int row = 1; row <= 40; ++row)
        ASSERT_TRUE(LotMaster_AddItem(master, row, U("提出先%1").arg(row)));
    makeTitle(27, 201);
    SI_01 *page = open();
    fillPricePoint(page);
    QLineEdit *field = page->ImNumber1[5];
    field->setFocus(Qt::TabFocusReason);
    frmListBox *list = page->listBox();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->List1()->count(), 40);
    list->List1()->setCurrentRow(0);
    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_PageUp, 30}, {Qt::Key_PageUp, 39}, {Qt::Key_PageDown, 9}, {Qt::Key_PageDown, 0}};
    for (const auto &m : moves) {
        key(field, m.key);
        EXPECT_EQ(list->List1()->currentRow(), m.row);
    }
    list->List1()->setCurrentRow(1);
    list->Pick();
    EXPECT_EQ(page->ImNumber1[5]->text(), QStringLiteral("2"));
    EXPECT_EQ(page->ImText1[4]->text(), U("提出先2"));
    EXPECT_TRUE(page->ImText1[5]->hasFocus());
    page->backTool->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("SI_01")));
    EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    EXPECT_EQ(stored("提出先№").toDouble(), 2);
    EXPECT_EQ(stored("提出先").toString(), U("提出先2"));
}

} // namespace

#include "SI_01Test.moc"
