#pragma once
// How the register screen's inputs are filled: the name input paired with each code input, the master
// behind each code input, the lookups on Enter and the taking of a pick-list entry, the pick list's page
// keys and the sentence-picker buttons. The screen calls these on its working record.
#include <QString>
#include <QStringList>

#include "lots/RegisterItems.h"

namespace doza {

// SI_ListInNo: the ImText1 index paired with ImNumber1(numberIndex); -1 when it has none.
int RegisterNameInput(int numberIndex);

enum class RegisterListKind {
    None,
    CodeMaster,   // 市区町村, 分科会, 担当鑑定士: "sicd_" masters looked up by code
    ChoiceMaster, // "simt_" masters looked up by row number
    CodeList,     // the comparison table's headings: code in bytes 1 to 3, text from byte 5
};
RegisterListKind RegisterListKindOf(int numberIndex);
// The choice master (1 to 59) of an input; 0 when it has none.
int RegisterChoiceMasterNo(int numberIndex);
// mst_name: the master file of an input (the empty text when it has none); code masters are those of the
// work file's prefecture.
QString RegisterMasterPath(int numberIndex, double prefectureCode);

// The message of a required code input left at 0 (ImNumber1 0, 5, 6, 7); empty for the others.
QString RequiredCodeMessage(int numberIndex);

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
