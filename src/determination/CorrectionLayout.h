#pragma once
// The layout rules of the area-factor correction screen's grids: what a calling screen may change and which
// column groups, comparison columns and parent/child columns are shown.
#include <QString>

namespace doza {

struct CorrectionScreen;

// Locks column 2 (and 3) for the bulk display and the groups of cases that are not the caller's, in blue;
// the caller's own groups are opened again (their condition cells keep what their loaders set).
void Hosei_CallerGridLayout(CorrectionScreen &hosei);

// What the column rules go by: the lot, the two settings and the toolbar toggles.
struct CorrectionColumnView {
    bool isParent = true;
    bool groupEvaluation = false; // "2027グループ評価を用いて親子格差を行う"
    bool fourCases = false;       // "標準様式の比準は4事例にする" (only for the sales-comparison caller)
    bool hideEmptyColumns = true; // "ID_未入力列を非表示"
    bool hideHijunParent = false; // "ID_比準格差列を非表示"
    bool hideHijunChild = false;  // "ID_子の場合のみ、比準格差列を非表示"
};
// Applies the column rules to the factor grid and the case lists; true when the comparison columns are hidden
// (the bulk comparison copy is then hidden too).
bool Hosei_ApplyColumnRules(CorrectionScreen &hosei, const CorrectionColumnView &view);

// The widths of "ID_列幅をリセット": 18, 4 and 16 for columns 1 to 3, per group 16 and 6, 6, 6.
void Hosei_ResetColumnWidths(CorrectionScreen &hosei);
// A width the user gave a column from 4 on goes to every fourth column after it.
void Hosei_SpreadColumnWidth(CorrectionScreen &hosei, int col);

} // namespace doza
