/*
 * Builds the modal dialog over the yield table's file and registers the picker that hands one of
 * its rows to a card. The constructor prepares the file and the grid, Disp loads the rows and runs
 * the dialog, and a row's button ends it with result -1, that row being active in the grid.
 * Closing merely hides the form, so the grid can still be read until Unload writes it back.
 */
#include "cases/rental/ui/SI_CHIN3Mst.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/rental/YieldTable.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("SI_CHIN3Mst");
} // namespace

SI_CHIN3Mst::SI_CHIN3Mst(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("実質賃料－利回り表"));
    // Sizes are in twips, 1440 to the inch: at 96 dpi, 15 to the pixel, this is 600 by 360 pixels.
    resize(TwipsToPixels(9000), TwipsToPixels(5400));
    m_path = YieldTablePath();
    YieldTable_Prepare(m_path);

    YieldTable_SetupGrid(grid);
    auto *root = new QVBoxLayout(this);
    vaSpread1 = new SpreadWidget(this, &grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    root->addWidget(vaSpread1, 1);
    auto *buttons = new QHBoxLayout;
    cmdRowInsert = new QPushButton(QStringLiteral("行挿入"), this);
    cmdRowInsert->setObjectName(QStringLiteral("cmdRow_0"));
    cmdRowDelete = new QPushButton(QStringLiteral("行削除"), this);
    cmdRowDelete->setObjectName(QStringLiteral("cmdRow_1"));
    cmdCancel = new QPushButton(QStringLiteral("閉じる"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdRowInsert);
    buttons->addWidget(cmdRowDelete);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    connect(cmdRowInsert, &QPushButton::clicked, this, [this] { YieldTable_InsertRow(grid, grid.ActiveRow()); });
    connect(cmdRowDelete, &QPushButton::clicked, this, [this] { YieldTable_DeleteRow(grid, grid.ActiveRow()); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
    connect(&grid, &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        if (col != YieldTable::kButtonCol || row < 1 || row > grid.MaxRows())
            return;
        grid.SetActiveCell(col, row); // the caller reads the active row
        result = -1;
        hide();
    });
}

SI_CHIN3Mst::~SI_CHIN3Mst() {
    try {
        Unload();
    } catch (...) {
        // A destructor cannot report it; callers that care unload first.
    }
}

void SI_CHIN3Mst::Prepare(bool rentalCaller) {
    result = 0;
    // The flag is set both ways, so a later call with rentalCaller false shows the columns again.
    for (int col = YieldTable::kFirstMonthsCol; col <= grid.MaxCols(); ++col)
        grid.SetColHidden(col, rentalCaller);
    YieldTable_Load(m_path, grid);
}

int SI_CHIN3Mst::Disp(QWidget *caller, bool rentalCaller) {
    Prepare(rentalCaller);
    if (caller)
        move(caller->mapToGlobal(caller->rect().center()) - rect().center());
    // Hiding the dialog ends exec(), whose own return code is not used: result tells a picked row
    // from a plain close.
    exec();
    return result;
}

void SI_CHIN3Mst::Unload() {
    if (m_saved)
        return;
    // Set before the write, so a save that throws is not tried again by the destructor.
    m_saved = true;
    YieldTable_Save(m_path, grid);
}

// The form only hides; its caller unloads it.
void SI_CHIN3Mst::closeEvent(QCloseEvent *event) {
    event->ignore();
    hide();
}

void SI_CHIN3Mst::reject() {
    hide();
}

void RegisterSI_CHIN3Mst() {
    RegisterFormFactory(kFormName, [] { return new SI_CHIN3Mst; });
    SetYieldPicker([](QWidget *owner, bool rentalCaller) -> std::optional<YieldRow> {
        SI_CHIN3Mst form(owner);
        std::optional<YieldRow> row;
        if (form.Disp(owner, rentalCaller) == -1 && form.grid.ActiveRow() > 0)
            row = YieldTable_Row(form.grid, form.grid.ActiveRow());
        // Runs with or without a picked row, so edits are kept on a plain close too. Called here,
        // a failed write reaches the caller; the destructor would swallow it.
        form.Unload();
        return row;
    });
}

} // namespace doza
