#include "settings/ui/KAN_MST1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/ListKeepers.h"
#include "settings/DefaultInfo.h"
#include "settings/SiblingMasters.h"
#include "settings/ui/BackupDialog.h"
#include "settings/ui/MasterEditorLayout.h"
#include "settings/ui/MasterPickList.h"

namespace doza {

namespace {

// After kMasterGridTools on the toolbar.
constexpr ToolDef kTools[] = {
    {"ID_ﾊﾞｯｸｱｯﾌﾟ", "バックアップ"},
    {"ID_復元", "復元"},
    {"ID_基本マスタから読込", "基本マスタから読込"},
    {"ID_分科会クリア", "分科会クリア"},
};

const QString kFormName = QStringLiteral("KAN_MST1");
const QString kCaption = QString::fromUtf16(kCaseCodeScreenCaption);
const QString kWizard = QStringLiteral("KAN_WizMST1");
constexpr int kDefaultPref = 40;
constexpr int kKeyEnter = 13;
// Masters the list does not offer: the number mirrors and the station kinds.
constexpr int kHiddenMasters[] = {6, 7, 8};
// The prefecture list: mode and item width of the filler.
constexpr int kPrefListMode = 2;
constexpr int kPrefListWidth = 8;

constexpr ToolDef kOrderTools[] = {
    {"ID_昇順", "昇順(&A)"},
    {"ID_降順", "降順(&D)"},
};

bool perPrefecture(int no) {
    return no >= 3 && no <= 7;
}

} // namespace

KAN_MST1::KAN_MST1(QWidget *parent)
    : CodeMasterScreen({kFormName, kCaption, QStringLiteral("並び替え(&S)"), QStringLiteral("Frame1"),
                        QStringLiteral("参照(&R)"), QStringLiteral("取込開始"), true},
                       parent) {
    GridModel *list = m_list->grid();
    FillMasterMarkList(list, 3, kCaseMasterCount, QStringLiteral("項　目"), CaseMasterListText);
    list->SetText(3, 0, QStringLiteral("Byte"));
    for (int n = 1; n <= kCaseMasterCount; ++n)
        list->SetText(3, n, QString::number(CaseMasterItemLength(n)));
    for (int n : kHiddenMasters)
        list->SetRowHidden(n, true);
    list->SetColHidden(3, true);
    OnMasterRowChosen(list, this, [this](int row) {
        if (!m_loading && row >= 1 && row <= kCaseMasterCount && row != m_shown.no)
            SwitchMaster(row);
    });

    prefRow()->addWidget(m_disc);
    m_disc->setEnabled(HasFormFactory(kWizard));

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_frame);
    rightLayout->addWidget(m_prefPanel);
    rightLayout->addWidget(m_grid, 1);
    buildTools();
    LayOutMasterEditor(this, m_toolBar, m_list, right);

    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(m_tools.value(QStringLiteral("ID_戻る")));
    QMenu *edit = menuBar->addMenu(QStringLiteral("編集(&E)"));
    for (const char *id : {"ID_全印On", "ID_全印Off", "ID_行挿入", "ID_行削除", "ID_範囲指定ﾓｰﾄﾞ"})
        edit->addAction(m_tools.value(QString::fromUtf8(id)));
    QMenu *order = edit->addMenu(QStringLiteral("並べ替え(&S)"));
    for (const ToolDef &t : kOrderTools)
        order->addAction(m_tools.value(QString::fromUtf8(t.id)));
    menuBar->addMenu(m_sortMenu);
    layout()->setMenuBar(menuBar);
    showMasterPanels(0);
}

void KAN_MST1::buildTools() {
    const ToolRun run = [this](const QString &id) { ToolClick(id); };
    for (QAction *a : AddTools(m_toolBar, this, kMasterGridTools, run))
        m_tools.insert(a->objectName(), a);
    for (QAction *a : AddTools(m_toolBar, this, kTools, run))
        m_tools.insert(a->objectName(), a);
    for (const ToolDef &t : kOrderTools) {
        QAction *a = NewToolAction(this, t, run);
        addAction(a);
        m_tools.insert(a->objectName(), a);
    }
    for (QAction *a : AddTools(m_sortMenu, this, kAppraiserSortTools, run))
        m_tools.insert(a->objectName(), a);
    QAction *sort = m_sortMenu->menuAction();
    sort->setObjectName(QStringLiteral("ID_並び替え"));
    m_tools.insert(sort->objectName(), sort);
    // The backup dialog is a screen of its own; without it the two commands stay off.
    const bool backupDialog = BackupDialogAvailable();
    m_tools.value(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"))->setEnabled(backupDialog);
    m_tools.value(QStringLiteral("ID_復元"))->setEnabled(backupDialog);
}

int KAN_MST1::activeRow() const {
    return m_list->grid()->ActiveRow();
}

void KAN_MST1::Open(int line) {
    m_closed = false;
    Settings_Load001();
    const DefaultInfoContext &info = defaultInfo();
    const bool set = info.gaSetteiPrefCode[0] != 0;
    m_prefCode->setText(set ? CStr(info.gaSetteiPrefCode[0]) : QString::number(kDefaultPref));
    m_prefName->setText(set ? info.gszSetteiPrefName : QStringLiteral("福岡県"));
    m_path->setText(LoadRoDezavaFolder());
    kan_mst1_get(line == kCaseAppraiserMaster ? kCaseAppraiserMaster : 1);
    m_grid->setFocus();
}

void KAN_MST1::Disp(int line) {
    Open(line);
    CenterFormOnScreen(this);
    setModal(true);
    exec();
}

void KAN_MST1::showMasterPanels(int n) {
    const bool appraisers = n == kCaseAppraiserMaster;
    m_tools.value(QStringLiteral("ID_分科会クリア"))->setVisible(appraisers);
    m_tools.value(QStringLiteral("ID_並び替え"))->setVisible(appraisers);
    m_frame->setVisible(n == 3 || n == kCaseAppraiserMaster);
    m_prefPanel->setVisible(perPrefecture(n));
}

void KAN_MST1::kan_mst1_get(int n, bool fromBasic) {
    CaseMasterGrid loaded = ::doza::kan_mst1_get(n, PrefCode(), fromBasic);
    // A basic master that cannot be read leaves the grid and the file it belongs to as they were.
    if (!loaded.loaded && fromBasic)
        return;
    m_loading = true;
    m_list->grid()->SetActiveCell(2, n);
    m_shown = std::move(loaded);
    showMasterPanels(n);
    if (!fromBasic)
        setWindowTitle(kCaption + QStringLiteral(" [") + CaseMasterPath(n, m_shown.prefCode) + QStringLiteral("]"));
    GridModel *g = m_grid->grid();
    SetupCodeGrid(g, CaseMasterColumns(n), int(m_shown.rows.size()));
    WriteCodeGridRows(g, m_shown.rows);
    WidenColumnsToContent(m_grid);
    g->SetActiveCell(1, 1);
    m_loading = false;
}

void KAN_MST1::kan_mst1_put() {
    if (m_shown.no == 0)
        return;
    // What is still being typed in a cell is the user's last word on it.
    m_grid->EndEdit();
    m_shown.rows = ReadCodeGridRows(m_grid->grid());
    ::doza::kan_mst1_put(m_shown);
    // What the file holds now is what the next save replaces.
    if (m_shown.no == kCaseAppraiserMaster) {
        m_shown.loadedCodes.clear();
        for (const QStringList &row : m_shown.rows) {
            if (Val(row.value(0)) != 0)
                m_shown.loadedCodes.insert(Val(row.value(0)));
        }
    }
}

void KAN_MST1::SwitchMaster(int n) {
    if (CaseMasterRows(n) == 0 || n == m_shown.no)
        return;
    kan_mst1_put();
    kan_mst1_get(n);
}

void KAN_MST1::reloadActive() {
    const int row = activeRow() >= 1 ? activeRow() : m_shown.no;
    if (CaseMasterRows(row) > 0)
        kan_mst1_get(row);
}

void KAN_MST1::reloadPerPrefecture() {
    if (!perPrefecture(m_shown.no))
        return;
    kan_mst1_get(m_shown.no);
    m_grid->setFocus();
}

void KAN_MST1::KAN_SetFocus(const QString &controlName, int index, int keyCode) {
    if (controlName == QStringLiteral("ImNumber1") && index == 0 && keyCode == kKeyEnter && PrefCode() == 0)
        m_prefName->setFocus();
}

void KAN_MST1::ImNumber1_GotFocus(int index) {
    if (index != 0)
        return;
    if (perPrefecture(m_shown.no) && PrefCode() != 0)
        kan_mst1_put();
    m_prefOnFocus = PrefCode();
    m_prefList->hide();
    const QString master = CaseMasterPath(2, 0);
    if (!FillListFromMaster(m_prefList, kFormName, master, kPrefListMode, kPrefListWidth))
        return;
    m_prefList->setStyleSheet(QStringLiteral("background-color: #008080; color: white;"));
    ShowPickListBeside(m_prefList, m_prefCode, std::min(PixelsToTwips(m_prefName->width()) + 800, 3200), 8000, 500,
                       6000);
}

void KAN_MST1::ImNumber1_KeyDown(int index, int keyCode) {
    if (index == 0 && !MovePickListPage(m_prefList, keyCode) && keyCode == kKeyEnter)
        PrefEntered();
}

void KAN_MST1::PrefEntered() {
    if (PrefCode() != m_prefOnFocus) {
        mst_name(0);
        m_prefName->setText(LotCode_Lookup(m_lookupMaster, PrefCode(), QStringLiteral("IDX1")));
    }
    m_prefOnFocus = PrefCode();
    // The grid goes back to the prefecture it was read for before the new one is shown.
    if (perPrefecture(m_shown.no)) {
        kan_mst1_put();
        reloadPerPrefecture();
    }
    KAN_SetFocus(QStringLiteral("ImNumber1"), 0, kKeyEnter);
}

void KAN_MST1::List1_DblClick() {
    if (perPrefecture(m_shown.no))
        kan_mst1_put();
    m_prefList->hide();
    const QListWidgetItem *item = m_prefList->currentItem();
    if (!item)
        return;
    const QString text = item->text();
    m_prefCode->setText(CStr(Val(text.right(5))));
    m_prefName->setText(MidB_Ansi(text, 1, kPrefListWidth).trimmed());
    m_prefOnFocus = PrefCode();
    reloadPerPrefecture();
    m_grid->setFocus();
}

void KAN_MST1::ToolClick(const QString &id) {
    m_grid->EndEdit(); // a command works on the cells as typed
    const bool appraisers = activeRow() == kCaseAppraiserMaster && m_shown.no == kCaseAppraiserMaster;
    if (gridToolClick(id, kCaseMasterCount, QStringLiteral("選択行を削除しても良いですか？")) ||
        (appraisers && appraiserToolClick(id)))
        return;
    masterFileToolClick(id);
}

void KAN_MST1::backup() {
    kan_mst1_put();
    const QStringList patterns = markedPatterns(kCaseMasterCount, CaseMasterBackupPattern);
    if (RunMasterBackup(kCaseMasterSets, folders().gszCaseMasterPath, patterns))
        reloadActive();
}

void KAN_MST1::restore() {
    kan_mst1_put();
    DispBackupDialog(MasterRestoreCall(kCaseMasterSets));
    reloadActive();
}

void KAN_MST1::baseReload() {
    if (m_shown.no != 0 && AskBaseReload())
        kan_mst1_get(m_shown.no, true);
}

void KAN_MST1::CSCmdBtn1_Click(int index) {
    if (index == 0 && (m_shown.no == 3 || m_shown.no == kCaseAppraiserMaster))
        siblingImport();
}

void KAN_MST1::siblingImport() {
    const int no = m_shown.no;
    const int pref = PrefCode();
    const QString source = RoDezavaMasterPath(m_path->text(), no, pref);
    if (!AskSiblingImport(m_path->text(), pref, source))
        return;
    // A grid still holding another prefecture's master goes back to its own file first.
    if (m_shown.prefCode != pref)
        kan_mst1_put();
    kan_mst1_init(no, pref);
    const SiblingCopyResult copied = ConvertSiblingMaster(source, CaseMasterPath(no, pref), CaseCodeMasterLayout(no));
    const QString note = copied.note(QFileInfo(source).fileName());
    if (!note.isEmpty())
        MsgBox(QStringLiteral("次の内容は取込めませんでした。\r\n") + note, vbExclamation);
    if (copied.ok())
        kan_mst1_get(no);
}

void KAN_MST1::Command1_Click(int index) {
    if (index != 0)
        return;
    const int row = activeRow();
    if (row < 3 || row > 5 || !HasFormFactory(kWizard)) {
        giCodeMasterKind() = 0;
        return;
    }
    giCodeMasterKind() = row;
    kan_mst1_put();
    DispFormByName(kWizard, {double(PrefCode()), double(giCodeMasterKind())});
    kan_mst1_get(row);
    m_grid->setFocus();
}

void RegisterKAN_MST1() {
    RegisterFormFactory(kFormName, [] { return new KAN_MST1; });
}

} // namespace doza
