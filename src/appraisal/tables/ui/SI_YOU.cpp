/*
 * Builds the window of one factor-item kind and carries input between its boxes, grid and pick
 * list and the editor's working record. Typing writes straight into the record, Return loads the
 * set the boxes name, and refresh copies the record back into the boxes. The grid is a view on the
 * record's own model, so it needs no copying. Focus opens the pick list that belongs to a box, and
 * a choice from it runs through the editor before focus moves on. Prepare must run before use, as
 * it opens the editor; closing the window closes the editor once until the next Prepare.
 */
#include "appraisal/tables/ui/SI_YOU.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "storage/ComparisonTableDbs.h"
#include "controls/InputLimit.h"
#include "shell/LotCallUp.h"
#include "cases/calc/JitenPeriod.h"
#include "common/Context.h"
#include "common/PickList.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ListKeepers.h"
#include "settings/ui/ListEmptyHint.h"
#include "settings/ui/frmListBox.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The sum of K(1) to K(4): 2 + 4 + 8 + 16 = 30 = 0x1E. Bit 0 stays clear because kinds start at 1.
constexpr int kAll = 0x1E; // kinds 1 to 4 as bits
constexpr int K(int kind) {
    return 1 << kind;
}

// One command. buildTools makes an action of it for every kind, and menuKinds only decides whether
// the menu shows it. The toolbar can therefore offer a command that the kind's menu lacks, as
// ID_データ復元 does for kinds 1, 2 and 4.
struct Tool {
    const char *id;
    const char *caption;
    const char *menu; // the menu of the kinds in menuKinds
    int menuKinds;
    const char *screen; // the screen the command opens; disabled while it is not in this build
};
// In menu order; the kinds' toolbars follow kToolbar.
constexpr Tool kTools[] = {
    {"ID_データ授受", "データ授受...", "ﾌｧｲﾙ(&F)", kAll, "SI_WizHijun"},
    {"ID_H27設定に戻す", "H27設定に戻す", "ﾌｧｲﾙ(&F)", K(4), nullptr},
    {"ID_戻る", "戻る", "ﾌｧｲﾙ(&F)", kAll, nullptr},
    {"ID_画面クリア", "画面クリア", "編集(&E)", kAll, nullptr},
    {"ID_公示要因項目変更", "地価公示要因項目変更", "編集(&E)", K(1) | K(3) | K(4), nullptr},
    {"ID_初期値へ戻す", "初期値へ戻す", "編集(&E)", K(3) | K(4), nullptr},
    {"ID_収益間接列を表示", "収益間接列を表示切替", "表示(&V)", K(4), nullptr},
    {"ID_造成事例列を表示", "造成事例列表示切替", "表示(&V)", K(4), nullptr},
    {"ID_旧型式データ復元", "旧形式固定ﾌｧｲﾙ復元", "データ(&D)", K(1) | K(2) | K(4), "SI_TXT_REST"},
    {"ID_データ復元", "固定ﾌｧｲﾙ復元", "ﾌｧｲﾙ復元(&F)", K(3), "SI_TXT_REST_Zip"},
};
struct ToolbarEntry {
    const char *id;
    int kinds;
};
// Chosen apart from menuKinds: ID_初期値へ戻す is in the menu of kinds 3 and 4 but on the toolbar of
// kind 4 alone. Each id must exist in kTools, because buildTools looks its action up by that text.
constexpr ToolbarEntry kToolbar[] = {
    {"ID_戻る", kAll},       {"ID_画面クリア", kAll},   {"ID_データ復元", kAll},
    {"ID_データ授受", kAll}, {"ID_初期値へ戻す", K(4)}, {"ID_公示要因項目変更", K(1) | K(3) | K(4)},
};
// The order of the menu bar. Tool::menu must repeat one of these texts exactly; a tool with
// another text would find a null menu in buildTools.
constexpr const char *kMenus[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "データ(&D)", "ﾌｧｲﾙ復元(&F)"};
constexpr const char *kButtons[] = {"抽出", "前", "次", "保存"};

constexpr QRgb kListBack = qRgb(0, 128, 128); // &H808000

} // namespace

SI_YOU::SI_YOU(int kind, QWidget *parent) : QWidget(parent), m_editor(kind) {
    RegisterLoadedForm(this, m_editor.FormName());
    setWindowTitle(m_editor.Title());
    auto *root = new QVBoxLayout(this);
    // Needs the root layout above, since it places its bars through layout(). Running it before
    // the panel is added puts the toolbar above the panel.
    buildTools();

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *keys = new QGridLayout(panel);
    // The index i is used throughout for the same box: in textEntered, in SI_SetFocus and as the
    // owner of its pick list. The text starts in column 2 because column 1 of the first row holds
    // the number box.
    auto makeText = [&](int i, const char *label, int row) {
        ImText1[i] = new QLineEdit(panel);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        keys->addWidget(new QLabel(U(label), panel), row, 0);
        keys->addWidget(ImText1[i], row, 2, 1, 2);
        // The caption stands in the first column, across the code box's column from the text.
        ImText1[i]->setToolTip(U(label));
        ImText1[i]->installEventFilter(this);
        // The key parts take what the set's fields hold.
        LimitTextInput(ImText1[i], {FactorItemSetTextSize(i == 0   ? U("用途区域")
                                                          : i == 3 ? U("書式名")
                                                                   : U("様式種類")),
                                    0});
        // textEdited fires for typing but not for setText, so refresh cannot write back into the
        // record. A keystroke only stores the text; loading the set waits for Return.
        connect(ImText1[i], &QLineEdit::textEdited, this, [this, i](const QString &t) {
            YouinItemSet &s = m_editor.set();
            (i == 0 ? s.youtoKuikiInput : i == 3 ? s.shoshikiNameInput : s.styleNameInput) = t;
        });
        connect(ImText1[i], &QLineEdit::returnPressed, this, [this, i] { textEntered(i); });
    };
    makeText(0, "用途区域", 0);
    makeText(3, "比準表名", 1);
    ImNumber1[0] = new QLineEdit(panel);
    ImNumber1[0]->setObjectName(QStringLiteral("ImNumber1_0"));
    ImNumber1[0]->setAlignment(Qt::AlignRight);
    keys->addWidget(ImNumber1[0], 0, 1);
    ImNumber1[0]->installEventFilter(this);
    connect(ImNumber1[0], &QLineEdit::textEdited, this,
            [this](const QString &t) { m_editor.set().youtoKuikiNoInput = Val(t); });
    connect(ImNumber1[0], &QLineEdit::returnPressed, this, [this] { numberEntered(); });
    // Kind 1 alone has the style name box. For the other kinds ImText1[1], Label1[0] and Label1[1]
    // stay null, so code that touches them must test first, as refresh and eventFilter do.
    if (kind == 1) {
        makeText(1, "様式種類", 2);
        // makeText keeps no pointer to its caption, so it is fetched back from the grid cell where
        // it was put, row 2, column 0.
        Label1[0] = qobject_cast<QLabel *>(keys->itemAtPosition(2, 0)->widget());
        Label1[1] = new QLabel(U("※印刷物右下部分に表示される様式名"), panel);
        keys->addWidget(Label1[1], 2, 4);
    }
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(kButtons[i]), panel);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        keys->addWidget(CSCmdBtn1[i], 3, i);
        connect(CSCmdBtn1[i], &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
    }
    Label1[2] = new QLabel(U("※背景が白以外は固定で、変更出来ません。"), panel);
    keys->addWidget(Label1[2], 4, 0, 1, 5);
    root->addWidget(panel);

    // Must be a reference: the widget and the signal connections below work on the record's own
    // grid, not on a copy.
    GridModel &g = m_editor.set().grid;
    for (int col = 1; col <= g.MaxCols(); ++col)
        g.SetColWidth(col, col == m_editor.MethodCol() ? 10 : 20);
    SS1 = new SpreadWidget(this, &g);
    SS1->setObjectName(QStringLiteral("SS1_1"));
    SS1->installEventFilter(this);
    root->addWidget(SS1, 1);
    // The list is hidden on any move of the active cell, but the editor hears of it only outside a
    // fill. Otherwise the moves made while Open runs would count as the user's.
    connect(&g, &GridModel::activeCellChanged, this, [this](int col, int row) {
        hidePickList();
        if (!m_filling)
            m_editor.EnterCell(col, row);
    });
    connect(&g, &GridModel::Change, this, [this](int col, int row) {
        if (!m_filling)
            m_editor.CellChanged(col, row);
    });

    DisableSpinButtons(this);
    m_list = new frmListBox(this);
    m_list->hide();
    connect(m_list, &frmListBox::ListEnter, this, &SI_YOU::pr_fmListBox_ListEnter);
    m_editor.Load_ColHidden();
}

SI_YOU::~SI_YOU() {
    if (m_list) {
        UnloadFormSafe(m_list);
        // std::exchange clears m_list before the delete runs, so hidePickList, reached through
        // closeEvent and finish, meets a null pointer and not a dangling one.
        delete std::exchange(m_list, nullptr); // the unload below closes the screen, which hides the list
    }
    UnloadFormByHwnd(this);
}

void SI_YOU::buildTools() {
    const int kind = K(m_editor.Kind());
    auto *menus = new QMenuBar(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    std::map<QString, QMenu *> menuOf;
    // Menus are made before the actions, so they follow the order of kMenus, and one with no tool
    // for this kind is left out. Kind 2, for example, gets no 表示 menu.
    for (const char *m : kMenus) {
        bool used = false;
        for (const Tool &t : kTools)
            used = used || (qstrcmp(t.menu, m) == 0 && (t.menuKinds & kind));
        if (used)
            menuOf[U(m)] = menus->addMenu(U(m));
    }
    for (const Tool &t : kTools) {
        const QString id = U(t.id);
        auto *action = new QAction(U(t.caption), this);
        action->setObjectName(id);
        // Kept on the action because Prepare reads it to enable the command and ToolCommand reads
        // it to choose the restore screen. An empty text means the command needs no other screen.
        action->setProperty("screen", t.screen ? U(t.screen) : QString());
        connect(action, &QAction::triggered, this, [this, id] { ToolCommand(id); });
        if (t.menuKinds & kind)
            menuOf[U(t.menu)]->addAction(action);
        // Stored even when no menu took the action, since the toolbar loop below and tool() look
        // it up here.
        m_tools[id] = action;
    }
    for (const ToolbarEntry &e : kToolbar)
        if (e.kinds & kind)
            bar->addAction(m_tools[U(e.id)]);
    // SI_YOU_3 restores from folders and LZH archives on this command.
    if (m_editor.Kind() == 3)
        m_tools[U("ID_データ復元")]->setProperty("screen", U("SI_TXT_REST"));
    layout()->setMenuBar(menus);
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);
}

// Null for an unknown id. The ids of kTools are found for any kind, whether or not the command is
// visible.
QAction *SI_YOU::tool(const QString &id) const {
    const auto it = m_tools.find(id);
    return it == m_tools.end() ? nullptr : it->second;
}

// May run again on a window that was closed: clearing m_closed lets finish close the editor anew.
void SI_YOU::Prepare() {
    m_closed = false;
    for (auto &[id, action] : m_tools) {
        const QString screen = action->property("screen").toString();
        action->setEnabled(screen.isEmpty() || HasFormFactory(screen));
    }
    CSCmdBtn1[0]->setEnabled(HasFormFactory(QStringLiteral("SI_YOU_0")));
    hidePickList();
    // A counter and not a flag, so a fill inside another keeps the grid handlers quiet until the
    // outermost one ends.
    ++m_filling;
    m_editor.Open();
    --m_filling;
    setWindowTitle(m_editor.caption);
    refresh();
}

// Kind 1 is shown before Prepare, so its window is already up while the editor opens. The other
// kinds appear only after they are prepared.
void SI_YOU::Disp() {
    const bool showFirst = m_editor.Kind() == 1;
    auto show = [this] {
        // Adding the window to the MDI area gives it a parent, so a second Disp does not add it
        // again.
        if (MainWindow *main = FindMainWindow(); main && !parentWidget())
            main->mdiArea()->addSubWindow(this);
        FormFrame(this)->move(0, 0);
        FormFrame(this)->showMaximized();
        QWidget::show();
    };
    if (showFirst)
        show();
    Prepare();
    if (!showFirst)
        show();
}

// Fills the record as typing would and then loads, so the boxes are refreshed last, from what the
// record holds after the load.
void SI_YOU::TakeSet(const QString &youtoKuiki, const QString &shoshikiName) {
    YouinItemSet &s = m_editor.set();
    s.youtoKuikiInput = youtoKuiki;
    s.shoshikiNameInput = shoshikiName;
    m_editor.LoadInputs();
    refresh();
}

void SI_YOU::refresh() {
    ++m_filling;
    const YouinItemSet &s = m_editor.set();
    ImText1[0]->setText(s.youtoKuikiInput);
    ImText1[3]->setText(s.shoshikiNameInput);
    if (ImText1[1])
        ImText1[1]->setText(s.styleNameInput);
    ImNumber1[0]->setText(CStr(s.youtoKuikiNoInput));
    --m_filling;
}

// ---- Focus, keys and pick lists

void SI_YOU::SI_SetFocus(const QString &control, int index) {
    // Picks the box after the one just finished. With number 0 focus goes to the district text, so
    // it can be typed; with a number, say 5, that box is skipped for the table name. For text 0 of
    // kinds 3 and 4 no target is set here, and textEntered moves the focus itself.
    QWidget *next = nullptr;
    if (control == u"ImNumber1") {
        if (index == 0)
            next = m_editor.set().youtoKuikiNoInput == 0 ? ImText1[0] : ImText1[3];
    } else if (control == u"ImText1") {
        const int kind = m_editor.Kind();
        if (index == 3)
            next = kind == 1 ? static_cast<QWidget *>(ImText1[1]) : SS1;
        else if (index == 1)
            next = SS1;
        else if (index == 0 && kind <= 2)
            next = ImText1[3];
    }
    SetFocusSafe(next);
}

void SI_YOU::textEntered(int index) {
    hidePickList();
    // The style name loads nothing: typing has already stored it, so Return just moves on to the
    // grid.
    if (index == 1) {
        SI_SetFocus(QStringLiteral("ImText1"), 1);
        return;
    }
    m_editor.LoadInputs();
    refresh();
    if (index == 0 && m_editor.Kind() >= 3)
        ImText1[3]->setFocus();
    else
        SI_SetFocus(QStringLiteral("ImText1"), index);
}

// The editor gets the number held when the box gained focus and whether a list is open. When it
// returns true, the new number becomes the one to compare with next time, so pressing Return again
// starts from it.
void SI_YOU::numberEntered() {
    m_editor.set().youtoKuikiNoInput = Val(ImNumber1[0]->text());
    if (m_editor.NumberEntered(m_numberAtFocus, m_owner != -1)) {
        m_numberAtFocus = m_editor.set().youtoKuikiNoInput;
        refresh();
    }
    SI_SetFocus(QStringLiteral("ImNumber1"), 0);
}

bool SI_YOU::numberKey(const QKeyEvent &key) {
    QListWidget *list = m_list->List1();
    if ((key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) && m_owner != -1) {
        const int last = list->count() - 1;
        const int row = list->currentRow();
        list->setCurrentRow(key.key() == Qt::Key_PageUp ? std::min(row + 25, last) : std::max(row - 25, 0));
        return true;
    }
    // Only the plus of the numeric keypad; the one on the main keys reaches the box as usual.
    // Returning true swallows the key, so no sign is typed.
    if (key.key() == Qt::Key_Plus && (key.modifiers() & Qt::KeypadModifier)) {
        if (m_listEverShown)
            MsgBox(U("この項目は逆登録できません！"), vbExclamation);
        else if (Val(ImNumber1[0]->text()) != 0)
            SI_SetFocus(QStringLiteral("ImNumber1"), 0);
        return true;
    }
    return false;
}

// Focus events are acted on and then still passed to the base class. Only a key that numberKey has
// handled is stopped here.
bool SI_YOU::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == SS1) {
            hidePickList();
        } else if (watched == ImNumber1[0] || watched == ImText1[0]) {
            if (watched == ImNumber1[0])
                m_numberAtFocus = m_editor.set().youtoKuikiNoInput;
            // The number box and the district text share list 0, so going from one to the other
            // leaves an open list as it is.
            if (!listShownFor(0))
                showPickList(0, static_cast<QWidget *>(watched));
        } else if (watched == ImText1[3] && !listShownFor(3)) {
            showPickList(3, ImText1[3]);
        } else if (ImText1[1] && watched == ImText1[1] && !listShownFor(1)) {
            showPickList(1, ImText1[1]);
        }
    }
    if (event->type() == QEvent::KeyPress && watched == ImNumber1[0] && numberKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The list closes by itself when the user turns elsewhere; coming back opens it again.
bool SI_YOU::listShownFor(int owner) const {
    // The owner alone is not enough: it keeps its value when the list closes by itself, so
    // visibility is tested too.
    return m_owner == owner && m_list && m_list->isVisible();
}

// The owner is the index of the text box: 0 district, 1 style name, 3 table name. Any list still
// open is closed first.
void SI_YOU::showPickList(int owner, QWidget *beside) {
    hidePickList();
    const bool lowered = m_editor.Kind() == 2 && owner == 3;
    const int width = owner == 0 ? 1485 : owner == 1 ? 1125 : lowered ? 3150 : 3195;
    m_list->SetPos(beside, false, 0, 0, width, 4000, false);
    if (lowered)
        m_list->ScreenTop(nullptr, m_list->Top() + 700);
    doza::pickList().giPickListMasterKind = 0;
    // Owners 1 and 3 both use mst_name(1), while owner 0 uses mst_name(0).
    doza::pickList().gszMdbPath = m_editor.mst_name(owner == 3 ? 1 : owner);
    const QStringList entries = m_editor.PickEntries(owner);
    m_list->Clear(QString());
    for (const QString &e : entries)
        m_list->AddItem(e);
    // Has to come after hidePickList above, which sets the owner to -1. Without it a choice would
    // reach ListEnter with no owner.
    m_owner = owner;
    m_list->SetListColors(kListBack, qRgb(255, 255, 255));
    m_listEverShown = true;
    m_list->ShowForm(false);
    // The districts and table names come from the comparison tables: an empty list names where they are made.
    if (entries.isEmpty() && owner != 1)
        ShowListEmptyHint(m_list->List1(), EmptyListHintFor(QString::fromUtf16(kComparisonTableScreenCaption)));
}

// The list may be null: it is made late in the constructor and is gone during the destructor's
// unload.
void SI_YOU::hidePickList() {
    if (m_list)
        m_list->hide();
    m_owner = -1;
}

void SI_YOU::pr_fmListBox_ListEnter(const QString &strList) {
    // Owner and row are read before hidePickList, which resets the owner to -1.
    const int owner = m_owner;
    const int position = m_list->List1()->currentRow();
    hidePickList();
    // No row was current, so the list just closes and the record stays unchanged.
    if (position < 0)
        return;
    m_editor.ChooseEntry(owner, position, strList);
    // The choice may have changed the number, so the value to compare with follows it. Otherwise
    // the next Return would compare with the number from before the choice.
    if (owner == 0)
        m_numberAtFocus = m_editor.set().youtoKuikiNoInput;
    refresh();
    // After a district, kind 1 goes on to the style name and the others to the grid. After a table
    // name, focus returns to the number box. After a style name it is not moved here.
    if (owner == 0)
        SetFocusSafe(m_editor.Kind() == 1 ? static_cast<QWidget *>(ImText1[1]) : SS1);
    else if (owner == 3)
        ImNumber1[0]->setFocus();
}

// ---- Commands

void SI_YOU::buttonClicked(int index) {
    hidePickList();
    switch (index) {
    case 0:
        // The working record is saved before the list of sets opens, since a choice there loads
        // another set into it through TakeSet. The caller is set only for the duration of the
        // call, and the boxes are then shown anew.
        m_editor.Save();
        goDialogCaller() = this;
        DispFormByName(QStringLiteral("SI_YOU_0"));
        goDialogCaller() = nullptr;
        refresh();
        break;
    case 1:
    case 2:
        // Button 1 steps by -1 and button 2 by +1.
        m_editor.Step(index == 1 ? -1 : 1);
        refresh();
        break;
    default:
        m_editor.Save();
        break;
    }
}

bool SI_YOU::openByName(const QString &form, const QVariantList &args) {
    // Tested before Save, so a command whose screen is not registered leaves the data and the
    // caller name untouched.
    if (!HasFormFactory(form))
        return false;
    m_editor.Save();
    gszCallerName() = m_editor.FormName();
    DispFormByName(form, args);
    UnloadFormSafe(FindLoadedForm(form));
    refresh();
    return true;
}

// The ids are compared as text and must match kTools; an unknown one only hides the list. Clearing
// and resetting refresh the boxes only when the editor returns true.
void SI_YOU::ToolCommand(const QString &id) {
    hidePickList();
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_画面クリア") {
        if (m_editor.ClearScreen())
            refresh();
    } else if (id == u"ID_データ復元") {
        // The screen depends on the kind: SI_TXT_REST for kind 3, as buildTools sets it, and
        // SI_TXT_REST_Zip for the others.
        openByName(tool(id)->property("screen").toString(), {0});
    } else if (id == u"ID_旧型式データ復元") {
        openByName(QStringLiteral("SI_TXT_REST"), {0});
    } else if (id == u"ID_データ授受") {
        openByName(QStringLiteral("SI_WizHijun"),
                   {QVariant::fromValue<QObject *>(this), QVariant::fromValue(m_editor.Kind())});
    } else if (id == u"ID_公示要因項目変更") {
        m_editor.Chg_KoujiKomoku();
    } else if (id == u"ID_初期値へ戻す") {
        if (m_editor.ResetAll())
            refresh();
    } else if (id == u"ID_H27設定に戻す") {
        m_editor.ResetH27();
    } else if (id == u"ID_収益間接列を表示") {
        m_editor.Tgl_ColHidden(6);
    } else if (id == u"ID_造成事例列を表示") {
        m_editor.Tgl_ColHidden(7);
    }
}

// ---- Window events

bool SI_YOU::event(QEvent *event) {
    // The mark is kept per kind and lasts until this window is next activated. Only the value 1 is
    // cleared; any other stays.
    if (event->type() == QEvent::WindowActivate && giYouNoAutoSave(m_editor.Kind()) == 1)
        giYouNoAutoSave(m_editor.Kind()) = 0;
    return QWidget::event(event);
}

void SI_YOU::finish() {
    if (m_closed)
        return;
    // Set before the editor closes, so a second close event, or one raised while closing, does not
    // close it twice.
    m_closed = true;
    hidePickList();
    m_editor.Close();
}

void SI_YOU::closeEvent(QCloseEvent *event) {
    // The editor is closed first, while the window and its record are still whole, and then the
    // form is unloaded.
    finish();
    UnloadClosingForm(this, event);
}

void RegisterSI_YOU() {
    // The factory captures kind by value, because it runs long after the loop variable is gone.
    // The window is made without a parent, which lets Disp put it into the MDI area.
    for (int kind = 1; kind <= 4; ++kind)
        RegisterFormFactory(QStringLiteral("SI_YOU_%1").arg(kind), [kind] { return new SI_YOU(kind); });
}

} // namespace doza
