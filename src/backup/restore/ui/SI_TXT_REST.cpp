/*
 * Builds and drives the master restore dialog, whose folder and ZIP variants differ by one flag
 * handed to the constructor. Prepare adapts the controls to the calling screen and mode, and
 * Activate completes them once, on the first show. Browse picks a source, Display loads it into
 * one of ten stacked grids, and the start button copies the check boxes into m_restore before
 * running it. The widgets are a view of m_restore, which owns the grids and the restore options,
 * so box states must be written back to it before Start and Close.
 */
#include "backup/restore/ui/SI_TXT_REST.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "backup/restore/RestoreListings.h"
#include "backup/restore/RestoreMasters.h"
#include "cases/calc/JitenPeriod.h"
#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/arealists/ui/SI_OPT_008.h"

namespace doza {

// Searches the application's widgets, hidden ones included, and answers from the first matching
// form. The combo text is preferred because it is the choice on screen; the record's value stands
// in while the combo pointer is null.
QString AreaFactorCaseKind() {
    for (QWidget *w : QApplication::allWidgets())
        if (auto *form = qobject_cast<SI_OPT_008 *>(w))
            return form->Combo1[0] ? form->Combo1[0]->currentText() : form->record().caseKind;
    return {};
}

// The zip flag goes into m_restore here, and the later steps branch on it there. The controls are
// created with neutral texts and visibility, since the caller and mode are not known until
// Prepare.
MasterRestoreForm::MasterRestoreForm(bool zip, const QString &formName, QWidget *parent)
    : RestoreFormBase(formName, parent), m_restore(zip) {
    RegisterLoadedForm(this, formName);
    setWindowTitle(U("ファイル復元"));
    resize(TwipsToPixels(11000), TwipsToPixels(7600));
    auto *root = new QVBoxLayout(this);

    Label3 = named(new QLabel(this), QStringLiteral("Label3"));
    QFont big = Label3->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    Label3->setFont(big);
    root->addWidget(Label3);

    auto *source = new QHBoxLayout;
    Label1[3] = named(new QLabel(U("復元元"), this), QStringLiteral("Label1_3"));
    FD_Path = named(new QLineEdit(this), QStringLiteral("FD_Path"));
    cmdExp[0] = named(new QToolButton(this), QStringLiteral("cmdExp_0"));
    cmdExp[0]->setText(U("…"));
    cmdExp[0]->setToolTip(U("フォルダ／ドライブの内容を表示します"));
    // Stays hidden until Activate, which shows it for the folder variant.
    cmdExp[0]->hide();
    CSCmdBtn1[5] = named(new QPushButton(U("参照"), this), QStringLiteral("CSCmdBtn1_5"));
    CSCmdBtn1[2] = named(new QPushButton(U("表示"), this), QStringLiteral("CSCmdBtn1_2"));
    source->addWidget(Label1[3]);
    source->addWidget(FD_Path, 1);
    source->addWidget(cmdExp[0]);
    source->addWidget(CSCmdBtn1[5]);
    source->addWidget(CSCmdBtn1[2]);
    root->addLayout(source);

    auto *hints = new QHBoxLayout;
    Label1[2] = named(new QLabel(this), QStringLiteral("Label1_2"));
    Label1[4] = named(new QLabel(U("※"), this), QStringLiteral("Label1_4"));
    lblFileName = named(new QLabel(this), QStringLiteral("lblFileName"));
    hints->addWidget(Label1[2], 1);
    hints->addWidget(Label1[4]);
    hints->addWidget(lblFileName);
    Label1[4]->setVisible(zip);
    lblFileName->setVisible(zip);
    root->addLayout(hints);

    auto *options = new QHBoxLayout;
    Check1[0] = named(new QCheckBox(U("位置図も復元する"), this), QStringLiteral("Check1_0"));
    Check1[1] = named(new QCheckBox(U("配分法も復元する"), this), QStringLiteral("Check1_1"));
    Label1[5] = named(new QLabel(U("表示順 ："), this), QStringLiteral("Label1_5"));
    Combo1 = named(new QComboBox(this), QStringLiteral("Combo1"));
    Label2 = named(new QLabel(U("※独自事例のみ表示"), this), QStringLiteral("Label2"));
    options->addWidget(Check1[0]);
    options->addWidget(Check1[1]);
    options->addStretch();
    options->addWidget(Label2);
    options->addWidget(Label1[5]);
    options->addWidget(Combo1);
    root->addLayout(options);

    SSPanelJAREA = named(new QWidget(this), QStringLiteral("SSPanelJAREA"));
    auto *jarea = new QHBoxLayout(SSPanelJAREA);
    Label5 = named(
        new QLabel(
            U("事例番号（国土管理番号）がある事例は、ＲＥＡ－ＮＥＴより取得し、【メインメニュー】－【ＪＡＲＥＡ授受】－"
              "【事例取込】にて取り込んでください。"),
            SSPanelJAREA),
        QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    jarea->addWidget(Label5);
    root->addWidget(SSPanelJAREA);

    auto *stack = new QWidget(this);
    auto *stackLayout = new QStackedLayout(stack);
    // With StackAll the layout does not hide the pages that are not current, so each grid's own
    // hide and setVisible calls decide what is seen.
    stackLayout->setStackingMode(QStackedLayout::StackAll);
    for (int i = 0; i < 10; ++i) {
        // The view and the model share an index: view i displays grids[i] of m_restore, which is
        // why showGrid can pick the view by gridIndex.
        vaSpread1[size_t(i)] =
            named(new SpreadWidget(stack, &m_restore.grids[size_t(i)]), QStringLiteral("vaSpread1_%1").arg(i));
        stackLayout->addWidget(vaSpread1[size_t(i)]);
        // Has to follow addWidget, because the layout shows the first widget it receives.
        vaSpread1[size_t(i)]->hide();
        watchList(vaSpread1[size_t(i)], m_restore.grids[size_t(i)]);
    }
    root->addWidget(stack, 1);

    SSPanel3 = addCommandPanel(root, QStringLiteral("SSPanel3"), U("全印On"), U("全印Oｆｆ"), U("開始(&G)"), CSCmdBtn1,
                               Text1, CSMeter1);

    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { Display(); });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] {
        // Start takes no arguments, so the options are copied from the boxes just before it runs.
        m_restore.restoreDrawings = Check1[0]->isChecked();
        m_restore.restoreAllocation = Check1[1]->isChecked();
        m_restore.Start();
    });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { Browse(); });
    connect(cmdExp[0], &QToolButton::clicked, this, [this] {
        const QString name = QStringLiteral("KAN_EXP");
        if (DispFormByName(name, {FD_Path->text()}))
            UnloadFormSafe(FindLoadedForm(name));
    });
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &order) {
        // Clearing, filling or resetting the combo in code also emits this signal; m_filling keeps
        // those changes from reordering the list.
        if (!m_filling)
            m_restore.ApplyOrder(order);
    });

    answerRuns(m_restore, Text1, CSMeter1);
    // Lets the restore logic open the same chooser as the browse button without knowing the
    // dialog.
    m_restore.browse = [this] { Browse(); };
    DisableSpinButtons(this);
}

MasterRestoreForm::~MasterRestoreForm() {
    finish();
}

void MasterRestoreForm::Disp(const QVariantList &args) {
    Prepare(args.isEmpty() ? 0 : args.first().toInt());
    exec();
}

void MasterRestoreForm::Prepare(int mode) {
    const QString caller = gszCallerName();
    // Read from the open input screen at this point and kept, because the archive prefix here and
    // in Browse depends on it.
    m_restore.areaCaseKind = AreaFactorCaseKind();
    m_restore.Prepare(mode, caller, caseStore().giCaseFileFormat);
    const RestoreMaster *master = m_restore.master;
    // Without a master for this caller, caseKind is false and the order controls are hidden.
    const bool caseKind = master && master->caseKind;
    m_filling = true;
    Combo1->clear();
    Combo1->addItems(RestoreOrders(caseKind));
    Combo1->setCurrentIndex(0);
    m_filling = false;
    Label1[5]->setVisible(caseKind);
    Combo1->setVisible(caseKind);
    const bool drawings = caller == QLatin1String("SI_S02") || caller == QLatin1String("SI_S05") ||
                          caller == QLatin1String("SI_T01") || caller == QLatin1String("SI_Z01");
    Check1[0]->setVisible(drawings);
    Check1[1]->setVisible(caller == QLatin1String("SI_T01"));
    Check1[1]->setChecked(false);
    // showGrid touches the grid at the current gridIndex and no other, so one left visible by an
    // earlier preparation has to be hidden here.
    for (SpreadWidget *w : vaSpread1)
        w->hide();
    const bool own = caller == QLatin1String("SI_T01") && m_restore.fileFormat == 1;
    SSPanelJAREA->setVisible(own);
    Label2->setVisible(own);
    if (m_restore.zip) {
        // In mode 1 the mark beside the file name is hidden, while the name pattern itself stays.
        Label1[4]->setVisible(m_restore.mode != 1);
        lblFileName->setText(ArchivePrefix(caller, m_restore.mode, m_restore.fileFormat, m_restore.areaCaseKind) +
                             U("*.zip"));
    }
    Check1[0]->setChecked(m_restore.restoreDrawings);
    Check1[1]->setChecked(m_restore.restoreAllocation);
}

void MasterRestoreForm::showEvent(QShowEvent *event) {
    // The base class handles the event first; Activate then runs on every show but does its work
    // once.
    QDialog::showEvent(event);
    Activate();
}

void MasterRestoreForm::Activate() {
    if (m_activated)
        return;
    m_activated = true;
    const bool sibling = m_restore.fileFormat == 1;
    if (!m_restore.zip) {
        // The folder variant gets its path through this callback, whereas the ZIP variant reads a
        // start folder from the settings and leaves FD_Path alone.
        PromptInsertDisk([this](const QString &text) { FD_Path->setText(text); }, DriveTxt_Read(), 1);
    } else {
        m_startFolder = ReadIni(U("SI_TXT_REST_Zip"), m_restore.archiveFolderKey());
    }
    m_restore.ReadChecks();
    // Prepare set the boxes before ReadChecks ran, so they are set again from the flags as they
    // now stand.
    Check1[0]->setChecked(m_restore.restoreDrawings);
    Check1[1]->setChecked(m_restore.restoreAllocation);
    QString title = sibling ? U(" ファイル復元(ﾍﾞｽﾄﾙ鑑定形式)") : U(" ファイル復元(ﾍﾞｽﾄﾙ形式)");
    // The ZIP variant in mode 1 replaces the general title; fileFormat 1 selects the first wording
    // of the pair.
    if (m_restore.zip && m_restore.mode == 1)
        title = sibling ? U(" 「Qv鑑定Zip」ﾌｧｲﾙ復元(ﾍﾞｽﾄﾙ形式複写＋画像＋PDF)")
                        : U(" 「Qv固定Zip」ﾌｧｲﾙ復元(ﾍﾞｽﾄﾙ形式複写＋画像＋PDF)");
    Label3->setText(title);
    cmdExp[0]->setVisible(!m_restore.zip);
    Label1[2]->setText(m_restore.zip ? U("※変更する場合は『参照』でZIPファイルを選択してください。")
                                     : U("※変更する場合は『参照』でフォルダを選択してください。"));
}

void MasterRestoreForm::Browse() {
    if (!m_restore.zip) {
        // For a folder the path is merely put into the box and the user still presses the display
        // button; a chosen archive is displayed at once.
        BrowseIntoBox(this, FD_Path);
        return;
    }
    const QString prefix =
        ArchivePrefix(m_restore.caller, m_restore.mode, m_restore.fileFormat, m_restore.areaCaseKind);
    // The filter is a run of caption and pattern pairs separated by NUL characters. A prefix of
    // ABC gives the patterns *ABC*.zip and *ABC*.LST.
    const QString pattern = U("*") + prefix + U("*.zip");
    // A cut archive is chosen by its list file.
    const QString filter = U("Zipﾌｧｲﾙ(*") + prefix + U("*.zip)") + QChar(0) + pattern + QChar(0) + U("分割ﾌｧｲﾙ(*") +
                           prefix + U("*.LST)") + QChar(0) + U("*") + prefix + U("*.LST");
    const QString chosen = chooseArchive(FD_Path->text(), filter);
    // An empty result leaves the path and the list as they were.
    if (chosen.isEmpty())
        return;
    FD_Path->setText(chosen);
    Display();
}

void MasterRestoreForm::Display() {
    m_restore.DISP_DATA(FD_Path->text());
    showGrid();
    // The combo goes back to its first entry to match the newly loaded list, with m_filling set so
    // that ApplyOrder is not called.
    m_filling = true;
    Combo1->setCurrentIndex(0);
    m_filling = false;
}

void MasterRestoreForm::showGrid() {
    vaSpread1[size_t(m_restore.gridIndex)]->setVisible(grid().MaxRows() > 0);
}

bool MasterRestoreForm::GridMouseUp(int shiftState) {
    if (shiftState == 1) {
        // A value below 1 means no starting row is kept. Nothing is ticked then, yet the release
        // still counts as handled.
        if (m_rowLeft >= 1)
            TickRowRange(grid(), m_rowLeft, m_rowEntered);
        return true;
    }
    const GridBlock b = grid().SelBlock();
    // A block may be dragged in any direction, so its corners are sorted first. Dragging from
    // column 3, row 8 to column 1, row 5 gives columns 1 to 3 and rows 5 to 8, and those four rows
    // are ticked.
    const int firstCol = std::min(b.col, b.col2), lastCol = std::max(b.col, b.col2);
    const int firstRow = std::min(b.row, b.row2), lastRow = std::max(b.row, b.row2);
    // A first column of -1 counts as covering the tick column. Columns 2 to 4 do not reach it, and
    // a block of a single row is left to the normal click handling by returning false.
    const bool overTicks = firstCol == -1 || (firstCol <= 1 && lastCol >= 1);
    if (shiftState != 0 || !overTicks || firstRow < 1 || lastRow <= firstRow)
        return false;
    TickRowRange(grid(), firstRow, lastRow);
    return true;
}

bool MasterRestoreForm::listReleased(Qt::KeyboardModifiers modifiers) {
    // Shift must be the sole modifier to give 1. Ctrl, or Ctrl with Shift, gives 2, which
    // GridMouseUp declines.
    return GridMouseUp(modifiers == Qt::ShiftModifier ? 1 : modifiers == Qt::NoModifier ? 0 : 2);
}

void MasterRestoreForm::finish() {
    // The destructor calls this while the child widgets still exist, so the boxes and the path can
    // be read. The flags must be set before Close, which receives just the path.
    m_restore.restoreDrawings = Check1[0]->isChecked();
    m_restore.restoreAllocation = Check1[1]->isChecked();
    m_restore.Close(FD_Path->text());
}

void RegisterSI_TXT_REST() {
    RegisterRestoreScreens<SI_TXT_REST, SI_TXT_REST_Zip>(QStringLiteral("SI_TXT_REST"));
}

} // namespace doza
