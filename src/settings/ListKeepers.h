#pragma once
// The screens that maintain the pick lists' files, by caption: an empty list names the screen where its
// rows are entered.
#include <QString>

namespace doza {

inline constexpr char16_t kLotCodeScreenCaption[] = u"固評コード";
inline constexpr char16_t kLotMasterScreenCaption[] = u"固評マスタ";
inline constexpr char16_t kGeneralCodeScreenCaption[] = u"国土交通省　統一コードメンテナンス(一般)";
inline constexpr char16_t kFactorCodeScreenCaption[] = u"国土交通省　統一コードメンテナンス(要因)";
// The case masters: the code masters "MST_001" to "MST_007" (of a prefecture or not), the text masters after them.
inline constexpr char16_t kCaseCodeScreenCaption[] = u"事例コードメンテナンス";
inline constexpr char16_t kCaseTextScreenCaption[] = u"事例マスタメンテナンス";
// The comparison tables: their names and 用途区域 are entered there.
inline constexpr char16_t kComparisonTableScreenCaption[] = u"比準表作成";

// The caption of the screen that keeps the list file at `path`, by its name (any letter case): the unified
// code lists "CODE_026_*.MDB" (factors) and "CODE_*.MDB" (general), the lot code masters "sicd_*.mdb" and
// the lot choice masters "simt_*.mdb", the case masters "mst_nnn*.mdb". Empty for any other file.
QString ListKeeperCaption(const QString &path);

// The line an empty pick list shows for the file at `path`; empty when no screen keeps it.
QString EmptyListHint(const QString &path);
// The same line for the list kept by the screen captioned `caption`.
QString EmptyListHintFor(const QString &caption);

} // namespace doza
