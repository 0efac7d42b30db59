/*
 * Shows the duplicate-use list in a grid and prints it. Disp stores the caller, empties the grid
 * and opens the window modally; the show event then runs Form_Activate, which reads the list
 * through Jufuku_List, but only for a caller named SI_06. The print button depends on the row
 * count and is set again after each fill. Nothing entered in the grid is written back to a
 * database.
 */
#include "cases/analysis/ui/KAN_JufukuLIST.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "cases/analysis/DuplicateUse.h"
#include "common/ErrorBox.h"
#include "controls/FocusOrder.h"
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

const QString kFormName = QStringLiteral("KAN_JufukuLIST");

// Grid column numbers counted from 1. kColumns is read at c - 1, so a new column needs its entry
// at the same place in both, and the last enumerator must remain the highest because kCols is
// taken from it.
enum Col {
    Mark = 1,
    CaseKanri1,
    CaseKanri2,
    CaseNoText,
    CaseNo,
    CardKanri1,
    CardKanri2,
    LotNo,
    LotNo1,
    LotNo2,
    Appraiser
};
constexpr int kCols = Appraiser;

// One column's layout. The length limits typing in text columns only; for number columns the
// constructor does not read it and uses a fixed range of ±999999, which is six digits.
struct ColumnDef {
    const char16_t *header;
    int type;
    int length;   // text: its longest; number: its digits
    double width; // characters
};
constexpr ColumnDef kColumns[kCols] = {
    {u"印", kCellTypeCheckBox, 0, 3},       {u"賃貸事例　管理", kCellTypeEdit, 40, 16},
    {u"番号", kCellTypeFloat, 6, 7},        {u"事　　例", kCellTypeEdit, 20, 12},
    {u"番号", kCellTypeFloat, 6, 7},        {u"直接法　管理", kCellTypeEdit, 40, 14},
    {u"番号", kCellTypeFloat, 6, 7},        {u"宅地番号", kCellTypeEdit, 20, 10},
    {u"区分", kCellTypeFloat, 6, 6},        {u"連番", kCellTypeFloat, 6, 6},
    {u"評価員番号", kCellTypeEdit, 20, 11},
};

} // namespace

KAN_JufukuLIST::KAN_JufukuLIST(QWidget *parent)
    : QDialog(parent), m_grid(new SpreadWidget), m_print(new QPushButton(QStringLiteral("印刷"))),
      m_close(new QPushButton(QStringLiteral("閉じる"))) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("リスト"));
    m_grid->setObjectName(QStringLiteral("vaSpread2"));
    m_print->setObjectName(QStringLiteral("CSCmdBtn1_7"));
    m_close->setObjectName(QStringLiteral("CSCmdBtn1_0"));

    GridModel *g = m_grid->grid();
    g->SetMaxCols(kCols);
    // The list starts without rows; fill() sets the row count to the number of lines found.
    g->SetMaxRows(0);
    for (int c = 1; c <= kCols; ++c) {
        const ColumnDef &d = kColumns[c - 1];
        // The block names the column without a particular row, so type, limits and lock are given
        // once here and fill() writes nothing but texts.
        const GridBlock column(c, -1);
        g->SetText(c, 0, QString::fromUtf16(d.header));
        g->SetCellType(column, d.type);
        if (d.type == kCellTypeEdit) {
            g->SetTypeMaxEditLen(column, d.length);
        } else if (d.type == kCellTypeFloat) {
            g->SetTypeFloatDecimalPlaces(column, 0);
            g->SetTypeFloatMax(column, 999999);
            g->SetTypeFloatMin(column, -999999);
        }
        // The tick column is the one column left open to input; its ticks are not read by fill()
        // or print().
        if (c != Mark)
            g->SetLock(column, true);
        g->SetColWidth(c, d.width);
    }

    auto *heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("同一採用事例")));
    heading->addWidget(new QLabel(QStringLiteral("（賃貸事例）")));
    heading->addStretch(1);
    auto *bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("sspBottom"));
    auto *buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(m_grid, 1);
    layout->addWidget(bottom);
    // The window follows the column widths but stops at 1200 pixels; wider contents have to be
    // scrolled.
    resize(std::min(SpreadFullWidth(m_grid) + 60, 1200), 560);

    // The buttons go through CSCmdBtn1Click with the same numbers that CSCmdBtn1() and the object
    // names use, so a click and a call from code take one path.
    connect(m_print, &QPushButton::clicked, this, [this] { CSCmdBtn1Click(7); });
    connect(m_close, &QPushButton::clicked, this, [this] { CSCmdBtn1Click(0); });
    DisableSpinButtons(this);
}

KAN_JufukuLIST::~KAN_JufukuLIST() = default;

// Returns null for an index other than 7 and 0, so a caller has to test the result.
QPushButton *KAN_JufukuLIST::CSCmdBtn1(int index) const {
    return index == 7 ? m_print : index == 0 ? m_close : nullptr;
}

void KAN_JufukuLIST::Prepare(QObject *caller) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_caller = caller;
    clearList();
    // Printing stays off until Form_Activate has counted the rows.
    m_print->setEnabled(false);
    QGuiApplication::restoreOverrideCursor();
}

void KAN_JufukuLIST::Disp(QObject *caller) {
    Prepare(caller);
    // Prepare has to come first: exec() triggers the show event, and Form_Activate decides by the
    // stored caller whether to fill the list.
    CenterFormOnScreen(this);
    setModal(true);
    exec();
}

void KAN_JufukuLIST::clearList() {
    m_grid->grid()->SetMaxRows(0);
}

void KAN_JufukuLIST::showEvent(QShowEvent *event) {
    // The fill hangs on the show event, so each showing reads the databases afresh. Qt also sends
    // this event when a minimised window is restored.
    QDialog::showEvent(event);
    Form_Activate();
}

void KAN_JufukuLIST::Form_Activate() {
    clearList();
    GridModel *g = m_grid->grid();
    g->SetReDraw(false);
    // The comparison ignores case, so "si_06" passes too. A caller that is null, or was destroyed
    // since Prepare, leaves the list empty and gives no message.
    if (m_caller && m_caller->objectName().compare(QStringLiteral("SI_06"), Qt::CaseInsensitive) == 0)
        RunGuarded([this] { fill(); });
    // Redrawing was switched off so that the rows do not appear one by one; it has to come back on
    // for an empty list as well.
    g->SetReDraw(true);
    m_print->setEnabled(g->MaxRows() > 0);
}

void KAN_JufukuLIST::fill() {
    // Read in full before the grid is touched: if a database failure ends the call here, the grid
    // keeps the zero rows set by clearList().
    const DuplicateUseList list = Jufuku_List();
    GridModel *g = m_grid->grid();
    g->SetMaxRows(int(list.rows.size()));
    int r = 0;
    for (const DuplicateUseRow &row : list.rows) {
        ++r;
        // Later rows of the same case leave these four cells blank. A case adopted by three cards
        // fills them on its first row and shows only card, site and appraiser on the next two.
        if (row.caseShown) {
            g->SetText(CaseKanri1, r, row.caseKanri1);
            g->SetText(CaseKanri2, r, CStr(row.caseKanri2));
            g->SetText(CaseNoText, r, row.caseNoText);
            g->SetText(CaseNo, r, CStr(row.caseNo));
        }
        g->SetText(CardKanri1, r, row.cardKanri1);
        g->SetText(CardKanri2, r, CStr(row.cardKanri2));
        g->SetText(LotNo, r, row.lotNo);
        g->SetText(LotNo1, r, CStr(row.lotNo1));
        g->SetText(LotNo2, r, CStr(row.lotNo2));
        g->SetText(Appraiser, r, CStr(row.appraiserNo));
    }
    // An empty list gives the message also when the register or SI_06.MDB is missing, since the
    // flag covers the direct-method database alone.
    if (list.rows.empty() && !list.noDirectCases)
        MsgBox(QStringLiteral("重複採用事例はありません！"), vbInformation);
}

void KAN_JufukuLIST::print() {
    const GridModel &g = *m_grid->grid();
    // The button is disabled for an empty list, but CSCmdBtn1Click(7) can be called from code, so
    // the row count is tested again.
    if (g.MaxRows() < 1) {
        MsgBox(QStringLiteral("印刷する内容はありません！"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("リストを印刷しても良いですか？"), vbQuestion | vbYesNo) != vbYes)
        return;
    GridPrintOptions o;
    o.jobName = QStringLiteral("重複採用事例リスト");
    o.header = QStringLiteral("/r") + CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    o.footer = QString();
    // The widths in kColumns add up to 98 characters across eleven columns, which landscape paper
    // gives more room for.
    o.landscape = true;
    o.border = o.colHeaders = o.rowHeaders = o.gridLines = o.shadows = true;
    o.color = false;
    o.marginTop = o.marginBottom = 1000;
    o.marginLeft = 500;
    o.marginRight = 720;
    o.usedAreaOnly = true;
    PrintPagesOnPrinter(kFormName, [&](QPagedPaintDevice &device) { return PrintGrid(g, device, o); });
}

void KAN_JufukuLIST::CSCmdBtn1Click(int index) {
    if (index == 7)
        print();
    else if (index == 0)
        close();
}

void RegisterKAN_JufukuLIST() {
    // Each call of the factory makes a new form without a parent; the caller reaches the form
    // later through Disp, not through the constructor.
    RegisterFormFactory(kFormName, [] { return new KAN_JufukuLIST; });
}

} // namespace doza
