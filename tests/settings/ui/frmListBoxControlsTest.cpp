#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QCloseEvent>
#include <gtest/gtest.h>
#include <memory>

#include "common/Paths.h"
#include "common/PickList.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ui/frmListBox.h"
#include "support/TestEnv.h"

// Marks an event as the window system's, as the test library of the toolkit does (the event class befriends it).
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent *event) { event->setSpontaneous(); }
};

using namespace doza;

namespace {

class PickListControls : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        window = std::make_unique<frmListBox>();
    }
    void TearDown() override {
        window.reset();
        host.reset();
        TestEnv::TearDown();
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<frmListBox> window;
};

} // namespace

// The controls carry their captions and tool tips; the list and OK follow the window's size; the close box
// only hides the window; a control off the screen's top and left edges leaves the window where it was.
TEST_F(PickListControls, CaptionsLayoutCloseBoxAndAControlOffBothEdges) {
    EXPECT_EQ(window->cmdShowMst()->toolTip(), U("マスタ表示"));
    EXPECT_EQ(window->cmdOK()->text(), U("OK"));
    EXPECT_EQ(window->cmdAdd(0)->toolTip(), U("逆登録"));
    EXPECT_EQ(window->cmdFillter(1)->toolTip(), U("抽出"));
    EXPECT_EQ(window->cmdFillter(0)->toolTip(), U("抽出解除（全表示）"));
    EXPECT_EQ(window->Check1(0)->text(), U("抽出"));
    EXPECT_EQ(window->lblMsg()->text(), U("※入力した文字をダブルクリックするとリストに追加されます"));
    EXPECT_EQ(window->panFillter()->geometry(), window->panBunka()->geometry());

    window->AddItem(U("一"));
    window->Show();
    window->ScreenWidth(nullptr, 4000);
    window->ScreenHeight(nullptr, 3000);
    const int bar = PixelsToTwips(window->picBottom()->height());
    EXPECT_EQ(window->List1()->width(), TwipsToPixels(window->Width() - 300));
    EXPECT_EQ(window->List1()->height(), TwipsToPixels(window->Height() - bar - 600));
    EXPECT_EQ(window->cmdOK()->x(), TwipsToPixels(window->Width() - PixelsToTwips(window->cmdOK()->width()) - 200));
    window->close();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(window->ListItem(0), U("一"));
    window->Show();
    EXPECT_TRUE(window->isVisible());
    window->Hide();

    window->ScreenLeft(nullptr, 1500);
    window->ScreenTop(nullptr, 1200);
    host = std::make_unique<QWidget>();
    host->setGeometry(QRect(-600, -600, 200, 100));
    auto *edit = new QLineEdit(host.get());
    edit->setGeometry(0, 0, 60, 20);
    host->show();
    window->SetPos(edit, false, 0, 0, 0, 0, false);
    EXPECT_EQ(window->Left(), 1500);
    EXPECT_EQ(window->Top(), 1200);
    EXPECT_EQ(window->Width(), 4200);
}

// A lot master or lot code master that is not there is named, and its list is not shown; a case master that is
// not there gives an empty list.
TEST_F(PickListControls, AMissingLotMasterIsNamedAndItsListHidden) {
    for (const char *file : {"simt_002.MDB", "sicd_4_13.MDB"}) {
        SCOPED_TRACE(file);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("対象のファイルが存在しません！"));
        window->GET_MST(path("MASTER/") + U(file), 1, 4, QString(), true, 0);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().size(), 1u);
        EXPECT_FALSE(window->isVisible());
    }
    MsgBoxResponder none;
    window->GET_MST(path("MASTER/MST_046.MDB"), 1, 4, QString(), true, 0);
    EXPECT_TRUE(none.calls().empty());
    EXPECT_EQ(window->ListCount(), 0);
}

// Shown for an input whose list type is neither 0 nor 10, the list keeps its size and is only placed below
// the input; the focus stays on the input.
TEST_F(PickListControls, ShowFormForOtherListTypesOnlyPlacesTheList) {
    host = std::make_unique<QWidget>();
    host->setGeometry(QRect(30, 40, 400, 300));
    auto *edit = new QLineEdit(host.get());
    edit->setGeometry(10, 20, 150, 20);
    host->show();
    host->activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no focus on this platform";
    window->ScreenWidth(nullptr, 2600);
    window->ScreenHeight(nullptr, 2000);
    const int width = window->Width();
    const int height = window->Height();
    pickList().giPickListType = 5;
    window->ShowForm(true);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Width(), width);
    EXPECT_EQ(window->Height(), height);
    EXPECT_EQ(window->Top(), PixelsToTwips(40 + 20 + 20));
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// A right click over the list (press and release, as the user gives it) hides it without a pick, over a row
// and over an empty list.
TEST_F(PickListControls, ARightClickHidesTheListWithoutAPick) {
    QStringList picks;
    QObject::connect(window.get(), &frmListBox::ListEnter, [&](const QString &s) { picks << s; });
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows);
        window->Clear(U("リスト"));
        if (rows)
            for (const char *row : {"一", "二", "三"})
                window->AddItem(U(row));
        window->Show();
        QApplication::processEvents();
        QWidget *viewport = window->List1()->viewport();
        const QPoint at = rows ? window->List1()->visualRect(window->List1()->model()->index(1, 0)).center()
                               : viewport->rect().center();
        const QPoint global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(global), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        EXPECT_TRUE(window->isHidden());
    }
    EXPECT_TRUE(picks.isEmpty());
}

// After a right click into the list, or its close box, its screen gets the focus back and asks for the list
// again as it does whenever its input gets the focus: the list stays hidden until the focus has left that input.
class PickListHiddenByTheUser : public PickListControls, public ::testing::WithParamInterface<bool> {};

TEST_P(PickListHiddenByTheUser, StaysHiddenWhenItsInputGetsTheFocusBack) {
    const bool closeBox = GetParam();
    host = std::make_unique<QWidget>();
    host->setGeometry(QRect(30, 40, 400, 300));
    auto *edit = new QLineEdit(host.get());
    edit->setGeometry(10, 20, 150, 20);
    auto *other = new QLineEdit(host.get());
    other->setGeometry(10, 100, 150, 20);
    // The screen shows the list whenever the input gets the focus.
    struct ShowOnFocus : QObject {
        frmListBox *list;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::FocusIn)
                list->ShowForm(true);
            return false;
        }
    } showOnFocus;
    showOnFocus.list = window.get();
    host->show();
    host->activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no focus on this platform";
    edit->installEventFilter(&showOnFocus);
    window->AddItem(U("一"));
    window->AddItem(U("二"));
    pickList().giPickListType = 0;
    window->ShowForm(true);
    ASSERT_TRUE(window->isVisible());

    // The click into the list takes the focus from the input, as the window system gives it to the list.
    window->activateWindow();
    window->List1()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    edit->clearFocus();
    ASSERT_NE(QApplication::focusWidget(), edit);
    if (closeBox) {
        // The close box, delivered as the window system's (sending would mark it as the program's).
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        static_cast<QObject *>(window.get())->event(&close);
    } else {
        QWidget *viewport = window->List1()->viewport();
        const QPoint at = window->List1()->visualRect(window->List1()->model()->index(1, 0)).center();
        const QPoint global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(global), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }
    EXPECT_TRUE(window->isHidden());
    // The screen comes back to the front with the focus on the input.
    host->activateWindow();
    edit->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // Once the focus has been elsewhere, the input's list comes again.
    other->setFocus();
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(RightClickOrCloseBox, PickListHiddenByTheUser, ::testing::Values(false, true));

namespace {

// A screen with its key input first and a grid under a floating list, as a case card's sections.
class PickListOverGrid : public PickListControls {
protected:
    void SetUp() override {
        PickListControls::SetUp();
        host = std::make_unique<QWidget>();
        host->setGeometry(QRect(30, 40, 500, 400));
        key = new QLineEdit(host.get());
        key->setGeometry(10, 10, 150, 20);
        grid = new QTableWidget(8, 4, host.get());
        grid->setGeometry(10, 40, 480, 300);
        // Two inputs the list may cover, besides its grid.
        other = new QLineEdit(host.get());
        other->setGeometry(10, 350, 150, 20);
        host->show();
        host->activateWindow();
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        QApplication::processEvents();
        for (const char *row : {"地下", "塔屋", "一括", "駐車"})
            window->AddItem(U(row));
        pickList().giPickListType = 0;
        // The card's rule: the pick goes into the active row, then the next column is edited.
        QObject::connect(window.get(), &frmListBox::ListEnter, [this](const QString &s) {
            picks << s;
            const int row = grid->currentRow();
            grid->setItem(row, 1, new QTableWidgetItem(s));
            grid->setCurrentCell(row, 2);
            grid->setFocus();
            grid->edit(grid->currentIndex());
        });
    }
    bool focused() const { return QApplication::focusWidget() == grid; }
    // Shows the list for the grid with its row `item` over the grid's cell (row, column).
    void showOver(int item, int row, int column, bool overOther) {
        window->ShowForm(false);
        QApplication::processEvents();
        QWidget *viewport = window->List1()->viewport();
        const QPoint from =
            viewport->mapToGlobal(window->List1()->visualRect(window->List1()->model()->index(item, 0)).center());
        const QPoint to = grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(row, column)).center());
        window->move(window->pos() + (to - from));
        // Beside the list, or under it just below the cell.
        const QPoint cell = host->mapFromGlobal(to);
        other->move(overOther ? QPoint(cell.x() - 20, cell.y() + 30) : QPoint(340, 370));
        other->raise();
        QApplication::processEvents();
        at = to;
    }
    // One mouse event at the point `at`, to `target`'s coordinates.
    static void send(QWidget *target, QEvent::Type type, const QPoint &global) {
        const QPoint local = target->mapFromGlobal(global);
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(local), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    // The viewport the window system gives each event: the list's while it is shown, else the grid's.
    QWidget *under() const { return window->isVisible() ? window->List1()->viewport() : grid->viewport(); }

    QLineEdit *key = nullptr;
    QTableWidget *grid = nullptr;
    QLineEdit *other = nullptr;
    QPoint at;
    QStringList picks;
};

} // namespace

// A double-click on a row of a grid's list picks it for the active row; the rest of that click, which the list
// no longer receives once it is gone, reaches nothing: the grid's active cell stays where the pick put it. A
// list over another input picks on the double-click itself (a single click only highlights), and its release
// is swallowed the same way. A later click on the grid is the grid's again.
TEST_F(PickListOverGrid, ADoubleClickThatPicksLeavesTheCellsUnderTheListAlone) {
    if (!focused())
        GTEST_SKIP() << "no focus on this platform";
    for (const bool overOther : {false, true}) {
        SCOPED_TRACE(overOther);
        picks.clear();
        grid->setCurrentCell(0, 1);
        grid->setFocus();
        showOver(2, 5, 1, overOther);
        ASSERT_TRUE(window->isVisible());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
            send(under(), type, at);
        EXPECT_EQ(picks, QStringList{U("一括")});
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 2);
        EXPECT_EQ(grid->item(5, 1), nullptr);
        // Well after the double-click, a click on the grid moves its active cell again.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < QApplication::doubleClickInterval() + 50)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        send(grid->viewport(), QEvent::MouseButtonPress, at);
        send(grid->viewport(), QEvent::MouseButtonRelease, at);
        EXPECT_EQ(grid->currentRow(), 5);
    }
}

// A click into the list made its window the active one (the window system gives it the activation). After the
// pick the screen is active again with the focus where its rule put it, the next column's editor, though its
// own activation handlers closed that editor (a re-display): the keys typed on go into that cell, not into the
// screen's first input.
TEST_F(PickListOverGrid, AfterAPickTheKeysGoWhereTheScreensRulePutTheFocus) {
    if (!focused())
        GTEST_SKIP() << "no focus on this platform";
    struct Redisplay : QObject {
        QTableWidget *grid;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::WindowActivate)
                grid->reset();
            return false;
        }
    } redisplay;
    redisplay.grid = grid;
    showOver(1, 5, 1, false);
    window->activateWindow();
    window->List1()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    if (QApplication::activeWindow() != window.get())
        GTEST_SKIP() << "no activation on this platform";
    host->installEventFilter(&redisplay);
    window->cmdOK()->click();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(picks, QStringList{U("地下")});
    EXPECT_EQ(QApplication::activeWindow(), host.get());
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 2);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(grid->viewport()->isAncestorOf(focus));
    QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(focus, &three);
    EXPECT_EQ(key->text(), QString());
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        EXPECT_EQ(editor->text(), QStringLiteral("3"));
    host->removeEventFilter(&redisplay);
}

// A pick that moves the focus on to an input whose list comes up at the same place: the rest of the double-click
// that picked does not pick again in the new list, nor closes it.
TEST_F(PickListControls, TheRestOfAPickingDoubleClickLeavesTheNextInputsListAlone) {
    host = std::make_unique<QWidget>();
    host->setGeometry(QRect(30, 40, 400, 300));
    auto *first = new QLineEdit(host.get());
    first->setGeometry(10, 20, 150, 20);
    auto *next = new QLineEdit(host.get());
    next->setGeometry(10, 260, 150, 20);
    host->show();
    host->activateWindow();
    first->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != first)
        GTEST_SKIP() << "no focus on this platform";
    for (const char *row : {"一", "二", "三"})
        window->AddItem(U(row));
    pickList().giPickListType = 0;
    window->ShowForm(false);
    // Beside the screen, over none of its inputs: a single click picks.
    const QPoint placed(500, 40);
    window->move(placed);
    QApplication::processEvents();
    QStringList picks;
    QObject::connect(window.get(), &frmListBox::ListEnter, [&](const QString &s) {
        picks << s;
        next->setFocus();
        window->move(placed);
        window->ShowForm(false);
    });
    QWidget *viewport = window->List1()->viewport();
    const QPoint at = viewport->mapToGlobal(window->List1()->visualRect(window->List1()->model()->index(1, 0)).center());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const QPoint local = viewport->mapFromGlobal(at);
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(local), QPointF(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(window->isVisible() ? viewport : static_cast<QWidget *>(host.get()), &e);
    }
    EXPECT_EQ(picks, QStringList{U("二")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), next);
}
