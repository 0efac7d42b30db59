#pragma once
#include <QHash>
#include <QString>

#include <QPointer>

#include "app/Startup.h"
#include "app/ui/SI_st.h"
#include "controls/MainWindow.h"

class QAction;
class QMenuBar;
class QToolBar;

namespace doza {

// The main window: every screen opens inside it, and closing it ends the program.
class MDI : public MainWindow {
    Q_OBJECT
public:
    explicit MDI(QWidget *parent = nullptr);

    // Shows the work-file list and the window, then runs the connection step. False, with nothing shown, when
    // the list refused this start (another instance runs): the program ends.
    bool Disp(bool windowMax);
    // Builds the work-file list hidden, with its texts measured (the fonts loaded), for Disp to show. False when
    // the list refused this start; the list is then gone.
    bool PrepareList();
    // The close question; sets `cancel` when the window must stay.
    void owari(bool &cancel, int unloadMode);
    bool DispCloseMsg() const { return m_dispCloseMsg; }
    void setDispCloseMsg(bool value) { m_dispCloseMsg = value; }
    // Shows the tools of the named screen; a name outside the table hides the bars.
    void SetToolBar(const QString &screenName);
    QString toolBarScreen() const { return m_toolBarScreen; }

    bool bWindowMax = false;

    QMenuBar *menuBarControl() const { return m_menuBar; }
    QToolBar *ToolBar1() const { return m_toolBar; }
    // A tool by its ID ("ID_印刷" …); null when there is none.
    QAction *tool(const QString &id) const { return m_tools.value(id); }

    // The connection step is left out (a start-up that is only measured).
    static void setSkipConnectionStep(bool skip);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyStartPosition();
    void unloadOthers();

    // The list PrepareList built, until Disp shows it.
    QPointer<QWidget> m_preparedList;
    bool m_listPrepared = false;
    bool m_dispCloseMsg = true;
    QString m_toolBarScreen;
    QMenuBar *m_menuBar;
    QToolBar *m_toolBar;
    QHash<QString, QAction *> m_tools;
};

// The main window that is open, if any.
MDI *MainMdi();

// The screens of the start-up in windows: the splash, the rebuild dialog and this main window.
class WindowStartupScreens : public StartupScreens {
public:
    explicit WindowStartupScreens(MDI *main) : m_main(main) {}
    // Builds its own main window behind the splash (prepareMain), so that the splash comes up sooner.
    WindowStartupScreens() = default;
    // The main window; null until prepareMain built it.
    MDI *mainWindow() const { return m_main.data(); }
    void showSplash() override;
    StatusSink *splash() override;
    void closeSplash() override;
    bool prepareMain() override;
    void runRebuildDialog() override;
    bool dispMain(bool windowMax) override;

private:
    QPointer<MDI> m_main;
    QPointer<SI_st> m_splash;
};

} // namespace doza
