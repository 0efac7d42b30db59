/*
 * Builds the common window of the approach screens and runs the life of the lot shown in it, from
 * opening through moving and copying to closing. A lot's key travels from a list row into the key
 * boxes, and from there into screenKey, which decides where a save goes. Moves between lots
 * therefore save first, then change the boxes, then load. Three flags steer this: m_ownMove hides
 * the frame's own cursor moves, m_lotUnread blocks saving, and m_returnToMenu tells closeEvent
 * whether to save and bring back the main menu. buildFrame has to run before Disp.
 */
#include "approach/ui/ApproachFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "lots/SentencePickRequest.h"
#include "approach/ApproachScreen.h"
#include "approach/ApproachStaging.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/ColumnFit.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotNavigation.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "settings/ui/SI_SET_1.h"

namespace doza {

namespace {

const QString kLayoutName = QStringLiteral("Hyoka");
const QString kListName = QStringLiteral("ssHyotaku");
constexpr int kPane1Twips = 3240;
constexpr QRgb kTitleOn = qRgb(239, 181, 22);
constexpr QRgb kTitleOnText = qRgb(48, 2, 3);
constexpr QRgb kTitleOff = qRgb(224, 224, 224);

// The grid's colours are VB colour numbers (red in the low byte).
constexpr long VbRgb(int r, int g, int b) {
    // VbRgb(128, 0, 0) is 128 and VbRgb(0, 255, 255) is 16776960. Qt's qRgb places red and blue
    // the other way round, so the two kinds of number cannot be exchanged.
    return long(r) | (long(g) << 8) | (long(b) << 16);
}

QString colourStyle(QRgb back, QRgb text, bool bold) {
    return QStringLiteral("background-color: %1; color: %2; font-weight: %3;")
        .arg(QColor(back).name(), QColor(text).name(), bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

const char *const kMenuTabCaptions[] = {
    "１.取引事例",     "２.収益還元法", "３.原価法",  "４.規(比)準", "５.標準価格・鑑定評価額",
    "６.要因別格差率", "７.価格一覧",   "８.一括表示"};

} // namespace

// A lot is top level when all three parts of its parent key are empty: a blank number and zero in
// both branch columns. One filled part is enough to make it a child.
bool IsTopLevelLot(const GridModel &list, int row) {
    return Trim(list.GetText(kLotColParentNo, row)).isEmpty() && Val(list.GetText(kLotColParentNo1, row)) == 0 &&
           Val(list.GetText(kLotColParentNo2, row)) == 0;
}

// Only the record and the list model exist after construction. The widgets come with buildFrame,
// so the model can be set up here before there is a grid to show it.
ApproachFrame::ApproachFrame(const QString &formName, const QString &caption, QWidget *parent)
    : QWidget(parent), m_formName(formName), m_caption(caption), m_screen(std::make_unique<ApproachScreen>(formName)),
      m_lotList(std::make_unique<GridModel>()) {
    setObjectName(formName);
    setWindowTitle(caption);
    m_lotList->SetMaxCols(kLotListCols);
    m_lotList->SetCellType(GridBlock(kLotColMark, -1), kCellTypeCheckBox);
    SetLotListCaptions(*m_lotList);
}

// The change handler is detached first because it captures this frame and writes to widgets that
// are about to go.
ApproachFrame::~ApproachFrame() {
    m_screen->controls.setOnChanged(nullptr);
    if (m_pickList)
        UnloadFormSafe(m_pickList);
    delete m_pickList;
}

// The lot is saved before the dialog opens, since accepting the settings reloads it and would drop
// unsaved input. If Disp fails, result stays 0 and counts as a cancel. Loading and applying are
// guarded separately, so an error in one does not keep the lot from being reloaded.
bool ApproachFrame::ChangeSettings(int page) {
    saveLot();
    auto *dialog = new SI_SET_1;
    int result = 0;
    ignoringErrors([&] { result = dialog->Disp(page, 0); });
    if (result == 1) {
        ignoringErrors([] { LoadSettings(); });
        ignoringErrors([&] { ApplySettingsToScreen(); });
        loadLot();
    }
    UnloadFormSafe(dialog);
    delete dialog;
    return result == 1;
}

QAction *ApproachFrame::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

QMenu *ApproachFrame::menu(const QString &name) const {
    const auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

// The action is looked up again when it fires, and a disabled one does nothing. A direct call of
// DoToolCommand, as in SSCommand1Click, does not pass this test.
void ApproachFrame::connectTool(QAction *action, const QString &id) {
    connect(action, &QAction::triggered, this, [this, id] {
        if (QAction *a = tool(id); a && !a->isEnabled())
            return;
        DoToolCommand(id);
    });
}

// Creates the window from top to bottom: menu and bars, screen tabs, title, section tabs, then the
// splitter with lot list, sections and summary. The actions have to exist before the bars are
// filled, because the bars find them by id.
void ApproachFrame::buildFrame(const std::vector<Tool> &tools, const std::vector<QString> &sectionTitles,
                               const std::vector<ToolBarDef> &bars) {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    auto *bar = new QMenuBar(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const Tool &t : tools) {
        const QString id = QString::fromUtf8(t.id);
        auto *action = new QAction(QString::fromUtf8(t.caption), this);
        action->setObjectName(id);
        connectTool(action, id);
        m_tools[id] = action;
        m_toolScreens[id] = QString::fromUtf8(t.screen);
        // toolAvailable reads m_toolScreens, so the entry must be stored first; an id without one
        // counts as available.
        action->setEnabled(toolAvailable(id));
        const QString menuName = QString::fromUtf8(t.menu);
        // A tool without a menu goes straight onto the single bar. When bars are defined, it
        // appears only if one of them lists its id.
        if (menuName.isEmpty()) {
            if (bars.empty())
                SSActiveToolBars1->addAction(action);
            continue;
        }
        // The reference is the map's own slot, so a menu is created at the first tool that names
        // it and the menu bar follows the order of the tools.
        QMenu *&m = m_menus[menuName];
        if (!m)
            m = bar->addMenu(menuName);
        m->addAction(action);
    }
    top->setMenuBar(bar);
    if (bars.empty()) {
        // Tools without a menu were already added in the first loop; testing t.menu keeps them
        // from being handled here again.
        for (const Tool &t : tools)
            if (t.bar && *t.menu)
                SSActiveToolBars1->addAction(m_tools[QString::fromUtf8(t.id)]);
        top->addWidget(SSActiveToolBars1);
    } else {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (size_t i = 0; i < bars.size(); ++i) {
            // The first bar reuses SSActiveToolBars1, so that member is on screen whether or not
            // bars are defined.
            QToolBar *b = i == 0 ? SSActiveToolBars1 : new QToolBar(this);
            if (i > 0)
                b->setObjectName(QStringLiteral("SSActiveToolBars1_%1").arg(i));
            b->setWindowTitle(QString::fromUtf8(bars[i].title));
            // An id with no matching tool is skipped.
            for (const char *id : bars[i].ids)
                if (QAction *a = tool(QString::fromUtf8(id))) {
                    a->setIconText(a->text()); // a bar's button reads as its menu entry, "..." and all
                    b->addAction(a);
                }
            row->addWidget(b);
        }
        row->addStretch(1);
        top->addLayout(row);
    }

    auto *tabs = new QWidget(this);
    tabs->setObjectName(QStringLiteral("MenuPanel"));
    tabs->setFixedHeight(TwipsToPixels(285) + 4);
    auto *tabLayout = new QHBoxLayout(tabs);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(kMenuTabCaptions[i]), tabs);
        b->setObjectName(QStringLiteral("MenuTab_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { MenuTabClicked(i); });
        MenuTab.push_back(b);
        tabLayout->addWidget(b);
    }
    // Tab 5 hides and shows as the lot changes (parent, child, style): the tabs after it stay where they are.
    KeepPlaceWhenHidden(MenuTab[5]);
    top->addWidget(tabs);

    titlePanel = new QWidget(this);
    titlePanel->setObjectName(QStringLiteral("TitlePanel"));
    auto *titleLayout = new QHBoxLayout(titlePanel);
    titleLayout->setContentsMargins(4, 2, 4, 2);
    NowName = new QLabel(titlePanel);
    NowName->setObjectName(QStringLiteral("NowName_0"));
    titleLayout->addWidget(NowName);
    titleLayout->addStretch(1);
    Label_OyakoBun = new QLabel(titlePanel);
    Label_OyakoBun->setObjectName(QStringLiteral("Label_OyakoBun_0"));
    Label_OyakoBun->setVisible(false);
    titleLayout->addWidget(Label_OyakoBun);
    top->addWidget(titlePanel);

    auto *sections = new QWidget(this);
    sections->setObjectName(QStringLiteral("TabPanel1"));
    auto *sectionLayout = new QHBoxLayout(sections);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    // Titles here and panels below are created from the same list, so index i means the same
    // section in TabTitle and SSPanelTab. SelectSection depends on that.
    for (int i = 0; i < int(sectionTitles.size()); ++i) {
        auto *b = new QPushButton(sectionTitles[size_t(i)], sections);
        b->setObjectName(QStringLiteral("TabTitle_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { SelectSection(i); });
        TabTitle.push_back(b);
        sectionLayout->addWidget(b);
    }
    sectionLayout->addStretch(1);
    top->addWidget(sections);

    SSSplitter1 = new QSplitter(Qt::Horizontal, this);
    SSSplitter1->setObjectName(QStringLiteral("SSSplitter1"));
    top->addWidget(SSSplitter1, 1);
    // The grid is a view on m_lotList: code in this class changes the model, not the widget.
    ssHyotaku = new SpreadWidget(SSSplitter1, m_lotList.get());
    ssHyotaku->setObjectName(kListName);
    rightSplitter = new QSplitter(Qt::Vertical, SSSplitter1);
    SSScroll1 = new QScrollArea(rightSplitter);
    SSScroll1->setObjectName(QStringLiteral("SSScroll1"));
    SSScroll1->setWidgetResizable(true);
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(sectionTitles.size()); ++i) {
        auto *panel = new QWidget(body);
        panel->setObjectName(QStringLiteral("SSPanelTab_%1").arg(i));
        SSPanelTab.push_back(panel);
        bodyLayout->addWidget(panel);
    }
    // The stretch takes up spare height, so the panels stay together at the top of the scroll
    // area.
    bodyLayout->addStretch(1);
    SSScroll1->setWidget(body);
    // Pane 3: the lot summary of the shown lot.
    auto summary = &m_screen->summary;
    vaSpread5 = new SpreadWidget(rightSplitter, summary);
    vaSpread5->setObjectName(QStringLiteral("vaSpread5"));
    vaSpread5->setMaximumHeight(summaryPaneHeight());
    // Growing the window widens the sections, not the lot list.
    SSSplitter1->setStretchFactor(0, 0);
    SSSplitter1->setStretchFactor(1, 1);
    rightSplitter->setStretchFactor(0, 1);
    rightSplitter->setStretchFactor(1, 0);
    // Moving the list's divider changes the width of the summary, and with it the height it needs.
    // A summary pane above that height is cut back to it.
    connect(SSSplitter1, &QSplitter::splitterMoved, this, [this] {
        QList<int> sizes = rightSplitter->sizes();
        if (sizes.size() == 2 && sizes[1] > summaryPaneHeight())
            sizes[1] = summaryPaneHeight();
        rightSplitter->setSizes(sizes);
    });

    // The lot list: column 1 the mark, everything else read-only.
    // Column 1 too: the screen toggles the mark itself on a click.
    m_lotList->SetLock(GridBlock(kLotColMark, -1, kLotListCols, -1), true);
    connect(ssHyotaku, &SpreadWidget::Click, this, [this](int col, int row) { ClickLotList(col, row); });
    connect(ssHyotaku, &SpreadWidget::RightClick, this, [this](int, int row, const QPoint &) { Pus_SI_Copy(row); });
    // Mouse events of a scrolling widget arrive at its viewport, so the filter that holds back
    // right presses has to sit there.
    ssHyotaku->viewport()->installEventFilter(this);
    // The switch waits for the grid to finish its move. The row is checked again when the timer
    // fires, so if the cursor has moved on from row 5 to row 8, the call for row 5 does nothing
    // and only row 8 is loaded.
    connect(m_lotList.get(), &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        // Only the user's moves switch the lot; the screen's own moves have loaded theirs already.
        if (newRow != row && newRow >= 1 && !m_closing && m_ownMove == 0)
            QTimer::singleShot(0, this, [this, newRow] {
                if (m_lotList->ActiveRow() == newRow)
                    ShowLotRow(newRow);
            });
    });

    m_pickList = new frmListBox(this);
    m_pickList->hide();
}

// --- opening ---

void ApproachFrame::traceMark(const QString &mark, bool startNew) const {
    ignoringErrors([&] { WriteTraceLog(m_formName + QLatin1Char(' ') + mark, startNew); });
}

// Opens the screen on the given lot, or on the first one the tree offers when the key is empty.
// List and settings come before the record, and the window is shown last. Most steps are guarded
// one by one, so an error in one does not stop the opening; only a record that cannot be read
// does.
void ApproachFrame::Disp(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow) {
    traceMark(QStringLiteral("Disp 1 Start"), true);
    m_firstActivation = true;
    m_returnToMenu = true;
    ignoringErrors([&] { initDisplay(); });
    ignoringErrors([&] { Grid_LoadColumns(*m_lotList, kLayoutName, kListName); });
    traceMark(QStringLiteral("Disp 2"));
    DisplayMode(QStringLiteral("ID_標準表示"));
    // Filling the list may move its cursor. With m_ownMove raised, LeaveCell does not take that
    // for the user's choice of a lot.
    ++m_ownMove;
    ignoringErrors([&] { ListTreeLots(m_formName, *m_lotList, rowCount, activeRow, lotNo, lotNo1, lotNo2); });
    --m_ownMove;
    traceMark(QStringLiteral("Disp 3"));
    ignoringErrors([] { LoadSettings(); });
    traceMark(QStringLiteral("Disp 4"));
    ignoringErrors([&] { ApplySettingsToScreen(); });
    m_screen->screenKey.shikuNo = titleInfo().gdShikuNo;
    m_screen->screenKey.shiku = titleInfo().gszCityName;

    // Any one part of the key is enough to count as given.
    const bool given = !RTrimBlanks(lotNo).isEmpty() || lotNo1 != 0 || lotNo2 != 0;
    bool failed = false;
    if (given) {
        // Starting from screenKey carries over the city number and name set just above; only the
        // three lot parts are replaced.
        LotKey key = m_screen->screenKey;
        key.lotNo = RTrimBlanks(lotNo);
        key.lotNo1 = lotNo1;
        key.lotNo2 = lotNo2;
        m_screen->SetKeyBoxes(key);
        ignoringErrors([&] { clearRecord(1); });
        traceMark(QStringLiteral("Disp 52-1"));
        bool loaded = false;
        ignoringErrors([&] { loaded = loadRecord(); });
        // loaded is still false when loadRecord throws, so an error and a plain refusal end the
        // same way.
        if (!loaded) {
            traceMark(QStringLiteral("Disp 52-2"));
            failed = true;
        } else {
            RefreshMapIfOpen();
            traceMark(QStringLiteral("Disp 52-3"));
        }
    } else {
        ignoringErrors([&] { clearRecord(0); });
        traceMark(QStringLiteral("Disp 51-1"));
        QString no = RTrimBlanks(m_screen->text(0));
        double no1 = m_screen->number(0);
        double no2 = m_screen->number(1);
        int moved = 0;
        // The move starts from the key left in the cleared boxes and writes the lot it finds back
        // into no, no1 and no2. If it does not report 1, nothing is loaded and failed stays false,
        // so the screen still opens.
        ignoringErrors([&] { moved = MoveLotInTree(QStringLiteral("next"), m_formName, no, no1, no2); });
        if (moved == 1) {
            m_screen->setText(0, no);
            m_screen->setNumber(0, no1);
            m_screen->setNumber(1, no2);
            traceMark(QStringLiteral("Disp 51-2"));
            bool loaded = false;
            ignoringErrors([&] { loaded = loadRecord(); });
            if (!loaded) {
                failed = true;
            } else {
                traceMark(QStringLiteral("Disp 51-3"));
                RefreshMapIfOpen();
                traceMark(QStringLiteral("Disp 51-4"));
            }
        }
    }
    if (failed) {
        // The database opener has told the user; the screen does not open. It is left as by 戻る, so the
        // main menu comes back, but the lot that could not be read is not saved.
        ignoringErrors([&] { clearRecord(0); });
        // Must be set before close(): m_returnToMenu is true here, so closeEvent calls saveLot,
        // and only this flag keeps the cleared screen from being written over the lot.
        m_lotUnread = true;
        close();
        deleteLater();
        return;
    }
    publishScreenKey();
    approachContext().giApproachClosed = 0;
    ignoringErrors([&] { afterOpen(); });
    traceMark(QStringLiteral("Disp 6"));
    // A child lot does not take case entry. An empty list, or one without an active row, leaves
    // entry as it is.
    if (m_lotList->MaxRows() > 0 && m_lotList->ActiveRow() >= 1 && !IsTopLevelLot(*m_lotList, m_lotList->ActiveRow()))
        SetCaseEntryEnabled(false);
    traceMark(QStringLiteral("Disp 7"));
    if (gtSettings().GroupEvaluationInUse == 1)
        colourTopLevelRows();
    traceMark(QStringLiteral("Disp 8"));
    syncFromRecord();

    // The frame joins the main window's MDI area only if it has no parent yet. This comes before
    // the FormFrame calls, which then act on the window around it.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
    traceMark(QStringLiteral("Disp 9 End "));
}

// Marks top-level lots in bold dark red. Column -1 in the block addresses the whole row.
void ApproachFrame::colourTopLevelRows() {
    for (int row = 1; row <= m_lotList->MaxRows(); ++row) {
        if (!IsTopLevelLot(*m_lotList, row))
            continue;
        m_lotList->SetForeColor(GridBlock(-1, row), VbRgb(128, 0, 0));
        m_lotList->SetFontBold(GridBlock(-1, row), true);
    }
}

// Moves the key from the boxes into screenKey and announces it under this form's name. Until this
// runs, a save still goes to the previous lot.
void ApproachFrame::publishScreenKey() {
    const LotKey &key = m_screen->TakeKeyFromBoxes();
    SetScreenLotKey(m_formName, key.lotNo, key.lotNo1, key.lotNo2);
}

// --- the lot shown ---

bool ApproachFrame::saveLot() {
    bool saved = false;
    // An unread lot is not written at all and reports false like a failed save. m_saveFailed is
    // raised in both cases, and a later success does not lower it here.
    if (!m_lotUnread)
        ignoringErrors([&] { saved = saveRecord(); });
    if (!saved)
        m_saveFailed = true;
    return saved;
}

// Each marked row is shown before it is cleared, because that brings its key into the boxes and
// screenKey. Clearing first would empty and save whichever lot was shown before. Saving then
// writes the emptied record, and the row loses its entered mark.
int ApproachFrame::clearMarkedRecords(int *failed) {
    return forEachMarkedRow(
        [&](int row) {
            showListRow(row);
            ignoringErrors([&] { clearRecord(1); });
            saveLot();
            m_lotList->SetText(kLotColEntered, row, QString());
            return true;
        },
        failed);
}

// Reads the lot the key boxes name, so callers fill those first. The key is published even if
// reading fails.
void ApproachFrame::loadLot() {
    ignoringErrors([&] { loadRecord(); });
    publishScreenKey();
    syncFromRecord();
}

void ApproachFrame::RefreshMapIfOpen() {
    if (QWidget *map = FindLoadedForm(QStringLiteral("FrmMapDisp"))) {
        // The shown lot is saved before the map refreshes. DirectConnection runs RefreshData at
        // once, so the map is up to date when this returns.
        saveLot();
        QMetaObject::invokeMethod(map, "RefreshData", Qt::DirectConnection);
    }
}

void ApproachFrame::hidePickList() {
    if (m_pickList)
        m_pickList->hide();
}

// Number cells go through Val, so an empty one gives 0, the value that stands for no branch
// number.
void ApproachFrame::keyOfRow(int row, QString &lotNo, double &lotNo1, double &lotNo2) const {
    lotNo = RTrimBlanks(m_lotList->GetText(kLotColNo, row));
    lotNo1 = Val(m_lotList->GetText(kLotColNo1, row));
    lotNo2 = Val(m_lotList->GetText(kLotColNo2, row));
}

// Changes the boxes only; screenKey keeps its lot until publishScreenKey takes the new one over.
void ApproachFrame::putRowKeyIntoBoxes(int row) {
    QString no;
    double no1 = 0, no2 = 0;
    keyOfRow(row, no, no1, no2);
    m_screen->setText(0, no);
    m_screen->setNumber(0, no1);
    m_screen->setNumber(1, no2);
}

// The raised counter stops LeaveCell from scheduling ShowLotRow for a move made by the frame
// itself. It is a counter, so such moves may nest.
void ApproachFrame::moveListCursor(int row) {
    ++m_ownMove;
    m_lotList->SetActiveCell(kLotColMark, row);
    --m_ownMove;
}

// Switches to the lot of a row. The old lot has to be saved before the boxes take the new key.
// Case entry is opened for the load and closed again for a child lot, and the last sync shows what
// changed after loadLot did its own.
void ApproachFrame::ShowLotRow(int row) {
    if (row < 1 || row > m_lotList->MaxRows())
        return;
    hidePickList();
    saveLot();
    putRowKeyIntoBoxes(row);
    SetCaseEntryEnabled(true);
    loadLot();
    RefreshMapIfOpen();
    moveListCursor(row);
    if (!IsTopLevelLot(*m_lotList, row))
        SetCaseEntryEnabled(false);
    syncFromRecord();
}

void ApproachFrame::StepLot(int direction) {
    const int row = m_lotList->ActiveRow();
    if (direction < 0) {
        // Rows count from 1, so this also covers a list with no active row.
        if (row <= 1) {
            MsgBox(QStringLiteral("最初のデータです。"), vbInformation | vbOKOnly);
            return;
        }
        ShowLotRow(row - 1);
    } else {
        if (row >= m_lotList->MaxRows()) {
            MsgBox(QStringLiteral("最後のデータです。"), vbInformation | vbOKOnly);
            return;
        }
        ShowLotRow(row + 1);
    }
}

// An empty list or no active row counts as top level, so the limits for child lots apply only when
// a child row is really there.
bool ApproachFrame::ShownLotIsTopLevel() const {
    const int row = m_lotList->ActiveRow();
    return m_lotList->MaxRows() < 1 || row < 1 || IsTopLevelLot(*m_lotList, row);
}

// The row's key must also match the boxes. After a cursor move the switch is still waiting on its
// timer, and for that moment the active row and the shown lot differ.
bool ApproachFrame::shownRowIsChildLot() const {
    const int row = m_lotList->ActiveRow();
    if (row < 1 || row > m_lotList->MaxRows() || IsTopLevelLot(*m_lotList, row))
        return false;
    QString no;
    double no1 = 0, no2 = 0;
    keyOfRow(row, no, no1, no2);
    const LotKey shown = m_screen->KeyFromBoxes();
    return no == shown.lotNo && no1 == shown.lotNo1 && no2 == shown.lotNo2;
}

void ApproachFrame::ClickLotList(int col, int row) {
    if (col != kLotColMark || row < 1 || row > m_lotList->MaxRows())
        return;
    // An empty cell counts as unmarked, so the first click on a fresh row sets "1". Any other
    // value than empty or "0" turns to "0".
    m_lotList->SetText(kLotColMark, row,
                       m_lotList->GetText(kLotColMark, row) == u"0" || m_lotList->GetText(kLotColMark, row).isEmpty()
                           ? QStringLiteral("1")
                           : QStringLiteral("0"));
}

int ApproachFrame::markedRows() const {
    int n = 0;
    for (int row = 1; row <= m_lotList->MaxRows(); ++row)
        if (m_lotList->GetText(kLotColMark, row) == u"1")
            ++n;
    return n;
}

void ApproachFrame::SetAllMarks(bool on) {
    // Without rows the block would run from row 1 to row 0.
    if (m_lotList->MaxRows() < 1)
        return;
    m_lotList->SetText(GridBlock(kLotColMark, 1, kLotColMark, m_lotList->MaxRows()),
                       on ? QStringLiteral("1") : QStringLiteral("0"));
}

void ApproachFrame::SetEnteredMark(bool on) {
    const int row = m_lotList->ActiveRow();
    if (row >= 1 && row <= m_lotList->MaxRows())
        m_lotList->SetText(kLotColEntered, row, on ? QStringLiteral("●") : QString());
}

// Copies the shown lot onto the row that was right-clicked. That row is highlighted while the
// question is open, and its colours are put back whatever the answer.
void ApproachFrame::Pus_SI_Copy(int row) {
    const int active = m_lotList->ActiveRow();
    if (row < 1 || row > m_lotList->MaxRows() || row == active)
        return;
    const GridBlock cells(1, row, 10, row);
    // Colours are kept cell by cell, since the columns of a row may differ.
    std::vector<std::pair<long, long>> before;
    for (int col = 1; col <= 10; ++col)
        before.emplace_back(m_lotList->BackColor(col, row), m_lotList->ForeColor(col, row));
    m_lotList->SetBackColor(cells, VbRgb(0, 255, 255));
    m_lotList->SetForeColor(cells, VbRgb(0, 0, 0));
    const QString question = VbFormat(active, QStringLiteral("##0")) + QStringLiteral("行目のデータを ") +
                             VbFormat(row, QStringLiteral("##0")) + QStringLiteral("行目に複写しても良いですか？");
    // An unread lot shows a cleared screen: copying it would empty the target.
    if (!m_lotUnread && MsgBox(question, vbQuestion | vbOKCancel) == vbOK) {
        // With row 3 shown and row 7 clicked, this first saves row 3 under its own key. screenKey
        // is then pointed at row 7 and the same contents are saved again. The boxes keep the key
        // of row 3 throughout.
        saveLot();
        QString no;
        double no1 = 0, no2 = 0;
        keyOfRow(row, no, no1, no2);
        m_screen->screenKey.lotNo = no;
        m_screen->screenKey.lotNo1 = no1;
        m_screen->screenKey.lotNo2 = no2;
        // The save writes where the screen's key copy points: the target lot.
        ignoringErrors([&] { saveRecord(); });
        // Points screenKey back at the shown lot from the untouched boxes, before loadLot reads it
        // again.
        m_screen->TakeKeyFromBoxes();
        loadLot();
        RefreshMapIfOpen();
    }
    for (int col = 1; col <= 10; ++col) {
        m_lotList->SetBackColor(GridBlock(col, row), before[size_t(col - 1)].first);
        m_lotList->SetForeColor(GridBlock(col, row), before[size_t(col - 1)].second);
    }
}

// --- display ---

void ApproachFrame::SelectSection(int index) {
    if (index < 0 || index >= int(TabTitle.size()))
        return;
    m_section = index;
    for (int i = 0; i < int(TabTitle.size()); ++i)
        TabTitle[size_t(i)]->setStyleSheet(i == index ? colourStyle(kTitleOn, kTitleOnText, true)
                                                      : colourStyle(kTitleOff, qRgb(0, 0, 0), false));
    // A section starts where the panels above it end: with heights 300, 200 and 400, section 2
    // begins at 500.
    int top = 0;
    for (int i = 0; i < index; ++i)
        top += SSPanelTab[size_t(i)]->height();
    if (SSScroll1->verticalScrollBar()->value() != top)
        SSScroll1->verticalScrollBar()->setValue(top);
}

void ApproachFrame::DisplayMode(const QString &id) {
    // The width one pane gets when it is maximised; the 200 twips left over, about 13 pixels at 96
    // dpi, keep a strip of the other pane visible.
    const int inner = width() - TwipsToPixels(200);
    QList<int> sizes = SSSplitter1->sizes();
    if (sizes.size() != 2)
        return;
    // Before the first show the panes have no width yet: the window's own width is shared out instead.
    const int total = sizes[0] + sizes[1] > 0 ? sizes[0] + sizes[1] : std::max(width(), 2 * TwipsToPixels(kPane1Twips));
    if (id == u"ID_標準表示") {
        // A window the user made smaller fills the main window again; before its first show, Disp maximises it.
        if (isVisible())
            FormFrame(this)->showMaximized();
        // 3240 twips are 216 pixels at 96 dpi, so a total of 1000 is split into 216 for the list
        // and 784 for the sections. The max keeps the second size from going negative in a narrow
        // window.
        sizes = {TwipsToPixels(kPane1Twips), std::max(0, total - TwipsToPixels(kPane1Twips))};
        QList<int> right = rightSplitter->sizes();
        if (right.size() == 2) {
            const int pane = summaryPaneHeight();
            const int all = right[0] + right[1] > 0 ? right[0] + right[1] : std::max(height(), 2 * pane);
            rightSplitter->setSizes({std::max(0, all - pane), pane});
        }
    } else if (id == u"ID_左最大表示") {
        sizes = {inner, std::max(0, total - inner)};
    } else if (id == u"ID_右最大表示") {
        sizes = {std::max(0, total - inner), inner};
    } else {
        // An unknown id leaves both splitters untouched.
        return;
    }
    SSSplitter1->setSizes(sizes);
}

// --- leaving ---

void ApproachFrame::LeaveScreen() {
    hidePickList();
    saveLot();
    // The lot is already saved, and clearing the flag before close() keeps closeEvent from saving
    // again and from opening the main menu.
    m_returnToMenu = false;
    close();
}

// A click on the screen's own tab only returns to the first section. For another tab the lot is
// saved, this window closes and the chosen screen opens on the same lot.
void ApproachFrame::MenuTabClicked(int index, const MenuTabRules &rules) {
    hidePickList();
    if (index == rules.ownTab) {
        SelectSection(0);
        return;
    }
    if (index < 0 || index > 7 || (rules.skipDisabled && !MenuTab[size_t(index)]->isEnabled()))
        return;
    MenuTab[size_t(index)]->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); border: none;")
                                              .arg(qRed(rules.mark))
                                              .arg(qGreen(rules.mark))
                                              .arg(qBlue(rules.mark)));
    // Saving and closing follow without a return to the event loop, so the marked tab would not be
    // painted otherwise.
    repaint();
    if (rules.keyAfterSave) {
        saveLot();
        m_returnToMenu = false;
    }
    // The rules decide whether the key is read after the save or before it. Key, row count and
    // active row are copied out in any case, because they are needed after close().
    const LotKey key = m_screen->KeyFromBoxes();
    int rowCount = m_lotList->MaxRows();
    int activeRow = m_lotList->ActiveRow();
    if (!rules.keyAfterSave) {
        saveLot();
        m_returnToMenu = false;
    }
    if (IsMenuCacheOff())
        HandOverLotGrid(*m_lotList);
    close();
    // Screens count from 1 and tabs from 0: tab 0 opens screen 1.
    OpenEvaluationScreen(qint16(index + 1), key.lotNo, key.lotNo1, key.lotNo2, rowCount, activeRow);
}

void ApproachFrame::showTitleAndFirstSection() {
    NowName->setText(titleInfo().gszWorkFileTitle);
    SelectSection(0);
}

// Numbers the buttons by their place in captions, and that number is what click receives. The
// lambda keeps its own copy of click, so the caller's function need not outlive this call.
void ApproachFrame::addButtons(QWidget *panel, QBoxLayout *row, const QString &name,
                               std::initializer_list<const char *> captions, std::map<int, QPushButton *> &into,
                               const std::function<void(int)> &click) {
    int i = 0;
    for (const char *caption : captions) {
        auto *b = new QPushButton(QString::fromUtf8(caption), panel);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        into[i] = b;
        connect(b, &QPushButton::clicked, this, [click, i] { click(i); });
        row->addWidget(b);
        ++i;
    }
}

// The order of the captions is fixed by SSCommand1Click, which takes 0 as previous, 1 as next and
// 2 as the way to the other screen.
void ApproachFrame::addLotMoveButtons(QWidget *panel, QBoxLayout *row) {
    addButtons(panel, row, QStringLiteral("SSCommand1"), {"　　　　前", "　　　　次", "標準宅地調書へ"}, SSCommand1,
               [this](int i) { SSCommand1Click(i); });
}

// FontCheck exists only on screens that call this. fontOption and restoreFontCheck need it to have
// run; saveScreenSettings checks for itself.
QCheckBox *ApproachFrame::addFontCheck(QWidget *panel) {
    FontCheck = new QCheckBox(QStringLiteral("フォント[大]"), panel);
    FontCheck->setObjectName(QStringLiteral("FontCheck"));
    connect(FontCheck, &QCheckBox::clicked, this,
            [this](bool on) { ZpfFont_Cenge(on ? QStringLiteral("1") : QStringLiteral("0")); });
    return FontCheck;
}

QString ApproachFrame::fontOption() const {
    return FontCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// With nothing stored, the box keeps its present state. setChecked does not raise clicked, so the
// font has to be applied by an explicit call.
void ApproachFrame::restoreFontCheck() {
    const QString font = ReadIni(m_formName, QStringLiteral("FontCheck"));
    if (!font.isEmpty())
        FontCheck->setChecked(font == u"1");
    ZpfFont_Cenge(fontOption());
}

void ApproachFrame::saveScreenSettings() {
    if (FontCheck)
        WriteIni(m_formName, QStringLiteral("FontCheck"), QString(), fontOption());
}

// The height at which all summary rows show. A horizontal scroll bar is allowed for when the
// columns, without the vertical bar, are wider than the pane: with a full width of 820 and a bar
// of 17, a pane of 800 needs it because 803 is more, while one of 810 does not.
int ApproachFrame::summaryPaneHeight() const {
    int height = SpreadFullHeight(vaSpread5);
    if (SpreadFullWidth(vaSpread5) - vaSpread5->verticalScrollBar()->sizeHint().width() > vaSpread5->width())
        height += vaSpread5->horizontalScrollBar()->sizeHint().height();
    return height;
}

void ApproachFrame::fitSummaryPane() {
    const int pane = summaryPaneHeight();
    // Setting a new maximum causes another layout request, which leads back here through event().
    // Returning when nothing has changed ends that circle.
    if (vaSpread5->maximumHeight() == pane)
        return;
    // Has to be read before the maximum changes, since the old maximum tells whether the pane was
    // showing everything.
    const bool whole = vaSpread5->height() >= vaSpread5->maximumHeight();
    vaSpread5->setMaximumHeight(pane);
    // A pane that showed all its rows goes on showing them; one the user made lower stays so.
    const QList<int> sizes = rightSplitter->sizes();
    if (whole && sizes.size() == 2 && sizes[0] + sizes[1] > pane)
        rightSplitter->setSizes({sizes[0] + sizes[1] - pane, pane});
}

bool ApproachFrame::event(QEvent *e) {
    // Events also arrive before buildFrame has created the summary, hence the test of vaSpread5.
    if ((e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) && vaSpread5)
        fitSummaryPane();
    // The stored splitter width is restored once, at the first activation after Disp.
    if (e->type() == QEvent::WindowActivate && !m_closing && m_firstActivation) {
        m_firstActivation = false;
        ignoringErrors([&] { RestoreSplitterWidth(this, SSSplitter1, 2, 0, kLayoutName); });
    } else if (e->type() == QEvent::WindowDeactivate) {
        // While the deactivation is being delivered, the next active window may not be known yet.
        // The zero timer asks afterwards, and the list stays open if it is itself the window that
        // became active.
        QTimer::singleShot(0, this, [this] {
            if (m_pickList && QApplication::activeWindow() != m_pickList)
                hidePickList();
        });
    }
    return QWidget::event(e);
}

void ApproachFrame::closeEvent(QCloseEvent *e) {
    // Closing the surrounding frame further down can bring a second close event. It is accepted at
    // once, so saving and unloading happen a single time.
    if (m_closing) {
        e->accept();
        return;
    }
    m_closing = true;
    if (QWidget *map = FindLoadedForm(QStringLiteral("FrmMapDisp")))
        UnloadFormSafe(map);
    if (m_pickList) {
        UnloadFormSafe(m_pickList);
        delete m_pickList;
    }
    // Layout and settings are stored while the widgets still exist. Each step is guarded on its
    // own, so one that fails does not hold up the rest of the closing.
    ignoringErrors([&] { SaveSplitterWidth(this, SSSplitter1, 2, 0, kLayoutName); });
    ignoringErrors([&] { Grid_SaveColumns(*m_lotList, kLayoutName, kListName); });
    ignoringErrors([&] { saveScreenSettings(); });
    ignoringErrors([&] { unloadDialogs(); });
    if (cleansWorkFolderOnClose())
        ignoringErrors([] { CleanApproachStaging(); });
    const bool toMenu = m_returnToMenu;
    // The paths that clear m_returnToMenu, such as LeaveScreen and leaveFor, have saved the lot
    // themselves before closing.
    if (toMenu)
        saveLot();
    approachContext().giApproachClosed = 1;
    m_screen->controls.setOnChanged(nullptr);
    UnloadFormByHwnd(this);
    e->accept();
    // Inside the main window the form sits in a frame of its own, which has to be closed as well
    // or it would stay behind empty.
    if (QWidget *frame = FormFrame(this); frame != this)
        frame->close();
    if (toMenu)
        ignoringErrors([] { ShowMainMenu(); });
}

void ApproachFrame::SSCommand1Click(int index) {
    hidePickList();
    if (index == 0) {
        // Goes through the same command as the menu entry, so a screen that handles the id in its
        // own way does so for the button too.
        DoToolCommand(QStringLiteral("ID_前の宅地"));
    } else if (index == 1) {
        DoToolCommand(QStringLiteral("ID_次の宅地"));
    } else if (index == 2) {
        const LotKey key = screen().KeyFromBoxes();
        // The register takes this form as its caller while it opens (and may run pending events, which would
        // delete a closed form), so it opens before this one closes.
        hidePickList();
        saveLot();
        m_returnToMenu = false;
        openScreen(QStringLiteral("SI_02"),
                   {QVariant::fromValue<QObject *>(this), key.lotNo, key.lotNo1, key.lotNo2, lotList().MaxRows(),
                    lotList().ActiveRow()},
                   false);
        close();
    }
}

// If the screen is not available the call returns without a message, so a caller that has already
// closed this form leaves nothing open in its place.
void ApproachFrame::openScreen(const QString &name, const QVariantList &args, bool modal) {
    if (!ScreenAvailable(name))
        return;
    ScreenOpenRequest request{name, args};
    request.modal = modal;
    OpenScreen(request);
}

// Passes on the current text, its length limit and the box's size in twips; without a box of that
// index the size is 0 by 0.
void ApproachFrame::openSentencePicker(const QString &master, int index, int maxLen) {
    QWidget *box = ImText1Box(index);
    SetSentencePickRequest(master, this, index, maxLen, screen().text(index), box ? PixelsToTwips(box->width()) : 0,
                           box ? PixelsToTwips(box->height()) : 0);
    openScreen(QStringLiteral("SI_BUN2"), {}, true);
}

// Writes the record and then refreshes all widgets, so effects of the change on other fields show
// as well.
void ApproachFrame::SetImText1(int index, const QString &text) {
    screen().setText(index, text);
    syncFromRecord();
}

// Finds the box by the object name that textBox and reasonBox give it. The result is null if the
// screen has no such box.
QWidget *ApproachFrame::ImText1Box(int index) const {
    return findChild<QWidget *>(QStringLiteral("ImText1_%1").arg(index));
}

double ApproachFrame::ImNumber1Value(int index) const {
    return m_screen->number(index);
}

// The parts come from screenKey, not from the boxes, so they name the lot last published.
// Receivers read them by position.
QVariantList ApproachFrame::CurrentLotKeyParts() const {
    const LotKey &k = m_screen->screenKey;
    return {k.shikuNo, k.shiku, k.lotNo, k.lotNo1, k.lotNo2};
}

// Here the form closes before the next screen opens. A screen that needs this form as its caller
// must be opened first, as SSCommand1Click does.
void ApproachFrame::leaveFor(const QString &name, const QVariantList &args) {
    hidePickList();
    saveLot();
    m_returnToMenu = false;
    close();
    openScreen(name, args, false);
}

// Handles the commands common to the screens and returns false for any other id, so the caller can
// try its own. Going back is a plain close(): m_returnToMenu is still true, so closeEvent saves
// the lot and shows the main menu.
bool ApproachFrame::sharedTool(const QString &id) {
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_前の宅地" || id == u"ID_次の宅地") {
        ignoringErrors([&] { StepLot(id == u"ID_前の宅地" ? -1 : 1); });
    } else if (id == u"ID_左最大表示" || id == u"ID_標準表示" || id == u"ID_右最大表示") {
        DisplayMode(id);
    } else if (id == u"ID_全ON" || id == u"ID_全OFF") {
        SetAllMarks(id == u"ID_全ON");
    } else if (id == u"ID_データ複写") {
        openScreen(QStringLiteral("SI_DAT_COPY"),
                   {m_caption, lotList().ActiveRow(), 0, QVariant::fromValue<QObject *>(this)}, true);
    } else {
        return false;
    }
    return true;
}

// Unlike ShowLotRow this does not save the lot shown before; a caller that wants to keep its input
// saves it first.
void ApproachFrame::showListRow(int row) {
    moveListCursor(row);
    putRowKeyIntoBoxes(row);
    loadLot();
}

// A tool with no screen name is available, one marked "-" is not, and for the rest ScreenAvailable
// decides.
bool ApproachFrame::toolAvailable(const QString &id) const {
    const auto it = m_toolScreens.find(id);
    const QString screen = it == m_toolScreens.end() ? QString() : it->second;
    return screen.isEmpty() || (screen != u"-" && ScreenAvailable(screen));
}

} // namespace doza
