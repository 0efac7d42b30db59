#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <new>

#include "controls/FormHelpers.h"
#include "controls/WidgetMsgBox.h"
#include "platform/msgbox/MsgBox.h"
#include "support/WhenShown.h"

using namespace doza;

namespace form_helpers_test {

class FormHelpers : public ::testing::Test {
protected:
    void TearDown() override { UnloadAllForms(); }
};

// A screen that registers itself, as every screen does.
class Screen : public QWidget {
public:
    explicit Screen(const QString &name) { RegisterLoadedForm(this, name); }
};

// Forms whose memory is overwritten when they are deleted and never handed out again, so that reading a
// freed form fails every time, without a sanitizer.
struct Scribbled {
    static constexpr std::size_t kSlot = 1024;
    static std::array<std::array<unsigned char, kSlot>, 8> &arena() {
        alignas(std::max_align_t) static std::array<std::array<unsigned char, kSlot>, 8> slots;
        return slots;
    }
    static std::size_t &used() {
        static std::size_t n = 0;
        return n;
    }
    static void *operator new(std::size_t size) {
        if (size > kSlot || used() >= arena().size())
            throw std::bad_alloc();
        return arena()[used()++].data();
    }
    static void operator delete(void *p, std::size_t size) { std::memset(p, 0xA5, size); }
};

class ScribbledDialog : public QDialog, public Scribbled {};

class ScribbledScreen : public Screen, public Scribbled {
public:
    using Screen::Screen;
};

// Frees its pick list when it closes, as screens do with the list they own.
class ListOwner : public Screen {
public:
    ListOwner() : Screen("SI_01"), list(new ScribbledScreen("frmListBox")) {}
    QWidget *list;

protected:
    void closeEvent(QCloseEvent *) override { delete list; }
};

// A screen whose only entry takes the whole argument list, as most screens' Disp does.
class ListEntry : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(const QVariantList &args) { received = args; }
    QVariantList received;
};

// A screen that shows itself as a window of its own and then tells something while it loads, as the lists of
// the main menu do when their data is missing.
class BoxWhileOpening : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp() {
        show();
        MsgBox(QStringLiteral("データが存在しません！"), vbExclamation);
    }
};

// Runs the form modally and ends it by its close box, as the user leaves an editor.
void runAndClose(QWidget *form) {
    QTimer::singleShot(0, form, [form] { form->close(); });
    static_cast<QDialog *>(form)->exec();
}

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

TEST_F(FormHelpers, AFormFreedWhileItsOpenerHoldsItIsNotTouchedByTheUnload) {
    Scribbled::used() = 0;
    // A modal editor made with WA_DeleteOnClose is gone when its dialog ends; its opener unloads it afterwards.
    RegisterFormFactory("ModalEditor", [] { return new ScribbledDialog; });
    QWidget *editor = NewFormInstance("ModalEditor");
    ASSERT_NE(editor, nullptr);
    QPointer<QWidget> guard(editor);
    runAndClose(editor);
    ASSERT_TRUE(guard.isNull());
    UnloadFormSafe(editor);
    UnloadForm(editor);
    UnloadFormByHwnd(editor);
    EXPECT_TRUE(LoadedForms().isEmpty());

    // A form freed by another form's unload is passed over when every form is unloaded.
    ListOwner owner;
    EXPECT_EQ(LoadedForms().size(), 2);
    UnloadAllForms();
    EXPECT_TRUE(LoadedForms().isEmpty());
}

TEST_F(FormHelpers, AHeldFormOutlivesItsModalDispUntilTheHoldEnds) {
    RegisterFormFactory("HeldCalc", [] { return new QDialog; });
    QPointer<QWidget> guard;
    {
        FormHold calc(NewFormInstance("HeldCalc"));
        ASSERT_TRUE(calc);
        guard = calc.get();
        calc->setProperty("Youto", "住居");
        runAndClose(calc.get());
        ASSERT_TRUE(calc);
        EXPECT_EQ(calc->property("Youto").toString(), "住居");
        EXPECT_TRUE(IsFormLoaded("HeldCalc"));
    }
    EXPECT_FALSE(IsFormLoaded("HeldCalc"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // A form freed by someone else during the hold is let go.
    FormHold gone(NewFormInstance("HeldCalc"));
    delete gone.get();
    EXPECT_FALSE(gone);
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

TEST_F(FormHelpers, AnEntryTakingTheWholeListGetsTheArgumentsAsGiven) {
    // One text must not arrive as the list of its characters (the menu opening a screen with its own name).
    const QVariantList cases[] = {{QStringLiteral("SI_MENU1")}, {QString()}, {QStringLiteral("SI_MENU1"), 4}, {}};
    for (const QVariantList &args : cases) {
        ListEntry form;
        ASSERT_TRUE(InvokeDisp(&form, args));
        EXPECT_EQ(form.received, args);
    }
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

// A dialog sized by its layout alone is centred at the size it shows with, not at a size it never has.
TEST_F(FormHelpers, CentringTakesTheSizeTheLayoutGives) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QDialog laidOut;
    auto *box = new QVBoxLayout(&laidOut);
    for (int i = 0; i < 12; ++i)
        box->addWidget(new QLineEdit(&laidOut));
    CenterFormOnScreen(&laidOut);
    laidOut.show();
    QCoreApplication::processEvents();
    EXPECT_NEAR(laidOut.geometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(laidOut.geometry().center().y(), screen.center().y(), 2);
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

TEST_F(FormHelpers, AScreenShownAsItsOwnWindowIsInFrontOfTheMainWindowAfterItsOpeningBox) {
    QWidget main;
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &main);
    RegisterFormFactory(QStringLiteral("BoxWhileOpening"), [] { return new BoxWhileOpening; });
    const MsgBoxHandler previous = SetMsgBoxHandler(&ShowWidgetMsgBox);
    test::whenShown<QMessageBox>([](QMessageBox *box) { box->buttons().constFirst()->click(); });
    const bool opened = DispFormByName(QStringLiteral("BoxWhileOpening"));
    SetMsgBoxHandler(previous);
    ASSERT_TRUE(opened);
    QCoreApplication::processEvents();
    QWidget *form = FindLoadedForm(QStringLiteral("BoxWhileOpening"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The box hung on the main window, which had the focus when the screen was just shown: the window
    // manager hands the focus back to it when the box closes.
    EXPECT_EQ(QApplication::activeWindow(), form);
    RegisterFormFactory(QStringLiteral("BoxWhileOpening"), {});
}

} // namespace form_helpers_test

#include "FormHelpersTest.moc"
