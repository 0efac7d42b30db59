#pragma once
// The factor items that the lot's register record holds: which register field holds an item of the
// comparison tables and factor-item sets, the write-back of an item's conditions from a difference or
// individuality grid, and the read of them into an individuality breakdown row.
#include <QString>
#include <functional>

namespace doza {

class GridModel;
class Recordset;

// The register field that holds a factor item ("舗装の有無" → "道路舗装", "高低差" → "比準高低差"), compared
// exactly; the empty text for an item the register does not hold.
QString Get_HyotakuFieldName(const QString &itemName);

// Writes one item's conditions (standard plot's text and number, the lot's text and number) into the register
// row the table recordset's last seek found ("主テーブル" of the register database) and updates it. Nothing is
// written for an empty item or when the seek found no row; a field the register does not have is left out.
void Register_PutItem(Recordset &rs, const QString &itemName, const QString &standardText, double standardNumber,
                      const QString &lotText, double lotNumber);

// Puts the register's conditions of an individuality item (the register item of column 3) into columns 5 to
// 8 of the breakdown row: texts (and nulls) into the text columns 5 and 7, numbers into 6 and 8 ("0.00", the
// road width "0.0"; 0 as an empty cell). 道路方位 and 道路幅員 are the lot's only; other items read "標準" and
// "対象" + the field. False when the item has no register field (the row is left alone).
// Each number is also handed to figureShown with the text it shows as, for a caller that keeps the figure.
using RegisterFigureShown = std::function<void(int col, double figure, const QString &shown)>;
bool ReadRegisterItem(const Recordset &rs, const QString &registerItem, GridModel &grid, int row,
                      const RegisterFigureShown &figureShown = {});

} // namespace doza
