#pragma once
// The map window: the layer list, the property panel and the map page of one calling screen, with the
// toolbar of the map commands, the page buttons of a paged list and the eight pan buttons round the map.
// Its work runs on a MapSession; the window binds widgets and page events to it.
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>

#include "maps/MapSession.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTimer;
class QToolBar;
class QWidget;

namespace doza {

class MapPageLink;
class SpreadWidget;

// What the window needs of its browser: the widget, the page channel, navigation, and the three events.
class MapPageHost {
public:
    virtual ~MapPageHost() = default;
    virtual QWidget *Widget() = 0;
    virtual MapPageLink *Link() = 0;
    // Loads the page; its window is held from the completion of `windowUrl`.
    virtual void Navigate(const QString &address, const QString &windowUrl) = 0;
    virtual void Reload() = 0;
    // The page as the user sees it, for printing.
    virtual QImage Capture();

    std::function<void(const QString &url, bool ok)> onComplete;
    std::function<void()> onClick;
    std::function<void()> onMouseUp;
};
using MapPageFactory = std::function<std::unique_ptr<MapPageHost>(QWidget *parent)>;
// Replaces the maker of the window's browser (tests give a page without a browser); gives the previous one.
// An empty factory restores the embedded browser.
MapPageFactory SetMapPageFactory(MapPageFactory factory);
// A new browser of the factory in place.
std::unique_ptr<MapPageHost> MakeMapPage(QWidget *parent);

class FrmMapDisp : public QDialog {
    Q_OBJECT
public:
    explicit FrmMapDisp(QWidget *parent = nullptr);
    ~FrmMapDisp() override;

    // Opened by a screen: the caller (its form, or its name), the case-kind flag and, when given, modal.
    Q_INVOKABLE void Disp(const QVariantList &args);
    void Disp(const QString &caller, int flag, bool modal);
    // A modeless caller's record changed: reload and redisplay; while the window is busy the request waits
    // until the running work has ended.
    Q_INVOKABLE void RefreshData();

    MapSession &session() { return m_s; }
    MapPageHost *pageHost() const { return m_page.get(); }
    QAction *tool(const QString &id) const { return m_tools.value(id); }
    QMenu *menu(const QString &caption) const;
    QMenu *popupMenu() const { return m_menu01; }
    QAction *popupItem(int index) const;
    // Runs a tool as its click does (the tool's state already changed by the click for a toggle).
    void runTool(const QString &id);
    bool refreshPending() const { return m_refreshPending; }

    // The modal opening default of a caller: every caller but SI_02 and SI_05.
    static bool CallerModal(const QString &caller);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void buildTools();
    void buildPopup();
    void layoutMapPanel();
    void fitProperty();
    void syncFromSession();
    void setupForOpening();

    void pageCompleted(const QString &url, bool ok);
    bool reloadAndWait();
    void pageButton(bool forward);
    void panPressed(const QString &direction);
    void panTick();
    void listLeaveCell(int row, int newRow);
    void listButton(int col, int row);
    void propButton(int col, int row);
    void listRightClick(const QPoint &pos);
    void popupClicked(int index);
    // Runs a deferred RefreshData or close once nothing else runs.
    void afterBusy();
    // A pass, command or event handler runs, or a page change waits for its page: the window's other events
    // are ignored meanwhile.
    bool working() const { return m_s.busy || m_waitingPass; }
    void pageEvent(void (*handler)(MapSession &));
    void showWaitPointer(bool on);

    MapSession m_s;
    std::unique_ptr<MapPageHost> m_page;

    QWidget *SSPanelTop = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *lblPage = nullptr;
    QLabel *lblMaxPage = nullptr;
    QLabel *lblMessage = nullptr;
    QLabel *DouleClickPanel = nullptr;
    QSplitter *SSSplitterMain = nullptr;
    QSplitter *m_listSplit = nullptr;
    QWidget *SSPanel_Map = nullptr;
    QWidget *SSPanel1 = nullptr;
    SpreadWidget *SpdList = nullptr;
    SpreadWidget *SpdProp = nullptr;
    QHash<QString, QPushButton *> m_pan; // by object name
    QMenuBar *m_menuBar = nullptr;
    QWidget *ssToolBars = nullptr;
    QHash<QString, QAction *> m_tools;
    QHash<QString, QMenu *> m_menus;
    QMenu *m_menu01 = nullptr;
    QTimer *Timer2 = nullptr;

    bool m_refreshPending = false;
    bool m_closePending = false; // closed while working: hidden, freed once the work has ended
    bool m_closingByTool = false;
    bool m_waitPointer = false;
    bool m_waitingPass = false;
    bool m_passResult = false;
    bool m_syncing = false;
};

// The one way into the map window. Modal: a window already open is closed first, then a new one opens
// with the caller's data. Modeless: a window already open only comes to the front.
void ShowMapDisp(const QString &callerForm, int flag, bool modal);
// Registers the window under "FrmMapDisp".
void RegisterFrmMapDisp();

} // namespace doza
