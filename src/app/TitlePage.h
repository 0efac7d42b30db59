#pragma once
// The heading data of a work file ("SI_01.MDB", row 頁番号 1) as the title page edits it: loading, the
// opening defaults, the checks on leaving, saving together with the work-file catalogue row, and the
// pick-list and Enter-order rules of its inputs.
#include <QDate>
#include <QString>
#include <array>

namespace doza {

// The page's inputs: ImNumber1(0..11), ImText1(0..10) and Combo1(0).
struct TitlePageValues {
    std::array<double, 12> numbers{};
    std::array<QString, 11> texts;
    QString qualification; // 資格
};

// The stored field of each input.
const char *TitleNumberField(int index);
const char *TitleTextField(int index);

// The title page of the open work folder.
QString TitlePagePath();
// Creates "SI_01.MDB" in the work folder when it is missing.
void EnsureTitlePage();

// SI_01_cla: every number 0, every text empty.
void ClearTitleValues(TitlePageValues &values);

// SI_01_load: the row into values (numbers null-safe, texts without trailing blanks), cleared when the row
// or the file is missing; then the prefecture of the case-part default information when the page has none.
// False when the file could not be opened (reported by the opener).
bool LoadTitleValues(TitlePageValues &values);

// Opening defaults: today's era for the price point (and the issue date when its era is empty), its code from
// the era master or, when the master lacks it, the built-in one; year 8 and month 1 for a price point
// without them.
void ApplyOpeningDefaults(TitlePageValues &values, const QDate &today);

// The check on leaving: the message to show (information icon), empty when the page may close.
QString TitleCloseMessage(const TitlePageValues &values);
// The warning while the price point is edited: "注：和暦が正しくありません！" or empty.
QString TitleEraWarning(const TitlePageValues &values);

// SI_01_SAVE with si_file_put: writes the title row and the work file's catalogue row in one transaction
// (both or neither), then sets the title globals from the page. False when a database could not be
// opened or written (the error has been reported).
bool SaveTitleValues(const TitlePageValues &values);
// si_file_put alone: the work file's catalogue row (タイトル, 和暦, 年, 市区町村, 担当不動産鑑定士) from the
// page. False when the catalogue could not be opened (reported by the opener).
bool PutTitleCatalogueRow(const TitlePageValues &values);

// Tokyo notices: which of MsgPanel(1)..(3) show for the page's prefecture and municipality codes.
struct TitleTokyoPanels {
    bool styleNotice = false; // MsgPanel(1) and MsgPanel(2)
    bool wardCode = false;    // MsgPanel(3)
};
TitleTokyoPanels TitleTokyoCheck(const TitlePageValues &values, int summaryStyleNo);

// Pick lists of the number inputs.
enum class TitleListKind { None, Code, Choice, Appraiser };
TitleListKind TitleListKindOf(int numberIndex);
// mst_name: the master file behind number input `index` (empty when it has none); the municipality and
// appraiser masters follow the prefecture code on the page.
QString TitleMasterPath(int numberIndex, const TitlePageValues &values);
// The text input that shows the name of number input `index`; -1 when none.
int TitleTextOfNumber(int numberIndex);
// Looks the code of number input `index` up and fills its text: after Enter with a changed value. An
// appraiser also brings the office address (住所) their master row holds, when it is not blank.
void TitleLookupCode(int numberIndex, TitlePageValues &values);
// The era inputs (price point and issue date) whose code is set and whose name is empty take the name of
// their code from the era master, so the page never shows a bare era code.
void TitleFillEraNames(TitlePageValues &values);
// pr_fmListBox_ListEnter: the list line `line` showing the master record `rowNo` (its 行番号, the line's
// item data) was chosen for number input `index`. False when nothing was taken (no record).
bool TitleTakeListChoice(int numberIndex, int rowNo, const QString &line, TitlePageValues &values);

// SI_SetFocus: the input that follows on Enter. kind: 0 ImNumber1, 1 ImText1, 2 Combo1.
struct TitleInputRef {
    int kind = 0;
    int index = 0;
    bool operator==(const TitleInputRef &) const = default;
};
TitleInputRef TitleNextInput(TitleInputRef from, const TitlePageValues &values, int keyCode);
// The input that gets the focus when the page becomes active.
TitleInputRef TitleEntryFocus(const TitlePageValues &values);

} // namespace doza
