/*
 * Shows a maximized list of lots with check cells and sends the ticked layouts to the printer, the
 * preview or a PDF file. The areadifflist functions do the work on the grid model that the form
 * owns; toolbar, buttons and grid clicks only pass on what to do. Disp has to run after
 * construction, since it loads the settings and then the list. During a print run m_progress links
 * both sides: its running flag holds back tools, a second run and closing, and its repaint hook
 * brings the state onto the screen.
 */
#include "reports/arealists/ui/SI_OPT_003.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/arealists/AreaDiffList.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"
#include "settings/SettingsLoader.h"

namespace doza {

const QString SI_OPT_003::kFormName = QStringLiteral("SI_OPT_003");

namespace {

// RunTool compares these ids as text, so a new tool needs a branch there or its click does
// nothing.
constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_全ON", "全ON"},
    {"ID_全OFF", "全OFF"},
    {"ID_印刷設定", "印刷設定"},
    {"ID_プリンターの設定", "プリンターの設定"},
    {"ID_印刷", "印刷"},
    {"ID_プレビュー", "プレビュー"},
    {"ID_PDF出力", "PDF出力"},
};

} // namespace

SI_OPT_003::SI_OPT_003(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("地域格差内訳一覧表"));
    // A child of the form, which deletes it. It exists before build() because the spread widget is
    // created on it.
    m_grid = new GridModel(this);
    areadifflist::SetUpGrid(*m_grid);
    build();
    DisableSpinButtons(this);
    move(0, 0);
    setWindowState(windowState() | Qt::WindowMaximized);
    m_progress.repaint = [this] { showProgress(); };
    RegisterLoadedForm(this, kFormName);
}

SI_OPT_003::~SI_OPT_003() {
    // The hook captures this form, so it is dropped before the members go.
    m_progress.repaint = nullptr;
}

void SI_OPT_003::build() {
    auto *top = new QVBoxLayout(this);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { RunTool(id); });
    top->addWidget(SSActiveToolBars1);

    auto *titlePanel = new QWidget(this);
    titlePanel->setObjectName(QStringLiteral("SSTitlePanel"));
    auto *titleRow = new QHBoxLayout(titlePanel);
    Label3 = new QLabel(QStringLiteral("地域格差内訳一覧表"), titlePanel);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont bold = Label3->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    Label3->setFont(bold);
    titleRow->addWidget(Label3);
    titleRow->addStretch();
    top->addWidget(titlePanel);

    auto *buttons = new QHBoxLayout;
    // The numbers serve three purposes: object name, key in CSCmdBtn1 and argument of
    // CommandClick.
    for (const auto &[index, caption] : {std::pair{4, "選択列On"}, std::pair{5, "選択列OFF"}}) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(index));
        // The index is copied into the lambda because the loop variable is gone by the time of a
        // click.
        connect(b, &QPushButton::clicked, this, [this, i = index] { RunGuarded([&] { CommandClick(i); }); });
        CSCmdBtn1[index] = b;
        buttons->addWidget(b);
    }
    Label2 = new QLabel(QStringLiteral("[選択ON／選択OFF]：現在選択されている列（複数可）をON／OFFします"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    buttons->addWidget(Label2, 1);
    top->addLayout(buttons);

    vaSpread1 = new SpreadWidget(this, m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    connect(vaSpread1, &SpreadWidget::Click, this,
            [this](int col, int row) { RunGuarded([&] { GridClick(col, row); }); });
    top->addWidget(vaSpread1, 1);

    auto *status = new QHBoxLayout;
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setToolTip(QStringLiteral("処理状況"));
    status->addWidget(Text1, 3);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setFormat(QStringLiteral("%p%"));
    // A range of 0 to 0 would make Qt show a moving busy bar, hence 0 to 1 while idle.
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    status->addWidget(CSMeter1, 1);
    top->addLayout(status);
}

void SI_OPT_003::Disp() {
    show();
    LoadSettings();
    LOAD_DATA();
    m_grid->SetActiveCell(1, 1);
    Text1->clear();
}

void SI_OPT_003::LOAD_DATA() {
    areadifflist::LoadData(*m_grid);
}

void SI_OPT_003::PRN_MAIN(int mode) {
    // Repeated here although RunTool tests it too, since this method can be called directly.
    if (m_progress.running)
        return;
    areadifflist::PrintTicked(*m_grid, mode, kFormName, m_progress);
}

void SI_OPT_003::showProgress() {
    Text1->setText(m_progress.status);
    // Keeps the meter valid: a maximum of 0 becomes 1, and a value of 7 with a maximum of 5 is
    // shown as 5, where Qt would ignore a value outside the range.
    CSMeter1->setRange(0, std::max(1, m_progress.meterMax));
    CSMeter1->setValue(std::min(m_progress.meterValue, CSMeter1->maximum()));
    repaint();
    // Lets painting go on during the run, while clicks and keys wait. Other events still arrive,
    // which is one reason for the tests of the running flag.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void SI_OPT_003::RunTool(const QString &id) {
    if (m_progress.running)
        return;
    using namespace areadifflist;
    if (id == QStringLiteral("ID_印刷設定")) {
        PrinterOpt options(this);
        options.Disp(kFormName);
    } else if (id == QStringLiteral("ID_プリンターの設定")) {
        ShowPrinterDialog(this);
    } else if (id == QStringLiteral("ID_印刷")) {
        PRN_MAIN(kPrintPrinter);
    } else if (id == QStringLiteral("ID_プレビュー")) {
        PRN_MAIN(kPrintPreview);
    } else if (id == QStringLiteral("ID_PDF出力")) {
        const QString path = SavePdfDialog(this);
        // Set before the run because PRN_MAIN receives only the mode. A cancelled dialog gives an
        // empty path and nothing is printed.
        printJob().gszPdfPath = path;
        if (!path.isEmpty())
            PRN_MAIN(kPrintPdf);
    } else if (id == QStringLiteral("ID_全ON") || id == QStringLiteral("ID_全OFF")) {
        SetChecks(*m_grid, 1, m_grid->MaxRows(), kFirstCheck, kLastCheck, id == QStringLiteral("ID_全ON"));
    } else if (id == QStringLiteral("ID_戻る")) {
        close();
    }
}

void SI_OPT_003::GridClick(int col, int row) {
    areadifflist::ClickCell(*m_grid, col, row);
}

void SI_OPT_003::CommandClick(int index) {
    if (index != 4 && index != 5)
        return;
    // Only the columns of the selection count; the rows are the whole list. A drag from column 6
    // back to 3 is ordered to 3 to 6, and a selection of whole rows covers the full width.
    const GridBlock sel = m_grid->SelBlock();
    const int first = sel.col == kGridAll ? 1 : std::min(sel.col, sel.col2);
    const int last = sel.col == kGridAll ? m_grid->MaxCols() : std::max(sel.col, sel.col2);
    areadifflist::SetChecks(*m_grid, 1, m_grid->MaxRows(), first, last, index == 4);
}

void SI_OPT_003::closeEvent(QCloseEvent *event) {
    // The run is still using the grid and the progress record, so the form must stay until it
    // ends.
    if (m_progress.running) {
        event->ignore();
        return;
    }
    UnloadClosingForm(this, event);
    RunReturnToMenu(kFormName);
}

void RegisterSI_OPT_003() {
    RegisterFormFactory(SI_OPT_003::kFormName, [] { return new SI_OPT_003; });
}

} // namespace doza
