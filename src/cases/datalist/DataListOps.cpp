#include "cases/datalist/DataListOps.h"

#include "cases/datalist/ListSheets.h"
#include "common/DbOpener.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza::datalist {

namespace {

constexpr int kTickCol = 1;

} // namespace

void ToggleTick(DataListState &state, int row) {
    if (row < 1 || row > RowCount(state))
        return;
    SetTick(state.list(), row, !IsTicked(state.list(), row));
}

void TickRange(DataListState &state, int anchorRow, int activeRow) {
    const int last = std::min(activeRow, RowCount(state));
    for (int row = std::max(anchorRow, 1); row <= last; ++row)
        SetTick(state.list(), row, true);
}

void TickAll(DataListState &state, bool on) {
    Grid_CheckColumn(state.list(), on ? 1 : 2, kTickCol);
}

void InvertTicks(DataListState &state) {
    Grid_CheckColumn(state.list(), 3, kTickCol);
}

int RowCount(const DataListState &state) {
    return state.list().MaxRows();
}

QString CountLabelText(const DataListState &state) {
    return QStringLiteral("[表示件数: ") + VbFormat(RowCount(state), QStringLiteral("###,##0")) + QStringLiteral("]");
}

void SortByOrder(DataListState &state) {
    if (RowCount(state) > 0)
        ZpfSpdSort(state.list(), state.order, state.kindName);
}

namespace {

// A call-up by management number, sorted by the display order, with the search code it stands for.
void callUp(DataListState &state, const QString &number, int dupMode, int code) {
    GridModel &list = state.list();
    const bool redraw = list.ReDraw();
    list.SetReDraw(false);
    KanriBangou_Kensaku(state, number, list, false, dupMode);
    state.callUpDone = true;
    SortByOrder(state);
    list.SetReDraw(redraw);
    state.lastSearchCode = code;
}

} // namespace

void PressCallUp(DataListState &state) {
    state.lastButton = 0;
    callUp(state, state.keyBox, 0, 0);
}

void PressCallAll(DataListState &state) {
    state.lastButton = 1;
    state.keyBox.clear();
    callUp(state, QString(), 0, 1);
}

bool PressExtract(DataListState &state) {
    state.lastButton = 2;
    GridModel &list = state.list();
    const bool redraw = list.ReDraw();
    list.SetReDraw(false);
    state.keyBox.clear();
    Jirei_Kensaku(state, state.extraction(), list);
    SortByOrder(state);
    list.SetReDraw(redraw);
    state.lastSearchCode = 2;
    return RowCount(state) > 0;
}

void RefreshList(DataListState &state) {
    if (state.keyBox.trimmed().isEmpty())
        PressCallAll(state);
    else
        PressCallUp(state);
}

void RunDuplicateCallUp(DataListState &state, int dupMode) {
    if (dupMode < 1 || dupMode > 3)
        return;
    state.keyBox.clear();
    callUp(state, QString(), dupMode, 3 + dupMode);
}

void RunAdoptedListing(DataListState &state) {
    Jirei_Kensaku_SaiyoJirei(state, state.list());
    SortByOrder(state);
    state.lastSearchCode = 7;
}

void RunLandTypeListing(DataListState &state) {
    Jirei_Kensaku_Shubetu(state, state.list());
    SortByOrder(state);
    state.lastSearchCode = 3;
}

bool RunSearchCode(DataListState &state, int code) {
    switch (code) {
    case 0:
        PressCallUp(state);
        return true;
    case 1:
        PressCallAll(state);
        return true;
    case 2:
        PressExtract(state);
        return true;
    case 3:
        RunLandTypeListing(state);
        return true;
    case 4:
    case 5:
    case 6:
        // The same call-up with an empty number; the key box keeps what it holds.
        callUp(state, QString(), code - 3, code);
        return true;
    case 7:
        RunAdoptedListing(state);
        return true;
    default:
        return false;
    }
}

} // namespace doza::datalist

// The state's routines that fill the list through the searches and fillers.
namespace doza {

void DataListState::RefreshListRow(int row, const ListRowKey &key) {
    if (!kind || row < 1 || row > m_list->MaxRows())
        return;
    WithOpenDatabase(file, [&](Database &db) {
        const ListRowKey keys[] = {key};
        datalist::Jirei_Data_Disp(*this, db, *m_list, row, keys);
    });
    if (caller && !key.IsEmpty() && caller->shownKey() == key)
        caller->reloadShown();
}

void DataListState::RerunLastSearch() {
    datalist::RunSearchCode(*this, lastSearchCode);
    if (caller && caller->takesSearch())
        caller->reSearch();
}

void DataListState::LoadData(int row) {
    if (row <= 0) {
        if (!callUpDone && m_list->MaxRows() == 0) {
            datalist::PressCallUp(*this);
            row = 1;
        } else {
            row = m_list->ActiveRow() >= 1 ? m_list->ActiveRow() : 1;
        }
    }
    if (m_list->MaxRows() == 0 || row > m_list->MaxRows())
        return;
    m_list->SetActiveCell(1, row);
    if (caller)
        caller->showCase(rowKey(row));
}

} // namespace doza
