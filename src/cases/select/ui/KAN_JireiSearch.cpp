/*
 * Shows the condition grid of one case kind, lets the user fill it with the help of a pick list,
 * and ends with one of three list commands or a cancel. Disp chooses the kind, lays out its grid,
 * restores the stored conditions and runs the dialog; the command ends up in m_mode and
 * m_cancelled for the caller to read. Seven grids exist from the start and m_index says which is
 * in use. Moving through the cells leads to Mst_Disp, which opens the list for a cell and
 * remembers that cell, and ListChosen writes the choice back there. The conditions are stored on
 * destruction, so the object must outlive the caller's use of the grid.
 */
#include "cases/select/ui/KAN_JireiSearch.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "cases/conditions/ConditionRows.h"
#include "cases/select/ConditionSheets.h"
#include "common/PickList.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/ListPickTarget.h"
#include "controls/ModalResult.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_JireiSearch");
// The label column and the last column the Enter key visits; values start one column right of the
// label.
constexpr int kLabelCol = 1;
constexpr int kLastCol = 6;
constexpr int kListWidth = 3000; // twips
constexpr int kMargin = 60;

// The menu and the tool band, in this order.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "閉じる"},
    {"ID_全呼出", "全呼出"},
    {"ID_採用呼出", "採用呼出"},
    {"ID_全条件クリア", "全条件クリア"},
    {"ID_選択行クリア", "選択行クリア"},
    {"ID_抽出開始", "抽出開始"},
};

// An empty value is listed as a single space. A kind without a header table leaves the list empty.
void fillCaseFieldValues(QListWidget *list, const ConditionKind &kind, const QString &caseFile, const QString &field) {
    list->clear();
    if (!kind.header)
        return;
    ListPickTarget target(list);
    for (const QString &value : CaseFieldValues(caseFile, QString::fromUtf8(kind.header), field))
        target.AddItem(value.isEmpty() ? QStringLiteral(" ") : value);
}

int workPrefecture() {
    return int(titleInfo().prefectureNo);
}

// For these two kinds Disp_INI puts the work prefecture into the first value cell each time the
// grid is prepared.
bool isPointKind(const QString &kind) {
    return kind == u"公示地" || kind == u"基準地";
}

} // namespace

// The layout must be installed before buildTools, which adds the menu and the toolbar through
// layout(). The panel follows, so that it sits below them and takes the remaining height.
KAN_JireiSearch::KAN_JireiSearch(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("抽出条件設定"));
    RegisterLoadedForm(this, kFormName);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    buildTools();
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    root->addWidget(SSPanel1, 1);
    for (int i = 0; i < int(m_views.size()); ++i) {
        // Each view is bound to its grid by address, so m_grids must keep its elements where they
        // are as long as the views are in use.
        m_views[size_t(i)] = new SpreadWidget(SSPanel1, &m_grids[size_t(i)]);
        SpreadWidget *view = m_views[size_t(i)];
        view->setObjectName(QStringLiteral("vaSpread2_%1").arg(i));
        view->hide();
        view->installEventFilter(this);
        connect(&m_grids[size_t(i)], &GridModel::activeCellChanged, this, [this, i](int col, int row) {
            // Each of the grids is connected, but only the one in use may open the list; changes
            // in the others, and positions in the header, are ignored.
            if (i == m_index && col > 0 && row > 0)
                RunGuarded([&] { Mst_Disp(col, row); });
        });
    }
    List1 = new QListWidget(SSPanel1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { ListChosen(List1->row(item)); });
    CmdOK = new QPushButton(QStringLiteral("抽出開始"), SSPanel1);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    connect(CmdOK, &QPushButton::clicked, this, [this] { DoToolCommand(QStringLiteral("ID_抽出開始")); });
    DisableSpinButtons(this);
    resize(TwipsToPixels(16845), TwipsToPixels(10500));
    RestoreFormPosition(this);
    m_ime.SetContext(m_views[0]);
    m_ime.CloseWhenEntered();
}

KAN_JireiSearch::~KAN_JireiSearch() {
    unload();
}

// The menu and the toolbar share the same actions, so a command behaves alike from both and
// enabling or disabling an action affects both.
void KAN_JireiSearch::buildTools() {
    auto *menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("MenuBar"));
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    const ToolRun run = [this](const QString &id) { DoToolCommand(id); };
    QMenu *file = menus->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    const std::vector<QAction *> actions = AddTools(SSActiveToolBars1, this, kTools, run);
    for (QAction *a : actions)
        file->addAction(a);
    const auto button = [&](int i) {
        return qobject_cast<QAbstractButton *>(SSActiveToolBars1->widgetForAction(actions[size_t(i)]));
    };
    // These numbers are positions in kTools. Reordering or inserting entries there means changing
    // them here too, or the members will point at the wrong buttons.
    CmdClose = button(0);
    CmdAll = button(1);
    CmdAdopted = button(2);
    CmdExtract = button(5);
    layout()->setMenuBar(menus);
    layout()->addWidget(SSActiveToolBars1);
}

// An index out of range falls back to grid 0, so callers get a valid reference in any case.
GridModel &KAN_JireiSearch::vaSpread2(int index) {
    return index >= 0 && index < int(m_grids.size()) ? m_grids[size_t(index)] : m_grids[0];
}

SpreadWidget *KAN_JireiSearch::spread(int index) const {
    return index >= 0 && index < int(m_views.size()) ? m_views[size_t(index)] : m_views[0];
}

// The outcome starts as cancelled, and only a list command turns it round; any other way of
// closing therefore gives false. With show false the search command is recorded at once and the
// dialog never appears, yet the grid is prepared just the same, so the caller can read it as after
// a real use.
bool KAN_JireiSearch::Disp(QWidget *maeForm, const QString &kubun, const QString &fileName, bool show) {
    m_maeForm = maeForm;
    m_fileName = fileName;
    m_kindName = kubun;
    m_cancelled = true;
    m_mode = 1;
    Disp_INI();
    if (!m_kind && !m_plainGrid)
        return false;
    // Forgetting the last listed cell lets Mst_Disp open the list for cell (2, 1) even if that
    // cell was the last one listed in an earlier use.
    m_listCellKey = 0;
    setCardState();
    ArrangeControls();
    grid().SetActiveCell(2, 1);
    // If SetActiveCell has already opened the list through activeCellChanged, the remembered cell
    // turns this call into a no-op; otherwise it opens the list here.
    RunGuarded([&] { Mst_Disp(2, 1); });
    if (!show) {
        listCommand(1);
        return true;
    }
    return ExecAndRead(this, [this] { return !m_cancelled; });
}

void KAN_JireiSearch::Disp_INI() {
    m_kind = ConditionKindByName(m_kindName);
    // A kind whose rows have no table yet keeps the grid the selection dialog has always shown, unsaved.
    m_plainGrid = !m_kind && m_kindName == u"賃貸";
    if (!m_kind && !m_plainGrid)
        return;
    // The grid without a condition table uses index 4; for the others the kind's own entry gives
    // the index. grid() depends on m_index, so this must come before any use of it.
    m_index = qint16(m_kind ? m_kind->spdIndex : 4);
    for (int i = 0; i < int(m_views.size()); ++i)
        m_views[size_t(i)]->setVisible(i == m_index);
    // The input-method helper is released from the previous view before it is bound to the one now
    // shown.
    m_ime.ReleaseContext();
    m_ime.SetContext(m_views[size_t(m_index)]);
    GridModel &g = grid();
    if (m_plainGrid) {
        LayOutConditionGrid(g, m_kindName);
        return;
    }
    LayOutKindGrid(g, *m_kind);
    // Restoring needs the rows that LayOutKindGrid has just set up. The prefecture for the point
    // kinds comes last, so that it replaces whatever value was restored in that cell.
    RestoreConditions(g, *m_kind, workPrefecture());
    if (isPointKind(m_kindName)) {
        g.SetText(2, 1, CStr(workPrefecture()));
        g.SetText(1, 0, m_kindName);
    }
}

// Kinds not named here, such as 公示地 and 基準地, leave session null and no card is touched.
void KAN_JireiSearch::setCardState() {
    // The card of the kind holds the case it shows: no reload when it is shown again.
    CaseCardSession *session = nullptr;
    if (m_kindName == u"取引宅地")
        session = &transactionCardSession();
    else if (m_kindName == u"直接法")
        session = &directCardSession();
    else if (m_kindName == u"間接法")
        session = &indirectCardSession();
    else if (m_kindName == u"賃貸")
        session = &rentalCardSession();
    else if (m_kindName == u"造成")
        session = &developmentCardSession();
    if (session)
        session->cardState = 0;
}

// Divides the panel into the grid on the left and the list with its button on the right. If the
// margin comes to 4 pixels and the list to 200, a panel 1000 wide gives a grid of 1000 - 4 - 200 -
// 4 = 792, and the list starts at 4 + 792 + 4 = 800. In a very small window the sizes stop at 0
// instead of going negative.
void KAN_JireiSearch::ArrangeControls() {
    if (!SSPanel1)
        return;
    const int width = SSPanel1->width();
    const int height = SSPanel1->height();
    const int margin = TwipsToPixels(kMargin);
    const int listWidth = TwipsToPixels(kListWidth);
    const int gridWidth = std::max(0, width - margin - listWidth - margin);
    // Hidden views are sized as well, so a change of kind can show another grid without arranging
    // again.
    for (SpreadWidget *view : m_views)
        view->setGeometry(margin, margin, gridWidth, std::max(0, height - 2 * margin));
    const int listLeft = margin + gridWidth + margin;
    const int listTop = TwipsToPixels(1200);
    List1->setGeometry(listLeft, listTop, std::max(0, width - listLeft), std::max(0, height - listTop));
    CmdOK->setGeometry(listLeft, TwipsToPixels(100), std::min(listWidth, TwipsToPixels(1500)), TwipsToPixels(450));
}

void KAN_JireiSearch::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    ArrangeControls();
}

// The cell is remembered as row * 100 + col: row 3, column 2 gives 302, which ListChosen splits
// back into 3 and 2. This holds because listed columns go no further than 5. The key stays after a
// choice, so the same cell does not reopen its list until another cell has been listed. Column 6
// and the grid without a condition table only hide the list.
void KAN_JireiSearch::Mst_Disp(int col, int row) {
    if (col < 1 || row < 1 || row * 100 + col == m_listCellKey)
        return;
    List1->hide();
    if (col > 5 || !m_kind)
        return;
    m_listCellKey = row * 100 + col;
    if (const std::optional<PickRequest> request =
            ShowConditionPickList(List1, kFormName, *m_kind, grid(), col, row, m_fileName))
        m_pickWidth = request->width;
}

void KAN_JireiSearch::KanriBangou_get(const QString &field) {
    if (m_kind)
        fillCaseFieldValues(List1, *m_kind, m_fileName, field);
    else
        List1->clear();
}

// Used with any list widget, as the state it needs comes in through the parameters. When the cell
// has no list the function returns before touching the widget, so hiding an older list is up to
// the caller.
std::optional<PickRequest> ShowConditionPickList(QListWidget *list, const QString &formName, const ConditionKind &kind,
                                                 const GridModel &g, int col, int row, const QString &caseFile) {
    const std::optional<PickRequest> request = ConditionPickList(kind, g, col, row);
    if (!request)
        return request;
    ListPickTarget target(list);
    target.Clear(QString());
    target.SetListColors(request->colour, qRgb(255, 255, 255));
    list->show();
    list->raise();
    // Values of a case field are read straight from the case file. That way bypasses
    // Mst_FillPickListInto, so the mode and width are set in the shared pick list state by hand.
    if (!request->caseField.isEmpty()) {
        pickList().giPickListType = request->mode;
        pickList().giPickListWidth = request->width;
        fillCaseFieldValues(list, kind, caseFile, request->caseField);
        return request;
    }
    // The case file, table and field names are passed only when the request draws on the cases;
    // otherwise they are empty strings.
    const bool cases = request->fromCases;
    QString master = request->masterPath;
    Mst_FillPickListInto(target, formName, master, request->mode, request->width,
                         cases ? caseFile : QString(), cases ? QString::fromUtf8(kind.header) : QString(),
                         cases ? QString::fromUtf8(kind.value2) : QString(), request->prefecture);
    return request;
}

// Writes to the remembered cell rather than the active one, since the list belongs to the cell it
// was opened for. The width kept from that request goes to PickedCellValue with the chosen text.
void KAN_JireiSearch::ListChosen(int index) {
    if (!m_kind || index < 0 || index >= List1->count() || m_listCellKey <= 0)
        return;
    const int row = m_listCellKey / 100;
    const int col = m_listCellKey % 100;
    RunGuarded(
        [&] { grid().SetText(col, row, PickedCellValue(*m_kind, col, row, List1->item(index)->text(), m_pickWidth)); });
    List1->hide();
}

void KAN_JireiSearch::EnterKey() {
    GridModel &g = grid();
    int c = g.ActiveCol();
    int r = g.ActiveRow();
    if (c < kLabelCol || c > kLastCol) {
        c = kLabelCol + 1;
        r = 1;
    } else {
        // Steps right and, past the last column, on to column 2 of the next row, skipping fixed
        // text cells: from column 6 of row 3 it goes to column 2 of row 4. The row test comes
        // first, so no cell below the grid is read.
        do {
            if (++c > std::min(kLastCol, g.MaxCols())) {
                c = kLabelCol + 1;
                ++r;
            }
        } while (r <= g.MaxRows() && g.CellType(c, r) == kCellTypeStaticText);
    }
    // Stepping past the end lands on column 2 of the last row, so Enter never leaves the grid.
    if (r > g.MaxRows())
        r = g.MaxRows();
    g.SetActiveCell(c, r);
    Mst_Disp(c, r);
}

bool KAN_JireiSearch::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_views[size_t(m_index)]) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                RunGuarded([&] { EnterKey(); });
                // The key is consumed here, so neither the grid nor the dialog handles Enter a
                // second time.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The toolbar, the menu and CmdOK all end up here, so a command needs changing in one place only.
void KAN_JireiSearch::DoToolCommand(const QString &id) {
    if (id == u"ID_戻る") {
        m_cancelled = true;
        close();
    } else if (id == u"ID_全条件クリア") {
        ClearAllConditions();
    } else if (id == u"ID_選択行クリア") {
        ClearSelectedRow();
    } else if (id == u"ID_全呼出") {
        listCommand(0);
    } else if (id == u"ID_抽出開始") {
        listCommand(1);
    } else if (id == u"ID_採用呼出") {
        listCommand(2);
    }
}

void KAN_JireiSearch::ClearAllConditions() {
    if (MsgBox(QStringLiteral("抽出条件をクリアしても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    GridModel &g = grid();
    ClearConditionCells(g, 1, g.MaxRows());
    // Clearing empties the prefecture cell too, and Val of an empty text is 0. The work prefecture
    // is put back so that the conditions start from it again.
    if (Val(g.GetText(2, 1)) == 0)
        g.SetText(2, 1, CStr(workPrefecture()));
}

void KAN_JireiSearch::ClearSelectedRow() {
    if (MsgBox(QStringLiteral("現在選択している行の、抽出条件をクリアしても良いですか？"), vbYesNo | vbQuestion) !=
        vbYes)
        return;
    GridModel &g = grid();
    // The active row serves as both first and last row, so the other rows keep their conditions.
    ClearConditionCells(g, g.ActiveRow(), g.ActiveRow());
}

// The list commands end the modal display; the caller reads the grid while the screen stays loaded.
void KAN_JireiSearch::listCommand(int mode) {
    m_mode = mode;
    m_cancelled = false;
    // Disp calls this with the dialog not shown when show is false; there is then no modal loop to
    // end.
    if (isVisible())
        accept();
}

void KAN_JireiSearch::closeEvent(QCloseEvent *event) {
    m_cancelled = true;
    QDialog::closeEvent(event);
}

// Esc arrives here without a close event, so the cancel has to be recorded in this place as well.
void KAN_JireiSearch::reject() {
    m_cancelled = true;
    QDialog::reject();
}

// Stores the conditions whether or not the screen was cancelled. m_index must still point at the
// grid of m_kind, or another grid's cells would be saved under this kind. Without a kind, as for
// the plain rental grid or before Disp, only the window position is saved.
void KAN_JireiSearch::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_ime.ReleaseContext();
    RunGuarded([&] {
        if (m_kind)
            SaveConditions(grid(), *m_kind);
        SaveFormPosition(this, kFormName);
    });
    ForgetLoadedForm(this);
}

void RegisterKAN_JireiSearch() {
    RegisterFormFactory(kFormName, [] { return new KAN_JireiSearch; });
}

} // namespace doza
