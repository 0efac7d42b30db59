// The case list of the drawing screen: the loaders, the STEP 1 buttons, ticks, the Enter movement and the map
// tools that follow the list.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "cases/CaseDrawingStore.h"
#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "common/ErrorBox.h"
#include "common/IgnoringErrors.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/AppContext.h"

namespace doza {

namespace {

// Sets the flag for the time of a fill; the cell events the fill raises leave the drawing pane alone.
class LoadingFlag {
public:
    explicit LoadingFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    ~LoadingFlag() { m_flag = false; }
    LoadingFlag(const LoadingFlag &) = delete;
    LoadingFlag &operator=(const LoadingFlag &) = delete;

private:
    bool &m_flag;
};

} // namespace

// --- the store ---

bool KAN_MAP::DATA_LOAD() {
    CaseDrawingList list = CaseMap_ListOf(grid, m_listKind);
    const bool ok = CaseDrawing_LoadList(list, Combo1->currentText());
    CaseMap_PutDrawings(grid, list);
    m_listKind = list.listKind;
    return ok;
}

bool KAN_MAP::DATA_SAVE() {
    try {
        return CaseDrawing_SaveList(CaseMap_ListOf(grid, m_listKind));
    } catch (...) {
        // The store reports its own failures; anything else is told here, not passed over.
        ShowErrorBox(0, CurrentErrorText(), CaseDrawingStorePath());
        return false;
    }
}

void KAN_MAP::Map_LoadCase(const QString &kanri1, double kanri2) {
    JIREI_LOAD_DispByCode(Combo1->currentText(), kanri1, kanri2);
    if (grid.MaxRows() < 1)
        return;
    // Loaded under the kind of the card, so that the closing saves under it too.
    DATA_LOAD();
    const bool named = !grid.GetText(CaseMapCol::Location, 1).isEmpty() || !grid.GetText(CaseMapCol::Terrain, 1).isEmpty();
    CsCmdChange_Click(named ? 1 : 0);
}

void KAN_MAP::Map_Del() {
    CaseDrawing_DeleteUnusedFiles(QString(), [this] { ListDrawingFolder(); });
}

void KAN_MAP::ZpfJireiDel() {
    CaseDrawing_RemoveOrphanRows();
}

// --- the loaders ---

void KAN_MAP::startAtFirstRow() {
    grid.SetActiveCell(CaseMapCol::Location, 1);
    // The list starts at its first column: 印, 管理 and 番号 are what the commands' messages name. (A list filled
    // before the screen is laid out would otherwise keep the scroll that brought 位置図 into its first small view.)
    grid.ShowCell(1, 1);
}

void KAN_MAP::JIREI_LOAD(const QString &kind, const QString &appraiser) {
    {
        LoadingFlag loading(m_loading);
        ignoringErrors([&] { CaseMap_ListAll(grid, kind, appraiser); });
    }
    if (grid.MaxRows() < 1)
        return;
    startAtFirstRow();
    CsCmdChange_Click(0);
    toolsEnabled();
}

void KAN_MAP::JIREI_LOAD_DispByCode(const QString &kind, const QString &kanri1, double kanri2) {
    {
        LoadingFlag loading(m_loading);
        ignoringErrors([&] { CaseMap_ListCase(grid, kind, kanri1, kanri2); });
    }
    if (grid.MaxRows() < 1)
        return;
    startAtFirstRow();
    toolsEnabled();
}

void KAN_MAP::JIREI_LOAD_SAIYO(const QString &kind, const QString &) {
    {
        LoadingFlag loading(m_loading);
        ignoringErrors([&] { CaseMap_ListAdopted(grid, kind); });
    }
    if (grid.MaxRows() < 1)
        return;
    startAtFirstRow();
    CsCmdChange_Click(0);
    toolsEnabled();
}

// --- STEP 1 and STEP 2 buttons ---

void KAN_MAP::Command1_Click(int index) {
    switch (index) {
    case 0:
    case 4:
        vaSpread1->setFocus();
        if (!DATA_SAVE())
            break;
        JIREI_LOAD(Combo1->currentText(), index == 4 ? ImText1[0]->text() : QString());
        DATA_LOAD();
        selectFileOfCell(grid.ActiveCol(), grid.ActiveRow());
        break;
    case 6:
        if (!DATA_SAVE())
            break;
        JIREI_LOAD_SAIYO(Combo1->currentText(), QString());
        DATA_LOAD();
        break;
    case 1:
    case 2:
        Grid_CheckColumn(grid, index == 1 ? 1 : 2, CaseMapCol::Tick);
        break;
    case 3: {
        if (MsgBox(QStringLiteral("印の入っている事例の位置図と地形図をクリアしても良いですか？"), vbYesNo | vbQuestion) !=
            vbYes)
            return;
        for (int row : TickedRows(grid, CaseMapCol::Tick)) {
            grid.SetText(CaseMapCol::Tick, row, QStringLiteral("0"));
            grid.SetText(CaseMapCol::Location, row, QString());
            grid.SetText(CaseMapCol::Terrain, row, QString());
            if (row == grid.ActiveRow())
                clearPictures();
        }
        selectFileOfCell(grid.ActiveCol(), grid.ActiveRow());
        break;
    }
    case 5: {
        const QString start = ImTxtDrive->text().trimmed();
        const QString from = !start.isEmpty() && FolderExists(start) ? ImTxtDrive->text() : QString();
        QString title;
        const QString chosen = BrowseForFolderAt2(this, from, title);
        if (!chosen.isEmpty())
            ImTxtDrive->setText(chosen);
        break;
    }
    default:
        break;
    }
}

void KAN_MAP::SSCommand1_Click(int index) {
    if (index == 6)
        Command1_Click(6);
    else if (index == 7)
        ShowWorkFolder();
}

// --- list events ---

void KAN_MAP::selectFileOfCell(int col, int row) {
    if ((col != CaseMapCol::Location && col != CaseMapCol::Terrain) || row < 1 || row > grid.MaxRows())
        return;
    const QString name = grid.GetText(col, row);
    if (name.isEmpty())
        return;
    ListView1->clearSelection();
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ListView1->topLevelItem(i);
        if (item->text(0) == name) {
            item->setSelected(true);
            ListView1->setCurrentItem(item);
            ListView1->scrollToItem(item);
        }
    }
}

void KAN_MAP::enterKey(int col, int row) {
    if (row < 1 || row > grid.MaxRows())
        return;
    const CaseMapCell next = CaseMap_EnterStep(col, row, Option1[0]->isChecked());
    if (next.row > grid.MaxRows() || (next.col == col && next.row == row))
        return;
    grid.SetActiveCell(next.col, next.row);
}

void KAN_MAP::combo1_change() {
    toolsEnabled();
}

void KAN_MAP::toolsEnabled() {
    const QString kind = Combo1->currentText();
    const bool mapsOn = appContext().gszMapSwitch == u"On";
    const int row = grid.ActiveRow();
    const bool inList = row >= 1 && row <= grid.MaxRows();
    const bool mapKind = kind == u"取引(宅地・見込地)" || kind == u"賃貸事例" || kind == u"造成事例";
    const bool rental = kind == u"賃貸事例";
    m_tools.at(QStringLiteral("ID_地図表示"))->setEnabled(inList && mapKind && mapsOn);
    m_tools.at(QStringLiteral("ID_賃貸(大)地図表示"))->setEnabled(rental && mapsOn);
}

int KAN_MAP::cursorDirection() const {
    return Option1[1]->isChecked() ? 5 : Option1[0]->isChecked() ? 2 : 0;
}

bool KAN_MAP::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImNumber1[0] && m_pickTarget != 100)
            ignoringErrors([&] { showPickList(100); });
        else if (watched == ImText1[0] && m_pickTarget != 0)
            ignoringErrors([&] { showPickList(0); });
    } else if (event->type() == QEvent::KeyPress && watched == vaSpread1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int col = grid.ActiveCol(), row = grid.ActiveRow();
        // Only the drawing columns move their own way; elsewhere the grid takes the key.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (col == CaseMapCol::Location || col == CaseMapCol::Terrain)) {
            QTimer::singleShot(0, this, [this, col, row] { enterKey(col, row); });
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && watched == ImNumber1[0]) {
        // Delete empties the prefecture and offers the list again.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            ImNumber1[0]->setText(QStringLiteral("0"));
            m_pickTarget = -1;
            ignoringErrors([&] { showPickList(100); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace doza
