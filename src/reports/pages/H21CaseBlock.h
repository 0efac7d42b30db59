#pragma once
// The transaction-case section of the 2009 Form 2 (標準宅地価格査定の内訳（その１）): the three adopted cases of
// the lot's sales-comparison record with their corrections and prices, the reason with its price macros, and
// for the Yokohama print style each case's area difference by condition group. Also the reader of those group
// subtotals, which the income and cost sections share.
#include "lots/LotKey.h"
#include "reports/pages/H21Frame.h"

#include <QString>

namespace doza {

class Recordset;

// Subtotal rows of the area-factor correction grid (№ 2) by condition group: 街路, 交通, 環境, 行政, その他.
inline constexpr int kH21GroupRows[] = {3, 19, 36, 55, 73};
inline constexpr int kH21AreaGrid = 2;

// The cell (grid, column, row) of the lot in an open table recordset on an approach record's サブテーブル, as
// "0.0" with oneDecimal 1, else without a needless decimal; a missing cell, no recordset or a failing read
// print 0 (0.0).
QString H21_GridSubtotalText(Recordset *grid, const LotKey &key, int gridNo, long column, long row, int oneDecimal);

// Writes the group subtotals of one column into stem + "-1" ... "-4", and "-5" (その他条件) when withOther.
void H21_PutGroupSubtotals(const H21Page &p, Recordset *grid, const QString &stem, long column, int oneDecimal,
                           bool withOther);

// The section from "SI_05.MDB"; nothing without the file or the lot's record.
void H21_TransactionCaseBlock(const H21Page &p);

} // namespace doza
