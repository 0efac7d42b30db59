#include "settings/ui/KAN_MST1.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/MasterEditorLayout.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_MST1");
const QString kCaption = QStringLiteral("事例コードメンテナンス");
constexpr int kDefaultPref = 40;
// Masters the list does not offer: the number mirrors and the station kinds.
constexpr int kHiddenMasters[] = {6, 7, 8};

constexpr ToolDef kTools[] = {
    {"ID_昇順", "昇順(&A)"},
    {"ID_降順", "降順(&D)"},
};

} // namespace

KAN_MST1::KAN_MST1(QWidget *parent)
    : QDialog(parent), m_list(new SpreadWidget), m_grid(new SpreadWidget), m_toolBar(new QToolBar(this)),
      m_prefPanel(new QWidget), m_prefCode(new QLineEdit(QStringLiteral("0"))), m_prefName(new QLineEdit) {
    setObjectName(kFormName);
    setWindowTitle(kCaption);
    m_list->setObjectName(QStringLiteral("vaSpread1"));
    m_grid->setObjectName(QStringLiteral("vaSpread2"));
    m_toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    m_prefCode->setObjectName(QStringLiteral("ImNumber1_0"));
    m_prefName->setObjectName(QStringLiteral("ImText1_0"));

    const ToolRun run = [this](const QString &id) { ToolClick(id); };
    for (QAction *a : AddTools(m_toolBar, this, kMasterGridTools, run))
        m_tools.insert(a->objectName(), a);
    for (QAction *a : AddTools(m_toolBar, this, kTools, run))
        m_tools.insert(a->objectName(), a);

    GridModel *list = m_list->grid();
    list->SetMaxCols(3);
    list->SetMaxRows(kCaseMasterCount);
    list->SetText(1, 0, QStringLiteral("印"));
    list->SetText(2, 0, QStringLiteral("項　目"));
    list->SetText(3, 0, QStringLiteral("Byte"));
    list->SetCellType(GridBlock(1, 1, 1, kCaseMasterCount), kCellTypeCheckBox);
    for (int n = 1; n <= kCaseMasterCount; ++n) {
        list->SetText(1, n, QStringLiteral("0"));
        list->SetText(2, n, CaseMasterListText(n));
        list->SetText(3, n, QString::number(CaseMasterItemLength(n)));
    }
    for (int n : kHiddenMasters)
        list->SetRowHidden(n, true);
    list->SetColHidden(3, true);
    list->SetLock(GridBlock(2, 1, 3, kCaseMasterCount), true);
    OnMasterRowChosen(list, this, [this](int row) {
        if (!m_loading && row >= 1 && row <= kCaseMasterCount && row != m_shown.no)
            SwitchMaster(row);
    });

    m_prefCode->setValidator(new QIntValidator(0, 99, m_prefCode));
    m_prefName->setReadOnly(true);
    m_prefCode->installEventFilter(this);
    auto *prefRow = new QHBoxLayout(m_prefPanel);
    prefRow->setContentsMargins(0, 0, 0, 0);
    prefRow->addWidget(new QLabel(QStringLiteral("県コード")));
    prefRow->addWidget(m_prefCode);
    prefRow->addWidget(m_prefName, 1);

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_prefPanel);
    rightLayout->addWidget(m_grid, 1);
    LayOutMasterEditor(this, m_toolBar, m_list, right);
}

int KAN_MST1::PrefCode() const {
    return int(Val(m_prefCode->text()));
}

void KAN_MST1::Open(int line) {
    m_closed = false;
    Settings_Load001();
    const DefaultInfoContext &info = defaultInfo();
    const bool set = info.gaSetteiPrefCode[0] != 0;
    m_prefCode->setText(set ? CStr(info.gaSetteiPrefCode[0]) : QString::number(kDefaultPref));
    m_prefName->setText(set ? info.gszSetteiPrefName : QStringLiteral("福岡県"));
    load(line == kCaseAppraiserMaster ? kCaseAppraiserMaster : 1);
    m_grid->setFocus();
}

void KAN_MST1::Disp(int line) {
    Open(line);
    CenterFormOnScreen(this);
    setModal(true);
    exec();
}

void KAN_MST1::load(int n) {
    m_loading = true;
    m_list->grid()->SetActiveCell(2, n);
    m_shown = kan_mst1_get(n, PrefCode());
    m_prefPanel->setVisible(CaseMasterPerPrefecture(n));
    setWindowTitle(kCaption + QStringLiteral(" [") + CaseMasterPath(n, m_shown.prefCode) + QStringLiteral("]"));
    GridModel *g = m_grid->grid();
    SetupCodeGrid(g, CaseMasterColumns(n), CaseMasterRows(n));
    WriteCodeGridRows(g, m_shown.rows);
    WidenColumnsToContent(m_grid);
    g->SetActiveCell(1, 1);
    m_loading = false;
}

void KAN_MST1::kan_mst1_put() {
    if (m_shown.no == 0)
        return;
    m_shown.rows = ReadCodeGridRows(m_grid->grid());
    ::doza::kan_mst1_put(m_shown);
}

void KAN_MST1::SwitchMaster(int n) {
    if (CaseMasterRows(n) == 0 || n == m_shown.no)
        return;
    kan_mst1_put();
    load(n);
}

void KAN_MST1::PrefEntered() {
    const int pref = PrefCode();
    if (pref == m_shown.prefCode)
        return;
    m_prefName->setText(LotCode_Lookup(LotCodePath(LotCodePrefecture, 0), pref, QStringLiteral("IDX1")));
    if (CaseMasterPerPrefecture(m_shown.no)) {
        kan_mst1_put();
        load(m_shown.no);
        m_grid->setFocus();
    }
}

void KAN_MST1::ToolClick(const QString &id) {
    GridModel *g = m_grid->grid();
    if (id == QStringLiteral("ID_戻る")) {
        close();
    } else if (id == QStringLiteral("ID_全印On") || id == QStringLiteral("ID_全印Off")) {
        m_list->grid()->SetText(GridBlock(1, 1, 1, kCaseMasterCount),
                                id == QStringLiteral("ID_全印On") ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (id == QStringLiteral("ID_行挿入")) {
        InsertCodeGridRowAsked(g);
    } else if (id == QStringLiteral("ID_行削除")) {
        DeleteCodeGridRowsAsked(g, QStringLiteral("選択行を削除しても良いですか？"));
    } else if (id == QStringLiteral("ID_範囲指定ﾓｰﾄﾞ")) {
        g->SetProtect(!g->Protect());
    } else if ((id == QStringLiteral("ID_昇順") || id == QStringLiteral("ID_降順")) && g->ActiveCol() >= 1) {
        CodeGridRows rows = ReadCodeGridRows(g);
        SortCodeRows(rows, 1, g->DataRowCnt(), {{1, true, id == QStringLiteral("ID_降順")}});
        WriteCodeGridRows(g, rows);
    }
}

bool KAN_MST1::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_prefCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PrefEntered();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KAN_MST1::closeEvent(QCloseEvent *event) {
    if (!m_closed) {
        m_closed = true;
        kan_mst1_put();
    }
    event->accept();
    done(QDialog::Accepted);
}

void KAN_MST1::reject() {
    close();
}

} // namespace doza
