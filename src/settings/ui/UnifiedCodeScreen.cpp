/*
 * Edits numbered code lists through a single code grid that is reloaded for each list. A row
 * chosen on the left first writes the grid to the file of the list it holds, then reads the chosen
 * one. m_shown names the list in the grid and so the file a save goes to, with 0 meaning that
 * nothing may be saved. m_listNo only follows the user's moves. The first show loads list 1, and
 * closing performs the last save.
 */
#include "settings/ui/UnifiedCodeScreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ui/MasterEditorLayout.h"

namespace doza {

namespace {

constexpr ToolDef kBarTools[] = {{"ID_戻る", "戻る"}, {"ID_行挿入", "行挿入"}, {"ID_行削除", "行削除"}};
constexpr ToolDef kFileTools[] = {{"ID_基本マスタから読込", "基本マスタから読込"}};
constexpr ToolDef kBackTool[] = {{"ID_戻る", "戻る"}};
constexpr ToolDef kRowTools[] = {{"ID_行挿入", "行挿入"}, {"ID_行削除", "行削除"}};
constexpr ToolDef kRangeTool[] = {{"ID_範囲指定ﾓｰﾄﾞ", "範囲指定ﾓｰﾄﾞ"}};

constexpr double kCodeRowHeight = 12;

// Built at the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<LotCodeEditorColumn> &codeColumns() {
    static const std::vector<LotCodeEditorColumn> columns{{u"ｺｰﾄﾞ", 5, 5, false},
                                                          {u"内　　容", 40, 27.37, false},
                                                          {u"鑑定評価書等", 20, 14, false},
                                                          {u"官報公示", 20, 14.33, false}};
    return columns;
}

} // namespace

UnifiedCodeScreen::UnifiedCodeScreen(UnifiedCodeSet set, const QString &formName, const QString &caption,
                                     QWidget *parent)
    : QDialog(parent), m_set(set), m_caption(caption), m_list(new SpreadWidget), m_grid(new SpreadWidget),
      m_toolBar(new QToolBar(this)), m_menuBar(new QMenuBar(this)) {
    setObjectName(formName);
    setWindowTitle(caption);
    m_list->setObjectName(QStringLiteral("vaSpread1"));
    m_grid->setObjectName(QStringLiteral("vaSpread2"));
    m_toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));

    // Toolbar and menus all lead to ToolClick, so a command behaves the same wherever it is
    // chosen.
    const ToolRun run = [this](const QString &id) { ToolClick(id); };
    // Some IDs stand both on the toolbar and in a menu. The first action added under an ID is the
    // one Tool() returns, which is why the toolbar is filled first.
    const auto keep = [this](const std::vector<QAction *> &actions) {
        for (QAction *a : actions)
            if (!m_tools.contains(a->objectName()))
                m_tools.insert(a->objectName(), a);
    };
    keep(AddTools(m_toolBar, this, kBarTools, run));
    QMenu *file = m_menuBar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    keep(AddTools(file, this, kFileTools, run));
    file->addSeparator();
    keep(AddTools(file, this, kBackTool, run));
    QMenu *edit = m_menuBar->addMenu(QStringLiteral("編集(&E)"));
    keep(AddTools(edit, this, kRowTools, run));
    edit->addSeparator();
    keep(AddTools(edit, this, kRangeTool, run));
    m_tools.value(QStringLiteral("ID_範囲指定ﾓｰﾄﾞ"))->setCheckable(true);

    setUpListGrid();
    // Connected after the list is filled, so that filling it cannot reach listRowChosen.
    OnMasterRowChosen(m_list->grid(), this, [this](int row) { listRowChosen(row); });

    GridModel *g = m_grid->grid();
    SetupCodeGrid(g, codeColumns(), kUnifiedCodeRows);
    // The code column takes whole numbers up to 9999.
    g->SetTypeFloatMax(GridBlock(1, -1), 9999);
    g->SetTypeFloatDecimalPlaces(GridBlock(1, -1), 0);

    auto *pane = new QWidget;
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    auto *notice =
        new QLabel(QStringLiteral("※この内容は、国土交通省の統一コードです。基本的には修正や追加はしないでください。"));
    notice->setObjectName(QStringLiteral("Label1"));
    notice->setWordWrap(true);
    paneLayout->addWidget(notice);
    paneLayout->addWidget(m_grid, 1);
    LayOutMasterEditor(this, m_toolBar, m_list, pane);
    // This needs the layout made by LayOutMasterEditor, as the dialog has none before that call.
    layout()->setMenuBar(m_menuBar);
    // The toolbar is short: the window takes the width of both grids instead.
    WidenColumnsToContent(m_grid);
    const QRect area = AvailableScreenArea(this);
    // With grids of 300 and 700 the wish is 1060, which a screen 1024 wide cuts to 1024. The
    // resize below never makes the window narrower than it already is.
    const int width = std::min(SpreadFullWidth(m_list) + SpreadFullWidth(m_grid) + 60, area.width());
    resize(std::max(width, this->width()), height());
    // The list is fitted after the resize because its share depends on the final window width.
    if (auto *splitter = findChild<QSplitter *>())
        FitMasterList(splitter, m_list, this->width());

    DisableSpinButtons(this);
    move(AvailableScreenArea(this).topLeft());
    m_ime.SetContext(m_grid);
    m_ime.CloseWhenEntered();
}

UnifiedCodeScreen::~UnifiedCodeScreen() = default;

// The row number serves as the list number everywhere else, so rows must keep their places. Lists
// not meant to be seen are therefore hidden, not left out.
void UnifiedCodeScreen::setUpListGrid() {
    GridModel *list = m_list->grid();
    if (m_set == UnifiedCodeSet::General) {
        list->SetMaxCols(2);
        list->SetMaxRows(kGeneralCodeLists);
        list->SetText(1, 0, QStringLiteral("No."));
        list->SetText(2, 0, QStringLiteral("名称"));
        for (int r = 1; r <= kGeneralCodeLists; ++r) {
            // Numbers are padded to three digits, so row 7 reads 007.
            list->SetText(1, r, QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
            list->SetText(2, r, GeneralCodeListName(r));
            list->SetRowHidden(r, GeneralCodeListHidden(r));
        }
    } else {
        const std::span<const FactorCodeList> lists = FactorCodeLists();
        list->SetMaxCols(4);
        list->SetMaxRows(int(lists.size()));
        const QString headings[] = {QStringLiteral("コード"), QStringLiteral("区分"), QStringLiteral("要因"),
                                    QStringLiteral("条件")};
        for (int c = 1; c <= 4; ++c)
            list->SetText(c, 0, headings[c - 1]);
        // Grid rows count from 1 and the table from 0, so row 1 shows lists[0].
        for (int r = 1; r <= int(lists.size()); ++r) {
            const FactorCodeList &l = lists[size_t(r - 1)];
            const char16_t *cells[] = {l.code, l.section, l.factor, l.condition};
            for (int c = 1; c <= 4; ++c)
                list->SetText(c, r, QString::fromUtf16(cells[c - 1]));
        }
    }
    // Locking comes last because the block is taken from the final column and row counts.
    list->SetLock(GridBlock(1, 1, list->MaxCols(), list->MaxRows()), true);
}

int UnifiedCodeScreen::listRows() const {
    return m_list->grid()->MaxRows();
}

void UnifiedCodeScreen::kan_code_init(int listNo) {
    const QString path = UnifiedCodePath(m_set, listNo);
    // The qualification is needed because the member of the same name hides the free function.
    if (!path.isEmpty())
        ::doza::kan_code_init(path);
}

// This replaces the grid without saving it, so a caller that wants to keep the edits calls
// kan_code_put first. An unknown list, one with an empty path, changes nothing.
void UnifiedCodeScreen::kan_code_get(int listNo, bool basic) {
    const QString path = UnifiedCodePath(m_set, listNo);
    if (path.isEmpty())
        return;
    // The file is created before it is read, so a list opened for the first time has one.
    kan_code_init(listNo);
    const QString userPath = UnifiedCodePath(m_set, listNo);
    setWindowTitle(m_caption + QStringLiteral(" [") + userPath + QStringLiteral("]"));
    GridModel *g = m_grid->grid();
    CodeGridRows rows;
    // After a basic read m_shown still names the user's list and the title shows the user's path.
    // The basic codes therefore reach the user's file at the next save, not here.
    if (ReadUnifiedCodeRows(basic ? UnifiedCodeBasePath(m_set, listNo) : userPath, basic, rows)) {
        WriteCodeGridRows(g, rows);
        m_shown = listNo;
    } else if (!basic) {
        // A list that cannot be read is shown empty and never written back over its file.
        g->ClearText(GridBlock(1, 1, g->MaxCols(), g->MaxRows()));
        m_shown = 0;
    }
    g->SetActiveCell(1, 1);
}

// Writes whatever the grid holds, with no check that it belongs to listNo. The callers here pass
// m_shown for that reason.
void UnifiedCodeScreen::kan_code_put(int listNo) {
    const QString path = UnifiedCodePath(m_set, listNo);
    if (path.isEmpty())
        return;
    WriteUnifiedCodeRows(path, ReadCodeGridRows(m_grid->grid()));
}

void UnifiedCodeScreen::listRowChosen(int row) {
    if (m_loading || row < 1 || row > listRows() || m_list->grid()->RowHidden(row))
        return;
    // Recorded even when the row is already shown, since CurrentList reports the move and not the
    // load.
    m_listNo = row;
    if (row == m_shown)
        return;
    // With list 3 shown and row 5 chosen, 3 is written and then 5 is read. The order matters
    // because both use the same grid. An exception from the save skips the read, so the unsaved
    // codes stay in the grid.
    RunGuarded([&] {
        if (m_shown != 0)
            kan_code_put(m_shown);
        kan_code_get(row, false);
    });
}

void UnifiedCodeScreen::Form_Activate() {
    if (m_activated)
        return;
    // Set before the loading, so that showing the screen again keeps the list and the edits it
    // has.
    m_activated = true;
    RunGuarded([&] {
        kan_code_get(1, false);
        // The list grid points at the list shown, without counting as the user's move.
        m_loading = true;
        // m_loading makes listRowChosen return at once, so m_listNo stays 0 until the user moves.
        m_list->grid()->SetActiveCell(2, 1);
        m_loading = false;
    });
    m_grid->setFocus();
}

void UnifiedCodeScreen::ToolClick(const QString &id) {
    GridModel *g = m_grid->grid();
    if (id == u"ID_戻る") {
        close();
    } else if (id == u"ID_行挿入") {
        InsertCodeGridRowAsked(g);
    } else if (id == u"ID_行削除") {
        const int row = g->ActiveRow();
        // A row below 1 is no code row and ends the command without a question.
        if (row < 1 || MsgBox(VbFormat(row, QStringLiteral("###")) + QStringLiteral("行目を削除しても良いですか？"),
                              vbQuestion | vbOKCancel) != vbOK)
            return;
        g->DeleteRows(row);
        g->SetRowHeight(-1, kCodeRowHeight);
    } else if (id == u"ID_範囲指定ﾓｰﾄﾞ") {
        // Range mode selects blocks without editing them.
        g->SetProtect(!g->Protect());
        const bool range = m_grid->editTriggers() != QAbstractItemView::NoEditTriggers;
        m_grid->setEditTriggers(range ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
        // The check mark is set from the grid's state, so it is also right when ToolClick is
        // called directly and not through the action.
        m_tools.value(QStringLiteral("ID_範囲指定ﾓｰﾄﾞ"))->setChecked(range);
    } else if (id == u"ID_基本マスタから読込") {
        // With no list in the grid there is no list number to load the basic codes for.
        if (m_shown == 0)
            return;
        if (MsgBox(QStringLiteral("基本マスタから読み込みます。\r\nよろしいですか？"), vbQuestion | vbOKCancel) ==
            vbCancel)
            return;
        kan_code_get(m_shown, true);
    }
}

void UnifiedCodeScreen::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A screen shown again has to save again at its next close.
    m_closed = false;
    Form_Activate();
}

void UnifiedCodeScreen::closeEvent(QCloseEvent *event) {
    // A repeated close event neither writes the file a second time nor releases the input context
    // twice.
    if (!m_closed) {
        m_closed = true;
        RunGuarded([&] {
            if (m_shown != 0)
                kan_code_put(m_shown);
        });
        m_ime.ReleaseContext();
    }
    UnloadClosingForm(this, event);
}

// QDialog's own reject, which Escape calls, would hide the window without a close event, and the
// codes would not be saved.
void UnifiedCodeScreen::reject() {
    close();
}

// make runs only when no screen of that name is loaded, so a screen already open keeps its edits.
QWidget *SingleUnifiedCodeScreen(const QString &formName, const std::function<QWidget *()> &make) {
    if (QWidget *open = FindLoadedForm(formName)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    return make();
}

} // namespace doza
