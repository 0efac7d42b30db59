#pragma once
// The renumbering grid's listings: every case of the kind (or those of one 管理１, or the settings'
// appraiser's), the cases the work file's standard lots adopt, and the distinct header values of the pick
// lists. They only fill the grid; no stored data changes.
#include <QString>
#include <QStringList>

namespace doza {

class GridModel;
struct KeyChangeKind;

// The 18 columns, their captions and cell kinds; 直接法 hides columns 4, 5, 13 and 18.
void LayOutKeyChangeGrid(GridModel &grid, const KeyChangeKind *kind);
// The case-number columns 9 and 10 shown or hidden.
void ShowKeyChangeCaseNumbers(GridModel &grid, bool shown);

// Kensaku: the grid emptied, then the cases of the kind in the database, one row each, ordered by key. An
// empty `kanri1` lists every case, else those whose 管理１ equals it; `appraiserOnly` keeps the cases whose
// appraiser number (third table 1/3, 0 when missing) is the settings' appraiser code (not for 間接法). A
// missing file lists nothing quietly; a query without records shows "対象データが存在しません！".
// Returns the number of rows listed.
int ListKeyChangeCases(GridModel &grid, const KeyChangeKind *kind, const QString &dbPath, const QString &kanri1,
                       bool appraiserOnly);

// JIREI_LOAD_SAIYO: the cases of the kind that the work file's lots adopt, in key order.
int ListAdoptedCases(GridModel &grid, const KeyChangeKind *kind, const QString &dbPath);

// Bangou_get: the distinct values of the header field in ascending order (a null as the empty text); none
// for a missing or unreadable file.
QStringList KeyChangeHeaderValues(const QString &dbPath, const QString &headerTable, const QString &field);

} // namespace doza
