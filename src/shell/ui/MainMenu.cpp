#include "shell/ui/MainMenu.h"

#include <QString>

#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"

namespace doza {

namespace {
MainMenuShower &installed() {
    static MainMenuShower shower;
    return shower;
}
} // namespace

MainMenuShower SetMainMenuShower(MainMenuShower shower) {
    MainMenuShower previous = std::move(installed());
    installed() = std::move(shower);
    return previous;
}

void ShowMainMenu() {
    if (installed()) {
        installed()();
        return;
    }
    if (!ProgramEnding())
        NewFormInstance(QStringLiteral("SI_MENU1"));
}

} // namespace doza
