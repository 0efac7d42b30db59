#pragma once
// The selection dialog's lists that do not go through the condition grid: the cases by management number (or
// all cases), the cases the standard lots of the work file have adopted, and the light background of the rows
// of adopted cases.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "cases/CaseCardStore.h"
#include "lots/LotKey.h"

namespace doza {

class CaseReader;
class GridModel;

// The dialog's case database and how one of its cases becomes a result row.
struct SelectCaseSource {
    QString kind; // "取引宅地" or "賃貸"
    QString dbPath;
    QString header, values, codes;
    std::function<void(GridModel &, CaseReader &, int row)> fillRow;
};

// Background of the rows of adopted cases (red 238, green 255, blue 255).
inline constexpr long kAdoptedBackColor = 0xFFFFEE;

// KanriBangou_Kensaku: every case whose 管理１ equals `kanriName` (all cases when it is empty), in 管理１, 管理２
// order; with `withoutCircumstance` only cases whose 事情補正 item is 100. -1 when the database is missing (the
// list emptied, nothing said) or cannot be read (the list emptied, the error box shown); else the number of rows,
// after "抽出データが存在しません！" when it is 0.
int KanriBangou_Kensaku(const SelectCaseSource &source, const QString &kanriName, bool withoutCircumstance,
                        GridModel &result);

// Jirei_Kensaku_SaiyoJirei: the list rebuilt with the cases adopted by lots of the work folder that still stand
// in the register (each case once, only cases the case database holds). The caller sorts it. Returns the rows.
// A file that is there but cannot be read empties the list and is named in a box.
int Jirei_Kensaku_SaiyoJirei(const SelectCaseSource &source, GridModel &result);
// The list emptied and the box that names the files the adopted cases could not be read from.
void TellAdoptedUnread(const QString &unread, GridModel &result);

// MarkAdoptedRows: every row back to the default background, then, with `colour`, the first row of each adopted
// case light cyan. `folder` holds the register and the approach files (empty: the case-database folder of the
// storage mode); the transaction cases of `shownLot` (the lot of the sales-comparison screen) do not count.
// Returns the rows coloured.
int MarkAdoptedRows(const QString &kind, GridModel &grid, const QString &folder, bool colour,
                    const std::optional<LotKey> &shownLot = std::nullopt);

// The distinct keys of the cases adopted by lots that stand in the folder's register, in the order found.
// `listing` takes a slot that has either part of its key (the list); otherwise a slot needs both (the colouring).
// `unread`, when given, gets the files that are there but could not be read (one a line, then the engine's word).
std::vector<CaseKey> AdoptedTransactionCases(const QString &folder, bool listing,
                                             const std::optional<LotKey> &shownLot = std::nullopt,
                                             QString *unread = nullptr);
// The cases of one slot per lot (SI_06.MDB 直管理/直番号, SI_07.MDB 管理/番号) adopted by lots that stand in the
// folder's register, each once, ordered by the slot's key; a slot counts when either part is given.
std::vector<CaseKey> AdoptedSlotCases(const QString &folder, const QString &approachFile, const QString &kanriField,
                                      const QString &numberField, QString *unread = nullptr);
// Rental cases adopted through the direct-method cases (in `directDbPath`) that the lots' income records adopt.
std::vector<CaseKey> AdoptedRentalCases(const QString &folder, const QString &directDbPath, bool listing,
                                        QString *unread = nullptr);

} // namespace doza
