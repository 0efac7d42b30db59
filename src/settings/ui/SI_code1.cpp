#include "settings/ui/SI_code1.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/AppraiserCleanup.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/ListKeepers.h"
#include "settings/ui/BackupDialog.h"
#include "settings/ui/MasterEditorLayout.h"
#include "settings/ui/frmListBox.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_code1");
const QString kCaption = QString::fromUtf16(kLotCodeScreenCaption);
constexpr int kKindCount = 5;
constexpr int kDefaultPref = 40;
constexpr int kKeyEnter = 13;
constexpr double kRowHeight = 12;

// After kMasterGridTools.
constexpr ToolDef kTools[] = {
    {"ID_昇順", "昇順"},
    {"ID_降順", "降順"},
    {"ID_分科会クリア", "分科会クリア"},
    {"ID_基本マスタから読込", "基本マスタから読込"},
    {"ID_評価員ﾏｽﾀ個人情報ｸﾘｱ", "評価員マスタ個人情報クリア"},
    {"ID_ﾊﾞｯｸｱｯﾌﾟ", "バックアップ"},
    {"ID_復元", "復元"},
};

} // namespace

void RegisterSI_code1() {
    RegisterFormFactory(kFormName, [] { return new SI_code1; });
}

SI_code1::SI_code1(QWidget *parent)
    : CodeMasterScreen({kFormName, kCaption, QStringLiteral("並び替え"), QStringLiteral("Frame2"),
                        QStringLiteral("参照"), QStringLiteral("取込み"), false},
                       parent) {
    const auto addTool = [this](const ToolDef &t, QWidget *owner) {
        QAction *a = NewToolAction(this, t, [this](const QString &id) { ToolClick(id); });
        owner->addAction(a);
        m_tools.insert(a->objectName(), a);
        return a;
    };
    for (const ToolDef &t : kMasterGridTools)
        addTool(t, m_toolBar);
    for (const ToolDef &t : kTools) {
        addTool(t, m_toolBar);
        if (U(t.id) == QStringLiteral("ID_降順")) {
            QAction *sort = m_sortMenu->menuAction();
            sort->setObjectName(QStringLiteral("ID_並び替え"));
            m_tools.insert(sort->objectName(), sort);
            m_toolBar->addAction(sort);
            if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(sort)))
                ShowAsMenuTitle(button);
        }
    }
    for (const ToolDef &t : kAppraiserSortTools)
        addTool(t, m_sortMenu);
    // Screens of their own; without them their commands stay off.
    const bool backup = BackupDialogAvailable();
    m_tools.value(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"))->setEnabled(backup);
    m_tools.value(QStringLiteral("ID_復元"))->setEnabled(backup);
    m_disc->setEnabled(HasFormFactory(QStringLiteral("KAN_MST0")));

    GridModel *list = m_list->grid();
    FillMasterMarkList(list, 2, kKindCount, QStringLiteral("コード項目"), LotCodeKindName);
    OnMasterRowChosen(list, this, [this](int row) {
        if (!m_loading && row >= 1 && row <= kKindCount && row != m_kind)
            SwitchKind(row);
    });

    // Focus on the folder field hides the prefecture list too.
    m_path->installEventFilter(this);

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *importRow = new QHBoxLayout;
    importRow->addWidget(m_frame, 1);
    importRow->addWidget(m_disc);
    rightLayout->addWidget(m_prefPanel);
    rightLayout->addLayout(importRow);
    rightLayout->addWidget(m_grid, 1);
    LayOutMasterEditor(this, m_toolBar, m_list, right);
    showKindPanels();
}

bool SI_code1::perPrefecture() const {
    return m_kind >= LotCodeCity && m_kind <= LotCodeBlock;
}

void SI_code1::showKindPanels() {
    m_prefPanel->setVisible(perPrefecture());
    m_frame->setVisible(m_kind == LotCodeCity || m_kind == LotCodeAppraiser);
    m_disc->setVisible(m_frame->isVisibleTo(this));
    const bool appraisers = m_kind == LotCodeAppraiser;
    m_tools.value(QStringLiteral("ID_並び替え"))->setVisible(appraisers);
    m_tools.value(QStringLiteral("ID_分科会クリア"))->setVisible(appraisers);
}

void SI_code1::setupGrid() {
    SetupCodeGrid(m_grid->grid(), LotCodeEditorColumns(m_kind), LotCodeEditorRows(m_kind));
}

CodeGridRows SI_code1::GridRows() const {
    return ReadCodeGridRows(m_grid->grid());
}

void SI_code1::SetGridRows(const CodeGridRows &rows) {
    WriteCodeGridRows(m_grid->grid(), rows);
}

void SI_code1::SaveGrid() {
    // What is still being typed in a cell is the user's last word on it.
    m_grid->EndEdit();
    // The grid goes back to the file it was read from, whatever the prefecture input holds by now.
    if (m_gridKind != 0)
        LotCode_SaveGrid(m_gridKind, m_gridPref, GridRows());
}

void SI_code1::loadKind(int mode) {
    const int pref = PrefCode();
    const QString path = EnsureLotCode(m_kind, pref);
    CodeGridRows rows = EmptyLotCodeRows(m_kind);
    if (!LotCode_ReadRows(m_kind, pref, mode, rows) && mode == -1) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbExclamation | vbOKOnly);
        return;
    }
    m_loading = true;
    showKindPanels();
    if (mode == 0)
        setWindowTitle(kCaption + QStringLiteral(" [") + path + QStringLiteral("]"));
    setupGrid();
    SortCodeRows(rows, 1, int(rows.size()), {{1}});
    SetGridRows(rows);
    WidenColumnsToContent(m_grid);
    m_gridKind = m_kind;
    m_gridPref = pref;
    m_grid->grid()->SetActiveCell(1, 1);
    m_loading = false;
}

void SI_code1::Open(int n) {
    m_closed = false;
    const DefaultInfoContext &info = defaultInfo();
    const bool set = info.gaSetteiPrefCode[0] != 0;
    m_prefCode->setText(set ? CStr(info.gaSetteiPrefCode[0]) : QString::number(kDefaultPref));
    m_prefName->setText(set ? info.gszSetteiPrefName : QStringLiteral("福岡県"));
    m_path->setText(LoadRoDezavaFolder());
    m_kind = n == LotCodeAppraiser ? LotCodeAppraiser : LotCodeEra;
    m_loading = true;
    m_list->grid()->SetActiveCell(2, m_kind);
    m_loading = false;
    loadKind(0);
    m_grid->setFocus();
}

void SI_code1::Disp(int n) {
    Open(n);
    CenterFormOnScreen(this);
    setModal(true);
    exec();
}

void SI_code1::showEvent(QShowEvent *event) {
    // Shown without Disp (a plain menu command): open on the first kind, as Disp(0) would.
    if (m_gridKind == 0)
        Open(0);
    QDialog::showEvent(event);
}

void SI_code1::SwitchKind(int kind) {
    if (kind < 1 || kind > kKindCount || kind == m_kind)
        return;
    SaveGrid();
    m_kind = kind;
    if (m_list->grid()->ActiveRow() != kind) {
        m_loading = true;
        m_list->grid()->SetActiveCell(2, kind);
        m_loading = false;
    }
    loadKind(0);
}

void SI_code1::ToolClick(const QString &id) {
    m_grid->EndEdit(); // a command works on the cells as typed
    if (gridToolClick(id, kKindCount, QStringLiteral("選択している行を削除しても良いですか？")) ||
        (m_kind == LotCodeAppraiser && appraiserToolClick(id)) || masterFileToolClick(id))
        return;
    if (id == QStringLiteral("ID_評価員ﾏｽﾀ個人情報ｸﾘｱ"))
        clearPersonalData();
}

void SI_code1::sortRows(int last, const std::vector<CodeRowSortKey> &keys) {
    SortCodeGrid(m_grid->grid(), last, keys);
}

void SI_code1::baseReload() {
    if (AskBaseReload())
        loadKind(-1);
}

void SI_code1::clearPersonalData() {
    SaveGrid();
    if (!ClearLotAppraiserInfo(false))
        return;
    loadKind(0);
    MsgBox(QStringLiteral("完了しました！"), vbInformation);
}

void SI_code1::backup() {
    SaveGrid();
    const QStringList patterns = markedPatterns(kKindCount, LotCodeBackupPattern);
    if (RunMasterBackup(kCodeMasterSets, folders().gszLotCodePath, patterns))
        loadKind(0);
}

void SI_code1::restore() {
    SaveGrid();
    DispBackupDialog(MasterRestoreCall(kCodeMasterSets));
    loadKind(0);
}

void SI_code1::SI_SetFocus(const QString &controlName, int index, int keyCode) {
    if (controlName == QStringLiteral("ImNumber1") && index == 0 && keyCode == kKeyEnter && PrefCode() != 0)
        m_grid->setFocus();
}

void SI_code1::ImNumber1_GotFocus(int index) {
    if (index != 0)
        return;
    if (perPrefecture() && m_gridPref != 0)
        SaveGrid();
    m_prefOnFocus = PrefCode();
    mst_name(index);
    LotCode_FillList(static_cast<ListBoxOwner &>(*this), m_lookupMaster);
    if (FileExists(m_lookupMaster)) {
        // As wide as the name box and 800 more while the box is at most 3200 twips wide, else 3200.
        const int name = PixelsToTwips(m_prefName->width());
        ShowPickListBeside(m_prefList, m_prefCode, name <= 3200 ? name + 800 : 3200, 8000, 300, 6000);
    }
}

void SI_code1::ImNumber1_KeyDown(int index, int keyCode) {
    if (index != 0)
        return;
    if (!MovePickListPage(m_prefList, keyCode) && keyCode == kKeyEnter)
        prefEntered();
}

void SI_code1::prefEntered() {
    if (PrefCode() != m_prefOnFocus) {
        mst_name(0);
        m_prefName->setText(LotCode_Lookup(m_lookupMaster, PrefCode(), QStringLiteral("IDX2")));
    }
    if (perPrefecture()) {
        loadKind(0);
        m_grid->setFocus();
    }
    SI_SetFocus(QStringLiteral("ImNumber1"), 0, kKeyEnter);
}

void SI_code1::List1_DblClick() {
    const int position = ListRecordNo(m_prefList, m_prefList->currentRow());
    if (position < 1)
        return;
    if (perPrefecture())
        SaveGrid();
    m_prefList->hide();
    mst_name(0);
    LotCode_Lookup(m_lookupMaster, position, QStringLiteral("IDX1"));
    m_prefCode->setText(CStr(mstLookup().gdMstCode));
    m_prefName->setText(mstLookup().gszMstItem);
    if (perPrefecture())
        loadKind(0);
    SI_SetFocus(QStringLiteral("ImNumber1"), 0, kKeyEnter);
}

void SI_code1::CSCmdBtn1_Click(int index) {
    if (index != 0 || (m_kind != LotCodeCity && m_kind != LotCodeAppraiser))
        return;
    if (AskSiblingImport(m_path->text(), PrefCode(), RoDezavaMasterPath(m_path->text(), m_kind, PrefCode())))
        kan_mst1_get(m_kind);
}

void SI_code1::kan_mst1_get(int kind) {
    GridModel *g = m_grid->grid();
    CodeGridRows rows = ReadRoDezavaMaster(RoDezavaMasterPath(m_path->text(), kind, PrefCode()), kind);
    SortCodeRows(rows, 1, int(rows.size()), {{1}});
    g->SetRowHeight(-1, kRowHeight);
    SetGridRows(rows);
    g->SetActiveCell(1, 1);
}

void SI_code1::Command1_Click(int index) {
    if (index != 0 || !perPrefecture() || !HasFormFactory(QStringLiteral("KAN_MST0")))
        return;
    giCodeMasterKind() = m_kind;
    SaveGrid();
    DispFormByName(QStringLiteral("KAN_MST0"), {QVariant::fromValue<QWidget *>(this)});
    // The import leaves the grid holding the last prefecture it read, the one in the input.
    m_gridPref = PrefCode();
    sortRows(m_grid->grid()->MaxRows(), {{1}});
}

void SI_code1::ClearList() {
    m_prefList->clear();
}

void SI_code1::AddListItem(const QString &text, qint32 rowNo) {
    ListControl(m_prefList).addItem(text, rowNo);
}

void SI_code1::HideList() {
    m_prefList->hide();
}

void SI_code1::SetListBackColor(QRgb color) {
    QPalette p = m_prefList->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(color));
    p.setColor(QPalette::Text, QColor::fromRgb(kMasterListTextColor));
    m_prefList->setPalette(p);
}

} // namespace doza
