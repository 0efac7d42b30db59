/*
 * Ties one point's card to its input widgets and decides when the card is stored. The card holds
 * the truth: edits in the item grid and check boxes go into it at once, commands change it and
 * recalculate, and writeAll copies it back to the widgets while m_binding keeps their signals from
 * passing for typing. Moving to another point saves the shown one first, then reads the next
 * through readPoint. Data typed without a point cannot be saved; m_typed remembers it so that
 * leavePoint can ask and closeEvent can warn. Disp has to follow construction, since it sets the
 * kind and loads the first point.
 */
#include "cases/points/ui/SI_KJN.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "cases/CaseMasterCommon.h"
#include "cases/points/PointEntry.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/Twips.h"
#include "factors/FactorLookups.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsLoader.h"
#include "settings/ui/frmListBox.h"
#include "shell/AppContext.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_KJN");

// 対前年変動率 is a rate to one decimal (2.0, not 2); the other numbers show as they are.
constexpr int kYearOnYearRate = 38;
// Zero shows as an empty input, for the rate too. Otherwise a rate of 2 gives "2.0", while 1200 in
// another input gives "1200" without decimals.
QString numberText(int input, double v) {
    if (v == 0)
        return QString();
    return input == kYearOnYearRate ? QString::number(v, 'f', 1) : QString::number(v, 'g', 15);
}

// The work folder's "Vovov.ini".
QString workIni() {
    return WorkFolderPath() + QStringLiteral("Vovov.ini");
}

} // namespace

SI_KJN::SI_KJN(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("公示地・基準地マスタ"));
    resize(TwipsToPixels(11800), TwipsToPixels(8100));
    // The vectors get their full length and the grids exist before any panel is built; a slot is
    // nullptr until its input is made.
    m_numbers.assign(kPointNumbers, nullptr);
    m_texts.assign(kPointTexts, nullptr);
    m_itemGrid = std::make_unique<GridModel>();
    m_listGrid = std::make_unique<GridModel>();
    m_conditionGrid = std::make_unique<GridModel>();

    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    buildToolbar();
    // The bars are looked up by object name, so buildToolbar has to run first.
    top->setMenuBar(findChild<QMenuBar *>(QStringLiteral("MenuBar")));
    top->addWidget(findChild<QToolBar *>(QStringLiteral("SSActiveToolBars1")));
    Spt = new QSplitter(Qt::Horizontal, this);
    Spt->setObjectName(QStringLiteral("Spt"));
    top->addWidget(Spt, 1);
    buildListPane();
    auto *right = new QWidget(Spt);
    right->setObjectName(QStringLiteral("PanRight"));
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    buildTopPanel(right);
    SSScrollMain = new QScrollArea(right);
    SSScrollMain->setObjectName(QStringLiteral("SSScrollMain"));
    SSScrollMain->setWidgetResizable(true);
    rightLayout->addWidget(SSScrollMain, 1);
    buildCard(right);
    Spt->setStretchFactor(1, 1);
    DisableSpinButtons(this);

    m_pickList = new frmListBox(this);
    m_pickList->hide();
    connect(m_pickList, &frmListBox::ListEnter, this,
            [this](const QString &line) { ignoringErrors([&] { pr_fmListBox_ListEnter(line); }); });

    // Only column 2 holds values of the card. Column 1 has captions, such as the one Disp writes
    // into row 21, and must not reach it.
    connect(m_itemGrid.get(), &GridModel::Change, this, [this](int col, int row) {
        if (!m_binding && col == 2 && row >= 1 && row <= kPointRows) {
            card().row[row] = m_itemGrid->GetText(2, row);
            m_typed = true;
        }
    });
    connect(m_itemGrid.get(), &GridModel::activeCellChanged, this,
            [this](int col, int row) { ignoringErrors([&] { gridCellMoved(col, row); }); });
    connect(SSCheck_T01_3, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_binding) {
            card().confirmed = on;
            m_typed = true;
        }
    });
    // Does not set m_typed: this is a setting of the screen, kept in the ini file on closing, not
    // data of the point.
    connect(Check1_0, &QCheckBox::toggled, this, [this](bool on) {
        if (m_binding)
            return;
        card().alwaysAssign = on;
        cmdAssign->setEnabled(!on);
        recalc();
    });
    connect(cmdCopyPrev, &QPushButton::clicked, this, [this] {
        card().number[37] = card().number[6];
        recalc();
    });
    // Assigns the candidate values once. While Check1_0 is ticked the button is disabled, as the
    // card then carries the standing wish in alwaysAssign.
    connect(cmdAssign, &QPushButton::clicked, this, [this] { recalc(true); });
    connect(cmdClearJiten, &QPushButton::clicked, this, [this] {
        HideListForm();
        if (MsgBox(QStringLiteral("時点修正をクリアします。\nよろしいですか？"),
                   vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            ClearJiten();
    });
    for (int n = 1; n <= 6; ++n)
        connect(cmdClearRow[n], &QPushButton::clicked, this, [this, n] {
            HideListForm();
            if (MsgBox(QStringLiteral("クリアしても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
                return;
            ClearPointStandardRow(card(), n);
            recalc();
        });
    connect(cmdHyokasho, &QPushButton::clicked, this, [this] {
        HideListForm();
        PrevYearReport();
    });
    connect(cmdMap, &QPushButton::clicked, this, [this] {
        HideListForm();
        ignoringErrors([&] { ZpfToolCommand(QStringLiteral("ID_地図表示")); });
        ZpfSpdPaneCheck();
    });

    m_listWrapper = std::make_unique<ClaSpread>();
    m_listWrapper->StartObject(m_listGrid.get());
    ignoringErrors([] { LoadTitleInfo(); });
    m_listGrid->SetMaxRows(0);
    // An empty list: the pane and both of its tools stay hidden until a search finds points.
    ZpfSpdPaneCheck();
    // Registered once everything is built, and again in closeEvent when a close is refused.
    RegisterLoadedForm(this, kFormName);
}

SI_KJN::~SI_KJN() {
    // The inputs die with the QWidget base, after these members: they report to this screen no more.
    for (const auto &[input, address] : m_inputOf)
        input->removeEventFilter(this);
    if (Spd)
        Spd->removeEventFilter(this);
    if (m_itemViewport)
        m_itemViewport->removeEventFilter(this);
    // Detached while the list model it was started on still exists.
    if (m_listWrapper)
        m_listWrapper->EndObject();
    // The grid views go before the models they show, which are members and die after this body.
    qDeleteAll(findChildren<SpreadWidget *>());
    // The data list holds a plain pointer to its caller, which would dangle after this.
    if (dataList().caller == this)
        dataList().caller = nullptr;
}

// --- opening ---

void SI_KJN::Disp(const QVariantList &args) {
    // The caller comes either as an object or as a name; closeEvent uses whichever is set to find
    // the way back.
    const QVariant from = args.value(0);
    if (QObject *o = from.value<QObject *>())
        m_caller = qobject_cast<QWidget *>(o);
    else
        m_callerName = from.toString();
    m_kind = args.value(1).toString();

    tool(QStringLiteral("ID_最寄り検索"))->setVisible(true);
    ZpfInit();
    // setChecked would fire the toggled handler, which recalculates. It is held off here, so the
    // card's flag and the button are set by hand below.
    ++m_binding;
    Check1_0->setChecked(Val(ReadIni(kFormName, QStringLiteral("Check1_0"), workIni())) != 0);
    --m_binding;
    card().alwaysAssign = Check1_0->isChecked();
    cmdAssign->setEnabled(!Check1_0->isChecked());
    m_itemGrid->SetText(1, 21, Get_ChiikiShubetsuName());

    // With another kind no point is cleared or loaded, but the window still opens.
    if (m_kind == u"公示地" || m_kind == u"基準地") {
        DATA_CLA();
        // The key the caller left: in the screen's remembered keys, else in the key globals of the card.
        QVariantMap &keys = ScreenKeys(kFormName);
        const PointKey key = keys.contains(QStringLiteral("番号№")) ? PointKeyFromScreenKeys(keys) : card().current;
        // The remembered keys serve one opening only; the next one must not find them again.
        keys.clear();
        card().setKeyInputs(key);
        // loadPoint saves before it reads. With a key left in current, the card just cleared would
        // be stored over that point; with current empty, savePoint has nothing to do.
        card().current = {};
        loadPoint(0);
    }
    refreshMapCommand();

    // Only a screen without a parent is put into the MDI area, so a repeated Disp does not wrap it
    // a second time.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    show();
    // Done on the first opening only, so later calls keep the window size the user has chosen. The
    // rule labels are read after the settings have been loaded.
    if (!m_activated) {
        m_activated = true;
        ignoringErrors([] { LoadSettings(); });
        LabelJitenRule->setText(PointRuleLabel(1));
        LabelHyojunRule->setText(PointRuleLabel(2));
        fitCardWidth();
    }
}

// The card panel scrolls down only: the opening size grows by what the panel lacks beside its scroll bar,
// as far as the main window leaves room.
void SI_KJN::fitCardWidth() {
    // Brings pending layout changes up to date, otherwise the widths measured below could be
    // stale.
    layout()->activate();
    // Example: content 900, scroll bar 17, frame 1 on each side and a present width of 850 give a
    // lack of 69.
    int lack = SSScrollMain->widget()->minimumSizeHint().width() +
               SSScrollMain->verticalScrollBar()->sizeHint().width() + 2 * SSScrollMain->frameWidth() -
               SSScrollMain->width();
    // The key strip above the card, whose notes are its longest line.
    if (const auto *top = findChild<QWidget *>(QStringLiteral("SSPanelTop")))
        lack = std::max(lack, top->minimumSizeHint().width() - top->width());
    if (lack <= 0)
        return;
    QWidget *frame = FormFrame(this);
    int room = QWIDGETSIZE_MAX;
    if (MainWindow *main = FindMainWindow(); main && frame != this)
        room = main->mdiArea()->viewport()->width() - frame->x();
    // Grows but never shrinks. With width 800, lack 300 and room 1000 the frame becomes 1000 wide;
    // with room 700 it stays at 800.
    frame->resize(std::min(frame->width() + lack, std::max(frame->width(), room)), frame->height());
}

// Clears without saving, so whatever has to be kept must be stored before the call.
void SI_KJN::DATA_CLA() {
    ClearPointScreen(card(), m_kind, CurrentDateTime().date());
    cmdHyokasho->hide();
    kindCaptions();
    shown();
}

// --- the card and the widgets ---

void SI_KJN::writeAll() {
    PointCard &c = card();
    // A counter rather than a flag, so a nested raise and release does not let signals through too
    // early.
    ++m_binding;
    // Numbers are compared by value, so a typed "1,200" is left alone when the card holds 1200. A
    // typed "0" equals the card's zero but is not empty, so it is blanked. The rate is also
    // compared as text, turning "2" into "2.0", but not while its input has the focus, which would
    // disturb typing.
    for (int i = 0; i < kPointNumbers; ++i)
        if (Val(m_numbers[i]->text().remove(u',')) != c.number[i] ||
            m_numbers[i]->text().isEmpty() != (c.number[i] == 0) ||
            (i == kYearOnYearRate && !m_numbers[i]->hasFocus() &&
             m_numbers[i]->text() != numberText(i, c.number[i])))
            m_numbers[i]->setText(numberText(i, c.number[i]));
    // Only differing texts are written, because setText moves the cursor to the end.
    for (int i = 0; i < kPointTexts; ++i)
        if (m_texts[i]->text() != c.text[i])
            m_texts[i]->setText(c.text[i]);
    for (int r = 1; r <= kPointRows; ++r)
        if (m_itemGrid->GetText(2, r) != c.row[r])
            m_itemGrid->SetText(2, r, c.row[r]);
    SSCheck_T01_3->setChecked(c.confirmed);
    Check1_0->setChecked(c.alwaysAssign);
    Label_tukiritu->setText(c.candidateLabel);
    Label_tukiritu2->setText(c.formulaLabel);
    --m_binding;
}

void SI_KJN::TakeMapCoordinates(double latitude, double longitude) {
    // These are the slots the yearly import fills from 緯度 and 経度. Nothing is stored until the next
    // save.
    card().number[41] = latitude;
    card().number[42] = longitude;
    card().confirmed = true;
    shown();
}

void SI_KJN::shown() {
    writeAll();
    checkPriceDate();
    refreshMapCommand();
}

void SI_KJN::recalc(bool assign) {
    // An error in the calculation is swallowed; the widgets still show the card as far as it got.
    ignoringErrors([&] { KJN_RecalcCard(card(), assign); });
    writeAll();
}

bool SI_KJN::loadPoint(int mode) {
    workFile().gvBatchMode = 0;
    if (!savePoint()) {
        // The card stays on its point: so do its key inputs.
        card().setKeyInputs(card().current);
        shown();
        return false;
    }
    readPoint(mode);
    return true;
}

// Unlike loadPoint, where the new key already stands in the inputs, the key is entered only after
// leaving has succeeded, so a refusal has nothing to put back. It leaves through leavePoint,
// because data typed without a point would be replaced by the point handed in.
bool SI_KJN::takePoint(const PointKey &key) {
    workFile().gvBatchMode = 0;
    if (!leavePoint(false))
        return false;
    card().setKeyInputs(key);
    readPoint(0);
    return true;
}

void SI_KJN::readPoint(int mode) {
    ignoringErrors([&] { KJN_LoadCard(card(), m_kind, false, mode, false); });
    // はい to a new key keeps the typed values for that point, which is then saved like any other; いいえ has
    // cleared the card, so nothing typed is left on it.
    if (!card().current.IsEmpty() || !card().keyInputs().IsEmpty())
        m_typed = false;
    shown();
}

bool SI_KJN::savePoint() {
    PointCard &c = card();
    // An empty current means the card belongs to no point. That counts as success, so the caller
    // may go on; typed data is for leavePoint and closeEvent to catch.
    if (c.current.IsEmpty())
        return true;
    return SaveShownWith(KJN_StorePath(c, m_kind), [&] { return KJN_StoreCard(c, m_kind); });
}

bool SI_KJN::leavePoint(bool closing) {
    // With a point the save decides. Without one and with nothing typed, savePoint has nothing to
    // store and returns true. Only typed data without a point leads to the question.
    if (!card().current.IsEmpty() || !m_typed)
        return savePoint();
    const QString question =
        closing ? QStringLiteral("保存せずに閉じますか？") : QStringLiteral("保存せずに移動しますか？");
    if (MsgBox(unsavedPointMessage() + QStringLiteral("\n\n") + question, vbYesNo | vbExclamation | vbDefaultButton2) !=
        vbYes)
        return false;
    // Dropped with the user's consent, so closeEvent, which looks at the same mark, does not warn
    // about it again.
    m_typed = false;
    return true;
}

// Tells two cases apart: no number entered at all, or a number entered but not yet confirmed with
// Enter. For 公示地 the label reads 公示地番号.
QString SI_KJN::unsavedPointMessage() const {
    const QString label = m_kind + QStringLiteral("番号");
    return card().keyInputs().IsEmpty()
               ? label + QStringLiteral("が入力されていないため、保存されていません。\n") + label +
                     QStringLiteral("を入力し、番号２でEnterキーを押して下さい。")
               : label + QStringLiteral("が確定していないため、保存されていません。\n"
                                        "番号２でEnterキーを押して呼び出してから、保存して下さい。");
}

void SI_KJN::checkPriceDate() {
    MsgDate->setVisible(!PointPriceDateValid(card()));
}

void SI_KJN::refreshMapCommand() {
    // The map window belongs to the web maps; until it exists the command stays off (setToolEnabled).
    const bool on = PointMapEnabled(card(), appContext().gszMapSwitch);
    setToolEnabled(QStringLiteral("ID_地図表示"), on);
    // Follows the tool's actual state rather than the wish above, since setToolEnabled may keep
    // the command off.
    cmdMap->setEnabled(tool(QStringLiteral("ID_地図表示"))->isEnabled());
}

// Asks nothing itself; the question belongs to the button's handler.
void SI_KJN::ClearJiten() {
    ClearPointTimeRows(card());
    recalc();
}

// --- leaving ---

bool SI_KJN::event(QEvent *event) {
    // Leaving the form hides the pick list; the list itself taking the activation does not.
    if (event->type() == QEvent::WindowDeactivate)
        QTimer::singleShot(0, this, [this] {
            // Checked one turn of the event loop later, because the window taking over may not be
            // known yet during the deactivation.
            const QWidget *active = QApplication::activeWindow();
            if (!isActiveWindow() && active != m_pickList && !(active && m_pickList->isAncestorOf(active)))
                HideListForm();
        });
    return QWidget::event(event);
}

void SI_KJN::closeEvent(QCloseEvent *event) {
    // A further close event on a screen already going is accepted at once, without saving or
    // returning to the caller twice.
    if (m_closing) {
        event->accept();
        return;
    }
    HideListForm();
    // However the screen goes, typed data that no save can store is not dropped without a word.
    if (card().current.IsEmpty() && m_typed) {
        // This only informs and cannot stop the close; the choice to stay is given by leavePoint.
        MsgBox(unsavedPointMessage(), vbExclamation);
        m_typed = false;
    }
    // A point that cannot be stored keeps the screen open with its data.
    if (!savePoint()) {
        event->ignore();
        RegisterLoadedForm(this, kFormName);
        return;
    }
    // Set only once the save has succeeded, so a refused close can be tried again in full.
    m_closing = true;
    m_panes->closing = true;
    m_panes->saveState(true);
    WriteIni(kFormName, QStringLiteral("Check1_0"), workIni(),
             Check1_0->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (dataList().caller == this)
        dataList().caller = nullptr;

    // Copied before unloading, as the members are not touched afterwards. The QPointer turns null
    // if the calling window is destroyed meanwhile.
    const QPointer<QWidget> caller = m_caller;
    const QString callerName = m_callerName;
    const QString kind = m_kind;
    UnloadClosingForm(this, event);

    const int back = menuContext().giReturnScreen;
    // The price screen based on published points gets its lot back (the key it keeps for itself).
    const QVariantMap lot = ScreenKeys(QStringLiteral("SI_08"));
    // A key missing from the map gives an empty name and zeros, so the list always has its three
    // leading arguments.
    QVariantList lotArgs{lot.value(QStringLiteral("標準宅地番号")).toString(),
                         lot.value(QStringLiteral("標準宅地番号１")).toDouble(),
                         lot.value(QStringLiteral("標準宅地番号２")).toDouble()};
    // The menu does not count as a caller to go back to; it is handled by the end of this method.
    const bool menu = callerName.compare(QStringLiteral("SI_MENU1"), Qt::CaseInsensitive) == 0;
    if (caller || (!callerName.isEmpty() && !menu)) {
        const bool si08 = callerName.compare(QStringLiteral("SI_08"), Qt::CaseInsensitive) == 0 ||
                          (caller && caller->objectName() == u"SI_08");
        QVariantList args;
        // Only with 15 does the caller get the lot back, and SI_08 gets 0, 0 and the kind as well,
        // six arguments in all. Otherwise its Disp is called with an empty list.
        if (back == 15) {
            args = lotArgs;
            if (si08)
                args << 0 << 0 << kind;
        }
        // The window object goes before the name. A named screen that is not available is skipped,
        // and the main menu is not shown in its place.
        if (caller)
            InvokeDisp(caller, args);
        else if (ScreenAvailable(callerName))
            OpenScreen({callerName, args});
        return;
    }
    if (back == 15) {
        if (ScreenAvailable(QStringLiteral("SI_08")))
            OpenScreen({QStringLiteral("SI_08"), lotArgs << 0 << 0 << kind});
        return;
    }
    // Reached without a caller, or with the menu as caller.
    if (back != 21)
        ShowMainMenu();
}

void RegisterSI_KJN() {
    // The screen is made without a parent, which is what lets Disp put it into the MDI area.
    RegisterFormFactory(kFormName, [] { return new SI_KJN; });
}

} // namespace doza
