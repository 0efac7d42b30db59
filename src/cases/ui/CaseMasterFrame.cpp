/*
 * Runs the common part of the case card screens: toolbar, list pane, scrolling sections, pictures,
 * and the loading, storing and leaving of a case. The constructor builds the frame; the card's
 * inputs follow in build(), which the first Disp() runs. Values live in the CardBuffer: the
 * session loads and stores it, and the binder carries it to and from the widgets. Whether a case
 * is stored, asked about or dropped before the card moves on depends on cardState, on m_typed and
 * on how the key on the card compares with m_session.current. Screen-specific hooks are called at
 * fixed points, many through ignoringErrors so that an error in one does not stop the sequence.
 */
#include "cases/ui/CaseMasterFrame.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "cases/CardHelpers.h"
#include "cases/CaseMapPictures.h"
#include "cases/CaseMasterCommon.h"
#include "cases/datalist/ListSheets.h"
#include "cases/search/CasePictures.h"
#include "cases/ui/CardFormBinder.h"
#include "cases/ui/CardInputLimits.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "storage/CaseKinds.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// A twip is 1/1440 inch, so this is 2.5 inches, or 240 pixels at 96 dpi.
constexpr int kListPaneTwips = 3600;
// The notation at the end of the line has blue as its high byte: 16 is blue, B5 green and EF red,
// the reverse of the argument order of qRgb.
constexpr QRgb kTabOn = qRgb(0xEF, 0xB5, 0x16); // &H16B5EF
constexpr QRgb kTabOnText = qRgb(0x30, 0x02, 0x03);
constexpr QRgb kTabOff = qRgb(0xE0, 0xE0, 0xE0);

QString colourStyle(QRgb back, QRgb text) {
    return QStringLiteral("background-color: %1; color: %2;").arg(QColor(back).name(), QColor(text).name());
}

} // namespace

// Returns whether to store the case first, and the card state afterwards. State 0 means the card
// may hold changes of its own, state 1 that it was already stored or handed to another screen. So
// Load from state 0 gives {true, 0}, and from state 1 {false, 0}, which stops a second store.
CaseMasterStep CaseMasterTransition(int cardState, CaseMasterEvent event) {
    switch (event) {
    case CaseMasterEvent::Load:
    case CaseMasterEvent::Close:
        return {cardState == 0, 0};
    case CaseMasterEvent::KeyCall:
        return {cardState == 0, 1};
    case CaseMasterEvent::HandOver:
        return {false, 1};
    case CaseMasterEvent::Clear:
        return {false, 0};
    }
    // Reached for a value outside the cases above: nothing is stored and the state stays.
    return {false, cardState};
}

CaseMasterFrame::CaseMasterFrame(const CaseMasterLayout &master, CaseCardSession &session, QWidget *parent)
    : QWidget(parent), m_master(master), m_session(session) {
    setObjectName(formName());
    setWindowTitle(QString::fromUtf8(master.caption));
    // The grids and the binder must exist before buildFrame(), which passes the list grid to the
    // panes and connects the binder's signals.
    m_listGrid = std::make_unique<GridModel>();
    m_conditionGrid = std::make_unique<GridModel>();
    m_binder = std::make_unique<CardFormBinder>(card());
    buildFrame();
    RegisterLoadedForm(this, formName());
}

CaseMasterFrame::~CaseMasterFrame() {
    // The wrapper lets go of the list grid while that grid still exists.
    if (m_listWrapper)
        m_listWrapper->EndObject();
    // The grid views go before the models they show, which are members and die after this body.
    qDeleteAll(findChildren<SpreadWidget *>());
}

void CaseMasterFrame::buildFrame() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    // buildToolbar() gives the menu bar the object name by which the next line finds it, so the
    // call order and the name both matter.
    buildToolbar();
    top->setMenuBar(findChild<QMenuBar *>(QStringLiteral("MenuBar")));
    top->addWidget(m_toolBar);
    Spt = new QSplitter(Qt::Horizontal, this);
    Spt->setObjectName(QStringLiteral("Spt"));
    top->addWidget(Spt, 1);
    // The order counts: buildListPane() creates m_panes, which buildPicturePane() uses, and a
    // splitter numbers its children in the order they are added.
    buildListPane();
    buildSections();
    buildPicturePane();
    Spt->setStretchFactor(1, 1);
    m_listWrapper = std::make_unique<ClaSpread>();
    m_listWrapper->StartObject(m_listGrid.get());
    if (m_master.listLayout)
        m_master.listLayout(*m_listGrid);
    else
        SetupCaseList(QString::fromUtf8(m_master.kind->name), *m_listGrid);
    m_listGrid->SetEditEnterAction(kEnterNext);

    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this, [this](const QString &line) {
        // A pick is the user's entry as much as typing: leaving the card asks about it alike.
        const CaseKey shown = m_session.current;
        const auto before = card().values();
        pickListEntered(line);
        // When the pick changed the case shown, the differences come from the load and not from
        // the user, so they do not count as typed data.
        if (m_session.current == shown && enteredBeyondKey(before, card().values()))
            m_typed = true;
    });
    connect(m_binder.get(), &CardFormBinder::entered, this, &CaseMasterFrame::onEntered);
    connect(m_binder.get(), &CardFormBinder::changed, this, &CaseMasterFrame::onChanged);
    connect(m_binder.get(), &CardFormBinder::focused, this,
            [this](const CardAddress &a) { ignoringErrors([&] { inputFocused(a); }); });
    connect(m_binder.get(), &CardFormBinder::left, this,
            [this](const CardAddress &a) { ignoringErrors([&] { inputLeft(a); }); });
    connect(m_binder.get(), &CardFormBinder::reopen, this,
            [this](const CardAddress &a) { ignoringErrors([&] { reopenRequested(a); }); });
}

void CaseMasterFrame::build() {
    if (m_built)
        return;
    // Set before the work, so that a nested call returns at once instead of building the card
    // twice.
    m_built = true;
    buildCard();
    // The title above the sections is the record's: every change of 事例番号 rewrites it with the key line.
    m_binder->bind({QStringLiteral("LabelTop"), 0}, LabelTop);
    // From here on the inputs made by buildCard() are needed: limits first, then the buffer's
    // values, then the looks.
    LimitCardInputs(*m_binder, m_session.kind());
    DisableSpinButtons(this);
    m_binder->writeAll();
    m_binder->applyLooks(m_computed);
}

void CaseMasterFrame::buildToolbar() {
    // Each command first closes the pick list, which also releases its owner, so that no pick
    // arrives for an input the command has changed.
    m_tools = std::make_unique<CaseToolSet>(this, m_master.tools, [this](const QString &id) {
        ZpfListBoxHide();
        ZpfToolCommand(id);
    });
    for (const auto &[id, action] : m_tools->actions())
        setToolEnabled(id, true);
    m_toolBar = m_tools->makeBar(this);
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("MenuBar"));
    for (const CaseMasterMenu &m : m_master.menuItems)
        m_tools->addMenu(menus, m);
    for (int m = 0; m < int(m_master.menus.size()); ++m) {
        // A tool joins the menu whose position equals its menu number: tools with menu 0 go under
        // menus[0], in tool order. Entries without an id stay out of the menus.
        std::vector<const char *> items;
        for (const CaseMasterTool &t : m_master.tools)
            if (t.id && t.menu == m)
                items.push_back(t.id);
        m_tools->addMenu(menus, {m_master.menus[m], items});
    }
}

QAction *CaseMasterFrame::tool(const QString &id) const {
    return m_tools->tool(id);
}

void CaseMasterFrame::setToolEnabled(const QString &id, bool on) {
    m_tools->setEnabled(id, on);
}

void CaseMasterFrame::buildListPane() {
    m_panes = new CaseCardPanes(Spt, m_listGrid.get(), formName());
    m_panes->buildListPane();
    PanLeft = m_panes->PanLeft;
    Spd = m_panes->Spd;
    PanSearchDisp = m_panes->PanSearchDisp;
    connect(m_panes, &CaseCardPanes::refreshRequested, this, [this] { ZpfSearchReDisp(true); });
    connect(m_panes, &CaseCardPanes::listReleased, this, [this] { ZpfSpdPaneCheck(); });
    connect(m_panes, &CaseCardPanes::rowChosen, this, &CaseMasterFrame::ZpfSpdRowDisp);
}

void CaseMasterFrame::buildSections() {
    auto *right = new QWidget(Spt);
    right->setObjectName(QStringLiteral("PanRight"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new QWidget(right);
    tabs->setObjectName(QStringLiteral("SSPanelTop"));
    auto *tabLayout = new QHBoxLayout(tabs);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < int(m_master.sections.size()); ++i) {
        // There may be fewer button captions than sections; a section beyond the last one uses its
        // title. With two captions and three sections, the third button shows sections[2].
        const char *caption = i < int(m_master.sectionButtons.size()) ? m_master.sectionButtons[i] : m_master.sections[i];
        auto *b = new QPushButton(QString::fromUtf8(caption), tabs);
        b->setObjectName(QStringLiteral("MenuButton_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            ZpfListBoxHide();
            SelectSection(i);
        });
        MenuButton.push_back(b);
        tabLayout->addWidget(b);
    }
    LabelTop = new QLabel(tabs);
    LabelTop->setObjectName(QStringLiteral("LabelTop"));
    // A long case number wraps in the room the section buttons leave; it never squeezes their captions.
    LabelTop->setWordWrap(true);
    LabelTop->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tabLayout->addWidget(LabelTop, 1);
    rightLayout->addWidget(tabs);

    SSScrollMain = new QScrollArea(right);
    SSScrollMain->setObjectName(QStringLiteral("SSScrollMain"));
    SSScrollMain->setWidgetResizable(true);
    rightLayout->addWidget(SSScrollMain, 1);
    auto *holder = new QWidget;
    auto *stack = new QVBoxLayout(holder);
    for (int i = 0; i < int(m_master.sections.size()); ++i) {
        auto *panel = new QWidget(holder);
        panel->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(m_master.panelName)).arg(i));
        auto *v = new QVBoxLayout(panel);
        auto *title = new QLabel(QString::fromUtf8(m_master.sections[i]), panel);
        title->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224); font-weight: bold;"));
        v->addWidget(title);
        auto *grid = new QGridLayout;
        v->addLayout(grid);
        // m_sections, m_sectionLayouts and MenuButton run in parallel by section index.
        // SelectSection() checks its index against MenuButton alone and then uses it on
        // m_sections, so all three must grow together.
        m_sections.push_back(panel);
        m_sectionLayouts.push_back(grid);
        stack->addWidget(panel);
    }
    // Takes up the spare height, so that short cards keep their panels together at the top.
    stack->addStretch();
    SSScrollMain->setWidget(holder);
}

void CaseMasterFrame::buildPicturePane() {
    m_panes->buildPicturePane();
    PanPic = m_panes->PanPic;
    chkZoom = m_panes->chkZoom;
    cmdClosePic = m_panes->cmdClosePic;
    connect(chkZoom, &QCheckBox::toggled, this, [this] { ZpfPicZoom(); });
    // A picture's card address is the object name of its widget with index 0, so renaming the
    // widget breaks its link to the card.
    for (int i = 0; i < int(m_panes->J_Map.size()); ++i)
        m_binder->bind({m_panes->J_Map[i]->objectName(), 0}, m_panes->J_Map[i]);
}

void CaseMasterFrame::drawPictures() {
    m_panes->drawPictures(card());
}

// --- opening ---

QString CaseMasterFrame::keyTextArray() const {
    return QString::fromUtf8(m_session.kind().keyTextArray);
}

QString CaseMasterFrame::keyNumberArray() const {
    return QString::fromUtf8(m_session.kind().keyNumberArray);
}

// The key as it stands in the inputs. It differs from m_session.current, the case shown, from the
// moment another key is typed until it is loaded; most of the leaving logic rests on that
// difference.
CaseKey CaseMasterFrame::keyOnCard() const {
    return {card().text(keyTextArray(), 0), card().number(keyNumberArray(), 0)};
}

void CaseMasterFrame::Disp(const QVariantList &args) {
    build();
    const QVariant from = args.value(0);
    // The caller is either a widget or the name of a screen; returnAfterClose() uses it to find
    // the way back.
    if (QObject *o = from.value<QObject *>())
        m_caller = qobject_cast<QWidget *>(o);
    else
        m_callerName = from.toString();
    takeArguments(args);

    CaseCardSession &s = m_session;
    CardBuffer &c = card();
    // The key the caller left for this screen (the main menu leaves none).
    QVariantMap &keys = ScreenKeys(formName());
    if (keys.contains(QStringLiteral("管理１"))) {
        s.current = {keys.value(QStringLiteral("管理１")).toString(), keys.value(QStringLiteral("管理２")).toDouble()};
        // The key is used up here, so that a later opening without a key does not bring this case
        // up again.
        keys.clear();
    }
    setWindowTitle(QString::fromUtf8(m_master.caption) + QStringLiteral(" [") + JireiDB_Folder() + QStringLiteral("]"));
    ignoringErrors([&] {
        // The storage mode's case folder, named in the caption, exists even when this kind's file lies elsewhere.
        const QString caseFolder = JireiDB_Folder();
        if (!caseFolder.isEmpty() && !FolderExists(caseFolder))
            MakeFolderTree(caseFolder);
        const QString path = s.OwnPath();
        if (path.isEmpty())
            return;
        MakeFolderTree(QFileInfo(path).path());
        if (!FileExists(path))
            createDatabase(path);
    });
    LabelTop->setText(s.current.kanri1 + QStringLiteral("－") + CaseKeyNumberText(s.current.kanri2));
    // The key moves from the session to the card and the session's own is emptied, so loadCase()
    // treats it as a request and not as the case already shown.
    s.cardState = 0;
    c.setText(keyTextArray(), 0, s.current.kanri1);
    c.setNumber(keyNumberArray(), 0, s.current.kanri2);
    s.current = {};
    // Runs after the key was written, and loadCase() reads the key from the card, so a kind's
    // clear() has to leave the key inputs alone.
    s.kind().clear(c);
    Jirei_ClearPictures(c);
    ignoringErrors([&] { cardCleared(); });
    loadCase();
    m_listGrid->SetMaxRows(0);
    ZpfSpdPaneCheck();
    SSScrollMain->verticalScrollBar()->setValue(0);
    ignoringErrors([&] { Grid_LoadColumns(*m_listGrid, formName(), QStringLiteral("Spd")); });
    m_searchKey.clear();
    m_searchOrder.clear();
    m_panes->loadZoom();
    ZpfInit();
    // Once the frame sits in an MDI sub window it has a parent, so opening it again does not add
    // it a second time.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    // On the first opening m_activated is still false during show(), so event() ignores the
    // activation; the first refresh is made by hand below.
    firstActivation();
    ZpfRe_Disp();
}

void CaseMasterFrame::firstActivation() {
    if (m_activated)
        return;
    m_activated = true;
    firstActivated();
    SelectSection(0);
    // A stored width reopens the picture pane: "4500" opens it at 4500 twips, while an empty text
    // or "0" leaves it closed.
    const QString width = ReadIni(formName(), QStringLiteral("PanPicWidth"));
    if (m_master.picturePane && !width.isEmpty() && Val(width) != 0)
        ZpfPicPanel(true, int(Val(width)));
    else
        ZpfPicPanel(false);
}

void CaseMasterFrame::ZpfRe_Disp() {
    CaseCardSession &s = m_session;
    // In state 1 the case was left to another screen, which may have changed it, so it is read
    // again. In state 0 the card keeps its unsaved input and is just recalculated and redrawn.
    if (s.cardState == 1) {
        card().setText(keyTextArray(), 0, s.current.kanri1);
        card().setNumber(keyNumberArray(), 0, s.current.kanri2);
        loadCase();
    }
    if (s.recalc)
        ignoringErrors([&] { s.recalc(card(), false); });
    ignoringErrors([&] { reDisplay(); });
    m_binder->applyLooks(m_computed);
}

// --- sections ---

void CaseMasterFrame::SelectSection(int i) {
    if (i < 0 || i >= int(MenuButton.size()))
        return;
    m_section = i;
    for (int k = 0; k < int(MenuButton.size()); ++k)
        MenuButton[k]->setStyleSheet(k == i ? colourStyle(kTabOn, kTabOnText) : colourStyle(kTabOff, 0));
    // Before the first layout every panel has y() 0, so the position is estimated from the heights
    // above: with hints of 100 and 150, section 2 starts at 250. Once laid out, the panel's real
    // position replaces the estimate.
    int y = 0;
    for (int k = 0; k < i; ++k)
        y += m_sections[k]->sizeHint().height();
    if (m_sections[i]->y() > 0)
        y = m_sections[i]->y();
    if (SSScrollMain->verticalScrollBar()->value() != y)
        SSScrollMain->verticalScrollBar()->setValue(y);
}

// --- the case ---

bool CaseMasterFrame::loadCase(const CaseLoadOptions &options) {
    ignoringErrors([&] { settleTypedInput(); });
    CaseCardSession &s = m_session;
    // The flag is good for one load: reading it resets it, so that いいえ to one question does not
    // drop the changes of a later case. A refusal below returns before the card or its state is
    // touched.
    const bool drop = std::exchange(m_dropShown, false);
    if (!drop && CaseMasterTransition(s.cardState, CaseMasterEvent::Load).saveFirst &&
        !LeaveForLoad(s, card(), m_typed, options.direction.has_value()))
        return false;
    CaseLoadOptions o = options;
    o.showPictures = m_master.picturePane;
    // Read before Load(), which can put another key on the card; afterwards it tells whether the
    // request was met.
    const CaseKey requested = keyOnCard();
    // State 1 during the load keeps any nested load or save from storing a half-filled card, since
    // CaseMasterTransition() then answers that nothing is to be stored.
    ++m_loadDepth;
    s.cardState = 1; // saved above
    ignoringErrors([&] { s.Load(card(), o); });
    --m_loadDepth;
    s.cardState = 0;
    // キャンセル to the question for a key without a case keeps the card's changes; はい keeps content that is
    // not stored under the new key yet.
    const bool keptCard = !options.direction && !requested.IsEmpty() && !(s.current == requested);
    // Content kept for a new key still counts as typed. A case that was loaded starts without
    // typed data. When the user cancels, say with A-1 shown and A-2 requested, current stays A-1
    // and m_typed keeps its value.
    if (s.keptForNewKey)
        m_typed = true;
    else if (!s.current.IsEmpty() && !keptCard)
        m_typed = false;
    if (s.lastLoadCleared)
        ignoringErrors([&] { cardCleared(); });
    shown();
    // はい to a new key: the case is stored under it now where the card does so on every load, or where the
    // command that loaded asked for it; once, whoever asked.
    m_newKeyStoreFailed = false;
    if (s.keptForNewKey && (std::exchange(m_storeNewKey, false) || storesNewKeyAtOnce())) {
        // If the store fails, the content goes on counting as typed, so leaving the card asks
        // about it again.
        m_newKeyStoreFailed = !saveCase();
        m_typed = m_newKeyStoreFailed;
    }
    // True says that the load was carried out, not that a case was found; takeUpShownCase() checks
    // lastLoadFound for that.
    return true;
}

bool CaseMasterFrame::loadTypedKeyStoringNewKey() {
    m_storeNewKey = true;
    const bool loaded = loadTypedKey();
    // loadCase() uses the request up only when a new key is kept, so it is withdrawn here;
    // otherwise a later, unrelated load would store its card.
    m_storeNewKey = false;
    return loaded && !(m_session.keptForNewKey && m_newKeyStoreFailed);
}

// Asks about a key typed over changed data and then loads that key. For いいえ the one-time
// m_dropShown makes loadCase() skip its store step.
bool CaseMasterFrame::loadTypedKey(const CaseLoadOptions &options) {
    switch (leaveTypedKey(false)) {
    case TypedKeyStep::Stay:
        return false;
    case TypedKeyStep::Drop:
        m_dropShown = true;
        break;
    case TypedKeyStep::Save:
        break;
    }
    return loadCase(options);
}

CaseMasterFrame::TypedKeyStep CaseMasterFrame::leaveTypedKey(bool closing) {
    const CaseKey onCard = m_session.current;
    const CaseKey typed = keyOnCard();
    // The question is for one situation: a case is shown, its data was changed, and another key
    // now stands on the card. With A-1 changed and A-2 typed it is asked; without changes, the
    // answer is Save at once. Save therefore also means that there was nothing to ask.
    if (!m_typed || m_session.cardState == 1 || onCard.IsEmpty() || typed == onCard)
        return TypedKeyStep::Save;
    // The third button, キャンセル, is the default, so a hasty Enter changes nothing.
    const int answer = MsgBox(TypedKeyQuestion(onCard, typed, closing), vbYesNoCancel | vbQuestion | vbDefaultButton3);
    if (answer == vbYes)
        return TypedKeyStep::Save;
    if (answer == vbNo)
        return TypedKeyStep::Drop;
    // キャンセル leaves the card as it was before the question, the key typed included: the next way out asks
    // again rather than storing that data in the case shown.
    return TypedKeyStep::Stay;
}

bool CaseMasterFrame::saveCase() {
    ignoringErrors([&] { settleTypedInput(); });
    // True also covers having nothing to store, in state 1 or without a key, so callers may read
    // it as leave to go on. False is left for a store that failed or was refused.
    if (!CaseMasterTransition(m_session.cardState, CaseMasterEvent::Close).saveFirst || keyOnCard().IsEmpty())
        return true;
    return SaveShownCase(m_session, card());
}

bool CaseMasterFrame::takeUpShownCase() {
    const CaseKey typed = keyOnCard();
    // The key is unchanged, so storing the card is enough. With no key at all saveCase() has
    // nothing to store and returns true.
    if (typed == m_session.current || (typed.IsEmpty() && m_session.current.IsEmpty()))
        return saveCase();
    // A key typed over the shown case, or on the empty card, is taken up as 保存 takes it: a new key kept by
    // はい is stored before a screen works on its case.
    // いいえ to the question leaves a key with no stored case: there is nothing to work on.
    return loadTypedKeyStoringNewKey() && m_session.current == typed && keyOnCard() == typed &&
           (m_session.lastLoadFound || m_session.keptForNewKey);
}

void CaseMasterFrame::openCaseDialog(const QString &screen, const std::function<void()> &open, bool research) {
    ignoringErrors([&] { settleTypedInput(); });
    // The list is filled again only when OpenCaseDialog() returned true and the caller asked for
    // it.
    if (OpenCaseDialog(m_session, card(), m_typed, screen, [this] { clearShownCase(); }, open) && research)
        ZpfSearchReDisp(true);
}

void CaseMasterFrame::shown() {
    LabelTop->setText(keyOnCard().IsEmpty() ? QString()
                                            : keyOnCard().kanri1 + QStringLiteral("－") +
                                                  CaseKeyNumberText(keyOnCard().kanri2));
    // The hook comes before writeAll(), so that what it changes on the card still reaches the
    // widgets.
    ignoringErrors([&] { caseShown(); });
    drawPictures();
    m_binder->writeAll();
    m_binder->applyLooks(m_computed);
}

void CaseMasterFrame::clearShownCase() {
    CardBuffer &c = card();
    // Empties the card and the session, not the stored case. With no current case left, a later
    // step does not take the emptied card for the case shown. The two key inputs are emptied
    // separately from the kind's own clear().
    m_session.current = {};
    c.setText(keyTextArray(), 0, QString());
    c.setNumber(keyNumberArray(), 0, 0);
    m_session.kind().clear(c);
    Jirei_ClearPictures(c);
    m_session.cardState = CaseMasterTransition(m_session.cardState, CaseMasterEvent::Clear).stateAfter;
    m_typed = false;
    // The card state and m_typed are already reset here, and shown() follows to bring the hook's
    // changes to the screen.
    ignoringErrors([&] { cardCleared(); });
    shown();
}

void CaseMasterFrame::ZpfDeleteCase() {
    const CaseKey key = keyOnCard();
    if (key.IsEmpty())
        return;
    if (MsgBox(QStringLiteral("この事例を削除しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    // A case that is still stored stays on the card.
    if (!DeleteShownCase(m_session.OwnPath(), m_session.kind(), key))
        return;
    // The card is emptied before the list is filled again: with the deleted key still on it, a
    // later store could write the case back.
    clearShownCase();
    ZpfSearchReDisp(false);
    // The next key is typed from the start.
    SetFocusSafe(this);
    focusKeyInput();
}

void CaseMasterFrame::ZpfKanriCall() {
    const QString key = card().text(keyTextArray(), 0);
    if (key.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("管理番号を指定してください！"), vbExclamation);
        return;
    }
    // The list shows the typed key's case when it has one: the same question as before any other load.
    const TypedKeyStep step = leaveTypedKey(false);
    if (step == TypedKeyStep::Stay)
        return;
    m_searchKey = key;
    m_dropShown = step == TypedKeyStep::Drop;
    // When the changes are dropped, the search must not store them, and m_dropShown stays set so
    // that the row it loads skips the store as well. It is reset afterwards for a search that
    // loads no row.
    ZpfSearchReDisp(!m_dropShown, QStringLiteral("0"));
    m_dropShown = false;
    ZpfSpdPaneCheck();
}

// --- the list ---

void CaseMasterFrame::ZpfSearchReDisp(bool saveFirst, const QString &mode) {
    if (!m_master.listPane)
        return;
    // A failed store stops here, before the old list is touched.
    if (saveFirst && !saveCase())
        return;
    const QString kind = QString::fromUtf8(m_master.kind->name);
    const QString m = mode.isEmpty() ? CaseListModeSetting(kind) : mode;
    {
        HourglassCursor wait;
        // A counter and not a flag, so that the frame's own grid moves may nest. Every increment
        // needs its decrement, which is why the filling between them runs inside ignoringErrors.
        ++m_panes->ownMove;
        const auto fill = [&](const QString &listMode) {
            return m_master.listFill
                       ? m_master.listFill(m_session.OwnPath(), listMode, m_searchKey, *m_conditionGrid, *m_listGrid)
                       : FillCaseList(kind, m_session.OwnPath(), listMode, m_searchKey, *m_conditionGrid, *m_listGrid);
        };
        ignoringErrors([&] {
            // A mode that cannot be filled falls back to mode "0", so the user still gets a list.
            if (!fill(m))
                fill(QStringLiteral("0"));
            // In the data list's display order, so that 前の事例 and 次の事例 follow it.
            datalist::SortCaseListByListOrder(*m_listGrid, m_session.OwnPath(), kind, m_searchOrder);
        });
        --m_panes->ownMove;
    }
    // A list without the shown case leaves the card as it is.
    if (const int row = FindCaseListRow(*m_listGrid, keyOnCard()); row > 0)
        ZpfSpdRowDisp(row);
}

void CaseMasterFrame::ZpfSpdRowDisp(int row) {
    if (row < 1 || row > m_listGrid->MaxRows())
        return;
    const CaseKey key = CaseListRowKey(*m_listGrid, row);
    const CaseKey typed = keyOnCard();
    card().setText(keyTextArray(), 0, key.kanri1);
    card().setNumber(keyNumberArray(), 0, key.kanri2);
    // State 0 sends loadCase() through its leave step for the case shown, unless m_dropShown is
    // set. If that step refuses, the key inputs get back what they held before the row was chosen.
    m_session.cardState = 0;
    if (!loadCase()) {
        // The card stays on its case: so do its key inputs.
        card().setText(keyTextArray(), 0, typed.kanri1);
        card().setNumber(keyNumberArray(), 0, typed.kanri2);
        return;
    }
    // The active cell moves after the load has gone through, so a refused move leaves the grid on
    // its old row.
    ++m_panes->ownMove;
    m_listGrid->SetActiveCell(2, row);
    --m_panes->ownMove;
}

void CaseMasterFrame::ZpfSpdMove(int direction) {
    m_panes->moveRow(direction, [this](int row) { ZpfSpdRowDisp(row); });
}

void CaseMasterFrame::ZpfSpdPaneCheck() {
    // An empty list also steers 前の事例 and 次の事例: with no rows they go by the database instead of the
    // grid.
    if (!m_master.listPane)
        m_listGrid->SetMaxRows(0);
    m_panes->paneCheck(tool(QStringLiteral("ID_一覧表示")), tool(QStringLiteral("ID_一覧非表示")), listPaneTwips());
}

void CaseMasterFrame::ZpfSpdPaneOpen(bool open) {
    m_panes->paneOpen(open, listPaneTwips());
}

int CaseMasterFrame::listPaneTwips() const {
    return kListPaneTwips;
}

void CaseMasterFrame::ZpfPicPanel(bool show, int widthTwips) {
    // A screen without a picture pane keeps it closed, whatever the caller asks for.
    m_panes->picPanel(show && m_master.picturePane, widthTwips);
}

void CaseMasterFrame::ZpfPicZoom() {
    m_panes->picZoom();
    drawPictures();
}

// --- the pick list and the entry ---

void CaseMasterFrame::ZpfListBoxHide() {
    m_listOwner.Release();
    // The toolbar and the section buttons, whose clicks lead here, are built before the pick list,
    // hence the null test.
    if (m_pickList) {
        m_pickList->hide();
        m_pickList->SetCaption(QString());
    }
}

bool CaseMasterFrame::enteredBeyondKey(std::map<CardAddress, QVariant> before,
                                       std::map<CardAddress, QVariant> after) const {
    // The maps are passed by value so that the key inputs can be removed from both. If a pick
    // changes the key from A-1 to A-2 and nothing else, the result is false: a key is a request
    // for a case, not data of one.
    for (const CardAddress &key : {CardAddress{keyTextArray(), 0}, CardAddress{keyNumberArray(), 0}}) {
        before.erase(key);
        after.erase(key);
    }
    return before != after;
}

void CaseMasterFrame::pickListEntered(const QString &line) {
    // An empty line is an empty list's OK: nothing was picked, and what the input holds stays.
    if (!line.isEmpty())
        ignoringErrors([&] { listEntered(line); });
    // The owner is released even when nothing was picked or the hook failed.
    m_listOwner.Release();
}

bool CaseMasterFrame::isActiveCard() const {
    if (!isVisible() || m_closing)
        return false;
    // Inside an MDI area the current sub window decides, and having none counts as active.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && sub->mdiArea()) {
        const QMdiSubWindow *current = sub->mdiArea()->currentSubWindow();
        return !current || current == sub;
    }
    // As a window of its own, the card also counts as active while its pick list has the
    // activation; otherwise opening the list would make the card look left.
    const QWidget *active = QApplication::activeWindow();
    return !active || active == window() || active == m_pickList;
}

void CaseMasterFrame::showPickList(const CardListRequest &r, QWidget *beside, bool placed) {
    // A list that the caller has already placed keeps its position.
    if (!placed)
        m_pickList->SetPos(beside, false, 0, 0, 0, 0, false);
    m_pickList->SetListColors(r.phrase ? kChoiceListBackColor : kCodeListBackColor, m_pickList->ListTextColor());
    // The request is recorded in the shared pick list state before the list is filled.
    PickListState &p = pickList();
    p.gszMdbPath = r.master;
    p.giPickListType = static_cast<qint16>(r.kind);
    p.giPickListWidth = static_cast<qint16>(r.width);
    // A master that cannot be read is told (once while it keeps failing); no list is shown for it.
    const bool filled = m_listRead.run(
        [&] {
            if (r.sized) {
                m_pickList->ScreenHeight(this, 4300);
                m_pickList->ScreenWidth(this, 2400);
                m_pickList->GET_MST(r.master, static_cast<qint16>(r.kind), static_cast<qint16>(r.width));
                return;
            }
            m_pickList->ShowForm(false);
            QString master = r.master;
            Mst_FillPickListInto(*m_pickList, QStringLiteral("frmListBox"), master, static_cast<qint16>(r.kind),
                                 static_cast<qint16>(r.width));
        },
        r.master);
    if (!filled) {
        m_pickList->hide();
        return;
    }
    if (!r.selectName.isEmpty())
        List_SelectByCode(ListControl(m_pickList->List1()), r.selectName, r.selectBytes);
    // Applied last, so a valid row wins over the selection by code above. A negative row, or one
    // past the end of the list, selects nothing.
    if (r.selectRow >= 0 && r.selectRow < m_pickList->ListCount())
        ListControl(m_pickList->List1()).setListIndex(r.selectRow);
}

void CaseMasterFrame::focusAddress(const CardAddress &a) {
    // The section buttons are not bound to the card, so their address is handled here: the section
    // is selected and its button takes the focus.
    if (a.array == u"MenuButton") {
        SelectSection(a.index);
        if (a.index >= 0 && a.index < int(MenuButton.size()))
            MenuButton[a.index]->setFocus();
        return;
    }
    // An address without an array name means no target, and the focus stays where it is.
    if (a.array.isEmpty())
        return;
    // A target in another section brings that section into view first, and the card scrolled away from the
    // target shows it before the focus: the list its focus opens stands beside it, not where it stood out of sight.
    if (QWidget *w = m_binder->widget(a)) {
        for (int i = 0; i < int(m_sections.size()); ++i)
            if (m_sections[i]->isAncestorOf(w) && i != m_section)
                SelectSection(i);
        SSScrollMain->ensureWidgetVisible(w);
    }
    m_binder->focus(a);
}

// The default for a screen without its own Enter order: the empty address makes focusAddress() do
// nothing.
CardAddress CaseMasterFrame::enterTarget(const CardAddress &a) {
    Q_UNUSED(a);
    return {QString(), -1};
}

void CaseMasterFrame::onEntered(const CardAddress &a) {
    CardAddress target{QString(), -1};
    // The target was preset to the empty address, so an error in the hook leaves the focus in
    // place.
    ignoringErrors([&] { target = enterTarget(a); });
    focusAddress(target);
}

void CaseMasterFrame::onChanged(const CardAddress &a) {
    // Typing in the two key inputs does not count as typed data; leaveTypedKey() handles a changed
    // key by comparing it with the case shown.
    if (!((a.array == keyTextArray() || a.array == keyNumberArray()) && a.index == 0))
        m_typed = true;
    ignoringErrors([&] { valueChanged(a); });
    // No recalculation while the session is loading, as the card then holds a mix of old and new
    // values.
    if (!m_session.loading && m_session.recalc)
        ignoringErrors([&] { m_session.recalc(card(), false); });
    m_binder->applyLooks(m_computed);
}

// --- commands ---

void CaseMasterFrame::ZpfToolCommand(const QString &id) {
    // Code may call this without a click, so a disabled tool is refused here too.
    if (QAction *action = tool(id); action && !action->isEnabled())
        return;
    ignoringErrors([&] { settleTypedInput(); });
    if (id == u"ID_終了") {
        // Typed data that no save can store: the user may stay and take a case up first.
        if (m_session.current.IsEmpty() && m_typed) {
            if (!LeaveShownCase(m_session, card(), true, true))
                return;
            // Reset because the user has just answered; otherwise closeEvent() would raise the
            // same matter again.
            m_typed = false;
        }
        close();
    } else if (id == u"ID_一覧表示" || id == u"ID_一覧非表示") {
        const bool open = id == u"ID_一覧表示";
        ZpfSpdPaneOpen(open);
        // The two tools are a pair: the one that undoes the present state is visible, the other
        // hidden.
        tool(QStringLiteral("ID_一覧表示"))->setVisible(!open);
        tool(QStringLiteral("ID_一覧非表示"))->setVisible(open);
    } else if (id == u"ID_前の事例" || id == u"ID_次の事例") {
        const int direction = id == u"ID_前の事例" ? 1 : 2;
        // Without list rows the neighbour is looked up by direction, 1 for the previous case and 2
        // for the next. With rows, the step follows the order shown in the list.
        if (m_listGrid->MaxRows() == 0) {
            loadTypedKey({direction});
        } else if (const TypedKeyStep step = leaveTypedKey(false); step != TypedKeyStep::Stay) {
            m_dropShown = step == TypedKeyStep::Drop;
            ZpfSpdMove(direction);
            // Reset in case the move loaded no row, as at the end of the list; a flag left set
            // would drop the changes of a later case.
            m_dropShown = false;
        }
        if (!MenuButton.empty())
            MenuButton[0]->setFocus();
    } else if (id == u"ID_保存") {
        // Without a key nothing can be stored: the user is told instead of seeing nothing happen.
        if (m_session.current.IsEmpty() && keyOnCard().IsEmpty() && m_typed) {
            MsgBox(UnsavedCaseMessage(false), vbExclamation);
            return;
        }
        // はい to a new key's question keeps the card for that key: 保存 stores it there now, not on a second 保存.
        loadTypedKeyStoringNewKey();
        focusKeyInput();
    } else if (id == u"ID_クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbYesNo | vbQuestion) == vbYes)
            clearShownCase();
        ZpfSearchReDisp(false);
    } else if (id == u"ID_ﾃﾞｰﾀ削除") {
        ZpfDeleteCase();
    } else if (id == u"ID_図面パネル") {
        ZpfPicPanel(true);
    } else {
        toolCommand(id);
    }
}

void CaseMasterFrame::focusKeyInput() {
    focusAddress({keyTextArray(), 0});
}

// --- leaving ---

bool CaseMasterFrame::event(QEvent *event) {
    // The refresh waits for the first opening to finish and stops once closing has begun, when the
    // session no longer has a current case.
    if (event->type() == QEvent::WindowActivate && m_activated && !m_closing)
        ZpfRe_Disp();
    return QWidget::event(event);
}

void CaseMasterFrame::closeEvent(QCloseEvent *event) {
    // Once closing is under way, a second close event is simply accepted, without new questions or
    // another store.
    if (m_closing) {
        event->accept();
        return;
    }
    ZpfListBoxHide();
    ignoringErrors([&] { settleTypedInput(); });
    // However the screen goes, typed data that no save can store is not dropped without a word.
    if (m_session.current.IsEmpty() && m_typed) {
        MsgBox(UnsavedCaseMessage(!keyOnCard().IsEmpty()), vbExclamation);
        m_typed = false;
    }
    // A case that cannot be stored keeps the screen open with its data, and so does the user's キャンセル.
    const TypedKeyStep step = leaveTypedKey(true);
    // Stay ends the close without trying to store, Save ends it when the store fails, and Drop
    // closes without storing.
    if (step == TypedKeyStep::Stay || (step == TypedKeyStep::Save && !saveCase())) {
        event->ignore();
        // The screen stays open, so it has to remain findable by name.
        RegisterLoadedForm(this, formName());
        return;
    }
    // Set before the unloading, so that events arriving meanwhile neither refresh the card nor
    // take it for the active one.
    m_closing = true;
    m_session.current = {};
    m_panes->closing = true;
    m_panes->saveState(m_activated && m_master.listPane);
    UnloadClosingForm(this, event);
    // Comes last, so that the next screen opens after this one has been unloaded.
    returnAfterClose();
}

void CaseMasterFrame::returnAfterClose() {
    // A caller passed as a widget goes before one passed by name.
    if (m_caller) {
        InvokeDisp(m_caller, {});
        return;
    }
    // An empty name and the main menu's own name, in any letter case, both lead to ShowMainMenu().
    // Another screen opens only if it is available; if not, nothing opens in its place.
    if (!m_callerName.isEmpty() && m_callerName.compare(QStringLiteral("SI_MENU1"), Qt::CaseInsensitive) != 0) {
        if (ScreenAvailable(m_callerName))
            OpenScreen({m_callerName, {}});
        return;
    }
    ShowMainMenu();
}

} // namespace doza
