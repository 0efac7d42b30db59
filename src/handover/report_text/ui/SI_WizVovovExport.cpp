/*
 * Lets the user tick lots in a list and writes the ticked ones to a text file through
 * ExportAppraisalReports. Disp reads the title data, shows the window and then fills the list; the
 * title values read there are also the ones the export uses. The grid model `lots` is shared by
 * the list widget, the tick handling and the export. During a run window events are still
 * processed, so m_running makes the buttons, tools, ticks and closing refuse to act until the run
 * has ended.
 */
#include "handover/report_text/ui/SI_WizVovovExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/report_text/ExportRun.h"
#include "handover/ui/EnterFocus.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza {

// The hub opens this screen by the same text written as a literal, so the two must be changed
// together.
const QString SI_WizVovovExport::kFormName = QStringLiteral("SI_WizVovovExport");

namespace {

const ToolDef kTools[] = {{"ID_戻る", "戻る"}, {"ID_全ON", "全ON"}, {"ID_全OFF", "全OFF"}};

// Captions of the list's columns (none over the unused and hidden ones).
struct Heading {
    int col;
    const char *text;
    // Passed to SetColWidth as it stands, in the grid's own unit and not in pixels.
    double width;
};
const Heading kHeadings[] = {
    {export_list::kTick, "印", 3},
    {export_list::kLotNo, "主要標準宅地", 10},
    {export_list::kLabel, "主要標準宅地番号", 14},
    {export_list::kUseNo, "", 4},
    {export_list::kUse, "用途区分", 12},
    {export_list::kLocation, "所在及び地番", 24},
    {export_list::kArea, "地積(㎡)", 10},
    {export_list::kOrder, "親子ｺｰﾄﾞ", 8},
    {export_list::kParentLotNo, "親要標準宅地", 10},
    {export_list::kShikuNo, "市区町村№", 8},
    {export_list::kShiku, "市区町村名", 12},
    {export_list::kAppraiserNo, "担当鑑定士№", 8},
    {export_list::kAppraiser, "担当鑑定士", 12},
};

// Title values are shown in line edits that cannot be typed into; InitExportScreen sets their
// texts.
QLineEdit *readOnlyBox(QWidget *parent, const QString &name, int widthPx) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFixedWidth(widthPx);
    return box;
}

} // namespace

void RegisterSI_WizVovovExport() {
    RegisterFormFactory(SI_WizVovovExport::kFormName, [] { return new SI_WizVovovExport; });
}

// build() comes first because the later steps work on what it creates: DisableSpinButtons goes
// through the finished form, and the spread helper is attached to a grid that already has its
// columns.
SI_WizVovovExport::SI_WizVovovExport(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("固定資産評価書フォーマット出力"));
    build();
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
    spread.StartObject(&lots);
}

// Ends what StartObject began in the constructor. Members are destroyed after this body, so `lots`
// still exists here.
SI_WizVovovExport::~SI_WizVovovExport() {
    spread.EndObject();
}

void SI_WizVovovExport::build() {
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { ExportToolbarCommand(id); });
    box->addWidget(SSActiveToolBars1);

    auto *title = new QLabel(QStringLiteral("Ｑｖ標準書式　TXT出力"), this);
    title->setObjectName(QStringLiteral("SSTitlePanel"));
    title->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    box->addWidget(title);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("SSPanel1_0"));
    auto *inner = new QVBoxLayout(panel);
    auto *titleRow = new QHBoxLayout;
    const auto label = [&](const char *text) { titleRow->addWidget(new QLabel(QString::fromUtf8(text), panel)); };
    label("鑑定評価員：");
    titleRow->addWidget(ImText1[0] = readOnlyBox(panel, QStringLiteral("ImText1_0"), 140));
    label("価格時点");
    titleRow->addWidget(ImText1[1] = readOnlyBox(panel, QStringLiteral("ImText1_1"), 60));
    titleRow->addWidget(ImNumber1[0] = readOnlyBox(panel, QStringLiteral("ImNumber1_0"), 40));
    label("市区町村コード：");
    titleRow->addWidget(ImNumber1[1] = readOnlyBox(panel, QStringLiteral("ImNumber1_1"), 50));
    label("市区町村名：");
    titleRow->addWidget(ImText1[3] = readOnlyBox(panel, QStringLiteral("ImText1_3"), 120));
    label("評価員番号：");
    titleRow->addWidget(ImNumber1[2] = readOnlyBox(panel, QStringLiteral("ImNumber1_2"), 70));
    titleRow->addStretch();
    inner->addLayout(titleRow);

    auto *optionRow = new QHBoxLayout;
    Check1[0] = new QCheckBox(QStringLiteral("１行目にフィールド名を出力する"), panel);
    Check1[0]->setObjectName(QStringLiteral("Check1_0"));
    optionRow->addWidget(Check1[0]);
    Command1[2] = new QPushButton(QStringLiteral("TXT出力開始"), panel);
    Command1[2]->setObjectName(QStringLiteral("Command1_2"));
    optionRow->addWidget(Command1[2]);
    auto *hint = new QLabel(QStringLiteral("QvSI_TAKU_xxxx市区町村名yyyymmddhhmm.txt"), panel);
    hint->setObjectName(QStringLiteral("Label5"));
    optionRow->addWidget(hint);
    auto *hint2 = new QLabel(QStringLiteral("※ ファイル名には、表題入力の市区町村＋日付が入ります。"), panel);
    hint2->setObjectName(QStringLiteral("Label2"));
    hint2->setWordWrap(true);
    optionRow->addWidget(hint2);
    optionRow->addStretch();
    imNumber2 = new QLineEdit(panel);
    imNumber2->setObjectName(QStringLiteral("imNumber2"));
    // Limits what can be typed, but an empty box or a number beyond the last column still gets
    // through; Command1_Click checks the resulting column itself.
    imNumber2->setValidator(new QIntValidator(0, 99999, imNumber2));
    imNumber2->setAlignment(Qt::AlignRight);
    imNumber2->setFixedWidth(60);
    imNumber2->setToolTip(QStringLiteral("ジャンプする列番号"));
    // Sends the box's key events through eventFilter, where Enter moves on to the jump button.
    imNumber2->installEventFilter(this);
    optionRow->addWidget(imNumber2);
    Command1[3] = new QPushButton(QStringLiteral("ジャンプ"), panel);
    Command1[3]->setObjectName(QStringLiteral("Command1_3"));
    optionRow->addWidget(Command1[3]);
    inner->addLayout(optionRow);
    // Only the start (2) and jump (3) buttons exist. The loop number is captured by value, so each
    // button reports its own index.
    for (int i : {2, 3}) {
        Command1[size_t(i)]->setAutoDefault(false);
        connect(Command1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { RunGuarded([&] { Command1_Click(i); }); });
    }

    // The columns are set on the model before the widget that displays it is made. Code elsewhere
    // in this form works on `lots` and not on the widget.
    setUpGrid();
    ssHyotaku = new SpreadWidget(panel, &lots);
    ssHyotaku->setObjectName(QStringLiteral("ssHyotaku"));
    connect(ssHyotaku, &SpreadWidget::Click, this, [this](int col, int row) { GridClicked(col, row); });
    inner->addWidget(ssHyotaku, 1);
    box->addWidget(panel, 1);

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("SSPanel2"));
    auto *line = new QHBoxLayout(bottom);
    ImText2_1 = new QLabel(bottom);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    // The empty-list hint is two sentences long: on a narrow screen it wraps instead of widening the screen.
    ImText2_1->setWordWrap(true);
    CSMeter1 = new QProgressBar(bottom);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setTextVisible(false);
    line->addWidget(ImText2_1, 1);
    line->addWidget(CSMeter1, 1);
    box->addWidget(bottom);
}

void SI_WizVovovExport::setUpGrid() {
    lots.SetMaxCols(export_list::kColumns);
    // There are no rows yet, so cell type, centring and lock are given for whole columns with
    // kGridAll and not row by row.
    lots.SetMaxRows(0);
    lots.SetColHeaderDisplay(0);
    for (const Heading &h : kHeadings) {
        lots.SetText(h.col, 0, QString::fromUtf8(h.text));
        lots.SetColWidth(h.col, h.width);
    }
    // The key parts, the unused column and the abbreviation stay hidden; the label shows the lot.
    for (int c : {export_list::kLotNo, export_list::kLotNo1, export_list::kLotNo2, 5, export_list::kAbbrev,
                  export_list::kParentLotNo1, export_list::kParentLotNo2})
        lots.SetColHidden(c, true);
    lots.SetCellType(GridBlock(export_list::kTick, kGridAll), kCellTypeCheckBox);
    lots.SetTypeCheckCenter(GridBlock(export_list::kTick, kGridAll), true);
    // A tick changes by a click on its cell (GridClicked); nothing is typed into the list.
    lots.SetLock(GridBlock(1, kGridAll, export_list::kColumns, kGridAll), true);
    lots.SetProtect(true);
}

// The title is read before the window appears and the list is filled after it, because
// DATA_HyotakuNo needs the municipality in m_title. Without arguments the caller is null.
void SI_WizVovovExport::Disp(const QVariantList &args) {
    m_caller = args.isEmpty() ? nullptr : args.first().value<QObject *>();
    InitExportScreen();
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->showMaximized();
    show();
    FormFrame(this)->raise();
    DATA_HyotakuNo();
}

void SI_WizVovovExport::InitExportScreen() {
    m_prefCode = int(defaultInfo().gaSetteiPrefCode[0]);
    // Kept for as long as the screen is open: the list and the export both use this reading, so
    // they agree on the municipality.
    m_title = ReadExportTitle();
    ImText1[1]->setText(m_title.priceEra);
    // A year or municipality number of 0 means not set and is shown as an empty box, not as "0".
    ImNumber1[0]->setText(m_title.priceYear != 0 ? CStr(m_title.priceYear) : QString());
    ImNumber1[1]->setText(m_title.shikuNo != 0 ? CStr(m_title.shikuNo) : QString());
    ImText1[3]->setText(m_title.shiku);
    ImText1[0]->setText(m_title.appraiser);
    // Drops the rows of an earlier Disp, so that no old ticks are left before the list is filled
    // again.
    lots.SetMaxRows(0);
    ImText2_1->clear();
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
}

void SI_WizVovovExport::DATA_HyotakuNo() {
    FillExportLotList(lots, m_title.shikuNo, m_title.shiku);
    // An empty list says why, in the status line, until a run uses the line.
    if (lots.MaxRows() == 0)
        ImText2_1->setText(QString(ExportEmptyListHint()).replace(QStringLiteral("\r\n"), QString()));
}

void SI_WizVovovExport::Command1_Click(int index) {
    // A click can still be delivered while a run processes events; this keeps a second run from
    // starting inside the first.
    if (m_running)
        return;
    if (index == 2) {
        if (CountTickedLots(lots) == 0) {
            const QString tick = QStringLiteral("出力したいデータの印欄に、チェックを入れてください。");
            // With an empty list, asking for a tick would not help, so the reason for the empty
            // list is added below the request.
            MsgBox(lots.MaxRows() == 0 ? tick + QStringLiteral("\r\n\r\n") + ExportEmptyListHint() : tick,
                   vbInformation);
            return;
        }
        runExport();
    } else if (index == 3) {
        // The number typed is two less than the grid column: 1 leads to column 3, and an empty box
        // counts as 0 and leads to column 2. A target past the last column is ignored without a
        // message.
        const int target = int(Val(imNumber2->text())) + 2;
        if (target < 1 || target > lots.MaxCols())
            return;
        // The row stays as it is, so a jump moves only sideways.
        lots.SetActiveCell(target, lots.ActiveRow());
        lots.ShowCell(target, lots.ActiveRow());
    }
}

void SI_WizVovovExport::runExport() {
    // Set before anything else, as the handlers test this flag and not the enabled state of the
    // buttons.
    m_running = true;
    // One run at a time: the start, the jump and the tools wait while the run lets window events through.
    for (QWidget *w : {static_cast<QWidget *>(Command1[2]), static_cast<QWidget *>(Command1[3]),
                       static_cast<QWidget *>(SSActiveToolBars1)})
        w->setEnabled(false);
    // Undoes the lock in its destructor, so the screen becomes usable again when the export throws
    // as well as when it returns.
    struct Restore {
        SI_WizVovovExport *form;
        ~Restore() {
            for (QWidget *w : {static_cast<QWidget *>(form->Command1[2]), static_cast<QWidget *>(form->Command1[3]),
                               static_cast<QWidget *>(form->SSActiveToolBars1)})
                w->setEnabled(true);
            // After a normal run the busy callback has already taken the wait cursor off and
            // nothing is left to do; after an exception the cursor may still be set, and one level
            // is removed.
            if (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
            form->m_running = false;
        }
    } restore{this};

    // Declared after the restore object and so destroyed before it. The callbacks capture this
    // form, which therefore has to outlive the run.
    ExportRunContext ctx;
    ctx.lots = &lots;
    ctx.namesLine = Check1[0]->isChecked();
    ctx.prefCode = m_prefCode;
    ctx.shikuNo = m_title.shikuNo;
    ctx.shiku = m_title.shiku;
    ctx.chooseFile = [this](const QString &startFolder, const QString &proposed) {
        QString start = startFolder;
        QString title;
        const QChar nul(0);
        // Label and pattern alternate, separated by NUL characters. The separator is joined in as
        // a QChar, since a NUL inside a plain string literal is easily lost.
        const QString filter = QStringLiteral("テキスト ファイル (*.txt)") + nul + QStringLiteral("*.txt") + nul +
                               QStringLiteral("すべてのファイル(*.*)") + nul + QStringLiteral("*.*");
        return SaveFileDialog(this, filter, start, title, proposed);
    };
    ctx.status = [this](const QString &text) { ImText2_1->setText(text); };
    ctx.meter = [this](int value, int maximum) {
        // A progress bar with the range 0 to 0 shows an endless busy animation in Qt. With a
        // maximum of 0 the range becomes 0 to 1, so the bar is simply empty.
        CSMeter1->setRange(0, std::max(maximum, 1));
        CSMeter1->setValue(value);
    };
    // Keeps the window painting during the run, but also lets clicks and close requests in; the
    // m_running tests in the handlers exist for this.
    ctx.yield = [] { QCoreApplication::processEvents(); };
    // Override cursors form a stack, so each switching on needs one switching off; the test keeps
    // from removing one that is not there.
    ctx.busy = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    ctx.explore = [this](const QString &folder) { ExploreFolder(this, folder); };
    ExportAppraisalReports(ctx);
}

void SI_WizVovovExport::ExportToolbarCommand(const QString &id) {
    // The toolbar is disabled during a run; this test also covers a command that arrives in
    // another way.
    if (m_running)
        return;
    if (id == QStringLiteral("ID_戻る"))
        close();
    else if (id == QStringLiteral("ID_全ON"))
        Grid_CheckColumn(lots, 1, export_list::kTick);
    else if (id == QStringLiteral("ID_全OFF"))
        Grid_CheckColumn(lots, 2, export_list::kTick);
}

// Turns the tick over by writing "1" or "0" as the cell's text, since the locked cells do not
// change by themselves. Row 0 holds the headings and is left out, and during a run the ticks stay
// as the export found them.
void SI_WizVovovExport::GridClicked(int col, int row) {
    if (m_running || col != export_list::kTick || row < 1 || row > lots.MaxRows())
        return;
    lots.SetText(col, row, IsListRowTicked(lots, row, col) ? QStringLiteral("0") : QStringLiteral("1"));
}

// Only Enter in the column box is used up here; all other events go on to QWidget.
bool SI_WizVovovExport::eventFilter(QObject *watched, QEvent *event) {
    if (MoveFocusOnEnter(watched, event, imNumber2, Command1[3]))
        return true;
    return QWidget::eventFilter(watched, event);
}

void SI_WizVovovExport::closeEvent(QCloseEvent *event) {
    // A run in progress holds its file open: the window stays until it ends.
    if (m_running) {
        // Returning before UnloadClosingForm matters: the request can come from inside the run's
        // own event processing, while the export still uses this form and its grid.
        event->ignore();
        return;
    }
    UnloadClosingForm(this, event);
}

} // namespace doza
