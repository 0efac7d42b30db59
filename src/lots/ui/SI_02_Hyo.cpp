/*
 * Binds the bulk entry screen for register records to the m_bulk object, which holds the grid, the
 * cursor rules and the commands. User actions (tools, keys, cell moves, list clicks) are passed to
 * m_bulk, and follow() then copies its state back to the header, the pick list, the status line
 * and the tools. The m_following flag keeps signals raised by that copying from being taken for
 * user input. Disp() loads the data, installs the key filter and runs the form modally;
 * closeEvent() decides whether the form may go and undoes the filter.
 */
#include "lots/ui/SI_02_Hyo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_02_Hyo");
constexpr int kListWidthTwips = 3200;

struct MenuTool : ToolDef {
    const char *menu; // "" on the toolbar, "PopUp" in the popup menu
};
// The order here is the order of menus and buttons. Commands are recognised by ID, not by caption:
// ID_記憶, for instance, is shown as コピー.
constexpr MenuTool kTools[] = {
    {"ID_戻る", "戻る", "ﾌｧｲﾙ(&F)"},          {"ID_保存しないで終了", "保存しないで終了", "ﾌｧｲﾙ(&F)"},
    {"ID_行頭", "行頭", "ジャンプ(&J)"},      {"ID_街路", "街路", "ジャンプ(&J)"},
    {"ID_交通", "交通", "ジャンプ(&J)"},      {"ID_環境", "環境", "ジャンプ(&J)"},
    {"ID_行政", "行政", "ジャンプ(&J)"},      {"ID_標準的", "標準的", "ジャンプ(&J)"},
    {"ID_対象地", "対象地", "ジャンプ(&J)"},  {"ID_マスタ登録", "マスタ登録(&F1)", ""},
    {"ID_比準表表示", "比準表表示(&F2)", ""}, {"ID_並替", "並替", ""},
    {"ID_記憶", "コピー", "PopUp"},           {"ID_貼り付け", "貼り付け", "PopUp"},
    {"ID_クリア", "クリア", "PopUp"},
};

// Zero stands for no number and gives an empty box, so a lot without a second number shows nothing
// instead of 0.
QString numberText(double value) {
    return value == 0 ? QString() : CStr(value);
}

} // namespace

SI_02_Hyo::SI_02_Hyo(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("標準宅地調書一括入力"));
    buildControls();
    DisableSpinButtons(this);
    m_bulk.comparisonTable = [this] {
        OpenScreen({QStringLiteral("SI_HJN_1"),
                    {QVariant::fromValue<QObject *>(this), QString(), QString(), QString(), QString()},
                    QStringLiteral("Disp"),
                    false,
                    true});
    };
    // Any result but 1 returns false before the dialog's keys are taken over; true tells m_bulk
    // that keys holds the new choice.
    m_bulk.sortDialog = [this](const QStringList &items, std::vector<SortKeyName> &keys) {
        FrmSort dialog(this);
        if (dialog.Disp(items, keys) != 1)
            return false;
        keys = dialog.Keys();
        return true;
    };
    RegisterLoadedForm(this, kFormName);
}

// Every widget and connection is made here once. The grid widget displays m_bulk's own grid model,
// so edits in the view and changes by commands meet in the same data.
void SI_02_Hyo::buildControls() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(this);
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("SSActiveToolBars1"));
    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("ID_PopUp"));
    QMap<QString, QMenu *> menus;
    for (const MenuTool &t : kTools) {
        QAction *a = NewToolAction(this, t, [this](const QString &id) { RunTool(id); });
        const QString id = a->objectName();
        const QString menu = U(t.menu);
        if (menu == QLatin1String("PopUp")) {
            popup->addAction(a);
        } else if (!menu.isEmpty()) {
            // A menu is created when the first tool naming it comes up, so ﾌｧｲﾙ(&F) stands before
            // ジャンプ(&J).
            if (!menus.contains(menu))
                menus[menu] = bar->addMenu(menu);
            menus[menu]->addAction(a);
            // ID_戻る is the one tool found both in a menu and on the toolbar; a single action
            // serves both, so enabling and triggering stay common to them.
            if (id == U("ID_戻る"))
                tools->addAction(a);
        } else {
            tools->addAction(a);
        }
    }
    top->setMenuBar(bar);
    top->addWidget(tools);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *h = new QHBoxLayout(header);
    auto input = [&](const QString &name, int widthTwips) {
        auto *e = new QLineEdit(header);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setFixedWidth(TwipsToPixels(widthTwips));
        return e;
    };
    h->addWidget(new QLabel(U("市区町村"), header));
    h->addWidget(ImNumber1[0] = input(QStringLiteral("ImNumber1_0"), 700));
    h->addWidget(ImText1[0] = input(QStringLiteral("ImText1_0"), 1800));
    h->addWidget(new QLabel(U("主要標準宅地番号"), header));
    h->addWidget(ImText1[1] = input(QStringLiteral("ImText1_1"), 1500));
    h->addWidget(ImNumber1[1] = input(QStringLiteral("ImNumber1_1"), 700));
    h->addWidget(new QLabel(U("－"), header));
    h->addWidget(ImNumber1[2] = input(QStringLiteral("ImNumber1_2"), 900));
    h->addStretch();
    auto *frame = new QGroupBox(header);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *fl = new QHBoxLayout(frame);
    Option1[0] = new QRadioButton(U("→移動"), frame);
    Option1[1] = new QRadioButton(U("↓移動"), frame);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        fl->addWidget(Option1[i]);
    }
    // Checked before the connection is made, so this does not write moveRight. Afterwards one
    // connection is enough for both buttons, since choosing Option1[1] unchecks this one and sends
    // false.
    Option1[0]->setChecked(true);
    connect(Option1[0], &QRadioButton::toggled, this, [this](bool on) { m_bulk.moveRight = on; });
    h->addWidget(frame);
    top->addWidget(header);

    auto *middle = new QHBoxLayout;
    vaSpread1 = new SpreadWidget(this, &m_bulk.grid());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    middle->addWidget(vaSpread1, 1);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFixedWidth(TwipsToPixels(kListWidthTwips));
    List1->setFont(QFont(QStringLiteral("IPAexGothic"), 10));
    List1->hide();
    middle->addWidget(List1);
    top->addLayout(middle, 1);
    SBar = new QLabel(this);
    SBar->setObjectName(QStringLiteral("SBar"));
    top->addWidget(SBar);

    GridModel &g = m_bulk.grid();
    // Every move of the cursor, the user's in the view included, asks LeaveCell first.
    connect(&g, &GridModel::LeaveCell, this, [this](int, int, int newCol, int newRow, bool *) {
        // Moves made by m_bulk itself or during follow() are skipped; handling them would enter
        // the cell a second time from within the first. The cancel flag is left unused, so no move
        // is refused here.
        if (!m_bulk.movingSelf && !m_following) {
            m_bulk.CellEntered(newCol, newRow);
            follow();
        }
    });
    connect(&g, &GridModel::Change, this, [this](int, int row) { m_bulk.MarkRowChanged(row); });
    // Only a press with a nonzero down marks the row as changed.
    connect(&g, &GridModel::ButtonClicked, this, [this](int, int row, int down) {
        if (down)
            m_bulk.MarkRowChanged(row);
    });
    // Keeps m_bulk.listIndex in step with the user's selection. Clearing and refilling the list in
    // follow() also moves the current row, and without the test that would overwrite the index
    // about to be shown.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_following)
            m_bulk.listIndex = row;
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // List rows count from 0 and the codes passed on from 1: a double-click on the first entry
        // applies 1, on the third 3.
        m_bulk.ApplyCellCode(QStringLiteral("IDX1"), List1->row(item) + 1);
        follow();
    });
    connect(vaSpread1, &SpreadWidget::EnterPressed, this, [this] { gridKey(Qt::Key_Return, Qt::NoModifier); });
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &at) {
        if (m_bulk.PopupAllowed(col, row))
            popup->popup(at);
    });
    // Codes and numbers are typed with the input method off, on the grid and in its cells' editors.
    KeepInputMethodOffWithin(vaSpread1);
}

// Finds the action by its object name, which is the tool's ID from kTools. An unknown ID gives
// nullptr, and follow() uses the result without a test, so the two IDs named there must stay in
// the table.
QAction *SI_02_Hyo::tool(const QString &toolId) const {
    return findChild<QAction *>(toolId);
}

// The arguments are not used; the municipality shown comes from m_bulk. If m_bulk has nothing to
// show the form closes before the key filter is installed, and without asking, because a close
// from the program is not spontaneous.
void SI_02_Hyo::Disp(const QString &, double, double) {
    if (!m_bulk.Disp()) {
        close();
        return;
    }
    ImNumber1[0]->setText(numberText(m_bulk.shikuNo));
    ImText1[0]->setText(m_bulk.shiku);
    vaSpread1->setFocus();
    // The cursor already stands on a cell at this point without a move having been reported, so
    // the list for that cell is attached by hand. An empty grid has no cell to attach it to.
    if (m_bulk.grid().MaxRows() > 0)
        m_bulk.AttachBulkList(m_bulk.grid().ActiveCol(), m_bulk.grid().ActiveRow());
    follow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Keys reach the grid or the editor of its cell; both are watched while the screen is up.
    qApp->installEventFilter(this);
    exec(); // closing may delete the form (WA_DeleteOnClose): nothing of it is touched after
}

// Call this after anything that may change m_bulk's state, since the screen does not watch it. The
// flag is raised for the whole copy and must be lowered at the end, or later cell moves and list
// selections would be ignored.
void SI_02_Hyo::follow() {
    m_following = true;
    ImText1[1]->setText(m_bulk.rowLotNo);
    ImNumber1[1]->setText(numberText(m_bulk.rowLotNo1));
    ImNumber1[2]->setText(numberText(m_bulk.rowLotNo2));
    SBar->setText(m_bulk.status);
    // The entries are rebuilt only when they differ, which keeps the scroll position and selection
    // while the cursor moves between cells sharing a list.
    if (m_shownItems != m_bulk.listItems) {
        m_shownItems = m_bulk.listItems;
        List1->clear();
        List1->addItems(m_shownItems);
    }
    ShowListEmptyHint(List1, m_bulk.listHint);
    const QColor back(m_bulk.listColor);
    // The note over an empty list is written as the entries are.
    List1->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; color: yellow; } QLabel { color: yellow; }").arg(back.name()));
    List1->setVisible(m_bulk.listVisible);
    // An index outside the list, such as -1, leaves the current row as it is.
    if (m_bulk.listIndex >= 0 && m_bulk.listIndex < List1->count())
        List1->setCurrentRow(m_bulk.listIndex);
    // Two conditions must hold: the current cell allows the table view, and the screen that shows
    // it is available.
    tool(U("ID_比準表表示"))->setEnabled(m_bulk.tableViewEnabled && ScreenAvailable(QStringLiteral("SI_HJN_1")));
    tool(U("ID_マスタ登録"))->setEnabled(m_bulk.masterEntryEnabled);
    m_following = false;
}

// Commands do not close the form themselves; they set closeRequested, which is read after the
// screen has been brought up to date. Set beforehand, it also lets closeEvent() pass without a
// question.
void SI_02_Hyo::RunTool(const QString &toolId) {
    m_bulk.ExecBulkCommand(toolId);
    follow();
    if (m_bulk.closeRequested)
        close();
}

void SI_02_Hyo::gridKey(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_bulk.EnterKey();
        break;
    case Qt::Key_Plus:
        // Only the plus of the numeric keypad is a command; the one on the main keys stays an
        // ordinary character.
        if (modifiers & Qt::KeypadModifier)
            m_bulk.PlusKey();
        break;
    case Qt::Key_PageUp:
        m_bulk.PageKey(false);
        break;
    case Qt::Key_PageDown:
        m_bulk.PageKey(true);
        break;
    default:
        return;
    }
    follow();
}

// Installed on the application, the filter sees the events of all its objects, but acts only on
// key presses delivered to the grid widget itself.
bool SI_02_Hyo::eventFilter(QObject *watched, QEvent *event) {
    // Enter comes through the grid's EnterPressed: after the editor of the cell has committed what was typed.
    if (event->type() != QEvent::KeyPress || watched != vaSpread1)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const int k = key->key();
    // With no column owning the list there is nothing to page through, so the page keys keep their
    // usual effect in the grid.
    if ((k == Qt::Key_PageDown || k == Qt::Key_PageUp) && m_bulk.listOwnerColumn == -1)
        return QDialog::eventFilter(watched, event);
    if (k == Qt::Key_PageDown || k == Qt::Key_PageUp ||
        (k == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier))) {
        gridKey(k, key->modifiers());
        // Returning true ends the event here; otherwise the grid would handle the same key again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SI_02_Hyo::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape)
        return; // leaving goes through the commands or the close box
    QDialog::keyPressEvent(event);
}

void SI_02_Hyo::closeEvent(QCloseEvent *event) {
    // The commands that leave set closeRequested first; a close the window system reports is the close box's
    // and asks about saving; a close the program starts asks nothing.
    if (!m_bulk.closeRequested && event->spontaneous()) {
        // CloseBox() answers through closeRequested. If it is still false the user stays: the
        // event is ignored, and the filter and the form's registration remain in place.
        m_bulk.CloseBox();
        if (!m_bulk.closeRequested) {
            event->ignore();
            return;
        }
    }
    // Each close that goes through arrives here, including one started by the program. Removing
    // the filter does no harm if Disp() ended before installing it.
    m_bulk.closeRequested = true;
    qApp->removeEventFilter(this);
    UnloadFormByHwnd(this);
    QDialog::closeEvent(event);
}

void RegisterSI_02_Hyo() {
    RegisterFormFactory(kFormName, [] { return new SI_02_Hyo; });
}

} // namespace doza
