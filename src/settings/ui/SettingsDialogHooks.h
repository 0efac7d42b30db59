#pragma once
// What the settings dialogs need of the program above them: the web-map switch, the edition and the
// four-button overwrite question. The program installs them at start-up; an empty member has the default
// noted.
#include <QString>
#include <functional>

class QWidget;

namespace doza {

struct SettingsDialogHooks {
    // The web-map functions are on: the map settings tool shows; default off.
    std::function<bool()> mapFunctionsOn;
    // The Tokyo Bureau edition is installed: its summary style is forced; default false.
    std::function<bool()> tokyoBureauEdition;
    // A copy begins: an answer of an earlier run no longer holds; default nothing.
    std::function<void()> startOverwriteRun;
    // Asks over parent whether the file of the text is replaced: 0 はい, 1 いいえ, 2 すべて上書き, 3 中止;
    // default 3, nothing is overwritten.
    std::function<int(QWidget *parent, const QString &text)> askOverwrite;
};
SettingsDialogHooks &settingsDialogHooks();

} // namespace doza
