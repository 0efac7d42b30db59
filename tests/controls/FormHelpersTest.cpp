#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <new>

#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"

using namespace doza;

namespace {

class FormHelpers : public ::testing::Test {
protected:
    void TearDown() override { UnloadAllForms(); }
};

// A screen that registers itself, as every screen does.
class Screen : public QWidget {
public:
    explicit Screen(const QString &name) { RegisterLoadedForm(this, name); }
};

} // namespace

TEST_F(FormHelpers, FindIgnoresCaseWhileIsLoadedDoesNot) {
    Screen a("SI_05");
    Screen b("SI_06");
    EXPECT_EQ(FindLoadedForm("si_05"), &a);
    EXPECT_EQ(FindLoadedForm("SI_06"), &b);
    EXPECT_EQ(FindLoadedForm(""), nullptr);
    EXPECT_EQ(FindLoadedForm("SI_07"), nullptr);
    EXPECT_TRUE(IsFormLoaded("SI_05"));
    EXPECT_FALSE(IsFormLoaded("si_05"));
    EXPECT_EQ(LoadedForms(), (QList<QWidget *>{&a, &b}));
}

TEST_F(FormHelpers, TwoInstancesOfOneNameAreFoundInLoadingOrder) {
    Screen first("SI_05");
    {
        Screen second("SI_05");
        EXPECT_EQ(FindLoadedForm("SI_05"), &first);
        UnloadFormByHwnd(&first);
        EXPECT_EQ(FindLoadedForm("SI_05"), &second);
    }
    // A destroyed form leaves the collection by itself.
    EXPECT_EQ(FindLoadedForm("SI_05"), nullptr);
    EXPECT_TRUE(LoadedForms().isEmpty());
}

TEST_F(FormHelpers, PickListCountsOnlyWhileShown) {
    Screen list("frmListBox");
    EXPECT_EQ(FindLoadedForm("frmListBox"), nullptr);
    EXPECT_TRUE(IsFormLoaded("frmListBox"));
    list.show();
    EXPECT_EQ(FindLoadedForm("FRMLISTBOX"), &list);
    list.hide();
    EXPECT_EQ(FindLoadedForm("frmlistbox"), nullptr);
}

TEST_F(FormHelpers, UnloadByHwndTouchesOnlyAFormInTheCollection) {
    Screen loaded("SI_01");
    QWidget stranger;
    stranger.setObjectName("SI_01");
    stranger.show();
    loaded.show();
    UnloadFormByHwnd(&stranger);
    EXPECT_TRUE(stranger.isVisible());
    EXPECT_EQ(LoadedForms().size(), 1);

    UnloadFormByHwnd(&loaded);
    EXPECT_FALSE(loaded.isVisible());
    EXPECT_TRUE(LoadedForms().isEmpty());
    // Once out of the collection, a second unload is harmless.
    UnloadFormByHwnd(&loaded);
    UnloadFormSafe(nullptr);
}

TEST_F(FormHelpers, UnloadOfAnMdiChildClosesItsFrame) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto *screen = new Screen("SI_02");
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(screen);
    sub->show();
    QPointer<QWidget> guard(screen);
    UnloadFormSafe(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_TRUE(LoadedForms().isEmpty());
}

TEST_F(FormHelpers, NewFormInstanceBuildsByNameOrTellsWhyNot) {
    RegisterFormFactory("FrmMsgEntry", [] { return new Screen("FrmMsgEntry"); });
    QWidget *form = NewFormInstance("frmmsgentry");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FindLoadedForm("FrmMsgEntry"), form);
    EXPECT_TRUE(form->testAttribute(Qt::WA_DeleteOnClose));
    QWidget *again = NewFormInstance("FrmMsgEntry");
    EXPECT_NE(again, form);
    EXPECT_EQ(LoadedForms().size(), 2);
    // A factory whose form does not register itself still gives a loaded form.
    RegisterFormFactory("Plain", [] { return new QWidget; });
    QWidget *plain = NewFormInstance("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(IsFormLoaded("Plain"));

    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "ﾒﾓﾘが不足しています。");
        RegisterFormFactory("Huge", []() -> QWidget * { throw std::bad_alloc(); });
        EXPECT_EQ(NewFormInstance("Huge"), nullptr);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, "ﾒﾓﾘが不足しています。\r\n他のｱﾌﾟﾘｹｰｼｮﾝを終了するか\r\n"
                                           "これ以上『ﾒｯｾｰｼﾞ登録ﾌｫｰﾑ』を開かないで下さい。\r\n");
        EXPECT_EQ(MsgBoxIcon(boxes.calls()[0].buttons), vbExclamation);
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "NoSuchForm");
        EXPECT_EQ(NewFormInstance("NoSuchForm"), nullptr);
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].title, "致命的ｴﾗｰ");
    }
    EXPECT_EQ(LoadedForms().size(), 3);
}

TEST_F(FormHelpers, CentringUsesHalfTheScreenMinusHalfTheForm) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QDialog small;
    small.resize(200, 100);
    CenterFormOnScreen(&small);
    EXPECT_EQ(small.x(), screen.x() + screen.width() / 2 - 100);
    EXPECT_EQ(small.y(), screen.y() + screen.height() / 2 - 50);

    QDialog big;
    big.resize(screen.width() + 200, screen.height() + 100);
    CenterFormOnScreen(&big);
    EXPECT_LT(big.x(), 0);
    EXPECT_LT(big.y(), 0);
}

TEST_F(FormHelpers, ScrollPositionIsSetInTwips) {
    QScrollArea area;
    auto *content = new QWidget;
    content->resize(2000, 2000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    SetScrollPosition(&area, 1500, 750);
    EXPECT_EQ(area.verticalScrollBar()->value(), 100);
    EXPECT_EQ(area.horizontalScrollBar()->value(), 50);
    SetScrollPosition(&area, 0, 0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    SetScrollPosition(nullptr, 10, 10);
}
