#pragma once
// What the allocation-method sheet has beside its calculation: the remarks text for the card, the
// calculation-condition defaults ("Vovov.ini" [SI_T01_SAR]), the lookup in the allocation-method master, the
// memo column ("SI_T01_SAR.Ini", shared by every case) and printing.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace doza {

class AllocationSheet;

// Up to 10 lines of the text (trailing blanks removed, full-width) cut at the byte limit or at a CR LF.
QStringList GET_BUN(const QString &text, int limitBytes);

// The remarks text from the sheet's figures and options; `cardRemarks` is the card's その他特記事項, kept up to
// its first "建付地価格＝" under 追加. Selects 追加 or なし first when no option is selected.
void Make_Bikou(AllocationSheet &sheet, const QString &cardRemarks);
// Sets the sheet's remarks builder (with the card's remarks as `cardRemarks` gives them) and its defaults
// after every clearing.
void InstallSheetExtras(AllocationSheet &sheet, std::function<QString()> cardRemarks);

// The condition defaults: write or apply (no question).
void Kitei_Save(const AllocationSheet &sheet);
void Kitei_Load(AllocationSheet &sheet);
// The buttons: ask first; false when cancelled.
bool AskKitei_Save(const AllocationSheet &sheet);
bool AskKitei_Load(AllocationSheet &sheet);

// The structures of the master, sections "1" to "10"; empty when the file is missing.
QStringList HaiMst_List();
// "読 込": the structure's standard values into the sheet (asks first); false when nothing was read.
bool HaiMst_Load(AllocationSheet &sheet, const QString &structure);

// The memo column: saved on every hiding, restored on every showing (when the file exists).
void Memo_Save(const AllocationSheet &sheet);
void Memo_Load(AllocationSheet &sheet);
// Row heights fitted to the memo texts (one row, or every row for 0).
void Set_RowHeight(AllocationSheet &sheet, int row = 0);

// "印刷": asks, then hands the drawing of the sheet with its remarks below it to the output (a printer or a
// file); the number of pages printed (0 when cancelled or no output).
using SheetOutput = std::function<int(const std::function<int(QPagedPaintDevice &)> &draw)>;
int PrintSheet(AllocationSheet &sheet, const QString &windowCaption, const QString &kanri1, double kanri2,
               const SheetOutput &output);

} // namespace doza
