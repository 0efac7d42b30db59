#pragma once
// The state the main menu keeps beside its window: the last command in si_MENU1.MDB of the work folder,
// the title figures it refreshes, the input-mark clearing and the states of its settings-dependent buttons.
#include <QString>
#include <QStringList>

namespace doza {

// The tab a stored last-command number reopens on.
int MenuTabForScreenNo(int screenNo);

// The databases of the folder that the menu reads on loading (settings, title page, menu state) and that
// are damaged; the menu then reports them and goes back to the work-file list instead of running on defaults.
QStringList DamagedMenuFiles(const QString &folder);

// Creates si_MENU1.MDB in the folder when missing (with the password policy). Errors are ignored.
void EnsureMenuDb(const QString &folder);
// The stored last command into giMenuScreenNo; false (and nothing changed) when the file or row is missing.
bool LOAD_si_MENU1(const QString &folder);
// Writes giMenuScreenNo into the row メニュー番号 = -1, adding it when missing.
void SAVE_si_MENU1(const QString &folder);

// Refreshes the title figures from the work folder's title page; missing file or row changes nothing.
void Get_SI_01();

// True when the Tokyo Bureau tools apply: the title page lies in one of Tokyo's special wards.
bool Check_13(const QString &folder);

// Asks, then sets 入力済 back to 0 in the approach databases of the folder. False when the user said No.
bool CLA_Sirushi(const QString &folder);

// "cache" of section "SI_MENU1" in "Vovov.ini": the tool is ticked when it is not 0.
bool MenuCacheTicked();
void WriteMenuCache(bool ticked);

// The states of the buttons and tools that follow the settings and the default information.
struct MenuButtonStates {
    bool otherOutputMenuVisible = false; // "他社データ出力"; only ever shown
    bool topologyVisible = false;        // "ID_トポロジー"
    bool saitamaVisible = false;         // button 45
    bool button18Enabled = true;
    bool button41Enabled = true;
    bool button7Visible = true;
    QString button18Caption;
};
MenuButtonStates MenuButtonStatesNow();

// Caption panels 1 to 3: style, adopted comparison table, addressee.
QString StylePanelText();
QString TablePanelText();
QString AddresseePanelText();

} // namespace doza
