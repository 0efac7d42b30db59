/*
 * Supplies the ticking, buttons and closing that the prefectural grid screens have in common. The
 * free functions work on a GridModel passed to them, and PrefGridForm calls them with its own
 * grid. A derived screen calls loaded() once it is built; from then on cell moves are recorded,
 * and a later Shift release turns the last recorded pair of rows into a ticked range. Closing by
 * result or by window meets in finish(), which does its work once.
 */
#include "handover/prefecture/ui/PrefGridForm.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/set/HandoverRuns.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr int kTickCol = 1;

} // namespace

void CheckPrefGridRows(GridModel &grid, int index) {
    // Translates button order into Grid_CheckColumn's action numbers: button 1, which flips,
    // passes 3 and button 2, which unticks, passes 2. An index outside 0 to 2 does nothing.
    static constexpr int actions[] = {1, 3, 2};
    if (index >= 0 && index < 3)
        Grid_CheckColumn(grid, actions[index], kTickCol);
}

void FlipPrefGridTick(GridModel &grid, int col, int row) {
    if (col != kTickCol || row < 1 || row > grid.MaxRows())
        return;
    // Only the text "0" counts as unticked, so an empty tick cell becomes "0" on the first flip
    // and "1" on the second.
    grid.SetText(kTickCol, row, grid.GetText(kTickCol, row) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ShiftTickPrefGrid(GridModel &grid, Qt::KeyboardModifiers modifiers, int rowLeft, int rowEntered) {
    if (!(modifiers & Qt::ShiftModifier) || (modifiers & (Qt::ControlModifier | Qt::AltModifier)) ||
        grid.ActiveCol() != kTickCol)
        return false;
    TickRowSpan(grid, rowLeft, rowEntered);
    return true;
}

QFrame *MakePrefPanel(QWidget *form, const QString &name) {
    auto *f = new QFrame(form);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

std::array<QPushButton *, 3> AddPrefCheckButtons(QWidget *parent, QBoxLayout *row, std::function<void(int)> click) {
    std::array<QPushButton *, 3> buttons{};
    const char *const captions[] = {"全て選択(&A)", "選択の切替(&S)", "選択の解除(&X)"};
    for (int i = 0; i < 3; ++i) {
        auto *b = buttons[size_t(i)] = new QPushButton(U(captions[i]), parent);
        b->setObjectName(QStringLiteral("CmdCheck_%1").arg(i));
        // Otherwise Qt could let Enter in the dialog press a tick button that has the focus.
        b->setAutoDefault(false);
        // The handler and the index are captured by value, since both are gone when this function
        // returns.
        QObject::connect(b, &QPushButton::clicked, parent, [click, i] { click(i); });
        row->addWidget(b);
    }
    return buttons;
}

PrefGridForm::PrefGridForm(const QString &formName, QWidget *parent) : QDialog(parent), m_formName(formName) {
    setObjectName(formName);
    setWindowTitle(U("鑑定評価価格一覧表エクセルインポート"));
}

PrefGridForm::~PrefGridForm() = default;

void PrefGridForm::loaded() {
    RegisterLoadedForm(this, m_formName);
    RestoreFormPosition(this, m_formName);
    // Only the latest move is kept. Spd_MouseUp runs after the click has moved the active cell, so
    // it needs the row left as well as the one entered.
    connect(&m_grid, &GridModel::LeaveCell, this, [this](int, int row, int, int newRow, bool *) {
        m_rowLeft = row;
        m_rowEntered = newRow;
    });
}

void PrefGridForm::CmdCheck_Click(int index) {
    CheckPrefGridRows(m_grid, index);
}

void PrefGridForm::Spd_DblClick(int col, int row) {
    FlipPrefGridTick(m_grid, col, row);
}

bool PrefGridForm::Spd_MouseUp(Qt::KeyboardModifiers modifiers) {
    return ShiftTickPrefGrid(m_grid, modifiers, m_rowLeft, m_rowEntered);
}

bool PrefGridForm::eventFilter(QObject *watched, QEvent *event) {
    // Spd is dereferenced here, so it must be set before the form is installed as an event filter.
    // The result of Spd_MouseUp is not used: the release goes on to the base class either way.
    if (watched == Spd->viewport() && event->type() == QEvent::MouseButtonRelease)
        Spd_MouseUp(static_cast<QMouseEvent *>(event)->modifiers());
    return QDialog::eventFilter(watched, event);
}

void PrefGridForm::finish() {
    if (m_finished)
        return;
    // Set before the work starts, because QDialog::closeEvent can reject the dialog and so come
    // back here through done(). Without the flag the position would be saved and keep() run twice.
    m_finished = true;
    SaveFormPosition(this, m_formName);
    keep();
    UnloadFormByHwnd(this);
}

void PrefGridForm::done(int result) {
    finish();
    QDialog::done(result);
}

void PrefGridForm::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

} // namespace doza
