#pragma once
// The create run, the restore listing and the restore run of both hand-over screens, with the lists they work
// on, the ticking, the folder settings and the start of the memo-price program. Everything here works on a
// HandoverContext without a window; the screens hand in what only they can do through the hooks.
#include <QString>
#include <array>
#include <functional>

#include "handover/set/HandoverKinds.h"

namespace doza {

class GridModel;
struct HandoverContext;

// What only the screen can do for a run.
struct HandoverScreenHooks {
    std::function<void()> chooseDestFolder;   // button 4 "参照" of the create panel
    std::function<void()> chooseSourceFolder; // button 5 "参照" of the restore panel
    std::function<void()> clearMemoDirty;     // the memo-price screen's unsaved-changes flag
    // The memo-program dialog in a mode ("パス指定", "転送開始", "取込開始"); its answer goes to Pnote().
    std::function<void(const QString &mode)> openPnoteDialog;
};

// Columns of the lists: the create list has 整理番号 in column 2, the restore list not (one column less).
namespace handover_list {
inline constexpr int kTick = 1;
inline constexpr int kCreateCols = 22;  // 2027 screen
inline constexpr int kRestoreCols = 21; // 2027 screen
inline constexpr int kCreateColsOld = 15;
inline constexpr int kRestoreColsOld = 14;
inline constexpr int kCreateRates = 10;  // ①時点修正率 … ③価格: 10 to 15
inline constexpr int kRestoreRates = 9;  // 9 to 14
inline constexpr int kCreatePriceA = 16; // （今回メモ）標準価格Ａ
inline constexpr int kRestorePriceA = 15;
} // namespace handover_list

// Empties the grid and gives it the columns and headers of the screen's create or restore list; column 1 is a
// check box holding "1" or "0".
void SetUpCreateList(GridModel &grid, bool oldScreen);
void SetUpRestoreList(GridModel &grid, bool oldScreen);

// Lists the lots of the municipality's register with their time corrections and (2027 screen) memo prices.
// With the report flag a missing register says "データが存在しません！".
void FillCreateLotList(HandoverContext &ctx, bool reportFlag);
// Mode 1 ticks every row, or with a column of 1 or more the rows whose number there is not 0 (and unticks the
// others); mode 2 unticks every row.
void TickRows(GridModel &grid, int mode, int column);
// Ticks the unticked rows from `from` to `to` (nothing when `to` lies above `from`).
void TickRowSpan(GridModel &grid, int from, int to);
int CountTicked(const GridModel &grid);
// Hides the six time-correction columns of both lists unless kind 1 is ticked.
void ShowTimeCorrectionColumns(HandoverContext &ctx);

// The create run (作成開始), the restore listing (表示) and the restore run (取込開始) of the context's screen.
void COPY_START(HandoverContext &ctx, const HandoverScreenHooks &hooks);
void SI_02_GET(HandoverContext &ctx, const HandoverScreenHooks &hooks);
void REST_START(HandoverContext &ctx, const HandoverScreenHooks &hooks);

// Starts "QvPnote_2027.exe" from the configured folder; a missing program is said and the folder asked for
// through the memo-program dialog ("パス指定"), as often as the user confirms it.
void StartPnoteProgram(const HandoverScreenHooks &hooks);

// The folder settings "FD" "Path" / "Path1" (Path1 falls back to Path) and the 2027 screen's restore option
// "SI_FD_2027" "Opt" ("0" Zip, "1" TXT; -1 when none is stored).
struct HandoverFolderSettings {
    QString source;
    QString dest;
    int restoreOption = -1;
};
HandoverFolderSettings ReadHandoverSettings();
// restoreOption -1 leaves "Opt" alone (the old screen, or no option selected).
void WriteHandoverSettings(const QString &source, const QString &dest, int restoreOption);

// The writers and readers the runs call, kind by kind (0 register, 1 memo, 2 reference prices, 3 item
// contents), and the version-tag reader of the listing; the defaults are those of HandoverKinds.h. Tests put
// their own in to watch the runs.
struct HandoverKindCalls {
    // The kind's plan of a create run: its lines read and checked; its `write` makes the file.
    using Copy = std::function<HandoverKindPlan(HandoverContext &, double, const QString &)>;
    // False when the kind could not be read (its message shown) or the user stopped it.
    using Rest = std::function<bool(HandoverContext &, double &, QString &)>;
    std::array<Copy, 4> copy;    // 2027 layout
    std::array<Copy, 4> copyTxt; // old layout
    std::array<Rest, 4> rest;    // 2027 screen (either layout)
    std::array<Rest, 4> restTxt; // old screen
    std::function<QString(const HandoverContext &, const QString &)> fileVer;
};
HandoverKindCalls DefaultHandoverKindCalls();
const HandoverKindCalls &CurrentHandoverKindCalls();
// Returns the calls in use before.
HandoverKindCalls SetHandoverKindCallsForTests(HandoverKindCalls calls);

} // namespace doza
