/*
 * Carries out the sales-comparison screen's toolbar and button commands and keeps its case slots,
 * correction grid and lot list in step. Button clicks arrive by index and toolbar clicks by id,
 * and several buttons simply pass on a toolbar id. Case keys reach a slot from the selection
 * dialog or from typing, and both ways meet in one fetch that fills the ApproachScreen record and
 * the slot's corrections. The work is done on the record, not on the widgets, so a change shows
 * only after recompute or syncFromRecord. m_slotKeys notes the case of each slot and has to be
 * renewed whenever slots are filled, cleared or swapped.
 */
#include "approach/ui/MethodScreen.h"
#include "approach/ui/SI_05.h"
#include "approach/ui/SI_05_Internal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/CaseSlotSwap.h"
#include "approach/CorrectionGrid.h"
#include "approach/SalesComparison.h"
#include "approach/SalesScreenTables.h"
#include "approach/ui/SI_05_JireiSaiyo.h"
#include "cases/select/CaseSelection.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/Clipboard.h"
#include "settings/ui/frmListBox.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "lots/RegisterEntryRules.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/MemoPriceDbs.h"

namespace doza {

using namespace si05;

namespace {

// Finds the slot whose clear button, or master button when master is true, has this index. Slots
// count from 1, so 0 means no slot and callers can test the result directly.
int slotOfButton(int index, bool master) {
    for (int s = 1; s <= kSalesSlots; ++s)
        if ((master ? SalesSlot(s).masterButton : SalesSlot(s).clearButton) == index)
            return s;
    return 0;
}

} // namespace

// --- commands ---

void SI_05::DoToolCommand(const QString &id) {
    hidePickList();
    // A price symbol is typed into the text only if the reason box had the focus before the click;
    // otherwise the id goes on to the shared tools and the chain below.
    if (m_focusedInput == Reason && !SalesPriceSymbol(id).isEmpty()) {
        insertPriceSymbol(id);
        return;
    }
    if (sharedTool(id))
        return;
    // Copied out before any branch closes the screen, because the print and search screens are
    // opened after close() and still need the lot's key.
    const LotKey key = screen().KeyFromBoxes();
    if (id == u"ID_印刷" || id == u"ID_様式２印刷") {
        if (!toolAvailable(id))
            return;
        // The order matters: the lot is stored while the screen is still open, m_returnToMenu is
        // set before close(), and the next screen opens last.
        saveLot();
        m_returnToMenu = false;
        close();
        openScreen(QStringLiteral("SI_prn_01"),
                   {kFormName, key.lotNo, key.lotNo1, key.lotNo2, id == u"ID_様式２印刷",
                    id == u"ID_様式２印刷" ? QStringLiteral("様式２(１),補足２(取引)") : QString()},
                   false);
    } else if (id == u"ID_画面クリア") {
        if (MsgBox(QStringLiteral("画面をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK) {
            // The record is cleared even if part of the clearing throws, as far as it got, and the
            // sync after it shows that state in the boxes.
            ignoringErrors([&] { clearRecord(1); });
            syncFromRecord();
        }
    } else if (id == u"ID_印欄一括画面クリア") {
        ignoringErrors([&] { ClearCasesOfMarkedLots(); });
    } else if (id == u"ID_設定事項") {
        if (ChangeSettings(4))
            RefreshMapIfOpen();
    } else if (id == u"ID_地域格差補正") {
        ignoringErrors([&] { areaDifferenceCorrection(); });
    } else if (id == u"ID_メモ価格取込") {
        ignoringErrors([&] { ImportMemoPrices(); });
    } else if (id == u"ID_コピー") {
        ignoringErrors([&] { Clip_Copy(m_focusedInput); });
    } else if (id == u"ID_貼り付け") {
        ignoringErrors([&] { Clip_Paste(m_focusedInput); });
    } else if (id == u"ID_採用事例検索") {
        if (!toolAvailable(id))
            return;
        m_returnToMenu = false;
        saveLot();
        close();
        openScreen(QStringLiteral("SI_OPT_007"), {key.lotNo, key.lotNo1, key.lotNo2}, false);
    } else if (id == u"ID_事例入替") {
        ignoringErrors([&] { Jirei_Irekae_SI_05(); });
    } else if (id == u"ID_採用事例地図") {
        if (!tool(id)->isEnabled())
            return;
        // The map stays open beside the screen and follows its lot and cases.
        saveLot();
        // A map that is already loaded is brought to the front, so this command does not open a
        // second one.
        if (QWidget *map = FindLoadedForm(QStringLiteral("FrmMapDisp")))
            map->activateWindow();
        else
            openScreen(QStringLiteral("FrmMapDisp"), {QVariant::fromValue<QObject *>(this), 0}, false);
    }
    // The menu headings and the row tools do nothing.
}

void SI_05::SSCommand2Click(int index) {
    hidePickList();
    // The enabled state is asked of the record's controls, not of the button widget, so a call
    // from code is held back too.
    if (!screen().controls.enabled({QStringLiteral("SSCommand2"), index}))
        return;
    if (index == 0) {
        // Index 0 is tested first, then the slots' clear and master buttons from the tables, then
        // the fixed indexes. An index listed in SalesSlot would therefore win over a fixed branch
        // further down.
        SelectCases();
    } else if (const int slot = slotOfButton(index, false)) {
        ClearSlot(slot);
    } else if (const int slot = slotOfButton(index, true)) {
        OpenCaseMaster(slot);
    } else if (index == 4) {
        // The 10 is the reason box's text index. The last argument is MOJI times GYO cut to a
        // whole number: 40 and 12 would pass 480.
        openSentencePicker(QStringLiteral("sibn_009"), 10,
                           int(screen().controls.number(QStringLiteral("MOJI"), 0) *
                               screen().controls.number(QStringLiteral("GYO"), 0)));
    } else if (index == 5) {
        // Goes through the toolbar dispatcher so that button and tool run the same code, including
        // its swallowing of errors.
        DoToolCommand(QStringLiteral("ID_地域格差補正"));
    } else if (index == 6) {
        if (MsgBox(QStringLiteral("文章をクリアしても良いですか？"), vbQuestion | vbOKCancel) == vbOK) {
            screen().setText(10, QString());
            syncFromRecord();
        }
    } else if (index == 10) {
        openScreen(QStringLiteral("SI_Bun_Prev"), {QVariant::fromValue<QObject *>(this)}, true);
    } else if (index == 11) {
        DoToolCommand(QStringLiteral("ID_採用事例検索"));
    } else if (index == 16) {
        DoToolCommand(QStringLiteral("ID_事例入替"));
    }
}

void SI_05::Jirei_Irekae_SI_05() {
    SI_05_JireiSaiyo dialog(this);
    if (dialog.Disp() != SI_05_JireiSaiyo::BUTTON_OK)
        return;
    // Stays an empty function when no map is loaded, so SwapCaseSlots gets a callback only if
    // there is a map to refresh.
    std::function<void()> refreshMap;
    if (FindLoadedForm(QStringLiteral("FrmMapDisp")))
        refreshMap = [this] { RefreshMapIfOpen(); };
    SwapCaseSlots(screen(), CurrentCorrection(), dialog.JireiFrom(), dialog.JireiTo(), refreshMap);
    // The noted keys must follow the swap. If slots 1 and 2 traded A 5 and A 7 without this, Enter
    // in slot 1 would see A 7 against the old A 5, find A 7 still noted for slot 2, and put A 5
    // back as a duplicate.
    rememberSlotKeys();
    syncFromRecord();
}

void SI_05::recompute() {
    // A calculation that throws is dropped quietly, and the sync still runs, so the boxes show
    // whatever the record holds at that point.
    ignoringErrors([&] { Keisan_SI_05(screen()); });
    syncFromRecord();
}

void SI_05::insertPriceSymbol(const QString &id) {
    Reason->insertPlainText(SalesPriceSymbol(id));
}

// --- case slots ---

void SI_05::SelectCases() {
    // The shared case key is emptied before the dialog opens, so a key left by an earlier fetch or
    // master call is not carried into it.
    approachContext().gszT01Kanri1.clear();
    approachContext().gdT01Kanri2 = 0;
    // Created at the first use and kept, so TakeOverSelectedCases can read its state after the
    // dialog returns. The slots in that state are written afresh from the record at each opening.
    if (!m_select)
        m_select = new KAN_JireiSelect;
    CaseSelection &state = m_select->state();
    for (int s = 1; s <= kSalesSlots; ++s) {
        const SalesSlotControls &c = SalesSlot(s);
        // The dialog's slots are addressed by selectIndex, not by s; the takeover reads them back
        // through the same index.
        CaseSlot &slot = state.slots[size_t(c.selectIndex)];
        slot.kanri1 = screen().text(c.kanri);
        slot.kanri2 = screen().number(c.number);
        slot.location = screen().text(c.location) + screen().controls.text(QStringLiteral("LabelChiban"), c.chiban);
    }
    m_select->refresh();
    m_select->Disp(this, QStringLiteral("取引宅地"), titleInfo().prefectureNo, 0);
    if (doza::caseSelect().giJireiSelectAccepted == 1) {
        // The flag is shared, so it is reset as soon as it is seen; left at 1, a later cancelled
        // selection would count as accepted.
        doza::caseSelect().giJireiSelectAccepted = 0;
        TakeOverSelectedCases();
        RefreshMapIfOpen();
    }
}

void SI_05::TakeOverSelectedCases() {
    if (!m_select)
        return;
    const CaseSelection &state = m_select->state();
    // While this is false ClearSlot puts no question, whatever its ask argument says; it is set
    // back after the last slot.
    m_askSlotClear = false;
    for (int s = 1; s <= kSalesSlots; ++s) {
        const SalesSlotControls &c = SalesSlot(s);
        const CaseSlot &chosen = state.slots[size_t(c.selectIndex)];
        const QString kanri1 = chosen.kanri1;
        const double kanri2 = chosen.kanri2;
        // A slot is empty only if both parts are: blank text with 0 clears it, while blank text
        // with number 7 is still fetched as a case.
        if (RTrimBlanks(kanri1).isEmpty() && kanri2 == 0) {
            ClearSlot(s, false);
            continue;
        }
        fetchCaseIntoSlot(s, kanri1, kanri2);
    }
    m_askSlotClear = true;
    // fetchCaseIntoSlot leaves the calculation to its caller, so the results are worked out here
    // once the slots are filled, and the new keys are noted after that.
    recompute();
    rememberSlotKeys();
}

// Fills the slot's record fields and its corrections. The caller has to follow with recompute and
// rememberSlotKeys, since the ClearSlot inside notes the slot only in its emptied state.
void SI_05::fetchCaseIntoSlot(int s, const QString &kanri1, double kanri2) {
    const SalesSlotControls &c = SalesSlot(s);
    bool changed = false;
    // The text is compared exactly, trailing blanks included. The same case fetched again skips
    // the clearing and passes 0 to LoadHosei_T01; a different one clears the slot first and passes
    // 1.
    if (kanri1 != screen().text(c.kanri) || kanri2 != screen().number(c.number)) {
        ClearSlot(s, false);
        changed = true;
    }
    approachContext().gszT01Kanri1 = kanri1;
    approachContext().gdT01Kanri2 = kanri2;
    ignoringErrors([&] { GetCase_SI_05(screen(), kanri1, kanri2, s); });
    // Guarded apart from the case fetch, so a failure there does not keep the corrections from
    // being loaded.
    ignoringErrors([&] {
        const StraightFlags flags = Get_ChokusenFlags(screen().screenKey);
        LoadHosei_T01(CurrentCorrection(), kanri1, kanri2, c.hoseiCase, flags, changed ? 1 : 0);
    });
}

void SI_05::rememberSlotKeys() {
    for (int s = 1; s <= kSalesSlots; ++s) {
        const SalesSlotControls &c = SalesSlot(s);
        // Slots count from 1 and the array from 0: slot 1 is kept at index 0, slot 5 at index 4.
        m_slotKeys[size_t(s - 1)] = {screen().text(c.kanri), screen().number(c.number)};
    }
}

bool SI_05::enterTypedCase(int slot) {
    const SalesSlotControls &c = SalesSlot(slot);
    const QString kanri1 = RTrimBlanks(screen().text(c.kanri));
    const double kanri2 = screen().number(c.number);
    // These are references into m_slotKeys, not copies. ClearSlot and rememberSlotKeys overwrite
    // what they refer to, so the old key must be used before fetchCaseIntoSlot is called.
    const auto &[before1, before2] = m_slotKeys[size_t(slot - 1)];
    // Enter on an unchanged key does nothing and counts as accepted, so moving through the box
    // neither fetches nor recalculates.
    if (kanri1 == RTrimBlanks(before1) && kanri2 == before2)
        return true;
    // The slot's name as its clearing question gives it (Ａ, Ｂ, Ｃ, 予備1, 予備2).
    const QString name = QString::fromUtf8(c.clearQuestion).section(QStringLiteral("の事例"), 0, 0);
    const QString typed = QStringLiteral("「%1 %2」").arg(kanri1, CStr(kanri2));
    // Restores the noted key in the record and the boxes and returns false, so a refusal can be
    // written as one return. An empty message keeps it silent, for a cancelled question or an
    // error already shown.
    const auto putBack = [&](const QString &message) {
        if (!message.isEmpty())
            MsgBox(message, vbExclamation | vbOKOnly);
        screen().setText(c.kanri, before1);
        screen().setNumber(c.number, before2);
        syncFromRecord();
        return false;
    };
    // Must come before the duplicate check below: a second empty slot also holds blank and 0, and
    // would otherwise be reported as already having this case.
    if (kanri1.isEmpty() && kanri2 == 0) {
        // An emptied key is the slot's clear, with its question.
        if (MsgBox(QString::fromUtf8(c.clearQuestion), vbQuestion | vbOKCancel) != vbOK)
            return putBack(QString());
        // Asked just above, so not asked again. ClearSlot recalculates, refreshes the map and
        // notes the keys itself.
        ClearSlot(slot, false);
        return true;
    }
    // One case may fill only one slot. The noted keys are compared rather than the boxes, so text
    // typed into another slot but not yet entered does not count.
    for (int other = 1; other <= kSalesSlots; ++other) {
        const auto &[k1, k2] = m_slotKeys[size_t(other - 1)];
        if (other != slot && RTrimBlanks(k1) == kanri1 && k2 == kanri2)
            return putBack(QStringLiteral("取引事例%1は既に%2の事例です。%3の事例は変えていません。")
                               .arg(typed, QString::fromUtf8(SalesSlot(other).clearQuestion)
                                               .section(QStringLiteral("の事例"), 0, 0),
                                    name));
    }
    bool found = false;
    try {
        found = SalesCaseOnFile(kanri1, kanri2);
    } catch (const DbError &e) {
        // A case file that cannot be read is told as such, not as a case that is not registered.
        ShowErrorBox(e, LotFilePath(QStringLiteral("SI_T01.MDB")));
        return putBack(QString());
    }
    if (!found)
        return putBack(QStringLiteral("取引事例%1は登録されていません。%2の事例は変えていません。").arg(typed, name));
    // Compared with the case the slot held, not with what was typed over it.
    screen().setText(c.kanri, before1);
    screen().setNumber(c.number, before2);
    // Example: the slot held A 5 and A 7 was typed. With A 5 back in the record the fetch sees a
    // difference and clears the old case's entries; with A 7 left there it would see none and keep
    // them.
    fetchCaseIntoSlot(slot, kanri1, kanri2);
    recompute();
    RefreshMapIfOpen();
    rememberSlotKeys();
    return true;
}

void SI_05::clearHoseiCase(int hoseiCase) {
    // The case's column group of the correction grid: cases 1 to 3 groups 1 to 3, the spare cases 8 and 9
    // groups 4 and 5.
    const int group = hoseiCase <= 3 ? hoseiCase : hoseiCase - 4;
    if (group < 1 || group > 5)
        return;
    GridModel &grid = CurrentCorrection().factor;
    const int first = CorrectionScreen::GroupColumn(group);
    // Clears text only, from the area mark's row down to the last row, across the group's columns
    // as far as kParentChildOffset from its first.
    grid.ClearText(GridBlock(first, kAreaMarkRow, first + kParentChildOffset, CorrectionScreen::kRows));
}

void SI_05::ClearSlot(int slot, bool ask) {
    const SalesSlotControls &c = SalesSlot(slot);
    // The question is put only if the caller wants it and no takeover is running. Cancelling
    // leaves slot, corrections and map as they were.
    if (ask && m_askSlotClear && MsgBox(QString::fromUtf8(c.clearQuestion), vbQuestion | vbOKCancel) != vbOK)
        return;
    ClearSalesSlotControls(screen(), slot);
    // An empty key with 0 runs the slot through the same case routine as a real fetch. This step
    // and the grid clearing are guarded separately, so one failing does not stop the other.
    ignoringErrors([&] { GetCase_SI_05(screen(), QString(), 0, slot); });
    ignoringErrors([&] { clearHoseiCase(c.hoseiCase); });
    recompute();
    RefreshMapIfOpen();
    rememberSlotKeys();
}

void SI_05::OpenCaseMaster(int slot) {
    const SalesSlotControls &c = SalesSlot(slot);
    const QString kanri1 = screen().text(c.kanri);
    const double kanri2 = screen().number(c.number);
    // With no case in the slot there is nothing to open, and the check comes before the shared
    // keys are touched or the screen is closed.
    if (Trim(kanri1).isEmpty() && kanri2 == 0) {
        MsgBox(QStringLiteral("先に事例を代入してください。"), vbExclamation | vbOKOnly);
        return;
    }
    approachContext().gszT01Kanri1 = kanri1;
    approachContext().gdT01Kanri2 = kanri2;
    // The key is handed over twice, in the shared context and in the key map of SI_T01, because
    // this screen is closed before the card opens.
    QVariantMap &keys = ScreenKeys(QStringLiteral("SI_T01"));
    keys[QStringLiteral("管理１")] = kanri1;
    keys[QStringLiteral("管理２")] = kanri2;
    menuContext().giReturnScreen = 13;
    menuContext().giMenuScreenNo = 4;
    saveLot();
    m_returnToMenu = false;
    close();
    // The card comes back to this screen by name; this form is gone by then.
    openScreen(QStringLiteral("SI_T01"), {kFormName}, false);
}

void SI_05::areaDifferenceCorrection() {
    if (!ScreenAvailable(QStringLiteral("SI_HOSEI")))
        return;
    CorrectionScreen &h = CurrentCorrection();
    // Each slot gets the row of its own number in the sales list, with the first value of a pair
    // below as the column.
    GridModel &cases = h.cases[CorrectionScreen::kSalesList];
    for (int n = 1; n <= kSalesSlots; ++n) {
        const SalesSlotControls &c = SalesSlot(n);
        const std::pair<int, QString> cells[] = {
            {1, screen().text(c.kanri)},
            {2, CStr(screen().number(c.number))},
            {3, CStr(screen().number(c.price))},
            {4, CStr(screen().number(c.circumstance))},
            {5, CStr(screen().number(c.time))},
            {6, CStr(screen().number(c.building))},
            {7, CStr(screen().number(c.standard))},
            {8, CStr(screen().number(c.estimated))},
            {9, CStr(screen().number(c.areaDiff))},
            {10, CStr(screen().number(c.corrected))},
            {15, CStr(screen().controls.number(kTarget, c.target))},
            {20, screen().text(c.location) + screen().controls.text(QStringLiteral("LabelChiban"), c.chiban)},
        };
        for (const auto &[col, text] : cells)
            cases.SetText(col, n, text);
        const int first = CorrectionScreen::GroupColumn(n);
        // A slot without a price has no use for corrections, so three columns of its group are
        // emptied from row 2 down. The area mark is written after this, so it is set whether or
        // not its row lies in that block.
        if (screen().number(c.price) == 0)
            h.factor.ClearText(GridBlock(first, 2, first + 2, CorrectionScreen::kRows));
        h.factor.SetText(first, kAreaMarkRow,
                         screen().checked(QStringLiteral("Check1"), c.areaMark) ? QStringLiteral("1")
                                                                                : QStringLiteral("0"));
    }
    // Number 45 is the same box that ImportMemoPrices fills from the memo price.
    h.controls.setNumber(kNumber, 0, screen().number(45));
    h.caller = kFormName;
    // The screen is disabled rather than closed, because the correction screen receives a pointer
    // to it and needs it alive.
    setEnabled(false);
    openScreen(QStringLiteral("SI_HOSEI"), {QVariant::fromValue<QObject *>(this), 0, ShownLotIsTopLevel()}, false);
}

// Empties the slots and their correction groups in memory only. It neither recalculates, saves nor
// updates the boxes; ClearCasesOfMarkedLots saves after it and syncs at the end.
void SI_05::ClearAllCases() {
    ClearAllSalesCases(screen());
    for (int s = 1; s <= kSalesSlots; ++s)
        ignoringErrors([&] { GetCase_SI_05(screen(), QString(), 0, s); });
    for (int hoseiCase : {1, 2, 3, 8, 9})
        ignoringErrors([&] { clearHoseiCase(hoseiCase); });
    rememberSlotKeys();
}

void SI_05::ClearCasesOfMarkedLots() {
    GridModel &list = lotList();
    if (markedRows() == 0) {
        MsgBox(QStringLiteral("クリアするデータに印をつけてください！"), vbExclamation | vbOKOnly);
        return;
    }
    if (MsgBox(QStringLiteral("印のついているデータをクリアします。\r\nよろしいですか？"), vbQuestion | vbOKCancel) !=
        vbOK)
        return;
    const int remembered = list.ActiveRow();
    // The shown lot is stored first, because the loop loads other lots into the same record and
    // would overwrite unsaved input.
    saveLot();
    int failed = 0;
    const int count = forEachMarkedRow(
        [&](int row) {
            if (IsTopLevelLot(list, row)) {
                // The key has to be in the boxes before loadLot, and each lot is saved before the
                // next is loaded. Rows that are not top-level lots skip this and only have their
                // entered column blanked.
                putRowKeyIntoBoxes(row);
                loadLot();
                RefreshMapIfOpen();
                ClearAllCases();
                saveLot();
            }
            list.SetText(kLotColEntered, row, QString());
            return true;
        },
        &failed);
    // Goes back to the row that was active before the run; below 1 there was none to return to.
    if (remembered >= 1) {
        showListRow(remembered);
        RefreshMapIfOpen();
    }
    syncFromRecord();
    method::ReportClearedLots(count, failed);
}

void SI_05::ImportMemoPrices() {
    GridModel &list = lotList();
    saveLot();
    int count = 0, unsaved = 0;
    QString path;
    bool failed = false;
    std::unique_ptr<HourglassCursor> wait;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (list.GetText(kLotColMark, row) != u"1")
            continue;
        // The empty path marks the first marked row: the question and the file check run once for
        // the whole import, and not at all if no row is marked.
        if (path.isEmpty()) {
            if (MsgBox(QStringLiteral("メモ価格の[標準価格]を、比準価格に取り込みます｡ \r\nよろしいですか？"),
                       vbQuestion | vbOKCancel) != vbOK)
                return;
            path = LotFilePath(MemoPriceDbFileName(long(titleInfo().gdShikuNo), MemoPriceDb::M));
            if (!FileExists(path)) {
                MsgBox(QStringLiteral("メモ価格ファイルが存在しません。"), vbExclamation | vbOKOnly);
                return;
            }
            wait = std::make_unique<HourglassCursor>();
        }
        // Loads the lot into the record first, so that the price and the recalculation below apply
        // to this row's lot.
        ShowLotRow(row);
        QString no;
        double no1 = 0, no2 = 0;
        keyOfRow(row, no, no1, no2);
        // The lot's load reads the memo file too, and files are opened exclusively: it is opened per lot, after
        // the load has let it go.
        bool opened = false;
        // opened stays false if anything is thrown, while a lot without a memo record still counts
        // as opened: its price is left alone, and it is saved and counted like the others.
        try {
            opened = WithOpenDatabase(path, [&](Database &db) {
                Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
                if (SeekLot(rs, LotKey{titleInfo().gdShikuNo, titleInfo().gszCityName, no, no1, no2})) {
                    screen().setNumber(45, Nz_Num(rs.Value(QStringLiteral("今回標準価格A"))));
                    recompute();
                }
                rs.Close();
            });
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        } catch (...) {
        }
        // The memo file cannot be read (the user has been told): the import stops at this lot.
        if (!opened) {
            failed = true;
            break;
        }
        // A lot that could not be stored keeps its mark.
        if (!saveLot()) {
            ++unsaved;
            continue;
        }
        list.SetText(kLotColMark, row, QStringLiteral("0"));
        ++count;
    }
    // Ends the hourglass before the closing messages; the pointer would otherwise stay busy until
    // the function returns.
    wait.reset();
    // If the file failed at the first marked lot, the error box has said enough. If it failed at
    // the third after two were stored, the count of 2 is still reported.
    if (failed && count == 0 && unsaved == 0)
        return;
    if (count > 0 || unsaved > 0) {
        MsgBox(QString::number(count) + QStringLiteral("件のメモ価格データを取り込みました！") +
                   method::KeptMarksLine(unsaved),
               (unsaved > 0 ? vbExclamation : vbInformation) | vbOKOnly);
    } else {
        // Reached only when no row was marked, since a marked row ends in a count, an unsaved lot,
        // a failure or an early return.
        MsgBox(QStringLiteral("データが選択されていません！\r\n\r\nメニューバーの［編集］－［全ＯＮ］機能か\r\n"
                              "手動にて左の標準宅地リストの印欄に、チェックをつけて下さい。"),
               vbExclamation | vbOKOnly);
    }
    syncFromRecord();
}

} // namespace doza
