#pragma once
#include <QMainWindow>

class QMdiArea;

namespace doza {

// Installs the widget implementations of the services that logic code reaches through hooks (message boxes;
// the lists that fillers find by form name come from InstallPickListTargetFinder). The hourglass pointer needs
// no hook: it works wherever a GUI application runs.
void InstallWidgetServices();

// The MDI main window titled "Doza2027"; start-up proper fills it with the work-file list.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
    QMdiArea *mdiArea() const { return m_mdi; }
    // Set once the window has agreed to close, cleared when a screen keeps it open.
    bool ending() const { return m_ending; }
    void setEnding(bool ending) { m_ending = ending; }

private:
    QMdiArea *m_mdi;
    bool m_ending = false;
};

// The program's main window; none before start-up made it (tests that build screens alone).
MainWindow *FindMainWindow();
// True while the main window closes: the screens that close on the way out open nothing after them (not
// the main menu, not the work-file list).
bool ProgramEnding();

} // namespace doza
