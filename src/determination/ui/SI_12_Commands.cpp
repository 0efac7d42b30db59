// The commands and grid events of the individuality-rate screen.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "common/PickList.h"
#include "controls/ToolBars.h"
#include "determination/TableDisplay.h"
#include "determination/ui/SI_12.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// The grid's buttons sit in row 4, above the data rows: GridEnter and showPopup ignore rows and
// columns below 5.
constexpr int kButtonRow = 4;
constexpr int kCopyButtonCol = 9;
constexpr int kRecalcButtonCol = 10;

// The flag belongs to the shared approach context, not to this form, so the change handlers stay
// quiet whichever code is filling a grid.
bool gridLoading() {
    return approachContext().gbGridLoading;
}

} // namespace

// Consent is vbYes for vbYesNo and vbOK for every other button set, so a set that has neither
// pairing, such as vbYesNoCancel, could never return true.
bool SI_12::ask(const char *question, int buttons) {
    const int yes = buttons == vbYesNo ? vbYes : vbOK;
    return MsgBox(U(question), buttons | vbQuestion) == yes;
}

void SI_12::recalcAll() {
    RecalcComparison(m_record);
    syncFromRecord();
}

void SI_12::RunTool(const QString &id) {
    if (id == U("ID_戻る")) {
        close();
    } else if (id == U("ID_比準表表示")) {
        DISP_HJN();
    } else if (id == U("ID_一括格差クリア")) {
        if (ask("格差をクリアしても良いですか？", vbOKCancel))
            Clear_Kakusa();
    } else if (id == U("ID_比準表再計算")) {
        if (ask("格差を再計算します。よろしいですか？", vbOKCancel))
            recalcAll();
    } else if (id == U("ID_比準表格差複写")) {
        if (ask("「試算格差」を「地域格差」へ複写します。よろしいですか？", vbOKCancel))
            Copy_Vovov();
    }
}

// Pop-up captions are shorter than the tool names; routing them through RunTool keeps one set of
// confirmation questions.
void SI_12::PopupCommand(const QString &caption) {
    if (caption == U("比準表表示"))
        RunTool(U("ID_比準表表示"));
    else if (caption == U("格差クリア"))
        RunTool(U("ID_一括格差クリア"));
    else if (caption == U("再計算"))
        RunTool(U("ID_比準表再計算"));
    else if (caption == U("試算格差複写"))
        RunTool(U("ID_比準表格差複写"));
}

// The two row 4 buttons ask first and work on the whole lot. A check box recalculates just its own
// row without asking, and is ignored while a grid loads.
void SI_12::gridButton(int col, int row) {
    GridModel &g = m_record.block.breakdown;
    if (row == kButtonRow && col == kRecalcButtonCol) {
        if (ask("現在の宅地の格差を再計算します。よろしいですか？", vbOKCancel))
            recalcAll();
    } else if (row == kButtonRow && col == kCopyButtonCol) {
        if (ask("現在の宅地の「試算格差」を「地域格差」へ複写します。よろしいですか？", vbOKCancel))
            Copy_Vovov();
    } else if (g.CellType(col, row) == kCellTypeCheckBox && !gridLoading()) {
        RecalcComparison(m_record, row);
    }
}

// A refused question leaves the text as it was and still refreshes the boxes; an index outside 0
// to 2 returns before the refresh.
void SI_12::BreakdownButton(int index) {
    switch (index) {
    case 0:
        if (ask("その他の内訳の内容をクリアしても良いですか", vbYesNo))
            m_record.block.tokyoBreakdownText.clear();
        break;
    case 1:
        if (ask("その他の内訳の内容をクリアして、画地条件の内訳を代入しても良いですか", vbYesNo))
            Uchiwake_Fill(m_record);
        break;
    case 2:
        if (ask("その他の内訳の内容をクリアして、｢格差なし｣を代入しても良いですか", vbYesNo))
            m_record.block.tokyoBreakdownText = U("格差なし");
        break;
    default:
        return;
    }
    syncFromRecord();
}

void SI_12::Copy_Vovov(int) {
    // The doza:: prefix is required: inside the class the member of the same name hides the free
    // function.
    doza::Copy_Vovov(m_record);
    syncFromRecord();
}

void SI_12::Clear_Kakusa(int) {
    doza::Clear_Kakusa(m_record);
    syncFromRecord();
}

void SI_12::SI_12_SAVE() {
    doza::SI_12_SAVE(m_record);
}

// The callback retotals after a lookup, and the boxes are refreshed only when the call reports
// true.
void SI_12::DISP_HJN() {
    TableDisplayCall call{{LookupScreen::Individuality, &m_record.block.breakdown, m_record.block.useDistrict,
                           gtSettings().AdoptedTableName},
                          m_record.useDistrictNo(),
                          this,
                          [this](int) { KoseiRitu_Total(1, m_record); }};
    if (doza::DISP_HJN(call))
        syncFromRecord();
}

void SI_12::breakdownChanged(int col, int) {
    if (gridLoading())
        return;
    if (col == 2 || col == 5 || col == 7)
        recalcAll();
}

void SI_12::tokyoChanged() {
    if (gridLoading())
        return;
    Get_Kakusa(m_record);
    KoseiRitu_Total(2, m_record);
    KoseiRitu_Total(1, m_record);
    syncFromRecord();
}

// The active column picks the work: 5 to 8 recalculate the row, 9 and 10 each run one total. Enter
// at column 6, row 7 recalculates row 7; at column 9 it runs KoseiRitu_Total(2).
void SI_12::GridEnter() {
    const GridModel &g = m_record.block.breakdown;
    const int col = g.ActiveCol();
    const int row = g.ActiveRow();
    if (col < 5 || row < 5)
        return;
    if (col <= 8)
        RecalcComparison(m_record, row);
    else if (col == 9)
        KoseiRitu_Total(2, m_record);
    else if (col == 10)
        KoseiRitu_Total(1, m_record);
    syncFromRecord();
}

void SI_12::showPopup(int col, int row, const QPoint &at) {
    if (col < 5 || row < 5)
        return;
    // Activated before the menu opens, so a command that works on the active cell gets the clicked
    // one. Table display is enabled only if column 2 of the row has text.
    m_record.block.breakdown.SetActiveCell(col, row);
    if (QAction *a = popup->findChild<QAction *>(U("比準表表示")))
        a->setEnabled(!m_record.block.breakdown.GetText(2, row).isEmpty());
    popup->popup(at);
}

bool SI_12::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) &&
            (watched == vaSpread2 || (watched && watched == vaSpread2->activeEditor()))) {
            // An open editor commits first; the cell's new text is what Enter works on.
            QTimer::singleShot(0, this, [this] { GridEnter(); });
        }
    }
    // The key is not consumed, so the grid or editor still handles Enter itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace doza
