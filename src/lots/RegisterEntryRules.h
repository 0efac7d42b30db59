#pragma once
// How the register screen's inputs are filled: the name input paired with each code input, the master
// behind each code input, the lookups on Enter and the taking of a pick-list entry, the pick list's page
// keys and the sentence-picker buttons. The screen calls these on its working record.
#include <QString>
#include <QStringList>
#include <vector>

#include "lots/RegisterItems.h"

namespace doza {

// SI_ListInNo: the ImText1 index paired with ImNumber1(numberIndex); -1 when it has none.
int RegisterNameInput(int numberIndex);

enum class RegisterListKind {
    None,
    CodeMaster,   // 市区町村, 分科会, 担当鑑定士: "sicd_" masters looked up by code (teal)
    FixedMaster,  // 用途区分: a "simt_" master that takes no new entries (teal)
    ChoiceMaster, // "simt_" masters looked up by row number; new entries may be registered (navy)
    Headings,     // the comparison table's headings (teal), else the fallback "simt_" master (navy); a pick
                  // carries its code in bytes 1 to 3 and its text from byte 5
};
RegisterListKind RegisterListKindOf(int numberIndex);
// The choice master (1 to 59) of an input, the fallback master of a heading list; 0 when it has none.
int RegisterChoiceMasterNo(int numberIndex);
// The comparison-table item whose headings a Headings input lists; empty for the other inputs.
QString RegisterHeadingItem(int numberIndex);
// mst_name: the master file of an input (the empty text when it has none); code masters are those of the
// work file's prefecture.
QString RegisterMasterPath(int numberIndex, double prefectureCode);

// The message of a required code input left at 0 (ImNumber1 0, 5, 6, 7); empty for the others.
QString RequiredCodeMessage(int numberIndex);

// The value a number input's text gives (thousands separators ignored); false, leaving value alone, for a
// text beyond the range of a number, which is refused with NumberOutOfRangeMessage.
bool RegisterNumberOfText(const QString &text, double &value);
QString NumberOutOfRangeMessage();

// The number before the first "|" of a pick-list entry (0 when none).
double ListEntryCode(const QString &entry);
// The code in Shift-JIS bytes 1 to 3 and the text from byte 5 (up to 99 bytes) of a code-list entry.
double CodeListCode(const QString &entry);
QString CodeListText(const QString &entry);

// Enter on a number input whose value changed since it got the focus: puts the name of its code into the
// paired name input, from the master (masterPath) or, for the code-list inputs, from the list's entries
// (the last matching entry wins).
void LookUpRegisterName(RegisterRecord &record, int numberIndex, const QString &masterPath,
                        const QStringList &listEntries);
// pr_fmListBox_ListEnter: the owner input and its name input take the entry's code and text. False when the
// entry's code is not above 0 or the owner takes nothing.
bool TakeRegisterListChoice(RegisterRecord &record, int owner, const QString &entry, const QString &masterPath);

// --- Enter order (SI_SetFocus) ---

enum class RegisterControl { None, Number, Text, Combo }; // ImNumber1, ImText1, Cbo

// The rows that exist only under a condition; the Enter order passes over them otherwise.
struct RegisterEnterConditions {
    bool farmland = false;          // the farmland panels are shown (summary style "2027農地様式")
    bool trunkLine = false;         // 最寄幹線 ImNumber1(85) is visible
    bool straightDistances = false; // the straight-line distances are entered (StraightDistancesEntered)
    bool specialRatio = false;      // 特例的容積率 ImNumber1(82) is visible
};
// Whether the summary style shows the farmland panels and their rows ("2027農地様式").
bool FarmlandPanelsShown(int summaryStyleNo);
// Whether the style takes the straight-line distances ImNumber1(77..81) in the Enter order.
bool StraightDistancesEntered(const QString &printStyle, bool h21StraightDistance);

struct RegisterEnterTarget {
    RegisterControl control = RegisterControl::None; // None: the focus stays
    int index = 0;
    int section = -1; // the section (1 or 2) brought into view first; -1 none
};
// What the report-form style changes on the register screen.
struct StyleLayout {
    bool straightDistances = false; // ImNumber1(77..81) shown (white), else hidden (light grey)
    bool straightChecks = false;    // Chk(0..4) "直線距離で計算" shown
    bool specialRatio = false;      // 特例的容積率 ImNumber1(82) shown
    bool silverItems = false;       // the height-difference and use items silver: the style does not ask for them
    bool occupantCaption = false;   // "占有者名" and "(12)中心駅への距離(住宅)"
};
StyleLayout StyleLayoutOf(const QString &printStyle, bool h21StraightDistance);

// The decimals of 標準間口, 標準奥行 (ImNumber1 49, 50) and 対象間口, 対象奥行 (59, 60): 2 under the two standard
// styles with the option for the standard lot or the target ticked, else 1; -1 for another input.
int FrontDepthDecimals(int numberIndex, const QString &printStyle, bool targetTwoDecimals, bool standardTwoDecimals);

// Where Enter (key 13) or a registration request (key 107) moves from a control; value is that of a code field.
RegisterEnterTarget RegisterEnterNext(RegisterControl control, int index, int keyCode, double value,
                                      const RegisterEnterConditions &conditions);

// A row of the register screen below the key panel, in Enter order: its code field and name field (-1 none;
// both -1 for the farmland list Cbo(0)), its section (0 to 2) and the caption of the line it stands on. Rows
// with the same caption in a row stand on one line.
struct RegisterScreenRow {
    int number = -1;
    int text = -1;
    bool combo = false;
    int section = 0;
    QString line;
};
const std::vector<RegisterScreenRow> &RegisterScreenRows();

// The list row after Page Up (25 further on, at most the last) or Page Down (25 back, at least the first).
int PageListRow(int current, int count, bool pageUp);

struct SentenceButton {
    const char *master; // "BUN_001" …
    int limit;          // bytes
    int target;         // ImText1
};
// CSCmdBtn2(0) to (7); null for another index.
const SentenceButton *SentenceButtonOf(int button);

} // namespace doza
