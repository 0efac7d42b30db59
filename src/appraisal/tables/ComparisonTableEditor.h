#pragma once
// The comparison-table editor's work outside its window: opening free or locked on the current key, the
// key pick lists, browsing, the clear commands, locating the cell of two grades and closing. The form binds
// to `table` and calls these; batch callers use the store on a HijunTable directly.
#include <QStringList>
#include <utility>

#include "factors/ComparisonTable.h"

namespace doza {

// The cell to show on opening: the reference grade (row) and the subject grade (column).
struct HjnCellHeadings {
    QString rowTitle, colTitle, rowValue, colValue;
    bool IsEmpty() const {
        return rowTitle.isEmpty() && colTitle.isEmpty() && rowValue.isEmpty() && colValue.isEmpty();
    }
};

class HjnEditor {
public:
    HjnEditor();

    HijunTable table;
    bool locked = false;      // opened on a key: key inputs and browsing stay disabled
    QString caption;          // "比準表作成 [" + the file + "]"
    HjnCellHeadings headings; // shown once on the first activation

    // Opening with the current key: the file made when missing, the table loaded (locked) or the adopted
    // table name refreshed (free).
    void Open(const HjnCellHeadings &cell = {});
    // The key in the inputs loaded (the shown table saved first).
    void LoadInputs();
    void Save();
    // Whether the key inputs name another complete key than the table shown was loaded with (typed without
    // Enter).
    bool InputKeyChanged() const;
    // "保存": the table shown stored under the key the inputs show. A key typed without Enter is settled first
    // as Enter settles it (the shown table saved under its own key, the question for a new key), an existing
    // table of that key is overwritten only when the user says so, and a key with an empty part is named.
    // True when the table was stored.
    bool SaveShown();
    // On closing: a typed key settled and stored as by 保存, or, with an empty key part, the user told that the
    // table shown is not stored. True when it stored the table.
    bool SettleBeforeClose();
    // "前" (-1) and "次" (+1) in the order 比準表名, 用途区域番号, 条件番号, 項目名.
    void Step(int direction);
    // "画面クリア" and "表クリア" after their questions; false on No.
    bool ClearScreen();
    bool ClearTable();
    // The key inputs, the current key and the grid emptied, without a question.
    void ClearShown();
    // The cell (column, row) of the two grades in the stored table; (0, 0) when there is none.
    std::pair<int, int> LocateHjnCell(const HjnCellHeadings &cell) const;
    // Saves (unless the table was just stored) and empties the key texts of the current key.
    void Close(bool save = true);

    // Pick lists: 項目名 (the group's built-in items, then the file's), 比準表名, 条件番号.
    QStringList KomokuList() const;
    QStringList HijunNameList() const;
    static QStringList ConditionList();
    // 1 "街路条件" … 6 "その他条件"; any other number the empty text.
    static QString ConditionName(double number);
};

} // namespace doza
