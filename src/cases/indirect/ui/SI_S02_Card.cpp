// The widgets of the indirect-method card: the inputs of the eight sections, the two grids and the notes.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/indirect/IndirectGrids.h"
#include "cases/indirect/IndirectInputs.h"
#include "cases/indirect/ui/SI_S02.h"
#include "cases/ui/CardFormBinder.h"
#include "controls/FocusOrder.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

constexpr int kIncomeRows = 8;
constexpr int kIncomeCols = 13;
constexpr int kHoseiRows = 12;
constexpr int kHoseiCols = 5;

// A grid at the foot of its section, spanning the section's columns.
SpreadWidget *placeGrid(QGridLayout *layout, QWidget *section, GridModel *model, const char *name, int heightTwips) {
    auto *view = new SpreadWidget(section, model);
    view->setObjectName(QString::fromLatin1(name));
    view->setMinimumHeight(TwipsToPixels(heightTwips));
    if (layout)
        layout->addWidget(view, layout->rowCount(), 0, 1, qMax(1, layout->columnCount()));
    return view;
}

} // namespace

void SI_S02::buildCard() {
    binder().addInputs(
        kS02Inputs, [this](int s) { return sectionLayout(s); }, 3);
    // The caption panel of 土地の種別 is that input's caption.
    binder().captionFrom({QStringLiteral("MsgPanel_S02_1"), 6}, {QStringLiteral("ImT_S02_1"), 10});
    card().setText(QStringLiteral("MsgPanel_S02_1"), 6, QStringLiteral("土地の種別"));
    buildGrids();
    buildNotes();
    buildBottomPanel();
    connectButtons();
}

// Below the sections: the key line and the income price line.
void SI_S02::buildBottomPanel() {
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("SSPanelBottom"));
    auto *row = new QHBoxLayout(bottom);
    for (const char *name : {"ImText2", "Label5"}) {
        auto *label = new QLabel(bottom);
        label->setObjectName(QString::fromLatin1(name) + QStringLiteral("_0"));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(label, 1);
        binder().bind({QString::fromLatin1(name), 0}, label);
    }
    if (auto *top = qobject_cast<QVBoxLayout *>(layout()))
        top->addWidget(bottom);
}

void SI_S02::buildGrids() {
    m_incomeGrid = std::make_unique<GridModel>();
    m_incomeGrid->SetMaxCols(kIncomeCols);
    m_incomeGrid->SetMaxRows(kIncomeRows);
    for (int c = 1; c <= kIncomeCols; ++c)
        m_incomeGrid->SetText(c, 0, QString::fromUtf8(kS02IncomeHeadings[size_t(c - 1)]));
    // 基準階 is a tick of each let floor ("1" or "0"), not a text: a stored 0 shows as an empty box.
    m_incomeGrid->SetCellType(GridBlock(1, 1, 1, kIncomeRows - 1), kCellTypeCheckBox);
    vaSpread_S02_4 = placeGrid(sectionLayout(3), section(3), m_incomeGrid.get(), kS02IncomeGrid, 3000);
    vaSpread_S02_4->lower(); // behind the other controls of its panel
    binder().bindGrid(QString::fromLatin1(kS02IncomeGrid), m_incomeGrid.get(), kIncomeRows, kIncomeCols);

    m_hoseiGrid = std::make_unique<GridModel>();
    m_hoseiGrid->SetMaxCols(kHoseiCols);
    m_hoseiGrid->SetMaxRows(kHoseiRows);
    for (int c = 1; c <= kHoseiCols; ++c)
        m_hoseiGrid->SetText(c, 0, QString::fromUtf8(kS02HoseiHeadings[size_t(c - 1)]));
    m_hoseiGrid->SetColWidth(3, 24);
    m_hoseiGrid->SetColWidth(4, 24);
    vaSpread_S02_8 = placeGrid(sectionLayout(7), section(7), m_hoseiGrid.get(), kS02HoseiGrid, 4000);
    binder().bindGrid(QString::fromLatin1(kS02HoseiGrid), m_hoseiGrid.get(), kHoseiRows, kHoseiCols);

    // Entering a cell sets up the grid's list; the grids switch the input method off while they have the focus.
    connect(m_incomeGrid.get(), &GridModel::activeCellChanged, this,
            [this](int col, int row) { gridCellEntered(m_incomeGrid.get(), col, row); });
    connect(m_hoseiGrid.get(), &GridModel::activeCellChanged, this,
            [this](int col, int row) { gridCellEntered(m_hoseiGrid.get(), col, row); });
    for (SpreadWidget *view : {vaSpread_S02_4, vaSpread_S02_8}) {
        KeepInputMethodOffWithin(view);
        view->installEventFilter(this);
    }
    // The re-open request of a 区分 cell.
    connect(vaSpread_S02_4, &SpreadWidget::DblClick, this, [this](int col, int row) {
        reopenRequested(CardAddress::Cell(QString::fromLatin1(kS02IncomeGrid), col, row));
    });
}

// Enter released in a grid recomputes the card.
bool SI_S02::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyRelease && (watched == vaSpread_S02_4 || watched == vaSpread_S02_8)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            recompute(watched == vaSpread_S02_4 ? QStringLiteral("SI_S02_4") : QStringLiteral("SI_S02"));
    }
    return CaseMasterFrame::eventFilter(watched, event);
}

void SI_S02::buildNotes() {
    for (const S02Note &n : kS02Notes) {
        QGridLayout *layout = sectionLayout(n.section);
        if (!layout)
            continue;
        auto *label = new QLabel(QString::fromUtf8(n.text), section(n.section));
        label->setWordWrap(true);
        layout->addWidget(label, layout->rowCount(), 0, 1, qMax(1, layout->columnCount()));
    }
}

void SI_S02::connectButtons() {
    auto on = [this](const char *array, int index, auto &&handler) {
        if (auto *b = qobject_cast<QPushButton *>(binder().widget({QString::fromLatin1(array), index})))
            connect(b, &QPushButton::clicked, this, handler);
    };
    for (int i = 0; i <= 5; ++i)
        on("CSCmdBtn_S02_1", i, [this, i] { sectionButton(0, i); });
    on("CSCmdBtn_S02_2", 0, [this] { sectionButton(1, 0); });
    on("CSCmdBtn_S02_3", 0, [this] { sectionButton(2, 0); });
    for (int i = 0; i <= 2; ++i)
        on("CSCmdBtn_S02_4", i, [this, i] { incomeRowCommand(i); });
    on("CSCmdBtn_S02_8", 0, [this] { hoseiRowCommand(true); });
    on("CSCmdBtn_S02_8", 1, [this] { hoseiRowCommand(false); });
    on("CSCmd_S02_8", 0, [this] { timeCorrectionTable(); });
    on("SSCmdHjn_S02_8", 0, [this] { comparisonCalculation(); });
}

} // namespace doza
