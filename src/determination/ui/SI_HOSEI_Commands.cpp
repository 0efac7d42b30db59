// The correction screen's tools, grid events, reloads, comparison-table change and place search.
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

#include "shell/ScreenSwitcher.h"
#include "factors/FactorGridRows.h"
#include "factors/FactorItemArrays.h"
#include "appraisal/tables/ui/SI_YOUTOHJN.h"
#include "approach/ApproachScreen.h"
#include "approach/CaseColumns.h"
#include "approach/ConditionStore.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "approach/GridCellTables.h"
#include "approach/SalesComparison.h"
#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/ReportingErrors.h"
#include "controls/FocusOrder.h"
#include "controls/ToolBars.h"
#include "determination/AreaDifferenceTotals.h"
#include "determination/CorrectionHandBack.h"
#include "determination/CorrectionLayout.h"
#include "determination/CorrectionTableName.h"
#include "determination/TableDisplay.h"
#include "determination/ui/SI_HOSEI.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "maps/ui/PointSearch.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// True when the user answers OK; any other answer counts as no. The extra flags are or-ed into the
// box's style: the column width reset passes vbDefaultButton2, which makes Cancel the preselected
// button.
bool ask(const QString &question, int extra = 0) {
    return MsgBox(question, vbOKCancel | vbQuestion | extra) == vbOK;
}

// The replacement chooser lives in a function-local static, shared by ChooseCorrectionTableName
// and SetTableNameChooser. It starts empty, and an empty one selects the real dialog.
TableNameChooser &chooser() {
    static TableNameChooser c;
    return c;
}

// On the dialog's path chosen is written after a confirmation and is left untouched on a cancel,
// so a caller must test the result before using the name.
bool ChooseCorrectionTableName(const QString &current, QString &chosen) {
    if (chooser())
        return chooser()(current, chosen);
    SI_YOUTOHJN dialog;
    if (!dialog.Disp(current))
        return false;
    chosen = dialog.HijunName();
    return true;
}

} // namespace

TableNameChooser SetTableNameChooser(TableNameChooser c) {
    // Hands back the chooser that was in place, so that a test can restore it when it ends.
    return std::exchange(chooser(), std::move(c));
}

// The grids belong to the open lot's correction screen, not to this form. Each connection
// therefore names this form as its context: Qt drops it when the form is destroyed, and a later
// grid signal cannot reach a dead form.
void SI_HOSEI::connectGrids() {
    CorrectionScreen &h = hosei();
    // The first column of each case block gets a check box in the area mark row; factorButton
    // answers the clicks on it.
    for (int s : kSlotColumnOrder)
        h.factor.SetCellType(GridBlock(SlotInfo(s)->column, kAreaMarkRow), kCellTypeCheckBox);
    connect(&h.factor, &GridModel::Change, this, &SI_HOSEI::factorChanged);
    connect(&h.factor, &GridModel::ButtonClicked, this, [this](int col, int row, int) { factorButton(col, row); });
    connect(&h.factor, &GridModel::activeCellChanged, this, &SI_HOSEI::factorCellEntered);
    connect(&h.factor, &GridModel::ColWidthChange, this, [this](int col) { Hosei_SpreadColumnWidth(hosei(), col); });
    for (int i = 0; i < 4; ++i) {
        // The four lists share one pair of handlers and are told apart by the captured index, the
        // same index that CorrectionSlot::list holds.
        connect(&h.cases[size_t(i)], &GridModel::Change, this,
                [this, i](int col, int row) { listChanged(i, col, row); });
        connect(&h.cases[size_t(i)], &GridModel::ButtonClicked, this,
                [this, i](int col, int row, int) { listButton(i, col, row); });
    }
    connect(vaSpread2, &SpreadWidget::RightClick, this,
            [this](int, int, const QPoint &pos) { m_menus[U("ID_ポップアップ")]->popup(pos); });
}

// Looks the id up in the two tables first (case reloads, page jumps) and then compares it with the
// remaining commands. An id that matches nothing has no effect.
void SI_HOSEI::ToolCommand(const QString &id) {
    CorrectionScreen &h = hosei();
    // The numbers are slots as SlotInfo takes them, not grid columns. Two ids, ID_予備1事例読込 and
    // ID_d事例読込, lead to the same slot 8.
    static const std::pair<const char *, int> kLoadTools[] = {
        {"ID_ａ事例読込", 1}, {"ID_ｂ事例読込", 2},    {"ID_ｃ事例読込", 3}, {"ID_予備1事例読込", 8},
        {"ID_d事例読込", 8},  {"ID_予備2事例読込", 9}, {"ID_間接法読込", 4}, {"ID_造成事例読込", 5},
        {"ID_公示地読込", 6}, {"ID_基準地読込", 7}};
    static const char *const kJumps[4] = {"ID_取引事例へ", "ID_間接法へ", "ID_造成事例へ", "ID_公示地・基準地へ"};
    for (const auto &[tool, slot] : kLoadTools)
        if (id == U(tool))
            return reloadCase(slot);
    for (int page = 0; page < 4; ++page)
        if (id == U(kJumps[page]))
            return JumpToPage(page);
    // The clear commands for a single case below have no slot in their id; they act on the block
    // in which the active cell lies.
    const int col = h.factor.ActiveCol();
    if (id == u"ID_戻る") {
        Leave();
    } else if (id == u"ID_全事例一括比準表再計算") {
        if (ask(U("全事例の比準率を再計算します。よろしいですか？")))
            Hosei_Recalc(h, session(), true);
    } else if (id == u"ID_全事例一括比準格差複写") {
        Hosei_CopyHijun(h, 0, false);
    } else if (id == u"ID_一括親子格差複写") {
        Hosei_CopyOyako(h, 0, false);
    } else if (id == u"ID_一括格差クリア") {
        Hosei_ClearKettei(h, 0);
    } else if (id == u"ID_対象地読込") {
        Hosei_ReloadHyotaku();
    } else if (id == u"ID_格差率クリア") {
        // The command acts when the active cell is in the decided column of a block, since the
        // offset then leads back to the block's first column. A slot of 0 means that no block
        // starts there, and nothing is cleared.
        if (const int slot = SlotOfColumn(col - kDecidedOffset))
            Hosei_ClearKettei(h, slot);
    } else if (id == u"ID_比準率クリア") {
        // The spare sales cases have no such command.
        if (const int slot = SlotOfColumn(col - kTableOffset); slot >= 1 && slot <= 7)
            Hosei_ClearHijun(h, slot);
    } else if (id == u"ID_比準表表示") {
        DISP_HJN();
    } else if (id == u"ID_未入力行を非表示") {
        Spread_HideEmptyRows(h.factor, tool(id)->isChecked());
    } else if (id == u"ID_未入力列を非表示" || id == u"ID_比準格差列を非表示" ||
               id == u"ID_子の場合のみ、比準格差列を非表示") {
        applyColumnRules();
    } else if (id == u"ID_親子格差計算表示") {
        DISP_OYAKO();
    } else if (id == u"ID_最寄り検索") {
        Hosei_NearestSearch();
    } else if (id == u"ID_列幅をリセット") {
        if (ask(U("列幅をリセットします。よろしいですか？"), vbDefaultButton2))
            Hosei_ResetColumnWidths(h);
    }
}

// Clicks are dropped while a change is being worked on or a total is running, so that a button
// cannot start a second calculation over a half-finished one.
void SI_HOSEI::factorButton(int col, int row) {
    if (m_busy || KeisanBusy())
        return;
    CorrectionScreen &h = hosei();
    // First column of the four-column block: column 10 gives 10 - 2 = 8. Adding 4 before the
    // second remainder keeps it from going negative left of column 4, so column 3 gives 0; such
    // columns get slot 0 without a lookup.
    const int first = col - ((col - 4) % 4 + 4) % 4;
    const int slot = col >= 4 ? SlotOfColumn(first) : 0;
    if (row == kAreaMarkRow && slot && col == first) {
        // A click on the area mark totals the block's columns again, one call for each from
        // kDecidedOffset through kParentChildOffset.
        for (int k = kDecidedOffset; k <= kParentChildOffset; ++k)
            Hosei_Keisan(h, first + k, slot);
        return;
    }
    // Apart from the area marks, buttons count in row 1 only: column 3 reloads the lot itself, and
    // the columns of a block run their command by offset.
    if (row != 1)
        return;
    if (col == 3)
        return Hosei_ReloadHyotaku();
    if (!slot)
        return;
    switch (col - first) {
    case 0:
        reloadCase(slot);
        break;
    case kDecidedOffset:
        Hosei_ClearKettei(h, slot);
        break;
    case kTableOffset:
        Hosei_CopyHijun(h, slot, false);
        break;
    case kParentChildOffset:
        Hosei_CopyOyako(h, slot, false);
        break;
    }
}

// Recalculates after an edit. m_busy is held for the whole run, so a Change signal raised by the
// calculations' own writes is dropped here and does not start another round. Rows 0 and 1 hold no
// values to calculate from.
void SI_HOSEI::factorChanged(int col, int row) {
    if (m_busy || row < 2)
        return;
    CorrectionScreen &h = hosei();
    m_busy = true;
    if (col == 3) {
        // Column 3 holds the lot's own conditions, against which every case is compared, so an
        // edit there recalculates all cases.
        ignoringErrors([&] { Hosei_Recalc(h, session(), true); });
    } else if (col >= 4) {
        // Blocks start at multiples of 4: column 10 gives 10 - 2 = 8.
        const int first = col - (col % 4);
        const int slot = SlotOfColumn(first);
        if (slot && col == first && row > kAreaMarkRow) {
            // The difference for the edited row must be looked up before the table column is
            // totalled; the other order would total the old difference.
            ignoringErrors([&] { Hosei_GetKakusa(h, session(), col, row); });
            ignoringErrors([&] { Hosei_Keisan(h, first + kTableOffset, slot); });
        } else if (slot && (col == first + kDecidedOffset || col == first + kTableOffset)) {
            // A decided or table value typed by hand needs its own column totalled and no lookup.
            // Edits in the parent/child column reach none of these branches.
            ignoringErrors([&] { Hosei_Keisan(h, col, slot); });
        }
    }
    m_busy = false;
}

// Enables the tools that depend on the active cell. Hosei_NearestSearch also calls it for a cell
// that has not moved, to bring the tools up to date after filling it.
void SI_HOSEI::factorCellEntered(int col, int row) {
    const GridModel &grid = hosei().factor;
    tool(U("ID_比準表表示"))
        ->setEnabled(row > 0 && !FactorItemArrays::At(factorItems().gaszYouHikakuKomoku, row).isEmpty());
    tool(U("ID_親子格差計算表示"))->setEnabled(row > 3 && row != 19 && row != 36 && row != 55 && row != 73);
    const bool conditionColumn = col == 3 || (col > 0 && col % 4 == 0);
    // The place search is offered for the lot's column or the first column of a block, in a named
    // row of the traffic conditions, and not for a locked cell, because its result is written into
    // that cell.
    tool(U("ID_最寄り検索"))
        ->setEnabled(row > 0 && conditionColumn && Get_JokenName(row) == u"交通条件" &&
                     !FactorItemArrays::At(factorItems().gaszFactorItemNames, row).isEmpty() && !grid.Lock(col, row));
    // The cell type is asked for positions inside the grid only. On a numeric cell the input
    // method mode is switched off.
    if (col >= 1 && col <= grid.MaxCols() && row >= 1 && row <= grid.MaxRows()) {
        const int type = grid.CellType(col, row);
        if (type == kCellTypeFloat || type == kCellTypeInteger || type == kCellTypeNumber)
            m_ime->SetIMEMode(false);
    }
}

void SI_HOSEI::listChanged(int list, int col, int row) {
    if (list == CorrectionScreen::kSalesList)
        Hosei_PublishedLevelChanged(hosei(), col, row);
}

void SI_HOSEI::listButton(int list, int col, int row) {
    Hosei_ListButton(hosei(), session(), list, col, row);
}

void SI_HOSEI::reloadCase(int slot) {
    Hosei_ReloadJirei(slot);
}

// The loader follows the calling screen, since each approach has its own. A caller name other than
// these four loads nothing, yet the recalculation still runs.
void SI_HOSEI::Hosei_ReloadHyotaku() {
    if (!ask(U("標準宅地調書のデータを再読込します。\r\nよろしいですか？")))
        return;
    CorrectionScreen &h = hosei();
    const QString name = callerName();
    const LotKey &k = m_lotKey;
    ignoringErrors([&] {
        if (name == u"SI_05")
            LoadHosei_Hyotaku(h, k.lotNo, k.lotNo1, k.lotNo2);
        else if (name == u"SI_06")
            LoadHosei_Hyotaku_06(h, k.lotNo, k.lotNo1, k.lotNo2);
        else if (name == u"SI_07")
            LoadHosei_Hyotaku_07(h, k.lotNo, k.lotNo1, k.lotNo2);
        else if (name == u"SI_08")
            LoadHosei_Hyotaku_08(h, k.lotNo, k.lotNo1, k.lotNo2);
    });
    Hosei_Recalc(h, session(), true);
}

// Reads one adopted case again from its card into its block, then looks up its differences and
// totals them. A slot that SlotInfo does not know is ignored before any question is asked.
void SI_HOSEI::Hosei_ReloadJirei(int slot) {
    const CorrectionSlot *s = SlotInfo(slot);
    if (!s)
        return;
    QString first;
    if (s->list == CorrectionScreen::kSalesList) {
        // With these two settings the question tells the user that the road width is left out of
        // the reload.
        const bool roadWidthKept = defaultInfo().gaSetteiPrefCode[0] == 9 && gtSettings().StandardizeByTable == 1;
        first = roadWidthKept ? U("事例カードのデータ（道路幅員を除く）を再読込します。")
                              : U("事例カードのデータを再読込します。");
    } else if (s->list == CorrectionScreen::kPointList) {
        first = U("公基カードのデータを再読込します。");
    } else {
        first = U("事例カードのデータを再読込します。");
    }
    if (!ask(first + U("\r\nよろしいですか？")))
        return;
    CorrectionScreen &h = hosei();
    const GridModel &list = h.cases[size_t(s->list)];
    ignoringErrors([&] {
        const StraightFlags flags = Get_ChokusenFlags(m_lotKey);
        // The case's key comes from its row in the list grid: columns 1 and 2 for a case card,
        // columns 1 to 4 for a published point.
        const QString kanri1 = list.GetText(1, s->row).trimmed();
        const double kanri2 = Val(list.GetText(2, s->row));
        // The sales list is tested first because it serves several slots (1 to 3, 8 and 9); the
        // rest follow by slot number, with 6 and 7 passed on as point kinds 1 and 2.
        if (s->list == CorrectionScreen::kSalesList)
            LoadHosei_T01(h, kanri1, kanri2, slot, flags, 1);
        else if (slot == 4)
            LoadHosei_S02(h, kanri1, kanri2, flags, 1);
        else if (slot == 5)
            LoadHosei_Z01(h, kanri1, kanri2, flags, 1);
        else
            LoadHosei_KJN(h, slot == 6 ? 1 : 2, Val(list.GetText(1, s->row)), list.GetText(2, s->row),
                          Val(list.GetText(3, s->row)), Val(list.GetText(4, s->row)));
    });
    // Without a row argument the lookup covers the block's condition column and not a single row.
    // The total comes after it because it adds up what the lookup wrote.
    ignoringErrors([&] { Hosei_GetKakusa(h, session(), s->column); });
    ignoringErrors([&] { Hosei_Keisan(h, s->column + kTableOffset, slot); });
}

// Searches the map for the place that the active row asks about, starting from the coordinates of
// the lot or case in the active column, and writes the chosen name or distance into the cell.
void SI_HOSEI::Hosei_NearestSearch() {
    CorrectionScreen &h = hosei();
    const int col = h.factor.ActiveCol();
    const int row = h.factor.ActiveRow();
    if (row <= 0 || !(col == 3 || (col > 0 && col % 4 == 0)))
        return;
    const QString item = FactorItemArrays::At(factorItems().gaszFactorItemNames, row);
    if (Get_JokenName(row).isEmpty() || item.isEmpty())
        return;
    PointSearchQuery q;
    auto fromList = [&](const GridModel &list, int listRow, int pref, int city, int address, int lat, int lon) {
        q.prefecture = Val(list.GetText(pref, listRow));
        q.city = Val(list.GetText(city, listRow));
        q.address = list.GetText(address, listRow);
        q.latitude = Val(list.GetText(lat, listRow));
        q.longitude = Val(list.GetText(lon, listRow));
    };
    if (col == 3) {
        const CardBuffer &c = h.controls;
        q.prefecture = c.number(U("ImNumber1"), 8);
        q.city = c.number(U("ImNumber1"), 9);
        q.address = c.text(U("ImText1"), 6);
        q.latitude = c.number(U("ImNumber1"), 6);
        q.longitude = c.number(U("ImNumber1"), 7);
    } else if (col <= 20) {
        // Columns 4, 8, 12, 16 and 20 divide to the list rows 1 to 5. Columns 24 and 28 match no
        // branch and leave the query without a position.
        fromList(h.cases[CorrectionScreen::kSalesList], col / 4, 23, 24, 20, 21, 22);
    } else if (col == 32 || col == 36) {
        fromList(h.cases[CorrectionScreen::kPointList], col == 32 ? 1 : 2, 20, 21, 17, 18, 19);
    }
    // A zero in either coordinate is taken as not entered, and the search is not started.
    if (q.latitude == 0 || q.longitude == 0) {
        MsgBox(U("緯度経度が指定されていません！"), vbExclamation);
        return;
    }
    q.kind = Get_KyoriShubetsu(item);
    q.facilityMode = 2;
    const std::optional<PointSearchChoice> choice = ShowPointSearch(q);
    if (choice) {
        QString value;
        static const char *const kNamed[] = {"最寄り駅の性格", "最寄り駅名", "最寄りバス停名",
                                             "圏域の中心名",   "商業中心名", "幹線道路名"};
        if (item == u"最寄り駅路線名") {
            // The line name gets the suffix unless it already ends with it: "山手" becomes "山手線",
            // and "山手線" stays.
            value = choice->line.endsWith(U("線")) ? choice->line : choice->line + U("線");
        } else if (std::any_of(std::begin(kNamed), std::end(kNamed), [&](const char *n) { return item == U(n); })) {
            value = choice->name;
        } else {
            // Any item that is neither the line nor one of the listed names is a distance, and the
            // road distance is written.
            value = CStr(choice->roadDistance);
        }
        h.factor.SetText(col, row, value);
    }
    factorCellEntered(col, row);
}

// Changes the comparison table in a fixed order: choose the name, store the grid, store the name,
// rebuild the grid from the records. A failure in either store stops the change before anything is
// cleared.
void SI_HOSEI::Hosei_ChangeHijunName() {
    QString name;
    if (!ChooseCorrectionTableName(gtSettings().AdoptedTableName, name))
        return;
    CorrectionScreen &h = hosei();
    ApproachScreen *caller = callerScreen();
    if (caller) {
        // The count of refused opens is compared before and after, because a save can return
        // without an error although a database was not opened.
        const QString c = callerName();
        // The grid is read again from the records below: a grid that could not be stored stops the change here
        // and keeps what it shows (the opener's box or the standard error box has told the user).
        const long refused = DB_RefusedOpens();
        const bool saved = reportingErrors(
            [&] {
                if (c == u"SI_05")
                    SaveHosei_SI_05(h, m_lotKey);
                else if (c == u"SI_06")
                    SaveHosei_SI_06(h, m_lotKey);
                else if (c == u"SI_07")
                    SaveHosei_SI_07(h, m_lotKey);
                else if (c == u"SI_08")
                    SaveHosei_SI_08(h, m_lotKey);
            },
            LotFilePath(c + QStringLiteral(".MDB")));
        if (!saved || DB_RefusedOpens() != refused)
            return;
    }
    // A name that could not be stored leaves the grid as it is: the error box has told the user.
    if (!Hosei_SaveHijunName(m_lotKey, name))
        return;
    showCaptions();
    // The factor rows follow the new table: the grid is built again from the four records.
    h.factor.SetReDraw(false);
    ignoringErrors([&] {
        Clear_SI_HOSEI_Grid(h, -1);
        // The factor rows must be laid out for the new table before LoadHoseiAll fills them. A
        // result of 0 rows brings up the sspYouin panel.
        const int rows = Set_Hosei_Komoku(m_session.useDistrict, gtSettings().AdoptedTableName, h.factor);
        h.youinPanelVisible = rows == 0;
        sspYouin->setVisible(h.youinPanelVisible);
        Spread_HideEmptyRows(h.factor, tool(U("ID_未入力行を非表示"))->isChecked());
        if (caller)
            Set_Hosei_KakutiComboList(*caller, h);
        LoadHoseiAll(h, m_lotKey);
        if (gtSettings().SalesMasterLive == 0 && caller)
            Load_SI_HOSEI(*caller, h);
        if (caller && caller->name == u"SI_05")
            Keisan_SI_05(*caller);
    });
    // Placed after the guarded block, so that painting is switched on again even when the rebuild
    // failed part way.
    h.factor.SetReDraw(true);
    applyCallerLayout();
    // The layout unlocks the caller's decided cells; auto-copy keeps them locked.
    if (AutoCopyOn(h))
        ignoringErrors([&] { Hosei_LockKettei(h, true); });
}

void SI_HOSEI::DISP_OYAKO() {
    const GridModel &grid = hosei().factor;
    // Rounds down to the block's first column, so column 10 gives 8.
    const int col = grid.ActiveCol() / 4 * 4;
    const int row = grid.ActiveRow();
    if (!ScreenAvailable(U("SI_HOSEI_OYAKO")))
        return;
    // The argument order is a contract with SI_HOSEI_OYAKO::Disp: the caller at 0, the five key
    // parts at 1 to 5, the block column at 6 and the row at 7.
    ScreenOpenRequest r{U("SI_HOSEI_OYAKO"),
                        {QVariant::fromValue<QObject *>(this), m_lotKey.shikuNo, m_lotKey.shiku, m_lotKey.lotNo,
                         m_lotKey.lotNo1, m_lotKey.lotNo2, col, row}};
    r.modal = true;
    const bool shown = OpenScreen(r);
    ignoringErrors(
        [&] { LoadStyleName(m_lotKey.shikuNo, m_lotKey.shiku, m_lotKey.lotNo, m_lotKey.lotNo1, m_lotKey.lotNo2); });
    // Back from the dialog the form is active again.
    if (shown && isVisible())
        ignoringErrors([&] { Activate(); });
}

void SI_HOSEI::DISP_HJN() {
    TableDisplayCall call{HoseiLookupTarget(hosei(), m_session)};
    // The district and table name are taken from the labels, so the editor opens with what the
    // screen shows.
    call.target.useDistrict = Label2[1]->text();
    call.target.tableName = Label2[0]->text();
    if (ApproachScreen *s = callerScreen())
        call.useDistrictNo = Val(s->controls.text(U("Label5"), 1));
    call.caller = this;
    bool shown = false;
    // The namespace qualifier is needed: inside the class the plain name finds this member, which
    // takes no argument.
    ignoringErrors([&] { shown = doza::DISP_HJN(call); });
    // Back from the editor the form is active again: the active row is looked up and everything totalled.
    if (shown && isVisible())
        ignoringErrors([&] { Activate(); });
}

} // namespace doza
