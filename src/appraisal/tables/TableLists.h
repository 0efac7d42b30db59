#pragma once
// The two lists "データ一覧" without their windows: the comparison tables of SI_HJN.MDB (kind 0) or the
// factor-item sets of SI_YOU_1.MDB to SI_YOU_4.MDB (kinds 1 to 4) of the current folder, with their filter
// values, ticks, the deletion of the ticked entries and the hand-over of one entry to its editor's record.
//
// The grid (vaSpread1) is what the print, copy and bulk-copy dialogs read: column 1 the tick ("1" on), then
// SI_HJN_0: 用途区域, 比準表名, 条件, 項目名, 用途区域番号, 条件番号; SI_YOU_0: 用途区域, 書式名, 用途区域番号,
// 様式種類 (kind 1 only).
#include <QString>
#include <QStringList>

#include "common/PickList.h"
#include "grid/GridModel.h"

namespace doza {

class HijunTable;
class YouinItemSet;

class TableList {
public:
    // 0: comparison tables; 1 to 4: the factor-item sets of that kind.
    explicit TableList(int kind);
    TableList(const TableList &) = delete;
    TableList &operator=(const TableList &) = delete;

    int Kind() const { return m_kind; }
    // Another kind of the same variant (the set list takes it from its editor): an empty grid, no caption.
    void SetKind(int kind);
    bool IsHjn() const { return m_kind == 0; }
    QString FormName() const;   // "SI_HJN_0" or "SI_YOU_0"
    QString EditorName() const; // "SI_HJN_1" or "SI_YOU_1" … "SI_YOU_4"
    QString DbPath() const;     // the list's database in the current folder

    GridModel &grid() { return m_grid; }
    const GridModel &grid() const { return m_grid; }

    // Filter values: 用途区域, the name (比準表名 or 書式名), and for the tables 条件 and 項目名.
    QString youtoKuiki, name, joken, komokuName;
    // "データ一覧 [path]" once a fill found the database; empty before.
    QString caption;
    // The last row that is the opening editor's entry after the last fill (0: none).
    int editorRow = 0;

    // The names offered by Combo1: distinct 比準表名 (empty ones left out) or 書式名 (the empty one kept).
    QStringList NameChoices() const;
    // The filter values from the opening editor's key inputs. An empty name becomes the adopted
    // comparison-table name of the settings, or stays empty in the basic-master folder.
    void TakeEditorKey(const QString &youto, const QString &nameInput, const QString &jokenInput = QString(),
                       const QString &komokuInput = QString());
    // DATA_LOAD: fills the grid with the filtered entries (every entry with showAll). False, grid and caption
    // untouched, when the database is missing. No entry found: an empty grid and a beep.
    bool DATA_LOAD(bool showAll = false);
    // "抽出": only the name filters.
    void Extract(const QString &comboText);
    // "全表示": no filter at all.
    void ShowAll();
    // Every filter value emptied, the grid as it was.
    void ClearFilters();

    bool IsTicked(int row) const;
    int TickedCount() const;
    void TickAll(bool on);
    // A click in the tick column: without Shift the tick turns over and the row becomes the anchor; with
    // Shift every row from the anchor down to the clicked one is ticked (nothing above the anchor).
    void ClickTick(int row, bool shift);

    // The key of a row of the table list (its numbers too).
    HijunTableKey HjnKey(int row) const;

    // DATA_DEL: deletes the ticked entries (every row of their tables) in one transaction and unticks them.
    // The number deleted; -1 when the database could not be opened or the deletion failed (reported, nothing
    // deleted).
    int DATA_DEL();

private:
    int m_kind;
    GridModel m_grid;
    int m_anchor = 0;
    void prepareGrid(int rows);
};

// The double click: the row's key into the comparison-table editor's inputs and the table loaded there
// without saving the shown one first.
void OpenHjnEntry(const TableList &list, int row, HijunTable &editor);
// The same for a factor-item set, loaded by the store with its own saving of the shown set.
void OpenYouEntry(const TableList &list, int row, YouinItemSet &set);
// After a deletion: the editor and the current key emptied, so that nothing deleted is saved back. The table
// editor may be absent (the current key is emptied all the same).
void ClearHjnEditorAfterDelete(HijunTable *editor);
void ClearYouEditorAfterDelete(YouinItemSet &set);

} // namespace doza
