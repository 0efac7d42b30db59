// Opening the rate master screen, its commands and how it closes.
#include <QAction>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "cases/rates/ui/KAN_HENDO.h"
#include "cases/rates/ui/KAN_HENDO_DLG.h"
#include "cases/rates/ui/KAN_HENDO_EXP.h"
#include "cases/rates/ui/KAN_HENDO_IMP.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/ShellOps.h"
#include "common/TimeCorrection.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// Cells of the area list that together identify a master: the code is split over the first two,
// and column 1 is left for the tick that cmdDelete reads.
constexpr int kAreaPref = 2, kAreaCity = 3, kAreaCityName = 4, kAreaName = 5;

const QString kNoTickMessage = QStringLiteral("地域リストの対象行に印をつけてください！");

void saveFailed() {
    MsgBox(QStringLiteral("保存できません！"), vbExclamation);
}

// The second button is the default, so a quick Enter keeps the user on the screen instead of
// dropping unsaved work.
bool askLeaveAnyway() {
    return MsgBox(QStringLiteral("このまま終了しますか？"), vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK;
}

} // namespace

// --- opening ---

bool KAN_HENDO::Disp(int nMode, const QString &szJisCode, const QString &szName) {
    prepare(nMode, szJisCode, szName);
    // Cleared on each opening so that showEvent looks again whether the new-area dialog has to be
    // offered.
    m_firstActivationDone = false;
    ExecHeld(*this);
    // prepare set this to false; cmdAssign sets it true, and cmdReturn does so in mode 0. Closing
    // by the window leaves it false.
    return m_result;
}

bool KAN_HENDO::DispHidden(int nMode, const QString &szJisCode, const QString &szName) {
    prepare(nMode, szJisCode, szName);
    return m_errMsg.isEmpty();
}

// The order matters: the mode, code and name are stored first because layoutForMode and
// selectCallerArea read them, and the list is filled before the caller's area is looked up in it.
void KAN_HENDO::prepare(int nMode, const QString &szJisCode, const QString &szName) {
    HourglassCursor wait;
    m_errMsg.clear();
    m_result = false;
    m_mode = nMode;
    m_jisCode = szJisCode;
    m_name = szName;
    layoutForMode();
    FillAreaList();
    selectCallerArea();
}

void KAN_HENDO::layoutForMode() {
    const bool caseMode = m_mode != 0;
    const bool manualRate = gtSettings().SalesTimeRateAuto == 0;
    QSizePolicy keep = sspJirei->sizePolicy();
    // The hidden case panel keeps its space, so the rest of the screen does not move between the
    // modes.
    keep.setRetainSizeWhenHidden(true);
    sspJirei->setSizePolicy(keep);
    sspJirei->setVisible(caseMode);
    lblKankbn[1]->setText(caseMode ? QStringLiteral("取引時点") : QStringLiteral("開始日"));
    lblKankbn[0]->setText(QStringLiteral("価格時点"));
    const TimeCorrectionPeriod &p = timeCorrectionPeriod();
    ImNumber1[0]->setValue(caseMode ? p.gdJitenFromYear : 0);
    ImNumber1[1]->setValue(caseMode ? p.gdJitenFromMonth : 0);
    ImNumber1[2]->setValue(caseMode ? p.gdJitenFromDay : 0);
    ImNumber1[3]->setValue(p.gdJitenToYear);
    ImNumber1[4]->setValue(p.gdJitenToMonth);
    ImNumber1[5]->setValue(p.gdJitenToDay);
    rateGrid.SetColHidden(9, !caseMode);
    rateGrid.SetColHidden(10, !caseMode);
    // Column 11 and the rate field below need both a case and SalesTimeRateAuto at 0. With mode 1
    // and SalesTimeRateAuto at 1, columns 9 and 10 show while column 11 stays hidden.
    rateGrid.SetColHidden(11, !(caseMode && manualRate));
    Label1_4->setVisible(caseMode && manualRate);
    ImNumber1[9]->setVisible(caseMode && manualRate);
}

void KAN_HENDO::selectCallerArea() {
    if (areaGrid.MaxRows() < 1) {
        m_activeArea = 0;
        LoadRateMaster(0);
        return;
    }
    // Row 0 means "not found" or "nothing asked for"; both fall back to the first area, so a list
    // that is not empty has an active row afterwards.
    int row = (m_jisCode.isEmpty() && m_name.isEmpty()) ? 0 : FindAreaRow(m_jisCode, m_name);
    if (row == 0)
        row = 1;
    setAreaActive(row);
    LoadRateMaster(row);
}

// Moves the highlight and m_activeArea together without saving or loading anything; a caller that
// wants the other table loads it itself. m_busy makes onAreaLeave ignore the move, which it would
// otherwise take for the user leaving the row and answer with a save.
void KAN_HENDO::setAreaActive(int row) {
    m_busy = true;
    areaGrid.SetActiveCell(2, row);
    m_busy = false;
    m_activeArea = row;
}

void KAN_HENDO::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_firstActivationDone)
        return;
    m_firstActivationDone = true;
    // Only mode 1 with a code counts here; selectCallerArea has by then fallen back to row 1, so
    // the search is repeated to learn whether the caller's area really exists.
    const bool unknownCaseArea = m_mode == 1 && !m_jisCode.isEmpty() && FindAreaRow(m_jisCode, m_name) == 0;
    // The zero timer lets the show event finish first, so the modal dialog opens from the event
    // loop and not from inside the event.
    if (areaGrid.MaxRows() < 1 || unknownCaseArea)
        QTimer::singleShot(0, this, [this] { RunGuarded([&] { cmdNewArea(); }); });
}

void KAN_HENDO::UpdateCommandState() {
    const bool any = areaGrid.MaxRows() >= 1;
    Command1[0]->setEnabled(any);
    Command1[1]->setEnabled(any);
    CSCmdBtn1->setEnabled(any);
    for (const char *id : {"ID_保存", "ID_追加保存", "ID_削除", "ID_地域名の変更"})
        enableTool(QString::fromUtf8(id), any);
    enableTool(QStringLiteral("ID_ファイル複写"), any);
    enableTool(QStringLiteral("ID_ファイル復元"), true);
    // With one period row, inserting is possible and deleting is not; with none, both are off.
    cmdRow[0]->setEnabled(rateGrid.MaxRows() >= 1);
    cmdRow[1]->setEnabled(rateGrid.MaxRows() > 1);
}

void KAN_HENDO::enableTool(const QString &id, bool on) {
    const auto it = m_tools.find(id);
    if (it == m_tools.end())
        return;
    // One identifier can belong to several actions, and all of them have to change together.
    for (QAction *a : it->second)
        a->setEnabled(on);
}

// --- the area list's events ---

void KAN_HENDO::onAreaLeave(int col, int row, int newCol, int newRow, bool *cancel) {
    (void)col, (void)row, (void)newCol;
    // Moves made by the program, moves to no row and moves within the same area need no save.
    if (m_busy || newRow < 1 || newRow == m_activeArea)
        return;
    RunGuarded([&] {
        // The old area is saved while its table is still in the grid. If that fails, the move is
        // cancelled and m_activeArea keeps pointing at the table on show.
        if (!SaveRateMaster(m_activeArea)) {
            *cancel = true;
            return;
        }
        m_activeArea = newRow;
        LoadRateMaster(newRow);
    });
}

bool KAN_HENDO::eventFilter(QObject *watched, QEvent *event) {
    if (watched == vaSpread2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MoveByEnter(rateGrid.ActiveCol(), rateGrid.ActiveRow());
            // Reporting the key as handled keeps Enter from reaching the grid's own handling or
            // the dialog's default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- commands ---

void KAN_HENDO::RunTool(const QString &id) {
    // A command run by its identifier obeys the same enabled state as its button; an identifier
    // without an action goes on to the comparisons.
    if (QAction *a = tool(id); a && !a->isEnabled())
        return;
    if (id == QStringLiteral("ID_戻る"))
        cmdReturn(true);
    else if (id == QStringLiteral("ID_保存せずに戻る"))
        cmdReturn(false);
    else if (id == QStringLiteral("ID_新規作成"))
        cmdNewArea();
    else if (id == QStringLiteral("ID_保存"))
        SaveRateMaster(0);
    else if (id == QStringLiteral("ID_追加保存"))
        cmdCopyArea();
    else if (id == QStringLiteral("ID_地域名の変更"))
        cmdRenameArea();
    else if (id == QStringLiteral("ID_削除"))
        cmdDelete();
    else if (id == QStringLiteral("ID_ファイル複写"))
        cmdExport();
    else if (id == QStringLiteral("ID_ファイル復元"))
        cmdImport();
}

bool KAN_HENDO::saveCurrent() {
    return SaveRateMaster(0);
}

int KAN_HENDO::appendAreaRow(const KAN_HENDO_DLG &dialog) {
    const int row = areaGrid.MaxRows() + 1;
    areaGrid.SetMaxRows(row);
    const QString jis = dialog.JISCODE();
    // The five-digit code is cut into prefecture and municipality: "13101" gives "13" and "101".
    areaGrid.SetText(kAreaPref, row, jis.left(2));
    areaGrid.SetText(kAreaCity, row, jis.mid(2, 3));
    areaGrid.SetText(kAreaCityName, row, dialog.ImText1[0]->text());
    areaGrid.SetText(kAreaName, row, dialog.ChiikiName());
    return row;
}

// A row of the dialog's area that the list already has goes: its master was replaced or is to be.
static void dropRow(GridModel &grid, int row, int &active) {
    if (row < 1)
        return;
    // The count is lowered separately from the row's removal. The active row then follows its
    // area: with 5 active, dropping row 3 makes it 4, and dropping row 5 itself makes it 0.
    grid.DeleteRows(row);
    grid.SetMaxRows(grid.MaxRows() - 1);
    if (active == row)
        active = 0;
    else if (active > row)
        --active;
}

void KAN_HENDO::cmdNewArea() {
    // The table on show is about to be replaced, so it is saved first, and a failure stops the
    // command.
    if (!saveCurrent()) {
        saveFailed();
        return;
    }
    KAN_HENDO_DLG dialog(this);
    if (dialog.Disp(0, m_jisCode, m_name)) {
        dialog.ImText1[0]->setText(Trim(dialog.ImText1[0]->text()));
        dialog.setChiikiName(Trim(dialog.ChiikiName()));
        m_busy = true;
        dropRow(areaGrid, FindAreaRow(dialog.JISCODE(), dialog.ChiikiName()), m_activeArea);
        const int row = appendAreaRow(dialog);
        m_busy = false;
        setAreaActive(row);
        LoadRateMaster(row);
        // The periods are filled in after the load, which would otherwise replace them. Marking
        // the table as edited lets a later save write it.
        FillPeriodRows(dialog.StartDate(), dialog.EndDate(), dialog.DateInterval());
        m_edited = true;
    }
    UpdateCommandState();
}

void KAN_HENDO::cmdCopyArea() {
    if (m_activeArea < 1)
        return;
    if (!saveCurrent()) {
        saveFailed();
        return;
    }
    KAN_HENDO_DLG dialog(this);
    if (dialog.Disp(1, AreaCode(m_activeArea), areaGrid.GetText(kAreaName, m_activeArea))) {
        m_busy = true;
        dropRow(areaGrid, FindAreaRow(dialog.JISCODE(), dialog.ChiikiName()), m_activeArea);
        const int row = appendAreaRow(dialog);
        m_busy = false;
        // No load follows: the source's table stays in the grid and becomes the content of the new
        // row, written at the next save.
        setAreaActive(row);
        m_edited = true;
    }
    UpdateCommandState();
}

void KAN_HENDO::cmdRenameArea() {
    if (!IsAreaRow(m_activeArea))
        return;
    KAN_HENDO_DLG dialog(this);
    if (dialog.Disp(2, AreaCode(m_activeArea), areaGrid.GetText(kAreaName, m_activeArea))) {
        // Taken before the cells change, because the path is built from them; afterwards the old
        // file could no longer be found.
        const QString oldPath = RateMasterPath(AreaCode(m_activeArea), areaGrid.GetText(kAreaName, m_activeArea));
        const QString jis = dialog.JISCODE();
        areaGrid.SetText(kAreaPref, m_activeArea, jis.left(2));
        areaGrid.SetText(kAreaCity, m_activeArea, jis.mid(2, 3));
        areaGrid.SetText(kAreaCityName, m_activeArea, dialog.ImText1[0]->text());
        areaGrid.SetText(kAreaName, m_activeArea, dialog.ChiikiName());
        const QString newPath = RateMasterPath(AreaCode(m_activeArea), dialog.ChiikiName());
        if (FileExists(oldPath))
            ShellRename(oldPath, newPath, kShellCopyFlags);
    }
    UpdateCommandState();
}

void KAN_HENDO::cmdDelete() {
    if (GetCheckCount() == 0) {
        MsgBox(kNoTickMessage, vbExclamation);
        return;
    }
    bool asked = false;
    int deleted = 0;
    // Runs from the bottom so that a removal does not shift rows still to be visited: with 2 and 4
    // ticked, row 4 goes first and row 2 keeps its number.
    for (int r = areaGrid.MaxRows(); r >= 1; --r) {
        if (Val(areaGrid.GetText(1, r)) == 0 || !IsAreaRow(r))
            continue;
        // One question covers all ticked rows. It comes before the first deletion, so a refusal
        // leaves everything as it was.
        if (!asked) {
            if (MsgBox(QStringLiteral("印をつけた地域を削除します。\r\nよろしいですか？"),
                       vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
                break;
            asked = true;
        }
        const QString path = RateMasterPath(AreaCode(r), areaGrid.GetText(kAreaName, r));
        if (FileExists(path))
            ShellDelete(path, kShellDeleteFlags);
        m_busy = true;
        dropRow(areaGrid, r, m_activeArea);
        m_busy = false;
        ++deleted;
    }
    if (deleted > 0) {
        // The table shown may belong to a deleted area: it is not saved over anything.
        m_unreadFile = false;
        rateGrid.SetMaxRows(0);
        selectCallerArea();
        MsgBox(QString::number(deleted) + QStringLiteral("件のデータを削除しました！"), vbInformation);
    }
    UpdateCommandState();
}

void KAN_HENDO::cmdExport() {
    // Saved first so that the exported files include what is in the grid.
    if (!saveCurrent()) {
        saveFailed();
        return;
    }
    if (GetCheckCount() == 0) {
        MsgBox(kNoTickMessage, vbExclamation);
        return;
    }
    KAN_HENDO_EXP exp({&areaGrid, [this](int r) { return GetKey(r); }, [this](int r) { return GetSikuNameByRow(r); }},
                      this);
    exp.Disp(); // clears the tick of each copied row
}

void KAN_HENDO::cmdImport() {
    if (!saveCurrent()) {
        saveFailed();
        return;
    }
    KAN_HENDO_IMP imp(this);
    imp.Disp();
    // The import can change which masters exist, so the list is rebuilt and the selection returns
    // to the caller's area, not to the one active before.
    FillAreaList();
    selectCallerArea();
    UpdateCommandState();
}

void KAN_HENDO::cmdReturn(bool save) {
    // Without save there is neither a save nor a question; with it, the question appears only when
    // the save fails.
    if (save && !saveCurrent() && !askLeaveAnyway())
        return;
    if (m_mode == 0)
        m_result = true;
    done(Accepted);
}

void KAN_HENDO::cmdAssign() {
    // A failed save keeps the screen open with no offer to leave, since the caller takes the
    // figures over when m_result is true.
    if (!saveCurrent())
        return;
    m_result = true;
    done(Accepted);
}

void KAN_HENDO::closeEvent(QCloseEvent *event) {
    // The event is refused at once, and the dialog ends only through done, after a successful save
    // or the user's consent.
    event->ignore();
    RunGuarded([&] {
        if (saveCurrent() || askLeaveAnyway())
            done(Rejected);
    });
}

// Escape arrives here and is sent through closeEvent, so it saves and asks just as the window's
// close button does.
void KAN_HENDO::reject() {
    QCloseEvent close;
    closeEvent(&close);
}

} // namespace doza
