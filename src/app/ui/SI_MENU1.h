#pragma once
// The main menu of an open work file: its commands on six tab pages, a menu bar and a toolbar, the title
// and style panels, and the way back to the work-file list.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace doza {

struct MenuCommand;

class SI_MENU1 : public QMainWindow {
    Q_OBJECT
public:
    explicit SI_MENU1(QWidget *parent = nullptr);

    // Loads (when needed) and shows the menu for the open work file; returns the form.
    static SI_MENU1 *Disp(QWidget *caller = nullptr);

    Q_INVOKABLE void ReDispInfo();
    void Disp_KeisanSet();
    void Disp_MenuButton();
    void Get_SI_01();
    void LOAD_si_MENU1();
    void SAVE_si_MENU1();
    void CLA_Sirushi();
    void Check_13();

    // Runs button i, a tool by identifier, the nearest-facility search.
    void RunCommand(int index);
    void RunTool(const QString &id);
    void RunPointMap(int index);
    void SelectTab(int index);
    // The first and every later activation of the window.
    void Activate();

    int currentTab() const { return m_tab; }
    bool returnToList() const { return m_returnToList; }
    bool activated() const { return m_activated; }
    QPushButton *commandButton(int index) const;
    QAction *tool(const QString &id) const { return m_tools.value(id); }
    QMenu *menu(const QString &title) const { return m_menus.value(title); }

    std::vector<QPushButton *> ssCmdMenu;
    std::vector<QWidget *> SSPanel1;
    std::map<int, QPushButton *> SSCommand1;
    std::vector<QPushButton *> SSCommandPointMap;
    std::vector<QLabel *> SSPTitle;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    // The pointer over a tab or command button marks it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPages();
    void buildMenus();
    void layoutMenu();
    void refreshDisplay(bool reread = true);
    void closeMenu();
    bool openTarget(const MenuCommand &command);
    void runSpecialTool(const MenuCommand &command);

    QHash<QString, QAction *> m_tools;
    QHash<QString, QMenu *> m_menus;
    QScrollArea *m_scroll = nullptr;
    QPointer<QWidget> m_caller;
    int m_tab = 0;
    int m_displays = 0; // Disp calls, so that a command sees the menu asked back while it opened its screen
    QStringList m_damaged; // damaged databases found on loading: reported at the first activation
    bool m_returnToList = true;
    bool m_activated = false;
    bool m_closing = false;
    bool m_activating = false;
    // Database::WriteSerial when the construction read the title, the catalogue row and the settings: the first
    // activation reads them again only when something was written since.
    quint64 m_readSerial = ~quint64(0);
};

// Puts "SI_MENU1" into the form registry, lets the logic open screens through the registry and makes this menu
// the one the screens go back to.
void RegisterSI_MENU1();

} // namespace doza
