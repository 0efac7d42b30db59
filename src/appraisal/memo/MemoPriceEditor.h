#pragma once
// The memo-price input "メモ価格入力" without its window: the lot grid of one municipality with the memo
// prices, the item settings and the sort patterns, and every command the screen runs on them (ratios,
// sorting, imports, the transfer to the decision records, the check and the CSV file). The form binds its
// controls to it; messages go through MsgBox.
#include <QString>
#include <QVariantList>
#include <functional>
#include <utility>

#include "grid/GridModel.h"
#include "lots/MemoPrices.h"

namespace doza {

namespace memo_list {
inline constexpr int Check = 1;
inline constexpr int Related = 13;
inline constexpr int SortKey1 = 29; // hidden sort key of free item 1, to SortKey1 + 9
inline constexpr int AllCols = 38;
} // namespace memo_list

class MemoPriceEditor {
public:
    MemoPriceEditor();

    GridModel &list() { return m_list; }
    GridModel &items() { return m_items; }
    GridModel &sorts() { return m_sorts; }
    MemoPriceScreen &state() { return m_screen; }

    // What the form's controls hold.
    QString combo1;                                  // frozen columns by the last frozen column's name
    QString combo2 = QStringLiteral("標準宅地番号"); // sort choice
    int cursorOption = 0;                            // Option1: 0 今回・前回, 1 →向き, 2 ↓向き
    int sortPattern = 0;                             // Option2 (stored only)

    // Settings of the work folder's "Vovov.ini".
    void LoadSettings();
    void SaveSettings() const;

    // Opening: the work file's municipality, its lots, ratios, item settings and the chosen sort.
    void Open();
    // The reload button and the end of the imports: lists the header's municipality again.
    void Reload();
    bool Save();

    // Ratios Ａ／Ｂ and Ｃ／Ｄ of a row; 0 = every row.
    void KEISAN(int row);
    // Applies the item settings to the free-item columns.
    void SS_INIT();
    // Sorts by combo2; false (and told) when nothing is chosen.
    bool SS_Sort();
    // The stored free-sort keys applied.
    void FreeSort();
    // The candidates of the free-sort dialog: visible column titles without the number parts and buttons.
    QStringList FreeSortCandidates() const;
    static int FrozenColumns(const QString &choice);
    void SS_ColLock();
    // Where the cursor goes after Enter (the row recomputed first); the same cell when it stays.
    std::pair<int, int> EnterMove(int col, int row);
    void ResetBackColor();
    void TickAll(bool on);
    // Ticks the selected rows that are not ticked (a Shift release in the check column).
    void TickSelectedRows();
    bool AnyTicked() const;
    // The lot number parts (標準宅地番号, 番号１, 番号２) of every ticked row, each as a list, in grid order.
    QVariantList TickedLots() const;
    void SetDirty() { m_screen.gbMemoDirty = 1; }

    // Commands of the toolbar and the menus by tool ID; false for an ID that is not one of them.
    bool RunCommand(const QString &toolId);
    void FillDown();
    void ClearSelection();
    void ImportReportPrices();
    void MoveCurrentToPrevious();
    void ImportTimeRatePrice();
    void ImportRegisterField(int col);
    void SI_09_put();
    void CheckAgainstReport();
    // Asks for a folder (chooseFolder, given the last one), writes "メモ価格.CSV" there.
    void CsvOutput(const std::function<QString(const QString &)> &chooseFolder);
    // The CSV text of the grid as it is shown (lines end CR LF).
    QString CsvText() const;
    // The message naming each lot and column whose text the CSV cannot carry (a quote, a character CP932
    // cannot hold); empty when every text can be written.
    QString CsvUncarried() const;

    // Hooks of the form.
    std::function<void()> closeScreen;
    std::function<void(const QString &screen, bool modal)> openScreen;
    // A modal dialog opened with its own arguments (the collection program's, with the ticked lots).
    std::function<void(const QString &screen, const QVariantList &args)> openDialog;
    std::function<void(const QString &folder)> exploreFolder;

private:
    void applyTitles();
    void sortBy(std::vector<GridSortKey> keys);
    void afterImport();

    GridModel m_list, m_items, m_sorts;
    MemoPriceScreen m_screen;
};

QString MemoIniFile();

} // namespace doza
