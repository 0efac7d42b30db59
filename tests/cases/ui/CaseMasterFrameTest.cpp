/*
 * Drives the case card window through its tools, inputs and Enter key, and checks what reaches the
 * database, the message boxes and the focus. A small master supplies tables and a few overrides to
 * CaseMasterFrame, which calls back to build inputs, make the database and pick the next focus.
 * Cards keep their data in sessions that outlive a form, so the fixtures reset these before a test
 * opens one. Cases are stored and read back past the window, which keeps the checks independent of
 * what it shows. A last test repeats the saving step on two real cards at two window sizes.
 */
#include <QAction>
#include <functional>
#include <QScreen>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "cases/CaseCardStore.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DirectCard.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/rental/ui/SI_S05.h"
#include "cases/ui/CardFormBinder.h"
#include "cases/ui/CaseMasterFrame.h"
#include "cases/direct/DirectCaseFile.h"
#include "cases/transaction/CardFormFixture.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ui/frmListBox.h"
#include "storage/IncomeCaseDbs.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// A position in this list is the section number used by the inputs and by MenuButton, so
// reordering the names means changing those numbers too.
constexpr const char *kSections[] = {"所在及び地番", "街路・交通・環境"};
constexpr CaseMasterTool kTools[] = {
    {"ID_終了", "戻る"},       {nullptr, ""},           {"ID_一覧表示", "一覧表示"}, {"ID_一覧非表示", "一覧非表示"},
    {"ID_前の事例", "前の事例"}, {"ID_次の事例", "次の事例"}, {"ID_保存", "保存"},         {"ID_クリア", "クリア"},
    {"ID_ﾃﾞｰﾀ削除", "ﾃﾞｰﾀ削除"}, {"ID_図面設定", "図面設定", "KAN_MAP"},
};
constexpr const char *kMenus[] = {"ﾌｧｲﾙ(&F)"};
// A test form that lists the direct-method cases.
constexpr CaseKindRow kTestKind{"直接法",   "S01",      "SI_TEST", "S01.MDB",   "SI_S01.MDB", "直接法１",
                                "直接法２", "直接法３", nullptr,   "ImT_S01_1", "ImN_S01_1"};
constexpr CaseMasterLayout kMaster{&kTestKind, "テスト事例マスタ", kSections, kTools, kMenus, true, false};
constexpr CardInputRun kInputs[] = {
    {"ImT_S01_1", 0, 0, CardInputType::Text, 0, "管理１"},
    {"ImN_S01_1", 0, 0, CardInputType::Number, 0, "管理２"},
    {"ImT_S01_1", 3, 3, CardInputType::Text, 1, "評価員", "", 8},
    {"ImN_S01_1", 6, 6, CardInputType::Number, 1, "面積", "#,##0.00"},
};
// Starting from the number input 0, Enter goes to the text input 3, and from there to MenuButton
// 1, the button of the second section.
constexpr EnterMove kEnter[] = {{"ImN_S01_1", 0, "ImT_S01_1", 3}, {"ImT_S01_1", 3, "MenuButton", 1}};

// The least master on the frame: two sections, four inputs over the direct-method card.
class TestMaster : public CaseMasterFrame {
public:
    TestMaster() : CaseMasterFrame(kMaster, directCardSession()) {}
    QLineEdit *in(const char *array, int index) { return binder().input({U(array), index}); }
    using CaseMasterFrame::section;
    using CaseMasterFrame::focusAddress;
    // Counts the valueChanged calls, so a test can tell that typing reached the master and not
    // just the line edit.
    int changes = 0;

protected:
    // The callback turns a section number from kInputs into that section's layout, so the two key
    // inputs land in section 0 and the other two in section 1.
    void buildCard() override {
        binder().addInputs(kInputs, [this](int s) { return sectionLayout(s); });
    }
    void createDatabase(const QString &path) override {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S01"), path, db);
    }
    CardAddress enterTarget(const CardAddress &a) override { return NextFocus(kEnter, a, 0); }
    void valueChanged(const CardAddress &) override { ++changes; }
};

class CaseMasterFrameTest : public test::CardFormFixture {
protected:
    // The sessions are reset before a form exists, so a card typed in an earlier test can't show
    // up in this one. The menu factory counts its calls, which lets a test see that leaving the
    // card brought the menu up.
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [this] {
            ++menuShown;
            return new QWidget;
        });
        path = JireiDB_Path("S01.MDB");
    }
    void TearDown() override {
        CardFormFixture::TearDown();
    }
    // The key must be in ScreenKeys before Disp runs, because that is where the form looks for the
    // case to show. An empty key leaves ScreenKeys untouched. The form deletes itself on close, so
    // the returned pointer must not be used after close().
    TestMaster *open(const CaseKey &key = {}) {
        if (!key.IsEmpty())
            ScreenKeys(QStringLiteral("SI_TEST")) = {{U("管理１"), key.kanri1}, {U("管理２"), key.kanri2}};
        auto *f = new TestMaster;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({U("SI_MENU1")});
        return f;
    }
    // Writes a case straight to the file without a form: a cleared card with just the appraiser
    // set. The ASSERT leaves this helper alone, not the calling test, which goes on after a failed
    // save.
    void store(const CaseKey &key, const QString &appraiser) {
        test::MakeDirectCaseDbOnce(path);
        CardBuffer card;
        ClearDirectCard(card);
        card.setText("ImT_S01_1", 3, appraiser);
        ASSERT_EQ(SaveCaseCard(path, DirectCardKind(), key, card), CaseSaveResult::Saved);
    }
    QString storedAppraiser(const CaseKey &key) { return test::StoredDirectAppraiser(path, key); }
    QString path;
    int menuShown = 0;
};

// State 0 saves before Load, KeyCall and Close, while state 1 saves before none of the events
// listed. Clear drops the card unsaved in both states. KeyCall and HandOver end in state 1, the
// rest in state 0.
TEST(CaseMasterTransition, TheCardStateTable) {
    struct Row {
        int state;
        CaseMasterEvent event;
        bool save;
        int after;
    };
    const Row rows[] = {
        {0, CaseMasterEvent::Load, true, 0},     {1, CaseMasterEvent::Load, false, 0},
        {0, CaseMasterEvent::KeyCall, true, 1},  {1, CaseMasterEvent::KeyCall, false, 1},
        {0, CaseMasterEvent::HandOver, false, 1}, {0, CaseMasterEvent::Clear, false, 0},
        {1, CaseMasterEvent::Clear, false, 0},   {0, CaseMasterEvent::Close, true, 0},
        {1, CaseMasterEvent::Close, false, 0},
    };
    for (const Row &r : rows) {
        const CaseMasterStep step = CaseMasterTransition(r.state, r.event);
        EXPECT_EQ(step.saveFirst, r.save) << r.state << " " << int(r.event);
        EXPECT_EQ(step.stateAfter, r.after) << r.state << " " << int(r.event);
    }
}

TEST_F(CaseMasterFrameTest, OpensCreatesTheDatabaseAndSavesOnLeavingACase) {
    TestMaster *f = open();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(f->windowTitle().startsWith(U("テスト事例マスタ [")));
    EXPECT_FALSE(f->tool(U("ID_図面設定"))->isEnabled()); // its screen is not in the program
    ASSERT_EQ(f->MenuButton.size(), 2u);

    // A new key: Yes keeps the (empty) card for it; the appraiser typed is saved by the next load.
    {
        // The responder lives for this block and stands ready with Yes for the named text.
        // allAnswered() then proves that the box really came up.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("Ａ－1のデータは存在しません！"));
        test::TypeInto(f->in("ImT_S01_1", 0), U("Ａ"));
        test::TypeInto(f->in("ImN_S01_1", 0), U("1"));
        f->tool(U("ID_保存"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    test::TypeInto(f->in("ImT_S01_1", 3), U("鑑定太郎"));
    EXPECT_GT(f->changes, 0);
    f->tool(U("ID_保存"))->trigger();
    EXPECT_EQ(storedAppraiser({U("Ａ"), 1}), U("鑑定太郎"));

    // The byte limit cuts what is typed.
    test::TypeInto(f->in("ImT_S01_1", 3), U("あいうえおかきく"));
    // The input's limit is 8 bytes and a kana counts as two, so the eight typed characters are cut
    // to four. The card holds the cut text, not the typed one.
    EXPECT_EQ(f->card().text("ImT_S01_1", 3), U("あいうえ"));
    // Closing saves as well: the cut text is found in the file although 保存 was not pressed again.
    f->close();
    EXPECT_EQ(storedAppraiser({U("Ａ"), 1}), U("あいうえ"));
    EXPECT_EQ(menuShown, 1);
}

// Another storage mode keeps its cases in a folder of its own, which the card makes before it shows it.
TEST_F(CaseMasterFrameTest, OpeningMakesTheStorageModesFolder) {
    // The folder must be missing at the start of both rounds. That also shows that the two modes
    // use different folders, as the first round has already made its own.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        folders().giJireiStoreMode = mode;
        const QString folder = JireiDB_Folder();
        ASSERT_FALSE(QDir(folder).exists());
        TestMaster *f = open();
        EXPECT_TRUE(QDir(folder).exists());
        EXPECT_TRUE(f->windowTitle().endsWith(U(" [") + folder + U("]")));
        f->close();
    }
    // The mode sits in the shared folders() and would stay at 2 after the loop, so it is set to 3
    // before the test ends.
    folders().giJireiStoreMode = 3;
}

TEST_F(CaseMasterFrameTest, StepsTheListAndNeverSavesAnEmptyKey) {
    TestMaster *f = open();
    store({U("Ａ"), 1}, U("一"));
    store({U("Ａ"), 2}, U("二"));
    // The cases were stored after the form had opened, behind its back, so the list has to be
    // searched again before its rows can be stepped through.
    f->ZpfSearchReDisp(false, QStringLiteral("0"));
    ASSERT_EQ(f->listGrid()->MaxRows(), 2);
    f->ZpfSpdRowDisp(1);
    EXPECT_EQ(f->in("ImT_S01_1", 3)->text(), U("一"));
    {
        // Row 1 is the first, so going back brings the message and leaves the row where it is. The
        // next step then shows 二, the second row.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("最初のデータです。"));
        f->tool(U("ID_前の事例"))->trigger();
        EXPECT_TRUE(boxes.allAnswered());
    }
    f->tool(U("ID_次の事例"))->trigger();
    EXPECT_EQ(f->in("ImT_S01_1", 3)->text(), U("二"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("画面をクリアしても良いですか？"));
        f->tool(U("ID_クリア"))->trigger();
    }
    EXPECT_TRUE(f->in("ImT_S01_1", 0)->text().isEmpty());
    // The clear emptied the key, so this text has no case to belong to. Closing must warn and drop
    // it.
    test::TypeInto(f->in("ImT_S01_1", 3), U("名無し"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("管理番号が入力されていないため、保存されていません。"));
        f->close();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // Starting at 0 makes the check fail if the database can't be opened and the lambda never
    // runs. The two rows expected are the ones stored above.
    int rows = 0;
    WithOpenDatabase(path, [&](Database &db) { rows = db.OpenRecordset(U("SELECT * FROM 直接法１")).RecordCount(); });
    EXPECT_EQ(rows, 2);
}

TEST_F(CaseMasterFrameTest, DeletesTheShownCaseAfterAsking) {
    store({U("Ｂ"), 3}, U("三"));
    TestMaster *f = open({U("Ｂ"), 3});
    EXPECT_EQ(f->in("ImT_S01_1", 3)->text(), U("三"));
    {
        // No has to leave the case in the file, and Yes below removes it and empties the key input
        // too.
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("この事例を削除しても良いですか？"));
        f->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
    }
    EXPECT_EQ(storedAppraiser({U("Ｂ"), 3}), U("三"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes);
        f->tool(U("ID_ﾃﾞｰﾀ削除"))->trigger();
    }
    EXPECT_TRUE(storedAppraiser({U("Ｂ"), 3}).isEmpty());
    EXPECT_TRUE(f->in("ImT_S01_1", 0)->text().isEmpty());
    f->close();
}

TEST_F(CaseMasterFrameTest, EnterFollowsTheTableAndFormatsNumbers) {
    TestMaster *f = open();
    f->show();
    f->in("ImN_S01_1", 0)->setFocus();
    test::PressEnter(f->in("ImN_S01_1", 0));
    EXPECT_EQ(f->focusWidget(), f->in("ImT_S01_1", 3));
    test::PressEnter(f->in("ImT_S01_1", 3));
    EXPECT_EQ(f->currentSection(), 1);
    EXPECT_EQ(f->focusWidget(), f->MenuButton[1]);
    // Writing to the card updates the bound input at once, using its format "#,##0.00": 1234.5
    // shows as 1,234.50.
    f->card().setNumber("ImN_S01_1", 6, 1234.5);
    EXPECT_EQ(f->in("ImN_S01_1", 6)->text(), U("1,234.50"));
    f->close();
}

// The user sees where the focus went: a focused input scrolled out of its card comes into view.
TEST_F(CaseMasterFrameTest, FocusBringsTheInputIntoViewOfASmallCard) {
    TestMaster *f = open();
    // Tall sections: each input lies far below its section's title.
    for (int s : {0, 1}) {
        // Index 1 puts the gap after the first item of the section and pushes the inputs 1500
        // pixels down. The cast is unchecked, so the section's layout must really be a
        // QVBoxLayout.
        auto *gap = new QWidget(f->section(s));
        gap->setFixedHeight(1500);
        static_cast<QVBoxLayout *>(f->section(s)->layout())->insertWidget(1, gap);
    }
    f->show();
    f->showNormal(); // the card opens maximised
    f->resize(600, 300);
    auto *area = f->findChild<QScrollArea *>(QStringLiteral("SSScrollMain"));
    ASSERT_TRUE(area);
    // The widget's rectangle is taken in the viewport's coordinates and must lie wholly inside it,
    // so an input cut off at an edge counts as out of sight. mapTo needs the viewport to be an
    // ancestor of the widget.
    const auto inSight = [&](QWidget *w) {
        const QRect shown(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        return area->viewport()->rect().contains(shown);
    };
    QCoreApplication::processEvents();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QLineEdit *key = f->in("ImN_S01_1", 0);
    // If the input were already in sight, the check after focusAddress would pass without any
    // scrolling.
    ASSERT_FALSE(inSight(key));
    f->focusAddress({U("ImN_S01_1"), 0}); // the section shown
    EXPECT_EQ(f->focusWidget(), key);
    EXPECT_TRUE(inSight(key));
    QLineEdit *appraiser = f->in("ImT_S01_1", 3);
    f->focusAddress({U("ImT_S01_1"), 3}); // the next section, scrolled to its title first
    EXPECT_EQ(f->currentSection(), 1);
    EXPECT_EQ(f->focusWidget(), appraiser);
    EXPECT_TRUE(inSight(appraiser));
    f->close();
}

} // namespace
} // namespace doza

// After 保存 the focus goes back to the key input of the case cards: a card scrolled down brings that input back
// into sight before the focus, so that the key list stands where it stands for the input at the card's top,
// on the screen and off the input, at both screen sizes.
namespace doza {
namespace key_list_after_save_test {

class KeyListAfterSaveTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        ResetCardSessions();
        ResetCaseMasterContext();
        // Disp names SI_MENU1 as the caller, so a form has to be on hand under that name. A bare
        // widget will do.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
};

// `make` builds a fresh card per round. Index 0 of `keyArray` is the key input, and index 3 serves
// as another input to move the focus to.
struct Card {
    const char *name;
    std::function<CaseMasterFrame *()> make;
    const char *keyArray;
};

// The distance from the key input to its list is measured at the top of the card first. The card
// is then scrolled down and saved, and the distance is measured again and compared.
TEST_F(KeyListAfterSaveTest, ScrolledDownTheCardBringsTheKeyInputBackAndItsListStandsAsAtTheTop) {
    const Card cards[] = {
        {"indirect", [] { return static_cast<CaseMasterFrame *>(new SI_S02); }, "ImT_S02_1"},
        {"rental", [] { return static_cast<CaseMasterFrame *>(new SI_S05); }, "ImT_S05_1"},
    };
    for (const Card &c : cards)
        for (const QSize screen : {QSize(1280, 1024), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << screen.width() << "x" << screen.height());
            CaseMasterFrame *f = c.make();
            f->setAttribute(Qt::WA_DeleteOnClose);
            f->Disp({U("SI_MENU1")});
            f->showNormal(); // the card opens maximised
            // The window is 60 pixels lower than the screen size under test: 1280x1024 gives
            // 1280x964, and 1024x768 gives 1024x708.
            f->setGeometry(QRect(QPoint(0, 0), screen - QSize(0, 60)));
            // Qt delivers focus events to widgets of the active window, and the key list depends
            // on the key input getting the focus.
            QApplication::setActiveWindow(f);
            QApplication::processEvents();
            QLineEdit *key = f->binder().input({U(c.keyArray), 0});
            ASSERT_NE(key, nullptr);
            frmListBox *list = f->listBox();
            // Where the key list stands for the key input at the card's top.
            f->binder().focus({U(c.keyArray), 0});
            QApplication::processEvents();
            ASSERT_TRUE(list->isVisible());
            // Both positions are kept as global ones, because the input will have moved by the
            // time they are compared.
            const QRect atTop = list->frameGeometry();
            const QPoint keyAtTop = key->mapToGlobal(QPoint(0, 0));
            // The list is hidden and the focus moved away, so that its later appearance can come
            // from the save alone.
            f->ZpfListBoxHide();
            f->binder().input({U(c.keyArray), 3})->setFocus();
            QScrollBar *bar = f->SSScrollMain->verticalScrollBar();
            bar->setValue(bar->maximum());
            QApplication::processEvents();
            // Not a pixel of the key input may be visible before the save, or the test would not
            // show that the card scrolled back.
            ASSERT_TRUE(key->visibleRegion().isEmpty());
            {
                MsgBoxResponder boxes;
                f->tool(U("ID_保存"))->trigger();
            }
            QApplication::processEvents();
            EXPECT_EQ(f->focusWidget(), key);
            EXPECT_FALSE(key->visibleRegion().isEmpty());
            ASSERT_TRUE(list->isVisible());
            const QRect at = list->frameGeometry();
            const QRect anchor(key->mapToGlobal(QPoint(0, 0)), key->size());
            // The list has to lie fully on the input's screen and must not cover the input, even
            // where there is little room.
            EXPECT_TRUE(key->screen()->geometry().contains(at));
            EXPECT_FALSE(at.intersects(anchor));
            // As far from the input and on the same side as at the top (the width may differ by a pixel or two
            // with the scroll bar's width the rows are measured with).
            const QPoint by = (at.topLeft() - anchor.topLeft()) - (atTop.topLeft() - keyAtTop);
            // `by` is how far the list's offset from its input has changed. With the input at
            // (100, 200) and the list at (100, 230) first, then (100, 400) and (100, 430), the
            // offset is (0, 30) both times and `by` is (0, 0). A list that had flipped above the
            // input would give a negative y and fail.
            EXPECT_LE(std::abs(by.x()), 4) << by.x();
            EXPECT_EQ(by.y(), 0);
            // The list is put away and the form closed, with events handled, so that the next
            // round does not find this one's windows still up.
            f->ZpfListBoxHide();
            f->close();
            QApplication::processEvents();
        }
}

} // namespace key_list_after_save_test
} // namespace doza
