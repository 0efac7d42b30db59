/*
 * Shows the case analysis as a fixed table of thirteen rows and prints it. The constructor writes
 * captions and units once; Prepare stores the caller, file and kind and runs Bunseki_Start, which
 * empties the figures, reads the ticked cases from the caller's grid, has Bunseki_T01 add them up
 * and writes the result. Disp does the same and then shows the window modally, so the figures are
 * those of the moment it was opened.
 */
#include "cases/analysis/ui/KAN_JireiBunseki.h"

#include <QCloseEvent>
#include <QPagedPaintDevice>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/datalist/ListTicks.h"
#include "common/ErrorBox.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/GridPrint.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_JireiBunseki");
const QString kCaption = QStringLiteral("事例分析");

// The values are grid column numbers, counted from 1. The header and width arrays in the
// constructor are read at c - 1 and must follow the same order.
enum Col { Mark = 1, Caption, Total, Average, Unit, Count };

constexpr ToolDef kTools[] = {{"ID_戻る", "戻る"}, {"ID_印刷", "印刷(&P)"}};

// Fixed notation keeps large sums from turning into exponent form: 1234567.5 with 0 to 2 decimals
// stays in plain digits.
QString numberText(double v, int decimals) {
    return QString::number(v, 'f', decimals);
}

} // namespace

KAN_JireiBunseki::KAN_JireiBunseki(QWidget *parent)
    : QDialog(parent), m_grid(new SpreadWidget), m_toolBar(new QToolBar(this)) {
    setObjectName(kFormName);
    setWindowTitle(kCaption);
    // The calling form's list bears this same object name; tickedCases() searches below the
    // caller, not below this dialog.
    m_grid->setObjectName(QStringLiteral("vaSpread1"));
    m_toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(m_toolBar, this, kTools, [this](const QString &id) { DoBunsekiCommand(id); });

    GridModel *g = m_grid->grid();
    g->SetMaxCols(6);
    g->SetMaxRows(kCaseAnalysisRows);
    const QString headers[] = {QStringLiteral("印"),     QStringLiteral("内容"), QStringLiteral("合計"),
                               QStringLiteral("平均値"), QStringLiteral("単位"), QStringLiteral("件数")};
    // Row 0 holds the column headers; the data rows start at 1.
    for (int c = Mark; c <= Count; ++c)
        g->SetText(c, 0, headers[c - 1]);
    const std::span<const CaseAnalysisItem> items = CaseAnalysisItems();
    for (int r = 1; r <= kCaseAnalysisRows; ++r) {
        // Grid row r shows item r - 1, the same shift showTotals() uses for the totals.
        g->SetText(Caption, r, QString::fromUtf16(items[size_t(r - 1)].caption));
        g->SetText(Unit, r, QString::fromUtf16(items[size_t(r - 1)].unit));
    }
    for (int c : {Total, Average, Count})
        g->SetTypeHAlign(GridBlock(c, 1, c, kCaseAnalysisRows), 1);
    g->SetLock(GridBlock(1, 1, 6, kCaseAnalysisRows), true);
    // Widths in characters, wide enough for the longest caption and the totals on screen and on paper.
    const double widths[] = {4, 18, 16, 14, 8, 6};
    for (int c = Mark; c <= Count; ++c)
        g->SetColWidth(c, widths[c - 1]);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid, 1);
    resize(SpreadFullWidth(m_grid) + 40, 420);

    DisableSpinButtons(this);
    // Paired with ReleaseContext in closeEvent.
    m_ime.SetContext(m_grid);
}

KAN_JireiBunseki::~KAN_JireiBunseki() = default;

void KAN_JireiBunseki::Prepare(QObject *obFrm, const QString &szJireiFileName, const QString &szJireiKubun) {
    m_caller = obFrm;
    m_file = szJireiFileName;
    m_kind = szJireiKubun;
    Bunseki_Start();
}

void KAN_JireiBunseki::Disp(QObject *obFrm, const QString &szJireiFileName, const QString &szJireiKubun) {
    // The analysis runs before exec(), so the table already has its figures when the window
    // appears.
    RunGuarded([&] { Prepare(obFrm, szJireiFileName, szJireiKubun); }, szJireiFileName);
    CenterFormOnScreen(this);
    setModal(true);
    exec();
}

void KAN_JireiBunseki::Bunseki_Clear() {
    GridModel *g = m_grid->grid();
    // Captions and units are left out because only the constructor writes them; clearing them here
    // would lose them for the life of the form.
    for (int c : {Mark, Total, Average, Count})
        g->ClearText(GridBlock(c, 1, c, kCaseAnalysisRows));
}

void KAN_JireiBunseki::Bunseki_Start() {
    Bunseki_Clear();
    // For any other kind the function ends with the cleared table, so no figures of an earlier run
    // remain.
    if (m_kind == u"取引宅地")
        showTotals(Bunseki_T01(m_file, tickedCases()));
}

std::vector<CaseKey> KAN_JireiBunseki::tickedCases() const {
    std::vector<CaseKey> keys;
    // m_caller is a QPointer and turns null when the calling form is destroyed. Without a caller
    // or its grid the key list is empty, which leads to an analysis of no cases and not to an
    // error.
    const auto *list = m_caller ? m_caller->findChild<SpreadWidget *>(QStringLiteral("vaSpread1")) : nullptr;
    if (!list || !list->grid())
        return keys;
    const GridModel &g = *list->grid();
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (datalist::IsTicked(g, r))
            keys.push_back({g.GetText(2, r), Val(g.GetText(3, r))});
    return keys;
}

void KAN_JireiBunseki::showTotals(const CaseAnalysisTotals &t) {
    // Without a successful read the table stays as Bunseki_Clear left it.
    if (!t.read)
        return;
    GridModel *g = m_grid->grid();
    const std::span<const CaseAnalysisItem> items = CaseAnalysisItems();
    for (int r = 1; r <= kCaseAnalysisRows; ++r) {
        const size_t i = size_t(r - 1);
        // The total and the count appear once something was added to them, as the cells of an adding grid do.
        if (t.cases > 0)
            g->SetText(Total, r, numberText(t.total[i], items[i].decimals));
        if (t.count[i] > 0)
            g->SetText(Count, r, QString::number(t.count[i]));
        // Unlike the total and count, the average is written after every successful read. With no
        // case ticked, the row 地積 shows "0.00" as its average and nothing in the other two
        // columns.
        g->SetText(Average, r, numberText(t.average[i], items[i].decimals));
    }
}

void KAN_JireiBunseki::Bunseki_Print() {
    // Anything but OK, closing the box included, ends here before the print options are set up.
    if (MsgBox(QStringLiteral("表示されている内容を印刷します。よろしいですか？"), vbQuestion | vbOKCancel) != vbOK)
        return;
    GridPrintOptions o;
    o.jobName = kCaption;
    o.header = windowTitle() + QStringLiteral(" － ") + m_kind + QStringLiteral("/r") +
               CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    o.footer = QString();
    o.border = o.colHeaders = o.rowHeaders = o.gridLines = o.shadows = true;
    o.color = false;
    o.marginTop = o.marginBottom = 1000;
    o.marginLeft = o.marginRight = 80;
    o.usedAreaOnly = true;
    const GridModel &g = *m_grid->grid();
    PrintPagesOnPrinter(kFormName, [&](QPagedPaintDevice &device) { return PrintGrid(g, device, o); });
}

void KAN_JireiBunseki::DoBunsekiCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
    else if (id == u"ID_印刷")
        Bunseki_Print();
}

void KAN_JireiBunseki::closeEvent(QCloseEvent *event) {
    m_ime.ReleaseContext();
    event->accept();
    // Ends the exec() loop of Disp. The result is Accepted on this path whatever the user did, so
    // it carries no information for a caller.
    done(QDialog::Accepted);
}

void RegisterKAN_JireiBunseki() {
    RegisterFormFactory(kFormName, [] { return new KAN_JireiBunseki; });
}

} // namespace doza
