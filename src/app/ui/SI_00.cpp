/*
 * Lists lots in a read-only grid and hands the picked one to the screen behind the dialog. Disp
 * fills the grid through SI_00_load before it runs the modal loop, and a double-click or Enter
 * then ends in CallUp. Both loading and picking ask callingScreen who opened the list: its object
 * name decides which rows are read and whether the lot is loaded at once. The grid text is the
 * only copy of the rows kept after loading, so CallUp reads the lot back from columns 1 to 3.
 */
#include "app/ui/SI_00.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "app/LotCallUpList.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "settings/ChoiceMasters.h"
#include "shell/LotCallUp.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_00");
constexpr int kColumns = 11;
const char *const kHeadings[kColumns] = {"標準宅地", "",           "",         "比準価格", "収益価格",  "積算価格",
                                         "規準価格", "(比)準価格", "標準価格", "１㎡鑑定", "鑑定評価額"};

QString lotPart(double value) {
    return value == 0 ? QString() : QString::number(value, 'g', 15);
}

} // namespace

SI_00::SI_00(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("呼出"));
    vaSpread1 = new SpreadWidget(this, &m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vaSpread1);
    m_spread.StartObject(&m_grid);
    layoutGrid();
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int, int row) { CallUp(row); });
    DisableSpinButtons(this);
    move(0, 0);
    resize(900, 420);
    RegisterLoadedForm(this, kFormName);
}

void SI_00::layoutGrid() {
    m_grid.SetMaxCols(kColumns);
    m_grid.SetMaxRows(0);
    m_grid.SetOperationMode(kOpSingleSelect);
    m_grid.SetProtect(true);
    m_grid.SetLock(GridBlock(kGridAll, kGridAll), true);
    // Grid columns count from 1 and row 0 is the heading, while kHeadings counts from 0: column 4
    // takes kHeadings[3], "比準価格".
    for (int c = 1; c <= kColumns; ++c)
        m_grid.SetText(c, 0, QString::fromUtf8(kHeadings[c - 1]));
    m_grid.SetColWidth(1, 8);
    m_grid.SetColWidth(2, 4);
    m_grid.SetColWidth(3, 4);
    for (int c = 4; c <= kColumns; ++c) {
        m_grid.SetColWidth(c, c == kColumns ? 13 : 10);
        const GridBlock column(c, kGridAll);
        m_grid.SetCellType(column, kCellTypeFloat);
        m_grid.SetTypeFloatDecimalPlaces(column, 0);
        m_grid.SetTypeFloatSeparator(column, true);
        m_grid.SetTypeFloatMax(column, 99999999999999.0);
        m_grid.SetTypeHAlign(column, 1);
    }
}

void SI_00::mst_name(int index) {
    m_masterFile = index == 0 ? LotMasterPath(2) : QString();
}

// The recorded dialog caller wins; without one, the form in the active child window of a main
// window is taken. The result may be null, so callers check it.
QWidget *SI_00::callingScreen() const {
    if (auto *caller = qobject_cast<QWidget *>(goDialogCaller().data()))
        return caller;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<MainWindow *>(w))
            if (QMdiSubWindow *active = main->mdiArea()->activeSubWindow())
                return active->widget();
    return nullptr;
}

void SI_00::SI_00_load() {
    m_grid.SetMaxRows(0);
    const QWidget *caller = callingScreen();
    // Without a caller the rows are read as for an ordinary screen.
    const bool differenceScreen = caller && IsLotDifferenceScreen(caller->objectName());
    std::vector<LotCallUpRow> rows;
    try {
        rows = LoadLotCallUpRows(differenceScreen);
    } catch (const std::exception &e) {
        // A file the opener refused has shown its box and reads as missing; one that fails past the opener is told
        // here, so that an empty list never stands for lots that could not be read.
        ShowFailureBox(e);
    }
    // After a failed read the vector is still empty, so the grid ends with no rows.
    m_grid.SetMaxRows(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const LotCallUpRow &r = rows[i];
        const int row = static_cast<int>(i) + 1;
        m_grid.SetText(1, row, r.lotNo);
        m_grid.SetText(2, row, lotPart(r.lotNo1));
        m_grid.SetText(3, row, lotPart(r.lotNo2));
        // A lot without prices keeps its price cells blank instead of showing zeros.
        if (!r.hasPrices)
            continue;
        // Prices start at column 4, so prices[0] stands under "比準価格". Format 'f' with no decimals
        // avoids an exponent in large amounts.
        for (size_t p = 0; p < r.prices.size(); ++p)
            m_grid.SetText(4 + static_cast<int>(p), row, QString::number(r.prices[p], 'f', 0));
    }
}

void SI_00::Disp() {
    m_controls.assign(8, nullptr);
    CollectControlsByTab(this, m_controls);
    SI_00_load();
    vaSpread1->setFocus();
    if (m_grid.MaxRows() > 0)
        m_grid.SetActiveCell(1, 1);
    exec(); // closing deletes the dialog (WA_DeleteOnClose): nothing of it is touched after
}

// Rows outside 1 to MaxRows leave the list open, which also covers Enter on an empty list.
void SI_00::CallUp(int row) {
    if (row < 1 || row > m_grid.MaxRows())
        return;
    QWidget *screen = callingScreen();
    // A screen that is null or takes no lots gets nothing, yet the list still closes.
    if (auto *target = dynamic_cast<LotCallUpTarget *>(screen)) {
        target->SetCalledLot(m_grid.GetText(1, row), m_grid.GetText(2, row).toDouble(),
                             m_grid.GetText(3, row).toDouble());
        // The lot must be set before LoadCalledLot runs; screens of the other kind only receive it
        // here.
        if (IsLotDifferenceScreen(screen->objectName()))
            target->LoadCalledLot();
    }
    accept();
}

bool SI_00::eventFilter(QObject *watched, QEvent *event) {
    if (watched == vaSpread1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CallUp(m_grid.ActiveRow());
            // Enter is consumed even when CallUp refused the row, so neither the grid nor the
            // dialog acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterSI_00() {
    RegisterFormFactory(kFormName, [] { return new SI_00; });
}

} // namespace doza
