/*
 * Runs the selection dialog: it fills the result grid with cases and lets rows be assigned to
 * lettered slots. Open must come first, since it sets the kind, table names and database path that
 * the searches use. After a search, the marks in column 1 are rebuilt from the slots, which hold
 * the actual choice, and sorting is followed by fresh colouring. Decide and Close leave the
 * outcome in the shared context returned by caseSelect(). Options, sort order and column layout
 * are kept in the ini settings between sessions.
 */
#include "cases/select/CaseSelection.h"

#include "cases/conditions/ConditionRows.h"
#include "cases/search/CaseReader.h"
#include "cases/search/CaseSearch.h"
#include "cases/search/SortOrderNames.h"
#include "cases/select/ConditionSheets.h"
#include "cases/select/SelectMap.h"
#include "cases/select/SelectSearch.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kLayoutSection = QStringLiteral("KAN_JireiSelect");

struct OptionKey {
    int option;
    const char16_t *key;
    bool onDeactivate; // written when the window loses activation
    bool onDestroy;    // written when the dialog is destroyed
};
// RestoreOptions picks the two map entries by kOptionKeys[option], so their position in this table
// must equal the value of their constants.
constexpr OptionKey kOptionKeys[] = {
    {kShowMarks, u"SelectJireiColor", true, true},        {kMapSelectedOnly, u"SelectJireiMap", true, false},
    {kMapSameStation, u"SelectJireiMapTai", true, false}, {kWithoutCircumstance, u"Check1(3)", true, true},
    {kColourAdopted, u"Check1(4)", false, true},
};

QString readOption(const QString &section, const char16_t *key) {
    return ReadIni(section, QString::fromUtf16(key));
}

} // namespace

namespace {
CaseSelectContext g_caseSelect;
} // namespace

CaseSelectContext &caseSelect() {
    return g_caseSelect;
}

void ResetCaseSelect() {
    // Overwrites the one shared object in place, so references obtained from caseSelect() stay
    // valid and see the reset values.
    g_caseSelect = CaseSelectContext{};
}

CaseSelection::CaseSelection() = default;

// An empty result means the index has no mark, as for 3 and 4; TakeActiveRow and ClearSlot use
// that as their test. The letter of slot 5 depends on a setting and can therefore differ from one
// already standing in the grid.
QString CaseSelection::MarkLetter(int slotIndex) {
    switch (slotIndex) {
    case 0:
        return QStringLiteral("ａ");
    case 1:
        return QStringLiteral("ｂ");
    case 2:
        return QStringLiteral("ｃ");
    case 5:
        return gtSettings().SalesFourCases ? QStringLiteral("ｄ") : QStringLiteral("予1");
    case 6:
        return QStringLiteral("予2");
    default:
        return QString();
    }
}

// These names serve the duplicate message of Decide. They are not interchangeable with MarkLetter,
// whose full-width letters are compared with the grid text.
QString CaseSelection::MessageName(int slotIndex) {
    switch (slotIndex) {
    case 0:
        return QStringLiteral("a");
    case 1:
        return QStringLiteral("b");
    case 2:
        return QStringLiteral("c");
    case 5:
        return QStringLiteral("予備1");
    case 6:
        return QStringLiteral("予備2");
    default:
        return QString();
    }
}

QString CaseSelection::CountText() const {
    // The count is grouped in thousands: 1234 rows give "[表示件数: 1,234]".
    return QStringLiteral("[表示件数: ") + VbFormat(result.MaxRows(), QStringLiteral("###,##0")) + QLatin1Char(']');
}

SelectCaseSource CaseSelection::source() const {
    // The initialisers follow the member order of SelectCaseSource. A fillRow set from outside
    // wins; the default for the kind is used only when there is none.
    SelectCaseSource s{kind, dbPath, headerTable, valueTable, codeTable, fillRow};
    if (!s.fillRow)
        s.fillRow = IsRental() ? Jirei_Data_Disp_S05 : Jirei_Data_Disp_T01;
    return s;
}

// ---- Opening.

void CaseSelection::Disp_INI() {
    // Cleared first because the rental branch sets no correction table, which must then be empty.
    headerTable.clear();
    valueTable.clear();
    codeTable.clear();
    correctionTable.clear();
    condColFirst = 1;
    condColLast = 5;
    sortOrders = SelectSortOrders(kind);
    if (IsRental()) {
        caption = QStringLiteral("収益事例マスタ（賃貸）データ一覧");
        headerTable = QStringLiteral("賃貸事例１");
        valueTable = QStringLiteral("賃貸事例２");
        codeTable = QStringLiteral("賃貸事例３");
        JireiSelect_Layout_S05(result);
    } else {
        caption = QStringLiteral("取引事例宅地（宅地・見込地）データ一覧");
        headerTable = QStringLiteral("取引宅地１");
        valueTable = QStringLiteral("取引宅地２");
        codeTable = QStringLiteral("取引宅地３");
        correctionTable = QStringLiteral("取引宅地補正");
        JireiSelect_Layout_T01(result);
    }
    result.SetColHidden(1, !options[kShowMarks]);

    // The hidden condition sheet: the first block only, its prefecture cell the one value.
    LayOutConditionGrid(conditionSheet, QStringLiteral("取引宅地"));
    // Everything is hidden first and the first block of five columns shown again, so further
    // blocks stay hidden however many the layout has.
    conditionSheet.SetColHidden(kGridAll, true);
    for (int c = 1; c <= 5; ++c)
        conditionSheet.SetColHidden(c, false);
    conditionSheet.SetColsFrozen(1);
    // Blocks are five columns wide and the prefecture is in their second column, so columns 2, 7,
    // 12 and so on are visited. A cell that already holds a number other than 0 is kept.
    for (int c = 1; c <= conditionSheet.MaxCols(); c += 5)
        if (c + 1 <= conditionSheet.MaxCols() && Val(conditionSheet.GetText(c + 1, 1)) == 0)
            conditionSheet.SetText(c + 1, 1, CStr(titleInfo().prefectureNo));

    // Runs after the layout calls above, which would otherwise overwrite the restored columns.
    RestoreColumnLayout();
}

void CaseSelection::Open(const QString &kindName, double prefecture) {
    kind = kindName;
    // The set-up runs once per object, so an object has to stay with the kind it was first opened
    // with.
    if (!prepared) {
        Disp_INI();
        prepared = true;
    }
    dbPath = LotFilePath(IsRental() ? QStringLiteral("SI_S05.MDB") : QStringLiteral("SI_T01.MDB"));
    if (!IsRental())
        result.SetColHidden(2, true); // "採用"
    // Needs the path set just above and the table names from Disp_INI.
    LookUpSlotCaseNumbers();
    // A prefecture of 0 means none was given, and the first default prefecture takes its place.
    // Either value replaces what Disp_INI wrote into the first block.
    const double p = prefecture != 0 ? prefecture : defaultInfo().gaSetteiPrefCode[0];
    conditionSheet.SetText(condColFirst + 1, 1, CStr(p));
    // Once the dialog has been activated, opening it again keeps the options the user has set
    // meanwhile.
    if (!activated)
        RestoreOptions();
}

void CaseSelection::Activate() {
    if (activated)
        return;
    activated = true;
    recolourAdopted();
}

void CaseSelection::LookUpSlotCaseNumbers() {
    if (!FileExists(dbPath))
        return;
    try {
        WithOpenDatabase(dbPath, [&](Database &db) {
            CaseReader reader(db, headerTable, valueTable, codeTable);
            // The numbers are read into a copy that replaces the slots only after the whole loop
            // has succeeded, so an error halfway cannot leave some slots updated and others not.
            std::array<CaseSlot, kSlotControls> read = slots;
            for (const int i : kSlotIndexes) {
                CaseSlot &s = read[i];
                reader.setKey({s.kanri1, s.kanri2});
                const bool found = reader.hasHeader();
                // A key the database does not hold clears the case numbers but leaves the key
                // itself in the slot.
                s.caseNo = found ? reader.text(QStringLiteral("事例番号")) : QString();
                s.caseNo2 = found ? reader.V(1, 4).value_or(0) : 0;
            }
            slots = read;
        });
    } catch (const DbError &) {
        // An unreadable file leaves the slots as the caller wrote them.
    }
}

// ---- Commands.

void CaseSelection::CallUp() {
    // Both failure (-1) and an empty result (0) skip the sort.
    if (KanriBangou_Kensaku(source(), managementNumber, options[kWithoutCircumstance], result) > 0)
        SortList();
    SelectMark();
}

void CaseSelection::CallAll() {
    // An empty management number removes the filter from the query, so CallUp lists all cases.
    managementNumber.clear();
    CallUp();
}

void CaseSelection::Extract(int searchMode, const GridModel &conditions) {
    // Mode 0 lists all cases, mode 2 the adopted ones, and any other value runs the search by
    // conditions.
    if (searchMode == 0) {
        CallAll();
        return;
    }
    if (searchMode == 2) {
        Jirei_Kensaku_SaiyoJirei(source(), result);
        ZpfSpdSort(result, QString(), kind); // by the keys the last order left
        result.SetActiveCell(1, 1);
        result.ShowCell(1, 1);
        return;
    }
    managementNumber.clear();
    const SelectSearchInput in = searchInput(conditions);
    if (IsRental())
        Jirei_Kensaku_S05(result, in);
    else
        Jirei_Kensaku_T01(result, in);
    SelectMark();
    SortList();
}

SelectSearchInput CaseSelection::searchInput(const GridModel &conditions) const {
    SelectSearchInput in;
    in.dbPath = dbPath;
    // Only a pointer is stored, so the condition grid must outlive the search that uses this
    // input.
    in.conditions = &conditions;
    in.selectedOnMap = options[kMapSelectedOnly];
    in.sameStation = options[kMapSameStation];
    in.withoutCircumstance = options[kWithoutCircumstance];
    if (targetLot) {
        in.targetLot = targetLot->lotNo;
        in.targetLot1 = targetLot->lotNo1;
        in.targetLot2 = targetLot->lotNo2;
    }
    return in;
}

void CaseSelection::MapSearch() {
    // The number is dropped only when the same-station option is on and the selected-only option
    // is off; other combinations keep it.
    if (!options[kMapSelectedOnly] && options[kMapSameStation])
        managementNumber.clear();
    // The conditions come from the hidden sheet, not from a grid of the caller. The callback
    // captures `this`, so the dialog object must still exist when it runs.
    SelectMapButton_Click(kind, result, searchInput(conditionSheet), [this](int) {
        SelectMark();
        SortList();
    });
}

bool CaseSelection::Decide() {
    const auto filled = [&](int i) { return !slots[i].IsEmpty(); };
    for (const int p : kSlotIndexes) {
        if (!filled(p))
            continue;
        // Empty slots are passed over, or two of them would count as the same case. Both key parts
        // must agree for a clash: "A" with 1 and "A" with 2 may stand together.
        for (const int q : kSlotIndexes) {
            if (q == p || !filled(q))
                continue;
            if (slots[p].kanri1 == slots[q].kanri1 && slots[p].kanri2 == slots[q].kanri2) {
                MsgBox(QStringLiteral("【") + MessageName(p) + QStringLiteral("】事例と【") + MessageName(q) +
                           QStringLiteral("】事例が同一の管理番号です。"),
                       vbInformation);
                return false;
            }
        }
    }
    // Set only after all pairs have passed; a duplicate returns earlier and leaves the flag as it
    // was.
    caseSelect().giJireiSelectAccepted = 1;
    return true;
}

void CaseSelection::Close() {
    // Close also wipes an acceptance, so it must not be called after Decide has succeeded and
    // before the flag has been read.
    caseSelect().giJireiSelectAccepted = 0;
}

void CaseSelection::emptySlot(int slotIndex) {
    // The range test matters because ClearSlot passes its index on unchecked.
    if (slotIndex >= 0 && slotIndex < kSlotControls)
        slots[slotIndex] = CaseSlot{};
}

void CaseSelection::TakeActiveRow(int slotIndex) {
    const int r = result.ActiveRow();
    const QString letter = MarkLetter(slotIndex);
    // The empty-letter test also guards the array access below, since an index outside the array
    // has no letter. Row 0, the headings, is refused as well.
    if (r < 1 || r > result.MaxRows() || letter.isEmpty())
        return;
    CaseSlot &s = slots[slotIndex];
    s.kanri1 = result.GetText(3, r);
    s.kanri2 = LeadingNumber(result.GetText(4, r));
    s.caseNo = result.GetText(6, r);
    s.caseNo2 = LeadingNumber(result.GetText(7, r));
    // Column 10 is read as the location for transaction cases only.
    if (!IsRental())
        s.location = result.GetText(10, r);

    // Read before column 1 is changed below; afterwards the row's former mark would be lost.
    const QString old = result.GetText(1, r).trimmed();
    // A letter may stand on one row only, so it is removed from its former row first. If that is
    // the active row itself, the lines below write it again in red.
    if (const int marked = FindRowByText(result, 1, letter)) {
        result.ClearText(GridBlock(1, marked));
        SetRowTextColor(result, marked, kSelectBlack);
    }
    result.SetText(1, r, letter);
    SetRowTextColor(result, r, kSelectRed);

    // The row leaves the slot it stood in before.
    if (old == letter)
        return;
    // If a row marked ａ is taken for slot 1, it now shows ｂ and slot 0 is emptied, so one case
    // does not fill two slots. Slot 5 is matched under both its letters, as the mark may date from
    // before a change of the setting.
    for (const int i : kSlotIndexes)
        if (i != slotIndex && (old == MarkLetter(i) || (i == 5 && (old == u"ｄ" || old == u"予1"))))
            emptySlot(i);
}

void CaseSelection::ClearSlot(int slotIndex) {
    emptySlot(slotIndex);
    const QString letter = MarkLetter(slotIndex);
    // An empty letter must not be searched for, because unmarked rows have an empty column 1 too.
    if (letter.isEmpty())
        return;
    if (const int r = FindRowByText(result, 1, letter)) {
        result.ClearText(GridBlock(1, r));
        SetRowTextColor(result, r, kSelectBlack);
    }
}

void CaseSelection::SelectMark() {
    std::vector<SlotMark> marks;
    // Empty slots are passed as well, with an empty key and their letter.
    for (const int i : kSlotIndexes)
        marks.push_back({slots[i].kanri1, slots[i].kanri2, MarkLetter(i)});
    Jirei_SelectMark(result, marks);
}

void CaseSelection::SortList() {
    if (result.MaxRows() < 1)
        return;
    ZpfSpdSort(result, sortOrder, kind);
    QStringList letters;
    for (const int i : kSlotIndexes)
        letters << MarkLetter(i);
    // Sorting changes which case stands in which row, so text colours and adopted backgrounds are
    // applied again afterwards.
    Jirei_SelectColor(result, letters);
    recolourAdopted();
}

void CaseSelection::SetSortOrder(const QString &order) {
    sortOrder = order;
    SortList();
}

void CaseSelection::SetOption(int option, bool on) {
    if (option < 0 || option >= int(options.size()))
        return;
    // Marks and colouring take effect at once; the other options are merely stored and read by the
    // next search.
    options[option] = on;
    if (option == kShowMarks)
        result.SetColHidden(1, !on);
    else if (option == kColourAdopted)
        recolourAdopted();
}

void CaseSelection::recolourAdopted() {
    // The empty folder makes MarkAdoptedRows use the case-database folder. It is called with the
    // option off too, since that call clears the old backgrounds. The target lot is left out of
    // the count for transaction cases only.
    MarkAdoptedRows(kind, result, QString(), options[kColourAdopted], IsRental() ? std::nullopt : targetLot);
}

// ---- Saved settings.

void CaseSelection::RestoreOptions() {
    const QString saved = ReadIni(kind, QStringLiteral("SelectSortKey"));
    if (!saved.isEmpty())
        sortOrder = SortOrderName_ForKind(saved, kind);
    // A name no longer offered cannot stand in the list box.
    if (sortOrder.isEmpty() || !sortOrders.contains(sortOrder))
        sortOrder = kDefaultSelectSortOrder;
    SortList();

    const QString marks = readOption(kind, u"SelectJireiColor");
    if (!marks.isEmpty())
        SetOption(kShowMarks, Val(marks) != 0);
    SelectMark();
    for (const int option : {kMapSelectedOnly, kMapSameStation}) {
        // The map options are on unless a saved value says otherwise, so they are set first and
        // then overridden.
        SetOption(option, true);
        const QString v = readOption(kind, kOptionKeys[option].key);
        if (!v.isEmpty())
            SetOption(option, Val(v) != 0);
    }
    const QString circumstance = readOption(kind, u"Check1(3)");
    if (!circumstance.isEmpty())
        SetOption(kWithoutCircumstance, Val(circumstance) != 0);
    const QString adopted = readOption(kind, u"Check1(4)");
    // With nothing saved the colouring is on, whereas marks and circumstance keep their present
    // value in that case.
    SetOption(kColourAdopted, adopted.isEmpty() || Val(adopted) != 0);
}

void CaseSelection::SaveOptions(bool destroying) {
    WriteIni(kind, QStringLiteral("SelectSortKey"), QString(), sortOrder);
    // Deactivation writes every option except the colouring of adopted cases; destruction writes
    // the marks, circumstance and colouring options. The sort order is written both times.
    for (const OptionKey &k : kOptionKeys)
        if (destroying ? k.onDestroy : k.onDeactivate)
            WriteIni(kind, QString::fromUtf16(k.key), QString(),
                     options[k.option] ? QStringLiteral("1") : QStringLiteral("0"));
    if (destroying)
        SaveColumnLayout();
}

// Columns 1 and 2 (marks and the hidden 採用) follow the options, not the saved layout.
void CaseSelection::RestoreColumnLayout() {
    Grid_LoadColumns(result, kLayoutSection, kind, 3);
}

void CaseSelection::SaveColumnLayout() {
    // Section, kind and first column must match those in RestoreColumnLayout, or the saved layout
    // will not be found again.
    Grid_SaveColumns(result, kLayoutSection, kind, 3);
}

std::optional<QStringList> CaseSelection::KanriBangou_get(const QString &field) const {
    // No value at all means the database file does not exist; an empty list means it gave no
    // values or could not be read.
    if (!FileExists(dbPath))
        return std::nullopt;
    QStringList values;
    // When the read fails, values collected up to that point are dropped.
    if (!m_pickListTold.run([&] { values = CaseFieldValues(dbPath, headerTable, field); }, dbPath))
        values.clear();
    return values;
}

} // namespace doza
