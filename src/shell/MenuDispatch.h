#pragma once
// The commands of the main menu of a work file: which screen each button and tool opens, with which
// arguments, behind which guard, what it records as the last command and whether the menu stays open.
// The screens belong to later subsystems; a command whose screen has no factory yet is offered disabled.
#include <QString>
#include <QVariantList>
#include <span>

#include "shell/ScreenSwitcher.h"

namespace doza {

// Process-wide values the menu writes for the screens it opens.
struct MenuContext {
    qint16 giMenuScreenNo = 0; // last command; kept per work file in si_MENU1.MDB
    int giReturnScreen = 0;    // 0: a closing case master goes back to the menu
};
MenuContext &menuContext();
void ResetMenuContext();

// What happens to the menu around the command.
enum class MenuAfter { Stays, Closes, ClosesFirst };

// What must be in place before the command runs.
enum class MenuGuard {
    None,
    Municipality, // the title page carries a municipality number
    LotSetting,   // "SI_04.mdb" exists and its 主テーブル holds a row
    TitlePage,    // the work folder holds "SI_01.mdb"
};

// The remembered key the command resets before the screen opens.
enum class KeyReset { None, Lot, Case, Point, ComparisonTable, FactorItems };

// The argument lists the screens are opened with. "Menu" stands for the calling form "SI_MENU1".
enum class MenuArgs {
    None,
    NoCaller,          // no calling form
    Mode,              // the row's mode
    NoCallerLotRows,   // no calling form, empty lot key, rows 0
    EmptyLot,          // empty lot key
    EmptyLotRows,      // empty lot key, rows 0
    EmptyLotRowsText,  // empty lot key, rows 0, empty text
    Menu,              // the menu
    MenuMode,          // the menu and the row's mode
    MenuNoReturn,      // the menu and no return form
    MenuText,          // the menu and the row's text
    MenuLotZero,       // the menu, an empty lot key and 0
    WorkFolder,        // the work folder without a trailing separator
    MenuWorkFolderSep, // the menu and the work folder with a trailing separator
    NoCallerNameZero,  // no calling form, an empty name and 0
    FileNoMenu,        // the work-file number and the menu
    MenuFourTexts,     // the menu and four empty texts
    MenuTrue,          // the menu and true
    Parent,            // told that its parent is the menu, then shown
    Shown,             // shown as it is, no display call
    AreaCode,          // mode 0, the default prefecture followed by "000", an empty area name
    PointSearch,       // empty kind, the default prefecture, municipality 0, no address, 0, 0, 0 and 1
};

// Commands that are not a screen of their own.
enum class MenuSpecial {
    None,
    Settings,        // settings dialog, then the menu refreshes its captions and buttons
    ReturnToList,    // "ID_戻る"
    CacheToggle,     // "ID_メニュー切替にキャッシュモードを使わない"
    ClearMarks,      // "ID_入力済印一括クリア"
    FluctuationRate, // period to the price point, then the fluctuation-rate master
    CaseServiceMap,  // the case-data service's map around the municipality
    MapDisplay,      // the map window of every lot
    Nothing,         // no command behind it
};

struct MenuCommand {
    int index = -1;               // SSCommand1 index, -1 for a tool
    const char *id = "";          // tool identifier ("ID_…"), empty for a button
    const char *caption = "";     // without leading blanks
    int page = 0;                 // tab of the button
    const char *screen = "";      // form name; empty when the command is not a screen
    const char *groupScreen = ""; // the screen taken instead when GroupEvaluation is 1
    MenuArgs args = MenuArgs::None;
    int mode = 0;
    const char *text = "";
    MenuGuard guard = MenuGuard::None;
    int storedNo = -1; // giMenuScreenNo written instead of the index; -1: the index
    MenuAfter after = MenuAfter::Stays;
    KeyReset reset = KeyReset::None;
    bool modal = false; // shown modally and unloaded afterwards
    MenuSpecial special = MenuSpecial::None;
    const char *operation = "Disp"; // the screen's entry operation
};

// The sixty buttons in index order.
std::span<const MenuCommand> MenuButtons();
// The menu-bar and toolbar tools.
std::span<const MenuCommand> MenuTools();
// The nearest-facility search of the page "最寄検索" (SSCommandPointMap(0)).
const MenuCommand &MenuPointMap();
// Null for an index outside 0..59 or an unknown identifier.
const MenuCommand *FindMenuButton(int index);
const MenuCommand *FindMenuTool(const QString &id);

// The form the command opens with the settings as loaded (row 18 follows GroupEvaluation).
QString MenuTargetScreen(const MenuCommand &command);
// The arguments the target is opened with.
QVariantList MenuTargetArgs(const MenuCommand &command);
// How the target is opened: screen, entry operation, arguments, modal or plain show.
ScreenOpenRequest MenuOpenRequest(const MenuCommand &command);
// Whether the command can run in this build: its screen has a factory in the form registry.
// Commands of the menu itself count as available; commands with nothing behind them do not.
bool MenuCommandAvailable(const MenuCommand &command);
// The number recorded as the last command.
int MenuStoredNumber(const MenuCommand &command);

// Checks the guard of the command; on failure beeps where the menu does, shows its message and returns
// false. Nothing else is changed.
bool CheckMenuGuard(const MenuCommand &command);

// Resets the remembered key of the command's target so that it opens on its first lot or record.
void ResetMenuKey(const MenuCommand &command);

// Opens the case-data service's map page on the work file's municipality, found by its address; on the
// service's default centre when the address gives no position.
void OpenMunicipalityCaseMap();

} // namespace doza
