/*
 * Checks the two ways ShowMainMenu can go: through the installed shower, or by making the form
 * registered as SI_MENU1.
 */
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/FormHelpers.h"
#include "shell/ui/MainMenu.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class MainMenuTest : public test::TestEnv {
protected:
    void TearDown() override {
        // The shower and the factory capture counters local to a test, so neither may stay
        // installed after it.
        SetMainMenuShower({});
        UnloadAllForms();
        QCoreApplication::processEvents();
        RegisterFormFactory(QStringLiteral("SI_MENU1"), {});
        TestEnv::TearDown();
    }
};

TEST_F(MainMenuTest, TheInstalledMenuIsShownAndTheRegisteredFormIsNotMade) {
    int made = 0, shown = 0;
    // The factory is registered as well, so a count of 0 shows that the shower takes precedence.
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [&] {
        ++made;
        return new QWidget;
    });
    SetMainMenuShower([&] { ++shown; });
    ShowMainMenu();
    ShowMainMenu();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(made, 0);
    // Clearing hands back the way that was installed.
    EXPECT_TRUE(static_cast<bool>(SetMainMenuShower({})));
}

TEST_F(MainMenuTest, WithoutAMenuEachCallMakesTheRegisteredForm) {
    int made = 0;
    RegisterFormFactory(QStringLiteral("SI_MENU1"), [&] {
        ++made;
        return new QWidget;
    });
    ShowMainMenu();
    ShowMainMenu();
    // A form that is already loaded is not reused: two calls make two.
    EXPECT_EQ(made, 2);
    EXPECT_NE(FindLoadedForm(QStringLiteral("SI_MENU1")), nullptr);
}

} // namespace
