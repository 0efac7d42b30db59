#pragma once
// Moves one comparison table between SI_HJN.MDB and the editor's working record, and clears the record.
// Interactive: the key comes from the record's key inputs and the file is SI_HJN.MDB of the current folder.
// Batch (workFile().gvBatchMode == 1): the caller sets the current key (pickList().hjnKey) and the database
// path (pickList().gszMdbPath); an existing table is overwritten only after the overwrite question, whose
// answer (appContext().giMsg1Answer: 2 すべて上書き, 3 中止) holds for the rest of the run.
#include "factors/ComparisonTable.h"

namespace doza {

struct HjnStoreState {
    // 1 while another window drives the editor: an interactive load then does not save the shown table first.
    int giHjnNoAutoSave = 0;
    // Restore runs that stored comparison tables: the editor shows none of its own tables after one.
    int restoreRuns = 0;
};
HjnStoreState &hjnStore();
void ResetHjnStore();

// Loads the table of the current key (batch) or of the record's key inputs (interactive) into the record. An
// interactive load first saves the shown table under the key it was loaded with; a missing table is asked
// about: No clears the record, Yes keeps what it shows as the new table.
// `declined`, when given, is set when the key has no table and the user chose not to edit one.
void LoadDb_HJN(HijunTable &table, bool *declined = nullptr);
// Saves the record under the current key, in one transaction: afterwards the file holds exactly its heading
// rows 1 to N and cells of rows 1 to N and columns 3 to the last column holding data.
void SaveDb_HJN(HijunTable &table);
// Empties the grid and its column headings ("格差" over column 2); the options go back to 文字, 整数 and
// 切り捨て unless they are kept.
void ClearGrid_HJN(HijunTable &table, bool keepOptions = false);

} // namespace doza
