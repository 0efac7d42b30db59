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
