#include "publicfmt/ui/SI_WizEturan.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "backup/wizards/CaseHandOver.h"
#include "backup/wizards/PointCardSource.h"
#include "common/ReportingErrors.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/ClaSpread.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/WorkFolderUpgrade.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_WizEturan");
const QString kWizardTitle = QStringLiteral("閲覧情報取込ウィザード");
constexpr int kProcess = 6;

bool fail(const char *text) {
    MsgBox(U(text), vbExclamation);
    return false;
}

QString numberText(double v) {
    return CStr(v);
}

} // namespace

void RegisterSI_WizEturan() {
    RegisterFormFactory(kFormName, [] { return new SI_WizEturan; });
}

SI_WizEturan::SI_WizEturan(QWidget *parent)
    : WizardFrame(kFormName, kWizardTitle, kWizardTitle,
                  {U("STEP 1 処理を選択します。"), U("STEP 2 事例を選択します。"), U("STEP 3 準備完了！")}, parent) {
    lblTitle = lblHeader;
    auto button = [this](const QString &name, const char *caption) { return StepButton(name, caption); };

    // Step 1: the process and the work file to read from.
    SSOption1_6 = new QRadioButton(U("固定資産（QvVovov_H30）から読込"), this);
    SSOption1_6->setObjectName(QStringLiteral("SSOption1_6"));
    pageLayout(0)->addWidget(SSOption1_6);
    connect(SSOption1_6, &QRadioButton::clicked, this, &SI_WizEturan::SSOption1_Click);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(U("読み込み元："), this));
    Combo1_1 = new QComboBox(this);
    Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
    fileRow->addWidget(Combo1_1, 1);
    pageLayout(0)->addLayout(fileRow);
    connect(Combo1_1, &QComboBox::activated, this, &SI_WizEturan::Combo1_Click);
    lblFullPath = new QLabel(this);
    lblFullPath->setObjectName(QStringLiteral("lblFullPath"));
    pageLayout(0)->addWidget(lblFullPath);
    pageLayout(0)->addStretch(1);

    // Step 2: the case list and its buttons.
    vaSpread1 = new SpreadWidget(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    connect(vaSpread1, &SpreadWidget::Click, this,
            [this](int col, int row) { ListClick(col, row, QApplication::keyboardModifiers()); });
    pageLayout(1)->addWidget(vaSpread1, 1);
    auto *listButtons = new QHBoxLayout;
    const char *captions[4] = {"全印 ON", "全印 OFF", "採用 ON", "選択の反転"};
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[size_t(i)] = button(QStringLiteral("CSCmdBtn1_%1").arg(i), captions[i]);
        connect(CSCmdBtn1[size_t(i)], &QPushButton::clicked, this, [this, i] { CSCmdBtn1_Click(i); });
        listButtons->addWidget(CSCmdBtn1[size_t(i)]);
    }
    listButtons->addStretch(1);
    cmdLoadList = button(QStringLiteral("cmdLoadList"), "全表示　");
    listButtons->addWidget(cmdLoadList);
    connect(cmdLoadList, &QPushButton::clicked, this, &SI_WizEturan::cmdLoadList_Click);
    pageLayout(1)->addLayout(listButtons);

    // Step 3.
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(U("フォルダの中身を確認します。"), this));
    cmdFolder = button(QStringLiteral("cmdFolder"), "フォルダ表示");
    folderRow->addWidget(cmdFolder);
    folderRow->addStretch(1);
    pageLayout(2)->addLayout(folderRow);
    pageLayout(2)->addStretch(1);

    DisableSpinButtons(this);
    resize(745, 633); // 11175 by 9500 twips
    CenterFormOnScreen(this);
    workFile().gvBatchMode = 1;
    SSOption1_6->setChecked(true);
    SSOption1_Click();
}

SI_WizEturan::~SI_WizEturan() {
    // Also when it was never closed.
    workFile().gvBatchMode = 0;
}

GridModel &SI_WizEturan::list() const {
    return *vaSpread1->grid();
}

long SI_WizEturan::chosenFile() const {
    return Combo1_1->currentIndex() <= 0 ? 0 : long(Combo1_1->currentData().toLongLong());
}

void SI_WizEturan::Disp(const QString &kindText) {
    Open(kindText);
    ExecHeld(*this);
}

void SI_WizEturan::Open(const QString &kindText) {
    m_kindText = kindText;
    layoutList();
    lblTitle->setText(kindText == u"取引宅地" ? U("取引（宅地）") + kWizardTitle : kWizardTitle);
    setWindowTitle(lblTitle->text());
    setPaths();
    ShowWizardStep(0);
}

void SI_WizEturan::layoutList() {
    GridModel &g = list();
    g.SetMaxCols(9);
    g.SetMaxRows(0);
    g.SetRowHeight(0, 20);
    ClaSpread spd;
    spd.StartObject(&g);
    struct Column {
        const char *header;
        double width;
        int length; // text columns; 0 for numbers
    };
    const Column columns[9] = {
        {"印", 3, -1},  {"管　理", 18, 40},   {"番号", 6, 0},    {"事例(スキーム)", 16, 20}, {"番号", 6, 0},
        {"閲覧", 6, 0}, {"評価員名", 16, 20}, {"閲覧日", 8, 20}, {"閲覧ログ番号", 15, 40}};
    for (int c = 1; c <= 9; ++c) {
        const Column &col = columns[c - 1];
        g.SetText(c, 0, U(col.header));
        g.SetColWidth(c, col.width);
        if (col.length < 0)
            spd.SetupCellTypeCheck(c, -1, true, QString());
        else if (col.length == 0)
            spd.SetupCellTypeFloat(c, -1, 2, U("999999"), U("-999999"), 0, false, false);
        else
            spd.SetupCellTypeEdit(c, -1, 0, col.length, 0, 0, false);
        // 印 changes through the click handler alone: the grid's own toggle on release would undo it.
        spd.CellLock(c, -1, c == 1);
        spd.CellForeColor(c, -1, 0);
    }
    g.SetColHidden(2, true);
    g.SetColHidden(3, true);
    spd.EndObject();
}

void SI_WizEturan::clearList() {
    list().SetMaxRows(0);
    m_anchor = 0;
}

void SI_WizEturan::setPaths() {
    m_sourceFolder.clear();
    m_sourceFile.clear();
    m_targetFolder.clear();
    m_targetFile.clear();
    lblFullPath->clear();
    if (m_kindText != u"取引宅地" || m_process != kProcess)
        return;
    if (chosenFile() > 0) {
        m_sourceFolder = AddBackslash(AddBackslash(folders().gszDataPath) +
                                      QStringLiteral("%1").arg(chosenFile(), 4, 10, QLatin1Char('0')));
        m_sourceFile = U("SI_T01.MDB");
    }
    const QString target = JireiDB_Folder();
    m_targetFolder = target.isEmpty() ? QString() : AddBackslash(target);
    m_targetFile = JireiDB_Prefix(U("T01.MDB"), 3);
    lblFullPath->setText(sourceDb());
}

void SI_WizEturan::SSOption1_Click() {
    m_process = kProcess;
    clearList();
    setPaths();
    loadFileList();
}

void SI_WizEturan::loadFileList() {
    Combo1_1->clear();
    Combo1_1->addItem(U("（ファイルを選択してください）"), 0);
    Combo1_1->setCurrentIndex(0);
    const std::optional<HandOverCatalogue> catalogue = HandOverCatalogueOf(kProcess, {});
    if (!catalogue)
        return;
    if (!FileExists(catalogue->path)) {
        MsgBox(U("ファイルが見つかりません。\n[") + catalogue->path + U("]"), vbExclamation);
        return;
    }
    try {
        for (const WorkFileEntry &e : ReadHandOverCatalogue(*catalogue))
            Combo1_1->addItem(e.label, qlonglong(e.number));
    } catch (const DbError &e) {
        MsgBox(U("ファイルを読み込めませんでした。\n[") + catalogue->path + U("]\n") + e.description, vbExclamation);
    }
}

void SI_WizEturan::Combo1_Click() {
    if (Combo1_1->currentIndex() > 0) {
        clearList();
        setPaths();
    }
    vaSpread1->setFocus();
}

void SI_WizEturan::fillList(const std::vector<ViewingRow> &rows) {
    GridModel &g = list();
    g.SetMaxRows(int(rows.size()));
    for (int r = 1; r <= int(rows.size()); ++r) {
        const ViewingRow &v = rows[size_t(r - 1)];
        g.SetText(1, r, v.ticked ? QStringLiteral("1") : QStringLiteral("0"));
        g.SetText(2, r, v.source.kanri1);
        g.SetText(3, r, numberText(v.source.kanri2));
        g.SetText(4, r, v.caseNo);
        g.SetText(5, r, numberText(v.caseNo2));
        g.SetText(6, r, numberText(v.viewer));
        g.SetText(7, r, v.viewerName);
        g.SetText(8, r, numberText(v.viewDate));
        g.SetText(9, r, v.logNo);
    }
    if (g.MaxRows() > 0) {
        g.SetCellType(GridBlock(1, 1, 1, g.MaxRows()), kCellTypeCheckBox);
        g.SetTypeCheckCenter(GridBlock(1, 1, 1, g.MaxRows()), true);
    }
}

std::vector<ViewingRow> SI_WizEturan::rowsOfList() const {
    const GridModel &g = list();
    std::vector<ViewingRow> rows;
    rows.reserve(size_t(g.MaxRows()));
    for (int r = 1; r <= g.MaxRows(); ++r) {
        ViewingRow v;
        v.ticked = IsListRowTicked(g, r);
        v.source = {g.GetText(2, r), Val(g.GetText(3, r))};
        v.caseNo = g.GetText(4, r);
        v.caseNo2 = Val(g.GetText(5, r));
        v.viewer = Val(g.GetText(6, r));
        v.viewerName = g.GetText(7, r);
        v.viewDate = Val(g.GetText(8, r));
        v.logNo = g.GetText(9, r);
        rows.push_back(v);
    }
    return rows;
}

void SI_WizEturan::cmdLoadList_Click() {
    setPaths();
    clearList();
    if (chosenFile() > 0) {
        try {
            UpgradeWorkFolder(nullptr, chosenFile());
        } catch (const DbError &) {
            // A folder that cannot be brought up to date is still read as it is.
        }
    }
    if (sourceDb().isEmpty())
        return;
    std::vector<ViewingRow> rows;
    try {
        rows = ListViewingCases(sourceDb());
    } catch (const DbError &e) {
        MsgBox(U("ファイルを読み込めませんでした。\n[") + sourceDb() + U("]\n") + e.description, vbExclamation);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fillList(rows);
    QApplication::restoreOverrideCursor();
    if (list().MaxRows() > 0)
        vaSpread1->setFocus();
}

void SI_WizEturan::CSCmdBtn1_Click(int index) {
    if (index == 0) {
        Grid_CheckColumn(list(), 1, 1);
    } else if (index == 1) {
        Grid_CheckColumn(list(), 2, 1);
    } else if (index == 3) {
        Grid_CheckColumn(list(), 3, 1);
    } else if (index == 2) {
        int count = 0;
        if (list().MaxRows() > 0) {
            setPaths();
            std::vector<ViewingRow> rows = rowsOfList();
            // A target that cannot be read is told; its count is no count of adopted cases.
            const bool read = reportingErrors(
                [&] { count = m_kindText == u"取引宅地" ? TickAdoptedViewingRows(rows, m_targetFolder, targetDb()) : 0; },
                targetDb());
            for (int r = 1; r <= int(rows.size()); ++r)
                list().SetText(1, r, rows[size_t(r - 1)].ticked ? QStringLiteral("1") : QStringLiteral("0"));
            if (!read) {
                vaSpread1->viewport()->update();
                return;
            }
        }
        MsgBox(count > 0 ? QString::number(count) + U("件の該当しました。") : U("該当事例はありません。"),
               vbInformation);
        vaSpread1->viewport()->update();
    }
}

void SI_WizEturan::ListClick(int col, int row, Qt::KeyboardModifiers modifiers) {
    GridModel &g = list();
    if (col != 1 || row < 1 || row > g.MaxRows())
        return;
    if (modifiers == Qt::ShiftModifier) {
        // A range that runs upwards from the anchor ticks nothing.
        if (m_anchor < 1)
            return;
        for (int r = m_anchor; r <= row; ++r)
            if (!g.RowHidden(r) && g.GetText(1, r) == u"0")
                g.SetText(1, r, QStringLiteral("1"));
        return;
    }
    m_anchor = row;
    g.SetText(1, row, IsListRowTicked(g, row) ? QStringLiteral("0") : QStringLiteral("1"));
}

bool SI_WizEturan::leavingStep(int step) {
    if (step != 0)
        return true;
    const QString folder =
        AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(chosenFile(), 4, 10, QLatin1Char('0'));
    return FolderExists(folder) || fail("読込元が指定されていないか、正しくありません。");
}

void SI_WizEturan::enteringStep(int step) {
    if (step == 1 && list().MaxRows() == 0)
        cmdLoadList_Click();
}

bool SI_WizEturan::CheckWizardStep(int step) {
    if (step == 0) {
        setPaths();
        if (m_process != kProcess)
            return fail("処理が選択されていません。");
        if (m_sourceFolder.isEmpty() || !FolderExists(m_sourceFolder))
            return fail("読込元が指定されていないか、正しくありません。");
        if (m_targetFolder.isEmpty() || !FolderExists(m_targetFolder))
            return fail("コピー先が指定されていないか、正しくありません。");
        if (m_sourceFolder == m_targetFolder || SameFolder(m_sourceFolder, m_targetFolder))
            return fail("コピー先とコピー元が同じです。");
    } else if (step == 1) {
        if (TickedRows(list()).empty())
            return fail("事例が選択されていません。");
    }
    return true;
}

void SI_WizEturan::REST_START() {
    setPaths();
    m_lastRun = {};
    std::vector<ViewingRow> rows = rowsOfList();
    PubRunHooks hooks;
    hooks.checkAbort = [this] { return AskBreak(); };
    hooks.untick = [this](int i) { list().SetText(1, i + 1, QStringLiteral("0")); };
    hooks.status = [this](const QString &s) { ImText2_1->setText(s); };
    hooks.progress = [this](int done, int total) {
        CSMeter1->setRange(0, total);
        CSMeter1->setValue(done);
        repaint();
    };
    if (m_kindText == u"取引宅地") {
        try {
            m_lastRun = CopyViewingInfo(sourceDb(), m_targetFolder, targetDb(), rows, hooks);
        } catch (const DbError &e) {
            MsgBox(U("閲覧情報を取り込めませんでした。\n") + e.description, vbCritical);
            requestStop();
        }
    }
    workFile().gvBatchMode = 0;
    ImText2_1->clear();
    if (m_lastRun.failed > 0)
        MsgBox(QString::number(m_lastRun.failed) + U("件の事例を保存できませんでした。"), vbExclamation);
}

void SI_WizEturan::closing() {
    workFile().gvBatchMode = 0;
}

} // namespace doza
