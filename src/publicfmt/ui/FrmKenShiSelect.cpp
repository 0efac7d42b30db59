/*
 * Shows a modal list of municipalities with a tick column and hands the ticks to the function that
 * marks the caller's case list. Open keeps a pointer to that list, and FillCityList fills m_rows
 * and the grid together, so that grid row r shows m_rows[r - 1]; MarkCasesOfCities relies on this
 * pairing when it reads the ticks back. A tick is the text "1" in column 1, "0" when cleared. The
 * cancel button, the Escape key and the window's close command all end as Rejected, without
 * touching the case list.
 */
#include "publicfmt/ui/FrmKenShiSelect.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "controls/ToolBars.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("FrmKenShiSelect");
constexpr int kCityCols = 5;

} // namespace

// Makes the dialog creatable by its form name; the factory returns a new one without a parent at
// each call.
void RegisterFrmKenShiSelect() {
    RegisterFormFactory(kFormName, [] { return new FrmKenShiSelect; });
}

FrmKenShiSelect::FrmKenShiSelect(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(kFormName);
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(U("国土交通省統一フォーマットで作成された事例をマスタに読込"));
    auto *root = new QVBoxLayout(this);
    Label1_4 = new QLabel(U("STEP 4-1 読込みたい市区町村を選択します。"), this);
    Label1_4->setObjectName(QStringLiteral("Label1_4"));
    root->addWidget(Label1_4);
    Spd = new SpreadWidget(this);
    Spd->setObjectName(QStringLiteral("Spd"));
    root->addWidget(Spd, 1);
    auto *buttons = new QHBoxLayout;
    cmdOK = new QPushButton(U("全事例適用"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    CSCmdBtn1_0 = new QPushButton(U("他人事例適用"), this);
    CSCmdBtn1_0->setObjectName(QStringLiteral("CSCmdBtn1_0"));
    cmdCancel = new QPushButton(U("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {cmdOK, CSCmdBtn1_0, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { MarkCasesOfCities(false); }); });
    connect(CSCmdBtn1_0, &QPushButton::clicked, this, [this] { RunGuarded([this] { MarkCasesOfCities(true); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    GridModel &g = list();
    g.SetMaxCols(kCityCols);
    g.SetMaxRows(0);
    // Grid columns count from 1, so element 0 is a filler that lets the column number serve as the
    // index.
    const char16_t *headers[kCityCols + 1] = {u"", u" ", u"県コード", u"県名", u"市区町村コード", u"市区町村名"};
    for (int c = 1; c <= kCityCols; ++c)
        g.SetText(c, 0, QString::fromUtf16(headers[c]));
    g.SetColWidth(1, 3);
    g.SetColWidth(2, 8);
    g.SetColWidth(3, 12);
    g.SetColWidth(4, 12);
    g.SetColWidth(5, 24);
    g.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, -1), true);
    g.SetCellType(GridBlock(2, -1, kCityCols, -1), kCellTypeStaticText);
    // Marks change by a double-click or a Shift range only, as the original list did.
    g.SetLock(GridBlock(1, -1, kCityCols, -1), true);
    connect(Spd, &SpreadWidget::DblClick, this, [this](int col, int row) { SpdDblClick(col, row); });
    // The helper gets both viewports of the list, the main and the frozen one, and works through
    // these callbacks: the row count, reading a tick, setting a tick, and whether the active cell
    // is in the tick column.
    m_range = new RowRangeTick({Spd->viewport(), Spd->frozenView()->viewport()},
                               {[this] { return list().MaxRows(); }, [this](int r) { return marked(r); },
                                [this](int r) { setMarked(r, true); }, [this] { return list().ActiveCol() == 1; }});
    // Tells the helper which row was left and which was entered; these are the two ends of a later
    // Shift range.
    connect(&g, &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { m_range->RowChanged(row, newRow); });

    resize(480, 420);
    setFixedSize(size());
    RestoreFormPosition(this);
}

// Counterpart of the constructor, which registered the form and restored its position.
FrmKenShiSelect::~FrmKenShiSelect() {
    SaveFormPosition(this);
    UnloadFormByHwnd(this);
}

GridModel &FrmKenShiSelect::list() const {
    return *Spd->grid();
}

bool FrmKenShiSelect::marked(int row) const {
    return list().GetText(1, row) == u"1";
}

void FrmKenShiSelect::setMarked(int row, bool on) {
    list().SetText(1, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// The list is kept by address and not owned, so it must stay alive until the dialog is finished
// with it.
void FrmKenShiSelect::Open(GridModel &cases, const QString &evaluator, QStringList &codes) {
    m_cases = &cases;
    m_evaluator = evaluator;
    list().SetMaxRows(0);
    FillCityList(codes);
}

void FrmKenShiSelect::Disp(QWidget *obFrm, GridModel &cases, const QString &evaluator, QStringList &codes) {
    // The dialog takes obFrm as its parent unless it has one. The flags are passed again because
    // setParent without them would clear the window flags and turn the dialog into an embedded
    // child widget.
    if (obFrm && !parentWidget())
        setParent(obFrm, windowFlags());
    Open(cases, evaluator, codes);
    exec();
}

void FrmKenShiSelect::FillCityList(QStringList &codes) {
    // The qualifier picks the free function; the plain name would find this member instead.
    m_rows = doza::FillCityList(codes);
    GridModel &g = list();
    // Redrawing is off while the rows are written and must be switched on again below.
    g.SetReDraw(false);
    g.SetMaxRows(int(m_rows.size()));
    for (int r = 1; r <= int(m_rows.size()); ++r) {
        const CityListRow &row = m_rows[size_t(r - 1)];
        g.SetText(1, r, QStringLiteral("0"));
        g.SetText(2, r, row.prefCode);
        g.SetText(3, r, row.prefName);
        g.SetText(4, r, row.cityCode);
        g.SetText(5, r, row.cityName);
    }
    g.SetReDraw(true);
}

bool FrmKenShiSelect::MarkCasesOfCities(bool othersOnly) {
    if (!m_cases)
        return false;
    // The ticks are copied into a vector parallel to m_rows: marks[0] comes from grid row 1.
    std::vector<bool> marks(m_rows.size());
    for (size_t i = 0; i < marks.size(); ++i)
        marks[i] = marked(int(i) + 1);
    // When nothing was applied the dialog stays open with its ticks, so the user can change them
    // and try again.
    if (!doza::MarkCasesOfCities(*m_cases, m_evaluator, m_rows, marks, othersOnly))
        return false;
    done(QDialog::Accepted);
    return true;
}

void FrmKenShiSelect::SpdDblClick(int col, int row) {
    // Row 0 is the heading and is left alone, as are double-clicks on the text columns.
    if (col == 1 && row >= 1 && row <= list().MaxRows())
        setMarked(row, !marked(row));
}

void FrmKenShiSelect::SpdShiftRelease() {
    m_range->Release(Qt::ShiftModifier);
}

void FrmKenShiSelect::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The focus is set at the first show only; a later show leaves it where it was.
    if (!m_activated) {
        m_activated = true;
        SetFocusPair(this, Spd);
    }
}

void FrmKenShiSelect::closeEvent(QCloseEvent *event) {
    // The window's close command only hides the dialog, as キャンセル does.
    event->ignore();
    // done hides the dialog, sets the result and lets exec return; with the event ignored, the
    // default close handling does not run.
    done(QDialog::Rejected);
}

void FrmKenShiSelect::reject() {
    done(QDialog::Rejected);
}

} // namespace doza
