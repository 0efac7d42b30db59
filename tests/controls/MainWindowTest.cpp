#include "controls/MainWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/Twips.h"

namespace doza {
namespace {

TEST(MainWindowTest, OpensWithMdiAreaAndClosesCleanly) {
    MainWindow window;
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Doza2027"));
    ASSERT_NE(window.mdiArea(), nullptr);
    EXPECT_EQ(window.centralWidget(), window.mdiArea());

    auto *child = window.mdiArea()->addSubWindow(new QWidget);
    child->show();
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

// The main window is found while it stands, and not by the screens that go with it.
TEST(MainWindowTest, TheMainWindowIsFoundWhileItStands) {
    EXPECT_EQ(FindMainWindow(), nullptr);
    auto *main = new MainWindow;
    EXPECT_EQ(FindMainWindow(), main);
    struct Screen : QWidget {
        MainWindow **found = nullptr;
        ~Screen() override { *found = FindMainWindow(); }
    };
    MainWindow *found = main;
    auto *screen = new Screen;
    screen->found = &found;
    screen->setParent(main);
    delete main;
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(FindMainWindow(), nullptr);
}

// What the screens do: the approach screen and the hub show maximised, the correction screen hides itself
// inside its window on leaving, an export screen is closed.
TEST(MainWindowTest, ScreensComeBackMaximisedAndAHiddenScreenStaysHidden) {
    MainWindow window;
    window.resize(1280, 1024);
    window.show();
    QApplication::processEvents();
    QMdiArea *area = window.mdiArea();
    const auto screen = [area](const char *name) {
        auto *form = new QWidget;
        form->setWindowTitle(QString::fromUtf8(name));
        return area->addSubWindow(form);
    };
    QMdiSubWindow *menu = screen("メインメニュー");
    menu->showMaximized();
    QMdiSubWindow *sales = screen("取引事例比較法");
    sales->resize(742, 350);
    sales->showMaximized();
    QMdiSubWindow *correction = screen("地域要因一覧補正入力");
    correction->showMaximized();
    QApplication::processEvents();
    // 戻る on the correction screen: it hides, its caller comes to the front.
    correction->hide();
    correction->widget()->hide();
    QApplication::processEvents();
    EXPECT_EQ(area->activeSubWindow(), sales);
    EXPECT_TRUE(sales->isMaximized());
    EXPECT_EQ(sales->size(), area->viewport()->size());

    // The hub and its export screen; closing the export shows the hub, not the hidden correction screen.
    QMdiSubWindow *hub = screen("鑑定評価書ＴＸＴ授受ナビ");
    hub->showMaximized();
    QMdiSubWindow *exportScreen = screen("Ｑｖ標準書式　TXT出力");
    exportScreen->setAttribute(Qt::WA_DeleteOnClose);
    exportScreen->showMaximized();
    QApplication::processEvents();
    exportScreen->close();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(correction->isVisible());
    EXPECT_EQ(area->activeSubWindow(), hub);
    EXPECT_TRUE(hub->isMaximized());
    area->setActiveSubWindow(menu);
    QApplication::processEvents();
    EXPECT_TRUE(menu->isMaximized());
}

TEST(TwipsTest, PixelsAndTwips) {
    const std::pair<int, int> cases[] = {{0, 0},     {15, 1},      {7, 0},    {8, 1},
                                         {1440, 96}, {11520, 768}, {-15, -1}, {-23, -2}};
    for (const auto &[twips, px] : cases)
        EXPECT_EQ(TwipsToPixels(twips), px) << twips;
    EXPECT_EQ(PixelsToTwips(96), 1440);
    EXPECT_EQ(TwipsToPixels(PixelsToTwips(123)), 123);
}

TEST(TwipsTest, VbColourLongs) {
    EXPECT_EQ(VbColor(0x0000FF), QColor(255, 0, 0)); // vbRed
    EXPECT_EQ(VbColor(0xFF0000), QColor(0, 0, 255)); // vbBlue
    EXPECT_EQ(VbColor(0x800000), QColor(0, 0, 128)); // &H800000 is navy, not a system colour
    EXPECT_EQ(VbColor(0x030230), QColor(48, 2, 3));
    EXPECT_EQ(VbColor(0xE0E0E0), QColor(224, 224, 224));
    const QPalette pal = QGuiApplication::palette();
    EXPECT_EQ(VbColor(static_cast<long>(0x8000000Fu)), pal.color(QPalette::Button));
    EXPECT_EQ(VbColor(-2147483633L), pal.color(QPalette::Button)); // the same long read as signed
    EXPECT_EQ(VbColor(static_cast<long>(0x80000011u)), pal.color(QPalette::Disabled, QPalette::Text));
}

} // namespace
} // namespace doza
