#pragma once
// The separate sheet of appraisal conditions 評価条件別紙: one free text per work file, kept in 評価条件別紙 of
// the row 頁番号 1 of "サブテーブル" in the work folder's "SI_10.MDB", printed on its own page.
#include <QString>

namespace doza {

inline constexpr const char *kSeparateSheetForm = "QvSI_F-0_H30.crf";
inline constexpr const char *kSeparateSheetField = "評価条件別紙";
inline constexpr const char *kSeparateSheetFormName = "SI_10_BESSI";

// The stored text; empty when "SI_10.MDB" or its row is missing or the field is Null.
QString LoadSeparateSheetText();

enum class SeparateSheetSave { Stored, EmptyText, NoDatabase };
// Stores the text as typed into row 頁番号 1 (added when missing). A text of blanks only, or a missing
// "SI_10.MDB", stores nothing. Database errors are thrown.
SeparateSheetSave SaveSeparateSheetText(const QString &text);

// Prints the text on the sheet's form in mode 0 (printer) or 1 (preview); nothing when the form file is
// missing. False when nothing was printed.
bool PrintSeparateSheet(const QString &text, int mode);

} // namespace doza
