#pragma once
// For a screen test: the file dialogs answer from `answer` (empty: cancelled) and are recorded, and the way back
// to the main menu is counted; both hooks are put back when the object goes.
#include <QString>
#include <optional>
#include <vector>

#include "controls/FileDialogs.h"
#include "shell/ui/MainMenu.h"

namespace doza::test {

class ScreenHooks {
public:
    ScreenHooks() {
        m_menu = SetMainMenuShower([this] { ++menuShown; });
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            return answer.isEmpty() ? std::nullopt : std::optional<QString>(answer);
        });
    }
    ~ScreenHooks() {
        SetFileDialogHandler(m_dialogs);
        SetMainMenuShower(m_menu);
    }
    ScreenHooks(const ScreenHooks &) = delete;
    ScreenHooks &operator=(const ScreenHooks &) = delete;

    QString answer;
    std::vector<FileDialogRequest> requests;
    int menuShown = 0;

private:
    MainMenuShower m_menu;
    FileDialogHandler m_dialogs;
};

} // namespace doza::test
