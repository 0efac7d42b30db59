#pragma once
// The unified code lists of the land ministry in the unified code folder: the general lists ("CODE_" + the
// list number as three digits + ".MDB") and the factor lists ("CODE_026_" + the factor group's code +
// ".MDB"), each one table コード表 of up to 50 numbered rows. A list is edited as 50 grid rows of four cell
// texts (CodeGridRows): the code, 内容, 評価書 and 官報公示.
#include <QString>
#include <span>

#include "settings/CodeMasterEditor.h"

namespace doza {

inline constexpr int kUnifiedCodeRows = 50;
inline constexpr int kUnifiedCodeCols = 4;

// The two sets of lists, one screen each.
enum class UnifiedCodeSet { General, Factor };

// The general lists by number, 1 to kGeneralCodeLists: the name, empty for a number that is not used.
inline constexpr int kGeneralCodeLists = 110;
QString GeneralCodeListName(int no);
// Numbers without a name, and the two lists nobody edits here (26 要因, 42 構造(評価書)).
bool GeneralCodeListHidden(int no);

// The factor groups, one list each.
struct FactorCodeList {
    const char16_t *code;
    const char16_t *section;   // 区分
    const char16_t *factor;    // 要因
    const char16_t *condition; // 条件
};
std::span<const FactorCodeList> FactorCodeLists();

// The file name of a list: a general list by its number, a factor list by its row of FactorCodeLists
// (from 1); empty for a row that names no list.
QString UnifiedCodeFileName(UnifiedCodeSet set, int row);
// The user's file in the unified code folder (an existing file in whatever letter case it has), and the
// basic master's copy under "KIHON/CODE" in the program folder.
QString UnifiedCodePath(UnifiedCodeSet set, int row);
QString UnifiedCodeBasePath(UnifiedCodeSet set, int row);

// Makes the unified code folder (one level) and the list's file when missing.
void kan_code_init(const QString &path);
// The list as 50 empty rows.
CodeGridRows EmptyUnifiedCodeRows();
// Reads a list file into 50 grid rows: the record of 行番号 i into row i, a code of 0 as an empty cell,
// rows without a record empty. A basic copy is made writable first. False, rows untouched, when the file
// cannot be opened (the opener has told the user).
bool ReadUnifiedCodeRows(const QString &path, bool basic, CodeGridRows &rows);
// Writes the 50 rows into the file (made when missing) in one transaction: afterwards it holds exactly the
// records 1 to 50 of the grid, an empty code as 0; records numbered above 50 stay.
void WriteUnifiedCodeRows(const QString &path, const CodeGridRows &rows);

} // namespace doza
