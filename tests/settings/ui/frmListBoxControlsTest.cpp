#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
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
