#include "app/ui/MDI.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

#include "app/Startup.h"
#include "app/VersionCheck.h"
#include "app/ui/SI_FILE.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "platform/fs/FsPath.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"

namespace doza {

namespace {

QPointer<MDI> g_main;
bool g_skipConnectionStep = false;

// Every tool the toolbar carries, in its order.
const char *const kToolIds[] = {
    "ID_鑑定評価システム",
    "ID_管理・事例番号置換",
    "ID_印刷",
    "ID_評価書より読込",
    "ID_公・基準地データ管理システムデータ読込",
    "ID_公・基準地カード文字列置換",
    "ID_設定事項",
    "ID_印刷所在一覧",
    "ID_ｼｽﾃﾑﾃﾞｰﾀ読込",
    "ID_公基準地カード印刷",
    "ID_補正率印刷",
};

QString toolCaption(const QString &id) {
    return id.mid(3);
}

} // namespace

MDI *MainMdi() {
    return g_main.data();
}

void MDI::setSkipConnectionStep(bool skip) {
    g_skipConnectionStep = skip;
}

MDI::MDI(QWidget *parent) : MainWindow(parent) {
    setObjectName(QStringLiteral("MDI"));
    g_main = this;
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("ﾒﾆｭｰﾊﾞｰ"));
    setMenuBar(m_menuBar);
    QMenu *menu = m_menuBar->addMenu(QStringLiteral("ツール"));
    m_toolBar = addToolBar(QStringLiteral("ToolBar1"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    for (const char *raw : kToolIds) {
        const QString id = QString::fromUtf8(raw);
        // The tools only show which screen is in front; choosing one does nothing here.
        auto *action = new QAction(toolCaption(id), this);
        action->setObjectName(id);
        m_toolBar->addAction(action);
        menu->addAction(action);
        m_tools.insert(id, action);
    }
    m_dispCloseMsg = true;
    m_toolBarScreen.clear();
    // An update chosen in the version check closes the program without the close question.
    versionCheckHooks().closeProgram = [] {
        if (MDI *main = MainMdi()) {
            main->setDispCloseMsg(false);
            main->close();
        }
    };
    SetToolBar(QString());
}

void MDI::applyStartPosition() {
    // A position file holding other screens only (the program ended before the main window stored its own)
    // is a first start for this window: it opens maximised, not centred at its build size.
    const QString posFile = ResolvePath(WindowPosFile());
    const bool stored = QFileInfo::exists(posFile) &&
                        !GetPrivateProfileString(objectName(), QStringLiteral("FormTop"), QString(), 255, posFile)
                             .isEmpty();
    if (bWindowMax || !stored) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    RestoreFormPosition(this);
}

bool MDI::PrepareList() {
    m_listPrepared = true;
    m_preparedList = nullptr;
    if (!HasFormFactory(QStringLiteral("SI_FILE")))
        return true;
    QPointer<QWidget> list = NewFormInstance(QStringLiteral("SI_FILE"));
    if (!list)
        return true;
    // A refused second start ends right after its message, before anything could be opened.
    auto *fileList = qobject_cast<SI_FILE *>(list);
    if (fileList && !fileList->startAllowed()) {
        UnloadFormSafe(list);
        m_listPrepared = false;
        return false;
    }
    // The list has no Disp of its own: it becomes a child window here.
    if (fileList && !list->parentWidget())
        mdiArea()->addSubWindow(list);
    // What it shows is measured now, so that showing it finds the fonts loaded and the sizes known: the list and
    // the panel the version check puts up over it. Other hidden panels and closed menus wait until they come up.
    list->ensurePolished();
    for (QWidget *shown : {list.data(), list->findChild<QWidget *>(QStringLiteral("SSConnect"))}) {
        if (!shown)
            continue;
        for (QWidget *child : shown->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(shown))
                continue;
            child->ensurePolished();
            (void)child->sizeHint();
        }
    }
    m_preparedList = list;
    return true;
}

bool MDI::Disp(bool windowMax) {
    bWindowMax = windowMax;
    applyStartPosition();
    if (!m_listPrepared && !PrepareList())
        return false;
    m_listPrepared = false;
    const QPointer<QWidget> list = m_preparedList;
    // A list of another kind shows itself when it has a Disp of its own; otherwise it becomes a child window here.
    if (list && !InvokeDisp(list, {})) {
        if (!list->parentWidget())
            mdiArea()->addSubWindow(list);
        list->show();
    }
    show();
    // The list takes no clicks until the last start-up question has been answered.
    QPointer<SI_FILE> fileList = qobject_cast<SI_FILE *>(list.data());
    if (fileList)
        fileList->HoldInput(true);
    // The list's first questions are answered before the connection question comes.
    if (list && list->metaObject()->indexOfMethod("Activate()") >= 0)
        QMetaObject::invokeMethod(list, "Activate");
    if (!g_skipConnectionStep)
        RunConnectionStep();
    if (fileList)
        fileList->HoldInput(false);
    return true;
}

void MDI::owari(bool &cancel, int) {
    if (!m_dispCloseMsg)
        return;
    if (MsgBox(QStringLiteral("固定資産評価システムを終了しても良いですか？"),
               vbYesNo | vbQuestion | vbDefaultButton2) == vbNo)
        cancel = true;
}

void MDI::SetToolBar(const QString &screenName) {
    m_toolBarScreen = screenName;
    auto set = [this](const char *id, bool visible) {
        if (QAction *a = m_tools.value(QString::fromUtf8(id)))
            a->setVisible(visible);
    };
    for (const char *id : {"ID_鑑定評価システム", "ID_管理・事例番号置換", "ID_印刷"})
        set(id, true);
    for (const char *id :
         {"ID_評価書より読込", "ID_公・基準地データ管理システムデータ読込", "ID_公・基準地カード文字列置換",
          "ID_設定事項", "ID_印刷所在一覧", "ID_ｼｽﾃﾑﾃﾞｰﾀ読込", "ID_公基準地カード印刷", "ID_補正率印刷"})
        set(id, false);
    m_tools.value(QStringLiteral("ID_補正率印刷"))->setText(QStringLiteral("補正率印刷"));

    bool shown = true;
    if (screenName == QLatin1String("SI_T01_1")) {
        set("ID_設定事項", true);
        set("ID_印刷所在一覧", true);
    } else if (screenName == QLatin1String("SI_S01_1") || screenName == QLatin1String("SI_S02_1") ||
               screenName == QLatin1String("SI_Z01_1")) {
    } else if (screenName == QLatin1String("SI_S05_1")) {
        set("ID_評価書より読込", true);
    } else if (screenName == QLatin1String("SI_KOUJI") || screenName == QLatin1String("SI_KIJUN")) {
        for (const char *id : {"ID_公・基準地データ管理システムデータ読込", "ID_公・基準地カード文字列置換",
                               "ID_ｼｽﾃﾑﾃﾞｰﾀ読込", "ID_公基準地カード印刷", "ID_補正率印刷"})
            set(id, true);
        for (const char *id : {"ID_鑑定評価システム", "ID_管理・事例番号置換", "ID_印刷"})
            set(id, false);
    } else {
        shown = false;
    }
    m_toolBar->setVisible(shown);
    m_menuBar->setVisible(shown);
    const bool caseMode = appContext().giSystemMode == 1;
    m_tools.value(QStringLiteral("ID_公・基準地データ管理システムデータ読込"))->setEnabled(caseMode);
    m_tools.value(QStringLiteral("ID_公・基準地カード文字列置換"))->setEnabled(caseMode);
}

void MDI::unloadOthers() {
    // Most recently loaded first. An unload may free forms further down the list (a screen's own pick list),
    // so every form is guarded before the first unload.
    QList<QPointer<QWidget>> forms;
    for (QWidget *form : LoadedForms())
        forms.append(form);
    for (auto it = forms.crbegin(); it != forms.crend(); ++it) {
        QWidget *form = it->data();
        if (form && form != this)
            UnloadFormSafe(form);
    }
    // One more sweep; a form that stays loaded is passed over so the sweep ends.
    // An unload may free forms further down the list, so each is held by a guard.
    const QList<QWidget *> left = LoadedForms();
    for (const QPointer<QWidget> form : left) {
        if (!form || form == this || form->objectName() == QLatin1String("SI_FILE"))
            continue;
        UnloadFormSafe(form);
    }
}

void MDI::closeEvent(QCloseEvent *event) {
    bool cancel = false;
    owari(cancel, 0);
    if (cancel) {
        event->ignore();
        return;
    }
    // From here on a closing screen goes back nowhere: the menu would open the work-file list, whose
    // first questions would then hold the program.
    setEnding(true);
    // A screen may keep the program open: a title page whose save failed keeps what was typed unless the
    // user agrees to leave it. The most recently opened screen is asked first.
    QList<QPointer<QMdiSubWindow>> subs;
    for (QMdiSubWindow *sub : mdiArea()->subWindowList(QMdiArea::CreationOrder))
        subs.prepend(sub);
    for (const QPointer<QMdiSubWindow> &sub : subs) {
        if (!sub)
            continue;
        // Whether the screen says itself why it stays (a question of its own).
        bool explained = false;
        const MsgBoxHandler previous = SetMsgBoxHandler({});
        if (previous)
            SetMsgBoxHandler([&explained, previous](const MsgBoxCall &call) {
                explained = true;
                return previous(call);
            });
        const bool closed = sub->close();
        SetMsgBoxHandler(previous);
        // A hidden screen that stays loaded (a correction grid kept for its approach screen) is nothing the
        // user could answer: it ends with the program.
        if (closed || !sub || !sub->isVisible())
            continue;
        // One in sight keeps the program open: it is brought forward, and named unless it said why, so that
        // the quit never ends in a window without anything to act on.
        setEnding(false);
        event->ignore();
        mdiArea()->setActiveSubWindow(sub);
        if (!explained) {
            const QWidget *form = sub->widget() ? sub->widget() : sub.data();
            const QString caption = form->windowTitle().isEmpty() ? sub->windowTitle() : form->windowTitle();
            MsgBox(QStringLiteral("「") + caption + QStringLiteral("」が閉じられないため、終了を中止しました。"),
                   vbExclamation);
        }
        return;
    }
    try {
        SaveFormPosition(this);
        unloadOthers();
        for (QMdiSubWindow *sub : mdiArea()->subWindowList())
            sub->close();
    } catch (...) {
        // Nothing of the closing may keep the program alive.
    }
    event->accept();
}

void WindowStartupScreens::showSplash() {
    m_splash = new SI_st;
    m_splash->show();
    m_splash->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

StatusSink *WindowStartupScreens::splash() {
    return m_splash.data();
}

void WindowStartupScreens::closeSplash() {
    if (m_splash)
        UnloadFormSafe(m_splash);
}

bool WindowStartupScreens::prepareMain() {
    if (!m_main) {
        m_main = new MDI;
        m_main->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_main->PrepareList();
}

void WindowStartupScreens::runRebuildDialog() {
    const QString name = QStringLiteral("frmDlgFileRemake");
    if (!HasFormFactory(name))
        return;
    QPointer<QWidget> dialog = NewFormInstance(name);
    if (!dialog)
        return;
    if (!InvokeDisp(dialog, {})) {
        if (auto *modal = qobject_cast<QDialog *>(dialog.data()))
            modal->exec();
    }
    UnloadFormSafe(dialog);
}

bool WindowStartupScreens::dispMain(bool windowMax) {
    if (!m_main && !prepareMain())
        return false;
    return m_main->Disp(windowMax);
}

} // namespace doza
