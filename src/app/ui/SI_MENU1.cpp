#include "app/ui/SI_MENU1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "common/Context.h"
#include "common/DamagedFile.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsLoader.h"
#include "shell/AppContext.h"
#include "shell/MenuDispatch.h"
#include "shell/MenuState.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_MENU1");
const char *const kTabCaptions[] = {"評価書作成", "その他様式", "JAREA授受", "ツール", "主税局ツール", "最寄検索"};

// The text colour is fixed, so a disabled command needs its own rule to look disabled.
const QString kSelectedStyle = QStringLiteral("QPushButton { background-color: rgb(17, 73, 118); color: white; }"
                                              "QPushButton:disabled { color: rgb(160, 160, 160); }"
                                              "QPushButton[hot=\"true\"] { font-weight: bold; }");
const QString kPlainStyle = QStringLiteral("QPushButton { background-color: rgb(224, 224, 224); color: black; }"
                                           "QPushButton:disabled { color: rgb(128, 128, 128); }"
                                           "QPushButton[hot=\"true\"] { font-weight: bold; }");
// The same for every command button at once: a sheet per button costs its own style at each opening.
const QString kPlainCommandsStyle =
    QStringLiteral("QPushButton[plainCommand=\"true\"] { background-color: rgb(224, 224, 224); color: black; }"
                   "QPushButton[plainCommand=\"true\"]:disabled { color: rgb(128, 128, 128); }"
                   "QPushButton[plainCommand=\"true\"][hot=\"true\"] { background-color: rgb(17, 73, 118); "
                   "color: white; font-weight: bold; }");

QString workFolder() {
    return workFile().gszWorkPath;
}

// Marks the button under the pointer; the style sheets draw it so.
void setHot(QPushButton *button, bool hot) {
    if (button->property("hot").toBool() == hot)
        return;
    button->setProperty("hot", hot);
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

// Shows a form as an MDI child of the main window when there is one.
void showInMainWindow(QWidget *form) {
    if (MainWindow *main = FindMainWindow();
        main && !qobject_cast<QMdiSubWindow *>(form->parentWidget()) && !qobject_cast<QDialog *>(form))
        main->mdiArea()->addSubWindow(form);
    FormFrame(form)->show();
    form->show();
}

QMdiSubWindow *currentScreen() {
    MainWindow *main = FindMainWindow();
    return main ? main->mdiArea()->currentSubWindow() : nullptr;
}

// A screen still loaded behind the others is only shown again by its display, which leaves it where it lies in
// the area: it is put in front, unless its display has itself brought another screen forward.
void bringShownScreenForward(QWidget *form, const QMdiSubWindow *before) {
    auto *sub = qobject_cast<QMdiSubWindow *>(FormFrame(form));
    if (!sub || !sub->isVisible() || !form->isVisible() || sub->isMinimized() || !sub->mdiArea())
        return;
    if (const QMdiSubWindow *now = sub->mdiArea()->currentSubWindow(); now && now != before && now != sub)
        return;
    sub->mdiArea()->setActiveSubWindow(sub);
    sub->raise();
}

// Opens a registered screen: an already loaded one runs its display again.
bool openRegisteredScreen(const ScreenOpenRequest &request) {
    if (ProgramEnding())
        return false;
    QPointer<QWidget> form = FindLoadedForm(request.screen);
    if (!form) {
        if (!HasFormFactory(request.screen))
            return false;
        form = NewFormInstance(request.screen);
        if (!form)
            return false;
    }
    const QPointer<QMdiSubWindow> before = currentScreen();
    // A screen without an entry operation for the arguments is shown as it is.
    if (request.plainShow || !InvokeFormOperation(form, request.operation.toLatin1(), request.args)) {
        if (auto *dialog = qobject_cast<QDialog *>(form.data()); dialog && request.modal) {
            dialog->exec();
        } else {
            showInMainWindow(form);
            form->raise();
        }
    }
    if (form)
        bringShownScreenForward(form, before);
    if (request.modal)
        UnloadFormSafe(FindLoadedForm(request.screen));
    return true;
}

} // namespace

SI_MENU1::SI_MENU1(QWidget *parent) : QMainWindow(parent) {
    setObjectName(kFormName);
    setWindowFlags(Qt::Widget);
    buildPages();
    buildMenus();

    // Loading.
    ignoringErrors([&] {
        setWindowTitle(QStringLiteral("メインメニュー [") + AddBackslash(folders().gszDataPath) +
                       QStringLiteral("%1").arg(workFile().glFileNo, 4, 10, QLatin1Char('0')) + QStringLiteral("]"));
    });
    ignoringErrors([&] {
        m_tools.value(QStringLiteral("ID_メニュー切替にキャッシュモードを使わない"))->setChecked(MenuCacheTicked());
    });
    m_damaged = DamagedMenuFiles(workFolder());
    if (m_damaged.isEmpty())
        ignoringErrors([&] { LoadTitleInfo(); });
    ignoringErrors([&] { WorkFileTitleText(3, workFile().glFileNo, 1); });
    ignoringErrors([&] { EnsureMenuDb(workFolder()); });
    LOAD_si_MENU1();
    if (m_damaged.isEmpty()) {
        ignoringErrors([&] { LoadSettings(); });
        ignoringErrors([&] { LoadStyleName(0, QString(), QString(), 0, 0); });
    }
    Disp_KeisanSet();
    Disp_MenuButton();
    if (m_damaged.isEmpty())
        m_readSerial = Database::WriteSerial();
    m_activated = false;
    m_returnToList = true;
}

void SI_MENU1::buildPages() {
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    auto *titles = new QWidget(central);
    auto *titleLayout = new QVBoxLayout(titles);
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(titles);
        label->setObjectName(QStringLiteral("SSPTitle(%1)").arg(i));
        titleLayout->addWidget(label);
        SSPTitle.push_back(label);
    }
    auto *heading = new QLabel(QStringLiteral("Ｑｖ固定　　　メインメニュー"), central);
    heading->setObjectName(QStringLiteral("Label1"));
    outer->addWidget(heading);
    outer->addWidget(titles);

    auto *tabs = new QWidget(central);
    auto *tabLayout = new QHBoxLayout(tabs);
    for (int i = 0; i < 6; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(kTabCaptions[i]), tabs);
        button->setObjectName(QStringLiteral("ssCmdMenu(%1)").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        button->installEventFilter(this);
        tabLayout->addWidget(button);
        ssCmdMenu.push_back(button);
    }
    outer->addWidget(tabs);

    m_scroll = new QScrollArea(central);
    m_scroll->setObjectName(QStringLiteral("scroll"));
    // Made in the viewport it ends in: moved there afterwards, the whole tree would take on the style sheet anew.
    m_scroll->setWidgetResizable(true);
    auto *body = new QWidget(m_scroll->viewport());
    body->setStyleSheet(kPlainCommandsStyle);
    auto *bodyLayout = new QVBoxLayout(body);
    std::vector<QGridLayout *> grids;
    for (int i = 0; i < 6; ++i) {
        auto *page = new QWidget(body);
        page->setObjectName(QStringLiteral("SSPanel1(%1)").arg(i));
        grids.push_back(new QGridLayout(page));
        // SelectTab shows one; the rest are neither laid out nor polished meanwhile.
        page->setVisible(false);
        bodyLayout->addWidget(page);
        SSPanel1.push_back(page);
    }
    std::vector<int> counts(6, 0);
    for (const MenuCommand &c : MenuButtons()) {
        auto *button = new QPushButton(QStringLiteral("  ") + QString::fromUtf8(c.caption), SSPanel1[c.page]);
        button->setObjectName(QStringLiteral("SSCommand1(%1)").arg(c.index));
        button->setProperty("plainCommand", true);
        button->setEnabled(MenuCommandAvailable(c));
        const int i = c.index;
        connect(button, &QPushButton::clicked, this, [this, i] { RunCommand(i); });
        button->installEventFilter(this);
        const int n = counts[c.page]++;
        grids[c.page]->addWidget(button, n % 12, n / 12);
        SSCommand1[i] = button;
    }
    auto *pointMap = new QPushButton(QStringLiteral("最寄検索"), SSPanel1[5]);
    pointMap->setObjectName(QStringLiteral("SSCommandPointMap(0)"));
    pointMap->setEnabled(MenuCommandAvailable(MenuPointMap()));
    connect(pointMap, &QPushButton::clicked, this, [this] { RunPointMap(0); });
    grids[5]->addWidget(pointMap, 0, 0);
    SSCommandPointMap.push_back(pointMap);
    m_scroll->setWidget(body);
    outer->addWidget(m_scroll, 1);
    setCentralWidget(central);
}

void SI_MENU1::buildMenus() {
    auto addTool = [this](QMenu *menu, const char *id) {
        const QString key = QString::fromUtf8(id);
        QAction *action = m_tools.value(key);
        if (!action) {
            const MenuCommand *c = FindMenuTool(key);
            action = new QAction(QString::fromUtf8(c->caption), this);
            action->setObjectName(key);
            action->setEnabled(MenuCommandAvailable(*c));
            connect(action, &QAction::triggered, this, [this, key] { RunTool(key); });
            m_tools.insert(key, action);
        }
        if (menu)
            menu->addAction(action);
        return action;
    };
    auto addMenu = [this](const QString &title, const QString &toolId) {
        QMenu *menu = menuBar()->addMenu(title);
        menu->setObjectName(toolId);
        m_menus.insert(title, menu);
        return menu;
    };

    QMenu *file = addMenu(QStringLiteral("ファイル(&F)"), QStringLiteral("ID_ファイル(F)"));
    addTool(file, "ID_Map設定");
    file->addSeparator();
    addTool(file, "ID_戻る");

    QMenu *util = addMenu(QStringLiteral("ユーティリティ(&U)"), QStringLiteral("ID_ユーティリティ(U)"));
    addTool(util, "ID_変動率マスタ");
    addTool(util, "ID_収益チェック");
    util->addSeparator();
    addTool(util, "ID_入力済印一括クリア");
    addTool(util, "ID_再評価ナビ");
    addTool(util, "ID_ファイル一括削除");
    addTool(util, "ID_メニュー切替にキャッシュモードを使わない")->setCheckable(true);

    QMenu *exchange = addMenu(QStringLiteral("データ授受(&C)"), QStringLiteral("ID_データ授受(C)"));
    bool first = true;
    for (const char *id : {"ID_評価書TXT授受", "ID_H30東京都ＣＳＶ取込", "ID_外部標準宅地調書・メモ価格取込",
                           "ID_外部標準宅地調書・メモ価格出力", "ID_外部標準的画地収益ﾃﾞｰﾀ取込", "ID_旧形式データ授受",
                           "ID_トポロジー"}) {
        if (!first)
            exchange->addSeparator();
        first = false;
        addTool(exchange, id);
    }

    QMenu *others = addMenu(QStringLiteral("他社データ取込(&D)"), QStringLiteral("ID_他社データ取込(D)"));
    for (const char *id :
         {"ID_APOffice", "ID_トポロジー", "ID_ｼｽﾃﾑ科学", "ID_OPS", "ID_Qvフォーマット標準評価書TXT出力",
          "ID_Qvフォーマット標準評価書TXT取込", "ID_東京都フォーマット取込"})
        addTool(others, id);

    QMenu *hiroshima = addMenu(QStringLiteral("広島県授受"), QStringLiteral("ID_広島県授受"));
    QMenu *textIn = hiroshima->addMenu(QStringLiteral("ﾃｷｽﾄ取込"));
    for (const char *id : {"ID_標準宅地txt取込", "ID_評価員txt取込", "ID_文章登録txt取込", "ID_収益価格txt取込"})
        addTool(textIn, id);
    QMenu *textOut = hiroshima->addMenu(QStringLiteral("ﾃｷｽﾄ出力"));
    addTool(textOut, "ID_標準宅地txt作成");
    for (const char *id : {"ID_鑑定評価価格一覧表取込", "ID_鑑定評価価格一覧表作成", "ID_時点修正率一覧表取込",
                           "ID_時点修正率一覧表作成"})
        addTool(hiroshima, id);

    QMenu *caselib = addMenu(QStringLiteral("事例ライブラリ"), QStringLiteral("ID_事例ライブラリ"));
    addTool(caselib, "ID_Qv事例ライブラリログイン情報");
    caselib->addSeparator();
    addTool(caselib, "ID_Qv事例ライブラリ");

    QMenu *otherOut = addMenu(QStringLiteral("他社データ出力"), QStringLiteral("ID_他社データ出力"));
    addTool(otherOut, "ID_トポロジー（出力）");
    otherOut->menuAction()->setVisible(false);

    QMenu *textFormat = addMenu(QStringLiteral("テキスト形式出力(&T)"), QStringLiteral("ID_テキスト形式出力(T)"));
    addTool(textFormat, "ID_青森市仕様テキスト出力");
    addTool(nullptr, "ID_評価書印刷（佐賀県仕様）");

    QToolBar *bar = addToolBar(QStringLiteral("Toolbar1"));
    bar->setObjectName(QStringLiteral("Toolbar1"));
    first = true;
    for (const char *id :
         {"ID_戻る", "ID_再評価ナビ", "ID_Map設定", "ID_データ授受", "ID_地図表示", "ID_Qv事例ライブラリ"}) {
        if (!first)
            bar->addSeparator();
        first = false;
        bar->addAction(addTool(nullptr, id));
    }
}

QPushButton *SI_MENU1::commandButton(int index) const {
    const auto it = SSCommand1.find(index);
    return it == SSCommand1.end() ? nullptr : it->second;
}

SI_MENU1 *SI_MENU1::Disp(QWidget *caller) {
    if (ProgramEnding())
        return nullptr;
    auto *menu = qobject_cast<SI_MENU1 *>(FindLoadedForm(kFormName));
    const bool fresh = !menu;
    if (fresh) {
        menu = qobject_cast<SI_MENU1 *>(NewFormInstance(kFormName));
        if (!menu)
            return nullptr;
    }
    menu->m_caller = caller;
    ++menu->m_displays;
    if (!fresh) {
        menu->layoutMenu();
        ignoringErrors([&] { WorkFileTitleText(3, workFile().glFileNo, 1); });
        ignoringErrors([&] { EnsureMenuDb(workFolder()); });
        menu->LOAD_si_MENU1();
        menu->m_damaged = DamagedMenuFiles(workFolder());
        if (menu->m_damaged.isEmpty())
            ignoringErrors([&] { LoadSettings(); });
        menu->Disp_KeisanSet();
        menu->Disp_MenuButton();
    } else {
        menu->layoutMenu();
    }
    menu->m_activated = false;
    menu->m_returnToList = true;
    QPointer<SI_MENU1> alive(menu);
    if (MainWindow *main = FindMainWindow(); main && !qobject_cast<QMdiSubWindow *>(menu->parentWidget()))
        main->mdiArea()->addSubWindow(menu);
    FormFrame(menu)->showMaximized();
    // A menu already on the screen gets no show event, so its activation runs here: left for later, it
    // would run at the next show, after leaving the work file has cleared the title page.
    if (alive && !alive->m_activated && !alive->m_closing && alive->isVisible())
        alive->Activate();
    // The first activation may already have left for the title page.
    return alive && !alive->m_closing ? menu : nullptr;
}

void SI_MENU1::layoutMenu() {
    ignoringErrors([&] {
        m_menus.value(QStringLiteral("他社データ取込(&D)"))
            ->menuAction()
            ->setVisible(FileExists(ResolvePath(QDir(AppPath()).filePath(QStringLiteral("QvVovov_2027.vbp")))));
    });
    Check_13();
    ignoringErrors([&] {
        m_scroll->horizontalScrollBar()->setValue(0);
        m_scroll->verticalScrollBar()->setValue(0);
    });
    ignoringErrors([&] {
        m_menus.value(QStringLiteral("広島県授受"))->menuAction()->setVisible(defaultInfo().gaSetteiPrefCode[0] == 34);
    });
}

void SI_MENU1::SelectTab(int index) {
    for (int j = 0; j < 6; ++j) {
        const bool on = j == index;
        // Setting a style sheet polishes the button anew even when it is the same one.
        if (const QString &style = on ? kSelectedStyle : kPlainStyle; ssCmdMenu[j]->styleSheet() != style)
            ssCmdMenu[j]->setStyleSheet(style);
        SSPanel1[j]->setVisible(on);
    }
    m_tab = index;
}

void SI_MENU1::Activate() {
    // Maximising the frame shows the menu once more, which must not run the activation again.
    if (m_activating)
        return;
    m_activating = true;
    const auto done = qScopeGuard([this] { m_activating = false; });
    // Maximised before the first questions can hold the showing: a menu left at its first size cuts its
    // pages off.
    if (QWidget *frame = FormFrame(this); frame != this && !frame->isMaximized())
        frame->showMaximized();
    ignoringErrors(
        [&] { m_tools.value(QStringLiteral("ID_H30東京都ＣＳＶ取込"))->setVisible(!ssCmdMenu[4]->isHidden()); });
    if (!m_activated && !m_damaged.isEmpty()) {
        // The work file does not run on defaults in place of a damaged file: back to the list.
        ReportDamagedFiles(std::exchange(m_damaged, {}));
        m_returnToList = true;
        closeMenu();
        return;
    }
    if (!m_activated) {
        // What the construction read is still what the files hold while nothing has been written since.
        const quint64 readAt = std::exchange(m_readSerial, ~quint64(0));
        const auto stillRead = [readAt] { return readAt == Database::WriteSerial(); };
        layoutMenu();
        const bool titleRead = stillRead();
        if (!titleRead) {
            ignoringErrors([&] { WorkFileTitleText(3, workFile().glFileNo, 1); });
            Get_SI_01();
        }
        ignoringErrors([&] {
            if (IsTokyoBureauEdition() &&
                !FileExists(ResolvePath(QDir(workFolder()).filePath(QStringLiteral("SI_SET_1.MDB"))))) {
                ScreenOpenRequest request{QStringLiteral("SI_SET_1"), {2}};
                request.modal = true;
                OpenScreen(request);
            }
        });
        const bool settingsRead = stillRead();
        if (!settingsRead)
            ignoringErrors([&] { LoadSettings(); });
        Disp_KeisanSet();
        Disp_MenuButton();
        if (titleInfo().prefectureNo == 0) {
            MsgBox(QStringLiteral("表題入力にて県コードが未登録です。表題入力を入力して下さい！"), vbExclamation);
            RunCommand(0);
            if (m_closing)
                return;
        }
        m_activated = true;
        ignoringErrors([&] {
            m_scroll->horizontalScrollBar()->setValue(0);
            m_scroll->verticalScrollBar()->setValue(0);
            if (QPushButton *b = commandButton(menuContext().giMenuScreenNo))
                b->setFocus();
        });
        refreshDisplay(!stillRead());
        return;
    }
    refreshDisplay();
}

void SI_MENU1::refreshDisplay(bool reread) {
    if (reread) {
        Get_SI_01();
        ignoringErrors([&] { WorkFileTitleText(3, workFile().glFileNo, 1); });
    }
    SSPTitle[0]->setText(titleInfo().gszWorkFileTitle);
}

void SI_MENU1::ReDispInfo() {
    Disp_KeisanSet();
    Disp_MenuButton();
    refreshDisplay();
}

void SI_MENU1::Disp_KeisanSet() {
    SSPTitle[3]->setText(AddresseePanelText());
    SSPTitle[1]->setText(StylePanelText());
    SSPTitle[2]->setText(TablePanelText());
}

void SI_MENU1::Disp_MenuButton() {
    const MenuButtonStates st = MenuButtonStatesNow();
    if (st.otherOutputMenuVisible)
        m_menus.value(QStringLiteral("他社データ出力"))->menuAction()->setVisible(true);
    const bool topology = st.topologyVisible;
    m_tools.value(QStringLiteral("ID_トポロジー"))->setVisible(topology);
    SSCommand1[45]->setVisible(st.saitamaVisible);
    // A state rule never enables a command whose screen is not there yet.
    SSCommand1[18]->setEnabled(st.button18Enabled && MenuCommandAvailable(*FindMenuButton(18)));
    SSCommand1[41]->setEnabled(st.button41Enabled && MenuCommandAvailable(*FindMenuButton(41)));
    SSCommand1[7]->setVisible(st.button7Visible);
    SSCommand1[18]->setText(st.button18Caption);
}

void SI_MENU1::Get_SI_01() {
    doza::Get_SI_01();
}

void SI_MENU1::LOAD_si_MENU1() {
    SelectTab(0);
    if (doza::LOAD_si_MENU1(workFolder())) {
        // The page that holds the last command's button; numbers without one by their range.
        const int no = menuContext().giMenuScreenNo;
        const MenuCommand *button = FindMenuButton(no);
        SelectTab(button ? button->page : MenuTabForScreenNo(no));
    }
    if (QPushButton *b = commandButton(menuContext().giMenuScreenNo))
        b->setFocus();
}

void SI_MENU1::SAVE_si_MENU1() {
    doza::SAVE_si_MENU1(workFolder());
}

void SI_MENU1::CLA_Sirushi() {
    doza::CLA_Sirushi(workFolder());
}

void SI_MENU1::Check_13() {
    ssCmdMenu[4]->setVisible(false);
    if (doza::Check_13(workFolder()))
        ssCmdMenu[4]->setVisible(true);
}

void SI_MENU1::closeMenu() {
    if (m_closing)
        return;
    close();
}

bool SI_MENU1::openTarget(const MenuCommand &command) {
    if (!MenuCommandAvailable(command))
        return false;
    bool opened = false;
    ignoringErrors([&] { opened = OpenScreen(MenuOpenRequest(command)); });
    return opened;
}

void SI_MENU1::RunCommand(int index) {
    const MenuCommand *command = FindMenuButton(index);
    if (!command)
        return;
    if (command->guard != MenuGuard::TitlePage && !CheckMenuGuard(*command))
        return;
    m_returnToList = false;
    menuContext().giMenuScreenNo = static_cast<qint16>(index);
    menuContext().giReturnScreen = 0;
    if (QPushButton *b = commandButton(index))
        ignoringErrors([&] { setHot(b, false); });
    if (command->guard == MenuGuard::TitlePage && !CheckMenuGuard(*command))
        return;
    menuContext().giMenuScreenNo = static_cast<qint16>(MenuStoredNumber(*command));
    if (!MenuCommandAvailable(*command))
        return;
    if (index == 0)
        m_activated = false;
    ResetMenuKey(*command);

    switch (command->after) {
    case MenuAfter::ClosesFirst:
        closeMenu();
        openTarget(*command);
        return;
    case MenuAfter::Closes: {
        // A screen that could not open asks for the menu again; the menu then stays.
        const int displays = m_displays;
        QPointer<SI_MENU1> self(this);
        openTarget(*command);
        if (self && m_displays == displays)
            closeMenu();
        return;
    }
    case MenuAfter::Stays:
        openTarget(*command);
        break;
    }
    if (command->special == MenuSpecial::Settings) {
        ignoringErrors([&] { LoadSettings(); });
        ignoringErrors([&] { LoadStyleName(0, QString(), QString(), 0, 0); });
        Disp_KeisanSet();
        Disp_MenuButton();
        refreshDisplay();
    }
}

void SI_MENU1::runSpecialTool(const MenuCommand &command) {
    switch (command.special) {
    case MenuSpecial::ReturnToList:
        m_returnToList = true;
        closeMenu();
        return;
    case MenuSpecial::CacheToggle:
        WriteMenuCache(m_tools.value(QString::fromUtf8(command.id))->isChecked());
        return;
    case MenuSpecial::ClearMarks:
        CLA_Sirushi();
        return;
    case MenuSpecial::CaseServiceMap:
        ignoringErrors([] { OpenMunicipalityCaseMap(); });
        return;
    case MenuSpecial::MapDisplay: {
        // Every lot of the work file on the map, modally.
        ScreenOpenRequest request{QStringLiteral("FrmMapDisp"), {QStringLiteral("SI_MENU1"), 0}};
        request.modal = true;
        OpenScreen(request);
        return;
    }
    default:
        return;
    }
}

void SI_MENU1::RunTool(const QString &id) {
    const MenuCommand *command = FindMenuTool(id);
    m_returnToList = false;
    if (!command)
        return;
    if (command->special != MenuSpecial::None && command->special != MenuSpecial::FluctuationRate) {
        runSpecialTool(*command);
        return;
    }
    if (!CheckMenuGuard(*command))
        return;
    if (command->special == MenuSpecial::FluctuationRate)
        ignoringErrors([] { SetPeriodToPricePoint(); });
    openTarget(*command);
}

void SI_MENU1::RunPointMap(int index) {
    if (index == 0)
        openTarget(MenuPointMap());
}

void SI_MENU1::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    Activate();
}

bool SI_MENU1::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto *button = qobject_cast<QPushButton *>(watched))
            ignoringErrors([&] { setHot(button, event->type() == QEvent::Enter); });
    }
    return QMainWindow::eventFilter(watched, event);
}

bool SI_MENU1::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && isVisible() && m_activated)
        refreshDisplay();
    return QMainWindow::event(event);
}

void SI_MENU1::closeEvent(QCloseEvent *event) {
    m_closing = true;
    SAVE_si_MENU1();
    if (m_returnToList) {
        // The wizard works on this work file: it closes with it (keeping its progress) rather than stay over
        // the list.
        UnloadFormSafe(FindLoadedForm(QStringLiteral("SI_WizFile")));
        const QString folder = workFolder();
        ignoringErrors([&] { CleanWorkFolder(folder, true); });
        ignoringErrors([&] { DB_SetCasePasswords(folder); });
        ignoringErrors([&] { MarkWorkFolderLeft(folder); });
        // Leaving the program, the work file is left the same way but the list does not come back.
        ScreenOpenRequest request{QStringLiteral("SI_FILE"), {}};
        request.plainShow = true;
        if (!ProgramEnding())
            ignoringErrors([&] { OpenScreen(request); });
    }
    m_activated = false;
    UnloadClosingForm(this, event);
}

void RegisterSI_MENU1() {
    RegisterFormFactory(kFormName, [] { return new SI_MENU1(); });
    SetScreenOpener(openRegisteredScreen);
    SetScreenCheck([](const QString &name) { return HasFormFactory(name); });
    SetMainMenuShower([] { SI_MENU1::Disp(); });
}

} // namespace doza
