#pragma once
// The dialog tools of the case cards: the restores every card offers with the mode each opens its dialog in,
// and a trigger that records what a tool opened and whether the sibling system's layout was set meanwhile.
#include <QAction>
#include <vector>

#include "common/CaseDbLocation.h"
#include "shell/ScreenSwitcher.h"

namespace doza::test {

struct RestoreToolCase {
    const char *id;
    const char *screen;
    int mode;
    int caseFileFormat; // while the dialog is open
};

inline constexpr RestoreToolCase kRestoreToolCases[] = {
    {"ID_FD復元", "SI_TXT_REST_Zip", 0, 0},
    {"ID_旧型式FD復元", "SI_TXT_REST", 0, 0},
    {"ID_Qv固定Zip読込", "SI_TXT_REST_Zip", 1, 0},
    {"ID_Qv鑑定Zip読込", "SI_TXT_REST_Zip", 1, 1},
    {"ID_RoDezavaシステムのＦＤ復元", "SI_TXT_REST_Zip", 0, 1},
    {"ID_旧型式RoDezavaシステムのＦＤ復元", "SI_TXT_REST", 0, 1},
};

struct OpenedDialog {
    ScreenOpenRequest request;
    int caseFileFormat;
};

inline std::vector<OpenedDialog> TriggerRecordingDialogs(QAction *tool) {
    std::vector<OpenedDialog> opened;
    const ScreenOpener previous = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened.push_back({r, caseStore().giCaseFileFormat});
        return true;
    });
    tool->trigger();
    SetScreenOpener(previous);
    return opened;
}

} // namespace doza::test
