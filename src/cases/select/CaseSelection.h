#pragma once
// The case selection dialog without its window: the kind and its case database, the five case slots, the
// options, the result list and the commands that fill, sort and mark it, the slot commands and the decision.
// The calling screens write the slots before the dialog opens and read them back when it was accepted.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cases/select/AdoptedCases.h"
#include "cases/select/SelectSort.h"
#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"

namespace doza {

class CaseReader;
struct SelectSearchInput;

// giJireiSelectAccepted: 1 after the decision, 0 after any other close; each caller sets it back to 0.
struct CaseSelectContext {
    int giJireiSelectAccepted = 0;
};
CaseSelectContext &caseSelect();
void ResetCaseSelect();

// One slot's inputs (ImText1, ImNumber1, ImText2, ImNumber2, ImText4 of one control index).
struct CaseSlot {
    QString kanri1; // 管理番号 text part
    double kanri2 = 0;
    QString caseNo; // 事例番号 text
    double caseNo2 = 0;
    QString location; // 所在及び地番 (取引宅地 only)
    bool IsEmpty() const { return kanri1.trimmed().isEmpty() && kanri2 == 0; }
};

// Control indexes of the five slots in position order (ａ, ｂ, ｃ, 予備1/ｄ, 予備2); indexes 3 and 4 are unused.
inline constexpr std::array<int, 5> kSlotIndexes{0, 1, 2, 5, 6};
inline constexpr int kSlotControls = 7;

// The check boxes Check1(0) to Check1(4).
enum SelectOption : int {
    kShowMarks = 0,           // "選択事例印を表示する"
    kMapSelectedOnly = 1,     // "選択事例のみ地図表示する"
    kMapSameStation = 2,      // "対象地と同じ最寄駅事例を地図表示する"
    kWithoutCircumstance = 3, // "事情補正のない事例のみ"
    kColourAdopted = 4,       // "採用済み事例は色を変える"
};

class CaseSelection {
public:
    CaseSelection();

    // ---- State.
    QString kind;   // "取引宅地" or "賃貸"
    QString dbPath; // the work folder's SI_T01.MDB or SI_S05.MDB
    QString caption;
    QString headerTable, valueTable, codeTable, correctionTable;
    int condColFirst = 1, condColLast = 5;
    bool prepared = false;
    bool activated = false;
    std::array<CaseSlot, kSlotControls> slots;
    std::array<bool, 5> options{false, false, false, false, true};
    QStringList sortOrders;   // the sort box's items
    QString sortOrder;        // its text
    QString managementNumber; // ImText3(0)
    GridModel result;         // vaSpread1
    GridModel conditionSheet; // vaSpread2: only its prefecture cell is ever filled
    // The lot shown by the calling screen (the sales-comparison screen's lot for 取引宅地).
    std::optional<LotKey> targetLot;
    // Writes a case into a result row; by default the kind's row display.
    std::function<void(GridModel &, CaseReader &, int)> fillRow;

    // ---- Opening and preparation.
    // Disp_INI: caption, tables, sort list, result layout with the saved column layout, condition sheet.
    void Disp_INI();
    // The opening steps before the extraction-condition screen: kind, preparation once, database path, the
    // slots' case numbers, the prefecture of the condition sheet and, at the first opening, the saved options.
    void Open(const QString &kindName, double prefecture);
    // First activation of the window: the adopted rows coloured.
    void Activate();
    // The slots' 事例番号 text and number from the case database (a missing file leaves them as written).
    void LookUpSlotCaseNumbers();

    // ---- Commands.
    // "呼出" (the typed management number) and "全呼出" (all cases).
    void CallUp();
    void CallAll();
    // After the extraction-condition screen closed with a list command: 0 "全呼出", 2 "採用呼出", any other
    // "抽出開始" with the screen's condition grid.
    void Extract(int searchMode, const GridModel &conditions);
    // Click of MapButton: the station search when the map options ask for it (marks and sort after it), then
    // the map window.
    void MapSearch();
    // The decision: false after the duplicate message (the dialog stays), true and the flag 1 otherwise.
    bool Decide();
    // "閉じる" and the title-bar close.
    void Close();
    // Popup menu item of a slot (control index): takes the active result row.
    void TakeActiveRow(int slotIndex);
    // cmdClear(i).
    void ClearSlot(int slotIndex);
    // The sort box's click: sort, colours, adopted rows.
    void SortList();
    void SetSortOrder(const QString &order);
    // A check box changed (by the user or by code): its effect follows.
    void SetOption(int option, bool on);
    // Jirei_SelectMark with the slots.
    void SelectMark();

    // ---- Texts and letters.
    // "ａ", "ｂ", "ｃ", "ｄ" or "予1" by the four-case setting, "予2"; empty for another index.
    static QString MarkLetter(int slotIndex);
    // Name in the duplicate message: "a", "b", "c", "予備1", "予備2".
    static QString MessageName(int slotIndex);
    // "[表示件数: n]".
    QString CountText() const;
    bool IsRental() const { return kind == u"賃貸"; }

    // ---- Saved settings ("Vovov.ini").
    void RestoreOptions();
    // When the window loses activation, and (destroying) when it is destroyed: then also the column layout.
    void SaveOptions(bool destroying);
    void RestoreColumnLayout();
    void SaveColumnLayout();

    // The distinct values of a field of the header table in ascending order (a null as the empty text);
    // nothing at all when the case database is missing. A file that cannot be read offers no values and is told
    // once while it keeps failing (the list is read again each time its box gets the focus).
    std::optional<QStringList> KanriBangou_get(const QString &field) const;

    SelectCaseSource source() const;

private:
    mutable ToldOnce m_pickListTold;
    // What the searches get: the database, the conditions, the options and the target lot.
    SelectSearchInput searchInput(const GridModel &conditions) const;
    void recolourAdopted();
    void emptySlot(int slotIndex);
};

} // namespace doza
