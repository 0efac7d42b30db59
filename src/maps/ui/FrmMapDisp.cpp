#include "maps/ui/FrmMapDisp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "maps/MapAdoption.h"
#include "maps/MapCommands.h"
#include "maps/MapJs.h"
#include "maps/MapListRows.h"
#include "maps/MapMarkers.h"
#include "maps/MapPipeline.h"
#include "maps/MapTools.h"
#include "maps/ui/MapPrint.h"
#include "maps/ui/frmMapSetting.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("FrmMapDisp");
// Longest wait for the reloaded page of a page change and its pass.
constexpr int kReloadWaitMs = 60000;

// Holds the busy flag and the wait pointer over one piece of work.
class BusyScope {
public:
    explicit BusyScope(MapSession &s) : m_s(s) {
        m_s.busy = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyScope() {
        QApplication::restoreOverrideCursor();
        m_s.busy = false;
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    MapSession &m_s;
};

QString callerName(const QVariant &v) {
    if (QObject *o = v.value<QObject *>())
        return o->objectName();
    return v.toString();
}

} // namespace

FrmMapDisp::FrmMapDisp(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("OpenStreetMap地図表示"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    buildWidgets();
    buildTools();
    buildPopup();
    resize(1100, 760);

    m_s.yield = [] { QCoreApplication::processEvents(); };
    m_s.changed = [this] { syncFromSession(); };
    m_s.waitPanel = [this](bool on) {
        DouleClickPanel->setVisible(on);
        showWaitPointer(on);
    };
    m_s.mapSettings = [this] {
        frmMapSetting dialog(this);
        dialog.Disp({QString(kFormName)});
        return !dialog.blnCancel();
    };
    m_s.reloadPage = [this] { return reloadAndWait(); };
    m_s.printSettings = [this](const QString &formName) {
        const MapPrintHooks &print = mapPrintHooks();
        if (!print.settings || !print.print) {
            MsgBox(QStringLiteral("この環境では地図を印刷できません。"), vbExclamation);
            return false;
        }
        return print.settings(this, formName);
    };
    m_s.printMap = [this] {
        const MapPrintHooks &print = mapPrintHooks();
        return m_page && print.print && print.print(this, m_page->Capture(), kFormName);
    };
    syncFromSession();
}

FrmMapDisp::~FrmMapDisp() {
    m_s.changed = nullptr;
    m_s.page = nullptr;
}

bool FrmMapDisp::CallerModal(const QString &caller) {
    return caller != u"SI_02" && caller != u"SI_05";
}

void FrmMapDisp::Disp(const QVariantList &args) {
    const QString caller = args.isEmpty() ? QString() : callerName(args.at(0));
    const int flag = args.size() > 1 ? args.at(1).toInt() : 0;
    const bool modal = args.size() > 2 ? args.at(2).toBool() : CallerModal(caller);
    Disp(caller, flag, modal);
}

void FrmMapDisp::Disp(const QString &caller, int flag, bool modal) {
    if (isVisible()) {
        if (!modal) {
            raise();
            activateWindow();
            return;
        }
        // A modal opening starts over with the new caller's data.
        hide();
    }
    if (!m_page) {
        m_page = MakeMapPage(SSPanel_Map);
        m_page->onComplete = [this](const QString &url, bool ok) { pageCompleted(url, ok); };
        m_page->onClick = [this] { pageEvent(doc_onclick); };
        m_page->onMouseUp = [this] { pageEvent(doc_onmouseup); };
        m_s.page = m_page->Link();
        layoutMapPanel();
    }
    m_refreshPending = false;
    m_closePending = false;
    m_s.handBackHeld = false;
    m_s.busy = false;
    const bool load = Map_OpenSetup(m_s, caller, flag);
    setupForOpening();
    syncFromSession();
    if (load)
        m_page->Navigate(Map_PagePath(), Map_PagePath());
    if (modal) {
        setWindowModality(Qt::ApplicationModal);
        ExecHeld(*this);
    } else {
        setWindowModality(Qt::NonModal);
        show();
        raise();
    }
}

void FrmMapDisp::RefreshData() {
    if (working()) {
        m_refreshPending = true;
        // Row 1 now stands for a record the screen has left: nothing is handed back until the refresh.
        m_s.handBackHeld = true;
        return;
    }
    m_refreshPending = false;
    m_s.handBackHeld = false;
    {
        BusyScope busy(m_s);
        Map_RefreshData(m_s);
    }
    syncFromSession();
    afterBusy();
}

void FrmMapDisp::afterBusy() {
    if (working())
        return;
    // A pass that failed leaves the wait panel as it was, but not the busy pointer.
    showWaitPointer(false);
    if (m_closePending)
        QTimer::singleShot(0, this, [this] {
            if (m_closePending && !working()) {
                m_closePending = false;
                close();
            }
        });
    else if (m_refreshPending)
        QTimer::singleShot(0, this, [this] {
            if (m_refreshPending)
                RefreshData();
        });
}

void FrmMapDisp::showWaitPointer(bool on) {
    if (on == m_waitPointer)
        return;
    m_waitPointer = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void FrmMapDisp::pageEvent(void (*handler)(MapSession &)) {
    if (m_waitingPass)
        return;
    handler(m_s);
    syncFromSession();
    afterBusy();
}

void FrmMapDisp::runTool(const QString &id) {
    const MapTool *def = FindMapTool(id);
    QAction *a = tool(id);
    if (working()) {
        syncFromSession(); // the click changed nothing
        return;
    }
    if (def && a) {
        if (def->kind == MapToolKind::Toggle)
            m_s.SetToolPressed(id, a->isChecked());
        else if (def->kind == MapToolKind::Group)
            Map_PressTool(m_s, id);
    }
    bool ok = false;
    {
        BusyScope busy(m_s);
        ok = fssToolBarsToolClick(m_s, id);
        // ID_戻る has handed the coordinates back; the close while busy skips a second hand-back.
        if (ok && id == u"ID_戻る") {
            m_closingByTool = true;
            close();
            m_closingByTool = false;
        }
    }
    syncFromSession();
    afterBusy();
}

void FrmMapDisp::pageCompleted(const QString &url, bool ok) {
    if (!ok)
        return;
    const bool ours = QDir::cleanPath(url).toUpper() == QDir::cleanPath(Map_PagePath()).toUpper();
    if (!ours)
        return;
    if (m_s.busy)
        return;
    const bool passed = fDocumentComplete(m_s, url);
    if (m_waitingPass) {
        m_passResult = passed;
        m_waitingPass = false;
    }
    fitProperty();
    syncFromSession();
    afterBusy();
}

bool FrmMapDisp::reloadAndWait() {
    if (!m_page)
        return false;
    m_waitingPass = true;
    m_passResult = false;
    m_page->Reload();
    m_page->Navigate(Map_PagePath(), Map_PagePath());
    QElapsedTimer clock;
    clock.start();
    while (m_waitingPass && clock.elapsed() < kReloadWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    m_waitingPass = false;
    return m_passResult;
}

void FrmMapDisp::pageButton(bool forward) {
    if (working())
        return;
    MapPageChange(m_s, forward);
    fitProperty();
    syncFromSession();
    afterBusy();
}

void FrmMapDisp::panPressed(const QString &direction) {
    m_s.panDirection = direction;
    Timer2->start();
}

void FrmMapDisp::panTick() {
    if (m_s.panDirection.isEmpty() || !MapJs_SetMove(m_s.page, m_s.panDirection)) {
        // One error box per press, not one every tick.
        Timer2->stop();
        m_s.panDirection.clear();
    }
}

void FrmMapDisp::listLeaveCell(int row, int newRow) {
    if (newRow == row || newRow < 1 || m_waitingPass)
        return;
    // The view moves the active cell after this event; the row shown is the new one.
    List_RowChange(m_s, newRow);
    fitProperty();
    syncFromSession();
    afterBusy();
}

void FrmMapDisp::listButton(int col, int row) {
    if (m_waitingPass)
        return;
    List_CheckClick(m_s, col, row, GetGridText(m_s.list, row, col) == u"1" ? 1 : 0);
    afterBusy();
}

void FrmMapDisp::propButton(int col, int row) {
    if (m_waitingPass)
        return;
    Prop_CheckClick(m_s, col, row, GetGridText(m_s.prop, row, col) == u"1" ? 1 : 0);
    afterBusy();
}

void FrmMapDisp::listRightClick(const QPoint &pos) {
    if (Menu01_CanPopUp(m_s))
        m_menu01->popup(pos);
}

void FrmMapDisp::popupClicked(int index) {
    if (working())
        return;
    {
        BusyScope busy(m_s);
        Menu01_01_Click(m_s, index);
    }
    syncFromSession();
    afterBusy();
}

void FrmMapDisp::closeEvent(QCloseEvent *event) {
    Timer2->stop();
    // Freed now, the window would leave the running work without its session: it is hidden and closed
    // once the work has ended.
    if (working() && !m_closingByTool) {
        m_closePending = true;
        hide();
        event->ignore();
        return;
    }
    if (!m_s.busy && !m_s.handBackHeld)
        Caller_ReturnLatLon(m_s);
    UnloadClosingForm(this, event);
}

void FrmMapDisp::reject() {
    // Escape closes like the close box, with the hand-back.
    close();
}

void FrmMapDisp::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    layoutMapPanel();
}

bool FrmMapDisp::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize) {
        if (watched == SSPanel_Map)
            layoutMapPanel();
        else if (watched == SSPanel1 && !m_s.busy)
            fitProperty();
    }
    return QDialog::eventFilter(watched, event);
}

void ShowMapDisp(const QString &callerForm, int flag, bool modal) {
    QPointer<QWidget> open = FindLoadedForm(kFormName);
    if (open && !modal) {
        open->raise();
        open->activateWindow();
        return;
    }
    if (open)
        UnloadFormSafe(open);
    auto *form = qobject_cast<FrmMapDisp *>(NewFormInstance(kFormName));
    if (!form)
        return;
    form->Disp(callerForm, flag, modal);
}

void RegisterFrmMapDisp() {
    RegisterFormFactory(kFormName, [] { return new FrmMapDisp; });
}

} // namespace doza

#include "FrmMapDisp.moc"
